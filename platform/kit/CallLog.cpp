/*
 * Keeps one process-wide list of strings behind one mutex, so calls from several threads land in a
 * single order. Readers get copies and can walk them without the lock.
 */
#include "platform/kit/CallLog.h"

#include <mutex>

namespace eng::kit {

namespace {

const std::size_t kMaxEntries = 4096;

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& logEntries() {
    static std::vector<std::string> e;
    return e;
}

}  // namespace

void CallLog::record(const std::string& entry) {
    std::lock_guard<std::mutex> lock(logMutex());
    // A full list of 4096 loses its first 2048, so this call leaves 2049.
    auto& e = logEntries();
    // Bounded for long runs: the older half goes.
    if (e.size() >= kMaxEntries) e.erase(e.begin(), e.begin() + kMaxEntries / 2);
    e.push_back(entry);
}

std::vector<std::string> CallLog::entries() {
    std::lock_guard<std::mutex> lock(logMutex());
    return logEntries();
}

std::vector<std::string> CallLog::entriesFor(const std::string& prefix) {
    std::lock_guard<std::mutex> lock(logMutex());
    std::vector<std::string> out;
    for (const std::string& e : logEntries()) {
        // An entry shorter than the prefix does not match; an empty prefix matches everything.
        if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
    }
    return out;
}

void CallLog::clear() {
    std::lock_guard<std::mutex> lock(logMutex());
    logEntries().clear();
}

}  // namespace eng::kit
