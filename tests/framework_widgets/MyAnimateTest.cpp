// The frame-settable animation on a sprite, stepped with fixed times.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WidgetTestSupport.h"
#include "framework/widgets/MyAnimate.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"

namespace {

class MyAnimateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texture_ = new widgettest::FakeTexture(64, 16);
        for (int i = 0; i < 4; ++i)
            frames_.push_back(
                eng::SpriteFrame::createWithTexture(texture_, eng::Rect(16.0f * i, 0, 16, 16)));
        sprite_ = eng::Sprite::createWithSpriteFrame(
            eng::SpriteFrame::createWithTexture(texture_, eng::Rect(0, 0, 8, 8)));
        sprite_->retain();
    }
    void TearDown() override {
        sprite_->release();
        eng::AutoreleasePool::getInstance().clear();
        texture_->release();
    }
    int shown() const {
        for (std::size_t i = 0; i < frames_.size(); ++i)
            if (sprite_->isFrameDisplayed(frames_[i])) return static_cast<int>(i);
        return -1;
    }
    // 4 one-unit frames of `delay` seconds.
    MyAnimate* start(float delay, unsigned loops = 1) {
        MyAnimate* a =
            MyAnimate::create(eng::Animation::createWithSpriteFrames(frames_, delay, loops));
        EXPECT_NE(a, nullptr);
        a->startWithTarget(sprite_);
        return a;
    }

    widgettest::FakeTexture* texture_ = nullptr;
    std::vector<eng::SpriteFrame*> frames_;
    eng::Sprite* sprite_ = nullptr;
};

TEST_F(MyAnimateTest, JumpsToAFrameAndReportsIt) {
    MyAnimate* a = start(0.5f);
    EXPECT_EQ(a->GetCurrentFrame(), 0);
    a->SetCurrentFrame(3, 0.5f);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(a->GetCurrentFrame(), 3);
    EXPECT_EQ(a->getElapsed(), 0.5f);
    // A time of 0 keeps the elapsed time.
    a->SetCurrentFrame(1, 0.0f);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(a->getElapsed(), 0.5f);
    // Indexes outside the animation are clamped to it.
    a->SetCurrentFrame(9, 0.0f);
    EXPECT_EQ(shown(), 3);
    a->SetCurrentFrame(-4, 0.0f);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(a->GetCurrentFrame(), 0);
    EXPECT_EQ(MyAnimate::create(nullptr), nullptr);
    EXPECT_NE(dynamic_cast<MyAnimate*>(a->clone()), nullptr);
}

TEST_F(MyAnimateTest, NewDurationKeepsTheRelativePosition) {
    MyAnimate* a = start(0.5f);  // 2 s
    a->step(0.0f);               // the first step counts as time 0
    a->step(1.0f);
    EXPECT_EQ(shown(), 2);
    a->SetAnimationDuration(4.0f);
    EXPECT_FLOAT_EQ(a->getDuration(), 4.0f);
    EXPECT_FLOAT_EQ(a->getElapsed(), 2.0f);
    // Splits at 0, 1, 2, 3 s of the new 4 s.
    struct Step {
        float dt;
        int frame;
    } steps[] = {{0.875f, 2}, {0.25f, 3}, {0.5f, 3}};
    for (const Step& s : steps) {
        a->step(s.dt);
        EXPECT_EQ(shown(), s.frame) << a->getElapsed();
    }
    EXPECT_FALSE(a->isDone());
    a->step(0.5f);
    EXPECT_TRUE(a->isDone());
}

TEST_F(MyAnimateTest, LoopsScaleTheElapsedTimeAndZeroLengthIsSafe) {
    MyAnimate* a = start(0.25f, 2);  // 1 s a loop, 2 s in all
    a->step(0.0f);
    a->step(1.5f);  // halfway through the second loop
    a->SetAnimationDuration(2.0f);
    EXPECT_FLOAT_EQ(a->getDuration(), 4.0f);
    EXPECT_FLOAT_EQ(a->getElapsed(), 3.0f);

    MyAnimate* still = start(0.0f);  // no length at all
    still->step(0.0f);
    still->step(0.3f);
    still->SetAnimationDuration(2.0f);  // no old length to scale by: elapsed stays
    EXPECT_FLOAT_EQ(still->getDuration(), 2.0f);
    EXPECT_FLOAT_EQ(still->getElapsed(), 0.3f);
    still->SetAnimationDuration(-1.0f);  // ignored
    EXPECT_FLOAT_EQ(still->getDuration(), 2.0f);
}

}  // namespace
