#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/Player.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"
#include "game/play/WaveTable.h"
#include "platform/scene/Director.h"

// The level director: once per frame of play state 3 it runs the level intro, the timed,
// scheduled and points power-ups, the roaming alien ship and bouncer, the player assist and
// the bonus-level stream, and at most once per waveInterval the wave script of the current
// level. The helpers below are the placing conventions every script uses. Units: points,
// seconds, points per second.

namespace {

struct WaveScriptEntry {
    int level;
    PlayLayer::WaveScript script;
};

// Levels with a wave script; the replays share the script of their model level. A script is
// one run of the level's waves, at most once per waveInterval, after the intro. The plain
// waves of a script are data: tables of WaveEnemy rows in level-time windows (see
// WaveScripts.h) spawned by SpawnWave and SpawnWaveRows. Code is needed only where a wave has
// logic of its own: phases in currentWave or waveStep, markers in waveTimer and waveTimer2,
// sides that alternate, queued moves. A script ends the level itself with
// GotoNextLevel(false, false), also setting what the director set-up leaves to it.
const WaveScriptEntry kWaveScripts[] = {
    {-9999, &PlayLayer::WaveInvasionComplete},
    {-999, &PlayLayer::WaveStageTransition},
    {-102, &PlayLayer::WaveSpaceDuel},
    {-101, &PlayLayer::WaveSpaceMalfunction},
    {-100, &PlayLayer::WaveSpaceFusion},
    {-8, &PlayLayer::WaveBonusLevel},
    {-7, &PlayLayer::WaveBossLevel},
    {-6, &PlayLayer::WaveBonusLevel},
    {-5, &PlayLayer::WaveBossLevel},
    {-4, &PlayLayer::WaveBonusLevel},
    {-3, &PlayLayer::WaveBossLevel},
    {-2, &PlayLayer::WaveBonusLevel},
    {-1, &PlayLayer::WaveBossLevel},
    {1, &PlayLayer::WaveLevel1},
    {2, &PlayLayer::WaveLevel2},
    {3, &PlayLayer::WaveKamikaze},
    {4, &PlayLayer::WaveLevel4},
    {5, &PlayLayer::WaveMeteorStorm},
    {6, &PlayLayer::WaveLevel6},
    {7, &PlayLayer::WaveLevel7},
    {8, &PlayLayer::WaveLevel8},
    {9, &PlayLayer::WaveLevel9},
    {10, &PlayLayer::WaveSpaceInvaders},
    {11, &PlayLayer::WaveLevel11},
    {12, &PlayLayer::WaveLevel12},
    {13, &PlayLayer::WaveKamikaze},
    {14, &PlayLayer::WaveLevel14},
    {15, &PlayLayer::WaveMeteorStorm},
    {16, &PlayLayer::WaveLevel16},
    {17, &PlayLayer::WaveLevel17},
    {18, &PlayLayer::WaveLevel18},
    {19, &PlayLayer::WaveLevel9},
    {20, &PlayLayer::WaveSpaceInvaders},
    {21, &PlayLayer::WaveLevel21},
    {22, &PlayLayer::WaveLevel22},
    {23, &PlayLayer::WaveKamikaze},
    {24, &PlayLayer::WaveLevel24},
    {25, &PlayLayer::WaveMeteorStorm},
    {26, &PlayLayer::WaveLevel26},
    {27, &PlayLayer::WaveLevel27},
    {28, &PlayLayer::WaveLevel28},
    {29, &PlayLayer::WaveLevel29},
    {30, &PlayLayer::WaveSpaceInvaders},
    {31, &PlayLayer::WaveLevel16},
    {32, &PlayLayer::WaveLevel32},
    {33, &PlayLayer::WaveKamikaze},
    {34, &PlayLayer::WaveLevel34},
    {35, &PlayLayer::WaveMeteorStorm},
    {36, &PlayLayer::WaveLevel36},
    {37, &PlayLayer::WaveLevel8},
    {38, &PlayLayer::WaveLevel38},
    {39, &PlayLayer::WaveLevel29},
    {40, &PlayLayer::WaveSpaceInvaders},
};

// The intro message of a level (game message ids); 0 none.
struct IntroMessage {
    int level;
    int message;
};
constexpr IntroMessage kIntroMessages[] = {
    {-2, 19}, {-4, 19}, {-6, 19}, {-8, 19}, {-1, 30}, {-3, 30},   {-5, 30},   {-7, 30},
    {1, 21},  {2, 22},  {4, 23},  {3, 24},  {13, 24}, {23, 24},   {33, 24},   {5, 20},
    {15, 20}, {25, 20}, {35, 20}, {19, 26}, {39, 26}, {-100, 27}, {-101, 28}, {-102, 29},
};

int IntroMessageFor(int level) {
    for (const IntroMessage& row : kIntroMessages)
        if (row.level == level) return row.message;
    return 0;
}

// The timed power-up of the ordinary levels: a draw of N + 1 picks a row. A row with a
// `chance` drops `kind` when a second draw of 100 is below it, else `altKind`.
struct TimedPowerUp {
    int kind;
    int altKind;
    int chance;  // 0: no second draw
};
constexpr TimedPowerUp kTimedPowerUps[] = {
    {kinds::kPowerUpAltFire, 0, 0},                               // 0
    {kinds::kPowerUpShield, kinds::kPowerUpRiposteShield, 49},    // 1
    {kinds::kPowerUpDoubleFire, 0, 0},                            // 2
    {kinds::kPowerUpAltFire, 0, 0},                               // 3
    {kinds::kPowerUpPoints, 0, 0},                                // 4
    {kinds::kPowerUpTripleFire, 0, 0},                            // 5
    {kinds::kPowerUpUpgradeFire, kinds::kPowerUpSpeed, 10},       // 6 (draw <= 9)
    {kinds::kPowerUpRandom, 0, 0},                                // 7
    {kinds::kPowerUpLife, 0, 0},                                  // 8
    {kinds::kPowerUpDoubleFire, kinds::kPowerUpUpgradeFire, 29},  // 9
    {kinds::kPowerUpTripleFire, 0, 0},                            // 10
    {kinds::kPowerUpUpgradeFire, 0, 0},                           // 11
    {kinds::kPowerUpQuadFire, 0, 0},                              // 12
    {kinds::kPowerUpBonusWeapon, 0, 0},                           // 13
    {kinds::kPowerUpQuadFire, 0, 0},                              // 14
};

// N of the timed power-up draw by level.
int TimedPowerUpRows(int level) {
    if (level < 10) return 4;
    if (level < 15) return 5;
    if (level < 20) return 6;
    if (level < 25) return 11;
    if (level < 30) return 12;
    if (level < 36) return 13;
    return 14;
}

// Seconds between two alien ships of a bonus level's stream, for -2, -4, -6, -8.
float BonusStreamPeriod(int level) {
    switch (level) {
        case -2:
            return 5.0f;
        case -4:
            return 4.3f;
        case -6:
            return 3.6f;
        default:
            return 3.0f;
    }
}

float ContentBottom() {
    return GameManager::Singleton ? GameManager::Singleton->GetContentDeltaBottomY() : 0.0f;
}

}  // namespace

// ---- Conventions.

float PlayLayer::Random01() { return static_cast<float>(lrand48() * (1.0 / 2147483648.0)); }

int PlayLayer::Draw(int n) { return n > 0 ? static_cast<int>(lrand48() % n) : 0; }

float PlayLayer::GetLevelTime() const { return gameTime - levelStartTime; }

float PlayLayer::GetWindowWidth() { return eng::Director::getInstance().getWinSize().width; }

float PlayLayer::GetPlayAreaBottom() { return ContentBottom() + 100.0f; }

float PlayLayer::GetPlayerHeight() const { return player ? player->GetSizeY() : 0.0f; }

void PlayLayer::PlaceEnemy(Enemy* enemy, float x, float y) {
    if (!enemy) return;
    enemy->SetPositionX(x, true);
    enemy->SetPositionY(y, true);
}

Enemy* PlayLayer::SpawnEnemy(int kind, int variant, WaveX xRule, float x, WaveY yRule, float y) {
    Enemy* enemy = CreateEnemy(kind, variant);
    if (!enemy) return nullptr;
    const float W = GetWindowWidth();
    const float w = enemy->GetSizeX();
    const float h = enemy->GetSizeY();
    float px = 0.0f;
    switch (xRule) {
        case WaveX::kAt:
            px = x * W;
            break;
        case WaveX::kRandom:
            px = 0.5f * w + Random01() * (W - w);
            break;
        case WaveX::kRandomIn:
            px = w + Random01() * (W - 2.0f * w);
            break;
        case WaveX::kOffLeft:
            px = -0.5f * w;
            break;
        case WaveX::kOffRight:
            px = W + 0.5f * w;
            break;
    }
    float py = 0.0f;
    switch (yRule) {
        case WaveY::kAboveTop:
            py = GetPlayAreaMaxY() + 0.5f * h;
            break;
        case WaveY::kBelowTop:
            py = GetPlayAreaMaxY() - y * GetPlayAreaH();
            break;
        case WaveY::kPlay:
            py = GetPlayAreaBottom() + y * GetPlayAreaH();
            break;
    }
    PlaceEnemy(enemy, px, py);
    return enemy;
}

bool PlayLayer::HasLiveEnemyOfKind(int kind) const {
    for (auto* n = liveEnemies.head; n; n = n->next)
        if (n->value->type == kind) return true;
    return false;
}

bool PlayLayer::HasLiveEnemyOfKinds(std::initializer_list<int> kindList) const {
    for (int kind : kindList)
        if (HasLiveEnemyOfKind(kind)) return true;
    return false;
}

PowerUp* PlayLayer::DropPowerUp(int kind) {
    PowerUp* powerUp = CreatePowerUp(kind);
    if (!powerUp) return nullptr;
    const float s = powerUp->GetSizeX();
    const float w = GetWindowWidth();
    powerUp->SetPositionX(s + Random01() * (w - 2.0f * s), true);
    powerUp->SetPositionY(GetPlayAreaMaxY() + 0.375f * powerUp->GetSizeY(), true);
    return powerUp;
}

// ---- The director.

PlayLayer::WaveScript PlayLayer::GetWaveScript(int level) {
    for (const WaveScriptEntry& entry : kWaveScripts)
        if (entry.level == level) return entry.script;
    return nullptr;
}

void PlayLayer::ThinkMasterAIStandard() {
    const int level = currentLevel;
    const int i = invasionsDestroyed;
    const bool bonus = IsBonusLevel();

    // 1. The intro: the delay, the message, then 2 s until the level's clocks start.
    if (levelIntroActive) {
        const float e = gameTime - levelIntroStartTime;
        if (levelIntroDelay > 0.0f && e < levelIntroDelay) return;
        if (e > levelIntroDelay + levelIntroDuration) {
            levelIntroActive = false;
            levelStartTime = gameTime;
            lastAlienShipTime = gameTime;
            lastTimedPowerUpTime = gameTime;
            return;
        }
        if (!levelIntroMessageShown) {
            if (const int message = IntroMessageFor(level)) ShowGameMessage(message);
            if (IsKamikazeLevel()) {
                chainKills = 0;
                chainBonusCount = 0;
            }
            levelIntroMessageShown = true;
        }
        return;
    }

    // 2. The timed power-up.
    if (gameTime - lastTimedPowerUpTime > timedPowerUpInterval) {
        lastTimedPowerUpTime = gameTime;
        int kind = -1;
        if (level == 1 || IsSpaceInvadersAreBackLevel()) {
            kind = -1;
        } else if (level == 2) {
            constexpr int kLevel2[] = {kinds::kPowerUpShield, kinds::kPowerUpDoubleFire,
                                       kinds::kPowerUpAltFire};
            kind = kLevel2[Draw(3)];
        } else if (IsMeteorstormLevel()) {
            // The limit is 99 from the fourth invasion on.
            kind = Draw(100) + 1 < std::min(5 * std::min(i, 4) + 80, 99) ? kinds::kPowerUpPoints
                                                                         : kinds::kPowerUpLife;
        } else {
            const TimedPowerUp& row = kTimedPowerUps[Draw(TimedPowerUpRows(level) + 1)];
            kind = row.kind;
            if (row.chance > 0 && Draw(100) >= row.chance) kind = row.altKind;
        }
        if (kind >= 0) DropPowerUp(kind);
    }

    // 3. The stage transition keeps only the timed power-up clock running.
    if (level != -999) {
        // 4. The level's scheduled power-up.
        if (scheduledPowerUpKind != -1.0f && GetLevelTime() > scheduledPowerUpDelay) {
            DropPowerUp(static_cast<int>(scheduledPowerUpKind));
            scheduledPowerUpKind = -1.0f;
        }

        // 5. The roaming alien ship, off the left edge in the upper part of the play area.
        if (alienShipInterval > 0.0f && gameTime - lastAlienShipTime > alienShipInterval) {
            if (Enemy* ship = CreateEnemy(kinds::kAlienShip, 0)) {
                const float low = GetPlayAreaBottom() + 0.3f * GetPlayAreaH();
                const float y = low + Random01() * (GetPlayAreaMaxY() - ship->GetSizeY() - low);
                PlaceEnemy(ship, -0.5f * ship->GetSizeX(), y);
                ship->setMoveType(1);
            }
            lastAlienShipTime = gameTime;
        }

        // 6. The roaming bouncer.
        if (bouncerInterval > 0.0f && gameTime - lastBouncerTime > bouncerInterval) {
            lastBouncerTime = gameTime;
            if (static_cast<float>(Draw(100) + 1) < bouncerChance)
                SpawnBouncer(6, 86.4f, 63.984f + static_cast<float>(i), 150.384f, 0.0f, false);
        }

        // 7. The player assist: a life for a player in trouble, else a fire upgrade.
        if (assistInterval > 0.0f && gameTime - lastAssistTime > assistInterval) {
            lastAssistTime = gameTime;
            if (numLives <= 3 && playerHasBonusWeapon == -1) {
                if (assistDeathCount >= 2 && numLives == 1 && assistLivesGiven == 0 &&
                    Draw(100) + 1 < (i == 1 ? 25 : 75)) {
                    DropPowerUp(kinds::kPowerUpLife);
                    ++assistLivesGiven;
                } else {
                    const int cap = level >= 4 && level <= 15 ? 1 : 2;
                    if (Draw(100) < assistUpgradeChance &&
                        assistUpgradesGiven < assistUpgradeLimit && playerFireLevel <= cap) {
                        DropPowerUp(kinds::kPowerUpUpgradeFire);
                        ++assistUpgradesGiven;
                    }
                }
            }
        }

        // 8. The bonus level's stream of alien ships for its first 35 s.
        if (bonus) {
            waveTimer += frameTime;
            if (GetLevelTime() < 35.0f && waveTimer > BonusStreamPeriod(level)) {
                if (Enemy* ship = CreateEnemy(kinds::kAlienShip, 0)) {
                    const float maxY = GetPlayAreaMaxY();
                    const float y =
                        0.5f * maxY + Random01() * (maxY - ship->GetSizeY() - 0.5f * maxY);
                    PlaceEnemy(ship, -0.5f * ship->GetSizeX(), y);
                    ship->setMoveType(33);
                    ship->setMoveSpeed(217.584f + 86.4f * Random01(), 0.0f, true);
                    ship->setMoveParam(0.0f, 280.0f);
                }
                waveTimer = 0.0f;
            }
        }
    }

    // 9. The wave gate.
    if (gameTime - lastWaveTime < waveInterval) return;

    // 10. The points power-ups.
    if (pointsPowerUpThinkTime != 0.0f && pointsPowerUpThinkTime < gameTime) {
        if (Draw(100) < 29) {
            const int d = Draw(6);
            if (d <= 1)
                DropPowerUp(kinds::kPowerUpDoublePoints);
            else if (d <= 3)
                DropPowerUp(kinds::kPowerUpQuadPoints);
            else if (d == 4)
                DropPowerUp(kinds::kPowerUpPointsBomb);
            pointsPowerUpThinkTime = gameTime + 15.0f + 5.0f * Random01();
        } else {
            pointsPowerUpThinkTime = gameTime + 25.0f + 10.0f * Random01();
        }
    }

    // 11. The level's wave script.
    if (WaveScript script = GetWaveScript(level)) (this->*script)();
    lastWaveTime = gameTime;
}

Enemy* PlayLayer::SpawnBouncer(int bounceLimit, float speed, float speedRandom, float crossSpeed,
                               float boxBottom, bool topEntryDown) {
    Enemy* bouncer = CreateEnemy(kinds::kBouncer, 0);
    if (!bouncer) return nullptr;
    if (bounceLimit > 0) bouncer->setBounceLimit(bounceLimit);
    if (boxBottom > 0.0f) bouncer->setMoveBoxBottom(boxBottom);
    bouncer->setMoveType(3);
    PlaceBouncer(bouncer, speed, speedRandom, crossSpeed, topEntryDown);
    return bouncer;
}

void PlayLayer::PlaceBouncer(Enemy* enemy, float speed, float speedRandom, float crossSpeed,
                             bool topEntryDown) {
    float v = speed + Random01() * speedRandom;
    if (Draw(100) > 49) v = -v;
    const float W = GetWindowWidth();
    const float maxY = GetPlayAreaMaxY();
    const float w = enemy->GetSizeX();
    const float h = enemy->GetSizeY();
    const int side = Draw(3);
    if (side == 1) {
        PlaceEnemy(enemy, 0.5f * w + Random01() * (W - w), maxY + 0.5f * w);
        enemy->setMoveSpeed(v, topEntryDown ? -crossSpeed : crossSpeed, true);
        return;
    }
    const float y = 0.66f * maxY + Random01() * (maxY - 0.5f * h - 0.66f * maxY);
    if (side == 0) {
        PlaceEnemy(enemy, -0.5f * w, y);
        enemy->setMoveSpeed(crossSpeed, v, true);
    } else {
        PlaceEnemy(enemy, W + 0.5f * w, y);
        enemy->setMoveSpeed(-crossSpeed, v, true);
    }
}
