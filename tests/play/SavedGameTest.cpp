// The saved game across a restart (a fresh game manager and play layer reading the same store
// file), saved games that would not play, the game kept in the layer while the menu shows,
// and game over: the high score and the lifetime statistics, once per game.
#include <cmath>
#include <limits>
#include <sstream>

#include "framework/AppConfig.h"
#include "game/objects/BackgroundLayer.h"
#include "platform/actions/ActionManager.h"
#include "platform/actions/ScaleRotateActions.h"
#include "platform/kit/AdMob.h"
#include "platform/sprites/Sprite.h"
#include "services/AdManager.h"
#include "tests/play/LevelTestSupport.h"

namespace playtest {
namespace {

class SavedGameTest : public LevelTest {
  protected:
    // A restart: everything torn down as at the end of the process, then launched again to
    // the menu from the same store file.
    void Restart() {
        TearDown();
        SetUp();
    }

    // Plays (every counted enemy killed) until the level has changed `changes` times.
    void PlayLevels(int changes) {
        for (int frames = 0; changes > 0 && frames < 60 * 600; ++frames) {
            Invulnerable();
            KillCountedEnemies();
            const int played = play_->statsTotalLevelsPlayed;
            StepFast();
            if (play_->statsTotalLevelsPlayed != played) --changes;
        }
        ASSERT_EQ(changes, 0);
    }

    std::vector<double> Members() const {
        std::vector<double> out;
        for (const SavedMember& m : kSavedMembers) out.push_back(m.member(*play_));
        return out;
    }

    static int CountLines(const std::string& text, const std::string& part) {
        std::istringstream lines(text);
        int n = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(SavedGameTest, ASaveAndARestartResumeTheSameLevelClockScoreAndValues) {
    StartPlaying();
    if (IsSkipped() || HasFatalFailure()) return;
    PlayLevels(3);
    if (HasFatalFailure()) return;
    // Something of everything in the saved values.
    play_->playerFireLevel = 3;
    play_->playerAltWeapon = 4;
    play_->playerAltWeaponAmmo = 2;
    play_->playerHasBonusWeapon = 1;
    play_->secretTripleFireFound = 1;
    play_->secretShieldCount = 2;
    play_->rankPowerUpCollected[4] = 1;
    play_->scoreMultiplier = 2;
    play_->scoreMultiplierTime = 4.5f;
    play_->playerShieldMode = 2;
    play_->shieldStartTime = play_->gameTime - 1.0f;
    play_->shieldDuration = 15.0f;
    play_->SaveGame();
    const int level = play_->currentLevel;
    const float clock = play_->gameTime;
    const int score = play_->score;
    const std::vector<double> saved = Members();
    ASSERT_EQ(SavedGameMismatches(), "");
    ASSERT_GT(score, 0);

    Restart();
    ASSERT_TRUE(manager_->getSaveGameValid());  // the menu offers the resume
    EXPECT_FALSE(manager_->importantDataWasReset);
    EnterGameScene();
    ASSERT_EQ(play_->playState, 0);
    play_->ResumeGame();
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);
    EXPECT_EQ(play_->currentLevel, level);
    EXPECT_EQ(play_->gameTime, clock);
    EXPECT_EQ(play_->gameTime, manager_->getSaveGameTotalTime());
    EXPECT_EQ(play_->score, score);
    const std::vector<double> loaded = Members();
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(loaded[i], saved[i]) << kSavedMembers[i].key;
    EXPECT_EQ(Count(play_->liveEnemies), 0);
    EXPECT_EQ(Count(play_->liveBullets), 0);
    EXPECT_EQ(Count(play_->livePowerUps), 0);
    EXPECT_FLOAT_EQ(play_->fireControlsY, manager_->GetContentDeltaBottomY());
    EXPECT_EQ(manager_->backgroundLayer->targetStage, (level - 1) / 10 + 1);

    // The loaded level plays on and ends like any other.
    PlayLevels(1);
    EXPECT_EQ(Store()->getIntegerForKey("SaveCurrentLevel", 0), play_->currentLevel);
}

// A saved game that would not play, as the store holds it with a matching hash.
struct BadSave {
    const char* name;
    const char* key;
    double value;              // the game manager's value (what a reader reads)
    const char* otherTypeKey;  // stored instead under this key as a string, when set
    const char* backupKey;
    double backup;
};

const BadSave kBadSaves[] = {
    {"nine lives", "SaveNumLives", 9, nullptr, nullptr, 0},
    {"no life", "SaveNumLives", 0, nullptr, nullptr, 0},
    {"a multiplier of 3", "SaveScoreMultiplier", 3, nullptr, nullptr, 0},
    {"negative ammunition", "SavePlayerAltWeaponAmmo", -1, nullptr, nullptr, 0},
    {"fire level 5", "SavePlayerFireLevel", 5, nullptr, nullptr, 0},
    {"weapon 9", "SavePlayerAltWeapon", 9, nullptr, nullptr, 0},
    {"level 41", "SaveCurrentLevel", 41, nullptr, nullptr, 0},
    {"a million and one invasions", "SaveInvasionsDestroyed", 1000001, nullptr, nullptr, 0},
    {"level -50", "SaveCurrentLevel", -50, nullptr, nullptr, 0},
    {"level 0", "SaveCurrentLevel", 0, nullptr, nullptr, 0},
    {"a transition after level 7", "SaveCurrentLevel", -999, nullptr, "SaveCurrentLevelBackup", 7},
    {"a special level after a boss", "SaveCurrentLevel", -101, nullptr, "SaveCurrentLevelBackup",
     -3},
    {"a clock that is not a number", "SaveGameTotalTime", std::nan(""), nullptr, nullptr, 0},
    {"a score stored as text", "SaveScore", 0, "SaveScore", nullptr, 0},
};

TEST_F(SavedGameTest, ABadSaveIsNoSavedGameAndTheRestOfTheStoreIsKept) {
    for (const BadSave& bad : kBadSaves) {
        SCOPED_TRACE(bad.name);
        // A playable saved game at level 7, and values of the rest of the store.
        manager_->setHighScore(4321);
        manager_->setHighScoreLevel(17);
        manager_->setStatsTotalKills(99);
        manager_->setStatsRank(3);
        manager_->setMoveTutorialShowCount(2);
        manager_->setSaveGameValid(true);
        manager_->setSaveCurrentLevel(7);
        manager_->setSaveCurrentLevelBackup(7);
        manager_->setSaveNumLives(3);
        manager_->setSavePlayerFireLevel(2);
        manager_->setSavePlayerAltWeapon(1);
        manager_->setSavePlayerAltWeaponAmmo(4);
        manager_->setSaveScoreMultiplier(1);
        manager_->setSaveScore(5000);
        manager_->setSaveInvasionsDestroyed(1);
        manager_->setSaveGameTotalTime(321.5f);
        ASSERT_TRUE(PlayLayer::SetSavedGameValue(*manager_, bad.key, bad.value));
        if (bad.backupKey) PlayLayer::SetSavedGameValue(*manager_, bad.backupKey, bad.backup);
        manager_->SaveUserDefault(true);
        if (bad.otherTypeKey) {
            Store()->setStringForKey(bad.otherTypeKey, "lots");
            ASSERT_TRUE(Store()->flush());
        }

        // The first case starts the whole game again; the others read the store again as
        // the launch does.
        testing::internal::CaptureStderr();
        if (&bad == &kBadSaves[0]) {
            Restart();
        } else {
            Store()->reload();
            manager_->LoadUserDefault();
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        if (HasFatalFailure()) return;
        EXPECT_FALSE(manager_->importantDataWasReset);
        EXPECT_FALSE(manager_->getSaveGameValid());
        EXPECT_FALSE(Store()->getBoolForKey("SaveGameValid", true));
        EXPECT_EQ(CountLines(errors, "saved game"), 1) << errors;
        EXPECT_NE(errors.find(bad.backupKey ? bad.backupKey : bad.key), std::string::npos)
            << errors;
        EXPECT_EQ(manager_->getHighScore(), 4321);
        EXPECT_EQ(manager_->getHighScoreLevel(), 17);
        EXPECT_EQ(manager_->getStatsTotalKills(), 99);
        EXPECT_EQ(manager_->getStatsRank(), 3);
        EXPECT_EQ(manager_->getMoveTutorialShowCount(), 2);
        EXPECT_EQ(manager_->getSaveScore(), bad.otherTypeKey ? 0 : 5000);
        EXPECT_TRUE(StoredHashMatches());

        if (&bad != &kBadSaves[0]) continue;
        // Written back: the next start finds nothing wrong and says nothing.
        testing::internal::CaptureStderr();
        Restart();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(manager_->getSaveGameValid());
        EXPECT_EQ(manager_->getHighScore(), 4321);
    }
}

TEST_F(SavedGameTest, ResumingABadSaveStartsANewGameInstead) {
    EnterGameScene();
    manager_->setMoveTutorialShowCount(2);
    manager_->setSaveGameValid(true);
    manager_->setSaveCurrentLevel(12);
    manager_->setSaveNumLives(3);
    manager_->setSavePlayerFireLevel(7);
    testing::internal::CaptureStderr();
    play_->ResumeGame();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountLines(errors, "SavePlayerFireLevel"), 1) << errors;
    EXPECT_EQ(play_->playState, PlayLayer::kStateStory);
    EXPECT_EQ(play_->currentLevel, 1);
    EXPECT_EQ(play_->playerFireLevel, 1);
    EXPECT_EQ(Store()->getIntegerForKey("SaveCurrentLevel", 0), 1);
}

TEST_F(SavedGameTest, AGameLeftThroughThePauseMenuContinuesUnpausedWithoutALoad) {
    StartPlaying();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_GT(StepFastUntil([&] { return Count(play_->liveEnemies) > 0; }, 600), 0);
    Enemy* enemy = play_->liveEnemies.head->value;
    eng::ActionManager* actions = eng::Director::getInstance().getActionManager();
    // An action on the enemy, as its animations run.
    enemy->GetBaseSprite()->runAction(eng::RotateBy::create(100.0f, 360.0f));
    // The app goes to the background: paused into the pause menu; then save and quit.
    play_->OnApplicationEnterBackground();
    EXPECT_TRUE(actions->isTargetPaused(enemy->GetBaseSprite()));
    Step(20);
    play_->pendingMenuItemTag = 25;
    play_->HideMenu();
    ASSERT_GT(StepUntil(
                  [&] {
                      return eng::Director::getInstance().getRunningScene() ==
                             static_cast<eng::Scene*>(manager_->menuScene);
                  },
                  120),
              0);
    const float clock = play_->gameTime;
    const int enemies = Count(play_->liveEnemies);

    eng::AudioEngine::getInstance()->clearCallLog();
    EnterGameScene();
    play_->ResumeGame();
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);
    EXPECT_EQ(play_->gameTime, clock);
    EXPECT_EQ(Count(play_->liveEnemies), enemies);
    EXPECT_FALSE(actions->isTargetPaused(enemy->GetBaseSprite()));
    bool resumed = false;
    for (const auto& c : eng::AudioEngine::getInstance()->getCallLog())
        resumed |= c.name == "resumeAllEffects";
    EXPECT_TRUE(resumed);
    Step(2);
    EXPECT_GT(play_->gameTime, clock);
}

TEST_F(SavedGameTest, TheHighScoreMovesOnlyWhenBeaten) {
    EnterGameScene();
    for (int margin : {1, 0, -1}) {
        SCOPED_TRACE(margin);
        play_->NewGame();
        play_->score = 200000;
        play_->statsEnemiesKilled = 30;
        play_->statsEnemiesTotal = 40;
        play_->statsPerfects = 2;
        play_->statsSpecAchievements = 1;
        play_->secretShieldFound = 1;
        play_->statsTotalLevelsPlayed = 9;
        // 75 x 100 + 2 x 1000 + 1 x 100000 + 1 x 10000.
        const int final = 200000 + 7500 + 2000 + 100000 + 10000;
        const int high = final - margin;
        manager_->setHighScore(high);
        manager_->setHighScoreLevel(3);
        eng::kit::CallLog::clear();
        play_->GameOver();
        EXPECT_EQ(play_->killPercent, 75);
        EXPECT_EQ(play_->score, final);
        EXPECT_EQ(manager_->getHighScore(), margin > 0 ? final : high);
        EXPECT_EQ(manager_->getHighScoreLevel(), margin > 0 ? 9 : 3);
        EXPECT_EQ(KitCalls("GameServices.submitScore"), margin > 0 ? 1 : 0);
        EXPECT_TRUE(manager_->getStatsSecretShieldFound());
        EXPECT_EQ(manager_->getStatsSecretsFound(), 1);
    }
}

// The kill percentage of a game over, and a game whose counts are at the limits a saved game
// may hold: nothing wraps, the bonus and the sums stop at the int limit.
TEST_F(SavedGameTest, GameOverKeepsItsPercentBonusAndSumsInRange) {
    EnterGameScene();
    struct Case {
        const char* name;
        int killed, total, invasions, perfects, score;
        int lifetimeKills;
        // Expected.
        int percent;
        long long bonus;  // before the int limit
        long long kills;  // lifetime, before the int limit
    };
    constexpr long long kMost = 2147483647;
    const Case cases[] = {
        {"no enemy", 0, 0, 0, 0, 1000, 0, 0, 0, 0},
        {"kills but no total", 5, 0, 0, 0, 1000, 0, 0, 0, 5},
        {"150 kills of 100", 150, 100, 0, 0, 1000, 0, 100, 10000, 150},
        {"two of three", 2, 3, 0, 1, 1000, 7, 66, 7600, 9},
        {"75 percent of 40 million", 30000000, 40000000, 0, 0, 1000, 0, 75, 7500, 30000000},
        {"a loaded game at the limits", 1000000000, 1000000000, 1000000, 1000000000, 2000000000,
         2000000000, 100, 10000 + 1000LL * 1000000000 + 250000LL * 1000000, 3000000000LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play_->NewGame();
        play_->statsEnemiesKilled = c.killed;
        play_->statsEnemiesTotal = c.total;
        play_->invasionsDestroyed = c.invasions;
        play_->statsPerfects = c.perfects;
        play_->score = c.score;
        manager_->setStatsTotalKills(c.lifetimeKills);
        manager_->setHighScore(0);
        play_->GameOver();
        EXPECT_EQ(play_->killPercent, c.percent);
        EXPECT_EQ(play_->finalBonus, std::min(c.bonus, kMost));
        EXPECT_EQ(play_->score, std::min(c.score + c.bonus, kMost));
        EXPECT_EQ(manager_->getStatsTotalKills(), std::min(c.kills, kMost));
        EXPECT_EQ(manager_->getHighScore(), std::min(c.score + c.bonus, kMost));
    }
}

TEST_F(SavedGameTest, AGameContinuedWithAnEarnedLifeCountsOnceAtItsNextGameOver) {
    StartPlaying();
    if (IsSkipped() || HasFatalFailure()) return;
    PlayLevels(2);
    if (HasFatalFailure()) return;
    manager_->setHighScore(1);
    play_->GameOver();
    const int bonus = play_->finalBonus;
    const int scoreAtFirst = play_->score;
    const int kills = play_->statsEnemiesKilled;
    const float clock = play_->gameTime;
    EXPECT_EQ(manager_->getStatsTotalGamesPlayed(), 1);
    EXPECT_EQ(manager_->getStatsTotalKills(), kills);

    // The earn-life restart: one life, the level again, play on.
    play_->FreeAllObjects(true);
    play_->RespawnPlayer();
    play_->GotoNextLevel(false, true);
    play_->BeginPlayState(PlayLayer::kStatePlaying);
    EXPECT_TRUE(manager_->getSaveGameValid());
    PlayLevels(1);
    if (HasFatalFailure()) return;
    const int scoreBefore = play_->score;
    play_->GameOver();
    // No second bonus; the totals grew by what came after the first game over only.
    EXPECT_EQ(play_->score, scoreBefore);
    EXPECT_EQ(play_->finalBonus, bonus);
    EXPECT_GT(play_->score, scoreAtFirst);
    EXPECT_EQ(manager_->getStatsTotalGamesPlayed(), 1);
    EXPECT_EQ(manager_->getStatsTotalKills(), play_->statsEnemiesKilled);
    EXPECT_EQ(manager_->getStatsTotalEnemies(), play_->statsEnemiesTotal);
    EXPECT_EQ(manager_->getStatsTotalLevelsPlayed(), play_->statsTotalLevelsPlayed);
    EXPECT_FLOAT_EQ(manager_->getStatsTotalGameTime(), play_->gameTime);
    EXPECT_GT(play_->gameTime, clock);
    EXPECT_EQ(manager_->getHighScore(), play_->score);
}

TEST_F(SavedGameTest, TheBannerShowsWhenAGameStartsLoadsOrContinuesAndOneIsReady) {
    EnterGameScene();
    manager_->setMoveTutorialShowCount(2);
    AppConfig::Instance()->setEnableBannerAds(true);
    AppConfig::Instance()->setBannerAdProviders("AdMob");
    AdManager* ads = AdManager::Instance();
    ads->Init();
    // None ready: none shown.
    play_->NewGame();
    EXPECT_FALSE(ads->IsBannerAdDisplayed());
    eng::kit::AdMob::setAvailable("BannerAd", true);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        ads->HideBannerAd();
        if (way == 0) {
            play_->NewGame();
        } else if (way == 1) {
            play_->playState = 0;
            play_->ResumeGame();  // a load
        } else {
            ASSERT_EQ(play_->playState, PlayLayer::kStatePlaying);
            play_->ResumeGame();  // a continue
        }
        EXPECT_TRUE(ads->IsBannerAdDisplayed());
    }
    eng::kit::AdMob::setAvailable("BannerAd", false);
}

}  // namespace
}  // namespace playtest
