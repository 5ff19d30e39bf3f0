#include "game/objects/PowerUp.h"

#include <cstdio>

#include "platform/actions/CompositeActions.h"
#include "platform/sprites/Animate.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"

// The power-up: the kind's first frame, then the kind's animation looping, a collision
// rectangle of the frame's unscaled size, and the fall at one speed for every kind until the
// top edge is below the window.

const char* const PowerUp::kAnimationNames[kinds::kPowerUpKindCount] = {
    "pvrup_random",       "pvrup_shield",        "pvrup_life",       "pvrup_doublefire",
    "pvrup_triplefire",   "pvrup_quadfire",      "pvrup_altfire",    "pvrup_points",
    "pvrup_speed",        "pvrup_bonusweapon",   "pvrup_extra",      "pvrup_upgrade_fire",
    "pvrup_doublepoints", "pvrup_quadpoints",    "pvrup_pointsbomb", "pvrup_rank1",
    "pvrup_rank2",        "pvrup_rank3",         "pvrup_rank4",      "pvrup_rank5",
    "pvrup_rank6",        "pvrup_riposte_shield"};

PowerUp* PowerUp::create() { return eng::createWithInit<PowerUp>(); }

PowerUp::~PowerUp() {
    for (eng::Action*& action : kindAnimations) {
        if (action) action->release();
        action = nullptr;
    }
    for (eng::SpriteFrame*& frame : firstFrames) {
        if (frame) frame->release();
        frame = nullptr;
    }
}

bool PowerUp::init() {
    if (!GameObject::init()) return false;
    trashWhenOffLeftEdge = false;
    eng::Sprite* sprite = eng::Sprite::create();
    if (!sprite) return false;
    sprite->setScale(0.95f);
    SetBaseSprite(sprite);
    velocity = eng::Vec2(0.0f, GetFallSpeed());
    // A kind whose animation is not in the cache (or has no frames) gets none: it shows its
    // first frame only.
    eng::AnimationCache* cache = eng::AnimationCache::getInstance();
    for (int kind = 0; kind < kinds::kPowerUpKindCount; ++kind) {
        eng::Animation* animation = cache->getAnimation(kAnimationNames[kind]);
        if (!animation || animation->getFrames().empty()) continue;
        eng::Animate* animate = eng::Animate::create(animation);
        eng::RepeatForever* loop = animate ? eng::RepeatForever::create(animate) : nullptr;
        if (!loop) continue;
        loop->retain();
        kindAnimations[kind] = loop;
    }
    // The first frames now, while the pool grows, so that no Setup builds a name.
    for (int kind = 0; kind < kinds::kPowerUpKindCount; ++kind) GetFirstFrame(kind);
    return true;
}

float PowerUp::GetFallSpeed() { return kFallSpeed * GetVerticalSpeedFactor(); }

eng::SpriteFrame* PowerUp::GetFirstFrame(int kind) {
    if (!firstFrames[kind]) {
        char name[64];
        std::snprintf(name, sizeof name, "%s_01.psd", kAnimationNames[kind]);
        firstFrames[kind] = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (firstFrames[kind]) firstFrames[kind]->retain();
    }
    return firstFrames[kind];
}

void PowerUp::Setup(eng::Node* parent, int updatePriority, int kind) {
    GameObject::Setup(parent, updatePriority);
    type = kind;
    // Every kind falls at the same speed, whatever a dropping enemy gave the last life.
    velocity = eng::Vec2(0.0f, GetFallSpeed());
    if (!baseSprite) return;
    baseSprite->stopAllActions();
    if (kind >= 0 && kind < kinds::kPowerUpKindCount) {
        if (eng::SpriteFrame* frame = GetFirstFrame(kind)) baseSprite->setSpriteFrame(frame);
        if (kindAnimations[kind]) baseSprite->runAction(kindAnimations[kind]);
    }
    SetupCollisionShapeRect(baseSprite->getContentSize().width, baseSprite->getContentSize().height,
                            0);
    if (parent) parent->addChild(baseSprite, 6);
}

bool PowerUp::Tick(float dt) {
    GameObject::Tick(dt);
    SetPositionY(GetPositionY() + velocity.y * dt, true);
    return GetPositionY() + GetSizeY() / 2.0f >= 0.0f;
}
