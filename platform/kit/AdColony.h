#pragma once

#include <string>

#include "platform/kit/Module.h"

namespace eng::kit {

// One AdColony zone as the module reports it.
struct AdColonyInfo {
    std::string name;  // the zone ("VideoAd", "InterstitialAd")
    std::string zoneID;
    int shown = 0;
    int iapQuantity = 0;
};

class AdColonyListener {
  public:
    virtual ~AdColonyListener() = default;
    virtual void onAdColonyChange(const AdColonyInfo& info, bool available) {}
    virtual void onAdColonyReward(const AdColonyInfo& info, const std::string& currencyName,
                                  int amount, bool success) {}
    virtual void onAdColonyStarted(const AdColonyInfo& info) {}
    virtual void onAdColonyFinished(const AdColonyInfo& info) {}
};

// Interstitials and rewarded video by zone. On Linux every zone's status is 0.
class AdColony : public Module<AdColony, AdColonyListener> {
  public:
    static constexpr const char* kName = "AdColony";
    static constexpr int kStatusReady = 3;

    static int getStatus(const std::string& zone);
    static void show(const std::string& zone);

    // For tests.
    static void setStatus(const std::string& zone, int status);
};

}  // namespace eng::kit
