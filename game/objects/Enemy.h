#pragma once

#include <cstdint>

#include "game/objects/GameKinds.h"
#include "game/objects/GameObject.h"

namespace eng {
class Action;
}
class Bullet;
class FXObjectWrapper;

// Every hostile object of the play field: meteors, magma, the alien ship, the bouncer, the
// stranger, the space-duel ship, sixteen fighter kinds and four bosses (kinds::EnemyKind).
// Pooled by the play layer (CreateEnemy(kind, variant)); the level director then scripts it
// through the setters. The kind is GameObject::type; the variant (subType) only matters
// during Setup. Vertical speeds given "scaled" are multiplied by the vertical speed factor
// when they are set; horizontal ones never are.
//
// The class is split by concern: EnemyKinds.cpp (the kind table), EnemySetup.cpp (creation,
// Setup, Reset, Cleanup, setters), EnemyMove.cpp (Tick, the move types, strafing, beams),
// EnemyFire.cpp (Think, the volleys, fire sounds, the duel guns) and EnemyDamage.cpp (damage,
// death, drops, riposte).
class Enemy : public GameObject {
  public:
    // The 18 shared animations every enemy keeps one repeat-forever action of.
    static constexpr int kAnimationCount = 18;
    static const char* const kAnimationNames[kAnimationCount];

    // What a kind fires or releases when it dies (EnemyDamage.cpp).
    enum class LastShot : uint8_t {
        kNone,
        kPair,       // two bullets, down-left and down-right
        kFan,        // one bullet straight down, then a pair
        kMagmaRock,  // a magma rock dropped where the enemy died
        kDeathShot,  // one bullet of its own, by level and invasion odds, not on the first level
        kMissile,    // one missile by level and invasion odds, never on level 31
    };
    // Which power-ups a kind's death drops (EnemyDamage.cpp).
    enum class DropRule : uint8_t {
        kNone,
        kMeteor,      // points or random
        kAlienShip,   // by level, or points on the bonus levels
        kBouncer,     // points, fire upgrade or a life
        kStranger,    // mostly points, now and then a rank piece
        kSpaceDuel,   // always a rank piece
        kMiniBoss,    // extra points, or a rank piece
        kBossShower,  // a rank piece, extra points, lives and a shower of points
    };

    // One row of the kind table: one kind and variant. Design points, seconds, points per
    // second; factors multiply the base sprite's scaled size.
    struct KindLook {
        const char* frame;  // the frame; with choices > 1 a pattern with one %i
        int first;          // with choices > 1: the pattern's numbers first .. first + choices - 1
        int choices;        // 0 or 1: the frame as named; n: one of n drawn by lrand48() % n
        int animation;      // index into kAnimationNames, -1 none
    };
    struct KindScore {
        int points;
        float hitPoints;
        bool keepsMaxHitPoints;  // maxHitPoints = hitPoints (the duel ship and the bosses)
    };
    struct KindMotion {
        float baseFireDelay;    // 0: never fires
        float baseStrafeSpeed;  // 0: never strafes
        float strafeInterval;
        float baseVelocityX;
        float baseVelocityY;  // multiplied by the vertical speed factor when set
        float laserMaxLength;
        bool raisedMoveBox;  // the move box's bottom lies 0.75 of the height higher
    };
    struct KindShape {
        float rectW, rectH;    // slot 0
        float rect1W, rect1H;  // slot 1 when rect1W > 0
        float rect1DeltaY;     // slot 1's centre above the sprite's centre, factor of the height
    };
    struct KindEffects {
        int fx, fx2;        // effect kinds made at z 8, -1 none
        bool persistent;    // they live on when their effect stops
        bool startStopped;  // they are stopped at once
    };
    // Damage factors by source.
    struct KindArmour {
        float radialBlast;  // any bullet of a radial blast
        float electroLine;  // bullet type 3
        float fireball;     // bullet type 4, after its per-second scaling
        float plain;        // damage without a bullet (beams, collisions)
        float offCentre;    // hits farther than this part of the width from x deal half; 0 off
        bool beam;          // a quarter unless the beam is out and the hit central (boss 4)
    };
    struct KindDeath {
        const char* explodeSound;  // null: none
        LastShot lastShot;
        int shotType, shotSubType;
        // The odds of a death shot or missile, in percent: base + perLevel x level, or
        // capChance above capLevel; plus perInvasion x invasions destroyed.
        int chanceBase, chancePerLevel, capLevel, capChance, chancePerInvasion;
        DropRule drop;
        float dropSpeed, dropSpeedSpread;  // the drop falls at dropSpeed + spread x u
    };
    struct KindInfo {
        int kind;
        int variant;
        KindLook look;
        KindScore score;
        KindMotion motion;
        KindShape shape;
        KindEffects effects;
        KindArmour armour;
        KindDeath death;
    };
    // Every kind with variant 0 at its kind's index, then the variants that look different.
    static constexpr int kKindRowCount = kinds::kEnemyKindCount + 1;
    static const KindInfo kKinds[kKindRowCount];
    // The row of a kind and variant (0 or 1; a kind without a row of its own for variant 1
    // is the same in both), or null for anything else.
    static const KindInfo* FindKind(int kind, int variant);

    static Enemy* create();
    ~Enemy() override;
    bool init() override;
    void Cleanup() override;
    // Moves, applies the move type's boundary rule, Move(), Think(), places the effects and
    // the duel beams. False once the enemy has left the play field.
    bool Tick(float dt) override;

    // ---- Appended virtual operations.
    virtual bool IsEnemy() { return true; }
    using GameObject::Setup;
    virtual void Setup(eng::Node* parent, int updatePriority, int kind, int variant);

    // ---- Set-up (EnemySetup.cpp).
    void Reset();
    Enemy* setMoveType(int moveType);
    void setMoveParam(float x, float y);
    void setMoveParam2(float x, float y);
    // vy scaled when scaleY; moveSpeed and velocity = (vx, vy).
    void setMoveSpeed(float vx, float vy, bool scaleY);
    void setMoveSpeed2(float vx, float vy, bool scaleY);
    void setMoveSpeed3(float vx, float vy, bool scaleY);
    void setMoveSpeedAfterMoveFinish(float vx, float vy, bool scaleY);
    // Shortened by the invasions destroyed; the first shot after a random part of it.
    void setFireDelay(float seconds);
    void setRandomMoveChangeDelay(int seconds);
    void setQueuedMoveType(int moveType);
    void setClearQueuedMoveType(bool clear);
    void setMoveSide(int side);
    void setBounceLimit(int limit);
    void setBounceSpeedFactor(int factor);
    void setLoopLimit(int limit);
    void setShielded(bool on);
    void setStrafeInterval(float seconds);
    void setMoveBox(float left, float right, float bottom, float top);
    void setMoveBoxLeft(float left);
    void setMoveBoxRight(float right);
    void setMoveBoxBottom(float bottom);
    void setMoveBoxTop(float top);
    void setStrafeSpeed(float speed);
    int getMovePhase() const { return movePhase; }
    void setMovePhase(int phase);
    float GetRandomSpeed(float min, float max, bool positiveOnly);
    float GetDirectionSpeed(float speed, const eng::Vec2& from, const eng::Vec2& to);

    // ---- Movement (EnemyMove.cpp).
    void Move();
    void updateStrafe();
    void updateRandomMove();
    void strafeLeft();
    void strafeRight();
    void UpdateFXPosition();

    // ---- Fire (EnemyFire.cpp).
    void Think();
    void updateFire();
    void PlayPrimaryFireSound();
    void PlaySecondaryFireSound();
    void PlaySpaceDuelLaserGunFX();
    void StopSpaceDuelLaserGunFX();

    // ---- Damage, death and drops (EnemyDamage.cpp).
    // A hit by a player bullet; true while the enemy is still alive.
    bool TakeDamage(float damage, Bullet* bullet);
    // Plain damage; true while alive; the flag plays no part.
    bool TakeDamage(float damage, bool flag);
    void OnDead();
    void PlayExplodeSound();
    void Riposte();
    static void playShieldImpactSound();

    // ---- Members.
    int points = 0;
    bool shielded = false;
    int16_t moveSide = 0;
    int16_t queuedMoveType = 0;
    bool clearQueuedMoveType = true;
    int16_t bounceCount = 0;
    int16_t bounceLimit = -1;
    uint8_t bounceSpeedFactor = 0;
    int16_t loopCount = 0;
    int16_t loopLimit = 1;
    float moveBox[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // left, right, bottom, top
    uint16_t moveType = 0;
    uint16_t movePhase = 1;
    float laserMaxLength = 0.0f;
    bool strafing = false;
    float strafeStartTime = 0.0f;
    float strafeInterval = 0.8f;
    float strafeSpeed = 0.0f;
    float baseStrafeSpeed = 0.0f;
    bool randomStrafeDirection = false;
    float lastChangeTime = -9999.0f;
    float changeDelay = 0.0f;
    bool moveFinished = false;
    int16_t strafeDirection = 1;  // 1 right, 2 left
    eng::Vec2 moveParam, moveParam2;
    eng::Vec2 moveSpeed, moveSpeed2, moveSpeed3, moveSpeedAfterMoveFinish;
    eng::Vec2 baseVelocity;
    float baseFireDelay = 0.0f;
    float fireDelay = 0.0f;
    float lastFireTime = 0.0f;
    int shotCount = 0;
    bool hitSoundPlayed = false;
    float hitPoints = 0.0f;
    float maxHitPoints = 0.0f;
    float lastLaserEffectTime = -9999.0f;           // game time of the last laser hit effect
    FXObjectWrapper* attachedFX = nullptr;          // not owned: a pooled wrapper
    FXObjectWrapper* attachedFX2 = nullptr;         // not owned: a pooled wrapper
    eng::Action* animations[kAnimationCount] = {};  // retained repeat-forever actions
    eng::Sprite* laserSprites[2] = {};              // retained: the duel ship's beams
    Bullet* homingClaim = nullptr;  // not owned: the homing missile chasing this enemy
    // Set by the play layer's factory: the enemy counts for the level's kill percentage (and
    // so does its kill).
    bool countedForLevel = false;

    // ---- Movement and fire state (EnemyMove.cpp, EnemyFire.cpp).
    // Bosses 1 and 2: set while the boss is in its fast (half-delay) fire phase. A flag of its
    // own, since after completed invasions the shortened base delay alone would pass for the
    // fast phase. Cleared by Reset.
    bool fastFirePhase = false;

    // ---- Kinds, set-up, damage and death.
    const KindInfo* kindInfo = nullptr;  // the row Setup found; null for a kind not in the table

  private:
    // Step 3 of Setup: the kind's frame, animation, values, rectangles and effects.
    void SetupKind(const KindInfo& info);
    // OnDead's last shots and drops by the kind's rules (EnemyDamage.cpp).
    void FireLastShots(const KindDeath& death);
    void DropPowerUps(const KindDeath& death);
    void DropBossShower();
};
