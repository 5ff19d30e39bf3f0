#pragma once

#include <string>

#include "platform/kit/Module.h"

namespace eng::kit {

// Reports of the AdMob module; `name` is the placement ("BannerAd", "InterstitialAd", ...).
class AdMobListener {
  public:
    virtual ~AdMobListener() = default;
    virtual void adViewDidReceiveAd(const std::string& name) {}
    virtual void adViewDidFailToReceiveAdWithError(const std::string& name,
                                                   const std::string& errorText) {}
    virtual void adViewWillPresentScreen(const std::string& name) {}
    virtual void adViewDidDismissScreen(const std::string& name) {}
    virtual void adViewWillDismissScreen(const std::string& name) {}
    virtual void adViewWillLeaveApplication(const std::string& name) {}
    virtual void reward(const std::string& name, const std::string& currency, double amount) {}
};

// Banners, interstitials and rewarded video. Nothing is offered on Linux: no placement
// is available and the banner height is 0, unless a test says otherwise.
class AdMob : public Module<AdMob, AdMobListener> {
  public:
    static constexpr const char* kName = "AdMob";

    static void cache(const std::string& name);
    static bool isAvailable(const std::string& name);
    static void show(const std::string& name);
    static void hide(const std::string& name);
    // Height of the banner on screen in pixels; 0 or less when there is none.
    static int getCurrBannerHeightInPixel(const std::string& name);

    // For tests.
    static void setAvailable(const std::string& name, bool available);
    static void setBannerHeight(int pixels);
};

}  // namespace eng::kit
