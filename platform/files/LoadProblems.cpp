/*
 * Counts load failures and logs them, with state shared by all callers behind one mutex. Logging
 * happens after the lock is released, so a slow log does not hold up other reporters.
 */
#include "platform/files/LoadProblems.h"

#include <mutex>
#include <set>

#include "platform/files/FileUtils.h"
#include "platform/log/Log.h"

namespace eng {

namespace {

struct State {
    std::mutex mutex;
    int count = 0;
    bool once = false;
    std::set<std::string> named;
};

State& state() {
    static State* s = new State();  // loaders may report until the very end of the process
    return *s;
}

}  // namespace

void LoadProblems::report(const std::string& file, const std::string& reason) {
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        ++s.count;
        // The count has already gone up, so a silenced repeat is still counted. Names are
        // remembered only while `once` is on.
        if (s.once && !s.named.insert(file).second) return;
    }
    logError("%s: %s", file.c_str(), reason.c_str());
}

int LoadProblems::count() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.count;
}

// The `once` setting stays as it is.
void LoadProblems::clear() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.count = 0;
    s.named.clear();
}

void LoadProblems::nameEachFileOnce(bool once) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.once = once;
}

std::string LoadProblems::notFound(const std::string& file) {
    const std::string& root = FileUtils::getInstance()->getDefaultResourceRootPath();
    // The root is named only when it took part in the search.
    if (file.empty() || file[0] == '/' || root.empty()) return "file not found";
    return "file not found under " + root;
}

}  // namespace eng
