// The physics-sprite side of game objects: sprites with bodies in the game manager's physics
// world, built from the shape cache, and point and overlap tests against their fixtures.
// No object of the game uses a physics sprite.
#include <box2d/box2d.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/GameManagerBase.h"
#include "game/objects/B2ShapeCache.h"
#include "game/objects/GameObject.h"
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
    manifold.pointCount = 0;
    if (typeA == b2Shape::e_circle && typeB == b2Shape::e_circle) {
        b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(a->GetShape()), ta,
                         static_cast<const b2CircleShape*>(b->GetShape()), tb);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(a->GetShape()), ta,
                                  static_cast<const b2CircleShape*>(b->GetShape()), tb);
    } else if (typeA == b2Shape::e_circle && typeB == b2Shape::e_polygon) {
        b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(b->GetShape()), tb,
                                  static_cast<const b2CircleShape*>(a->GetShape()), ta);
    } else if (typeA == b2Shape::e_polygon && typeB == b2Shape::e_polygon) {
        b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(a->GetShape()), ta,
                          static_cast<const b2PolygonShape*>(b->GetShape()), tb);
    }
    return manifold.pointCount > 0;
}

// Points per metre of the physics sprites: the shape cache's ratio times its scale.
float PhysicsRatio() {
    const B2ShapeCache* cache = B2ShapeCache::Instance();
    return cache->ptmRatio * cache->scale;
}

}  // namespace

eng::PhysicsSprite* GameObject::CreatePhysicsSpriteWithFileName(const char* file) {
    eng::PhysicsSprite* sprite = file ? eng::PhysicsSprite::create(file) : nullptr;
    if (sprite) SetupPhysicsSprite(sprite, file);
    return sprite;
}

eng::PhysicsSprite* GameObject::CreatePhysicsSpriteWithFrameName(const char* frame) {
    eng::PhysicsSprite* sprite =
        frame ? eng::PhysicsSprite::createWithSpriteFrameName(frame) : nullptr;
    if (sprite) SetupPhysicsSprite(sprite, frame);
    return sprite;
}

void GameObject::SetupPhysicsSprite(eng::PhysicsSprite* sprite, const char* name) {
    GameManagerBase* manager = GameManagerBase::Instance();
    b2World* world = manager ? manager->physicsWorld : nullptr;
    // Only the game manager makes the world; without one there is nothing to attach to.
    if (!sprite || !name || !world) return;
    const char* dot = std::strchr(name, '.');
    const std::string shape = dot ? std::string(name, dot) : std::string(name);
    B2ShapeCache* cache = B2ShapeCache::Instance();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Body* body = world->CreateBody(&def);
    cache->AddFixturesToBody(body, shape.c_str());
    sprite->setPTMRatio(PhysicsRatio());
    sprite->setAnchorPoint(cache->AnchorPointForShape(shape.c_str()));
    sprite->setB2Body(body);
}

b2Body* GameObject::GetB2Body() {
    eng::PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    return sprite ? sprite->getB2Body() : nullptr;
}

bool GameObject::IsPointInPhysicsSprite(const eng::Vec2& point) {
    eng::Vec2 p = point;
    if (GameManagerBase* manager = GameManagerBase::Instance())
        p.x -= manager->GetDesktopPortraitScreenDeltaPosition();
    eng::PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    if (!sprite || GetPosition().distance(p) > GetOuterRadius()) return false;
    const b2Body* body = sprite->getB2Body();
    const float ratio = PhysicsRatio();
    if (!body || !(ratio > 0.0f)) return false;
    const b2Vec2 metres(p.x / ratio, p.y / ratio);
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (f->GetShape()->TestPoint(body->GetTransform(), metres)) return true;
    return false;
}

bool GameObject::IsPhysicsSpriteOverlap(GameObject* other) {
    eng::PhysicsSprite* mine = GetBaseSpriteAsPhysicsSprite();
    eng::PhysicsSprite* theirs = other ? other->GetBaseSpriteAsPhysicsSprite() : nullptr;
    return mine && theirs && IsPhysicsSpriteOverlap(mine, theirs);
}

bool GameObject::IsPhysicsSpriteOverlap(eng::PhysicsSprite* a, eng::PhysicsSprite* b) {
    if (!a || !b || !a->getB2Body() || !b->getB2Body()) return false;
    // The sprites follow their bodies at their next draw; read the bodies' placements now.
    a->syncFromBody();
    b->syncFromBody();
    if (a->getPosition().distance(b->getPosition()) >
        GetSpriteOuterRadius(a) + GetSpriteOuterRadius(b))
        return false;
    for (const b2Fixture* fa = a->getB2Body()->GetFixtureList(); fa; fa = fa->GetNext())
        for (const b2Fixture* fb = b->getB2Body()->GetFixtureList(); fb; fb = fb->GetNext())
            if (FixturesTouch(fa, fb)) return true;
    return false;
}
