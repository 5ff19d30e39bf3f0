// Readiness and showing of the three ad kinds and the Tappx interstitial, and the banner
// record.
#include <climits>

#include "framework/AppConfig.h"
#include "platform/scene/Director.h"
#include "services/AdManager.h"
#include "services/AdNetworks.h"
#include "services/JavaAdManager.h"
#include "services/StoreKind.h"

namespace kit = eng::kit;

namespace {

// Pixels on the frame's axis to design points on the same axis, truncated, within
// 0..INT_MAX; unscaled for a frame without size.
int PixelsToDesign(int pixels, float designSide, float frameSide) {
    if (frameSide < 1.0f) return pixels;
    const float points = static_cast<float>(pixels) * designSide / frameSide;
    if (!(points > 0.0f)) return 0;
    if (points >= 2147483520.0f) return INT_MAX;  // the largest float below 2^31
    return static_cast<int>(points);
}

}  // namespace

bool AdManager::ShowWith(const std::string& provider, const std::string& placement) {
    const AdNetwork* network = FindAdNetwork(provider);
    if (!network || (network->kinds & AdKindOf(placement)) == 0) return false;
    network->show(*this, placement);
    return true;
}

// Readiness asks what the show would choose (without its random draw), so that a kind
// reported ready is one that shows.

bool AdManager::CanShowVideoAd() {
    return AppConfig::Instance()->getEnableVideoAds() &&
           HasAvailableProvider(videoProviders, "VideoAd", videoAdSelectionMode);
}

bool AdManager::ShowVideoAd() {
    return ShowWith(SelectProvider(videoProviders, "VideoAd", videoAdSelectionMode), "VideoAd");
}

bool AdManager::IsInterstitialAdReady() {
    return AppConfig::Instance()->getEnableInterstitialAds() &&
           HasAvailableProvider(interstitialProviders, "InterstitialAd",
                                interstitialAdSelectionMode);
}

bool AdManager::ShowInterstitialAd() {
    return ShowWith(
        SelectProvider(interstitialProviders, "InterstitialAd", interstitialAdSelectionMode),
        "InterstitialAd");
}

bool AdManager::IsTappxSupported() const {
    return CurrentStoreKind() == AppStoreLinks::kStoreGooglePlay;
}

bool AdManager::IsTappxInterstitialReady() { return JavaAdManager::canShowTappxAd(); }

void AdManager::ShowTappxInterstitial() { JavaAdManager::showTappxAd(); }

bool AdManager::IsBannerAdReady() {
    return AppConfig::Instance()->getEnableBannerAds() &&
           HasAvailableProvider(bannerProviders, "BannerAd", bannerAdSelectionMode);
}

bool AdManager::ShowBannerAd() {
    const std::string provider = SelectProvider(bannerProviders, "BannerAd", bannerAdSelectionMode);
    if (!ShowWith(provider, "BannerAd")) return false;  // what is on screen stays recorded
    displayedBannerProvider = provider;
    testBannerHeight = -1;
    return true;
}

void AdManager::HideBannerAd() {
    if (displayedBannerProvider == "AdMob") {
        kit::AdMob::hide("BannerAd");
    } else if (displayedBannerProvider == "Amazon" && !JavaAdManager::hideAmazonAd("BannerAd")) {
        return;  // it stays on screen, so it stays on record
    }
    displayedBannerProvider.clear();
    testBannerHeight = -1;
}

int AdManager::GetBannerAdHeight() const {
    if (testBannerHeight >= 0) return testBannerHeight;
    if (displayedBannerProvider != "AdMob") return 0;
    const int pixels = kit::AdMob::getCurrBannerHeightInPixel("");
    if (pixels < 1) return 0;
    const eng::Director& director = eng::Director::getInstance();
    const eng::Size& design = director.getDesignResolutionSize();
    const eng::Size& frame = director.getFrameSize();
    // The design keeps its height (or width) whole across the frame's: scale by that axis.
    switch (director.getResolutionPolicy()) {
        case eng::ResolutionPolicy::FIXED_HEIGHT:
            return PixelsToDesign(pixels, design.height, frame.height);
        case eng::ResolutionPolicy::FIXED_WIDTH:
            return PixelsToDesign(pixels, design.width, frame.width);
        default:
            return pixels;
    }
}

void AdManager::ShowVungleAd(const std::string& placement) {
    const AdKind kind = AdKindOf(placement);
    if (kind == kAdKindVideo || kind == kAdKindInterstitial)
        JavaAdManager::showVungleAd(VunglePlacementId(placement));
}

void AdManager::ShowAmazonAd(const std::string& placement) {
    JavaAdManager::showAmazonAd(placement);
}
