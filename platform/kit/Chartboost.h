#pragma once

#include <string>

#include "platform/kit/Module.h"

namespace eng::kit {

// Reports of the Chartboost module by location ("InterstitialAd", "VideoAd").
class ChartboostListener {
  public:
    virtual ~ChartboostListener() = default;
    virtual void onChartboostCached(const std::string& location) {}
    virtual bool onChartboostShouldDisplay(const std::string& location) { return true; }
    virtual void onChartboostDisplay(const std::string& location) {}
    virtual void onChartboostDismiss(const std::string& location) {}
    virtual void onChartboostClose(const std::string& location) {}
    virtual void onChartboostClick(const std::string& location) {}
    virtual void onChartboostReward(const std::string& location, int amount) {}
    virtual void onChartboostFailedToLoad(const std::string& location, int error) {}
    virtual void onChartboostFailToRecordClick(const std::string& location, int error) {}
    virtual void onChartboostConfirmation() {}
    virtual void onChartboostCompleteStore() {}
};

// Interstitials and rewarded video. On Linux no location is available.
class Chartboost : public Module<Chartboost, ChartboostListener> {
  public:
    static constexpr const char* kName = "Chartboost";

    // The configuration text is optional (the game passes none).
    static void init(const char* configuration = nullptr);
    static void setAutoCacheAds(bool autoCache);
    static bool getAutoCacheAds();
    static void cache(const std::string& location);
    static bool isAvailable(const std::string& location);
    static void show(const std::string& location);

    // For tests.
    static void setAvailable(const std::string& location, bool available);
};

}  // namespace eng::kit
