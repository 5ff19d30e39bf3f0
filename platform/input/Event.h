#pragma once

#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vec2.h"

namespace eng {

class Node;
class Touch;

// An input event as handed to listeners. Not reference-counted: events live on the stack
// of the dispatch call.
class Event {
  public:
    enum class Type { TOUCH, KEYBOARD, MOUSE, CUSTOM };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }
    // Later listeners are not called.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called (null for fixed priorities).
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

  private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
  public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

  private:
    EventCode code_ = EventCode::BEGAN;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
  public:
    EventKeyboard(KeyCode key, bool pressed)
        : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

  private:
    KeyCode key_;
    bool pressed_;
};

enum class MouseButton : int {
    BUTTON_UNSET = -1,
    BUTTON_LEFT = 0,
    BUTTON_RIGHT = 1,
    BUTTON_MIDDLE = 2
};

// A mouse report in frame pixels: x from the left edge, y up from the bottom edge of the
// frame (the window view flips the window system's y-down rows).
class EventMouse : public Event {
  public:
    enum class MouseEventType { MOUSE_NONE, MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };

    explicit EventMouse(MouseEventType type) : Event(Type::MOUSE), mouseType_(type) {}
    MouseEventType getMouseEventType() const { return mouseType_; }

    void setCursorPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    float getCursorX() const { return x_; }
    float getCursorY() const { return y_; }
    Vec2 getLocation() const { return {x_, y_}; }
    Vec2 getLocationInView() const { return {x_, y_}; }

    void setMouseButton(MouseButton button) { button_ = button; }
    MouseButton getMouseButton() const { return button_; }

    void setScrollData(float scrollX, float scrollY) {
        scrollX_ = scrollX;
        scrollY_ = scrollY;
    }
    float getScrollX() const { return scrollX_; }
    float getScrollY() const { return scrollY_; }

  private:
    MouseEventType mouseType_;
    float x_ = 0.0f;
    float y_ = 0.0f;
    MouseButton button_ = MouseButton::BUTTON_UNSET;
    float scrollX_ = 0.0f;
    float scrollY_ = 0.0f;
};

}  // namespace eng
