// The menu scene's base and overlay menus.
#include <string>
#include <vector>

#include "framework/MenuLayer.h"
#include "framework/MenuScene.h"
#include "tests/launch/LaunchTestSupport.h"

namespace launchtest {
namespace {

// A menu layer that writes its hooks into a shared log as "name:hook".
class LoggingMenu : public MenuLayer {
  public:
    // create() takes no arguments, so name and log are filled in afterwards. Both must be set
    // before any hook runs, because Note() writes through the log pointer.
    static LoggingMenu* make(const std::string& name, std::vector<std::string>* log) {
        LoggingMenu* m = LoggingMenu::create();
        m->name = name;
        m->log = log;
        return m;
    }
    ENG_CREATE_FUNC(LoggingMenu)

    void OnShow() override {
        MenuLayer::OnShow();
        Note("OnShow");
    }
    void OnHide() override {
        MenuLayer::OnHide();
        Note("OnHide");
    }
    // The three overlay hooks record only the tag they receive and do not call the base class.
    void OnOverlayMenuShow(int tag) override { Note("Show(" + std::to_string(tag) + ")"); }
    void OnOverlayMenuHide(int tag) override { Note("Hide(" + std::to_string(tag) + ")"); }
    void OnOverlayMenuHideAndShowOther(int tag) override {
        Note("HideAndShowOther(" + std::to_string(tag) + ")");
    }
    void OnScreenResolutionChanged(float w, float h) override {
        // The casts drop the fraction, so a size is logged as 1080x1920 and not with decimals.
        Note("Resolution(" + std::to_string(int(w)) + "x" + std::to_string(int(h)) + ")");
    }
    void Note(const std::string& hook) { log->push_back(name + ":" + hook); }

    std::string name;
    // Borrowed from the fixture, which has to outlive the menu's last hook.
    std::vector<std::string>* log = nullptr;
};

// A background layer that is not a menu layer.
class Background : public CommonLayer {
  public:
    ENG_CREATE_FUNC(Background)
    static Background* make(std::vector<std::string>* log) {
        // As with the menus, the log is attached after create() and before the scene can call the
        // layer.
        Background* b = Background::create();
        b->log = log;
        return b;
    }
    void OnScreenResolutionChanged(float w, float h) override {
        log->push_back("bg:Resolution(" + std::to_string(int(w)) + "x" + std::to_string(int(h)) +
                       ")");
    }
    std::vector<std::string>* log = nullptr;
};

// Builds a scene with one base menu, tag 0, and two overlays, tags 10 and 11; the last argument of
// AddMenuLayer marks an overlay. All three menus share one log, so a test can check the order of
// hooks across menus and not just within one.
class MenuSceneTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        NewManager();
        scene_ = MenuScene::create();
        // The fixture's own reference keeps the scene alive until TearDown releases it.
        scene_->retain();
        base_ = LoggingMenu::make("base", &log_);
        a_ = LoggingMenu::make("A", &log_);
        b_ = LoggingMenu::make("B", &log_);
        scene_->AddMenuLayer(base_, 0, false);
        scene_->AddMenuLayer(a_, 10, true);
        scene_->AddMenuLayer(b_, 11, true);
    }
    void TearDown() override {
        scene_->release();
        LaunchTest::TearDown();
    }
    MenuScene* scene_ = nullptr;
    LoggingMenu* base_ = nullptr;
    LoggingMenu* a_ = nullptr;
    LoggingMenu* b_ = nullptr;
    // The menus point at this list. TearDown releases the scene while the list still exists.
    std::vector<std::string> log_;
};

TEST_F(MenuSceneTest, MenusAreAddedHiddenAtTheirZOrder) {
    EXPECT_EQ(scene_->baseMenuTag, -1);
    EXPECT_EQ(scene_->overlayMenuTag, -1);
    EXPECT_FALSE(base_->isVisible());
    EXPECT_EQ(base_->getLocalZOrder(), 0);
    // An overlay is placed one step above the base menu, so it is drawn over it.
    EXPECT_EQ(a_->getLocalZOrder(), 1);
    EXPECT_EQ(scene_->GetMenuLayer(10), a_);
    EXPECT_EQ(scene_->GetMenuLayer(-1), nullptr);
    EXPECT_EQ(scene_->GetMenuLayer(99), nullptr);
}

TEST_F(MenuSceneTest, UnknownTagsShowNothing) {
    scene_->ShowMenu(-1);
    scene_->ShowMenu(42);
    EXPECT_TRUE(log_.empty());
    // A tag that matches no menu leaves the shown state as it was; -1 still means no base menu.
    EXPECT_EQ(scene_->baseMenuTag, -1);
}

TEST_F(MenuSceneTest, ReplacingOneOverlayByAnotherTellsBothAndTheBase) {
    scene_->ShowMenu(0);
    scene_->ShowMenu(10);
    // The overlay is shown first, and only then is the base menu told which tag now covers it.
    EXPECT_EQ(log_, (std::vector<std::string>{"base:OnShow", "A:OnShow", "base:Show(10)"}));
    // Asking with -1 means any overlay at all, while another tag asks for that one.
    EXPECT_TRUE(scene_->IsOverlayMenuVisible(-1));
    EXPECT_TRUE(scene_->IsOverlayMenuVisible(10));
    EXPECT_FALSE(scene_->IsOverlayMenuVisible(11));
    log_.clear();
    scene_->ShowMenu(11);
    // The outgoing overlay is hidden, then it and the base both hear the tag that left, 10, and
    // only then does the new one show. The base gets no Show(11) in a replacement.
    EXPECT_EQ(log_, (std::vector<std::string>{"A:OnHide", "A:HideAndShowOther(10)",
                                              "base:HideAndShowOther(10)", "B:OnShow"}));
    EXPECT_EQ(scene_->GetVisibleOverlayMenu(), b_);
    EXPECT_EQ(scene_->baseMenuTag, 0);  // the base menu stays
}

TEST_F(MenuSceneTest, HidingTheOverlayTellsTheBaseUnlessSilent) {
    scene_->ShowMenu(0);
    scene_->ShowMenu(10);
    log_.clear();
    scene_->HideOverlayMenu(false);
    EXPECT_EQ(log_, (std::vector<std::string>{"A:OnHide", "base:Hide(10)"}));
    EXPECT_FALSE(scene_->IsOverlayMenuVisible(-1));
    EXPECT_EQ(scene_->GetVisibleOverlayMenu(), nullptr);
    scene_->ShowMenu(11);
    log_.clear();
    scene_->HideOverlayMenu(true);
    // Silent drops only the message to the base; the overlay still gets its own OnHide.
    EXPECT_EQ(log_, (std::vector<std::string>{"B:OnHide"}));
    log_.clear();
    scene_->HideOverlayMenu(false);  // none shown
    EXPECT_TRUE(log_.empty());
}

TEST_F(MenuSceneTest, ShowingTheShownBaseMenuHidesAndShowsIt) {
    scene_->ShowMenu(0);
    scene_->ShowMenu(0);
    // Showing the current base menu again is not skipped: it goes through a full hide and show.
    EXPECT_EQ(log_, (std::vector<std::string>{"base:OnShow", "base:OnHide", "base:OnShow"}));
}

TEST_F(MenuSceneTest, SceneRunWithoutADefaultTagShowsOnlyTheBackground) {
    auto* bg = CommonLayer::create();
    scene_->AddBackgroundLayer(bg, -1);
    scene_->OnSceneRun(-1);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(bg->isVisible());
    // The default tag is used when the scene runs with -1; while it was unset, the first run
    // showed no menu.
    scene_->defaultLayerTag = 0;
    scene_->OnSceneRun(-1);
    EXPECT_EQ(log_, (std::vector<std::string>{"base:OnShow"}));
    scene_->ShowMenu(10);
    log_.clear();
    scene_->OnHide();
    // Hiding the whole scene hides the base before the overlay and sends no overlay messages, so
    // base:Hide(10) is absent. Both tags go back to -1.
    EXPECT_EQ(log_, (std::vector<std::string>{"base:OnHide", "A:OnHide"}));
    EXPECT_EQ(scene_->baseMenuTag, -1);
    EXPECT_EQ(scene_->overlayMenuTag, -1);
    EXPECT_FALSE(bg->isVisible());
}

TEST_F(MenuSceneTest, AFullscreenChangeReachesEveryMenuAndTheBackgroundOnce) {
    auto* bg = Background::make(&log_);
    scene_->AddBackgroundLayer(bg, -1);
    eng::Director::getInstance().setFrameSize(eng::Size(1080, 1920));
    scene_->OnFullscreenStateChanged(true);
    // No menu has been shown, so hidden ones are reached too. Comparing the complete log also
    // catches a layer that is told twice.
    EXPECT_EQ(log_,
              (std::vector<std::string>{"base:Resolution(1080x1920)", "A:Resolution(1080x1920)",
                                        "B:Resolution(1080x1920)", "bg:Resolution(1080x1920)"}));
}

}  // namespace
}  // namespace launchtest
