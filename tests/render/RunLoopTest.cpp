// The run loop and the view: frames through the director, headless runs with screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/app/Application.h"
#include "platform/gl/DrawNode.h"
#include "platform/gl/GLView.h"
#include "platform/gl/RunLoop.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/thread/MainThreadQueue.h"
#include "tests/render/RenderTestSupport.h"

namespace {

using eng::Director;

// A scene with a green rectangle at (100, 100)-(200, 150).
eng::Scene* greenScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::DrawNode* node = eng::DrawNode::create();
    node->drawSolidRect({100, 100}, {200, 150}, eng::Color4F(0, 1, 0, 1));
    scene->addChild(node);
    return scene;
}

class RunLoopGL : public rendertest::GLTest {};

TEST_F(RunLoopGL, FramesDrawTheRunningSceneIntoTheFrame) {
    Director& d = Director::getInstance();
    d.getRenderer()->setClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    d.runWithScene(greenScene());
    eng::runFrames(view_, 2);
    EXPECT_EQ(d.getTotalFrames(), 2u);
    EXPECT_EQ(view_->getSwapCount(), 2u);
    EXPECT_RGBA_NEAR(pixelAt(150, 125), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(150, 160), 0, 0, 0, 255);
    EXPECT_EQ(d.getRenderer()->getDrawnBatches(), 1u);
}

TEST_F(RunLoopGL, FrameSizeDrivesTheDirectorAndTheFramebuffer) {
    view_->setFrameSize(384, 512);
    EXPECT_EQ(view_->getFrameSize(), eng::Size(384, 512));
    EXPECT_EQ(Director::getInstance().getFrameSize(), eng::Size(384, 512));
    // Fixed width: the window stays 768 points wide, half a pixel per point.
    EXPECT_EQ(Director::getInstance().getWinSize(), eng::Size(768, 1024));
    EXPECT_EQ(view_->getViewPortRect(), eng::Rect(0, 0, 384, 512));
    Director::getInstance().runWithScene(greenScene());
    eng::runFrames(view_, 1);
    EXPECT_RGBA_NEAR(pixelAt(75, 62), 0, 255, 0, 255);  // (150, 125) points
    EXPECT_RGBA_NEAR(pixelAt(150, 125), 0, 0, 0, 255);
}

// The clear colour is the renderer's and the renderer is the director's: a reset brings
// back black, so a test or run after one does not start on the last one's background.
TEST_F(RunLoopGL, AResetBringsBackTheBlackBackground) {
    Director& d = Director::getInstance();
    d.getRenderer()->setClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    d.runWithScene(eng::Scene::create());
    eng::runFrames(view_, 1);
    EXPECT_RGBA_NEAR(pixelAt(10, 10), 255, 0, 0, 255);
    d.reset();
    view_->attachToDirector();
    d.runWithScene(eng::Scene::create());
    eng::runFrames(view_, 1);
    EXPECT_RGBA_NEAR(pixelAt(10, 10), 0, 0, 0, 255);
}

TEST_F(RunLoopGL, DesignResolutionReadsBackThroughTheView) {
    view_->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(view_->getDesignResolutionSize(), eng::Size(640, 960));
    EXPECT_EQ(view_->getResolutionPolicy(), eng::ResolutionPolicy::SHOW_ALL);
    // Set on the director directly: the view reports the same.
    Director::getInstance().setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_EQ(view_->getDesignResolutionSize(), eng::Size(768, 1024));
    EXPECT_EQ(view_->getResolutionPolicy(), eng::ResolutionPolicy::FIXED_HEIGHT);
}

class DemoApp : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override {
        launched = true;
        Director::getInstance().runWithScene(greenScene());
        return true;
    }
    bool launched = false;
};

TEST(RunApplication, HeadlessRunWritesTheAskedScreenshots) {
    rendertest::TempDir dir;
    DemoApp app;
    eng::RunOptions o;
    o.headless = true;
    o.seconds = 0.5f;
    o.screenshotDir = dir.path();
    o.screenshotTimes = {0.1f, 0.4f, 9.0f};  // the last one clamps to the final frame
    ASSERT_EQ(eng::runApplication(app, o), 0);
    EXPECT_TRUE(app.launched);
    for (const char* f : {"/shot_00006.png", "/shot_00024.png", "/shot_00030.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() + f)) << f;
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    ASSERT_TRUE(rendertest::readPng(dir.path() + "/shot_00030.png", w, h, px));
    ASSERT_EQ(w, 768);
    // Point (150, 125) is row 1024 - 1 - 125 of the top-down picture.
    const unsigned char* p = &px[(static_cast<std::size_t>(1024 - 1 - 125) * 768 + 150) * 4];
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 255);
    EXPECT_EQ(Director::getInstance().getRunningScene(), nullptr);  // ended
}

class FailingApp : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override { return false; }
};

TEST(RunApplication, ALaunchThatFailsEndsWithAnError) {
    FailingApp app;
    eng::RunOptions o;
    o.headless = true;
    o.seconds = 0.1f;
    EXPECT_NE(eng::runApplication(app, o), 0);
}

class MainThreadApp : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override {
        launchedOnMain = eng::MainThreadQueue::instance().isMainThread();
        return false;  // no frames needed
    }
    bool launchedOnMain = false;
};

TEST(RunApplication, TheRunningThreadBecomesMain) {
    // A kit thread that bound the queue to itself before the launch.
    std::thread([] { eng::MainThreadQueue::instance().bindToCurrentThread(); }).join();
    MainThreadApp app;
    eng::RunOptions o;
    o.headless = true;
    o.seconds = 0.1f;
    eng::runApplication(app, o);
    EXPECT_TRUE(app.launchedOnMain);
    EXPECT_TRUE(eng::MainThreadQueue::instance().isMainThread());
}

}  // namespace
