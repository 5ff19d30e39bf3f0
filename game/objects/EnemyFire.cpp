#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"

// The least form of the enemy's fire: no volleys yet. The per-kind volleys, the boss fire
// phases and the fire sounds are filled by the enemy fire code.

void Enemy::Think() { updateFire(); }

void Enemy::updateFire() {}

void Enemy::PlayPrimaryFireSound() {}

void Enemy::PlaySecondaryFireSound() {}

void Enemy::PlaySpaceDuelLaserGunFX() {
    if (attachedFX) attachedFX->Play();
    if (attachedFX2) attachedFX2->Play();
}

void Enemy::StopSpaceDuelLaserGunFX() {
    if (attachedFX) attachedFX->Stop(false);
    if (attachedFX2) attachedFX2->Stop(false);
}
