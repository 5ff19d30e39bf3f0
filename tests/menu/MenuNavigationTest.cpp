// Every button of the menu driven by injected touches and keys: which page follows, what
// it plays, the two switches saved in the store, how a touch selects and fires, the social
// corners of the title image, the touch after the cross-promotion layer, the back key, the
// banner's place and the start of a new or saved game.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "framework/AppConfig.h"
#include "game/play/PlayLayer.h"
#include "platform/input/KeyCode.h"
#include "platform/kit/AdMob.h"
#include "platform/kit/CallLog.h"
#include "platform/kit/GameServices.h"
#include "services/LinkAddresses.h"
#include "services/URLHelper.h"
#include "tests/menu/MenuTestSupport.h"

namespace menutest {
namespace {

using Platform = eng::Application::Platform;
using Strings = std::vector<std::string>;

class MenuNavigationTest : public MenuTest {
  protected:
    // Taps the button, lets the pages settle and returns the sounds played meanwhile.
    Strings Press(MyMenuItem* MainMenuLayer::*button) {
        Sounds();
        TapAndSettle(Menu()->*button);
        return Sounds();
    }
};

TEST_F(MenuNavigationTest, EveryPageButtonLeadsToItsPage) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    manager_->setSaveGameValid(true);
    struct Step {
        MyMenuItem* MainMenuLayer::*button;
        int from, to;
    };
    // Credits' back leads to the options, where credits are; every other back to page 1.
    const Step steps[] = {
        {&MainMenuLayer::optionsItem, 1, 3},     {&MainMenuLayer::creditsItem, 3, 5},
        {&MainMenuLayer::creditsBackItem, 5, 3}, {&MainMenuLayer::optionsBackItem, 3, 1},
        {&MainMenuLayer::statisticsItem, 1, 6},  {&MainMenuLayer::statisticsBackItem, 6, 1},
        {&MainMenuLayer::helpItem, 1, 4},        {&MainMenuLayer::helpBackItem, 4, 1},
        {&MainMenuLayer::playItem, 1, 2},        {&MainMenuLayer::playBackItem, 2, 1},
    };
    MainMenuLayer* m = Menu();
    for (const Step& s : steps) {
        ASSERT_EQ(m->currentPage, s.from);
        EXPECT_EQ(Press(s.button), (Strings{"ui_select", "ui_close", "ui_open"})) << s.to;
        EXPECT_EQ(m->currentPage, s.to);
        EXPECT_EQ(VisiblePages(), std::vector<int>{s.to});
        EXPECT_FALSE(m->slidingIn || m->slidingOut);
    }
}

TEST_F(MenuNavigationTest, TheSwitchesFlipSaveAndShowTheirState) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    Press(&MainMenuLayer::optionsItem);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    EXPECT_TRUE(m->soundsOnItem->isVisible());
    EXPECT_FALSE(m->soundsOffItem->isVisible());

    // Sounds off: the click after the switch is silent already.
    Tap(m->soundsOnItem->getPosition());
    EXPECT_FALSE(manager_->soundsOn);
    EXPECT_FALSE(store->getBoolForKey("SoundsOn", true));
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(m->soundsOnItem->isVisible());
    EXPECT_TRUE(m->soundsOffItem->isVisible());
    // The other variant carries the same tag and switches back.
    Tap(m->soundsOffItem->getPosition());
    EXPECT_TRUE(manager_->soundsOn);
    EXPECT_TRUE(store->getBoolForKey("SoundsOn", false));
    EXPECT_EQ(Sounds(), Strings{"ui_select"});
    EXPECT_TRUE(m->soundsOnItem->isVisible());

    // Music off stops the menu music; on starts it again.
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->clearCallLog();
    Tap(m->musicOnItem->getPosition());
    EXPECT_FALSE(manager_->musicOn);
    EXPECT_FALSE(store->getBoolForKey("MusicOn", true));
    EXPECT_TRUE(m->musicOffItem->isVisible());
    EXPECT_FALSE(m->musicOnItem->isVisible());
    ASSERT_FALSE(audio->getCallLog().empty());
    EXPECT_EQ(audio->getCallLog().front().name, "stopBackgroundMusic");
    audio->clearCallLog();
    Tap(m->musicOffItem->getPosition());
    EXPECT_TRUE(manager_->musicOn);
    EXPECT_TRUE(store->getBoolForKey("MusicOn", false));
    bool menuMusic = false;
    for (const auto& call : audio->getCallLog())
        menuMusic |=
            call.name == "playBackgroundMusic" && call.path.find("music_menu") != std::string::npos;
    EXPECT_TRUE(menuMusic);

    // The page shows the switches as they are whenever it slides in.
    manager_->SetSoundsOn(false);
    Press(&MainMenuLayer::optionsBackItem);
    Press(&MainMenuLayer::optionsItem);
    EXPECT_TRUE(m->soundsOffItem->isVisible());
    EXPECT_FALSE(m->soundsOnItem->isVisible());
}

TEST_F(MenuNavigationTest, OnlyATouchThatStartsAndEndsOnAButtonFiresIt) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    const eng::Vec2 options = m->optionsItem->getPosition();
    const eng::Vec2 help = m->helpItem->getPosition();
    Sounds();

    // Down on options selects it; up on help fires neither.
    Events()->dispatchTouchBegan(0, options);
    EXPECT_TRUE(m->optionsItem->isSelected());
    Events()->dispatchTouchEnded(0, help);
    EXPECT_FALSE(m->optionsItem->isSelected());
    EXPECT_FALSE(m->helpItem->isSelected());
    // Down on options, off it, back on and up: moving off unselected it for good.
    Events()->dispatchTouchBegan(0, options);
    Events()->dispatchTouchMoved(0, options + eng::Vec2(0.0f, 60.0f));
    EXPECT_FALSE(m->optionsItem->isSelected());
    Events()->dispatchTouchMoved(0, options);
    Events()->dispatchTouchEnded(0, options);
    // A move within the button keeps it; a cancel on it fires like an end.
    Events()->dispatchTouchBegan(0, options);
    Events()->dispatchTouchMoved(0, options + eng::Vec2(100.0f, 0.0f));
    EXPECT_TRUE(m->optionsItem->isSelected());
    Step();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(m->currentPage, 1);
    EXPECT_FALSE(m->slidingOut);
    Events()->dispatchTouchCancelled(0, options + eng::Vec2(100.0f, 0.0f));
    EXPECT_EQ(Sounds(), (Strings{"ui_select", "ui_close"}));
    EXPECT_EQ(m->pendingPage, 3);

    // Empty screen: the layer does not take the touch.
    Settle();
    EXPECT_FALSE(m->onTouchBegan(nullptr, nullptr));
}

TEST_F(MenuNavigationTest, TheTitleCornersAreSocialLinksOnTheTitlePagesOnly) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    // The 560 x 400 title image centred at (384, 790): its bottom corners, 130 points square,
    // edges included.
    const eng::Vec2 facebookCorners[] = {{104, 590}, {234, 720}, {104, 720}, {234, 590}};
    const eng::Vec2 twitterCorners[] = {{534, 590}, {664, 720}};
    const eng::Vec2 outside[] = {{103, 600}, {235, 600}, {200, 589}, {200, 721},
                                 {533, 600}, {665, 600}, {384, 600}};
    for (const eng::Vec2& p : facebookCorners) {
        EXPECT_TRUE(m->IsFacebookTouch(p)) << p.x << "," << p.y;
        EXPECT_FALSE(m->IsTwitterTouch(p));
    }
    for (const eng::Vec2& p : twitterCorners) {
        EXPECT_TRUE(m->IsTwitterTouch(p)) << p.x << "," << p.y;
        EXPECT_FALSE(m->IsFacebookTouch(p));
    }
    for (const eng::Vec2& p : outside)
        EXPECT_FALSE(m->IsFacebookTouch(p) || m->IsTwitterTouch(p)) << p.x << "," << p.y;

    // A corner wins over a button put on top of it.
    Sounds();
    m->optionsItem->setPosition(eng::Vec2(600.0f, 650.0f));
    Events()->dispatchTouchBegan(0, eng::Vec2(600.0f, 650.0f));
    EXPECT_FALSE(m->optionsItem->isSelected());
    Events()->dispatchTouchEnded(0, eng::Vec2(600.0f, 650.0f));
    EXPECT_EQ(Sounds(), Strings{"ui_select"});
    EXPECT_EQ(m->pendingPage, 0);
    Step();  // the buttons return to their column

    // Without the title image (help page) the corners are plain screen.
    Press(&MainMenuLayer::helpItem);
    ASSERT_FALSE(m->titleImage->isVisible());
    EXPECT_FALSE(m->IsFacebookTouch(eng::Vec2(104, 590)));
    EXPECT_FALSE(m->IsTwitterTouch(eng::Vec2(600, 650)));
    Tap(eng::Vec2(600, 650));
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(MenuNavigationTest, LinksAndGameServicesOpenFromTheirButtons) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    manager_->androidPlatform = 1;  // Google Play
    // A stand-in for the system's opener that writes down each link it is given.
    const std::string opened = dir_.file("opened");
    const std::string opener = dir_.file("opener");
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << opened << "\"\n";
    ::chmod(opener.c_str(), 0755);
    eng::Application::setUrlOpener(opener);

    // Each opener runs on its own: wait for it, so the links are written in tap order.
    Tap(eng::Vec2(600, 650));  // the title's bottom-right corner
    eng::Application::waitForUrlOpeners();
    Tap(eng::Vec2(150, 650));  // its bottom-left corner
    eng::Application::waitForUrlOpeners();
    Press(&MainMenuLayer::optionsItem);
    Tap(m->moreGamesItem->getPosition());
    eng::Application::waitForUrlOpeners();
    Press(&MainMenuLayer::creditsItem);
    Tap(m->visitWebsiteItem->getPosition());
    eng::Application::waitForUrlOpeners();
    eng::Application::setUrlOpener("");
    std::stringstream links;
    links << std::ifstream(opened).rdbuf();
    const LinkAddresses addresses = LinkAddresses::BuildDefaults();
    EXPECT_EQ(links.str(), addresses.twitterPage + "\n" + addresses.facebookPage + "\n" +
                               URLHelper::DeveloperAppStoreURL(1) + "\n" + addresses.homePage +
                               "\n");

    // Signed in, the highscores button opens every leaderboard, the other the achievements.
    Press(&MainMenuLayer::creditsBackItem);
    Press(&MainMenuLayer::optionsBackItem);
    eng::kit::GameServices::setSignedIn(true);
    eng::kit::CallLog::clear();
    Sounds();
    Tap(m->highscoresItem->getPosition());
    Tap(m->achievementsItem->getPosition());
    EXPECT_EQ(Sounds(), (Strings{"ui_select", "ui_select"}));
    const auto shown = [](const std::string& method) {
        for (const std::string& entry : eng::kit::CallLog::entries())
            if (entry.find(method) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(shown("showAllBoards"));
    EXPECT_TRUE(shown("showAchievementScreen"));
    EXPECT_EQ(m->currentPage, 1);
    EXPECT_FALSE(m->slidingOut);
}

TEST_F(MenuNavigationTest, TheFirstTouchAfterTheCrossPromotionClosesIsIgnored) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    Sounds();
    m->OnCloseEWGAd();
    Tap(m->optionsItem->getPosition());
    EXPECT_FALSE(m->crossPromotionClosed);
    EXPECT_FALSE(m->optionsItem->isSelected());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(m->pendingPage, 0);
    // A button action in that state is dropped too.
    m->OnCloseEWGAd();
    m->MenuCallback(m->optionsItem);
    EXPECT_FALSE(m->crossPromotionClosed);
    EXPECT_FALSE(m->slidingOut);
    // Then taps work again.
    Tap(m->optionsItem->getPosition());
    EXPECT_EQ(Sounds(), (Strings{"ui_select", "ui_close"}));
}

TEST_F(MenuNavigationTest, TheBackKeyLeavesEveryPageAsItIs) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    for (MyMenuItem* MainMenuLayer::*button :
         {&MainMenuLayer::optionsItem, &MainMenuLayer::creditsItem}) {
        Press(button);
        const int page = m->currentPage;
        Events()->dispatchKeyPressed(eng::KeyCode::KEY_ESCAPE);
        Events()->dispatchKeyReleased(eng::KeyCode::KEY_ESCAPE);
        Step(40);
        EXPECT_EQ(m->currentPage, page);
        EXPECT_FALSE(m->slidingOut);
        EXPECT_TRUE(Sounds().empty());
    }
}

TEST_F(MenuNavigationTest, PlayStartsANewGameUnlessOneIsSaved) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    manager_->setSaveGameValid(false);
    Sounds();
    Tap(m->playItem->getPosition());
    EXPECT_EQ(Sounds(), (Strings{"ui_select", "ui_close"}));
    EXPECT_EQ(m->pendingPage, 0);
    // The page slides away in 0.6 s, then the game scene runs.
    Step(34);
    EXPECT_EQ(Running(), manager_->menuScene);
    Step();
    EXPECT_EQ(Running(), manager_->gameScene);
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(VisiblePages(), std::vector<int>{});
    // A new game: its story first, at the first level, saved as it begins.
    PlayLayer* play = manager_->GetPlayLayer();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->playState, PlayLayer::kStateStory);
    EXPECT_EQ(play->currentLevel, 1);
    EXPECT_TRUE(manager_->getSaveGameValid());
}

TEST_F(MenuNavigationTest, ResumeAppearsForASavedGameAndStartsIt) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    // A saved game that plays: level 3, three lives, fire level 1.
    manager_->setSaveGameValid(true);
    manager_->setSaveCurrentLevel(3);
    manager_->setSaveNumLives(3);
    manager_->setSavePlayerFireLevel(1);
    Press(&MainMenuLayer::playItem);
    ASSERT_EQ(m->currentPage, 2);
    EXPECT_TRUE(m->resumeGameItem->isVisible());
    Sounds();
    TapAndSettle(m->resumeGameItem);
    EXPECT_TRUE(m->resumeSavedGame);
    Step();
    EXPECT_EQ(Running(), manager_->gameScene);
    // The saved game goes straight into play, with no story.
    PlayLayer* play = manager_->GetPlayLayer();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->playState, PlayLayer::kStatePlaying);
    EXPECT_EQ(play->currentLevel, 3);

    // Back in the menu, the play page again; new game this time.
    manager_->RunSceneWithId(1, -1);
    Step();
    Settle();
    ASSERT_EQ(m->currentPage, 1);
    Press(&MainMenuLayer::playItem);
    ASSERT_EQ(m->currentPage, 2);
    TapAndSettle(m->newGameItem);
    EXPECT_FALSE(m->resumeSavedGame);
    Step();
    EXPECT_EQ(Running(), manager_->gameScene);
    EXPECT_EQ(play->playState, PlayLayer::kStateStory);
    EXPECT_EQ(play->currentLevel, 1);
}

TEST_F(MenuNavigationTest, QuitSavesAndClosesTheDesktopWindowSilently) {
    LaunchAndSettle(Platform::OS_LINUX);
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    ASSERT_NE(m->quitItem, nullptr);
    manager_->setStatsTotalGamesPlayed(77);
    Sounds();
    Tap(m->quitItem->getPosition());
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(view_->windowShouldClose());
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("StatsTotalGamesPlayed", 0), 77);
}

// A banner of AdMob's, ready to show: 50 pixels high on the 384-pixel frame, 100 points.
class MenuBannerTest : public MenuNavigationTest {
  protected:
    void SetUp() override {
        beforeInit_ = [] {
            AppConfig::Instance()->setEnableBannerAds(true);
            AppConfig::Instance()->setBannerAdProviders("AdMob");
            eng::kit::AdMob::setAvailable("BannerAd", true);
            eng::kit::AdMob::setBannerHeight(50);
        };
    }
    void TearDown() override {
        eng::kit::AdMob::setAvailable("BannerAd", false);
        eng::kit::AdMob::setBannerHeight(0);
        MenuNavigationTest::TearDown();
    }
    static bool BannerShown() { return AdManager::Instance()->IsBannerAdDisplayed(); }
};

TEST_F(MenuBannerTest, PhonesShowTheBannerAndLowerTheTitleByItsHeight) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    // The first page change showed the ready banner; its loaded report makes room for it.
    EXPECT_TRUE(BannerShown());
    const float rest = m->GetMainImageOriginalPositionY();
    manager_->OnBannerAdLoaded();
    EXPECT_FLOAT_EQ(m->titleImage->getPositionY(), rest - 100.0f);
    // Every show lowers the title by the banner on screen.
    manager_->RunSceneWithId(2, -1);
    Step();
    m->titleImage->setPositionY(rest);
    manager_->RunSceneWithId(1, -1);
    Step();
    EXPECT_FLOAT_EQ(m->titleImage->getPositionY(), rest - 100.0f);
    Settle();
    // Off every page the banner stays.
    Press(&MainMenuLayer::helpItem);
    EXPECT_TRUE(BannerShown());

    // Without banner ads in the configuration nothing is shown or moved.
    AdManager::Instance()->HideBannerAd();
    AppConfig::Instance()->setEnableBannerAds(false);
    Press(&MainMenuLayer::helpBackItem);
    manager_->OnBannerAdLoaded();
    EXPECT_FALSE(BannerShown());
}

TEST_F(MenuBannerTest, TheIPadKeepsTheTitlePagesFreeOfTheBanner) {
    LaunchAndSettle(Platform::OS_IPAD);
    if (IsSkipped() || HasFatalFailure()) return;
    MainMenuLayer* m = Menu();
    const float rest = m->GetMainImageOriginalPositionY();
    EXPECT_FALSE(BannerShown());
    manager_->OnBannerAdLoaded();  // on page 1: nothing
    EXPECT_FALSE(BannerShown());
    // A banner shown by someone else goes when a title page is left...
    AdManager::Instance()->ShowBannerAd();
    ASSERT_TRUE(BannerShown());
    Press(&MainMenuLayer::statisticsItem);
    EXPECT_FALSE(BannerShown());
    // ... comes back when it loads off the title pages, and never moves the title.
    manager_->OnBannerAdLoaded();
    EXPECT_TRUE(BannerShown());
    EXPECT_FLOAT_EQ(m->titleImage->getPositionY(), rest);
    // Leaving page 6 for page 1 keeps it until page 1 itself is left.
    Press(&MainMenuLayer::statisticsBackItem);
    EXPECT_TRUE(BannerShown());
    Press(&MainMenuLayer::optionsItem);
    EXPECT_FALSE(BannerShown());
    manager_->OnBannerAdLoaded();
    EXPECT_FALSE(BannerShown());
    EXPECT_FLOAT_EQ(m->titleImage->getPositionY(), rest);
}

TEST_F(MenuBannerTest, TheMenuServesTheAdRequestQueueEveryFrame) {
    LaunchAndSettle();
    if (IsSkipped() || HasFatalFailure()) return;
    AdManager* ads = AdManager::Instance();
    // The test clock stands still: what is queued now is not due, and stays.
    Step();
    const std::size_t waiting = ads->GetRequestQueue().size();
    // Two requests already due: one is served a frame.
    ads->ScheduleAdRequest("AdMob", "BannerAd", -1.0);
    ads->ScheduleAdRequest("AdMob", "BannerAd", -1.0);
    Step();
    EXPECT_EQ(ads->GetRequestQueue().size(), waiting + 1);
    Step();
    EXPECT_EQ(ads->GetRequestQueue().size(), waiting);
}

}  // namespace
}  // namespace menutest
