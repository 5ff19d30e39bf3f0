#pragma once

#include <string>
#include <vector>

// The ad manager: picks the ad network of each kind from the provider lists of AppConfig.
// This is its least form: the lists are read and the banner state is held; the networks,
// the request queue and the events come with the monetization services.
class AdManager {
  public:
    static AdManager* Instance();

    // Splits the provider lists of AppConfig at the commas. Called once, when any ad kind
    // is on.
    void Init();

    bool IsBannerAdDisplayed() const { return bannerAdDisplayed_; }
    // The displayed banner's height in design points; 0 without a banner.
    int GetBannerAdHeight() const { return bannerAdDisplayed_ ? bannerAdHeight_ : 0; }

    // 0 a random ready network, 1 the first ready in list order, other values none.
    int videoAdSelectionMode = 0;
    int interstitialAdSelectionMode = 0;

    // ---- State the networks report (tests set it directly).
    void SetBannerAdDisplayed(bool displayed, int heightInDesignPoints);
    int GetInitCount() const { return initCount_; }
    const std::vector<std::string>& GetBannerAdProviders() const { return bannerProviders_; }
    const std::vector<std::string>& GetInterstitialAdProviders() const {
        return interstitialProviders_;
    }
    const std::vector<std::string>& GetVideoAdProviders() const { return videoProviders_; }
    // Back to the state after construction.
    void Reset();

    // "a,b,,c" -> {"a", "b", "c"}: empty entries are dropped, spaces around names trimmed.
    static std::vector<std::string> SplitProviderList(const std::string& list);

  private:
    AdManager() = default;

    bool bannerAdDisplayed_ = false;
    int bannerAdHeight_ = 0;
    int initCount_ = 0;
    std::vector<std::string> bannerProviders_;
    std::vector<std::string> interstitialProviders_;
    std::vector<std::string> videoProviders_;
};
