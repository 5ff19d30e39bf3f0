// The in-game menus pressed through touches: the pause menu's slide, its items and what they
// do, the game standing still while it shows, the move tutorial, and the results screen.
#include <string>
#include <vector>

#include "framework/widgets/MyMenuItem.h"
#include "platform/menu/Menu.h"
#include "tests/play/HudTestSupport.h"

namespace playtest {
namespace {

class InGameMenuTest : public HudTest {
  protected:
    void StartGame() {
        Launch();
        if (IsSkipped() || HasFatalFailure()) return;
        StartPlaying();
        if (HasFatalFailure()) return;
        play_->levelDirectorOff = true;
    }
    void PressPause() {
        Tap({play_->pauseButton->getPositionX(), play_->pauseButton->getPositionY()});
    }
    // A finger down and up on an item where it stands now.
    static void Press(const MyMenuItem* item) { Tap(item->getPosition()); }

    // Every live object's position, in pool order, as text.
    std::string Positions() const {
        std::string out;
        auto add = [&out](GameObject* o) {
            out +=
                std::to_string(o->GetPositionX()) + "," + std::to_string(o->GetPositionY()) + " ";
        };
        add(play_->player);
        for (auto* n = play_->liveEnemies.head; n; n = n->next) add(n->value);
        for (auto* n = play_->liveBullets.head; n; n = n->next) add(n->value);
        for (auto* n = play_->livePowerUps.head; n; n = n->next) add(n->value);
        return out;
    }
    // Some of everything on the field, all moving.
    void Populate() {
        for (int i = 0; i < 3; ++i) {
            Enemy* enemy = play_->CreateEnemy(6 + i, 0);
            enemy->SetPosition(150.0f + 200.0f * i, 900.0f, true);
            enemy->setMoveSpeed(20.0f, -40.0f, true);
        }
        PowerUp* up = play_->CreatePowerUp(1);
        up->SetPosition(600.0f, 800.0f, true);
        play_->numLives = 5;
    }
};

TEST_F(InGameMenuTest, ThePauseMenuHoldsTheGameStillUntilItsSlideOutEnds) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    Populate();
    Step(10);
    PressPause();
    ASSERT_EQ(play_->shownMenuId, 0);
    const float time = play_->gameTime;
    const std::string positions = Positions();
    // The items slide in from outside the window in a quarter of a second.
    EXPECT_LT(play_->saveQuitItem->getPositionX(), 0.0f);
    EXPECT_GT(play_->resumeItem->getPositionX(), 768.0f);
    Step(16);
    EXPECT_FALSE(play_->menuFadingIn);
    EXPECT_FLOAT_EQ(play_->saveQuitItem->getPositionX(), 216.0f);
    EXPECT_FLOAT_EQ(play_->resumeItem->getPositionX(), 552.0f);
    EXPECT_TRUE(play_->menuOverlay->isVisible());
    // Ten seconds in the menu: no game time, nothing moves; "PAUSED" pulses.
    int lowest = 255, highest = 0;
    for (int i = 0; i < 600; ++i) {
        StepFast();
        lowest = std::min<int>(lowest, play_->pausedLabel->getOpacity());
        highest = std::max<int>(highest, play_->pausedLabel->getOpacity());
    }
    EXPECT_FLOAT_EQ(play_->gameTime, time);
    EXPECT_EQ(Positions(), positions);
    EXPECT_LE(lowest, 78);  // 0.3 of full
    EXPECT_GE(highest, 253);

    // Resume: the menu slides out and the game goes on when it has gone, 0.25 s later.
    SoundList();
    Press(play_->resumeItem);
    EXPECT_EQ(SoundList(), (std::vector<std::string>{"ui_select", "ui_close"}));
    int frames = 0;
    while (play_->shownMenuId != -1 && frames < 60) {
        EXPECT_FLOAT_EQ(play_->gameTime, time);
        StepFast();
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_FALSE(play_->pauseMenu->isVisible());
    EXPECT_FALSE(play_->pausedLabel->isVisible());
    EXPECT_FALSE(play_->menuOverlay->isVisible());
    StepFast(5);
    EXPECT_GT(play_->gameTime, time);
    EXPECT_NE(Positions(), positions);
}

TEST_F(InGameMenuTest, ResumeDuringTheSlideInDoesNothing) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    PressPause();
    Step(10);  // part of the way in
    ASSERT_TRUE(play_->menuFadingIn);
    SoundList();
    Press(play_->resumeItem);
    EXPECT_EQ(SoundList(), (std::vector<std::string>{}));
    EXPECT_EQ(play_->pendingMenuItemTag, 0);
    Step(60);
    EXPECT_EQ(play_->shownMenuId, 0);
    EXPECT_TRUE(play_->IsGamePaused());
}

TEST_F(InGameMenuTest, SaveAndQuitLeavesForTheMenuAndTheGameContinuesFromThere) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    Populate();
    Step();
    SoundList();
    PressPause();
    EXPECT_EQ(SoundList(), (std::vector<std::string>{"ui_close", "ui_open", "ui_select"}));
    Step(20);
    Press(play_->saveQuitItem);
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
    // Then what the main menu plays as it comes in.
    std::vector<std::string> sounds = SoundList();
    sounds.resize(std::min<std::size_t>(sounds.size(), 3));
    EXPECT_EQ(sounds, (std::vector<std::string>{"ui_select", "ui_close", "ui_close"}));
    Step(2);
    ASSERT_EQ(eng::Director::getInstance().getRunningScene(),
              static_cast<eng::Scene*>(manager_->menuScene));
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);

    // Resumed from the menu: play goes on, the objects left standing move again.
    EnterGameScene();
    play_->ResumeGame();
    const float time = play_->gameTime;
    const std::string positions = Positions();
    Step(30);
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);
    EXPECT_FALSE(play_->IsGamePaused());
    EXPECT_GT(play_->gameTime, time);
    EXPECT_NE(Positions(), positions);
}

// A quit chosen in one game's pause menu must not act again when a later game's move
// tutorial closes.
TEST_F(InGameMenuTest, AnEarlierQuitIsNotRepeatedByTheNextTutorial) {
    Launch();
    if (IsSkipped() || HasFatalFailure()) return;
    EnterGameScene();
    manager_->setMoveTutorialShowCount(0);
    for (int game = 1; game <= 2; ++game) {
        play_->NewGame();
        play_->storySkipRequested = true;
        ASSERT_GT(StepUntil([&] { return play_->shownMenuId == 1; }, 2000), 0) << game;
        Step(70);
        Tap({200.0f, 500.0f});
        ASSERT_EQ(play_->playState, PlayLayer::kStatePlaying) << game;
        ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0) << game;
        Step(2);
        EXPECT_EQ(eng::Director::getInstance().getRunningScene(),
                  static_cast<eng::Scene*>(manager_->gameScene))
            << "game " << game << " went back to the menu";
        if (game == 2) break;
        // Game 1 is left through save and quit.
        PressPause();
        Step(20);
        Press(play_->saveQuitItem);
        ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
        Step(2);
        ASSERT_EQ(eng::Director::getInstance().getRunningScene(),
                  static_cast<eng::Scene*>(manager_->menuScene));
        EnterGameScene();
    }
    EXPECT_EQ(manager_->getMoveTutorialShowCount(), 2);
}

TEST_F(InGameMenuTest, TheResultsScreenBlinksItsSkipLabelAndATapLeaves) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->GameOver();
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStateResults; }, 400), 0);
    for (eng::Label* label : play_->resultsLabels) EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(play_->tapToSkipLabel->isVisible());
    EXPECT_FALSE(play_->earnLifeButton->isVisible());  // no video to offer
    for (eng::Sprite* control : {play_->altFireOffButton, play_->altFireButton,
                                 play_->specFireOffButton, play_->specFireButton})
        EXPECT_FALSE(control->isVisible());
    // Tap to skip fades in and out, a third of a second each way.
    int lowest = 255, highest = 0;
    for (int i = 0; i < 60; ++i) {
        StepFast();
        lowest = std::min<int>(lowest, play_->tapToSkipLabel->getOpacity());
        highest = std::max<int>(highest, play_->tapToSkipLabel->getOpacity());
    }
    EXPECT_LE(lowest, 13);
    EXPECT_GE(highest, 242);
    SoundList();
    Tap({384.0f, 600.0f});
    const std::vector<std::string> sounds = SoundList();  // then the main menu's
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "ui_select");
    Step(2);
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(),
              static_cast<eng::Scene*>(manager_->menuScene));
}

}  // namespace
}  // namespace playtest
