#include "services/AdManager.h"

#include "framework/AppConfig.h"

AdManager* AdManager::Instance() {
    static AdManager* instance = new AdManager();  // lives for the whole run
    return instance;
}

void AdManager::Init() {
    ++initCount_;
    AppConfig* config = AppConfig::Instance();
    bannerProviders_ = SplitProviderList(config->getBannerAdProviders());
    interstitialProviders_ = SplitProviderList(config->getInterstitialAdProviders());
    videoProviders_ = SplitProviderList(config->getVideoAdProviders());
}

void AdManager::SetBannerAdDisplayed(bool displayed, int heightInDesignPoints) {
    bannerAdDisplayed_ = displayed;
    bannerAdHeight_ = heightInDesignPoints;
}

void AdManager::Reset() { *this = AdManager(); }

std::vector<std::string> AdManager::SplitProviderList(const std::string& list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::size_t b = start, e = comma;
        while (b < e && list[b] == ' ') ++b;
        while (e > b && list[e - 1] == ' ') --e;
        if (e > b) names.push_back(list.substr(b, e - b));
        start = comma + 1;
    }
    return names;
}
