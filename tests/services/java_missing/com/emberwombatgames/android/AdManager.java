package com.emberwombatgames.android;

// An ad bridge without the methods native code asks for, but one that throws.
public final class AdManager {
    private AdManager() {}

    public static boolean canShowTappxAd() {
        throw new IllegalStateException("no Tappx here");
    }

    public static int unrelated() {
        return 0;
    }
}
