#include "game/objects/PowerUp.h"

#include <cstdio>

#include "platform/actions/CompositeActions.h"
#include "platform/sprites/Animate.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"

// The least form of the power-up: the kind's first frame, a rectangle of its content size,
// and the fall until the top edge is below the window. The kind animations are filled by
// the power-up code.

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
}

bool PowerUp::init() {
    if (!GameObject::init()) return false;
    trashWhenOffLeftEdge = false;
    eng::Sprite* sprite = eng::Sprite::create();
    if (!sprite) return false;
    sprite->setScale(0.95f);
    SetBaseSprite(sprite);
    velocity.y = -172.8f * GetVerticalSpeedFactor();
    return true;
}

void PowerUp::Setup(eng::Node* parent, int updatePriority, int kind) {
    GameObject::Setup(parent, updatePriority);
    type = kind;
    if (kind >= 0 && kind < kinds::kPowerUpKindCount && baseSprite) {
        char frame[64];
        std::snprintf(frame, sizeof frame, "%s_01.psd", kAnimationNames[kind]);
        baseSprite->setSpriteFrame(frame);
    }
    if (baseSprite) {
        SetupCollisionShapeRect(baseSprite->getContentSize().width,
                                baseSprite->getContentSize().height, 0);
        if (parent) parent->addChild(baseSprite, 6);
    }
}

bool PowerUp::Tick(float dt) {
    GameObject::Tick(dt);
    SetPositionY(GetPositionY() + velocity.y * dt, true);
    return GetPositionY() + GetSizeY() / 2.0f >= 0.0f;
}
