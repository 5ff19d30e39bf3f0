/*
 * Each call only adds a log entry, such as Push.sendTag(level, 5).
 */
#include "platform/kit/Push.h"

namespace eng::kit {

void Push::sendTag(const std::string& key, const std::string& value) {
    record("sendTag", key, value);
}

void Push::getTags() { record("getTags"); }

void Push::setSubscription(bool enable) { record("setSubscription", enable); }

}  // namespace eng::kit
