/*
 * Moves nodes in a straight line or in hops. Starting an action records the node's position, and
 * each update computes a fresh position from that start, the full offset and t, so rounding errors
 * don't build up. The "To" variants reuse the update of their "By" bases and only work out the
 * offset at start, when the node's position is known.
 */
#include "platform/actions/MoveActions.h"

#include <cmath>
#include <new>

#include "platform/base/Create.h"
#include "platform/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return initAndAutorelease(new (std::nothrow) MoveBy(),
                              [&](MoveBy* a) { return a->initWithDuration(duration, delta); });
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    delta_ = delta;
    return true;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

// The target must not be null: its position is read straight away.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Overwrites the whole position, so other changes to it during the move are lost. A t above 1, as
// from an overshooting ease, carries the node past the end.
void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return initAndAutorelease(new (std::nothrow) MoveTo(),
                              [&](MoveTo* a) { return a->initWithDuration(duration, position); });
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    ActionInterval::initWithDuration(duration);
    end_ = position;
    return true;
}

// Passes on the destination, not delta_, which depends on where this run began.
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs start_, so the base must start first. Restarting from another place gives a new offset
    // to the same end.
    delta_ = end_ - start_;
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return initAndAutorelease(new (std::nothrow) JumpBy(), [&](JumpBy* a) {
        return a->initWithDuration(duration, delta, height, jumps);
    });
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    // Zero jumps is allowed: f stays 0 and the path is a straight line.
    if (jumps < 0) return false;
    ActionInterval::initWithDuration(duration);
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
// The height keeps its sign, so the way back hops in the same direction.
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola 4h * f * (1 - f) over its share f of the time.
    float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // Keeps an overshooting t from starting an extra hop: 2 jumps at t = 1.05 would give f = 0.1.
    if (t >= 1.0f) f = 0.0f;
    // With height 40, 2 jumps and delta (100, 0), t = 0.25 gives f = 0.5, so the node is 25 along
    // and at the 40-point peak.
    float y = height_ * 4.0f * f * (1.0f - f) + delta_.y * t;
    target_->setPosition(start_ + Vec2(delta_.x * t, y));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return initAndAutorelease(new (std::nothrow) JumpTo(), [&](JumpTo* a) {
        return a->initWithDuration(duration, position, height, jumps);
    });
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    // The zero offset is a placeholder until startWithTarget; a negative jump count fails here
    // too.
    if (!JumpBy::initWithDuration(duration, Vec2(), height, jumps)) return false;
    end_ = position;
    return true;
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

}  // namespace eng
