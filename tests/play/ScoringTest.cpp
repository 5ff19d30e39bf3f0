// Power-up effects, secrets, ranks, kills and the score: every power-up kind applied to the
// play layer's state, the pick-up sequences that find (or miss) a secret, the promotion, the
// kill points with the chain, mini-boss and duel rules, and the score text.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/label/Label.h"
#include "tests/play/ArenaTestSupport.h"

namespace playtest {
namespace {

using Cause = PlayLayer::ScoreCause;
using Causes = std::vector<std::pair<int, int>>;
using Names = std::vector<std::string>;

// Marks a row whose message id is not fixed. Kind 6 is the only row that uses it, because its
// message depends on a random draw and is checked in the switch instead.
constexpr int kAny = -99;

// The arena is opened once per test and reused for a whole table of cases, so ResetScoring has to
// run before a case. Otherwise counters, finds and score entries from one row would change the
// result of the next.
class ScoringTest : public ArenaTest {
  protected:
    // The arena at fire level 1, speed 0, three lives, multiplier 2, nothing collected.
    void ResetScoring() {
        // Runs first because the lines below adjust the state it leaves. Lives and the multiplier
        // are not assigned here, so the three lives and the multiplier 2 come from this call.
        ResetArena();
        play_->playerFireLevel = 1;
        play_->playerSpeedLevel = 0;
        // The ship's velocity is derived from the speed level, so it is refreshed after the level
        // is set. Without this a speed pick-up in one case would leave the ship fast in the next.
        play_->UpdatePlayerSpeed();
        play_->extraLifeBoosterScore = 0;
        play_->playerAltWeaponAmmo = 0;
        play_->statsLivesCollected = 3;
        play_->shieldWarning = 0;
        // Deliberately not the restart values 0 and 0.3, so that a restarted blink can be told
        // from one that was left alone.
        play_->multiplierBlinkCount = 5;
        play_->multiplierBlinkAlpha = 0.9f;
        // The Count fields follow the current run of pick-ups. The Found fields tally finds and
        // also decide the bonus: a second find pays 250000 instead of 100000, so a stale tally
        // would raise the points of a later case.
        play_->secretDoubleFireCount = play_->secretTripleFireCount = 0;
        play_->secretQuadFireCount = play_->secretUpgradeFireCount = 0;
        play_->secretShieldCount = play_->secretBonusPointsCount = 0;
        play_->secretDoubleFireFound = play_->secretTripleFireFound = 0;
        play_->secretQuadFireFound = play_->secretUpgradeFireFound = 0;
        play_->secretShieldFound = play_->secretBonusPointsFound = 0;
        // Collected pieces would otherwise add up over the rows for kinds 15 to 20, and the sixth
        // would cause a promotion where the table expects a single collected piece.
        for (uint8_t& flag : play_->rankPowerUpCollected) flag = 0;
        manager_->setStatsRank(3);
        manager_->setStatsTotalPointsPowerUpsCollected(0);
    }
};

// One pick-up of each kind from the arena's state: what it changes.
struct KindCase {
    int kind;
    // The values after the pick-up, starting from fire 1, speed 0, no shield, three lives,
    // multiplier 2, booster 0 and no pods. A shield of 1 is the plain one and 2 the riposte one.
    // For pods, -1 is none, 0 is both and 2 is a single pod.
    int fire, speed, shield, lives, multiplier, booster, pods;
    // Cause and points in the order they were scored, before the multiplier is applied. Kind 7
    // lists 2500 although its popup reads +5.000.
    Causes causes;
    // The message id left on display; 0 means that the pick-up shows none.
    int message;
    Names sounds;
};

// The columns are positional, so a new field in KindCase shifts the rows. Kind 11 raises fire from
// 1 to 2, while kinds 3 to 5 set levels 2 to 4 directly. Kind 13 takes the multiplier from 2 to 4.
// Kind 14 also scores 20 for the enemy it destroys, after its own 10000.
const KindCase kKindCases[] = {
    // kind fire speed shield lives mult booster pods
    {0, 1, 0, 0, 3, 2, 0, -1, {}, 0, {"nl_pickup"}},
    {1, 1, 0, 1, 3, 2, 0, -1, {}, 2, {"nl_shield_on"}},
    {2, 1, 0, 0, 4, 2, 0, -1, {}, 3, {"nl_pickup_life"}},
    {3, 2, 0, 0, 3, 2, 0, -1, {}, 4, {"nl_pickup"}},
    {4, 3, 0, 0, 3, 2, 0, -1, {}, 5, {"nl_pickup"}},
    {5, 4, 0, 0, 3, 2, 0, -1, {}, 6, {"nl_pickup"}},
    {6, 1, 0, 0, 3, 2, 0, -1, {}, kAny, {"nl_pickup_altweapon"}},
    {7, 1, 0, 0, 3, 2, 0, -1, {{Cause::kScorePowerUp, 2500}}, 7, {"nl_pickup"}},
    {8, 1, 1, 0, 3, 2, 0, -1, {}, 8, {"nl_pickup"}},
    {9, 1, 0, 0, 3, 2, 0, 0, {}, 9, {"nl_pickup_bonusweapon"}},
    {10, 1, 0, 0, 3, 2, 1, -1, {{Cause::kScorePowerUp, 5000}}, 7, {"nl_pickup"}},
    {11, 2, 0, 0, 3, 2, 0, -1, {}, 32, {"nl_pickup"}},
    {12, 1, 0, 0, 3, 2, 0, -1, {}, 10, {"nl_pickup"}},
    {13, 1, 0, 0, 3, 4, 0, -1, {}, 11, {"nl_pickup"}},
    {14,
     1,
     0,
     0,
     3,
     2,
     0,
     -1,
     {{Cause::kScorePowerUp, 10000}, {Cause::kScoreKill, 20}},
     7,
     {"enemy_explo", "nl_pickup"}},
    {15, 1, 0, 0, 3, 2, 0, -1, {{Cause::kScorePowerUp, 10000}}, 16, {"nl_pickup"}},
    {16, 1, 0, 0, 3, 2, 0, -1, {{Cause::kScorePowerUp, 10000}}, 16, {"nl_pickup"}},
    {17, 1, 0, 0, 3, 2, 0, -1, {{Cause::kScorePowerUp, 10000}}, 16, {"nl_pickup"}},
    {18, 1, 0, 0, 3, 2, 0, -1, {{Cause::kScorePowerUp, 10000}}, 16, {"nl_pickup"}},
    {19, 1, 0, 0, 3, 2, 0, -1, {{Cause::kScorePowerUp, 10000}}, 16, {"nl_pickup"}},
    {20, 1, 0, 0, 3, 2, 0, -1, {{Cause::kScorePowerUp, 10000}}, 16, {"nl_pickup"}},
    {21, 1, 0, 2, 3, 2, 0, -1, {}, 35, {"nl_shield_on", "nl_pickup"}},
};

TEST_F(ScoringTest, EveryPowerUpKindActsOnThePlayLayersState) {
    OpenArena();
    // A fatal assertion or a skip inside a helper only returns from that helper, so the test has
    // to stop itself here before it touches a play layer that may not be ready.
    if (HasFatalFailure() || IsSkipped()) return;
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        ResetScoring();
        // Kind 12 starts from the plain multiplier to show the icon's blink restart.
        if (c.kind == 12) play_->scoreMultiplier = 1;
        Enemy* bombed = nullptr;
        Enemy* spared[2] = {nullptr, nullptr};
        // The enemies exist only for the bomb's row. The duel opponent and the boss are there to
        // show that the bomb passes over them while the ordinary enemy dies.
        if (c.kind == 14) {
            bombed = EnemyAt(kinds::kEnemy1, 200.0f, 700.0f);
            spared[0] = EnemyAt(kinds::kSpaceDuel, 400.0f, 800.0f);
            spared[1] = EnemyAt(kinds::kBoss1 + 1, 600.0f, 700.0f);
        }
        // Predicts the weapon that kind 6 will draw: seed, take the first number, map it to 1 to
        // 4, then seed again so the pick-up sees the same sequence. This relies on the weapon
        // being the pick-up's first draw; another lrand48 call ahead of it would break the
        // prediction.
        srand48(3);
        const int weapon = static_cast<int>(lrand48() % 4) + 1;
        srand48(3);
        // Cleared as the last step before the pick-up, so that sounds made while setting up the
        // case do not appear in the compared list.
        eng::AudioEngine::getInstance()->clearCallLog();

        play_->OnAcquirePowerUp(c.kind);

        EXPECT_EQ(play_->playerFireLevel, c.fire);
        EXPECT_EQ(play_->playerSpeedLevel, c.speed);
        // Level 0 gives 409.584 and one step adds 86.4, so kind 8 expects 495.984. This checks
        // that the pick-up also updates the velocity and not just the level.
        EXPECT_FLOAT_EQ(play_->player->velocity.x, 409.584f + 86.4f * c.speed);
        EXPECT_EQ(play_->playerShieldMode, c.shield);
        EXPECT_EQ(play_->numLives, c.lives);
        EXPECT_EQ(play_->scoreMultiplier, c.multiplier);
        EXPECT_EQ(play_->extraLifeBoosterScore, c.booster);
        EXPECT_EQ(play_->playerHasBonusWeapon, c.pods);
        EXPECT_EQ(ledger_.Causes(), c.causes);
        // The entries keep the multiplier in force when they were scored. Kind 12 starts at 1 and
        // kind 13 ends at 4, but neither row scores anything, so 2 holds for whatever entries
        // there are.
        for (const Ledger::Entry& e : ledger_.entries) EXPECT_EQ(e.multiplier, 2);
        if (c.message != kAny) {
            EXPECT_EQ(play_->gameMessageId, c.message);
        }
        EXPECT_EQ(SoundNames(), c.sounds);
        switch (c.kind) {
            // Both shield kinds start the same 15 second timer and feed the same secret counter,
            // which is why a mixed run of them can find the shield secret.
            case 1:
            case 21:
                EXPECT_FLOAT_EQ(play_->shieldDuration, 15.0f);
                EXPECT_FLOAT_EQ(play_->shieldStartTime, play_->gameTime);
                EXPECT_FLOAT_EQ(play_->shieldAlpha, 0.4f);
                EXPECT_EQ(play_->secretShieldCount, 1);
                break;
            case 2:
                EXPECT_EQ(play_->statsLivesCollected, 4);
                break;
            case 6:
                EXPECT_EQ(play_->playerAltWeapon, weapon);
                EXPECT_EQ(play_->playerAltWeaponAmmo, 5);
                // Weapons 1 to 4 have the consecutive messages 12 to 15.
                EXPECT_EQ(play_->gameMessageId, 11 + weapon);
                break;
            case 7:
                // The popup shows the points after the multiplier: 2500 times 2, with a dot
                // between the thousands.
                EXPECT_STREQ(play_->gameMessageText, "+5.000 BONUS POINTS");
                // Despite its name the statistic counts pick-ups, not points: one pick-up worth
                // 2500 raises it by 1.
                EXPECT_EQ(manager_->getStatsTotalPointsPowerUpsCollected(), 1);
                break;
            case 12:
                EXPECT_EQ(play_->multiplierBlinkCount, 0);
                EXPECT_FLOAT_EQ(play_->multiplierBlinkAlpha, 0.3f);
                break;
            case 13:
                // Already multiplied: the blink goes on.
                EXPECT_EQ(play_->multiplierBlinkCount, 5);
                break;
            case 14: {
                EXPECT_TRUE(bombed->dead);
                EXPECT_FALSE(spared[0]->dead);
                EXPECT_FALSE(spared[1]->dead);
                // The bombed enemy leaves a points power-up where it was.
                PowerUp* points = play_->livePowerUps.tail->value;
                EXPECT_EQ(points->type, kinds::kPowerUpPoints);
                EXPECT_FLOAT_EQ(points->GetPositionX(), 200.0f);
                EXPECT_FLOAT_EQ(points->GetPositionY(), 700.0f);
                FXObjectWrapper* bomb = LastEffect(46);
                // The effect is dereferenced below, so a missing one must end the test here. The
                // remaining rows are then not run.
                ASSERT_NE(bomb, nullptr);
                EXPECT_EQ(bomb->getLocalZOrder(), 14);
                EXPECT_FLOAT_EQ(bomb->GetPositionX(), ShipX());
                EXPECT_EQ(Effects(), (std::vector<int>{6, 46}));
                break;
            }
            default:
                if (c.kind >= 15 && c.kind <= 20) {
                    // Kinds 15 to 20 are the six rank pieces. One piece sets its own flag and
                    // leaves the count of different pieces at 1, short of a promotion.
                    EXPECT_TRUE(play_->GetRankPowerUpCollected(c.kind));
                    EXPECT_EQ(play_->GetDifferentRankPowerUpsCollected(), 1);
                }
                break;
        }
    }
}

// A pick-up against a state that changes its effect.
struct StateCase {
    const char* name;
    int kind;
    // Written over the reset state before the pick-up. Pods use the same coding as in KindCase: -1
    // none, 2 one pod, 0 both.
    int startLives, startFire, startSpeed, startPods, startBooster, startShield;
    // The expected values afterwards. There is no shield column; for the shield kinds the test
    // checks the timer, the warning and the run counter instead.
    int lives, fire, speed, pods, booster;
    Causes causes;
    int message;
    Names sounds;
};

// A pick-up with nothing left to give mostly turns into points. With booster 4 the next extra is
// the fifth: the booster returns to 0 and lives go from 3 to 4, or 50000 is scored when there are
// already five. Triple fire at quad fire is different: it lowers the level from 4 to 3 and scores
// nothing. Speed at level 2 changes nothing and scores nothing.
const StateCase kStateCases[] = {
    {"a life at five lives",
     2,
     5,
     1,
     0,
     -1,
     0,
     0,
     5,
     1,
     0,
     -1,
     0,
     {{Cause::kScorePowerUp, 50000}},
     7,
     {"voice_extrapoints", "nl_pickup_life"}},
    {"the fifth extra",
     10,
     3,
     1,
     0,
     -1,
     4,
     0,
     4,
     1,
     0,
     -1,
     0,
     {},
     3,
     {"nl_pickup_life", "nl_pickup"}},
    {"the fifth extra at five lives",
     10,
     5,
     1,
     0,
     -1,
     4,
     0,
     5,
     1,
     0,
     -1,
     0,
     {{Cause::kScorePowerUp, 50000}},
     7,
     {"voice_extrapoints", "nl_pickup"}},
    {"pods with one pod",
     9,
     3,
     1,
     0,
     2,
     0,
     0,
     3,
     1,
     0,
     0,
     0,
     {{Cause::kScorePods, 2500}},
     9,
     {"nl_pickup_bonusweapon"}},
    {"pods with both pods",
     9,
     3,
     1,
     0,
     0,
     0,
     0,
     3,
     1,
     0,
     0,
     0,
     {{Cause::kScorePods, 25000}},
     0,
     {"nl_pickup_bonusweapon"}},
    {"double fire at double fire",
     3,
     3,
     2,
     0,
     -1,
     0,
     0,
     3,
     2,
     0,
     -1,
     0,
     {{Cause::kScorePowerUp, 500}},
     7,
     {"nl_pickup"}},
    {"triple fire at triple fire",
     4,
     3,
     3,
     0,
     -1,
     0,
     0,
     3,
     3,
     0,
     -1,
     0,
     {{Cause::kScorePowerUp, 750}},
     7,
     {"nl_pickup"}},
    {"quad fire at quad fire",
     5,
     3,
     4,
     0,
     -1,
     0,
     0,
     3,
     4,
     0,
     -1,
     0,
     {{Cause::kScorePowerUp, 1000}},
     7,
     {"nl_pickup"}},
    {"triple fire at quad fire", 4, 3, 4, 0, -1, 0, 0, 3, 3, 0, -1, 0, {}, 5, {"nl_pickup"}},
    {"upgrade at quad fire",
     11,
     3,
     4,
     0,
     -1,
     0,
     0,
     3,
     4,
     0,
     -1,
     0,
     {{Cause::kScorePowerUp, 5000}},
     7,
     {"nl_pickup"}},
    {"speed at the top speed", 8, 3, 1, 2, -1, 0, 0, 3, 1, 2, -1, 0, {}, 0, {"nl_pickup"}},
    {"a shield on a shield", 1, 3, 1, 0, -1, 0, 1, 3, 1, 0, -1, 0, {}, 2, {"nl_pickup"}},
    {"a riposte shield on a shield",
     21,
     3,
     1,
     0,
     -1,
     0,
     1,
     3,
     1,
     0,
     -1,
     0,
     {},
     35,
     {"nl_pickup", "nl_pickup"}},
};

TEST_F(ScoringTest, APickUpDependsOnWhatTheShipAlreadyHas) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(c.name);
        ResetScoring();
        // These must follow ResetScoring, which would otherwise put fire, speed and booster back
        // to their defaults.
        play_->numLives = c.startLives;
        play_->playerFireLevel = c.startFire;
        play_->playerSpeedLevel = c.startSpeed;
        play_->playerHasBonusWeapon = c.startPods;
        play_->extraLifeBoosterScore = c.startBooster;
        play_->playerShieldMode = c.startShield;
        // A shield with 5 of its 15 seconds left and a warning already running, so that a restart
        // shows up both in the start time and in the cleared warning.
        play_->shieldStartTime = play_->gameTime - 10.0f;
        play_->shieldDuration = 15.0f;
        play_->shieldWarning = 31;

        play_->OnAcquirePowerUp(c.kind);

        EXPECT_EQ(play_->numLives, c.lives);
        EXPECT_EQ(play_->playerFireLevel, c.fire);
        EXPECT_EQ(play_->playerSpeedLevel, c.speed);
        EXPECT_EQ(play_->playerHasBonusWeapon, c.pods);
        EXPECT_EQ(play_->extraLifeBoosterScore, c.booster);
        EXPECT_EQ(ledger_.Causes(), c.causes);
        for (const Ledger::Entry& e : ledger_.entries) EXPECT_EQ(e.multiplier, 2);
        EXPECT_EQ(play_->gameMessageId, c.message);
        EXPECT_EQ(SoundNames(), c.sounds);
        // The statistic goes from 3 to 4 even though the life itself is refused at five lives and
        // paid out as points.
        if (c.kind == 2) {
            EXPECT_EQ(play_->statsLivesCollected, 4);
        }
        if (c.kind == 1 || c.kind == 21) {
            // Restarted at 15 s, the warning cleared.
            EXPECT_FLOAT_EQ(play_->shieldStartTime, play_->gameTime);
            EXPECT_EQ(play_->shieldWarning, 0);
            // A shield taken on top of a running one still counts towards the secret's run.
            EXPECT_EQ(play_->secretShieldCount, 1);
        }
    }
}

TEST_F(ScoringTest, AnAlternateWeaponOtherThanTheLaserSwitchesTheFiringLaserOff) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // Seeds whose draw is the laser again, and one whose draw is another weapon.
    int laserSeed = -1, otherSeed = -1;
    // Looks for the seeds at run time instead of fixing them in the test. The slot that is found
    // first may be overwritten while the search for the other goes on, which does no harm because
    // any seed of the right sort will do.
    for (int seed = 1; seed < 50 && (laserSeed < 0 || otherSeed < 0); ++seed) {
        srand48(seed);
        (lrand48() % 4 + 1 == 2 ? laserSeed : otherSeed) = seed;
    }
    for (const int seed : {laserSeed, otherSeed}) {
        SCOPED_TRACE(seed);
        ResetScoring();
        // Weapon 2 is the laser. It is set as firing and with some ammo time used, so that both
        // the switch-off and the cleared time are visible changes.
        play_->playerAltWeapon = 2;
        play_->player->laserActive = true;
        play_->player->ammoUseTime = 1.2f;
        srand48(seed);
        play_->OnAcquirePowerUp(kinds::kPowerUpAltFire);
        // The laser keeps firing only if the draw gives weapon 2 again. The used ammo time goes
        // back to 0 and the ammo to 5 whichever weapon is drawn.
        EXPECT_EQ(play_->player->laserActive, seed == laserSeed);
        EXPECT_FLOAT_EQ(play_->player->ammoUseTime, 0.0f);
        EXPECT_EQ(play_->playerAltWeaponAmmo, 5);
        EXPECT_EQ(play_->playerAltWeapon == 2, seed == laserSeed);
    }
}

// Pick-up sequences: the score changes, the secret found (its special message) and the
// finds counted.
struct SecretCase {
    const char* name;
    // Decides what the first fire pick-up does. From level 2 a double fire already pays 500; from
    // level 1 it raises the level and pays nothing, so the same run has one score entry fewer.
    int startFire;
    std::vector<int> kinds;
    Causes causes;
    // The special message left at the end of the sequence, or 0 when no secret was found.
    int specMessage;
    // A pointer to the member that tallies this row's secret, so one loop can check a different
    // counter for each row.
    int PlayLayer::*found;
    // Used twice: as the expected tally and as the number of times the secret's voice must play.
    int finds;
};

// In the run 3, 4, 3, 3 the fire level goes 2, 3, 2, 2, so only the last pick-up pays 500, and the
// run after the break is just two long. Three upgrades climb from level 1 to 4 and pay nothing
// before the secret. Six double fires find the secret exactly twice, so a find starts the run
// afresh.
const SecretCase kSecretCases[] = {
    {"three double fires at double fire",
     2,
     {3, 3, 3},
     {{Cause::kScorePowerUp, 500},
      {Cause::kScorePowerUp, 500},
      {Cause::kScorePowerUp, 500},
      {Cause::kScoreSecret, 100000}},
     1,
     &PlayLayer::secretDoubleFireFound,
     1},
    {"speed does not break the run",
     1,
     {3, 8, 3, 3},
     {{Cause::kScorePowerUp, 500}, {Cause::kScorePowerUp, 500}, {Cause::kScoreSecret, 100000}},
     1,
     &PlayLayer::secretDoubleFireFound,
     1},
    {"a life does not break the run",
     1,
     {3, 2, 3, 3},
     {{Cause::kScorePowerUp, 500}, {Cause::kScorePowerUp, 500}, {Cause::kScoreSecret, 100000}},
     1,
     &PlayLayer::secretDoubleFireFound,
     1},
    {"triple fire breaks the run",
     1,
     {3, 4, 3, 3},
     {{Cause::kScorePowerUp, 500}},
     0,
     &PlayLayer::secretDoubleFireFound,
     0},
    {"the pods break the run",
     1,
     {3, 9, 3, 3},
     {{Cause::kScorePowerUp, 500}, {Cause::kScorePowerUp, 500}},
     0,
     &PlayLayer::secretDoubleFireFound,
     0},
    {"three triple fires",
     1,
     {4, 4, 4},
     {{Cause::kScorePowerUp, 750}, {Cause::kScorePowerUp, 750}, {Cause::kScoreSecret, 100000}},
     2,
     &PlayLayer::secretTripleFireFound,
     1},
    {"three quad fires",
     1,
     {5, 5, 5},
     {{Cause::kScorePowerUp, 1000}, {Cause::kScorePowerUp, 1000}, {Cause::kScoreSecret, 100000}},
     3,
     &PlayLayer::secretQuadFireFound,
     1},
    {"three upgrades",
     1,
     {11, 11, 11},
     {{Cause::kScoreSecret, 100000}},
     4,
     &PlayLayer::secretUpgradeFireFound,
     1},
    {"three shields in one shield",
     1,
     {1, 1, 1},
     {{Cause::kScoreSecret, 100000}},
     5,
     &PlayLayer::secretShieldFound,
     1},
    {"shield, riposte shield, shield",
     1,
     {1, 21, 1},
     {{Cause::kScoreSecret, 100000}},
     5,
     &PlayLayer::secretShieldFound,
     1},
    {"the same secret twice: the second tier",
     2,
     {3, 3, 3, 3, 3, 3},
     {{Cause::kScorePowerUp, 500},
      {Cause::kScorePowerUp, 500},
      {Cause::kScorePowerUp, 500},
      {Cause::kScoreSecret, 100000},
      {Cause::kScorePowerUp, 500},
      {Cause::kScorePowerUp, 500},
      {Cause::kScorePowerUp, 500},
      {Cause::kScoreSecret, 250000}},
     1,
     &PlayLayer::secretDoubleFireFound,
     2},
};

TEST_F(ScoringTest, ThreeOfTheSameInARowFindASecret) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    for (const SecretCase& c : kSecretCases) {
        SCOPED_TRACE(c.name);
        ResetScoring();
        play_->playerFireLevel = c.startFire;
        // The voice is counted over the whole sequence, so the log is cleared once before it and
        // not between the pick-ups.
        eng::AudioEngine::getInstance()->clearCallLog();
        for (int kind : c.kinds) play_->OnAcquirePowerUp(kind);
        EXPECT_EQ(ledger_.Causes(), c.causes);
        EXPECT_EQ(play_->specMessageId, c.specMessage);
        // The member access binds tighter than the pointer-to-member operator, so this reads the
        // counter chosen by the row from the play layer.
        EXPECT_EQ(play_->*c.found, c.finds);
        EXPECT_EQ(SoundCount("voice_secretfound"), c.finds);
        // The secret is the last thing scored in the rows that find one, so its popup is the one
        // still showing. The tiers 100000 and 250000 appear doubled.
        if (c.finds > 0) {
            // The bonus shows as message 7 at the multiplier 2.
            const std::string text =
                c.finds == 1 ? "+200.000 BONUS POINTS" : "+500.000 BONUS POINTS";
            EXPECT_STREQ(play_->gameMessageText, text.c_str());
        }
    }
}

TEST_F(ScoringTest, ThePointsSecretIsFoundOnlyAtItsCounts) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // Nothing in the game raises the count; set by hand it is checked at every pick-up.
    for (const int count : {99, 100, 250, 500, 750, 1000, 1001}) {
        SCOPED_TRACE(count);
        ResetScoring();
        play_->secretBonusPointsCount = count;
        // A speed pick-up from level 0 scores nothing itself, so any points in the ledger must
        // come from the secret.
        play_->OnAcquirePowerUp(kinds::kPowerUpSpeed);
        // The match is exact: 99 and 1001 find nothing, although 1001 is past the last threshold.
        const bool found =
            count == 100 || count == 250 || count == 500 || count == 750 || count == 1000;
        EXPECT_EQ(play_->secretBonusPointsFound, found ? 1 : 0);
        EXPECT_EQ(play_->specMessageId, found ? 6 : 0);
        // The tally is reset for each count, so a find here pays the first tier. The parentheses
        // keep the preprocessor from splitting the macro argument at the comma inside the braces.
        EXPECT_EQ(ledger_.Causes(), found ? (Causes{{Cause::kScoreSecret, 100000}}) : Causes{});
    }
    // No operation of the game raises it: a run of points power-ups leaves it at 0.
    ResetScoring();
    // 120 pick-ups go past the first threshold of 100, so a counter raised by them would be seen
    // here.
    for (int i = 0; i < 120; ++i) play_->OnAcquirePowerUp(kinds::kPowerUpPoints);
    EXPECT_EQ(play_->secretBonusPointsCount, 0);
    EXPECT_EQ(manager_->getStatsTotalPointsPowerUpsCollected(), 120);
}

TEST_F(ScoringTest, SixRankPiecesPromoteUpToTheHighestRank) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    ResetScoring();
    // Five of the six pieces, one short of a promotion. The repeated piece that follows would
    // wrongly promote if pick-ups were counted instead of different kinds.
    for (int kind = 15; kind <= 19; ++kind) play_->OnAcquirePowerUp(kind);
    play_->OnAcquirePowerUp(17);  // a piece collected twice counts once
    EXPECT_EQ(play_->GetDifferentRankPowerUpsCollected(), 5);
    EXPECT_EQ(manager_->getStatsRank(), 3);
    eng::AudioEngine::getInstance()->clearCallLog();
    play_->OnAcquirePowerUp(20);
    EXPECT_EQ(manager_->getStatsRank(), 4);
    // The promotion uses up the pieces, the sixth included, so the next rank needs a full new set.
    EXPECT_EQ(play_->GetDifferentRankPowerUpsCollected(), 0);
    EXPECT_EQ(play_->specMessageId, 10);
    EXPECT_EQ(SoundNames(), (Names{"voice_youarepromoted", "nl_pickup"}));
    EXPECT_FALSE(play_->GetRankPowerUpCollected(20));
    // 14 and 21 lie just outside the range of rank pieces; asking about them must answer false.
    EXPECT_FALSE(play_->GetRankPowerUpCollected(14));
    EXPECT_FALSE(play_->GetRankPowerUpCollected(21));

    // At rank 11 the pieces stay collected.
    ResetScoring();
    // 11 is the highest rank. A complete set then gives no promotion and no special message, and
    // the pieces are not used up.
    manager_->setStatsRank(11);
    for (int kind = 15; kind <= 20; ++kind) play_->OnAcquirePowerUp(kind);
    EXPECT_EQ(manager_->getStatsRank(), 11);
    EXPECT_EQ(play_->GetDifferentRankPowerUpsCollected(), 6);
    EXPECT_EQ(play_->specMessageId, 0);
    // From rank 10 the last promotion.
    ResetScoring();
    manager_->setStatsRank(10);
    for (int kind = 15; kind <= 20; ++kind) play_->OnAcquirePowerUp(kind);
    EXPECT_EQ(manager_->getStatsRank(), 11);
}

TEST_F(ScoringTest, KillsCountAndScoreByKind) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    struct Case {
        int kind;
        // 0 for the alien ship, the two mini-bosses and the boss: they raise the total of kills
        // but not the regular count.
        int regular;  // counts as a regular kill
        Causes causes;
    };
    // A mini-boss scores twice, first a fixed 10000 under its own cause and then its kill points.
    const Case cases[] = {
        {kinds::kAlienShip, 0, {{Cause::kScoreKill, 1000}}},
        {kinds::kStranger, 1, {{Cause::kScoreKill, 100}}},
        {8, 1, {{Cause::kScoreKill, 80}}},
        {kinds::kEnemy8, 1, {{Cause::kScoreKill, 200}}},
        {kinds::kEnemy1b, 0, {{Cause::kScoreMiniBoss, 10000}, {Cause::kScoreKill, 1000}}},
        {kinds::kEnemy8b, 0, {{Cause::kScoreMiniBoss, 10000}, {Cause::kScoreKill, 8000}}},
        {kinds::kBoss1 + 2, 0, {{Cause::kScoreKill, 300000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetScoring();
        // ResetScoring does not set these itself, so they are zeroed here. The overall kill
        // statistic keeps running, so it is compared with the value saved before the kill.
        play_->levelEnemiesKilled = play_->levelRegularKilled = 0;
        const int killed = play_->statsEnemiesKilled;
        Enemy* enemy = EnemyAt(c.kind, 300.0f, 600.0f);
        play_->OnKilledEnemy(enemy);
        EXPECT_EQ(play_->levelEnemiesKilled, 1);
        EXPECT_EQ(play_->statsEnemiesKilled, killed + 1);
        EXPECT_EQ(play_->levelRegularKilled, c.regular);
        EXPECT_EQ(ledger_.Causes(), c.causes);
        // The kill entry is the last one, also after a mini-boss bonus, and it names the enemy
        // that was destroyed.
        EXPECT_EQ(ledger_.entries.back().source, enemy);
        // Ties the score to the ledger: points that reached the score without being recorded, or
        // the reverse, would show as a difference.
        EXPECT_EQ(play_->score, static_cast<int>(ledger_.Sum()));
    }
}

TEST_F(ScoringTest, TheKamikazeChainBonusComesAtExactlyTheFifthChainedKill) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    for (const bool waveActive : {false, true}) {
        SCOPED_TRACE(waveActive);
        ResetScoring();
        // The chain counts only on level 13, for divers with move type 7 whose side equals the
        // current wave minus one, here 4 - 1 = 3.
        play_->currentLevel = 13;
        play_->currentWave = 4;
        play_->chainKills = 0;
        play_->chainBonusCount = 2;
        play_->kamikazeWaveActive = waveActive;
        // Seven kills, two more than needed, show that the bonus comes at the fifth and is not
        // paid again at the sixth and seventh.
        for (int i = 0; i < 7; ++i) {
            Enemy* diver = EnemyAt(kinds::kEnemy1, 100.0f + 50.0f * i, 600.0f);
            diver->moveType = 7;
            diver->moveSide = 3;  // the wave the director started last
            play_->OnKilledEnemy(diver);
            if (i == 3) {
                // Four kills have given four entries, so nothing extra was paid before the fifth.
                EXPECT_EQ(ledger_.entries.size(), 4u);
            }
        }
        EXPECT_EQ(play_->chainKills, 7);
        EXPECT_EQ(play_->chainBonusCount, 3);
        int chains = 0;
        for (const Ledger::Entry& e : ledger_.entries) {
            if (e.cause != Cause::kScoreChain) continue;
            ++chains;
            // One chain bonus takes the count from 2 to 3 and pays 3000, or 4000 while the
            // kamikaze wave is active.
            EXPECT_EQ(e.points, 3000 + (waveActive ? 1000 : 0));
        }
        EXPECT_EQ(chains, 1);
        // Entries 0 to 3 are the first four kills, so the bonus at index 4 is recorded ahead of
        // the fifth kill's own points.
        EXPECT_EQ(ledger_.entries[4].cause, Cause::kScoreChain);
    }
    // Not on other levels, not of another wave, not of another move.
    struct Miss {
        int level, side, move;
    };
    // Each entry differs from the matching set 13, 3, 7 in exactly one value, so one missing
    // condition in the chain rule fails one entry.
    for (const Miss& m : {Miss{12, 3, 7}, Miss{13, 2, 7}, Miss{13, 3, 6}}) {
        ResetScoring();
        play_->currentLevel = m.level;
        play_->currentWave = 4;
        play_->chainKills = 0;
        for (int i = 0; i < 5; ++i) {
            Enemy* diver = EnemyAt(kinds::kEnemy1, 100.0f + 50.0f * i, 600.0f);
            diver->moveType = static_cast<uint16_t>(m.move);
            diver->moveSide = static_cast<int16_t>(m.side);
            play_->OnKilledEnemy(diver);
        }
        EXPECT_EQ(play_->chainKills, 0);
    }
}

TEST_F(ScoringTest, WinningTheDuelScoresItsPointsTimesTheWinsInARow) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->currentLevel = -102;
    play_->duelOver = false;
    play_->duelLaserCharging = true;
    // The win is counted before it is scored: 2 becomes 3, the points are 3 times 1000000, and the
    // multiplier 2 makes the score 6000000.
    manager_->setSaveStatsSpaceDuelWinsInRow(2);
    Enemy* duel = EnemyAt(kinds::kSpaceDuel, 384.0f, 700.0f);
    play_->OnKilledEnemy(duel);
    EXPECT_EQ(manager_->getSaveStatsSpaceDuelWinsInRow(), 3);
    EXPECT_TRUE(play_->duelOver);
    EXPECT_FALSE(play_->duelLaserCharging);
    EXPECT_FALSE(play_->spaceDuelLaserActive);
    EXPECT_EQ(ledger_.Causes(), (Causes{{Cause::kScoreKill, 3000000}}));
    EXPECT_EQ(play_->score, 6000000);

    // A run of wins too long for the points is held at the int limit, and so is the score.
    manager_->setSaveStatsSpaceDuelWinsInRow(INT_MAX);
    // The state is not reset in between, so this win adds to a score of 6000000 and must stop at
    // INT_MAX instead of wrapping to a negative number. The win counter must not wrap either.
    Enemy* next = EnemyAt(kinds::kSpaceDuel, 384.0f, 700.0f);
    play_->OnKilledEnemy(next);
    EXPECT_EQ(manager_->getSaveStatsSpaceDuelWinsInRow(), INT_MAX);
    EXPECT_EQ(play_->score, INT_MAX);
}

TEST_F(ScoringTest, AddedPointsShowGroupedInThreesAfterTheMultiplier) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    struct Case {
        int points, multiplier;
        const char* text;
    };
    // The values sit around the grouping boundary: 999 gets no dot, 1000 gets one, and 4000000
    // gets two. Grouping follows the multiplied value, so 100000 at multiplier 2 reads 200.000.
    const Case cases[] = {
        {500, 1, "+500 BONUS POINTS"},        {1000, 1, "+1.000 BONUS POINTS"},
        {25000, 1, "+25.000 BONUS POINTS"},   {999, 1, "+999 BONUS POINTS"},
        {100000, 2, "+200.000 BONUS POINTS"}, {1000000, 4, "+4.000.000 BONUS POINTS"}};
    for (const Case& c : cases) {
        ResetScoring();
        play_->scoreMultiplier = c.multiplier;
        play_->AddScore(c.points, true);
        EXPECT_EQ(play_->score, c.points * c.multiplier);
        EXPECT_EQ(play_->gameMessageId, 7);
        EXPECT_STREQ(play_->gameMessageText, c.text);
    }
    // Without the popup nothing is shown.
    ResetScoring();
    play_->AddScore(700, false);
    // The multiplier applies without the popup as well: 700 times 2.
    EXPECT_EQ(play_->score, 1400);
    EXPECT_EQ(play_->gameMessageId, 0);
    // A sum beyond an int stays at the bound.
    ResetScoring();
    // Only 647 below the int limit, while the points come to 2000 after the multiplier.
    play_->score = 2147483000;
    play_->AddScore(1000, false);
    EXPECT_EQ(play_->score, 2147483647);
}

TEST_F(ScoringTest, TheSpecialWeaponFiresOnlyWhenArmed) {
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    // Type 0 means that nothing is armed. The call must then leave the adrenaline at 7 instead of
    // spending it.
    play_->adrenalineScore = 7;
    play_->playerSpecMissileType = 0;
    play_->OnUseSpecMissile();
    EXPECT_EQ(play_->adrenalineScore, 7);
    for (const int type : {1, 2, 3, 4}) {
        // Firing sets both the adrenaline and the type back to 0, so they are armed again for each
        // type.
        play_->adrenalineScore = 10;
        play_->specVolleyActive = false;
        play_->playerSpecMissileType = type;
        play_->OnUseSpecMissile();
        // The radial blast flag is not cleared between passes, so type 2 also checks that firing
        // another weapon switches off the blast armed by type 1. Types 2 and 3 leave both flags
        // off.
        EXPECT_EQ(play_->radialBlastArmed, type == 1);
        EXPECT_EQ(play_->specVolleyActive, type == 4);
        EXPECT_EQ(play_->adrenalineScore, 0);
        EXPECT_EQ(play_->playerSpecMissileType, 0);
    }
    // Type 4 has to stay last in the list: it is the one that starts the volley whose position is
    // compared here with the ship's.
    EXPECT_FLOAT_EQ(play_->specVolleyX, ShipX());
}

}  // namespace
}  // namespace playtest
