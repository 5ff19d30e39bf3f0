#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/manager/GameManager.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"

// The enemy's think step after its move: rocks spin, the bouncer rolls, every armed kind fires
// its volley on its timer, and bosses 1 and 2 switch between slow and fast fire as their hit
// points fall. The volleys are the table below; the bullets come from the play layer's pool.
//
// Offsets are factors of the enemy's width w and height h unless a row says design points;
// speeds are points per second. A bullet keeps the vertical speed its own Setup gave it unless
// a row sets it.

namespace {

// ---- Volley rows.

enum ShotFlag : uint8_t {
    kPair = 1,           // a left and a right bullet: at x - dx with -vx, then at x + dx with +vx
    kSetVx = 2,          // the bullet's vx is set (mirrored in a pair)
    kAimed = 4,          // aimed at the player ship (see AimedVx), vy = aim x its own vy
    kAimedBelow = 8,     // aimed only while the ship is below the enemy's bottom edge
    kStraightOn33 = 16,  // not aimed on level 33
    kPoints = 32,        // dx, dy are design points, not factors of the size
    kDyOfWidth = 64,     // dy is a factor of the width
    kSetVy = 128,        // the bullet's vy is set as it is (not scaled)
};

struct Shot {
    int8_t type = 0;
    int8_t subType = 0;
    uint8_t flags = 0;
    float dx = 0.0f, dy = 0.0f;
    float vx = 0.0f;
    float aim = 0.0f;
    float vy = 0.0f;
    float hitPoints = 0.0f;  // > 0: the bullet's own hit points

    constexpr Shot Vx(float v) const {
        Shot s = *this;
        s.vx = v;
        s.flags |= kSetVx;
        return s;
    }
    constexpr Shot Aimed(float factor) const {
        Shot s = *this;
        s.aim = factor;
        s.flags |= kAimed;
        return s;
    }
    constexpr Shot Also(uint8_t flag) const {
        Shot s = *this;
        s.flags |= flag;
        return s;
    }
    constexpr Shot Vy(float v) const {
        Shot s = *this;
        s.vy = v;
        s.flags |= kSetVy;
        return s;
    }
    constexpr Shot Hp(float points) const {
        Shot s = *this;
        s.hitPoints = points;
        return s;
    }
};

constexpr Shot One(int type, int subType, float dx, float dy) {
    Shot s;
    s.type = static_cast<int8_t>(type);
    s.subType = static_cast<int8_t>(subType);
    s.dx = dx;
    s.dy = dy;
    return s;
}
constexpr Shot Pair(int type, int subType, float dx, float dy) {
    return One(type, subType, dx, dy).Also(kPair);
}

// ---- When a row fires. A row's test draws the volley's random value r (or r2) when it first
// needs it, so the draws come in the order the rows are read.
enum class Source : uint8_t {
    kAlways,
    kBeamsOn,     // the duel beams are on
    kR,           // r = lrand48() % 100
    kR2,          // r2 = lrand48() % 100, a second draw
    kROrLevel33,  // r in range, or the level is 33 (r drawn all the same)
};
enum class Limit : uint8_t {
    kFixed,            // `limit`
    kTenPerInvasion,   // `limit` + 10 i
    kEnemy2Single,     // 30 + t + (70 - t) / 2 with t = 10 i (integer division)
    kFallingToThirty,  // max(60 - 5 i, 30)
};
struct Test {
    Source source = Source::kAlways;
    int8_t add = 0;  // added to the draw before the comparison
    int8_t low = 0;  // passes when low <= draw + add < limit
    int16_t limit = 100;
    Limit limitKind = Limit::kFixed;
};
constexpr Test Always() { return Test(); }
constexpr Test BeamsOn() {
    Test t;
    t.source = Source::kBeamsOn;
    return t;
}
// low <= draw + add < limit.
constexpr Test Draw(Source source, int low, int limit, Limit kind = Limit::kFixed, int add = 0) {
    Test t;
    t.source = source;
    t.low = static_cast<int8_t>(low);
    t.limit = static_cast<int16_t>(limit);
    t.limitKind = kind;
    t.add = static_cast<int8_t>(add);
    return t;
}

// How a row joins the rows before it: kFirst starts a chain of alternatives; kElse fires only
// when no row of its chain has; kAnd fires only together with the row just before it.
enum class Link : uint8_t { kFirst, kElse, kAnd };

struct VolleyRow {
    int8_t kind;
    Link link;
    Test test;
    Shot shot;
};

using kinds::kBossBullet;
using kinds::kEnemyBullet;
using kinds::kEnemyMissile;
constexpr Source kR = Source::kR;
constexpr Source kR2 = Source::kR2;
constexpr Link kFirst = Link::kFirst;
constexpr Link kElse = Link::kElse;
constexpr Link kAnd = Link::kAnd;

// The primary volley of every armed kind, in the order the bullets are made. In a pair the
// left bullet comes first.
const VolleyRow kVolleys[] = {
    // 4 stranger
    {4, kFirst, Always(), Pair(kEnemyBullet, 11, 0.25f, -0.5f).Vx(44.784f)},
    // 5 space duel: two with the beams on; three, and sometimes two more, with them off
    {5, kFirst, BeamsOn(), Pair(kEnemyBullet, 12, 0.125f, -0.375f)},
    {5, kElse, Always(), One(kEnemyBullet, 12, 0.0f, -0.375f)},
    {5, kAnd, Always(), Pair(kEnemyBullet, 12, 0.125f, -0.375f).Vx(86.4f)},
    {5, kAnd, Draw(kR, 70, 100), Pair(kEnemyBullet, 12, 0.25f, -0.25f)},
    // 6 enemy1
    {6, kFirst, Always(), One(kEnemyBullet, 1, 0.0f, 0.25f)},
    // 7 enemy2: both guns more often with every invasion, else the left or the right one
    {7, kFirst, Draw(kR, 0, 30, Limit::kTenPerInvasion), Pair(kEnemyBullet, 2, 0.375f, 0.0f)},
    {7, kElse, Draw(kR, 0, 0, Limit::kEnemy2Single, 1), One(kEnemyBullet, 2, -0.375f, 0.0f)},
    {7, kElse, Always(), One(kEnemyBullet, 2, 0.375f, 0.0f)},
    // 8 enemy3
    {8, kFirst, Always(), One(kEnemyMissile, 1, 0.0f, -0.25f)},
    // 9 enemy4
    {9, kFirst, Always(), Pair(kEnemyBullet, 3, 0.25f, -0.25f)},
    // 10 enemy5: the vertical offset is a quarter of the width
    {10, kFirst, Always(), Pair(kEnemyBullet, 4, 0.25f, -0.25f).Vx(22.392f).Also(kDyOfWidth)},
    // 11 enemy6
    {11, kFirst, Draw(kR, 29, 100), Pair(kEnemyBullet, 5, 0.375f, -0.25f).Vx(44.784f)},
    {11, kElse, Always(), One(kEnemyBullet, 5, 0.0f, -0.25f)},
    // 12 enemy7: an aimed missile (straight on level 33), else one or two from the sides
    {12, kFirst, Draw(Source::kROrLevel33, 0, 24),
     One(kEnemyMissile, 2, 0.0f, 0.0f).Aimed(0.5f).Also(kStraightOn33)},
    {12, kElse, Draw(kR2, 0, 14), One(kEnemyMissile, 2, -0.125f, 0.0f)},
    {12, kElse, Draw(kR2, 14, 85), Pair(kEnemyMissile, 2, 0.125f, 0.0f)},
    {12, kElse, Draw(kR2, 85, 100), One(kEnemyMissile, 2, 0.125f, 0.0f)},
    // 13 enemy8
    {13, kFirst, Always(), Pair(kEnemyBullet, 6, 0.125f, 0.0f).Vx(44.784f)},
    {13, kFirst, Draw(kR, 75, 100), One(kEnemyBullet, 6, 0.0f, -0.25f)},
    // 14 enemy1b: its pair sits at fixed offsets in design points
    {14, kFirst, Draw(kR, 0, 0, Limit::kFallingToThirty, 1),
     Pair(kEnemyBullet, 1, 0.59f, 0.1f).Also(kPoints)},
    {14, kElse, Always(), One(kEnemyBullet, 1, 0.0f, 0.0f).Aimed(0.66f)},
    // 15 enemy2b
    {15, kFirst, Always(), Pair(kEnemyBullet, 2, 0.25f, -0.25f).Vx(63.984f)},
    // 16 enemy3b
    {16, kFirst, Always(), One(kEnemyMissile, 3, 0.0f, 0.0f).Aimed(0.66f)},
    // 17 enemy4b: both of the pair take the one aimed velocity
    {17, kFirst, Draw(kR, 29, 100), Pair(kEnemyBullet, 7, 0.25f, -0.25f).Aimed(0.66f)},
    {17, kElse, Always(), One(kEnemyBullet, 7, 0.0f, -0.25f).Aimed(0.66f)},
    // 18 enemy5b
    {18, kFirst, Always(), One(kEnemyBullet, 8, 0.0f, 0.0f)},
    {18, kAnd, Always(), Pair(kEnemyBullet, 8, 0.25f, 0.0f).Vx(86.4f)},
    // 19 enemy6b
    {19, kFirst, Always(), One(kEnemyBullet, 9, 0.0f, 0.0f).Aimed(0.66f)},
    {19, kAnd, Always(), Pair(kEnemyBullet, 9, 0.25f, 0.0f).Vx(44.784f)},
    // 20 enemy7b
    {20, kFirst, Draw(kR, 49, 100), Pair(kEnemyMissile, 4, 0.25f, 0.25f).Vx(22.392f)},
    {20, kElse, Always(), One(kEnemyMissile, 4, 0.0f, 0.0f).Aimed(0.66f)},
    // 21 enemy8b: a fan of four, more often with every invasion, else a fan of three
    {21, kFirst, Draw(kR, 0, 50, Limit::kTenPerInvasion),
     Pair(kEnemyBullet, 10, 0.125f, 0.0f).Vx(22.392f)},
    {21, kAnd, Always(), Pair(kEnemyBullet, 10, 0.25f, 0.0f).Vx(63.984f)},
    {21, kElse, Always(), One(kEnemyBullet, 10, 0.0f, 0.0f)},
    {21, kAnd, Always(), Pair(kEnemyBullet, 10, 0.25f, 0.0f).Vx(44.784f)},
    // 22 boss 1
    {22, kFirst, Always(), Pair(kBossBullet, 1, 0.1f, -0.25f)},
    {22, kAnd, Always(), Pair(kBossBullet, 1, 0.25f, 0.0f).Vx(44.784f)},
    // 23 boss 2: a tough pair, mostly a third shot aimed when the ship is below it
    {23, kFirst, Always(), Pair(kBossBullet, 2, 0.25f, 0.0f).Vx(44.784f).Hp(4.0f)},
    {23, kFirst, Draw(kR, 20, 100),
     One(kBossBullet, 2, 0.0f, -0.375f).Aimed(0.75f).Also(kAimedBelow)},
    // 24 boss 3: a wide fan of up to six, else a strong pair
    {24, kFirst, Draw(kR, 29, 100), Pair(kBossBullet, 3, 0.125f, -0.125f).Vx(63.984f).Hp(3.0f)},
    {24, kAnd, Always(), Pair(kBossBullet, 3, 0.25f, -0.1f).Vx(172.8f).Hp(4.0f)},
    {24, kAnd, Draw(kR2, 50, 100), Pair(kBossBullet, 3, 0.375f, -0.075f).Vx(236.784f)},
    {24, kElse, Always(), Pair(kBossBullet, 3, 0.125f, -0.125f).Hp(5.0f)},
    // 25 boss 4: four fast shots, the inner two crossing
    {25, kFirst, Always(), One(kBossBullet, 4, -0.375f, -0.25f).Vx(0.0f).Vy(-432.00003f).Hp(4)},
    {25, kAnd, Always(), One(kBossBullet, 4, -0.125f, -0.25f).Vx(131.184f).Vy(-432.00003f).Hp(4)},
    {25, kAnd, Always(), One(kBossBullet, 4, 0.375f, -0.25f).Vx(0.0f).Vy(-432.00003f).Hp(4)},
    {25, kAnd, Always(), One(kBossBullet, 4, 0.125f, -0.25f).Vx(-131.184f).Vy(-432.00003f).Hp(4)},
};

// The secondary shot of the kinds that have one, and when it replaces the volley.
enum class SecondaryWhen : uint8_t {
    kBeamHalfOut,  // boss 4: the beam at least half out, and not diving
    kChance,       // lrand48() % 100 + 1 < chance
};
struct SecondaryShot {
    int8_t kind;
    SecondaryWhen when;
    int8_t chance;
    Shot shot;
};
const SecondaryShot kSecondaryShots[] = {
    {20, SecondaryWhen::kChance, 20, One(kinds::kBossHomingMissile, 1, 0.0f, -0.25f)},
    {24, SecondaryWhen::kChance, 35, One(kinds::kBossHomingMissile, 2, 0.0f, -0.125f)},
    {25, SecondaryWhen::kBeamHalfOut, 0, One(kinds::kBossMissile, 0, 0.0f, -0.3f)},
};

// ---- Fire sounds by kind (-1: none).
const std::string kFireSounds[] = {"boss_fire",          "boss_fire2",        "boss_fire3",
                                   "enemy_fire_missile", "enemy_fire_homing", "enemy_fire"};
enum FireSound : int8_t {
    kNone = -1,
    kBossFire = 0,
    kBossFire2 = 1,
    kBossFire3 = 2,
    kMissile = 3,
    kHoming = 4,
    kFire = 5,
};
struct KindSounds {
    int8_t primary;
    int8_t secondary;
};
const KindSounds kKindSounds[kinds::kEnemyKindCount] = {
    {kNone, kNone},       {kNone, kNone},          {kNone, kNone},    {kNone, kNone},  // 0-3
    {kBossFire, kNone},   {kBossFire, kNone},                                          // 4, 5
    {kFire, kNone},       {kFire, kNone},          {kMissile, kNone}, {kFire, kNone},  // 6-9
    {kFire, kNone},       {kFire, kNone},          {kMissile, kNone}, {kFire, kNone},  // 10-13
    {kFire, kNone},       {kFire, kHoming},        {kMissile, kNone}, {kFire, kNone},  // 14-17
    {kFire, kNone},       {kFire, kNone},          {kMissile, kNone}, {kFire, kNone},  // 18-21
    {kBossFire, kNone},   {kBossFire2, kNone},                                         // 22, 23
    {kBossFire, kHoming}, {kBossFire, kBossFire3},                                     // 24, 25
};

void PlaySound(int kind, bool secondary) {
    if (kind < 0 || kind >= kinds::kEnemyKindCount) return;
    const int sound = secondary ? kKindSounds[kind].secondary : kKindSounds[kind].primary;
    if (sound < 0 || !GameManager::Singleton) return;
    GameManager::Singleton->PlayAudio(kFireSounds[sound], false, 1.0f, false);
}

// ---- Fire phases of bosses 1 and 2: by hit-point band, the number of slow volleys before the
// fast phase and of fast volleys before the slow one.
struct FirePhaseBand {
    float above;        // the band holds hit points above this fraction of the full ones
    int goFastAt;       // slow phase: go fast once shotCount >= this
    int goSlowOver[2];  // fast phase: go slow once shotCount > this (boss 1, boss 2)
};
const FirePhaseBand kFirePhaseBands[] = {
    {0.5f, 4, {2, 1}},    // 0.5 < H / M <= 0.75
    {0.25f, 3, {3, 2}},   // 0.25 < H / M <= 0.5
    {-1e30f, 2, {4, 3}},  // H / M <= 0.25
};

// The horizontal speed that takes a shot flying at vertical speed |vy| from `from` to the ship
// at `to`: it reaches the ship's x when it reaches its y. When the ship is level with the
// enemy, or so nearly level that this would be many times the bullet's speed, the shot instead
// flies at the ship along the normalised direction at the bullet's speed (vy is then changed
// too).
constexpr float kMaxAimSlope = 4.0f;  // |dx| / |dy| beyond which the direction is used

void Aim(Bullet& bullet, float factor, const eng::Vec2& from, const eng::Vec2& to) {
    const float vy = factor * bullet.velocity.y;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float speed = std::fabs(vy);
    if (dy != 0.0f && std::fabs(dx) <= kMaxAimSlope * std::fabs(dy)) {
        const float vx = speed * std::fabs(dx) / std::fabs(dy);
        bullet.velocity.set(dx > 0.0f ? vx : -vx, vy);
    } else if (dx != 0.0f) {
        const float length = std::sqrt(dx * dx + dy * dy);
        bullet.velocity.set(speed * dx / length, speed * dy / length);
    } else {
        bullet.velocity.set(0.0f, vy);  // the ship is where the enemy is: straight on
    }
}

// Per volley: the random draws made so far and what the rows see.
struct VolleyState {
    Enemy* enemy;
    PlayLayer* layer;
    int invasions;
    long r = -1;
    long r2 = -1;
};

int LimitOf(const Test& test, int invasions) {
    const int t = 10 * invasions;
    switch (test.limitKind) {
        case Limit::kTenPerInvasion:
            return test.limit + t;
        case Limit::kEnemy2Single:
            return 30 + t + (70 - t) / 2;
        case Limit::kFallingToThirty:
            return 60 - 5 * invasions > 30 ? 60 - 5 * invasions : 30;
        default:
            return test.limit;
    }
}

bool Passes(const Test& test, VolleyState& state) {
    long value = 0;
    switch (test.source) {
        case Source::kAlways:
            return true;
        case Source::kBeamsOn:
            return state.layer && state.layer->spaceDuelLaserActive;
        case Source::kR2:
            if (state.r2 < 0) state.r2 = lrand48() % 100;
            value = state.r2;
            break;
        default:
            if (state.r < 0) state.r = lrand48() % 100;
            value = state.r;
            break;
    }
    value += test.add;
    const bool inRange = value >= test.low && value < LimitOf(test, state.invasions);
    if (test.source == Source::kROrLevel33)
        return inRange || (state.layer && state.layer->currentLevel == 33);
    return inRange;
}

// Makes one bullet of a row (the left one of a pair with side -1, the right one with +1).
void FireBullet(const Shot& shot, float side, const VolleyState& state) {
    PlayLayer* layer = state.layer;
    Enemy& e = *state.enemy;
    Bullet* bullet = layer->CreateBullet(shot.type, shot.subType);
    if (!bullet) return;
    const float w = e.GetSizeX();
    const float h = e.GetSizeY();
    const float x = e.position.x;
    const float y = e.position.y;
    const float dx = shot.flags & kPoints ? shot.dx : shot.dx * w;
    const float dy = shot.flags & kPoints ? shot.dy : shot.dy * (shot.flags & kDyOfWidth ? w : h);
    bullet->SetPositionX(x + side * dx, true);
    bullet->SetPositionY(y + dy, true);
    if (shot.flags & kSetVx) bullet->velocity.x = side * shot.vx;
    if (shot.flags & kSetVy) bullet->velocity.y = shot.vy;
    if (shot.hitPoints > 0.0f) bullet->hitPoints = shot.hitPoints;
    if ((shot.flags & kAimed) && layer->player) {
        const eng::Vec2 ship = layer->player->GetPosition();
        bool aimed = true;
        if (shot.flags & kStraightOn33 && layer->currentLevel == 33) aimed = false;
        if (shot.flags & kAimedBelow && !(ship.y < y - 0.5f * h)) aimed = false;
        if (aimed) Aim(*bullet, shot.aim, e.position, ship);
    }
}

void FireShot(const Shot& shot, const VolleyState& state) {
    if (shot.flags & kPair) {
        FireBullet(shot, -1.0f, state);
        FireBullet(shot, 1.0f, state);
    } else {
        // A single shot's dx is its signed offset.
        FireBullet(shot, 1.0f, state);
    }
}

void FireVolley(Enemy& e, PlayLayer* layer) {
    VolleyState state{&e, layer, layer->invasionsDestroyed};
    bool chainFired = false;
    bool lastFired = false;
    for (const VolleyRow& row : kVolleys) {
        if (row.kind != e.type) continue;
        bool fire = false;
        switch (row.link) {
            case Link::kFirst:
                fire = Passes(row.test, state);
                chainFired = fire;
                break;
            case Link::kElse:
                fire = !chainFired && Passes(row.test, state);
                chainFired = chainFired || fire;
                break;
            case Link::kAnd:
                fire = lastFired && Passes(row.test, state);
                break;
        }
        lastFired = fire;
        if (fire) FireShot(row.shot, state);
    }
}

const SecondaryShot* SecondaryOf(int kind) {
    for (const SecondaryShot& s : kSecondaryShots)
        if (s.kind == kind) return &s;
    return nullptr;
}

}  // namespace

void Enemy::Think() {
    PlayLayer* layer = GetPlayLayer();
    if (type == kinds::kMeteor || type == kinds::kMagma) {
        // Each rock spins, once chosen, at its falling speed in degrees per second.
        if (rotationSpeed == 0.0f) {
            rotationSpeed = std::fabs(velocity.y);
            if (lrand48() % 100 <= 48) rotationSpeed = -rotationSpeed;
        }
    } else if (type == kinds::kBouncer) {
        if (!layer || !layer->IsGamePaused()) rotationSpeed = -velocity.x;  // it rolls
    } else if (type >= kinds::kStranger && type <= kinds::kBoss4) {
        if (moveType != 31) updateFire();
        if (type == kinds::kBoss1 || type == kinds::kBoss2) {
            // The phase change must not move the shot timer.
            const float keepLastFireTime = lastFireTime;
            const float full = maxHitPoints;
            if (hitPoints <= 0.75f * full) {
                constexpr int kLast = sizeof(kFirePhaseBands) / sizeof(kFirePhaseBands[0]) - 1;
                int index = 0;
                while (index < kLast && !(hitPoints > kFirePhaseBands[index].above * full)) ++index;
                const FirePhaseBand* band = &kFirePhaseBands[index];
                const int boss = type == kinds::kBoss1 ? 0 : 1;
                if (!fastFirePhase && shotCount >= band->goFastAt) {
                    setFireDelay(0.5f * baseFireDelay);
                    shotCount = 0;
                    fastFirePhase = true;
                } else if (fastFirePhase && shotCount > band->goSlowOver[boss]) {
                    setFireDelay(baseFireDelay);
                    shotCount = 0;
                    fastFirePhase = false;
                }
            }
            lastFireTime = keepLastFireTime;
        }
    }
}

void Enemy::updateFire() {
    if (fireDelay <= 0.0f || (moveType == 18 && shielded)) return;
    PlayLayer* layer = GetPlayLayer();
    if (!layer) return;
    // Only whole elapsed seconds count (truncated toward zero).
    if (!(fireDelay <= std::trunc(layer->gameTime - lastFireTime))) return;

    const SecondaryShot* secondary = SecondaryOf(type);
    bool useSecondary = false;
    if (secondary) {
        if (secondary->when == SecondaryWhen::kBeamHalfOut)
            useSecondary = moveParam.y >= 0.5f * laserMaxLength && movePhase != 3 && movePhase != 4;
        else
            useSecondary = lrand48() % 100 + 1 < secondary->chance;
    }
    VolleyState state{this, layer, layer->invasionsDestroyed};
    if (useSecondary) {
        PlaySecondaryFireSound();
        FireShot(secondary->shot, state);
    } else {
        if (type != kinds::kSpaceDuel || !layer->spaceDuelLaserActive) PlayPrimaryFireSound();
        if (type == kinds::kBoss1 || type == kinds::kBoss2) shotCount += 1;
        FireVolley(*this, layer);
    }
    lastFireTime = layer->gameTime;
}

void Enemy::PlayPrimaryFireSound() { PlaySound(type, false); }

void Enemy::PlaySecondaryFireSound() { PlaySound(type, true); }

void Enemy::PlaySpaceDuelLaserGunFX() {
    if (attachedFX) attachedFX->Play();
    if (attachedFX2) attachedFX2->Play();
}

void Enemy::StopSpaceDuelLaserGunFX() {
    if (attachedFX) attachedFX->Stop(false);
    if (attachedFX2) attachedFX2->Stop(false);
}
