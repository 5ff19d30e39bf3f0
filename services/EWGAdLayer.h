#pragma once

#include "framework/GameLayer.h"

// The cross-promotion layer: shows one of the maker's other games over the running scene.
// Its least form: it shows and hides like every game layer, ignores input for its first
// second on screen, and its close button hands back to the game manager.
class EWGAdLayer : public GameLayer {
  public:
    // Seconds after OnShow during which touches are ignored.
    static constexpr float kInputDelay = 1.0f;

    ENG_CREATE_FUNC(EWGAdLayer)

    bool init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The close button: asks the game manager to hide the layer.
    void Close();

    bool IsAcceptingInput() const { return inputDelay_ <= 0.0f; }

  private:
    float inputDelay_ = 0.0f;
};
