/*
 * Drives the frame animation action over a four-frame strip and checks which frame the sprite
 * shows at chosen times. The fixture builds the frames, a sprite that starts on a separate fifth
 * frame, and shown(), which turns the sprite's state back into an index. Most cases start an
 * action on the sprite by hand and step it, the first step only fixing time 0; one goes through
 * the action manager instead. The last case leaves the fixture aside and uses the shared animation
 * cache.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FakeTexture.h"
#include "platform/actions/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/sprites/Animate.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"

namespace eng {
namespace {

class AnimateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        texture_ = new FakeTexture(64, 16, false);
        // The four 16-pixel cells start at x = 0, 16, 32 and 48 and fill the 64-pixel width.
        for (int i = 0; i < 4; ++i)
            frames_.push_back(SpriteFrame::createWithTexture(texture_, Rect(16.0f * i, 0, 16, 16)));
        // Shares its origin with frame 0 and differs from it only in size, which lets the restore
        // test tell the two apart.
        original_ = SpriteFrame::createWithTexture(texture_, Rect(0, 0, 8, 8));
        sprite_ = Sprite::createWithSpriteFrame(original_);
        // The sprite has to outlive a pool clear, so the test holds a reference of its own.
        sprite_->retain();
    }
    void TearDown() override {
        sprite_->release();
        // The frames were never retained here, so the pointers in frames_ are good only until this
        // clear.
        AutoreleasePool::getInstance().clear();
        texture_->release();
    }
    // Index of the frame the sprite shows, or -1.
    int shown() const {
        for (std::size_t i = 0; i < frames_.size(); ++i)
            if (sprite_->isFrameDisplayed(frames_[i])) return static_cast<int>(i);
        return -1;
    }

    FakeTexture* texture_ = nullptr;
    std::vector<SpriteFrame*> frames_;
    SpriteFrame* original_ = nullptr;
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, AnimationTotals) {
    Animation* a = Animation::createWithSpriteFrames(frames_, 0.1f, 3);
    EXPECT_FLOAT_EQ(a->getTotalDelayUnits(), 4.0f);
    EXPECT_FLOAT_EQ(a->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(a->getLoops(), 3u);
    // 4 units x 0.1 s. The 3 loops are not part of the animation's own duration.
    EXPECT_FLOAT_EQ(a->getDuration(), 0.4f);
    a->setDelayPerUnit(0.25f);
    EXPECT_FLOAT_EQ(a->getDuration(), 1.0f);
    Animate* act = Animate::create(a);
    // The action's duration does count loops: 4 units x 0.25 s x 3 = 3 s.
    EXPECT_FLOAT_EQ(act->getDuration(), 3.0f);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, ShowsFrameKAtKTimesDelay) {
    // 4 frames, 0.25 s each, 2 loops, stepped by a fixed 0.125 s (exact in binary).
    Animation* a = Animation::createWithSpriteFrames(frames_, 0.25f, 2);
    Animate* act = Animate::create(a);
    act->retain();
    act->startWithTarget(sprite_);
    const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3};
    for (int step = 0; step < 16; ++step) {
        act->step(0.125f);  // the first step counts as time 0
        EXPECT_EQ(shown(), expected[step]) << "step " << step;
        EXPECT_EQ(act->getCurrentFrameIndex(), expected[step]);
    }
    // Sixteen steps have reached only 15 x 0.125 = 1.875 s of the 2 s, because the first one added
    // no time.
    EXPECT_FALSE(act->isDone());
    act->step(0.125f);
    EXPECT_TRUE(act->isDone());
    // At exactly 2 s the last frame stays; wrapping round would give frame 0.
    EXPECT_EQ(shown(), 3);
    act->stop();
    act->release();
}

TEST_F(AnimateTest, UnequalDelayUnits) {
    std::vector<AnimationFrame*> fs = {AnimationFrame::create(frames_[0], 1.0f),
                                       AnimationFrame::create(frames_[1], 3.0f),
                                       AnimationFrame::create(frames_[2], 1.0f)};
    Animation* a = Animation::create(fs, 0.125f);
    EXPECT_FLOAT_EQ(a->getTotalDelayUnits(), 5.0f);
    Animate* act = Animate::create(a);
    act->retain();
    act->startWithTarget(sprite_);
    // Frame 1 from 0.125 s, frame 2 from 0.5 s.
    const float times[] = {0.0f, 0.125f, 0.375f, 0.5f};
    const int expected[] = {0, 1, 1, 2};
    float t = 0.0f;
    // Uses up the step that counts as time 0, so the later deltas add up in full.
    act->step(0.0f);
    for (int i = 0; i < 4; ++i) {
        if (times[i] > t) {
            act->step(times[i] - t);
            t = times[i];
        }
        EXPECT_EQ(shown(), expected[i]) << "at " << times[i];
    }
    act->release();
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    Animation* a = Animation::createWithSpriteFrames(frames_, 0.25f);
    a->setRestoreOriginalFrame(true);
    Animate* act = Animate::create(a);
    act->retain();
    act->startWithTarget(sprite_);
    // Without this, the 0.5 s step would itself be time 0 and frame 0 would show.
    act->step(0.0f);
    act->step(0.5f);
    EXPECT_EQ(shown(), 2);
    act->stop();
    EXPECT_TRUE(sprite_->isFrameDisplayed(original_));
    act->release();
}

TEST_F(AnimateTest, RunsThroughTheActionManager) {
    ActionManager manager;
    Animate* act = Animate::create(Animation::createWithSpriteFrames(frames_, 0.25f));
    manager.addAction(act, sprite_, false);
    const float dt = 1.0f / 60.0f;
    manager.update(dt);  // time 0
    EXPECT_EQ(shown(), 0);
    for (int i = 0; i < 16; ++i) manager.update(dt);  // 16/60 s > 0.25 s
    EXPECT_EQ(shown(), 1);
    // Now 76/60 s in, past the 1 s total: the manager has dropped the finished action and the
    // sprite keeps the last frame.
    for (int i = 0; i < 60; ++i) manager.update(dt);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(sprite_), 0u);
}

TEST(AnimationCache, AddGetRemove) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* a = Animation::create();
    cache->addAnimation(a, "walk");
    EXPECT_EQ(cache->getAnimation("walk"), a);
    EXPECT_EQ(cache->getAnimation("run"), nullptr);
    cache->removeAnimation("walk");
    EXPECT_EQ(cache->getAnimation("walk"), nullptr);
    // This test has no fixture, so it empties the pool itself.
    AutoreleasePool::getInstance().clear();
}

}  // namespace
}  // namespace eng
