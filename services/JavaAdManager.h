#pragma once

#include <string>

// Static calls into the app's Java ad bridge, which fronts the Tappx, Vungle and Amazon
// networks. Each call looks its method up anew; when the method cannot be found (or
// throws) the call is skipped and a query answers false.
class JavaAdManager {
  public:
    static constexpr const char* kClass = "com/emberwombatgames/android/AdManager";

    static void initTappx(const std::string& appKey);
    static void cacheTappxAd();
    static void showTappxAd();
    static bool canShowTappxAd();

    static void initVungle(const std::string& appId, const std::string& defaultPlacementId,
                           const std::string& interstitialPlacementId);
    static void cacheVungleAd(const std::string& placementId);
    static void showVungleAd(const std::string& placementId);
    static bool canShowVungleAd(const std::string& placementId);

    // True when the method was found and ran.
    static bool initAmazon(const std::string& appKey, bool bannerOn, bool interstitialOn);
    // `placement` is "BannerAd" or "InterstitialAd".
    static void cacheAmazonAd(const std::string& placement);
    static void showAmazonAd(const std::string& placement);
    static bool canShowAmazonAd(const std::string& placement);
    // Takes the Amazon banner off the screen. False when the app's bridge has no such call,
    // in which case the banner stays where it is.
    static bool hideAmazonAd(const std::string& placement);
};
