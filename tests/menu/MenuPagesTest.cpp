// The statistics and ranks tabs filled from the stored statistics, and the help pages by
// platform and store, reached by tapping the menu's buttons.
#include <climits>

#include "tests/menu/MenuTestSupport.h"

namespace menutest {
namespace {

using Platform = eng::Application::Platform;

// Fixture for the two tabs of page 6. Its helpers read the label arrays of the live menu, so they
// can be called only after a successful launch.
class MenuPagesTest : public MenuTest {
  protected:
    // The value texts of the statistics tab, top line first.
    std::vector<std::string> ValueTexts() const {
        std::vector<std::string> out;
        const MainMenuLayer* m = Menu();
        for (int i = 0; i < MainMenuLayer::kStatisticsLabelCount; ++i) {
            const eng::Label* label = m->statisticsLabels[i];
            // Captions and values share one array and are told apart by position alone: a label
            // right of x = 700 counts as a value. The result keeps array order, so moving the
            // value column to 700 or less would empty it.
            if (label->getPosition().x > 700.0f) out.push_back(label->getString());
        }
        return out;
    }
    // Every label of the statistics tab, of the ranks tab: how many are visible.
    int VisibleStatistics() const {
        int n = 0;
        for (const eng::Label* l : Menu()->statisticsLabels) n += l->isVisible();
        return n;
    }
    int VisibleRanks() const {
        // Starts from the extra label below or beside the table, so a fully shown ranks tab counts
        // 12 rank lines + 1 = 13.
        int n = Menu()->moreRanksLabel->isVisible();
        for (const eng::Label* l : Menu()->rankLabels) n += l->isVisible();
        return n;
    }
};

// One row of stored input with the value texts it must produce. The rows are filled by position,
// so the field order matters. Kills and enemies together feed two texts, the "out of" line and the
// percentage.
struct StoredStatistics {
    int highestPoints, highestLevel, invasionScore, kills, enemies;
    float gameTime;
    int games, levels, secretsInOneGame, secrets, pointsPowerUps;
    std::vector<std::string> texts;
};

TEST_F(MenuPagesTest, TheStatisticsTabShowsTheStoredStatistics) {
    LaunchAndSettle();
    // A skip or fatal failure raised inside a called helper ends only that helper. Without this
    // check the test would go on to use a menu that may not exist.
    if (IsSkipped() || HasFatalFailure()) return;
    // Zero enemies must give 0% without a division, 2 of 3 kills is cut to 66%, and 2000000000 of
    // 1999999999 stops at 100%. Time drops fractions: 61.5 s reads 1m, 1s. 2147484 s is 596 x 3600
    // + 31 x 60 + 24, and counted in milliseconds it would no longer fit a 32-bit int. Only the
    // points and the invasion score get dots between thousands.
    const StoredStatistics cases[] = {
        {0,
         0,
         0,
         0,
         0,
         0.0f,
         0,
         0,
         0,
         0,
         0,
         {"0", "0", "0", "0 out of 0", "0%", "0 seconds", "0", "0", "0", "0 out of 6", "0"}},
        {1234567,
         17,
         1000,
         2,
         3,
         61.5f,
         12,
         140,
         2,
         5,
         33,
         {"1.234.567", "17", "1.000", "2 out of 3", "66%", "1m, 1s", "12", "140", "2", "5 out of 6",
          "33"}},
        // Large counts, more kills than enemies, and a lifetime past 596 hours.
        {INT_MAX,
         40,
         999999999,
         2000000000,
         1999999999,
         2147484.0f,
         INT_MAX,
         123456789,
         6,
         6,
         1000000,
         {"2.147.483.647", "40", "999.999.999", "2000000000 out of 1999999999", "100%",
          "596 h, 31 m, 24 s", "2147483647", "123456789", "6", "6 out of 6", "1000000"}},
    };
    MainMenuLayer* m = Menu();
    for (const StoredStatistics& c : cases) {
        manager_->setStatsHighestPointsScored(c.highestPoints);
        manager_->setStatsHighestLevelReached(c.highestLevel);
        manager_->setStatsHighestInvasionScore(c.invasionScore);
        manager_->setStatsTotalKills(c.kills);
        manager_->setStatsTotalEnemies(c.enemies);
        manager_->setStatsTotalGameTime(c.gameTime);
        manager_->setStatsTotalGamesPlayed(c.games);
        manager_->setStatsTotalLevelsPlayed(c.levels);
        manager_->setStatsSecretsFoundInOneGame(c.secretsInOneGame);
        manager_->setStatsSecretsFound(c.secrets);
        manager_->setStatsTotalPointsPowerUpsCollected(c.pointsPowerUps);
        // Through the store: saved, forgotten in memory, read back under the hash.
        manager_->SaveUserDefault(true);
        // No case expects -1, so the games line comes out right only if the load really restored
        // it. The other values are not spoiled and would pass from memory.
        manager_->setStatsTotalGamesPlayed(-1);
        ASSERT_TRUE(manager_->LoadUserDefault());

        TapAndSettle(m->statisticsItem);
        ASSERT_EQ(m->currentPage, 6);
        // The statistics tab is the one in front each time the page opens. Its 28 labels include
        // the 11 values compared below.
        EXPECT_EQ(VisibleStatistics(), 28);
        EXPECT_EQ(VisibleRanks(), 0);
        EXPECT_EQ(ValueTexts(), c.texts);
        // Each round has to end on page 1, since the next one starts by tapping a button there.
        TapAndSettle(m->statisticsBackItem);
        ASSERT_EQ(m->currentPage, 1);
    }
}

TEST_F(MenuPagesTest, TheRanksTabColoursPassedCurrentAndComingRanks) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    TapAndSettle(m->statisticsItem);
    const eng::Color3B current(255, 255, 26), passed(0, 255, 127), ahead(0, 127, 26);
    // Ranks 0 (the bottom line) to 11 (the top line); beyond both ends of the table.
    for (const int rank : {0, 5, 11, 12, -1}) {
        // The rank changes while the page is already open, so the colours must be worked out again
        // when the tab is tapped.
        manager_->setStatsRank(rank);
        Tap(m->ranksTabItem->getPosition());
        EXPECT_EQ(m->statisticsTab, 1);
        EXPECT_EQ(VisibleStatistics(), 0);
        EXPECT_EQ(VisibleRanks(), 13);
        for (int line = 0; line < 12; ++line) {
            const int lineRank = 11 - line;
            const eng::Color3B& want =
                rank == lineRank ? current : (rank > lineRank ? passed : ahead);
            EXPECT_EQ(m->rankLabels[line]->getColor(), want) << "rank " << rank << " line " << line;
        }
        // This label keeps the passed colour whatever the rank, even at -1.
        EXPECT_EQ(m->moreRanksLabel->getColor(), passed);
        // And back: the two tabs never show together.
        Tap(m->statisticsTabItem->getPosition());
        EXPECT_EQ(VisibleStatistics(), 28);
        EXPECT_EQ(VisibleRanks(), 0);
    }
    // Leaving the page hides both tabs.
    TapAndSettle(m->statisticsBackItem);
    EXPECT_EQ(VisibleStatistics() + VisibleRanks(), 0);
}

TEST_F(MenuPagesTest, TextsComeFromTheCurrentLanguage) {
    // Set before the launch, because the rank, statistics and credits labels are checked below
    // without anything refreshing their texts.
    beforeInit_ = [] {
        const char document[] =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
            "<key>RANK_0</key><string>OFFIZIERSANWAERTER</string>\n"
            "<key>MENU_STATS_TOTAL_KILLS</key><string>ABSCHUESSE</string>\n"
            "<key>CREDITS_DEVELOPED_BY</key><string>ENTWICKELT VON</string>\n"
            "<key>HELP_TEXT_3</key><string>Drei Arten von Angriffen.</string>\n"
            "</dict></plist>\n";
        LocalizationManager* l = LocalizationManager::Instance();
        // The length leaves out the terminating zero of the array. A failure here returns from the
        // lambda only; the check after the launch then ends the test.
        ASSERT_TRUE(
            l->LoadLanguageFromData(document, sizeof document - 1, eng::LanguageType::GERMAN));
        l->currentLanguage = eng::LanguageType::GERMAN;
    };
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    EXPECT_EQ(m->rankLabels[11]->getString(), "OFFIZIERSANWAERTER");
    EXPECT_EQ(m->rankLabels[10]->getString(), "PILOT OFFICER");  // no translation: English
    EXPECT_EQ(m->statisticsLabels[8]->getString(), "ABSCHUESSE");
    EXPECT_EQ(m->creditsLabels[0]->getString(), "ENTWICKELT VON");
    TapAndSettle(m->helpItem);
    // Help opens on its first page, so two taps reach page 3, the one with a translated text. The
    // title word has no entry in the document and stays English.
    Tap(m->helpNextItem->getPosition());
    Tap(m->helpNextItem->getPosition());
    EXPECT_EQ(m->helpTitleLabel->getString(), "HELP (3/10)");
    EXPECT_EQ(m->helpTextLabel->getString(), "Drei Arten von Angriffen.");
}

// One platform and store with the expected start of each help text; index 0 belongs to page 1.
struct HelpCase {
    Platform platform;
    int store;  // 2 Amazon, otherwise Google Play
    const char* firstWords[10];
};

class MenuHelpTest : public MenuPagesTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(MenuHelpTest, NextLeadsThroughTenPagesAndBackToTheFirst) {
    const HelpCase& c = GetParam();
    LaunchAndSettle(c.platform);
    if (IsSkipped() || HasFatalFailure()) return;
    // Set after the launch but before help is opened, so the store's name has to be picked when
    // the page is shown, not when the menu is built.
    manager_->androidPlatform = c.store;
    MainMenuLayer* m = Menu();
    TapAndSettle(m->helpItem);
    ASSERT_EQ(m->currentPage, 4);
    EXPECT_FALSE(m->titleImage->isVisible());
    EXPECT_TRUE(m->helpTitleLabel->isVisible());
    EXPECT_TRUE(m->helpTextLabel->isVisible());
    // Eleven rounds with ten taps between them: the tenth tap leads from page 10 back to page 1,
    // which is checked a second time.
    for (int page = 1; page <= 11; ++page) {
        const int shown = page == 11 ? 1 : page;
        EXPECT_EQ(m->helpTitleLabel->getString(), "HELP (" + std::to_string(shown) + "/10)");
        const std::string text = m->helpTextLabel->getString();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test; any other text gives npos.
        EXPECT_EQ(text.rfind(c.firstWords[shown - 1], 0), 0u) << shown << ": " << text;
        if (page < 11) Tap(m->helpNextItem->getPosition());
    }
    // The scaled text wraps within the window, 40 points from either side.
    const eng::Label* text = m->helpTextLabel;
    EXPECT_GT(text->getStringNumLines(), 1);
    // The content size is unscaled, hence the factor. The limit is the 768-point width less 2 x
    // 40.
    EXPECT_LE(text->getContentSize().width * text->getScale(), 688.0f);
    TapAndSettle(m->helpBackItem);
    EXPECT_EQ(m->currentPage, 1);
    EXPECT_FALSE(m->helpTextLabel->isVisible());
}

// The start of each page's text: pages 1 and 6 tell the keys on desktop platforms, page 8
// names the store's game services.
const HelpCase kHelpCases[] = {
    {Platform::OS_ANDROID,
     1,
     {"You need to survive the alien race invasion. Tap the left half", "Nebula Lynx Unbound",
      "There are 3 types", "There are 4 types", "A special weapon",
      "If you die the bar becomes empty. When the special weapon is available the bar is "
      "replaced with a blinking text, indicating that the weapon is ready to use by tapping",
      "An extra life",
      "To compete with other players around the world, submit highscores "
      "and earn achievements enable Google Play.",
      "Rank power-ups", "Secrets:"}},
    {Platform::OS_ANDROID,
     2,
     {"You need to survive the alien race invasion. Tap", "Nebula Lynx Unbound",
      "There are 3 types", "There are 4 types", "A special weapon",
      "If you die the bar becomes empty. When the special weapon is available the bar is "
      "replaced with a blinking text, indicating that the weapon is ready to use by tapping",
      "An extra life",
      "To compete with other players around the world, submit highscores "
      "and earn achievements enable GameCircle.",
      "Rank power-ups", "Secrets:"}},
    {Platform::OS_LINUX,
     0,
     {"You need to survive the alien race invasion. Use the arrow keys to move your ship, the "
      "\"SPACE\" key",
      "Nebula Lynx Unbound", "There are 3 types", "There are 4 types", "A special weapon",
      "If you die the bar becomes empty. When the special weapon is available the bar is "
      "replaced with a blinking text, indicating that the weapon is ready to use by pressing "
      "any alphanumeric key.",
      "An extra life",
      "To compete with other players around the world, submit highscores "
      "and earn achievements enable Google Play.",
      "Rank power-ups", "Secrets:"}},
};

// The platform is looked at before the store, as the desktop case has store 0 and would otherwise
// be named after Google Play. GoogleTest needs unique names, so a second Android case with a store
// other than 2 needs a new branch here.
INSTANTIATE_TEST_SUITE_P(PlatformsAndStores, MenuHelpTest, ::testing::ValuesIn(kHelpCases),
                         [](const ::testing::TestParamInfo<HelpCase>& info) {
                             return info.param.platform == Platform::OS_LINUX ? "Desktop"
                                    : info.param.store == 2                   ? "AmazonPhone"
                                                                              : "GooglePlayPhone";
                         });

}  // namespace
}  // namespace menutest
