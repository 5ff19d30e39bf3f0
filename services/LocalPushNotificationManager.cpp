/*
 * Answers schedule requests without using their arguments.
 */
#include "services/LocalPushNotificationManager.h"

LocalPushNotificationManager* LocalPushNotificationManager::Instance() {
    static LocalPushNotificationManager* instance = new LocalPushNotificationManager();
    return instance;
}

bool LocalPushNotificationManager::ScheduleNotification(const char*, std::string, int,
                                                        const char*) {
    // Tied to IsAvailable, so the two answers can't disagree.
    return IsAvailable();
}
