#pragma once

#include <string>

// The app's own accounts at the ad networks: fixed texts of the build, kept in this one
// table and never logged. Tests put their own values in.
struct AdNetworkIds {
    std::string vungleAppId;                    // 24 lower-case hex digits
    std::string vungleDefaultPlacementId;       // NAME-7 digits, 15 characters
    std::string vungleInterstitialPlacementId;  // NAME-7 digits, 20 characters
    std::string amazonAdsAppKey;                // 32 lower-case hex digits
    std::string tappxKey;                       // prefix-5 digits-platform-4 digits, 22

    // The values this build ships with.
    static AdNetworkIds BuildDefaults();
};
