/*
 * Checks how a menu turns touches into item selection and callbacks, and how it lays out its
 * items. The fixture builds a scene with two items; the tests send touches by screen position to
 * the director's event dispatcher and then read back the selection state, the visible image and
 * the activation counters. The scene is started and one frame is run before each test body, so the
 * touches meet a menu that is already on stage.
 */
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/input/EventDispatcher.h"
#include "platform/menu/Menu.h"
#include "platform/menu/MenuItemSprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace eng {
namespace {

// A plain node with just a size is enough of an image here, since the tests look at geometry and
// visibility, not at pixels.
Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize(Size(w, h));
    return n;
}

// A running scene with one menu of two 100 x 40 items. The menu sits at the window's
// centre (384, 512); item A at (0, 100) covers x 334..434, y 592..632 on screen.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director& d = Director::getInstance();
        // The director is shared by the whole process, so state left by an earlier test is dropped
        // before this scene is built.
        d.reset();
        normalA_ = box(100, 40);
        selectedA_ = box(100, 40);
        disabledA_ = box(100, 40);
        // The callback captures the fixture, so the item must not be activated once the fixture is
        // gone.
        itemA_ = MenuItemSprite::create(normalA_, selectedA_, disabledA_, [this](Ref* sender) {
            ++activationsA_;
            lastSender_ = sender;
        });
        itemB_ =
            MenuItemSprite::create(box(100, 40), box(100, 40), [this](Ref*) { ++activationsB_; });
        menu_ = Menu::create(itemA_, itemB_, nullptr);
        itemA_->setPosition(0, 100);
        itemB_->setPosition(0, -100);
        Scene* scene = Scene::create();
        scene->addChild(menu_);
        d.runWithScene(scene);
        d.mainLoop(1.0f / 60.0f);
    }
    void TearDown() override {
        Director::getInstance().reset();
        AutoreleasePool::getInstance().clear();
    }
    EventDispatcher* input() { return Director::getInstance().getEventDispatcher(); }

    Node* normalA_ = nullptr;
    Node* selectedA_ = nullptr;
    Node* disabledA_ = nullptr;
    MenuItemSprite* itemA_ = nullptr;
    MenuItemSprite* itemB_ = nullptr;
    Menu* menu_ = nullptr;
    int activationsA_ = 0;
    int activationsB_ = 0;
    Ref* lastSender_ = nullptr;
};

TEST_F(MenuTest, ItemTakesTheNormalImageSize) {
    EXPECT_EQ(itemA_->getContentSize(), Size(100, 40));
    EXPECT_EQ(itemA_->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Given in the menu's space: left 0 - 100 / 2 = -50, bottom 100 - 40 / 2 = 80.
    EXPECT_EQ(itemA_->rect(), Rect(-50, 80, 100, 40));
    EXPECT_TRUE(normalA_->isVisible());
    EXPECT_FALSE(selectedA_->isVisible());
    EXPECT_FALSE(disabledA_->isVisible());
}

TEST_F(MenuTest, PressMoveOffAndBackThenReleaseInsideFiresOnce) {
    // Item A's centre on screen: y = 512 + 100 = 612.
    input()->dispatchTouchBegan(1, Vec2(384, 612));
    EXPECT_TRUE(itemA_->isSelected());
    EXPECT_TRUE(selectedA_->isVisible());
    EXPECT_FALSE(normalA_->isVisible());

    input()->dispatchTouchMoved(1, Vec2(384, 700));  // off every item
    EXPECT_FALSE(itemA_->isSelected());
    EXPECT_TRUE(normalA_->isVisible());

    // 430 is left of the edge at 434 and 630 is under the edge at 632, so the point still hits
    // item A.
    input()->dispatchTouchMoved(1, Vec2(430, 630));  // back on, near the corner
    EXPECT_TRUE(itemA_->isSelected());

    input()->dispatchTouchEnded(1, Vec2(430, 630));
    EXPECT_FALSE(itemA_->isSelected());
    EXPECT_EQ(activationsA_, 1);
    EXPECT_EQ(lastSender_, itemA_);
    EXPECT_EQ(activationsB_, 0);
}

TEST_F(MenuTest, MovingOntoAnotherItemSelectsIt) {
    input()->dispatchTouchBegan(1, Vec2(384, 612));
    // Item B's centre: 512 - 100 = 412. The touch began on A, but the release counts for the item
    // under it at the end.
    input()->dispatchTouchMoved(1, Vec2(384, 412));
    EXPECT_FALSE(itemA_->isSelected());
    EXPECT_TRUE(itemB_->isSelected());
    input()->dispatchTouchEnded(1, Vec2(384, 412));
    EXPECT_EQ(activationsA_, 0);
    EXPECT_EQ(activationsB_, 1);
}

TEST_F(MenuTest, ReleaseOutsideOrCancelFiresNothing) {
    input()->dispatchTouchBegan(1, Vec2(384, 612));
    input()->dispatchTouchMoved(1, Vec2(10, 10));
    input()->dispatchTouchEnded(1, Vec2(10, 10));
    // A new touch id, after the first touch has ended. Cancelling over the item must drop the
    // selection without the callback that a release there would fire.
    input()->dispatchTouchBegan(2, Vec2(384, 612));
    input()->dispatchTouchCancelled(2, Vec2(384, 612));
    EXPECT_FALSE(itemA_->isSelected());
    EXPECT_EQ(activationsA_, 0);
}

TEST_F(MenuTest, DisabledItemsAndMenusIgnoreTouches) {
    // Three conditions are switched off in turn (item enabled, menu enabled, item visible), with
    // the earlier ones restored so that one cause is tested at a time.
    itemA_->setEnabled(false);
    EXPECT_TRUE(disabledA_->isVisible());
    EXPECT_FALSE(normalA_->isVisible());
    input()->dispatchTouchBegan(1, Vec2(384, 612));
    input()->dispatchTouchEnded(1, Vec2(384, 612));
    EXPECT_FALSE(itemA_->isSelected());
    EXPECT_EQ(activationsA_, 0);
    itemA_->activate();  // a disabled item's activation does nothing either
    EXPECT_EQ(activationsA_, 0);

    itemA_->setEnabled(true);
    EXPECT_TRUE(normalA_->isVisible());
    menu_->setEnabled(false);
    input()->dispatchTouchBegan(1, Vec2(384, 612));
    input()->dispatchTouchEnded(1, Vec2(384, 612));
    EXPECT_EQ(activationsA_, 0);

    menu_->setEnabled(true);
    itemA_->setVisible(false);
    input()->dispatchTouchBegan(1, Vec2(384, 612));
    input()->dispatchTouchEnded(1, Vec2(384, 612));
    EXPECT_EQ(activationsA_, 0);
}

TEST_F(MenuTest, AlignsItemsAroundItsCentre) {
    menu_->alignItemsVerticallyWithPadding(10);
    // Total 40 + 10 + 40 = 90: centres at +25 and -25.
    EXPECT_EQ(itemA_->getPosition(), Vec2(0, 25));
    EXPECT_EQ(itemB_->getPosition(), Vec2(0, -25));
    // Total 100 + 20 + 100 = 220, so the first centre is at -110 + 50 = -60. Both y values return
    // to 0, which undoes the vertical layout.
    menu_->alignItemsHorizontallyWithPadding(20);
    EXPECT_EQ(itemA_->getPosition(), Vec2(-60, 0));
    EXPECT_EQ(itemB_->getPosition(), Vec2(60, 0));
}

}  // namespace
}  // namespace eng
