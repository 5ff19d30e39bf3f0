/*
 * Keeps the application's process-wide settings (platform, language, version, GL attributes) and
 * starts an external program to open URLs. The settings live in one AppState behind one mutex,
 * which the static accessors hold while they touch it; the pointer to the current application
 * object is kept outside it. A platform or language set by a caller overrides the default until it
 * is reset. openURL() adds a child process to the list in AppState, and later openURL() calls or
 * waitForUrlOpeners() collect its exit code.
 */
#include "platform/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/log/Log.h"

extern char** environ;

namespace eng {

namespace {

struct AppState {
    std::mutex mutex;
    bool platformSet = false;
    Application::Platform platform = Application::Platform::OS_LINUX;
    bool languageSet = false;
    LanguageType language = LanguageType::ENGLISH;
    std::string version = "1.0";
    std::string opener;
    std::vector<std::pair<pid_t, int>> openers;  // pid, exit code once collected (or 1000)
    GLContextAttrs glAttrs;
};

// Built on first use, so a static initialiser in another source file can already call in here.
AppState& state() {
    static AppState s;
    return s;
}

// Outside what exitCode() can give (0 to 255, or -1), so it cannot be mistaken for a collected
// result.
const int kRunning = 1000;

std::string localeFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && value[0]) return value;
    }
    return "";
}

// The exit status has a meaning only after a normal exit; a child killed by a signal gives -1.
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

}  // namespace

void GLContextAttrs::set(const GLContextAttrs& attrs) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().glAttrs = attrs;
}

GLContextAttrs GLContextAttrs::get() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().glAttrs;
}

Application* Application::instance_ = nullptr;

Application::Application() {
    if (instance_) log("Application: a second application object replaces the first");
    instance_ = this;
}

Application::~Application() {
    // A replaced object that is destroyed late must not clear the pointer to its successor.
    if (instance_ == this) instance_ = nullptr;
}

Application* Application::getInstance() { return instance_; }

void Application::initGLContextAttrs() { GLContextAttrs::set(GLContextAttrs{8, 8, 8, 8, 24, 8}); }

Application::Platform Application::getTargetPlatform() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().platformSet ? state().platform : Platform::OS_LINUX;
}

void Application::setTargetPlatform(Platform platform) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().platformSet = true;
    state().platform = platform;
}

void Application::resetTargetPlatform() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().platformSet = false;
}

LanguageType Application::getCurrentLanguage() {
    {
        // The lock covers only the check for an override; the environment is read afresh on each
        // call without it.
        std::lock_guard<std::mutex> lock(state().mutex);
        if (state().languageSet) return state().language;
    }
    return languageFromLocale(localeFromEnvironment());
}

// Must not run with the mutex held: getCurrentLanguage() locks it, and std::mutex is not
// recursive.
std::string Application::getCurrentLanguageCode() { return languageCode(getCurrentLanguage()); }

void Application::setCurrentLanguage(LanguageType language) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().languageSet = true;
    state().language = language;
}

void Application::resetCurrentLanguage() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().languageSet = false;
}

std::string Application::getVersion() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().version;
}

void Application::setVersion(const std::string& version) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().version = version;
}

void Application::setUrlOpener(const std::string& program) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().opener = program;
}

bool Application::openURL(const std::string& url) {
    if (url.empty() || url[0] == '-') return false;
    std::lock_guard<std::mutex> lock(state().mutex);
    // Collect openers that have ended since the last call, so none stays a zombie long.
    for (auto& [pid, code] : state().openers) {
        int status = 0;
        // WNOHANG returns 0 for a child that still runs, which leaves its code at kRunning. A
        // collected entry stays in the list so that waitForUrlOpeners() can still report it.
        if (code == kRunning && ::waitpid(pid, &status, WNOHANG) == pid) code = exitCode(status);
    }
    std::string program = state().opener.empty() ? "xdg-open" : state().opener;
    // argv needs writable char pointers, hence the local copies.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log("Application: cannot start %s to open a URL", program.c_str());
        return false;
    }
    state().openers.emplace_back(pid, kRunning);
    return true;
}

// Holds the mutex while it waits, so other calls that need the settings block until the last
// opener ends.
std::vector<int> Application::waitForUrlOpeners() {
    std::lock_guard<std::mutex> lock(state().mutex);
    std::vector<int> codes;
    for (auto& [pid, code] : state().openers) {
        if (code == kRunning) {
            int status = 0;
            pid_t r;
            do {
                r = ::waitpid(pid, &status, 0);
            } while (r < 0 && errno == EINTR);
            // A pid that could not be waited for counts as -1.
            code = r == pid ? exitCode(status) : -1;
        }
        codes.push_back(code);
    }
    state().openers.clear();
    return codes;
}

}  // namespace eng
