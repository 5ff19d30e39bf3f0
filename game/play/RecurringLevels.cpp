#include <algorithm>

#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "game/play/WaveTable.h"

// The three level types that come back in every stage, one script each that takes the stage's
// enemy kind and pace from the level number: the kamikaze levels 3, 13, 23, 33, the meteor
// storms 5, 15, 25, 35 and the space-invaders levels 10, 20, 30, 40. currentWave carries the
// phase of each. Units: points, seconds, points per second.

namespace {

// Where the five kamikaze waves dive, as fractions of the window width.
constexpr float kColumns[] = {0.25f, 0.5f, 0.75f, 0.33f, 0.66f};

struct KamikazeLevel {
    int level;
    int kind;
    float fireDelay;   // below 0: the kind's own
    float wavePeriod;  // seconds between waves
    bool reversed;     // the columns taken from the end of the list
    float vx[5];       // of the five divers of a wave
};
constexpr KamikazeLevel kKamikazeLevels[] = {
    {3, kinds::kEnemy1, 2.5f, 4.0f, false, {0.0f, -22.392f, -44.784f, 22.392f, 44.784f}},
    {13, 8, 3.5f, 4.0f, true, {0.0f, -44.784f, -86.4f, 44.784f, 86.4f}},
    {23, 10, -1.0f, 5.0f, false, {44.784f, 22.392f, 0.0f, 63.984f, 86.4f}},
    {33, 12, -1.0f, 5.0f, true, {44.784f, 22.392f, 0.0f, 63.984f, 86.4f}},
};

// One escort of a meteor storm: kind, move type, velocity, strafe interval (0 none), and from
// which invasion on it comes.
struct Escort {
    int kind;
    int moveType;
    float vx, vy;
    float strafeInterval;
    int fromInvasion;
};
struct StormLevel {
    int level;
    Escort first;
    Escort second;
};
constexpr StormLevel kStormLevels[] = {
    {5, {6, 5, 172.8f, -131.184f, 2.0f, 1}, {6, 5, 131.184f, -86.4f, 3.0f, 2}},
    {15, {7, 5, 131.184f, -131.184f, 2.0f, 0}, {6, 5, 131.184f, -86.4f, 3.0f, 1}},
    {25, {8, 5, 131.184f, -86.4f, 2.0f, 0}, {8, 5, 131.184f, -86.4f, 3.0f, 1}},
    {35, {11, 21, 172.8f, -63.984f, 0.0f, 0}, {11, 5, 172.8f, -63.984f, 2.0f, 1}},
};
// Storm steps of 5 s; the storm spawns until the 13th.
constexpr int kStormSteps = 13;

struct InvadersLevel {
    int level;
    int kind;
    float arrivingFireDelay;
    float releasedFireDelay;
};
constexpr InvadersLevel kInvadersLevels[] = {
    {10, 7, 12.0f, 8.0f}, {20, 8, 10.0f, 10.0f}, {30, 10, 15.0f, 17.0f}, {40, 12, 17.0f, 17.0f}};

template <class Row, int N>
const Row& RowFor(const Row (&rows)[N], int level) {
    for (const Row& row : rows)
        if (row.level == level) return row;
    return rows[0];
}

}  // namespace

void PlayLayer::WaveKamikaze() {
    const KamikazeLevel& row = RowFor(kKamikazeLevels, currentLevel);
    const int n = currentWave;
    if (n > 5) {
        if (!HasLiveEnemyOfKind(row.kind)) GotoNextLevel(false, false);
        return;
    }
    if (!(GetLevelTime() > row.wavePeriod * static_cast<float>(n - 1))) return;
    kamikazeWaveActive = true;
    if (GameManager::Singleton) GameManager::Singleton->PlayAudio("kamikaze", false, 1.0f, false);
    const float column = kColumns[row.reversed ? 5 - n : n - 1];
    const float diveDepth = GetPlayAreaBottom() + 1.5f * GetPlayerHeight();
    for (int k = 0; k < 5; ++k) {
        Enemy* diver = SpawnEnemy(row.kind, 0, WaveX::kAt, column, WaveY::kAboveTop, 0.0f);
        if (!diver) continue;
        if (row.fireDelay >= 0.0f) diver->setFireDelay(row.fireDelay);
        diver->setMoveType(7);
        diver->setMoveParam(0.0f, diveDepth);
        diver->setMoveSide(n);
        diver->setMoveSpeed(row.vx[k], -432.0f, true);
    }
    chainKills = 0;
    ++currentWave;
}

void PlayLayer::WaveMeteorStorm() {
    const StormLevel& row = RowFor(kStormLevels, currentLevel);
    if (currentWave >= kStormSteps) {
        // Escorts still alive do not hold the level.
        if (!HasLiveEnemyOfKind(kinds::kMeteor)) GotoNextLevel(false, false);
        return;
    }
    if (GetLevelTime() > static_cast<float>(currentWave - 1) * 5.0f) {
        ++currentWave;
        waveInterval -= 0.05f;
    }
    const int i = invasionsDestroyed;
    const float W = GetWindowWidth();
    const int variant = Draw(100) + 1 < 35 - i ? 1 : 0;
    if (Enemy* meteor = CreateEnemy(kinds::kMeteor, variant)) {
        // Every storm meteor counts for the storm's grade, of either variant.
        ++stormTotal;
        const float w = meteor->GetSizeX();
        PlaceEnemy(meteor, w + Random01() * (W - 2.0f * w),
                   GetPlayAreaMaxY() + 0.5f * meteor->GetSizeY());
        meteor->setMoveType(1);
        meteor->setMoveSpeed(
            0.0f, -(303.984f + W * static_cast<float>(currentWave) / 240.0f + 86.4f * Random01()),
            true);
    }
    // One escort kept alive, sometimes with a second one.
    const Escort& first = row.first;
    if (i < first.fromInvasion || HasLiveEnemyOfKind(first.kind)) return;
    SpawnEscort(first.kind, first.moveType, first.vx, first.vy, first.strafeInterval);
    const Escort& second = row.second;
    // The second escort's chance: 5 percent more per invasion, certain from the 16th on.
    if (i >= second.fromInvasion && Draw(100) < 5 * std::min(i, 16) + 24)
        SpawnEscort(second.kind, second.moveType, second.vx, second.vy, second.strafeInterval);
}

Enemy* PlayLayer::SpawnEscort(int kind, int moveType, float vx, float vy, float strafeInterval) {
    Enemy* escort = SpawnEnemy(kind, 0, WaveX::kRandom, 0.0f, WaveY::kAboveTop, 0.0f);
    if (!escort) return nullptr;
    escort->setMoveType(moveType);
    escort->setMoveSpeed(vx, vy, true);
    if (strafeInterval > 0.0f) escort->setStrafeInterval(strafeInterval);
    return escort;
}

void PlayLayer::WaveSpaceInvaders() {
    const InvadersLevel& row = RowFor(kInvadersLevels, currentLevel);
    const int n = currentWave;
    if (n >= 7) {
        if (!HasLiveEnemyOfKind(row.kind)) GotoNextLevel(false, false);
        return;
    }
    if (n == 6) {
        // The release: every parked invader into its patrol, its shield off.
        for (auto* node = liveEnemies.head; node; node = node->next) {
            Enemy* invader = node->value;
            if (invader->type != row.kind) continue;
            invader->setMovePhase(invader->getMovePhase() + 1);
            invader->setFireDelay(row.releasedFireDelay);
        }
        if (player) player->weaponsLocked = false;
        currentWave = 7;
        return;
    }
    if (waveStep == 0) {
        // The ship holds its fire while the formation builds.
        waveStep = 1;
        if (player) player->weaponsLocked = true;
        ShowGameMessage(25);
    }
    if (!(GetLevelTime() > static_cast<float>(n - 1))) return;
    const float W = GetWindowWidth();
    const float maxY = GetPlayAreaMaxY();
    const float parkY = maxY - 0.55f * GetPlayAreaH() + 120.0f * static_cast<float>(n - 1);
    for (int q = 1; q <= 5; ++q) {
        Enemy* invader = SpawnEnemy(row.kind, 0, WaveX::kAt, static_cast<float>(q) / 6.0f,
                                    WaveY::kAboveTop, 0.0f);
        if (!invader) continue;
        invader->setFireDelay(row.arrivingFireDelay);
        invader->setMoveType(18);
        invader->setMoveSpeed(0.0f, -432.0f, true);
        invader->setMoveSpeed2(131.184f, -22.392f, true);
        invader->setMoveParam(static_cast<float>(q) * W / 6.0f, parkY);
        invader->setMoveParam2(1.25f * invader->GetSizeX(), maxY + 0.5f * invader->GetSizeY());
        invader->setShielded(true);
    }
    ++currentWave;
}
