/*
 * Steps the director one frame at a time and checks what a frame does and in which order: queued
 * calls, scheduled updates, the pending scene switch, drawing between two hooks, then the pool
 * drain. Small scenes defined here log or count their callbacks, and the tests compare those
 * records with the exact expected sequence. Other tests check window size and coordinate mapping,
 * ending and resetting, screen capture, and which thread counts as main. Calls such as
 * runWithScene only take effect inside a frame, so most checks come in pairs around frames().
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/gl/Capture.h"
#include "platform/gl/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/thread/MainThreadQueue.h"
#include "tests/platform_core/CoreFixture.h"

namespace eng::test {
namespace {

// One log for all scenes, so the exit of one and the enter of the next show up in sequence. It
// outlives a single test, so a test that reads it must clear it first.
std::vector<std::string> g_log;

// Logs its life cycle and whether it saw itself as the running scene inside onEnter.
struct LoggingScene : Scene {
    ENG_CREATE_FUNC(LoggingScene)
    void onEnter() override {
        Scene::onEnter();
        // True only if the director switches its running scene before it calls onEnter, so code
        // inside onEnter can already look the scene up.
        bool me = Director::getInstance().getRunningScene() == this;
        g_log.push_back(getName() + (me ? ".enter(running)" : ".enter(not running)"));
    }
    void onExit() override {
        g_log.push_back(getName() + ".exit");
        Scene::onExit();
    }
    void update(float) override { g_log.push_back(getName() + ".update"); }
};

// The update is scheduled before the scene runs, so the tests can see that it is held back until
// onEnter. The pool holds the new scene only until the end of the frame, so hand it to the
// director before running one.
LoggingScene* makeScene(const char* name) {
    LoggingScene* s = LoggingScene::create();
    s->setName(name);
    s->scheduleUpdate();
    return s;
}

using CoreDirectorTest = CoreTest;

TEST_F(CoreDirectorTest, SceneSwitchWaitsForTheEndOfTheUpdateStep) {
    g_log.clear();
    LoggingScene* a = makeScene("a");
    director().runWithScene(a);
    // runWithScene only records the request; the switch itself happens inside the next frame.
    EXPECT_EQ(director().getRunningScene(), nullptr);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), a);
    // The update of a scene scheduled before it runs is paused until its onEnter.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.enter(running)"}));

    g_log.clear();
    LoggingScene* b = makeScene("b");
    director().replaceScene(b);
    EXPECT_EQ(director().getRunningScene(), a);
    frames(1);
    // The old scene still updates this frame, then exits; b is running inside its onEnter.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.update", "a.exit", "b.enter(running)"}));
    EXPECT_EQ(director().getRunningScene(), b);
    g_log.clear();
    // b entered after the update step of the previous frame, so this is the first frame in which
    // it updates.
    frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b.update"}));
}

TEST_F(CoreDirectorTest, LastReplaceInAFrameWinsAndTheOldSceneIsReleased) {
    g_log.clear();
    director().runWithScene(makeScene("a"));
    frames(1);
    Scene* a = director().getRunningScene();
    // Our own reference keeps the scene alive after the switch, so its count and state can still
    // be read. The release at the end balances it.
    a->retain();
    director().replaceScene(makeScene("b"));
    // No frame runs between the two requests, so this one overrides b while b is still pending.
    director().replaceScene(makeScene("c"));
    frames(1);
    EXPECT_EQ(director().getRunningScene()->getName(), "c");
    EXPECT_EQ(a->getReferenceCount(), 1u);  // Only ours is left.
    EXPECT_FALSE(a->isRunning());
    a->release();
}

// Running counts of updates and draws: two normal frames give 1 and 2, three paused ones 1 and 5,
// one resumed 2 and 6, two stopped still 2 and 6, and one more after the restart gives 3 updates.
TEST_F(CoreDirectorTest, PauseStopsUpdatesButNotDrawing) {
    struct Drawn : Scene {
        ENG_CREATE_FUNC(Drawn)
        void draw(Renderer*, const Mat4&, uint32_t) override { ++draws; }
        void update(float) override { ++updates; }
        int draws = 0, updates = 0;
    };
    Drawn* s = Drawn::create();
    s->scheduleUpdate();
    director().runWithScene(s);
    frames(2);
    EXPECT_EQ(s->updates, 1);  // The first frame updated before the scene had entered.
    EXPECT_EQ(s->draws, 2);
    director().pause();
    EXPECT_TRUE(director().isPaused());
    frames(3);
    EXPECT_EQ(s->updates, 1);
    EXPECT_EQ(s->draws, 5);
    director().resume();
    frames(1);
    EXPECT_EQ(s->updates, 2);
    // Paused frames count because they are drawn: 2 + 3 + 1 = 6. Frames skipped while the
    // animation is stopped do not.
    EXPECT_EQ(director().getTotalFrames(), 6u);
    // The time spent paused is not added up; the delta is that of the last frame alone.
    EXPECT_FLOAT_EQ(director().getDeltaTime(), kDt);

    // Stopped animation: no frame at all, though queued calls still run.
    director().stopAnimation();
    bool queued = false;
    MainThreadQueue::instance().post([&] { queued = true; });
    frames(2);
    EXPECT_TRUE(queued);
    EXPECT_EQ(s->updates, 2);
    EXPECT_EQ(s->draws, 6);
    EXPECT_EQ(director().getTotalFrames(), 6u);
    director().startAnimation();
    frames(1);
    EXPECT_EQ(s->updates, 3);
}

TEST_F(CoreDirectorTest, FrameOrderQueueUpdatesDrawThenPool) {
    std::vector<std::string> order;
    struct Probe : Scene {
        ENG_CREATE_FUNC(Probe)
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back("update"); }
        void draw(Renderer*, const Mat4&, uint32_t) override {
            // The marker comes from the queued call of the same frame. If the pool still holds it
            // here, the drain comes after drawing.
            order->push_back(AutoreleasePool::getInstance().contains(marker) ? "draw(pool full)"
                                                                             : "draw(pool empty)");
        }
        // Only compared as an address. Nothing retains the node, so after the drain this must not
        // be dereferenced.
        Ref* marker = nullptr;
    };
    Probe* p = Probe::create();
    // Must be set before the first frame, because draw writes through it without a check.
    p->order = &order;
    director().runWithScene(p);
    frames(1);
    p->scheduleUpdate();
    // Drops the draw logged by the first frame, which only served to bring the scene on.
    order.clear();
    director().setDrawHooks([&] { order.push_back("before"); }, [&] { order.push_back("after"); });
    MainThreadQueue::instance().post([&] {
        order.push_back("queued");
        p->marker = Node::create();
    });
    frames(1);
    EXPECT_EQ(order,
              (std::vector<std::string>{"queued", "update", "before", "draw(pool full)", "after"}));
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST_F(CoreDirectorTest, WindowSizeFollowsThePolicy) {
    struct Case {
        ResolutionPolicy policy;
        float frameW, frameH;
        float winW, winH;
        float viewportW, viewportH;
    };
    // For a 1080x1920 frame the two scales are 1080 / 768 = 1.40625 and 1920 / 1024 = 1.875.
    // SHOW_ALL takes the smaller, so the viewport is 1024 * 1.40625 = 1440 high; NO_BORDER takes
    // the larger, so it is 768 * 1.875 = 1440 wide. Window sizes are in design points, viewport
    // sizes in frame pixels.
    const Case cases[] = {
        // Fixed width: (768, frameH * 768 / frameW), fills the frame.
        {ResolutionPolicy::FIXED_WIDTH, 1080, 1920, 768, 1365.3333f, 1080, 1920},
        {ResolutionPolicy::FIXED_WIDTH, 768, 1024, 768, 1024, 768, 1024},
        // Fixed height: (frameW * 1024 / frameH, 1024).
        {ResolutionPolicy::FIXED_HEIGHT, 1080, 1920, 576, 1024, 1080, 1920},
        // Show all: the design at the smaller scale, bars on the other axis.
        {ResolutionPolicy::SHOW_ALL, 1080, 1920, 768, 1024, 1080, 1440},
        {ResolutionPolicy::EXACT_FIT, 1080, 1920, 768, 1024, 1080, 1920},
        // No border: the larger scale, the design overflows the frame.
        {ResolutionPolicy::NO_BORDER, 1080, 1920, 768, 1024, 1440, 1920},
    };
    for (const Case& c : cases) {
        director().setFrameSize(Size(c.frameW, c.frameH));
        director().setDesignResolutionSize(768, 1024, c.policy);
        EXPECT_NEAR(director().getWinSize().width, c.winW, 1e-3f);
        EXPECT_NEAR(director().getWinSize().height, c.winH, 1e-3f);
        EXPECT_NEAR(director().getViewportWidth(), c.viewportW, 1e-2f);
        EXPECT_NEAR(director().getViewportHeight(), c.viewportH, 1e-2f);
        EXPECT_EQ(director().getFrameSize(), Size(c.frameW, c.frameH));
    }
    // No border shows the middle of the design.
    EXPECT_NEAR(director().getVisibleSize().width, 576, 1e-3f);
    // 1080 / 1.875 = 576 points are visible, so (768 - 576) / 2 = 96 are cut off on each side.
    // Both checks read the state left by the last row of the table, which must therefore stay the
    // NO_BORDER one.
    EXPECT_NEAR(director().getVisibleOrigin().x, 96, 1e-3f);
}

TEST_F(CoreDirectorTest, CoordinateConversions) {
    director().setFrameSize(Size(1080, 1920));
    director().setDesignResolutionSize(768, 1024, ResolutionPolicy::FIXED_WIDTH);
    float h = 1920.0f * 768.0f / 1080.0f;
    // This conversion only flips y within the window height; it does not scale. The frame pixel
    // conversion below does both.
    Vec2 gl = director().convertToGL({10, 20});
    EXPECT_FLOAT_EQ(gl.x, 10);
    EXPECT_NEAR(gl.y, h - 20, 1e-3f);
    // The frame's top-left pixel is the design's top-left; its bottom-right the far corner.
    Vec2 topLeft = director().convertFramePixelsToGL(0, 0);
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, h, 1e-2f);
    Vec2 far = director().convertFramePixelsToGL(1080, 1920);
    EXPECT_NEAR(far.x, 768, 1e-3f);
    EXPECT_NEAR(far.y, 0, 1e-2f);
    // The projection spans the window.
    const Mat4& p = director().getProjectionMatrix();
    // The window is about 1365 points high here. A projection still built for the design height of
    // 1024 would put this corner at y = 1.67 instead of 1.
    Vec2 corner = p.transformPoint({768, h});
    EXPECT_NEAR(corner.x, 1, 1e-5f);
    EXPECT_NEAR(corner.y, 1, 1e-5f);
}

TEST_F(CoreDirectorTest, EndLeavesNothingRunning) {
    Scene* s = makeScene("s");
    director().runWithScene(s);
    frames(1);
    // Lets the test look at the scene after end() has dropped the director's reference.
    s->retain();
    director().end();
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_FALSE(s->isRunning());
    EXPECT_FALSE(director().getScheduler()->isUpdateScheduled(s));
    EXPECT_EQ(s->getReferenceCount(), 1u);
    s->release();
    // The action manager is scheduled again, so actions run after a reset.
    EXPECT_TRUE(director().getScheduler()->isUpdateScheduled(director().getActionManager()));
}

TEST_F(CoreDirectorTest, TextureCacheIsTheSharedOneUntilAnotherIsSet) {
    EXPECT_EQ(director().getTextureCache(), &TextureCache::getInstance());
}

TEST_F(CoreDirectorTest, CaptureWithoutAViewEndsAfterTheNextDrawnFrame) {
    ASSERT_EQ(director().getOpenGLView(), nullptr);
    int calls = 0;
    // Starts as true, so that false at the end proves the callback wrote it.
    bool ok = true;
    captureScreen(
        [&](bool success, const std::string&) {
            ++calls;
            ok = success;
        },
        "no_view.png");
    director().stopAnimation();
    frames(1);  // not drawn: still waiting
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pendingScreenCaptures(), 1u);
    director().startAnimation();
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok);  // no GL context to read from
    EXPECT_EQ(pendingScreenCaptures(), 0u);
    // A further drawn frame must not report the same capture again.
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreDirectorTest, ResetMakesTheCallingThreadMain) {
    // A kit thread that bound the queue to itself first.
    std::thread([] { MainThreadQueue::instance().bindToCurrentThread(); }).join();
    // Makes sure the thread really took the binding, so that the reset has something to change.
    ASSERT_FALSE(MainThreadQueue::instance().isMainThread());
    director().reset();
    EXPECT_TRUE(MainThreadQueue::instance().isMainThread());
}

}  // namespace
}  // namespace eng::test
