/*
 * Logs each share field by field and keeps a copy of the latest request under its own mutex;
 * before the first share, lastRequest returns a default ShareInfo.
 */
#include "platform/kit/Share.h"

namespace eng::kit {

namespace {

std::mutex& requestMutex() {
    static std::mutex m;
    return m;
}

ShareInfo& lastInfo() {
    static ShareInfo info;
    return info;
}

}  // namespace

void Share::share(const ShareInfo& info) {
    record("share", info.text, info.title, info.image, info.link, info.platform, info.showDialog);
    std::lock_guard<std::mutex> lock(requestMutex());
    lastInfo() = info;
}

ShareInfo Share::lastRequest() {
    std::lock_guard<std::mutex> lock(requestMutex());
    return lastInfo();
}

}  // namespace eng::kit
