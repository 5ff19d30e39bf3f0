// How the main menu's pages come and go: showing and hiding the layer, the row-by-row slide
// of the buttons, touches on the buttons and the title image, the buttons' actions, the
// banner rule and the start of a game once the menu has slid away.
#include <algorithm>
#include <iterator>
#include <vector>

#include "framework/AppConfig.h"
#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/menu/MainMenuLayer.h"
#include "game/play/PlayLayer.h"
#include "platform/gl/GLView.h"
#include "platform/input/Touch.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "services/AdManager.h"
#include "services/SocialGamingManager.h"
#include "services/URLHelper.h"

namespace {

// Progress of a row group at which the next group starts: 70 % of the way.
constexpr float kNextGroupIn = 0.3f;
// Counterpart of kNextGroupIn for the way out. Progress is 0 at rest and 1 off screen, so a slide
// out has covered 70 % at 0.7, while a slide in counts down from 1 and has covered it at 0.3.
constexpr float kNextGroupOut = 0.7f;

// Where each page's buttons slide: the row group and the column. A button "leads" its side
// when it starts off screen by half its own width; the others of that side start where the
// side's first leader starts.
struct SlidingButton {
    // The numbers 1 to 6 are the ones MenuGoIn and MenuOut switch on; 0 means that no page is open
    // yet and belongs to no button.
    int page;
    MyMenuItem* MainMenuLayer::*member;
    // Index into slideProgress, so 0 to 2. StepSlideIn and StepSlideOut name the pages with fewer
    // groups by number, so giving a page a further group means changing their conditions too.
    int group;
    bool left;
    bool leads;
};

// Within a page, a side's leader has to stand before the buttons that follow it: MenuGoIn walks
// the table in order, and a follower met first would get 0 as its start. The on and off variants
// of a switch share group and column, so they move as one.
constexpr SlidingButton kSlidingButtons[] = {
    {1, &MainMenuLayer::playItem, 0, true, true},
    {1, &MainMenuLayer::optionsItem, 0, false, true},
    {1, &MainMenuLayer::highscoresItem, 1, true, false},
    {1, &MainMenuLayer::achievementsItem, 1, false, false},
    {1, &MainMenuLayer::statisticsItem, 2, true, false},
    {1, &MainMenuLayer::helpItem, 2, false, false},
    {2, &MainMenuLayer::newGameItem, 0, true, true},
    {2, &MainMenuLayer::resumeGameItem, 0, false, true},
    {2, &MainMenuLayer::playBackItem, 1, false, false},
    {3, &MainMenuLayer::soundsOnItem, 0, true, true},
    {3, &MainMenuLayer::soundsOffItem, 0, true, true},
    {3, &MainMenuLayer::musicOnItem, 0, false, true},
    {3, &MainMenuLayer::musicOffItem, 0, false, true},
    {3, &MainMenuLayer::creditsItem, 1, true, false},
    {3, &MainMenuLayer::moreGamesItem, 1, false, false},
    {3, &MainMenuLayer::optionsBackItem, 2, false, false},
    {4, &MainMenuLayer::helpNextItem, 0, true, true},
    {4, &MainMenuLayer::helpBackItem, 0, false, true},
    {5, &MainMenuLayer::visitWebsiteItem, 0, true, true},
    {5, &MainMenuLayer::creditsBackItem, 0, false, true},
    {6, &MainMenuLayer::statisticsTabItem, 0, true, true},
    {6, &MainMenuLayer::ranksTabItem, 0, false, true},
    {6, &MainMenuLayer::statisticsBackItem, 0, false, false},
};

bool IsIPad() { return GameManagerBase::GetTargetPlatform() == GameManagerBase::kPlatformIPad; }

// Pages 1 to 3 show the title image (and keep the banner off on the iPad).
bool IsTitlePage(int page) { return page >= 1 && page <= 3; }

// A missing node counts as 0 wide, so the position sums need no null check of their own.
float Width(const eng::Node* node) { return node ? node->getContentSize().width : 0.0f; }

void SetVisible(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Taking the array by reference lets the compiler deduce its length. The call inside passes a
// single pointer and so picks the version for one node, which skips null entries and has to be
// declared above this template.
template <std::size_t N>
void SetVisible(eng::Label* const (&labels)[N], bool visible) {
    for (eng::Label* label : labels) SetVisible(label, visible);
}

}  // namespace

// ---- Showing and hiding.

void MainMenuLayer::OnShow() {
    MenuLayer::OnShow();
    registerTouchEventListener();
    registerMouseEventListener();
    if (titleImage) {
        // Worked out from the original height at each show, so the banner's height is taken off
        // once and does not add up over repeated shows.
        float y = GetMainImageOriginalPositionY();
        if (!IsIPad()) y -= static_cast<float>(AdManager::Instance()->GetBannerAdHeight());
        titleImage->setPosition(eng::Vec2(titleImage->getPosition().x, y));
        // Has to follow the title's move, as the button is placed relative to it: with the title
        // at (400, 900) and a button 100 wide, it goes to x = 400 + 262 + 60 = 722 and y = 1000.
        if (quitItem) {
            const eng::Vec2& title = titleImage->getPosition();
            quitItem->setPosition(
                eng::Vec2(title.x + 262.0f + 0.6f * Width(quitItem), title.y + 100.0f));
        }
    }
    // Comes before welcomePlayed is set: while that is false, ShowMenu opens page 1 without
    // "ui_open", and update plays the sound when the welcome delay is over. After a game was
    // started, currentPage still holds the page it was started from, so that page runs its slide
    // out first and page 1 follows as the pending one.
    ShowMenu(1);
    if (!welcomePlayed) {
        welcomeDelay = kWelcomeDelay;
        welcomePlayed = true;
        PlayMenuSound("voice_welcome");
    }
    GameManager::Instance()->PlayMenuMusic();
    scheduleUpdate();
}

// Without the update a running slide stands still, and the ad manager's queue is not served from
// here until OnShow schedules the update again.
void MainMenuLayer::OnHide() {
    MenuLayer::OnHide();
    unscheduleUpdate();
}

void MainMenuLayer::OnScreenResolutionChanged(float width, float height) {
    CommonLayer::OnScreenResolutionChanged(width, height);
    setPositionX(GameManager::Instance()->GetDesktopPortraitScreenDeltaPosition());
}

void MainMenuLayer::OnBannerAdLoaded() {
    if (!isVisible() || !AppConfig::Instance()->getEnableBannerAds()) return;
    if (IsIPad() && IsTitlePage(currentPage)) return;
    AdManager::Instance()->ShowBannerAd();
    if (!IsIPad() && titleImage) {
        const float banner = static_cast<float>(AdManager::Instance()->GetBannerAdHeight());
        titleImage->setPositionY(GetMainImageOriginalPositionY() - banner);
    }
}

// ---- Page changes.

void MainMenuLayer::ShowMenu(int page) {
    // With a page open, the new one is only noted in pendingPage. currentPage stays on the old
    // page until FinishSlideOut, because PlaceButtons and MenuOut still work on that page.
    if (currentPage != 0) {
        pendingPage = page;
        slidingIn = false;
        slidingOut = true;
        std::fill(std::begin(slideProgress), std::end(slideProgress), 0.0f);
        PlayMenuSound("ui_close");
    } else {
        currentPage = page;
        slidingIn = true;
        slidingOut = false;
        MenuGoIn(page);
        // 1 is fully off screen, which matches the places MenuGoIn has just given the buttons.
        std::fill(std::begin(slideProgress), std::end(slideProgress), 1.0f);
        if (welcomePlayed) PlayMenuSound("ui_open");
    }
    ApplyBannerRule();
}

// Leaving the menu means starting a game: a pendingPage of 0 makes FinishSlideOut call StartGame
// once the buttons are away. currentPage is kept, since StartGame asks which page was left.
void MainMenuLayer::HideMenu() {
    pendingPage = 0;
    slidingIn = false;
    slidingOut = true;
    std::fill(std::begin(slideProgress), std::end(slideProgress), 0.0f);
    PlayMenuSound("ui_close");
}

void MainMenuLayer::ApplyBannerRule() {
    if (!AppConfig::Instance()->getEnableBannerAds()) return;
    AdManager* ads = AdManager::Instance();
    // On the iPad a title page takes a displayed banner away; in the other cases a banner that is
    // ready but not yet displayed is shown.
    if (IsIPad() && IsTitlePage(currentPage)) {
        if (ads->IsBannerAdDisplayed()) ads->HideBannerAd();
    } else if (ads->IsBannerAdReady() && !ads->IsBannerAdDisplayed()) {
        ads->ShowBannerAd();
    }
}

// The off-screen places set here hold through the welcome delay, when update returns before
// PlaceButtons. After that PlaceButtons sets each x anew in every frame.
void MainMenuLayer::MenuGoIn(int page) {
    const float winWidth = eng::Director::getInstance().getWinSize().width;
    float leftStart = 0.0f, rightStart = 0.0f;
    bool leftLed = false, rightLed = false;
    for (const SlidingButton& b : kSlidingButtons) {
        if (b.page != page) continue;
        MyMenuItem* item = this->*b.member;
        bool& led = b.left ? leftLed : rightLed;
        float& start = b.left ? leftStart : rightStart;
        float x = start;
        if (b.leads) {
            x = b.left ? -0.5f * Width(item) : winWidth + 0.5f * Width(item);
            // The first leader of a side fixes the start for its followers. In a window 768 wide,
            // a right leader 300 wide starts at 768 + 150 = 918, and a follower starts there too,
            // whatever its own width. A second leader, such as soundsOffItem, still uses its own
            // width.
            if (!led) start = x;
            led = true;
        }
        if (item) item->setPositionX(x);
    }
    switch (page) {
        case 1:
            SetVisible(mainPageMenu, true);
            break;
        case 2:
            SetVisible(playPageMenu, true);
            break;
        case 3:
            SetVisible(optionsPageMenu, true);
            UpdateMusicAndSoundsButtons();
            break;
        case 4:
            SetVisible(helpPageMenu, true);
            SetVisible(helpTitleLabel, true);
            SetVisible(helpTextLabel, true);
            // Each opening of the page begins with the first help text; the number has to be set
            // before UpdateHelpPage reads it.
            helpPage = 1;
            UpdateHelpPage();
            break;
        case 5:
            SetVisible(creditsPageMenu, true);
            SetVisible(creditsLabels, true);
            break;
        case 6:
            SetVisible(statisticsPageMenu, true);
            statisticsTab = 0;
            UpdateStatisticsPage();
            break;
        default:
            break;
    }
    // MenuOut leaves the title image alone, so it stays up between two title pages and goes only
    // when a page from 4 to 6 comes in.
    SetVisible(titleImage, IsTitlePage(page));
}

void MainMenuLayer::MenuOut(int page) {
    switch (page) {
        case 1:
            SetVisible(mainPageMenu, false);
            break;
        case 2:
            SetVisible(playPageMenu, false);
            break;
        case 3:
            SetVisible(optionsPageMenu, false);
            break;
        case 4:
            SetVisible(helpPageMenu, false);
            SetVisible(helpTitleLabel, false);
            SetVisible(helpTextLabel, false);
            break;
        case 5:
            SetVisible(creditsPageMenu, false);
            SetVisible(creditsLabels, false);
            break;
        case 6:
            SetVisible(statisticsPageMenu, false);
            // The labels of both tabs are hidden, so it does not matter which tab was showing.
            SetVisible(statisticsLabels, false);
            SetVisible(rankLabels, false);
            SetVisible(moreRanksLabel, false);
            break;
        default:
            break;
    }
}

// ---- The per-frame update and the slide.

void MainMenuLayer::update(float dt) {
    MenuLayer::update(dt);
    // The ad manager's request queue is served from here while the menu shows.
    AdManager::Instance()->Update(dt);
    if (welcomeDelay > 0.0f) {
        welcomeDelay -= dt;
        // While the delay runs, the slide keeps its progress of 1. The frame that ends the delay
        // only plays the sound, and the slide takes its first step in the next one.
        if (welcomeDelay > 0.0f) return;
        PlayMenuSound("ui_open");
        return;
    }
    // The page animation takes the frame time as it comes.
    const float step = kSlideSpeed * dt;
    if (slidingIn)
        StepSlideIn(step);
    else if (slidingOut)
        StepSlideOut(step);
    PlaceButtons();
}

void MainMenuLayer::StepSlideIn(float step) {
    float* p = slideProgress;
    // Each group starts in the very frame in which the one before it passes the threshold. With a
    // step of 0.25, group 0 reaches 0.25 in frame 3 and group 1 drops to 0.75 in that frame; group
    // 2 starts in frame 5 and the slide ends in frame 8.
    p[0] = std::max(p[0] - step, 0.0f);
    if (p[0] <= kNextGroupIn) p[1] = std::max(p[1] - step, 0.0f);
    if (p[1] <= kNextGroupIn) p[2] = std::max(p[2] - step, 0.0f);
    // Pages with fewer row groups do not wait for the empty ones.
    if (currentPage != 1 && currentPage != 2 && currentPage != 3 && p[0] == 0.0f) p[1] = 0.0f;
    // Page 2 has two row groups and pages 4 to 6 have one. For the latter the line above has
    // already cleared group 1, so both empty groups finish in the same frame as group 0.
    if (currentPage != 1 && currentPage != 3 && p[1] == 0.0f) p[2] = 0.0f;
    // The comparison with 0 is exact because std::max clamps each value to 0.0f itself.
    if (p[0] == 0.0f && p[1] == 0.0f && p[2] == 0.0f) slidingIn = false;
}

void MainMenuLayer::StepSlideOut(float step) {
    float* p = slideProgress;
    // The slide in run backwards: progress climbs to 1, and the next group leaves once the one
    // before it is at 0.7 or more. The same page numbers decide which empty groups are skipped.
    p[0] = std::min(p[0] + step, 1.0f);
    if (p[0] >= kNextGroupOut) p[1] = std::min(p[1] + step, 1.0f);
    if (p[1] >= kNextGroupOut) p[2] = std::min(p[2] + step, 1.0f);
    if (currentPage != 1 && currentPage != 2 && currentPage != 3 && p[0] == 1.0f) p[1] = 1.0f;
    if (currentPage != 1 && currentPage != 3 && p[1] == 1.0f) p[2] = 1.0f;
    if (p[0] == 1.0f && p[1] == 1.0f && p[2] == 1.0f) FinishSlideOut();
}

void MainMenuLayer::FinishSlideOut() {
    slidingOut = false;
    // Has to come before currentPage changes, or the old page's menu would stay visible.
    MenuOut(currentPage);
    if (pendingPage != 0) {
        // The progress stays at 1: the new page comes in from off screen.
        slidingIn = true;
        currentPage = pendingPage;
        MenuGoIn(pendingPage);
        PlayMenuSound("ui_open");
        return;
    }
    StartGame();
}

void MainMenuLayer::StartGame() {
    GameManager* manager = GameManager::Instance();
    PlayLayer* play = manager->GetPlayLayer();
    manager->RunSceneWithId(2, -1);
    if (!play) return;
    // The flag counts only when the play page was left. Starting from page 1, where no valid saved
    // game was found, gives a new game even if the flag is still set from an earlier resume.
    if (currentPage == 2 && resumeSavedGame)
        play->ResumeGame();
    else
        play->NewGame();
}

void MainMenuLayer::PlaceButtons() {
    // One distance for every page: a left button at rest stands at 216, off screen at
    // 216 - d, its right edge just past the window's left edge.
    const float d = leftColumnX + 0.5f * Width(playItem);
    for (const SlidingButton& b : kSlidingButtons) {
        if (b.page != currentPage) continue;
        MyMenuItem* item = this->*b.member;
        if (!item) continue;
        // With playItem 400 wide, d is 216 + 200 = 416. At a progress of 0.5 the shift is 208, so
        // a left button stands at 8 and a right one 208 beyond its column. At rest the shift is 0,
        // and the buttons are put back on their columns every frame.
        const float shift = d * slideProgress[b.group];
        item->setPositionX(b.left ? leftColumnX - shift : rightColumnX + shift);
    }
}

// ---- Touches.

bool MainMenuLayer::IsTwitterTouch(const eng::Vec2& point) const {
    // On pages 4 to 6 the title image is hidden, and its corners must not react there.
    if (!titleImage || !titleImage->isVisible()) return false;
    const eng::Vec2& c = titleImage->getPosition();
    const eng::Size& s = titleImage->getContentSize();
    // The position is taken as the image's centre, with y growing upwards. An image of 600 by 300
    // at (400, 900) has its right edge at 700 and its bottom at 750; the zone is the square
    // reaching left and up from that corner.
    const float right = c.x + s.width / 2.0f;
    const float bottom = c.y - s.height / 2.0f;
    return point.x >= right - kSocialZoneSize && point.x <= right && point.y >= bottom &&
           point.y <= bottom + kSocialZoneSize;
}

bool MainMenuLayer::IsFacebookTouch(const eng::Vec2& point) const {
    if (!titleImage || !titleImage->isVisible()) return false;
    const eng::Vec2& c = titleImage->getPosition();
    const eng::Size& s = titleImage->getContentSize();
    const float left = c.x - s.width / 2.0f;
    const float bottom = c.y - s.height / 2.0f;
    return point.x >= left && point.x <= left + kSocialZoneSize && point.y >= bottom &&
           point.y <= bottom + kSocialZoneSize;
}

MyMenuItem* MainMenuLayer::ButtonAt(const eng::Vec2& point) {
    GameManagerBase* manager = GameManagerBase::Instance();
    if (!manager) return nullptr;
    for (eng::Node* child : getChildren()) {
        auto* menu = dynamic_cast<eng::Menu*>(child);
        // The menus of closed pages remain children of the layer, so they have to be passed over
        // here.
        if (!menu || !menu->isVisible()) continue;
        for (eng::Node* node : menu->getChildren()) {
            auto* item = dynamic_cast<MyMenuItem*>(node);
            if (item && manager->IsPointInNode(point, item, true, false)) return item;
        }
    }
    return nullptr;
}

namespace {

// The selected buttons of every page menu of `layer`.
std::vector<MyMenuItem*> SelectedButtons(const eng::Node& layer) {
    // Gathered in full before the caller acts, so a button's action cannot disturb the walk over
    // the children. Hidden menus are included, which lets a button be released even if its page
    // closed under the finger.
    std::vector<MyMenuItem*> selected;
    for (eng::Node* child : layer.getChildren()) {
        if (!dynamic_cast<eng::Menu*>(child)) continue;
        for (eng::Node* node : child->getChildren()) {
            auto* item = dynamic_cast<MyMenuItem*>(node);
            if (item && item->isSelected()) selected.push_back(item);
        }
    }
    return selected;
}

}  // namespace

bool MainMenuLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!isVisible() || !touch) return false;
    // The flag swallows a single touch and is cleared by it.
    if (crossPromotionClosed) {
        crossPromotionClosed = false;
        return false;
    }
    const eng::Vec2 location = touch->getLocation();
    // The two link zones are tested before the buttons, so they win where a button overlaps the
    // title image.
    if (IsTwitterTouch(location)) {
        PlayMenuSound("ui_select");
        URLHelper::Instance()->OpenTwitterURL();
        return true;
    }
    if (IsFacebookTouch(location)) {
        PlayMenuSound("ui_select");
        URLHelper::Instance()->OpenFacebookURL();
        return true;
    }
    if (MyMenuItem* item = ButtonAt(location)) {
        item->selected();
        return true;
    }
    return MenuLayer::onTouchBegan(touch, event);
}

void MainMenuLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!isVisible() || !touch) return;
    GameManagerBase* manager = GameManagerBase::Instance();
    // A button the finger has left is not selected again when the finger returns. onTouchEnded
    // looks only at selected buttons, so sliding off a button calls off its action.
    for (MyMenuItem* item : SelectedButtons(*this))
        if (!manager || !manager->IsPointInNode(touch->getLocation(), item, true, false))
            item->unselected();
}

void MainMenuLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!isVisible() || !touch) return;
    GameManagerBase* manager = GameManagerBase::Instance();
    for (MyMenuItem* item : SelectedButtons(*this)) {
        item->unselected();
        if (manager && manager->IsPointInNode(touch->getLocation(), item, true, false))
            MenuCallback(item);
    }
}

void MainMenuLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    onTouchEnded(touch, event);
}

// ---- The buttons' actions.

void MainMenuLayer::MenuCallback(eng::Ref* sender) {
    auto* item = dynamic_cast<MyMenuItem*>(sender);
    if (crossPromotionClosed) {
        crossPromotionClosed = false;
        return;
    }
    if (!item) return;
    GameManager* manager = GameManager::Instance();
    const int tag = item->getTag();
    switch (tag) {
        case kTagQuit:
            manager->QuitApplication();
            // The phone's side ends the app; a desktop window is closed here.
            if (GameManagerBase::IsDesktopOS())
                if (eng::GLView* view = eng::Director::getInstance().getOpenGLView())
                    view->requestClose();
            return;
        case kTagToggleFullscreen:
            manager->ToggleFullscreen();
            return;
        case kTagSounds:
            manager->SetSoundsOn(!manager->soundsOn);
            PlayMenuSound("ui_select");
            UpdateMusicAndSoundsButtons();
            return;
        case kTagMusic:
            if (manager->musicOn) {
                manager->SetMusicOn(false);
                manager->StopMusic();
            } else {
                manager->SetMusicOn(true);
                manager->PlayMenuMusic();
            }
            PlayMenuSound("ui_select");
            UpdateMusicAndSoundsButtons();
            return;
        default:
            break;
    }
    // Tags outside these two ranges end here without a sound. The tag of a new button has to lie
    // in one of them to reach the switch below.
    if ((tag < kTagPlay || tag > kTagHelp) && (tag < kTagNewGame || tag > kTagCreditsBack)) return;
    PlayMenuSound("ui_select");
    switch (tag) {
        case kTagPlay:
            // The play page is only needed for the choice between a new and a saved game; without
            // a valid save the game starts straight away.
            if (manager->getSaveGameValid())
                ShowMenu(2);
            else
                HideMenu();
            break;
        case kTagOptions:
            ShowMenu(3);
            break;
        case kTagHighscores:
            SocialGamingManager::Instance()->ShowLeaderboard("");
            break;
        case kTagAchievements:
            SocialGamingManager::Instance()->ShowAchievements();
            break;
        case kTagStatistics:
            ShowMenu(6);
            break;
        case kTagHelp:
            ShowMenu(4);
            break;
        case kTagNewGame:
            // HideMenu only starts the slide. StartGame reads the flag in a later update, so
            // setting it afterwards is early enough.
            HideMenu();
            resumeSavedGame = false;
            break;
        case kTagResumeGame:
            HideMenu();
            resumeSavedGame = true;
            break;
        case kTagStatisticsTab:
            statisticsTab = 0;
            UpdateStatisticsPage();
            break;
        case kTagRanksTab:
            statisticsTab = 1;
            UpdateStatisticsPage();
            break;
        case kTagHelpNext:
            // Wraps round to the first page: with ten pages, 9 goes on to 10, and 10 is greater
            // than 9 and goes back to 1.
            helpPage = helpPage > kHelpPageCount - 1 ? 1 : helpPage + 1;
            UpdateHelpPage();
            break;
        case kTagCredits:
            ShowMenu(5);
            break;
        case kTagMoreGames:
            URLHelper::Instance()->OpenDeveloperAppStoreURL();
            break;
        case kTagVisitWebsite:
            URLHelper::Instance()->OpenHomePageURL();
            break;
        case kTagCreditsBack:
            ShowMenu(3);
            break;
        case kTagPlayBack:
        case kTagStatisticsBack:
        case kTagHelpBack:
        case kTagOptionsBack:
            ShowMenu(1);
            break;
        default:
            break;
    }
}

void MainMenuLayer::PlayMenuSound(const char* name) {
    GameManager::Instance()->PlayAudio(name, false, 1.0f, false);
}
