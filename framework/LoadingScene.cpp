/*
 * Shows the loading layer, then starts the game from its per-frame update. The work waits for a
 * later update, and a failed start is not tried again. Leaving the scene drops the layer and
 * reports to the game manager.
 */
#include "framework/LoadingScene.h"

#include <cstdio>

#include "framework/GameManagerBase.h"
#include "framework/LoadingLayer.h"

bool LoadingScene::init() {
    if (!CommonScene::init()) return false;
    loadingLayer = nullptr;
    updateCount = 0;
    initFailed = false;
    scheduleUpdate();
    loadingLayer = LoadingLayer::create();
    if (!loadingLayer) return false;
    loadingLayer->SetAlign(LoadingLayer::kAlignCenter);
    addChild(loadingLayer);
    return true;
}

void LoadingScene::update(float) {
    // The count is raised at the end, so the first update sees 0 and skips this; the second sees 1
    // and runs Init.
    if (updateCount >= 1 && !initFailed) {
        GameManagerBase* manager = GameManagerBase::Instance();
        if (manager && manager->Init()) {
            manager->RunSceneWithId(1, -1);
        } else {
            initFailed = true;
            std::fprintf(stderr, "LoadingScene: the game manager could not be initialised\n");
            unscheduleUpdate();
        }
    }
    ++updateCount;
}

void LoadingScene::onExit() {
    CommonScene::onExit();
    removeAllChildrenWithCleanup(true);
    // The layer was just removed, so clearing the pointer turns later SetAlign and SetAnchorPoint
    // calls into no-ops.
    loadingLayer = nullptr;
    unscheduleUpdate();
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->OnLoadingSceneDone();
}

void LoadingScene::SetAlign(int align) {
    if (loadingLayer) loadingLayer->SetAlign(align);
}

void LoadingScene::SetAnchorPoint(const eng::Vec2& anchor) {
    if (loadingLayer) loadingLayer->SetAnchorPoint(anchor);
}
