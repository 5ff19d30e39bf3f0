// The level change on its own: the grades and their points from the counters of the level
// just finished, the replay and its price, the special levels drawn in, the end of an
// invasion, and the start of a new game.
#include <map>
#include <set>

#include "game/objects/BackgroundLayer.h"
#include "tests/play/LevelTestSupport.h"

namespace playtest {
namespace {

// Drives GotoNextLevel, NewGame and ResetPlayer directly instead of playing whole levels, and
// checks what they leave in the play layer, the manager and the store. Most tests choose a
// finished level by writing currentLevel, some calling GotoNextLevel(true, false) to set it up
// without moving on, and GotoNextLevel(false, false) then grades it and picks the next. Counters
// have to be written after the set-up call and before the finishing one. One play layer serves all
// the cases of a test, so each case writes again the state it depends on.
class LevelChangeTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be asked for here before the game is started.
        if (IsSkipped() || HasFatalFailure()) return;
        StartPlaying();
        KeepStoreInMemory();
    }
};

// A finished level with its counters, and what its change gives.
struct GradeCase {
    const char* name;
    int level;
    // Invasions already destroyed, so 2 means the game is in its third.
    int invasions;
    int killed, total;
    // Only the storm levels (5, 15, 25, 35) are graded by this pair; the other levels go by killed
    // and total.
    int stormKilled, stormTotal;
    int deaths;
    int streak;
    int bonusPerfects;
    int lives;
    // Expected.
    int grade;
    // The gain in score, compared only when play goes on after the change.
    int points;
    int streakAfter;
    int livesAfter;
    // True when the change leaves currentLevel where it was. In these rows that is free in the
    // first invasion and costs a life in later ones.
    bool replayed;
    int state;
};

// The grade bounds are strict: 76 percent earns grade 2, 75 earns 0. A level is replayed below 10
// + 5 * invasions percent, so after two invasions 19 fails and 20 passes. With 500000000 invasions
// that product no longer fits a 32-bit int, yet the limit must still be 50. A perfect level gives
// grade 6 + streak, and the fifth in a row (grade 10) sets the streak back to 0. A bonus level
// gives 500 per percent plus a step for perfects in a row: 100 * 500 + 50000 = 100000 for the
// third.
const GradeCase kGradeCases[] = {
    // name, level, i, killed/total, storm, deaths, streak, bonus perfects, lives;
    //   grade, points, streak after, lives after, replayed, play state
    {"80 percent", 2, 0, 8, 10, 0, 0, 0, 0, 0, 3, 2, 1000, 0, 3, false, 3},
    {"96 percent", 2, 0, 96, 100, 0, 0, 0, 3, 0, 3, 4, 3000, 0, 3, false, 3},
    {"86 percent", 2, 0, 86, 100, 0, 0, 0, 0, 0, 3, 3, 2000, 0, 3, false, 3},
    {"76 percent", 2, 0, 76, 100, 0, 0, 0, 0, 0, 3, 2, 1000, 0, 3, false, 3},
    {"75 percent", 2, 0, 75, 100, 0, 0, 0, 0, 0, 3, 0, 0, 0, 3, false, 3},
    {"9 percent, first invasion", 2, 0, 9, 100, 0, 0, 0, 2, 0, 3, 1, 0, 0, 3, true, 3},
    {"10 percent, first invasion", 2, 0, 10, 100, 0, 0, 0, 0, 0, 3, 0, 0, 0, 3, false, 3},
    {"19 percent, third invasion", 2, 2, 19, 100, 0, 0, 0, 0, 0, 3, 1, 0, 0, 2, true, 3},
    {"20 percent, third invasion", 2, 2, 20, 100, 0, 0, 0, 0, 0, 3, 0, 0, 0, 3, false, 3},
    // The threshold stops at 50 percent, however many invasions a game has had.
    {"49 percent, a far later invasion", 2, 500000000, 49, 100, 0, 0, 0, 0, 0, 3, 1, 0, 0, 2, true,
     3},
    {"50 percent, a far later invasion", 2, 500000000, 50, 100, 0, 0, 0, 0, 0, 3, 0, 0, 0, 3, false,
     3},
    {"no counted enemy", 2, 0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 3, false, 3},
    {"perfect, streak 0", 2, 0, 7, 7, 0, 0, 0, 0, 0, 3, 6, 5000, 1, 3, false, 3},
    {"perfect, streak 1", 2, 0, 7, 7, 0, 0, 0, 1, 0, 3, 7, 10000, 2, 3, false, 3},
    {"perfect, streak 2", 2, 0, 7, 7, 0, 0, 0, 2, 0, 3, 8, 25000, 3, 3, false, 3},
    {"perfect, streak 3", 2, 0, 7, 7, 0, 0, 0, 3, 0, 3, 9, 50000, 4, 3, false, 3},
    {"perfect, streak 4", 2, 0, 7, 7, 0, 0, 0, 4, 0, 3, 10, 100000, 0, 3, false, 3},
    {"perfect with a loss", 2, 0, 7, 7, 0, 0, 1, 2, 0, 3, 5, 4000, 0, 3, false, 3},
    {"third perfect bonus level", -2, 0, 12, 12, 0, 0, 0, 3, 2, 3, -1, 100000, 3, 3, false, 3},
    {"half a bonus level", -4, 0, 6, 12, 0, 0, 0, 2, 4, 3, -1, 25000, 2, 3, false, 3},
    {"an empty bonus level", -6, 0, 0, 0, 0, 0, 0, 0, 3, 3, -1, 0, 0, 3, false, 3},
    {"a boss level", -1, 0, 1, 1, 0, 0, 0, 3, 0, 3, 0, 0, 0, 3, false, 3},
    {"a storm of nothing", 5, 0, 0, 0, 0, 0, 0, 2, 0, 3, 0, 0, 0, 3, false, 3},
    {"a storm cleared", 15, 0, 3, 9, 40, 40, 0, 0, 0, 3, 6, 5000, 1, 3, false, 3},
    {"19 of 20 storm meteors", 25, 0, 0, 0, 19, 20, 0, 0, 0, 3, 3, 2000, 0, 3, false, 3},
    {"half a storm", 35, 3, 0, 0, 10, 20, 0, 0, 0, 3, 0, 0, 0, 3, false, 3},
    // Last: the game ends (its final bonus goes to the score).
    {"a replay on the last life", 12, 1, 0, 10, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, true, 4},
};

TEST_F(LevelChangeTest, GradesAndPointsFollowTheFinishedLevelsCounters) {
    for (const GradeCase& c : kGradeCases) {
        SCOPED_TRACE(c.name);
        play_->currentLevel = c.level;
        play_->currentLevelBackup = c.level;
        play_->invasionsDestroyed = c.invasions;
        play_->GotoNextLevel(true, false);  // the level's set-up, then its counters
        play_->levelEnemiesKilled = static_cast<int16_t>(c.killed);
        play_->levelEnemiesTotal = static_cast<int16_t>(c.total);
        play_->stormDestroyed = static_cast<int16_t>(c.stormKilled);
        play_->stormTotal = static_cast<int16_t>(c.stormTotal);
        play_->levelDeaths = c.deaths;
        play_->perfectStreak = c.streak;
        play_->statsBonusLevelPerfects = c.bonusPerfects;
        play_->numLives = c.lives;
        play_->score = 1000000;
        // Grading starts from a running game in every row, whatever state the row before or the
        // set-up call left.
        play_->playState = PlayLayer::kStatePlaying;
        const int played = play_->statsTotalLevelsPlayed;
        play_->GotoNextLevel(false, false);
        EXPECT_EQ(play_->levelGrade, c.grade);
        if (c.state == PlayLayer::kStatePlaying) {
            EXPECT_EQ(play_->score - 1000000, c.points);
        }
        EXPECT_EQ(play_->perfectStreak, c.streakAfter);
        EXPECT_EQ(play_->numLives, c.livesAfter);
        // Only staying or leaving is compared, not the exact next number, because in the rows with
        // earlier invasions a special level may be drawn in place of the next regular one.
        EXPECT_EQ(play_->currentLevel == c.level, c.replayed);
        EXPECT_EQ(play_->playState, c.state);
        // A replay and a change that ends the game count as a level played too.
        EXPECT_EQ(play_->statsTotalLevelsPlayed, played + 1);
        if (c.state == PlayLayer::kStateGameOver) {
            // No game without lives: the game is over and no longer saved.
            EXPECT_FALSE(manager_->getSaveGameValid());
        } else {
            EXPECT_EQ(Store()->getIntegerForKey("SaveCurrentLevel", 0), play_->currentLevel);
        }
    }
}

// Kills through the death path: on an ordinary level only the enemies counted in the total
// count as kills (no meteor of variant 0, no magma), so clearing the field is perfect; a storm
// counts every meteor it sends and every one killed, of either variant.
TEST_F(LevelChangeTest, KillsCountWhereTheirEnemiesCountedAndAStormCountsItsMeteors) {
    // OnDead does the counting. The dead flag is set as well because the storm loop below goes by
    // it to take each meteor only once.
    auto kill = [](Enemy* enemy) {
        enemy->OnDead();
        enemy->dead = true;
    };
    // With the director off and the field emptied, the counters should reflect just the five
    // enemies created here. The storm half turns it on again, since there the level itself has to
    // send the meteors.
    play_->levelDirectorOff = true;
    play_->FreeAllObjects(true);
    play_->currentLevel = play_->currentLevelBackup = 7;
    play_->GotoNextLevel(true, false);
    const int spawns[][2] = {{kinds::kMeteor, 0},
                             {kinds::kMagma, 0},
                             {kinds::kMeteor, 1},
                             {kinds::kEnemy1, 0},
                             {kinds::kEnemy1 + 2, 0}};
    for (const auto& spawn : spawns) {
        Enemy* enemy = play_->CreateEnemy(spawn[0], spawn[1]);
        ASSERT_NE(enemy, nullptr);
        kill(enemy);
    }
    EXPECT_EQ(play_->levelEnemiesTotal, 3);
    EXPECT_EQ(play_->levelEnemiesKilled, 3);
    play_->perfectStreak = 0;
    play_->GotoNextLevel(false, false);
    // Three of three with no streak is grade 6, although five enemies died.
    EXPECT_EQ(play_->levelGrade, 6);

    play_->FreeAllObjects(true);
    play_->levelDirectorOff = false;
    play_->currentLevel = play_->currentLevelBackup = 25;
    play_->GotoNextLevel(true, false);
    int meteors = 0;
    int counted = 0;
    // Twenty seconds of play at 60 frames a second.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Invulnerable();
        StepFast();
        // The link to the next node is read after the kill, so this loop relies on OnDead leaving
        // the enemy in the list.
        for (auto* n = play_->liveEnemies.head; n; n = n->next) {
            Enemy* enemy = n->value;
            // A killed meteor can still be in the list on later frames, and escorts are passed
            // over so that they add nothing to levelEnemiesKilled.
            if (enemy->type != kinds::kMeteor || enemy->dead || enemy->trashed) continue;
            ++meteors;
            counted += enemy->countedForLevel ? 1 : 0;
            kill(enemy);
        }
    }
    // A level change during the run would have put the counters below on another level.
    ASSERT_EQ(play_->currentLevel, 25);
    EXPECT_GT(meteors, 10);
    EXPECT_LT(counted, meteors);  // variant 0 among them
    EXPECT_EQ(play_->stormTotal, meteors);
    EXPECT_EQ(play_->stormDestroyed, meteors);
    EXPECT_EQ(play_->levelEnemiesKilled, counted);  // the escorts live on
    // An earlier streak would raise the grade above 6 and a death would lower it to 5, so both are
    // cleared before the storm is graded.
    play_->perfectStreak = 0;
    play_->levelDeaths = 0;
    play_->GotoNextLevel(false, false);
    // Perfect with escorts still alive, because a storm is graded by stormDestroyed against
    // stormTotal.
    EXPECT_EQ(play_->levelGrade, 6);
}

TEST_F(LevelChangeTest, SpecialLevelsAreDrawnOnlyAfterRegularLevelsAndTheDuelOnlyLate) {
    std::map<int, std::set<int>> drawn;  // finished level -> special levels that followed
    int specials = 0;
    int changes = 0;
    for (int invasion = 0; invasion <= 1; ++invasion) {
        // The list straddles the limits, 4 and 5 for the first invasion and 20 and 21 for the
        // duel, and adds levels after which nothing may be drawn: a boss, a bonus level and the
        // two numbers between stages.
        for (int level : {1, 4, 5, 12, 20, 21, 33, 40, -1, -2, -999, -9999}) {
            for (int seed = 1; seed <= 16; ++seed) {
                // Mixing the level into the seed gives each level its own repeatable draws.
                srand48(seed * 7919 + level);
                play_->invasionsDestroyed = invasion;
                play_->currentLevel = level;
                // Level -999 takes its successor from the backup, and -2 there leads on to 11.
                play_->currentLevelBackup = level == -999 ? -2 : level;
                // With no counted enemy an ordinary level is not replayed, so the change moves on.
                play_->levelEnemiesTotal = play_->levelEnemiesKilled = 0;
                play_->GotoNextLevel(false, false);
                ++changes;
                const int now = play_->currentLevel;
                if (now < -99 && now > -103) {
                    ++specials;
                    drawn[level].insert(now);
                    EXPECT_EQ(play_->currentLevelBackup, level);
                    EXPECT_EQ(play_->adrenalineScore, 0);
                    // Leaving it goes on after the level it interrupted, with no new draw.
                    play_->GotoNextLevel(false, false);
                    // Level 12 goes on to 13, while a tenth level goes to its boss: 20 gives -(20
                    // / 10) * 2 + 1 = -3.
                    const int after = level % 10 == 0 ? -(level / 10) * 2 + 1 : level + 1;
                    EXPECT_EQ(play_->currentLevel, after) << "after " << level;
                }
            }
        }
    }
    // The loops make 2 * 12 * 16 = 384 changes, so at least 20 special levels must turn up;
    // otherwise the checks inside the branch would prove little.
    EXPECT_GT(specials, changes / 20);
    for (const auto& [level, kinds] : drawn) {
        SCOPED_TRACE(level);
        EXPECT_GE(level, 1);
        if (level <= 20) {
            EXPECT_EQ(kinds.count(-102), 0u);
        }
    }
    EXPECT_TRUE(drawn.count(21) || drawn.count(33) || drawn.count(40));
}

TEST_F(LevelChangeTest, TheFirstInvasionDrawsNothingBeforeLevelFive) {
    for (int seed = 1; seed <= 80; ++seed) {
        srand48(seed);
        play_->invasionsDestroyed = 0;
        // The finished level runs through 1 to 4, twenty seeds each. Seed 7 finishes level 4 and
        // must arrive at 5.
        play_->currentLevel = 1 + seed % 4;
        play_->GotoNextLevel(false, false);
        EXPECT_EQ(play_->currentLevel, 2 + seed % 4);
    }
}

TEST_F(LevelChangeTest, AnInvasionEndsWithTheBestScoreKeptOnlyWhenBeaten) {
    // The invasion scores 1300000 - 1000000 = 300000, which leaves a best of 500000 alone and
    // replaces one of 200000.
    for (int best : {500000, 200000}) {
        SCOPED_TRACE(best);
        manager_->setStatsHighestInvasionScore(best);
        play_->invasionsDestroyed = 2;
        play_->currentLevel = -8;
        play_->GotoNextLevel(true, false);
        play_->statsInvasionStartScore = 1000000;
        play_->score = 1300000;
        // An empty bonus level adds no points, so the score at the end of the invasion is exactly
        // the one set above.
        play_->levelEnemiesTotal = 0;
        play_->GotoNextLevel(false, false);
        EXPECT_EQ(play_->currentLevel, -9999);
        EXPECT_EQ(play_->invasionsDestroyed, 3);
        EXPECT_EQ(manager_->getStatsHighestInvasionScore(), std::max(best, 300000));
        // The next invasion is measured from the score reached here.
        EXPECT_EQ(play_->statsInvasionStartScore, 1300000);
        play_->GotoNextLevel(false, false);
        EXPECT_EQ(play_->currentLevel, -999);
        play_->GotoNextLevel(false, false);
        EXPECT_EQ(play_->currentLevel, 1);
        EXPECT_EQ(manager_->backgroundLayer->targetStage, 1);
    }
}

TEST_F(LevelChangeTest, ANewGameStartsAtLevelOneSavedWithThreeLivesAndNoWeapons) {
    // Something of an earlier game everywhere.
    play_->numLives = 1;
    play_->playerFireLevel = 4;
    play_->playerSpeedLevel = 2;
    play_->score = 12345;
    play_->scoreMultiplier = 4;
    play_->playerAltWeapon = 3;
    play_->playerAltWeaponAmmo = 1;
    play_->playerHasBonusWeapon = 0;
    play_->playerShieldMode = 2;
    play_->invasionsDestroyed = 2;
    play_->statsPerfects = 9;
    play_->secretShieldFound = 1;
    manager_->setEarnLifeAlreadyUsed(true);
    manager_->backgroundLayer->targetStage = 3;
    play_->NewGame();
    EXPECT_EQ(play_->numLives, 3);
    EXPECT_EQ(play_->playerFireLevel, 1);
    EXPECT_EQ(play_->playerSpeedLevel, 0);
    EXPECT_EQ(play_->score, 0);
    EXPECT_EQ(play_->scoreMultiplier, 1);
    // Ammunition starts full even though no alternate weapon is held.
    EXPECT_EQ(play_->playerAltWeaponAmmo, 5);
    EXPECT_EQ(play_->playerAltWeapon, 0);
    EXPECT_EQ(play_->playerHasBonusWeapon, -1);
    EXPECT_EQ(play_->playerShieldMode, 0);
    EXPECT_EQ(play_->invasionsDestroyed, 0);
    EXPECT_EQ(play_->statsPerfects, 0);
    EXPECT_EQ(play_->secretShieldFound, 0);
    EXPECT_EQ(play_->playState, PlayLayer::kStateStory);
    EXPECT_EQ(play_->currentLevel, 1);
    // Leaving level 0 for level 1 counts as one level played, so a new game starts at 1, not 0.
    EXPECT_EQ(play_->statsTotalLevelsPlayed, 1);
    EXPECT_FALSE(manager_->getEarnLifeAlreadyUsed());
    EXPECT_EQ(manager_->backgroundLayer->targetStage, 1);
    EXPECT_EQ(Store()->getIntegerForKey("SaveCurrentLevel", 0), 1);
    EXPECT_TRUE(Store()->getBoolForKey("SaveGameValid", false));
    EXPECT_EQ(SavedGameMismatches(), "");
}

// A death's losses by the secrets found: the secret of the fire level the ship has keeps it.
TEST_F(LevelChangeTest, ADeathCostsAFireLevelUnlessItsSecretIsFound) {
    // The fire level before a death, the secrets found, the level it happens on and the fire level
    // left. A secret for another level does not help: fire 3 with only the double found drops to
    // 2, and fire 4 with only the triple drops to 3. Level 1 is the floor.
    struct Case {
        int fire;
        int doubleFound, tripleFound, quadFound, upgradeFound;
        int level;
        int fireAfter;
    };
    const Case cases[] = {
        {3, 0, 1, 0, 0, 7, 3}, {3, 1, 0, 0, 0, 7, 2},    {2, 1, 0, 0, 0, 7, 2},
        {4, 0, 0, 1, 0, 7, 4}, {4, 0, 1, 0, 0, 7, 3},    {2, 0, 0, 0, 1, 7, 2},
        {1, 0, 0, 0, 0, 7, 1}, {3, 0, 0, 0, 0, -102, 3},
    };
    for (const Case& c : cases) {
        // Fire 3 on level 7 shows as 307, and fire 3 in the duel as 198.
        SCOPED_TRACE(c.fire * 100 + c.level);
        play_->currentLevel = c.level;
        play_->playerFireLevel = c.fire;
        // Each reset lowers the speed and takes the bonus weapon outside the duel, so both are
        // given back for every case.
        play_->playerSpeedLevel = 2;
        play_->playerHasBonusWeapon = 0;
        play_->secretDoubleFireFound = c.doubleFound;
        play_->secretTripleFireFound = c.tripleFound;
        play_->secretQuadFireFound = c.quadFound;
        play_->secretUpgradeFireFound = c.upgradeFound;
        play_->ResetPlayer(false);
        EXPECT_EQ(play_->playerFireLevel, c.fireAfter);
        // The duel keeps everything.
        EXPECT_EQ(play_->playerSpeedLevel, c.level == -102 ? 2 : 1);
        // Weapon 0 is a real bonus weapon; -1 stands for none.
        EXPECT_EQ(play_->playerHasBonusWeapon, c.level == -102 ? 0 : -1);
    }
}

}  // namespace
}  // namespace playtest
