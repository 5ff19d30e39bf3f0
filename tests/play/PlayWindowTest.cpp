// The game played in a window (SDL's offscreen driver) as at a desktop: SDL's own mouse, key
// and window events through the window view. The mouse is one finger: held on a half it
// steers, a click on a fire button fires, a click on the pause button pauses; keys do
// nothing in play; the window losing the focus sends the game to the background, which
// leaves it in the pause menu.
#include <SDL.h>

#include <memory>

#include "app/GameApplication.h"
#include "framework/widgets/MyMenuItem.h"
#include "tests/play/HudTestSupport.h"

namespace playtest {
namespace {

class PlayWindowTest : public HudTest {
  protected:
    // SDL's events at a design point, in the pixels of the 384 x 512 window (half the design
    // size, y down from the top).
    static void Mouse(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        const int px = static_cast<int>(x / 2.0f), py = static_cast<int>(512.0f - y / 2.0f);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = px;
            e.motion.y = py;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = px;
            e.button.y = py;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Poll() { view_->pollEvents(); }
    void Click(float x, float y) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Poll();
        Step();
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Poll();
    }
};

TEST_F(PlayWindowTest, TheMouseSteersFiresAndPausesAndALostFocusPauses) {
    Launch(Platform::OS_LINUX, 384.0f, 512.0f, true);
    if (IsSkipped() || HasFatalFailure()) return;
    // The application object the window tells of the focus (the game's own).
    auto app = std::make_unique<GameApplication>();
    StartPlaying();
    if (HasFatalFailure()) return;
    play_->levelDirectorOff = true;
    play_->numLives = 5;
    Player* ship = play_->player;

    // Held on the left half: steers left; dragged over the middle it lets go.
    const float x0 = ship->GetPositionX();
    Mouse(SDL_MOUSEBUTTONDOWN, 100.0f, 500.0f);
    Poll();
    EXPECT_EQ(Flags(), "1000");
    Step(20);
    EXPECT_LT(ship->GetPositionX(), x0 - 50.0f);
    Mouse(SDL_MOUSEMOTION, 650.0f, 500.0f);
    Poll();
    EXPECT_EQ(Flags(), "0000");
    Mouse(SDL_MOUSEBUTTONUP, 650.0f, 500.0f);
    Poll();
    // Held on the right half: steers right until let go.
    const float x1 = ship->GetPositionX();
    Mouse(SDL_MOUSEBUTTONDOWN, 650.0f, 500.0f);
    Poll();
    EXPECT_EQ(Flags(), "0100");
    Step(20);
    EXPECT_GT(ship->GetPositionX(), x1 + 50.0f);
    Mouse(SDL_MOUSEBUTTONUP, 650.0f, 500.0f);
    Poll();
    EXPECT_EQ(Flags(), "0000");

    // A click on the alternate-fire button (not drawn on a desktop) fires a homing missile.
    play_->playerAltWeapon = 1;
    play_->playerAltWeaponAmmo = 5;
    ship->lastAltFireTime = -9999.0f;
    Click(240.0f, 50.0f);
    EXPECT_EQ(play_->playerAltWeaponAmmo, 4);
    EXPECT_EQ(Flags(), "0000");

    // Keys do nothing in play (the window closes when Escape is let go, as everywhere).
    const float time = play_->gameTime;
    for (SDL_Keycode key : {SDLK_a, SDLK_SPACE, SDLK_LEFT, SDLK_ESCAPE}) {
        Key(SDL_KEYDOWN, key);
        Poll();
        EXPECT_EQ(Flags(), "0000");
        EXPECT_EQ(play_->shownMenuId, -1);
    }
    Step();
    EXPECT_GT(play_->gameTime, time);
    EXPECT_FALSE(view_->windowShouldClose());

    // A click on the pause button pauses; resume lets the game go on.
    Click(play_->pauseButton->getPositionX(), play_->pauseButton->getPositionY());
    EXPECT_EQ(play_->shownMenuId, 0);
    Step(20);
    Click(play_->resumeItem->getPositionX(), play_->resumeItem->getPositionY());
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
    EXPECT_FALSE(play_->IsGamePaused());

    // The window loses the focus while the button is held: the finger is let go, the game
    // goes to the background and waits in the pause menu.
    Mouse(SDL_MOUSEBUTTONDOWN, 100.0f, 500.0f);
    Poll();
    EXPECT_EQ(Flags(), "1000");
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Poll();
    EXPECT_EQ(Flags(), "0000");
    EXPECT_EQ(Events()->getActiveTouchCount(), 0u);
    EXPECT_EQ(play_->shownMenuId, 0);
    EXPECT_FALSE(eng::Director::getInstance().isAnimating());
    const float paused = play_->gameTime;
    Step(30);
    EXPECT_FLOAT_EQ(play_->gameTime, paused);
    // A minimise on top of it is told no second time.
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Poll();
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Poll();
    EXPECT_TRUE(eng::Director::getInstance().isAnimating());
    Window(SDL_WINDOWEVENT_RESTORED);
    Poll();
    Step(30);
    EXPECT_EQ(play_->shownMenuId, 0);
    EXPECT_FLOAT_EQ(play_->gameTime, paused);
    Mouse(SDL_MOUSEBUTTONUP, 100.0f, 500.0f);  // the button let go outside: nothing to end
    Poll();
    Click(play_->resumeItem->getPositionX(), play_->resumeItem->getPositionY());
    ASSERT_GT(StepUntil([&] { return play_->shownMenuId == -1; }, 60), 0);
    Step(2);
    EXPECT_GT(play_->gameTime, paused);

    Key(SDL_KEYUP, SDLK_ESCAPE);
    Poll();
    EXPECT_TRUE(view_->windowShouldClose());
    app.reset();  // while its game manager is there
}

}  // namespace
}  // namespace playtest
