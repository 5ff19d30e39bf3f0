#pragma once

#include "framework/MenuLayer.h"

namespace eng {
class Label;
class Menu;
class Sprite;
}  // namespace eng
class MyMenuItem;

// The front end: the title image and six pages of buttons and texts, one page shown at a
// time. Pages: 1 main, 2 play, 3 options, 4 help, 5 credits, 6 statistics and ranks.
// A page change slides the shown page's buttons out row by row and the next page's in;
// when the menu slides away with no page to follow, the game scene runs and a new or the
// saved game starts. Positions are design points, times seconds.
//
// The layer handles touches itself: its page menus stay disabled, and a touch selects the
// button under it, a move off the button unselects it, and the end on it fires its action.
class MainMenuLayer : public MenuLayer {
  public:
    // Button tags: the action of each button is chosen by its tag.
    enum : int {
        kTagPlay = 0,
        kTagOptions = 1,
        kTagHighscores = 2,
        kTagAchievements = 3,
        kTagStatistics = 4,
        kTagHelp = 5,
        kTagQuit = 6,
        kTagToggleFullscreen = 7,
        kTagNewGame = 10,
        kTagResumeGame = 11,
        kTagPlayBack = 12,
        kTagStatisticsTab = 13,
        kTagRanksTab = 14,
        kTagStatisticsBack = 15,
        kTagHelpNext = 16,
        kTagHelpBack = 17,
        kTagSounds = 18,  // both variants of the sounds switch
        kTagMusic = 19,   // both variants of the music switch
        kTagCredits = 20,
        kTagMoreGames = 21,
        kTagOptionsBack = 22,
        kTagVisitWebsite = 23,
        kTagCreditsBack = 24,
    };
    // Drawing order of the title image, the page menus and the labels.
    static constexpr int kTitleZ = 20;
    static constexpr int kMenuZ = 22;
    static constexpr int kLabelZ = 26;
    // Button columns and the distance between button rows.
    static constexpr float kLeftColumnX = 216.0f;
    static constexpr float kRightColumnX = 552.0f;
    static constexpr float kFirstRowY = 286.0f;  // above the bottom safe-area inset
    static constexpr float kRowSpacing = 105.0f;
    // Seconds between the welcome voice and the first slide-in.
    static constexpr float kWelcomeDelay = 1.0f;
    // Progress per second of a sliding row group (a quarter second per group).
    static constexpr float kSlideSpeed = 4.0f;
    // Side of the square social hot zones in the title image's bottom corners.
    static constexpr float kSocialZoneSize = 130.0f;
    static constexpr int kHelpPageCount = 10;
    static constexpr int kStatisticsLabelCount = 28;
    static constexpr int kRankCount = 12;
    static constexpr int kCreditsLineCount = 6;

    ENG_CREATE_FUNC(MainMenuLayer)

    // Builds every node of the six pages once. False only when the base fails.
    bool init() override;
    // The title image's y that puts its top edge 34 points (plus the top inset) below the
    // top of the window.
    float GetMainImageOriginalPositionY() const;

    // ---- Showing, the animation and input (MainMenuNavigation.cpp).
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void OnScreenResolutionChanged(float width, float height) override;
    void OnBannerAdLoaded() override;
    void MenuCallback(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Starts the change to `page`: the shown page slides out first.
    void ShowMenu(int page);
    // Slides the shown page out; then the game starts.
    void HideMenu();
    // Makes `page` visible with its buttons off screen, ready to slide in.
    void MenuGoIn(int page);
    // Hides `page` and its texts.
    void MenuOut(int page);
    // The bottom-right and bottom-left corners of the shown title image.
    bool IsTwitterTouch(const eng::Vec2& point) const;
    bool IsFacebookTouch(const eng::Vec2& point) const;

    // ---- Page contents (MainMenuPages.cpp).
    // Shows the tab of `statisticsTab` (0 statistics, 1 ranks) and fills it.
    void UpdateStatisticsPage();
    // The title and text of `helpPage`.
    void UpdateHelpPage();
    // The on or off variant of the sounds and the music switch.
    void UpdateMusicAndSoundsButtons();
    // False on the iPad while page 1, 2 or 3 shows. Nothing calls it.
    bool IsBannerAdAllowed() const;
    // Nothing to update on this layer. Nothing calls it.
    void UpdateToggleFullscreenIcons() {}

    // ---- State. The menu's own page number; the base's `currentPage` counts swipe pages,
    // which this layer does not use.
    int currentPage = 0;  // 0 before the first show, then 1-6
    int pendingPage = 0;  // slides in after the slide-out; 0: the game starts instead
    bool slidingIn = false;
    bool slidingOut = false;
    // Row groups 0, 1, 2: 0 in place, 1 off screen.
    float slideProgress[3] = {0.0f, 0.0f, 0.0f};
    float leftColumnX = 0.0f;
    float rightColumnX = 0.0f;
    int statisticsTab = 0;  // 0 statistics, 1 ranks
    int helpPage = 0;       // 1-10 while the help page shows
    bool welcomePlayed = false;
    float welcomeDelay = 0.0f;  // seconds left before the first slide-in
    bool resumeSavedGame = false;

    // ---- Nodes: children of the layer (buttons through their page's menu).
    eng::Sprite* titleImage = nullptr;
    eng::Menu* mainPageMenu = nullptr;
    eng::Menu* playPageMenu = nullptr;
    eng::Menu* statisticsPageMenu = nullptr;
    eng::Menu* helpPageMenu = nullptr;
    eng::Menu* optionsPageMenu = nullptr;
    eng::Menu* creditsPageMenu = nullptr;
    MyMenuItem* playItem = nullptr;
    MyMenuItem* optionsItem = nullptr;
    MyMenuItem* highscoresItem = nullptr;
    MyMenuItem* achievementsItem = nullptr;
    MyMenuItem* statisticsItem = nullptr;
    MyMenuItem* helpItem = nullptr;
    MyMenuItem* quitItem = nullptr;  // desktop platforms only
    MyMenuItem* soundsOnItem = nullptr;
    MyMenuItem* soundsOffItem = nullptr;
    MyMenuItem* musicOnItem = nullptr;
    MyMenuItem* musicOffItem = nullptr;
    MyMenuItem* creditsItem = nullptr;
    MyMenuItem* moreGamesItem = nullptr;
    MyMenuItem* optionsBackItem = nullptr;
    MyMenuItem* newGameItem = nullptr;
    MyMenuItem* resumeGameItem = nullptr;
    MyMenuItem* playBackItem = nullptr;
    MyMenuItem* statisticsTabItem = nullptr;
    MyMenuItem* ranksTabItem = nullptr;
    MyMenuItem* statisticsBackItem = nullptr;
    MyMenuItem* helpNextItem = nullptr;
    MyMenuItem* helpBackItem = nullptr;
    MyMenuItem* visitWebsiteItem = nullptr;
    MyMenuItem* creditsBackItem = nullptr;
    eng::Label* creditsLabels[kCreditsLineCount] = {};
    eng::Label* helpTitleLabel = nullptr;
    eng::Label* helpTextLabel = nullptr;
    // In line order, each caption followed by its value label.
    eng::Label* statisticsLabels[kStatisticsLabelCount] = {};
    eng::Label* rankLabels[kRankCount] = {};  // top line (the highest rank) first
    eng::Label* moreRanksLabel = nullptr;

  private:
    // ---- Building (MainMenuLayer.cpp).
    eng::Menu* BuildPageMenu(int page);
    void BuildStatisticsLabels();
    void BuildRankLabels();
    void BuildHelpLabels();
    void BuildCreditsLabels();
    // A hidden bitmap-font label at z 26; null when the font cannot be loaded.
    eng::Label* AddLabel(const std::string& text, float x, float y);

    // ---- Navigation (MainMenuNavigation.cpp).
    void StepSlideIn(float step);
    void StepSlideOut(float step);
    // Ends a slide-out: the next page, or the game.
    void FinishSlideOut();
    void PlaceButtons();
    // Shows or hides the banner for the page now shown.
    void ApplyBannerRule();
    void StartGame();
    // The visible button of the visible page menus that holds `point`, or null.
    MyMenuItem* ButtonAt(const eng::Vec2& point);
    void PlayMenuSound(const char* name);
};
