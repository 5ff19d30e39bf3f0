// What the main menu builds: every button's frame, tag and place, the label tables with
// their single-precision line sums, the state right after the build, on the two frame
// sizes and with and without the desktop's quit button.
#include <algorithm>
#include <cmath>

#include "tests/menu/MenuTestSupport.h"

namespace menutest {
namespace {

using Platform = eng::Application::Platform;

struct ButtonCase {
    MyMenuItem* MainMenuLayer::*member;
    const char* frame;
    int tag;
    float x;
    int row;  // 0-2 from the top of the three bottom rows; 3 the tab row
};

// Rows at 286, 181 and 76 with no safe-area inset; the tab row 180 below the top.
const ButtonCase kButtons[] = {
    {&MainMenuLayer::playItem, "btn_play.psd", 0, 216, 0},
    {&MainMenuLayer::optionsItem, "btn_options.psd", 1, 552, 0},
    {&MainMenuLayer::highscoresItem, "btn_highscores.psd", 2, 216, 1},
    {&MainMenuLayer::achievementsItem, "btn_achievements.psd", 3, 552, 1},
    {&MainMenuLayer::statisticsItem, "btn_statistics.psd", 4, 216, 2},
    {&MainMenuLayer::helpItem, "btn_help.psd", 5, 552, 2},
    {&MainMenuLayer::newGameItem, "btn_newgame.psd", 10, 216, 0},
    {&MainMenuLayer::resumeGameItem, "btn_resumegame.psd", 11, 552, 0},
    {&MainMenuLayer::playBackItem, "btn_back.psd", 12, 552, 1},
    {&MainMenuLayer::statisticsTabItem, "btn_statistics.psd", 13, 216, 3},
    {&MainMenuLayer::ranksTabItem, "btn_ranks.psd", 14, 552, 3},
    {&MainMenuLayer::statisticsBackItem, "btn_back.psd", 15, 552, 2},
    {&MainMenuLayer::helpNextItem, "btn_next.psd", 16, 216, 2},
    {&MainMenuLayer::helpBackItem, "btn_back.psd", 17, 552, 2},
    {&MainMenuLayer::soundsOnItem, "btn_sounds_on.psd", 18, 216, 0},
    {&MainMenuLayer::soundsOffItem, "btn_sounds_off.psd", 18, 216, 0},
    {&MainMenuLayer::musicOnItem, "btn_music_on.psd", 19, 552, 0},
    {&MainMenuLayer::musicOffItem, "btn_music_off.psd", 19, 552, 0},
    {&MainMenuLayer::creditsItem, "btn_credits.psd", 20, 216, 1},
    {&MainMenuLayer::moreGamesItem, "btn_moregames.psd", 21, 552, 1},
    {&MainMenuLayer::optionsBackItem, "btn_back.psd", 22, 552, 2},
    {&MainMenuLayer::visitWebsiteItem, "btn_visitwebsite.psd", 23, 216, 2},
    {&MainMenuLayer::creditsBackItem, "btn_back.psd", 24, 552, 2},
};

// Label lines by frame height: hand-summed in single precision (H - 280, then 33.6 or
// 40.32 less each line), truncated.
struct LabelLayout {
    float frameHeight;  // frame pixels; the design height is 1024 x frameHeight / frameWidth
    float frameWidth;
    int statistics[17];
    int ranks[12];
    int moreRanks;
    int credits[6];
    int helpTitle;
    int helpTextTop;
};

const LabelLayout kLayouts[] = {
    {1024,
     768,
     {744, 710, 676, 643, 609, 576, 542, 508, 475, 441, 408, 374, 340, 307, 273, 240, 206},
     {744, 703, 663, 623, 582, 542, 502, 461, 421, 381, 340, 300},
     233,
     {768, 698, 558, 488, 348, 278},
     844,
     764},
    // 640 x 960 pixels: 768 x 1152 design points.
    {960,
     640,
     {872, 838, 804, 771, 737, 704, 670, 636, 603, 569, 536, 502, 468, 435, 401, 368, 334},
     {872, 831, 791, 751, 710, 670, 630, 589, 549, 509, 468, 428},
     361,
     {864, 794, 654, 584, 444, 374},
     972,
     892},
};

class MenuLayoutTest : public MenuTest, public ::testing::WithParamInterface<LabelLayout> {};

TEST_P(MenuLayoutTest, NodesStandWhereTheTablesPutThem) {
    const LabelLayout& layout = GetParam();
    Launch(Platform::OS_ANDROID, layout.frameWidth, layout.frameHeight);
    if (IsSkipped() || HasFatalFailure()) return;
    Settle();  // page 1 shows at rest; the other pages stand as built
    const MainMenuLayer* menu = Menu();
    const float h = eng::Director::getInstance().getWinSize().height;
    ASSERT_FLOAT_EQ(eng::Director::getInstance().getWinSize().width, 768.0f);
    ASSERT_FLOAT_EQ(h, layout.frameHeight * 768.0f / layout.frameWidth);

    const float rows[4] = {286.0f, 181.0f, 76.0f, h - 180.0f};
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const ButtonCase& b : kButtons) {
        const MyMenuItem* item = menu->*b.member;
        ASSERT_NE(item, nullptr) << b.frame;
        EXPECT_EQ(item->getTag(), b.tag) << b.frame;
        EXPECT_EQ(item->getPosition(), eng::Vec2(b.x, rows[b.row])) << b.frame;
        auto* normal = dynamic_cast<eng::Sprite*>(item->getNormalImage());
        ASSERT_NE(normal, nullptr) << b.frame;
        EXPECT_EQ(normal->getSpriteFrame(), frames->getSpriteFrameByName(b.frame)) << b.frame;
        EXPECT_EQ(item->getSelectedImage(), nullptr) << b.frame;
    }

    // Statistics: separators and captions at x 12 anchored left, values at W - 12
    // anchored right, each value on its caption's line.
    const bool separator[17] = {true,  false, false, false, true,  false, false, true, false,
                                false, false, true,  false, false, true,  false, true};
    int index = 0;
    for (int line = 0; line < 17; ++line) {
        const eng::Label* caption = menu->statisticsLabels[index++];
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), eng::Vec2(12.0f, layout.statistics[line])) << line;
        EXPECT_EQ(caption->getAnchorPoint(), eng::Vec2(0.0f, 0.5f));
        EXPECT_EQ(caption->getColor(), eng::Color3B(0, 255, 127));
        if (separator[line]) {
            EXPECT_EQ(caption->getString(), std::string(50, '-'));
            continue;
        }
        const eng::Label* value = menu->statisticsLabels[index++];
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->getPosition(), eng::Vec2(756.0f, layout.statistics[line])) << line;
        EXPECT_EQ(value->getAnchorPoint(), eng::Vec2(1.0f, 0.5f));
        EXPECT_EQ(value->getString(), "0");
    }
    EXPECT_EQ(index, 28);
    EXPECT_EQ(menu->statisticsLabels[1]->getString(), "HIGHEST POINTS SCORED");
    EXPECT_EQ(menu->statisticsLabels[25]->getString(), "POINTS POWER-UP COLLECTED");

    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(menu->rankLabels[i]->getPosition(), eng::Vec2(384.0f, layout.ranks[i])) << i;
    EXPECT_EQ(menu->rankLabels[0]->getString(), "MARSHAL OF THE SPACE FORCE");
    EXPECT_EQ(menu->rankLabels[11]->getString(), "OFFICER CADET");
    EXPECT_EQ(menu->moreRanksLabel->getPosition(), eng::Vec2(384.0f, layout.moreRanks));
    EXPECT_EQ(menu->moreRanksLabel->getString(), "THERE MAY BE MORE RANKS OUT THERE...");
    EXPECT_FLOAT_EQ(menu->moreRanksLabel->getScale(), 0.9f);

    const char* credits[6] = {
        "DEVELOPED BY", "EMBER WOMBAT GAMES", "ART AND DESIGN", "", "PROGRAMMING", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(menu->creditsLabels[i]->getPosition(), eng::Vec2(384.0f, layout.credits[i]));
        EXPECT_EQ(menu->creditsLabels[i]->getString(), credits[i]);
        EXPECT_FLOAT_EQ(menu->creditsLabels[i]->getScale(), 1.2f);
    }

    EXPECT_EQ(menu->helpTitleLabel->getPosition(), eng::Vec2(384.0f, layout.helpTitle));
    EXPECT_EQ(menu->helpTitleLabel->getString(), "HELP (1/10)");
    EXPECT_FLOAT_EQ(menu->helpTitleLabel->getScale(), 1.4f);
    const eng::Label* text = menu->helpTextLabel;
    EXPECT_EQ(text->getPosition(), eng::Vec2(40.0f, layout.helpTextTop));
    EXPECT_EQ(text->getAnchorPoint(), eng::Vec2(0.0f, 1.0f));
    EXPECT_EQ(text->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
    // Scaled by 1.2, the text wraps within 688 points.
    EXPECT_FLOAT_EQ(text->getMaxLineWidth() * 1.2f, 688.0f);

    // The title image: its top edge 34 points below the window's top.
    const eng::Sprite* title = menu->titleImage;
    EXPECT_FLOAT_EQ(title->getPosition().x, 384.0f);
    EXPECT_FLOAT_EQ(title->getPosition().y + title->getContentSize().height / 2.0f, h - 34.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, MenuLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LabelLayout>& info) {
                             return info.param.frameWidth == 768 ? "Frame768x1024" : "Frame640x960";
                         });

class MenuBuildTest : public MenuTest {};

TEST_F(MenuBuildTest, EverythingStartsHiddenAndInDrawingOrder) {
    // The layer is built by the launch; before it shows, nothing of the pages is visible.
    Prepare(false);
    const std::string assets = launchtest::AssetDir();
    if (assets.empty()) GTEST_SKIP() << "generated assets not found";
    UseAssets(assets);
    view_ = eng::GLView::createHeadless();
    ASSERT_NE(view_, nullptr);
    view_->retain();
    view_->attachToDirector();
    NewManager();
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui.plist");
    MainMenuLayer* menu = MainMenuLayer::create();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentPage, 0);
    EXPECT_EQ(menu->pendingPage, 0);
    EXPECT_FLOAT_EQ(menu->leftColumnX, 216.0f);
    EXPECT_FLOAT_EQ(menu->rightColumnX, 552.0f);
    EXPECT_FALSE(menu->welcomePlayed);
    EXPECT_TRUE(menu->titleImage->isVisible());
    EXPECT_EQ(menu->titleImage->getLocalZOrder(), 20);

    // Children: title, menus of pages 1, 2, 6, the statistics and rank lines, page 4's
    // menu and labels, page 3's menu, page 5's menu and the credits lines.
    const std::vector<eng::Node*>& children = menu->getChildren();
    std::vector<eng::Node*> expected = {menu->titleImage, menu->mainPageMenu, menu->playPageMenu,
                                        menu->statisticsPageMenu};
    for (eng::Label* l : menu->statisticsLabels) expected.push_back(l);
    for (eng::Label* l : menu->rankLabels) expected.push_back(l);
    expected.push_back(menu->moreRanksLabel);
    expected.insert(expected.end(), {menu->helpPageMenu, menu->helpTitleLabel, menu->helpTextLabel,
                                     menu->optionsPageMenu, menu->creditsPageMenu});
    for (eng::Label* l : menu->creditsLabels) expected.push_back(l);
    std::vector<eng::Node*> actual;
    for (eng::Node* child : children)
        if (child != menu->GetSwipePagesLayer()) actual.push_back(child);
    // Drawn by z, and among equal z in the order of building.
    const auto byZ = [](const eng::Node* a, const eng::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    };
    std::stable_sort(actual.begin(), actual.end(), byZ);
    std::stable_sort(expected.begin(), expected.end(), byZ);
    EXPECT_EQ(actual, expected);

    for (eng::Node* node : actual) {
        if (node == menu->titleImage) continue;
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->getTag(), eng::Node::INVALID_TAG);  // the base's hit test skips them
        if (auto* page = dynamic_cast<eng::Menu*>(node)) {
            EXPECT_EQ(page->getLocalZOrder(), 22);
            EXPECT_FALSE(page->isEnabled());
            EXPECT_EQ(page->getPosition(), eng::Vec2(0.0f, 0.0f));
        } else {
            EXPECT_EQ(node->getLocalZOrder(), 26);
        }
    }
    // Android: six buttons on page 1 and no quit button.
    EXPECT_EQ(menu->mainPageMenu->getChildrenCount(), 6u);
    EXPECT_EQ(menu->quitItem, nullptr);
}

TEST_F(MenuBuildTest, DesktopPlatformsHaveAQuitButtonBesideTheTitle) {
    Launch(Platform::OS_LINUX);
    if (IsSkipped() || HasFatalFailure()) return;
    const MainMenuLayer* menu = Menu();
    ASSERT_NE(menu->quitItem, nullptr);
    EXPECT_EQ(menu->quitItem->getTag(), 6);
    EXPECT_EQ(menu->mainPageMenu->getChildren().back(), menu->quitItem);
    // Title centre (384, 1024 - 200 - 34); the 72-point icon 262 + 43.2 right of it and 100
    // above, truncated to whole points.
    EXPECT_EQ(menu->quitItem->getPosition(), eng::Vec2(689.0f, 890.0f));
}

}  // namespace
}  // namespace menutest
