#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/kit/AdColony.h"
#include "platform/kit/AdMob.h"
#include "platform/kit/Chartboost.h"
#include "platform/kit/UnityAds.h"

// The one broker between the game and seven ad networks: AdMob, AdColony, Chartboost and
// UnityAds through the kit's ad modules, Tappx, Vungle and Amazon through the app's Java ad
// bridge. Three ad kinds by placement name: "VideoAd" (rewarded video), "InterstitialAd"
// and "BannerAd". Which networks serve a kind is the AppConfig provider list of that kind;
// a timed queue keeps the networks' ads cached; what the networks report comes back through
// the listener operations and the Java side's native entries as the game manager's ad
// events. Everything runs on the main thread: reports that arrive on another thread are
// handed to it. Times are seconds of the game manager's clock.
class AdManager : public eng::kit::AdMobListener,
                  public eng::kit::AdColonyListener,
                  public eng::kit::ChartboostListener,
                  public eng::kit::UnityAdsListener {
  public:
    // One timed cache request.
    struct ScheduledAdRequest {
        ScheduledAdRequest(std::string provider, std::string placement, double dueTime)
            : provider(std::move(provider)), placement(std::move(placement)), dueTime(dueTime) {}
        std::string provider;
        std::string placement;
        double dueTime;  // clock seconds
    };

    static AdManager* Instance();

    // ---- Configuration, networks and the request queue.
    // Splits the provider lists of AppConfig at the commas (empty items kept, nothing
    // trimmed), starts the networks they name and queues the first cache requests.
    void Init();
    void InitTappx();
    void InitVungle();
    void InitAmazon();
    // Appends {provider, placement, now + delay}; no sorting, no duplicate check.
    void ScheduleAdRequest(const std::string& provider, const std::string& placement, double delay);
    bool IsAdRequestScheduled(const std::string& provider, const std::string& placement) const;
    // Serves the first request that is due (now > its due time), at most one a call.
    // `dt` is not used.
    void Update(float dt);
    // Whether a kind that is switched on names `provider` in its configured list (a search
    // in the raw text); the second form asks one kind only.
    bool IsProviderEnabed(const std::string& provider) const;
    bool IsProviderEnabed(const std::string& provider, const std::string& kind) const;
    // One of the providers that can show `placement` now: mode 0 a random one of them
    // (lrand48, drawn only when there are several), 1 the first in list order, any other
    // mode none. "" when none is chosen.
    std::string SelectProvider(std::vector<std::string>& providers, const std::string& placement,
                               int mode);
    void LoadTappxInterstitial();
    void CacheVungleAd(const std::string& placement);
    void CacheAmazonAd(const std::string& placement);
    bool CanShowVungleAd(const std::string& placement);
    bool CanShowAmazonAd(const std::string& placement);
    bool IsSupported() const { return true; }
    bool IsVideoAdsSupported() const { return true; }
    bool IsInterstitialAdSupported() const { return true; }
    void SetTargetAdsGender(int gender);

    // ---- Readiness and showing. A kind is ready exactly when its Show would show an ad;
    // each Show tells whether a network was asked to show one.
    bool CanShowVideoAd();
    bool ShowVideoAd();
    bool IsInterstitialAdReady();
    bool ShowInterstitialAd();
    // Tappx serves Google Play only.
    bool IsTappxSupported() const;
    bool IsTappxInterstitialReady();
    void ShowTappxInterstitial();
    bool IsBannerAdReady();
    // A banner that is shown is recorded as displayed; when none can be shown the record
    // stays as it was.
    bool ShowBannerAd();
    // Takes the displayed banner down. An Amazon banner stays recorded when the Java side
    // cannot hide it.
    void HideBannerAd();
    bool IsBannerAdDisplayed() const { return !displayedBannerProvider.empty(); }
    // The displayed AdMob banner's height in design points (never below 0); 0 for none or
    // for another network's banner.
    int GetBannerAdHeight() const;
    void ShowVungleAd(const std::string& placement);
    void ShowAmazonAd(const std::string& placement);

    // ---- Reports of the kit's ad modules (each writes its name as a trace line first).
    void adViewDidReceiveAd(const std::string& name) override;
    void adViewDidFailToReceiveAdWithError(const std::string& name,
                                           const std::string& errorText) override;
    void adViewWillPresentScreen(const std::string& name) override;
    void adViewDidDismissScreen(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
    void adViewWillLeaveApplication(const std::string& name) override;
    void reward(const std::string& name, const std::string& currency, double amount) override;
    void onAdColonyChange(const eng::kit::AdColonyInfo& info, bool available) override;
    void onAdColonyReward(const eng::kit::AdColonyInfo& info, const std::string& currencyName,
                          int amount, bool success) override;
    void onAdColonyStarted(const eng::kit::AdColonyInfo& info) override;
    void onAdColonyFinished(const eng::kit::AdColonyInfo& info) override;
    void onChartboostCached(const std::string& location) override;
    bool onChartboostShouldDisplay(const std::string& location) override;
    void onChartboostDisplay(const std::string& location) override;
    void onChartboostDismiss(const std::string& location) override;
    void onChartboostClose(const std::string& location) override;
    void onChartboostClick(const std::string& location) override;
    void onChartboostReward(const std::string& location, int amount) override;
    void onChartboostFailedToLoad(const std::string& location, int error) override;
    void onChartboostFailToRecordClick(const std::string& location, int error) override;
    void onChartboostConfirmation() override;
    void onChartboostCompleteStore() override;
    void unityAdsDidClick(const std::string& placement) override;
    void unityAdsPlacementStateChanged(const std::string& placement, int oldState,
                                       int newState) override;
    void unityAdsReady(const std::string& placement) override;
    void unityAdsDidError(int error, const std::string& message) override;
    void unityAdsDidStart(const std::string& placement) override;
    void unityAdsDidFinish(const std::string& placement, int finishState) override;

    // ---- Reports of the Java ad bridge (its native entries call these on the main
    // thread). Vungle names its ads by placement id, the other networks by placement.
    void OnJavaAdShow(const std::string& provider, const std::string& placement);
    void OnJavaAdHide(const std::string& provider, const std::string& placement);
    void OnJavaVideoAdCompleted(bool notRewarded);
    void OnJavaVungleAdCompleted(bool notRewarded, const std::string& placementId);
    void OnJavaAdLoaded(const std::string& provider, const std::string& kind);
    void OnJavaAdLoadFailed(const std::string& provider, const std::string& placement);
    void OnVungleInitialized();
    void OnCloseTappxInterstitial();
    void OnVungleAdClosed(const std::string& placement);
    void OnTappxInterstitialLoaded(bool loaded) { (void)loaded; }

    // ---- Selection modes (0 random, 1 first available, other none); the launch writes them.
    int videoAdSelectionMode = 0;
    int interstitialAdSelectionMode = 0;
    int bannerAdSelectionMode = 0;

    // ---- For tests.
    const std::vector<ScheduledAdRequest>& GetRequestQueue() const { return requestQueue; }
    const std::vector<std::string>& GetVideoAdProviders() const { return videoProviders; }
    const std::vector<std::string>& GetInterstitialAdProviders() const {
        return interstitialProviders;
    }
    const std::vector<std::string>& GetBannerAdProviders() const { return bannerProviders; }
    const std::string& GetDisplayedBannerProvider() const { return displayedBannerProvider; }
    bool IsVideoNotRewarded() const { return videoNotRewarded; }
    int GetInitCount() const { return initCount; }
    // Puts a banner of `heightInDesignPoints` on record as displayed (or takes it off), as
    // if a network had shown it, for tests of the layers that make room for it.
    void SetBannerAdDisplayed(bool displayed, int heightInDesignPoints);
    // Back to the state after construction.
    void Reset();

    // "a,,b," -> {"a", "", "b", ""}: items between the commas, empty ones kept, nothing
    // trimmed; "" -> {}.
    static std::vector<std::string> SplitProviderList(const std::string& list);

  private:
    AdManager() = default;

    // Reports from another thread are posted to the main thread and run there again.
    static bool OnMainThread();
    static void Post(std::function<void()> report);
    // Whether `provider` can show `placement` now (a network that has no show for that
    // kind never can).
    bool IsProviderAvailable(const std::string& provider, const std::string& placement);
    // Whether SelectProvider would choose a provider, without drawing a random number.
    bool HasAvailableProvider(const std::vector<std::string>& providers,
                              const std::string& placement, int mode);
    // Asks `provider` to show `placement`; false when it has no show for it.
    bool ShowWith(const std::string& provider, const std::string& placement);
    // An AdMob full-screen ad was closed (both dismiss reports come for one close).
    void OnAdMobClosed(const std::string& name);
    // The configured Vungle placement id of "VideoAd" or "InterstitialAd"; "" for others.
    static std::string VunglePlacementId(const std::string& placement);

    int targetAdsGender = 0;
    std::vector<ScheduledAdRequest> requestQueue;
    std::vector<std::string> videoProviders;
    std::vector<std::string> interstitialProviders;
    std::vector<std::string> bannerProviders;
    std::string displayedBannerProvider;
    bool videoNotRewarded = false;
    // AdMob placements on screen, from the present report to the first dismiss.
    std::set<std::string> adMobOnScreen;
    int testBannerHeight = -1;  // design points, set by SetBannerAdDisplayed
    int initCount = 0;
};
