/*
 * Carries one piece of debris from launch to the end of its fade. The owner's Setup writes speed,
 * angle, bounces and time to live first, and the part's Setup turns them into a position and a
 * velocity. Tick then reads gravity, floor and fade settings from the owner on each frame, so
 * changing them affects parts already in flight. The end is reported through finished, which the
 * owner polls.
 */
#include "game/objects/ExplodePart.h"

#include <cmath>

#include "framework/widgets/MySprite.h"
#include "game/objects/ExplodePartsEffect.h"
#include "game/objects/ParticleEffect.h"
#include "platform/base/Create.h"
#include "platform/sprites/Sprite.h"

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

ExplodePart* ExplodePart::create() { return eng::createWithInit<ExplodePart>(); }

bool ExplodePart::init() {
    if (!GameObject::init()) return false;
    finished = false;
    attachedEffect = nullptr;
    return true;
}

void ExplodePart::Setup(eng::Node* parent, int updatePriority, int zOrder) {
    GameObject::Setup(parent, updatePriority);
    const float scale = owner ? owner->scale : 1.0f;
    opacity = 1.0f;
    if (baseSprite) {
        // A sprite still attached from an earlier burst is not added a second time.
        if (parent && !baseSprite->getParent()) parent->addChild(baseSprite, zOrder);
        baseSprite->setScale(scale);
        baseSprite->setOpacity(255);
    }
    bounceCount = 0;
    moving = true;
    finished = false;
    const eng::Vec2 centre = owner ? owner->GetPosition() : eng::Vec2();
    SetPosition(centre + startOffset * scale, true);
    const eng::Vec2 base = owner ? owner->baseVelocity : eng::Vec2();
    const float radians = angle * kDegreesToRadians;
    // Speed 400 at 90 degrees with a base velocity of (50, 0) gives about (50, 400). The owner has
    // already multiplied speed by its scale, so it is not scaled again here.
    flightVelocity = base + eng::Vec2(std::cos(radians), std::sin(radians)) * speed;
}

bool ExplodePart::Tick(float dt) {
    if (finished) return true;
    if (!GameObject::Tick(dt)) {
        finished = true;
        return true;
    }
    if (moving) {
        const eng::Vec2 gravity = owner ? owner->gravity : eng::Vec2();
        // Velocity changes before position: at 400 upwards, gravity -2000 and a step of 0.02, it
        // drops to 360 and the part rises 7.2.
        flightVelocity += gravity * dt;
        eng::Vec2 next = GetPosition() + flightVelocity * dt;
        const float floor = owner ? owner->floorY : 0.0f;
        if (!(owner && owner->noFloor) && next.y <= floor) {
            // Read before the decrement, so a part with 2 bounces left rebounds on two landings
            // and rests on the third.
            const bool bounceLeft = bouncesLeft > 0;
            --bouncesLeft;
            ++bounceCount;
            if (!bounceLeft) {
                // Resting on the floor, no longer spinning.
                SetPosition(next.x, floor, true);
                moving = false;
                rotationSpeed = 0.0f;
                return true;
            }
            // Up again, slower by the loss per bounce so far (of the start speed).
            const float loss = owner ? owner->bounceSpeedLoss : 0.0f;
            // The rebound keeps the mirrored direction but takes its length from the start speed,
            // not the impact speed: 500 with a loss of 0.2 gives 400, then 300.
            flightVelocity.y = -flightVelocity.y;
            flightVelocity.normalize();
            flightVelocity *= speed * (1.0f - loss * static_cast<float>(bounceCount));
            next.y = floor;
        }
        SetPosition(next, true);
        // Still in flight, so the time to live stands still unless the owner lets it run while
        // moving.
        if (moving && !(owner && owner->fadeWhileMoving)) return true;
    }

    timeToLive -= dt;
    if (timeToLive > 0.0f) return true;
    // With no sprite there is nothing to fade, so the part ends as soon as its time is up.
    if (!baseSprite) {
        finished = true;
    } else {
        const float fadeSpeed = owner ? owner->fadeSpeed : 0.0f;
        opacity -= fadeSpeed * dt;
        if (opacity <= 0.0f) {
            // Clamped before the cast below, since a negative float does not convert to a byte in
            // a defined way.
            opacity = 0.0f;
            finished = true;
        }
        baseSprite->setOpacity(static_cast<uint8_t>(opacity * 255.0f));
    }
    // Reached once the time to live is over, so the trail stops as the fade begins; clearing the
    // pointer makes this happen once.
    if (attachedEffect) {
        attachedEffect->Stop(true);
        attachedEffect = nullptr;
    }
    return true;
}

void ExplodePart::Cleanup() {
    if (attachedEffect) {
        attachedEffect->Stop(true);
        attachedEffect = nullptr;
    }
    GameObject::Cleanup();
}

void ExplodePart::AttachParticleEffect(ParticleEffect* effect) {
    attachedEffect = effect;
    if (!effect) return;
    effect->SetTarget(this);
    // The scale is copied at this moment, so the owner's scale should be set before attaching.
    effect->SetScale(owner ? owner->scale : 1.0f);
}

// On failure the previous base sprite stays in place; the three variants below do the same.
bool ExplodePart::SetBaseSpriteWithFileName(const char* file) {
    eng::Sprite* sprite = file ? eng::Sprite::create(file) : nullptr;
    if (sprite) SetBaseSprite(sprite);
    return sprite != nullptr;
}

bool ExplodePart::SetBaseSpriteWithSpriteFrameName(const char* frame) {
    eng::Sprite* sprite = frame ? eng::Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (sprite) SetBaseSprite(sprite);
    return sprite != nullptr;
}

bool ExplodePart::SetCustomSpriteWithFileName(const char* file) {
    MySprite* sprite = file ? MySprite::create(file) : nullptr;
    if (!sprite) return false;
    sprite->SetUseMyTransform(false);
    SetBaseSprite(sprite);
    return true;
}

bool ExplodePart::SetCustomSpriteWithSpriteFrameName(const char* frame) {
    MySprite* sprite = frame ? MySprite::createWithSpriteFrameName(frame) : nullptr;
    if (!sprite) return false;
    sprite->SetUseMyTransform(false);
    SetBaseSprite(sprite);
    return true;
}
