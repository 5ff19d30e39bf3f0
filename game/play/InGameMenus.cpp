#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/label/Label.h"
#include "platform/menu/Menu.h"
#include "platform/menu/MenuItem.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// The pause menu (0) and the move tutorial (1): opening, closing and the item callback. The
// slide animation runs in the play layer's update (PlayLayer.cpp); it performs the chosen item
// when the slide-out ends.

namespace {

void Play(const char* sound) {
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio(sound, false, 1.0f, false);
}

}  // namespace

void PlayLayer::ShowMenu(int menuId) {
    previousMenu = shownMenuId;
    HideMenu();
    // A choice left from an earlier menu must not act when this one closes.
    pendingMenuItemTag = 0;
    shownMenuId = menuId;
    menuFadingIn = true;
    menuFadingOut = false;
    menuFade = 1.0f;
    Play("ui_open");
    const float w = eng::Director::getInstance().getWinSize().width;
    if (menuId == 0) {
        if (pauseMenu) pauseMenu->setVisible(true);
        if (saveQuitItem) saveQuitItem->setPositionX(-saveQuitItem->getContentSize().width / 2.0f);
        if (resumeItem) resumeItem->setPositionX(w + resumeItem->getContentSize().width / 2.0f);
        if (pausedLabel) {
            pausedLabel->setVisible(true);
            pausedLabel->setOpacity(255);
        }
        pausedLabelPulse = -1.0f;
    } else if (menuId == 1) {
        for (eng::Label* label : tutorialLabels)
            if (label) label->setVisible(true);
        if (tutorialDivider) tutorialDivider->setVisible(true);
    }
    if (menuOverlay) menuOverlay->setVisible(true);
}

void PlayLayer::HideMenu() {
    menuFade = 0.0f;
    menuFadingOut = true;
    Play("ui_close");
}

void PlayLayer::MenuCallback(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item || menuFadingIn || menuFadingOut) return;
    pendingMenuItemTag = item->getTag();
    if (pendingMenuItemTag == 25 || pendingMenuItemTag == 26) {
        Play("ui_select");
        HideMenu();
    }
}
