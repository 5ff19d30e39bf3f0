#pragma once

#include <string>

// Notifications the device shows at a set time. This platform has no scheduler for them:
// nothing is ever scheduled, and the calls say so.
class LocalPushNotificationManager {
  public:
    static LocalPushNotificationManager* Instance();

    bool IsAvailable() const { return false; }
    // False: nothing was scheduled (there is nothing to schedule with).
    bool ScheduleNotification(const char* message, std::string action, int secondsFromNow,
                              const char* identifier);
    void CancelAllNotifications() {}
    void CancelNotification(const char*) {}
    void HandleNotification(const char*) {}

  private:
    LocalPushNotificationManager() = default;
};
