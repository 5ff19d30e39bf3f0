#pragma once

#include "framework/CommonLayer.h"

// The one scrolling background, moved by the game manager between the menu and the game
// scene. This is its least form: the first stage's tiles stacked from the bottom, an
// update that runs only while the layer is shown, and counters of its hooks.
class BackgroundLayer : public CommonLayer {
  public:
    ENG_CREATE_FUNC(BackgroundLayer)

    bool init() override;
    void update(float dt) override;
    // Visible, and its update starts.
    void OnShow() override;
    // Invisible, and its update stops.
    void OnHide() override;

    int showCount = 0;
    int hideCount = 0;
    int updateCount = 0;
};
