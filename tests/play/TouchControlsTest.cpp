// Touch controls through the director's event dispatcher: fingers on the halves steer, the
// fire buttons fire, a finger sliding out of a control lets go of it and one sliding onto a
// control another finger holds takes it over; the story skip, the move tutorial and the
// pause button.
#include <string>
#include <vector>

#include "tests/play/HudTestSupport.h"

namespace playtest {
namespace {

// The fire controls stand at the bottom edge, 240 x 120 points: the alternate weapon's
// centred at x 240, the special weapon's at 528 (0.6 of their width either side of 384).
constexpr float kAltX = 240.0f, kSpecX = 528.0f, kButtonY = 50.0f;
constexpr float kLeftX = 100.0f, kRightX = 650.0f, kFieldY = 500.0f;

struct Event {
    char kind;  // 'b' began, 'm' moved, 'e' ended
    int id;
    float x, y;
    const char* flags;  // move left, move right, alternate fire, special fire after it
};

struct Script {
    const char* name;
    std::vector<Event> events;
};

const Script kScripts[] = {
    {"a second finger steers; lifting it gives the first back",
     {{'b', 1, kLeftX, kFieldY, "1000"},
      {'b', 2, kRightX, kFieldY, "0100"},
      {'e', 2, kRightX, kFieldY, "1000"},
      {'e', 1, kLeftX, kFieldY, "0000"}}},
    {"and the other way round",
     {{'b', 1, kRightX, kFieldY, "0100"},
      {'b', 2, kLeftX, kFieldY, "1000"},
      {'e', 2, kLeftX, kFieldY, "0100"},
      {'e', 1, kRightX, kFieldY, "0000"}}},
    {"a touch on the alternate-fire button does not steer",
     {{'b', 1, kAltX, kButtonY, "0010"}, {'e', 1, kAltX, kButtonY, "0000"}}},
    {"a touch on the special-fire button does not steer",
     {{'b', 1, kSpecX, kButtonY, "0001"}, {'e', 1, kSpecX, kButtonY, "0000"}}},
    {"the middle line steers neither way",
     {{'b', 1, 384.0f, kFieldY, "0000"}, {'e', 1, 384.0f, kFieldY, "0000"}}},
    {"moving inside a half keeps it",
     {{'b', 1, kLeftX, kFieldY, "1000"},
      {'m', 1, 300.0f, 900.0f, "1000"},
      {'e', 1, 300.0f, 900.0f, "0000"}}},
    {"sliding out of a half lets go; a free control is not taken",
     {{'b', 1, kLeftX, kFieldY, "1000"},
      {'m', 1, kRightX, kFieldY, "0000"},
      {'m', 1, kSpecX, kButtonY, "0000"},
      {'e', 1, kSpecX, kButtonY, "0000"}}},
    {"sliding onto the half another finger holds takes it over",
     {{'b', 1, kRightX, kFieldY, "0100"},
      {'b', 2, kLeftX, kFieldY, "1000"},
      {'m', 2, kRightX, kFieldY, "0100"},
      {'e', 1, kRightX, kFieldY, "0100"},  // finger 1 no longer holds it
      {'e', 2, kRightX, kFieldY, "0000"}}},
    {"sliding onto a held fire button takes it over",
     {{'b', 1, kAltX, kButtonY, "0010"},
      {'b', 2, kLeftX, kFieldY, "1010"},
      {'m', 2, kAltX, kButtonY, "0010"},
      {'e', 1, kAltX, kButtonY, "0010"},
      {'e', 2, kAltX, kButtonY, "0000"}}},
    {"a fire button slid off is let go",
     {{'b', 1, kSpecX, kButtonY, "0001"},
      {'m', 1, kSpecX, 300.0f, "0000"},
      {'e', 1, kSpecX, 300.0f, "0000"}}},
    {"a cancelled touch lets go as a lifted one",
     {{'b', 1, kLeftX, kFieldY, "1000"}, {'c', 1, kLeftX, kFieldY, "0000"}}},
};

class TouchControlsTest : public HudTest {
  protected:
    void StartGame() {
        Launch();
        if (IsSkipped() || HasFatalFailure()) return;
        StartPlaying();
        if (HasFatalFailure()) return;
        play_->levelDirectorOff = true;
    }
    static void Send(const Event& e) {
        const eng::Vec2 p(e.x, e.y);
        switch (e.kind) {
            case 'b':
                Events()->dispatchTouchBegan(e.id, p);
                break;
            case 'm':
                Events()->dispatchTouchMoved(e.id, p);
                break;
            case 'e':
                Events()->dispatchTouchEnded(e.id, p);
                break;
            default:
                Events()->dispatchTouchCancelled(e.id, p);
                break;
        }
    }
};

TEST_F(TouchControlsTest, ScriptedTouchesSetTheFlags) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_FLOAT_EQ(play_->altFireOffButton->getPositionX(), kAltX);
    ASSERT_FLOAT_EQ(play_->specFireOffButton->getPositionX(), kSpecX);
    for (const Script& script : kScripts) {
        for (std::size_t i = 0; i < script.events.size(); ++i) {
            Send(script.events[i]);
            EXPECT_EQ(Flags(), script.events[i].flags) << script.name << ", event " << i;
            StepFast();  // the ship reads the flags between the events
        }
        EXPECT_EQ(play_->leftTouchId, -1) << script.name;
        EXPECT_EQ(play_->rightTouchId, -1) << script.name;
        EXPECT_EQ(play_->altFireTouchId, -1) << script.name;
        EXPECT_EQ(play_->specFireTouchId, -1) << script.name;
        EXPECT_EQ(Events()->getActiveTouchCount(), 0u) << script.name;
    }
}

TEST_F(TouchControlsTest, TheButtonsFireAndSayWhenThereIsNothingToFire) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    PlayLayer* p = play_;
    SoundList();
    // Without weapons: "disabled" for each button.
    Began(1, kAltX, kButtonY);
    Ended(1, kAltX, kButtonY);
    Began(1, kSpecX, kButtonY);
    Ended(1, kSpecX, kButtonY);
    EXPECT_EQ(SoundList(), (std::vector<std::string>{"disabled", "disabled"}));

    // Homing missiles: a press fires one (the ship reads the held button in its frame).
    p->playerAltWeapon = 1;
    p->playerAltWeaponAmmo = 5;
    p->player->lastAltFireTime = -9999.0f;
    Began(1, kAltX, kButtonY);
    StepFast();
    Ended(1, kAltX, kButtonY);
    EXPECT_EQ(p->playerAltWeaponAmmo, 4);
    EXPECT_EQ(Sounds("disabled"), 0);

    // The laser: every new press switches it on or off, the beam's pulse from its start.
    p->playerAltWeapon = 2;
    p->player->laserAlpha = 0.8f;
    Began(1, kAltX, kButtonY);
    EXPECT_TRUE(p->player->laserActive);
    EXPECT_FLOAT_EQ(p->player->laserAlpha, 0.5f);
    EXPECT_FLOAT_EQ(p->player->laserAlphaSpeed, 10.0f);
    Ended(1, kAltX, kButtonY);
    EXPECT_TRUE(p->player->laserActive);
    Began(1, kAltX, kButtonY);
    EXPECT_FALSE(p->player->laserActive);
    Ended(1, kAltX, kButtonY);

    // An armed special weapon goes off at the press.
    p->playerSpecMissileType = 2;
    p->player->lastAltFireTime = -9999.0f;
    const int bullets = Count(p->liveBullets);
    SoundList();
    Began(1, kSpecX, kButtonY);
    StepFast();
    Ended(1, kSpecX, kButtonY);
    EXPECT_EQ(Sounds("disabled"), 0);
    EXPECT_EQ(p->controlFlags[PlayLayer::kSpecFire], 0);
    EXPECT_GT(Count(p->liveBullets), bullets);
}

TEST_F(TouchControlsTest, ThePauseButtonPausesAndNothingElseAnswersWhileTheMenuShows) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    SoundList();
    Began(1, kLeftX, kFieldY);
    // A second finger on the pause button: the game pauses, every control lets go.
    Began(2, play_->pauseButton->getPositionX(), play_->pauseButton->getPositionY());
    EXPECT_EQ(play_->shownMenuId, 0);
    EXPECT_TRUE(play_->IsGamePaused());
    EXPECT_EQ(Flags(), "0000");
    EXPECT_EQ(SoundList(), (std::vector<std::string>{"ui_close", "ui_open", "ui_select"}));
    Ended(2, 44.0f, 848.0f);
    Moved(1, kRightX, kFieldY);
    Began(3, kRightX, kFieldY);
    EXPECT_EQ(Flags(), "0000");
    EXPECT_EQ(play_->rightTouchId, -1);
    Ended(3, kRightX, kFieldY);
    Ended(1, kRightX, kFieldY);
    // A hidden pause button is not there to press.
    play_->pauseButton->setVisible(false);
    EXPECT_FALSE(play_->IsPauseTouch(play_->pauseButton->getPosition()));
}

TEST_F(TouchControlsTest, AStoryTapSkipsOnceAndTheTutorialWaitsASecond) {
    Launch();
    if (IsSkipped() || HasFatalFailure()) return;
    EnterGameScene();
    manager_->setMoveTutorialShowCount(0);
    play_->NewGame();
    StepFast();
    SoundList();
    Tap({300.0f, 300.0f});
    Tap({300.0f, 300.0f});
    EXPECT_TRUE(play_->storySkipRequested);
    EXPECT_EQ(SoundList(), (std::vector<std::string>{"ui_select"}));

    // The fly-in ends in the move tutorial (first games).
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == 1; }, 2000), 0);
    EXPECT_EQ(play_->playState, PlayLayer::kStateFlyIn);
    EXPECT_TRUE(play_->tutorialLabels[0]->isVisible());
    SoundList();
    Step(30);  // half a second: a tap keeps it
    Tap({300.0f, 300.0f});
    EXPECT_EQ(SoundList(), (std::vector<std::string>{"disabled"}));
    EXPECT_EQ(play_->shownMenuId, 1);
    EXPECT_EQ(play_->playState, PlayLayer::kStateFlyIn);
    Step(35);  // past a second
    Tap({300.0f, 300.0f});
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);
    EXPECT_EQ(manager_->getMoveTutorialShowCount(), 1);
    EXPECT_FALSE(play_->tutorialLabels[0]->isVisible());
    EXPECT_FALSE(play_->tutorialDivider->isVisible());
    EXPECT_FLOAT_EQ(play_->gameTime, 0.0f);
    EXPECT_EQ(play_->player->controlMode, 2);
    const std::vector<std::string> sounds = SoundList();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "ui_select");
    // Its overlay goes with the slide-out, a quarter of a second later.
    EXPECT_TRUE(play_->menuOverlay->isVisible());
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
    EXPECT_FALSE(play_->menuOverlay->isVisible());
    EXPECT_FALSE(play_->IsGamePaused());
}

}  // namespace
}  // namespace playtest
