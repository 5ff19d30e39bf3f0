#include <climits>
#include <cmath>
#include <cstdlib>

#include "game/manager/GameManager.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"

// Damage by source and kind, the death of an enemy (the kill, its sound, the last shots and the
// drops) and the riposte. The factors and rules per kind are the kind table's (EnemyKinds.cpp).

namespace {

// lrand48() as a fraction in [0, 1).
float Fraction() { return static_cast<float>(lrand48() * (1.0 / 2147483648.0)); }

// One of the six rank pieces (power-up kinds 15-20).
int RandomRankPiece() { return static_cast<int>(lrand48() % 6) + kinds::kPowerUpRank1; }

void PlayEffectSound(const char* name) {
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio(name, false, 1.0f, false);
}

int StatsRank() { return GameManager::Singleton ? GameManager::Singleton->getStatsRank() : 0; }

// Sideways speed of the last-shot pairs, points per second.
constexpr float kPairSpeed = 86.4f;

// The alien ship's drops on ordinary levels: the highest draw by level, then the kind of each
// draw 1 .. 11.
struct LevelDraws {
    int upToLevel;
    int draws;
};
constexpr LevelDraws kAlienShipDraws[] = {{9, 4},  {15, 5},  {19, 6},
                                          {25, 9}, {29, 10}, {INT_MAX, 11}};
constexpr int kAlienShipDrop[12] = {-1,
                                    kinds::kPowerUpShield,
                                    kinds::kPowerUpDoubleFire,
                                    kinds::kPowerUpAltFire,
                                    kinds::kPowerUpPoints,
                                    kinds::kPowerUpTripleFire,
                                    kinds::kPowerUpSpeed,
                                    kinds::kPowerUpUpgradeFire,
                                    kinds::kPowerUpRandom,
                                    kinds::kPowerUpLife,
                                    kinds::kPowerUpQuadFire,
                                    kinds::kPowerUpBonusWeapon};

bool IsBonusLevel(int level) { return level == -2 || level == -4 || level == -6 || level == -8; }

// The odds of a death shot or missile on a level, before the invasions' share.
int ShotChance(const Enemy::KindDeath& death, int level) {
    return level > death.capLevel ? death.capChance
                                  : death.chanceBase + death.chancePerLevel * level;
}

}  // namespace

bool Enemy::TakeDamage(float damage, Bullet* bullet) {
    if (shielded || !IsInScreen()) return true;
    static constexpr KindArmour kNone{1.0f, 1.0f, 1.0f, 1.0f, 0.0f, false};
    const KindArmour& armour = kindInfo ? kindInfo->armour : kNone;
    const int bulletType = bullet ? bullet->type : -1;
    float d = damage;
    // The fireball burns per second of contact.
    if (bulletType == kinds::kFireball) d *= deltaTime;
    if (bullet && bullet->fromRadialBlast)
        d *= armour.radialBlast;
    else if (bulletType == kinds::kElectroLine)
        d *= armour.electroLine;
    else if (bulletType == kinds::kFireball)
        d *= armour.fireball;
    const float offset = bullet ? std::abs(bullet->GetPositionX() - GetPositionX()) : 0.0f;
    const float w = GetSizeX();
    if (armour.offCentre > 0.0f && offset > armour.offCentre * w) d *= 0.5f;
    // Boss 4's beam length is moveParam.y; only central hits while it is out go home.
    if (armour.beam && (moveParam.y == 0.0f || offset > w / 8.0f)) d *= 0.25f;
    hitPoints -= d;
    return hitPoints > 0.0f;
}

bool Enemy::TakeDamage(float damage, bool flag) {
    (void)flag;
    if (shielded || !IsInScreen()) return true;
    hitPoints -= damage * (kindInfo ? kindInfo->armour.plain : 1.0f);
    return hitPoints > 0.0f;
}

void Enemy::OnDead() {
    PlayLayer* layer = GetPlayLayer();
    if (layer) layer->OnKilledEnemy(this);
    PlayExplodeSound();
    if (!layer || !kindInfo) return;
    FireLastShots(kindInfo->death);
    DropPowerUps(kindInfo->death);
}

void Enemy::FireLastShots(const KindDeath& death) {
    PlayLayer* layer = GetPlayLayer();
    const float x = GetPositionX();
    const float y = GetPositionY();
    const float w = GetSizeX();
    const float h = GetSizeY();
    auto shoot = [&](float bx, float by, float vx) {
        Bullet* bullet = layer->CreateBullet(death.shotType, death.shotSubType);
        if (!bullet) return;
        bullet->SetPositionX(bx, true);
        bullet->SetPositionY(by, true);
        if (vx != 0.0f) bullet->velocity.x = vx;
    };
    const int invasions = layer->invasionsDestroyed;
    const int level = layer->currentLevel;
    switch (death.lastShot) {
        case LastShot::kFan:
            shoot(x, y - 0.5f * h, 0.0f);
            [[fallthrough]];
        case LastShot::kPair:
            shoot(x - 0.25f * w, y - 0.5f * h, -kPairSpeed);
            shoot(x + 0.25f * w, y - 0.5f * h, kPairSpeed);
            break;
        case LastShot::kMagmaRock:
            if (Enemy* rock = layer->CreateEnemy(kinds::kMagma, 0)) {
                rock->SetPositionX(x, true);
                rock->SetPositionY(y, true);
                rock->setMoveType(1);
            }
            break;
        case LastShot::kDeathShot:
            // Never on the first level of the first invasion (and then no draw).
            if ((invasions > 0 || level > 1) &&
                lrand48() % 100 + 1 <
                    ShotChance(death, level) + death.chancePerInvasion * invasions)
                shoot(x, y, 0.0f);
            break;
        case LastShot::kMissile:
            if (level != 31 && lrand48() % 100 + 1 <
                                   ShotChance(death, level) + death.chancePerInvasion * invasions)
                shoot(x, y, 0.0f);
            break;
        case LastShot::kNone:
            break;
    }
}

void Enemy::DropPowerUps(const KindDeath& death) {
    PlayLayer* layer = GetPlayLayer();
    const float x = GetPositionX();
    const float y = GetPositionY();
    auto drop = [&](int kind) {
        PowerUp* powerUp = layer->CreatePowerUp(kind);
        if (powerUp) {
            powerUp->SetPositionX(x, true);
            powerUp->SetPositionY(y, true);
        }
        return powerUp;
    };
    // The drop falls at the kind's speed, a random part of the spread faster.
    auto fall = [&](PowerUp* powerUp) {
        const float speed = death.dropSpeed + death.dropSpeedSpread * Fraction();
        if (powerUp) powerUp->velocity.y = -speed * GetVerticalSpeedFactor();
    };
    switch (death.drop) {
        case DropRule::kMeteor:
            if (lrand48() % 100 <= 28)
                drop(lrand48() % 100 < 90 ? kinds::kPowerUpPoints : kinds::kPowerUpRandom);
            break;
        case DropRule::kAlienShip: {
            const int level = layer->currentLevel;
            if (IsBonusLevel(level)) {
                if (moveType == 32 || moveType == 33 || lrand48() % 100 < 59)
                    drop(kinds::kPowerUpPoints);
                else if (lrand48() % 500 == 499 || lrand48() % 5000 == 4999)
                    drop(kinds::kPowerUpExtra);
                break;
            }
            int draws = 0;
            for (const LevelDraws& row : kAlienShipDraws) {
                if (level <= row.upToLevel) {
                    draws = row.draws;
                    break;
                }
            }
            drop(kAlienShipDrop[lrand48() % draws + 1]);
            break;
        }
        case DropRule::kBouncer:
            if (lrand48() % 100 <= 73) {
                const long n = lrand48() % 100;
                drop(n < 2    ? kinds::kPowerUpLife
                     : n < 14 ? kinds::kPowerUpUpgradeFire
                              : kinds::kPowerUpPoints);
            }
            break;
        case DropRule::kStranger:
            if (lrand48() % 100 <= 48) {
                const long n = lrand48() % 100;
                if (n <= 3)
                    fall(drop(RandomRankPiece()));
                else if (n <= 5)
                    fall(drop(kinds::kPowerUpLife));
                else if (n <= 13)
                    fall(drop(kinds::kPowerUpUpgradeFire));
                else if (n <= 73)
                    fall(drop(kinds::kPowerUpPoints));
            }
            break;
        case DropRule::kSpaceDuel:
            fall(drop(RandomRankPiece()));
            break;
        case DropRule::kMiniBoss:
            fall(drop(lrand48() % 100 < StatsRank() + 80 ? kinds::kPowerUpExtra
                                                         : RandomRankPiece()));
            break;
        case DropRule::kBossShower:
            DropBossShower();
            break;
        case DropRule::kNone:
            break;
    }
}

void Enemy::DropBossShower() {
    PlayLayer* layer = GetPlayLayer();
    const float x = GetPositionX();
    const float y = GetPositionY();
    const float spreadW = GetCollisionWidth(0);
    const float spreadH = GetCollisionHeight(0);
    auto fall = [&](PowerUp* powerUp, float speed, float spread) {
        const float v = speed + spread * Fraction();
        if (powerUp) powerUp->velocity.y = -v * GetVerticalSpeedFactor();
    };
    // Somewhere over the boss's collision rectangle, up to 0.8 of its size from the centre.
    auto spreadDrop = [&](int kind) {
        PowerUp* powerUp = layer->CreatePowerUp(kind);
        const float px = x + (1.6f * Fraction() - 0.8f) * spreadW;
        const float py = y + (1.6f * Fraction() - 0.8f) * spreadH;
        if (powerUp) {
            powerUp->SetPositionX(px, true);
            powerUp->SetPositionY(py, true);
        }
        return powerUp;
    };

    const int extra = static_cast<int>(lrand48() % 3);
    const int collected = layer->GetDifferentRankPowerUpsCollected();
    // A rank piece: any one, or (on a losing draw) one not yet collected in this game.
    int rank = kinds::kPowerUpRank1;
    if (collected >= 6 || lrand48() % 100 < StatsRank() + 79) {
        rank = RandomRankPiece();
    } else {
        long j = lrand48() % (6 - collected);
        for (int kind = kinds::kPowerUpRank1; kind <= kinds::kPowerUpRank6; ++kind) {
            if (layer->GetRankPowerUpCollected(kind)) continue;
            if (j-- == 0) {
                rank = kind;
                break;
            }
        }
    }
    PowerUp* piece = layer->CreatePowerUp(rank);
    if (piece) {
        piece->SetPositionX(x, true);
        piece->SetPositionY(y, true);
    }
    fall(piece, 172.8f, 131.184f);
    fall(spreadDrop(kinds::kPowerUpExtra), 172.8f, 131.184f);
    int points;
    if (lrand48() % 100 < 85) {
        points = extra + 3;
    } else {
        fall(spreadDrop(kinds::kPowerUpLife), 131.184f, 86.4f);
        if (lrand48() % 100 < 98) {
            points = extra + 2;
        } else {
            fall(spreadDrop(kinds::kPowerUpLife), 131.184f, 172.8f);
            points = extra + 1;
        }
    }
    for (int i = 0; i < points; ++i) fall(spreadDrop(kinds::kPowerUpPoints), 131.184f, 86.4f);
}

void Enemy::PlayExplodeSound() {
    if (kindInfo && kindInfo->death.explodeSound) PlayEffectSound(kindInfo->death.explodeSound);
}

void Enemy::Riposte() {
    moveType = 31;
    queuedMoveType = 0;
    movePhase = 1;
    strafeDirection = 1;
    randomStrafeDirection = true;
    velocity = baseVelocity;
    playShieldImpactSound();
}

void Enemy::playShieldImpactSound() { PlayEffectSound("bullet_shield_impact"); }
