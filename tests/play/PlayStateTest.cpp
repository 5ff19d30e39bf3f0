// The play-state machine on the real platform layer, stepped at 1/60 s with a seeded
// generator: story (skipped and not), fly-in, the move tutorial, play, game over, results and
// the way back to the menu; the shields, respawn protection, multiplier, special volleys and
// the duel laser at their times.
#include <cmath>
#include <set>

#include "framework/AppConfig.h"
#include "platform/kit/Review.h"
#include "platform/label/Label.h"
#include "tests/play/PlayTestSupport.h"

namespace playtest {
namespace {

constexpr double kStoryHold = 3.0;
constexpr double kFade = 1.0 / 0.7;

class PlayStateTest : public PlayTest {
  protected:
    int Frames(double seconds) const { return static_cast<int>(std::lround(seconds * 60.0)); }
    int StateAfter(int state, int limit) {
        return StepUntil([&] { return play_->playState == state; }, limit);
    }
};

TEST_F(PlayStateTest, ASkippedStoryFadesAtOnceAndTheFlyInFollows) {
    EnterGameScene();
    manager_->setMoveTutorialShowCount(2);
    play_->NewGame();
    EXPECT_EQ(play_->playState, PlayLayer::kStateStory);
    Step(30);
    EXPECT_GT(play_->storyTypedChars, 0);
    EXPECT_EQ(play_->playState, PlayLayer::kStateStory);
    play_->storySkipRequested = true;
    // The fade alone: 1 / 0.7 s.
    const int toFlyIn = StateAfter(PlayLayer::kStateFlyIn, 500);
    EXPECT_NEAR(toFlyIn, 86, 1);
    EXPECT_EQ(play_->player->controlMode, 1);
    EXPECT_EQ(Sounds("nl_introduce"), 1);

    // The ship climbs in, the controls slide up, "ready" plays, and 1 s later play starts.
    eng::AudioEngine::getInstance()->clearCallLog();
    const int toReady = StepUntil([&] { return Sounds("nebulalynx_ready") > 0; }, 600);
    ASSERT_GT(toReady, 0);
    EXPECT_EQ(Sounds("hud_ctrl_access"), 1);  // when the fly-in ended
    EXPECT_FLOAT_EQ(play_->fireControlsY, 0.0f);
    EXPECT_EQ(play_->playState, PlayLayer::kStateFlyIn);
    const int toPlay = StateAfter(PlayLayer::kStatePlaying, 200);
    EXPECT_NEAR(toPlay, 61, 1);
    EXPECT_EQ(play_->player->controlMode, 2);
    EXPECT_EQ(play_->levelTitleTime, 1);
    EXPECT_LT(play_->gameTime, 0.02f);  // the clock restarts with play
}

TEST_F(PlayStateTest, AnUnskippedStoryIsTypedHeldAndFaded) {
    EnterGameScene();
    manager_->setMoveTutorialShowCount(2);
    play_->NewGame();
    const double chars = static_cast<double>(play_->storyText.size());
    ASSERT_GT(chars, 400);
    const int frames = StateAfter(PlayLayer::kStateFlyIn, 3000);
    // One character per 0.062 s, at most one a frame; 3 s of hold; the fade.
    const double expected = (chars * 0.062 + kStoryHold + kFade) * 60.0;
    EXPECT_NEAR(frames, expected, 3);
    EXPECT_NEAR(frames / 60.0, 32.3, 0.3);
    EXPECT_EQ(play_->storyTypedChars, static_cast<int>(chars));
}

TEST_F(PlayStateTest, AFirstGameWaitsInTheMoveTutorial) {
    EnterGameScene();
    manager_->setMoveTutorialShowCount(0);
    play_->NewGame();
    play_->storySkipRequested = true;
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == 1; }, 1000), 0);
    EXPECT_EQ(play_->playState, PlayLayer::kStateFlyIn);
    EXPECT_TRUE(play_->IsGamePaused());
    EXPECT_TRUE(manager_->IsGamePaused());
    const float clock = play_->gameTime;
    Step(300);
    EXPECT_EQ(play_->playState, PlayLayer::kStateFlyIn);
    EXPECT_GT(play_->gameTime, clock);  // the fly-in's clock keeps going under the tutorial
}

TEST_F(PlayStateTest, AFifteenSecondShieldWarnsForItsLastThreeSecondsAndEndsAloud) {
    StartPlaying();
    play_->playerShieldMode = 1;
    play_->shieldStartTime = play_->gameTime;
    play_->shieldDuration = 15.0f;
    eng::AudioEngine::getInstance()->clearCallLog();
    const int warned = StepUntil([&] { return play_->shieldWarning != 0; }, 2000);
    EXPECT_NEAR(warned, Frames(12.0), 1);
    EXPECT_EQ(play_->shieldWarning, 31);
    EXPECT_EQ(play_->playerShieldMode, 1);
    const int ended = StepUntil([&] { return play_->playerShieldMode == 0; }, 2000);
    EXPECT_NEAR(warned + ended, Frames(15.0), 1);
    EXPECT_EQ(Sounds("nl_shield_off"), 1);
    // The pulse stayed within its bounds all along.
    EXPECT_GE(play_->shieldAlpha, 0.4f);
    EXPECT_LE(play_->shieldAlpha, 1.0f);
}

TEST_F(PlayStateTest, TheShieldAfterADeathWaitsForTheProtectionAndEndsSilently) {
    StartPlaying();
    play_->numLives = 2;
    play_->OnPlayerDead();
    EXPECT_EQ(play_->numLives, 1);
    EXPECT_TRUE(play_->respawnProtected);
    EXPECT_EQ(play_->playerShieldMode, 1);
    EXPECT_FLOAT_EQ(play_->shieldDuration, 3.0f);
    eng::AudioEngine::getInstance()->clearCallLog();
    const int unprotected = StepUntil([&] { return !play_->respawnProtected; }, 1000);
    EXPECT_NEAR(unprotected, Frames(2.0), 1);
    EXPECT_FLOAT_EQ(play_->shieldStartTime, play_->gameTime);
    const int ended = StepUntil([&] { return play_->playerShieldMode == 0; }, 1000);
    EXPECT_NEAR(ended, Frames(3.0), 1);
    EXPECT_EQ(play_->shieldWarning, 0);
    EXPECT_EQ(Sounds("nl_shield_off"), 0);
}

TEST_F(PlayStateTest, ProtectionNeverEndsWithoutALife) {
    StartPlaying();
    play_->numLives = 0;
    play_->respawnProtected = true;
    play_->respawnTime = play_->gameTime;
    Step(400);
    EXPECT_TRUE(play_->respawnProtected);
}

TEST_F(PlayStateTest, TheMultiplierLastsFifteenSecondsOfUnprotectedUnpausedPlay) {
    StartPlaying();
    // An empty field: a lost ship would take the multiplier.
    play_->levelDirectorOff = true;
    play_->FreeAllObjects(true);
    play_->scoreMultiplier = 4;
    play_->scoreMultiplierTime = 0.0f;
    Step(Frames(5.0));
    // A pause (menu shown) and a respawn protection do not count.
    play_->shownMenuId = 0;
    Step(Frames(10.0));
    play_->shownMenuId = -1;
    play_->respawnProtected = true;
    play_->respawnTime = play_->gameTime;
    play_->numLives = 3;
    Step(Frames(2.0) + 2);
    EXPECT_FALSE(play_->respawnProtected);
    EXPECT_EQ(play_->scoreMultiplier, 4);
    const int back = StepUntil([&] { return play_->scoreMultiplier == 1; }, 2000);
    EXPECT_NEAR(back, Frames(10.0), 2);
}

TEST_F(PlayStateTest, SpecialWeaponFourFiresFourVolleysHalfASecondApart) {
    StartPlaying();
    play_->FreeAllObjects(true);
    play_->player->SetPositionX(300.0f, true);
    play_->playerSpecMissileType = 4;
    play_->adrenalineScore = 10;
    play_->OnUseSpecMissile();
    EXPECT_TRUE(play_->specVolleyActive);
    EXPECT_EQ(play_->playerSpecMissileType, 0);
    EXPECT_EQ(play_->adrenalineScore, 0);
    std::vector<int> volleyFrames;
    // The missiles as they appear (pooled bullets are reused once they leave, by the ship's
    // own fire too, so each is looked at in the frame it comes).
    struct Missile {
        float x, weaveSpeed;
        bool weaving;
    };
    std::vector<Missile> missiles;
    for (int frame = 1; frame <= 150; ++frame) {
        const int before = play_->specVolleyCount;
        std::set<Bullet*> earlier;
        for (auto* n = play_->liveBullets.head; n; n = n->next) earlier.insert(n->value);
        Step();
        if (play_->specVolleyCount != before) volleyFrames.push_back(frame);
        for (auto* n = play_->liveBullets.head; n; n = n->next)
            if (n->value->type == kinds::kPlayerMissile && !earlier.count(n->value))
                missiles.push_back(
                    {n->value->GetPositionX(), n->value->weaveSpeed, n->value->weaving});
    }
    EXPECT_EQ(volleyFrames, (std::vector<int>{1, 31, 61, 91}));
    EXPECT_FALSE(play_->specVolleyActive);
    EXPECT_EQ(play_->specVolleyCount, 4);
    ASSERT_EQ(missiles.size(), 8u);
    // Right of the ship they turn one way, left of it the other; 153.6 points either side.
    for (const Missile& missile : missiles) {
        const bool right = missile.x > 300.0f;
        EXPECT_FLOAT_EQ(std::fabs(missile.x - 300.0f), 154.0f);
        EXPECT_FLOAT_EQ(missile.weaveSpeed, right ? -320.0f : 320.0f);
        EXPECT_TRUE(missile.weaving);
    }
}

TEST_F(PlayStateTest, GameOverRunsThreeSecondsThenResultsThenTheMenuOnce) {
    StartPlaying();
    AppConfig::Instance()->setEnableRateAppByUser(true);
    manager_->setStatsTotalLevelsPlayed(41);
    const int rated = eng::kit::Review::getSignificantEventCount();
    play_->numLives = 1;
    play_->OnPlayerDead();
    EXPECT_EQ(play_->playState, PlayLayer::kStateGameOver);
    EXPECT_EQ(play_->gameMessageId, 1);
    // A pause in state 4 stops the clock.
    Step(30);
    play_->PauseGame(true);
    play_->ShowMenu(0);
    const float clock = play_->gameTime;
    Step(600);
    EXPECT_EQ(play_->playState, PlayLayer::kStateGameOver);
    EXPECT_FLOAT_EQ(play_->gameTime, clock);
    play_->HideMenu();
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
    play_->PauseGame(false);
    const int toResults = StateAfter(PlayLayer::kStateResults, 400);
    EXPECT_NEAR(toResults + 30, Frames(3.0), 2);
    EXPECT_TRUE(play_->tapToSkipLabel->isVisible());

    const int toMenu = StepUntil([&] { return play_->resultsTimeoutDone; }, 2000);
    EXPECT_NEAR(toMenu, Frames(20.0), 1);
    EXPECT_EQ(eng::kit::Review::getSignificantEventCount(), rated + 1);
    // Even when the layer were still to run a few frames before the switch lands, the
    // timeout acts once.
    play_->setVisible(true);
    for (int i = 0; i < 3; ++i) play_->update(kFrame);
    EXPECT_EQ(eng::kit::Review::getSignificantEventCount(), rated + 1);
    Step(2);
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(),
              static_cast<eng::Scene*>(manager_->menuScene));
}

TEST_F(PlayStateTest, TheDuelLaserChargesFiveSecondsAfterTheLevelSetUpThenFiresAndRests) {
    StartPlaying();
    // The duel's laser cycle alone: no duel script ends the level under it.
    play_->levelDirectorOff = true;
    play_->currentLevel = -102;
    play_->GotoNextLevel(true, false);
    // The duel ship holds still high up; a long shield keeps the ship through its fire.
    play_->levelDirectorOff = true;
    Enemy* duel = play_->CreateEnemy(kinds::kSpaceDuel, 0);
    ASSERT_NE(duel, nullptr);
    duel->SetPosition(384.0f, 0.7f * play_->GetPlayAreaMaxY(), true);
    duel->setMoveSpeed(0.0f, 0.0f, false);
    play_->playerShieldMode = 1;
    play_->shieldStartTime = play_->gameTime;
    play_->shieldDuration = 1000.0f;
    eng::AudioEngine::getInstance()->clearCallLog();
    const int charging = StepUntil([&] { return play_->duelLaserCharging; }, 1000);
    EXPECT_NEAR(charging, Frames(5.0), 1);
    const int firing = StepUntil([&] { return play_->spaceDuelLaserActive; }, 1000);
    EXPECT_NEAR(firing, Frames(3.0), 1);
    EXPECT_EQ(Sounds("nl_laser_gun"), 1);
    EXPECT_NE(play_->duelLaserAudioId, -1);
    const int stopped = StepUntil([&] { return !play_->spaceDuelLaserActive; }, 1000);
    EXPECT_NEAR(stopped, Frames(5.0), 1);
    EXPECT_EQ(play_->duelLaserAudioId, -1);
    const int again = StepUntil([&] { return play_->duelLaserCharging; }, 1000);
    EXPECT_NEAR(again, Frames(5.0), 1);
}

TEST_F(PlayStateTest, AChosenMenuItemActsOnceWhenItsMenuHasSlidOut) {
    StartPlaying();
    // Quit chosen in the pause menu: the slide-out ends, then the menu scene.
    play_->PauseGame(true);
    play_->ShowMenu(0);
    Step(20);  // slid in
    EXPECT_FALSE(play_->menuFadingIn);
    play_->pendingMenuItemTag = 25;
    play_->HideMenu();
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
    EXPECT_EQ(play_->pendingMenuItemTag, 0);
    Step(2);
    ASSERT_EQ(eng::Director::getInstance().getRunningScene(),
              static_cast<eng::Scene*>(manager_->menuScene));

    // Back in the game, a menu that closes without a choice does not quit again.
    EnterGameScene();
    play_->ShowMenu(1);
    Step(20);
    play_->HideMenu();
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
    Step(2);
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(),
              static_cast<eng::Scene*>(manager_->gameScene));
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);
}

TEST_F(PlayStateTest, GoingToTheBackgroundDuringPlayPausesIntoThePauseMenu) {
    StartPlaying();
    play_->leftTouchId = 3;
    play_->controlFlags[PlayLayer::kMoveLeft] = 1;
    play_->OnApplicationEnterBackground();
    EXPECT_EQ(play_->shownMenuId, 0);
    EXPECT_TRUE(play_->IsGamePaused());
    EXPECT_EQ(play_->leftTouchId, -1);
    EXPECT_EQ(play_->controlFlags[PlayLayer::kMoveLeft], 0);
    // The play area: 100 points of controls at the bottom, no inset, no banner.
    EXPECT_FLOAT_EQ(play_->GetPlayAreaH(), 924.0f);
    EXPECT_FLOAT_EQ(play_->GetPlayAreaMaxY(), 1024.0f);
    EXPECT_FLOAT_EQ(play_->GetHUDDeltaY(), 0.0f);
}

TEST_F(PlayStateTest, TheEarnedLifeComesWithATenSecondShield) {
    StartPlaying();
    play_->numLives = 0;
    play_->playerHasBonusWeapon = 0;
    play_->adrenalineScore = 7;
    play_->RespawnPlayer();
    EXPECT_EQ(play_->numLives, 1);
    EXPECT_EQ(play_->playerShieldMode, 1);
    EXPECT_FLOAT_EQ(play_->shieldDuration, 10.0f);
    EXPECT_EQ(play_->playerHasBonusWeapon, -1);
    EXPECT_EQ(play_->adrenalineScore, 0);
    EXPECT_FALSE(play_->respawnProtected);
    EXPECT_EQ(play_->player->controlMode, 2);
    EXPECT_FLOAT_EQ(play_->player->GetPositionX(), 384.0f);
    const int warned = StepUntil([&] { return play_->shieldWarning != 0; }, 1000);
    EXPECT_NEAR(warned, Frames(7.0), 1);
}

TEST_F(PlayStateTest, TheVerticalSpeedFactorFollowsTheFrameSize) {
    StartPlaying();
    eng::Director& director = eng::Director::getInstance();
    const eng::Size frame = director.getFrameSize();
    struct Case {
        float w, h, f;
    };
    for (const Case& c : {Case{640, 960, 1.0f}, Case{768, 1024, 0.8888889f}, Case{320, 480, 1.0f},
                          Case{1080, 2400, 320.0f / 1080.0f * 2400.0f / 480.0f}}) {
        director.setFrameSize(eng::Size(c.w, c.h));
        EXPECT_FLOAT_EQ(GameObject::GetVerticalSpeedFactor(), c.f) << c.w << "x" << c.h;
        Enemy* enemy = play_->CreateEnemy(6, 0);
        enemy->setMoveSpeed(50.0f, -100.0f, true);
        EXPECT_FLOAT_EQ(enemy->velocity.x, 50.0f);
        EXPECT_FLOAT_EQ(enemy->velocity.y, -100.0f * c.f);
        enemy->setMoveSpeed(50.0f, -100.0f, false);
        EXPECT_FLOAT_EQ(enemy->velocity.y, -100.0f);
    }
    director.setFrameSize(frame);
}

}  // namespace
}  // namespace playtest
