/*
 * Logs queries and shows; isReady answers from the flag setReady stored, and is false for a
 * placement never set.
 */
#include "platform/kit/UnityAds.h"

namespace eng::kit {

bool UnityAds::isReady(const std::string& placement) {
    record("isReady", placement);
    return answer(placement) != 0;
}

void UnityAds::show(const std::string& placement) { record("show", placement); }

void UnityAds::setReady(const std::string& placement, bool ready) {
    setAnswer(placement, ready ? 1 : 0);
}

}  // namespace eng::kit
