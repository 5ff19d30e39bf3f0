/*
 * Passes scene events on to the layers among its children. Leaving the scene and closing an ad
 * reach the visible game layers through one shared walk, while showing and hiding a single layer
 * goes by tag. Layers are added invisible, so one takes part in that walk only after something
 * makes it visible.
 */
#include "framework/GameScene.h"

#include "framework/GameLayer.h"

namespace {

template <class F>
void ForVisibleGameLayers(const eng::Node* scene, F call) {
    // A copy, retained: hooks may change the children.
    std::vector<GameLayer*> layers;
    for (eng::Node* child : scene->getChildren()) {
        auto* layer = dynamic_cast<GameLayer*>(child);
        if (!layer) continue;
        layer->retain();
        layers.push_back(layer);
    }
    for (GameLayer* layer : layers) {
        // Parent and visibility are tested just before each call, so a layer that an earlier hook
        // removed or hid is passed over.
        if (layer->getParent() == scene && layer->isVisible()) call(layer);
        layer->release();
    }
}

}  // namespace

void GameScene::onExit() {
    CommonScene::onExit();
    ForVisibleGameLayers(this, [](GameLayer* layer) { layer->OnHide(); });
}

void GameScene::OnSceneRun() {
    ActivateGameLayer(activeLayerTag);
    CommonScene::OnSceneRun();
}

void GameScene::OnCloseEWGAd() {
    ForVisibleGameLayers(this, [](GameLayer* layer) { layer->OnCloseEWGAd(); });
}

void GameScene::AddGameLayer(GameLayer* layer, int z, int tag) {
    if (!layer) return;
    layer->setVisible(false);
    layer->setTag(tag);
    addChild(layer, z);
}

void GameScene::ActivateGameLayer(int tag) {
    if (tag == eng::Node::INVALID_TAG) return;  // untagged children are not game layers
    if (auto* layer = dynamic_cast<CommonLayer*>(getChildByTag(tag))) layer->OnShow();
}

void GameScene::DeactivateGameLayer(int tag) {
    if (tag == eng::Node::INVALID_TAG) return;
    if (auto* layer = dynamic_cast<CommonLayer*>(getChildByTag(tag))) layer->OnHide();
}
