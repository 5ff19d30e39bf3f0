// The SDL2 window view (the suite runs SDL's offscreen video driver, which gives a real
// GL ES context without a display), and its mapping of SDL events onto the dispatcher.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/gl/Capture.h"
#include "platform/gl/GLView.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace {

using eng::Director;
using eng::Vec2;

// Fixture with a 384x512 window and a 768x1024 design size, so one window pixel is two design
// points on both axes. Tests push SDL events and then call pollEvents() to have them delivered.
class WindowView : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::getInstance().reset();
        view_ = eng::GLView::createWithFrameSize("render test", eng::Size(384, 512));
        // Skipping leaves the test body out, but GoogleTest still runs TearDown, which is why that
        // function checks view_ for null.
        if (!view_) GTEST_SKIP() << "no SDL video driver with GL here";
        view_->retain();
        // The view is attached before the design size is set, because the scale is worked out from
        // the frame: 768 / 384 = 2, and with the width fixed the height becomes 512 * 2 = 1024.
        view_->attachToDirector();
        Director::getInstance().setDesignResolutionSize(768, 1024,
                                                        eng::ResolutionPolicy::FIXED_WIDTH);
        // GL calls act on the current context, and the tests read pixels directly.
        view_->makeCurrent();
    }
    void TearDown() override {
        // The director is a singleton that was given this view, so it lets go before the view is
        // ended and released.
        Director::getInstance().reset();
        if (view_) {
            view_->end();
            view_->release();
        }
    }
    // SDL copies the event into its queue, so callers may change and push one variable repeatedly.
    // A result of 1 means queued; 0 would mean an event filter dropped it.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Zeroed apart from these fields; x and y are window pixels counted from the top left, as SDL
    // reports them.
    static SDL_Event mouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    eng::GLView* view_ = nullptr;
};

TEST_F(WindowView, DrawHooksClearTheWindowsFramebuffer) {
    EXPECT_FALSE(view_->isHeadless());
    EXPECT_TRUE(view_->isOpenGLReady());
    // Zero is the window's own framebuffer in GL, not an offscreen object.
    EXPECT_EQ(view_->getFramebuffer(), 0u);
    EXPECT_EQ(Director::getInstance().getWinSize(), eng::Size(768, 1024));
    // The director's draw hooks bind the window's framebuffer and clear it. Shader draws are
    // covered headless: through SDL's driver they leave allocations that LeakSanitizer
    // reports without a stack to suppress.
    Director::getInstance().getRenderer()->setClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    Director::getInstance().runWithScene(eng::Scene::create());
    Director::getInstance().mainLoop(1.0f / 60);
    // Read before the swap, because a back buffer's content is undefined once it has been
    // presented.
    std::vector<unsigned char> px = eng::readPixels(200, 300, 1, 1);
    ASSERT_EQ(px.size(), 4u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    view_->swapBuffers();
    // Exactly one swap, the explicit one above: mainLoop() draws a frame without presenting it.
    EXPECT_EQ(view_->getSwapCount(), 1u);
}

TEST_F(WindowView, LeftMouseButtonIsTouchZeroInDesignPoints) {
    std::vector<Vec2> began, moved, ended;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, which the moved and ended calls below depend on.
    listener->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        EXPECT_EQ(t->getID(), 0);
        began.push_back(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) { moved.push_back(t->getLocation()); };
    listener->onTouchEnded = [&](eng::Touch* t, eng::Event*) { ended.push_back(t->getLocation()); };
    Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    // Window pixels, y down; the frame is half the design size on each axis.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 412));
    // Nothing in this event says that a button is held; the move counts as a drag because the
    // press comes before it in the queue.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 60;
    move.motion.y = 402;
    push(move);
    push(mouseButton(SDL_MOUSEBUTTONUP, 70, 392));
    // Nothing has reached the listener until now: the three events are taken from the queue here,
    // in the order they were pushed.
    view_->pollEvents();

    // The counts are asserted first because the lines below index the first element of each list.
    ASSERT_EQ(began.size(), 1u);
    ASSERT_EQ(moved.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    // x * 2; y: (512 - y) * 2.
    EXPECT_TRUE(began[0].equals(Vec2(100, 200), 0.01f)) << began[0].x << "," << began[0].y;
    // The move at (60, 402) gives 60 * 2 = 120 and (512 - 402) * 2 = 220.
    EXPECT_TRUE(moved[0].equals(Vec2(120, 220), 0.01f)) << moved[0].x << "," << moved[0].y;
    EXPECT_TRUE(ended[0].equals(Vec2(140, 240), 0.01f)) << ended[0].x << "," << ended[0].y;
}

TEST_F(WindowView, MouseEventsCountYUpFromTheBottomOfTheFrame) {
    std::vector<std::string> log;
    auto* mouse = eng::EventListenerMouse::create();
    // The cursor position is cut to whole numbers so that each event becomes one comparable
    // string, such as "down 50,100".
    auto put = [&](const char* what, eng::EventMouse* e) {
        log.push_back(std::string(what) + " " + std::to_string(int(e->getCursorX())) + "," +
                      std::to_string(int(e->getCursorY())));
    };
    mouse->onMouseDown = [&](eng::EventMouse* e) { put("down", e); };
    mouse->onMouseMove = [&](eng::EventMouse* e) { put("move", e); };
    mouse->onMouseUp = [&](eng::EventMouse* e) { put("up", e); };
    mouse->onMouseScroll = [&](eng::EventMouse* e) { put("scroll", e); };
    Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(mouse, 1);

    // A 384x512 frame: window row y is 512 - y pixels above the bottom.
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 412));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 60;
    // Row 0 is the top edge, so 512 is expected; the release at row 512 is the other end and gives
    // 0.
    move.motion.y = 0;
    push(move);
    push(mouseButton(SDL_MOUSEBUTTONUP, 70, 512));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The wheel event carries an amount of scrolling but no pointer position here.
    wheel.wheel.y = 1;
    push(wheel);
    view_->pollEvents();
    int mx = 0, my = 0;
    // Pushed events do not move SDL's own mouse state, so the position is asked for instead of
    // being taken from the last button event.
    SDL_GetMouseState(&mx, &my);  // where the wheel reports from
    // These are frame pixels, not design points: the press at (50, 412) reads 50,100, where the
    // touch test gets 100,200 for it.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "down 50,100", "move 60,512", "up 70,0",
                       "scroll " + std::to_string(mx) + "," + std::to_string(512 - my)}));
}

TEST_F(WindowView, KeysReachTheDispatcherAndEscapeOrCloseEndTheLoop) {
    std::vector<eng::KeyCode> pressed, released;
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [&](eng::KeyCode k, eng::Event*) { pressed.push_back(k); };
    keys->onKeyReleased = [&](eng::KeyCode k, eng::Event*) { released.push_back(k); };
    Director::getInstance().getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);

    // One event serves all the pushes below; type and key are changed in between, and the copies
    // already queued are unaffected.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;
    push(e);
    e.key.keysym.sym = SDLK_7;
    push(e);
    view_->pollEvents();
    EXPECT_EQ(pressed, (std::vector<eng::KeyCode>{eng::KeyCode::KEY_LOWER_A, eng::KeyCode::KEY_7}));
    // Ordinary keys must not ask the loop to stop.
    EXPECT_FALSE(view_->windowShouldClose());

    // Escape is sent as a release without a press, so the release alone is enough to end the loop.
    e.type = SDL_KEYUP;
    e.key.keysym.sym = SDLK_ESCAPE;
    push(e);
    view_->pollEvents();
    EXPECT_EQ(released, (std::vector<eng::KeyCode>{eng::KeyCode::KEY_ESCAPE}));
    // This pins the number as well as the name, so reordering the enum would fail here.
    EXPECT_EQ(static_cast<int>(released[0]), 6);
    EXPECT_TRUE(view_->windowShouldClose());
}

TEST_F(WindowView, TheCloseButtonEndsTheLoop) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    view_->pollEvents();
    EXPECT_TRUE(view_->windowShouldClose());
}

// Records the life-cycle calls in order, so tests can compare both their sequence and their count.
class LifeCycleApp : public eng::Application {
  public:
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

TEST_F(WindowView, MinimiseAndRestoreAreBackgroundAndForeground) {
    // The app is never handed to the view; constructing it is enough for the calls to reach it.
    LifeCycleApp app;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    push(e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    push(e);
    view_->pollEvents();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground"}));
    // Minimising is not closing: the loop must go on.
    EXPECT_FALSE(view_->windowShouldClose());
}

// Leaving the window for another is the background too; a minimise and a restore come with
// their own focus changes, and each change of state is told once.
TEST_F(WindowView, TheFocusGoingAndComingBackIsBackgroundAndForegroundOnce) {
    LifeCycleApp app;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Seven events make four calls. The first gain finds the app in front already, the minimise
    // comes after a loss has put it in the background, and the last gain follows a restore; these
    // three change nothing.
    for (Uint8 event :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
          SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED}) {
        e.window.event = event;
        push(e);
    }
    view_->pollEvents();
    EXPECT_EQ(app.calls,
              (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
    // A button held when the focus goes is let go: its touch ends as cancelled.
    app.calls.clear();
    push(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    view_->pollEvents();
    // Confirms that the press really started a touch, or the count of 0 below would prove nothing.
    EXPECT_EQ(Director::getInstance().getEventDispatcher()->getActiveTouchCount(), 1u);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    // The button's release arrives after its touch has ended, and must neither fail nor leave a
    // touch behind.
    push(mouseButton(SDL_MOUSEBUTTONUP, 100, 100));
    view_->pollEvents();
    EXPECT_EQ(Director::getInstance().getEventDispatcher()->getActiveTouchCount(), 0u);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background"}));
}

}  // namespace
