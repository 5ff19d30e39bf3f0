#pragma once

#include <functional>

#include "platform/scene/Node.h"

namespace eng {

// The callback of a menu item; it receives the item.
using MenuCallback = std::function<void(Ref*)>;

// A touchable node of a Menu: selected while a touch presses it, activated (its callback
// runs) when the touch is released on it. Anchor (0.5, 0.5).
class MenuItem : public Node {
  public:
    static MenuItem* create();
    static MenuItem* create(const MenuCallback& callback);

    MenuItem();
    ~MenuItem() override;

    virtual bool initWithCallback(const MenuCallback& callback);
    void setCallback(const MenuCallback& callback) { callback_ = callback; }

    // Runs the callback with this item, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return enabled_; }
    virtual bool isSelected() const { return selected_; }

    // The item's box in its parent's space (position, anchor and content size, unscaled).
    Rect rect() const;

  protected:
    bool selected_ = false;
    bool enabled_ = true;
    MenuCallback callback_;
};

}  // namespace eng
