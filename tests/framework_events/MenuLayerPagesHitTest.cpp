// Taps on swipe pages after the pages layer has slid: children are hit where they are drawn,
// also inside a menu layer placed on a page and inside a clipping node among the pages.
#include <gtest/gtest.h>

#include <vector>

#include "framework/MenuLayer.h"
#include "platform/input/Touch.h"
#include "platform/scene/ClippingRectangleNode.h"
#include "tests/framework_events/EventsFixture.h"

namespace evtest {
namespace {

class HitMenu : public MenuLayer {
  public:
    ENG_CREATE_FUNC(HitMenu)
    void MenuCallback(eng::Ref* sender) override { hits.push_back(sender); }
    std::vector<eng::Ref*> hits;
};

class MenuLayerPagesHitTest : public EventsTest {
  protected:
    void SetUp() override {
        EventsTest::SetUp();
        menu_ = HitMenu::create();
        ASSERT_NE(menu_, nullptr);
        menu_->retain();
        menu_->EnableSwipePages(3, kW, 0.0f);
    }
    void TearDown() override {
        menu_->release();
        EventsTest::TearDown();
    }
    eng::Touch* At(float x, float y) {
        touch_.setTouchInfo(0, eng::Vec2(x, y));
        return &touch_;
    }
    // A tagged 60x60 node centred on (x, y) of its parent.
    static eng::Node* Target(float x, float y) {
        eng::Node* n = eng::Node::create();
        n->setContentSize(eng::Size(60, 60));
        n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        n->setPosition(eng::Vec2(x, y));
        n->setTag(1);
        return n;
    }

    static constexpr float kW = 768.0f;  // page width, points
    HitMenu* menu_ = nullptr;
    eng::Touch touch_;
};

TEST_F(MenuLayerPagesHitTest, AMenuLayerOnPageTwoIsHitWhereItsChildrenAreDrawn) {
    // The page's menu sits at (W + 50, 20) in the pages layer; its child at (100, 300) in the
    // menu's space. With page 2 in view (X = -W) the child is drawn centred on (150, 320).
    HitMenu* page = HitMenu::create();
    page->setPosition(eng::Vec2(kW + 50, 20));
    eng::Node* button = Target(100, 300);
    page->addChild(button);
    menu_->AddChildToSwipePagesLayer(page, 0, 2);
    menu_->SetSwipeCurrentPage(2, false);
    ASSERT_EQ(menu_->pagesLayer->getPosition().x, -kW);

    EXPECT_TRUE(page->HandleTouchForChildren(At(150, 320)));
    EXPECT_EQ(page->hits, (std::vector<eng::Ref*>{button}));
    page->hits.clear();
    // The child's own coordinates, taken as a screen point, are off it.
    EXPECT_FALSE(page->HandleTouchForChildren(At(100, 300)));
    EXPECT_TRUE(page->hits.empty());
    // Edges are inclusive: the box spans 120..180 and 290..350 on the screen.
    EXPECT_TRUE(page->HandleTouchForChildren(At(120, 350)));
    EXPECT_FALSE(page->HandleTouchForChildren(At(181, 320)));
}

TEST_F(MenuLayerPagesHitTest, AClippingNodeAmongThePagesIsSearchedInTheSlidPagesSpace) {
    auto* clip = eng::ClippingRectangleNode::create(eng::Rect(0, 0, 3 * kW, 1024));
    eng::Node* onPage2 = Target(kW + 100, 500);
    clip->addChild(onPage2);
    menu_->AddChildToSwipePagesLayer(clip, 0, 2);
    eng::Node* direct = Target(kW + 400, 500);
    menu_->AddChildToSwipePagesLayer(direct, 0, 2);
    menu_->SetSwipeCurrentPage(2, false);
    menu_->singleHit = false;

    EXPECT_TRUE(menu_->HandleTouchForChildren(At(100, 500), menu_->pagesLayer));
    EXPECT_EQ(menu_->hits, (std::vector<eng::Ref*>{onPage2}));
    menu_->hits.clear();
    EXPECT_TRUE(menu_->HandleTouchForChildren(At(400, 500), menu_->pagesLayer));
    EXPECT_EQ(menu_->hits, (std::vector<eng::Ref*>{direct}));
    menu_->hits.clear();
    // Where the pages' own coordinates would put them before the slide: nothing.
    EXPECT_FALSE(menu_->HandleTouchForChildren(At(kW + 100, 500), menu_->pagesLayer));
    EXPECT_TRUE(menu_->hits.empty());
}

}  // namespace
}  // namespace evtest
