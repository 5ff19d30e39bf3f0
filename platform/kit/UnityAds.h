#pragma once

#include <string>

#include "platform/kit/Module.h"

namespace eng::kit {

class UnityAdsListener {
  public:
    virtual ~UnityAdsListener() = default;
    virtual void unityAdsDidClick(const std::string& placement) {}
    virtual void unityAdsPlacementStateChanged(const std::string& placement, int oldState,
                                               int newState) {}
    virtual void unityAdsReady(const std::string& placement) {}
    virtual void unityAdsDidError(int error, const std::string& message) {}
    virtual void unityAdsDidStart(const std::string& placement) {}
    // finishState 2 is a video watched to the end (rewarded).
    virtual void unityAdsDidFinish(const std::string& placement, int finishState) {}
};

// Rewarded video by placement. On Linux no placement is ready.
class UnityAds : public Module<UnityAds, UnityAdsListener> {
  public:
    static constexpr const char* kName = "UnityAds";
    static constexpr int kFinishCompleted = 2;

    static bool isReady(const std::string& placement);
    static void show(const std::string& placement);

    // For tests.
    static void setReady(const std::string& placement, bool ready);
};

}  // namespace eng::kit
