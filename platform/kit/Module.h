#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>

#include "platform/kit/CallLog.h"
#include "platform/thread/MainThreadQueue.h"

namespace eng::kit {

// What every module of the kit shares: the init counter, the one listener and the call
// log. On Linux no service stands behind a module, so nothing is reported by itself;
// tests report through fire(), which runs the callback on the main thread (at once when
// called there, else at the start of the next frame). `Derived::kName` names the module
// in the call log.
template <typename Derived, typename Listener>
class Module {
  public:
    using ListenerType = Listener;

    static void init() {
        {
            std::lock_guard<std::mutex> lock(mutex());
            ++state().initCount;
        }
        record("init");
    }
    static int getInitCount() {
        std::lock_guard<std::mutex> lock(mutex());
        return state().initCount;
    }
    static void setListener(Listener* listener) {
        std::lock_guard<std::mutex> lock(mutex());
        state().listener = listener;
    }
    static void removeListener() { setListener(nullptr); }
    static Listener* getListener() {
        std::lock_guard<std::mutex> lock(mutex());
        return state().listener;
    }

    // Calls `callback` with the listener registered when it runs (nothing without one).
    static void fire(std::function<void(Listener&)> callback) {
        MainThreadQueue::instance().perform([callback = std::move(callback)]() {
            if (Listener* listener = getListener()) callback(*listener);
        });
    }

    // Forgets the listener, the init count and the programmed answers.
    static void reset() {
        std::lock_guard<std::mutex> lock(mutex());
        state() = State{};
    }

  protected:
    struct State {
        Listener* listener = nullptr;
        int initCount = 0;
        std::map<std::string, int> answers;  // per-placement readiness or status
        int number = 0;                      // a module's one programmable number
    };

    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static State& state() {
        static State s;
        return s;
    }

    static int answer(const std::string& key, int fallback = 0) {
        std::lock_guard<std::mutex> lock(mutex());
        auto it = state().answers.find(key);
        return it == state().answers.end() ? fallback : it->second;
    }
    static void setAnswer(const std::string& key, int value) {
        std::lock_guard<std::mutex> lock(mutex());
        state().answers[key] = value;
    }

    // Records "Module.method(a, b)".
    template <typename... A>
    static void record(const char* method, const A&... args) {
        std::ostringstream out;
        out << std::boolalpha << Derived::kName << '.' << method << '(';
        [[maybe_unused]] const char* separator = "";
        ((out << separator << args, separator = ", "), ...);
        out << ')';
        CallLog::record(out.str());
    }
};

}  // namespace eng::kit
