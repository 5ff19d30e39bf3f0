// What the ad networks and the Java ad bridge report, turned into the game manager's ad
// events (which pause the game while a full-screen ad shows and resume it at its close) and
// into new cache requests.
#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "platform/log/Log.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/AdManager.h"
#include "services/AdNetworks.h"

namespace {

// Raises one of the game manager's events; dropped while there is no manager.
template <class... P, class... A>
void Raise(void (GameManagerBase::*event)(P...), A... args) {
    // The manager is looked up at each raise, so a report that was queued while a manager existed
    // is still dropped if it has gone by the time the report runs. P and A are deduced apart, so
    // an argument may convert to the event's parameter type.
    if (GameManagerBase* manager = GameManagerBase::Instance()) (manager->*event)(args...);
}

using Event = void (GameManagerBase::*)();

// Raises the event of the ad kind (none for a null event or another kind).
void RaiseFor(AdKind kind, Event banner, Event interstitial, Event video) {
    // A caller passes null for a kind its network does not report: the AdColony and Chartboost
    // reports pass no banner event, so a banner name raises nothing there.
    const Event event = kind == kAdKindBanner         ? banner
                        : kind == kAdKindInterstitial ? interstitial
                        : kind == kAdKindVideo        ? video
                                                      : nullptr;
    if (event) Raise(event);
}

// Seconds before a network's next cache request.
constexpr double kAdMobRetryDelay = 10.0;
// After an ad was shown its successor is requested after 2 seconds; after a failed load the wait
// is 10, which spaces out repeated attempts.
constexpr double kAdMobRecacheDelay = 2.0;
constexpr double kJavaRetryDelay = 10.0;
constexpr double kVungleFirstDelay = 10.0;
constexpr double kVungleRecacheDelay = 3.0;
constexpr double kTappxRecacheDelay = 10.0;

}  // namespace

// Each kit report starts with this test. Off the main thread it posts a call to itself and
// returns; when the queue runs that call on the main thread the test passes and the body runs
// once. The fields of this class therefore need no lock in these reports.
bool AdManager::OnMainThread() { return eng::MainThreadQueue::instance().isMainThread(); }

// Queued calls run in the order they were posted, so reports from one thread keep their order, for
// instance a reward before its close.
void AdManager::Post(std::function<void()> report) {
    eng::MainThreadQueue::instance().post(std::move(report));
}

// ---- AdMob.

void AdManager::adViewDidReceiveAd(const std::string& name) {
    // The name is captured by value: the reference belongs to the caller and may be gone when the
    // queue runs. The same holds for the arguments of the other posted reports.
    if (!OnMainThread()) return Post([this, name] { adViewDidReceiveAd(name); });
    eng::log("%s", __func__);
    RaiseFor(AdKindOf(name), &GameManagerBase::OnBannerAdLoaded,
             &GameManagerBase::OnInterstitialAdLoaded, &GameManagerBase::OnVideoAdLoaded);
}

void AdManager::adViewDidFailToReceiveAdWithError(const std::string& name,
                                                  const std::string& errorText) {
    if (!OnMainThread())
        return Post(
            [this, name, errorText] { adViewDidFailToReceiveAdWithError(name, errorText); });
    eng::log("%s", __func__);
    // The placement goes into the queue under the name AdMob reported, and Update passes it back
    // to the AdMob module. No event is raised, so the game is not told of the failure.
    ScheduleAdRequest("AdMob", name, kAdMobRetryDelay);
}

void AdManager::adViewWillPresentScreen(const std::string& name) {
    if (!OnMainThread()) return Post([this, name] { adViewWillPresentScreen(name); });
    eng::log("%s", __func__);
    // Remembered for OnAdMobClosed, which tells by it the first dismiss from the second. Being a
    // set, it holds a name once even if the present report is repeated.
    adMobOnScreen.insert(name);
    if (AdKindOf(name) == kAdKindInterstitial) {
        Raise(&GameManagerBase::OnInterstitialAdShow);
    } else if (AdKindOf(name) == kAdKindVideo) {
        // A video counts as not rewarded until reward() says otherwise. The flag has to be set at
        // the start, or the result of an earlier video would be reported at the close.
        videoNotRewarded = true;
        Raise(&GameManagerBase::OnVideoAdDidShow);
    }
}

void AdManager::adViewDidDismissScreen(const std::string& name) {
    if (!OnMainThread()) return Post([this, name] { adViewDidDismissScreen(name); });
    eng::log("%s", __func__);
    // Either dismiss report may come first; both lead to the same place, and OnAdMobClosed decides
    // which one counts.
    OnAdMobClosed(name);
}

void AdManager::adViewWillDismissScreen(const std::string& name) {
    if (!OnMainThread()) return Post([this, name] { adViewWillDismissScreen(name); });
    eng::log("%s", __func__);
    OnAdMobClosed(name);
}

// The module may send both dismiss reports for one close; exactly one close is raised.
// An ad seen coming on screen closes at its first dismiss, whatever is queued; one that was
// not seen closes unless the re-cache of an earlier close is still queued.
void AdManager::OnAdMobClosed(const std::string& name) {
    // Trace of one close: the first dismiss erases the name, raises the close and queues a
    // re-cache. The second erases nothing, finds that request queued and returns at the next test.
    const bool wasOnScreen = adMobOnScreen.erase(name) > 0;
    // Read before the new request is added below; read later, it would be true for each close.
    const bool queued = IsAdRequestScheduled("AdMob", name);
    if (!wasOnScreen && queued) return;
    if (AdKindOf(name) == kAdKindInterstitial) {
        Raise(&GameManagerBase::OnInterstitialAdClosed);
    } else if (AdKindOf(name) == kAdKindVideo) {
        // The result goes out before the hide event, so the game knows whether to reward by the
        // time it resumes.
        Raise(&GameManagerBase::OnVideoAdVideoCompleted, videoNotRewarded);
        Raise(&GameManagerBase::OnVideoAdDidHide);
    }
    // An ad that was seen on screen is closed even when a request for its name is waiting, but
    // then no second request is added.
    if (!queued) ScheduleAdRequest("AdMob", name, kAdMobRecacheDelay);
}

void AdManager::adViewWillLeaveApplication(const std::string& name) {
    if (!OnMainThread()) return Post([this, name] { adViewWillLeaveApplication(name); });
    eng::log("%s", __func__);
}

// Only the flag changes here; the manager hears of it when the ad closes and OnAdMobClosed passes
// the flag on. The name, currency and amount are not used.
void AdManager::reward(const std::string& name, const std::string& currency, double amount) {
    if (!OnMainThread()) return Post([=] { reward(name, currency, amount); });
    eng::log("%s", __func__);
    videoNotRewarded = false;
}

// ---- AdColony, by the zone name of the ad record.

void AdManager::onAdColonyChange(const eng::kit::AdColonyInfo& info, bool available) {
    if (!OnMainThread())
        return Post([this, info, available] { onAdColonyChange(info, available); });
    eng::log("%s", __func__);
    // A video zone reports both gaining and losing its ad. An interstitial zone reports only a
    // gain; its loss raises nothing.
    if (AdKindOf(info.name) == kAdKindVideo)
        Raise(available ? &GameManagerBase::OnVideoAdLoaded
                        : &GameManagerBase::OnVideoAdLoadFailed);
    else if (AdKindOf(info.name) == kAdKindInterstitial && available)
        Raise(&GameManagerBase::OnInterstitialAdLoaded);
}

void AdManager::onAdColonyReward(const eng::kit::AdColonyInfo& info,
                                 const std::string& currencyName, int amount, bool success) {
    if (!OnMainThread())
        return Post([=] { onAdColonyReward(info, currencyName, amount, success); });
    eng::log("%s", __func__);
    // The event's argument means "not rewarded", hence the negation: success true is passed as
    // false. The result comes straight from this report, so videoNotRewarded is not involved.
    if (AdKindOf(info.name) == kAdKindVideo)
        Raise(&GameManagerBase::OnVideoAdVideoCompleted, !success);
}

// An interstitial zone pauses and resumes the game as a video zone does.
void AdManager::onAdColonyStarted(const eng::kit::AdColonyInfo& info) {
    if (!OnMainThread()) return Post([this, info] { onAdColonyStarted(info); });
    eng::log("%s", __func__);
    // Started and finished use the same kind test, so a show event raised here has its matching
    // close or hide event in onAdColonyFinished.
    RaiseFor(AdKindOf(info.name), nullptr, &GameManagerBase::OnInterstitialAdShow,
             &GameManagerBase::OnVideoAdDidShow);
}

void AdManager::onAdColonyFinished(const eng::kit::AdColonyInfo& info) {
    if (!OnMainThread()) return Post([this, info] { onAdColonyFinished(info); });
    eng::log("%s", __func__);
    RaiseFor(AdKindOf(info.name), nullptr, &GameManagerBase::OnInterstitialAdClosed,
             &GameManagerBase::OnVideoAdDidHide);
}

// ---- Chartboost, by location.

void AdManager::onChartboostCached(const std::string& location) {
    if (!OnMainThread()) return Post([this, location] { onChartboostCached(location); });
    eng::log("%s", __func__);
    // Chartboost names its ads by location, and the locations are the placement names, so AdKindOf
    // serves for them too.
    RaiseFor(AdKindOf(location), nullptr, &GameManagerBase::OnInterstitialAdLoaded,
             &GameManagerBase::OnVideoAdLoaded);
}

bool AdManager::onChartboostShouldDisplay(const std::string& location) {
    // Every ad may be shown; only the trace goes to the main thread.
    if (!OnMainThread()) {
        // The caller needs the answer now and cannot wait for the queue, so only the trace is
        // posted. The name is written out because __func__ inside a lambda would name the lambda's
        // call operator.
        Post([] { eng::log("%s", "onChartboostShouldDisplay"); });
        return true;
    }
    eng::log("%s", __func__);
    return true;
}

void AdManager::onChartboostDisplay(const std::string& location) {
    if (!OnMainThread()) return Post([this, location] { onChartboostDisplay(location); });
    eng::log("%s", __func__);
    if (AdKindOf(location) == kAdKindInterstitial) {
        Raise(&GameManagerBase::OnInterstitialAdShow);
    } else if (AdKindOf(location) == kAdKindVideo) {
        // Set before the event and cleared by onChartboostReward; onChartboostClose passes on
        // whatever it holds then. AdMob videos share this flag.
        videoNotRewarded = true;
        Raise(&GameManagerBase::OnVideoAdDidShow);
    }
}

void AdManager::onChartboostDismiss(const std::string& location) {
    if (!OnMainThread()) return Post([this, location] { onChartboostDismiss(location); });
    eng::log("%s", __func__);
    // For a video this gives only the hide event; the completed event with the result comes from
    // onChartboostClose or onChartboostReward.
    RaiseFor(AdKindOf(location), nullptr, &GameManagerBase::OnInterstitialAdClosed,
             &GameManagerBase::OnVideoAdDidHide);
}

void AdManager::onChartboostClose(const std::string& location) {
    if (!OnMainThread()) return Post([this, location] { onChartboostClose(location); });
    eng::log("%s", __func__);
    // A video's close raises its completion and not the hide event, which belongs to the dismiss
    // report.
    if (AdKindOf(location) == kAdKindInterstitial)
        Raise(&GameManagerBase::OnInterstitialAdClosed);
    else if (AdKindOf(location) == kAdKindVideo)
        Raise(&GameManagerBase::OnVideoAdVideoCompleted, videoNotRewarded);
}

void AdManager::onChartboostClick(const std::string& location) {
    if (!OnMainThread()) return Post([this, location] { onChartboostClick(location); });
    eng::log("%s", __func__);
}

void AdManager::onChartboostReward(const std::string& location, int amount) {
    if (!OnMainThread())
        return Post([this, location, amount] { onChartboostReward(location, amount); });
    eng::log("%s", __func__);
    // Cleared before the event so that a close report arriving afterwards also says rewarded: both
    // raise the completed event, and both then carry false.
    videoNotRewarded = false;
    Raise(&GameManagerBase::OnVideoAdVideoCompleted, false);
}

void AdManager::onChartboostFailedToLoad(const std::string& location, int error) {
    if (!OnMainThread())
        return Post([this, location, error] { onChartboostFailedToLoad(location, error); });
    // Only traced, with no retry queued as for AdMob: Init switched on the Chartboost module's
    // automatic caching.
    eng::log("%s", __func__);
}

void AdManager::onChartboostFailToRecordClick(const std::string& location, int error) {
    if (!OnMainThread())
        return Post([this, location, error] { onChartboostFailToRecordClick(location, error); });
    eng::log("%s", __func__);
}

void AdManager::onChartboostConfirmation() {
    if (!OnMainThread()) return Post([this] { onChartboostConfirmation(); });
    eng::log("%s", __func__);
}

void AdManager::onChartboostCompleteStore() {
    if (!OnMainThread()) return Post([this] { onChartboostCompleteStore(); });
    eng::log("%s", __func__);
}

// ---- UnityAds, by placement.

void AdManager::unityAdsDidClick(const std::string& placement) {
    if (!OnMainThread()) return Post([this, placement] { unityAdsDidClick(placement); });
    eng::log("%s", __func__);
}

void AdManager::unityAdsPlacementStateChanged(const std::string& placement, int oldState,
                                              int newState) {
    if (!OnMainThread())
        return Post([=] { unityAdsPlacementStateChanged(placement, oldState, newState); });
    // Only traced; the loaded event is raised by unityAdsReady.
    eng::log("%s", __func__);
}

void AdManager::unityAdsReady(const std::string& placement) {
    if (!OnMainThread()) return Post([this, placement] { unityAdsReady(placement); });
    eng::log("unityAdsReady: %s", placement.c_str());
    // UnityAds reports are taken as video whatever the placement is called; AdKindOf is not asked
    // in this section.
    Raise(&GameManagerBase::OnVideoAdLoaded);
}

void AdManager::unityAdsDidError(int error, const std::string& message) {
    if (!OnMainThread()) return Post([this, error, message] { unityAdsDidError(error, message); });
    eng::log("%s", __func__);
}

void AdManager::unityAdsDidStart(const std::string& placement) {
    if (!OnMainThread()) return Post([this, placement] { unityAdsDidStart(placement); });
    eng::log("%s", __func__);
    // videoNotRewarded stays untouched, since the finish report carries the result itself.
    Raise(&GameManagerBase::OnVideoAdDidShow);
}

void AdManager::unityAdsDidFinish(const std::string& placement, int finishState) {
    if (!OnMainThread())
        return Post([this, placement, finishState] { unityAdsDidFinish(placement, finishState); });
    eng::log("%s", __func__);
    // Any finish state other than completed counts as not rewarded. The result is raised before
    // the hide event, in the same order as for an AdMob video.
    Raise(&GameManagerBase::OnVideoAdVideoCompleted,
          finishState != eng::kit::UnityAds::kFinishCompleted);
    Raise(&GameManagerBase::OnVideoAdDidHide);
}

// ---- The Java ad bridge (on the main thread already: its entries hand over).

namespace {

// The ad kind a Java report names: Vungle by its configured placement ids, the other
// networks by placement name.
AdKind JavaReportKind(const std::string& provider, const std::string& placement) {
    // Only Vungle needs the configured ids; the others report a placement name that AdKindOf
    // understands.
    if (provider != "Vungle") return AdKindOf(placement);
    AppConfig* config = AppConfig::Instance();
    const std::string interstitialId = config->getVungleInterstitialPlacementID();
    const std::string defaultId = config->getVungleDefaultPlacementID();
    // The empty tests keep an id that is not configured from matching a report with an empty
    // placement. The interstitial is compared first, so if both ids were the same text the report
    // would count as an interstitial.
    if (!interstitialId.empty() && placement == interstitialId) return kAdKindInterstitial;
    if (!defaultId.empty() && placement == defaultId) return kAdKindVideo;
    return kAdKindNone;
}

}  // namespace

// A Vungle id that matches neither configured id gives no kind and raises nothing.
// videoNotRewarded is left alone, since the Java side sends the result with its completion
// reports.
void AdManager::OnJavaAdShow(const std::string& provider, const std::string& placement) {
    RaiseFor(JavaReportKind(provider, placement), nullptr, &GameManagerBase::OnInterstitialAdShow,
             &GameManagerBase::OnVideoAdDidShow);
}

void AdManager::OnJavaAdHide(const std::string& provider, const std::string& placement) {
    RaiseFor(JavaReportKind(provider, placement), nullptr, &GameManagerBase::OnInterstitialAdClosed,
             &GameManagerBase::OnVideoAdDidHide);
    // Tappx gets its next request here, after the close event and whatever the placement is
    // called.
    if (provider == "Tappx") OnCloseTappxInterstitial();
}

void AdManager::OnJavaVideoAdCompleted(bool notRewarded) {
    // The report names no provider or placement, so it is taken as a video and its flag is passed
    // on as it came.
    Raise(&GameManagerBase::OnVideoAdVideoCompleted, notRewarded);
}

void AdManager::OnJavaVungleAdCompleted(bool notRewarded, const std::string& placementId) {
    // An interstitial can also report its completion but has no reward to settle, so only the id
    // configured for video raises the event.
    if (JavaReportKind("Vungle", placementId) == kAdKindVideo)
        Raise(&GameManagerBase::OnVideoAdVideoCompleted, notRewarded);
}

void AdManager::OnJavaAdLoaded(const std::string&, const std::string& kind) {
    // The second argument is a kind name for every provider here, so it goes to AdKindOf directly
    // and not through the Vungle ids.
    RaiseFor(AdKindOf(kind), &GameManagerBase::OnBannerAdLoaded,
             &GameManagerBase::OnInterstitialAdLoaded, &GameManagerBase::OnVideoAdLoaded);
}

void AdManager::OnJavaAdLoadFailed(const std::string& provider, const std::string& placement) {
    // Only these two are retried from here: a failed Amazon "BannerAd" is queued again, due in 10
    // seconds, while a Vungle failure queues nothing.
    if (provider == "Amazon" || provider == "Tappx")
        ScheduleAdRequest(provider, placement, kJavaRetryDelay);
}

void AdManager::OnVungleInitialized() {
    // Without an interstitial id there would be nothing to cache. With one, the request names the
    // placement and CacheVungleAd looks the id up when it is served.
    if (!AppConfig::Instance()->getVungleInterstitialPlacementID().empty())
        ScheduleAdRequest("Vungle", "InterstitialAd", kVungleFirstDelay);
}

void AdManager::OnCloseTappxInterstitial() {
    // Reached through OnJavaAdHide for Tappx; once the request is due, Update serves it with
    // LoadTappxInterstitial.
    ScheduleAdRequest("Tappx", "InterstitialAd", kTappxRecacheDelay);
}

void AdManager::OnVungleAdClosed(const std::string&) {
    // The placement that closed is ignored: the request is for the interstitial in each case, due
    // in 3 seconds.
    ScheduleAdRequest("Vungle", "InterstitialAd", kVungleRecacheDelay);
}
