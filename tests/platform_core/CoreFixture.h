#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/scene/Director.h"

namespace eng::test {

// Each test starts from an empty director with a 768x1024 design at one pixel per point.
class CoreTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        srand48(1);
        Director::getInstance().reset();
        Director::getInstance().setFrameSize(Size(768, 1024));
        Director::getInstance().setDesignResolutionSize(768, 1024, ResolutionPolicy::FIXED_WIDTH);
    }
    void TearDown() override { Director::getInstance().reset(); }

    static void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) Director::getInstance().mainLoop(dt);
    }
    static Director& director() { return Director::getInstance(); }
};

}  // namespace eng::test
