// Power-ups in the running game: the 22 kinds with their frames and animations, the common
// fall, the end below the window, and reuse from the pool with every field set afresh.
#include <gtest/gtest.h>

#include <string>

#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace objtest {
namespace {

// The kinds by number and the animation each plays.
const char* const kKindNames[22] = {
    "pvrup_random",       "pvrup_shield",        "pvrup_life",       "pvrup_doublefire",
    "pvrup_triplefire",   "pvrup_quadfire",      "pvrup_altfire",    "pvrup_points",
    "pvrup_speed",        "pvrup_bonusweapon",   "pvrup_extra",      "pvrup_upgrade_fire",
    "pvrup_doublepoints", "pvrup_quadpoints",    "pvrup_pointsbomb", "pvrup_rank1",
    "pvrup_rank2",        "pvrup_rank3",         "pvrup_rank4",      "pvrup_rank5",
    "pvrup_rank6",        "pvrup_riposte_shield"};

eng::SpriteFrame* Frame(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

class PowerUpTest : public ObjectsTest {};

TEST_F(PowerUpTest, EveryKindShowsItsFramesFallsAndCollidesAtItsSize) {
    for (int kind = 0; kind < 22; ++kind) {
        SCOPED_TRACE(kKindNames[kind]);
        const std::string base = kKindNames[kind];
        // The generated sheet holds the ten frames of every kind.
        for (int i = 1; i <= 10; ++i) {
            char suffix[8];
            std::snprintf(suffix, sizeof suffix, "_%02d.psd", i);
            ASSERT_NE(Frame(base + suffix), nullptr) << suffix;
        }
        PowerUp* p = play_->CreatePowerUp(kind);
        ASSERT_NE(p, nullptr);
        p->SetPosition(100 + 30 * kind, 900, true);
        EXPECT_EQ(p->type, kind);
        eng::SpriteFrame* first = Frame(base + "_01.psd");
        EXPECT_TRUE(p->GetBaseSprite()->isFrameDisplayed(first));
        EXPECT_EQ(p->GetBaseSprite()->getParent(), play_);
        EXPECT_EQ(p->GetBaseSprite()->getLocalZOrder(), 6);
        EXPECT_FLOAT_EQ(p->GetBaseSprite()->getScale(), 0.95f);
        // The rectangle is the frame's own size, unscaled.
        EXPECT_FLOAT_EQ(p->GetCollisionWidth(0), first->getOriginalSize().width);
        EXPECT_FLOAT_EQ(p->GetCollisionHeight(0), first->getOriginalSize().height);
        EXPECT_FLOAT_EQ(p->velocity.x, 0);
        EXPECT_FLOAT_EQ(p->velocity.y, -172.8f * kSpeedFactor);
        EXPECT_EQ(p->GetBaseSprite()->getNumberOfRunningActions(), 1u);
    }
    // A tenth of a second and more on, each shows its second frame; the fall is the same for all.
    Step(9);
    int n = 0;
    for (auto* node = play_->livePowerUps.head; node; node = node->next, ++n) {
        PowerUp* p = node->value;
        EXPECT_TRUE(p->GetBaseSprite()->isFrameDisplayed(
            Frame(std::string(kKindNames[p->type]) + "_02.psd")))
            << kKindNames[p->type];
        EXPECT_NEAR(p->GetPositionY(), 900 - 9 * 172.8f * kSpeedFactor * kFrame, 1e-3);
    }
    EXPECT_EQ(n, 22);
}

TEST_F(PowerUpTest, KindsOutsideTheTableAreRefused) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(play_->CreatePowerUp(22), nullptr);
    EXPECT_EQ(play_->CreatePowerUp(-1), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("22"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);
    EXPECT_TRUE(play_->livePowerUps.IsEmpty());
}

// A dropped power-up is given its own fall by the enemy that dropped it; the next life of the
// pooled object falls at the common speed again, shows its new kind from its first frame and
// collides at the new kind's size.
TEST_F(PowerUpTest, AReusedPowerUpStartsAfresh) {
    PowerUp* p = play_->CreatePowerUp(kinds::kPowerUpShield);
    p->SetPosition(300, 500, true);
    p->velocity = eng::Vec2(40, -(172.8f + 172.8f * 0.7f) * kSpeedFactor);
    p->SetRotation(45);
    Step(12);
    p->dead = true;
    Step();
    ASSERT_TRUE(p->trashed);
    EXPECT_EQ(p->GetBaseSprite()->getParent(), nullptr);
    EXPECT_EQ(p->GetBaseSprite()->getNumberOfRunningActions(), 0u);

    PowerUp* again = play_->CreatePowerUp(kinds::kPowerUpRiposteShield);
    ASSERT_EQ(again, p);  // last freed first
    EXPECT_EQ(again->type, kinds::kPowerUpRiposteShield);
    EXPECT_FLOAT_EQ(again->velocity.x, 0);
    EXPECT_FLOAT_EQ(again->velocity.y, -172.8f * kSpeedFactor);
    EXPECT_FLOAT_EQ(again->GetRotation(), 0);
    EXPECT_FALSE(again->dead);
    eng::SpriteFrame* first = Frame("pvrup_riposte_shield_01.psd");
    EXPECT_TRUE(again->GetBaseSprite()->isFrameDisplayed(first));
    EXPECT_FLOAT_EQ(again->GetCollisionWidth(0), first->getOriginalSize().width);
    again->SetPosition(300, 500, true);
    Step(9);
    EXPECT_TRUE(again->GetBaseSprite()->isFrameDisplayed(Frame("pvrup_riposte_shield_02.psd")));
}

TEST_F(PowerUpTest, FinishedOnceItsTopEdgeIsBelowTheWindowWhateverItsSideways) {
    PowerUp* p = play_->CreatePowerUp(kinds::kPowerUpLife);
    PowerUp* aside = play_->CreatePowerUp(kinds::kPowerUpLife);
    const float half = p->GetSizeY() / 2;
    ASSERT_GT(half, 10);
    aside->SetPosition(-200, 600, true);  // left of the window: keeps falling
    p->velocity.y = 0;
    p->SetPosition(400, -half, false);  // top edge exactly at 0
    Step();
    EXPECT_FALSE(p->trashed);
    p->velocity.y = -1;
    Step();
    EXPECT_TRUE(p->trashed);
    EXPECT_FALSE(aside->trashed);
    EXPECT_LT(aside->GetPositionY(), 600);
    EXPECT_EQ(Count(play_->livePowerUps), 1);
}

// A kind whose animation is missing from the cache keeps its first frame and runs nothing.
TEST_F(PowerUpTest, AMissingAnimationLeavesTheFirstFrame) {
    eng::AnimationCache::getInstance()->removeAnimation("pvrup_speed");
    PowerUp* p = PowerUp::create();
    ASSERT_NE(p, nullptr);
    p->retain();
    EXPECT_EQ(p->kindAnimations[kinds::kPowerUpSpeed], nullptr);
    EXPECT_NE(p->kindAnimations[kinds::kPowerUpLife], nullptr);
    p->Setup(play_, kinds::kUpdateNone, kinds::kPowerUpSpeed);
    EXPECT_TRUE(p->GetBaseSprite()->isFrameDisplayed(Frame("pvrup_speed_01.psd")));
    EXPECT_EQ(p->GetBaseSprite()->getNumberOfRunningActions(), 0u);
    Step(5);
    EXPECT_TRUE(p->GetBaseSprite()->isFrameDisplayed(Frame("pvrup_speed_01.psd")));
    p->Cleanup();
    p->release();
    play_->CreateSharedAnimations();  // as the layer left it
}

}  // namespace
}  // namespace objtest
