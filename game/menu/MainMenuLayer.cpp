// The main menu's nodes, built once from tables: the title image, the six page menus with
// their buttons, and the labels of the statistics, ranks, help and credits pages.
#include "game/menu/MainMenuLayer.h"

#include <cmath>

#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/menu/MainMenuTexts.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

namespace {

// Tints the statistics, help and credits labels and the closing line under the ranks; the rank
// names are built without it.
const eng::Color3B kGreen(0, 255, 127);
constexpr const char* kFont = "font.fnt";

// Where a button stands: one of the three rows above the bottom, or the tab row below the
// top of the window.
enum class Row { k0, k1, k2, kTabs };

// One row of the button table. The pointer to member lets BuildPageMenu store each created item in
// its own MainMenuLayer field, so a new button needs a field, a tag and a table row but no
// building code. Two rows may share a tag and a place, as the on and off variants of a switch do.
struct ButtonSpec {
    int page;
    MyMenuItem* MainMenuLayer::*member;
    const char* frame;
    int tag;
    float x;
    Row row;
};

// In the order the buttons go into their page's menu.
constexpr ButtonSpec kButtons[] = {
    {1, &MainMenuLayer::playItem, "btn_play.psd", MainMenuLayer::kTagPlay, 216, Row::k0},
    {1, &MainMenuLayer::optionsItem, "btn_options.psd", MainMenuLayer::kTagOptions, 552, Row::k0},
    {1, &MainMenuLayer::highscoresItem, "btn_highscores.psd", MainMenuLayer::kTagHighscores, 216,
     Row::k1},
    {1, &MainMenuLayer::achievementsItem, "btn_achievements.psd", MainMenuLayer::kTagAchievements,
     552, Row::k1},
    {1, &MainMenuLayer::statisticsItem, "btn_statistics.psd", MainMenuLayer::kTagStatistics, 216,
     Row::k2},
    {1, &MainMenuLayer::helpItem, "btn_help.psd", MainMenuLayer::kTagHelp, 552, Row::k2},
    {2, &MainMenuLayer::newGameItem, "btn_newgame.psd", MainMenuLayer::kTagNewGame, 216, Row::k0},
    {2, &MainMenuLayer::resumeGameItem, "btn_resumegame.psd", MainMenuLayer::kTagResumeGame, 552,
     Row::k0},
    {2, &MainMenuLayer::playBackItem, "btn_back.psd", MainMenuLayer::kTagPlayBack, 552, Row::k1},
    {6, &MainMenuLayer::statisticsTabItem, "btn_statistics.psd", MainMenuLayer::kTagStatisticsTab,
     216, Row::kTabs},
    {6, &MainMenuLayer::ranksTabItem, "btn_ranks.psd", MainMenuLayer::kTagRanksTab, 552,
     Row::kTabs},
    {6, &MainMenuLayer::statisticsBackItem, "btn_back.psd", MainMenuLayer::kTagStatisticsBack, 552,
     Row::k2},
    {4, &MainMenuLayer::helpNextItem, "btn_next.psd", MainMenuLayer::kTagHelpNext, 216, Row::k2},
    {4, &MainMenuLayer::helpBackItem, "btn_back.psd", MainMenuLayer::kTagHelpBack, 552, Row::k2},
    {3, &MainMenuLayer::soundsOnItem, "btn_sounds_on.psd", MainMenuLayer::kTagSounds, 216, Row::k0},
    {3, &MainMenuLayer::soundsOffItem, "btn_sounds_off.psd", MainMenuLayer::kTagSounds, 216,
     Row::k0},
    {3, &MainMenuLayer::musicOnItem, "btn_music_on.psd", MainMenuLayer::kTagMusic, 552, Row::k0},
    {3, &MainMenuLayer::musicOffItem, "btn_music_off.psd", MainMenuLayer::kTagMusic, 552, Row::k0},
    {3, &MainMenuLayer::creditsItem, "btn_credits.psd", MainMenuLayer::kTagCredits, 216, Row::k1},
    {3, &MainMenuLayer::moreGamesItem, "btn_moregames.psd", MainMenuLayer::kTagMoreGames, 552,
     Row::k1},
    {3, &MainMenuLayer::optionsBackItem, "btn_back.psd", MainMenuLayer::kTagOptionsBack, 552,
     Row::k2},
    {5, &MainMenuLayer::visitWebsiteItem, "btn_visitwebsite.psd", MainMenuLayer::kTagVisitWebsite,
     216, Row::k2},
    {5, &MainMenuLayer::creditsBackItem, "btn_back.psd", MainMenuLayer::kTagCreditsBack, 552,
     Row::k2},
};

// The menu member of each page, by page number.
eng::Menu* MainMenuLayer::*const kPageMenus[7] = {
    nullptr,
    &MainMenuLayer::mainPageMenu,
    &MainMenuLayer::playPageMenu,
    &MainMenuLayer::optionsPageMenu,
    &MainMenuLayer::helpPageMenu,
    &MainMenuLayer::creditsPageMenu,
    &MainMenuLayer::statisticsPageMenu,
};

// Line spacing of the statistics and the rank lines, and the gap above the closing line.
constexpr float kStatisticsLineStep = 33.6f;
constexpr float kRankLineStep = 40.32f;
// Measured from the last rank line, not from a further line step.
constexpr float kMoreRanksGap = 67.2f;
// The tables start this far below the top of the window.
constexpr float kTableTop = 280.0f;

std::string Localized(const MainMenuLayer& layer, const menutext::Text& text) {
    return layer.GetLocalizedString(text.key, text.english);
}

}  // namespace

// Missing sprites, menus or labels do not make this fail; their fields stay null, so code that
// uses a node has to check it first.
bool MainMenuLayer::init() {
    if (!MenuLayer::init()) return false;
    leftColumnX = kLeftColumnX;
    rightColumnX = kRightColumnX;
    welcomePlayed = false;
    welcomeDelay = 0.0f;
    currentPage = 0;
    pendingPage = 0;

    const eng::Size win = eng::Director::getInstance().getWinSize();
    titleImage = eng::Sprite::createWithSpriteFrameName("menu_mainimage.psd");
    if (titleImage) {
        // The sprite must already be in titleImage here, because GetMainImageOriginalPositionY
        // reads its height through that field.
        titleImage->setPosition(eng::Vec2(win.width * 0.5f, GetMainImageOriginalPositionY()));
        addChild(titleImage, kTitleZ);
    }
    // The order of building is the drawing order among equal z.
    BuildPageMenu(1);
    BuildPageMenu(2);
    BuildPageMenu(6);
    BuildStatisticsLabels();
    BuildRankLabels();
    BuildPageMenu(4);
    BuildHelpLabels();
    BuildPageMenu(3);
    BuildPageMenu(5);
    BuildCreditsLabels();
    return true;
}

// Half the title's height is added because the position is that of its centre. In a window 1024
// high with no inset, a title 400 high gets 1024 - (200 + 34) = 790, so its top edge is at 990.
// Without a title image the height counts as 0, and without a manager the inset does.
float MainMenuLayer::GetMainImageOriginalPositionY() const {
    const float h = eng::Director::getInstance().getWinSize().height;
    const float titleHeight = titleImage ? titleImage->getContentSize().height : 0.0f;
    const GameManager* manager = GameManager::Singleton;
    const float topInset = manager ? manager->GetContentDeltaTopY() : 0.0f;
    return h - (titleHeight * 0.5f + 34.0f + topInset);
}

// Collects the page's rows of kButtons into one menu and stores it in the page's field. The page
// must be 1 to 6, since entry 0 of kPageMenus is a null member pointer. If the menu cannot be
// created, the result is null and the page's fields are left untouched.
eng::Menu* MainMenuLayer::BuildPageMenu(int page) {
    const eng::Size win = eng::Director::getInstance().getWinSize();
    const GameManager* manager = GameManager::Singleton;
    const float y0 = (manager ? manager->GetContentDeltaBottomY() : 0.0f) + kFirstRowY;
    // Indexed by the value of Row, so both must keep the same order. Without a bottom inset the
    // three button rows are at 286, 181 and 76. The tab row hangs from the top of the window and
    // ignores the inset.
    const float rowY[] = {y0, y0 - kRowSpacing, y0 - 2.0f * kRowSpacing, win.height - 180.0f};

    eng::Menu* menu = eng::Menu::create();
    if (!menu) return nullptr;
    // The callback holds the layer as a plain pointer, so no item may outlive the layer.
    const eng::MenuCallback callback = [this](eng::Ref* sender) { MenuCallback(sender); };
    for (const ButtonSpec& spec : kButtons) {
        if (spec.page != page) continue;
        eng::Sprite* normal = eng::Sprite::createWithSpriteFrameName(spec.frame);
        MyMenuItem* item =
            normal ? MyMenuItem::create(normal, nullptr, nullptr, callback) : nullptr;
        // Stored even when null, so a missing frame leaves an empty field and the page's other
        // buttons are still built.
        this->*spec.member = item;
        if (!item) continue;
        item->setTag(spec.tag);
        item->setPosition(eng::Vec2(spec.x, rowY[static_cast<int>(spec.row)]));
        menu->addChild(item);
    }
    // The quit button is not in kButtons because its place follows the title image, which init
    // therefore has to create and position before it builds page 1.
    if (page == 1 && GameManagerBase::PlatformRequiresQuitButton()) {
        eng::Sprite* normal = eng::Sprite::createWithSpriteFrameName("ui_icon_quit.psd");
        quitItem = normal ? MyMenuItem::create(normal, nullptr, nullptr, callback) : nullptr;
        if (quitItem) {
            quitItem->setTag(kTagQuit);
            if (titleImage) {
                const eng::Vec2& title = titleImage->getPosition();
                quitItem->setPosition(eng::Vec2(
                    title.x + 262.0f + 0.6f * quitItem->getContentSize().width, title.y + 100.0f));
            }
            menu->addChild(quitItem);
        }
    }
    // With the menu at the origin, the positions of its items are also positions in the layer.
    menu->setPosition(eng::Vec2(0.0f, 0.0f));
    menu->setVisible(false);
    menu->setEnabled(false);
    addChild(menu, kMenuZ);
    this->*kPageMenus[page] = menu;
    return menu;
}

// Callers style the label after this returns, so they must test for null first.
eng::Label* MainMenuLayer::AddLabel(const std::string& text, float x, float y) {
    eng::Label* label = eng::Label::createWithBMFont(kFont, text);
    if (!label) return nullptr;
    label->setPosition(eng::Vec2(x, y));
    label->setVisible(false);
    addChild(label, kLabelZ);
    return label;
}

// Fills statisticsLabels in line order: a caption takes one slot and its value, if the line has
// one, the next. The captions and values of kStatisticsLines together must fit in
// kStatisticsLabelCount slots.
void MainMenuLayer::BuildStatisticsLabels() {
    const eng::Size win = eng::Director::getInstance().getWinSize();
    const float valueX = std::trunc(win.width) - 12.0f;
    float y = win.height - kTableTop;  // a running single-precision sum
    int next = 0;
    for (const menutext::StatisticsLine& line : menutext::kStatisticsLines) {
        // Only the copy is truncated; y keeps its fraction, so rounding does not add up. From 744
        // the lines stand at 744, 710 (from 710.4) and 676 (from 676.8).
        const float lineY = std::trunc(y);
        y -= kStatisticsLineStep;
        eng::Label* caption = AddLabel(Localized(*this, line.caption), 12.0f, lineY);
        if (caption) {
            caption->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
            caption->setColor(kGreen);
        }
        // The index advances even for a null label, so a failed label does not shift the slots
        // after it.
        statisticsLabels[next++] = caption;
        if (line.value == menutext::kNoValue) continue;
        eng::Label* value = AddLabel("0", valueX, lineY);
        if (value) {
            // Anchored at its right edge, so a longer number grows to the left and stays 12 points
            // inside the window.
            value->setAnchorPoint(eng::Vec2(1.0f, 0.5f));
            value->setColor(kGreen);
        }
        statisticsLabels[next++] = value;
    }
}

void MainMenuLayer::BuildRankLabels() {
    const eng::Size win = eng::Director::getInstance().getWinSize();
    const float x = std::trunc(win.width) * 0.5f;
    float y = win.height - kTableTop;  // a running single-precision sum
    for (int i = 0; i < kRankCount; ++i) {
        // Stepping before each line but the first leaves y at the last rank line when the loop
        // ends, and the closing line is placed from there. In a window 1024 high, y goes from 744
        // to 300.48 after eleven steps, so the closing line lands at 233 (from 233.28).
        if (i > 0) y -= kRankLineStep;
        rankLabels[i] = AddLabel(Localized(*this, menutext::kRankNames[i]), x, std::trunc(y));
    }
    moreRanksLabel =
        AddLabel(Localized(*this, menutext::kMoreRanks), x, std::trunc(y - kMoreRanksGap));
    if (moreRanksLabel) {
        moreRanksLabel->setColor(kGreen);
        moreRanksLabel->setScale(0.9f);
    }
}

void MainMenuLayer::BuildHelpLabels() {
    const eng::Size win = eng::Director::getInstance().getWinSize();
    // The text is only a placeholder; UpdateHelpPage sets the title and text of the page shown.
    helpTitleLabel =
        AddLabel("HELP (1/10)", std::trunc(win.width) * 0.5f, std::trunc(win.height) - 180.0f);
    if (helpTitleLabel) {
        helpTitleLabel->setColor(kGreen);
        helpTitleLabel->setScale(1.4f);
    }
    // Wraps at (W - 80) / 1.2 unscaled points, which the scale of 1.2 makes W - 80.
    helpTextLabel = eng::Label::createWithBMFont(kFont, "HELP (1/10)", eng::TextHAlignment::CENTER);
    if (helpTextLabel) {
        helpTextLabel->setMaxLineWidth((win.width - 80.0f) / 1.2f);
        // Starting at 40 with lines of at most W - 80 keeps 40 points free on either side. In a
        // window 768 wide, lines wrap at 573.3 unscaled points, which is 688 on screen.
        helpTextLabel->setPosition(eng::Vec2(40.0f, std::trunc(win.height) - 260.0f));
        // The top-left anchor fixes the first line, so a longer text grows downwards only.
        helpTextLabel->setAnchorPoint(eng::Vec2(0.0f, 1.0f));
        helpTextLabel->setColor(kGreen);
        helpTextLabel->setScale(1.2f);
        // This label is not made by AddLabel, so it has to be hidden and added to the layer here.
        helpTextLabel->setVisible(false);
        addChild(helpTextLabel, kLabelZ);
    }
}

void MainMenuLayer::BuildCreditsLabels() {
    const eng::Size win = eng::Director::getInstance().getWinSize();
    const float x = std::trunc(win.width) * 0.5f;
    // Three blocks of two lines, 210 points apart, starting at three quarters of the window's
    // height.
    const float blockY[3] = {std::trunc(win.height * 0.75f),
                             std::trunc(win.height * 0.75f - 210.0f),
                             std::trunc(win.height * 0.75f - 420.0f)};
    for (int i = 0; i < kCreditsLineCount; ++i) {
        const float y = blockY[i / 2] - (i % 2 == 1 ? 70.0f : 0.0f);
        creditsLabels[i] = AddLabel(Localized(*this, menutext::kCreditsLines[i]), x, y);
        if (!creditsLabels[i]) continue;
        creditsLabels[i]->setColor(kGreen);
        creditsLabels[i]->setScale(1.2f);
    }
}
