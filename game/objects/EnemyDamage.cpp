#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"

// The least form of the enemy's damage and death: hit points go down, a death reports the
// kill. The damage modifiers, the last shots, the drops and the riposte are filled by the
// enemy damage code.

bool Enemy::TakeDamage(float damage, Bullet* bullet) {
    (void)bullet;
    return TakeDamage(damage, false);
}

bool Enemy::TakeDamage(float damage, bool flag) {
    (void)flag;
    if (shielded || !IsInScreen()) return true;
    hitPoints -= damage;
    return hitPoints > 0.0f;
}

void Enemy::OnDead() {
    if (PlayLayer* layer = GetPlayLayer()) layer->OnKilledEnemy(this);
    PlayExplodeSound();
}

void Enemy::PlayExplodeSound() {}

void Enemy::Riposte() {}

void Enemy::playShieldImpactSound() {}
