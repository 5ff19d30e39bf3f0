/*
 * Exercises nodes from child order and reference counts through transforms and drawing to
 * scheduled updates and actions. Small node types count their updates or record their draws;
 * drawing is tested by calling visit() directly, updates by running frames. The pool holds a node
 * from create() only until the end of the frame, after which a parent or another owner has to keep
 * it. Updates and actions advance only while the node is in the running scene, so those tests
 * start one first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/actions/MoveActions.h"
#include "platform/scene/ClippingRectangleNode.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "tests/platform_core/CoreFixture.h"

namespace eng::test {
namespace {

void expectNear(const Vec2& got, const Vec2& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

using CoreNodeTest = CoreTest;

// Reads the child list as it stands, with no visit or frame before it, so the tests also show that
// the list is sorted as soon as a child is added or moved.
std::vector<int> tagsOf(const Node* n) {
    std::vector<int> tags;
    for (const Node* c : n->getChildren()) tags.push_back(c->getTag());
    return tags;
}

TEST_F(CoreNodeTest, ChildrenOrderByLocalZThenArrival) {
    Node* parent = Node::create();
    // (z, tag) in arrival order.
    const int adds[][2] = {{0, 1}, {-1, 2}, {0, 3}, {5, 4}, {-1, 5}, {0, 6}};
    for (const auto& a : adds) parent->addChild(Node::create(), a[0], a[1]);
    // Grouped by z: 2 and 5 at -1, then 1, 3 and 6 at 0, then 4 at 5.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 1, 3, 6, 4}));

    // A re-ordered child becomes the last arrival of its new z.
    parent->getChildByTag(1)->setLocalZOrder(0);
    // Setting the same z again is not a no-op: tag 1 stays at 0 but moves behind 3 and 6.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 3, 6, 1, 4}));
    parent->reorderChild(parent->getChildByTag(4), -1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 4, 3, 6, 1}));
}

TEST_F(CoreNodeTest, TagsDefaultAndFirstMatchWins) {
    Node* parent = Node::create();
    Node* a = Node::create();
    EXPECT_EQ(a->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(a->getTag(), -1);
    Node* b = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    // Removes only the first match, so the second child with tag 7 is found next.
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), b);
}

TEST_F(CoreNodeTest, ParentRetainsChildrenAndRemovalReleases) {
    Node* parent = Node::create();
    // The frame below empties the pool, which would otherwise free the parent.
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    // One reference belongs to the pool and one to the parent.
    EXPECT_EQ(child->getReferenceCount(), 2u);
    EXPECT_EQ(child->getParent(), parent);
    frames(1);  // The pool lets go; the parent keeps it.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    // Keeps the child alive through the removal; the count of 1 after it is this reference.
    child->retain();
    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // A node with a parent cannot be added twice.
    parent->addChild(child);
    Node* other = Node::create();
    // The call is refused and the child stays where it was. To move a node, remove it from its old
    // parent first.
    other->addChild(child);
    EXPECT_EQ(child->getParent(), parent);
    // The parent still holds the child here; releasing the parent then frees both.
    child->release();
    parent->release();
}

TEST_F(CoreNodeTest, TransformMatchesHandComputedPoints) {
    Node* n = Node::create();
    n->setPosition(100, 50);
    n->setAnchorPoint({0.5f, 0.5f});
    n->setContentSize(Size(40, 20));
    n->setScale(2);
    n->setRotation(90);
    // local -> minus anchor (20, 10) -> times 2 -> quarter turn clockwise (x, y) -> (y, -x)
    // -> plus position.
    expectNear(n->convertToWorldSpace({0, 0}), {80, 90});
    // Traced: (40, 20) -> (20, 10) -> (40, 20) -> (20, -40) -> (120, 10).
    expectNear(n->convertToWorldSpace({40, 20}), {120, 10});
    expectNear(n->convertToWorldSpace({40, 0}), {80, 10});
    // The AR forms measure from the anchor point, so (0, 0) is the node's position itself.
    expectNear(n->convertToWorldSpaceAR({0, 0}), {100, 50});
    expectNear(n->convertToNodeSpace({120, 10}), {40, 20});
    expectNear(n->convertToNodeSpaceAR({100, 50}), {0, 0});

    // The scaled size of 80x40 is turned on its side to 40x80, and the corners lie between (80,
    // 10) and (120, 90).
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 80, 1e-3f);
    EXPECT_NEAR(box.origin.y, 10, 1e-3f);
    EXPECT_NEAR(box.size.width, 40, 1e-3f);
    EXPECT_NEAR(box.size.height, 80, 1e-3f);
}

TEST_F(CoreNodeTest, WorldTransformChainsParents) {
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(0.5f);
    Node* child = Node::create();
    child->setPosition(100, 50);
    // Only x is scaled, so 2 becomes 2 * 3 + 100 = 106 while y becomes 2 + 50 = 52.
    child->setScaleX(3);
    parent->addChild(child);
    // (2, 2) -> child (106, 52) -> parent (10 + 53, 20 + 26)
    expectNear(child->convertToWorldSpace({2, 2}), {63, 46});
    expectNear(child->convertToNodeSpace({63, 46}), {2, 2});
    // Moving the parent moves the child's world points.
    parent->setPositionX(0);
    // Nothing was changed on the child itself, so a world transform kept from the calls above
    // would give the wrong point.
    expectNear(child->convertToWorldSpace({2, 2}), {53, 46});
}

TEST_F(CoreNodeTest, LayersAndScenesPlaceTheirCornerWhateverTheAnchor) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    layer->setPosition(30, 40);
    // An ordinary node of this size with an anchor of (0.5, 0.5) would put its corner at (30 -
    // 384, 40 - 512) instead.
    expectNear(layer->convertToWorldSpace({0, 0}), {30, 40});
    layer->setAnchorPoint({0, 0});
    expectNear(layer->convertToWorldSpace({0, 0}), {30, 40});
    // The anchor is still the pivot of scale.
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setScale(0.5f);
    // (384, 512) is the centre of the layer and so the fixed point of the scaling: it stays where
    // it was at full size.
    expectNear(layer->convertToWorldSpace({384, 512}), {30 + 384, 40 + 512});
    Scene* scene = Scene::create();
    scene->setPosition(5, 6);
    expectNear(scene->convertToWorldSpace({0, 0}), {5, 6});
    // The clipping node is a real node type found by dynamic_cast.
    Node* clip = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
    EXPECT_NE(dynamic_cast<ClippingRectangleNode*>(clip), nullptr);
    EXPECT_EQ(dynamic_cast<ClippingRectangleNode*>(clip)->getClippingRegion(), Rect(0, 0, 10, 10));
}

// Records each draw and the transform it was given.
struct Recorder : Node {
    ENG_CREATE_FUNC(Recorder)
    static std::vector<std::string>* log;
    void draw(Renderer*, const Mat4& transform, uint32_t flags) override {
        log->push_back(getName());
        lastTransform = transform;
        lastFlags = flags;
    }
    Mat4 lastTransform;
    uint32_t lastFlags = 0;
};
// Shared by all recorders, so one list shows the order across a whole tree. draw() writes through
// it without a check, so a test points it at its own vector before visiting and clears it before
// that vector goes away.
std::vector<std::string>* Recorder::log = nullptr;

// Overrides the node-to-parent transform: a fixed shift of (1000, 0).
struct Shifted : Recorder {
    ENG_CREATE_FUNC(Shifted)
    const Mat4& getNodeToParentTransform() const override { return shift; }
    // A member, because the override returns a reference that has to stay valid after the call.
    Mat4 shift = Mat4::translation(1000, 0);
};

TEST_F(CoreNodeTest, VisitDrawsBelowZeroThenSelfThenTheRestAndSkipsHidden) {
    std::vector<std::string> log;
    Recorder::log = &log;
    Recorder* root = Recorder::create();
    root->setName("root");
    const struct {
        const char* name;
        int z;
    } kids[] = {{"z1", 1}, {"z-2", -2}, {"z0", 0}, {"z-1", -1}, {"hidden", -5}};
    for (const auto& k : kids) {
        Recorder* r = Recorder::create();
        r->setName(k.name);
        root->addChild(r, k.z);
    }
    Recorder* grandchild = Recorder::create();
    // Visible itself, but its parent is hidden, and visiting stops there.
    grandchild->setName("under-hidden");
    root->getChildByName("hidden")->addChild(grandchild);
    root->getChildByName("hidden")->setVisible(false);

    // A null renderer is enough here, since the recorders never touch it. hidden has the lowest z
    // and would lead the log if it were drawn.
    root->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"z-2", "z-1", "root", "z0", "z1"}));
    Recorder::log = nullptr;
}

TEST_F(CoreNodeTest, VisitUsesTheVirtualTransformAndFlagsChanges) {
    std::vector<std::string> log;
    Recorder::log = &log;
    Node* root = Node::create();
    root->setPosition(0, 5);
    Shifted* s = Shifted::create();
    s->setPosition(1, 1);  // Ignored by the override.
    root->addChild(s);
    Recorder* inner = Recorder::create();
    inner->setPosition(2, 0);
    s->addChild(inner);

    root->visit(nullptr, Mat4::IDENTITY, 0);
    // (0, 5) from the root plus the shift of (1000, 0). With the node's own position of (1, 1)
    // added, the point would be (1001, 6).
    expectNear(s->lastTransform.transformPoint({0, 0}), {1000, 5});
    expectNear(inner->lastTransform.transformPoint({0, 0}), {1002, 5});
    EXPECT_TRUE(inner->lastFlags & Node::FLAGS_TRANSFORM_DIRTY);

    // Nothing changed since the first visit, so the dirty flag must be gone.
    root->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_FALSE(inner->lastFlags & Node::FLAGS_TRANSFORM_DIRTY);
    root->setPositionY(6);  // A parent's change reaches the children's flags.
    root->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_TRUE(inner->lastFlags & Node::FLAGS_TRANSFORM_DIRTY);
    expectNear(inner->lastTransform.transformPoint({0, 0}), {1002, 6});
    Recorder::log = nullptr;
}

TEST_F(CoreNodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 = 64.25, kept as 64. The child's own opacity is left as it was set.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getOpacity(), 128);
    parent->setOpacity(255);
    // Back to exactly 128: the displayed value is worked out from the child's own opacity, not
    // from the last displayed 64, so rounding does not build up.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(255, 255, 255));
    // Each channel is multiplied on its own, and a white child shows the parent's colour
    // unchanged.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

struct Ticker : Node {
    ENG_CREATE_FUNC(Ticker)
    void update(float) override { ++ticks; }
    int ticks = 0;
};

TEST_F(CoreNodeTest, UpdatesActionsWaitForOnEnterAndPauseOnExit) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    Ticker* t = Ticker::create();
    // Both the update and the action are accepted before the node is in a scene, but they are held
    // until onEnter.
    t->scheduleUpdate();
    t->runAction(MoveBy::create(1.0f, {60, 0}));
    frames(3);
    EXPECT_EQ(t->ticks, 0);  // Not in the running scene yet.
    EXPECT_EQ(t->getPositionX(), 0);
    EXPECT_FALSE(t->isRunning());

    scene->addChild(t);
    // Adding to a running scene enters the node at once; no frame is needed.
    EXPECT_TRUE(t->isRunning());
    frames(3);
    EXPECT_EQ(t->ticks, 3);
    // The action covers 60 points in a second, about one per frame. Only the direction is checked,
    // not the exact distance.
    EXPECT_GT(t->getPositionX(), 0);

    // Without clean-up, the schedules survive and resume when the node comes back.
    t->retain();
    t->removeFromParentAndCleanup(false);
    EXPECT_FALSE(t->isRunning());
    float x = t->getPositionX();
    frames(2);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_EQ(t->getPositionX(), x);
    scene->addChild(t);
    frames(1);
    // One more tick after the return, and none for the two frames spent outside.
    EXPECT_EQ(t->ticks, 4);
    EXPECT_GT(t->getPositionX(), x);

    // With clean-up, nothing is left.
    t->removeFromParentAndCleanup(true);
    // Entering again has nothing to resume, so the count stays at 4.
    scene->addChild(t);
    frames(2);
    EXPECT_EQ(t->ticks, 4);
    EXPECT_EQ(t->getNumberOfRunningActions(), 0u);
    t->release();
}

// Removes (and so frees) a victim from inside its own update.
struct Killer : Node {
    ENG_CREATE_FUNC(Killer)
    Node* victim = nullptr;
    void update(float) override {
        // The scene holds the last reference, so this call destroys the victim. The pointer is
        // cleared right after, as it must not be used again.
        if (victim) victim->removeFromParent();
        victim = nullptr;
    }
};

TEST_F(CoreNodeTest, ANodeFreedByAnEarlierUpdateIsNotCalledLater) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    frames(1);  // The pool empties: the scene holds the only references below.
    Killer* killer = Killer::create();
    Ticker* victim = Ticker::create();
    scene->addChild(killer);
    scene->addChild(victim);
    // Lower priorities update first, so the killer runs before the victim in each frame.
    killer->scheduleUpdateWithPriority(-1);
    victim->scheduleUpdateWithPriority(0);
    frames(1);  // The pool drops its references at the end of this frame.
    EXPECT_EQ(victim->ticks, 1);
    killer->victim = victim;
    frames(1);  // Freed inside the killer's update, before its own turn.
    // The victim can no longer be read, so the child count stands in for its tick count.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // Another frame shows that the scheduler kept no entry for the freed node.
    frames(1);
}

TEST_F(CoreNodeTest, CleanupRecursesIntoChildren) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    frames(1);
    Node* parent = Node::create();
    Ticker* kid = Ticker::create();
    parent->addChild(kid);
    scene->addChild(parent);
    kid->scheduleUpdate();
    kid->runAction(MoveBy::create(5.0f, {1, 0}));
    // Only the parent is removed. The kid stays its child, yet loses its update and its action as
    // well. No frame has run since they were created, so the pool still keeps both nodes readable.
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(director().getScheduler()->isUpdateScheduled(kid));
    EXPECT_EQ(kid->getNumberOfRunningActions(), 0u);
}

TEST_F(CoreNodeTest, DestroyedNodesLeaveNoScheduleBehind) {
    // Made with new, so the pool has no part in it: the only reference is ours, and the release
    // below destroys the node at once.
    Ticker* t = new Ticker();
    t->scheduleUpdateWithPriority(3);
    EXPECT_TRUE(director().getScheduler()->isUpdateScheduled(t));
    // Used only as a key to ask the scheduler with; the object behind it is gone by then.
    void* address = t;
    t->release();
    EXPECT_FALSE(director().getScheduler()->isUpdateScheduled(address));
    // Would call into freed memory if the paused entry had survived and were run.
    frames(1);
}

}  // namespace
}  // namespace eng::test
