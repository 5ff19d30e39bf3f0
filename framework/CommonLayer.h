#pragma once

#include <string>

#include "platform/app/LanguageType.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Node.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerMouse;
class EventListenerTouchOneByOne;
class EventMouse;
class Ref;
class Sprite;
class Touch;
}  // namespace eng

// The base of every screen layer: show and hide hooks, ad, share, language and app-state
// hooks, input hooks behind optional listeners, a clamped per-frame clock and an optional
// crosshair sprite. A layer is created hidden; a concrete layer shows itself, registers
// its listeners and schedules its update in its OnShow override, after CommonLayer::OnShow.
class CommonLayer : public eng::Node {
  public:
    // The longest frame time the clock accepts, in seconds.
    static constexpr float kMaxFrameTime = 0.05f;

    ENG_CREATE_FUNC(CommonLayer)

    bool init() override;
    // Clamps dt, advances the clock, places and blinks the crosshair.
    void update(float dt) override;

    // ---- Hooks, in slot order.
    // Visible; forgets the crosshair touch and both cross-promotion flags.
    virtual void OnShow();
    // Invisible; removes every listener and unschedules the update.
    virtual void OnHide();
    // Frame size in pixels.
    virtual void OnScreenResolutionChanged(float width, float height);
    virtual void OnCloseEWGAd();
    virtual void OnBannerAdLoaded() {}
    virtual void OnBannerAdExpanded() {}
    virtual void OnBannerAdCollapsed() {}
    virtual void OnInterstitialAdLoaded() {}
    virtual void OnInterstitialAdClosed() {}
    virtual void OnVideoAdLoaded() {}
    virtual void OnVideoAdLoadFailed() {}
    virtual void OnVideoAdDidHide() {}
    // `notRewarded`: true when the video was skipped or earned no reward.
    virtual void OnVideoAdVideoCompleted(bool notRewarded) { (void)notRewarded; }
    virtual void OnSocialShareDone(int result) { (void)result; }
    virtual void OnApplicationEnterBackground() {}
    virtual void OnApplicationEnterForeground() {}
    virtual void OnCurrentLanguageChanged() {}
    virtual void OnLanguageChanged(eng::LanguageType oldLanguage, eng::LanguageType newLanguage) {
        (void)oldLanguage;
        (void)newLanguage;
    }
    virtual void MenuCallback(eng::Ref* sender) { (void)sender; }
    // False: the touch is not claimed.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    // Moves the crosshair with the crosshair touch.
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch*, eng::Event*) {}
    virtual void onTouchCancelled(eng::Touch*, eng::Event*) {}
    // Moves the crosshair to the cursor.
    virtual void onMouseMove(eng::EventMouse* event);
    virtual void onMouseUp(eng::EventMouse*) {}
    virtual void onMouseDown(eng::EventMouse*) {}
    virtual void onMouseScroll(eng::EventMouse*) {}
    virtual void onKeyPressed(eng::KeyCode, eng::Event*) {}
    virtual void onKeyReleased(eng::KeyCode, eng::Event*) {}
    // Marks the cross-promotion layer shown and asks the game manager to show it at z.
    virtual void ShowEWGAd(int z);

    // ---- Listeners. Registering a kind again replaces the earlier listener of that kind.
    void registerTouchEventListener();
    void registerMouseEventListener();
    void registerKeyboardEventListener();
    void unregisterTouchEventListener();
    void unregisterMouseEventListener();
    void unregisterKeyboardEventListener();
    // Touch, mouse, keyboard.
    void unregisterAllEventListeners();

    // ---- Strings, fonts and names.
    std::string GetFontNameForCurrentLanguage() const;
    std::string GetFontNameForCurrentLanguageNoOutline() const;
    std::string GetFontNameForLanguage(eng::LanguageType language) const;
    std::string GetFontNameForLanguageNoOutline(eng::LanguageType language) const;
    std::string GetLocalizedString(const char* key, const char* defaultText) const;
    std::string GetLocalizedString(const char* key, const char* defaultText,
                                   eng::LanguageType language) const;
    // name + language tag + suffix for the current language ("title_de.png"). With `check`,
    // the untagged name when no sprite frame of the tagged name is cached.
    std::string GetLocalizedSpriteName(const std::string& name, const std::string& suffix,
                                       bool check) const;

    // ---- Crosshair and sizes. False (and a null crosshair) when the image or frame is
    // missing.
    bool CreateCrosshairSprite(const std::string& file, eng::Node* parent, int z);
    bool CreateCrosshairSpriteWithFrameName(const std::string& frameName, eng::Node* parent, int z);
    static float GetSpriteHalfWidth(const eng::Node* sprite);
    static float GetSpriteHalfHeight(const eng::Node* sprite);
    static float GetSpriteHalfWidth(const eng::Node* sprite, float scale);
    static float GetSpriteHalfHeight(const eng::Node* sprite, float scale);
    // The displayed banner's height in design points when banners are on, else 0.
    float GetHUDDeltaY() const;

    // ---- State.
    bool crossPromotionShown = false;
    bool crossPromotionClosed = false;
    // Set by the scene on every layer; read by layers that clip their drawing.
    bool drawScissor = false;
    // Seconds: the last clamped frame time and their sum since init.
    float frameTime = 0.0f;
    float elapsedTime = 0.0f;
    // Design points.
    eng::Vec2 crosshairPosition;
    eng::Touch* crosshairTouch = nullptr;    // not owned
    eng::Sprite* crosshairSprite = nullptr;  // not owned: its parent holds it
    bool crosshairBlink = false;
    float crosshairBlinkDirection = -1.0f;
    // Opacity fraction per second, and the bounds of the blink (fractions 0..1).
    float crosshairBlinkSpeed = 1.0f;
    float crosshairBlinkMin = 0.8f;
    float crosshairBlinkMax = 1.0f;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
    eng::EventListenerMouse* mouseListener = nullptr;
    eng::EventListenerKeyboard* keyboardListener = nullptr;

  protected:
    // The blink's opacity fraction, kept as a float so slow blinks do not stall on the
    // 8-bit opacity; resynchronised when something else changed the sprite's opacity.
    float crosshairBlinkOpacity_ = 1.0f;
};
