#pragma once

// The waves of every standard level in its first invasion, counted by hand from the levels'
// descriptions, with each level's end test and the time a steering autopilot may take to
// end it; shared by the kill-all test (WaveScriptTest.cpp) and the autopilot test
// (WaveAutopilotTest.cpp).
#include <cstdint>
#include <limits>
#include <vector>

#include "game/objects/GameKinds.h"

namespace playtest {
namespace wavetable {

constexpr float kAny = std::numeric_limits<float>::quiet_NaN();
constexpr int kAnyKind = -1;

// A set of move types.
constexpr std::uint64_t M(int a, int b = -1) {
    return (std::uint64_t{1} << a) | (b >= 0 ? std::uint64_t{1} << b : 0);
}
constexpr std::uint64_t kAnyMove = ~std::uint64_t{0};

// Spawns of `kind` with a move type of the set and the velocity (vx, vy) (either kAny), with
// a level time in (from, to]: `count` of them, give or take `tol`. A row of kAnyKind and count
// 0 is a pause: nothing at all spawns in it.
struct Expect {
    int kind;
    std::uint64_t moves;
    float vx, vy;
    float from, to;
    int count, tol;
};
constexpr Expect Pause(float from, float to) {
    return {kAnyKind, kAnyMove, kAny, kAny, from, to, 0, 0};
}

struct LevelCase {
    int level;
    float endsAfter;            // level time before which the level cannot end
    std::vector<int> endKinds;  // none of them is left when it ends
    float autopilotSeconds;     // the autopilot's bound, from the level's start
    std::vector<Expect> waves;  // the kill-all run's spawn log
};

// The waves of each level in its first invasion under the kill-all hook, counted from the
// level's description: runs of the script at level time 0, I, 2I ... (I its waveInterval),
// each spawning what its time calls for. Velocities are as the description gives them (0, 0
// where it gives none); a count has a tolerance of 1 where a run may fall on either side of
// a boundary.
inline const std::vector<LevelCase>& Levels() {
    static const std::vector<LevelCase> levels = {
        // 1: I 1.4, a kind 6 every run below 35 s (25 runs): move 1 below 5 s (4), 1 or 5 to
        // 15 s (7), 5 after (14); a diver every second run (2.8 >= 2.5): 12, none at once.
        {1,
         35.0f,
         {6},
         70.0f,
         {{6, M(1), kAny, kAny, 0.0f, 5.0f, 4, 1},
          {6, M(1, 5), kAny, kAny, 5.0f, 15.0f, 7, 1},
          {6, M(5), kAny, kAny, 15.0f, 35.0f, 14, 1},
          {6, M(7), kAny, -646.392f, 0.0f, 35.0f, 12, 0},
          {6, M(7), kAny, kAny, 0.0f, 1.0f, 0, 0}}},
        // 2: I 0.5, pauses 10-12 and 22-24, ends from 29 s: 20 runs to the right, 20 to the
        // left, 10 with one each way. A low flyer every 4th spawning run (2 s gathered): 5
        // from the right, 5 from the left, 2 either way; the 3rd, 6th, 9th, 12th have a second
        // one below them.
        {2,
         29.0f,
         {6},
         60.0f,
         {{6, M(1), 259.2f, -303.984f, 0.0f, 10.0f, 20, 1},
          Pause(10.0f, 12.0f),
          {6, M(1), -259.2f, -303.984f, 12.0f, 22.0f, 20, 1},
          Pause(22.0f, 24.0f),
          {6, M(1), 259.2f, -303.984f, 24.0f, 29.0f, 10, 1},
          {6, M(1), -259.2f, -303.984f, 24.0f, 29.0f, 10, 1},
          {6, M(1), -259.2f, 0.0f, 0.0f, 10.0f, 5, 1},
          {6, M(1), -172.8f, 0.0f, 0.0f, 10.0f, 1, 0},
          {6, M(1), 259.2f, 0.0f, 12.0f, 22.0f, 5, 1},
          {6, M(1), 172.8f, 0.0f, 12.0f, 22.0f, 2, 0},
          {6, M(1), kAny, 0.0f, 24.0f, 29.0f, 3, 1}}},
        // 4: I 1.2 to 30 s (25 runs): two sinkers a run; the heavy kind 14 once after 2 s.
        {4,
         30.0f,
         {6, 14},
         70.0f,
         {{6, M(6), kAny, kAny, 0.0f, 30.0f, 50, 2}, {14, M(3), kAny, 0.0f, 2.0f, 3.5f, 1, 0}}},
        // 6: I 1.0 below 30 s (30 runs): a hook from the left and a fast one from the right
        // every run, the mirror every 4th run (7).
        {6,
         30.0f,
         {7},
         70.0f,
         {{7, M(12), 259.2f, 0.0f, 0.0f, 30.0f, 30, 1},
          {7, M(13), -259.2f, 0.0f, 0.0f, 30.0f, 7, 0},
          {7, M(13), -390.384f, 0.0f, 0.0f, 30.0f, 30, 1}}},
        // 7: I 0.7 below 30 s (43 runs): a weaver every run; a diver every 4th run (2.8).
        {7,
         30.0f,
         {7},
         70.0f,
         {{7, M(16), 0.0f, -345.6f, 0.0f, 30.0f, 43, 1},
          {7, M(7), kAny, -646.392f, 0.0f, 30.0f, 10, 1}}},
        // 8: I 0.9 to 30 s (34 runs) on a cycle of 5: from the left at 1 and 3 (14), from
        // the right otherwise (20); the heavy kind 15 once after 2 s.
        {8,
         30.0f,
         {7, 13, 15},
         70.0f,
         {{7, M(17), 259.2f, 0.0f, 0.0f, 30.0f, 14, 1},
          {7, M(17), -259.2f, 0.0f, 0.0f, 30.0f, 20, 1},
          {15, M(1), kAny, 0.0f, 2.0f, 3.0f, 1, 0}}},
        // 9: I 1.0; phase 1 to 12 s (12 runs): hooks from the left, a mirror every 4th (3);
        // phase 2 to 17 s (5 runs): mirrors, a hook at the 16th run; kind 17 after 2 s, kind
        // 15 at the start of phase 2.
        {9,
         29.0f,
         {7, 9, 15, 17},
         100.0f,
         {{7, M(8), 0.0f, -259.2f, 0.0f, 12.0f, 12, 1},
          {7, M(9), 0.0f, -259.2f, 0.0f, 12.0f, 3, 0},
          {7, M(9), 0.0f, -259.2f, 12.0f, 17.0f, 5, 1},
          {7, M(8), 0.0f, -259.2f, 12.0f, 17.0f, 1, 0},
          {17, M(3), kAny, 0.0f, 2.0f, 3.1f, 1, 0},
          {15, M(2), 131.184f, -172.8f, 12.0f, 13.1f, 1, 0}}},
        // 11: I 0.7, 0.6 from 15 s, pauses 6-7 and 13-15: 9 from the left to 6 s, 9 from the
        // right to 13 s, 18 by turns to 26 s; an extra every 2.5 s (10: 5 of each hook).
        {11,
         26.0f,
         {8},
         60.0f,
         {{8, M(19), 303.984f, -217.584f, 0.0f, 6.0f, 9, 1},
          Pause(6.0f, 7.0f),
          {8, M(19), -303.984f, -217.584f, 7.0f, 13.0f, 9, 1},
          Pause(13.0f, 15.0f),
          {8, M(19), 303.984f, -217.584f, 15.0f, 26.0f, 9, 1},
          {8, M(19), -303.984f, -217.584f, 15.0f, 26.0f, 9, 1},
          {8, M(8), kAny, kAny, 0.0f, 26.0f, 5, 0},
          {8, M(9), kAny, kAny, 0.0f, 26.0f, 5, 0}}},
        // 12: I 0.7, pauses 7-8 and 15-17: 10 from the left, 10 from the right, 14 by turns to
        // 27 s; a low climber every 2.5 s (10), from the right and the left by turns.
        {12,
         27.0f,
         {8},
         70.0f,
         {{8, M(21), 345.6f, -86.4f, 0.0f, 7.0f, 10, 1},
          Pause(7.0f, 8.0f),
          {8, M(21), -345.6f, -86.4f, 8.0f, 15.0f, 10, 1},
          Pause(15.0f, 17.0f),
          {8, M(21), 345.6f, -86.4f, 17.0f, 27.0f, 7, 1},
          {8, M(21), -345.6f, -86.4f, 17.0f, 27.0f, 7, 1},
          {8, M(26), -217.584f, 217.584f, 0.0f, 27.0f, 5, 0},
          {8, M(26), 217.584f, 217.584f, 0.0f, 27.0f, 5, 0}}},
        // 14: I 0.8, pauses 8-10 and 18-22: 10 turning at half height, 10 at a third, then 10
        // of both; the heavy kind 16 once after 1 s.
        {14,
         30.0f,
         {8, 16},
         80.0f,
         {{8, M(24), 0.0f, -303.984f, 0.0f, 8.0f, 10, 1},
          Pause(8.0f, 10.0f),
          {8, M(25), 0.0f, -303.984f, 10.0f, 18.0f, 10, 1},
          Pause(18.0f, 22.0f),
          {8, M(24), 0.0f, -303.984f, 22.0f, 30.0f, 10, 1},
          {8, M(25), 0.0f, -303.984f, 22.0f, 30.0f, 10, 1},
          {16, M(23), kAny, -22.392f, 1.0f, 1.9f, 1, 0}}},
        // 16: I 1.0; killed at once, one random mover a run until twenty; the bouncers after
        // the 2nd and the 12th kill.
        {16,
         19.0f,
         {9, 3},
         150.0f,
         {{9, M(2), 172.8f, -217.584f, 0.0f, 21.0f, 20, 0},
          {kinds::kBouncer, M(3), kAny, kAny, 1.0f, 21.0f, 2, 0}}},
        // 17: I 1.1, 1.5 from 22 s, pauses 8-9, 17-19, 30-34: 8 turning at half height, 7 at
        // a third, then 15 runs of both; 12 divers (every 3rd run at 1.1, every 2nd at 1.5);
        // a bouncer at the start of the 2nd, 3rd and 4th stretch.
        {17,
         44.0f,
         {9, 3},
         90.0f,
         {{9, M(24), 0.0f, -303.984f, 0.0f, 8.0f, 8, 1},
          Pause(8.0f, 9.0f),
          {9, M(25), 0.0f, -303.984f, 9.0f, 17.0f, 7, 1},
          Pause(17.0f, 19.0f),
          {9, M(24), 0.0f, -259.2f, 19.0f, 44.0f, 15, 1},
          {9, M(25), 0.0f, -259.2f, 19.0f, 44.0f, 15, 1},
          Pause(30.0f, 34.0f),
          {9, M(7), kAny, -646.392f, 0.0f, 44.0f, 12, 1},
          {kinds::kBouncer, M(3), kAny, kAny, 9.0f, 44.0f, 3, 0}}},
        // 18: I 3.8, pauses 10-14 and 24-30, to 42 s: 10 pairs; kind 17 once after 5 s.
        {18,
         42.0f,
         {9, 17},
         100.0f,
         {{9, M(26), -259.2f, 259.2f, 0.0f, 42.0f, 10, 1},
          {9, M(26), 259.2f, 259.2f, 0.0f, 42.0f, 10, 1},
          Pause(10.0f, 14.0f),
          Pause(24.0f, 30.0f),
          {17, M(2), 131.184f, -172.8f, 5.0f, 9.0f, 1, 0}}},
        // 19 (script of 9): I 1.8; phase 1 to 15 s (9 runs): kind 9 hooks, a mirror every 4th
        // (2); phase 2 to 20 s (3 runs), a hook at the 12th run; kind 15 after 2 s, kind 17
        // at phase 2.
        {19,
         31.0f,
         {7, 9, 15, 17},
         100.0f,
         {{9, M(8), 0.0f, -259.2f, 0.0f, 15.0f, 9, 1},
          {9, M(9), 0.0f, -259.2f, 0.0f, 15.0f, 2, 0},
          {9, M(9), 0.0f, -259.2f, 15.0f, 20.0f, 3, 1},
          {9, M(8), 0.0f, -259.2f, 15.0f, 20.0f, 1, 0},
          {15, M(2), 131.184f, -172.8f, 2.0f, 3.9f, 1, 0},
          {17, M(2), 131.184f, -172.8f, 15.0f, 17.0f, 1, 0}}},
        // 21: I 1.9 below 40 s (22 runs): a strafer every run, a fighter bouncing in every
        // second (11), a bouncer every 10 s (4).
        {21,
         40.0f,
         {10, 3},
         90.0f,
         {{10, M(5), kAny, kAny, 0.0f, 40.0f, 22, 1},
          {10, M(3), kAny, kAny, 0.0f, 40.0f, 11, 1},
          {kinds::kBouncer, M(3), kAny, kAny, 0.0f, 40.0f, 4, 0}}},
        // 22: I 1.7 to 55 s (33 runs): loopers from the left to 25 s (15), from the right
        // after (18); a strafer every 2.5 s (21); one bouncer in 25-30 s.
        {22,
         55.0f,
         {10, 3},
         100.0f,
         {{10, M(14), 217.584f, 0.0f, 0.0f, 25.0f, 15, 1},
          {10, M(15), -217.584f, 0.0f, 25.0f, 55.0f, 18, 1},
          {10, M(5), kAny, kAny, 0.0f, 55.0f, 21, 1},
          {kinds::kBouncer, M(3), kAny, kAny, 25.0f, 30.0f, 1, 0}}},
        // 24: I 1.7; the heavy kind 18 at once; 8 s waves of 4 climbers: right, left, pause,
        // right, left, pause, right, left, pause, then the single left wave 5 (the heavy ones
        // are gone), so 12 from the right and 16 from the left; the second kind 18 after 25 s.
        {24,
         60.0f,
         {10, 18},
         300.0f,
         {{18, M(22), kAny, -108.792f, 0.0f, 0.5f, 1, 0},
          {10, M(26), -172.8f, 172.8f, 0.0f, 60.0f, 12, 0},
          {10, M(26), 172.8f, 172.8f, 0.0f, 75.0f, 16, 0},
          {18, M(3), kAny, 0.0f, 25.0f, 27.0f, 1, 0}}},
        // 26: I 1.7 to 55 s (33 runs), windows 10-15, 25-30, 40-45 (3 runs each, a bouncer in
        // each): loopers from the left before 10 and in 30-40 (12), from the right in 15-25
        // and after 45 (12); a skater every run but every third (22).
        {26,
         55.0f,
         {11, 3},
         120.0f,
         {{11, M(14), 259.2f, 0.0f, 0.0f, 40.0f, 12, 1},
          {11, M(15), -259.2f, 0.0f, 15.0f, 55.0f, 12, 1},
          {11, M(3), kAny, 0.0f, 0.0f, 55.0f, 22, 1},
          {kinds::kBouncer, M(3), kAny, kAny, 10.0f, 15.0f, 1, 0},
          {kinds::kBouncer, M(3), kAny, kAny, 25.0f, 30.0f, 1, 0},
          {kinds::kBouncer, M(3), kAny, kAny, 40.0f, 45.0f, 1, 0}}},
        // 27: I 1.7 to 37 s (22 runs), windows 7-10, 17-22, 27-32 (a bouncer in each): two
        // kind 11 in each of the other 15 runs, the zig-zag from the left before 7 s and in
        // 22-27 s (8), from the right in 10-17 s and after 32 s (7).
        {27,
         37.0f,
         {11, 3},
         80.0f,
         {{11, M(6), kAny, kAny, 0.0f, 37.0f, 15, 1},
          {11, M(21), 303.984f, -86.4f, 0.0f, 27.0f, 8, 1},
          {11, M(21), -303.984f, -86.4f, 10.0f, 37.0f, 7, 1},
          {kinds::kBouncer, M(3), kAny, kAny, 7.0f, 10.0f, 1, 0},
          {kinds::kBouncer, M(3), kAny, kAny, 17.0f, 22.0f, 1, 0},
          {kinds::kBouncer, M(3), kAny, kAny, 27.0f, 32.0f, 1, 0}}},
        // 28: I 1.5; the looper at once; 8 s streams of 5 with 2 s pauses, seven of them
        // (right, left ... right: 20 and 15) until six have passed; kind 19 after 13 s.
        {28,
         80.0f,
         {11, 19},
         300.0f,
         {{19, M(14), 172.8f, 0.0f, 0.0f, 0.5f, 1, 0},
          {11, M(26), -217.584f, -131.184f, 0.0f, 90.0f, 20, 0},
          {11, M(26), 217.584f, -150.384f, 0.0f, 90.0f, 15, 0},
          {19, M(3), kAny, 0.0f, 13.0f, 15.0f, 1, 0}}},
        // 29: I 2.0; the heavy pair at once; three 8 s streams of 3 or 4 (right, left, right)
        // with 6 s pauses.
        {29,
         30.0f,
         {11, 19},
         240.0f,
         {{19, M(3), 217.584f, 0.0f, 0.0f, 0.5f, 1, 0},
          {19, M(3), -217.584f, 0.0f, 0.0f, 0.5f, 1, 0},
          {11, M(11), -172.8f, 0.0f, 0.0f, 45.0f, 7, 1},
          {11, M(10), 172.8f, 0.0f, 0.0f, 45.0f, 3, 1}}},
        // 31 (script of 16 with kind 12): twenty random movers, no bouncers.
        {31, 19.0f, {12}, 120.0f, {{12, M(2), 172.8f, -217.584f, 0.0f, 21.0f, 20, 0}}},
        // 32: I 2.0; 4 bobbers before 8 s, 4 in 9-17 s; from 19 s at 1.5 s (21 runs) by turns
        // drifting right (11) and left (10).
        {32,
         50.0f,
         {12},
         100.0f,
         {{12, M(20), 0.0f, 0.0f, 0.0f, 8.0f, 4, 0},
          Pause(8.0f, 9.0f),
          {12, M(20), 0.0f, 0.0f, 9.0f, 17.0f, 4, 0},
          Pause(17.0f, 19.0f),
          {12, M(20), 44.784f, -259.2f, 19.0f, 50.0f, 11, 1},
          {12, M(20), -44.784f, -259.2f, 19.0f, 50.0f, 10, 1}}},
        // 34: I 2.5 to 50 s, pauses 10-15 and 25-30 (16 spawning runs): a runner each; the
        // bouncing kind 20 after 1 s, the second after 20 s; each flyer once.
        {34,
         50.0f,
         {12, 20},
         100.0f,
         {{12, M(13), -172.8f, 0.0f, 0.0f, 50.0f, 16, 1},
          Pause(10.0f, 15.0f),
          Pause(25.0f, 30.0f),
          {20, M(3), 131.184f, 0.0f, 1.0f, 3.0f, 1, 0},
          {20, M(1), kAny, 0.0f, 20.0f, 23.0f, 1, 0},
          {12, M(19), 217.584f, 0.0f, 2.0f, 3.0f, 1, 0},
          {12, M(19), -217.584f, 0.0f, 4.0f, 6.0f, 1, 0}}},
        // 36: I 1.0; four series of five side entries (right, left, right, left), each
        // followed by one run that ends it; a diagonal at 0, 5, 10, 15, 20 s; a bouncer at
        // the end of the 2nd, 3rd and 4th series.
        {36,
         20.0f,
         {13},
         120.0f,
         {{13, M(1), -259.2f, 0.0f, 0.0f, 30.0f, 10, 0},
          {13, M(1), 259.2f, 0.0f, 0.0f, 30.0f, 10, 0},
          {13, M(6), 303.984f, -131.184f, 0.0f, 30.0f, 5, 1},
          {kinds::kBouncer, M(3), kAny, kAny, 10.0f, 30.0f, 3, 0}}},
        // 37 (script of 8 with kind 13): I 1.5 to 45 s (30 runs): 12 from the left, 18 from
        // the right; no heavy one.
        {37,
         45.0f,
         {7, 13, 15},
         100.0f,
         {{13, M(17), 259.2f, 0.0f, 0.0f, 45.0f, 12, 1},
          {13, M(17), -259.2f, 0.0f, 0.0f, 45.0f, 18, 1}}},
        // 38: I 1.7 to 50 s (30 runs), pauses 8-9, 17-18, 28-30 (3 runs): 5 dives from the
        // left, 4 from the right, then 18 by turns; the heavy kind 21 at once.
        {38,
         50.0f,
         {13, 21},
         200.0f,
         {{21, M(23), kAny, -44.784f, 0.0f, 0.5f, 1, 0},
          {13, M(24), 131.184f, -217.584f, 0.0f, 8.0f, 5, 1},
          Pause(8.0f, 9.0f),
          {13, M(25), -131.184f, -217.584f, 9.0f, 17.0f, 4, 1},
          Pause(17.0f, 18.0f),
          {13, M(24), 131.184f, -217.584f, 18.0f, 50.0f, 9, 1},
          {13, M(25), -131.184f, -217.584f, 18.0f, 50.0f, 9, 1},
          Pause(28.0f, 30.0f)}},
        // 39 (script of 29 with kinds 21 and 13): I 1.5; the heavy pair at once, then three
        // streams of 5 (right, left, right) since the kind 21 are gone.
        {39,
         30.0f,
         {13, 21},
         240.0f,
         {{21, M(3), 217.584f, 0.0f, 0.0f, 0.5f, 1, 0},
          {21, M(3), -217.584f, 0.0f, 0.0f, 0.5f, 1, 0},
          {13, M(11), -172.8f, 0.0f, 0.0f, 45.0f, 10, 1},
          {13, M(10), 172.8f, 0.0f, 0.0f, 45.0f, 5, 1}}},
    };
    return levels;
}

}  // namespace wavetable
}  // namespace playtest
