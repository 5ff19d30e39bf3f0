// The saved values, their store entries and the integrity hash. Digests are checked
// against coreutils' sha1sum, independent of the library's SHA-1.
#include <clocale>
#include <cstdio>
#include <string>

#include "SaveHashSalt.h"
#include "tests/launch/LaunchTestSupport.h"

namespace launchtest {
namespace {

// sha1sum of the bytes, or "" when it cannot be run. The bytes go through a file, so the
// salt never reaches a command line or the test's output.
std::string Sha1Sum(const std::string& bytes) {
    TempDir dir;
    const std::string path = dir.file("text");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "";
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    FILE* p = ::popen(("sha1sum '" + path + "'").c_str(), "r");
    if (!p) return "";
    char line[128] = {0};
    const bool read = std::fgets(line, sizeof line, p) != nullptr;
    ::pclose(p);
    return read ? std::string(line, 40) : "";
}

// The hashed text of the defaults, written out from the value table: 70 conversions, "1"
// for SaveScoreMultiplier (position 7), "0.000000" for the floats at 3, 8, 12, 13, 20, 54.
std::string DefaultsText() {
    std::string text;
    for (int position = 0; position < 70; ++position) {
        const bool isFloat = position == 3 || position == 8 || position == 12 || position == 13 ||
                             position == 20 || position == 54;
        text += isFloat ? "0.000000" : position == 7 ? "1" : "0";
    }
    return text;
}

class SavedDataTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        NewManager();
    }
    eng::UserDefault* Store() { return eng::UserDefault::getInstance(); }
    // Drops the store's memory and reads its file again, as a restart does, with a new
    // manager reading it.
    GameManager* Restart() {
        Store()->reload();
        return NewManager();
    }
};

TEST_F(SavedDataTest, DigestsMatchTheStandardVectors) {
    char out[41];
    GameManager::Sha1Hex("abc", 3, out);
    EXPECT_STREQ(out, "a9993e364706816aba3e25717850c26c9cd0d89d");
    GameManager::Sha1Hex("", 0, out);
    EXPECT_STREQ(out, "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(SavedDataTest, FirstStartWritesEveryValueAndTheHashOfTheDefaults) {
    EXPECT_FALSE(manager_->LoadUserDefault());  // no hash yet: a mismatch
    EXPECT_EQ(manager_->GetImportantDataText(), DefaultsText());
    const std::string expected = Sha1Sum(DefaultsText() + GAME_SAVE_HASH_SALT);
    ASSERT_EQ(expected.size(), 40u) << "sha1sum could not be run";
    EXPECT_EQ(Store()->getStringForKey("ImpSC"), expected);

    // On disk: 77 values, "ImportDone" and the hash, each under its type.
    Store()->reload();
    EXPECT_EQ(Store()->size(), 79u);
    EXPECT_TRUE(Store()->getBoolForKey("ImportDone", false));
    EXPECT_EQ(Store()->getStringForKey("ImpSC"), expected);
    EXPECT_EQ(Store()->getIntegerForKey("SaveScoreMultiplier", -5), 1);
    EXPECT_TRUE(Store()->getBoolForKey("TappxInterstitialTurn", false));
    EXPECT_EQ(Store()->getFloatForKey("StatsTotalGameTime", -1.0f), 0.0f);
    EXPECT_EQ(Store()->getDoubleForKey("VideoAdWatchedLastTime", -1.0), 0.0);
    EXPECT_EQ(Store()->getIntegerForKey("InterstitialAdLevels", -1), 0);
    // Stored under its own type: asked as another type, the default comes back.
    EXPECT_EQ(Store()->getIntegerForKey("SaveGameTotalTime", -7), -7);
}

TEST_F(SavedDataTest, ValuesSurviveARestartWhenTheHashMatches) {
    manager_->LoadUserDefault();
    manager_->setHighScore(123456);
    manager_->setSaveGameValid(true);
    manager_->setSaveGameTotalTime(61.25f);
    manager_->setStatsTotalGameTime(0.1f);
    manager_->setInterstitialAdLastTimestamp(1234.5);
    manager_->setInterstitialAdLevels(3);
    manager_->setStatsSecretShieldFound(true);
    manager_->SaveUserDefault(true);

    GameManager* next = Restart();
    EXPECT_TRUE(next->LoadUserDefault());
    EXPECT_FALSE(next->importantDataWasReset);
    EXPECT_EQ(next->getHighScore(), 123456);
    EXPECT_TRUE(next->getSaveGameValid());
    EXPECT_EQ(next->getSaveGameTotalTime(), 61.25f);
    EXPECT_EQ(next->getStatsTotalGameTime(), 0.1f);
    EXPECT_EQ(next->getInterstitialAdLastTimestamp(), 1234.5);
    EXPECT_EQ(next->getInterstitialAdLevels(), 3);
    EXPECT_TRUE(next->getStatsSecretShieldFound());
}

TEST_F(SavedDataTest, AHandEditedValueResetsTheProtectedValuesAndKeepsTheSixOthers) {
    manager_->LoadUserDefault();
    manager_->setTipSpecFireShowCount(4);
    manager_->setHighScore(900);
    manager_->setHighScoreLevel(12);
    manager_->setSaveScoreMultiplier(5);
    manager_->setSaveGameTotalTime(2.5f);
    manager_->setStatsRank(6);
    manager_->setSaveRankPowerUp3Collected(true);
    manager_->setInterstitialAdLevels(7);
    manager_->setEarnLifeAlreadyUsed(true);
    manager_->setTappxInterstitialTurn(false);
    manager_->setInterstitialAdLastTimestamp(11.0);
    manager_->setVideoAdWatchedLastTime(22.0);
    manager_->setMoveTutorialShowCount(9);
    manager_->SaveUserDefault(true);

    Store()->setIntegerForKey("HighScore", 999999);
    ASSERT_TRUE(Store()->flush());
    GameManager* next = Restart();
    EXPECT_FALSE(next->LoadUserDefault());
    EXPECT_TRUE(next->importantDataWasReset);
    EXPECT_EQ(next->getHighScore(), 0);
    EXPECT_EQ(next->getHighScoreLevel(), 0);
    EXPECT_EQ(next->getSaveScoreMultiplier(), 1);
    EXPECT_EQ(next->getSaveGameTotalTime(), 0.0f);
    EXPECT_EQ(next->getStatsRank(), 0);
    EXPECT_FALSE(next->getSaveRankPowerUp3Collected());
    EXPECT_EQ(next->getTipSpecFireShowCount(), 0);
    EXPECT_EQ(next->getInterstitialAdLevels(), 7);
    EXPECT_TRUE(next->getEarnLifeAlreadyUsed());
    EXPECT_FALSE(next->getTappxInterstitialTurn());
    EXPECT_EQ(next->getInterstitialAdLastTimestamp(), 11.0);
    EXPECT_EQ(next->getVideoAdWatchedLastTime(), 22.0);
    EXPECT_EQ(next->getMoveTutorialShowCount(), 9);

    // Written back at once with a fresh hash: the next start matches.
    EXPECT_EQ(Restart()->LoadUserDefault(), true);
}

TEST_F(SavedDataTest, TheHashFollowsTheSixDecimalTextOfProtectedValuesOnly) {
    manager_->LoadUserDefault();
    const std::string base = manager_->GetImportantDataHash();

    manager_->setMoveTutorialShowCount(40);  // not protected
    manager_->setVideoAdWatchedLastTime(5.0);
    EXPECT_EQ(manager_->GetImportantDataHash(), base);

    manager_->setSaveGameTotalTime(0.1f);
    const std::string text = manager_->GetImportantDataText();
    EXPECT_EQ(text.substr(0, 3 + 8), "0000.100000");  // positions 0-2, then the float
    const std::string tenth = manager_->GetImportantDataHash();
    EXPECT_NE(tenth, base);
    EXPECT_EQ(tenth, Sha1Sum(text + GAME_SAVE_HASH_SALT));
    manager_->setSaveGameTotalTime(0.1000001f);  // the same six decimals
    EXPECT_EQ(manager_->GetImportantDataHash(), tenth);

    // A bool is 0 or 1, a negative int keeps its sign.
    manager_->setStatsSecretBonusPointsFound(true);
    manager_->setHighScore(-3);
    const std::string edited = manager_->GetImportantDataText();
    EXPECT_EQ(edited.substr(0, 2), "-3");
    EXPECT_EQ(edited.back(), '1');
}

TEST_F(SavedDataTest, TheHashTextUsesAPointInEveryLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            char probe[16];
            std::snprintf(probe, sizeof probe, "%f", 0.5);
            comma = std::string(probe).find(',') != std::string::npos;
            if (comma) break;
        }
    }
    manager_->setSaveGameTotalTime(12.5f);
    const std::string text = manager_->GetImportantDataText();
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text.substr(3, 9), "12.500000");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST_F(SavedDataTest, SavingWithoutFlushLeavesTheFileAlone) {
    manager_->setHighScore(77);
    manager_->SaveUserDefault(false);
    EXPECT_EQ(Store()->getIntegerForKey("HighScore", -1), 77);  // in memory
    Store()->reload();
    EXPECT_FALSE(Store()->hasKey("HighScore"));  // nothing on disk
    manager_->setHighScore(78);
    manager_->SaveUserDefault(true);
    Store()->reload();
    EXPECT_EQ(Store()->getIntegerForKey("HighScore", -1), 78);
}

TEST_F(SavedDataTest, TheHashBufferIsSharedAndOverwritten) {
    const char* first = manager_->GetImportantDataHash();
    const std::string firstText = first;
    manager_->setHighScore(1);
    const char* second = manager_->GetImportantDataHash();
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(second).size(), 40u);
    EXPECT_NE(firstText, second);
}

TEST_F(SavedDataTest, ResetLeavesTheTableDefaults) {
    manager_->setSaveScoreMultiplier(9);
    manager_->setTappxInterstitialTurn(false);
    manager_->setTipSpecFireShowCount(2);
    manager_->ResetImportantData();
    EXPECT_EQ(manager_->getSaveScoreMultiplier(), 1);
    EXPECT_EQ(manager_->getTipSpecFireShowCount(), 0);
    EXPECT_FALSE(manager_->getTappxInterstitialTurn());  // kept, not reset
}

}  // namespace
}  // namespace launchtest
