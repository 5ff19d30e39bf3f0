#include "framework/MenuScene.h"

#include "framework/CommonLayer.h"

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
    if (CommonLayer* shown = GetMenuLayer(baseMenuTag)) shown->OnHide();
    baseMenuTag = tag;
    menu->OnShow();
}

void MenuScene::OnCloseEWGAd() {
    if (CommonLayer* menu = GetMenuLayer(baseMenuTag)) menu->OnCloseEWGAd();
}

void MenuScene::OnHide() {
    if (CommonLayer* menu = GetMenuLayer(baseMenuTag)) menu->OnHide();
    if (CommonLayer* menu = GetMenuLayer(overlayMenuTag)) menu->OnHide();
    baseMenuTag = -1;
    overlayMenuTag = -1;
    CommonScene::OnHide();
}

CommonLayer* MenuScene::GetMenuLayer(int tag) const {
    if (tag == -1) return nullptr;
    return dynamic_cast<CommonLayer*>(getChildByTag(tag));
}
