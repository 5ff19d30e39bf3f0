#pragma once

#include "platform/base/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time, run by the ActionManager.
//
// Each frame the manager calls step(dt); the action turns that into update(t) calls with t
// in 0..1 (the fraction of its duration). startWithTarget is called when the action starts
// running on a node; stop when it is removed.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override = default;

    // A fresh copy that has not started. Actions a subclass cannot copy return null.
    virtual Action* clone() const { return nullptr; }

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t: 0 at the start, 1 at the end.
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;

    // Not retained: the action manager keeps the target alive while the action runs.
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    virtual void setDuration(float seconds) { duration_ = seconds; }
    // The action played backwards, or null when it has none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override { return nullptr; }

  protected:
    float duration_ = 0.0f;
};

// An action spread over its duration. The first step after a start counts as time 0; each
// later step adds its dt to the elapsed time.
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float seconds);

    float getElapsed() const { return elapsed_; }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInterval* clone() const override { return nullptr; }
    ActionInterval* reverse() const override { return nullptr; }

  protected:
    float elapsed_ = 0.0f;
    bool firstTick_ = true;
};

// An action that happens at once: done after its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override { return nullptr; }
    ActionInstant* reverse() const override { return nullptr; }

  protected:
    bool done_ = false;
};

}  // namespace eng
