#pragma once

#include <string>
#include <vector>

namespace eng::kit {

// The ordered record of every call made into the kit's modules, as
// "Module.method(arg, arg)", for tests. Kept across modules so their order shows.
class CallLog {
  public:
    static void record(const std::string& entry);
    static std::vector<std::string> entries();
    // The entries that start with the prefix ("AdMob." for one module).
    static std::vector<std::string> entriesFor(const std::string& prefix);
    static void clear();
};

}  // namespace eng::kit
