#include "platform/app/Clock.h"

#include <atomic>
#include <chrono>

namespace eng {

namespace {

// Negative while the real clock is used. Atomic: ad callbacks read the time off the main
// thread.
std::atomic<double> fixedSeconds{-1.0};

}  // namespace

double Clock::now() {
    const double fixed = fixedSeconds.load(std::memory_order_relaxed);
    if (fixed >= 0.0) return fixed;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

void Clock::setForTesting(double seconds) {
    fixedSeconds.store(seconds >= 0.0 ? seconds : -1.0, std::memory_order_relaxed);
}

}  // namespace eng
