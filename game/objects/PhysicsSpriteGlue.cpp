/*
 * Gives sprites Box2D bodies and answers hit questions from those bodies' fixtures. AttachBody
 * must come first: it stores the body in the sprite, and ContainsPoint and Overlap return false
 * for a sprite without one. Points become metres through the shape cache's ratio times its scale.
 * ContainsPoint reads that product again on each call, so it has to remain what it was when the
 * body was attached.
 */
#include "game/objects/PhysicsSpriteGlue.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "framework/GameManagerBase.h"
#include "game/objects/B2ShapeCache.h"
#include "platform/physics/PhysicsSprite.h"

namespace {

// Whether two fixtures' shapes touch at their bodies' placements. Shapes other than circles
// and polygons are not tested.
bool FixturesTouch(const b2Fixture* a, const b2Fixture* b) {
    const b2Transform& ta = a->GetBody()->GetTransform();
    const b2Transform& tb = b->GetBody()->GetTransform();
    const b2Shape::Type typeA = a->GetType();
    const b2Shape::Type typeB = b->GetType();
    b2Manifold manifold;
    // A pair that matches no branch below leaves this zero and so counts as not touching.
    manifold.pointCount = 0;
    if (typeA == b2Shape::e_circle && typeB == b2Shape::e_circle) {
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(a->GetShape()), ta,
                         static_cast<const b2CircleShape*>(b->GetShape()), tb);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(a->GetShape()), ta,
                                  static_cast<const b2CircleShape*>(b->GetShape()), tb);
    } else if (typeA == b2Shape::e_circle && typeB == b2Shape::e_polygon) {
        // Box2D's function takes the polygon first, so shapes and transforms swap together. Only
        // the point count is read, so the order has no effect on the answer.
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(b->GetShape()), tb,
                                  static_cast<const b2CircleShape*>(a->GetShape()), ta);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_polygon) {
        b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(a->GetShape()), ta,
                          static_cast<const b2PolygonShape*>(b->GetShape()), tb);
    }
    return manifold.pointCount > 0;
}

}  // namespace

std::string PhysicsSpriteGlue::ShapeName(const char* name) {
    if (!name) return std::string();
    const char* dot = std::strchr(name, '.');
    return dot ? std::string(name, dot) : std::string(name);
}

b2Body* PhysicsSpriteGlue::AttachBody(eng::PhysicsSprite* sprite, const char* name, void* owner) {
    GameManagerBase* manager = GameManagerBase::Instance();
    b2World* world = manager ? manager->physicsWorld : nullptr;
    // Only the game manager makes the world; without it there is nothing to attach to.
    if (!sprite || !name || !world) return nullptr;
    const std::string shape = ShapeName(name);
    B2ShapeCache* cache = B2ShapeCache::Instance();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // The body stores a bare pointer, so the owner must outlive each use of the user data.
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    b2Body* body = world->CreateBody(&def);
    cache->AddFixturesToBody(body, shape.c_str());
    sprite->setPTMRatio(cache->ptmRatio * cache->scale);
    sprite->setAnchorPoint(cache->AnchorPointForShape(shape.c_str()));
    sprite->setB2Body(body);
    return body;
}

bool PhysicsSpriteGlue::ContainsPoint(const eng::PhysicsSprite* sprite, const eng::Vec2& point) {
    const b2Body* body = sprite ? sprite->getB2Body() : nullptr;
    const B2ShapeCache* cache = B2ShapeCache::Instance();
    const float ratio = cache->ptmRatio * cache->scale;
    // Written as a negated comparison so that NaN is refused along with zero and negative ratios,
    // before the division.
    if (!body || !(ratio > 0.0f)) return false;
    // With a ratio of 32, the point (64, 16) becomes (2, 0.5) metres.
    const b2Vec2 p(point.x / ratio, point.y / ratio);
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (f->GetShape()->TestPoint(body->GetTransform(), p)) return true;
    return false;
}

bool PhysicsSpriteGlue::Overlap(eng::PhysicsSprite* a, eng::PhysicsSprite* b) {
    if (!a || !b || !a->getB2Body() || !b->getB2Body()) return false;
    // The sprites follow their bodies at their next draw; read the bodies' placements now.
    a->syncFromBody();
    b->syncFromBody();
    // Spares the fixture loops for distant pairs. It relies on the fixtures lying within the outer
    // radius around the sprite's position; contact farther out is not found.
    if (a->getPosition().distance(b->getPosition()) > OuterRadius(a) + OuterRadius(b)) return false;
    for (const b2Fixture* fa = a->getB2Body()->GetFixtureList(); fa; fa = fa->GetNext())
        for (const b2Fixture* fb = b->getB2Body()->GetFixtureList(); fb; fb = fb->GetNext())
            if (FixturesTouch(fa, fb)) return true;
    return false;
}

float PhysicsSpriteGlue::OuterRadius(const eng::Sprite* sprite) {
    if (!sprite) return 0.0f;
    const float w = sprite->getContentSize().width * sprite->getScaleX() / 2.0f;
    const float h = sprite->getContentSize().height * sprite->getScaleY() / 2.0f;
    // A 60 by 80 sprite at scale 1 gives 30 and 40, so a radius of 50. Squaring makes a negative
    // scale harmless.
    return std::sqrt(w * w + h * h);
}
