#pragma once

#include "framework/GameLayer.h"

// A window-sized game layer for the in-game user interface.
class InGameUILayer : public GameLayer {
  public:
    ENG_CREATE_FUNC(InGameUILayer)

    bool init() override;
};
