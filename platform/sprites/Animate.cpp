/*
 * Plays an Animation on a sprite as a timed action. Initialisation turns the frames' delays into
 * start times within one loop, and update maps the action's progress to a loop and shows each
 * frame whose start has passed. The animation and the sprite's original frame are retained while
 * in use.
 */
#include "platform/sprites/Animate.h"

#include <cmath>
#include <new>

#include "platform/base/Create.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    return initAndAutorelease(new (std::nothrow) Animate(),
                              [&](Animate* a) { return a->initWithAnimation(animation); });
}

Animate::~Animate() {
    if (animation_) animation_->release();
    if (origFrame_) origFrame_->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    float singleDuration = animation->getDuration();
    // The action spans all loops, so update has to split its progress into loops again.
    if (!initWithDuration(singleDuration * animation->getLoops())) return false;
    nextFrame_ = 0;
    currentFrameIndex_ = 0;
    executedLoops_ = 0;
    setAnimation(animation);
    // Reads animation_, so it must follow setAnimation.
    buildSplitTimes();
    return true;
}

void Animate::setAnimation(Animation* animation) {
    if (animation != animation_) assignRetained(animation_, animation);
}

void Animate::buildSplitTimes() {
    splitTimes_.clear();
    if (!animation_) return;
    float singleDuration = animation_->getDuration();
    float total = animation_->getTotalDelayUnits();
    float unit = total > 0.0f ? singleDuration / total : 0.0f;
    float accumulated = 0.0f;
    for (AnimationFrame* frame : animation_->getFrames()) {
        // Start times are fractions of one loop: delays of 1, 1 and 2 units give 0, 0.25 and 0.5.
        splitTimes_.push_back(singleDuration > 0.0f ? accumulated * unit / singleDuration : 0.0f);
        accumulated += frame->getDelayUnits();
    }
}

Animate* Animate::clone() const { return animation_ ? create(animation_->clone()) : nullptr; }

Animate* Animate::reverse() const {
    if (!animation_) return nullptr;
    std::vector<AnimationFrame*> frames;
    const auto& source = animation_->getFrames();
    // Frames are cloned, so the reversed animation shares no frame objects with this one.
    for (auto it = source.rbegin(); it != source.rend(); ++it) frames.push_back((*it)->clone());
    Animation* reversed =
        Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    if (!reversed) return nullptr;
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Sprite* sprite = dynamic_cast<Sprite*>(target);
    SpriteFrame* original = nullptr;
    if (animation_ && animation_->getRestoreOriginalFrame() && sprite)
        original = sprite->getSpriteFrame();
    // Retained because the sprite drops its hold on this frame once others are shown; null when
    // nothing is to be restored.
    assignRetained(origFrame_, original);
    nextFrame_ = 0;
    currentFrameIndex_ = 0;
    executedLoops_ = 0;
}

void Animate::stop() {
    Sprite* sprite = dynamic_cast<Sprite*>(target_);
    if (animation_ && animation_->getRestoreOriginalFrame() && sprite && origFrame_)
        sprite->setSpriteFrame(origFrame_);
    assignRetained(origFrame_, static_cast<SpriteFrame*>(nullptr));
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!animation_) return;
    // With 2 loops, t = 0.6 becomes 1.2: loop 1, at 0.2 of its length. At t = 1 this is skipped,
    // as the remainder would be 0 and the last frames would never show.
    if (t < 1.0f) {
        t *= animation_->getLoops();
        // A new loop starts again from the first frame.
        unsigned int loopNumber = static_cast<unsigned int>(t);
        if (loopNumber > executedLoops_) {
            nextFrame_ = 0;
            ++executedLoops_;
        }
        t = std::fmod(t, 1.0f);
    }
    Sprite* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    int count = static_cast<int>(frames.size());
    // Resumes after the last frame shown, so a frame is set once per loop, and a long step passes
    // through every frame it crossed.
    for (int i = nextFrame_; i < count && i < static_cast<int>(splitTimes_.size()); ++i) {
        if (splitTimes_[i] > t) break;
        currentFrameIndex_ = i;
        if (sprite) sprite->setSpriteFrame(frames[i]->getSpriteFrame());
        nextFrame_ = i + 1;
    }
}

}  // namespace eng
