#pragma once

#include "framework/CommonLayer.h"

// The base of the in-game layers; the game scene recognises its layers by this type.
class GameLayer : public CommonLayer {
  public:
    ENG_CREATE_FUNC(GameLayer)

    bool init() override { return CommonLayer::init(); }
    void update(float dt) override { CommonLayer::update(dt); }
    void OnHide() override { CommonLayer::OnHide(); }
};
