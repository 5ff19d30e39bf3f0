package com.emberwombatgames.android;

// An ad bridge with few of the methods native code asks for: one throws, and an Amazon
// banner can be shown but not hidden.
public final class AdManager {
    private AdManager() {}

    public static boolean canShowTappxAd() {
        throw new IllegalStateException("no Tappx here");
    }

    public static boolean canShowAmazonAd(String placement) {
        return true;
    }

    public static void showAmazonAd(String placement) {}
}
