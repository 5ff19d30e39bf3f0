// A new game on the real platform layer: the story is skipped, the ship flies in and play
// starts; objects of every pooled kind live and go back to their pools.
#include "tests/play/PlayTestSupport.h"

namespace playtest {
namespace {

class PlaySmokeTest : public PlayTest {};

TEST_F(PlaySmokeTest, ANewGameReachesPlayAndObjectsComeAndGo) {
    EnterGameScene();
    manager_->setMoveTutorialShowCount(2);
    play_->NewGame();
    EXPECT_EQ(play_->playState, PlayLayer::kStateStory);
    EXPECT_EQ(play_->currentLevel, 1);
    play_->storySkipRequested = true;
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStatePlaying; }, 2000), 0);
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(play_->CreateEnemy(6 + i % 8, 0), nullptr);
        ASSERT_NE(play_->CreateBullet(i % 2 ? 0 : 5, 1), nullptr);
        ASSERT_NE(play_->CreatePowerUp(i), nullptr);
        ASSERT_NE(play_->CreateFXObjectWrapper(6 + i, 13), nullptr);
    }
    ASSERT_NE(play_->CreateParticleEffect(0, 5), nullptr);
    ASSERT_NE(play_->CreateParticleEffect(1, 5), nullptr);
    Step(120);
    play_->FreeAllObjects(false);
    EXPECT_TRUE(play_->liveEnemies.IsEmpty());
    EXPECT_TRUE(play_->liveBullets.IsEmpty());
    EXPECT_TRUE(play_->livePowerUps.IsEmpty());
    EXPECT_TRUE(play_->liveFXWrappers.IsEmpty());
    Step(10);
}

}  // namespace
}  // namespace playtest
