/*
 * Turns frame times into update(t) calls: an interval passes its clamped share of the duration,
 * while an instant passes 1 on each step.
 */
#include "platform/actions/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) { originalTarget_ = target_ = target; }

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float seconds) {
    // A negative duration becomes 0.
    duration_ = std::max(0.0f, seconds);
    elapsed_ = 0.0f;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0f;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0f;
    } else {
        elapsed_ += dt;
    }
    // A zero duration gives t = 1 at once instead of dividing by zero. With 2 s, 0.5 s elapsed
    // gives 0.25.
    float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    update(std::max(0.0f, std::min(1.0f, t)));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

}  // namespace eng
