#include <algorithm>
#include <cmath>

#include "framework/GameManagerBase.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/GameKinds.h"
#include "game/objects/ParticleEffect.h"
#include "game/play/PlayLayer.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"

// The bullet kinds and the set-up of one life: every member the flight reads is written
// afresh from the kind's row, so nothing of a pooled bullet's last life carries over.

namespace {

using KindInfo = Bullet::KindInfo;
constexpr int kAny = Bullet::kAnySubType;
constexpr eng::Color3B kWhite(255, 255, 255);

// A sprite bullet that flies straight: damage 1, collision 0.9 of the sprite, no trail.
constexpr KindInfo Shot(int type, int subType, const char* frame, float speed, float hitPoints,
                        int points, bool blinks, float collisionFactor = 0.9f) {
    return KindInfo{type,  subType,         frame, speed, 1.0f, hitPoints, points, blinks,
                    false, collisionFactor, 0.0f,  0.0f,  -1,   0.0f,      0.0f,   -1,
                    -1,    kWhite};
}

// The player's electro line and fireball: no sprite, a fixed rectangle, drawn by a particle
// effect.
constexpr KindInfo Beam(int type, float speed, float damage, float w, float h, int particleKind) {
    return KindInfo{type, kAny, nullptr, speed, damage, 1000.0f, 10,           false, false,
                    0.9f, w,    h,       -1,    0.0f,   0.0f,    particleKind, -1,    kWhite};
}

constexpr KindInfo Hitting(KindInfo k, float damage) {
    k.damage = damage;
    return k;
}

// The sprite turns along the flight direction; a trail turns by the flight angle minus this.
constexpr KindInfo Turning(KindInfo k, float trailBaseAngle) {
    k.rotateWithVelocity = true;
    k.trailBaseAngle = trailBaseAngle;
    return k;
}

constexpr KindInfo WithTrail(KindInfo k, int fxKind, float offsetX) {
    k.trailKind = fxKind;
    k.trailOffsetX = offsetX;
    return k;
}

constexpr KindInfo Lasting(KindInfo k, int seconds) {
    k.lifetime = seconds;
    return k;
}

constexpr KindInfo Tinted(KindInfo k, eng::Color3B tint) {
    k.tint = tint;
    return k;
}

}  // namespace

// The kind table. A type's kAny row serves every sub-type it does not list, with a known
// frame, so that a reused bullet never keeps its last life's picture and size.
const KindInfo Bullet::kKinds[kKindCount] = {
    // Player bullets.
    Shot(0, 1, "nl_bullet.psd", 864.00006f, 1, 10, false),
    Shot(0, 2, "nl_bullet2.psd", 864.00006f, 1, 10, false),
    Shot(0, 3, "nl_bullet_riposte.psd", 864.00006f, 1, 10, false),
    Shot(0, kAny, "nl_bullet.psd", 864.00006f, 1, 10, false),
    // Player missiles (the trail behind the tail), electro line, fireball.
    WithTrail(Turning(Hitting(Shot(1, kAny, "nl_missile.psd", 864.00006f, 20, 10, false), 10), 90),
              kinds::kFXEngine, kTrailAtTail),
    WithTrail(
        Turning(Hitting(Shot(2, kAny, "nl_homingmissile.psd", 432.00003f, 2, 10, false), 8), 90),
        kinds::kFXSmokeMissile, kTrailAtTail),
    Beam(3, 518.4f, 15, 500, 60, kinds::kParticleElectroLine),
    Beam(4, 646.392f, 100, 89, 89, kinds::kParticleFireball),
    // Enemy bullets.
    Shot(5, 1, "bullet_enemy1.psd", -390.384f, 1, 10, false),
    Shot(5, 2, "bullet_enemy2.psd", -390.384f, 1, 10, false),
    Shot(5, 3, "bullet_enemy4.psd", -345.6f, 2, 20, true),
    Shot(5, 4, "bullet_enemy5.psd", -390.384f, 3, 30, true),
    Shot(5, 5, "bullet_enemy6.psd", -390.384f, 3, 30, true),
    Shot(5, 6, "bullet_enemy8.psd", -390.384f, 4, 40, true, 0.68f),
    Shot(5, 7, "bullet_enemy4b.psd", -345.6f, 3, 30, true),
    Shot(5, 8, "bullet_enemy5b.psd", -390.384f, 4, 40, true),
    Tinted(Shot(5, 9, "bullet_enemy6b.psd", -390.384f, 3, 30, true), eng::Color3B(204, 204, 255)),
    Tinted(Shot(5, 10, "bullet_enemy8b.psd", -323.184f, 4, 40, true, 0.68f),
           eng::Color3B(255, 255, 102)),
    Shot(5, 11, "bullet_enemy_s.psd", -390.384f, 2, 20, true),
    Shot(5, 12, "bullet_spaceduel.psd", -390.384f, 2, 20, true),
    Shot(5, kAny, "bullet_enemy1.psd", -390.384f, 1, 10, false),
    // Enemy missiles.
    Turning(Shot(6, 1, "missile_enemy3.psd", -303.984f, 50, 100, true), -90),
    Turning(Shot(6, 2, "missile_enemy7.psd", -323.184f, 50, 100, true), -90),
    Turning(Shot(6, 3, "missile_enemy3b.psd", -303.984f, 50, 100, true), -90),
    Tinted(Turning(Shot(6, 4, "missile_enemy7b.psd", -303.984f, 50, 100, true), -90),
           eng::Color3B(255, 102, 102)),
    Turning(Shot(6, kAny, "missile_enemy3.psd", -303.984f, 50, 100, true), -90),
    // The boss homing missile: homes on the ship, explodes after its lifetime.
    Lasting(
        WithTrail(
            Turning(Hitting(Shot(7, kAny, "homing_boss3.psd", -217.584f, 5, 30, false), 2), -90),
            kinds::kFXSmokeMissile2, -24),
        5),
    // Boss bullets.
    Shot(8, 1, "bullet_boss1.psd", -473.592f, 3, 40, true),
    Turning(Shot(8, 2, "bullet_boss2.psd", -473.592f, 3, 40, true), -90),
    Shot(8, 3, "bullet_boss3.psd", -345.6f, 3, 40, true),
    Shot(8, 4, "bullet_boss4.psd", -345.6f, 3, 40, true),
    Shot(8, 5, "bullet_boss4s.psd", -473.592f, 3, 40, true),
    Shot(8, kAny, "bullet_boss1.psd", -473.592f, 3, 40, true),
    // The boss missile that bursts near the ship.
    Turning(Shot(9, kAny, "missile_boss4.psd", -323.184f, 5, 100, true), 0),
};

const KindInfo* Bullet::FindKind(int bulletType, int bulletSubType) {
    const KindInfo* any = nullptr;
    for (const KindInfo& k : kKinds) {
        if (k.type != bulletType) continue;
        if (k.subType == bulletSubType) return &k;
        if (k.subType == kAny) any = &k;
    }
    return any;
}

Bullet* Bullet::create() { return eng::createWithInit<Bullet>(); }

Bullet::~Bullet() {
    for (eng::SpriteFrame*& frame : kindFrames) {
        if (frame) frame->release();
        frame = nullptr;
    }
}

bool Bullet::init() {
    if (!GameObject::init()) return false;
    eng::Sprite* sprite = eng::Sprite::create();
    if (!sprite) return false;
    sprite->setScale(0.95f);
    SetBaseSprite(sprite);
    trailEffect = nullptr;
    particleEffect = nullptr;
    lifetime = -1;
    // Every row's frame now, while the pool grows, so that no Setup looks a name up.
    for (const KindInfo& info : kKinds) GetKindFrame(info);
    return true;
}

eng::SpriteFrame* Bullet::GetKindFrame(const KindInfo& info) {
    const int row = static_cast<int>(&info - kKinds);
    if (!kindFrames[row] && info.frame) {
        kindFrames[row] = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(info.frame);
        if (kindFrames[row]) kindFrames[row]->retain();
    }
    return kindFrames[row];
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
    lifetime = -1;
    if (trailEffect && !trailEffect->trashed) trailEffect->MoveToTrash();
    trailEffect = nullptr;
    if (particleEffect && !particleEffect->trashed && particleEffect->target == this)
        particleEffect->MoveToTrash();
    particleEffect = nullptr;

    kind = FindKind(type, subType);
    if (!kind) {
        // Not a bullet type: nothing to show or hit; the first update ends it.
        speed = 0.0f;
        velocity = eng::Vec2();
        if (baseSprite) baseSprite->setTextureRect(eng::Rect());
        SetupCollisionShapeRect(0.0f, 0.0f, 0);
        return;
    }
    speed = kind->speed * GetVerticalSpeedFactor();
    damage = kind->damage;
    hitPoints = kind->hitPoints;
    points = kind->points;
    blinking = kind->blinks;
    if (blinking) alpha = 0.5f;
    rotateWithVelocity = kind->rotateWithVelocity;
    trailBaseAngle = kind->trailBaseAngle;
    lifetime = kind->lifetime;
    velocity = eng::Vec2(0.0f, speed);
    PlayLayer* play = GetPlayLayer();

    if (!kind->frame) {
        // Drawn by a particle effect that follows the bullet; the sprite stays off the layer.
        SetupCollisionShapeRect(kind->rectW, kind->rectH, 0);
        if (play) particleEffect = play->CreateParticleEffect(kind->particleKind, 5);
        if (particleEffect) particleEffect->SetTarget(this);
        return;
    }
    if (!baseSprite) return;
    if (eng::SpriteFrame* frame = GetKindFrame(*kind))
        baseSprite->setSpriteFrame(frame);
    else
        baseSprite->setTextureRect(eng::Rect());  // a missing frame shows nothing, size 0
    if (kind->trailKind >= 0 && play) {
        trailEffect = play->CreateFXObjectWrapper(kind->trailKind, 5);
        const float x =
            kind->trailOffsetX == kTrailAtTail ? -GetSizeX() / 2.0f : kind->trailOffsetX;
        trailOffset = eng::Vec2(x, 0.0f);
        if (trailEffect) trailEffect->SetPosition(0.0f, 0.0f, true);
    }
    SetupCollisionShapeRect(kind->collisionFactor * GetSizeX(), kind->collisionFactor * GetSizeY(),
                            0);
    if (parent) parent->addChild(baseSprite, 4);
    // Colour and opacity of this life from the first frame on.
    baseSprite->setColor(kind->tint);
    baseSprite->setOpacity(static_cast<uint8_t>(alpha * 255.0f));
}

void Bullet::Cleanup() {
    if (trailEffect) {
        // The trail ends at its next update; it is forgotten either way, so that a wrapper
        // the pool has handed to someone else is never touched again.
        if (!trailEffect->trashed) trailEffect->dead = true;
        trailEffect = nullptr;
    }
    if (particleEffect) {
        if (particleEffect->target == this) particleEffect->MoveToTrash();
        particleEffect = nullptr;
    }
    ReleaseHomingClaim();
    homingTarget = nullptr;
    GameObject::Cleanup();
}

void Bullet::ReleaseHomingClaim() {
    if (auto* enemy = dynamic_cast<Enemy*>(homingTarget))
        if (enemy->homingClaim == this) enemy->homingClaim = nullptr;
}

float Bullet::GetSizeX() { return kind && !kind->frame ? kind->rectW : GameObject::GetSizeX(); }

float Bullet::GetSizeY() { return kind && !kind->frame ? kind->rectH : GameObject::GetSizeY(); }

float Bullet::GetOuterRadius() {
    if (!kind || kind->frame) return GameObject::GetOuterRadius();
    return std::sqrt(kind->rectW * kind->rectW + kind->rectH * kind->rectH) / 2.0f;
}

float Bullet::GetInnerRadius() {
    if (!kind || kind->frame) return GameObject::GetInnerRadius();
    return std::max(kind->rectW, kind->rectH) / 2.0f;
}

bool Bullet::TakeDamage(float amount) {
    if (type != kinds::kFireball) hitPoints -= amount;
    return hitPoints > 0.0f;
}

// The names are built once: one longer than a short string would allocate at every hit.
void Bullet::PlayExplodeSound() {
    GameManagerBase* manager = GameManagerBase::Instance();
    if (!manager) return;
    static const std::string kBossMissileSound = "nl_bonusweapon_explo";
    static const std::string kPlayerBulletSound = "nl_bullet_explo";
    static const std::string kOtherSound = "bullet_explo";
    const std::string& sound = type == kinds::kBossMissile    ? kBossMissileSound
                               : type == kinds::kPlayerBullet ? kPlayerBulletSound
                                                              : kOtherSound;
    manager->PlayAudio(sound, false, 1.0f, false);
}

void Bullet::PlayShieldImpactSound() {
    static const std::string kSound = "bullet_shield_impact";
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio(kSound, false, 1.0f, false);
}
