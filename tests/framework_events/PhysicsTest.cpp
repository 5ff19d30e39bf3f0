/*
 * Runs the manager's Box2D world, its object ids and its map of sprite frames without a scene or a
 * running game. A counting subclass receives the contact hooks while the world is stepped by hand,
 * so a falling box can be followed from free fall through landing to lifting off. The sprite frame
 * test follows reference counts instead, to show when the manager takes and gives up its hold on a
 * frame.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/B2ContactListener.h"
#include "framework/GameManagerBase.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/sprites/SpriteFrame.h"

namespace evtest {
namespace {

// A manager that counts the contact hooks the listener calls.
class ContactCountingManager : public GameManagerBase {
  public:
    // These three give neutral answers, so that only the contact hooks below have an effect.
    bool IsGamePaused() override { return false; }
    void MoveToTrash(GameObject*) override {}
    void AddCollisionBox(CollisionBox*) override {}
    void OnBox2DBeginContact(b2Contact* c) override {
        ++begins;
        // Box2D owns the contact and destroys it once the bounding boxes of the two fixtures part,
        // so the test only compares the pointer with null, and does so while the box still rests.
        lastContact = c;
    }
    void OnBox2DEndContact(b2Contact*) override { ++ends; }
    void OnBox2DPreSolve(b2Contact*, const b2Manifold* m) override {
        ++preSolves;
        if (m) lastOldPointCount = m->pointCount;
    }
    void OnBox2DPostSolve(b2Contact*, const b2ContactImpulse* impulse) override {
        ++postSolves;
        // Only the first `count` entries of the impulse array are filled in, hence the check
        // before reading entry 0.
        if (impulse && impulse->count > 0)
            maxImpulse = std::max(maxImpulse, impulse->normalImpulses[0]);
    }

    int begins = 0, ends = 0, preSolves = 0, postSolves = 0;
    int lastOldPointCount = -1;
    float maxImpulse = 0.0f;
    b2Contact* lastContact = nullptr;
};

// Takes half sizes, as SetAsBox does: 0.5 by 0.5 makes a 1 x 1 box. The shape may live on the
// stack because CreateFixture clones it, and the world owns the returned body. The density gives a
// dynamic box its mass; a static body ignores it.
b2Body* AddBox(b2World* world, b2BodyType type, float x, float y, float halfW, float halfH) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(x, y);
    b2Body* body = world->CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(halfW, halfH);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.0f;
    fixture.friction = 0.3f;
    body->CreateFixture(&fixture);
    return body;
}

// The steps build on each other: the box has to land before the contact counts mean anything, and
// has to rest on the ground before lifting it can end a contact.
TEST(PhysicsTest, WorldStepsAndReportsContactsToTheHooks) {
    ContactCountingManager manager;
    manager.UpdateBox2DWorld(1.0f / 60.0f, 8, 3);  // no world yet: nothing
    EXPECT_EQ(manager.physicsWorld, nullptr);

    manager.CreateBox2DWorld(eng::Vec2(0.0f, -10.0f));
    ASSERT_NE(manager.physicsWorld, nullptr);
    ASSERT_NE(manager.contactListener, nullptr);
    b2World* world = manager.physicsWorld;
    // A second call must not replace the world, as the bodies and the pointer held here belong to
    // the first one; the gravity stays at -10 too.
    manager.CreateBox2DWorld(eng::Vec2(0.0f, 5.0f));  // the first world stays
    EXPECT_EQ(manager.physicsWorld, world);
    EXPECT_EQ(world->GetGravity().y, -10.0f);

    // A 1 x 1 box dropped from y = 4 onto a ground whose top is at y = 0.5.
    AddBox(world, b2_staticBody, 0.0f, 0.0f, 10.0f, 0.5f);
    b2Body* box = AddBox(world, b2_dynamicBody, 0.0f, 4.0f, 0.5f, 0.5f);
    // Free fall for 0.5 s: y = 4 - g t^2 / 2 within Box2D's semi-implicit Euler steps.
    for (int i = 0; i < 30; ++i) manager.UpdateBox2DWorld(1.0f / 60.0f, 8, 3);
    // After 30 steps the box's centre is near 2.75 and its bottom near 2.25, well above the
    // ground's top at 0.5.
    EXPECT_EQ(manager.begins, 0);
    EXPECT_NEAR(box->GetPosition().y, 4.0f - 0.5f * 10.0f * 0.25f, 0.05f);
    // The fall of 3 units takes about 0.77 s, or some 47 steps, so these 90 more cover the landing
    // and a long rest. Touching without a break counts as one begin, while the solve hooks are
    // called on each step the contact is solved. Box2D may put a resting body to sleep, which
    // stops those calls, so their counts are only checked against a lower bound.
    for (int i = 0; i < 90; ++i) manager.UpdateBox2DWorld(1.0f / 60.0f, 8, 3);
    EXPECT_EQ(manager.begins, 1);
    EXPECT_GT(manager.preSolves, 10);
    EXPECT_GT(manager.postSolves, 10);
    EXPECT_GT(manager.maxImpulse, 0.0f);
    ASSERT_NE(manager.lastContact, nullptr);
    // Resting on the ground: centre half a metre above its top (plus the contact slop).
    EXPECT_NEAR(box->GetPosition().y, 1.0f, 0.03f);

    // Lifted away, the contact ends.
    box->SetTransform(b2Vec2(0.0f, 10.0f), 0.0f);
    // Box2D skips contacts whose bodies are all asleep or static, so a sleeping box has to be
    // woken for the next step to notice the separation.
    box->SetAwake(true);
    manager.UpdateBox2DWorld(1.0f / 60.0f, 8, 3);
    EXPECT_EQ(manager.ends, 1);
}

// The counter starts at -1, one below the first id handed out, and each call moves it on by one.
TEST(PhysicsTest, GameObjectIdsStartAtZero) {
    ContactCountingManager manager;
    EXPECT_EQ(manager.nextGameObjectId, -1);
    EXPECT_EQ(manager.GenGameObjectUniqueId(), 0);
    EXPECT_EQ(manager.GenGameObjectUniqueId(), 1);
    EXPECT_EQ(manager.GenGameObjectUniqueId(), 2);
}

TEST(PhysicsTest, SpriteFramesAreMappedByTypeAndNameAndRetained) {
    ContactCountingManager manager;
    eng::SpriteFrame* a = eng::SpriteFrame::create("none.png", eng::Rect(0, 0, 4, 4));
    eng::SpriteFrame* b = eng::SpriteFrame::create("none.png", eng::Rect(4, 0, 4, 4));
    ASSERT_TRUE(a && b);
    a->retain();  // the test's own references, beside the pool's
    b->retain();
    // Taken from `a` but used for `b` as well: both frames went through the same create and
    // retain, so their counts start equal.
    const unsigned base = a->getReferenceCount();

    EXPECT_EQ(manager.GetSpriteFrameMappedByName("Enemy", "idle"), nullptr);
    manager.MapSpriteFrameByName("Enemy", "idle", a);
    EXPECT_EQ(a->getReferenceCount(), base + 1);
    EXPECT_EQ(manager.GetSpriteFrameMappedByName("Enemy", "idle"), a);
    // Type and name together form the key; a match on only one of them finds nothing.
    EXPECT_EQ(manager.GetSpriteFrameMappedByName("Enemy", "hit"), nullptr);
    EXPECT_EQ(manager.GetSpriteFrameMappedByName("Bullet", "idle"), nullptr);

    manager.MapSpriteFrameByName("Enemy", "idle", b);  // replaces, releasing the first
    EXPECT_EQ(manager.GetSpriteFrameMappedByName("Enemy", "idle"), b);
    EXPECT_EQ(a->getReferenceCount(), base);
    manager.MapSpriteFrameByName("Enemy", "idle", b);  // the same again: one reference
    EXPECT_EQ(b->getReferenceCount(), base + 1);

    // Now `b` is mapped under Enemy and `a` under Bullet, so the clear has to release entries of
    // two types for both counts to return to `base`.
    manager.MapSpriteFrameByName("Bullet", "idle", a);
    manager.ClearMappedSpriteFramesByName();
    EXPECT_TRUE(manager.mappedSpriteFrames.empty());
    EXPECT_EQ(manager.GetSpriteFrameMappedByName("Enemy", "idle"), nullptr);
    EXPECT_EQ(a->getReferenceCount(), base);
    EXPECT_EQ(b->getReferenceCount(), base);

    // The manager's end lets go of what is still mapped.
    {
        // The inner scope runs the manager's destructor before the count is read again.
        ContactCountingManager shortLived;
        shortLived.MapSpriteFrameByName("Enemy", "idle", a);
        EXPECT_EQ(a->getReferenceCount(), base + 1);
    }
    EXPECT_EQ(a->getReferenceCount(), base);
    a->release();
    b->release();
    // The pool's references are the last ones left, so clearing it here frees both frames within
    // this test.
    eng::AutoreleasePool::getInstance().clear();
}

}  // namespace
}  // namespace evtest
