/*
 * Runs the step from one level to the next, with GotoNextLevel as the entry point. It has the
 * finished level graded from the kill counters, turns the grade into a replay, a game over or a
 * new currentLevel, and then lets SetUpLevel reset the shared counters and timers. Grading must
 * come before the set-up, which zeroes the counters that the grade is read from.
 * currentLevelBackup ties the special levels to the sequence: they leave it untouched, so the
 * level before them still decides the stage shown and the level that follows.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "framework/AppConfig.h"
#include "game/manager/GameManager.h"
#include "game/objects/BackgroundLayer.h"
#include "game/objects/Enemy.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"

// The level sequence and the level change: the grade and bonus of the level just finished,
// the next level number (with the special levels drawn in), the save, and the set-up of every
// member the level director and the wave scripts read. Units: seconds, points.

namespace {

GameManager* Manager() { return GameManager::Singleton; }

// Points held at the int limit instead of wrapping (the score's sum is held there too).
int Points(long long points) {
    // The minimum is taken in 64 bits, before the cast, so an oversized sum is cut rather than
    // wrapped. There is no lower limit.
    return static_cast<int>(std::min(points, static_cast<long long>(INT_MAX)));
}

// Points of a bonus level's perfect run by how many bonus levels in a row were perfect (1 to
// 10 and more).
constexpr int kBonusPerfectPoints[] = {0,      10000,   25000,   50000,   100000,  250000,
                                       500000, 1000000, 2500000, 5000000, 10000000};

// A perfect level without a ship loss, by the streak before it: grade and points.
struct StreakStep {
    int grade;
    int points;
};
// Indexed by perfectStreak as it was before the level, 0 to 4; GradeFinishedLevel checks that
// range before it reads a row.
constexpr StreakStep kStreakSteps[] = {{6, 5000}, {7, 10000}, {8, 25000}, {9, 50000}, {10, 100000}};

// Points of the grades 0-5 (added without the multiplier); grades 6-10 carry their streak
// points instead, grade 1 replays the level.
constexpr int kGradePoints[] = {0, 0, 1000, 2000, 3000, 4000};

// The per-level parameters of the set-up. A scheduled power-up of kind `kind` drops `delay` +
// `delayRandom` x r seconds after the level's start; with `altChance` > 0 the kind is `kind`
// when a draw of 100 is below `altChance`, else `altKind`.
struct LevelParams {
    int level;
    float introDelay;
    float waveInterval;
    float timedPowerUpInterval;
    int kind;  // -1 none
    // Read only when altChance is above 0, so -1 here never becomes a scheduled kind by itself.
    int altKind;
    int altChance;
    float delay;
    float delayRandom;
    bool alarm;  // "alarm" plays at the set-up
};

constexpr LevelParams kDefaultParams = {0, 0.0f, 1.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false};

// Every level with parameters other than the default row above.
constexpr LevelParams kLevelParams[] = {
    {-100, 1.5f, 2.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-101, 1.5f, 2.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-102, 1.5f, 2.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-2, 1.5f, 3.0f, 15.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-4, 1.5f, 3.0f, 15.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-6, 1.5f, 3.0f, 15.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-8, 1.5f, 3.0f, 15.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-1, 1.5f, 1.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-3, 1.5f, 1.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-5, 1.5f, 1.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {-7, 1.5f, 1.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, true},
    {5, 1.5f, 1.0f, 3.0f, 9, -1, 0, 5.0f, 4.0f, true},
    {15, 1.5f, 1.0f, 3.0f, 9, -1, 0, 5.0f, 4.0f, true},
    {25, 1.5f, 1.0f, 3.0f, 9, -1, 0, 5.0f, 4.0f, true},
    {35, 1.5f, 1.0f, 3.0f, 9, -1, 0, 5.0f, 4.0f, true},
    {1, 0.0f, 1.4f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {2, 0.0f, 0.5f, 12.0f, 3, -1, 0, 2.0f, 2.0f, false},
    {4, 0.0f, 1.2f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {6, 0.0f, 1.0f, 12.0f, 3, 4, 89, 3.0f, 2.0f, false},
    {7, 0.0f, 0.7f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {11, 0.0f, 0.7f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {12, 0.0f, 0.7f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {8, 0.0f, 0.9f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {13, 0.0f, 1.0f, 12.0f, 9, -1, 0, 12.0f, 3.0f, false},
    {14, 0.0f, 0.8f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {17, 0.0f, 1.1f, 10.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {18, 0.0f, 3.8f, 10.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {19, 0.0f, 1.8f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {21, 0.0f, 1.9f, 12.0f, 9, -1, 0, 15.0f, 5.0f, false},
    {22, 0.0f, 1.7f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {24, 0.0f, 1.7f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {27, 0.0f, 1.7f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {38, 0.0f, 1.7f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {26, 0.0f, 1.7f, 12.0f, 9, -1, 0, 15.0f, 5.0f, false},
    {28, 0.0f, 1.5f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {39, 0.0f, 1.5f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {29, 0.0f, 2.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {32, 0.0f, 2.0f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {31, 0.0f, 1.0f, 12.0f, 9, -1, 0, 7.0f, 5.0f, false},
    {34, 0.0f, 2.5f, 12.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {36, 0.0f, 1.0f, 10.0f, 9, -1, 0, 5.0f, 5.0f, false},
    {37, 0.0f, 1.5f, 10.0f, -1, -1, 0, 0.0f, 0.0f, false},
    {40, 0.0f, 1.0f, 12.0f, 4, -1, 0, 1.0f, 2.0f, false},
};

// A linear search where the first matching row wins. The returned reference points into constant
// tables and stays valid.
const LevelParams& ParamsFor(int level) {
    for (const LevelParams& row : kLevelParams)
        if (row.level == level) return row;
    // Levels such as 3, 9, 10, -999 and -9999 have no row and end here.
    return kDefaultParams;
}

// The fire-upgrade assist's chance in percent by level (levels 0-40; 0 below 5).
int AssistUpgradeChance(int level) {
    // This also stops negative levels, which must not reach the next test: -5 % 5 is 0 and would
    // give 25.
    if (level < 5) return 0;
    // Tested before the bands so that multiples of five leave them; level 5 gets 25 as well.
    if (level % 5 == 0) return 25;  // 10, 15, ..., 40
    if (level < 10) return 5;
    // Integer division forms the bands: level 12 gives 11 / 5 = 2, so 10 percent.
    return 5 * ((level - 1) / 5);  // 11-14 10, 16-19 15, ..., 36-39 35
}

// For these levels SetUpLevel sets assistInterval to 0. The upgrade chance is worked out
// separately, so level 10 still gets its 25 percent in the first invasion.
bool HasNoAssist(int level) {
    switch (level) {
        case 1:
        case 2:
        case 3:
        case 10:
        case 13:
        case 20:
        case 23:
        case 30:
        case 33:
        case 40:
            return true;
        default:
            return false;
    }
}

}  // namespace

// ---- Level numbers.

bool PlayLayer::IsKnownLevel(int level) {
    // Level 0 is not accepted, although GetNextLevelNumber can lead from it to level 1.
    return (level >= 1 && level <= 40) || (level >= -8 && level <= -1) ||
           (level >= -102 && level <= -100) || level == -999 || level == -9999;
}

// Gives stage 1 to 4, or 0 when no stage fits. The backup matters just for -100 to -102 and -999,
// which have no stage of their own.
int PlayLayer::GetStageForLevel(int level, int backup) {
    if (level >= -102 && level <= -100) level = backup;
    // The transition already belongs to the stage ahead: with backup -2 it becomes level 11, hence
    // stage 2. These pairs match the -999 case of GetNextLevelNumber and have to change together
    // with it.
    if (level == -999) {
        switch (backup) {
            case -2:
                level = 11;
                break;
            case -4:
                level = 21;
                break;
            case -6:
                level = 31;
                break;
            case -9999:
                level = 1;
                break;
            default:
                return 0;
        }
    }
    // Ten levels to a stage: 10 gives 9 / 10 + 1 = 1, and 11 gives 10 / 10 + 1 = 2.
    if (level >= 1 && level <= 40) return (level - 1) / 10 + 1;
    // Two negative levels to a stage: -5 gives 6 / 2 = 3, and -6 gives 7 / 2 = 3 after truncation.
    if (level >= -8 && level <= -1) return (-level + 1) / 2;
    if (level == -9999) return 4;
    return 0;
}

bool PlayLayer::IsCountedEnemy(int kind, int variant) {
    // The first test relies on the numeric order of the kinds, so the number given to a new kind
    // decides whether it counts.
    return kind > kinds::kMagma || (kind == kinds::kMeteor && variant == 1);
}

void PlayLayer::CountKill(Enemy* enemy) {
    if (!enemy) return;
    // The meteor storm grades all its meteors, counted for the level or not.
    if (enemy->type == kinds::kMeteor && IsMeteorstormLevel()) ++stormDestroyed;
    // The flag was set by CreateEnemy when it raised levelEnemiesTotal. Testing it here keeps
    // kills and total comparable, which the perfect test (killed equals total) depends on.
    if (!enemy->countedForLevel) return;
    ++levelEnemiesKilled;
    ++statsEnemiesKilled;
    // The same kind test raises levelRegularSpawned in CreateEnemy; a change to one needs the
    // other.
    if (enemy->type == kinds::kStranger ||
        (enemy->type >= kinds::kEnemy1 && enemy->type <= kinds::kEnemy8))
        ++levelRegularKilled;
}

// ---- The level change.

int PlayLayer::GradeFinishedLevel(int level) {
    // Returns -1 for a bonus level, 0 for other levels up to 0 and for poor results, 1 for a
    // replay, and 2 to 10 for better results. The count is raised before the grade is known, so
    // each graded attempt at a replayed level adds one.
    ++statsTotalLevelsPlayed;
    const bool bonusLevel = level == -2 || level == -4 || level == -6 || level == -8;
    if (bonusLevel) {
        float percent = 0.0f;
        if (levelEnemiesTotal >= 1)
            percent = std::min(100.0f, static_cast<float>(levelEnemiesKilled) /
                                           static_cast<float>(levelEnemiesTotal) * 100.0f);
        // The fraction is dropped: 29 of 30 kills is 96.67 percent, stored as 96 and worth 96 x
        // 500 = 48000 points.
        bonusLevelPercent = static_cast<int>(percent);
        levelGrade = -1;
        // An empty bonus level is no perfect one.
        if (levelEnemiesTotal < 1 || levelEnemiesKilled < levelEnemiesTotal)
            statsBonusLevelPerfects = 0;
        else
            ++statsBonusLevelPerfects;
        // Caps the table index, not the streak itself. A third perfect bonus level in a row pays
        // 100 x 500 + 50000 = 100000; an imperfect one has index 0 and adds nothing.
        const int perfects = std::min(statsBonusLevelPerfects, 10);
        ChangeScore(kScoreLevel, Points(bonusLevelPercent * 500LL + kBonusPerfectPoints[perfects]),
                    1);
        return -1;
    }
    // Level 0 and the negative levels other than bonus levels are not graded and break the perfect
    // streak. Bonus levels returned above and leave perfectStreak alone.
    if (level <= 0) {
        perfectStreak = 0;
        return 0;
    }

    int grade = 0;
    bool perfect = false;
    const bool storm = level == 5 || level == 15 || level == 25 || level == 35;
    if (storm) {
        // An empty storm is no perfect one; the division is guarded.
        if (stormTotal >= 1) {
            if (stormDestroyed == stormTotal) {
                perfect = true;
            } else {
                const float percent =
                    static_cast<float>(stormDestroyed) / static_cast<float>(stormTotal) * 100.0f;
                // The limits are strict: 30 of 40 meteors is exactly 75 percent and gives 0. Grade
                // 1 is absent, so a storm is never replayed for a low count.
                grade = percent > 95.0f ? 4 : percent > 85.0f ? 3 : percent > 75.0f ? 2 : 0;
            }
        }
    } else if (levelEnemiesTotal >= 1) {
        // A level that counted no enemies skips this branch and keeps grade 0, so it is not
        // replayed.
        if (levelEnemiesKilled == levelEnemiesTotal) {
            perfect = true;
        } else {
            // With two invasions destroyed the replay limit is 10 + 5 x 2 = 20 percent, so 9 kills
            // of 50 (18 percent) repeat the level.
            const float percent = static_cast<float>(levelEnemiesKilled) /
                                  static_cast<float>(levelEnemiesTotal) * 100.0f;
            // 10 percent, 5 more per invasion, at most 50 (the eighth invasion on).
            const float replayBelow = static_cast<float>(10 + 5 * std::min(invasionsDestroyed, 8));
            grade = percent > 95.0f         ? 4
                    : percent > 85.0f       ? 3
                    : percent > 75.0f       ? 2
                    : percent < replayBelow ? 1
                                            : 0;
        }
    }

    bool streakSet = false;
    if (perfect) {
        ++statsPerfects;
        // Grade 5 stands when a ship was lost; the streak table below replaces it with 6 to 10
        // otherwise.
        grade = 5;
        if (levelDeaths == 0) {
            ++statsSpecAchievements;
            const int streak = perfectStreak;
            perfectStreak = streak + 1;
            streakSet = true;
            // Guards the table index, since perfectStreak is a member that this function does not
            // set up itself.
            if (streak >= 0 && streak < 5) {
                grade = kStreakSteps[streak].grade;
                ChangeScore(kScoreLevel, kStreakSteps[streak].points, 1);
                // The fifth perfect level completes the table, so the next one starts again at
                // grade 6 with 5000 points.
                if (streak == 4) perfectStreak = 0;
            }
        }
    }
    // Any result other than a perfect level without a ship loss ends the streak.
    if (!streakSet) perfectStreak = 0;
    // Grades 6 to 10 are outside this range and have been paid above. A perfect level with a ship
    // loss gets 4000 here.
    if (grade >= 0 && grade <= 5) ChangeScore(kScoreLevel, kGradePoints[grade], 1);
    levelGrade = grade;
    return grade;
}

int PlayLayer::GetNextLevelNumber(int level) {
    // Multiples of ten go on to the switch, where a stage ends: 10 leads to -1, -2, -999 and then
    // 11.
    if (level >= 1 && level <= 39 && level % 10 != 0) return level + 1;
    switch (level) {
        case 0:
            return 1;
        case 10:
            return -1;
        case 20:
            return -3;
        case 30:
            return -5;
        case 40:
            return -7;
        case -1:
        case -3:
        case -5:
        case -7:
            return level - 1;
        case -2:
        case -4:
        case -6:
            return -999;
        case -8:
            return -9999;
        case -9999:
            return -999;
        case -999:
            // -999 follows several levels, so the way out depends on the backup, which SetUpLevel
            // left at the level before the transition.
            switch (currentLevelBackup) {
                case -2:
                    return 11;
                case -4:
                    return 21;
                case -6:
                    return 31;
                case -9999:
                    return 1;
                default:
                    return -999;
            }
        default:
            // Levels outside the sequence return themselves. That includes -100 to -102, which is
            // why GotoNextLevel passes the backup in their place.
            return level;
    }
}

// A loaded level skips grading, advancing and saving, and just gets its set-up. A restart keeps
// currentLevel and skips grading, but is still saved.
void PlayLayer::GotoNextLevel(bool startLoadedLevel, bool restartLevel) {
    GameManager* manager = Manager();
    const int finished = currentLevel;
    bool advanced = false;
    if (!startLoadedLevel) {
        levelGrade = 0;
        if (!restartLevel) {
            const int grade = GradeFinishedLevel(finished);
            if (grade == 1) {
                // Played again; from the second invasion on it costs a life, and the last
                // life ends the game instead of leaving one without lives.
                if (invasionsDestroyed >= 1) {
                    --numLives;
                    if (numLives < 1) {
                        numLives = 0;
                        GameOver();
                        // Leaves before the set-up, so the finished level's counters stay as they
                        // are and nothing is saved here.
                        return;
                    }
                }
            } else {
                advanced = true;
                int from = finished;
                bool special = false;
                // A drawn special level is an insertion: after 7 and then -101, the sequence
                // continues from 7 to 8. This branch makes no draw, so two specials never follow
                // each other directly.
                if (finished >= -102 && finished <= -100) {
                    from = currentLevelBackup;
                } else if (finished >= 5 || (finished >= 1 && invasionsDestroyed >= 1)) {
                    // The remainder runs from 0 to 100, so 15 of 101 values, just under 15
                    // percent, bring a special level.
                    if (lrand48() % 101 < 15) {
                        const int d = static_cast<int>(lrand48() % 101);
                        // Up to level 20 the split is 50 to 51 between -100 and -101. Later it is
                        // 35, 35 and 31, with -102 joining in.
                        if (finished <= 20)
                            currentLevel = d < 50 ? -100 : -101;
                        else
                            currentLevel = d < 35 ? -100 : d < 70 ? -101 : -102;
                        special = true;
                    }
                }
                if (!special) {
                    currentLevel = GetNextLevelNumber(from);
                    if (from == -8) {
                        // Raised before SetUpLevel runs, so the -9999 level is already set up with
                        // the new invasion count.
                        ++invasionsDestroyed;
                        if (manager) {
                            const int invasionScore = score - statsInvasionStartScore;
                            if (invasionScore > manager->getStatsHighestInvasionScore())
                                manager->setStatsHighestInvasionScore(invasionScore);
                            manager->PlayAudio("voice_welldone", false, 1.0f, false);
                        }
                        statsInvasionStartScore = score;
                    }
                }
            }
        }
        // Entering a negative level clears the adrenaline score; a replayed or restarted level
        // keeps it.
        if (advanced && currentLevel < 0) adrenalineScore = 0;
    }

    SetUpLevel();

    // The saved game is the state the new level starts from, so it is written once the
    // set-up is done (a load repeats the set-up from it). Level 0 is never saved.
    if (!startLoadedLevel) {
        if (currentLevel != 0) {
            SaveGame();
        } else if (manager) {
            // Back at level 0 there is no game to resume, so the stored one is marked invalid and
            // that mark is written out.
            manager->setSaveGameValid(false);
            manager->SaveUserDefault(true);
        }
    }

    if (AppConfig::Instance()->getEnableInterstitialAds()) CountInterstitialLevel();
}

void PlayLayer::SetUpLevel() {
    GameManager* manager = Manager();
    const int level = currentLevel;
    const int i = invasionsDestroyed;
    const bool bonus = level == -2 || level == -4 || level == -6 || level == -8;
    const bool storm = level == 5 || level == 15 || level == 25 || level == 35;

    // -100 to -102 and -999 must not be stored: GetStageForLevel and GetNextLevelNumber need the
    // level that came before them.
    if ((level >= 1 && level <= 40) || (level >= -8 && level <= -1) || level == -9999) {
        currentLevelBackup = level;
    } else if (level == -999) {
        if (player) player->weaponsLocked = true;
        stageTransitionStartTime = gameTime;
        if (manager) manager->PlayAudio("stage_transition_start", false, 1.0f, false);
    }

    // Both times are cut to whole seconds: at gameTime 12.7 the grade gets 12 and the title 13.
    levelGradeTime = static_cast<int>(gameTime);
    levelTitleTime = static_cast<int>(gameTime + 1.0f);
    levelStartTime = gameTime;
    levelIntroActive = true;
    levelIntroStartTime = gameTime;
    levelIntroDuration = 2.0f;
    levelIntroMessageShown = false;
    lastWaveTime = -9999.0f;
    waveTimer = waveTimer2 = 0.0f;
    waveCounter = 0;
    waveStep = 0;
    waveStartTime = gameTime;
    currentWave = 1;
    levelDeaths = 0;
    // From here the finished level's result is gone except for levelGrade and the totals that
    // grading updated.
    levelEnemiesTotal = levelEnemiesKilled = levelRegularSpawned = levelRegularKilled = 0;
    stormTotal = stormDestroyed = 0;
    lastTimedPowerUpTime = gameTime;
    lastAlienShipTime = gameTime;
    lastBouncerTime = 0.0f;
    assistDeathCount = assistLivesGiven = assistUpgradesGiven = 0;

    // A duel's laser never outlives its level: its loop stops at every level change.
    if (duelLaserAudioId != GameManagerBase::kInvalidAudioId) {
        if (manager) manager->StopAudio(duelLaserAudioId);
        duelLaserAudioId = GameManagerBase::kInvalidAudioId;
    }
    spaceDuelLaserActive = false;
    duelLaserCharging = false;

    if (level == -9999) {
        // Stripped for the next invasion.
        adrenalineScore = 0;
        playerAltWeapon = 0;
        playerSpecMissileType = 0;
        playerShieldMode = 0;
        playerSpeedLevel = 0;
        playerFireLevel = 1;
        playerHasBonusWeapon = -1;
        if (player) {
            player->StopLaserGunSound();
            player->laserActive = false;
            player->ammoUseTime = 0.0f;
            player->OnBonusWeaponChange();
        }
        // Called after playerSpeedLevel has been reset, and also when there is no player object.
        UpdatePlayerSpeed();
        // Four or more lives are cut to three; a smaller number is kept.
        if (numLives >= 4) numLives = 3;
    } else if (level == -102) {
        duelOver = false;
        duelLaserOffTimer = 5.0f;
        duelLaserOnTime = 0.0f;
        duelLaserAlpha = 0.5f;
    }

    // The background of the level's stage, cross-faded when another stage is shown.
    if (BackgroundLayer* background = manager ? manager->backgroundLayer : nullptr) {
        const int stage = GetStageForLevel(level, currentLevelBackup);
        // Compared with the target stage, so another level of the same stage does not start the
        // change again.
        if (background->targetStage != stage) {
            if (background->targetStage == 0)
                background->SetBackgroundForStage(stage);
            else
                background->TransitionBackgroundToStage(stage);
        }
    }

    const LevelParams& params = ParamsFor(level);
    levelIntroDelay = params.introDelay;
    waveInterval = params.waveInterval;
    timedPowerUpInterval = params.timedPowerUpInterval;
    scheduledPowerUpKind = -1.0f;
    scheduledPowerUpDelay = 0.0f;
    if (params.kind >= 0) {
        int kind = params.kind;
        // For level 6 the draws 0 to 88 keep kind 3 and 89 to 99 give kind 4, an 11 percent
        // chance.
        if (params.altChance > 0 && lrand48() % 100 >= params.altChance) kind = params.altKind;
        scheduledPowerUpKind = static_cast<float>(kind);
        scheduledPowerUpDelay = params.delay + params.delayRandom * Random01();
    }
    if (params.alarm && manager) manager->PlayAudio("alarm", false, 1.0f, false);
    pointsPowerUpThinkTime = storm ? 0.0f : gameTime + 15.0f + 5.0f * Random01();

    if (bonus || level == 1 || storm)
        alienShipInterval = 0.0f;
    else if (level == 10 || level == 20)
        alienShipInterval = 20.0f;
    else if (level >= 36 && level <= 39)
        alienShipInterval = 15.0f;
    else
        alienShipInterval = 25.0f;

    // Capped at three invasions so that the intervals below stay positive: from level 5 on they
    // run 15, 12, 9 and then 6 seconds.
    const float i3 = static_cast<float>(std::min(i, 3));
    if (bonus || level == -102)
        bouncerInterval = 0.0f;
    else if (level >= 5)
        bouncerInterval = 15.0f - 3.0f * i3;
    else if (level >= 0)
        bouncerInterval = 10.0f - 2.5f * i3;
    else
        bouncerInterval = 20.0f - 2.5f * i3;
    // Stays at 4 for levels below 5, including the negative ones, and for levels 11 to 15.
    int chance = 4;
    if (level >= 5 && level <= 10)
        chance = 2;
    else if (level >= 16 && level <= 20)
        chance = 6;
    else if (level >= 21 && level <= 25)
        chance = 8;
    else if (level >= 26 && level <= 30)
        chance = 10;
    else if (level >= 31 && level <= 35)
        chance = 12;
    else if (level >= 36 && level <= 40)
        chance = 14;
    // Level 18 after two invasions gives 5 x 2 + 6 = 16; the highest value is 50 + 14 = 64.
    bouncerChance = static_cast<float>(5 * std::min(i, 10) + chance);

    // Each invasion stretches the interval by an eighth, up to five: 12 seconds become 16.5 after
    // three and 19.5 at the most. Storms keep their 3 seconds.
    if (!storm) timedPowerUpInterval *= 1.0f + 0.125f * static_cast<float>(std::min(i, 5));

    assistInterval = 0.0f;
    assistUpgradeChance = 0;
    assistUpgradeLimit = 0;
    lastAssistTime = gameTime;
    // From the second destroyed invasion on, the zeros above remain.
    if (i <= 1) {
        assistInterval = bonus || HasNoAssist(level) ? 0.0f : 4.0f;
        assistUpgradeChance = AssistUpgradeChance(level);
        assistUpgradeLimit = level < 15 ? 1 : 2;
        if (i == 1) {
            // Integer halving: 25 becomes 12 and 5 becomes 2.
            assistUpgradeChance /= 2;
            assistUpgradeLimit = 1;
        }
    }
}

// ---- Predicates.

bool PlayLayer::IsBonusLevel() const {
    // GradeFinishedLevel and SetUpLevel spell out the same four numbers, so a new bonus level has
    // to be added there too.
    return currentLevel == -2 || currentLevel == -4 || currentLevel == -6 || currentLevel == -8;
}

bool PlayLayer::IsMeteorstormLevel() const {
    // The storm levels are also listed in GradeFinishedLevel and SetUpLevel, and their parameters
    // are rows of kLevelParams.
    return currentLevel == 5 || currentLevel == 15 || currentLevel == 25 || currentLevel == 35;
}

bool PlayLayer::IsKamikazeLevel() const {
    return currentLevel == 3 || currentLevel == 13 || currentLevel == 23 || currentLevel == 33;
}

bool PlayLayer::IsSpaceInvadersAreBackLevel() const {
    return currentLevel == 10 || currentLevel == 20 || currentLevel == 30 || currentLevel == 40;
}

bool PlayLayer::IsStandardLevel() const {
    // Level 0 passes as a standard level, while the negative levels do not.
    return currentLevel >= 0 && currentLevel <= 40 && !IsMeteorstormLevel() && !IsKamikazeLevel() &&
           !IsSpaceInvadersAreBackLevel();
}

// Covers all negative levels, bonus levels included.
bool PlayLayer::IsSpecLevel() const { return currentLevel < 0; }

int PlayLayer::GetLiveEnemyCount(int kind) const {
    int count = 0;
    for (auto* n = liveEnemies.head; n; n = n->next)
        if (n->value->type == kind) ++count;
    return count;
}

Enemy* PlayLayer::GetSpaceDuelEnemy() const {
    // CreateEnemy appends at the tail, so the oldest live match is returned. The object is pooled:
    // once trashed it can come back as another enemy, so the pointer should not be kept beyond its
    // life.
    for (auto* n = liveEnemies.head; n; n = n->next)
        if (n->value->type == kinds::kSpaceDuel) return n->value;
    return nullptr;
}
