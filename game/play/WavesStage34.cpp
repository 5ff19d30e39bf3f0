#include <algorithm>
#include <cmath>

#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"
#include "game/play/WaveScripts.h"

// The wave scripts of the standard levels of stages 3 and 4: 21, 22, 24, 26, 27, 28, 29 (also
// 39), 32, 34, 36 and 38 (31 runs the script of 16, 37 that of 8). One call is one run of the
// level's script, at most once per waveInterval; t is the level time. The phased scripts keep
// their phase in currentWave, a once-only marker in waveStep and the start of a phase in
// waveStartTime (a gameTime stamp). Enemy kinds are numbers (6 enemy1 ... 13 enemy8, 14
// enemy1b ... 21 enemy8b). Units: points, seconds, points per second.

namespace {

// ---- Level 21: strafers from the top, fighters bouncing in from the sides, a bouncer every
// 10 s.
constexpr WaveEnemy kL21Strafer =
    Wave(10, 5).RandomX(1.0f).AboveTop().Strafe(172.8f, 172.8f).Fire(2.5f);

// ---- Level 22: loopers from the left, then from the right, strafers joining every 2.5 s.
constexpr WaveEnemy kL22LoopLeft = Wave(10, 14)
                                       .OffLeft()
                                       .Line(0.4f)
                                       .Speed(217.584f, 0.0f)
                                       .Speed2(217.584f, -217.584f)
                                       .Speed3(217.584f, 0.0f)
                                       .Param(0.5f, 0.66f);
constexpr WaveEnemy kL22LoopRight = Wave(10, 15)
                                        .OffRight()
                                        .Line(0.4f)
                                        .Speed(-217.584f, 0.0f)
                                        .Speed2(217.584f, -217.584f)
                                        .Speed3(-217.584f, 0.0f)
                                        .Param(0.5f, 0.66f);
constexpr WaveRow kLevel22[] = {
    {0.0f, 25.0f, kL22LoopLeft},
    {25.0f, 55.0f, kL22LoopRight},
};
constexpr WaveEnemy kL22Strafer = Wave(10, 5).RandomX(1.0f).AboveTop().Strafe(131.184f, 86.4f);

// ---- Level 24: a heavy one in its box, double waves of climbers from the right then the
// left with 3 s pauses, then single waves by turns with 6 s pauses until both heavy ones are
// gone.
constexpr WaveEnemy kL24Heavy = Wave(18, 22).At(0.5f).AboveTop().BoxBottom(0.35f).BoxTop(2.0f);
constexpr WaveEnemy kL24BouncerLeft = Wave(18, 3).OffLeft().Top(-0.5f).Speed(172.8f, 0.0f);
constexpr WaveEnemy kL24BouncerRight = Wave(18, 3).OffRight().Top(-0.5f).Speed(-172.8f, 0.0f);
constexpr WaveEnemy kL24FromRight = Wave(10, 26)
                                        .OffRight()
                                        .Line(0.0f, 2.0f)
                                        .ParamX(0.5f)
                                        .Speed(-172.8f, 172.8f)
                                        .Speed2(-131.184f, 0.0f)
                                        .Speed3(131.184f, -108.792f)
                                        .Fire(4.5f);
constexpr WaveEnemy kL24FromLeft =
    kL24FromRight.OffLeft().Speed(172.8f, 172.8f).Speed2(131.184f, 0.0f);
constexpr float kL24Stream = 8.0f;  // seconds of a wave

// ---- Level 26: loopers by the stretch, skaters bouncing in fast, a bouncer in each window.
constexpr WaveEnemy kL26LoopLeft = Wave(11, 14)
                                       .OffLeft()
                                       .Line(0.4f)
                                       .Param(0.5f, 0.7f)
                                       .Loops(3)
                                       .Speed(259.2f, 0.0f)
                                       .Speed2(259.2f, -259.2f)
                                       .Speed3(259.2f, 0.0f);
constexpr WaveEnemy kL26LoopRight = Wave(11, 15)
                                        .OffRight()
                                        .Line(0.4f)
                                        .Param(0.5f, 0.7f)
                                        .Loops(3)
                                        .Speed(-259.2f, 0.0f)
                                        .Speed2(-259.2f, -259.2f)
                                        .Speed3(-259.2f, 0.0f);
constexpr WaveRow kLevel26[] = {
    {0.0f, 10.0f, kL26LoopLeft},
    {10.0f, 25.0f, kL26LoopRight},
    {30.0f, 40.0f, kL26LoopLeft},
    {45.0f, 55.0f, kL26LoopRight},
};
constexpr WaveEnemy kL26SkaterLeft =
    Wave(11, 3).Fire(3.0f).OffLeft().Line(0.8f).Speed(432.00003f, 0.0f);
constexpr WaveEnemy kL26SkaterRight = kL26SkaterLeft.OffRight().Speed(-432.00003f, 0.0f);

// ---- Level 27: sinkers from the top and zig-zags from a side, by the stretch, and a bouncer
// in each window.
constexpr WaveEnemy kL27SinkerLeft = Wave(11, 6).At(0.25f).AboveTop().Param(0.0f, 0.5f);
constexpr WaveEnemy kL27SinkerRight = kL27SinkerLeft.At(0.75f);
constexpr WaveEnemy kL27ZigZagLeft = Wave(11, 21).OffLeft().Top(-0.5f).Speed(303.984f, -86.4f);
constexpr WaveEnemy kL27ZigZagRight = kL27ZigZagLeft.OffRight().Speed(-303.984f, -86.4f);
constexpr WaveRow kLevel27[] = {
    {0.0f, 7.0f, kL27SinkerLeft},    {0.0f, 7.0f, kL27ZigZagLeft},
    {10.0f, 17.0f, kL27SinkerRight}, {10.0f, 17.0f, kL27ZigZagRight},
    {22.0f, 27.0f, kL27SinkerLeft},  {22.0f, 27.0f, kL27ZigZagLeft},
    {32.0f, 37.0f, kL27SinkerRight}, {32.0f, 37.0f, kL27ZigZagRight},
};

// ---- Level 28: a looper that loops until it is shot, streams from the right and the left
// with 2 s pauses, a heavy one bouncing in after 13 s.
constexpr WaveEnemy kL28Looper = Wave(19, 14)
                                     .OffLeft()
                                     .Line(0.45f)
                                     .Param(0.5f, 0.6f)
                                     .Speed(172.8f, 0.0f)
                                     .Speed2(172.8f, -131.184f)
                                     .Speed3(172.8f, 0.0f)
                                     .Loops(9999);
constexpr WaveEnemy kL28BouncerLeft = Wave(19, 3).OffLeft().Top(-0.5f).Speed(172.8f, 0.0f);
constexpr WaveEnemy kL28BouncerRight = Wave(19, 3).OffRight().Top(-0.5f).Speed(-172.8f, 0.0f);
constexpr WaveEnemy kL28FromRight = Wave(11, 26)
                                        .OffRight()
                                        .Top(0.0f, -0.2f)
                                        .Queue(19)
                                        .ParamX(0.33f)
                                        .Speed(-217.584f, -131.184f)
                                        .Speed2(172.8f, 0.0f)
                                        .After(-172.8f, 0.0f);
constexpr WaveEnemy kL28FromLeft = Wave(11, 26)
                                       .OffLeft()
                                       .Top(0.0f, -0.2f)
                                       .Queue(19)
                                       .ParamX(0.66f)
                                       .Speed(217.584f, -150.384f)
                                       .Speed2(-172.8f, 0.0f)
                                       .After(172.8f, 0.0f);

// ---- Levels 29 and 39: a heavy pair bouncing, then 8 s streams from the right and the left
// with 6 s pauses: three on 29, on 39 for as long as a kind 21 lives.
struct Level29Form {
    int heavy;
    float heavyFire;  // of the one from the right
    int stream;
    float streamFire;
};
constexpr Level29Form kLevel29 = {19, 9.0f, 11, 9.0f};
constexpr Level29Form kLevel39 = {21, 10.0f, 13, 10.0f};
constexpr WaveEnemy kL29HeavyLeft = Wave(19, 3).OffLeft().Line(0.55f).Speed(217.584f, 0.0f);
constexpr WaveEnemy kL29HeavyRight = Wave(19, 3).OffRight().Top(-0.5f).Speed(-217.584f, 0.0f);
constexpr WaveEnemy kL29FromRight = Wave(11, 11)
                                        .OffRight()
                                        .Top(0.0f, -0.2f)
                                        .Param(0.4f, 0.55f)
                                        .Speed(-172.8f, 0.0f)
                                        .Speed2(172.8f, -172.8f)
                                        .Speed3(172.8f, 0.0f);
constexpr WaveEnemy kL29FromLeft = Wave(11, 10)
                                       .OffLeft()
                                       .Top(0.0f, -0.2f)
                                       .Param(0.5f, 0.55f)
                                       .Speed(172.8f, 0.0f)
                                       .Speed2(172.8f, -172.8f)
                                       .Speed3(-172.8f, 0.0f);

// ---- Level 32: three phases of bobbers, the last one faster and drifting by turns.
constexpr WaveEnemy kL32Bobber =
    Wave(12, 20).RandomX(0.5f).AboveTop().Fire(5.0f).BoxBottom(0.0f, 2.0f);

// ---- Level 34: runners from the right, two flyers that come once, heavy ones.
constexpr WaveEnemy kL34Bouncer = Wave(20, 3).OffLeft().Line(0.75f).Speed(131.184f, 0.0f);
constexpr WaveEnemy kL34CrosserLeft = Wave(20, 1)
                                          .OffLeft()
                                          .Top(-1.5f)
                                          .Speed(131.184f, 0.0f)
                                          .BoxBottom(0.5f)
                                          .Speed3(131.184f, 131.184f);
constexpr WaveEnemy kL34CrosserRight = kL34CrosserLeft.OffRight().Speed(-131.184f, 0.0f);
constexpr WaveEnemy kL34Runner = Wave(12, 13)
                                     .OffRight()
                                     .Top(-0.5f)
                                     .Speed(-172.8f, 0.0f)
                                     .Speed2(172.8f, -172.8f)
                                     .Fire(6.0f)
                                     .Side(0);
constexpr WaveEnemy kL34FlyerLeft = Wave(12, 19)
                                        .OffLeft()
                                        .Line(0.5f)
                                        .Fire(7.0f)
                                        .Speed(217.584f, 0.0f)
                                        .Speed2(217.584f, 0.0f)
                                        .Queue(19, false)
                                        .Side(1);
constexpr WaveEnemy kL34FlyerRight =
    kL34FlyerLeft.OffRight().Line(0.6f).Speed(-217.584f, 0.0f).Side(2);

// ---- Level 36: four series of five side entries, diagonal sinkers, bouncers between.
constexpr WaveEnemy kL36SideRight = Wave(13, 1)
                                        .Fire(4.0f)
                                        .Queue(4)
                                        .BoxBottom(0.0f, 2.0f)
                                        .OffRight()
                                        .Top(0.0f, -0.4f)
                                        .Speed(-259.2f, 0.0f)
                                        .Speed3(217.584f, -217.584f);
constexpr WaveEnemy kL36SideLeft = kL36SideRight.OffLeft().Speed(259.2f, 0.0f);
constexpr WaveEnemy kL36Diagonal = Wave(13, 6)
                                       .SpanX(0.33f, 0.33f)
                                       .AboveTop()
                                       .Param(0.0f, 0.0f, 2.5f)
                                       .Speed(303.984f, -131.184f)
                                       .Fire(5.0f);
constexpr int kL36Series = 4;
constexpr int kL36SeriesLength = 5;

// ---- Level 38: a heavy one in a middle box, dives that turn up from the left, the right,
// then both by turns.
constexpr WaveEnemy kL38HeavyRight = Wave(21, 23)
                                         .OffRight()
                                         .Top(-0.5f)
                                         .BoxSides(0.25f, 0.75f)
                                         .BoxBottom(0.4f)
                                         .Speed(-86.4f, -44.784f);
constexpr WaveEnemy kL38HeavyLeft = kL38HeavyRight.OffLeft().Speed(86.4f, -44.784f);
constexpr WaveEnemy kL38Left = Wave(13, 24)
                                   .At(0.25f)
                                   .AboveTop()
                                   .Fire(4.0f)
                                   .Speed(131.184f, -217.584f)
                                   .Speed2(108.792f, 172.8f)
                                   .Param(0.0f, 0.5f);
constexpr WaveEnemy kL38Right = Wave(13, 25)
                                    .At(0.75f)
                                    .AboveTop()
                                    .Fire(4.0f)
                                    .Speed(-131.184f, -217.584f)
                                    .Speed2(108.792f, 172.8f)
                                    .Param(0.0f, 0.33f);
constexpr WaveRow kLevel38[] = {
    {0.0f, 8.0f, kL38Left},
    {9.0f, 17.0f, kL38Right},
};

}  // namespace

// A bouncer of levels 26 and 27: its side by a draw of 3 as the roaming bouncer's, but the
// one from the left comes in high, between maxY - 0.33 H and maxY.
Enemy* PlayLayer::SpawnHighBouncer(int bounceLimit) {
    Enemy* bouncer = CreateEnemy(kinds::kBouncer, 0);
    if (!bouncer) return nullptr;
    bouncer->setBounceLimit(bounceLimit);
    bouncer->setMoveType(3);
    float v = 86.4f + 63.984f * Random01();
    if (Draw(100) > 49) v = -v;
    const float W = GetWindowWidth();
    const float maxY = GetPlayAreaMaxY();
    const float H = GetPlayAreaH();
    const float w = bouncer->GetSizeX();
    const float h = bouncer->GetSizeY();
    switch (Draw(3)) {
        case 0:
            PlaceEnemy(bouncer, -0.5f * w, maxY - 0.33f * H + Random01() * 0.33f * H);
            bouncer->setMoveSpeed(150.384f, v, true);
            break;
        case 1:
            PlaceEnemy(bouncer, 0.5f * w + Random01() * (W - w), maxY + 0.5f * w);
            bouncer->setMoveSpeed(v, 150.384f, true);
            break;
        default:
            PlaceEnemy(bouncer, W + 0.5f * w,
                       0.66f * maxY + Random01() * (maxY - 0.5f * h - 0.66f * maxY));
            bouncer->setMoveSpeed(-150.384f, v, true);
            break;
    }
    return bouncer;
}

void PlayLayer::WaveLevel21() {
    const float t = GetLevelTime();
    if (!(t < 40.0f)) {
        EndLevelWhenGone({10, kinds::kBouncer});
        return;
    }
    SpawnWave(kL21Strafer);
    // Every second run a fighter bounces in from a side, high up.
    if (waveCounter == 1) {
        if (Enemy* fighter = CreateEnemy(10, 0)) {
            fighter->setMoveType(3);
            fighter->setMoveBoxBottom(GetPlayAreaBottom() + 1.5f * GetPlayerHeight());
            fighter->setFireDelay(2.5f);
            float v = 86.4f + 63.984f * Random01();
            if (Draw(100) > 49) v = -v;
            const bool right = Draw(100) < 50;
            const float w = fighter->GetSizeX();
            const float maxY = GetPlayAreaMaxY();
            PlaceEnemy(fighter, right ? GetWindowWidth() + 0.5f * w : -0.5f * w,
                       0.4f * maxY + Random01() * 0.3f * maxY);
            fighter->setMoveSpeed(right ? -150.384f : 150.384f, v, true);
        }
    }
    waveCounter = waveCounter == 0 ? 1 : 0;
    if (t > 10.0f * static_cast<float>(currentWave - 1)) {
        SpawnScriptBouncer(6, 0.0f, false);
        ++currentWave;
    }
}

void PlayLayer::WaveLevel22() {
    const float t = GetLevelTime();
    if (t > 55.0f) {
        EndLevelWhenGone({10, kinds::kBouncer});
        return;
    }
    if (waveStep == 0 && t > 25.0f && t <= 30.0f) {
        // One bouncer, kept above the ship.
        waveStep = 1;
        SpawnScriptBouncer(6, GetPlayAreaBottom() + 1.5f * GetPlayerHeight(), false);
    }
    SpawnWaveRows(kLevel22);
    if (t > 2.5f * static_cast<float>(currentWave)) {
        ++currentWave;
        SpawnWave(kL22Strafer);
    }
}

void PlayLayer::WaveLevel24() {
    const float t = GetLevelTime();
    const float phase = gameTime - waveStartTime;
    switch (currentWave) {
        case 1:
            SpawnWave(kL24Heavy.Speed(Draw(100) >= 50 ? 108.792f : -108.792f, -108.792f));
            currentWave = 2;
            waveStartTime = gameTime;
            return;
        case 2:
        case 3:
        case 4:
        case 5:
            if (waveStep == 0 && t > 25.0f) {
                waveStep = 1;
                SpawnWave(Draw(100) <= 48 ? kL24BouncerLeft : kL24BouncerRight);
            }
            if (phase < kL24Stream) {
                // From the right on 2 and 4, from the left on 3 and 5; the single waves 4
                // and 5 bounce on once they are out of the box.
                WaveEnemy climber = currentWave % 2 == 0 ? kL24FromRight : kL24FromLeft;
                if (currentWave >= 4) climber = climber.Queue(3);
                SpawnWave(climber);
                return;
            }
            if (currentWave == 2) {
                currentWave = 3;
            } else {
                waveTimer += 1.0f;
                currentWave = 6;
            }
            waveStartTime = gameTime;
            return;
        case 6: {
            // The pause: 3 s between the double waves, 6 s between the single ones, which go
            // on until both heavy ones are gone.
            const bool singles = waveTimer > 3.0f;
            if (singles && !HasLiveEnemyOfKind(18)) {
                currentWave = 0;
                return;
            }
            if (phase < (singles ? 6.0f : 3.0f)) return;
            currentWave = waveTimer < 3.0f ? 2 : 4 + static_cast<int>(waveTimer) % 2;
            waveStartTime = gameTime;
            return;
        }
        default:
            EndLevelWhenGone({10, 18});
            return;
    }
}

void PlayLayer::WaveLevel26() {
    const float t = GetLevelTime();
    if (t > 55.0f) {
        EndLevelWhenGone({11, kinds::kBouncer});
        return;
    }
    if (InWindows(t, {{10.0f, 15.0f}, {25.0f, 30.0f}, {40.0f, 45.0f}})) {
        // One bouncer at the start of each window.
        if (currentWave != 0) SpawnHighBouncer(6);
        currentWave = 0;
    } else {
        currentWave = 1;
        SpawnWaveRows(kLevel26);
    }
    // Two runs in three a skater bounces in from a side.
    waveTimer2 += 1.0f;
    if (static_cast<int>(waveTimer2) % 3 != 0)
        SpawnWave(Draw(100) <= 48 ? kL26SkaterLeft : kL26SkaterRight);
}

void PlayLayer::WaveLevel27() {
    const float t = GetLevelTime();
    if (t > 37.0f) {
        EndLevelWhenGone({11, kinds::kBouncer});
        return;
    }
    if (InWindows(t, {{7.0f, 10.0f}, {17.0f, 22.0f}, {27.0f, 32.0f}})) {
        if (currentWave != 0) SpawnHighBouncer(5);
        currentWave = 0;
        return;
    }
    currentWave = 1;
    SpawnWaveRows(kLevel27);
}

void PlayLayer::WaveLevel28() {
    const float t = GetLevelTime();
    switch (currentWave) {
        case 1:
            SpawnWave(kL28Looper);
            currentWave = 2;
            waveStartTime = gameTime;
            return;
        case 2:
        case 3:
            if (waveStep == 0 && t > 13.0f) {
                waveStep = 1;
                SpawnWave(Draw(100) <= 48 ? kL28BouncerLeft : kL28BouncerRight);
            }
            if (gameTime - waveStartTime < 8.0f) {
                SpawnWave(currentWave == 2 ? kL28FromRight : kL28FromLeft);
                return;
            }
            currentWave = 4;
            waveTimer += 1.0f;
            waveStartTime = gameTime;
            return;
        case 4:
            // The pause: 2 s, then the other side, until six streams have passed and both
            // heavy ones are gone.
            if (waveTimer > 6.0f && !HasLiveEnemyOfKind(19)) {
                currentWave = 0;
                return;
            }
            if (gameTime - waveStartTime > 2.0f) {
                currentWave = 2 + static_cast<int>(waveTimer) % 2;
                waveStartTime = gameTime;
            }
            return;
        default:
            EndLevelWhenGone({11, 19});
            return;
    }
}

void PlayLayer::WaveLevel29() {
    const bool replay = currentLevel == 39;
    const Level29Form& form = replay ? kLevel39 : kLevel29;
    switch (currentWave) {
        case 1:
            SpawnWave(kL29HeavyLeft.Kind(form.heavy));
            SpawnWave(kL29HeavyRight.Kind(form.heavy).Fire(form.heavyFire));
            currentWave = 2;
            waveStartTime = gameTime;
            return;
        case 2:
        case 3:
            if (gameTime - waveStartTime < 8.0f) {
                const WaveEnemy& stream = currentWave == 2 ? kL29FromRight : kL29FromLeft;
                SpawnWave(stream.Kind(form.stream).Fire(form.streamFire));
                return;
            }
            currentWave = 4;
            waveTimer += 1.0f;
            waveStartTime = gameTime;
            return;
        case 4:
            // The pause: 6 s, then the other side; after the third stream the level waits
            // for its end, on 39 only once no kind 21 lives.
            if (waveTimer > 2.0f && !HasLiveEnemyOfKind(21)) {
                currentWave = 0;
                return;
            }
            if (gameTime - waveStartTime > 6.0f) {
                currentWave = 2 + static_cast<int>(waveTimer) % 2;
                waveStartTime = gameTime;
            }
            return;
        default:
            if (replay)
                EndLevelWhenGone({13, 21});
            else
                EndLevelWhenGone({11, 19});
            return;
    }
}

void PlayLayer::WaveLevel32() {
    const float t = GetLevelTime();
    if (t > 50.0f) {
        EndLevelWhenGone({12});
        return;
    }
    if (InWindows(t, {{8.0f, 9.0f}, {17.0f, 19.0f}})) {
        // A pause closes the phase that spawned (waveTimer2); the third phase runs faster.
        if (waveTimer2 != 0.0f) {
            waveTimer2 = 0.0f;
            ++currentWave;
            if (currentWave == 3) waveInterval *= 0.75f;
        }
        return;
    }
    waveTimer2 = 1.0f;
    if (t > 19.0f) {
        // Drifting to the right and the left by turns (waveTimer).
        const bool left = waveTimer != 0.0f;
        waveTimer = left ? 0.0f : 1.0f;
        SpawnWave(kL32Bobber.Speed(left ? -44.784f : 44.784f, -259.2f));
        return;
    }
    SpawnWave(kL32Bobber);
}

void PlayLayer::WaveLevel34() {
    const float t = GetLevelTime();
    if (t > 50.0f) {
        EndLevelWhenGone({12, 20});
        return;
    }
    if (InWindows(t, {{10.0f, 15.0f}, {25.0f, 30.0f}})) return;
    if (currentWave == 1 && t > 1.0f) {
        SpawnWave(kL34Bouncer);
        ++currentWave;
        waveStartTime = gameTime;
    } else if (currentWave == 2 && t > 20.0f) {
        SpawnWave(Draw(100) < 50 ? kL34CrosserLeft : kL34CrosserRight);
        ++currentWave;
        waveStartTime = gameTime;
    }
    SpawnWave(kL34Runner);
    // The two flyers come once each: their markers stay set for the whole level.
    if (t > 2.0f && waveTimer == 0.0f) {
        waveTimer = 1.0f;
        SpawnWave(kL34FlyerLeft);
    }
    if (t > 4.0f && waveTimer2 == 0.0f) {
        waveTimer2 = 1.0f;
        SpawnWave(kL34FlyerRight);
    }
}

void PlayLayer::WaveLevel36() {
    if (currentWave > kL36Series) {
        EndLevelWhenGone({13});
        return;
    }
    if (waveTimer < static_cast<float>(kL36SeriesLength)) {
        // A side entry, from the right on series 1 and 3, from the left on 2 and 4.
        SpawnWave(currentWave % 2 == 1 ? kL36SideRight : kL36SideLeft);
        waveTimer += 1.0f;
        const float period =
            std::max(1.0f, std::trunc(5.0f - 0.5f * static_cast<float>(invasionsDestroyed)));
        if (GetLevelTime() > period * waveTimer2) {
            SpawnWave(kL36Diagonal);
            waveTimer2 += 1.0f;
        }
        return;
    }
    // The series is over once its enemies are gone; a bouncer joins from the second on.
    if (HasLiveEnemyOfKind(13)) return;
    waveTimer = 0.0f;
    const int finished = currentWave++;
    if (finished >= 2) SpawnScriptBouncer(10, 0.0f, false);
}

void PlayLayer::WaveLevel38() {
    const float t = GetLevelTime();
    if (t > 50.0f) {
        EndLevelWhenGone({13, 21});
        return;
    }
    if (InWindows(t, {{8.0f, 9.0f}, {17.0f, 18.0f}, {28.0f, 30.0f}})) return;
    if (currentWave == 1) {
        currentWave = 2;
        SpawnWave(Draw(100) < 50 ? kL38HeavyRight : kL38HeavyLeft);
    }
    SpawnWaveRows(kLevel38);
    if (t > 18.0f) {
        // Both kinds of dive by turns (waveTimer).
        const bool right = waveTimer != 0.0f;
        waveTimer = right ? 0.0f : 1.0f;
        SpawnWave(right ? kL38Right : kL38Left);
    }
}
