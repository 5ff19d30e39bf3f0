// The ad manager's configuration, network start-up, provider choice and request queue.
#include "services/AdManager.h"

#include <stdlib.h>

#include <sstream>

#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "services/AdNetworks.h"
#include "services/JavaAdManager.h"
#include "services/StoreKind.h"

namespace kit = eng::kit;

namespace {

// Due times are written by ScheduleAdRequest and compared in Update, both through this one clock;
// a delay has meaning only while the two read the same one.
double Now() { return GameManagerBase::GetTimeIntervalSinceOSRefDate(); }

// A plain, case-sensitive substring search: "AdMob,Vungle" contains "Vungle", but a name also
// matches inside a longer item. Spaces around the commas do no harm here, unlike in the split
// lists, whose items are used whole.
bool Contains(const std::string& text, const std::string& name) {
    return text.find(name) != std::string::npos;
}

// The providers whose cache requests the queue serves, and how.
struct CacheRoute {
    // Compared for equality with the request's provider, so the spelling must be the one passed to
    // ScheduleAdRequest.
    const char* provider;
    void (*cache)(AdManager& ads, const std::string& placement);
};

// The lambdas capture nothing, which lets them convert to the plain function pointer of
// CacheRoute. Tappx has a single ad, so its row ignores the placement. A provider without a row
// can be queued, but Update drops its request without a cache call.
const CacheRoute kCacheRoutes[] = {
    {"Tappx", [](AdManager& ads, const std::string&) { ads.LoadTappxInterstitial(); }},
    {"AdMob", [](AdManager&, const std::string& p) { kit::AdMob::cache(p); }},
    {"Chartboost", [](AdManager&, const std::string& p) { kit::Chartboost::cache(p); }},
    {"Vungle", [](AdManager& ads, const std::string& p) { ads.CacheVungleAd(p); }},
    {"Amazon", [](AdManager& ads, const std::string& p) { ads.CacheAmazonAd(p); }},
};

// Seconds before the first cache requests of the networks started in Init.
constexpr double kChartboostInterstitialDelay = 10.0;
constexpr double kTappxDelay = 10.0;
// The Amazon banner is asked for well before the interstitials, which wait 10 seconds.
constexpr double kAmazonBannerDelay = 1.0;
constexpr double kAmazonInterstitialDelay = 10.0;

}  // namespace

// The object is never deleted, so the listener pointers that Init hands to the ad modules stay
// valid until the process ends.
AdManager* AdManager::Instance() {
    static AdManager* instance = new AdManager();  // lives for the whole run
    return instance;
}

// Only this object's fields go back. Networks already started stay started and keep it as their
// listener, and the Java side is not told.
void AdManager::Reset() {
    targetAdsGender = 0;
    requestQueue.clear();
    videoProviders.clear();
    interstitialProviders.clear();
    bannerProviders.clear();
    displayedBannerProvider.clear();
    videoNotRewarded = false;
    adMobOnScreen.clear();
    testBannerHeight = -1;
    initCount = 0;
    videoAdSelectionMode = 0;
    interstitialAdSelectionMode = 0;
    bannerAdSelectionMode = 0;
}

std::vector<std::string> AdManager::SplitProviderList(const std::string& list) {
    std::vector<std::string> names;
    // Without this return an empty list would pass once through the loop and give one empty name
    // instead of none.
    if (list.empty()) return names;
    std::istringstream in(list);
    std::string item;
    // An item is kept before the stream is tested, so a trailing comma gives a last empty one.
    do {
        item.clear();
        std::getline(in, item, ',');
        names.push_back(item);
    } while (in.good());
    return names;
}

// Calling it again replaces the three provider lists but leaves the request queue as it is, so new
// first requests are added behind those still waiting.
void AdManager::Init() {
    ++initCount;
    AppConfig* config = AppConfig::Instance();
    videoProviders = SplitProviderList(config->getVideoAdProviders());
    interstitialProviders = SplitProviderList(config->getInterstitialAdProviders());
    bannerProviders = SplitProviderList(config->getBannerAdProviders());

    // Tappx has its own switch and a store condition; the provider lists are not asked.
    if (config->getEnableTappxInterstitialAds() &&
        CurrentStoreKind() == AppStoreLinks::kStoreGooglePlay)
        InitTappx();
    // A network is started when at least one switched-on kind names it. This object then becomes
    // its listener, so its later reports arrive at the callbacks of this class.
    if (IsProviderEnabed("AdMob")) {
        kit::AdMob::init();
        kit::AdMob::setListener(this);
    }
    if (IsProviderEnabed("AdColony")) {
        kit::AdColony::init();
        kit::AdColony::setListener(this);
    }
    if (IsProviderEnabed("Chartboost")) {
        kit::Chartboost::init(nullptr);
        kit::Chartboost::setListener(this);
        kit::Chartboost::setAutoCacheAds(true);
    }
    if (IsProviderEnabed("UnityAds")) {
        kit::UnityAds::init();
        kit::UnityAds::setListener(this);
    }
    // The rewarded video is requested at once, while the interstitial goes through the queue and
    // waits for its delay. Both need their kind switched on as well as the provider named for that
    // kind.
    if (config->getEnableVideoAds() && Contains(config->getVideoAdProviders(), "Chartboost"))
        kit::Chartboost::cache("VideoAd");
    if (config->getEnableInterstitialAds() &&
        Contains(config->getInterstitialAdProviders(), "Chartboost"))
        ScheduleAdRequest("Chartboost", "InterstitialAd", kChartboostInterstitialDelay);
    if (IsProviderEnabed("Vungle")) InitVungle();
    if (IsProviderEnabed("Amazon")) InitAmazon();
}

void AdManager::InitTappx() {
    JavaAdManager::initTappx(AppConfig::Instance()->getTappxAppID());
    // Queued also when the Java side lacks the call: the request then finds nothing either.
    ScheduleAdRequest("Tappx", "InterstitialAd", kTappxDelay);
}

void AdManager::InitVungle() {
    // The Java side reports the end of its start-up; that queues the first request.
    AppConfig* config = AppConfig::Instance();
    JavaAdManager::initVungle(config->getVungleAppID(), config->getVungleDefaultPlacementID(),
                              config->getVungleInterstitialPlacementID());
}

// The Java side is told which of the two kinds to prepare, and only those kinds get a first
// request. With just banners switched on for Amazon, one request is queued, due 1 second from now.
void AdManager::InitAmazon() {
    const bool banner = IsProviderEnabed("Amazon", "BannerAd");
    const bool interstitial = IsProviderEnabed("Amazon", "InterstitialAd");
    if (!JavaAdManager::initAmazon(AppConfig::Instance()->getAmazonAdsAppID(), banner,
                                   interstitial))
        return;  // no Amazon on the Java side: nothing to cache
    if (IsProviderEnabed("Amazon", "BannerAd"))
        ScheduleAdRequest("Amazon", "BannerAd", kAmazonBannerDelay);
    if (IsProviderEnabed("Amazon", "InterstitialAd"))
        ScheduleAdRequest("Amazon", "InterstitialAd", kAmazonInterstitialDelay);
}

void AdManager::ScheduleAdRequest(const std::string& provider, const std::string& placement,
                                  double delay) {
    // The due time is absolute: with the clock at 100 and a delay of 10 it is 110, and the first
    // Update that reads more than 110 can serve it.
    requestQueue.emplace_back(provider, placement, Now() + delay);
}

// Both names must match exactly; the due time plays no part, so an overdue request still counts.
// OnAdMobClosed relies on this to recognise the second dismiss report of one close.
bool AdManager::IsAdRequestScheduled(const std::string& provider,
                                     const std::string& placement) const {
    for (const ScheduledAdRequest& r : requestQueue)
        if (r.provider == provider && r.placement == placement) return true;
    return false;
}

// The scan follows the order of insertion, not of due times. With requests due at 110 and 101 in
// that order and the clock at 112, this call serves the one due at 110 and the next call the
// other.
void AdManager::Update(float) {
    for (auto it = requestQueue.begin(); it != requestQueue.end(); ++it) {
        if (!(Now() > it->dueTime)) continue;
        // Off the queue before it is served: the network may report (and queue) at once.
        const ScheduledAdRequest request = *it;
        // The copy above is needed because erasing destroys the element that `it` refers to, and
        // the route still needs its placement.
        requestQueue.erase(it);
        for (const CacheRoute& route : kCacheRoutes) {
            if (request.provider == route.provider) {
                route.cache(*this, request.placement);
                break;
            }
        }
        // Leaving here is required as well as limiting the work per call: the erase made `it`
        // invalid, and the cache call may have appended to the queue.
        return;
    }
}

// The switch and the list are tested in pairs: a provider named only in the banner list is not
// enabled while banners are off, even if other kinds are on.
bool AdManager::IsProviderEnabed(const std::string& provider) const {
    AppConfig* config = AppConfig::Instance();
    return (config->getEnableVideoAds() && Contains(config->getVideoAdProviders(), provider)) ||
           (config->getEnableInterstitialAds() &&
            Contains(config->getInterstitialAdProviders(), provider)) ||
           (config->getEnableBannerAds() && Contains(config->getBannerAdProviders(), provider));
}

// An unknown kind name ends in the default case and counts as not enabled.
bool AdManager::IsProviderEnabed(const std::string& provider, const std::string& kind) const {
    AppConfig* config = AppConfig::Instance();
    switch (AdKindOf(kind)) {
        case kAdKindVideo:
            return config->getEnableVideoAds() && Contains(config->getVideoAdProviders(), provider);
        case kAdKindInterstitial:
            return config->getEnableInterstitialAds() &&
                   Contains(config->getInterstitialAdProviders(), provider);
        case kAdKindBanner:
            return config->getEnableBannerAds() &&
                   Contains(config->getBannerAdProviders(), provider);
        default:
            return false;
    }
}

bool AdManager::IsProviderAvailable(const std::string& provider, const std::string& placement) {
    const AdNetwork* network = FindAdNetwork(provider);
    // The order matters: an unknown provider gives a null network, and `kinds` is a bit mask, so
    // ready() is asked only for a kind whose bit the network has.
    return network && (network->kinds & AdKindOf(placement)) != 0 &&
           network->ready(*this, placement);
}

std::string AdManager::SelectProvider(std::vector<std::string>& providers,
                                      const std::string& placement, int mode) {
    if (mode == 1) {
        // Stops at the first provider that is ready, so those further down the list are not asked.
        for (const std::string& provider : providers)
            if (IsProviderAvailable(provider, placement)) return provider;
        return "";
    }
    if (mode != 0) return "";
    // Positions are collected, not names, so a provider listed twice is counted twice: with {"A",
    // "B", "A"} all ready, A holds two of the three places in the draw.
    std::vector<std::size_t> available;
    for (std::size_t i = 0; i < providers.size(); ++i)
        if (IsProviderAvailable(providers[i], placement)) available.push_back(i);
    if (available.empty()) return "";
    if (available.size() == 1) return providers[available[0]];
    // lrand48 gives no negative numbers, so the cast keeps the value. With positions {0, 2}
    // available and 7 drawn, 7 % 2 is 1 and providers[2] is chosen.
    return providers[available[static_cast<std::size_t>(lrand48()) % available.size()]];
}

// The accepted modes must stay the same as in SelectProvider, or a kind could count as ready with
// no provider chosen for it.
bool AdManager::HasAvailableProvider(const std::vector<std::string>& providers,
                                     const std::string& placement, int mode) {
    if (mode != 0 && mode != 1) return false;
    for (const std::string& provider : providers)
        if (IsProviderAvailable(provider, placement)) return true;
    return false;
}

// Rewarded video uses the default placement id and interstitials have their own. JavaReportKind
// makes the opposite translation when Vungle reports back.
std::string AdManager::VunglePlacementId(const std::string& placement) {
    AppConfig* config = AppConfig::Instance();
    switch (AdKindOf(placement)) {
        case kAdKindVideo:
            return config->getVungleDefaultPlacementID();
        case kAdKindInterstitial:
            return config->getVungleInterstitialPlacementID();
        default:
            return "";
    }
}

void AdManager::LoadTappxInterstitial() { JavaAdManager::cacheTappxAd(); }

void AdManager::CacheVungleAd(const std::string& placement) {
    // Kinds without a Vungle id are stopped here, so a banner request does not reach the Java side
    // with an empty id.
    if (AdKindOf(placement) == kAdKindVideo || AdKindOf(placement) == kAdKindInterstitial)
        JavaAdManager::cacheVungleAd(VunglePlacementId(placement));
}

// Amazon is addressed by the placement name itself; no id is looked up as for Vungle.
void AdManager::CacheAmazonAd(const std::string& placement) {
    JavaAdManager::cacheAmazonAd(placement);
}

bool AdManager::CanShowVungleAd(const std::string& placement) {
    const AdKind kind = AdKindOf(placement);
    if (kind != kAdKindVideo && kind != kAdKindInterstitial) return false;
    return JavaAdManager::canShowVungleAd(VunglePlacementId(placement));
}

bool AdManager::CanShowAmazonAd(const std::string& placement) {
    return JavaAdManager::canShowAmazonAd(placement);
}

void AdManager::SetTargetAdsGender(int gender) {
    if (gender != targetAdsGender) targetAdsGender = gender;
}

void AdManager::SetBannerAdDisplayed(bool displayed, int heightInDesignPoints) {
    // AdMob is recorded because a banner height is given only for its banners. A height of -1
    // stands for no height set by a test.
    displayedBannerProvider = displayed ? "AdMob" : "";
    testBannerHeight = displayed ? heightInDesignPoints : -1;
}
