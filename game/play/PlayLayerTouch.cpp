#include "framework/AppConfig.h"
#include "framework/InGameUILayer.h"
#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "platform/input/Touch.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "services/AdManager.h"

// Touch controls: every touch becomes the control flags the ship reads (move left, move
// right, alternate fire held, special fire pressed), each control remembering the touch that
// holds it; a touch also skips the story, closes the move tutorial, opens the pause menu and
// presses the results screen's buttons. The layer presses the items of the menus on the
// in-game UI layer itself (the menus' own handling is off). Points are design points.
// The keys do nothing here.

namespace {

GameManager* Manager() { return GameManager::Singleton; }

void Play(const char* sound) {
    if (Manager()) Manager()->PlayAudio(sound, false, 1.0f, false);
}

// Calls `visit(item)` for every visible item of the visible menus on `ui`, in child order,
// until it returns true.
template <class Visit>
void ForEachShownItem(eng::Node* ui, Visit visit) {
    if (!ui) return;
    for (eng::Node* child : ui->getChildren()) {
        auto* menu = dynamic_cast<eng::Menu*>(child);
        if (!menu || !menu->isVisible()) continue;
        for (eng::Node* node : menu->getChildren()) {
            auto* item = dynamic_cast<MyMenuItem*>(node);
            if (item && item->isVisible() && visit(item)) return;
        }
    }
}

}  // namespace

// ---- The four controls, by index: 0 move left, 1 move right, 2 alternate fire, 3 special.

namespace {

int& TouchIdOf(PlayLayer& play, int control) {
    switch (control) {
        case PlayLayer::kMoveLeft:
            return play.leftTouchId;
        case PlayLayer::kMoveRight:
            return play.rightTouchId;
        case PlayLayer::kAltFire:
            return play.altFireTouchId;
        default:
            return play.specFireTouchId;
    }
}

bool InArea(PlayLayer& play, int control, const eng::Vec2& p) {
    switch (control) {
        case PlayLayer::kMoveLeft:
            return play.IsLeftTouch(p);
        case PlayLayer::kMoveRight:
            return play.IsRightTouch(p);
        case PlayLayer::kAltFire:
            return play.IsAltFireTouch(p);
        default:
            return play.IsSpecFireTouch(p);
    }
}

// Lets go of a control; a steering finger still down on the other half steers again.
void Release(PlayLayer& play, int control) {
    TouchIdOf(play, control) = -1;
    play.controlFlags[control] = 0;
    if (control == PlayLayer::kMoveLeft && play.rightTouchId != -1)
        play.controlFlags[PlayLayer::kMoveRight] = 1;
    if (control == PlayLayer::kMoveRight && play.leftTouchId != -1)
        play.controlFlags[PlayLayer::kMoveLeft] = 1;
}

}  // namespace

bool PlayLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!isVisible() || !touch) return false;
    const eng::Vec2 p = touch->getLocation();
    const int id = touch->getID();
    GameManager* manager = Manager();
    AppConfig* config = AppConfig::Instance();

    switch (playState) {
        case kStateStory:
            if (!storySkipRequested) {
                storySkipRequested = true;
                Play("ui_select");
            }
            break;

        case kStateFlyIn:
            // The move tutorial closes only once it has been up for a second.
            if (shownMenuId != 1) break;
            if (gameTime > 1.0f) {
                Play("ui_select");
                for (eng::Label* label : tutorialLabels)
                    if (label) label->setVisible(false);
                if (tutorialDivider) tutorialDivider->setVisible(false);
                gameTime = 0.0f;
                stateStartTime = 0.0f;
                levelTitleTime = 1;
                BeginPlayState(kStatePlaying);
                if (player) player->StartPlayerControl();
                HideMenu();
                PauseGame(false);
                if (manager) {
                    manager->ResumeMusic();
                    manager->setMoveTutorialShowCount(manager->getMoveTutorialShowCount() + 1);
                }
            } else {
                Play("disabled");
            }
            break;

        case kStatePlaying:
            if (shownMenuId != -1) break;
            if (IsPauseTouch(p)) {
                PauseGame(true);
                ShowMenu(0);
                Play("ui_select");
                if (manager) manager->PauseMusic();
                break;
            }
            if (IsLeftTouch(p)) {
                controlFlags[kMoveLeft] = 1;
                controlFlags[kMoveRight] = 0;
                leftTouchId = id;
            }
            if (IsRightTouch(p)) {
                controlFlags[kMoveRight] = 1;
                controlFlags[kMoveLeft] = 0;
                rightTouchId = id;
            }
            if (IsAltFireTouch(p)) {
                controlFlags[kAltFire] = 1;
                altFireTouchId = id;
                if (playerAltWeapon == 0 || playerAltWeaponAmmo < 1) Play("disabled");
                // Each press switches the laser on or off, its beam pulse from the start.
                if (playerAltWeapon == 2 && player) {
                    player->laserActive = !player->laserActive;
                    player->laserAlpha = 0.5f;
                    player->laserAlphaSpeed = 10.0f;
                }
            }
            if (IsSpecFireTouch(p)) {
                controlFlags[kSpecFire] = 1;
                specFireTouchId = id;
                if (playerSpecMissileType == 0) Play("disabled");
            }
            break;

        case kStateResults:
            if (manager && manager->IsPointInSprite(p, shareButton, true, false)) {
                Play("ui_select");
                shareRequested = true;
                if (earnLifeButton) earnLifeButton->setVisible(false);
                if (shareButton) shareButton->setVisible(false);
            } else if (manager && manager->IsPointInSprite(p, earnLifeButton, true, false)) {
                // The request stands only while a video was put on screen for it.
                AdManager* ads = AdManager::Instance();
                if (config->getEnableVideoAds() && ads->IsVideoAdsSupported() &&
                    ads->CanShowVideoAd()) {
                    earnLifeRequested = true;
                    if (!ads->ShowVideoAd()) earnLifeRequested = false;
                }
            } else {
                Play("ui_select");
                // A forced interstitial first; the menu then waits for it to close.
                if (!ShowInterstitialAd(true) && manager) manager->RunSceneWithId(1, -1);
                if (manager && config->getEnableRateAppByUser() &&
                    manager->getStatsTotalLevelsPlayed() >= 31)
                    manager->RateAppByUserDidSignificantEvent();
            }
            break;

        default:
            break;
    }

    // The first shown item under the touch is pressed.
    if (manager) {
        ForEachShownItem(inGameUILayer, [&](MyMenuItem* item) {
            if (!manager->IsPointInNode(p, item, true, false)) return false;
            item->selected();
            return true;
        });
    }
    return true;
}

void PlayLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!isVisible() || !touch) return;
    const eng::Vec2 p = touch->getLocation();
    const int id = touch->getID();
    GameManager* manager = Manager();
    if (manager) {
        ForEachShownItem(inGameUILayer, [&](MyMenuItem* item) {
            if (item->isSelected() && !manager->IsPointInNode(p, item, true, false))
                item->unselected();
            return false;
        });
    }
    if (shownMenuId != -1 || playState != kStatePlaying) return;

    for (int control = kMoveLeft; control <= kSpecFire; ++control) {
        if (TouchIdOf(*this, control) != id) continue;
        if (InArea(*this, control, p)) return;
        Release(*this, control);
        // A finger that slides onto a control another finger holds takes it over, so that
        // lifting the other finger no longer lets go of it; a free control is not taken.
        for (int other = kMoveLeft; other <= kSpecFire; ++other) {
            if (other == control || TouchIdOf(*this, other) == -1 || !InArea(*this, other, p))
                continue;
            controlFlags[other] = 1;
            TouchIdOf(*this, other) = id;
            break;
        }
        return;
    }
}

void PlayLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!isVisible() || !touch) return;
    const eng::Vec2 p = touch->getLocation();
    const int id = touch->getID();
    GameManager* manager = Manager();
    if (manager) {
        ForEachShownItem(inGameUILayer, [&](MyMenuItem* item) {
            if (!item->isSelected()) return false;
            item->unselected();
            if (manager->IsPointInNode(p, item, true, false)) MenuCallback(item);
            return false;
        });
    }
    if (shownMenuId != -1 || playState != kStatePlaying) return;
    for (int control = kMoveLeft; control <= kSpecFire; ++control)
        if (TouchIdOf(*this, control) == id) Release(*this, control);
}

void PlayLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    if (isVisible()) onTouchEnded(touch, event);
}

void PlayLayer::onKeyPressed(eng::KeyCode key, eng::Event* event) {
    (void)key;
    (void)event;
}

void PlayLayer::onKeyReleased(eng::KeyCode key, eng::Event* event) {
    (void)key;
    (void)event;
}

bool PlayLayer::IsLeftTouch(const eng::Vec2& point) {
    return !IsPauseTouch(point) && !IsAltFireTouch(point) && !IsSpecFireTouch(point) &&
           point.x < eng::Director::getInstance().getWinSize().width / 2.0f;
}

bool PlayLayer::IsRightTouch(const eng::Vec2& point) {
    return !IsPauseTouch(point) && !IsAltFireTouch(point) && !IsSpecFireTouch(point) &&
           point.x > eng::Director::getInstance().getWinSize().width / 2.0f;
}

bool PlayLayer::IsPauseTouch(const eng::Vec2& point) {
    return Manager() && Manager()->IsPointInSprite(point, pauseButton, true, false);
}

// The fire controls answer wherever they stand, shown or not.
bool PlayLayer::IsAltFireTouch(const eng::Vec2& point) {
    return Manager() && Manager()->IsPointInNode(point, altFireOffButton, false, false);
}

bool PlayLayer::IsSpecFireTouch(const eng::Vec2& point) {
    return Manager() && Manager()->IsPointInNode(point, specFireOffButton, false, false);
}

void PlayLayer::ResetTouchControls() { ClearTouchControls(); }
