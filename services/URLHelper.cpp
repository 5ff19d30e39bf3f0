#include "services/URLHelper.h"

#include <cstdio>

#include "framework/GameManagerBase.h"
#include "platform/app/Application.h"

namespace {

constexpr std::size_t kLinkSize = 256;  // bytes, with the terminating zero

const char* LinkPattern(int store) {
    switch (store) {
        case 1:
            return "market://details?id=%s";
        case 2:
            return "amzn://apps/android?p=%s";
        case 3:
            return "samsungapps://ProductDetail/%s";
        case 4:
            return "https://apps.opera.com/product/%s";
        default:
            return nullptr;
    }
}

}  // namespace

URLHelper* URLHelper::Instance() {
    static URLHelper* instance = new URLHelper();
    return instance;
}

std::string URLHelper::AppStoreURL(int store, const std::string& id) {
    const char* pattern = LinkPattern(store);
    if (!pattern) return "";
    char link[kLinkSize];
    const int length = std::snprintf(link, sizeof(link), pattern, id.c_str());
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof(link)) return "";
    return link;
}

int URLHelper::OpenAppStoreURL(const std::string& id) {
    GameManagerBase* manager = GameManagerBase::Instance();
    const int store = manager ? manager->GetAndroidPlatform() : 0;
    const std::string link = AppStoreURL(store, id);
    if (link.empty()) return 0;
    return eng::Application::openURL(link) ? 1 : 0;
}
