#pragma once

#include <string>

class AdManager;

// The ad kinds, as bits.
enum AdKind : unsigned {
    kAdKindNone = 0,
    kAdKindVideo = 1,         // "VideoAd"
    kAdKindInterstitial = 2,  // "InterstitialAd"
    kAdKindBanner = 4,        // "BannerAd"
};

// The kind of a placement name; kAdKindNone for any other name.
AdKind AdKindOf(const std::string& placement);

// A network the ad manager can choose to show an ad: the kinds it can show, how it is asked
// whether a placement is ready and how it is asked to show it.
struct AdNetwork {
    const char* name;
    unsigned kinds;
    bool (*ready)(AdManager& ads, const std::string& placement);
    void (*show)(AdManager& ads, const std::string& placement);
};

// The network of that exact name, or null (Tappx is shown apart and is not one of them).
const AdNetwork* FindAdNetwork(const std::string& name);
