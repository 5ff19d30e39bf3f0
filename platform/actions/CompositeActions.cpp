/*
 * Builds larger actions out of smaller ones, which they retain and drive. Pairs and counted
 * repeats turn their own t into a local t and call the child's update() directly, so the child's
 * elapsed time stays at 0 and its isDone() may not show that it has finished. The endless repeat
 * and the speed wrapper call the child's step() instead and rely on its own clock. Copies and
 * reverses are built from the children's own, and are null when a child has none.
 */
#include "platform/actions/CompositeActions.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/base/Create.h"
#include "platform/scene/Node.h"

namespace eng {

// ---- DelayTime

DelayTime* DelayTime::create(float duration) {
    return initAndAutorelease(new (std::nothrow) DelayTime(),
                              [&](DelayTime* a) { return a->initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(duration_); }

// ---- ActionPair

ActionPair::~ActionPair() {
    for (FiniteTimeAction* a : actions_)
        if (a) a->release();
}

// Both are checked before either is retained, so a refusal leaves no reference behind. The slots
// must be empty, as earlier contents are not released.
bool ActionPair::holdPair(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return false;
    one->retain();
    two->retain();
    actions_[0] = one;
    actions_[1] = two;
    return true;
}

FiniteTimeAction* ActionPair::cloneOf(int half) const {
    return actions_[half] ? actions_[half]->clone() : nullptr;
}

FiniteTimeAction* ActionPair::reverseOf(int half) const {
    return actions_[half] ? actions_[half]->reverse() : nullptr;
}

// ---- Sequence: a chain of pairs, (((a, b), c), d).

namespace {

// Drops nulls, then folds from the left, so nesting grows with the length of the list. Nothing
// left gives null. A single action is paired with a zero delay, so the result is still a Pair and
// lasts as long as that action.
template <class Pair>
Pair* foldPairs(const std::vector<FiniteTimeAction*>& list) {
    std::vector<FiniteTimeAction*> actions;
    for (FiniteTimeAction* a : list)
        if (a) actions.push_back(a);
    if (actions.empty()) return nullptr;
    if (actions.size() == 1) return Pair::createWithTwoActions(actions[0], DelayTime::create(0));
    Pair* result = Pair::createWithTwoActions(actions[0], actions[1]);
    for (std::size_t i = 2; i < actions.size() && result; ++i)
        result = Pair::createWithTwoActions(result, actions[i]);
    return result;
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return foldPairs<Sequence>(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return foldPairs<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return initAndAutorelease(new (std::nothrow) Sequence(),
                              [&](Sequence* s) { return s->initWithTwoActions(one, two); });
}

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return false;
    ActionInterval::initWithDuration(one->getDuration() + two->getDuration());
    return holdPair(one, two);
}

Sequence* Sequence::clone() const {
    FiniteTimeAction* a = cloneOf(0);
    FiniteTimeAction* b = cloneOf(1);
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

Sequence* Sequence::reverse() const {
    // The halves swap places as well as being reversed, so the last action plays first.
    FiniteTimeAction* a = reverseOf(1);
    FiniteTimeAction* b = reverseOf(0);
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The first half's share of the time: 1 s and 3 s give 0.25. With no duration at all it is 0,
    // so the first update() runs both halves.
    split_ = duration_ > 0.0f ? actions_[0]->getDuration() / duration_ : 0.0f;
    last_ = -1;
    lastLocal_ = 0.0f;
}

void Sequence::stop() {
    // update() leaves the second half running at the end, so its stop() comes from here. -1 means
    // that neither half has started.
    if (last_ != -1 && actions_[last_]) actions_[last_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    int found;
    float local;
    if (t < split_) {
        found = 0;
        local = split_ > 0.0f ? t / split_ : 1.0f;
    } else {
        found = 1;
        // With split_ at 0.25, t = 0.5 gives 0.25 / 0.75, about 0.33 of the second half. A second
        // half of zero length puts split_ at 1, where the division would be by zero.
        local = split_ >= 1.0f ? 1.0f : (t - split_) / (1.0f - split_);
    }

    if (found == 1) {
        if (last_ == -1) {
            // The first action was skipped over (zero length or a large step): run it whole.
            actions_[0]->startWithTarget(target_);
            actions_[0]->update(1.0f);
            actions_[0]->stop();
        } else if (last_ == 0) {
            // Frames rarely land on the boundary, so the first half is brought to its end before
            // the second one starts from the result.
            actions_[0]->update(1.0f);
            actions_[0]->stop();
        }
    } else if (last_ == 1) {
        // Time went backwards into the first action.
        actions_[1]->update(0.0f);
        actions_[1]->stop();
    }

    // An ActionInstant sets its done flag in step(), which is not called here, hence the extra
    // test on the local times.
    if (found == last_ && (actions_[found]->isDone() || (lastLocal_ >= 1.0f && local >= 1.0f)))
        return;  // Already at its end: an instant must not fire twice.
    if (found != last_) actions_[found]->startWithTarget(target_);
    last_ = found;
    lastLocal_ = local;
    actions_[found]->update(local);
}

// ---- Spawn: a pair padded so both halves last as long.

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return foldPairs<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return foldPairs<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return initAndAutorelease(new (std::nothrow) Spawn(),
                              [&](Spawn* s) { return s->initWithTwoActions(one, two); });
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return false;
    float d1 = one->getDuration();
    float d2 = two->getDuration();
    ActionInterval::initWithDuration(std::max(d1, d2));
    // With 3 s and 1 s, the second becomes a sequence of itself and a 2 s delay, so the same t
    // fits both halves.
    FiniteTimeAction* a = one;
    FiniteTimeAction* b = two;
    // Padding turns the shorter half into a sequence, so an instant in it fires once.
    if (d1 > d2) b = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    if (d2 > d1) a = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    return holdPair(a, b);
}

Spawn* Spawn::clone() const {
    // The held halves are cloned with their padding, so they already match in length.
    FiniteTimeAction* a = cloneOf(0);
    FiniteTimeAction* b = cloneOf(1);
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

Spawn* Spawn::reverse() const {
    // A padded half reverses to its delay first, so the shorter action then ends together with the
    // longer one.
    FiniteTimeAction* a = reverseOf(0);
    FiniteTimeAction* b = reverseOf(1);
    return a && b ? createWithTwoActions(a, b) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    for (FiniteTimeAction* a : actions_) a->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    // The second half runs last, so its value stands when both set the same property.
    for (FiniteTimeAction* a : actions_) a->update(t);
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return initAndAutorelease(new (std::nothrow) Repeat(),
                              [&](Repeat* r) { return r->initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action || times == 0) return false;
    ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
    action->retain();
    inner_ = action;
    times_ = times;
    return true;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* a = inner_->clone();
    return a ? create(a, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* a = inner_->reverse();
    return a ? create(a, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    total_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    // Once total_ reaches times_, update() has already stopped the last round.
    if (total_ < times_) inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // t counts whole rounds in its integer part (times t).
    float rounds = t * static_cast<float>(times_);
    // A loop, because one long frame can finish several rounds and each needs its final update(1)
    // and stop(). With 3 times and t = 0.5, rounds is 1.5: the first round ends, total_ becomes 1,
    // and the restarted inner action gets 0.5.
    while (total_ < times_ && rounds >= static_cast<float>(total_ + 1)) {
        inner_->update(1.0f);
        inner_->stop();
        ++total_;
        if (total_ < times_) inner_->startWithTarget(target_);
    }
    if (total_ < times_) inner_->update(rounds - static_cast<float>(total_));
}

// Inside a sequence elapsed_ does not advance, so the count of finished rounds has to tell.
bool Repeat::isDone() const { return total_ >= times_ || ActionInterval::isDone(); }

// ---- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return initAndAutorelease(new (std::nothrow) RepeatForever(),
                              [&](RepeatForever* r) { return r->initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::setInnerAction(ActionInterval* action) {
    // Null is ignored, as the other methods use inner_ without a check.
    if (action) assignRetained(inner_, action);
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* a = inner_->clone();
    return a ? create(a) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* a = inner_->reverse();
    return a ? create(a) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!inner_->isDone()) return;
    float duration = inner_->getDuration();
    // Time past the end carries over into the next round, which keeps the rhythm even: 2.3 s
    // elapsed of 2 s leaves 0.3 s.
    float over = inner_->getElapsed() - duration;
    // After a very long frame whole rounds are skipped: 3 s over a 2 s duration leaves 1 s. The
    // zero test matters because fmod() by 0 gives NaN.
    if (duration > 0.0f && over > duration) over = std::fmod(over, duration);
    inner_->startWithTarget(target_);
    // The first step of a start counts as time 0; the overshoot follows.
    inner_->step(0.0f);
    inner_->step(over);
}

// ---- Speed

Speed* Speed::create(ActionInterval* action, float speed) {
    return initAndAutorelease(new (std::nothrow) Speed(),
                              [&](Speed* s) { return s->initWithAction(action, speed); });
}

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    speed_ = speed;
    return true;
}

Speed::~Speed() {
    if (inner_) inner_->release();
}

Speed* Speed::clone() const {
    ActionInterval* a = inner_->clone();
    return a ? create(a, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// Only dt is scaled; the inner duration stays as it is. At speed 2 a 0.1 s frame counts as 0.2 s,
// and speed 0 holds the inner action still.
void Speed::step(float dt) { inner_->step(dt * speed_); }

bool Speed::isDone() const { return inner_->isDone(); }

}  // namespace eng
