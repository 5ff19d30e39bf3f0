#include <cmath>
#include <cstdlib>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/play/PlayLayer.h"
#include "platform/actions/Action.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// Enemy kinds, creation, Setup, Reset, Cleanup and the director's setters. The meteor's
// variants, the kind animations, the attached effects and the bosses' second rectangles are
// filled by the enemy set-up code.

const char* const Enemy::kAnimationNames[kAnimationCount] = {
    "alienship", "stranger", "enemy1",  "enemy2",  "enemy3",  "enemy4",
    "enemy5",    "enemy6",   "enemy7",  "enemy8",  "enemy1b", "enemy2b",
    "enemy3b",   "enemy4b",  "enemy5b", "enemy6b", "enemy7b", "enemy8b"};

// frame, animation, points, hit points, fire delay, strafe speed, velocity, rect, effect.
const Enemy::KindInfo Enemy::kKinds[kinds::kEnemyKindCount] = {
    {nullptr, -1, 1000, 200, -1, -1, 0, -390.384f, 0.8f, 0.8f, -1},
    {"magma.psd", -1, 1000, 200, -1, -1, 0, -390.384f, 0.9f, 0.9f, 5},
    {"alienship_01.psd", 0, 1000, 10, -1, -1, 131.184f, 0, 0.9f, 0.9f, -1},
    {"bouncer.psd", -1, 500, 20, -1, -1, 172.8f, -172.8f, 0.9f, 0.9f, 3},
    {"stranger_01.psd", 1, 100, 45, 4.0f, 131.184f, 0, -172.8f, 0.9f, 0.9f, -1},
    {"spaceduel.psd", -1, 1000000, 300, 1.3f, 131.184f, 0, 0, 0.9f, 0.9f, 45},
    {"enemy1_01.psd", 2, 20, 1, 3.0f, 131.184f, 0, -303.984f, 0.9f, 0.9f, -1},
    {"enemy2_01.psd", 3, 40, 2, 4.5f, 217.584f, 0, -259.2f, 0.9f, 0.9f, -1},
    {"enemy3_01.psd", 4, 80, 3, 4.0f, 172.8f, 0, -217.584f, 0.9f, 0.9f, -1},
    {"enemy4_01.psd", 5, 100, 5, 3.0f, 131.184f, 0, -86.4f, 0.9f, 0.9f, -1},
    {"enemy5_01.psd", 6, 125, 5, 4.5f, 131.184f, 0, -131.184f, 0.9f, 0.9f, -1},
    {"enemy6_01.psd", 7, 150, 7, 5.0f, 131.184f, 0, -131.184f, 0.9f, 0.9f, -1},
    {"enemy7_01.psd", 8, 175, 7, 4.0f, 131.184f, 0, -86.4f, 0.9f, 0.5f, -1},
    {"enemy8_01.psd", 9, 200, 8, 3.5f, 131.184f, 131.184f, -131.184f, 0.8f, 0.6f, -1},
    {"enemy1b_01.psd", 10, 1000, 150, 3.0f, 172.8f, 86.4f, -86.4f, 0.9f, 0.9f, -1},
    {"enemy2b_01.psd", 11, 2000, 100, 4.0f, 172.8f, 86.4f, -86.4f, 0.9f, 0.9f, -1},
    {"enemy3b_01.psd", 12, 3000, 250, 4.0f, 172.8f, 44.784f, -44.784f, 0.9f, 0.9f, -1},
    {"enemy4b_01.psd", 13, 4000, 170, 5.0f, 172.8f, 86.4f, -86.4f, 0.9f, 0.8f, -1},
    {"enemy5b_01.psd", 14, 5000, 300, 4.0f, 172.8f, 86.4f, -86.4f, 0.8f, 0.5f, -1},
    {"enemy6b_01.psd", 15, 6000, 300, 7.0f, 172.8f, 86.4f, -86.4f, 0.9f, 0.9f, -1},
    {"enemy7b_01.psd", 16, 7000, 250, 7.0f, 172.8f, 86.4f, -86.4f, 0.9f, 0.5f, -1},
    {"enemy8b_01.psd", 17, 8000, 300, 6.0f, 172.8f, 44.784f, -44.784f, 0.9f, 0.6f, -1},
    {"boss1.psd", -1, 100000, 550, 3.0f, 172.8f, 44.784f, -44.784f, 0.9f, 0.6f, -1},
    {"boss2.psd", -1, 200000, 700, 2.5f, 172.8f, 44.784f, -44.784f, 0.5f, 0.9f, -1},
    {"boss3.psd", -1, 300000, 900, 2.5f, 172.8f, 44.784f, -44.784f, 0.3f, 0.6f, -1},
    {"boss4.psd", -1, 500000, 700, 2.75f, 172.8f, 44.784f, -44.784f, 0.8f, 0.7f, 44},
};

Enemy* Enemy::create() { return eng::createWithInit<Enemy>(); }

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
    for (eng::Sprite*& beam : laserSprites) {
        beam = eng::Sprite::createWithSpriteFrameName("nl_laser.psd");
        if (!beam) beam = eng::Sprite::create();
        if (beam) {
            beam->setColor(eng::Color3B(255, 0, 0));
            beam->retain();
        }
    }
    lastChangeTime = -9999.0f;
    return true;
}

void Enemy::Setup(eng::Node* parent, int updatePriority, int kind, int variant) {
    GameObject::Setup(parent, updatePriority);
    type = kind;
    subType = variant;
    baseVelocity = eng::Vec2();
    collisionSlots[1].shapeType = kShapeNone;
    for (FXObjectWrapper** fx : {&attachedFX, &attachedFX2}) {
        if (*fx && !(*fx)->trashed) (*fx)->MoveToTrash();
        *fx = nullptr;
    }
    if (kind >= 0 && kind < kinds::kEnemyKindCount) {
        const KindInfo& info = kKinds[kind];
        if (info.frame && baseSprite) baseSprite->setSpriteFrame(info.frame);
        points = info.points;
        if (info.baseFireDelay >= 0.0f) baseFireDelay = info.baseFireDelay;
        if (info.baseStrafeSpeed >= 0.0f) baseStrafeSpeed = info.baseStrafeSpeed;
        baseVelocity.set(info.baseVelocityX, info.baseVelocityY * GetVerticalSpeedFactor());
        SetupCollisionShapeRect(info.rectW * GetSizeX(), info.rectH * GetSizeY(), 0);
    }
    Reset();
    if (parent) {
        if (baseSprite) parent->addChild(baseSprite, 7);
        for (eng::Sprite* beam : laserSprites)
            if (beam) parent->addChild(beam, 15);
    }
    for (eng::Sprite* beam : laserSprites)
        if (beam) beam->setVisible(false);
}

void Enemy::Reset() {
    strafeInterval = type == kinds::kEnemy8 ? 1.5f : 0.8f;
    shotCount = 0;
    if (type >= 0 && type < kinds::kEnemyKindCount) hitPoints = kKinds[type].hitPoints;
    if (type == kinds::kSpaceDuel || type >= kinds::kBoss1) maxHitPoints = hitPoints;
    GameManager* manager = GameManager::Singleton;
    PlayLayer* layer = GetPlayLayer();
    const float bottom = manager ? manager->GetContentDeltaBottomY() : 0.0f;
    moveBox[0] = 0.0f;
    moveBox[1] = eng::Director::getInstance().getWinSize().width;
    moveBox[2] = bottom + 100.0f;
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
    setFireDelay(baseFireDelay);
    lastChangeTime = -9999.0f;
    changeDelay = 0.0f;
    subType = 0;
    seenOnScreen = !(type >= kinds::kEnemy1 && type <= kinds::kEnemy8);
    homingClaim = nullptr;
}

void Enemy::Cleanup() {
    for (FXObjectWrapper** fx : {&attachedFX, &attachedFX2}) {
        if (*fx && !(*fx)->trashed) (*fx)->dead = true;
        *fx = nullptr;
    }
    for (eng::Sprite* beam : laserSprites)
        if (beam && beam->getParent()) beam->getParent()->removeChild(beam, true);
    GameObject::Cleanup();
}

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
    fireDelay = invasions < 5 ? seconds - seconds / 10.0f * invasions : seconds * 0.5f;
    const float now = layer ? layer->gameTime : 0.0f;
    const float u = static_cast<float>(lrand48() * (1.0 / 2147483648.0));
    lastFireTime = now - (0.25f * fireDelay + 0.75f * fireDelay * u);
}

void Enemy::setRandomMoveChangeDelay(int seconds) { changeDelay = static_cast<float>(seconds); }
void Enemy::setQueuedMoveType(int value) { queuedMoveType = static_cast<int16_t>(value); }
void Enemy::setClearQueuedMoveType(bool clear) { clearQueuedMoveType = clear; }
void Enemy::setMoveSide(int side) { moveSide = static_cast<int16_t>(side); }
void Enemy::setBounceLimit(int limit) { bounceLimit = static_cast<int16_t>(limit); }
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

float Enemy::GetRandomSpeed(float min, float max, bool positiveOnly) {
    float v = min + (max - min) * static_cast<float>(lrand48() * (1.0 / 2147483648.0));
    if (!positiveOnly && lrand48() % 100 > 49) v = -v;
    return v;
}

float Enemy::GetDirectionSpeed(float speed, const eng::Vec2& from, const eng::Vec2& to) {
    float dy = std::abs(to.y - from.y);
    if (to.y == from.y) dy = 0.01f;
    const float v = std::abs(speed) * std::abs(to.x - from.x) / dy;
    return to.x > from.x ? v : -v;
}
