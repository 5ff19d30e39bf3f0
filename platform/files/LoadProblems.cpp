#include "platform/files/LoadProblems.h"

#include <atomic>

#include "platform/files/FileUtils.h"
#include "platform/log/Log.h"

namespace eng {

namespace {

std::atomic<int> g_count{0};

}  // namespace

void LoadProblems::report(const std::string& file, const std::string& reason) {
    ++g_count;
    logError("%s: %s", file.c_str(), reason.c_str());
}

int LoadProblems::count() { return g_count.load(); }

void LoadProblems::clear() { g_count = 0; }

std::string LoadProblems::notFound(const std::string& file) {
    const std::string& root = FileUtils::getInstance()->getDefaultResourceRootPath();
    if (file.empty() || file[0] == '/' || root.empty()) return "file not found";
    return "file not found under " + root;
}

}  // namespace eng
