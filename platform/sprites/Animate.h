#pragma once

#include <vector>

#include "platform/actions/Action.h"

namespace eng {

class Animation;
class SpriteFrame;

// Shows the frames of an animation on its target sprite: frame k from the time its
// accumulated delay units reach it (k x delay with one unit per frame), loop after loop.
// The duration is the animation's duration times its loops.
class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation);

    bool initWithAnimation(Animation* animation);
    Animation* getAnimation() const { return animation_; }
    void setAnimation(Animation* animation);
    // Index of the frame shown last.
    int getCurrentFrameIndex() const { return currentFrameIndex_; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~Animate() override;

  protected:
    Animate() = default;
    // Recomputes the start of every frame as a fraction of one loop.
    void buildSplitTimes();

    std::vector<float> splitTimes_;
    int nextFrame_ = 0;
    int currentFrameIndex_ = 0;
    Animation* animation_ = nullptr;    // retained
    SpriteFrame* origFrame_ = nullptr;  // retained while running, when it is restored
    unsigned int executedLoops_ = 0;
};

}  // namespace eng
