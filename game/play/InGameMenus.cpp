#include "game/play/PlayLayer.h"

// The pause menu and the move tutorial. The nodes shown, the slide of the items, the
// "PAUSED" pulse and the item actions are filled by the menu code; the least form opens and
// closes a menu at once.

void PlayLayer::ShowMenu(int menuId) {
    previousMenu = shownMenuId;
    shownMenuId = menuId;
    menuFadingIn = true;
    menuFadingOut = false;
    menuFade = 1.0f;
}

void PlayLayer::HideMenu() {
    menuFadingIn = false;
    menuFadingOut = true;
}

void PlayLayer::MenuCallback(eng::Ref* sender) {
    (void)sender;
    HideMenu();
}

void PlayLayer::UpdateMenuAnimation(float dt) {
    if (menuFadingIn) {
        menuFade -= 4.0f * dt;
        if (menuFade <= 0.0f) {
            menuFade = 0.0f;
            menuFadingIn = false;
        }
    } else if (menuFadingOut) {
        menuFade += 4.0f * dt;
        if (menuFade >= 1.0f) {
            menuFade = 1.0f;
            menuFadingOut = false;
            shownMenuId = -1;
        }
    }
}
