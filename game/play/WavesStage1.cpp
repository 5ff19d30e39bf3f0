#include <algorithm>

#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"
#include "game/play/WaveScripts.h"

// The wave scripts of the standard levels of stage 1: 1, 2, 4, 6, 7, 8 (also 37) and 9 (also
// 19). One call is one run of the level's script, at most once per waveInterval; t is the
// level time. Enemy kinds are numbers (6 enemy1 ... 13 enemy8, 14 enemy1b ... 21 enemy8b).
// Units: points, seconds, points per second.

namespace {

// ---- Level 1: a stream from the top, most of it not shooting in the first invasion, and
// divers down the five columns.
constexpr WaveEnemy kL1Stream = Wave(6, 1).RandomX(1.0f).AboveTop();
constexpr WaveRow kLevel1[] = {
    {0.0f, 5.0f, kL1Stream.NoFireChance(79)},
    {5.0f, 15.0f, kL1Stream.OrMove(5, 49).NoFireChance(69)},
    {15.0f, 35.0f, Wave(6, 5).RandomX(1.0f).AboveTop().NoFireChance(59)},
};
// The diver of a column: x = column W, vx by the same draw.
constexpr float kColumns[] = {0.25f, 0.5f, 0.75f, 0.33f, 0.66f};
constexpr float kColumnVx[] = {0.0f, -22.392f, -44.784f, 22.392f, 44.784f};
constexpr WaveEnemy kL1Diver = Wave(6, 7).Fire(0.75f).AboveTop().Param(0.0f, 0.0f, 1.5f);

// ---- Level 2: a diagonal stream with two pauses and low flyers across the screen.
constexpr WaveEnemy kL2Diagonal = Wave(6, 1).RandomX(0.5f).AboveTop().Fire(2.5f).NoFireChance(74);
constexpr WaveEnemy kL2Right = kL2Diagonal.Speed(259.2f, -303.984f);
constexpr WaveEnemy kL2Left = kL2Diagonal.Speed(-259.2f, -303.984f);
constexpr WaveRow kLevel2[] = {
    {0.0f, 10.0f, kL2Right},
    {12.0f, 22.0f, kL2Left},
    {24.0f, 29.0f, kL2Right},
    {24.0f, 29.0f, kL2Left},
};
constexpr WaveWindow kL2Pause1 = {10.0f, 12.0f};
constexpr WaveWindow kL2Pause2 = {22.0f, 24.0f};
constexpr WaveEnemy kL2Flyer = Wave(6, 1).Fire(1.0f).Line(0.0f, 4.0f);
constexpr WaveEnemy kL2Flyer2 = Wave(6, 1).Fire(1.5f).Line(0.0f, 3.0f);

// ---- Level 4: a heavy one bouncing in once, and pairs of strafing sinkers.
constexpr WaveEnemy kL4HeavyRight = Wave(14, 3).OffRight().Top(-1.5f).Speed(-172.8f, 0.0f);
constexpr WaveEnemy kL4HeavyLeft = Wave(14, 3).OffLeft().Top(-1.5f).Speed(172.8f, 0.0f);
constexpr WaveEnemy kL4Sinker = Wave(6, 6).AboveTop().Param(0.0f, 0.0f, 4.0f).NoFireChance(69);
constexpr WaveRow kLevel4[] = {
    {0.0f, 30.0f, kL4Sinker.At(0.33f)},
    {0.0f, 30.0f, kL4Sinker.At(0.66f)},
};

// ---- Level 6: hooks from both sides below the top.
constexpr float kL6Y = -131.184f;  // below the top, times the vertical speed factor
constexpr WaveEnemy kL6Hook = Wave(7, 12)
                                  .OffLeft()
                                  .TopScaled(kL6Y)
                                  .Param(0.5f, 0.45f)
                                  .Speed(259.2f, 0.0f)
                                  .Speed2(259.2f, -303.984f)
                                  .Fire(3.5f);
constexpr WaveEnemy kL6Mirror = Wave(7, 13)
                                    .OffRight()
                                    .TopScaled(kL6Y)
                                    .Param(0.5f, 0.45f)
                                    .Speed(-259.2f, 0.0f)
                                    .Speed2(-259.2f, -303.984f)
                                    .Fire(3.5f);
constexpr WaveEnemy kL6Fast = Wave(7, 13)
                                  .OffRight()
                                  .TopScaled(kL6Y)
                                  .Param(0.5f, 0.45f)
                                  .Speed(-390.384f, 0.0f)
                                  .Speed2(-390.384f, -473.592f)
                                  .Fire(1.5f);

// ---- Level 7: weavers from the top middle and divers at the sides.
constexpr float kL7Offsets[] = {1.5f, -1.5f, 0.0f};  // widths beside the middle, by a draw of 3
constexpr WaveEnemy kL7Weaver = Wave(7, 16)
                                    .AboveTop()
                                    .Param(0.5f, 0.4f)
                                    .Param2(1.0f / 6.0f, 1.0f / 6.0f)
                                    .Speed(0.0f, -345.6f)
                                    .Speed2(345.6f, -86.4f)
                                    .Fire(3.0f);
constexpr WaveEnemy kL7DiverLeft =
    Wave(7, 7).Fire(1.0f).At(0.2f).AboveTop().Param(0.0f, 0.0f, 1.5f).Speed(86.4f, -646.392f);
constexpr WaveEnemy kL7DiverRight = kL7DiverLeft.At(0.8f).Speed(-86.4f, -646.392f);

// ---- Levels 8 and 37: a cycle of five turns across the lower screen, and on 8 a heavy one
// that comes in once and bounces.
constexpr WaveEnemy kL8HeavyRight = Wave(15, 1)
                                        .OffRight()
                                        .Top(-1.5f)
                                        .Speed(-172.8f, 0.0f)
                                        .Queue(4)
                                        .BoxBottom(0.5f)
                                        .Speed3(131.184f, -131.184f);
constexpr WaveEnemy kL8HeavyLeft = kL8HeavyRight.OffLeft().Speed(172.8f, 0.0f);
constexpr WaveEnemy kL8TurnLeft =  // enters off the left edge
    Wave(7, 17)
        .OffLeft()
        .Line(0.0f, 3.0f)
        .Speed(259.2f, 0.0f)
        .Speed2(0.0f, -303.984f)
        .Param(0.3f, 0.33f);
constexpr WaveEnemy kL8TurnRight = Wave(7, 17)
                                       .OffRight()
                                       .Line(0.0f, 3.0f)
                                       .Speed(-259.2f, 0.0f)
                                       .Speed2(0.0f, -303.984f)
                                       .Param(0.7f, 0.33f);

// ---- Levels 9 and 19: two phases of hooks from the top corners, and their heavy ones.
constexpr WaveEnemy kL9Hook = Wave(7, 8)
                                  .At(0.0f, 1.0f)
                                  .AboveTop()
                                  .Param(0.5f, 0.5f)
                                  .Speed2(432.0f, 0.0f)
                                  .Speed(0.0f, -259.2f);
constexpr WaveEnemy kL9Mirror = Wave(7, 9)
                                    .At(1.0f, -1.0f)
                                    .AboveTop()
                                    .Param(0.5f, 0.5f)
                                    .Speed2(432.0f, 0.0f)
                                    .Speed(0.0f, -259.2f);
constexpr WaveEnemy kL9BouncerRight = Wave(17, 3).OffRight().Top(-1.5f).Speed(-172.8f, 0.0f);
constexpr WaveEnemy kL9BouncerLeft = Wave(17, 3).OffLeft().Top(-1.5f).Speed(172.8f, 0.0f);
constexpr WaveEnemy kL9Roamer = Wave(15, 2).RandomX(0.5f).AboveTop().Speed(131.184f, -172.8f);

struct Level9Form {
    int kind;              // of the hooks
    float phase1, phase2;  // end of each phase
    float endAfter;
    int firstHeavy, secondHeavy;
};
constexpr Level9Form kLevel9 = {7, 12.0f, 17.0f, 29.0f, 17, 15};
constexpr Level9Form kLevel19 = {9, 15.0f, 20.0f, 31.0f, 15, 17};

}  // namespace

void PlayLayer::WaveLevel1() {
    const float t = GetLevelTime();
    if (!(t < 35.0f)) {
        EndLevelWhenGone({6});
        return;
    }
    SpawnWaveRows(kLevel1);
    // waveTimer2 gathers the runs' intervals; at the limit a diver goes down a column.
    waveTimer2 += waveInterval;
    if (waveTimer2 >= std::max(1.0f, 2.5f - 0.5f * static_cast<float>(invasionsDestroyed))) {
        waveTimer2 = 0.0f;
        const int column = Draw(5);
        SpawnWave(kL1Diver.At(kColumns[column]).Speed(kColumnVx[column], -646.392f));
    }
}

void PlayLayer::WaveLevel2() {
    const float t = GetLevelTime();
    if (t >= 29.0f) {
        EndLevelWhenGone({6});
        return;
    }
    if (InWindows(t, {kL2Pause1, kL2Pause2})) return;
    SpawnWaveRows(kLevel2);
    waveTimer2 += waveInterval;
    if (waveTimer2 < std::max(1.0f, 2.0f - 0.5f * static_cast<float>(invasionsDestroyed))) return;
    waveTimer2 = 0.0f;
    ++waveCounter;
    // From the right up to 10 s, from the left from 12 to 22 s, then from either side.
    bool fromLeft = t > 12.0f;
    if (t > 24.0f) fromLeft = Draw(100) < 49;
    const float side = fromLeft ? 1.0f : -1.0f;
    const WaveEnemy flyer = fromLeft ? kL2Flyer.OffLeft() : kL2Flyer.OffRight();
    SpawnWave(flyer.Speed(side * 259.2f, 0.0f));
    if (waveCounter == 3) {
        // Every third flyer has a slower one below it.
        waveCounter = 0;
        const WaveEnemy second = fromLeft ? kL2Flyer2.OffLeft() : kL2Flyer2.OffRight();
        SpawnWave(second.Speed(side * 172.8f, 0.0f));
    }
}

void PlayLayer::WaveLevel4() {
    const float t = GetLevelTime();
    if (t > 30.0f) {
        EndLevelWhenGone({6, 14});
        return;
    }
    if (currentWave == 1 && t > 2.0f) {
        currentWave = 2;
        SpawnWave(Draw(100) >= 49 ? kL4HeavyRight : kL4HeavyLeft);
    }
    SpawnWaveRows(kLevel4);
}

void PlayLayer::WaveLevel6() {
    if (!(GetLevelTime() < 30.0f)) {
        EndLevelWhenGone({7});
        return;
    }
    waveTimer2 += 1.0f;
    SpawnWave(kL6Hook);
    if (static_cast<int>(waveTimer2) % 4 == 0) SpawnWave(kL6Mirror);
    SpawnWave(kL6Fast);
}

void PlayLayer::WaveLevel7() {
    if (!(GetLevelTime() < 30.0f)) {
        EndLevelWhenGone({7});
        return;
    }
    // The weavers turn to sides 0 and 1 by turns (waveTimer).
    const int side = static_cast<int>(waveTimer);
    waveTimer = side == 0 ? 1.0f : 0.0f;
    SpawnWave(kL7Weaver.At(0.5f, kL7Offsets[Draw(3)]).Side(side));
    waveTimer2 += waveInterval;
    if (waveTimer2 >= std::max(1.0f, 2.5f - 0.5f * static_cast<float>(invasionsDestroyed))) {
        waveTimer2 = 0.0f;
        SpawnWave(Draw(10) < 5 ? kL7DiverLeft : kL7DiverRight);
    }
}

void PlayLayer::WaveLevel8() {
    const bool replay = currentLevel == 37;
    const float t = GetLevelTime();
    if (t > (replay ? 45.0f : 30.0f)) {
        EndLevelWhenGone({7, 13, 15});
        return;
    }
    if (!replay && currentWave == 1 && t > 2.0f) {
        currentWave = 2;
        SpawnWave(Draw(100) >= 49 ? kL8HeavyRight : kL8HeavyLeft);
    }
    // The cycle 0-4 in waveTimer: from the left at 1 and 3, from the right otherwise; all but
    // the middle one take up a move of their own when they leave the box.
    const int cycle = static_cast<int>(waveTimer);
    waveTimer = static_cast<float>((cycle + 1) % 5);
    WaveEnemy turn = (cycle == 1 || cycle == 3 ? kL8TurnLeft : kL8TurnRight).Kind(replay ? 13 : 7);
    if (cycle != 2) turn = replay ? turn.Queue(21).After(217.584f, -44.784f) : turn.Queue(5);
    SpawnWave(turn);
}

void PlayLayer::WaveLevel9() {
    const Level9Form& form = currentLevel == 19 ? kLevel19 : kLevel9;
    const float t = GetLevelTime();
    if (t <= form.phase1) {
        // Hooks from the left corner, every fourth run one from the right as well.
        SpawnWave(kL9Hook.Kind(form.kind));
        waveTimer2 += 1.0f;
        if (static_cast<int>(waveTimer2) % 4 == 0) SpawnWave(kL9Mirror.Kind(form.kind));
        if (currentWave == 1 && t > 2.0f) {
            currentWave = 2;
            if (form.firstHeavy == 17)
                SpawnWave(Draw(100) >= 49 ? kL9BouncerRight : kL9BouncerLeft);
            else
                SpawnWave(kL9Roamer.Kind(form.firstHeavy).RandomMoves(2));
        }
        return;
    }
    if (t <= form.phase2) {
        // The same stream mirrored, with a slower fire.
        SpawnWave(kL9Mirror.Kind(form.kind).Fire(4.0f));
        waveTimer2 += 1.0f;
        if (static_cast<int>(waveTimer2) % 4 == 0) SpawnWave(kL9Hook.Kind(form.kind).Fire(4.0f));
        if (currentWave == 2) {
            currentWave = 3;
            SpawnWave(kL9Roamer.Kind(form.secondHeavy).RandomMoves(2).BoxBottom(0.4f));
        }
        return;
    }
    if (t > form.endAfter) EndLevelWhenGone({7, 9, 15, 17});
}
