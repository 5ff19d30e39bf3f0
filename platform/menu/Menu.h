#pragma once

#include <vector>

#include "platform/scene/Layer.h"

namespace eng {

class EventListenerTouchOneByOne;
class MenuItem;
class Event;
class Touch;

// A full-window container of menu items that handles touches itself: a touch pressing an
// enabled, visible item selects it; moving off unselects it and moving onto another item
// selects that one; releasing on an item unselects and activates it. Its touch listener
// swallows the touches it claims. The menu sits at the window centre with anchor
// (0.5, 0.5), so items at (0, 0) are centred.
class Menu : public Layer {
  public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // Items up to a terminating nullptr.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);

    Menu();
    ~Menu() override;

    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void removeChild(Node* child, bool cleanup = true) override;

    // Stacks the items top to bottom around the menu's origin, `padding` points apart.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    // Lines the items up left to right around the origin.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    // A disabled menu ignores touches (its items keep their own enabled state).
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    void onExit() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

  protected:
    // The topmost enabled, visible item under the touch, or null.
    virtual MenuItem* getItemForTouch(Touch* touch);

    bool enabled_ = true;
    State state_ = State::WAITING;
    MenuItem* selectedItem_ = nullptr;  // a child, not retained
    EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace eng
