/*
 * Captures standard output around both log functions and checks that each message ends in a line
 * feed, with a level letter and tag before androidLog's.
 */
#include <gtest/gtest.h>

#include "platform/log/AndroidLog.h"
#include "platform/log/Log.h"

namespace {

TEST(LogTest, LinesGoToStandardOutput) {
    ::testing::internal::CaptureStdout();
    eng::log("%s has %d lives", "player", 3);
    eng::androidLog(eng::ANDROID_LOG_DEBUG, "main", "%s", "entry");
    eng::androidLog(eng::ANDROID_LOG_ERROR, "kit", "code %d", -2);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "player has 3 lives\nD/main: entry\nE/kit: code -2\n");
}

}  // namespace
