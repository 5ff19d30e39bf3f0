/*
 * Logs placement calls and answers queries from values set beforehand, with availability kept per
 * name.
 */
#include "platform/kit/AdMob.h"

namespace eng::kit {

void AdMob::cache(const std::string& name) { record("cache", name); }

bool AdMob::isAvailable(const std::string& name) {
    record("isAvailable", name);
    return answer(name) != 0;
}

void AdMob::show(const std::string& name) { record("show", name); }

void AdMob::hide(const std::string& name) { record("hide", name); }

// The name reaches only the log: one height serves all placements.
int AdMob::getCurrBannerHeightInPixel(const std::string& name) {
    record("getCurrBannerHeightInPixel", name);
    // Taken here because state() does not lock; answer() and setAnswer() lock for themselves.
    std::lock_guard<std::mutex> lock(mutex());
    return state().number;
}

void AdMob::setAvailable(const std::string& name, bool available) {
    setAnswer(name, available ? 1 : 0);
}

void AdMob::setBannerHeight(int pixels) {
    std::lock_guard<std::mutex> lock(mutex());
    state().number = pixels;
}

}  // namespace eng::kit
