/*
 * Checks what actions do to a node when frames of a fixed step drive them through a running scene.
 * Each test starts one or more actions on a node, advances a counted number of frames and compares
 * the node's position, scale, opacity or other state with values worked out by hand. Because the
 * first frame after a start is time 0, n frames reach (n - 1) * 0.125 s, and every frame count
 * below depends on that. The later tests turn to control and lifetime: pausing, stopping, removal
 * during an action and reference counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/actions/Actions.h"
#include "platform/scene/Scene.h"
#include "tests/platform_core/CoreFixture.h"

namespace eng::test {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Actions run on a node in a running scene, over frames of 0.125 s (exact in binary).
class CoreActionTest : public CoreTest {
  protected:
    static constexpr float kStep = 0.125f;

    // The frame run here passes before the node exists, so it never counts towards an action's
    // time in a test.
    void SetUp() override {
        CoreTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        frames(1, kStep);
        node = Node::create();
        scene->addChild(node);
    }
    // The first frame after runAction counts as time 0; each later one adds kStep.
    static void run(int n) { frames(n, kStep); }

    // Both are plain pointers that own nothing. The scene's reference keeps the node alive once
    // the autorelease pool has let go of it.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(CoreActionTest, MoveByFollowsTheLinearFormula) {
    node->setPosition(10, 20);
    node->runAction(MoveBy::create(1.0f, {80, -40}));
    for (int frame = 1; frame <= 10; ++frame) {
        run(1);
        // Frame 5 gives t = 4 * 0.125 = 0.5, so the node is at (50, 0). Frame 9 reaches t = 1, and
        // the clamp makes frame 10 check that nothing moves past the end.
        float t = std::min(1.0f, (frame - 1) * kStep / 1.0f);
        EXPECT_FLOAT_EQ(node->getPositionX(), 10 + 80 * t) << frame;
        EXPECT_FLOAT_EQ(node->getPositionY(), 20 - 40 * t) << frame;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);  // Done after frame 9 (t = 1).
}

TEST_F(CoreActionTest, ToActionsStartFromWhereTheNodeIsAtTheStart) {
    node->setPosition(100, 0);
    node->setScale(2);
    node->setRotation(350);
    node->setOpacity(200);
    node->setColor(Color3B(0, 100, 200));
    node->runAction(MoveTo::create(0.5f, {0, 0}));
    node->runAction(ScaleTo::create(0.5f, 1.0f, 3.0f));
    node->runAction(RotateTo::create(0.5f, 10));  // 20 degrees the short way, not -340.
    node->runAction(FadeTo::create(0.5f, 100));
    node->runAction(TintTo::create(0.5f, 100, 100, 100));
    run(3);  // t = 0.5
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.5f);
    // The angle is not wrapped into 0 to 360: halfway it is 350 + 10 = 360, and at the end 370
    // rather than 10.
    EXPECT_FLOAT_EQ(node->getRotation(), 360);
    EXPECT_EQ(node->getOpacity(), 150);
    // Each channel is interpolated on its own: red rises from 0 to 100, green is already at its
    // target and blue falls from 200 to 100.
    EXPECT_EQ(node->getColor(), Color3B(50, 100, 150));
    run(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), 370);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, ByActionsScaleRotateJumpAndFadeInOut) {
    node->setScale(2);
    node->runAction(ScaleBy::create(0.25f, 3));
    node->runAction(RotateBy::create(0.25f, -90));
    node->runAction(JumpBy::create(0.25f, {40, 0}, 10, 1));
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.25f));
    run(2);  // t = 0.5: the top of the hop, 4h * 0.5 * 0.5 = h.
    // The factor multiplies the starting scale, so the target is 2 * 3 = 6 and the halfway point
    // is 2 + 4 * 0.5 = 4.
    EXPECT_FLOAT_EQ(node->getScaleX(), 4);
    EXPECT_FLOAT_EQ(node->getRotation(), -45);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_FLOAT_EQ(node->getPositionY(), 10);
    // Half of 255 is 127.5, and the fraction is dropped, not rounded up.
    EXPECT_EQ(node->getOpacity(), 127);
    run(1);
    EXPECT_FLOAT_EQ(node->getScaleX(), 6);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0);
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(FadeOut::create(0.25f));
    run(3);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(CoreActionTest, SequenceRunsInOrderAndCallsBackOnce) {
    std::vector<float> calls;
    node->runAction(Sequence::create({MoveBy::create(0.5f, {40, 0}), CallFunc::create([&] {
                                          // Recording the position, not just a count, shows the
                                          // order: a value of 40 means the move had made its last
                                          // update before the call.
                                          calls.push_back(node->getPositionX());
                                      }),
                                      DelayTime::create(0.25f), MoveTo::create(0.25f, {0, 0})}));
    run(3);  // t = 0.25 s
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_TRUE(calls.empty());
    run(2);  // 0.5 s: the move is complete and the call-back has fired with it.
    EXPECT_FLOAT_EQ(node->getPositionX(), 40);
    EXPECT_EQ(calls, (std::vector<float>{40}));
    run(2);  // 0.75 s: the delay ends, the MoveTo starts from 40.
    EXPECT_FLOAT_EQ(node->getPositionX(), 40);
    // At 0.875 s the MoveTo is halfway from 40 to 0. Had it taken its start when the sequence
    // began, at x = 0, the node would not be at 20.
    run(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    run(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    // Extra frames after the end at 1 s, to show that the call-back does not fire again.
    run(3);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, InstantsAtTheStartOfASequenceRunOnTheFirstFrame) {
    node->setVisible(false);
    Node* seen = nullptr;
    node->runAction(Sequence::create(
        {Show::create(), CallFuncN::create([&](Node* n) { seen = n; }), Place::create({7, 8})}));
    // None of the three takes any time, so one frame must run them all and also finish the
    // sequence.
    run(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(seen, node);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, SpawnRunsTogetherAndLastsAsTheLongest) {
    int called = 0;
    node->runAction(Spawn::create({MoveBy::create(1.0f, {80, 0}), ScaleTo::create(0.5f, 3.0f),
                                   CallFunc::create([&] { ++called; })}));
    run(3);  // 0.25 s
    EXPECT_FLOAT_EQ(node->getPositionX(), 20);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);  // Half of the 0.5 s scale from 1 to 3.
    EXPECT_EQ(called, 1);
    // The finished scale holds its end value while the move goes on: 80 * 0.625 = 50.
    run(3);  // 0.625 s: the scale is finished
    EXPECT_FLOAT_EQ(node->getScaleX(), 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    run(4);
    EXPECT_FLOAT_EQ(node->getPositionX(), 80);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, RepeatRestartsTheInnerActionFromTheNewStart) {
    node->runAction(Repeat::create(MoveBy::create(0.5f, {10, 0}), 3));
    run(4);  // 0.375 s of round 1
    EXPECT_FLOAT_EQ(node->getPositionX(), 7.5f);
    // Round 2 starts from x = 10, where round 1 ended, so a quarter of it gives 10 + 2.5.
    run(2);  // 0.625 s: round 2 at a quarter
    EXPECT_FLOAT_EQ(node->getPositionX(), 12.5f);
    run(7);  // 1.5 s and beyond
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, RepeatForeverCarriesTheOvershootIntoTheNextRound) {
    // Rounds of 0.3 s with steps of 0.125 s: at 0.375 s the second round is 0.075 s in.
    auto* forever = RepeatForever::create(MoveBy::create(0.3f, {30, 0}));
    node->runAction(forever);
    run(4);
    EXPECT_NEAR(node->getPositionX(), 30 + 30 * 0.075f / 0.3f, 1e-4f);
    // 28 frames reach 27 * 0.125 = 3.375 s, and 11 rounds take 3.3 s. If the excess were dropped
    // at each restart, a round would last 0.375 s and the node would be only at 270. The tolerance
    // is there because 0.3 is not exact in binary.
    run(24);  // 3.375 s: 11 rounds and 0.075 s.
    EXPECT_NEAR(node->getPositionX(), 11 * 30 + 7.5f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NE(dynamic_cast<MoveBy*>(forever->getInnerAction()), nullptr);
}

TEST_F(CoreActionTest, RepeatForeverOfASequenceCallsBackOncePerRound) {
    int rounds = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; })})));
    // The call-back takes no time and sits right on the round boundary, so this catches it being
    // skipped or fired twice there.
    run(9);  // 1 s: rounds end at 0.25, 0.5, 0.75 and 1.0 s.
    EXPECT_EQ(rounds, 4);
    run(2);
    EXPECT_EQ(rounds, 5);
}

TEST_F(CoreActionTest, EasingBendsTime) {
    struct Case {
        // A plain function pointer, which lambdas without captures convert to. They spell out the
        // return type because one deduced as, say, EaseIn* would not match.
        ActionInterval* (*make)(ActionInterval*);
        float expected;  // The eased fraction at t = 0.5.
    };
    // The back and elastic curves overshoot: at t = 0.5 they give about 1.0877 and 1.0156, so the
    // node is beyond 100. The bounce gives 0.765625.
    const Case cases[] = {
        {[](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }, 0.25f},
        {[](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); },
         std::sqrt(0.5f)},
        {[](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 3); }, 0.5f},
        {[](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); },
         1 - std::cos(kPi / 4)},
        {[](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); },
         std::sin(kPi / 4)},
        {[](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); }, 0.5f},
        {[](ActionInterval* a) -> ActionInterval* { return EaseExponentialOut::create(a); },
         1 - std::pow(2.0f, -5.0f)},
        // u = -0.5: u^2 ((s + 1) u + s) + 1 with s = 1.70158
        {[](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); },
         0.25f * (2.70158f * -0.5f + 1.70158f) + 1},
        {[](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a, 0.3f); },
         std::pow(2.0f, -5.0f) * std::sin((0.5f - 0.075f) * 2 * kPi / 0.3f) + 1},
        {[](ActionInterval* a) -> ActionInterval* { return EaseBounceOut::create(a); },
         7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
    };
    for (const Case& c : cases) {
        // A new node for each case, so that every move starts from x = 0.
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(c.make(MoveBy::create(1.0f, {100, 0})));
        run(5);  // 0.5 s
        EXPECT_NEAR(n->getPositionX(), 100 * c.expected, 1e-3f);
        run(5);
        // Every curve must land on the full distance. For the exponential one, the bare formula 1
        // - 2^(-10t) would stop at about 99.9, outside the tolerance.
        EXPECT_NEAR(n->getPositionX(), 100, 1e-3f);
        n->removeFromParent();
    }
}

TEST_F(CoreActionTest, BlinkTogglesAndRestoresVisibility) {
    node->runAction(Blink::create(1.0f, 2));
    // Slices of 0.5 s: shown only in the second half of each (fraction of slice > 0.5).
    // Times 0, .125, ..., .875 s.
    const bool expected[] = {false, false, false, true, false, false, false, true};
    // At i = 2 the fraction is 0.25 / 0.5 = 0.5, which is not above 0.5, so the node is still
    // hidden. At i = 3 it is 0.75 and the node shows. At i = 4 the second slice begins.
    for (int i = 0; i < 8; ++i) {
        run(1);
        EXPECT_EQ(node->isVisible(), expected[i]) << i;
    }
    run(1);  // Done: the visibility from the start comes back.
    EXPECT_TRUE(node->isVisible());

    // Inside a sequence, the end of the blink also restores it before the next action.
    bool visibleAfterBlink = false;
    // The flag starts false, so it ends true only if the call-back ran and found the node visible.
    node->runAction(Sequence::create({Blink::create(0.5f, 1), CallFunc::create([&] {
                                          visibleAfterBlink = node->isVisible();
                                      })}));
    run(6);
    EXPECT_TRUE(visibleAfterBlink);
}

TEST_F(CoreActionTest, TagsPauseAndStop) {
    Action* a = MoveBy::create(1.0f, {100, 0});
    a->setTag(5);
    node->runAction(a);
    Action* b = RotateBy::create(1.0f, 90);
    b->setTag(6);
    node->runAction(b);
    EXPECT_EQ(node->getActionByTag(5), a);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    run(3);
    ActionManager* am = director().getActionManager();
    am->pauseTarget(node);
    run(4);
    // The paused frames add no time: x stays at the 0.25 s value, and the next frame continues to
    // 0.375 s, giving 37.5.
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    am->resumeTarget(node);
    run(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 37.5f);

    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    // Stopping leaves the node where it was, without a jump to the end. The rotation carries on
    // alone and reaches 0.5 s, since the pause held it back too.
    run(1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 37.5f);
    EXPECT_FLOAT_EQ(node->getRotation(), 45);
    node->stopAction(b);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, RemoveSelfAndCallbacksThatStopActionsAreSafe) {
    Node* child = Node::create();
    // Our own reference lets the child be inspected after RemoveSelf has taken it out of the
    // scene.
    child->retain();
    scene->addChild(child);
    child->runAction(Sequence::create({DelayTime::create(0.25f), RemoveSelf::create()}));
    // A call-back that stops every action of its node, itself included.
    node->runAction(Sequence::create(
        {CallFunc::create([&] { node->stopAllActions(); }), MoveBy::create(1, {100, 0})}));
    // Started before any frame runs, so the call-back on the first frame stops this move as well,
    // and y stays 0.
    node->runAction(MoveBy::create(1, {0, 100}));
    run(4);
    EXPECT_EQ(child->getParent(), nullptr);
    // A count of 1 means the scene, the pool and the finished action have all let go, leaving only
    // our reference.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    child->release();
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreActionTest, ActionsKeepTheirTargetAlive) {
    Node* lonely = Node::create();
    scene->addChild(lonely);
    run(1);  // The pool lets go: the scene holds the only reference.
    lonely->runAction(MoveBy::create(0.25f, {1, 0}));
    lonely->retain();
    // Passing false detaches the node without stopping its actions, which is why the action
    // manager still holds a reference.
    lonely->removeFromParentAndCleanup(false);
    EXPECT_EQ(lonely->getReferenceCount(), 2u);  // Ours and the action manager's.
    lonely->release();
    // After our release the action manager's reference is the only one left, so the node can be
    // used here just because its move is unfinished.
    scene->addChild(lonely);  // Still alive.
    run(4);
    EXPECT_FLOAT_EQ(lonely->getPositionX(), 1);
}

}  // namespace
}  // namespace eng::test
