/*
 * Ties a sprite to a Box2D body and checks that placement passes both ways: visiting the sprite
 * reads the body's position and angle, and setting the sprite's position or rotation writes them
 * back. The ratio of 32 points per metre converts between the two, and the angle changes sign and
 * unit.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "FakeTexture.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsSprite.h"
#include "platform/renderer/Renderer.h"

namespace eng {
namespace {

TEST(PhysicsSprite, FollowsItsBody) {
    b2World world(b2Vec2(0, -10));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(2, 3);
    def.angle = b2_pi / 2;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    body->CreateFixture(&box, 1.0f);

    FakeTexture* texture = new FakeTexture(16, 16, false);
    PhysicsSprite* s = PhysicsSprite::createWithTexture(texture);
    ASSERT_NE(s, nullptr);
    s->setPTMRatio(32);
    s->setB2Body(body);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(s);
    EXPECT_EQ(s->getB2Body(), body);
    // 2 m * 32 = 64 and 3 m * 32 = 96.
    EXPECT_EQ(s->getPosition(), Vec2(64, 96));
    EXPECT_FLOAT_EQ(s->getRotation(), -90.0f);  // counter-clockwise body, clockwise node

    // One second of falling: the visit reads the new placement.
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f, 8, 3);
    Renderer renderer;
    s->visit(&renderer, Mat4(), 0);
    renderer.clear();
    EXPECT_FLOAT_EQ(s->getPositionX(), body->GetPosition().x * 32);
    EXPECT_FLOAT_EQ(s->getPositionY(), body->GetPosition().y * 32);
    // Free fall for 1 s at 10 m/s² is about 5 m, or 160 points, well over the 100 asked for.
    EXPECT_LT(s->getPositionY(), 96 - 100);

    // Placing the sprite moves the body.
    s->setPosition(Vec2(320, 160));
    EXPECT_FLOAT_EQ(body->GetPosition().x, 10);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 5);
    s->setRotation(45);
    // 45 degrees clockwise is -pi/4 for the body.
    EXPECT_NEAR(body->GetAngle(), -b2_pi / 4, 1e-6);

    // The body is let go before the pool is cleared, while the world still exists.
    s->setB2Body(nullptr);
    AutoreleasePool::getInstance().clear();
    texture->release();
}

}  // namespace
}  // namespace eng
