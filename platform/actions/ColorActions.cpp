/*
 * Changes a node's opacity, colour or visibility as a function of t. Fades and tints read the
 * node's present value at each start, and update() blends from that value to the goal, not from
 * the previous frame, so rounding does not build up and a rerun begins wherever the node then
 * stands. Clones go through create() with the settings only and carry no start value.
 */
#include "platform/actions/ColorActions.h"

#include <cmath>
#include <new>

#include "platform/base/Create.h"
#include "platform/scene/Node.h"

namespace eng {

namespace {
// The int arguments let a goal such as 200 + 100 through whole: at t = 1 it gives 300, cut to 255.
// The clamp must come before the cast, since converting a float outside the range of uint8_t is
// undefined. The cast drops the fraction, so 0 to 255 at t = 0.5 gives 127.
uint8_t lerpByte(int from, int to, float t) {
    float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
    if (v < 0.0f) v = 0.0f;
    if (v > 255.0f) v = 255.0f;
    return static_cast<uint8_t>(v);
}
}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return initAndAutorelease(new (std::nothrow) FadeTo(),
                              [&](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    to_ = opacity;
    return true;
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
    return initAndAutorelease(new (std::nothrow) FadeIn(),
                              [&](FadeIn* a) { return a->initWithDuration(duration, 255); });
}

// Overridden so that the copy stays a FadeIn with a reverse(); a plain FadeTo returns null there.
FadeIn* FadeIn::clone() const { return create(duration_); }
// The reverse fades to 0, not back to the opacity found at the start.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    return initAndAutorelease(new (std::nothrow) FadeOut(),
                              [&](FadeOut* a) { return a->initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B(r, g, b));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return initAndAutorelease(new (std::nothrow) TintTo(),
                              [&](TintTo* a) { return a->initWithDuration(duration, color); });
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    to_ = color;
    return true;
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_)
        target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t),
                                  lerpByte(from_.b, to_.b, t)));
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return initAndAutorelease(new (std::nothrow) TintBy(),
                              [&](TintBy* a) { return a->initWithDuration(duration, dr, dg, db); });
}

bool TintBy::initWithDuration(float duration, int16_t dr, int16_t dg, int16_t db) {
    ActionInterval::initWithDuration(duration);
    dr_ = dr;
    dg_ = dg;
    db_ = db;
    return true;
}

TintBy* TintBy::clone() const { return create(duration_, dr_, dg_, db_); }
TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts back.
    return create(duration_, static_cast<int16_t>(-dr_), static_cast<int16_t>(-dg_),
                  static_cast<int16_t>(-db_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& c = target->getColor();
    fromR_ = c.r;
    fromG_ = c.g;
    fromB_ = c.b;
}

// Start plus offset may lie outside 0..255. The blend is clamped, not the goal, so a channel can
// reach its limit before t = 1.
void TintBy::update(float t) {
    if (target_)
        target_->setColor(Color3B(lerpByte(fromR_, fromR_ + dr_, t),
                                  lerpByte(fromG_, fromG_ + dg_, t),
                                  lerpByte(fromB_, fromB_ + db_, t)));
}

Blink* Blink::create(float duration, int blinks) {
    return initAndAutorelease(new (std::nothrow) Blink(),
                              [&](Blink* a) { return a->initWithDuration(duration, blinks); });
}

bool Blink::initWithDuration(float duration, int blinks) {
    // update() divides by times_, so zero or fewer blinks are refused.
    if (blinks <= 0) return false;
    ActionInterval::initWithDuration(duration);
    times_ = blinks;
    return true;
}

Blink* Blink::clone() const { return create(duration_, times_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_ || isDone()) return;
    float slice = 1.0f / static_cast<float>(times_);
    // With 2 blinks a slice is 0.5: t = 0.2 leaves 0.2, below 0.25, so the node is hidden; t = 0.3
    // shows it; t = 0.6 leaves 0.1 and hides it again.
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice * 0.5f);
}

void Blink::stop() {
    // Must come before the base stop(), which clears target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

}  // namespace eng
