/*
 * Shows a label for a limited time, fading and moving it from a scheduled update. Setup resets all
 * timing, movement and opacity and starts the update, so the setters belong after it. The label is
 * retained from Setup until Destroy, which lets a message be set up again with a new one.
 */
#include "framework/TextMessage.h"

#include <algorithm>

#include "framework/GameManagerBase.h"
#include "platform/base/Scheduler.h"
#include "platform/label/Label.h"

namespace {

uint8_t ToByte(float fraction) {
    // The fraction is cut, not rounded: 0.5 gives 127.
    return static_cast<uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255.0f);
}

}  // namespace

TextMessage::~TextMessage() {
    // The scheduler must not keep calling a message that is gone, so the update stops before the
    // label is released.
    getScheduler()->unscheduleUpdate(this);
    Destroy();
}

bool TextMessage::init() {
    label_ = nullptr;
    return true;
}

bool TextMessage::Setup(const std::string& text, const eng::Vec2& position, float duration,
                        eng::Node* parent, int z) {
    return Setup(text, GameManagerBase::GetFontNameForCurrentLanguage(), position, duration, parent,
                 z);
}

bool TextMessage::Setup(const std::string& text, const std::string& font, const eng::Vec2& position,
                        float duration, eng::Node* parent, int z) {
    // A fade that starts at the end means no fade, until SetFadeOutStartTime sets an earlier time.
    fadeOutStart_ = duration;
    duration_ = duration;
    elapsed_ = 0.0f;
    direction_ = eng::Vec2(0.0f, 0.0f);
    speed_ = 0.0f;
    opacity_ = 1.0f;

    Destroy();  // a reused message lets its old label go
    label_ = eng::Label::createWithBMFont(font, text, eng::TextHAlignment::LEFT, 0,
                                          eng::Vec2(0.0f, 0.0f));
    if (label_) {
        // This reference keeps the label usable after it leaves its parent; Destroy gives it back.
        label_->retain();
        label_->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        label_->setPosition(position);
        label_->setOpacity(255);
        label_->setScale(1.0f);
        if (parent) parent->addChild(label_, z);
    }
    // The message is not in the scene graph, so its update is scheduled unpaused.
    getScheduler()->scheduleUpdate(this, 0, false);
    return label_ != nullptr;
}

void TextMessage::SetOpacity(float opacity) {
    // The stored value is also the level the fade starts from.
    opacity_ = std::clamp(opacity, 0.0f, 1.0f);
    if (label_) label_->setOpacity(ToByte(opacity_));
}

void TextMessage::SetScale(float scale) {
    if (label_) label_->setScale(scale);
}

void TextMessage::SetMoveParams(float speed, const eng::Vec2& direction) {
    speed_ = speed;
    // The direction is not normalised: speed 50 along (0, 2) moves 100 points per second.
    direction_ = direction;
}

void TextMessage::SetColor(float red, float green, float blue) {
    SetColor(eng::Color3B(ToByte(red), ToByte(green), ToByte(blue)));
}

void TextMessage::SetColor(const eng::Color3B& color) {
    if (label_) label_->setColor(color);
}

void TextMessage::SetDuration(float duration) { duration_ = duration; }

void TextMessage::SetFadeOutStartTime(float time) {
    // Ordering the bounds keeps clamp valid for a negative duration. The limit is the current
    // duration, so SetDuration goes first.
    const float low = std::min(0.0f, duration_);
    const float high = std::max(0.0f, duration_);
    fadeOutStart_ = std::clamp(time, low, high);
}

void TextMessage::Cleanup() {
    getScheduler()->unscheduleUpdate(this);
    if (label_ && label_->getParent()) label_->removeFromParent();
}

void TextMessage::Destroy() {
    if (!label_) return;
    // The label leaves its parent before the release, which may drop the last reference. Clearing
    // the pointer makes a second call harmless.
    if (label_->getParent()) label_->removeFromParent();
    label_->release();
    label_ = nullptr;
}

void TextMessage::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        if (GameManagerBase* manager = GameManagerBase::Instance())
            manager->FreeTextMessage(this);
        else
            Cleanup();
        // The message has been handed back or stopped, so nothing more is done with it in this
        // frame.
        return;
    }
    if (elapsed_ >= fadeOutStart_ && label_) {
        const float span = duration_ - fadeOutStart_;
        // The fade is linear: with duration 2, start 1.5 and opacity 1, at 1.75 s the fraction is
        // 0.25 / 0.5 = 0.5.
        float fraction = span > 0.0f ? opacity_ * (duration_ - elapsed_) / span : 0.0f;
        label_->setOpacity(ToByte(fraction));
    }
    if (speed_ > 0.0f && label_)
        label_->setPosition(label_->getPosition() + direction_ * (speed_ * dt));
}
