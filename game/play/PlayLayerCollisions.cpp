#include <cmath>

#include "game/manager/GameManager.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"

// Collisions and combat. The collision pass itself (power-ups, bullets against enemies and
// the ship, lasers, riposte, the duel beams), the explosion tables and the radial blast are
// filled by the combat code; the ship's death is complete here so that a game can end.

void PlayLayer::CheckCollisions() {}

FXObjectWrapper* PlayLayer::CreateExplosion(int fxKind, float x, float y) {
    FXObjectWrapper* fx = CreateFXObjectWrapper(fxKind, 13);
    if (fx) fx->SetPosition(std::round(x), std::round(y), true);
    return fx;
}

FXObjectWrapper* PlayLayer::CreateExplosionForEnemy(Enemy* enemy) {
    if (!enemy) return nullptr;
    return CreateExplosion(30, enemy->GetPositionX(), enemy->GetPositionY());
}

FXObjectWrapper* PlayLayer::CreateExplosionForBullet(Bullet* bullet) {
    if (!bullet) return nullptr;
    return CreateExplosion(27, bullet->GetPositionX(), bullet->GetPositionY());
}

void PlayLayer::SpawnRadialBlast(float x, float y, bool withEffect, Bullet* source) {
    (void)x;
    (void)y;
    (void)withEffect;
    (void)source;
}

void PlayLayer::OnPlayerDead() {
    if (currentLevel == -102) {
        duelOver = true;
        spaceDuelLaserActive = false;
        return;
    }
    respawnProtected = true;
    scoreMultiplier = 1;
    secretDoubleFireCount = secretTripleFireCount = secretQuadFireCount = secretUpgradeFireCount =
        0;
    respawnTime = gameTime;
    numLives -= 1;
    levelDeaths += 1;
    statsLivesLost += 1;
    assistDeathCount += 1;
    if (player) {
        player->PlayExploSound();
        CreateExplosion(41, player->GetPositionX(), player->GetPositionY());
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
        const float bottom =
            GameManager::Singleton ? GameManager::Singleton->GetContentDeltaBottomY() : 0.0f;
        player->SetPosition(std::round(eng::Director::getInstance().getWinSize().width / 2.0f),
                            std::round(bottom + 100.0f + player->GetSizeY() / 2.0f), true);
    }
}

void PlayLayer::OnDestroyEnemy(Enemy* enemy) { (void)enemy; }
