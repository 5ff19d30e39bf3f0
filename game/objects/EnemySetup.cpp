/*
 * Turns a reusable Enemy object into one particular kind and puts it back to a known state for
 * each life. The sprites and looping animations are made once in init and kept; Setup then finds
 * the kind's table row, applies its look, shapes, score and effects, and lets Reset fill in the
 * per-life values. Reset overwrites nearly everything the setters write, so callers use the
 * setters after Setup. Cleanup detaches the beams and lets go of the effects but keeps what init
 * made, ready for the next Setup.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/play/PlayLayer.h"
#include "platform/actions/CompositeActions.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Animate.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"

// Creation, Setup, Reset, Cleanup and the director's setters. The kinds themselves are the
// table in EnemyKinds.cpp.

namespace {

// lrand48() as a fraction in [0, 1).
float Fraction() { return static_cast<float>(lrand48() * (1.0 / 2147483648.0)); }

}  // namespace

Enemy* Enemy::create() { return eng::createWithInit<Enemy>(); }

// Gives back the references init took. Entries can be null, because init leaves a gap where an
// animation is absent.
Enemy::~Enemy() {
    for (eng::Action*& action : animations) {
        if (action) action->release();
        action = nullptr;
    }
    for (eng::Sprite*& sprite : laserSprites) {
        if (sprite) sprite->release();
        sprite = nullptr;
    }
}

bool Enemy::init() {
    if (!GameObject::init()) return false;
    trashWhenOffLeftEdge = false;
    eng::Sprite* sprite = eng::Sprite::create();
    if (!sprite) return false;
    sprite->setScale(0.95f);
    SetBaseSprite(sprite);
    // The beams are retained here because Cleanup removes them from their parent between lives,
    // and without this reference they would be freed. If the frame is absent, an empty sprite
    // takes its place.
    for (eng::Sprite*& beam : laserSprites) {
        beam = eng::Sprite::createWithSpriteFrameName("nl_laser.psd");
        if (!beam) beam = eng::Sprite::create();
        if (beam) {
            beam->setColor(eng::Color3B(255, 0, 0));
            beam->retain();
        }
    }
    // Far in the past, so that any wait measured from it on the game clock has already run out: at
    // time 0, 9999 seconds have passed.
    lastChangeTime = -9999.0f;
    lastLaserEffectTime = -9999.0f;
    // The play layer fills the animation cache before it makes the first enemy; a name the
    // cache lacks (or one without frames) leaves its kind without an animation.
    eng::AnimationCache* cache = eng::AnimationCache::getInstance();
    for (int i = 0; i < kAnimationCount; ++i) {
        eng::Animation* animation = cache->getAnimation(kAnimationNames[i]);
        if (!animation || animation->getFrames().empty()) continue;
        eng::Animate* animate = eng::Animate::create(animation);
        eng::RepeatForever* loop = animate ? eng::RepeatForever::create(animate) : nullptr;
        if (!loop) continue;
        // The loop has to outlive this call and each stopAllActions in SetupKind, so the enemy
        // holds its own reference until the destructor.
        loop->retain();
        animations[i] = loop;
    }
    return true;
}

// The order matters: type and subType feed the table lookup, SetupKind stores the base fire delay
// and strafe speed that Reset copies, and Reset clears subType once both lookups are done. A kind
// without a row skips SetupKind and keeps the sprite it had.
void Enemy::Setup(eng::Node* parent, int updatePriority, int kind, int variant) {
    GameObject::Setup(parent, updatePriority);
    type = kind;
    subType = variant;
    baseVelocity = eng::Vec2();
    // SetupKind fills slot 1 just for kinds with a second rectangle, so an earlier life's shape
    // has to be cleared here.
    collisionSlots[1].shapeType = kShapeNone;
    collisionSlots[1].shapeCenterDelta = eng::Vec2();
    // Effects left from an earlier life go to the trash before SetupKind stores new wrappers in
    // the same two pointers.
    for (FXObjectWrapper** fx : {&attachedFX, &attachedFX2}) {
        if (*fx && !(*fx)->trashed) (*fx)->MoveToTrash();
        *fx = nullptr;
    }
    kindInfo = FindKind(kind, variant);
    if (kindInfo) SetupKind(*kindInfo);
    Reset();
    if (parent) {
        if (baseSprite) parent->addChild(baseSprite, 7);
        for (eng::Sprite* beam : laserSprites)
            if (beam) parent->addChild(beam, 15);
    }
    for (eng::Sprite* beam : laserSprites)
        if (beam) beam->setVisible(false);
}

// Applies one table row. The frame comes first because the collision rectangles below are
// fractions of the enemy's size.
void Enemy::SetupKind(const KindInfo& info) {
    if (baseSprite) {
        baseSprite->stopAllActions();
        // With several choices the frame name is a printf pattern taking one integer: first 1 and
        // choices 3 give 1, 2 or 3.
        if (info.look.choices > 1) {
            char frame[48];
            std::snprintf(frame, sizeof frame, info.look.frame,
                          info.look.first + static_cast<int>(lrand48() % info.look.choices));
            baseSprite->setSpriteFrame(frame);
        } else {
            baseSprite->setSpriteFrame(info.look.frame);
        }
        // A negative index means no animation, and a null slot means init found none; either way
        // the still frame stays.
        if (info.look.animation >= 0 && animations[info.look.animation])
            baseSprite->runAction(animations[info.look.animation]);
    }
    points = info.score.points;
    // Kinds that never fire or strafe start from zero, not from an earlier life's values.
    baseFireDelay = info.motion.baseFireDelay;
    baseStrafeSpeed = info.motion.baseStrafeSpeed;
    strafing = false;
    baseVelocity.set(info.motion.baseVelocityX,
                     info.motion.baseVelocityY * GetVerticalSpeedFactor());
    laserMaxLength = info.motion.laserMaxLength;
    SetupCollisionShapeRect(info.shape.rectW * GetSizeX(), info.shape.rectH * GetSizeY(), 0);
    if (info.shape.rect1W > 0.0f) {
        SetupCollisionShapeRect(info.shape.rect1W * GetSizeX(), info.shape.rect1H * GetSizeY(), 1);
        SetCollisionShapeCenterDelta(0.0f, info.shape.rect1DeltaY * GetSizeY(), 1);
    }
    PlayLayer* layer = GetPlayLayer();
    if (!layer) return;
    const KindEffects& fx = info.effects;
    for (auto [kind, slot] : {std::pair{fx.fx, &attachedFX}, std::pair{fx.fx2, &attachedFX2}}) {
        if (kind < 0) continue;
        *slot = layer->CreateFXObjectWrapper(kind, 8);
        // The wrapper's own Setup clears persistent, so it is set after creation. It keeps the
        // wrapper alive once its FX has stopped playing, which matters for effects that start
        // stopped.
        if (!*slot) continue;
        (*slot)->persistent = fx.persistent;
        if (fx.startStopped) (*slot)->Stop(true);
    }
}

// Restores the per-life state. For a kind without a table row, hit points and points keep their
// values and the strafe interval falls back to 0.8.
void Enemy::Reset() {
    const KindInfo* info = FindKind(type, subType);
    strafeInterval = info ? info->motion.strafeInterval : 0.8f;
    shotCount = 0;
    if (info) {
        hitPoints = info->score.hitPoints;
        if (info->score.keepsMaxHitPoints) maxHitPoints = hitPoints;
        points = info->score.points;
    }
    GameManager* manager = GameManager::Singleton;
    PlayLayer* layer = GetPlayLayer();
    const float bottom = manager ? manager->GetContentDeltaBottomY() : 0.0f;
    moveBox[0] = 0.0f;
    moveBox[1] = eng::Director::getInstance().getWinSize().width;
    moveBox[2] = bottom + 100.0f;
    // Lifts the floor by three quarters of the enemy's height: a content bottom of 20 and a height
    // of 80 give 20 + 100 + 60 = 180.
    if (info && info->motion.raisedMoveBox) moveBox[2] += 0.75f * GetSizeY();
    moveBox[3] =
        layer ? layer->GetPlayAreaMaxY() : eng::Director::getInstance().getWinSize().height;
    bounceCount = 0;
    bounceLimit = -1;
    bounceSpeedFactor = 0;
    loopCount = 0;
    loopLimit = 1;
    shielded = false;
    moveFinished = false;
    moveSide = 0;
    queuedMoveType = 0;
    clearQueuedMoveType = true;
    moveParam = moveParam2 = eng::Vec2();
    moveSpeed = moveSpeed2 = moveSpeed3 = moveSpeedAfterMoveFinish = eng::Vec2();
    strafeStartTime = 0.0f;
    strafeSpeed = baseStrafeSpeed;
    // Goes through the setter so that the delay is shortened by progress and the first shot is
    // staggered.
    setFireDelay(baseFireDelay);
    lastChangeTime = -9999.0f;
    changeDelay = 0.0f;
    subType = 0;
    // Kinds kEnemy1 to kEnemy8, both ends included, start as not yet seen; other kinds count as
    // seen at once.
    seenOnScreen = !(type >= kinds::kEnemy1 && type <= kinds::kEnemy8);
    homingClaim = nullptr;
    lastLaserEffectTime = -9999.0f;
    fastFirePhase = false;
}

// The effects are marked dead and the pointers dropped, so the next life cannot reach them. The
// beams survive removal through init's reference.
void Enemy::Cleanup() {
    for (FXObjectWrapper** fx : {&attachedFX, &attachedFX2}) {
        if (*fx && !(*fx)->trashed) (*fx)->dead = true;
        *fx = nullptr;
    }
    for (eng::Sprite* beam : laserSprites)
        if (beam && beam->getParent()) beam->getParent()->removeChild(beam, true);
    GameObject::Cleanup();
}

// Restarts the move at phase 1 and puts velocity back to the kind's base, so a setMoveSpeed meant
// to take effect has to come after it. Returns the enemy for chaining.
Enemy* Enemy::setMoveType(int newMoveType) {
    moveType = static_cast<uint16_t>(newMoveType);
    movePhase = 1;
    strafeDirection = 1;
    velocity = baseVelocity;
    randomStrafeDirection = newMoveType != 5 && newMoveType != 6;
    return this;
}

void Enemy::setMoveParam(float x, float y) { moveParam.set(x, y); }
void Enemy::setMoveParam2(float x, float y) { moveParam2.set(x, y); }

// Unlike the other speed setters, this one also changes the current velocity at once.
void Enemy::setMoveSpeed(float vx, float vy, bool scaleY) {
    if (scaleY) vy *= GetVerticalSpeedFactor();
    moveSpeed.set(vx, vy);
    velocity.set(vx, vy);
}

void Enemy::setMoveSpeed2(float vx, float vy, bool scaleY) {
    moveSpeed2.set(vx, scaleY ? vy * GetVerticalSpeedFactor() : vy);
}

void Enemy::setMoveSpeed3(float vx, float vy, bool scaleY) {
    moveSpeed3.set(vx, scaleY ? vy * GetVerticalSpeedFactor() : vy);
}

void Enemy::setMoveSpeedAfterMoveFinish(float vx, float vy, bool scaleY) {
    moveSpeedAfterMoveFinish.set(vx, scaleY ? vy * GetVerticalSpeedFactor() : vy);
}

void Enemy::setFireDelay(float seconds) {
    if (seconds <= 0.0f) {
        fireDelay = 0.0f;
        return;
    }
    PlayLayer* layer = GetPlayLayer();
    const int invasions = layer ? layer->invasionsDestroyed : 0;
    // Each destroyed invasion takes a tenth off, down to half from the fifth on: 2 seconds becomes
    // 1.4 after three and 1.0 after five.
    fireDelay = invasions < 5 ? seconds - seconds / 10.0f * invasions : seconds * 0.5f;
    const float now = layer ? layer->gameTime : 0.0f;
    // Backdates the last shot by a quarter to the whole of the delay, so enemies set up together
    // do not fire in step. With a delay of 1.4 that is 0.35 to 1.4 seconds ago.
    lastFireTime = now - (0.25f * fireDelay + 0.75f * fireDelay * Fraction());
}

void Enemy::setRandomMoveChangeDelay(int seconds) { changeDelay = static_cast<float>(seconds); }
void Enemy::setQueuedMoveType(int value) { queuedMoveType = static_cast<int16_t>(value); }
void Enemy::setClearQueuedMoveType(bool clear) { clearQueuedMoveType = clear; }
void Enemy::setMoveSide(int side) { moveSide = static_cast<int16_t>(side); }
void Enemy::setBounceLimit(int limit) { bounceLimit = static_cast<int16_t>(limit); }
// Stored in 8 bits, so only 0 to 255 come through unchanged.
void Enemy::setBounceSpeedFactor(int factor) { bounceSpeedFactor = static_cast<uint8_t>(factor); }
void Enemy::setLoopLimit(int limit) { loopLimit = static_cast<int16_t>(limit); }
void Enemy::setShielded(bool on) { shielded = on; }
void Enemy::setStrafeInterval(float seconds) { strafeInterval = seconds; }

void Enemy::setMoveBox(float left, float right, float bottom, float top) {
    moveBox[0] = left;
    moveBox[1] = right;
    moveBox[2] = bottom;
    moveBox[3] = top;
}

void Enemy::setMoveBoxLeft(float left) { moveBox[0] = left; }
void Enemy::setMoveBoxRight(float right) { moveBox[1] = right; }
void Enemy::setMoveBoxBottom(float bottom) { moveBox[2] = bottom; }
void Enemy::setMoveBoxTop(float top) { moveBox[3] = top; }
void Enemy::setStrafeSpeed(float speed) { strafeSpeed = speed; }
void Enemy::setMovePhase(int phase) { movePhase = static_cast<uint16_t>(phase); }

// Draws between min and max, then flips the sign for half of the draws unless positiveOnly: 50 to
// 150 with a fraction of 0.25 gives 75 or -75.
float Enemy::GetRandomSpeed(float min, float max, bool positiveOnly) {
    float v = min + (max - min) * Fraction();
    if (!positiveOnly && lrand48() % 100 > 49) v = -v;
    return v;
}

// The horizontal speed that covers the x distance in the time the vertical distance takes at the
// given speed: speed 100, 30 across and 60 down give 50, signed towards the target. Level points
// use a height of 0.01 to avoid dividing by zero, which makes the result very large.
float Enemy::GetDirectionSpeed(float speed, const eng::Vec2& from, const eng::Vec2& to) {
    float dy = std::abs(to.y - from.y);
    if (to.y == from.y) dy = 0.01f;
    const float v = std::abs(speed) * std::abs(to.x - from.x) / dy;
    return to.x > from.x ? v : -v;
}
