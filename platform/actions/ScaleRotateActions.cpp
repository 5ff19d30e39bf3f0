/*
 * Scales and rotates nodes by blending from the value recorded at start to an end value. Absolute
 * actions keep their goal and relative ones keep a factor or angle, so clones can be started on
 * nodes in any state. ScaleBy turns its factors into end values at start and then runs ScaleTo's
 * update, while the two rotations differ in how they pick the angle to cover.
 */
#include "platform/actions/ScaleRotateActions.h"

#include <cmath>
#include <new>

#include "platform/base/Create.h"
#include "platform/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return initAndAutorelease(new (std::nothrow) ScaleTo(), [&](ScaleTo* a) {
        return a->initWithDuration(duration, scaleX, scaleY);
    });
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_)
        target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return initAndAutorelease(new (std::nothrow) ScaleBy(), [&](ScaleBy* a) {
        // Kept apart from the end values, which startWithTarget overwrites; clone and reverse need
        // the original factors.
        a->factorX_ = scaleX;
        a->factorY_ = scaleY;
        return a->initWithDuration(duration, scaleX, scaleY);
    });
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const {
    // Scaling by zero can't be undone, and 1 / 0 has no usable value, so there is no reverse.
    if (factorX_ == 0.0f || factorY_ == 0.0f) return nullptr;
    return create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

// The base records the start scale first, then the ends are derived from it: a start of 2 with
// factor 1.5 ends at 3. Each restart multiplies the scale found at that time.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return initAndAutorelease(new (std::nothrow) RotateTo(),
                              [&](RotateTo* a) { return a->initWithDuration(duration, degrees); });
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    end_ = degrees;
    return true;
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The short way round: a difference in (-180, 180].
    float diff = std::fmod(end_ - start_, 360.0f);
    // fmod keeps the sign of the difference, so both sides need folding. From 350 to 10 it gives
    // -340, which becomes 20; from 190 to 10 it gives -180, which becomes 180. Full turns drop
    // out: 0 to 720 doesn't move.
    if (diff > 180.0f) diff -= 360.0f;
    if (diff <= -180.0f) diff += 360.0f;
    diff_ = diff;
}

void RotateTo::update(float t) {
    // The final value may differ from end_ by whole turns: going from 350 to 10 finishes at 370.
    if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return initAndAutorelease(new (std::nothrow) RotateBy(),
                              [&](RotateBy* a) { return a->initWithDuration(duration, degrees); });
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    // Used as given, without folding, so 720 makes two full turns and a negative angle turns the
    // other way.
    angle_ = degrees;
    return true;
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }
RotateBy* RotateBy::reverse() const { return create(duration_, -angle_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + angle_ * t);
}

}  // namespace eng
