/*
 * Keeps a sprite and a Box2D body in step in both directions. The body leads: syncFromBody() pulls
 * its placement into the node before a visit and before the local transform is read. The setters
 * push the other way, moving the body first and then the sprite. Lengths are scaled by ptmRatio_,
 * and angles change both sign and unit.
 */
#include "platform/physics/PhysicsSprite.h"

#include <box2d/box2d.h>

#include <new>
#include <utility>

#include "platform/sprites/SpriteFrameCache.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;

template <class Init>
PhysicsSprite* make(Init&& init) {
    return initAndAutorelease(new (std::nothrow) PhysicsSprite(), std::forward<Init>(init));
}

}  // namespace

PhysicsSprite* PhysicsSprite::create() {
    return make([](PhysicsSprite* s) { return s->init(); });
}

PhysicsSprite* PhysicsSprite::create(const std::string& file) {
    return make([&](PhysicsSprite* s) { return s->initWithFile(file); });
}

PhysicsSprite* PhysicsSprite::createWithTexture(Texture2D* texture) {
    return make([&](PhysicsSprite* s) { return s->initWithTexture(texture); });
}

PhysicsSprite* PhysicsSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](PhysicsSprite* s) { return s->initWithSpriteFrame(frame); });
}

PhysicsSprite* PhysicsSprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

void PhysicsSprite::setB2Body(b2Body* body) {
    body_ = body;
    syncFromBody();
}

void PhysicsSprite::syncFromBody() {
    // Without a body, or with a ratio of zero or less, the node keeps the placement it has, so
    // passing a null body does not move it.
    if (!body_ || ptmRatio_ <= 0.0f) return;
    const b2Vec2& p = body_->GetPosition();
    Vec2 pos(p.x * ptmRatio_, p.y * ptmRatio_);
    // A body angle of pi/2 gives a rotation of -90 degrees. With ignoreBodyRotation_ set, the
    // node's own rotation stands while the position still follows the body.
    float rot = ignoreBodyRotation_ ? rotation_ : -body_->GetAngle() * 180.0f / kPi;
    if (pos != position_ || rot != rotation_) {
        // The fields are written directly, since setPosition() and setRotation() would send the
        // values back to the body.
        position_ = pos;
        rotation_ = rot;
        setTransformDirty();
        transformUpdated_ = true;
    }
}

void PhysicsSprite::setPosition(const Vec2& position) {
    if (body_ && ptmRatio_ > 0.0f) {
        // With 32 points per metre, x = 64 puts the body at 2 metres; its angle is kept.
        body_->SetTransform(b2Vec2(position.x / ptmRatio_, position.y / ptmRatio_),
                            body_->GetAngle());
    }
    Sprite::setPosition(position);
}

void PhysicsSprite::setRotation(float degrees) {
    if (body_ && !ignoreBodyRotation_) {
        body_->SetTransform(body_->GetPosition(), -degrees * kPi / 180.0f);
    }
    Sprite::setRotation(degrees);
}

const Mat4& PhysicsSprite::getNodeToParentTransform() const {
    const_cast<PhysicsSprite*>(this)->syncFromBody();
    return Sprite::getNodeToParentTransform();
}

void PhysicsSprite::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    syncFromBody();
    Sprite::visit(renderer, parentTransform, parentFlags);
}

}  // namespace eng
