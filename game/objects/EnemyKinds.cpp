/*
 * Keeps one constant row for each enemy kind and a lookup that turns a kind and variant into a
 * pointer to its row. The plain kinds come first, in order of kind number, and a row for a second
 * variant follows them; FindKind relies on that order, indexing the first block directly and
 * searching only what follows. The animation number in a row's look is a position in
 * kAnimationNames, so 2 in the row of kind 6 selects "enemy1", and -1 stands for no animation.
 * Armour and effect sets that several rows use are named constants, so one edit reaches each row
 * that names them.
 */
#include <climits>

#include "game/objects/Enemy.h"

// The table of enemy kinds: what each kind (and the meteor's second variant) looks like, is
// worth, how hard it is, how it moves and fires, its collision rectangles, the effects it
// carries, the damage it takes by source, and what its death fires and drops. Set-up reads
// the look, score, motion, shape and effects; damage and death read the rest.

const char* const Enemy::kAnimationNames[kAnimationCount] = {
    "alienship", "stranger", "enemy1",  "enemy2",  "enemy3",  "enemy4",
    "enemy5",    "enemy6",   "enemy7",  "enemy8",  "enemy1b", "enemy2b",
    "enemy3b",   "enemy4b",  "enemy5b", "enemy6b", "enemy7b", "enemy8b"};

namespace {

using Shot = Enemy::LastShot;
using Drop = Enemy::DropRule;

// Damage factors:      radial  electro  fireball  plain  off-centre  beam
constexpr Enemy::KindArmour kPlain{1.0f, 1.0f, 1.0f, 1.0f, 0.0f, false};
// Used by kind 4 alone. Electro and fireball damage count half, so its 45 hit points stand up to
// 90 points from either source, while radial and plain damage count in full.
constexpr Enemy::KindArmour kStranger{1.0f, 0.5f, 0.5f, 1.0f, 0.0f, false};
// Used by kind 5 alone. Its 300 hit points take 1200 points of plain damage to use up (300 / 0.25)
// or 750 of fireball damage (300 / 0.4), but just 300 of radial or electro damage.
constexpr Enemy::KindArmour kDuel{1.0f, 0.5f, 0.4f, 0.25f, 0.0f, false};
// Shared by kinds 14 to 21, so a change here alters how long all eight last. They differ in
// toughness through their hit points instead: at a plain factor of 0.5, the 100 of kind 15 absorb
// 200 points and the 300 of kind 18 absorb 600.
constexpr Enemy::KindArmour kMiniBoss{1.0f, 1.0f, 0.4f, 0.5f, 0.0f, false};
// Used by kind 22. The fireball factor is the extreme one: a 100-point fireball counts as 5, so
// 550 hit points absorb 11000 points of it, against 2200 of plain, 1100 of radial and 550 of
// electro damage.
constexpr Enemy::KindArmour kBoss{0.5f, 1.0f, 0.05f, 0.25f, 0.0f, false};
// The first four factors repeat kBoss but are written out, so tuning kBoss does not carry over to
// here. Kinds 23 and 24 use this set, and theirs are the only rows that fill the second collision
// rectangle. The off-centre factor needs the float division: 1 / 6 in integers would give 0, the
// value the other sets hold. One sixth of 24 points is 4.
constexpr Enemy::KindArmour kWingedBoss{0.5f, 1.0f, 0.05f, 0.25f, 1.0f / 6.0f, false};
// Has the factors of kBoss and differs only in the beam flag. Kind 25 uses it, the one row with a
// beam length other than 0, so the flag and that length belong together when a row is added or
// changed.
constexpr Enemy::KindArmour kBeamBoss{0.5f, 1.0f, 0.05f, 0.25f, 0.0f, true};

// An effect number of -1 marks an empty slot. Rows with a single effect, such as {5, -1, false,
// false}, keep it in the second slot for the same reason.
constexpr Enemy::KindEffects kNoFX{-1, -1, false, false};
// A cap level that no ordinary level reaches, so the cap chance beside it stays 0 in these rows.
// The chance of kind 13 can thus keep growing: -155 plus 5 per level gives 0 at level 31 and 5 at
// level 32, before the invasion part. Compare against this value rather than adding to it, since
// INT_MAX + 1 overflows.
constexpr int kNoCap = INT_MAX;
// This value is what marks a row without a last shot, not the zeros after it: kind 20 also has
// bullet type and sub-type 0, yet fires kMagmaRock.
constexpr Shot kNoShot = Shot::kNone;

}  // namespace

// clang-format off
const Enemy::KindInfo Enemy::kKinds[kKindRowCount] = {
    // kind, variant
    //   look: frame, first, choices, animation      score: points, hit points, keeps max
    //   motion: fire delay, strafe speed, strafe interval, velocity x, y, beam length, raised box
    //   shape: slot 0 w, h, slot 1 w, h, dy                effects: fx, fx2, persistent, stopped
    //   armour
    //   death: sound, last shot, bullet type, sub-type, chance base, per level, cap level, cap
    //          chance, per invasion, drop rule, drop speed, spread
    {0, 0,
     {"meteor_0%i.psd", 2, 4, -1},                   {1000, 200, false},
     {0, 0, 0.8f, 0, -390.384f, 0, false},
     {0.8f, 0.8f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"meteor_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMeteor, 0, 0}},
    {1, 0,
     {"magma.psd", 0, 0, -1},                        {1000, 200, false},
     {0, 0, 0.8f, 0, -390.384f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          {5, -1, false, false},
     kPlain,
     {nullptr, kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kNone, 0, 0}},
    {2, 0,
     {"alienship_01.psd", 0, 0, 0},                  {1000, 10, false},
     {0, 0, 0.8f, 131.184f, 0, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kAlienShip, 0, 0}},
    {3, 0,
     {"bouncer.psd", 0, 0, -1},                      {500, 20, false},
     {0, 0, 0.8f, 172.8f, -172.8f, 0, true},
     {0.9f, 0.9f, 0, 0, 0},                          {3, -1, false, false},
     kPlain,
     {"meteor_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kBouncer, 0, 0}},
    {4, 0,
     {"stranger_01.psd", 0, 0, 1},                   {100, 45, false},
     {4.0f, 131.184f, 0.8f, 0, -172.8f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kStranger,
     {"enemy_explo", Shot::kPair, 5, 11, 0, 0, kNoCap, 0, 0, Drop::kStranger, 172.8f, 172.8f}},
    {5, 0,
     {"spaceduel.psd", 0, 0, -1},                    {1000000, 300, true},
     {1.3f, 131.184f, 0.8f, 0, 0, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          {45, 45, true, true},
     kDuel,
     {"boss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kSpaceDuel, 217.584f, 128.016f}},
    {6, 0,
     {"enemy1_01.psd", 0, 0, 2},                     {20, 1, false},
     {3.0f, 131.184f, 0.8f, 0, -303.984f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kDeathShot, 5, 1, 25, 0, kNoCap, 0, 20, Drop::kNone, 0, 0}},
    {7, 0,
     {"enemy2_01.psd", 0, 0, 3},                     {40, 2, false},
     {4.5f, 217.584f, 0.8f, 0, -259.2f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kDeathShot, 5, 2, 20, 0, kNoCap, 0, 20, Drop::kNone, 0, 0}},
    {8, 0,
     {"enemy3_01.psd", 0, 0, 4},                     {80, 3, false},
     {4.0f, 172.8f, 0.8f, 0, -217.584f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kDeathShot, 6, 1, 5, 0, kNoCap, 0, 5, Drop::kNone, 0, 0}},
    {9, 0,
     {"enemy4_01.psd", 0, 0, 5},                     {100, 5, false},
     {3.0f, 131.184f, 0.8f, 0, -86.4f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kDeathShot, 5, 3, 10, 0, kNoCap, 0, 5, Drop::kNone, 0, 0}},
    {10, 0,
     {"enemy5_01.psd", 0, 0, 6},                     {125, 5, false},
     {4.5f, 131.184f, 0.8f, 0, -131.184f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kDeathShot, 5, 4, -75, 5, 29, 50, 20, Drop::kNone, 0, 0}},
    {11, 0,
     {"enemy6_01.psd", 0, 0, 7},                     {150, 7, false},
     {5.0f, 131.184f, 0.8f, 0, -131.184f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kDeathShot, 5, 5, -105, 5, 29, 25, 20, Drop::kNone, 0, 0}},
    {12, 0,
     {"enemy7_01.psd", 0, 0, 8},                     {175, 7, false},
     {4.0f, 131.184f, 0.8f, 0, -86.4f, 0, false},
     {0.9f, 0.5f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kMissile, 6, 2, -35, 2, 35, 25, 10, Drop::kNone, 0, 0}},
    {13, 0,
     {"enemy8_01.psd", 0, 0, 9},                     {200, 8, false},
     {3.5f, 131.184f, 1.5f, 131.184f, -131.184f, 0, false},
     {0.8f, 0.6f, 0, 0, 0},                          kNoFX,
     kPlain,
     {"enemy_explo", Shot::kDeathShot, 5, 6, -155, 5, kNoCap, 0, 20, Drop::kNone, 0, 0}},
    {14, 0,
     {"enemy1b_01.psd", 0, 0, 10},                   {1000, 150, false},
     {3.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss, 217.584f, 128.016f}},
    {15, 0,
     {"enemy2b_01.psd", 0, 0, 11},                   {2000, 100, false},
     {4.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss, 217.584f, 128.016f}},
    {16, 0,
     {"enemy3b_01.psd", 0, 0, 12},                   {3000, 250, false},
     {4.0f, 172.8f, 0.8f, 44.784f, -44.784f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss, 217.584f, 128.016f}},
    {17, 0,
     {"enemy4b_01.psd", 0, 0, 13},                   {4000, 170, false},
     {5.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0, false},
     {0.9f, 0.8f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss, 217.584f, 128.016f}},
    {18, 0,
     {"enemy5b_01.psd", 0, 0, 14},                   {5000, 300, false},
     {4.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0, false},
     {0.8f, 0.5f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", Shot::kFan, 5, 8, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss, 217.584f, 128.016f}},
    {19, 0,
     {"enemy6b_01.psd", 0, 0, 15},                   {6000, 300, false},
     {7.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0, false},
     {0.9f, 0.9f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", Shot::kFan, 5, 9, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss, 217.584f, 128.016f}},
    {20, 0,
     {"enemy7b_01.psd", 0, 0, 16},                   {7000, 250, false},
     {7.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0, false},
     {0.9f, 0.5f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", Shot::kMagmaRock, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss,
      131.184f, 86.4f}},
    {21, 0,
     {"enemy8b_01.psd", 0, 0, 17},                   {8000, 300, false},
     {6.0f, 172.8f, 0.8f, 44.784f, -44.784f, 0, false},
     {0.9f, 0.6f, 0, 0, 0},                          kNoFX,
     kMiniBoss,
     {"miniboss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMiniBoss, 217.584f, 128.016f}},
    {22, 0,
     {"boss1.psd", 0, 0, -1},                        {100000, 550, true},
     {3.0f, 172.8f, 0.8f, 44.784f, -44.784f, 0, false},
     {0.9f, 0.6f, 0, 0, 0},                          kNoFX,
     kBoss,
     {"boss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kBossShower, 0, 0}},
    {23, 0,
     {"boss2.psd", 0, 0, -1},                        {200000, 700, true},
     {2.5f, 172.8f, 0.8f, 44.784f, -44.784f, 0, false},
     {0.5f, 0.9f, 0.8f, 0.5f, 0.25f},                kNoFX,
     kWingedBoss,
     {"boss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kBossShower, 0, 0}},
    {24, 0,
     {"boss3.psd", 0, 0, -1},                        {300000, 900, true},
     {2.5f, 172.8f, 0.8f, 44.784f, -44.784f, 0, false},
     {0.3f, 0.6f, 0.9f, 0.25f, 0.1f},                kNoFX,
     kWingedBoss,
     {"boss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kBossShower, 0, 0}},
    {25, 0,
     {"boss4.psd", 0, 0, -1},                        {500000, 700, true},
     {2.75f, 172.8f, 0.8f, 44.784f, -44.784f, 130.392f, false},
     {0.8f, 0.7f, 0, 0, 0},                          {44, -1, true, false},
     kBeamBoss,
     {"boss_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kBossShower, 0, 0}},
    // The small meteor: breaks at once and carries a smoke trail.
    {0, 1,
     {"meteor_01.psd", 0, 0, -1},                    {500, 5, false},
     {0, 0, 0.8f, 0, -390.384f, 0, false},
     {0.8f, 0.8f, 0, 0, 0},                          {4, -1, false, false},
     kPlain,
     {"meteor_explo", kNoShot, 0, 0, 0, 0, kNoCap, 0, 0, Drop::kMeteor, 0, 0}},
};
// clang-format on

const Enemy::KindInfo* Enemy::FindKind(int kind, int variant) {
    // The game's variants are 0 and 1; only the meteor looks different in its variant 1.
    if (kind < 0 || kind >= kinds::kEnemyKindCount || variant < 0 || variant > 1) return nullptr;
    // The search begins just past the block of plain kinds, and variant 0 skips it entirely.
    // FindKind(0, 1) finds the small meteor here; FindKind(7, 1) matches nothing and falls through
    // to the plain row. A new variant row can go anywhere after that block, but never inside it.
    for (int row = kinds::kEnemyKindCount; variant != 0 && row < kKindRowCount; ++row)
        if (kKinds[row].kind == kind && kKinds[row].variant == variant) return &kKinds[row];
    // Correct only while row n describes kind n; a row inserted or moved among the plain kinds
    // would silently give later kinds the wrong data. The range check above keeps the index inside
    // the table. After a fallback the row's own variant is 0 even though 1 was asked for, so a
    // caller that needs the requested variant must keep it. The pointer refers to the static
    // table, stays valid for the whole run and must not be freed.
    return &kKinds[kind];
}
