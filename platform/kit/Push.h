/*
 * Declares a push module driven by static calls, with results coming back through a listener. The
 * listener's methods have empty bodies, so a receiver overrides only the reports it wants.
 * Registration, logging and main-thread delivery come from Module.
 */
#pragma once

#include <string>

#include "platform/kit/Module.h"

namespace eng::kit {

class PushListener {
  public:
    virtual ~PushListener() = default;
    virtual void onSendTag(bool success, const std::string& key, const std::string& message) {}
    virtual void onGetTags(const std::string& jsonString) {}
    virtual void onIdsAvailable(const std::string& userId, const std::string& pushToken) {}
    virtual void onPostNotification(bool success, const std::string& message) {}
    virtual void onNotification(bool isActive, const std::string& message,
                                const std::string& additionalData) {}
    virtual void onNotificationOpened(const std::string& message) {}
    virtual void onNotificationReceived(const std::string& message) {}
};

// Push notifications. On Linux none arrives.
class Push : public Module<Push, PushListener> {
  public:
    // Module::record puts this before the method name, so entriesFor("Push.") finds this module's
    // calls.
    static constexpr const char* kName = "Push";

    static void sendTag(const std::string& key, const std::string& value);
    static void getTags();
    static void setSubscription(bool enable);
};

}  // namespace eng::kit
