/*
 * Passes application, ad and language events from the game manager on to the scene's child layers,
 * and shows or hides a background layer along with the scene. Each event runs through
 * ForEachLayer, which takes a retained snapshot of the layers, checks each one again just before
 * its call and releases them all at the end. The background layer is an ordinary child with an
 * extra pointer to it, so it gets these events too.
 */
#include "framework/CommonScene.h"

#include "framework/CommonLayer.h"
#include "framework/GameManagerBase.h"
#include "platform/scene/Director.h"

bool CommonScene::init() {
    if (!Scene::init()) return false;
    backgroundLayer = nullptr;
    defaultLayerTag = -1;
    firstRun = true;
    return true;
}

void CommonScene::onEnter() {
    Scene::onEnter();
    if (!firstRun) return;
    // Cleared before the manager is told, so entering again during that call does not report a
    // second first run.
    firstRun = false;
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->OnSceneFirstRun(this);
}

void CommonScene::onExit() { Scene::onExit(); }

void CommonScene::OnSceneRun() { ShowBackgroundLayer(); }

void CommonScene::OnHide() { HideBackgroundLayer(); }

void CommonScene::ShowBackgroundLayer() {
    // The visibility test keeps a repeated OnSceneRun from running OnShow on a layer already
    // showing.
    if (backgroundLayer && !backgroundLayer->isVisible()) backgroundLayer->OnShow();
}

void CommonScene::HideBackgroundLayer() {
    if (backgroundLayer && backgroundLayer->isVisible()) backgroundLayer->OnHide();
}

void CommonScene::AddBackgroundLayer(CommonLayer* layer, int z) {
    if (!layer) return;
    backgroundLayer = layer;
    // Hides it without running its OnHide hook; ShowBackgroundLayer then finds it hidden and calls
    // OnShow.
    layer->setVisible(false);
    addChild(layer, z);
}

void CommonScene::RemoveBackgroundLayer() {
    if (!backgroundLayer) return;
    // The scene holds no reference of its own, so a layer meant for another scene must be retained
    // elsewhere before this call.
    removeChild(backgroundLayer, false);
    backgroundLayer = nullptr;
}

void CommonScene::EnableLayerDrawScissor(bool enable) {
    ForEachLayer(false, [enable](CommonLayer* layer) { layer->drawScissor = enable; });
}

std::vector<CommonLayer*> CommonScene::CollectLayers() const {
    std::vector<CommonLayer*> layers;
    layers.reserve(getChildrenCount());
    for (eng::Node* child : getChildren()) {
        auto* layer = dynamic_cast<CommonLayer*>(child);
        if (!layer) continue;
        // Keeps the layer alive if a hook removes it during the event; each retain is paired with
        // the release in ReleaseLayers.
        layer->retain();
        layers.push_back(layer);
    }
    return layers;
}

// Asked just before each call, not when collecting. If the first layer's hook removes the second,
// the second is skipped; a layer added meanwhile is not in the snapshot and misses the event.
bool CommonScene::TakesEvent(const CommonLayer* layer, bool visibleOnly) const {
    return layer->getParent() == this && (!visibleOnly || layer->isVisible());
}

void CommonScene::ReleaseLayers(std::vector<CommonLayer*>& layers) {
    // A layer removed during the event may be destroyed here, after all the calls are done.
    for (CommonLayer* layer : layers) layer->release();
    layers.clear();
}

void CommonScene::OnBannerAdLoaded() {
    ForEachLayer(false, [](CommonLayer* l) { l->OnBannerAdLoaded(); });
}

void CommonScene::OnBannerAdExpanded() {
    ForEachLayer(false, [](CommonLayer* l) { l->OnBannerAdExpanded(); });
}

void CommonScene::OnBannerAdCollapsed() {
    ForEachLayer(false, [](CommonLayer* l) { l->OnBannerAdCollapsed(); });
}

void CommonScene::OnInterstitialAdLoaded() {
    ForEachLayer(false, [](CommonLayer* l) { l->OnInterstitialAdLoaded(); });
}

void CommonScene::OnInterstitialAdClosed() {
    ForEachLayer(false, [](CommonLayer* l) { l->OnInterstitialAdClosed(); });
}

void CommonScene::OnVideoAdLoaded() {
    ForEachLayer(false, [](CommonLayer* l) { l->OnVideoAdLoaded(); });
}

void CommonScene::OnVideoAdLoadFailed() {
    ForEachLayer(false, [](CommonLayer* l) { l->OnVideoAdLoadFailed(); });
}

void CommonScene::OnVideoAdDidHide() {
    ForEachLayer(true, [](CommonLayer* l) { l->OnVideoAdDidHide(); });
}

void CommonScene::OnVideoAdVideoCompleted(bool notRewarded) {
    ForEachLayer(true, [notRewarded](CommonLayer* l) { l->OnVideoAdVideoCompleted(notRewarded); });
}

void CommonScene::OnSocialShareDone(int result) {
    ForEachLayer(false, [result](CommonLayer* l) { l->OnSocialShareDone(result); });
}

void CommonScene::OnLanguageChanged(eng::LanguageType oldLanguage, eng::LanguageType newLanguage) {
    ForEachLayer(false, [=](CommonLayer* l) { l->OnLanguageChanged(oldLanguage, newLanguage); });
}

void CommonScene::OnApplicationEnterBackground() {
    ForEachLayer(true, [](CommonLayer* l) { l->OnApplicationEnterBackground(); });
}

void CommonScene::OnApplicationEnterForeground() {
    ForEachLayer(true, [](CommonLayer* l) { l->OnApplicationEnterForeground(); });
}

void CommonScene::OnFullscreenStateChanged(bool) {
    // The new size is read from the director; the state passed in is not used.
    const eng::Size frame = eng::Director::getInstance().getFrameSize();
    ForEachLayer(false, [&frame](CommonLayer* l) {
        l->OnScreenResolutionChanged(frame.width, frame.height);
    });
    // As a child it has already had this call, so its override must bear running twice with the
    // same size.
    if (backgroundLayer) backgroundLayer->OnScreenResolutionChanged(frame.width, frame.height);
}
