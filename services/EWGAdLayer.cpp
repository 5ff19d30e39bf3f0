#include "services/EWGAdLayer.h"

#include "framework/GameManagerBase.h"

bool EWGAdLayer::init() {
    if (!GameLayer::init()) return false;
    inputDelay_ = 0.0f;
    return true;
}

void EWGAdLayer::update(float dt) {
    GameLayer::update(dt);
    if (inputDelay_ > 0.0f) inputDelay_ -= frameTime;
}

void EWGAdLayer::OnShow() {
    GameLayer::OnShow();
    inputDelay_ = kInputDelay;
    registerTouchEventListener();
    scheduleUpdate();
}

void EWGAdLayer::OnHide() { GameLayer::OnHide(); }

bool EWGAdLayer::onTouchBegan(eng::Touch*, eng::Event*) {
    // Claims every touch while shown, so nothing behind it reacts.
    return isVisible();
}

void EWGAdLayer::Close() {
    if (!IsAcceptingInput()) return;
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->HideEWGAd();
}
