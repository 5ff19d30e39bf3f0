// The slide of the menu's pages frame by frame at 1/60 s: the welcome pause of the first
// show, the row groups that follow each other, how long each page takes, a tap while a
// page slides, and the return from a game.
#include "tests/menu/MenuTestSupport.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

class MenuSlideTest : public MenuTest {
  protected:
    // x of the buttons of page 1, left column then right column, top row first.
    struct Row {
        int frame;  // frames since the slide began
        float play, highscores, statistics, options, achievements, help;
    };
    void ExpectPageOne(const Row& row) {
        const MainMenuLayer* m = Menu();
        EXPECT_FLOAT_EQ(m->playItem->getPositionX(), row.play) << row.frame;
        EXPECT_FLOAT_EQ(m->highscoresItem->getPositionX(), row.highscores) << row.frame;
        EXPECT_FLOAT_EQ(m->statisticsItem->getPositionX(), row.statistics) << row.frame;
        EXPECT_FLOAT_EQ(m->optionsItem->getPositionX(), row.options) << row.frame;
        EXPECT_FLOAT_EQ(m->achievementsItem->getPositionX(), row.achievements) << row.frame;
        EXPECT_FLOAT_EQ(m->helpItem->getPositionX(), row.help) << row.frame;
    }
    // Frames until `done` holds, at most `limit`.
    template <class F>
    int FramesUntil(F done, int limit = 200) {
        int frames = 0;
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(MenuSlideTest, TheFirstShowWaitsASecondThenSlidesThePageInRowByRow) {
    Launch();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    EXPECT_EQ(Sounds(), Strings{"voice_welcome"});
    EXPECT_EQ(VisiblePages(), std::vector<int>{1});
    EXPECT_TRUE(m->titleImage->isVisible());
    // Just off screen: half a 300-point button beyond either edge.
    const Row offScreen = {0, -150, -150, -150, 918, 918, 918};
    ExpectPageOne(offScreen);

    // A second of stillness: 1 - 60 x (1/60) in single precision is still above 0, so the
    // delay runs out on the 61st frame, which plays the opening sound and moves nothing.
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        ExpectPageOne(offScreen);
    }
    EXPECT_TRUE(Sounds().empty());
    Step();
    EXPECT_EQ(Sounds(), Strings{"ui_open"});
    ExpectPageOne(offScreen);

    // Each group travels 4/60 of the way a frame, d = 216 + 150 points in all; a group
    // starts on the frame its predecessor comes within 0.3 of its place (70 % of the way).
    // Hand-computed in single precision, truncated to whole points like the buttons.
    const Row rows[] = {
        {1, -125, -150, -150, 893, 918, 918}, {10, 93, -150, -150, 674, 918, 918},
        {11, 118, -125, -150, 649, 893, 918}, {14, 191, -52, -150, 576, 820, 918},
        {15, 215, -28, -150, 552, 796, 918},  {16, 216, -3, -150, 552, 771, 918},
        {20, 216, 93, -150, 552, 674, 918},   {21, 216, 118, -125, 552, 649, 893},
        {25, 216, 215, -28, 552, 552, 796},   {26, 216, 216, -3, 552, 552, 771},
        {34, 216, 216, 191, 552, 552, 576},   {35, 216, 216, 215, 552, 552, 552},
        {36, 216, 216, 216, 552, 552, 552},
    };
    int frame = 0;
    float lastHighscores = -150.0f;
    for (const Row& row : rows) {
        while (frame < row.frame) {
            Step();
            ++frame;
            EXPECT_GE(m->highscoresItem->getPositionX(), lastHighscores) << frame;
            lastHighscores = m->highscoresItem->getPositionX();
            EXPECT_EQ(m->slidingIn, frame < 36) << frame;
        }
        ExpectPageOne(row);
    }
    // 0.6 s after the opening sound the page is at rest and stays there.
    Step(5);
    ExpectPageOne({41, 216, 216, 216, 552, 552, 552});
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(MenuSlideTest, EachPageTakesItsRowGroupsTime) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    // Frames at 1/60 s: three groups (pages 1, 3) take 0.6 s in and 35 frames out, two
    // groups (page 2) 0.425 s rounded up to 26 frames in and 25 out, one group 0.25 s.
    struct Case {
        int page;
        int framesIn;
        int framesOut;
    };
    const Case cases[] = {{2, 26, 25}, {3, 36, 35}, {4, 16, 15}, {5, 16, 15}, {6, 16, 15}};
    for (const Case& c : cases) {
        Sounds();
        m->ShowMenu(c.page);
        EXPECT_EQ(Sounds(), Strings{"ui_close"}) << c.page;
        // Page 1 leaves in 35 frames; then the new page shows off screen with the opening
        // sound.
        EXPECT_EQ(FramesUntil([&] { return m->currentPage == c.page; }), 35) << c.page;
        EXPECT_EQ(Sounds(), Strings{"ui_open"}) << c.page;
        EXPECT_EQ(VisiblePages(), std::vector<int>{c.page});
        EXPECT_EQ(m->titleImage->isVisible(), c.page <= 3) << c.page;
        EXPECT_EQ(FramesUntil([&] { return !m->slidingIn; }), c.framesIn) << c.page;
        // And back to page 1, which measures this page's slide-out.
        m->ShowMenu(1);
        EXPECT_EQ(FramesUntil([&] { return m->currentPage == 1; }), c.framesOut) << c.page;
        EXPECT_EQ(FramesUntil([&] { return !m->slidingIn; }), 36) << c.page;
        EXPECT_EQ(VisiblePages(), std::vector<int>{1});
    }
}

TEST_F(MenuSlideTest, ATapWhileThePageSlidesInStartsTheSlideOutFromTheColumns) {
    Launch();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    Step(61 + 15);  // the top row in place, the second row a third of the way in
    ASSERT_FLOAT_EQ(m->highscoresItem->getPositionX(), -28.0f);
    Sounds();
    Tap(m->optionsItem->getPosition());
    EXPECT_EQ(Sounds(), (Strings{"ui_select", "ui_close"}));
    EXPECT_TRUE(m->slidingOut);
    EXPECT_EQ(m->pendingPage, 3);
    // Every group jumps to its place and leaves from there.
    Step();
    EXPECT_FLOAT_EQ(m->playItem->getPositionX(), 191.0f);
    EXPECT_FLOAT_EQ(m->highscoresItem->getPositionX(), 216.0f);
    EXPECT_FLOAT_EQ(m->statisticsItem->getPositionX(), 216.0f);
    Settle();
    EXPECT_EQ(m->currentPage, 3);
    EXPECT_EQ(VisiblePages(), std::vector<int>{3});
}

TEST_F(MenuSlideTest, BackFromAGameThePageOneSlidesInAgain) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    manager_->setSaveGameValid(false);
    TapAndSettle(m->playItem);
    ASSERT_EQ(Running(), manager_->gameScene);
    EXPECT_EQ(VisiblePages(), std::vector<int>{});
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(m->currentPage, 1);

    // Leaving the game shows the menu again: the page it was left from (already hidden)
    // slides out, then page 1 slides in; no welcome this time.
    Sounds();
    manager_->RunSceneWithId(1, -1);
    Step();
    ASSERT_EQ(Running(), manager_->menuScene);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(Sounds(), Strings{"ui_close"});
    EXPECT_TRUE(m->slidingOut);
    EXPECT_EQ(VisiblePages(), std::vector<int>{});
    EXPECT_EQ(FramesUntil([&] { return m->slidingIn; }), 35);
    EXPECT_EQ(Sounds(), Strings{"ui_open"});
    EXPECT_EQ(VisiblePages(), std::vector<int>{1});
    EXPECT_EQ(Settle(), 36);
    EXPECT_FLOAT_EQ(m->playItem->getPositionX(), 216.0f);
}

}  // namespace
}  // namespace menutest
