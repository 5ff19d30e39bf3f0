/*
 * Moves a running sprite-frame action to a chosen frame or gives it a new length by rewriting the
 * timing state inherited from the base action.
 */
#include "framework/widgets/MyAnimate.h"

#include <new>

#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"

MyAnimate* MyAnimate::create(eng::Animation* animation) {
    return eng::initAndAutorelease(new (std::nothrow) MyAnimate(),
                                   [&](MyAnimate* a) { return a->initWithAnimation(animation); });
}

// The copy gets a cloned animation because SetAnimationDuration writes the delay into the
// animation itself.
MyAnimate* MyAnimate::clone() const { return animation_ ? create(animation_->clone()) : nullptr; }

void MyAnimate::SetCurrentFrame(int index, float time) {
    if (!animation_) return;
    const auto& frames = animation_->getFrames();
    int count = static_cast<int>(frames.size());
    if (count == 0) return;
    if (index < 0) index = 0;
    if (index >= count) index = count - 1;
    if (time != 0.0f) elapsed_ = time;
    firstTick_ = false;
    nextFrame_ = index + 1;
    currentFrameIndex_ = index;
    if (auto* sprite = dynamic_cast<eng::Sprite*>(target_))
        sprite->setSpriteFrame(frames[index]->getSpriteFrame());
}

void MyAnimate::SetAnimationDuration(float seconds) {
    if (!animation_ || !(seconds >= 0.0f)) return;
    std::size_t count = animation_->getFrames().size();
    if (count == 0) return;
    float loops = static_cast<float>(animation_->getLoops());
    // An action that had no length keeps its elapsed time: there is no position to keep.
    if (duration_ > 0.0f) elapsed_ *= loops * seconds / duration_;
    animation_->setDelayPerUnit(seconds / static_cast<float>(count));
    setDuration(animation_->getDuration() * loops);
    buildSplitTimes();
}
