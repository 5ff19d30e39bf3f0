/*
 * Holds the fixed table of ad networks through which a show or readiness request is dispatched. A
 * caller finds a row by network name, tests its kinds mask against the bit of the placement, then
 * calls the row's ready or show function. Most rows go straight to the kit, while Vungle and
 * Amazon go back through the AdManager passed in.
 */
#include "services/AdNetworks.h"

#include "services/AdManager.h"

namespace kit = eng::kit;

namespace {

// UnityAds is asked for its placements in this order; the show always takes the default.
constexpr const char* kUnityAdsPlacements[] = {"", "video", "rewardedVideo", "rewardedVideoZone"};

// One ready placement is enough, and the caller's placement name is not used.
bool UnityAdsReady(AdManager&, const std::string&) {
    for (const char* placement : kUnityAdsPlacements)
        if (kit::UnityAds::isReady(placement)) return true;
    return false;
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// AdNetwork. Anything they need must come in as an argument.
const AdNetwork kNetworks[] = {
    {"AdMob", kAdKindVideo | kAdKindInterstitial | kAdKindBanner,
     [](AdManager&, const std::string& p) { return kit::AdMob::isAvailable(p); },
     [](AdManager&, const std::string& p) { kit::AdMob::show(p); }},
    {"AdColony", kAdKindVideo | kAdKindInterstitial,
     [](AdManager&, const std::string& p) {
         return kit::AdColony::getStatus(p) == kit::AdColony::kStatusReady;
     },
     [](AdManager&, const std::string& p) { kit::AdColony::show(p); }},
    {"Chartboost", kAdKindVideo | kAdKindInterstitial,
     [](AdManager&, const std::string& p) { return kit::Chartboost::isAvailable(p); },
     [](AdManager&, const std::string& p) { kit::Chartboost::show(p); }},
    {"UnityAds", kAdKindVideo, UnityAdsReady,
     [](AdManager&, const std::string&) { kit::UnityAds::show(""); }},
    {"Vungle", kAdKindVideo | kAdKindInterstitial,
     [](AdManager& ads, const std::string& p) { return ads.CanShowVungleAd(p); },
     [](AdManager& ads, const std::string& p) { ads.ShowVungleAd(p); }},
    {"Amazon", kAdKindInterstitial | kAdKindBanner,
     [](AdManager& ads, const std::string& p) { return ads.CanShowAmazonAd(p); },
     [](AdManager& ads, const std::string& p) { ads.ShowAmazonAd(p); }},
};

}  // namespace

// The match is exact and yields a single bit or 0, so it can be masked with a row's kinds.
// UnityAds with "BannerAd" gives 1 & 4 = 0, a refusal; Amazon gives 6 & 4 = 4, a match.
AdKind AdKindOf(const std::string& placement) {
    if (placement == "VideoAd") return kAdKindVideo;
    if (placement == "InterstitialAd") return kAdKindInterstitial;
    if (placement == "BannerAd") return kAdKindBanner;
    return kAdKindNone;
}

// The result points into the static table, so it stays valid and must not be freed.
const AdNetwork* FindAdNetwork(const std::string& name) {
    for (const AdNetwork& network : kNetworks)
        if (name == network.name) return &network;
    return nullptr;
}
