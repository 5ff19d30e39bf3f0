// The menu layer's hit test, back key, sign-in and swipe pages, driven by scripted touches
// at a fixed frame time. Window 768 points wide; pages W = 768 from O = 0 unless set.
#include <cmath>
#include <string>
#include <vector>

#include "framework/MenuLayer.h"
#include "platform/input/Touch.h"
#include "platform/scene/ClippingRectangleNode.h"
#include "services/SocialGamingManager.h"
#include "tests/launch/LaunchTestSupport.h"

namespace launchtest {
namespace {

// Calls a menu layer's touch, key and update handlers directly, with no event dispatcher in
// between, and checks what the layer does. The menu subclass writes hook calls and hit children
// into two lists; its page hooks run the base version first, so the real page logic stays in play.
// The fixture keeps one retained menu and one reusable touch. A swipe test enables pages, shows
// the menu, begins a touch, moves it, perhaps ends it, and then steps frames until the snap has
// settled.
class RecordingMenu : public MenuLayer {
  public:
    ENG_CREATE_FUNC(RecordingMenu)

    void MenuCallback(eng::Ref* sender) override { hits.push_back(sender); }
    void OnBack() override { log.push_back("OnBack"); }
    void OnPageChanged(bool jumped) override {
        MenuLayer::OnPageChanged(jumped);
        log.push_back(std::string("OnPageChanged(") + (jumped ? "true" : "false") + ")");
    }
    void OnPageScrollEnded() override {
        MenuLayer::OnPageScrollEnded();
        log.push_back("OnPageScrollEnded");
    }
    // The base version is not called, so a tap leaves nothing but this log entry.
    void HandleOnTouchEndedWithoutPagesSwipe(eng::Touch*, eng::Event*) override {
        log.push_back("Tap");
    }

    // The pointers are compared by identity, in the order the hit test reported them.
    std::vector<eng::Ref*> hits;
    std::vector<std::string> log;
};

class MenuLayerTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        NewManager();
        menu_ = RecordingMenu::create();
        ASSERT_NE(menu_, nullptr);
        // This reference keeps the menu alive without a parent node; TearDown gives it back.
        menu_->retain();
        // Expectations are written in terms of this width, so they follow the director's window
        // size.
        w_ = eng::Director::getInstance().getWinSize().width;
    }
    void TearDown() override {
        menu_->release();
        LaunchTest::TearDown();
    }
    // A touch that starts at `from` (design points).
    eng::Touch* Down(eng::Vec2 from) {
        // Every call reuses the same touch object, so a new Down overwrites the previous touch. It
        // only sets the position; the test itself passes the result to a handler.
        touch_.setTouchInfo(0, from);
        return &touch_;
    }
    void Move(eng::Vec2 to) {
        // The touch has to carry its new position before the handler reads it.
        touch_.moveTo(to);
        menu_->onTouchMoved(&touch_, nullptr);
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) menu_->update(dt);
    }
    // The centred anchor makes the box symmetric about (x, y): size 40 at x = 200 covers 180 to
    // 220. The caller still has to add the node to a parent.
    eng::Node* Child(float x, float y, float size, int tag) {
        eng::Node* n = eng::Node::create();
        n->setContentSize(eng::Size(size, size));
        n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        n->setPosition(eng::Vec2(x, y));
        n->setTag(tag);
        return n;
    }

    RecordingMenu* menu_ = nullptr;
    eng::Touch touch_;
    float w_ = 768.0f;
};

TEST_F(MenuLayerTest, StartsAtPageOneWithThePagesLayerAtTheOrigin) {
    EXPECT_TRUE(menu_->singleHit);
    EXPECT_EQ(menu_->pageCount, 1);
    EXPECT_EQ(menu_->currentPage, 1);
    EXPECT_EQ(menu_->pageWidth, w_);
    // -1 stands for a menu that has not been added as a page of another menu.
    EXPECT_EQ(menu_->pageIndex, -1);
    ASSERT_NE(menu_->pagesLayer, nullptr);
    EXPECT_EQ(menu_->pagesLayer->getParent(), menu_);
    EXPECT_EQ(menu_->pagesLayer->getAnchorPoint().x, 0.0f);
    // One page at X = O: the update changes nothing.
    menu_->OnShow();
    Frames(30);
    EXPECT_EQ(menu_->GetPagesX(), 0.0f);
    EXPECT_TRUE(menu_->log.empty());
}

// A sideways move of 20 points still counts as a tap, so the end of the touch goes to the tap hook
// and no fling speed is set.
TEST_F(MenuLayerTest, ATapOnThePagesIsHandedOnWithoutAFling) {
    menu_->EnableSwipePages(3, w_, 0.0f);
    menu_->OnShow();
    ASSERT_TRUE(menu_->onTouchBegan(Down({300, 500}), nullptr));
    // The swipe state is already on when the touch begins, before any movement.
    EXPECT_TRUE(menu_->IsSwipingPage());
    Move({320, 505});  // 20 points
    menu_->onTouchEnded(&touch_, nullptr);
    ASSERT_FALSE(menu_->log.empty());
    EXPECT_EQ(menu_->log.back(), "Tap");
    EXPECT_EQ(menu_->flingVelocity, 0.0f);
    EXPECT_FALSE(menu_->IsSwipingPage());
}

TEST_F(MenuLayerTest, AQuarterPageSwipeLeftFlingsDeceleratesAndStopsOnTheNextPage) {
    menu_->EnableSwipePages(3, w_, 0.0f);
    menu_->OnShow();
    ASSERT_TRUE(menu_->onTouchBegan(Down({500, 500}), nullptr));
    Frames(6);                  // the finger moves for 0.1 s
    Move({500 - w_ / 4, 500});  // idle time back to 0
    EXPECT_FLOAT_EQ(menu_->GetPagesX(), -w_ / 4);
    menu_->onTouchEnded(&touch_, nullptr);
    // The speed is one page width plus 1000 times the dragged share of a page, negative to the
    // left. With W = 768 the drag is 192, a quarter, which gives -(768 + 250) = -1018.
    const float expected = -(w_ + 1000.0f * 0.25f * w_ / w_);
    EXPECT_FLOAT_EQ(menu_->flingVelocity, expected);

    Frames(1);
    // Each second takes 500 off the speed, so one frame of 1/60 s brings -1018 to about -1009.7.
    EXPECT_FLOAT_EQ(menu_->flingVelocity, expected + 500.0f * kFrame);
    // The frame moves the layer with the speed from before that deceleration: -192 - 1018 / 60 is
    // about -208.97.
    EXPECT_NEAR(menu_->GetPagesX(), -w_ / 4 + expected * kFrame, 1e-3);
    // It stops once page 2's centre passes the middle (or its speed drops below W), then
    // the snap puts page 2 exactly in place.
    Frames(120);
    EXPECT_EQ(menu_->flingVelocity, 0.0f);
    EXPECT_NEAR(menu_->GetPagesX(), -w_, 1e-3);
    EXPECT_EQ(menu_->currentPage, 2);
    ASSERT_FALSE(menu_->log.empty());
    // Only the first and last entries are checked: the page change has to come before the end of
    // the scroll, and false means that the page was reached without a wrap-around jump.
    EXPECT_EQ(menu_->log.front(), "OnPageChanged(false)");
    EXPECT_EQ(menu_->log.back(), "OnPageScrollEnded");
    EXPECT_TRUE(menu_->pageScrollEnded);
}

TEST_F(MenuLayerTest, DraggingRightOnPageOneStopsAThirdOfAPageOut) {
    menu_->EnableSwipePages(3, w_, 0.0f);
    menu_->OnShow();
    ASSERT_TRUE(menu_->onTouchBegan(Down({100, 500}), nullptr));
    Move({100 + w_ / 2, 500});
    // The finger moves 384 points, but the layer stops at 768 / 3 = 256 because no page lies to
    // the left. Hitting this limit also ends the swipe, without a touch end.
    EXPECT_FLOAT_EQ(menu_->GetPagesX(), w_ / 3);
    EXPECT_FALSE(menu_->IsSwipingPage());
    EXPECT_EQ(menu_->currentPage, 1);
    // The snap brings page 1 back.
    Frames(60);
    EXPECT_NEAR(menu_->GetPagesX(), 0.0f, 1e-3);
}

TEST_F(MenuLayerTest, WrapAroundJumpsFromTheFirstPageToTheLast) {
    menu_->EnableSwipePages(3, w_, 0.0f);
    menu_->wrapAround = true;
    menu_->OnShow();
    ASSERT_TRUE(menu_->onTouchBegan(Down({10, 500}), nullptr));
    Move({10 + w_ + 20, 500});  // past O + W
    // A drag of 788 exceeds one page width, so the layer moves to the far end. It lands at -(1536
    // + 256) = -1792, a third of a page beyond page 3's resting place at -1536.
    EXPECT_FLOAT_EQ(menu_->GetPagesX(), -(2 * w_ + w_ / 3));
    EXPECT_EQ(menu_->currentPage, 3);
    // The whole log is compared, so the jump must be reported exactly once.
    EXPECT_EQ(menu_->log, (std::vector<std::string>{"OnPageChanged(true)"}));
    EXPECT_FALSE(menu_->IsSwipingPage());
    // The snap slides page 3 into the middle.
    Frames(60);
    EXPECT_NEAR(menu_->GetPagesX(), -2 * w_, 1e-3);
    EXPECT_EQ(menu_->currentPage, 3);
    EXPECT_EQ(menu_->log.back(), "OnPageScrollEnded");
}

TEST_F(MenuLayerTest, SetSwipeCurrentPagePlacesThePage) {
    // Width and origin differ from the window's, so a result that ignored either of them would
    // show.
    menu_->EnableSwipePages(4, 500.0f, 100.0f);
    menu_->SetSwipeCurrentPage(3, false);
    // The resting place of page p is O - (p - 1) * W, here 100 - 1000 = -900.
    EXPECT_FLOAT_EQ(menu_->GetPagesX(), 100.0f - 2 * 500.0f);
    menu_->SetSwipeCurrentPage(1, true);
    // With true the page starts a third of a page to the right of its resting place, at 100 +
    // 166.7, and the following frames bring it in.
    EXPECT_FLOAT_EQ(menu_->GetPagesX(), 100.0f + 500.0f / 3);
    EXPECT_EQ(menu_->currentPage, 1);
    Frames(60);  // slides in
    EXPECT_NEAR(menu_->GetPagesX(), 100.0f, 1e-3);
}

TEST_F(MenuLayerTest, TheBackKeyCallsOnBackAndOtherKeysNothing) {
    menu_->onKeyPressed(eng::KeyCode::KEY_SPACE, nullptr);
    // The back key acts on the press, so its release must not call OnBack as well.
    menu_->onKeyReleased(eng::KeyCode::KEY_ESCAPE, nullptr);
    EXPECT_TRUE(menu_->log.empty());
    menu_->onKeyPressed(eng::KeyCode::KEY_ESCAPE, nullptr);
    EXPECT_EQ(menu_->log, (std::vector<std::string>{"OnBack"}));
}

TEST_F(MenuLayerTest, ASignInRequestRunsNextFrameOnlyWithSocialGamingOn) {
    AppConfig::Instance()->setEnableSocialGaming(false);
    menu_->SetSocialGamingAuthenticatePlayer(true);
    Frames(1);
    // The update clears the request even when the setting keeps the sign-in from running.
    EXPECT_FALSE(menu_->signInRequested);
    EXPECT_EQ(menu_->signInCount, 0);
    AppConfig::Instance()->setEnableSocialGaming(true);
    Frames(1);
    EXPECT_EQ(menu_->signInCount, 0);  // the request was dropped
    menu_->SetSocialGamingAuthenticatePlayer(true);
    Frames(1);
    EXPECT_EQ(menu_->signInCount, 1);
    EXPECT_FALSE(menu_->signInRequested);
}

TEST_F(MenuLayerTest, TheHitTestHandsTheTouchToTaggedVisibleChildrenUnderIt) {
    eng::Node* a = Child(100, 100, 50, 1);
    eng::Node* b = Child(110, 100, 50, 2);
    eng::Node* untagged = Child(100, 100, 50, eng::Node::INVALID_TAG);
    eng::Node* hidden = Child(100, 100, 50, 3);
    hidden->setVisible(false);
    eng::Node* far = Child(400, 400, 50, 4);
    // The untagged and hidden nodes come first, so a hit test that failed to skip them would
    // report them ahead of a.
    for (eng::Node* n : {untagged, hidden, a, far, b}) menu_->addChild(n);
    menu_->setVisible(true);

    // Single hit: the first child under the touch, and the touch is claimed.
    EXPECT_TRUE(menu_->onTouchBegan(Down({105, 100}), nullptr));
    // The touch at x = 105 lies in both boxes, a's from 75 to 125 and b's from 85 to 135, and
    // child order decides for a.
    EXPECT_EQ(menu_->hits, (std::vector<eng::Ref*>{a}));

    // Without single hit every tagged visible child under the touch, in child order.
    menu_->hits.clear();
    menu_->singleHit = false;
    EXPECT_TRUE(menu_->HandleTouchForChildren(Down({105, 100})));
    EXPECT_EQ(menu_->hits, (std::vector<eng::Ref*>{a, b}));
    // Edges are inclusive: a's box is 75..125.
    menu_->hits.clear();
    EXPECT_TRUE(menu_->HandleTouchForChildren(Down({75, 125})));
    // The touch is on a corner of a; b starts at 85 and is missed.
    EXPECT_EQ(menu_->hits, (std::vector<eng::Ref*>{a}));
}

TEST_F(MenuLayerTest, AHitInsideAClipOutlivesALaterClipWithoutOne) {
    auto* first = eng::ClippingRectangleNode::create(eng::Rect(0, 0, 768, 1024));
    auto* second = eng::ClippingRectangleNode::create(eng::Rect(0, 0, 768, 1024));
    first->setVisible(false);  // searched even when hidden
    eng::Node* inside = Child(200, 200, 40, 5);
    first->addChild(inside);
    second->addChild(Child(600, 600, 40, 6));
    menu_->addChild(first);
    menu_->addChild(second);
    // With single hit off the search goes on into the second clip after the hit in the first. The
    // miss there must not turn the result back to false.
    menu_->singleHit = false;
    EXPECT_TRUE(menu_->HandleTouchForChildren(Down({200, 200})));
    EXPECT_EQ(menu_->hits, (std::vector<eng::Ref*>{inside}));
    menu_->hits.clear();
    // This point is inside both clip rectangles but on neither child, so the clips themselves do
    // not count as hits.
    EXPECT_FALSE(menu_->HandleTouchForChildren(Down({50, 900})));
    EXPECT_TRUE(menu_->hits.empty());
}

TEST_F(MenuLayerTest, AHitOnAPageChildFollowsThePagesOffset) {
    menu_->EnableSwipePages(3, w_, 0.0f);
    eng::Node* onPage2 = Child(w_ + 100, 300, 60, 7);  // page 2 spans W..2W
    menu_->AddChildToSwipePagesLayer(onPage2, 0, 2);
    menu_->SetSwipeCurrentPage(2, false);  // X = -W: page 2 in view
    // The child sits at 868 in the pages layer; with the layer at -768 it appears at 100 on the
    // screen.
    EXPECT_TRUE(menu_->HandleTouchForChildren(Down({100, 300}), menu_->pagesLayer));
    EXPECT_EQ(menu_->hits, (std::vector<eng::Ref*>{onPage2}));
    menu_->hits.clear();
    // On the screen 868 is now 1636 in the layer, far from the child, so a test that ignored the
    // offset would wrongly hit here.
    EXPECT_FALSE(menu_->HandleTouchForChildren(Down({w_ + 100, 300}), menu_->pagesLayer));
}

TEST_F(MenuLayerTest, PagesAddedAsMenusLearnTheirPageAndHideClearsThem) {
    RecordingMenu* page = RecordingMenu::create();
    menu_->AddChildToSwipePagesLayer(page, 0, 2);
    // A plain node is accepted as page content too, though it has no page index to set.
    menu_->AddChildToSwipePagesLayer(eng::Node::create(), 0, 3);
    EXPECT_EQ(page->pageIndex, 2);
    EXPECT_EQ(menu_->pagesLayer->getChildrenCount(), 2u);
    menu_->OnShow();
    // Hiding the menu empties the pages layer, so the page is not used after this call.
    menu_->OnHide();
    EXPECT_EQ(menu_->pagesLayer->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace launchtest
