/*
 * Gives every screen layer its shared behaviour: a frame clock, a crosshair that follows a touch
 * or the mouse, input listeners, and lookups for localised text and sprites. Input hooks only
 * store a crosshair position; the next update moves the sprite there and steps its blink.
 * Listeners forward to the virtual hooks, so a subclass overrides a hook and leaves the
 * registration alone. OnHide takes down the listeners and the update, and OnShow does not bring
 * them back, so both must be set up again at each showing.
 */
#include "framework/CommonLayer.h"

#include <cmath>

#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "framework/LocalizationManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "services/AdManager.h"

bool CommonLayer::init() {
    if (!Node::init()) return false;
    crossPromotionShown = false;
    crossPromotionClosed = false;
    drawScissor = false;
    frameTime = 0.0f;
    elapsedTime = 0.0f;
    crosshairPosition = eng::Vec2(0.0f, 0.0f);
    crosshairTouch = nullptr;
    crosshairSprite = nullptr;
    crosshairBlink = false;
    crosshairBlinkDirection = -1.0f;
    crosshairBlinkSpeed = 1.0f;
    crosshairBlinkMin = 0.8f;
    crosshairBlinkMax = 1.0f;
    crosshairBlinkOpacity_ = 1.0f;
    touchListener = nullptr;
    mouseListener = nullptr;
    keyboardListener = nullptr;
    return true;
}

void CommonLayer::update(float dt) {
    // A stall of 0.3 s counts as 0.05 s, so elapsedTime can fall behind real time but animations
    // do not jump.
    if (dt > kMaxFrameTime) dt = kMaxFrameTime;
    frameTime = dt;
    elapsedTime += dt;
    // The clock above must advance even for layers without a crosshair.
    if (!crosshairSprite) return;

    // The sprite sits on whole points (10.9 is drawn at 10), while crosshairPosition keeps its
    // fraction.
    crosshairSprite->setPosition(std::trunc(crosshairPosition.x), std::trunc(crosshairPosition.y));
    if (!crosshairBlink) return;
    const uint8_t shown = crosshairSprite->getOpacity();
    // Detects an opacity set from outside. A fraction of 0.9 was written as 229, so a sprite still
    // at 229 keeps the exact float; a sprite found at 128 restarts the blink from 128 / 255, about
    // 0.5. Without this test the blink would overwrite the outside change.
    if (static_cast<uint8_t>(crosshairBlinkOpacity_ * 255.0f) != shown)
        crosshairBlinkOpacity_ = shown / 255.0f;
    // With the default speed of 1 and a frame of 0.05 s, the fraction goes from 1.0 to 0.95, and
    // the 0.2 between the bounds takes about 0.2 s each way.
    float opacity = crosshairBlinkOpacity_ + crosshairBlinkDirection * crosshairBlinkSpeed * dt;
    // The value is held at the bound and the direction set outright, not negated, so a value that
    // starts beyond a bound is pulled back in one frame: from 0.5 it goes to 0.8 and then rises.
    if (opacity >= crosshairBlinkMax) {
        opacity = crosshairBlinkMax;
        crosshairBlinkDirection = -1.0f;
    } else if (opacity <= crosshairBlinkMin) {
        opacity = crosshairBlinkMin;
        crosshairBlinkDirection = 1.0f;
    }
    crosshairBlinkOpacity_ = opacity;
    // The cast drops the fraction, just as the comparison above does; the two must round alike, or
    // every frame would look like an outside change.
    crosshairSprite->setOpacity(static_cast<uint8_t>(opacity * 255.0f));
}

void CommonLayer::OnShow() {
    setVisible(true);
    crosshairTouch = nullptr;
    crossPromotionShown = false;
    crossPromotionClosed = false;
}

void CommonLayer::OnHide() {
    setVisible(false);
    unregisterAllEventListeners();
    unscheduleUpdate();
}

void CommonLayer::OnScreenResolutionChanged(float width, float height) {
    (void)width;
    (void)height;
}

void CommonLayer::OnCloseEWGAd() {
    // Stays set until the next OnShow, so a layer can poll it after the ad has gone.
    crossPromotionClosed = true;
    crossPromotionShown = false;
}

bool CommonLayer::onTouchBegan(eng::Touch*, eng::Event*) { return false; }

void CommonLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // The touch is matched by pointer. This class never sets crosshairTouch to a touch, so a
    // subclass has to store one, typically in its onTouchBegan, before the crosshair follows a
    // finger.
    if (crosshairSprite && touch && touch == crosshairTouch)
        crosshairPosition = touch->getLocation();
}

void CommonLayer::onMouseMove(eng::EventMouse* event) {
    if (!event) return;
    const eng::Director& director = eng::Director::getInstance();
    const float vx = director.getViewportX();
    const float vy = director.getViewportY();
    const float vw = director.getViewportWidth();
    const float vh = director.getViewportHeight();
    // The cursor comes in frame pixels, y up from the bottom; measured against the
    // viewport's height it becomes y down from the top.
    const float x = event->getCursorX();
    // With a viewport at 0, 0 of 960 x 640 and a scale of 2, a cursor at (100, 600) gives y 40 and
    // then the point (50, 20) from the top-left.
    const float y = vh - event->getCursorY();
    // A viewport of all zeros is taken as not set, and the bounds test is skipped; otherwise
    // nearly every position would be rejected.
    const bool zeroViewport = vx == 0.0f && vy == 0.0f && vw == 0.0f && vh == 0.0f;
    if (!zeroViewport && (x < vx || x > vx + vw || y < vy || y > vy + vh)) return;
    const float sx = director.getScaleX();
    const float sy = director.getScaleY();
    // Avoids dividing by zero below; the crosshair keeps its last position.
    if (sx == 0.0f || sy == 0.0f) return;
    // Design points from the top-left corner; the director turns them y-up.
    crosshairPosition = director.convertToGL(eng::Vec2((x - vx) / sx, (y - vy) / sy));
}

void CommonLayer::ShowEWGAd(int z) {
    // Set before the manager is called, so code that runs inside that call already sees it.
    crossPromotionShown = true;
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->ShowEWGAd(z);
}

// ---- Listeners.

void CommonLayer::registerTouchEventListener() {
    // Must come before touchListener is overwritten, or the earlier listener would stay in the
    // dispatcher with nothing here left to remove it by. If create then fails, the layer has no
    // touch listener.
    unregisterTouchEventListener();
    auto* listener = eng::EventListenerTouchOneByOne::create();
    if (!listener) return;
    listener->setSwallowTouches(true);
    // The callbacks hold a plain pointer to this layer and call virtual methods, so overrides get
    // the events and the listener must not fire after the layer is destroyed.
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    touchListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void CommonLayer::registerMouseEventListener() {
    unregisterMouseEventListener();
    auto* listener = eng::EventListenerMouse::create();
    if (!listener) return;
    listener->onMouseMove = [this](eng::EventMouse* e) { onMouseMove(e); };
    listener->onMouseUp = [this](eng::EventMouse* e) { onMouseUp(e); };
    listener->onMouseDown = [this](eng::EventMouse* e) { onMouseDown(e); };
    listener->onMouseScroll = [this](eng::EventMouse* e) { onMouseScroll(e); };
    mouseListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void CommonLayer::registerKeyboardEventListener() {
    unregisterKeyboardEventListener();
    auto* listener = eng::EventListenerKeyboard::create();
    if (!listener) return;
    listener->onKeyPressed = [this](eng::KeyCode k, eng::Event* e) { onKeyPressed(k, e); };
    listener->onKeyReleased = [this](eng::KeyCode k, eng::Event* e) { onKeyReleased(k, e); };
    keyboardListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void CommonLayer::unregisterTouchEventListener() {
    // Makes a repeated call harmless, which registering and OnHide both rely on.
    if (!touchListener) return;
    getEventDispatcher()->removeEventListener(touchListener);
    touchListener = nullptr;
}

void CommonLayer::unregisterMouseEventListener() {
    if (!mouseListener) return;
    getEventDispatcher()->removeEventListener(mouseListener);
    mouseListener = nullptr;
}

void CommonLayer::unregisterKeyboardEventListener() {
    if (!keyboardListener) return;
    getEventDispatcher()->removeEventListener(keyboardListener);
    keyboardListener = nullptr;
}

void CommonLayer::unregisterAllEventListeners() {
    unregisterTouchEventListener();
    unregisterMouseEventListener();
    unregisterKeyboardEventListener();
}

// ---- Strings, fonts and names.

std::string CommonLayer::GetFontNameForCurrentLanguage() const {
    return GameManagerBase::GetFontNameForCurrentLanguage();
}

std::string CommonLayer::GetFontNameForCurrentLanguageNoOutline() const {
    return GameManagerBase::GetFontNameForCurrentLanguageNoOutline();
}

std::string CommonLayer::GetFontNameForLanguage(eng::LanguageType language) const {
    return GameManagerBase::GetFontNameForLanguage(language);
}

std::string CommonLayer::GetFontNameForLanguageNoOutline(eng::LanguageType language) const {
    return GameManagerBase::GetFontNameForLanguageNoOutline(language);
}

std::string CommonLayer::GetLocalizedString(const char* key, const char* defaultText) const {
    // The language is read at each call, so text fetched before a language change has to be
    // fetched again.
    return GetLocalizedString(key, defaultText, LocalizationManager::Instance()->currentLanguage);
}

std::string CommonLayer::GetLocalizedString(const char* key, const char* defaultText,
                                            eng::LanguageType language) const {
    // A std::string must not be built from a null pointer, so a null key or default becomes empty
    // text.
    return LocalizationManager::Instance()->LocalizedString(key ? key : "", language,
                                                            defaultText ? defaultText : "");
}

std::string CommonLayer::GetLocalizedSpriteName(const std::string& name, const std::string& suffix,
                                                bool check) const {
    const char* tag = nullptr;
    switch (LocalizationManager::Instance()->currentLanguage) {
        case eng::LanguageType::GERMAN:
            tag = "_de";
            break;
        case eng::LanguageType::FRENCH:
            tag = "_fr";
            break;
        case eng::LanguageType::ITALIAN:
            tag = "_it";
            break;
        case eng::LanguageType::SPANISH:
            tag = "_es";
            break;
        case eng::LanguageType::CHINESE:
            tag = "_cn";
            break;
        case eng::LanguageType::JAPANESE:
            tag = "_jp";
            break;
        case eng::LanguageType::KOREAN:
            tag = "_kr";
            break;
        case eng::LanguageType::RUSSIAN:
            tag = "_ru";
            break;
        case eng::LanguageType::HUNGARIAN:
            tag = "_hu";
            break;
        default:
            break;
    }
    // A language without a tag uses the plain name, and the frame cache is not asked.
    if (!tag) return name + suffix;
    std::string tagged = name + tag + suffix;
    // Only the frame cache is asked, so the check suits names of sprite frames, not of loose image
    // files. Without it the tagged name is returned even if nothing of that name exists.
    if (check && !eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(tagged))
        return name + suffix;
    return tagged;
}

// ---- Crosshair and sizes.

bool CommonLayer::CreateCrosshairSprite(const std::string& file, eng::Node* parent, int z) {
    crosshairSprite = eng::Sprite::create(file);
    if (!crosshairSprite) return false;
    // The layer does not retain the sprite. With a null parent, the caller has to add it to a node
    // itself.
    if (parent) parent->addChild(crosshairSprite, z);
    return true;
}

bool CommonLayer::CreateCrosshairSpriteWithFrameName(const std::string& frameName,
                                                     eng::Node* parent, int z) {
    crosshairSprite = eng::Sprite::createWithSpriteFrameName(frameName);
    if (!crosshairSprite) return false;
    if (parent) parent->addChild(crosshairSprite, z);
    return true;
}

// Uses the node's own scale and ignores its parents': a width of 100 at scale 1.5 gives 75. Null
// gives 0.
float CommonLayer::GetSpriteHalfWidth(const eng::Node* sprite) {
    return sprite ? sprite->getContentSize().width * sprite->getScaleX() * 0.5f : 0.0f;
}

float CommonLayer::GetSpriteHalfHeight(const eng::Node* sprite) {
    return sprite ? sprite->getContentSize().height * sprite->getScaleY() * 0.5f : 0.0f;
}

// The given scale replaces the node's own and is not multiplied with it.
float CommonLayer::GetSpriteHalfWidth(const eng::Node* sprite, float scale) {
    return sprite ? sprite->getContentSize().width * scale * 0.5f : 0.0f;
}

float CommonLayer::GetSpriteHalfHeight(const eng::Node* sprite, float scale) {
    return sprite ? sprite->getContentSize().height * scale * 0.5f : 0.0f;
}

float CommonLayer::GetHUDDeltaY() const {
    // Tested first, so the ad manager is not touched while banners are off.
    if (!AppConfig::Instance()->getEnableBannerAds()) return 0.0f;
    AdManager* ads = AdManager::Instance();
    if (!ads->IsBannerAdDisplayed()) return 0.0f;
    return static_cast<float>(ads->GetBannerAdHeight());
}
