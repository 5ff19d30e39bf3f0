/*
 * Declares actions that take effect at once instead of over a duration. Each one does its work in
 * update and can clone itself from its stored settings. Show and Hide are each other's reverse,
 * and a toggle is its own.
 */
#pragma once

#include <functional>

#include "platform/actions/Action.h"
#include "platform/math/Vec2.h"

namespace eng {

// Makes the target visible.
class Show : public ActionInstant {
  public:
    static Show* create();
    Show* clone() const override { return create(); }
    // Typed as the base class because Hide isn't defined yet at this point, and a covariant return
    // type must be complete.
    ActionInstant* reverse() const override;
    void update(float t) override;
};

// Makes the target invisible.
class Hide : public ActionInstant {
  public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

// Inverts the target's visibility, whatever it is when update runs.
class ToggleVisibility : public ActionInstant {
  public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }
    void update(float t) override;
};

// Removes the target from its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return create(cleanup_); }
    void update(float t) override;

  protected:
    // Handed to the node on removal and kept by clones.
    bool cleanup_ = true;
};

// Sets the target's position.
class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    Place* clone() const override { return create(position_); }
    void update(float t) override;

  protected:
    Vec2 position_;
};

// Calls a function.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(const std::function<void()>& func);
    // Copies the function object: values it captured are copied, but captured pointers still lead
    // to the same objects.
    CallFunc* clone() const override { return create(func_); }
    void update(float t) override;

  protected:
    std::function<void()> func_;
};

// Calls a function with the target.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    CallFuncN* clone() const override { return create(func_); }
    void update(float t) override;

  protected:
    // May be empty, in which case update does nothing.
    std::function<void(Node*)> func_;
};

}  // namespace eng
