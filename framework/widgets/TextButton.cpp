/*
 * Drives a bitmap-font label used as a button: Setup builds it, the setters pass changes on to it,
 * and update moves and turns it at random intervals. basePosition_ is the fixed reference for
 * placing, hit-testing and jitter, so jumps do not add up to a drift. Setup has to come before the
 * jitter calls, because it switches both jitters off, and its priority must schedule the update
 * for them to run.
 */
#include "framework/widgets/TextButton.h"

#include <stdlib.h>

#include "platform/base/Scheduler.h"

namespace {

// lrand48() / 2^31, uniform in [0, 1): exact in double, then narrowed. The top 64 draws lie
// within half a float step of 1 and would round up to 1, so they give the float below 1.
float unitRandom() {
    const float u = static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
    return u < 1.0f ? u : 0x1.fffffep-1f;
}

// +1 for 49 draws out of 100, -1 for the others.
float randomSign() { return lrand48() % 100 < 49 ? 1.0f : -1.0f; }

}  // namespace

TextButton::~TextButton() {
    if (scheduled_) getScheduler()->unscheduleUpdate(this);
    // Gives up only the button's own reference; unlike Cleanup, this does not take the label off
    // its parent.
    if (label_) label_->release();
}

bool TextButton::init() {
    label_ = nullptr;
    return true;
}

void TextButton::Setup(eng::Node* parent, int z, int priority, float x, float y, float width,
                       float height) {
    Setup(parent, z, priority, x, y, width, height, "font.fnt");
}

void TextButton::Setup(eng::Node* parent, int z, int priority, float x, float y, float width,
                       float height, const std::string& font) {
    // Drops any earlier label and update first, so a repeated Setup neither schedules twice nor
    // loses a reference.
    Cleanup();
    basePosition_ = eng::Vec2(x, y);
    width_ = width;
    height_ = height;
    eng::Label* label = eng::Label::createWithBMFont(font, "TEXT BUTTON", eng::TextHAlignment::LEFT,
                                                     0, eng::Vec2::ZERO);
    if (label) {
        eng::assignRetained(label_, label);
        label_->setPosition(basePosition_);
        // The fixed width gives the text alignment room to act, while the height stays the one the
        // label measured.
        label_->setDimensions(width, label_->getContentSize().height);
        if (parent) parent->addChild(label_, z);
    }
    SetTextAlign(ALIGN_CENTER);
    if (priority != kNoUpdate) {
        // Out of the scene graph the node never enters, so the update starts unpaused.
        getScheduler()->scheduleUpdate(this, priority, false);
        scheduled_ = true;
    }
    // A default interval has both bounds at 0, so jitter from an earlier use stays off until it is
    // set up again.
    positionInterval_ = RandomInterval();
    amplitudeX_ = amplitudeY_ = 1.0f;
    rotationInterval_ = RandomInterval();
    baseRotation_ = 0.0f;
    rotationAmplitude_ = 1.0f;
}

void TextButton::Cleanup() {
    if (scheduled_) {
        getScheduler()->unscheduleUpdate(this);
        scheduled_ = false;
    }
    if (!label_) return;
    // The reference held here keeps the label alive through the removal, so the release comes
    // after it.
    if (label_->getParent()) label_->removeFromParentAndCleanup(true);
    label_->release();
    label_ = nullptr;
}

void TextButton::SetTextAlign(int align) {
    eng::Vec2 anchor;
    eng::TextHAlignment h;
    switch (align) {
        case ALIGN_CENTER:
            anchor = eng::Vec2(0.5f, 0.5f);
            h = eng::TextHAlignment::CENTER;
            break;
        case ALIGN_LEFT:
            anchor = eng::Vec2(0.0f, 0.5f);
            h = eng::TextHAlignment::LEFT;
            break;
        case ALIGN_RIGHT:
            anchor = eng::Vec2(1.0f, 0.5f);
            h = eng::TextHAlignment::RIGHT;
            break;
        // Any other code leaves the alignment and the label as they were.
        default:
            return;
    }
    align_ = align;
    if (label_) {
        label_->setAnchorPoint(anchor);
        label_->setAlignment(h);
    }
}

void TextButton::SetText(const std::string& text) {
    if (label_) label_->setString(text);
}

void TextButton::SetColor(const eng::Color3B& color) {
    if (label_) label_->setColor(color);
}

void TextButton::SetOpacity(uint8_t opacity) {
    if (label_) label_->setOpacity(opacity);
}

void TextButton::SetScale(float scale) {
    if (label_) label_->setScale(scale);
}

void TextButton::SetVisible(bool visible) {
    if (label_) label_->setVisible(visible);
}

bool TextButton::IsVisible() const { return label_ && label_->isVisible(); }

void TextButton::SetPosition(const eng::Vec2& position) {
    basePosition_ = position;
    if (label_) label_->setPosition(position);
}

void TextButton::SetupRandomPosition(float minInterval, float maxInterval, float amplitudeX,
                                     float amplitudeY) {
    amplitudeX_ = amplitudeX;
    amplitudeY_ = amplitudeY;
    // With bounds 2 and 6 and a draw of 0.25, the first jump comes after 2 + 4 * 0.25 = 3 seconds.
    // A bound of 0 turns jumping off and leaves the label where it last landed.
    positionInterval_.Start(minInterval, maxInterval, unitRandom());
}

void TextButton::SetupRandomRotation(float minInterval, float maxInterval, float baseRotation,
                                     float amplitude) {
    baseRotation_ = baseRotation;
    rotationAmplitude_ = amplitude;
    rotationInterval_.Start(minInterval, maxInterval, unitRandom());
}

// Uses the base position and the size given to Setup, so jitter, scale and visibility do not
// change the result. At (200, 50), sized 100 x 40 and left-aligned, the anchor (0, 0.5) gives x
// from 200 to 300 and y from 30 to 70.
bool TextButton::IsPointInside(const eng::Vec2& point) const {
    eng::Vec2 anchor = label_ ? label_->getAnchorPoint() : eng::Vec2(0.5f, 0.5f);
    float left = basePosition_.x - width_ * anchor.x;
    float bottom = basePosition_.y - height_ * anchor.y;
    return left <= point.x && point.x <= left + width_ && bottom <= point.y &&
           point.y <= bottom + height_;
}

void TextButton::update(float dt) {
    if (!label_) return;
    if (positionInterval_.Tick(dt)) {
        float sx = randomSign();
        float ux = unitRandom();
        float sy = randomSign();
        float uy = unitRandom();
        label_->setPosition(basePosition_ +
                            eng::Vec2(sx * amplitudeX_ * ux, sy * amplitudeY_ * uy));
        // Begins a full new length; time overshot in a long frame is dropped, so one update makes
        // at most one jump.
        positionInterval_.Restart(unitRandom());
    }
    if (rotationInterval_.Tick(dt)) {
        float ua = unitRandom();
        float s = randomSign();
        label_->setRotation(baseRotation_ + s * rotationAmplitude_ * ua);
        rotationInterval_.Restart(unitRandom());
    }
}
