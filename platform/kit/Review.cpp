/*
 * Logs both kinds of event but counts only the significant ones, in the module's number, which
 * reset() returns to 0.
 */
#include "platform/kit/Review.h"

namespace eng::kit {

void Review::userDidSignificantEvent(bool significant) {
    record("userDidSignificantEvent", significant);
    if (!significant) return;
    std::lock_guard<std::mutex> lock(mutex());
    ++state().number;
}

void Review::show(bool force) { record("show", force); }

int Review::getSignificantEventCount() {
    std::lock_guard<std::mutex> lock(mutex());
    return state().number;
}

}  // namespace eng::kit
