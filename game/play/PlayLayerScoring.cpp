#include "game/objects/Enemy.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"

// Score, power-up effects, kills and the special missiles. The power-up table, secrets,
// ranks, chain and mini-boss bonuses and the score popup are filled by the scoring code.

void PlayLayer::AddScore(int points, bool show) {
    (void)show;
    score += points * scoreMultiplier;
}

void PlayLayer::OnAcquirePowerUp(int kind) { (void)kind; }

void PlayLayer::OnKilledEnemy(Enemy* enemy) {
    if (!enemy) return;
    CountKill(enemy);
    AddScore(enemy->points, false);
}

bool PlayLayer::GetRankPowerUpCollected(int kind) const {
    return kind >= kinds::kPowerUpRank1 && kind <= kinds::kPowerUpRank6 &&
           rankPowerUpCollected[kind - kinds::kPowerUpRank1] != 0;
}

int PlayLayer::GetDifferentRankPowerUpsCollected() const {
    int count = 0;
    for (uint8_t collected : rankPowerUpCollected) count += collected ? 1 : 0;
    return count;
}

void PlayLayer::OnUseSpecMissile() {
    if (playerSpecMissileType == 0) return;
    radialBlastArmed = playerSpecMissileType == 1;
    if (playerSpecMissileType == 4) {
        specVolleyCount = 0;
        specVolleyActive = true;
        specVolleyX = player ? player->GetPositionX() : 0.0f;
        specVolleyTimer = 0.0f;
    }
    adrenalineScore = 0;
    playerSpecMissileType = 0;
}
