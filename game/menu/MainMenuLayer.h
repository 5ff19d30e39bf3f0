#pragma once

#include "framework/MenuLayer.h"

namespace eng {
class Sprite;
}

// The front end's base menu (tag 0 of the menu scene). This is its least form: the title
// picture and the play button from the interface sheet, the menu music while shown.
class MainMenuLayer : public MenuLayer {
  public:
    // Tags of its buttons.
    enum : int { kTagPlay = 1 };

    ENG_CREATE_FUNC(MainMenuLayer)

    bool init() override;
    void OnShow() override;
    void OnHide() override;
    void MenuCallback(eng::Ref* sender) override;

    eng::Sprite* title = nullptr;       // a child, or null without the sheet
    eng::Sprite* playButton = nullptr;  // a child, or null without the sheet
    int playPressed = 0;
};
