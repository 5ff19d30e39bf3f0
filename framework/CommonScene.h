#pragma once

#include <vector>

#include "platform/app/LanguageType.h"
#include "platform/scene/Scene.h"

class CommonLayer;

// The base of the three scenes. It holds the shared background layer while that layer is
// its child, tells the game manager of its first entering, and hands the game manager's
// events to its child layers (some to the visible ones only).
class CommonScene : public eng::Scene {
  public:
    ENG_CREATE_FUNC(CommonScene)

    bool init() override;
    // The first entering calls the game manager's OnSceneFirstRun.
    void onEnter() override;
    void onExit() override;

    // ---- Hooks, in slot order.
    // Shows the background layer when it is set and hidden.
    virtual void OnSceneRun();
    // Hides the background layer when it is set and visible.
    virtual void OnHide();
    virtual void OnBannerAdLoaded();
    virtual void OnBannerAdExpanded();
    virtual void OnBannerAdCollapsed();
    virtual void OnInterstitialAdLoaded();
    virtual void OnInterstitialAdClosed();
    virtual void OnVideoAdLoaded();
    virtual void OnVideoAdLoadFailed();
    // Visible layers only.
    virtual void OnVideoAdDidHide();
    // Visible layers only. `notRewarded`: true when skipped or not rewarded.
    virtual void OnVideoAdVideoCompleted(bool notRewarded);
    virtual void OnSocialShareDone(int result);
    virtual void OnLanguageChanged(eng::LanguageType oldLanguage, eng::LanguageType newLanguage);
    // Visible layers only.
    virtual void OnApplicationEnterBackground();
    virtual void OnApplicationEnterForeground();
    // OnScreenResolutionChanged(frame size) to every child layer, then once more to the
    // background layer.
    virtual void OnFullscreenStateChanged(bool fullscreen);

    void ShowBackgroundLayer();
    void HideBackgroundLayer();
    // Stores the layer, hides it and adds it as a child at z.
    void AddBackgroundLayer(CommonLayer* layer, int z);
    // Removes it without clean-up (its update and actions survive) and forgets it.
    void RemoveBackgroundLayer();
    CommonLayer* GetBackgroundLayer() const { return backgroundLayer; }
    // Sets the draw-scissor flag of every child layer.
    void EnableLayerDrawScissor(bool enable);

    int defaultLayerTag = -1;
    bool firstRun = true;
    CommonLayer* backgroundLayer = nullptr;  // not owned

  protected:
    // The child layers at this moment, in child order and retained, so hooks may add or
    // remove children while an event is handed out. Release with ReleaseLayers.
    std::vector<CommonLayer*> CollectLayers() const;
    static void ReleaseLayers(std::vector<CommonLayer*>& layers);
    // Whether a collected layer still takes the event: still a child, and visible when
    // the event is for visible layers only.
    bool TakesEvent(const CommonLayer* layer, bool visibleOnly) const;
    template <class F>
    void ForEachLayer(bool visibleOnly, F call) const {
        std::vector<CommonLayer*> layers = CollectLayers();
        for (CommonLayer* layer : layers)
            if (TakesEvent(layer, visibleOnly)) call(layer);
        ReleaseLayers(layers);
    }
};
