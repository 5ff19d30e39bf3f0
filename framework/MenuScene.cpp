/*
 * Switches between menus that are children of the scene, keeping just two tags as state: the shown
 * base menu and the shown overlay, with -1 for none. Each operation looks the layers up again by
 * tag, so AddMenuLayer has to come before ShowMenu. The z-order given there decides which of the
 * two roles ShowMenu assigns.
 */
#include "framework/MenuScene.h"

#include "framework/CommonLayer.h"
#include "framework/MenuLayer.h"
#include "platform/scene/Director.h"

namespace {

MenuLayer* AsMenu(CommonLayer* layer) { return dynamic_cast<MenuLayer*>(layer); }

}  // namespace

bool MenuScene::init() {
    if (!CommonScene::init()) return false;
    baseMenuTag = -1;
    overlayMenuTag = -1;
    return true;
}

void MenuScene::OnSceneRun(int tag) {
    if (tag == -1) tag = defaultLayerTag;
    ShowMenu(tag);
    CommonScene::OnSceneRun();
}

void MenuScene::ShowMenu(int tag) {
    CommonLayer* menu = GetMenuLayer(tag);
    if (!menu) return;
    CommonLayer* base = GetMenuLayer(baseMenuTag);
    // A new base menu leaves a shown overlay alone. Showing the current base menu again hides it
    // first and then shows it.
    if (menu->getLocalZOrder() < 1) {
        if (base) base->OnHide();
        baseMenuTag = tag;
        menu->OnShow();
        return;
    }
    const int oldTag = overlayMenuTag;
    CommonLayer* oldOverlay = GetMenuLayer(oldTag);
    if (oldOverlay) {
        oldOverlay->OnHide();
        // During these hooks overlayMenuTag still holds the old tag. The base menu hears of a
        // replacement here and so gets no OnOverlayMenuShow below.
        if (MenuLayer* m = AsMenu(oldOverlay)) m->OnOverlayMenuHideAndShowOther(oldTag);
        if (MenuLayer* m = AsMenu(base)) m->OnOverlayMenuHideAndShowOther(oldTag);
    }
    overlayMenuTag = tag;
    menu->OnShow();
    if (!oldOverlay)
        if (MenuLayer* m = AsMenu(base)) m->OnOverlayMenuShow(tag);
}

void MenuScene::HideOverlayMenu(bool silent) {
    CommonLayer* overlay = GetMenuLayer(overlayMenuTag);
    if (!overlay) return;
    const int oldTag = overlayMenuTag;
    overlay->OnHide();
    // Cleared before the base menu is told, so that an overlay opened from OnOverlayMenuHide keeps
    // its tag.
    overlayMenuTag = -1;
    if (silent) return;
    if (MenuLayer* base = AsMenu(GetMenuLayer(baseMenuTag))) base->OnOverlayMenuHide(oldTag);
}

void MenuScene::OnCloseEWGAd() {
    if (CommonLayer* menu = GetMenuLayer(baseMenuTag)) menu->OnCloseEWGAd();
}

void MenuScene::OnHide() {
    if (CommonLayer* menu = GetMenuLayer(baseMenuTag)) menu->OnHide();
    if (CommonLayer* menu = GetMenuLayer(overlayMenuTag)) menu->OnHide();
    // Forgetting the tags keeps the next ShowMenu from hiding these menus a second time.
    baseMenuTag = -1;
    overlayMenuTag = -1;
    CommonScene::OnHide();
}

void MenuScene::OnFullscreenStateChanged(bool) {
    const eng::Size frame = eng::Director::getInstance().getFrameSize();
    ForEachLayer(false, [&frame](CommonLayer* layer) {
        if (AsMenu(layer)) layer->OnScreenResolutionChanged(frame.width, frame.height);
    });
    if (backgroundLayer) backgroundLayer->OnScreenResolutionChanged(frame.width, frame.height);
}

void MenuScene::AddMenuLayer(CommonLayer* layer, int tag, bool overlay) {
    if (!layer) return;
    // The layer stays invisible until it is shown. Tags have to differ between menus and from -1,
    // which GetMenuLayer treats as no menu.
    layer->setVisible(false);
    layer->setTag(tag);
    addChild(layer, overlay ? 1 : 0);
}

CommonLayer* MenuScene::GetMenuLayer(int tag) const {
    if (tag == -1) return nullptr;
    return dynamic_cast<CommonLayer*>(getChildByTag(tag));
}

bool MenuScene::IsOverlayMenuVisible(int tag) const {
    // The answer comes from the stored tag, not from the layer's own visible flag.
    if (overlayMenuTag == -1) return false;
    return tag == -1 || tag == overlayMenuTag;
}
