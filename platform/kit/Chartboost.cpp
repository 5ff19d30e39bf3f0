/*
 * Logs calls by location and answers availability from the flags setAvailable stored, while the
 * auto-cache switch lives in the module's single number.
 */
#include "platform/kit/Chartboost.h"

namespace eng::kit {

void Chartboost::init(const char* configuration) {
    // Qualified because this init hides the base one; an unqualified call would recurse. With a
    // configuration, the log shows init, then configure.
    Module::init();
    if (configuration) record("configure", configuration);
}

void Chartboost::setAutoCacheAds(bool autoCache) {
    record("setAutoCacheAds", autoCache);
    std::lock_guard<std::mutex> lock(mutex());
    state().number = autoCache ? 1 : 0;
}

bool Chartboost::getAutoCacheAds() {
    std::lock_guard<std::mutex> lock(mutex());
    return state().number != 0;
}

void Chartboost::cache(const std::string& location) { record("cache", location); }

bool Chartboost::isAvailable(const std::string& location) {
    record("isAvailable", location);
    return answer(location) != 0;
}

void Chartboost::show(const std::string& location) { record("show", location); }

void Chartboost::setAvailable(const std::string& location, bool available) {
    setAnswer(location, available ? 1 : 0);
}

}  // namespace eng::kit
