#pragma once

#include "framework/CommonScene.h"

class MenuLayer;

// The menu scene (id 1): one base menu (z-order 0) and at most one overlay menu (z-order
// 1) shown at a time, identified by their tags. Menus are menu layers; a plain common
// layer child works as a menu too, without the overlay hooks.
class MenuScene : public CommonScene {
  public:
    ENG_CREATE_FUNC(MenuScene)

    bool init() override;

    // Shows the menu of `tag` (-1: the default layer tag), then the background layer.
    virtual void OnSceneRun(int tag);
    // Shows the menu child of `tag` as base menu or overlay by its z-order; -1 and
    // unknown tags do nothing.
    virtual void ShowMenu(int tag);
    // Hides the overlay menu; unless `silent`, the base menu hears of it.
    virtual void HideOverlayMenu(bool silent);
    // To the shown base menu.
    virtual void OnCloseEWGAd();
    // Hides the shown menus, then the background layer.
    void OnHide() override;
    // OnScreenResolutionChanged(frame size) to every menu layer, then to the background.
    void OnFullscreenStateChanged(bool fullscreen) override;

    // Hides the layer, tags it and adds it at z-order 1 (overlay) or 0 (base menu).
    void AddMenuLayer(CommonLayer* layer, int tag, bool overlay);
    // The menu child of a tag, or null (always null for -1).
    CommonLayer* GetMenuLayer(int tag) const;
    // With -1, whether any overlay is shown; else whether the shown overlay has `tag`.
    bool IsOverlayMenuVisible(int tag) const;
    CommonLayer* GetVisibleOverlayMenu() const { return GetMenuLayer(overlayMenuTag); }

    using CommonScene::OnSceneRun;

    int baseMenuTag = -1;
    int overlayMenuTag = -1;
};
