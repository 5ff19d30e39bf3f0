#pragma once

#include "framework/CommonScene.h"

class LoadingLayer;

// The first scene (id 0): the loading picture. Its first frame only draws; from the
// second frame on it has the game manager build everything (Init) and switch to the menu.
// When Init fails the scene stays, says so once on standard error and stops updating.
class LoadingScene : public CommonScene {
  public:
    ENG_CREATE_FUNC(LoadingScene)

    bool init() override;
    void update(float dt) override;
    // Removes its children, stops its update and tells the game manager it is done.
    void onExit() override;

    void SetAlign(int align);
    void SetAnchorPoint(const eng::Vec2& anchor);

    LoadingLayer* loadingLayer = nullptr;  // a child until the scene is left
    int updateCount = 0;
    bool initFailed = false;
};
