#include <algorithm>

#include "game/manager/GameManager.h"
#include "game/objects/BackgroundLayer.h"
#include "game/objects/Enemy.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "game/play/WaveTable.h"

// The wave scripts of the negative levels: the stage transition and the invasion-complete
// pause, the four boss levels, the four bonus levels and the three special levels (space
// fusion, space malfunction, space duel). Each spawns while its phase lasts and ends the level
// with one GotoNextLevel(false, false). Units: points, seconds, points per second.

namespace {

// Seconds the two timed pauses last.
constexpr float kPauseLength = 5.0f;
// Seconds of level time during which a boss is sent in again whenever none is alive.
constexpr float kBossEntryTime = 5.0f;
// Seconds of level time during which a bonus level sends its alien ships.
constexpr float kBonusSpawnTime = 35.0f;

bool IsBoss(int kind) { return kind >= kinds::kBoss1 && kind <= kinds::kBoss4; }

}  // namespace

bool PlayLayer::HasLiveBoss() const {
    for (auto* n = liveEnemies.head; n; n = n->next)
        if (IsBoss(n->value->type)) return true;
    return false;
}

void PlayLayer::WaveStageTransition() {
    if (GetLevelTime() <= kPauseLength) return;
    GameManager* manager = GameManager::Singleton;
    if (manager && manager->backgroundLayer) manager->backgroundLayer->EndStageTransition();
    GotoNextLevel(false, false);
    if (player) player->weaponsLocked = false;
}

void PlayLayer::WaveInvasionComplete() {
    if (GetLevelTime() > kPauseLength) {
        GotoNextLevel(false, false);
        return;
    }
    if (waveTimer == 0.0f) {
        ShowGameMessage(33);
        waveTimer = 1.0f;
    }
}

void PlayLayer::WaveBossLevel() {
    int kind = kinds::kBoss1;
    int moveType = 27;
    switch (currentLevel) {
        case -3:
            kind = kinds::kBoss2;
            moveType = 28;
            break;
        case -5:
            kind = kinds::kBoss3;
            moveType = 29;
            break;
        case -7:
            kind = kinds::kBoss4;
            moveType = 30;
            break;
        default:
            break;
    }
    if (HasLiveBoss()) return;
    // A boss killed before 5 s is followed by another one; after that the empty field ends
    // the level.
    if (GetLevelTime() < kBossEntryTime) {
        if (Enemy* boss = SpawnEnemy(kind, 0, WaveX::kAt, 0.5f, WaveY::kAboveTop, 0.0f)) {
            boss->setMoveType(moveType);
            boss->setMoveSpeed(0.0f, -131.184f, true);
        }
        return;
    }
    GotoNextLevel(false, false);
}

void PlayLayer::WaveBonusLevel() {
    if (GetLevelTime() < kBonusSpawnTime) {
        if (Enemy* ship = CreateEnemy(kinds::kAlienShip, 0)) {
            const float maxY = GetPlayAreaMaxY();
            const float y = 0.5f * maxY + Random01() * (maxY - ship->GetSizeY() - 0.5f * maxY);
            PlaceEnemy(ship, -0.5f * ship->GetSizeX(), y);
            ship->setMoveType(1);
            ship->setMoveSpeed(108.792f + 86.4f * Random01(), 0.0f, true);
        }
        return;
    }
    if (!HasLiveEnemyOfKind(kinds::kAlienShip)) GotoNextLevel(false, false);
}

void PlayLayer::WaveSpaceDuel() {
    if (currentWave != 1) {
        if (!HasLiveEnemyOfKind(kinds::kSpaceDuel)) GotoNextLevel(false, false);
        return;
    }
    if (Enemy* duel = CreateEnemy(kinds::kSpaceDuel, 0)) {
        duel->setBounceLimit(15);
        duel->setMoveType(3);
        const float W = GetWindowWidth();
        const float w = duel->GetSizeX();
        const float y = 0.7f * GetPlayAreaMaxY();
        if (Draw(2) == 1) {
            PlaceEnemy(duel, W + 0.5f * w, y);
            duel->setMoveSpeed(-131.184f, 0.0f, true);
        } else {
            PlaceEnemy(duel, -0.5f * w, y);
            duel->setMoveSpeed(131.184f, 0.0f, true);
        }
    }
    currentWave = 2;
}

void PlayLayer::WaveSpaceFusion() {
    if (currentWave != 1) {
        if (!HasLiveEnemyOfKind(kinds::kStranger)) GotoNextLevel(false, false);
        return;
    }
    const float i = static_cast<float>(invasionsDestroyed);
    if (Enemy* stranger = CreateEnemy(kinds::kStranger, 0)) {
        stranger->setMoveBoxBottom(GetPlayAreaBottom() + 1.5f * GetPlayerHeight());
        stranger->setMoveType(3);
        PlaceBouncer(stranger, 131.184f, 41.616f + i, 150.384f, true);
        stranger->setFireDelay(std::max(1.5f, 3.0f - 0.5f * i));
    }
    const int target = currentLevelBackup < 11 ? 2 : currentLevelBackup < 21 ? 3 : 4;
    if (levelRegularSpawned >= target) currentWave = 2;
}

void PlayLayer::WaveSpaceMalfunction() {
    if (currentWave != 1) {
        if (!HasLiveEnemyOfKind(kinds::kBouncer)) GotoNextLevel(false, false);
        return;
    }
    if (GetLiveEnemyCount(kinds::kBouncer) <= 5) {
        if (Enemy* bouncer = CreateEnemy(kinds::kBouncer, 0)) {
            bouncer->setBounceLimit(50);
            bouncer->setBounceSpeedFactor(1);
            bouncer->setMoveBoxBottom(GetPlayAreaBottom() + 0.5f * bouncer->GetSizeY());
            bouncer->setMoveType(3);
            PlaceBouncer(bouncer, 172.8f, 44.784f + static_cast<float>(invasionsDestroyed),
                         150.384f, true);
        }
    }
    const int backup = currentLevelBackup;
    const long long target = (backup < 11   ? 4
                              : backup < 21 ? 5
                              : backup < 31 ? 6
                                            : 7) +
                             static_cast<long long>(invasionsDestroyed);
    if (levelEnemiesTotal >= target) currentWave = 2;
}
