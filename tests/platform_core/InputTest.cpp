/*
 * Sends touches, mouse events and keys straight to the dispatcher and compares the calls the
 * listeners receive, in order. The fixture first brings a scene on, because listeners bound to a
 * node are skipped while that node is not running. Named layers write into one log, and take()
 * hands it over and empties it, so each check sees only the calls since the last one. A touch id
 * links a began to its later events, which reach only the listeners that claimed it by returning
 * true. The last test pins the key numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "tests/platform_core/CoreFixture.h"

namespace eng::test {
namespace {

// A running scene with listeners whose calls land in one log.
class CoreInputTest : public CoreTest {
  protected:
    // The base must come first, as it resets the director. The frame is needed too: until it has
    // run the scene is only pending, and layers added to it would not be running.
    void SetUp() override {
        CoreTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        frames(1);
    }

    // A layer at `z` with a one-by-one listener named `name`.
    EventListenerTouchOneByOne* touchLayer(const std::string& name, int z, bool claim, bool swallow,
                                           Node* parent = nullptr) {
        Layer* layer = Layer::create();
        (parent ? parent : scene)->addChild(layer, z);
        auto* l = EventListenerTouchOneByOne::create();
        // Swallowing works only together with a claim: a listener that returns false passes the
        // touch on whatever this flag says.
        l->setSwallowTouches(swallow);
        // The name and the answer are captured by value because the listener outlives this call.
        // Only this callback logs the touch id.
        l->onTouchBegan = [this, name, claim](Touch* t, Event*) {
            log.push_back(name + ".began" + std::to_string(t->getID()));
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
        // Ties the listener to the layer: its turn follows the layer's draw order, and it is
        // paused whenever the layer is not running.
        dispatcher()->addEventListenerWithSceneGraphPriority(l, layer);
        return l;
    }
    static EventDispatcher* dispatcher() { return Director::getInstance().getEventDispatcher(); }
    using Log = std::vector<std::string>;
    // The swap leaves the member empty for the next round of events.
    Log take() {
        Log out;
        out.swap(log);
        return out;
    }

    Scene* scene = nullptr;
    Log log;
};

// The layer with the higher z is drawn later and so is asked first. Its claim swallows the touch,
// and back hears nothing at all, not even the began.
TEST_F(CoreInputTest, TopmostClaimsAndSwallows) {
    touchLayer("back", 0, true, true);
    touchLayer("front", 5, true, true);
    dispatcher()->dispatchTouchBegan(1, {10, 10});
    dispatcher()->dispatchTouchMoved(1, {12, 10});
    dispatcher()->dispatchTouchEnded(1, {12, 10});
    EXPECT_EQ(take(), (Log{"front.began1", "front.moved", "front.ended"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(CoreInputTest, UnclaimedTouchesFallThroughAndOnlyTheClaimerFollows) {
    touchLayer("back", 0, true, true);
    touchLayer("front", 5, false, true);  // Declines: not swallowed, not followed.
    dispatcher()->dispatchTouchBegan(1, {0, 0});
    dispatcher()->dispatchTouchMoved(1, {1, 0});
    dispatcher()->dispatchTouchCancelled(1, {1, 0});
    EXPECT_EQ(take(), (Log{"front.began1", "back.began1", "back.moved", "back.cancelled"}));
}

// Without swallowing, both listeners claim touch 3, and the end reaches them front to back, in the
// same order as the began.
TEST_F(CoreInputTest, ClaimsWithoutSwallowingAreSharedInOrder) {
    touchLayer("back", -1, true, false);
    touchLayer("front", 1, true, false);
    dispatcher()->dispatchTouchBegan(3, {0, 0});
    dispatcher()->dispatchTouchEnded(3, {0, 0});
    EXPECT_EQ(take(), (Log{"front.began3", "back.began3", "front.ended", "back.ended"}));
}

// The scene draws sibling, outerBelow, outer, outerTop; touches go the other way round. Every
// callback declines, so the touch passes through the whole list and the log shows the complete
// order.
TEST_F(CoreInputTest, OrderFollowsTheDrawOrderOfNestedNodes) {
    // outer (z 1) holds inner (z -1, drawn before outer) and top (z 2); sibling at z 0.
    Layer* outer = Layer::create();
    // A z value counts only among siblings. outerBelow has -1 and sibling has 0, yet outerBelow is
    // asked first, because everything inside outer is drawn after sibling.
    scene->addChild(outer, 1);
    touchLayer("sibling", 0, false, false);
    touchLayer("outerBelow", -1, false, false, outer);
    touchLayer("outerTop", 2, false, false, outer);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("outer");
        return false;
    };
    // Registered after the listeners of both children but called between them, so the order does
    // not come from registration.
    dispatcher()->addEventListenerWithSceneGraphPriority(l, outer);
    // Fixed priorities go around the scene graph: below 0 first, above 0 last.
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed-1");
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(first, -1);
    auto* last = EventListenerTouchOneByOne::create();
    last->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("fixed+1");
        return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(last, 1);
    dispatcher()->dispatchTouchBegan(1, {0, 0});
    EXPECT_EQ(take(), (Log{"fixed-1", "outerTop.began1", "outer", "outerBelow.began1",
                           "sibling.began1", "fixed+1"}));
}

TEST_F(CoreInputTest, ListenersOfNodesNotRunningAreSkipped) {
    // Has no parent yet, so it is not running, and its listener stays registered but paused.
    Layer* offstage = Layer::create();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("offstage");
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, offstage);
    dispatcher()->dispatchTouchBegan(1, {0, 0});
    dispatcher()->dispatchTouchEnded(1, {0, 0});
    EXPECT_TRUE(take().empty());
    // Adding the layer to a running scene enters it at once, which resumes the listener without a
    // new registration.
    scene->addChild(offstage);
    dispatcher()->dispatchTouchBegan(2, {0, 0});
    EXPECT_EQ(take(), (Log{"offstage"}));
    // Leaving the scene pauses it even while it holds a claim.
    offstage->removeFromParentAndCleanup(false);
    // Nobody hears this end, but the dispatcher must still forget the touch, or it would count as
    // down from here on.
    dispatcher()->dispatchTouchEnded(2, {0, 0});
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

// A reset (or the end of a run) leaves no touch down: the claimers hear a cancel, and a
// touch that no dispatch can end any more (input switched off) goes without calls.
TEST_F(CoreInputTest, AResetCancelsTheTouchesStillDown) {
    touchLayer("back", 0, true, true);
    dispatcher()->dispatchTouchBegan(1, {10, 10});
    dispatcher()->dispatchTouchBegan(2, {20, 10});
    EXPECT_EQ(take(), (Log{"back.began1", "back.began2"}));
    // One listener had claimed two touches, so it hears two cancels, one for each.
    director().reset();
    EXPECT_EQ(take(), (Log{"back.cancelled", "back.cancelled"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);

    // The reset let go of the old scene, so the member needs a new running one before touchLayer
    // adds to it.
    scene = Scene::create();
    director().runWithScene(scene);
    frames(1);
    touchLayer("next", 0, true, true);
    dispatcher()->dispatchTouchBegan(3, {0, 0});
    // A disabled dispatcher delivers nothing, so the reset drops touch 3 without a cancel, and the
    // log below ends with the began.
    dispatcher()->setEnabled(false);
    director().reset();
    dispatcher()->setEnabled(true);
    EXPECT_EQ(take(), (Log{"next.began3"}));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(CoreInputTest, TouchLocationsAndIdentity) {
    std::vector<Touch*> seen;
    Vec2 start, prev, delta;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t);
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        seen.push_back(t);
        start = t->getStartLocation();
        prev = t->getPreviousLocation();
        delta = t->getDelta();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    dispatcher()->dispatchTouchBegan(4, {10, 20});
    dispatcher()->dispatchTouchBegan(5, {100, 200});
    dispatcher()->dispatchTouchMoved(4, {15, 30});
    dispatcher()->dispatchTouchMoved(4, {16, 35});
    ASSERT_EQ(seen.size(), 4u);
    // The entries are touch 4 began, touch 5 began and two moves of touch 4. One object serves a
    // touch from began to end, so a listener may use the pointer to tell touches apart.
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[3]->getLocation(), Vec2(16, 35));
    // These values come from the second move: the start stays at the began, the previous location
    // is that of the first move, and the delta is (16 - 15, 35 - 30) = (1, 5).
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(prev, Vec2(15, 30));
    EXPECT_EQ(delta, Vec2(1, 5));
    // Moves of a touch that never began are dropped.
    dispatcher()->dispatchTouchMoved(9, {0, 0});
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(CoreInputTest, RemovingAndAddingListenersInsideCallbacksIsSafe) {
    auto* back = touchLayer("back", 0, true, true);
    Layer* frontLayer = Layer::create();
    scene->addChild(frontLayer, 5);
    auto* front = EventListenerTouchOneByOne::create();
    // Captures by reference, so that the callback can use front and back to remove them. The
    // locals must outlive the dispatches that reach it.
    front->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("front");
        // Remove ourselves and the listener behind, then add a new one.
        dispatcher()->removeEventListener(front);
        // back is already in line for this touch, and front declines it, so only the removal keeps
        // back from being called.
        dispatcher()->removeEventListener(back);
        // At z 9 this layer lies above front, but a listener added during a dispatch takes no part
        // in it.
        touchLayer("late", 9, true, true);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(front, frontLayer);
    dispatcher()->dispatchTouchBegan(1, {0, 0});
    EXPECT_EQ(take(), (Log{"front"}));  // back is gone; late joins next time.
    // Touch 1 found no claimer, so ending it adds nothing to the log.
    dispatcher()->dispatchTouchEnded(1, {0, 0});
    dispatcher()->dispatchTouchBegan(2, {0, 0});
    EXPECT_EQ(take(), (Log{"late.began2"}));

    // A callback that removes its own node from the scene.
    Layer* doomed = Layer::create();
    scene->addChild(doomed, 20);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [doomed](Touch*, Event*) {
        doomed->removeFromParent();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, doomed);
    std::size_t before = dispatcher()->getListenerCount();
    // doomed lies at z 20, above late at 9. It declines after leaving the scene, and the touch
    // still goes on to late.
    dispatcher()->dispatchTouchBegan(3, {0, 0});
    EXPECT_EQ(take(), (Log{"late.began3"}));
    EXPECT_EQ(dispatcher()->getListenerCount(),
              before);  // The node is alive until the pool drains,
    // The frame drains the pool, which held the last reference to the removed layer.
    frames(1);
    EXPECT_EQ(dispatcher()->getListenerCount(), before - 1);  // then its listener goes with it.
}

TEST_F(CoreInputTest, MouseAndKeyboardReachTheirListeners) {
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseMove = [this](EventMouse* e) {
        // Cursor positions are cast to int so that the log text has no decimals.
        log.push_back("move " + std::to_string(int(e->getCursorX())) + "," +
                      std::to_string(int(e->getCursorY())));
    };
    mouse->onMouseDown = [this](EventMouse* e) {
        log.push_back("down " + std::to_string(int(e->getMouseButton())));
    };
    mouse->onMouseScroll = [this](EventMouse* e) {
        log.push_back("scroll " + std::to_string(int(e->getScrollY())));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(mouse, scene);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode k, Event*) {
        log.push_back("press " + std::to_string(static_cast<int>(k)));
    };
    keys->onKeyReleased = [this](KeyCode k, Event*) {
        log.push_back("release " + std::to_string(static_cast<int>(k)));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);

    dispatcher()->dispatchMouseMove(300, 40);
    dispatcher()->dispatchMouseDown(1, 2, MouseButton::BUTTON_RIGHT);
    dispatcher()->dispatchMouseScroll(0, 0, 0, -3);
    dispatcher()->dispatchKeyPressed(KeyCode::KEY_ESCAPE);
    dispatcher()->dispatchKeyReleased(KeyCode::KEY_LOWER_Z);
    // The numbers are the enum values: 1 for the right button, 6 for escape and 149 for the small
    // z. The scroll entry shows the last argument, the vertical amount.
    EXPECT_EQ(take(), (Log{"move 300,40", "down 1", "scroll -3", "press 6", "release 149"}));
}

// Digits and letters are contiguous runs, so the ends of each fix the rest: 76 + 9 = 85, 93 + 25 =
// 118 and 124 + 25 = 149. Escape and back share the number 6, so a listener cannot tell them
// apart.
TEST(CoreKeyCodeTest, NumbersMatchTheTable) {
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_ESCAPE), 6);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_0), 76);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_9), 85);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_A), 93);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_M), 105);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_Z), 118);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_LOWER_A), 124);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_LOWER_Z), 149);
    // Space has to lie outside those runs, or a range check for digits or letters would take it
    // for one.
    int space = static_cast<int>(KeyCode::KEY_SPACE);
    EXPECT_FALSE((space >= 76 && space <= 85) || (space >= 93 && space <= 118) ||
                 (space >= 124 && space <= 149));
}

}  // namespace
}  // namespace eng::test
