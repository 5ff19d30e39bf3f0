package com.emberwombatgames.android;

import eng.test.Recorder;

// The app's ad bridge as native code sees it. Calls are recorded as
// "AdManager.method(args)"; readiness answers come from Recorder.setAnswer with the key
// "AdManager.<method>" (or "AdManager.<method>(<placement>)" for one placement).
public final class AdManager {
    private AdManager() {}

    private static boolean ready(String method, String placement) {
        boolean any = Recorder.answerBoolean("AdManager." + method, false);
        return Recorder.answerBoolean("AdManager." + method + "(" + placement + ")", any);
    }

    public static void initTappx(String key) {
        Recorder.record("AdManager.initTappx(" + key + ")");
    }

    public static void cacheTappxAd() {
        Recorder.record("AdManager.cacheTappxAd()");
    }

    public static void showTappxAd() {
        Recorder.record("AdManager.showTappxAd()");
    }

    public static boolean canShowTappxAd() {
        Recorder.record("AdManager.canShowTappxAd()");
        return Recorder.answerBoolean("AdManager.canShowTappxAd", false);
    }

    public static void initVungle(String appId, String defaultId, String interstitialId) {
        Recorder.record("AdManager.initVungle(" + appId + ", " + defaultId + ", " + interstitialId + ")");
    }

    public static void cacheVungleAd(String placement) {
        Recorder.record("AdManager.cacheVungleAd(" + placement + ")");
    }

    public static void showVungleAd(String placement) {
        Recorder.record("AdManager.showVungleAd(" + placement + ")");
    }

    public static boolean canShowVungleAd(String placement) {
        Recorder.record("AdManager.canShowVungleAd(" + placement + ")");
        return ready("canShowVungleAd", placement);
    }

    public static void initAmazon(String appKey, boolean bannerOn, boolean interstitialOn) {
        Recorder.record("AdManager.initAmazon(" + appKey + ", " + bannerOn + ", " + interstitialOn + ")");
    }

    // With the answer "AdManager.cacheAmazonAd.failsAtOnce" set to true, the load fails
    // inside the call, as a bridge without network may report it.
    public static void cacheAmazonAd(String placement) {
        Recorder.record("AdManager.cacheAmazonAd(" + placement + ")");
        if (Recorder.answerBoolean("AdManager.cacheAmazonAd.failsAtOnce", false)) {
            nativeOnAdLoadFailed("Amazon", placement);
        }
    }

    public static void showAmazonAd(String placement) {
        Recorder.record("AdManager.showAmazonAd(" + placement + ")");
    }

    public static boolean canShowAmazonAd(String placement) {
        Recorder.record("AdManager.canShowAmazonAd(" + placement + ")");
        return ready("canShowAmazonAd", placement);
    }

    public static void hideAmazonAd(String placement) {
        Recorder.record("AdManager.hideAmazonAd(" + placement + ")");
    }

    // Reports as the app's bridge makes them, through the native entry `entry` (its name
    // without "nativeOn"); `a` and `b` are its strings, `flag` its boolean.
    public static void report(String entry, String a, String b, boolean flag) {
        switch (entry) {
            case "AdShow": nativeOnAdShow(a, b); break;
            case "AdHide": nativeOnAdHide(a, b); break;
            case "VideoAdCompleted": nativeOnVideoAdCompleted(flag); break;
            case "VungleInitialized": nativeOnVungleInitialized(); break;
            case "VungleAdCompleted": nativeOnVungleAdCompleted(flag, a); break;
            case "AdLoaded": nativeOnAdLoaded(a, b); break;
            case "AdLoadFailed": nativeOnAdLoadFailed(a, b); break;
            default: throw new IllegalArgumentException("no entry " + entry);
        }
    }

    // The same report from a thread of the bridge's own (as its UI thread would), waited for.
    public static void reportFromThread(String entry, String a, String b, boolean flag) {
        Thread thread = new Thread(() -> report(entry, a, b, flag));
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            throw new IllegalStateException(e);
        }
    }

    // The native side's entries; a test binds them with RegisterNatives.
    public static native void nativeOnAdShow(String provider, String placement);
    public static native void nativeOnAdHide(String provider, String placement);
    public static native void nativeOnVideoAdCompleted(boolean notRewarded);
    public static native void nativeOnVungleInitialized();
    public static native void nativeOnVungleAdCompleted(boolean notRewarded, String placementId);
    public static native void nativeOnAdLoaded(String provider, String kind);
    public static native void nativeOnAdLoadFailed(String provider, String placement);
}
