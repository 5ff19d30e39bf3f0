#pragma once

#include "platform/sprites/Animate.h"

namespace eng {
class Animation;
}

// The sprite-frame animation action with three additions: jumping to a frame, reading the
// current frame, and changing the length of the animation while it runs.
class MyAnimate : public eng::Animate {
  public:
    static MyAnimate* create(eng::Animation* animation);

    // Shows frame `index` at once (clamped to the animation's frames); a non-zero `time`
    // (seconds) becomes the elapsed time, 0 leaves it.
    void SetCurrentFrame(int index, float time);
    // The frame shown last, 0 before the first.
    int GetCurrentFrame() const { return nextFrame_ > 0 ? nextFrame_ - 1 : 0; }
    // One loop lasts `seconds` (with one delay unit per frame); the elapsed time scales so
    // the animation keeps its relative position. Negative values are ignored.
    void SetAnimationDuration(float seconds);

    MyAnimate* clone() const override;

  protected:
    MyAnimate() = default;
};
