#pragma once

#include "platform/app/Application.h"

// A small stand-in application: a coloured background, a sprite that turns and a label,
// to see the platform layer draw until the game's own application is linked.
class DemoApp : public eng::Application {
  public:
    bool applicationDidFinishLaunching() override;
};
