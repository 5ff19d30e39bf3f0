/*
 * Queries are logged first, then answered from the table setStatus fills; an unset zone reads 0.
 */
#include "platform/kit/AdColony.h"

namespace eng::kit {

int AdColony::getStatus(const std::string& zone) {
    record("getStatus", zone);
    return answer(zone);
}

void AdColony::show(const std::string& zone) { record("show", zone); }

void AdColony::setStatus(const std::string& zone, int status) { setAnswer(zone, status); }

}  // namespace eng::kit
