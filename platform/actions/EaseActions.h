#pragma once

#include "platform/actions/Action.h"

namespace eng {

// Wraps an interval action and bends its time: inner->update(ease(t)). The inner action
// is retained.
class ActionEase : public ActionInterval {
  public:
    bool initWithAction(ActionInterval* action);
    ~ActionEase() override;

    ActionInterval* getInnerAction() const { return inner_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The easing curve: 0 -> 0, 1 -> 1.
    virtual float ease(float t) const = 0;

  protected:
    ActionInterval* inner_ = nullptr;
};

// An easing with a rate (power).
class EaseRateAction : public ActionEase {
  public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

  protected:
    float rate_ = 2.0f;
};

#define ENG_DECLARE_EASE(Name)                       \
    class Name : public ActionEase {                 \
      public:                                        \
        static Name* create(ActionInterval* action); \
        Name* clone() const override;                \
        float ease(float t) const override;          \
    };

#define ENG_DECLARE_RATE_EASE(Name)                              \
    class Name : public EaseRateAction {                         \
      public:                                                    \
        static Name* create(ActionInterval* action, float rate); \
        Name* clone() const override;                            \
        float ease(float t) const override;                      \
    };

// t^rate
ENG_DECLARE_RATE_EASE(EaseIn)
// t^(1/rate)
ENG_DECLARE_RATE_EASE(EaseOut)
// EaseIn on the first half, its mirror on the second.
ENG_DECLARE_RATE_EASE(EaseInOut)
// 1 - cos(t * pi/2)
ENG_DECLARE_EASE(EaseSineIn)
// sin(t * pi/2)
ENG_DECLARE_EASE(EaseSineOut)
// (1 - cos(t * pi)) / 2
ENG_DECLARE_EASE(EaseSineInOut)
// 2^(10 (t - 1)), exactly 0 at 0
ENG_DECLARE_EASE(EaseExponentialIn)
// 1 - 2^(-10 t), exactly 1 at 1
ENG_DECLARE_EASE(EaseExponentialOut)
// Pulls back before moving: overshoot 1.70158.
ENG_DECLARE_EASE(EaseBackIn)
// Overshoots the end and settles: overshoot 1.70158.
ENG_DECLARE_EASE(EaseBackOut)
// Bounces into place.
ENG_DECLARE_EASE(EaseBounceOut)

#undef ENG_DECLARE_EASE
#undef ENG_DECLARE_RATE_EASE

// A spring past the end: 2^(-10 t) * sin((t - period/4) * 2 pi / period) + 1.
class EaseElasticOut : public ActionEase {
  public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;
    float ease(float t) const override;

  protected:
    float period_ = 0.3f;
};

}  // namespace eng
