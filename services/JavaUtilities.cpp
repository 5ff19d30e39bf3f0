/*
 * Asks Java for the package name anew at each call; nothing is cached here.
 */
#include "services/JavaUtilities.h"

#include "platform/jni/JniHelper.h"

std::string JavaUtilities::getAppPackageName() {
    return eng::JniHelper::callStaticStringMethod(kClass, "getAppPackageName",
                                                  "()Ljava/lang/String;");
}
