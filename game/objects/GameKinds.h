#pragma once

// Numbers shared by the game objects and the play layer: kinds, update priorities and the
// z orders at which objects put themselves into the play layer.
namespace kinds {

// Enemy kinds (Enemy::type).
enum EnemyKind : int {
    kMeteor = 0,
    kMagma = 1,
    kAlienShip = 2,
    kBouncer = 3,
    kStranger = 4,
    kSpaceDuel = 5,
    kEnemy1 = 6,  // enemy1 .. enemy8: kinds 6-13
    kEnemy8 = 13,
    kEnemy1b = 14,  // enemy1b .. enemy8b: kinds 14-21
    kEnemy8b = 21,
    kBoss1 = 22,
    kBoss2 = 23,
    kBoss3 = 24,
    kBoss4 = 25,
    kEnemyKindCount = 26,
};

// Bullet types (Bullet::type); types below kFirstEnemyBullet are the player's.
enum BulletType : int {
    kPlayerBullet = 0,
    kPlayerMissile = 1,
    kHomingMissile = 2,
    kElectroLine = 3,
    kFireball = 4,
    kEnemyBullet = 5,
    kEnemyMissile = 6,
    kBossHomingMissile = 7,
    kBossBullet = 8,
    kBossMissile = 9,
    kBulletTypeCount = 10,
    kFirstEnemyBullet = kEnemyBullet,
};

// Power-up kinds (PowerUp::type).
enum PowerUpKind : int {
    kPowerUpRandom = 0,
    kPowerUpShield = 1,
    kPowerUpLife = 2,
    kPowerUpDoubleFire = 3,
    kPowerUpTripleFire = 4,
    kPowerUpQuadFire = 5,
    kPowerUpAltFire = 6,
    kPowerUpPoints = 7,
    kPowerUpSpeed = 8,
    kPowerUpBonusWeapon = 9,
    kPowerUpExtra = 10,
    kPowerUpUpgradeFire = 11,
    kPowerUpDoublePoints = 12,
    kPowerUpQuadPoints = 13,
    kPowerUpPointsBomb = 14,
    kPowerUpRank1 = 15,  // rank pieces: kinds 15-20
    kPowerUpRank6 = 20,
    kPowerUpRiposteShield = 21,
    kPowerUpKindCount = 22,
};

// Effect kinds of the effect wrappers: 0-5 particle systems (".psys"), 6-47 FX systems (".fx").
enum FXKind : int {
    kFXEngine = 0,
    kFXSmokeMissile = 1,
    kFXSmokeMissile2 = 2,
    kFXLastParticleSystem = 5,
    kFXKindCount = 48,
};

// Kinds of the play layer's particle effects (engine particle systems from ".plist" files).
enum ParticleEffectKind : int {
    kParticleFireball = 0,
    kParticleElectroLine = 1,
    kParticleEffectKindCount = 2,
};

// Scheduler priorities of the per-frame updates (lower runs first).
constexpr int kUpdateObjects = -3;   // enemies, bullets, power-ups, particle effects
constexpr int kUpdateWrappers = -1;  // effect wrappers, after the objects they follow
constexpr int kUpdatePlayer = 0;     // the ship and the play layer
// GameObject::Setup leaves an object with this priority unscheduled.
constexpr int kUpdateNone = -2147483647;  // 0x80000001

}  // namespace kinds
