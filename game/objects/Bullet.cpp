#include "game/objects/Bullet.h"

#include <cmath>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/GameKinds.h"
#include "game/objects/ParticleEffect.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// The bullet's flight: movement, the boss missile's burst, leaving the window, the special
// missile's climb and weave, homing, the trail, blinking, the boss homing missile's lifetime,
// colour and opacity. Units: points, seconds, degrees.

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = 180.0f / kPi;

// Steering strength of homing missiles: the velocity turns by this times dt times the
// speed, per unit of the direction to the target.
constexpr float kHomingRate = 5.0f;
// Enemy kinds below this can be chased by one homing missile at a time.
constexpr int kFirstSharedHomingKind = kinds::kEnemy1b;
// A type-1 missile with radialBlastOnClimb bursts above this share of the play area.
constexpr float kRadialBlastHeight = 0.66f;
// Height above the play area's bottom (points) over which the play area starts, and the
// boss missile's burst height in ship heights above it.
constexpr float kPlayAreaBottom = 100.0f;
constexpr float kBurstShipHeights = 3.0f;
constexpr int kBurstExplosionKind = 40;
constexpr float kBurstHitPoints = 4.0f;

float ContentBottom() {
    return GameManager::Singleton ? GameManager::Singleton->GetContentDeltaBottomY() : 0.0f;
}

float Wrap360(float degrees) {
    while (degrees >= 360.0f) degrees -= 360.0f;
    while (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

// Scales v to the given length; a zero vector stays zero.
void ScaleTo(eng::Vec2& v, float length) {
    const float current = v.length();
    if (current > 0.0f) v *= length / current;
}

}  // namespace

bool Bullet::Tick(float dt) {
    if (!kind) return false;
    GameObject::Tick(dt);
    float x = GetPositionX();
    float y = GetPositionY();
    if (velocity.x != 0.0f) x += velocity.x * dt;
    if (velocity.y != 0.0f) y += velocity.y * dt;
    SetPosition(x, y, true);
    age += dt;
    // An effect that the pool took back (and may have handed on) is no longer this bullet's.
    if (trailEffect && trailEffect->trashed) trailEffect = nullptr;
    if (particleEffect && (particleEffect->trashed || particleEffect->target != this))
        particleEffect = nullptr;

    PlayLayer* play = GetPlayLayer();
    if (type == kinds::kBossMissile && BurstNearShip(play)) return false;

    const eng::Size& win = eng::Director::getInstance().getWinSize();
    const float w = GetSizeX();
    const float h = GetSizeY();
    if (x - w / 2.0f > win.width || x + w / 2.0f < 0.0f || y - h / 2.0f > win.height ||
        y + h / 2.0f < 0.0f)
        return false;

    if (type == kinds::kPlayerMissile) {
        if (radialBlastOnClimb && play &&
            y > ContentBottom() + kPlayAreaBottom + kRadialBlastHeight * play->GetPlayAreaH()) {
            play->SpawnRadialBlast(x, y, true, this);
            return false;
        }
        if (weaving) Weave(dt);
    }
    Think(dt);
    PlaceTrail();
    Blink(dt);
    if (type == kinds::kBossHomingMissile && lifetime >= 0 && age > static_cast<float>(lifetime)) {
        if (play) play->CreateExplosionForBullet(this);
        PlayExplodeSound();
        return false;
    }
    if (baseSprite) {
        // A bullet drawn by its particle effect (its sprite off the layer) keeps its colour.
        if (baseSprite->getParent()) baseSprite->setColor(kind->tint);
        baseSprite->setOpacity(static_cast<uint8_t>(alpha * 255.0f));
    }
    return true;
}

bool Bullet::BurstNearShip(PlayLayer* play) {
    const float shipHeight = play && play->player ? play->player->GetSizeY() : 0.0f;
    const float burstY = ContentBottom() + kPlayAreaBottom + kBurstShipHeights * shipHeight;
    if (GetPositionY() - GetSizeY() / 2.0f > burstY) return false;
    SetPositionY(burstY, true);
    const float x = GetPositionX();
    const float w = GetSizeX();
    if (play) play->CreateExplosionForBullet(this);
    PlayExplodeSound();
    if (!play) return true;
    const float xs[4] = {x - 2.0f * w, x + 2.0f * w, x - 4.0f * w, x + 4.0f * w};
    for (float bx : xs) play->CreateExplosion(kBurstExplosionKind, bx, burstY);
    for (float bx : xs) {
        Bullet* shard = play->CreateBullet(kinds::kBossBullet, 5);
        if (!shard) continue;
        shard->SetPosition(bx, burstY, true);
        shard->velocity = eng::Vec2(0.0f, shard->speed / 2.0f);
        shard->hitPoints = kBurstHitPoints;
    }
    return true;
}

void Bullet::Weave(float dt) {
    weaveAngle = Wrap360(weaveAngle + weaveSpeed * dt);
    eng::Vec2 direction(std::sin(weaveAngle / kDegrees), 1.0f);
    direction.normalize();
    velocity = direction * (kWeaveSpeed * GetVerticalSpeedFactor());
}

void Bullet::PlaceTrail() {
    if (!trailEffect) return;
    const float a = std::atan2(velocity.y, velocity.x);
    const float c = std::cos(a);
    const float s = std::sin(a);
    trailEffect->SetPosition(GetPositionX() + c * trailOffset.x - s * trailOffset.y,
                             GetPositionY() + s * trailOffset.x + c * trailOffset.y, true);
    if (trailEffect->IsParticleSystem())
        trailEffect->SetObjectSpaceRotation(Wrap360(a * kDegrees - trailBaseAngle));
}

void Bullet::Blink(float dt) {
    if (!blinking) {
        alpha = 1.0f;
        return;
    }
    alpha += alphaSpeed * dt;
    if (alpha > 1.0f) {
        alpha = 1.0f;
        alphaSpeed = -alphaSpeed;
    } else if (alpha < 0.5f) {
        alpha = 0.5f;
        alphaSpeed = -alphaSpeed;
    }
}

// ---- Homing.

void Bullet::Think(float dt) {
    const bool homing = type == kinds::kHomingMissile || type == kinds::kBossHomingMissile;
    if (homing) ChooseHomingTarget(GetPlayLayer());
    const float pace = std::fabs(speed);
    if (homingTarget) {
        const eng::Vec2 to = homingTarget->GetPosition() - GetPosition();
        const float distance = to.length();
        // On top of its target the missile keeps its heading.
        if (distance > 0.0f) {
            const float turnX = dt * kHomingRate * std::fabs(to.x / distance) * pace;
            const float turnY = dt * kHomingRate * std::fabs(to.y / distance) * pace;
            velocity.x += to.x < 0.0f ? -turnX : turnX;
            velocity.y += to.y < 0.0f ? -turnY : turnY;
            ScaleTo(velocity, pace);
        }
    } else if (homing && velocity.x != 0.0f) {
        // Lost its target: straightens out and goes on at half speed.
        const float step = dt * pace / 2.0f;
        if (velocity.x > 0.0f)
            velocity.x = velocity.x > step ? velocity.x - step : 0.0f;
        else
            velocity.x = velocity.x < -step ? velocity.x + step : 0.0f;
        ScaleTo(velocity, pace / 2.0f);
    }
    if (rotateWithVelocity) SetRotation(std::atan2(-velocity.y, velocity.x) * kDegrees);
}

void Bullet::ChooseHomingTarget(PlayLayer* play) {
    if (homingTarget && homingTarget->trashed) homingTarget = nullptr;
    const bool lives = play && play->numLives != 0;
    if (!homingTarget) {
        if (type == kinds::kHomingMissile && lives) {
            homingTarget = FindEnemyToChase(play);
        } else if (type == kinds::kBossHomingMissile && lives && play->player &&
                   !play->player->trashed) {
            // The ship, while the missile has not passed it. (A player missile without lives
            // would take the ship too, but only while lives remain: never.)
            Player* ship = play->player;
            const float half = ship->GetSizeY() / 2.0f;
            const bool down = velocity.y < 0.0f;
            if (down ? GetPositionY() > ship->GetPositionY() - half
                     : GetPositionY() < ship->GetPositionY() + half)
                homingTarget = ship;
        }
    } else if (type == kinds::kBossHomingMissile) {
        const float half = homingTarget->GetSizeY() / 2.0f;
        const bool passed = velocity.y < 0.0f
                                ? GetPositionY() < homingTarget->GetPositionY() - half
                                : GetPositionY() > homingTarget->GetPositionY() + half;
        if (passed || !lives) homingTarget = nullptr;
    }
}

GameObject* Bullet::FindEnemyToChase(PlayLayer* play) {
    Enemy* best = nullptr;
    float bestDy = 9999.0f;
    const float x = GetPositionX();
    const float y = GetPositionY();
    for (auto* n = play->liveEnemies.head; n; n = n->next) {
        Enemy* enemy = n->value;
        const float dx = std::fabs(enemy->GetPositionX() - x);
        const float dy = std::fabs(enemy->GetPositionY() - y);
        if (dx >= dy || dy >= bestDy) continue;
        const Bullet* claim = enemy->homingClaim;
        if (enemy->type < kFirstSharedHomingKind && claim && !claim->trashed && claim != this)
            continue;
        best = enemy;
        bestDy = dy;
    }
    if (best) best->homingClaim = this;
    return best;
}
