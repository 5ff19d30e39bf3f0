#include "game/objects/Bullet.h"

#include <cmath>

#include "game/objects/GameKinds.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// The least form of the bullet: it flies by its velocity and ends once it has left the
// window. The per-type tables (frames, speeds, damage, trails, particle effects), homing
// and the boss-missile burst are filled by the bullet code.

Bullet* Bullet::create() { return eng::createWithInit<Bullet>(); }

bool Bullet::init() {
    if (!GameObject::init()) return false;
    eng::Sprite* sprite = eng::Sprite::create();
    if (!sprite) return false;
    sprite->setScale(0.95f);
    SetBaseSprite(sprite);
    trailEffect = nullptr;
    particleEffect = nullptr;
    lifetime = -1;
    return true;
}

void Bullet::Setup(eng::Node* parent, int updatePriority, int bulletType, int bulletSubType) {
    GameObject::Setup(parent, updatePriority);
    type = bulletType;
    subType = bulletSubType;
    velocity.x = 0.0f;
    SetRotation(0.0f);
    age = 0.0f;
    alpha = 1.0f;
    trailBaseAngle = 0.0f;
    rotateWithVelocity = blinking = fromRadialBlast = radialBlastOnClimb = weaving = false;
    lastHitEffectTime = -9999.0f;
    damage = 1.0f;
    hitPoints = 1.0f;
    points = 10;
    homingTarget = nullptr;
    alphaSpeed = 10.0f;
    trailOffset = eng::Vec2();
    speed = (IsPlayerBullet() ? 864.00006f : -390.384f) * GetVerticalSpeedFactor();
    velocity.y = speed;
    SetupCollisionShapeRect(0.9f * GetSizeX(), 0.9f * GetSizeY(), 0);
    if (parent && baseSprite) parent->addChild(baseSprite, 4);
}

void Bullet::Cleanup() {
    trailEffect = nullptr;
    particleEffect = nullptr;
    GameObject::Cleanup();
}

bool Bullet::Tick(float dt) {
    GameObject::Tick(dt);
    float x = GetPositionX();
    float y = GetPositionY();
    if (velocity.x != 0.0f) x += velocity.x * dt;
    if (velocity.y != 0.0f) y += velocity.y * dt;
    SetPosition(x, y, true);
    age += dt;
    const eng::Size& win = eng::Director::getInstance().getWinSize();
    const float w = GetSizeX();
    const float h = GetSizeY();
    if (x - w / 2 > win.width || x + w / 2 < 0 || y - h / 2 > win.height || y + h / 2 < 0)
        return false;
    Think(dt);
    return true;
}

void Bullet::Think(float dt) { (void)dt; }

bool Bullet::TakeDamage(float amount) {
    if (type != kinds::kFireball) hitPoints -= amount;
    return hitPoints > 0.0f;
}

void Bullet::PlayExplodeSound() {}

void Bullet::PlayShieldImpactSound() {}
