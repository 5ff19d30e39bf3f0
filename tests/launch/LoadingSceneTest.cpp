// The loading scene: its picture, alignment, and the hand-over to the game manager from its
// second frame. Pictures load into a headless GL view.
#include <string>
#include <vector>

#include "framework/LoadingLayer.h"
#include "framework/LoadingScene.h"
#include "platform/sprites/Sprite.h"
#include "tests/launch/LaunchTestSupport.h"

namespace launchtest {
namespace {

// Records what the loading scene asks of the manager.
class HandOverManager : public GameManager {
  public:
    // Does not call the base Init, so no scenes are built and menuScene stays null even when the
    // result is true.
    bool Init() override {
        calls.push_back("Init");
        return initResult;
    }
    // Records the request and then passes it on, so that PreInit's call with id 0 really starts
    // the loading scene.
    void RunSceneWithId(int id, int menuTag) override {
        calls.push_back("Run(" + std::to_string(id) + "," + std::to_string(menuTag) + ")");
        GameManager::RunSceneWithId(id, menuTag);
    }
    void OnLoadingSceneDone() override { calls.push_back("Done"); }

    // Entries stand in call order, and the tests compare the whole list, so an extra or missing
    // call fails too.
    std::vector<std::string> calls;
    bool initResult = true;
};

class LoadingSceneTest : public LaunchTest {
  protected:
    // Creates no manager and sets no resource root: each test picks its own, which decides the
    // pictures the layer can find.
    void SetUp() override {
        Prepare(true);
        if (HasFatalFailure()) return;
        assets_ = AssetDir();
        if (assets_.empty()) GTEST_SKIP() << "generated assets not found";
    }
    // A resource root holding copies of the named pictures from the assets.
    void RootWith(const std::vector<std::string>& names) {
        // The copies go straight into the test's temporary folder, without the graphics folder
        // they come from.
        for (const std::string& n : names)
            ASSERT_TRUE(CopyFile(assets_ + "/graphics/" + n, dir_.file(n)));
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(dir_.path());
    }
    std::string assets_;
};

TEST_F(LoadingSceneTest, ThePvrPictureWinsOverThePng) {
    RootWith({"loading.pvr", "loading.png"});
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->picture, nullptr);
    EXPECT_NE(layer->picture->getTexture(), nullptr);
    // A layer created on its own starts at alignment 0; inside a LoadingScene it is at 1.
    EXPECT_EQ(layer->alignment, 0);
    // The .pvr's texture came from the .pvr file.
    LoadingLayer* pngOnly = nullptr;
    {
        TempDir other;
        ASSERT_TRUE(CopyFile(assets_ + "/graphics/loading.png", other.file("loading.png")));
        // Only the PNG can be found under this root, so the layer has to fall back to it.
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(other.path());
        pngOnly = LoadingLayer::create();
        ASSERT_NE(pngOnly, nullptr);
        ASSERT_NE(pngOnly->picture, nullptr);
    }
    EXPECT_NE(layer->picture->getTexture(), pngOnly->picture->getTexture());
}

TEST_F(LoadingSceneTest, WithoutAPictureTheLayerIsEmptyAndTheSceneStillHandsOver) {
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(dir_.path());
    auto* manager = new HandOverManager();
    // The fixture's pointer takes the manager over, so TearDown deletes it.
    manager_ = manager;
    LoadingScene* scene = LoadingScene::create();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->loadingLayer, nullptr);
    EXPECT_EQ(scene->loadingLayer->picture, nullptr);
    EXPECT_EQ(scene->loadingLayer->getChildrenCount(), 0u);
    scene->SetAlign(3);  // nothing to move
    eng::Director::getInstance().runWithScene(scene);
    Step(3);
    // The scene is run directly and not through PreInit, so the list has no "Run(0,-1)". The
    // hand-over falls in the third frame and works without a picture.
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"Init", "Run(1,-1)"}));
}

TEST_F(LoadingSceneTest, TheCentredPictureSitsAtTheIntegerHalvesOfTheWindow) {
    RootWith({"loading.png"});
    // The odd height shows the rounding: 1023 / 2 is 511.5, and the picture is expected at 511,
    // while 768 / 2 gives 384 exactly.
    eng::Director::getInstance().setFrameSize(eng::Size(768, 1023));
    eng::Director::getInstance().setDesignResolutionSize(768, 1023,
                                                         eng::ResolutionPolicy::FIXED_WIDTH);
    LoadingScene* scene = LoadingScene::create();
    ASSERT_NE(scene, nullptr);
    LoadingLayer* layer = scene->loadingLayer;
    ASSERT_NE(layer->picture, nullptr);
    EXPECT_EQ(layer->alignment, 1);
    EXPECT_EQ(layer->picture->getPosition().x, 384.0f);
    EXPECT_EQ(layer->picture->getPosition().y, 511.0f);
}

TEST_F(LoadingSceneTest, SetAlignAnchorsAndPlacesThePictureByTheTable) {
    RootWith({"loading.png"});
    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_NE(layer->picture, nullptr);
    struct Case {
        int align;
        float ax, ay, x, y;
    };
    // The anchor lies on the edge the picture is placed against: for 2, anchor x 0 at x 0; for 3,
    // anchor x 1 at x 768. A new layer already has alignment 0, and setting the current alignment
    // does nothing, so 0 is a real change only after other values.
    const Case cases[] = {{2, 0.0f, 0.5f, 0, 512},    {3, 1.0f, 0.5f, 768, 512},
                          {4, 0.5f, 1.0f, 384, 1024}, {5, 0.5f, 0.0f, 384, 0},
                          {0, 0.5f, 0.5f, 384, 512},  {1, 0.5f, 0.5f, 384, 512}};
    for (const Case& c : cases) {
        layer->SetAlign(c.align);
        EXPECT_EQ(layer->alignment, c.align);
        EXPECT_EQ(layer->picture->getAnchorPoint(), eng::Vec2(c.ax, c.ay)) << c.align;
        EXPECT_EQ(layer->picture->getPosition(), eng::Vec2(c.x, c.y)) << c.align;
    }
    // The same alignment again changes nothing, even after the picture was moved by hand.
    layer->picture->setPosition(eng::Vec2(1, 2));
    // The loop ended on alignment 1, so this is the repeated value.
    layer->SetAlign(1);
    EXPECT_EQ(layer->picture->getPosition(), eng::Vec2(1, 2));
    // Above 5: stored, nothing moves; then 1 centres again.
    layer->SetAlign(7);
    EXPECT_EQ(layer->alignment, 7);
    EXPECT_EQ(layer->picture->getPosition(), eng::Vec2(1, 2));
    // Because 7 was stored, 1 counts as a change again and takes the picture from (1, 2) back to
    // the centre.
    layer->SetAlign(1);
    EXPECT_EQ(layer->picture->getPosition(), eng::Vec2(384, 512));
    layer->SetAnchorPoint(eng::Vec2(0.25f, 0.75f));
    EXPECT_EQ(layer->picture->getAnchorPoint(), eng::Vec2(0.25f, 0.75f));
}

TEST_F(LoadingSceneTest, InitComesFromTheSecondFrameAndLeavingCleansUp) {
    RootWith({"loading.png"});
    auto* manager = new HandOverManager();
    manager_ = manager;
    manager->PreInit();  // creates, retains and runs the loading scene
    auto* scene = dynamic_cast<LoadingScene*>(manager->loadingScene);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"Run(0,-1)"}));
    // Drops the entry made by PreInit, so the lists below hold only what the scene itself asks
    // for.
    manager->calls.clear();

    Step();  // the scene starts running: its first update only counts
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(), scene);
    EXPECT_TRUE(manager->calls.empty());
    Step();
    EXPECT_TRUE(manager->calls.empty());
    EXPECT_EQ(scene->updateCount, 1);
    // Init has built no menu scene here, so the switch has nowhere to go: the scene keeps
    // asking every frame.
    Step();
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"Init", "Run(1,-1)"}));
    Step();
    // Two calls for each of two frames. Init is called again on every retry, so it has to be
    // harmless when repeated, as the real one is once initDone is set.
    EXPECT_EQ(manager->calls.size(), 4u);

    // Leaving: children gone, update stopped, the manager told.
    auto* menu = CommonScene::create();
    manager->calls.clear();
    eng::Director::getInstance().replaceScene(menu);
    // replaceScene only queues the change; the old scene is left during this frame.
    Step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(scene->loadingLayer, nullptr);
    EXPECT_FALSE(eng::Director::getInstance().getScheduler()->isUpdateScheduled(scene));
    // Only the last entry is checked, since the scene may still ask for Init and the menu earlier
    // in the same frame.
    EXPECT_EQ(manager->calls.back(), "Done");
}

TEST_F(LoadingSceneTest, AFailedInitKeepsTheLoadingSceneAndSaysSoOnce) {
    RootWith({"loading.png"});
    auto* manager = new HandOverManager();
    manager_ = manager;
    // Has to be set before the frames run, as the scene reads the result in the third one.
    manager->initResult = false;
    manager->PreInit();
    testing::internal::CaptureStderr();
    Step(6);
    const std::string err = testing::internal::GetCapturedStderr();
    // Six frames bring one Init and no request for the menu. After a failed Init the scene stops
    // asking, unlike after a switch that found no menu scene, where it tries again every frame.
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"Run(0,-1)", "Init"}));
    EXPECT_EQ(eng::Director::getInstance().getRunningScene(), manager->loadingScene);
    EXPECT_NE(err.find("could not be initialised"), std::string::npos) << err;
}

}  // namespace
}  // namespace launchtest
