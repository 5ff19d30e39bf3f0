// The statistics tab's time and kill-percentage texts, against hand-computed values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "game/menu/StatisticsText.h"

namespace {

struct TimeCase {
    float seconds;
    const char* text;
};

TEST(StatisticsTextTest, GameTimeByMinutesAndHoursWithoutOverflow) {
    const TimeCase cases[] = {
        {0.0f, "0 seconds"},
        {59.9999f, "59 seconds"},
        {60.0f, "60 seconds"},  // a full minute still counts in seconds
        {61.5f, "1m, 1s"},
        {3600.0f, "60m, 0s"},  // and a full hour in minutes
        {3661.0f, "1 h, 1 m, 1 s"},
        // Past 596.5 hours the milliseconds no longer fit 32 bits.
        {2147484.0f, "596 h, 31 m, 24 s"},
        // Hours beyond 32 bits: 1e13 s is 9999999827968 s as a float.
        {1.0e13f, "2777777729 h, 59 m, 28 s"},
        // The largest float stops at 9e18 ms, exactly 2.5e12 hours.
        {std::numeric_limits<float>::max(), "2500000000000 h, 0 m, 0 s"},
        {std::numeric_limits<float>::infinity(), "2500000000000 h, 0 m, 0 s"},
        // A damaged store: no time below zero.
        {-5.0f, "0 seconds"},
        {-std::numeric_limits<float>::infinity(), "0 seconds"},
        {std::nanf(""), "0 seconds"},
    };
    for (const TimeCase& c : cases) {
        char text[32];
        statisticstext::FormatGameTime(c.seconds, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.seconds;
    }
}

TEST(StatisticsTextTest, GameTimeIsCutToTheBuffer) {
    char text[8] = "xxxxxxx";
    statisticstext::FormatGameTime(3661.0f, text, sizeof text);
    EXPECT_STREQ(text, "1 h, 1 ");
    statisticstext::FormatGameTime(3661.0f, nullptr, 8);  // nothing to write into
    statisticstext::FormatGameTime(3661.0f, text, 0);
    EXPECT_STREQ(text, "1 h, 1 ");
}

TEST(StatisticsTextTest, KillPercentageIsTruncatedAndCapped) {
    struct Case {
        int kills, enemies, percent;
    };
    const Case cases[] = {
        {0, 0, 0},         {7, 0, 0},
        {2, 3, 66},        {1, 3, 33},
        {3, 3, 100},       {5, 3, 100},
        {0, 10, 0},        {999, 1000, 99},
        {INT_MAX, 1, 100}, {-5, 10, 0},
        {INT_MIN, 1, 0},   {7, -1, 0},
        {-7, -1, 100},     {INT_MAX, INT_MAX, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statisticstext::KillPercentage(c.kills, c.enemies), c.percent)
            << c.kills << " of " << c.enemies;
}

}  // namespace
