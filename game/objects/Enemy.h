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
// The class is split by concern: EnemySetup.cpp (the kind table, creation, Setup, Reset,
// Cleanup, setters), EnemyMove.cpp (Tick, the move types, strafing, beams), EnemyFire.cpp
// (Think, the volleys, fire sounds, the duel guns) and EnemyDamage.cpp (damage, death, drops,
// riposte).
class Enemy : public GameObject {
  public:
    // The 18 shared animations every enemy keeps one repeat-forever action of.
    static constexpr int kAnimationCount = 18;
    static const char* const kAnimationNames[kAnimationCount];

    // One row of the kind table (design points, seconds, points per second).
    struct KindInfo {
        const char* frame;  // sprite frame; null for the meteor (chosen by variant)
        int animation;      // index into kAnimationNames, -1 none
        int points;
        float hitPoints;
        float baseFireDelay;    // < 0: Setup leaves the member as it was
        float baseStrafeSpeed;  // < 0: Setup leaves the member as it was
        float baseVelocityX;
        float baseVelocityY;  // scaled when set
        float rectW, rectH;   // factors of GetSizeX(), GetSizeY() for slot 0
        int attachedFX;       // FX kind, -1 none
    };
    static const KindInfo kKinds[kinds::kEnemyKindCount];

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
};
