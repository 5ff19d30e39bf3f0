#include <algorithm>

#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"
#include "game/play/WaveScripts.h"

// The wave scripts of the standard levels of stage 2: 11, 12, 14, 16 (also 31), 17 and 18
// (19 runs the script of 9). One call is one run of the level's script, at most once per
// waveInterval; t is the level time. Enemy kinds are numbers (6 enemy1 ... 13 enemy8, 14
// enemy1b ... 21 enemy8b). Units: points, seconds, points per second.

namespace {

// The later invasions bring the extra enemies of levels 11 and 12 sooner: one every
// max(1, 2.5 - 0.5 i) seconds.
float ExtraPeriod(int invasions) {
    return std::max(1.0f, 2.5f - 0.5f * static_cast<float>(invasions));
}

// ---- Level 11: sweeps along the top from one side, then the other, then by turns, and
// hooks from the top corners.
constexpr WaveEnemy kL11Sweep = Wave(8, 19).Top(-0.5f).Speed2(303.984f, 0.0f);
constexpr WaveEnemy kL11FromLeft = kL11Sweep.At(0.0f, -0.25f).Speed(303.984f, -217.584f);
constexpr WaveEnemy kL11FromRight = kL11Sweep.At(1.0f, 0.25f).Speed(-303.984f, -217.584f);
constexpr WaveRow kLevel11[] = {
    {0.0f, 6.0f, kL11FromLeft},
    {7.0f, 13.0f, kL11FromRight},
};
constexpr WaveEnemy kL11HookLeft =
    Wave(8, 8).At(0.0f, 1.0f).AboveTop().Param(0.5f, 0.5f).Speed2(432.0f, 0.0f);
constexpr WaveEnemy kL11HookRight =
    Wave(8, 9).At(1.0f, -1.0f).AboveTop().Param(0.5f, 0.5f).Speed2(432.0f, 0.0f);

// ---- Level 12: zig-zags from the top corners and low climbers that turn back and bounce.
constexpr WaveEnemy kL12ZigZag = Wave(8, 21).Fire(3.0f).Top();
constexpr WaveEnemy kL12FromLeft = kL12ZigZag.OffLeft().Speed(345.6f, -86.4f);
constexpr WaveEnemy kL12FromRight = kL12ZigZag.OffRight().Speed(-345.6f, -86.4f);
constexpr WaveRow kLevel12[] = {
    {0.0f, 7.0f, kL12FromLeft},
    {8.0f, 15.0f, kL12FromRight},
};
constexpr WaveEnemy kL12ClimberRight = Wave(8, 26)
                                           .At(1.0f, 1.0f)
                                           .Line(0.0f, 2.0f)
                                           .Speed(-217.584f, 217.584f)
                                           .Speed2(86.4f, 217.584f)
                                           .Speed3(131.184f, -108.792f)
                                           .ParamX(0.25f)
                                           .Queue(3);
constexpr WaveEnemy kL12ClimberLeft =
    kL12ClimberRight.OffLeft().Speed(217.584f, 217.584f).Speed2(-86.4f, 217.584f).ParamX(0.75f);

// ---- Level 14: dives that turn at half and a third of the height, and a heavy one that
// bounces in its box.
constexpr WaveEnemy kL14HeavyRight =
    Wave(16, 23).OffRight().Top(-0.5f).Speed(-150.384f, -22.392f).BoxBottom(0.4f);
constexpr WaveEnemy kL14HeavyLeft = kL14HeavyRight.OffLeft().Speed(150.384f, -22.392f);
constexpr WaveEnemy kL14Left =
    Wave(8, 24).At(0.33f).Top().Speed(0.0f, -303.984f).Speed2(303.984f, 0.0f).Param(0.0f, 0.5f);
constexpr WaveEnemy kL14Right =
    Wave(8, 25).At(0.67f).Top().Speed(0.0f, -303.984f).Speed2(303.984f, 0.0f).Param(0.0f, 0.33f);
constexpr WaveRow kLevel14[] = {
    {0.0f, 8.0f, kL14Left},
    {10.0f, 18.0f, kL14Right},
    {22.0f, 30.0f, kL14Left},
    {22.0f, 30.0f, kL14Right.AboveTop()},
};

// ---- Levels 16 and 31: a few random movers at a time, twenty in all.
constexpr WaveEnemy kL16Roamer = Wave(9, 2)
                                     .RandomX(0.5f)
                                     .AboveTop()
                                     .BoxBottom(0.0f, 2.0f)
                                     .Speed(172.8f, -217.584f)
                                     .RandomMoves(2);
constexpr int kL16Enemies = 20;

// ---- Level 17: dives that turn up and sideways, divers, and a bouncer at each new stretch.
constexpr WaveEnemy kL17Left = Wave(9, 24)
                                   .At(0.33f)
                                   .AboveTop()
                                   .Speed(0.0f, -303.984f)
                                   .Speed2(303.984f, 217.584f)
                                   .Param(0.0f, 0.5f);
constexpr WaveEnemy kL17Right = Wave(9, 25)
                                    .At(0.67f)
                                    .AboveTop()
                                    .Speed(0.0f, -303.984f)
                                    .Speed2(303.984f, 217.584f)
                                    .Param(0.0f, 0.33f);
constexpr WaveRow kLevel17[] = {
    {0.0f, 8.0f, kL17Left},
    {9.0f, 17.0f, kL17Right},
    {19.0f, 44.0f, kL17Left.Speed(0.0f, -259.2f).Fire(6.0f)},
    {19.0f, 44.0f, kL17Right.Speed(0.0f, -259.2f).Fire(6.0f)},
};
constexpr WaveEnemy kL17DiverLeft =
    Wave(9, 7).Fire(2.0f).At(0.2f).AboveTop().Param(0.0f, 0.0f, 1.5f).Speed(86.4f, -646.392f);
constexpr WaveEnemy kL17DiverRight = kL17DiverLeft.At(0.8f).Speed(-86.4f, -646.392f);
// The stretches between the pauses; currentWave steps into each, bringing a bouncer.
constexpr WaveWindow kL17Stretches[] = {
    {0.0f, 8.0f}, {9.0f, 17.0f}, {19.0f, 30.0f}, {34.0f, 44.0f}};

// ---- Level 18: pairs of low climbers from both sides, and a heavy random mover.
constexpr WaveEnemy kL18Heavy =
    Wave(17, 2).RandomX(0.5f).AboveTop().Speed(131.184f, -172.8f).BoxBottom(0.4f);
constexpr WaveEnemy kL18FromRight = Wave(9, 26)
                                        .OffRight()
                                        .Line(0.0f, 2.0f)
                                        .Speed(-259.2f, 259.2f)
                                        .Speed2(86.4f, 259.2f)
                                        .Speed3(131.184f, -108.792f)
                                        .ParamX(0.25f)
                                        .Queue(3);
constexpr WaveEnemy kL18FromLeft =
    kL18FromRight.OffLeft().Speed(259.2f, 259.2f).Speed2(-86.4f, 259.2f).ParamX(0.75f);
constexpr WaveRow kLevel18[] = {
    {0.0f, 42.0f, kL18FromRight},
    {0.0f, 42.0f, kL18FromLeft},
};

}  // namespace

void PlayLayer::WaveLevel11() {
    const float t = GetLevelTime();
    if (t > 26.0f) {
        EndLevelWhenGone({8});
        return;
    }
    if (InWindows(t, {{6.0f, 7.0f}, {13.0f, 15.0f}})) return;
    SpawnWaveRows(kLevel11);
    if (t > 15.0f) {
        // Faster, and from the left and the right by turns (waveTimer).
        waveInterval = 0.6f;
        const bool right = waveTimer != 0.0f;
        waveTimer = right ? 0.0f : 1.0f;
        SpawnWave(right ? kL11FromRight : kL11FromLeft);
    }
    if (t > static_cast<float>(currentWave) * ExtraPeriod(invasionsDestroyed)) {
        SpawnWave(currentWave % 2 == 1 ? kL11HookLeft : kL11HookRight);
        ++currentWave;
    }
}

void PlayLayer::WaveLevel12() {
    const float t = GetLevelTime();
    if (t > 27.0f) {
        EndLevelWhenGone({8});
        return;
    }
    if (InWindows(t, {{7.0f, 8.0f}, {15.0f, 17.0f}})) return;
    SpawnWaveRows(kLevel12);
    if (t > 17.0f) {
        const bool right = waveTimer != 0.0f;
        waveTimer = right ? 0.0f : 1.0f;
        SpawnWave(right ? kL12FromRight : kL12FromLeft);
    }
    if (t > static_cast<float>(currentWave) * ExtraPeriod(invasionsDestroyed)) {
        SpawnWave(currentWave % 2 == 1 ? kL12ClimberRight : kL12ClimberLeft);
        ++currentWave;
    }
}

void PlayLayer::WaveLevel14() {
    const float t = GetLevelTime();
    if (t > 30.0f) {
        EndLevelWhenGone({8, 16});
        return;
    }
    if (InWindows(t, {{8.0f, 10.0f}, {18.0f, 22.0f}})) return;
    if (currentWave == 1 && t > 1.0f) {
        currentWave = 2;
        SpawnWave(Draw(100) < 50 ? kL14HeavyRight : kL14HeavyLeft);
    }
    SpawnWaveRows(kLevel14);
}

void PlayLayer::WaveLevel16() {
    const bool replay = currentLevel == 31;
    const int kind = replay ? 12 : 9;
    // Twenty come in all; once they have, the level ends as soon as none of them is left,
    // killed or gone (a riposted one flies off unkilled).
    if (levelRegularSpawned >= kL16Enemies &&
        (replay ? EndLevelWhenGone({12}) : EndLevelWhenGone({9, kinds::kBouncer})))
        return;
    // At most 3, 4 or 5 alive at once as the level goes on, one more on the replay; counted
    // alive, so that one that flew off is replaced.
    int cap = levelEnemiesTotal < 5 ? 3 : levelEnemiesTotal < 13 ? 4 : 5;
    if (replay) ++cap;
    if (levelRegularSpawned < kL16Enemies && GetLiveEnemyCount(kind) < cap)
        SpawnWave(kL16Roamer.Kind(kind));
    if (replay) return;
    // Two bouncers join, after the second and after the twelfth kill.
    if ((currentWave == 1 && levelRegularKilled >= 2) ||
        (currentWave == 2 && levelRegularKilled >= 12)) {
        ++currentWave;
        SpawnScriptBouncer(6, 0.0f, true);
    }
}

void PlayLayer::WaveLevel17() {
    const float t = GetLevelTime();
    if (t > 44.0f) {
        EndLevelWhenGone({9, kinds::kBouncer});
        return;
    }
    if (t > 22.0f) waveInterval = 1.5f;
    if (InWindows(t, {{8.0f, 9.0f}, {17.0f, 19.0f}, {30.0f, 34.0f}})) return;
    SpawnWaveRows(kLevel17);
    waveTimer2 += waveInterval;
    if (waveTimer2 >= ExtraPeriod(invasionsDestroyed)) {
        waveTimer2 = 0.0f;
        SpawnWave(Draw(10) < 5 ? kL17DiverLeft : kL17DiverRight);
    }
    int stretch = 0;
    for (int i = 0; i < 4; ++i)
        if (t > kL17Stretches[i].from) stretch = i + 1;
    if (stretch > currentWave) {
        currentWave = stretch;
        SpawnScriptBouncer(6, 0.0f, false);
    }
}

void PlayLayer::WaveLevel18() {
    const float t = GetLevelTime();
    if (t > 42.0f) {
        EndLevelWhenGone({9, 17});
        return;
    }
    if (InWindows(t, {{10.0f, 14.0f}, {24.0f, 30.0f}})) return;
    if (currentWave == 1 && t > 5.0f) {
        currentWave = 2;
        SpawnWave(kL18Heavy);
    }
    SpawnWaveRows(kLevel18);
}
