#include "game/menu/StatisticsText.h"

#include <cstdint>
#include <cstdio>

namespace statisticstext {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60000;
constexpr std::int64_t kMsPerHour = 3600000;
// The largest count of milliseconds taken: below the 64-bit limit, so the conversion from
// floating point is always defined.
constexpr double kMaxMs = 9.0e18;

std::int64_t WholeMilliseconds(float seconds) {
    // In double precision, which holds every float time times 1000 exactly enough that no
    // second is lost to rounding.
    const double ms = static_cast<double>(seconds) * 1000.0;
    if (!(ms > 0.0)) return 0;  // negative, zero or NaN
    return ms >= kMaxMs ? static_cast<std::int64_t>(kMaxMs) : static_cast<std::int64_t>(ms);
}

}  // namespace

void FormatGameTime(float seconds, char* buffer, int len) {
    if (!buffer || len <= 0) return;
    const std::int64_t ms = WholeMilliseconds(seconds);
    const auto size = static_cast<std::size_t>(len);
    if (ms <= kMsPerMinute) {
        std::snprintf(buffer, size, "%i seconds", static_cast<int>(ms / kMsPerSecond));
    } else if (ms <= kMsPerHour) {
        const std::int64_t minutes = ms / kMsPerMinute;
        std::snprintf(buffer, size, "%im, %is", static_cast<int>(minutes),
                      static_cast<int>((ms - kMsPerMinute * minutes) / kMsPerSecond));
    } else {
        const std::int64_t hours = ms / kMsPerHour;
        const std::int64_t rest = ms / kMsPerSecond - 3600 * hours;  // seconds in the hour
        const std::int64_t minutes = rest / 60;
        std::snprintf(buffer, size, "%lld h, %i m, %i s", static_cast<long long>(hours),
                      static_cast<int>(minutes), static_cast<int>(rest - 60 * minutes));
    }
}

int KillPercentage(int kills, int enemies) {
    if (enemies == 0) return 0;
    float percent = static_cast<float>(kills) / static_cast<float>(enemies) * 100.0f;
    if (percent > 100.0f) percent = 100.0f;
    // A negative count (a damaged store) shows as 0, never as an out-of-range conversion.
    if (!(percent > 0.0f)) return 0;
    return static_cast<int>(percent);
}

}  // namespace statisticstext
