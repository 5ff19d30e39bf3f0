#pragma once

#include "framework/CommonScene.h"

class GameLayer;

// The game scene (id 2): game layers identified by tags. Running it shows the layer of the
// active tag and the background layer; leaving it hides its visible game layers.
class GameScene : public CommonScene {
  public:
    ENG_CREATE_FUNC(GameScene)

    bool init() override { return CommonScene::init(); }
    void onExit() override;
    void OnSceneRun() override;
    // To the visible game layers.
    virtual void OnCloseEWGAd();

    // Hides the layer, tags it and adds it as a child at z.
    void AddGameLayer(GameLayer* layer, int z, int tag);
    // OnShow / OnHide on the child of that tag (no visibility test); unknown tags do nothing.
    void ActivateGameLayer(int tag);
    void DeactivateGameLayer(int tag);

    int activeLayerTag = 0;
};
