#pragma once

#include <initializer_list>
#include <vector>

#include "platform/actions/Action.h"

namespace eng {

// Waits for the duration.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
    void update(float) override {}
};

// Two actions run as one, both retained while held: what Sequence and Spawn share.
class ActionPair : public ActionInterval {
  public:
    ~ActionPair() override;

  protected:
    // Retains both and holds them as actions_[0] and actions_[1]; false when either is null.
    bool holdPair(FiniteTimeAction* one, FiniteTimeAction* two);
    // The halves' clones, or reverses, each null when its half is.
    FiniteTimeAction* cloneOf(int half) const;
    FiniteTimeAction* reverseOf(int half) const;

    FiniteTimeAction* actions_[2] = {nullptr, nullptr};
};

// Runs actions one after the other. The actions are retained.
class Sequence : public ActionPair {
  public:
    // Null entries are skipped; an empty list gives null.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    float split_ = 0.0f;
    int last_ = -1;
    float lastLocal_ = 0.0f;
};

// Runs actions at the same time; it lasts as long as the longest. The actions are retained.
class Spawn : public ActionPair {
  public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
};

// Runs an action `times` times in a row. The action is retained.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

  protected:
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 1;
    unsigned int total_ = 0;
};

// Restarts an interval action each time it ends, carrying the overshoot into the next
// round. Never done. The action is retained.
class RepeatForever : public ActionInterval {
  public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;

    ActionInterval* getInnerAction() const { return inner_; }
    void setInnerAction(ActionInterval* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

  protected:
    ActionInterval* inner_ = nullptr;
};

// Plays an action faster (speed > 1) or slower. The action is retained.
class Speed : public Action {
  public:
    static Speed* create(ActionInterval* action, float speed);
    bool initWithAction(ActionInterval* action, float speed);
    ~Speed() override;

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_; }
    Speed* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

  protected:
    ActionInterval* inner_ = nullptr;
    float speed_ = 1.0f;
};

}  // namespace eng
