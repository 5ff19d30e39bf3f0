#include "game/objects/GameObject.h"
#include "platform/physics/PhysicsSprite.h"

// The physics-sprite side of game objects. No object of the game uses a physics sprite, so
// these keep their least forms until the physics glue fills them.

bool GameObject::IsPointInPhysicsSprite(const eng::Vec2& point) {
    (void)point;
    return false;
}

bool GameObject::IsPhysicsSpriteOverlap(GameObject* other) {
    (void)other;
    return false;
}

bool GameObject::IsPhysicsSpriteOverlap(eng::PhysicsSprite* a, eng::PhysicsSprite* b) {
    (void)a;
    (void)b;
    return false;
}

b2Body* GameObject::GetB2Body() {
    eng::PhysicsSprite* sprite = GetBaseSpriteAsPhysicsSprite();
    return sprite ? sprite->getB2Body() : nullptr;
}

bool GameObject::CreatePhysicsSpriteWithFileName(const char* file) {
    eng::PhysicsSprite* sprite = file ? eng::PhysicsSprite::create(file) : nullptr;
    if (!sprite) return false;
    SetBaseSprite(sprite);
    return true;
}

bool GameObject::CreatePhysicsSpriteWithFrameName(const char* frame) {
    eng::PhysicsSprite* sprite =
        frame ? eng::PhysicsSprite::createWithSpriteFrameName(frame) : nullptr;
    if (!sprite) return false;
    SetBaseSprite(sprite);
    return true;
}
