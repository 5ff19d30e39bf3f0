// The saved values, their store entries and the integrity hash. Digests are checked
// against coreutils' sha1sum, independent of the library's SHA-1.
#include <clocale>
#include <cstdio>
#include <iterator>
#include <string>

#include "SaveHashSalt.h"
#include "tests/launch/LaunchTestSupport.h"

namespace launchtest {
namespace {

// sha1sum of the bytes, or "" when it cannot be run. The bytes go through a file, so the
// salt never reaches a command line or the test's output.
std::string Sha1Sum(const std::string& bytes) {
    // The bytes and the path both live in a directory of this call's own, so each call hashes a
    // fresh file and reads nothing an earlier one wrote.
    TempDir dir;
    const std::string path = dir.file("text");
    // Binary mode keeps the bytes as they are; a text mode that rewrote line ends would change the
    // digest.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "";
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Closing comes before the command starts, because closing flushes the buffered bytes. Were
    // the file still open, sha1sum could read an empty or short one and return a valid digest of
    // the wrong content.
    std::fclose(f);
    FILE* p = ::popen(("sha1sum '" + path + "'").c_str(), "r");
    if (!p) return "";
    // The output starts with 40 hex digits, followed by the file name. A long path may be cut at
    // 127 characters, which does no harm because just the first 40 are used.
    char line[128] = {0};
    const bool read = std::fgets(line, sizeof line, p) != nullptr;
    ::pclose(p);
    // When sha1sum is not installed, popen still succeeds, since it is the shell that starts.
    // fgets then finds no output and the result is "", which callers catch by asserting a size of
    // 40.
    return read ? std::string(line, 40) : "";
}

// The hashed text of the defaults, written out from the value table: 70 conversions, "1"
// for SaveScoreMultiplier (position 7), "0.000000" for the floats at 3, 8, 12, 13, 20, 54.
std::string DefaultsText() {
    // The pieces are joined with no separator, so the 64 one-character values and the six
    // eight-character floats give a text of 112 characters.
    std::string text;
    for (int position = 0; position < 70; ++position) {
        const bool isFloat = position == 3 || position == 8 || position == 12 || position == 13 ||
                             position == 20 || position == 54;
        text += isFloat ? "0.000000" : position == 7 ? "1" : "0";
    }
    return text;
}

// Every saved value: its key, its type and its place in the hashed text (-1: not hashed),
// written out from the value table in the table's order; KEY also names the accessors.
enum class Kind { kInt, kBool, kFloat, kDouble };
// One row of the table below. The accessors pass values as double so that one table can cover the
// four types; a double holds a 32-bit int, a float and a bool exactly, so nothing is lost on the
// way through.
struct SavedKey {
    const char* key;
    Kind kind;
    // The hashed rows take 0 to 69, each once and in ascending order, while seven rows carry -1. A
    // new hashed value therefore needs its own place here, in DefaultsText and in kDistinctText.
    int position;
    // A plain function pointer is enough: the macro's lambdas capture nothing and so convert to
    // one.
    void (*set)(GameManager&, double);
    double (*get)(const GameManager&);
};
// clang-format off
#define KEY(kind, type, name, position)                                        \
    {#name, Kind::kind, position,                                              \
     [](GameManager& m, double v) { m.set##name(static_cast<type>(v)); },      \
     [](const GameManager& m) { return static_cast<double>(m.get##name()); }}
// clang-format on
const SavedKey kSavedKeys[] = {
    KEY(kInt, int, TipSpecFireShowCount, -1),
    KEY(kInt, int, HighScore, 0),
    KEY(kInt, int, HighScoreLevel, 1),
    KEY(kInt, int, InterstitialAdLevels, -1),
    KEY(kBool, bool, EarnLifeAlreadyUsed, -1),
    KEY(kBool, bool, TappxInterstitialTurn, -1),
    KEY(kDouble, double, InterstitialAdLastTimestamp, -1),
    KEY(kDouble, double, VideoAdWatchedLastTime, -1),
    KEY(kInt, int, MoveTutorialShowCount, -1),
    KEY(kBool, bool, SaveGameValid, 2),
    KEY(kFloat, float, SaveGameTotalTime, 3),
    KEY(kInt, int, SaveInvasionsDestroyed, 4),
    KEY(kInt, int, SaveNumLives, 5),
    KEY(kInt, int, SaveScore, 6),
    KEY(kInt, int, SaveScoreMultiplier, 7),
    KEY(kFloat, float, SaveScoreMultiplierDuration, 8),
    KEY(kInt, int, SaveAdrenalineScore, 9),
    KEY(kInt, int, SaveExtraLifeBoosterScore, 10),
    KEY(kInt, int, SavePlayerHasShield, 11),
    KEY(kFloat, float, SavePlayerShieldStartTime, 12),
    KEY(kFloat, float, SavePlayerShieldDuration, 13),
    KEY(kInt, int, SavePlayerSpeedLevel, 14),
    KEY(kInt, int, SavePlayerFireLevel, 15),
    KEY(kInt, int, SavePlayerHasBonusWeapon, 16),
    KEY(kInt, int, SavePlayerAltWeapon, 17),
    KEY(kInt, int, SavePlayerAltWeaponAmmo, 18),
    KEY(kInt, int, SavePlayerSpecMissileType, 19),
    KEY(kFloat, float, SavePointsPowerUpThinkTime, 20),
    KEY(kInt, int, SaveCurrentLevel, 21),
    KEY(kInt, int, SaveCurrentLevelBackup, 22),
    KEY(kInt, int, SaveStatsLivesCollected, 23),
    KEY(kInt, int, SaveStatsLivesLost, 24),
    KEY(kInt, int, SaveStatsEnemiesTotal, 25),
    KEY(kInt, int, SaveStatsEnemiesKilled, 26),
    KEY(kInt, int, SaveStatsPerfects, 27),
    KEY(kInt, int, SaveStatsBonusLevelPerfects, 28),
    KEY(kInt, int, SaveStatsSpaceDuelWinsInRow, 29),
    KEY(kInt, int, SaveStatsSpecAchievements, 30),
    KEY(kInt, int, SaveLevelsFullAchievementCount, 31),
    KEY(kInt, int, SaveStatsTotalLevelsPlayed, 32),
    KEY(kInt, int, SaveStatsInvasionStartScore, 33),
    KEY(kInt, int, SaveSecretDoubleFireFound, 34),
    KEY(kInt, int, SaveSecretDoubleFireCount, 35),
    KEY(kInt, int, SaveSecretTripleFireFound, 36),
    KEY(kInt, int, SaveSecretTripleFireCount, 37),
    KEY(kInt, int, SaveSecretQuadFireFound, 38),
    KEY(kInt, int, SaveSecretQuadFireCount, 39),
    KEY(kInt, int, SaveSecretUpgradeFireFound, 40),
    KEY(kInt, int, SaveSecretUpgradeFireCount, 41),
    KEY(kInt, int, SaveSecretShieldFound, 42),
    KEY(kInt, int, SaveSecretShieldCount, 43),
    KEY(kInt, int, SaveSecretBonusPointsFound, 44),
    KEY(kInt, int, SaveSecretBonusPointsCount, 45),
    KEY(kBool, bool, SaveRankPowerUp1Collected, 46),
    KEY(kBool, bool, SaveRankPowerUp2Collected, 47),
    KEY(kBool, bool, SaveRankPowerUp3Collected, 48),
    KEY(kBool, bool, SaveRankPowerUp4Collected, 49),
    KEY(kBool, bool, SaveRankPowerUp5Collected, 50),
    KEY(kBool, bool, SaveRankPowerUp6Collected, 51),
    KEY(kInt, int, StatsTotalLevelsPlayed, 52),
    KEY(kInt, int, StatsTotalGamesPlayed, 53),
    KEY(kFloat, float, StatsTotalGameTime, 54),
    KEY(kInt, int, StatsHighestPointsScored, 55),
    KEY(kInt, int, StatsHighestInvasionScore, 56),
    KEY(kInt, int, StatsHighestLevelReached, 57),
    KEY(kInt, int, StatsTotalEnemies, 58),
    KEY(kInt, int, StatsTotalKills, 59),
    KEY(kInt, int, StatsTotalPointsPowerUpsCollected, 60),
    KEY(kInt, int, StatsSecretsFoundInOneGame, 61),
    KEY(kInt, int, StatsSecretsFound, 62),
    KEY(kInt, int, StatsRank, 63),
    KEY(kBool, bool, StatsSecretDoubleFireFound, 64),
    KEY(kBool, bool, StatsSecretTripleFireFound, 65),
    KEY(kBool, bool, StatsSecretQuadFireFound, 66),
    KEY(kBool, bool, StatsSecretUpgradeFireLevelFound, 67),
    KEY(kBool, bool, StatsSecretShieldFound, 68),
    KEY(kBool, bool, StatsSecretBonusPointsFound, 69),
};
#undef KEY

// A value of its own for each key: at hash position k an int is k, a float k + 0.5 and a
// bool k % 2 (0, 1, 0, ... along each run of bools). The seven unhashed values get values
// away from their defaults: 100 + the row (0-based), bools the opposite of their default.
double DistinctValue(const SavedKey& k, int row) {
    // Position -1 skips the switch and uses the rules for unhashed values further down.
    if (k.position >= 0) {
        switch (k.kind) {
            case Kind::kInt:
                return k.position;
            case Kind::kBool:
                return k.position % 2;
            case Kind::kFloat:
                // A half is exact in binary, so position 8 gives 8.5, prints as "8.500000" and
                // compares equal after a round trip without a tolerance.
                return k.position + 0.5;
            // The table has no hashed double. The case completes the switch and falls through to
            // the row-based value.
            case Kind::kDouble:
                break;
        }
    }
    // TappxInterstitialTurn defaults to true and so gets 0; EarnLifeAlreadyUsed, the other
    // unhashed bool, defaults to false and gets 1.
    if (k.kind == Kind::kBool) return std::string(k.key) == "TappxInterstitialTurn" ? 0 : 1;
    // Row 3, InterstitialAdLevels, gets 103. Row 6, InterstitialAdLastTimestamp, gets 106.25,
    // whose fraction would be lost if the value passed through an int.
    return 100 + row + (k.kind == Kind::kDouble ? 0.25 : 0.0);
}

// The hashed text of those values, by hand in hash-position order.
// clang-format off
const char kDistinctText[] =
    "0" "1" "0" "3.500000" "4" "5" "6" "7" "8.500000" "9"                    // 0-9
    "10" "11" "12.500000" "13.500000" "14" "15" "16" "17" "18" "19"          // 10-19
    "20.500000" "21" "22" "23" "24" "25" "26" "27" "28" "29"                 // 20-29
    "30" "31" "32" "33" "34" "35" "36" "37" "38" "39"                        // 30-39
    "40" "41" "42" "43" "44" "45" "0" "1" "0" "1"                            // 40-49
    "0" "1" "52" "53" "54.500000" "55" "56" "57" "58" "59"                   // 50-59
    "60" "61" "62" "63" "0" "1" "0" "1" "0" "1";                             // 60-69
// clang-format on

class SavedDataTest : public LaunchTest {
  protected:
    // The base set-up runs first, then a manager is made. Loading is left to each test, since
    // LoadUserDefault writes to the store on a first start and some tests need the store
    // untouched.
    void SetUp() override {
        LaunchTest::SetUp();
        NewManager();
    }
    eng::UserDefault* Store() { return eng::UserDefault::getInstance(); }
    // Drops the store's memory and reads its file again, as a restart does, with a new
    // manager reading it.
    GameManager* Restart() {
        // The reload has to come before the new manager reads. Otherwise it would be served from
        // the store's memory, and values that were never flushed would seem to survive a restart.
        Store()->reload();
        return NewManager();
    }
};

TEST_F(SavedDataTest, DigestsMatchTheStandardVectors) {
    // 40 hex digits and the terminating zero.
    char out[41];
    GameManager::Sha1Hex("abc", 3, out);
    EXPECT_STREQ(out, "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The length is passed separately from the text, so an empty message is a valid input with a
    // digest of its own.
    GameManager::Sha1Hex("", 0, out);
    EXPECT_STREQ(out, "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(SavedDataTest, FirstStartWritesEveryValueAndTheHashOfTheDefaults) {
    // A false result is the normal outcome on an empty store. The same call also writes the
    // defaults and their hash, which the checks below rely on, as no save is called here.
    EXPECT_FALSE(manager_->LoadUserDefault());  // no hash yet: a mismatch
    EXPECT_EQ(manager_->GetImportantDataText(), DefaultsText());
    // The salt goes after the text; the other order would give a different digest.
    const std::string expected = Sha1Sum(DefaultsText() + GAME_SAVE_HASH_SALT);
    // An assertion that ends the test, so a machine without the tool reports that and not a
    // puzzling digest mismatch.
    ASSERT_EQ(expected.size(), 40u) << "sha1sum could not be run";
    EXPECT_EQ(Store()->getStringForKey("ImpSC"), expected);

    // On disk: 77 values, "ImportDone" and the hash, each under its type.
    Store()->reload();
    EXPECT_EQ(Store()->size(), 79u);
    EXPECT_TRUE(Store()->getBoolForKey("ImportDone", false));
    EXPECT_EQ(Store()->getStringForKey("ImpSC"), expected);
    // The fallback passed to each getter differs from the expected value, here -5 against 1, so a
    // missing entry fails the check and cannot pass by way of its default.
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
    // A saved game that plays: level 1 with three lives at fire level 1.
    manager_->setSaveCurrentLevel(1);
    manager_->setSaveNumLives(3);
    manager_->setSavePlayerFireLevel(1);
    manager_->setSaveGameTotalTime(61.25f);
    // 0.1 has no exact binary form, so the exact comparison after the restart also shows that the
    // file keeps the float's full precision and not merely the six decimals used for the hash.
    manager_->setStatsTotalGameTime(0.1f);
    manager_->setInterstitialAdLastTimestamp(1234.5);
    manager_->setInterstitialAdLevels(3);
    manager_->setStatsSecretShieldFound(true);
    // Passing true also flushes to disk. Without it the reload in Restart would drop these values.
    manager_->SaveUserDefault(true);

    GameManager* next = Restart();
    // True means that the hash computed from the loaded values equals the stored one, so no reset
    // took place.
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

// The reset reaches one value more than the hash covers: TipSpecFireShowCount is not hashed, yet
// it returns to 0. That makes 71 values reset and six kept, 77 in all.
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
    // The default is true, so false is the value that lets a kept entry be told from a reset one.
    // The other five kept values are likewise set away from their defaults.
    manager_->setTappxInterstitialTurn(false);
    manager_->setInterstitialAdLastTimestamp(11.0);
    manager_->setVideoAdWatchedLastTime(22.0);
    manager_->setMoveTutorialShowCount(9);
    manager_->SaveUserDefault(true);

    // Writing through the store bypasses the manager, so "ImpSC" still holds the hash made for a
    // high score of 900. The flush puts the edit on disk before Restart discards the memory.
    Store()->setIntegerForKey("HighScore", 999999);
    ASSERT_TRUE(Store()->flush());
    GameManager* next = Restart();
    EXPECT_FALSE(next->LoadUserDefault());
    EXPECT_TRUE(next->importantDataWasReset);
    EXPECT_EQ(next->getHighScore(), 0);
    EXPECT_EQ(next->getHighScoreLevel(), 0);
    // The one protected number here whose default is 1 and not 0.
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
    // Copied into a string because the returned pointer leads to a shared buffer. A kept pointer
    // would show the newest hash, and the comparisons below would compare the buffer with itself.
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
    // This is a different float, as neighbours near 0.1 lie about 7.5e-9 apart, but it still
    // prints as "0.100000". A change too small to alter the sixth decimal leaves the hash as it
    // was.
    manager_->setSaveGameTotalTime(0.1000001f);  // the same six decimals
    EXPECT_EQ(manager_->GetImportantDataHash(), tenth);

    // A bool is 0 or 1, a negative int keeps its sign.
    manager_->setStatsSecretBonusPointsFound(true);
    // The high score stands at position 0 and now takes two characters, which moves the rest of
    // the text along by one. The bool set above is position 69, the last, so it is read from the
    // end.
    manager_->setHighScore(-3);
    const std::string edited = manager_->GetImportantDataText();
    EXPECT_EQ(edited.substr(0, 2), "-3");
    EXPECT_EQ(edited.back(), '1');
}

TEST_F(SavedDataTest, TheHashTextUsesAPointInEveryLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string that the query
    // returned.
    const std::string saved = before ? before : "C";
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // A null result means the locale is not installed, and the current one stays in force
        // while the next name is tried.
        if (std::setlocale(LC_NUMERIC, name)) {
            char probe[16];
            // The probe confirms that the locale really prints a comma, "0,500000", as its name
            // alone does not prove it.
            std::snprintf(probe, sizeof probe, "%f", 0.5);
            comma = std::string(probe).find(',') != std::string::npos;
            if (comma) break;
        }
    }
    manager_->setSaveGameTotalTime(12.5f);
    const std::string text = manager_->GetImportantDataText();
    // Restored before the check and the skip, so that neither way out leaves later tests in a
    // foreign locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // Positions 0 to 2 hold one character each, so the float starts at index 3 and "12.500000"
    // fills nine.
    EXPECT_EQ(text.substr(3, 9), "12.500000");
    // The skip comes last: the text is checked in whatever locale was reached, and the skip then
    // reports that the comma case was not exercised.
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
}

TEST_F(SavedDataTest, SavingWithoutFlushLeavesTheFileAlone) {
    // LoadUserDefault is deliberately absent: on a first start it writes all the values to disk,
    // and "HighScore" would then exist in the file before the save under test.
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
    // Both sides are const char pointers, so this compares addresses: the two calls return the
    // same buffer. The last check compares contents, because firstText is a string copied before
    // the second call.
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(second).size(), 40u);
    EXPECT_NE(firstText, second);
}

TEST_F(SavedDataTest, ResetLeavesTheTableDefaults) {
    manager_->setSaveScoreMultiplier(9);
    manager_->setTappxInterstitialTurn(false);
    manager_->setTipSpecFireShowCount(2);
    // Works on the manager's own values, with no load or save involved, and follows the same split
    // as the reset after a mismatch: TipSpecFireShowCount goes back to 0 though it is not hashed.
    manager_->ResetImportantData();
    EXPECT_EQ(manager_->getSaveScoreMultiplier(), 1);
    EXPECT_EQ(manager_->getTipSpecFireShowCount(), 0);
    EXPECT_FALSE(manager_->getTappxInterstitialTurn());  // kept, not reset
}

TEST_F(SavedDataTest, EveryHashedValueHasItsPlaceInTheText) {
    // 70 hashed and seven unhashed rows. The count catches a row dropped from the table, which the
    // loops below would otherwise pass over in silence.
    ASSERT_EQ(std::size(kSavedKeys), 77u);
    manager_->LoadUserDefault();
    for (std::size_t row = 0; row < std::size(kSavedKeys); ++row)
        kSavedKeys[row].set(*manager_, DistinctValue(kSavedKeys[row], static_cast<int>(row)));
    // With the defaults, most positions read "0" and a swap would go unseen. Here, exchanging
    // positions 21 and 22 would turn "2122" into "2221" and fail.
    EXPECT_EQ(manager_->GetImportantDataText(), kDistinctText);
    // The salt is wrapped in a string because kDistinctText is a character array, and two arrays
    // cannot be joined with +.
    const std::string expected = Sha1Sum(kDistinctText + std::string(GAME_SAVE_HASH_SALT));
    ASSERT_EQ(expected.size(), 40u) << "sha1sum could not be run";
    EXPECT_EQ(manager_->GetImportantDataHash(), expected);
    manager_->SaveUserDefault(true);
    Store()->reload();
    EXPECT_EQ(Store()->getStringForKey("ImpSC"), expected);
}

TEST_F(SavedDataTest, EveryKeyRoundTripsThroughTheStoreUnderItsType) {
    manager_->LoadUserDefault();
    for (std::size_t row = 0; row < std::size(kSavedKeys); ++row)
        kSavedKeys[row].set(*manager_, DistinctValue(kSavedKeys[row], static_cast<int>(row)));
    manager_->SaveUserDefault(true);

    GameManager* next = Restart();
    EXPECT_TRUE(next->LoadUserDefault());  // the hash matches: nothing is reset
    EXPECT_EQ(Store()->size(), 79u);       // the 77, "ImportDone" and "ImpSC"
    for (std::size_t row = 0; row < std::size(kSavedKeys); ++row) {
        const SavedKey& k = kSavedKeys[row];
        // Computed again from the row and not remembered from the first loop, as DistinctValue
        // gives the same result for the same row.
        const double value = DistinctValue(k, static_cast<int>(row));
        EXPECT_EQ(k.get(*next), value) << k.key;
        // Each under its own type: read back with a default that the value is not.
        switch (k.kind) {
            case Kind::kInt:
                // The int is widened to double for the comparison, which is exact. No row has a
                // negative value, so the fallback cannot be mistaken for a stored one.
                EXPECT_EQ(Store()->getIntegerForKey(k.key, -12345), value) << k.key;
                break;
            case Kind::kBool:
                // The fallback is the opposite of the expected bool: for a value of 0 it is true,
                // so an entry that is missing or stored under another type fails.
                EXPECT_EQ(Store()->getBoolForKey(k.key, value == 0.0), value != 0.0) << k.key;
                break;
            case Kind::kFloat:
                EXPECT_EQ(Store()->getFloatForKey(k.key, -1.5f), value) << k.key;
                break;
            case Kind::kDouble:
                EXPECT_EQ(Store()->getDoubleForKey(k.key, -2.5), value) << k.key;
                break;
        }
    }
}

}  // namespace
}  // namespace launchtest
