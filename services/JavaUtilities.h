#pragma once

#include <string>

// The link helper's call into the app's Java utilities class.
class JavaUtilities {
  public:
    static constexpr const char* kClass = "com/emberwombatgames/android/Utilities";

    // The app's own package name; "" when the method cannot be found or answers null.
    static std::string getAppPackageName();
};
