package com.emberwombatgames.android;

// A game-service bridge that has few of the methods native code asks for: those it has
// throw or answer null.
public final class GameCircleManager {
    private GameCircleManager() {}

    public static boolean isSignedIn() {
        throw new IllegalStateException("not connected");
    }

    public static int cloudGetIntegerForKey(String key, int fallback) {
        throw new IllegalStateException("no value for " + key);
    }

    public static String cloudGetStringForKey(String key, String fallback) {
        return null;
    }

    public static void submitScore(String board, long score) {}  // another signature
}
