#include "game/play/PlayLayer.h"
#include "platform/input/Touch.h"
#include "platform/scene/Director.h"

// Touch controls. The per-state actions (story skip, tutorial, steering, fire buttons, pause,
// the results screen's buttons) and the menu-item presses are filled by the touch code; the
// least form lets a touch skip the story.

bool PlayLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    if (!isVisible()) return false;
    if (playState == kStateStory) storySkipRequested = true;
    return true;
}

void PlayLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void PlayLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void PlayLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    if (isVisible()) onTouchEnded(touch, event);
}

void PlayLayer::onKeyPressed(eng::KeyCode key, eng::Event* event) {
    (void)key;
    (void)event;
}

void PlayLayer::onKeyReleased(eng::KeyCode key, eng::Event* event) {
    (void)key;
    (void)event;
}

bool PlayLayer::IsLeftTouch(const eng::Vec2& point) {
    return !IsPauseTouch(point) && !IsAltFireTouch(point) && !IsSpecFireTouch(point) &&
           point.x < eng::Director::getInstance().getWinSize().width / 2.0f;
}

bool PlayLayer::IsRightTouch(const eng::Vec2& point) {
    return !IsPauseTouch(point) && !IsAltFireTouch(point) && !IsSpecFireTouch(point) &&
           point.x > eng::Director::getInstance().getWinSize().width / 2.0f;
}

bool PlayLayer::IsPauseTouch(const eng::Vec2& point) {
    (void)point;
    return false;
}

bool PlayLayer::IsAltFireTouch(const eng::Vec2& point) {
    (void)point;
    return false;
}

bool PlayLayer::IsSpecFireTouch(const eng::Vec2& point) {
    (void)point;
    return false;
}

void PlayLayer::ResetTouchControls() { ClearTouchControls(); }
