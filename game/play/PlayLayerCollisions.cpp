#include <cmath>
#include <cstdlib>
#include <vector>

#include "fx/core/Quaternion.h"
#include "fx/core/Vector3.h"
#include "game/manager/GameManager.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/Player.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"

// Collisions and combat: the one pass per frame (play states 3 and 4) where objects of
// different kinds meet, the explosion effects by enemy kind and bullet type, the radial
// blast and the loss of the ship.
//
// The pass only sets `dead` on what it consumes; each object goes back to its pool at its own
// next update. Kills append enemies, bullets and power-ups (last shots, drops, magma) to the
// lists being walked: the walks follow `next` to the current tail, so they meet those too.

namespace {

GameManager* Manager() { return GameManager::Singleton; }

float ContentBottom() { return Manager() ? Manager()->GetContentDeltaBottomY() : 0.0f; }

constexpr float kPlayAreaBottom = 100.0f;  // points above the content bottom
constexpr float kBeamWidth = 0.2f;         // every beam, points
constexpr float kBeamEffectGap = 0.4f;     // seconds between a beam's hit effects per object
constexpr int kBeamHitFX = 28;
constexpr int kPodLossFX = 30;
constexpr int kShipLossFX = 41;
constexpr int kRadialBlastFX = 30;
constexpr int kExplosionZ = 13;
constexpr int kShipLossZ = 10;
constexpr float kRiposteSpeed = 432.00003f;  // one float step above 432
constexpr float kRiposteBulletSpeed = 646.392f;
constexpr int kMaxAdrenaline = 10;
constexpr float kLaserCentreDamage = 30.0f;  // per second
constexpr float kLaserSideDamage = 15.0f;    // per second and side beam
constexpr float kDuelBeamDamage = 15.0f;     // per second and beam, on bullets

// Tough enemies: the stranger, the duel ship, the fighters of kinds 14-21 and the bosses.
bool IsTough(int kind) {
    return kind == kinds::kStranger || kind == kinds::kSpaceDuel || kind >= kinds::kEnemy1b;
}

bool IsLive(const GameObject* object) { return !object->dead && !object->trashed; }

// Effect kinds by enemy kind (kind 0: variant 0, then the others).
constexpr int kEnemyFX[kinds::kEnemyKindCount] = {22, 30, 24, 25, 26, 36, 6,  8,  10,
                                                  12, 14, 16, 18, 20, 7,  9,  11, 13,
                                                  15, 17, 19, 21, 36, 37, 38, 39};
constexpr int kMeteorVariantFX = 23;
constexpr int kOtherFX = 30;

// Effect kinds by bullet type; the enemy bullets, enemy missiles and boss bullets by sub-type.
constexpr int kBulletFX[kinds::kBulletTypeCount] = {27, 30, 30, 29, 27, 35, 31, 34, 31, 40};
constexpr int kEnemyBulletFX[13] = {35, 32, 33, 34, 35, 35, 35, 34, 32, 33, 34, 31, 31};
constexpr int kEnemyMissileFX[5] = {31, 32, 31, 32, 31};
constexpr int kBossBulletFX[4] = {31, 34, 35, 32};

// The radial blast: twelve missiles around the point, velocity and offset of each.
struct BlastMissile {
    float vx, vy;
    float dx, dy;
};
constexpr BlastMissile kRadialBlast[12] = {
    {0.0f, 864.0f, 0.0f, 24.0f},          {432.0f, 755.184f, 12.0f, 24.0f},
    {755.184f, 432.0f, 24.0f, 12.0f},     {864.0f, 0.0f, 24.0f, 0.0f},
    {755.184f, -432.0f, 24.0f, -12.0f},   {432.0f, -755.184f, 12.0f, -24.0f},
    {0.0f, -864.0f, 0.0f, -24.0f},        {-432.0f, -755.184f, -12.0f, -24.0f},
    {-755.184f, -432.0f, -24.0f, -12.0f}, {-864.0f, 0.0f, -24.0f, 0.0f},
    {-755.184f, 432.0f, -24.0f, 12.0f},   {-432.0f, 755.184f, -12.0f, 24.0f},
};

// The random power-up: the highest draw by level, then the kind of each draw (5: one of the
// three point power-ups; 1: the shield or the riposte shield).
struct RandomDraws {
    int belowLevel;
    int draws;
};
constexpr RandomDraws kRandomDraws[] = {{10, 5}, {16, 6}, {20, 7}, {26, 8}, {30, 9}};
constexpr int kRandomMostDraws = 11;
constexpr int kRandomKinds[12] = {11, 1, 3, 6, 7, -1, 4, 8, 2, 5, 9, 11};
constexpr int kRandomPointKinds[3] = {12, 13, 14};

int RandomPowerUpKind(int level) {
    int n = kRandomMostDraws;
    if (level < 0) {
        n = kRandomDraws[0].draws;
    } else {
        for (const RandomDraws& row : kRandomDraws) {
            if (level < row.belowLevel) {
                n = row.draws;
                break;
            }
        }
    }
    const int r = static_cast<int>(lrand48() % (n + 1));
    if (r == 1) return lrand48() % 100 <= 48 ? kinds::kPowerUpShield : kinds::kPowerUpRiposteShield;
    if (r == 5) return kRandomPointKinds[lrand48() % 3];
    return kRandomKinds[r];
}

// A beam: a rectangle kBeamWidth wide from its left edge x, from y0 up (up) or down by length.
struct Beam {
    float x = 0.0f;
    float y0 = 0.0f;
    float length = 0.0f;
    bool up = true;
    bool on = false;

    eng::Rect Rect() const {
        const float h = std::max(0.0f, length);
        return eng::Rect(x, up ? y0 : y0 - h, kBeamWidth, h);
    }
    // Cut so that it ends at y (only ever shorter, never below zero).
    void CutAt(float y) { length = std::max(0.0f, std::min(length, up ? y - y0 : y0 - y)); }
};

// Whether a beam meets an object: its rectangle of slot 0, or of slot 1 when it has one.
bool BeamHits(const Beam& beam, GameObject* object, bool secondShape) {
    if (!beam.on) return false;
    const eng::Rect r = beam.Rect();
    if (object->GetCollisionShapeType(0) != GameObject::kShapeNone &&
        r.intersectsRect(object->GetCollisionRect(0)))
        return true;
    return secondShape && object->GetCollisionShapeType(1) != GameObject::kShapeNone &&
           r.intersectsRect(object->GetCollisionRect(1));
}

// One collision pass. Each step returns false when the ship was lost and the pass must end.
class CollisionPass {
  public:
    explicit CollisionPass(PlayLayer& layer)
        : l_(layer), ship_(layer.player), bottom_(ContentBottom() + kPlayAreaBottom) {}

    void Run() {
        // Whatever a pass that ended early left behind is not used: its entries may have
        // gone back to their pools since.
        l_.ripostedEnemies.Clear();
        if (!ship_) return;
        const bool guarded = l_.respawnProtected;
        if (!guarded) CollectPowerUps();
        PlayerBullets();
        if (!guarded) {
            ShipLaser();
            if (!ShipAgainstEnemies() || !ShipAgainstBullets() || !DuelBeams() || !BossBeams()) {
                l_.ripostedEnemies.Clear();
                return;
            }
        } else {
            // Nothing touches the protected ship, but what it knocked away still crashes.
            GatherRiposted();
            DuelLaserGuard();
        }
        RipostedEnemies();
        l_.ripostedEnemies.Clear();
        if (blastRemembered_ && l_.radialBlastArmed)
            l_.SpawnRadialBlast(blastX_, blastY_, false, nullptr);
    }

  private:
    int Multiplier() const { return l_.scoreMultiplier; }

    void RaiseAdrenaline() {
        if (l_.adrenalineScore < kMaxAdrenaline) ++l_.adrenalineScore;
    }

    void Kill(Enemy* enemy) {
        enemy->OnDead();
        l_.CreateExplosionForEnemy(enemy);
        enemy->dead = true;
    }

    // Step 1.
    void CollectPowerUps() {
        for (auto* n = l_.livePowerUps.head; n; n = n->next) {
            PowerUp* powerUp = n->value;
            if (!IsLive(powerUp) || !ship_->IsCollidingWith(powerUp)) continue;
            int kind = powerUp->type;
            if (kind == kinds::kPowerUpRandom) kind = RandomPowerUpKind(l_.currentLevel);
            l_.OnAcquirePowerUp(kind);
            powerUp->dead = true;
        }
    }

    // Step 2. The bounds of the enemies and enemy bullets are taken once: each player bullet
    // is tested exactly only against those whose bounds it overlaps. Objects appended during
    // the step (last shots, magma) are met from the next pass on.
    void PlayerBullets() {
        CollisionBounds& enemies = l_.enemyBounds;
        CollisionBounds& shots = l_.enemyBulletBounds;
        enemies.Clear();
        shots.Clear();
        for (auto* e = l_.liveEnemies.head; e; e = e->next)
            if (IsLive(e->value)) enemies.Add(e->value);
        for (auto* b = l_.liveBullets.head; b; b = b->next)
            if (IsLive(b->value) && b->value->IsEnemyBullet()) shots.Add(b->value);
        shots.Sort();
        // The bullets near one player bullet are at most all of them: room for as many as the
        // bounds hold, so that the near list grows only when the bounds do.
        l_.nearScratch.reserve(shots.entries.capacity());
        for (auto* n = l_.liveBullets.head; n; n = n->next) {
            Bullet* bullet = n->value;
            CollisionBounds::Entry bounds{nullptr, 0.0f, 0.0f, 0.0f, 0.0f};
            if (!IsLive(bullet) || !bullet->IsPlayerBullet() ||
                !CollisionBounds::Of(bullet, bounds))
                continue;
            if (!BulletAgainstEnemies(bullet, bounds)) BulletAgainstBullets(bullet, bounds);
        }
    }

    // True when the bullet was consumed.
    bool BulletAgainstEnemies(Bullet* bullet, const CollisionBounds::Entry& bounds) {
        const int type = bullet->type;
        for (const CollisionBounds::Entry& entry : l_.enemyBounds.entries) {
            if (!CollisionBounds::Overlap(bounds, entry)) continue;
            Enemy* enemy = static_cast<Enemy*>(entry.object);
            if (!IsLive(enemy) || !bullet->IsCollidingWith(enemy)) continue;
            if (enemy->TakeDamage(bullet->damage, bullet)) {
                if (type != kinds::kElectroLine && type != kinds::kFireball) {
                    l_.CreateExplosionForBullet(bullet);
                    const bool boss = enemy->type >= kinds::kBoss1 && enemy->type <= kinds::kBoss4;
                    if (boss && !enemy->hitSoundPlayed) {
                        bullet->PlayExplodeSound();
                        enemy->hitSoundPlayed = true;
                    }
                }
            } else {
                enemy->OnDead();
                if (type != kinds::kPlayerMissile) RaiseAdrenaline();
                l_.CreateExplosionForEnemy(enemy);
                enemy->dead = true;
            }
            // The fireball burns through everything; the electro line only stops at the duel
            // ship and the tougher fighters and bosses.
            if (type == kinds::kFireball) continue;
            if (type == kinds::kElectroLine && enemy->type != kinds::kSpaceDuel &&
                enemy->type < kinds::kEnemy1b)
                continue;
            if (type == kinds::kPlayerMissile && !bullet->fromRadialBlast) {
                blastRemembered_ = true;
                blastX_ = bullet->GetPositionX();
                blastY_ = bullet->GetPositionY();
            } else {
                l_.CreateExplosionForBullet(bullet);
            }
            bullet->dead = true;
            return true;
        }
        return false;
    }

    void BulletAgainstBullets(Bullet* bullet, const CollisionBounds::Entry& bounds) {
        std::vector<int>& near = l_.nearScratch;
        l_.enemyBulletBounds.Near(bounds, near);
        for (const int index : near) {
            Bullet* other = static_cast<Bullet*>(l_.enemyBulletBounds.entries[index].object);
            if (!IsLive(other) || !bullet->IsCollidingWith(other)) continue;
            const float mine = bullet->damage;
            const bool otherSurvives = other->TakeDamage(mine);
            const bool bulletSurvives = bullet->TakeDamage(other->damage);
            if (!otherSurvives) {
                l_.CreateExplosionForBullet(other);
                other->PlayExplodeSound();
                l_.ChangeScore(PlayLayer::kScoreBulletShotDown, other->points, Multiplier(), other);
                other->dead = true;
                if (!bulletSurvives) bullet->dead = true;
                return;
            }
            if (!bulletSurvives) {
                l_.CreateExplosionForBullet(bullet);
                bullet->dead = true;
                return;
            }
        }
    }

    // Step 3.
    void ShipLaser() {
        if (!ship_->laserActive || l_.playerAltWeapon != 2) return;
        const float x = ship_->GetPositionX();
        const float y = ship_->GetPositionY();
        const float side = 0.35f * ship_->GetSizeX();
        const float length = l_.GetPlayAreaH() - ship_->GetSizeY();
        const int pods = l_.playerHasBonusWeapon;
        Beam beams[3];
        beams[0] = Beam{x, y, length, true, true};
        beams[1] = Beam{x - side, y, length, true, pods == 0 || pods == 1};
        beams[2] = Beam{x + side, y, length, true, pods == 0 || pods == 2};

        for (auto* e = l_.liveEnemies.head; e; e = e->next) {
            Enemy* enemy = e->value;
            if (!IsLive(enemy)) continue;
            const bool second = enemy->GetCollisionShapesCount() > 1;
            for (Beam& beam : beams)
                if (BeamHits(beam, enemy, second)) beam.CutAt(enemy->GetPositionY());
        }
        for (auto* b = l_.liveBullets.head; b; b = b->next) {
            Bullet* bullet = b->value;
            if (!IsLive(bullet) || !bullet->IsEnemyBullet()) continue;
            for (Beam& beam : beams)
                if (BeamHits(beam, bullet, false)) beam.CutAt(bullet->GetPositionY());
        }

        const float dt = l_.frameTime;
        const float damageOf[3] = {kLaserCentreDamage * dt, kLaserSideDamage * dt,
                                   kLaserSideDamage * dt};
        for (auto* e = l_.liveEnemies.head; e; e = e->next) {
            Enemy* enemy = e->value;
            if (!IsLive(enemy)) continue;
            const bool second = enemy->GetCollisionShapesCount() > 1;
            bool hit[3] = {false, false, false};
            float damage = 0.0f;
            for (int i = 0; i < 3; ++i) {
                hit[i] = BeamHits(beams[i], enemy, second);
                if (hit[i]) damage += damageOf[i];
            }
            if (!hit[0] && !hit[1] && !hit[2]) continue;
            if (enemy->TakeDamage(damage, true)) {
                if (l_.gameTime - enemy->lastLaserEffectTime > kBeamEffectGap) {
                    enemy->lastLaserEffectTime = l_.gameTime;
                    const float foot = enemy->GetPositionY() - enemy->GetSizeY() / 2.0f;
                    for (int i = 0; i < 3; ++i)
                        if (hit[i]) l_.CreateExplosion(kBeamHitFX, beams[i].x + 0.1f, foot);
                }
            } else {
                enemy->OnDead();
                RaiseAdrenaline();
                l_.CreateExplosionForEnemy(enemy);
                enemy->dead = true;
            }
        }
        for (auto* b = l_.liveBullets.head; b; b = b->next) {
            Bullet* bullet = b->value;
            if (!IsLive(bullet) || !bullet->IsEnemyBullet()) continue;
            bool hit[3] = {false, false, false};
            float damage = 0.0f;
            for (int i = 0; i < 3; ++i) {
                hit[i] = BeamHits(beams[i], bullet, false);
                if (hit[i]) damage += damageOf[i];
            }
            if (!hit[0] && !hit[1] && !hit[2]) continue;
            if (bullet->TakeDamage(damage)) {
                if (l_.gameTime - bullet->lastHitEffectTime > kBeamEffectGap) {
                    bullet->lastHitEffectTime = l_.gameTime;
                    const float foot = bullet->GetPositionY() - bullet->GetSizeY() / 2.0f;
                    for (int i = 0; i < 3; ++i)
                        if (hit[i]) l_.CreateExplosion(kBeamHitFX, beams[i].x + 0.1f, foot);
                }
            } else {
                l_.CreateExplosionForBullet(bullet);
                bullet->PlayExplodeSound();
                l_.ChangeScore(PlayLayer::kScoreLaserBullet, 10, Multiplier(), bullet);
                bullet->dead = true;
            }
        }
        for (int i = 0; i < 3; ++i) ship_->laserLength[i] = beams[i].length;
    }

    // The ship hit without a shield: a pod goes, or the ship. False when the ship is lost.
    bool HitShip() {
        int& pods = l_.playerHasBonusWeapon;
        if (pods == -1) {
            l_.OnPlayerDead();
            return false;
        }
        int lost;
        if (pods == 0) {
            pods = static_cast<int>(lrand48() % 2) + 1;
            lost = pods == 1 ? 2 : 1;
        } else {
            lost = pods;
            pods = -1;
        }
        ship_->OnBonusWeaponChange();
        const float quarter = ship_->GetSizeX() / 4.0f;
        l_.CreateExplosion(kPodLossFX, ship_->GetPositionX() + (lost == 1 ? -quarter : quarter),
                           ship_->GetPositionY());
        ship_->PlayBonusWeaponExploSound();
        return true;
    }

    // The knocked-away enemies, each put in front (as step 4 does when the ship is open).
    void GatherRiposted() {
        for (auto* e = l_.liveEnemies.head; e; e = e->next)
            if (IsLive(e->value) && e->value->moveType == 31)
                l_.ripostedEnemies.AddBefore(l_.ripostedEnemies.head, e->value);
    }

    // Step 4.
    bool ShipAgainstEnemies() {
        for (auto* e = l_.liveEnemies.head; e; e = e->next) {
            Enemy* enemy = e->value;
            if (!IsLive(enemy)) continue;
            if (enemy->moveType == 31) l_.ripostedEnemies.AddBefore(l_.ripostedEnemies.head, enemy);
            if (!ship_->IsCollidingWith(enemy) ||
                enemy->GetPositionY() <= bottom_ + enemy->GetSizeY() / 4.0f)
                continue;
            const bool tough = IsTough(enemy->type);
            switch (l_.playerShieldMode) {
                case 1:
                    if (tough) break;
                    l_.CreateExplosionForEnemy(enemy);
                    enemy->OnDead();
                    enemy->dead = true;
                    l_.ChangeScore(PlayLayer::kScoreShieldKill, 500, Multiplier(), enemy);
                    break;
                case 2:
                    if (tough) break;
                    if (enemy->moveType == 31) {
                        l_.ChangeScore(PlayLayer::kScoreRiposteAgain, 500, Multiplier(), enemy);
                        break;
                    }
                    enemy->Riposte();
                    enemy->velocity = l_.GetRiposteVelocity(enemy->GetPosition(), kRiposteSpeed);
                    l_.ChangeScore(PlayLayer::kScoreRiposte, 5000, Multiplier(), enemy);
                    break;
                default:
                    if (!tough) {
                        enemy->OnDead();
                        enemy->dead = true;
                        if (l_.playerHasBonusWeapon != -1) l_.CreateExplosionForEnemy(enemy);
                    }
                    if (!HitShip()) return false;
                    break;
            }
        }
        return true;
    }

    // Step 5.
    bool ShipAgainstBullets() {
        for (auto* b = l_.liveBullets.head; b; b = b->next) {
            Bullet* bullet = b->value;
            if (!IsLive(bullet) || !bullet->IsEnemyBullet() || !ship_->IsCollidingWith(bullet) ||
                bullet->GetPositionY() <= bottom_ + bullet->GetSizeY() / 2.0f)
                continue;
            if (l_.playerShieldMode != 0) {
                l_.CreateExplosionForBullet(bullet);
                bullet->PlayShieldImpactSound();
                if (l_.playerShieldMode == 2) {
                    if (Bullet* back = l_.CreateBullet(kinds::kPlayerBullet, 3)) {
                        back->SetPosition(std::round(bullet->GetPositionX()),
                                          std::round(bullet->GetPositionY()), true);
                        back->velocity =
                            l_.GetRiposteVelocity(bullet->GetPosition(), kRiposteBulletSpeed);
                    }
                }
                bullet->dead = true;
                l_.ChangeScore(PlayLayer::kScoreShieldBullet, 100, Multiplier(), bullet);
            } else {
                bullet->dead = true;
                if (!HitShip()) return false;
            }
        }
        return true;
    }

    // The duel laser stops once its ship has gone (it left after its bounces) or the level is
    // no longer the duel; nothing then reads the missing ship.
    Enemy* DuelLaserGuard() {
        const bool running = l_.spaceDuelLaserActive || l_.duelLaserCharging ||
                             l_.duelLaserAudioId != GameManagerBase::kInvalidAudioId;
        if (l_.currentLevel != -102) {
            if (running) l_.StopSpaceDuelLaser(nullptr);
            return nullptr;
        }
        Enemy* duel = l_.GetSpaceDuelEnemy();
        if (!duel && running) l_.StopSpaceDuelLaser(nullptr);
        return duel;
    }

    // Step 6.
    bool DuelBeams() {
        Enemy* duel = DuelLaserGuard();
        if (!duel || !l_.spaceDuelLaserActive) return true;
        const float ex = duel->GetPositionX();
        const float ey = duel->GetPositionY();
        const float ew = duel->GetSizeX();
        const float eh = duel->GetSizeY();
        const float top = ey - eh / 2.0f;
        const float length = ey - (bottom_ + 0.235f * eh);
        Beam beams[2] = {Beam{ex - ew / 4.0f, top, length, false, true},
                         Beam{ex + ew / 4.0f, top, length, false, true}};
        const float shipY = ship_->GetPositionY();
        bool cutByShip[2] = {false, false};
        for (int i = 0; i < 2; ++i) {
            if (!BeamHits(beams[i], ship_, false)) continue;
            beams[i].CutAt(shipY);
            cutByShip[i] = true;
        }
        for (auto* b = l_.liveBullets.head; b; b = b->next) {
            Bullet* bullet = b->value;
            if (!IsLive(bullet) || bullet->type == kinds::kFireball) continue;
            for (Beam& beam : beams)
                if (BeamHits(beam, bullet, false)) beam.CutAt(bullet->GetPositionY());
        }
        l_.duelLaserLeftLength = beams[0].length;
        l_.duelLaserRightLength = beams[1].length;

        bool reaches[2];
        for (int i = 0; i < 2; ++i) reaches[i] = cutByShip[i] && BeamHits(beams[i], ship_, false);
        if (reaches[0] || reaches[1]) {
            if (l_.playerShieldMode == 0) {
                duel->hitPoints = duel->maxHitPoints;
                l_.OnPlayerDead();
                return false;
            }
            if (l_.gameTime - ship_->lastHitEffectTime > kBeamEffectGap) {
                ship_->lastHitEffectTime = l_.gameTime;
                const float foot = shipY - ship_->GetSizeY() / 2.0f;
                for (int i = 0; i < 2; ++i)
                    if (reaches[i]) l_.CreateExplosion(kBeamHitFX, beams[i].x + 0.1f, foot);
            }
        }
        const float damage = kDuelBeamDamage * l_.frameTime;
        for (auto* b = l_.liveBullets.head; b; b = b->next) {
            Bullet* bullet = b->value;
            if (!IsLive(bullet) || bullet->type == kinds::kFireball) continue;
            bool hit[2];
            int count = 0;
            for (int i = 0; i < 2; ++i) {
                hit[i] = BeamHits(beams[i], bullet, false);
                count += hit[i] ? 1 : 0;
            }
            if (count == 0) continue;
            if (bullet->TakeDamage(damage * static_cast<float>(count))) {
                if (l_.gameTime - bullet->lastHitEffectTime > kBeamEffectGap) {
                    bullet->lastHitEffectTime = l_.gameTime;
                    for (int i = 0; i < 2; ++i)
                        if (hit[i])
                            l_.CreateExplosion(kBeamHitFX, beams[i].x + 0.1f,
                                               bullet->GetPositionY());
                }
            } else {
                l_.CreateExplosionForBullet(bullet);
                bullet->PlayExplodeSound();
                bullet->dead = true;
            }
        }
        return true;
    }

    // Boss 4's beam hangs below it while it is out and burns the ship like the duel beams: a
    // shield only shows the impact, without one the ship is lost.
    bool BossBeams() {
        for (auto* e = l_.liveEnemies.head; e; e = e->next) {
            Enemy* boss = e->value;
            // Its beam length is moveParam.y while it patrols with the beam enabled.
            if (!IsLive(boss) || boss->type != kinds::kBoss4 || boss->moveType != 30 ||
                boss->moveParam2.y != 1.0f || boss->moveParam.y <= 0.0f)
                continue;
            const float top = boss->GetPositionY() - 0.25f * boss->GetSizeY();
            const Beam beam{boss->GetPositionX() - kBeamWidth / 2.0f, top, boss->moveParam.y, false,
                            true};
            if (!BeamHits(beam, ship_, false)) continue;
            if (l_.playerShieldMode == 0) {
                l_.OnPlayerDead();
                return false;
            }
            if (l_.gameTime - ship_->lastHitEffectTime > kBeamEffectGap) {
                ship_->lastHitEffectTime = l_.gameTime;
                l_.CreateExplosion(kBeamHitFX, boss->GetPositionX(),
                                   ship_->GetPositionY() - ship_->GetSizeY() / 2.0f);
            }
        }
        return true;
    }

    // Step 7.
    void RipostedEnemies() {
        for (auto* r = l_.ripostedEnemies.head; r; r = r->next) {
            Enemy* riposted = r->value;
            if (!IsLive(riposted)) continue;
            bool crashed = false;
            for (auto* e = l_.liveEnemies.head; e; e = e->next) {
                Enemy* other = e->value;
                if (other == riposted || !IsLive(other) || !riposted->IsCollidingWith(other))
                    continue;
                if (!IsTough(other->type) || !other->TakeDamage(10.0f, false)) Kill(other);
                Kill(riposted);
                crashed = true;
                break;
            }
            if (crashed) continue;
            for (auto* b = l_.liveBullets.head; b && !riposted->dead; b = b->next) {
                Bullet* bullet = b->value;
                if (!IsLive(bullet) || !riposted->IsCollidingWith(bullet)) continue;
                l_.ChangeScore(PlayLayer::kScoreRipostedBullet, bullet->points, Multiplier(),
                               bullet);
                if (riposted->TakeDamage(bullet->damage, false))
                    l_.ChangeScore(PlayLayer::kScoreRipostedHit, riposted->points, Multiplier(),
                                   riposted);
                else
                    Kill(riposted);
                l_.CreateExplosionForBullet(bullet);
                bullet->PlayShieldImpactSound();
                bullet->dead = true;
            }
        }
    }

    PlayLayer& l_;
    Player* ship_;
    const float bottom_;  // the play area's bottom line
    bool blastRemembered_ = false;
    float blastX_ = 0.0f;
    float blastY_ = 0.0f;
};

}  // namespace

void PlayLayer::CheckCollisions() { CollisionPass(*this).Run(); }

FXObjectWrapper* PlayLayer::CreateExplosion(int fxKind, float x, float y) {
    FXObjectWrapper* fx = CreateFXObjectWrapper(fxKind, kExplosionZ);
    if (fx) fx->SetPosition(std::round(x), std::round(y), true);
    return fx;
}

FXObjectWrapper* PlayLayer::CreateExplosionForEnemy(Enemy* enemy) {
    if (!enemy) return nullptr;
    const int kind = enemy->type;
    int fx = kOtherFX;
    if (kind >= 0 && kind < kinds::kEnemyKindCount) fx = kEnemyFX[kind];
    // The variant is the kind-table row Setup chose (Setup's reset clears subType).
    const int variant = enemy->kindInfo ? enemy->kindInfo->variant : enemy->subType;
    if (kind == kinds::kMeteor && variant != 0) fx = kMeteorVariantFX;
    return CreateExplosion(fx, enemy->GetPositionX(), enemy->GetPositionY());
}

FXObjectWrapper* PlayLayer::CreateExplosionForBullet(Bullet* bullet) {
    if (!bullet) return nullptr;
    const int type = bullet->type;
    const int sub = bullet->subType;
    int fx = 27;
    if (type >= 0 && type < kinds::kBulletTypeCount) fx = kBulletFX[type];
    if (type == kinds::kEnemyBullet && sub >= 1 && sub <= 12) fx = kEnemyBulletFX[sub];
    if (type == kinds::kEnemyMissile && sub >= 0 && sub <= 4) fx = kEnemyMissileFX[sub];
    if (type == kinds::kBossBullet && sub >= 0 && sub <= 3) fx = kBossBulletFX[sub];
    return CreateExplosion(fx, bullet->GetPositionX(), bullet->GetPositionY());
}

void PlayLayer::SpawnRadialBlast(float x, float y, bool withEffect, Bullet* source) {
    const float f = GameObject::GetVerticalSpeedFactor();
    for (const BlastMissile& m : kRadialBlast) {
        Bullet* missile = CreateBullet(kinds::kPlayerMissile, 0);
        if (!missile) continue;
        missile->fromRadialBlast = true;
        missile->velocity = eng::Vec2(m.vx, m.vy * f);
        missile->SetPosition(std::round(x + m.dx), std::round(y + m.dy), true);
    }
    if (withEffect) CreateExplosion(kRadialBlastFX, x, y);
    if (source) source->PlayExplodeSound();
}

eng::Vec2 PlayLayer::GetRiposteVelocity(const eng::Vec2& target, float speed) {
    const eng::Vec2 from = player ? player->GetPosition() : eng::Vec2();
    const eng::Vec2 v = target - from;
    // The heading is the yaw of the turn from the forward axis onto (v.x, 0, v.y), in
    // degrees in [0, 360); a random spread pushes it away from straight down.
    vector3 forward(0.0f, 0.0f, 1.0f);
    vector3 towards(v.x, 0.0f, v.y);
    quaternion turn;
    turn.GetRotationTo(forward, towards);
    float yaw = 0.0f, pitch = 0.0f, roll = 0.0f;
    turn.ToYawPitchRoll(yaw, pitch, roll, true, true);
    float h = yaw + static_cast<float>(yaw > 180.0f ? lrand48() % 71 - 10 : lrand48() % 71 - 60);
    h = std::fmod(h, 360.0f);
    if (h < 0.0f) h += 360.0f;
    const float radians = h * 3.14159265358979f / 180.0f;
    return eng::Vec2(speed * std::sin(radians),
                     speed * std::cos(radians) * GameObject::GetVerticalSpeedFactor());
}

void PlayLayer::StopSpaceDuelLaser(Enemy* duelEnemy) {
    if (duelEnemy && (spaceDuelLaserActive || duelLaserCharging))
        duelEnemy->StopSpaceDuelLaserGunFX();
    spaceDuelLaserActive = false;
    duelLaserCharging = false;
    if (duelLaserAudioId != GameManagerBase::kInvalidAudioId) {
        if (GameManagerBase* manager = GameManagerBase::Instance())
            manager->StopAudio(duelLaserAudioId);
    }
    duelLaserAudioId = GameManagerBase::kInvalidAudioId;
}

void PlayLayer::OnPlayerDead() {
    const float bottom = ContentBottom() + kPlayAreaBottom;
    if (currentLevel == -102) {
        // Lost to the duel ship: no life is lost, the duel ends.
        if (GameManager* manager = Manager()) manager->setSaveStatsSpaceDuelWinsInRow(0);
        Enemy* duel = GetSpaceDuelEnemy();
        if (duel) duel->bounceLimit = 0;
        StopSpaceDuelLaser(duel);
        duelOver = true;
    } else {
        respawnProtected = true;
        scoreMultiplier = 1;
        secretDoubleFireCount = secretTripleFireCount = secretQuadFireCount =
            secretUpgradeFireCount = 0;
        respawnTime = gameTime;
        numLives -= 1;
        levelDeaths += 1;
        statsLivesLost += 1;
        assistDeathCount += 1;
    }
    if (player) {
        player->PlayExploSound();
        if (FXObjectWrapper* fx = CreateFXObjectWrapper(kShipLossFX, kShipLossZ))
            fx->SetPosition(std::round(player->GetPositionX()), std::round(player->GetPositionY()),
                            true);
    }
    ResetPlayer(false);
    if (numLives < 1) {
        GameOver();
        return;
    }
    respawnProtected = true;
    playerShieldMode = 1;
    shieldDuration = 3.0f;
    respawnTime = gameTime;
    if (player) {
        const float w = eng::Director::getInstance().getWinSize().width;
        player->SetPosition(std::round(w / 2.0f), std::round(bottom + player->GetSizeY() / 2.0f),
                            true);
    }
}

void PlayLayer::OnDestroyEnemy(Enemy* enemy) { (void)enemy; }
