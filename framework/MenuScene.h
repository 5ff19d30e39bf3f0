#pragma once

#include "framework/CommonScene.h"

// The menu scene (id 1): one base menu and at most one overlay menu, shown by tag.
class MenuScene : public CommonScene {
  public:
    ENG_CREATE_FUNC(MenuScene)

    bool init() override;

    // Shows the menu of `tag` (-1: the default layer tag), then the background layer.
    virtual void OnSceneRun(int tag);
    // Shows the menu layer child of `tag`; -1 and unknown tags do nothing.
    virtual void ShowMenu(int tag);
    // To the shown base menu.
    virtual void OnCloseEWGAd();
    // Hides the shown menus, then the background layer.
    void OnHide() override;

    // The menu child of a tag, or null (always null for -1).
    CommonLayer* GetMenuLayer(int tag) const;

    using CommonScene::OnSceneRun;

    int baseMenuTag = -1;
    int overlayMenuTag = -1;
};
