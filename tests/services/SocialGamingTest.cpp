// Leaderboards and achievements by store: the Amazon store through the Java game-service
// bridge, every other store through the kit's game services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/UserDefault.h"
#include "tests/services/ServicesTestSupport.h"

namespace svtest {
namespace {

using Calls = std::vector<std::string>;

// Each test picks a store with SetStore, drives the social gaming manager and compares the Java
// and kit call logs, so a call sent to the wrong side shows up as well as a missing one. Reading a
// log empties it, so the order of the reads decides which calls a check sees. Kept progress is
// read straight from the user defaults, not through the manager.
class SocialGamingTest : public ServicesTest {
  protected:
    static SocialGamingManager* Games() { return SocialGamingManager::Instance(); }
    // Gives -1 when nothing is stored, which tells an absent key from a kept progress of 0.
    static float Progress(const std::string& id) {
        return eng::UserDefault::getInstance()->getFloatForKey("Achievement_" + id + "_progress",
                                                               -1.0f);
    }
};

// The kit takes whole steps over what it was sent before; what was sent is kept, so cut
// fractions are made up later and a completed achievement always reaches 100.
TEST_F(SocialGamingTest, KitStoresGetWholeStepsAndCompletionReaches100) {
    struct Report {
        float percent;
        const char* sent;  // the increment, or "" for none
        float kept;        // the progress kept afterwards
    };
    // The rows build on each other and must stay in this order. With 37 kept, 38.2 is cut to 38
    // and sends 1; 38.6 is cut to 38 again and sends nothing; 99.9 sends 99 - 38 = 61. The
    // increments 37 + 1 + 61 + 1 add up to exactly 100, and lower or later reports change nothing.
    const Report reports[] = {
        {37.5f, "37", 37.0f}, {38.2f, "1", 38.0f},   {38.6f, "", 38.0f},   {20.0f, "", 38.0f},
        {99.9f, "61", 99.0f}, {100.0f, "1", 100.0f}, {100.0f, "", 100.0f}, {150.0f, "", 100.0f},
    };
    for (int store : {0, 1, 3, 4}) {
        SCOPED_TRACE("store " + std::to_string(store));
        SetStore(store);
        // The previous store's run leaves 100 kept under this key; without the delete the next
        // store would send no increments.
        eng::UserDefault::getInstance()->deleteValueForKey("Achievement_rank_2_progress");
        KitCalls();
        for (const Report& r : reports) {
            Games()->SubmitAchievement("rank_2", r.percent);
            const Calls expected =
                *r.sent ? Calls{std::string("GameServices.incrementAchievement(rank_2, ") + r.sent +
                                ")"}
                        : Calls{};
            EXPECT_EQ(KitCalls("GameServices.increment"), expected) << r.percent;
            EXPECT_EQ(Progress("rank_2"), r.kept) << r.percent;
        }
    }
    // Store 0 can cause package-name lookups on the Java side, so the log is read through the
    // filter that drops them.
    EXPECT_EQ(ServiceCalls(), "");

    // Progress kept by an older build as the reported percentage itself: completion still
    // sends what may be missing, and the progress survives a restart.
    SetStore(1);
    // Only 0.1 is left to 100 here, which cut to whole steps would send nothing; the expected
    // increment of 1 shows that completion is handled apart from the cutting.
    eng::UserDefault::getInstance()->setFloatForKey("Achievement_rank_5_progress", 99.9f);
    Games()->SubmitAchievement("rank_5", 100.0f);
    EXPECT_EQ(KitCalls("GameServices.increment"),
              (Calls{"GameServices.incrementAchievement(rank_5, 1)"}));
    // Reads the stored values again, so the two checks below see what was saved and not just what
    // was in memory.
    eng::UserDefault::getInstance()->reload();
    EXPECT_GE(Progress("rank_5"), 100.0f);
    EXPECT_EQ(Progress("rank_2"), 100.0f);
}

TEST_F(SocialGamingTest, AmazonGetsTheAbsolutePercentageEveryTime) {
    SetStore(2);
    // The repeated 37.5 and the drop to 20 would send nothing on a kit store; here each one must
    // reach Java unchanged.
    for (float percent : {37.5f, 37.5f, 20.0f, 100.0f})
        Games()->SubmitAchievement("rank_2", percent);
    EXPECT_EQ(JavaCalls(),
              "GameCircleManager.updateAchievement(rank_2, 37.5)\n"
              "GameCircleManager.updateAchievement(rank_2, 37.5)\n"
              "GameCircleManager.updateAchievement(rank_2, 20.0)\n"
              "GameCircleManager.updateAchievement(rank_2, 100.0)");
    EXPECT_EQ(Progress("rank_2"), -1.0f);  // nothing kept locally
    EXPECT_TRUE(KitCalls().empty());
    // Every call is recorded for the callers' tests.
    EXPECT_EQ(Games()->GetSubmissions().size(), 4u);
}

TEST_F(SocialGamingTest, ScoresAndSignInFollowTheStore) {
    // The two sides get opposite sign-in answers, so the result of IsSignedIn shows which of them
    // was asked.
    Answer("GameCircleManager.isSignedIn", "true");
    kit::GameServices::setSignedIn(false);
    struct Case {
        int store;
        bool signedIn;
        const char* java;
        Calls kit;
    };
    // The kit rows hold one isSignedIn entry, from the test's own query: SubmitScore sends the
    // score without asking, even while signed out.
    const Case cases[] = {
        {2,
         true,
         "GameCircleManager.isSignedIn()\nGameCircleManager.submitScore(Highscores, 1234567)",
         {}},
        {1,
         false,
         "",
         {"GameServices.isSignedIn()", "GameServices.submitScore(Highscores, 1234567)"}},
        {3,
         false,
         "",
         {"GameServices.isSignedIn()", "GameServices.submitScore(Highscores, 1234567)"}},
        {0,
         false,
         "",
         {"GameServices.isSignedIn()", "GameServices.submitScore(Highscores, 1234567)"}},
    };
    for (const Case& c : cases) {
        SetStore(c.store);
        JavaCalls();
        EXPECT_EQ(Games()->IsSignedIn(), c.signedIn) << c.store;
        Games()->SubmitScore("Highscores", 1234567, "ignored");
        EXPECT_EQ(ServiceCalls(), c.java) << c.store;
        EXPECT_EQ(KitCalls(), c.kit) << c.store;
    }
    // The store is still 0 from the last row and the kit is signed out, yet the service counts as
    // available.
    EXPECT_TRUE(Games()->IsAvailable());

    SetStore(1);
    Games()->IncrementAchievement("rank_3", 4);
    SetStore(2);
    Games()->IncrementAchievement("rank_3", 4);  // nothing on Amazon
    // One log covers both increments, so the single entry must come from store 1.
    EXPECT_EQ(KitCalls(), (Calls{"GameServices.incrementAchievement(rank_3, 4)"}));
    EXPECT_EQ(JavaCalls(), "");
    EXPECT_EQ(SocialGamingManager::GetAchievementUserDefaultKeyName("rank_3"),
              "Achievement_rank_3");
}

TEST_F(SocialGamingTest, ScreensOpenWhenSignedInElseSignInStarts) {
    struct Case {
        bool signedIn;
        const char* board;
        Calls leaderboard, achievements;
    };
    // An empty board name opens the list of all boards, a given name that board alone.
    const Case cases[] = {
        {true,
         "",
         {"GameServices.isSignedIn()", "GameServices.showAllBoards()"},
         {"GameServices.isSignedIn()", "GameServices.showAchievementScreen()"}},
        {true,
         "Highscores",
         {"GameServices.isSignedIn()", "GameServices.showBoard(Highscores)"},
         {"GameServices.isSignedIn()", "GameServices.showAchievementScreen()"}},
        {false,
         "",
         {"GameServices.isSignedIn()", "GameServices.signIn(true)"},
         {"GameServices.isSignedIn()", "GameServices.signIn(true)"}},
    };
    SetStore(1);
    for (const Case& c : cases) {
        kit::GameServices::setSignedIn(c.signedIn);
        KitCalls();
        Games()->ShowLeaderboard(c.board);
        // This read also empties the log, so the achievements check below sees only its own calls.
        EXPECT_EQ(KitCalls(), c.leaderboard) << c.signedIn << c.board;
        Games()->ShowAchievements();
        EXPECT_EQ(KitCalls(), c.achievements) << c.signedIn;
    }
    EXPECT_EQ(JavaCalls(), "");

    // Amazon opens its own screens and signs in by itself.
    SetStore(2);
    // The kit is still signed out from the last row, but on Amazon the screens open without a
    // sign-in query or a sign-in.
    Games()->ShowLeaderboard("");
    Games()->ShowLeaderboard("Highscores");
    Games()->ShowAchievements();
    // These three calls leave no trace on either side: the Java log below holds only the screens,
    // and the kit log stays empty.
    Games()->AuthenticatePlayer();
    Games()->Hide();
    Games()->ResetAchievements();
    EXPECT_EQ(JavaCalls(),
              "GameCircleManager.showLeaderboard()\nGameCircleManager.showLeaderboard(Highscores)\n"
              "GameCircleManager.showAchievements()");
    EXPECT_TRUE(KitCalls().empty());
}

}  // namespace
}  // namespace svtest
