// Device queries, key codes, the store number's package-name rules and the store entries.
// No JVM runs in this binary: every Java call gives its default.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/AppStoreLinks.h"
#include "framework/JavaCalls.h"
#include "services/URLHelper.h"
#include "tests/launch/LaunchTestSupport.h"

namespace launchtest {
namespace {

using Platform = eng::Application::Platform;

// Checks the manager's queries and the store tables with the platform, frame size and store number
// set by hand. A store number comes from the package name, a product entry from store, game id and
// edition, and a link from store and entry. The tests take these steps one at a time and then
// together through OpenAppStore. The derived fixture swaps the system's URL opener for a script,
// so the finished links can be read back from a file.
class PlatformQueriesTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        NewManager();
    }
    void Frame(float w, float h) { eng::Director::getInstance().setFrameSize(eng::Size(w, h)); }
};

// On Android the frame decides: a short side of 720 or 768 counts as SD and 1080 does not, in
// either orientation. The desktop cases are never SD, even at 320x200.
TEST_F(PlatformQueriesTest, ScreenClassesByPlatformAndFrame) {
    struct Case {
        Platform platform;
        float w, h;
        int orientation;
        bool sd;
    };
    const Case cases[] = {
        {Platform::OS_ANDROID, 1080, 1920, 1, false}, {Platform::OS_ANDROID, 720, 1280, 1, true},
        {Platform::OS_ANDROID, 1280, 720, 0, true},   {Platform::OS_ANDROID, 1920, 1080, 0, false},
        {Platform::OS_ANDROID, 768, 1024, 1, true},   {Platform::OS_IPAD, 1536, 2048, 1, false},
        {Platform::OS_LINUX, 640, 480, 1, false},     {Platform::OS_WINDOWS, 320, 200, 0, false},
    };
    for (const Case& c : cases) {
        eng::Application::setTargetPlatform(c.platform);
        Frame(c.w, c.h);
        // 1 is portrait and 0 landscape; the manager takes the value from this field, so each case
        // sets it next to the frame.
        manager_->orientation = c.orientation;
        EXPECT_EQ(manager_->IsDeviceSD(), c.sd) << c.w << "x" << c.h;
        EXPECT_EQ(manager_->IsDeviceHD(), !c.sd) << c.w << "x" << c.h;
    }
}

TEST_F(PlatformQueriesTest, DesktopAndTouchPlatforms) {
    const struct {
        Platform platform;
        bool desktop, touch, tablet;
    } cases[] = {
        {Platform::OS_WINDOWS, true, false, false}, {Platform::OS_LINUX, true, false, false},
        {Platform::OS_MAC, true, false, false},     {Platform::OS_ANDROID, false, true, false},
        {Platform::OS_IPHONE, false, true, false},  {Platform::OS_IPAD, false, true, true}};
    for (const auto& c : cases) {
        eng::Application::setTargetPlatform(c.platform);
        EXPECT_EQ(GameManagerBase::IsDesktopOS(), c.desktop);
        EXPECT_EQ(GameManagerBase::IsTouchOS(), c.touch);
        EXPECT_EQ(GameManagerBase::PlatformRequiresQuitButton(), c.desktop);
        EXPECT_EQ(manager_->IsTablet(), c.tablet);  // Android asks Java: no JVM, false
    }
    manager_->orientation = 0;
    EXPECT_TRUE(manager_->IsLandscape());
    EXPECT_FALSE(manager_->IsPortrait());
    // The start values are not zero, so the checks prove that both were written.
    float x = 5, y = 6;
    manager_->GetMousePosition(x, y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(manager_->IsCursorVisible());
    EXPECT_TRUE(manager_->CanSendEmail());
}

TEST_F(PlatformQueriesTest, AlphanumericKeyCodes) {
    using K = eng::KeyCode;
    for (K key : {K::KEY_0, K::KEY_9, K::KEY_A, K::KEY_Z})
        EXPECT_TRUE(GameManagerBase::IsAlphanumericKeyCode(static_cast<int>(key)));
    // These are the ends of three inclusive ranges, 76 to 85, 93 to 118 and 124 to 149: ten codes
    // and twice twenty-six.
    for (int code : {76, 85, 93, 118, 124, 149})
        EXPECT_TRUE(GameManagerBase::IsAlphanumericKeyCode(code)) << code;
    // 75, 86, 92, 119, 123 and 150 lie directly outside those ranges, so a bound that is off by
    // one fails here.
    for (int code : {static_cast<int>(K::KEY_SPACE), 75, 86, 92, 119, 123, 150, 6})
        EXPECT_FALSE(GameManagerBase::IsAlphanumericKeyCode(code)) << code;
}

TEST_F(PlatformQueriesTest, WithoutTheJavaSideEveryCallGivesItsDefault) {
    EXPECT_EQ(manager_->GetAndroidPlatform(), 0);
    EXPECT_EQ(manager_->androidPlatform, 0);
    EXPECT_EQ(manager_->GetAppVersionString(), "");
    EXPECT_EQ(manager_->GenerateUUID(), "");
    EXPECT_EQ(manager_->GetTimeIntervalBetweenDates("a b", "c d"), 0.0);
    // Well-formed dates reach the Java call, whose default of 0.0 seconds makes 0 days.
    EXPECT_EQ(manager_->GetDaysBetweenDateTimes("2026-01-01 10:00:00", "2026-01-02 10:00:00"), 0);
    // The first date has no blank to cut at, so the result is -1 and not the default.
    EXPECT_EQ(manager_->GetDaysBetweenDateTimes("2026-01-01", "2026-01-02 10:00:00"), -1);
    EXPECT_EQ(manager_->FormatTimeToDate(12.0), "");
    EXPECT_FALSE(CallJavaBooleanMethod(kJavaUtilitiesClass, "isTablet"));
    CallJavaVoidMethod(kJavaUtilitiesClass, "quitApp");
    CallJavaVoidMethodWithIntParam(kJavaUtilitiesClass, "quitApp", 3);
    EXPECT_EQ(manager_->OpenAppStore(5, true), 0);  // no store known
}

TEST_F(PlatformQueriesTest, StoreNumberFromThePackageName) {
    // A store word counts only as a whole segment between dots or the ends of the name, in lower
    // case. That is why "opera" alone gives 4 while operator gives 1. A name with no store word,
    // even an empty one, falls back to 1.
    const std::vector<std::pair<std::string, int>> cases = {
        {"com.emberwombatgames.nebulalynxunbound", 1},
        {"com.emberwombatgames.nebulalynxunbound.amazon", 2},
        {"com.emberwombatgames.nebulalynxunboundfree.amazon", 2},
        {"com.samsung.amazon.x", 2},  // amazon first, wherever it is
        {"com.emberwombatgames.nebulalynxunbound.samsung", 3},
        {"com.emberwombatgames.nebulalynxunbound.opera", 4},
        {"opera", 4},
        {"com.opera.app", 4},
        {"com.emberwombatgames.cooperation", 1},  // not a segment
        {"com.emberwombatgames.operator", 1},
        {"com.emberwombatgames.Amazon", 1},  // case-sensitive
        {"", 1},
    };
    for (const auto& [name, store] : cases)
        EXPECT_EQ(AppStoreLinks::StoreFromPackageName(name), store) << name;
}

TEST_F(PlatformQueriesTest, StoreEntriesOfTheProductTable) {
    // The arguments are store, game id and full edition. An edition may share its entry: game 13
    // is asked for as the full edition here and as the other one in the link test, with the same
    // name.
    EXPECT_EQ(AppStoreLinks::EntryFor(1, 5, false), "com.emberwombatgames.glyphdrift");
    EXPECT_EQ(AppStoreLinks::EntryFor(2, 5, true), "com.emberwombatgames.glyphdrift.amazon");
    // On store 2 the edition flag matters: false selects the entry with free in its name.
    EXPECT_EQ(AppStoreLinks::EntryFor(2, 5, false), "com.emberwombatgames.glyphdriftfree.amazon");
    EXPECT_EQ(AppStoreLinks::EntryFor(3, 15, true), "com.emberwombatgames.otisinfudgevale.samsung");
    EXPECT_EQ(AppStoreLinks::EntryFor(1, 13, true), "com.emberwombatgames.nebulalynxunbound");
    // A game can be missing from a single store; the empty string says that there is nothing to
    // open.
    EXPECT_EQ(AppStoreLinks::EntryFor(3, 13, true), "");
    EXPECT_EQ(AppStoreLinks::EntryFor(4, 13, true), "");
    // Nine numeric Opera ids, all different.
    std::vector<std::string> opera;
    for (int id : {5, 6, 7, 8, 9, 10, 11, 12, 15}) {
        const std::string e = AppStoreLinks::EntryFor(4, id, true);
        EXPECT_FALSE(e.empty()) << id;
        EXPECT_EQ(e.find_first_not_of("0123456789"), std::string::npos) << e;
        // Each id is compared with all earlier ones, so an entry copied from another row would be
        // caught.
        for (const std::string& o : opera) EXPECT_NE(o, e);
        opera.push_back(e);
    }
    // These ids lie outside the table's range of 5 to 15, except 14, which is a gap inside it.
    for (int id : {-1, 0, 4, 14, 16})
        for (int store = 0; store <= 4; ++store)
            EXPECT_EQ(AppStoreLinks::EntryFor(store, id, true), "") << store << " " << id;
    for (int id = 5; id <= 15; ++id) EXPECT_EQ(AppStoreLinks::EntryFor(0, id, true), "");
}

TEST_F(PlatformQueriesTest, OpenAppStoreHandsTheEntryToTheOpener) {
    std::vector<std::string> opened;
    // This opener replaces the real one and returns 1, which OpenAppStore passes on. A result of 0
    // below therefore means that the opener was never called.
    AppStoreLinks::SetOpener([&opened](const std::string& entry) {
        opened.push_back(entry);
        return 1;
    });
    manager_->androidPlatform = 2;  // known already: Java is not asked
    EXPECT_EQ(manager_->OpenAppStore(5, false), 1);
    EXPECT_EQ(manager_->OpenAppStore(14, true), 0);
    manager_->androidPlatform = 3;
    EXPECT_EQ(manager_->OpenAppStore(13, true), 0);
    manager_->androidPlatform = 4;
    EXPECT_EQ(manager_->OpenAppStore(13, true), 0);
    EXPECT_EQ(manager_->OpenAppStore(6, true), 1);
    // Five requests leave two entries, since the three for products without an entry stop early.
    EXPECT_EQ(opened, (std::vector<std::string>{"com.emberwombatgames.glyphdriftfree.amazon",
                                                AppStoreLinks::EntryFor(4, 6, true)}));
}

// Without an opener of the test's own the link helper opens the store's link through the
// system's URL opener: here a fake program that writes down each link it is given.
class StoreLinkTest : public PlatformQueriesTest {
  protected:
    void SetUp() override {
        PlatformQueriesTest::SetUp();
        // The path is written into the script's text, so it must be set before the script is made.
        links_ = dir_ / "links";
        const std::string opener =
            dir_.write("fake-opener", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + links_ + "\"\n");
        ::chmod(opener.c_str(), 0755);
        // The script must already exist and be executable when a link is opened, hence the order
        // of these steps.
        eng::Application::setUrlOpener(opener);
    }
    void TearDown() override {
        // Openers run on their own, so the last one has to finish before the script and its
        // directory can go.
        eng::Application::waitForUrlOpeners();
        eng::Application::setUrlOpener("");
        PlatformQueriesTest::TearDown();
    }
    // The links opened since the last call, one a line.
    std::string Opened() {
        // Reading without this wait could miss a link that is still being written.
        eng::Application::waitForUrlOpeners();
        std::string text = testsupport::readFile(links_);
        // Removing the file makes the next call start afresh. When nothing was opened there is no
        // file, and the text is then empty.
        std::remove(links_.c_str());
        return text;
    }

    std::string links_;
};

TEST_F(StoreLinkTest, EachStoreOpensItsOwnLink) {
    struct Case {
        int store, gameId;
        bool fullEdition;
        const char* link;
    };
    // Each store has its own link form. The two rows for store 2 differ only in the edition, and
    // the Opera row puts the numeric entry where the others have a package name.
    const Case cases[] = {
        {1, 5, true, "market://details?id=com.emberwombatgames.glyphdrift"},
        {1, 13, false, "market://details?id=com.emberwombatgames.nebulalynxunbound"},
        {2, 7, true, "amzn://apps/android?p=com.emberwombatgames.goblinvsmarsh.amazon"},
        {2, 7, false, "amzn://apps/android?p=com.emberwombatgames.goblinvsmarshfree.amazon"},
        {3, 15, true, "samsungapps://ProductDetail/com.emberwombatgames.otisinfudgevale.samsung"},
        {4, 6, true, "https://apps.opera.com/badge.php?a=c&v=dark_v2&did=31877&pid=410238"},
    };
    for (const Case& c : cases) {
        manager_->androidPlatform = c.store;  // known already: Java is not asked
        EXPECT_EQ(manager_->OpenAppStore(c.gameId, c.fullEdition), 1) << c.link;
        // The script ends every link with a line break, so a link opened twice would fail this
        // comparison too.
        EXPECT_EQ(Opened(), std::string(c.link) + "\n");
    }
    // No entry, or no store: nothing reaches the opener.
    manager_->androidPlatform = 3;
    EXPECT_EQ(manager_->OpenAppStore(13, true), 0);
    manager_->androidPlatform = 0;
    EXPECT_EQ(manager_->OpenAppStore(5, true), 0);
    EXPECT_EQ(Opened(), "");
}

TEST_F(StoreLinkTest, TheLinkHelperFollowsTheStoreNumber) {
    URLHelper* helper = URLHelper::Instance();
    ASSERT_EQ(helper, URLHelper::Instance());
    // Store 0 (no Java side to ask): an empty link, nothing opens.
    EXPECT_EQ(helper->OpenAppStoreURL("com.example.game"), 0);
    EXPECT_EQ(Opened(), "");
    // The helper reads the manager's store number at each call, so the same helper now builds a
    // different link.
    manager_->androidPlatform = 2;
    EXPECT_EQ(helper->OpenAppStoreURL("com.example.game"), 1);
    EXPECT_EQ(Opened(), "amzn://apps/android?p=com.example.game\n");
    // A link that does not fit its 256 bytes is not opened cut short.
    const std::string fits(255 - std::string("amzn://apps/android?p=").size(), 'x');
    // The prefix has 22 characters and the entry 233, so the link is 255 long and leaves one byte
    // for the closing zero.
    EXPECT_EQ(helper->OpenAppStoreURL(fits), 1);
    EXPECT_EQ(Opened(), "amzn://apps/android?p=" + fits + "\n");
    // One more character makes 256, which leaves no room for that zero, so the result is 0 and
    // nothing opens.
    EXPECT_EQ(helper->OpenAppStoreURL(fits + "x"), 0);
    EXPECT_EQ(Opened(), "");
    // Numbers outside 1 to 4 have no link form and give an empty link.
    for (int store : {0, 5, -1}) EXPECT_EQ(URLHelper::AppStoreURL(store, "a"), "") << store;
}

}  // namespace
}  // namespace launchtest
