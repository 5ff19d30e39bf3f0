// The collision pass on the real objects: every pair that can meet with its outcome (damage,
// death, score, sounds, effects, protection), the bullets' consumption rules, the radial
// blast, the ship's laser, the duel and boss-4 beams, the riposte and the loss of the ship.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/play/ArenaTestSupport.h"

namespace playtest {
namespace {

using Cause = PlayLayer::ScoreCause;
using Causes = std::vector<std::pair<int, int>>;
using Names = std::vector<std::string>;

constexpr float kPi = 3.14159265358979f;

class CombatTest : public ArenaTest {};

// ---- The ship and what runs into it.

enum class Comer { kWeakEnemy, kToughEnemy, kRipostedEnemy, kEnemyBullet };

// One meeting with the ship: the state set up before the pass, what comes, and everything the pass
// must leave behind. Effects are compared as a sorted list of kinds, sounds and causes in the
// order they happened.
struct ShipCase {
    const char* name;
    int shield;  // 0 none, 1 shield, 2 riposte shield
    int pods;    // -1 none, 0 both, 1 left, 2 right
    Comer comer;
    // Outcome.
    bool comerDead;
    // When this is set, the test does not compare podsAfter, so the -1 in those rows says nothing
    // about the pods.
    bool shipLost;
    int podsAfter;  // -3: one of the two (a random pod goes)
    Causes causes;  // (cause, points) of the score changes, each at the multiplier 2
    Names sounds;   // in order
    std::vector<int> effects;
};

// Without a shield the pods are spent before the ship: a row with any pod keeps its lives. A weak
// enemy dies of the contact unless the riposte shield throws it back, a tough one stays alive in
// every row. Rows that lose the ship expect effect 41 alone: the weak enemy's effect 6 is no
// longer live by then, though its sound is still in the log.
const ShipCase kShipCases[] = {
    // Enemy1 (kind 6, 20 points) is weak; enemy1b (kind 14) is tough.
    {"no shield, no pods, weak enemy",
     0,
     -1,
     Comer::kWeakEnemy,
     true,
     true,
     -1,
     {{Cause::kScoreKill, 20}},
     {"enemy_explo", "nl_explo"},
     {41}},
    {"no shield, both pods, weak enemy",
     0,
     0,
     Comer::kWeakEnemy,
     true,
     false,
     -3,
     {{Cause::kScoreKill, 20}},
     {"enemy_explo", "nl_bonusweapon_explo"},
     {6, 30}},
    {"no shield, left pod, tough enemy",
     0,
     1,
     Comer::kToughEnemy,
     false,
     false,
     -1,
     {},
     {"nl_bonusweapon_explo"},
     {30}},
    {"no shield, no pods, tough enemy",
     0,
     -1,
     Comer::kToughEnemy,
     false,
     true,
     -1,
     {},
     {"nl_explo"},
     {41}},
    {"shield, weak enemy",
     1,
     -1,
     Comer::kWeakEnemy,
     true,
     false,
     -1,
     {{Cause::kScoreKill, 20}, {Cause::kScoreShieldKill, 500}},
     {"enemy_explo"},
     {6}},
    {"shield, tough enemy", 1, -1, Comer::kToughEnemy, false, false, -1, {}, {}, {}},
    {"riposte shield, weak enemy",
     2,
     -1,
     Comer::kWeakEnemy,
     false,
     false,
     -1,
     {{Cause::kScoreRiposte, 5000}},
     {"bullet_shield_impact"},
     {}},
    {"riposte shield, knocked-away enemy",
     2,
     -1,
     Comer::kRipostedEnemy,
     false,
     false,
     -1,
     {{Cause::kScoreRiposteAgain, 500}},
     {},
     {}},
    {"riposte shield, tough enemy", 2, 0, Comer::kToughEnemy, false, false, 0, {}, {}, {}},
    {"no shield, no pods, enemy bullet",
     0,
     -1,
     Comer::kEnemyBullet,
     true,
     true,
     -1,
     {},
     {"nl_explo"},
     {41}},
    {"no shield, right pod, enemy bullet",
     0,
     2,
     Comer::kEnemyBullet,
     true,
     false,
     -1,
     {},
     {"nl_bonusweapon_explo"},
     {30}},
    {"shield, enemy bullet",
     1,
     -1,
     Comer::kEnemyBullet,
     true,
     false,
     -1,
     {{Cause::kScoreShieldBullet, 100}},
     {"bullet_shield_impact"},
     {32}},
    {"riposte shield, enemy bullet",
     2,
     -1,
     Comer::kEnemyBullet,
     true,
     false,
     -1,
     {{Cause::kScoreShieldBullet, 100}},
     {"bullet_shield_impact"},
     {32}},
};

// Runs a single collision pass per row, with no frame stepped, so what is checked comes from the
// pass itself and not from movement or timers.
TEST_F(CombatTest, WhatRunsIntoTheShipMeetsItsShieldItsPodsOrTheShip) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    for (const ShipCase& c : kShipCases) {
        SCOPED_TRACE(c.name);
        ResetArena();
        play_->playerShieldMode = c.shield;
        play_->shieldDuration = 15.0f;
        play_->playerHasBonusWeapon = c.pods;
        // Just above the ship's centre, so that the comer counts as touching it.
        const float y = ShipY() + 8.0f;
        GameObject* comer = nullptr;
        Enemy* enemy = nullptr;
        if (c.comer == Comer::kEnemyBullet) {
            comer = BulletAt(kinds::kEnemyBullet, 1, ShipX(), y);
        } else {
            enemy = EnemyAt(c.comer == Comer::kToughEnemy ? kinds::kEnemy1b : kinds::kEnemy1,
                            ShipX(), y);
            // Knocked away before the pass, so the shield meets an enemy that is already flying
            // off. That pays 500 instead of 5000 and makes no sound.
            if (c.comer == Comer::kRipostedEnemy) enemy->Riposte();
            comer = enemy;
        }
        ASSERT_NE(comer, nullptr);
        // Cleared once more after the setup, so that sounds started while the comer was made or
        // knocked away do not count.
        eng::AudioEngine::getInstance()->clearCallLog();
        const float hitPoints = enemy ? enemy->hitPoints : 0.0f;

        play_->CheckCollisions();

        EXPECT_EQ(comer->dead, c.comerDead);
        // An enemy that survives the contact loses nothing by it: neither the ship, a pod nor a
        // shield does damage here.
        if (enemy && !c.comerDead) {
            EXPECT_FLOAT_EQ(enemy->hitPoints, hitPoints);
        }
        EXPECT_EQ(play_->numLives, c.shipLost ? 2 : 3);
        EXPECT_EQ(play_->respawnProtected, c.shipLost);
        if (c.shipLost) {
            // The silent 3 s shield waits for the protection to end.
            EXPECT_EQ(play_->playerShieldMode, 1);
            EXPECT_FLOAT_EQ(play_->shieldDuration, 3.0f);
            // The arena starts at a multiplier of 2, so the drop to 1 shows.
            EXPECT_EQ(play_->scoreMultiplier, 1);
        }
        if (c.podsAfter == -3) {
            EXPECT_TRUE(play_->playerHasBonusWeapon == 1 || play_->playerHasBonusWeapon == 2);
        } else if (!c.shipLost) {
            EXPECT_EQ(play_->playerHasBonusWeapon, c.podsAfter);
        }
        EXPECT_EQ(ledger_.Causes(), c.causes);
        // The kill is booked before the ship is lost, so even in the rows that end with a
        // multiplier of 1 the entries still carry 2.
        for (const Ledger::Entry& e : ledger_.entries) EXPECT_EQ(e.multiplier, 2);
        // The score started at 0, so it must equal the ledger: for a weak enemy on the shield, 20
        // x 2 + 500 x 2 = 1040.
        EXPECT_EQ(play_->score, static_cast<int>(ledger_.Sum()));
        EXPECT_EQ(SoundNames(), c.sounds);
        EXPECT_EQ(Effects(), c.effects);
        // The speed is only near 432 because the vertical part is scaled by the vertical speed
        // factor after the heading is chosen; the length therefore depends on the random heading,
        // and 12 percent leaves room for that.
        if (c.comer == Comer::kWeakEnemy && c.shield == 2) {
            EXPECT_EQ(enemy->moveType, 31);
            EXPECT_NEAR(enemy->velocity.length(), 432.0f, 432.0f * 0.12f);
        }
        // New bullets join the list at its tail, so the returned one is the last. The bullet that
        // came in is dead but is a separate object.
        if (c.comer == Comer::kEnemyBullet && c.shield == 2) {
            // The stopped bullet comes back as a player bullet where it was.
            Bullet* back = play_->liveBullets.tail->value;
            EXPECT_EQ(back->type, kinds::kPlayerBullet);
            EXPECT_EQ(back->subType, 3);
            EXPECT_FLOAT_EQ(back->GetPositionX(), ShipX());
            EXPECT_FLOAT_EQ(back->GetPositionY(), y);
            EXPECT_GT(back->velocity.y, 0.0f);
        }
    }
}

TEST_F(CombatTest, WhileProtectedNothingTouchesTheShipButBulletsStillHitEnemies) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // Both values are needed for a protection that has just begun: ResetArena leaves the start
    // time at -9999, long past.
    play_->respawnProtected = true;
    play_->respawnTime = play_->gameTime;
    Enemy* onShip = EnemyAt(kinds::kEnemy1, ShipX(), ShipY() + 8.0f);
    Bullet* shot = BulletAt(kinds::kEnemyBullet, 1, ShipX(), ShipY() + 8.0f);
    PowerUp* shield = PowerUpAt(kinds::kPowerUpShield, ShipX(), ShipY());
    Enemy* target = EnemyAt(kinds::kEnemy1, 200.0f, 600.0f);
    Bullet* mine = BulletAt(kinds::kPlayerBullet, 1, 200.0f, 600.0f);

    play_->CheckCollisions();

    EXPECT_FALSE(onShip->dead);
    EXPECT_FALSE(shot->dead);
    EXPECT_FALSE(shield->dead);
    EXPECT_EQ(play_->playerShieldMode, 0);
    EXPECT_EQ(play_->numLives, 3);
    EXPECT_TRUE(target->dead);
    EXPECT_TRUE(mine->dead);
    // The kill far from the ship is the only entry, so the enemy lying on the ship neither died
    // nor paid.
    EXPECT_EQ(ledger_.Causes(), (Causes{{Cause::kScoreKill, 20}}));

    // An enemy the ship knocked away still crashes into the next one while it is protected.
    ResetArena();
    // ResetArena switched the protection off, so it has to be set again for the second half.
    play_->respawnProtected = true;
    play_->respawnTime = play_->gameTime;
    Enemy* riposted = EnemyAt(kinds::kEnemy1, 300.0f, 600.0f);
    riposted->Riposte();
    Enemy* victim = EnemyAt(7, 300.0f, 600.0f);
    play_->CheckCollisions();
    EXPECT_TRUE(victim->dead);
    EXPECT_TRUE(riposted->dead);
    // The enemy that is run into is booked first with its 40 points, then the knocked-away one
    // with its 20.
    EXPECT_EQ(ledger_.Causes(), (Causes{{Cause::kScoreKill, 40}, {Cause::kScoreKill, 20}}));
    // The list of knocked-away enemies holds for one pass and has to be empty at its end, or it
    // would keep pointers to enemies that return to their pool.
    EXPECT_TRUE(play_->ripostedEnemies.IsEmpty());
}

TEST_F(CombatTest, APowerUpTheShipTouchesActsAndIsGone) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    PowerUp* shield = PowerUpAt(kinds::kPowerUpShield, ShipX(), ShipY());
    PowerUp* away = PowerUpAt(kinds::kPowerUpLife, 100.0f, 700.0f);
    play_->CheckCollisions();
    EXPECT_TRUE(shield->dead);
    EXPECT_FALSE(away->dead);
    EXPECT_EQ(play_->playerShieldMode, 1);
    EXPECT_EQ(play_->numLives, 3);
}

// The random power-up: n by level, r = draw % (n + 1), then the kind of r; draws worked out
// here from the same seed.
TEST_F(CombatTest, TheRandomPowerUpIsDrawnFromTheLevelsTable) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    struct Expect {
        int level;
        int n;
    };
    // The levels sit on both sides of each step of the table (9 and 10, 15 and 16, 19 and 20, 25
    // and 26, 29 and 30), so a bound that is off by one shows. The negative level falls into the
    // lowest band.
    const Expect levels[] = {{1, 5},  {9, 5},  {10, 6}, {15, 6},  {16, 7},  {19, 7},  {20, 8},
                             {25, 8}, {26, 9}, {29, 9}, {30, 11}, {40, 11}, {-102, 5}};
    int shields = 0, ripostes = 0;
    for (const Expect& e : levels) {
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(e.level * 100 + seed);
            ResetArena();
            play_->currentLevel = e.level;
            // Low starting values leave room for each raise to show: fire level 1 can go to 2, 3
            // or 4, and speed level 0 to 1.
            play_->playerFireLevel = 1;
            play_->playerSpeedLevel = 0;
            play_->numLives = 3;
            play_->extraLifeBoosterScore = 0;
            // What the table gives for this seed.
            srand48(seed);
            // The remainder runs from 0 to n inclusive, hence n + 1: at level 1 it is 0 to 5, at
            // level 30 it is 0 to 11.
            const long r = lrand48() % (e.n + 1);
            int kind = -1;
            // Indexed by r, so a larger n only adds entries at the end: level 10 adds kind 4,
            // level 16 kind 8, level 20 kind 2, level 26 kind 5, and level 30 both kind 9 and a
            // second chance of 11. The negative entries stand for a choice that takes one more
            // draw.
            const int byDraw[12] = {11, -1, 3, 6, 7, -2, 4, 8, 2, 5, 9, 11};
            kind = byDraw[r];
            // Remainders 0 to 48 give the shield and 49 to 99 the riposte shield, 49 against 51 in
            // a hundred. This second draw happens only for this entry; drawing it every time would
            // put the generator out of step with the pass.
            if (kind == -1) kind = lrand48() % 100 <= 48 ? 1 : 21;
            if (kind == -2) kind = 12 + static_cast<int>(lrand48() % 3);
            shields += kind == 1;
            ripostes += kind == 21;

            PowerUp* random = PowerUpAt(kinds::kPowerUpRandom, ShipX(), ShipY());
            // A life goes into the statistics whatever the lives: its trace.
            const int lives = play_->statsLivesCollected;
            // Seeded again after the power-up is made, so that the pass starts from the same first
            // draw as the calculation above, whatever was drawn in between.
            srand48(seed);
            play_->CheckCollisions();
            EXPECT_TRUE(random->dead);
            switch (kind) {
                case 1:
                case 21:
                    EXPECT_EQ(play_->playerShieldMode, kind == 1 ? 1 : 2);
                    break;
                case 2:
                    EXPECT_EQ(play_->statsLivesCollected, lives + 1);
                    break;
                case 3:
                case 4:
                case 5:
                    // Kinds 3, 4 and 5 set the fire level outright to 2, 3 and 4, while kind 11
                    // below raises it by one from 1.
                    EXPECT_EQ(play_->playerFireLevel, kind - 1);
                    break;
                case 6:
                    EXPECT_NE(play_->playerAltWeapon, 0);
                    break;
                case 7:
                    EXPECT_EQ(ledger_.Causes(), (Causes{{Cause::kScorePowerUp, 2500}}));
                    break;
                case 8:
                    EXPECT_EQ(play_->playerSpeedLevel, 1);
                    break;
                case 9:
                    EXPECT_EQ(play_->playerHasBonusWeapon, 0);
                    break;
                case 11:
                    EXPECT_EQ(play_->playerFireLevel, 2);
                    break;
                case 12:
                case 13:
                    EXPECT_EQ(play_->scoreMultiplier, kind == 12 ? 2 : 4);
                    break;
                case 14:
                    EXPECT_EQ(ledger_.Causes(), (Causes{{Cause::kScorePowerUp, 10000}}));
                    break;
                default:
                    ADD_FAILURE() << "kind " << kind;
            }
        }
    }
    // Guards the test itself: the seeds must have reached the shield entry at least once.
    EXPECT_GT(shields + ripostes, 0);
}

// ---- Player bullets.

struct BulletCase {
    // One player bullet on one target, both holding still in the same place, and what a single
    // pass makes of them.
    const char* name;
    int type, subType;
    int enemyKind;  // -1: an enemy bullet 5/enemySub instead
    int enemySub;
    // Outcome.
    bool targetDead;
    float hitPointsAfter;  // the target's, when it survives
    bool bulletDead;
    // The count after the pass, from 0: a kill by a bullet, a fireball or the electro line adds 1;
    // a missile's kill and a bullet shot down add nothing.
    int adrenaline;
    Causes causes;
    std::vector<int> effects;
    Names sounds;
};

// What becomes of the bullet depends on its type. Bullet and missile are spent on the first
// target. The electro line goes on through an enemy it kills but is spent on one it does not (150
// to 135). The fireball is never spent here and burns by time: 100 x 1/60 x 0.4 is about 0.67, so
// enemy1b is left with about 149.33. A shot-down bullet pays 10 for 1 hit point and 30 for 3.
const BulletCase kBulletCases[] = {
    // Enemy1 has 1 hit point, enemy2 (kind 7) 2, enemy1b (kind 14) 150.
    {"bullet kills enemy1",
     0,
     1,
     6,
     0,
     true,
     0,
     true,
     1,
     {{Cause::kScoreKill, 20}},
     {6, 27},
     {"enemy_explo"}},
    {"bullet hits enemy2", 0, 1, 7, 0, false, 1, true, 0, {}, {27, 27}, {}},
    {"missile kills without adrenaline and shows no hit",
     1,
     0,
     7,
     0,
     true,
     0,
     true,
     0,
     {{Cause::kScoreKill, 40}},
     {8},
     {"enemy_explo"}},
    {"fireball burns on",
     4,
     0,
     6,
     0,
     true,
     0,
     false,
     1,
     {{Cause::kScoreKill, 20}},
     {6},
     {"enemy_explo"}},
    {"electro line passes enemy1",
     3,
     0,
     6,
     0,
     true,
     0,
     false,
     1,
     {{Cause::kScoreKill, 20}},
     {6},
     {"enemy_explo"}},
    {"electro line stops at enemy1b", 3, 0, 14, 0, false, 135, true, 0, {}, {29}, {}},
    {"fireball on enemy1b: no hit effect",
     4,
     0,
     14,
     0,
     false,
     150.0f - 100.0f * kFrame * 0.4f,
     false,
     0,
     {},
     {},
     {}},
    {"bullet shoots down an enemy bullet",
     0,
     1,
     -1,
     1,
     true,
     0,
     true,
     0,
     {{Cause::kScoreBulletShotDown, 10}},
     {32},
     {"bullet_explo"}},
    {"bullet breaks on a 3-point enemy bullet", 0, 1, -1, 4, false, 2, true, 0, {}, {27}, {}},
    {"fireball shoots down a 3-point enemy bullet",
     4,
     0,
     -1,
     4,
     true,
     0,
     false,
     0,
     {{Cause::kScoreBulletShotDown, 30}},
     {35},
     {"bullet_explo"}},
};

TEST_F(CombatTest, PlayerBulletsHitEnemiesAndEnemyBulletsByTheirRules) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    for (const BulletCase& c : kBulletCases) {
        SCOPED_TRACE(c.name);
        ResetArena();
        const float x = 300.0f, y = 600.0f;
        // The casts give both branches the common base type, which the conditional needs. Kind -1
        // selects the enemy bullet.
        GameObject* target = c.enemyKind >= 0
                                 ? static_cast<GameObject*>(EnemyAt(c.enemyKind, x, y))
                                 : static_cast<GameObject*>(BulletAt(5, c.enemySub, x, y));
        Bullet* bullet = BulletAt(c.type, c.subType, x, y);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(bullet, nullptr);
        // The fireball burns per second of its target's frame.
        target->deltaTime = kFrame;
        eng::AudioEngine::getInstance()->clearCallLog();

        play_->CheckCollisions();

        EXPECT_EQ(target->dead, c.targetDead);
        if (!c.targetDead) {
            // Enemies and bullets are read through their own types, so the cast has to follow the
            // same choice that made the target.
            const float left = c.enemyKind >= 0 ? static_cast<Enemy*>(target)->hitPoints
                                                : static_cast<Bullet*>(target)->hitPoints;
            EXPECT_NEAR(left, c.hitPointsAfter, 1e-3f);
        }
        EXPECT_EQ(bullet->dead, c.bulletDead);
        EXPECT_EQ(play_->adrenalineScore, c.adrenaline);
        EXPECT_EQ(ledger_.Causes(), c.causes);
        for (const Ledger::Entry& e : ledger_.entries) EXPECT_EQ(e.multiplier, 2);
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(SoundNames(), c.sounds);
    }
}

TEST_F(CombatTest, ABossHitByTwoBulletsInAFramePlaysItsHitSoundOnce) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    Enemy* boss = EnemyAt(kinds::kBoss1, 384.0f, 600.0f);
    BulletAt(0, 1, 384.0f, 600.0f);
    // 6 units beside the first, still within the boss, so both bullets land in the same pass and
    // take 1 hit point each.
    BulletAt(0, 1, 390.0f, 600.0f);
    play_->CheckCollisions();
    EXPECT_FLOAT_EQ(boss->hitPoints, 548.0f);
    EXPECT_EQ(SoundCount("nl_bullet_explo"), 1);
    // Each bullet that hits without killing shows effect 27 twice, so two bullets give four,
    // although the sound plays once.
    EXPECT_EQ(Effects(), (std::vector<int>{27, 27, 27, 27}));
    // The flag is cleared by the boss's next tick: the next frame's hit sounds again.
    boss->hitSoundPlayed = false;
    BulletAt(0, 1, 384.0f, 600.0f);
    play_->CheckCollisions();
    // The call log was not cleared in between, so this is the total: one from each pass.
    EXPECT_EQ(SoundCount("nl_bullet_explo"), 2);
}

TEST_F(CombatTest, TheLastPlainMissileHitOfAPassSpawnsTheArmedRadialBlastThere) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // Vertical speeds are scaled by this factor while horizontal ones are not, so only vy is
    // multiplied by it below.
    const float f = GameObject::GetVerticalSpeedFactor();
    struct Case {
        bool armed;
        bool fromBlast;
        int blastMissiles;
    };
    // Only a plain missile with the blast armed sets it off. The third case keeps a blast from
    // feeding itself: its own missiles hit while the blast is armed and spawn nothing.
    for (const Case& c : {Case{true, false, 12}, Case{false, false, 0}, Case{true, true, 0}}) {
        SCOPED_TRACE(c.armed * 10 + c.fromBlast);
        ResetArena();
        play_->radialBlastArmed = c.armed;
        EnemyAt(7, 200.0f, 500.0f);
        EnemyAt(7, 500.0f, 650.0f);
        for (const float x : {200.0f, 500.0f}) {
            // The missile at 500, 650 is made second and is hit second, which is what makes that
            // place the origin of the blast.
            Bullet* missile = BulletAt(kinds::kPlayerMissile, 0, x, x == 200.0f ? 500.0f : 650.0f);
            missile->fromRadialBlast = c.fromBlast;
        }
        // The tail before the pass marks the border: what stands behind it afterwards was spawned
        // by the pass. The missile itself dies but stays in the list during the pass, so it can
        // still be found.
        Bullet* before = play_->liveBullets.tail->value;
        play_->CheckCollisions();
        std::vector<Bullet*> blast;
        bool after = false;
        for (auto* n = play_->liveBullets.head; n; n = n->next) {
            // Tested before the flag is updated, so that the marker itself is not collected.
            if (after) blast.push_back(n->value);
            after = after || n->value == before;
        }
        ASSERT_EQ(static_cast<int>(blast.size()), c.blastMissiles);
        // A missile born of a blast shows its hit; a plain one does not.
        EXPECT_EQ(Effects(),
                  c.fromBlast ? (std::vector<int>{8, 8, 30, 30}) : (std::vector<int>{8, 8}));
        if (blast.empty()) continue;
        // At the second (last) hit, with the table's twelve directions.
        const float vx[12] = {0, 432,  755.184f,  864,  755.184f,  432,
                              0, -432, -755.184f, -864, -755.184f, -432};
        // The directions go clockwise from straight up in twelve steps at 864. The slanted values
        // are the table's own: 432 is 864 x 0.5, but 755.184 is 864 x 0.874 where the cosine of 30
        // degrees is 0.866, so values computed by trigonometry would not match.
        const float vy[12] = {864,  755.184f,  432,  0, -432, -755.184f,
                              -864, -755.184f, -432, 0, 432,  755.184f};
        // Each missile starts a little way out in its own direction. These offsets are places and
        // not speeds, so the vertical factor does not apply to them.
        const float dx[12] = {0, 12, 24, 24, 24, 12, 0, -12, -24, -24, -24, -12};
        const float dy[12] = {24, 24, 12, 0, -12, -24, -24, -24, -12, 0, 12, 24};
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(blast[i]->type, kinds::kPlayerMissile);
            EXPECT_TRUE(blast[i]->fromRadialBlast);
            EXPECT_FLOAT_EQ(blast[i]->velocity.x, vx[i]) << i;
            EXPECT_FLOAT_EQ(blast[i]->velocity.y, vy[i] * f) << i;
            EXPECT_FLOAT_EQ(blast[i]->GetPositionX(), 500.0f + dx[i]) << i;
            EXPECT_FLOAT_EQ(blast[i]->GetPositionY(), 650.0f + dy[i]) << i;
        }
    }
}

TEST_F(CombatTest, ABlastAskedForItsEffectShowsItAndSoundsItsSource) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    Bullet* source = BulletAt(kinds::kPlayerMissile, 0, 300.0f, 600.0f);
    play_->SpawnRadialBlast(300.0f, 600.0f, true, source);
    // Twelve new missiles and the source, which the call leaves alive. No hit and no armed flag
    // are needed when the blast is spawned directly.
    EXPECT_EQ(LiveCount(play_->liveBullets), 13);
    EXPECT_EQ(Effects(), (std::vector<int>{30}));
    EXPECT_EQ(SoundNames(), (Names{"bullet_explo"}));
}

// ---- The ship's laser.

TEST_F(CombatTest, TheLaserBurnsTheNearestThingInEachBeamAndStopsThere) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // The beam burns only with both the alternate weapon 2 and the active flag set.
    play_->playerAltWeapon = 2;
    play_->player->laserActive = true;
    play_->playerHasBonusWeapon = 0;  // three beams
    const float x = ShipX(), y = ShipY(), w = play_->player->GetSizeX();
    // The side beams run 0.35 of the ship's width to the left and right of its centre.
    const float side = 0.35f * w;
    // In the centre beam enemy5 (5 hit points, narrower than the beams' spread), enemy6
    // behind it; a bullet in the left beam.
    Enemy* near = EnemyAt(10, x, 500.0f);
    // In line behind the first enemy: it must keep its 7 hit points, because a beam ends at the
    // nearest thing it meets.
    Enemy* far = EnemyAt(11, x, 800.0f);
    Bullet* shot = BulletAt(kinds::kEnemyBullet, 1, x - side, 650.0f);
    // The length of a beam with nothing in its way; the right one, which has no target, is
    // expected to have it.
    const float full = play_->GetPlayAreaH() - play_->player->GetSizeY();

    play_->CheckCollisions();

    // Lengths run from the ship's centre to the centre of what was hit, while the hit effect sits
    // at the target's lower edge.
    EXPECT_FLOAT_EQ(play_->player->laserLength[0], 500.0f - y);
    EXPECT_FLOAT_EQ(play_->player->laserLength[1], 650.0f - y);
    EXPECT_FLOAT_EQ(play_->player->laserLength[2], full);
    // 30 per second from the centre beam.
    EXPECT_NEAR(near->hitPoints, 5.0f - 30.0f * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(far->hitPoints, 7.0f);
    // The 1-point bullet takes 15 per second in a side beam: 0.25 per frame.
    EXPECT_NEAR(shot->hitPoints, 1.0f - 15.0f * kFrame, 1e-5f);
    // One hit effect each at their bottom edges, at the beam's middle.
    EXPECT_EQ(Effects(), (std::vector<int>{28, 28}));
    for (auto* n = play_->liveFXWrappers.head; n; n = n->next) {
        FXObjectWrapper* fx = n->value;
        if (fx->type != 28) continue;
        // The two effects are told apart by x alone: the centre beam's is at the ship's x, the
        // side beam's 0.35 of a width to the left. The expected values are rounded because effects
        // are placed on whole units.
        const bool atEnemy = fx->GetPositionX() == std::round(x + 0.1f);
        if (atEnemy) {
            EXPECT_FLOAT_EQ(fx->GetPositionY(), std::round(500.0f - near->GetSizeY() / 2.0f));
        } else {
            EXPECT_FLOAT_EQ(fx->GetPositionX(), std::round(x - side + 0.1f));
        }
    }
    // Within 0.4 s the effects are not repeated; the bullet burns up in its fourth frame
    // (or fifth, by the rounding of 4 x 0.25).
    int passes = 1;
    // Only the pass is repeated, without a step, so that the targets hold still; the limit of 10
    // ends the loop if the bullet does not burn up.
    while (!shot->dead && passes < 10) {
        play_->CheckCollisions();
        ++passes;
    }
    EXPECT_TRUE(passes == 4 || passes == 5) << passes;
    EXPECT_EQ(Effects(), (std::vector<int>{28, 28, 32}));
    EXPECT_TRUE(shot->dead);
    // The near enemy pays nothing yet: at 0.5 a pass it has lost at most 2.5 of its 5 hit points
    // after five passes.
    EXPECT_EQ(ledger_.Causes(), (Causes{{Cause::kScoreLaserBullet, 10}}));
    EXPECT_EQ(SoundNames(), (Names{"bullet_explo"}));
}

TEST_F(CombatTest, ALaserKillRaisesTheAdrenaline) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->playerAltWeapon = 2;
    play_->player->laserActive = true;
    Enemy* enemy = EnemyAt(kinds::kEnemy1, ShipX(), 600.0f);
    // 0.5 per frame from the centre beam: the 1 hit point is gone in two frames.
    play_->CheckCollisions();
    EXPECT_FALSE(enemy->dead);
    play_->CheckCollisions();
    EXPECT_TRUE(enemy->dead);
    EXPECT_EQ(play_->adrenalineScore, 1);
    EXPECT_EQ(ledger_.Causes(), (Causes{{Cause::kScoreKill, 20}}));
    // Without the laser gun as the alternate weapon the flag alone does nothing.
    ResetArena();
    // The second half repeats the two passes that killed before, with only the weapon changed.
    play_->playerAltWeapon = 1;
    play_->player->laserActive = true;
    Enemy* spared = EnemyAt(kinds::kEnemy1, ShipX(), 600.0f);
    play_->CheckCollisions();
    play_->CheckCollisions();
    EXPECT_FALSE(spared->dead);
}

// ---- Riposted enemies.

TEST_F(CombatTest, AKnockedAwayEnemyCrashesIntoTheFirstEnemyOrTheBulletsItMeets) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // A knocked-away enemy and what lies in its way. The causes show the order of booking: first
    // what was hit, then the knocked-away enemy.
    struct Case {
        const char* name;
        int riposted;
        int other;  // an enemy kind, or -1 for an enemy bullet 5/1
        bool otherDead;
        bool ripostedDead;
        Causes causes;
    };
    // Against an enemy the knocked-away one dies whatever the other's strength. Against a bullet
    // it depends on its own hit points: kind 6 has 1 and dies, kind 7 has 2, survives and pays 40
    // as a hit instead of a kill.
    const Case cases[] = {
        {"into a weak enemy", 6, 7, true, true, {{Cause::kScoreKill, 40}, {Cause::kScoreKill, 20}}},
        {"into a tough enemy", 6, 14, false, true, {{Cause::kScoreKill, 20}}},
        {"into a bullet, survived",
         7,
         -1,
         true,
         false,
         {{Cause::kScoreRipostedBullet, 10}, {Cause::kScoreRipostedHit, 40}}},
        {"into a bullet, killed",
         6,
         -1,
         true,
         true,
         {{Cause::kScoreRipostedBullet, 10}, {Cause::kScoreKill, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetArena();
        Enemy* riposted = EnemyAt(c.riposted, 300.0f, 600.0f);
        riposted->Riposte();
        GameObject* other = c.other >= 0
                                ? static_cast<GameObject*>(EnemyAt(c.other, 300.0f, 600.0f))
                                : static_cast<GameObject*>(BulletAt(5, 1, 300.0f, 600.0f));
        // Read before the pass, as only the tough enemy survives to be compared with it.
        const float otherHitPoints = c.other == 14 ? static_cast<Enemy*>(other)->hitPoints : 0;
        play_->CheckCollisions();
        EXPECT_EQ(other->dead, c.otherDead);
        EXPECT_EQ(riposted->dead, c.ripostedDead);
        EXPECT_EQ(ledger_.Causes(), c.causes);
        // A tough enemy takes 10 of plain damage (half for fighters 14-21).
        if (c.other == 14) {
            EXPECT_FLOAT_EQ(static_cast<Enemy*>(other)->hitPoints, otherHitPoints - 5.0f);
        }
        // This holds also where the knocked-away enemy survived its bullet: being in the list is
        // settled anew in each pass.
        EXPECT_TRUE(play_->ripostedEnemies.IsEmpty());
    }
}

TEST_F(CombatTest, APassThatEndsWithTheShipLeavesNoKnockedAwayEnemiesBehind) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    Enemy* riposted = EnemyAt(kinds::kEnemy1, 300.0f, 600.0f);
    riposted->Riposte();
    Enemy* victim = EnemyAt(7, 300.0f, 600.0f);
    // A third enemy, lying on the unshielded ship, ends the pass early.
    EnemyAt(kinds::kEnemy1, ShipX(), ShipY() + 8.0f);
    play_->CheckCollisions();
    // The ship was lost in step 4: the crash was not reached, and nothing is kept for later.
    EXPECT_EQ(play_->numLives, 2);
    EXPECT_FALSE(riposted->dead);
    EXPECT_FALSE(victim->dead);
    EXPECT_TRUE(play_->ripostedEnemies.IsEmpty());
    // The knocked-away enemy goes back to its pool before the next pass: nothing meets it.
    riposted->MoveToTrash();
    play_->CheckCollisions();
    // The victim still lies where the knocked-away enemy was, so a pointer kept from the pass
    // before would crash a pooled enemy into it now.
    EXPECT_FALSE(victim->dead);
    EXPECT_TRUE(riposted->trashed);
    EXPECT_FALSE(riposted->dead);
}

TEST_F(CombatTest, TheRiposteHeadingPointsAwayFromTheShipWithItsSpread) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    const float f = GameObject::GetVerticalSpeedFactor();
    const eng::Vec2 ship(ShipX(), ShipY());
    // Straight up, both sides, all four diagonals' quarters and a nearly vertical case, so that
    // both branches of the spread and the wrap at 0 degrees are met.
    const eng::Vec2 offsets[] = {{0, 100},   {100, 100}, {100, 0},   {-100, 0},
                                 {-50, 200}, {50, -100}, {-80, -10}, {3, 400}};
    for (const eng::Vec2& d : offsets) {
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(d.x) + "," + std::to_string(d.y) + " seed " +
                         std::to_string(seed));
            // The heading by atan2 of (dx, dy) in [0, 360), the spread drawn with the seed.
            float h = std::atan2(d.x, d.y) * 180.0f / kPi;
            // With the arguments in the order (dx, dy) the heading is 0 straight up and grows
            // clockwise, so (100, 0) gives 90; the left side comes out negative and is brought to
            // 180 to 360.
            if (h < 0.0f) h += 360.0f;
            srand48(seed);
            const long r = lrand48() % 71;
            // The draw of 0 to 70 leans the heading upwards: on the right it changes by -60 to
            // +10, on the left by -10 to +60. A heading of 90 thus ends between 30 and 100, one of
            // 270 between 260 and 330.
            h += static_cast<float>(h > 180.0f ? r - 10 : r - 60);
            // The 360 is added first because fmod keeps the sign: straight up with a draw of 0 is
            // -60 and must become 300.
            h = std::fmod(h + 360.0f, 360.0f);
            srand48(seed);
            // The generator was seeded again just above, so the function draws the same number as
            // the calculation.
            const eng::Vec2 v = play_->GetRiposteVelocity(ship + d, 432.00003f);
            EXPECT_NEAR(v.x, 432.0f * std::sin(h * kPi / 180.0f), 0.05f);
            // Sine gives x and cosine gives y because the heading is counted from straight up;
            // only y takes the vertical factor.
            EXPECT_NEAR(v.y, 432.0f * std::cos(h * kPi / 180.0f) * f, 0.05f);
        }
    }
}

// ---- The duel's laser and boss 4's beam.

class DuelTest : public ArenaTest {
  protected:
    // The duel ship straight above the ship, its laser firing.
    Enemy* OpenDuel() {
        OpenArena();
        // A null result tells the caller to leave its test, since an assertion or a skip in here
        // ends this function alone.
        if (HasFatalFailure() || IsSkipped()) return nullptr;
        play_->currentLevel = -102;
        play_->duelOver = false;
        Enemy* duel = EnemyAt(kinds::kSpaceDuel, ShipX(), 700.0f);
        // Set directly, so that the tests begin with the laser already firing and need not wait
        // for its charge.
        play_->spaceDuelLaserActive = true;
        // A sound that was really started, so that stopping it shows in the call log and the id
        // has something to be reset from.
        play_->duelLaserAudioId = manager_->PlayAudio("nl_laser_gun", true, 1.0f, false);
        // Any number but 0 would do: it makes the reset after a lost duel visible.
        manager_->setSaveStatsSpaceDuelWinsInRow(3);
        // Cleared after the laser's sound has started, so the tests count only what follows; a
        // later start of that sound means the laser fired again.
        eng::AudioEngine::getInstance()->clearCallLog();
        return duel;
    }
    // Counts the stops of any sound, not of the laser's alone.
    static int Stops() {
        int n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog())
            n += c.name == "stopEffect";
        return n;
    }
};

TEST_F(DuelTest, LosingToTheDuelLaserKeepsTheLivesAndEndsTheDuel) {
    Enemy* duel = OpenDuel();
    if (!duel) return;
    // Well below the maximum of 300, so that the refill on the player's loss can be seen.
    duel->hitPoints = 120.0f;
    play_->CheckCollisions();
    // In the duel a lost ship costs no life, although it explodes and respawns as usual.
    EXPECT_EQ(play_->numLives, 3);
    EXPECT_FLOAT_EQ(duel->hitPoints, duel->maxHitPoints);
    EXPECT_FLOAT_EQ(duel->maxHitPoints, 300.0f);
    EXPECT_TRUE(play_->duelOver);
    EXPECT_FALSE(play_->spaceDuelLaserActive);
    EXPECT_EQ(play_->duelLaserAudioId, GameManagerBase::kInvalidAudioId);
    EXPECT_EQ(Stops(), 1);
    EXPECT_EQ(duel->bounceLimit, 0);
    EXPECT_EQ(manager_->getSaveStatsSpaceDuelWinsInRow(), 0);
    // The ship is respawned with protection, as after any loss.
    EXPECT_TRUE(play_->respawnProtected);
    EXPECT_EQ(Effects(), (std::vector<int>{41}));
}

TEST_F(DuelTest, TheDuelBeamsStopAtTheShieldAndAtBulletsInTheirWay) {
    Enemy* duel = OpenDuel();
    if (!duel) return;
    const float w = duel->GetSizeX(), h = duel->GetSizeY();
    // The beams start at the duel ship's lower edge, so their lengths are counted from there and
    // not from its centre.
    const float top = 700.0f - h / 2.0f;
    // How far a beam would reach with nothing in its way; used below to show that the shield
    // really cut it short.
    const float full = 700.0f - (Bottom() + 0.235f * h);
    play_->playerShieldMode = 1;
    play_->shieldDuration = 15.0f;
    // A bullet in the right beam, above the ship.
    Bullet* shot = BulletAt(kinds::kPlayerBullet, 1, ShipX() + w / 4.0f + 0.1f, 400.0f);
    play_->CheckCollisions();
    EXPECT_EQ(play_->numLives, 3);
    EXPECT_FALSE(play_->duelOver);
    // The left beam ends at the centre of the shielded ship, the right one at the bullet's centre,
    // 400.
    EXPECT_FLOAT_EQ(play_->duelLaserLeftLength, top - ShipY());
    EXPECT_FLOAT_EQ(play_->duelLaserRightLength, top - 400.0f);
    EXPECT_LT(top - ShipY(), full);
    // The shield shows the hit under the left beam; the bullet burns (15 per second).
    EXPECT_NEAR(shot->hitPoints, 1.0f - 15.0f * kFrame, 1e-5f);
    EXPECT_EQ(Effects(), (std::vector<int>{28, 28}));
    // Without the shield the left beam still reaches the ship.
    play_->playerShieldMode = 0;
    // The bullet still has about 0.75 hit points and goes on blocking the right beam, so the loss
    // comes from the left one.
    play_->CheckCollisions();
    EXPECT_TRUE(play_->duelOver);
    EXPECT_EQ(play_->numLives, 3);
}

TEST_F(DuelTest, TheLaserStopsWhenTheDuelShipHasGoneOrTheLevelMovedOn) {
    Enemy* duel = OpenDuel();
    if (!duel) return;
    // The duel ship leaves after its bounces while the laser fires.
    duel->dead = true;
    // A frame takes the dead duel ship out of play, so that the pass after it finds the laser
    // firing with no ship behind it.
    Step();
    ASSERT_TRUE(duel->trashed);
    play_->CheckCollisions();
    EXPECT_FALSE(play_->spaceDuelLaserActive);
    EXPECT_FALSE(play_->duelLaserCharging);
    EXPECT_EQ(play_->duelLaserAudioId, GameManagerBase::kInvalidAudioId);
    EXPECT_GE(Stops(), 1);
    EXPECT_EQ(play_->numLives, 3);
    // The charge that follows with no duel ship is called off: the laser never fires again.
    const int stops = Stops();
    // 20 seconds of frames at 60 a second, long enough for a further charge to show itself if one
    // were allowed to finish.
    Step(60 * 20);
    EXPECT_EQ(SoundCount("nl_laser_gun"), 0);
    EXPECT_EQ(Stops(), stops);

    // A laser left firing when the level changed away from the duel stops at the next pass.
    ResetArena();
    play_->spaceDuelLaserActive = true;
    play_->duelLaserAudioId = manager_->PlayAudio("nl_laser_gun", true, 1.0f, false);
    // What matters is that this is not the duel level; the pass has to stop the laser although no
    // duel code runs for the level.
    play_->currentLevel = 7;
    eng::AudioEngine::getInstance()->clearCallLog();
    play_->CheckCollisions();
    EXPECT_FALSE(play_->spaceDuelLaserActive);
    EXPECT_EQ(play_->duelLaserAudioId, GameManagerBase::kInvalidAudioId);
    EXPECT_EQ(Stops(), 1);
}

TEST_F(CombatTest, BossFoursBeamHurtsTheShip) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // The same beam with and without the shield: the shield takes it with a hit effect 28,
    // otherwise the ship is lost with effect 41.
    for (const int shield : {1, 0}) {
        SCOPED_TRACE(shield);
        ResetArena();
        play_->playerShieldMode = shield;
        play_->shieldDuration = 15.0f;
        // Both pods are on, yet the unshielded ship is lost: unlike an enemy or a bullet, the beam
        // is not taken by a pod.
        play_->playerHasBonusWeapon = 0;
        // Made at height 0 and moved below, because the right place depends on the boss's own
        // size.
        Enemy* boss = EnemyAt(kinds::kBoss4, ShipX(), 0.0f);
        // The beam out at its full length, reaching just into the ship's top.
        const float length = 130.392f;
        const float shipTop = ShipY() + 0.25f * play_->player->GetSizeY();
        // Solved backwards from the beam's end: it starts a quarter of the boss's height under its
        // centre and runs down by its length, which puts the end 4 units below the ship's top, a
        // quarter of the ship's height above its centre.
        boss->SetPosition(ShipX(), std::round(shipTop - 4.0f + length + 0.25f * boss->GetSizeY()),
                          true);
        boss->moveType = 30;
        // The y of this vector is the beam's current length. The resting boss further down gets
        // the same move type and second parameter but no length, and so does no harm.
        boss->moveParam = eng::Vec2(0.0f, length);
        boss->moveParam2 = eng::Vec2(0.0f, 1.0f);
        play_->CheckCollisions();
        EXPECT_EQ(play_->numLives, shield ? 3 : 2);
        EXPECT_EQ(Effects(), shield ? (std::vector<int>{28}) : (std::vector<int>{41}));
        // Retracted, it hurts nobody.
        ResetArena();
        play_->playerHasBonusWeapon = -1;
        Enemy* resting = EnemyAt(kinds::kBoss4, ShipX(), boss->GetPositionY());
        resting->moveType = 30;
        resting->moveParam2 = eng::Vec2(0.0f, 1.0f);
        play_->CheckCollisions();
        EXPECT_EQ(play_->numLives, 3);
    }
}

// ---- The loss of the ship.

TEST_F(CombatTest, TheLastLifeGoesStraightToGameOver) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->numLives = 1;
    // Away from the centre, so that the explosion can be shown to stand where the ship was lost.
    play_->player->SetPosition(200.0f, ShipHomeY(), true);
    play_->OnPlayerDead();
    EXPECT_EQ(play_->numLives, 0);
    EXPECT_EQ(play_->playState, PlayLayer::kStateGameOver);
    EXPECT_EQ(play_->gameMessageId, 1);
    EXPECT_EQ(play_->statsLivesLost, 1);
    EXPECT_EQ(play_->levelDeaths, 1);
    EXPECT_EQ(play_->playerShieldMode, 0);  // no respawn shield
    // Looked up by kind, as the list may hold other effects too, such as the engine's flame.
    FXObjectWrapper* fx = LastEffect(41);
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->GetPositionX(), 200.0f);
    EXPECT_EQ(fx->getLocalZOrder(), 10);
    EXPECT_EQ(SoundCount("nl_explo"), 1);
}

TEST_F(CombatTest, ALostLifeRespawnsTheShipProtectedAndTakesItsRuns) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // Away from its home in both directions, so that the return to 384 and to the home height is
    // visible.
    play_->player->SetPosition(200.0f, 300.0f, true);
    // The two counts start equal and part ways: the loss clears the double-fire run and keeps the
    // shield count.
    play_->secretDoubleFireCount = 2;
    play_->secretShieldCount = 2;
    play_->playerFireLevel = 3;
    play_->OnPlayerDead();
    EXPECT_EQ(play_->numLives, 2);
    EXPECT_TRUE(play_->respawnProtected);
    EXPECT_FLOAT_EQ(play_->respawnTime, play_->gameTime);
    EXPECT_EQ(play_->scoreMultiplier, 1);
    EXPECT_EQ(play_->secretDoubleFireCount, 0);
    EXPECT_EQ(play_->secretShieldCount, 2);
    // A lost life costs one fire level, from 3 to 2, not the whole of it.
    EXPECT_EQ(play_->playerFireLevel, 2);
    EXPECT_FLOAT_EQ(ShipX(), 384.0f);
    EXPECT_FLOAT_EQ(ShipY(), ShipHomeY());
}

// ---- Explosion effects.

TEST_F(CombatTest, ExplosionsFollowTheEnemyKindAndTheBulletType) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // Indexed by enemy kind. Kinds 6 to 13 take the even effects 6 to 20 and kinds 14 to 21 the
    // odd ones 7 to 21, so enemy1 (kind 6) has 6 and enemy1b (kind 14) has 7.
    const int byKind[26] = {22, 30, 24, 25, 26, 36, 6,  8,  10, 12, 14, 16, 18,
                            20, 7,  9,  11, 13, 15, 17, 19, 21, 36, 37, 38, 39};
    for (int kind = 0; kind < 26; ++kind) {
        Enemy* enemy = EnemyAt(kind, 300.0f, 600.0f);
        ASSERT_NE(enemy, nullptr) << kind;
        FXObjectWrapper* fx = play_->CreateExplosionForEnemy(enemy);
        ASSERT_NE(fx, nullptr) << kind;
        EXPECT_EQ(fx->type, byKind[kind]) << kind;
        // Enemy explosions are placed at order 13, above the ship's own at 10.
        EXPECT_EQ(fx->getLocalZOrder(), 13);
        EXPECT_FLOAT_EQ(fx->GetPositionX(), 300.0f);
    }
    // The variant matters for a meteor: variant 1 gives 23, an effect that none of the kinds above
    // gives with variant 0.
    Enemy* meteor = EnemyAt(kinds::kMeteor, 300.0f, 600.0f, 1);
    EXPECT_EQ(play_->CreateExplosionForEnemy(meteor)->type, 23);

    struct Shot {
        int type, subType, fx;
    };
    // For player bullets (types 0 to 4) the type decides, and subtypes 1 and 3 of type 0 share
    // effect 27. For types 5, 6 and 8 the subtype decides, so each one has its own row.
    const Shot shots[] = {
        {0, 1, 27},  {0, 3, 27}, {1, 0, 30}, {2, 0, 30},  {3, 0, 29},  {4, 0, 27},
        {5, 1, 32},  {5, 2, 33}, {5, 3, 34}, {5, 4, 35},  {5, 5, 35},  {5, 6, 35},
        {5, 7, 34},  {5, 8, 32}, {5, 9, 33}, {5, 10, 34}, {5, 11, 31}, {5, 12, 31},
        {5, 13, 35}, {6, 1, 32}, {6, 2, 31}, {6, 3, 32},  {6, 4, 31},  {7, 0, 34},
        {8, 1, 34},  {8, 2, 35}, {8, 3, 32}, {8, 4, 31},  {8, 5, 31},  {9, 0, 40},
    };
    // The function is called directly and no pass runs, so the bullets piling up in one place do
    // not affect each other.
    for (const Shot& s : shots) {
        Bullet* bullet = BulletAt(s.type, s.subType, 250.0f, 500.0f);
        ASSERT_NE(bullet, nullptr);
        FXObjectWrapper* fx = play_->CreateExplosionForBullet(bullet);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->type, s.fx) << s.type << "/" << s.subType;
    }
}

}  // namespace
}  // namespace playtest
