package com.emberwombatgames.android;

// An app whose utilities class has none of the methods native code asks for.
public final class Utilities {
    private Utilities() {}

    public static int unrelated() {
        return 0;
    }
}
