/*
 * Turns an interval action's even progress into curved progress. The wrapper takes its duration
 * from the inner action and forwards start and stop to it; on each update it passes on ease(t), so
 * the inner action is driven only through the wrapper. The macros stamp out the create, clone and
 * curve of the simple easings, while the elastic one is written by hand because it carries a
 * period.
 */
#include "platform/actions/EaseActions.h"

#include <cmath>
#include <new>

#include "platform/base/Create.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kOvershoot = 1.70158f;

template <class T>
T* createEase(ActionInterval* action) {
    return initAndAutorelease(new (std::nothrow) T(),
                              [&](T* e) { return e->initWithAction(action); });
}

template <class T>
T* createRateEase(ActionInterval* action, float rate) {
    return initAndAutorelease(new (std::nothrow) T(),
                              [&](T* e) { return e->initWithAction(action, rate); });
}

// Four parabolas with the same steepness, shifted so that they meet at height 1. For t = 0.5 the
// second branch gives t = -0.04545, so the result is 0.015625 + 0.75 = 0.765625. At t = 1 the last
// one gives 0.015625 + 0.984375 = 1.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    // The duration is read once, here, so the wrapper and the inner action cover the same span.
    ActionInterval::initWithDuration(action->getDuration());
    // Balanced by the release in the destructor, which skips a wrapper whose init failed and left
    // inner_ null.
    action->retain();
    inner_ = action;
    return true;
}

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!ActionEase::initWithAction(action)) return false;
    rate_ = rate;
    return true;
}

// The inner action is cloned too, so the copy shares no running state with the original; an inner
// action that can't be cloned gives null.
#define ENG_DEFINE_EASE(Name, body)                                                 \
    Name* Name::create(ActionInterval* action) { return createEase<Name>(action); } \
    Name* Name::clone() const {                                                     \
        ActionInterval* a = inner_->clone();                                        \
        return a ? create(a) : nullptr;                                             \
    }                                                                               \
    float Name::ease(float t) const { body }

#define ENG_DEFINE_RATE_EASE(Name, body)                     \
    Name* Name::create(ActionInterval* action, float rate) { \
        return createRateEase<Name>(action, rate);           \
    }                                                        \
    Name* Name::clone() const {                              \
        ActionInterval* a = inner_->clone();                 \
        return a ? create(a, rate_) : nullptr;               \
    }                                                        \
    float Name::ease(float t) const { body }

// Curves may leave 0..1 between their ends: EaseBackIn at t = 0.5 gives about -0.088, so inner
// actions must cope with such values. EaseInOut with rate 2 gives 0.125 at t = 0.25 and 0.875 at t
// = 0.75.
ENG_DEFINE_RATE_EASE(EaseIn, return std::pow(t, rate_);)
ENG_DEFINE_RATE_EASE(EaseOut, return std::pow(t, 1.0f / rate_);)
ENG_DEFINE_RATE_EASE(EaseInOut, {
    float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
})
ENG_DEFINE_EASE(EaseSineIn, return 1.0f - std::cos(t * kPi * 0.5f);)
ENG_DEFINE_EASE(EaseSineOut, return std::sin(t * kPi * 0.5f);)
ENG_DEFINE_EASE(EaseSineInOut, return 0.5f * (1.0f - std::cos(t * kPi));)
ENG_DEFINE_EASE(EaseExponentialIn, return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));)
ENG_DEFINE_EASE(EaseExponentialOut, return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);)
ENG_DEFINE_EASE(EaseBackIn, return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);)
ENG_DEFINE_EASE(EaseBackOut, {
    float u = t - 1.0f;
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
})
ENG_DEFINE_EASE(EaseBounceOut, return bounceOut(t);)

#undef ENG_DEFINE_EASE
#undef ENG_DEFINE_RATE_EASE

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    EaseElasticOut* e = createEase<EaseElasticOut>(action);
    // ease() divides by the period, so zero or less falls back to 0.3.
    if (e) e->period_ = period > 0.0f ? period : 0.3f;
    return e;
}

EaseElasticOut* EaseElasticOut::clone() const {
    ActionInterval* a = inner_->clone();
    return a ? create(a, period_) : nullptr;
}

float EaseElasticOut::ease(float t) const {
    // Pins the ends: with period 0.3 the formula gives about 1.0005 at t = 1, which would leave
    // the target slightly off.
    if (t == 0.0f || t == 1.0f) return t;
    float s = period_ / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kPi * 2.0f / period_) + 1.0f;
}

}  // namespace eng
