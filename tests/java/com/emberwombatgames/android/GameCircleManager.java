package com.emberwombatgames.android;

import eng.test.Recorder;

// The store's game-service bridge (sign-in, scores, achievements, cloud values) as native
// code sees it. Cloud values are kept here, so a set is read back by the matching get.
public final class GameCircleManager {
    private static final java.util.HashMap<String, Object> cloud = new java.util.HashMap<>();

    private GameCircleManager() {}

    public static synchronized void clearCloud() {
        cloud.clear();
    }

    public static boolean isInitialized() {
        Recorder.record("GameCircleManager.isInitialized()");
        return Recorder.answerBoolean("GameCircleManager.isInitialized", false);
    }

    public static boolean isSignedIn() {
        Recorder.record("GameCircleManager.isSignedIn()");
        return Recorder.answerBoolean("GameCircleManager.isSignedIn", false);
    }

    public static void signIn() {
        Recorder.record("GameCircleManager.signIn()");
    }

    public static void cloudSyncData() {
        Recorder.record("GameCircleManager.cloudSyncData()");
    }

    public static void showAchievements() {
        Recorder.record("GameCircleManager.showAchievements()");
    }

    public static void submitScore(String board, int score) {
        Recorder.record("GameCircleManager.submitScore(" + board + ", " + score + ")");
    }

    public static void updateAchievement(String id, float percent) {
        Recorder.record("GameCircleManager.updateAchievement(" + id + ", " + percent + ")");
    }

    public static void showLeaderboard(String board) {
        Recorder.record("GameCircleManager.showLeaderboard(" + board + ")");
    }

    private static synchronized void put(String method, String key, Object value) {
        Recorder.record("GameCircleManager." + method + "(" + key + ", " + value + ")");
        cloud.put(key, value);
    }

    private static synchronized Object get(String method, String key, Object fallback) {
        Recorder.record("GameCircleManager." + method + "(" + key + ", " + fallback + ")");
        Object value = cloud.get(key);
        return value != null && value.getClass() == fallback.getClass() ? value : fallback;
    }

    public static void cloudSetBoolForKey(String key, boolean value) {
        put("cloudSetBoolForKey", key, value);
    }

    public static void cloudSetIntegerForKey(String key, int value) {
        put("cloudSetIntegerForKey", key, value);
    }

    public static void cloudSetFloatForKey(String key, float value) {
        put("cloudSetFloatForKey", key, value);
    }

    public static void cloudSetDoubleForKey(String key, double value) {
        put("cloudSetDoubleForKey", key, value);
    }

    public static void cloudSetStringForKey(String key, String value) {
        put("cloudSetStringForKey", key, value);
    }

    public static boolean cloudGetBoolForKey(String key, boolean fallback) {
        return (Boolean) get("cloudGetBoolForKey", key, fallback);
    }

    public static int cloudGetIntegerForKey(String key, int fallback) {
        return (Integer) get("cloudGetIntegerForKey", key, fallback);
    }

    public static float cloudGetFloatForKey(String key, float fallback) {
        return (Float) get("cloudGetFloatForKey", key, fallback);
    }

    public static double cloudGetDoubleForKey(String key, double fallback) {
        return (Double) get("cloudGetDoubleForKey", key, fallback);
    }

    public static String cloudGetStringForKey(String key, String fallback) {
        return (String) get("cloudGetStringForKey", key, fallback == null ? "" : fallback);
    }
}
