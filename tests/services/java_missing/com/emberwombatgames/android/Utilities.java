package com.emberwombatgames.android;

// Utilities without the package-name method.
public final class Utilities {
    private Utilities() {}

    public static int unrelated() {
        return 0;
    }
}
