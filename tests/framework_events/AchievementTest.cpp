/*
 * Checks how the manager turns achievement progress into submitted percentages, which conditions
 * hold a submission back, how unlocked flags are keyed and stored, and how rating requests are
 * passed on. Results are read where the calls arrive: in the submission list of the social gaming
 * manager and in the kit's call log. Both are shared by the whole process, so the fixture resets
 * them before and after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kit/CallLog.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/Review.h"
#include "services/SocialGamingManager.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace evtest {
namespace {

class AchievementTest : public fwtest::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        eng::kit::GameServices::reset();
        // Submissions are dropped while signed out, so the tests start signed in and one of them
        // switches it off.
        eng::kit::GameServices::setSignedIn(true);
        eng::kit::Review::reset();
        // The rating test compares the entire call log, so it has to start empty.
        eng::kit::CallLog::clear();
        SocialGamingManager::Instance()->Reset();
    }
    void TearDown() override {
        eng::kit::GameServices::reset();
        eng::kit::Review::reset();
        eng::kit::CallLog::clear();
        SocialGamingManager::Instance()->Reset();
        FrameworkTest::TearDown();
    }
    // The percentages submitted so far (-1 for none).
    static float Submitted() {
        // Reads the newest submission. -1 cannot be mistaken for a result, since counts of zero or
        // less submit nothing.
        const auto& s = SocialGamingManager::Instance()->GetSubmissions();
        return s.empty() ? -1.0f : s.back().percent;
    }
    // The last percentage alone cannot show that a call was ignored; an unchanged count can.
    static std::size_t Count() { return SocialGamingManager::Instance()->GetSubmissions().size(); }
};

TEST_F(AchievementTest, CountsGiveExactPercentagesAndCompleteOnesAreExactly100) {
    struct Case {
        int current, max;
        bool onlyWhenComplete;
        float expected;  // -1: nothing submitted
    } cases[] = {
        {3, 10, true, -1.0f},
        {10, 10, true, 100.0f},
        {12, 10, false, 100.0f},
        {3, 10, false, 30.0f},
        {1, 3, false, 100.0f / 3.0f},
        // 100 / 97 * 97 in float is 99.99999: a completed achievement must still count.
        {97, 97, true, 100.0f},
        {179, 179, true, 100.0f},
        {0, 10, false, -1.0f},
        {-4, 10, false, -1.0f},
        {5, 0, false, -1.0f},
        {5, -2, false, -1.0f},
    };
    for (const Case& c : cases) {
        // Without this reset, a case that submits nothing would read the percentage of an earlier
        // one.
        SocialGamingManager::Instance()->Reset();
        manager_->UpdateAchievement("rank_3", c.current, c.max, c.onlyWhenComplete);
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.max));
        // Compared exactly, not approximately: a completed count must give 100 and not a value
        // just below it, and 12 of 10 is capped at 100.
        EXPECT_EQ(Submitted(), c.expected);
    }
    // The last table row submitted nothing after its reset, so this call must leave exactly one
    // entry.
    manager_->UpdateAchievement("rank_3", 1, 2, false);
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(SocialGamingManager::Instance()->GetSubmissions()[0].name, "rank_3");
}

TEST_F(AchievementTest, SubmitsOnlyWithSocialGamingOnAndSignedIn) {
    manager_->UpdateAchievement("a", 100.0f, true);
    EXPECT_EQ(Count(), 1u);
    // Without a Java side the store is unknown: the kit's game services get the steps.
    EXPECT_EQ(eng::kit::CallLog::entriesFor("GameServices.increment"),
              (std::vector<std::string>{"GameServices.incrementAchievement(a, 100)"}));
    // 99.5 is not complete, and the last argument asks for complete achievements only, so the
    // count stays at 1.
    manager_->UpdateAchievement("a", 99.5f, true);
    EXPECT_EQ(Count(), 1u);
    eng::kit::GameServices::setSignedIn(false);
    manager_->UpdateAchievement("a", 50.0f, false);
    EXPECT_EQ(Count(), 1u);
    eng::kit::GameServices::setSignedIn(true);
    AppConfig::Instance()->setEnableSocialGaming(false);
    manager_->UpdateAchievement("a", 50.0f, false);
    EXPECT_EQ(Count(), 1u);
    AppConfig::Instance()->setEnableSocialGaming(true);
    // The same call that was dropped twice now goes through, which shows that sign-in and the
    // setting were what blocked it.
    manager_->UpdateAchievement("a", 50.0f, false);
    EXPECT_EQ(Submitted(), 50.0f);
}

TEST_F(AchievementTest, KeysAreBoundedAndUnlockedFlagsLiveInTheStoreUnflushed) {
    char key[128];
    // The prefix has 12 characters and the name 6; the result is the length without the
    // terminator.
    EXPECT_EQ(GameManagerBase::GetAchievementUserDefaultKeyName("rank_7", key), 18);
    EXPECT_STREQ(key, "Achievement_rank_7");
    const std::string longest(115, 'n');  // 12 + 115 + NUL = 128 bytes
    EXPECT_EQ(GameManagerBase::GetAchievementUserDefaultKeyName(longest, key), 127);
    char guarded[140];
    // The array is longer than the 128 bytes passed as its size, so the filler behind them reveals
    // an overrun. One more character needs 12 + 116 + 1 = 129 bytes, which gives -1 and an empty
    // string.
    std::memset(guarded, '#', sizeof guarded);
    EXPECT_EQ(GameManagerBase::GetAchievementUserDefaultKeyName(longest + "x", guarded, 128), -1);
    EXPECT_EQ(guarded[0], '\0');
    EXPECT_EQ(guarded[128], '#');  // nothing written past the buffer
    EXPECT_EQ(GameManagerBase::GetAchievementUserDefaultKeyName("a", nullptr, 10), -1);

    EXPECT_FALSE(manager_->GetAchievementAlreadyUnlocked("never"));
    // Its key would have 312 characters, far over the 128 byte buffer used above, yet the flag
    // must still be stored and found.
    const std::string longName(300, 'z');
    manager_->SetAchievementAlreadyUnlocked(longName);
    manager_->SetAchievementAlreadyUnlocked("rank_7");
    EXPECT_TRUE(manager_->GetAchievementAlreadyUnlocked(longName));
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("Achievement_rank_7", false));
    // Not flushed: a restart forgets it.
    eng::UserDefault::getInstance()->reload();
    EXPECT_FALSE(manager_->GetAchievementAlreadyUnlocked("rank_7"));
}

TEST_F(AchievementTest, RatingGoesToTheReviewModuleAndSharingIsOffered) {
    EXPECT_TRUE(manager_->IsRateAppByUserSupported());
    EXPECT_TRUE(manager_->IsSocialShareSupported());
    manager_->RateAppByUserDidSignificantEvent();
    manager_->RateApp();
    // Neither form of sharing adds a call log entry: the comparison below covers the whole log and
    // lists just the two review calls.
    manager_->SocialShare("s", "t", "u");
    manager_->SocialShare("a", "b", "c", "d", "e", "f", "g");
    EXPECT_EQ(
        eng::kit::CallLog::entries(),
        (std::vector<std::string>{"Review.userDidSignificantEvent(true)", "Review.show(true)"}));
    EXPECT_EQ(eng::kit::Review::getSignificantEventCount(), 1);
}

}  // namespace
}  // namespace evtest
