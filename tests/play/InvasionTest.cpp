// A whole invasion of 40 levels and into the next, on the real platform layer at 1/60 s with
// a seeded generator, driven by the test-only hooks (every counted enemy killed through the
// normal death path, an invulnerable ship that does not fire): the exact level sequence, the
// grades and bonuses of every level change, the saved game after each, then game over once
// with the lifetime statistics and the high score.
#include <algorithm>
#include <chrono>
#include <vector>

#include "game/objects/BackgroundLayer.h"
#include "platform/label/Label.h"
#include "tests/play/LevelTestSupport.h"

namespace playtest {
namespace {

bool IsSpecial(int level) { return level >= -102 && level <= -100; }
bool IsBonus(int level) { return level == -2 || level == -4 || level == -6 || level == -8; }
bool IsStorm(int level) { return level == 5 || level == 15 || level == 25 || level == 35; }

// The sequence without special levels, written out: level -> the next, the transition by the
// level it follows.
int Next(int level, int backup) {
    if (level >= 1 && level <= 40 && level % 10 != 0) return level + 1;
    if (level == 0) return 1;
    if (level == 10 || level == 20 || level == 30 || level == 40) return -(level / 10) * 2 + 1;
    if (level == -1 || level == -3 || level == -5 || level == -7) return level - 1;
    if (level == -2 || level == -4 || level == -6) return -999;
    if (level == -8) return -9999;
    if (level == -9999) return -999;
    if (level == -999) return backup == -2 ? 11 : backup == -4 ? 21 : backup == -6 ? 31 : 1;
    return level;
}

int Stage(int level, int backup) {
    if (IsSpecial(level)) level = backup;
    if (level == -999) level = Next(-999, backup);
    if (level == -9999) return 4;
    if (level >= 1 && level <= 40) return (level + 9) / 10;
    if (level <= -1 && level >= -8) return (1 - level) / 2;
    return 0;
}

// What a level change is expected to give, from the counters just before it: the grade, the
// points (no multiplier) and the streak after it.
struct Grade {
    int grade;
    int points;
    int streak;
    int bonusPerfects;
};

Grade Expect(int level, int killed, int total, int stormKilled, int stormTotal, int deaths,
             int streak, int bonusPerfects, int invasions) {
    if (IsBonus(level)) {
        const int percent =
            total < 1 ? 0 : static_cast<int>(std::min(100.0, 100.0 * killed / total));
        const int perfects = total >= 1 && killed >= total ? bonusPerfects + 1 : 0;
        const int ladder[] = {0,      10000,   25000,   50000,   100000,  250000,
                              500000, 1000000, 2500000, 5000000, 10000000};
        return {-1, percent * 500 + ladder[std::min(perfects, 10)], streak, perfects};
    }
    if (level <= 0) return {0, 0, 0, bonusPerfects};
    const int k = IsStorm(level) ? stormKilled : killed;
    const int t = IsStorm(level) ? stormTotal : total;
    if (t < 1) return {0, 0, 0, bonusPerfects};
    if (k == t) {
        if (deaths > 0) return {5, 4000, 0, bonusPerfects};
        const int points[] = {5000, 10000, 25000, 50000, 100000};
        return {6 + streak, points[streak], streak == 4 ? 0 : streak + 1, bonusPerfects};
    }
    const double percent = 100.0 * k / t;
    const int grade = percent > 95                                                      ? 4
                      : percent > 85                                                    ? 3
                      : percent > 75                                                    ? 2
                      : (!IsStorm(level) && percent < std::min(10 + 5 * invasions, 50)) ? 1
                                                                                        : 0;
    const int points[] = {0, 0, 1000, 2000, 3000};
    return {grade, points[grade], 0, bonusPerfects};
}

class InvasionTest : public LevelTest {};

TEST_F(InvasionTest, AWholeInvasionRunsInSequenceWithItsGradesAndSavesThenEndsOnce) {
    manager_->setHighScore(1);
    manager_->setStatsHighestInvasionScore(1);
    StartPlaying();
    if (HasFatalFailure() || IsSkipped()) return;
    KeepStoreInMemory();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(play_->currentLevel, 1);
    ASSERT_EQ(play_->statsTotalLevelsPlayed, 1);  // level 0 counted, saved at level 1
    EXPECT_TRUE(Store()->getBoolForKey("SaveGameValid", false));
    EXPECT_EQ(Store()->getIntegerForKey("SaveCurrentLevel", 0), 1);

    std::vector<int> regular{1};  // the sequence with the special levels left out
    std::vector<int> specials;
    std::vector<int> grades;
    int changes = 1;
    int expectAfterSpecial = 0;
    int invasionScore = -1;
    int frames = 0;
    bool stripChecked = false;
    while (!(play_->invasionsDestroyed == 1 && play_->currentLevel == 3) && frames < 250000) {
        Invulnerable();
        KillCountedEnemies();
        if (play_->currentLevel == -8) {
            // Armed to the teeth before the invasion ends: the next one starts stripped.
            play_->numLives = 5;
            play_->playerFireLevel = 4;
            play_->playerAltWeapon = 2;
            play_->playerSpecMissileType = 3;
            play_->playerSpeedLevel = 2;
            play_->playerHasBonusWeapon = 0;
        }
        const int level = play_->currentLevel;
        const int backup = play_->currentLevelBackup;
        const Grade expected =
            Expect(level, play_->levelEnemiesKilled, play_->levelEnemiesTotal,
                   play_->stormDestroyed, play_->stormTotal, play_->levelDeaths,
                   play_->perfectStreak, play_->statsBonusLevelPerfects, play_->invasionsDestroyed);
        const int scoreBefore = play_->score;
        const int playedBefore = play_->statsTotalLevelsPlayed;
        StepFast();
        ++frames;
        ASSERT_EQ(play_->playState, PlayLayer::kStatePlaying) << "frame " << frames;
        // The ranges the HUD and the ship rely on, every frame.
        ASSERT_TRUE(play_->numLives >= 0 && play_->numLives <= 5) << play_->numLives;
        ASSERT_TRUE(play_->playerFireLevel >= 1 && play_->playerFireLevel <= 4);
        ASSERT_TRUE(play_->playerSpeedLevel >= 0 && play_->playerSpeedLevel <= 2);
        ASSERT_TRUE(play_->adrenalineScore >= 0 && play_->adrenalineScore <= 10);
        ASSERT_TRUE(play_->extraLifeBoosterScore >= 0 && play_->extraLifeBoosterScore <= 4);
        ASSERT_TRUE(play_->scoreMultiplier == 1 || play_->scoreMultiplier == 2 ||
                    play_->scoreMultiplier == 4);
        ASSERT_TRUE(play_->playerAltWeaponAmmo >= 0 && play_->playerAltWeaponAmmo <= 5);
        if (play_->statsTotalLevelsPlayed == playedBefore) {
            ASSERT_EQ(play_->currentLevel, level) << "a level change that was not counted";
            continue;
        }
        ++changes;
        const int now = play_->currentLevel;
        SCOPED_TRACE("from level " + std::to_string(level) + " to " + std::to_string(now));
        ASSERT_EQ(play_->statsTotalLevelsPlayed, playedBefore + 1);

        // The grade and its points.
        EXPECT_EQ(play_->levelGrade, expected.grade);
        EXPECT_EQ(play_->score - scoreBefore, expected.points);
        EXPECT_EQ(play_->perfectStreak, expected.streak);
        EXPECT_EQ(play_->statsBonusLevelPerfects, expected.bonusPerfects);
        if (level > 0) grades.push_back(play_->levelGrade);

        // The next number: a special level only after a regular one, the duel only from 21;
        // after a special level the sequence goes on from the level it interrupted.
        if (IsSpecial(now)) {
            EXPECT_GE(level, 1);
            EXPECT_LE(level, 40);
            if (now == -102) {
                EXPECT_GT(level, 20);
            }
            if (play_->invasionsDestroyed == 0) {
                EXPECT_GE(level, 5);
            }
            specials.push_back(now);
            expectAfterSpecial = Next(level, backup);
            EXPECT_EQ(play_->currentLevelBackup, level);
        } else {
            const int next = IsSpecial(level) ? expectAfterSpecial : Next(level, backup);
            EXPECT_EQ(now, next);
            regular.push_back(now);
        }
        if (level == -8) invasionScore = scoreBefore + expected.points;
        if (now == -9999) {
            stripChecked = true;
            EXPECT_EQ(play_->invasionsDestroyed, 1);
            EXPECT_EQ(play_->numLives, 3);
            EXPECT_EQ(play_->playerFireLevel, 1);
            EXPECT_EQ(play_->playerAltWeapon, 0);
            EXPECT_EQ(play_->playerSpecMissileType, 0);
            EXPECT_EQ(play_->playerSpeedLevel, 0);
            EXPECT_EQ(play_->playerHasBonusWeapon, -1);
            EXPECT_EQ(play_->statsInvasionStartScore, play_->score);
            EXPECT_EQ(manager_->getStatsHighestInvasionScore(), invasionScore);
        }
        if (now < 0 && !IsSpecial(level) && level > 0) {
            EXPECT_EQ(play_->adrenalineScore, 0);
        }

        // The background shows the new level's stage.
        EXPECT_EQ(manager_->backgroundLayer->targetStage, Stage(now, play_->currentLevelBackup));

        // Saved at once: valid, the level, the 48 values as the members, the hash.
        EXPECT_TRUE(Store()->getBoolForKey("SaveGameValid", false));
        EXPECT_EQ(Store()->getIntegerForKey("SaveCurrentLevel", 0), now);
        EXPECT_EQ(SavedGameMismatches(), "");
        EXPECT_TRUE(StoredHashMatches());
        if (HasFailure()) return;
    }
    ASSERT_EQ(play_->invasionsDestroyed, 1) << "stuck at level " << play_->currentLevel;
    EXPECT_TRUE(stripChecked);

    std::vector<int> sequence;
    for (int l = 1; l <= 40; ++l) {
        sequence.push_back(l);
        if (l % 10 == 0) {
            sequence.push_back(-(l / 10) * 2 + 1);
            sequence.push_back(-(l / 10) * 2);
            sequence.push_back(l == 40 ? -9999 : -999);
        }
    }
    sequence.push_back(-999);
    for (int l : {1, 2, 3}) sequence.push_back(l);
    EXPECT_EQ(regular, sequence);
    EXPECT_EQ(play_->statsTotalLevelsPlayed, changes);

    // Every counted enemy died, so every regular level was perfect: the streak runs 6 to 10
    // and starts again, broken by every level that is no regular or bonus level.
    EXPECT_EQ(grades.front(), 6);
    EXPECT_NE(std::find(grades.begin(), grades.end(), 10), grades.end());

    // Game over: three deaths, one game over, the lifetime statistics and the high score.
    eng::kit::CallLog::clear();
    const int gamesBefore = manager_->getStatsTotalGamesPlayed();
    int gameOvers = 0;
    std::vector<int> lives{play_->numLives};
    while (play_->playState == PlayLayer::kStatePlaying && lives.size() < 10) {
        play_->OnPlayerDead();
        lives.push_back(play_->numLives);
        for (int i = 0; i < 150 && play_->playState == PlayLayer::kStatePlaying; ++i) StepFast();
    }
    ASSERT_EQ(play_->playState, PlayLayer::kStateGameOver);
    EXPECT_EQ(lives, (std::vector<int>{3, 2, 1, 0}));
    const int kills = play_->statsEnemiesKilled;
    const int total = play_->statsEnemiesTotal;
    const int percent = std::min(100, kills * 100 / total);
    EXPECT_EQ(play_->killPercent, percent);
    int secrets = 0;
    for (int found :
         {play_->secretDoubleFireFound, play_->secretTripleFireFound, play_->secretQuadFireFound,
          play_->secretUpgradeFireFound, play_->secretShieldFound, play_->secretBonusPointsFound})
        secrets += found != 0;
    const int bonus = percent * 100 + play_->statsPerfects * 1000 + secrets * 100000 +
                      play_->statsSpecAchievements * 10000 + 1 * 250000;
    EXPECT_EQ(play_->finalBonus, bonus);
    const int finalScore = play_->score;
    EXPECT_EQ(manager_->getHighScore(), finalScore);
    EXPECT_EQ(manager_->getHighScoreLevel(), play_->statsTotalLevelsPlayed);
    EXPECT_EQ(eng::kit::CallLog::entriesFor("GameServices.submitScore"),
              (std::vector<std::string>{"GameServices.submitScore(Highscores, " +
                                        std::to_string(finalScore) + ")"}));
    EXPECT_EQ(manager_->getStatsTotalGamesPlayed(), gamesBefore + 1);
    EXPECT_EQ(manager_->getStatsTotalKills(), kills);
    EXPECT_EQ(manager_->getStatsTotalEnemies(), total);
    EXPECT_EQ(manager_->getStatsTotalLevelsPlayed(), play_->statsTotalLevelsPlayed);
    EXPECT_EQ(manager_->getStatsHighestPointsScored(), finalScore);
    EXPECT_FALSE(Store()->getBoolForKey("SaveGameValid", true));

    // The world runs on for 3 s, then the results, once.
    for (int i = 0; i < 400; ++i) {
        const int state = play_->playState;
        StepFast();
        if (state != PlayLayer::kStateGameOver && play_->playState == PlayLayer::kStateGameOver)
            ++gameOvers;
    }
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(play_->playState, PlayLayer::kStateResults);
    EXPECT_EQ(manager_->getStatsTotalGamesPlayed(), gamesBefore + 1);
    // The results show the score as the results screen began: the 3 s of the world running on
    // may still have scored (shots hitting, bullets shot down).
    char grouped[32];
    GameManagerBase::FormatScoreText(static_cast<std::uint64_t>(play_->score), grouped,
                                     sizeof grouped);
    EXPECT_GE(play_->score, finalScore);
    EXPECT_EQ(play_->resultsLabels[PlayLayer::kResultsValueLabel + 0]->getString(),
              std::to_string(percent) + " x 100");
    EXPECT_EQ(play_->resultsLabels[PlayLayer::kResultsValueLabel + 4]->getString(), "1 x 250.000");
    EXPECT_EQ(play_->resultsLabels[PlayLayer::kResultsValueLabel + 6]->getString(), grouped);

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d frames (%.0f s of play) with %zu special levels in %.1f s\n", frames,
                frames / 60.0, specials.size(), seconds);
}

}  // namespace
}  // namespace playtest
