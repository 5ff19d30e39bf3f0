#pragma once

#include <functional>
#include <vector>

#include "platform/base/Create.h"
#include "platform/base/Ref.h"
#include "platform/input/Event.h"
#include "platform/input/KeyCode.h"

namespace eng {

class EventDispatcher;
class Node;
class Touch;

// A set of callbacks registered with the EventDispatcher, which retains it while added.
class EventListener : public Ref {
  public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, CUSTOM };

    Type getType() const { return type_; }
    // A disabled listener is skipped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused by the dispatcher's pause calls for its node.
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener, else null.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

  protected:
    explicit EventListener(Type type) : type_(type) {}

  private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long order_ = 0;
};

// Touches one at a time. A touch is claimed by the first listener whose onTouchBegan
// returns true; moved, ended and cancelled then go to claiming listeners only. A claimed
// touch of a swallowing listener is not offered to the listeners after it.
class EventListenerTouchOneByOne : public EventListener {
  public:
    ENG_CREATE_FUNC(EventListenerTouchOneByOne)
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<Touch*> claimed_;
};

// Every touch of an event that no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
  public:
    ENG_CREATE_FUNC(EventListenerTouchAllAtOnce)
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

class EventListenerMouse : public EventListener {
  public:
    ENG_CREATE_FUNC(EventListenerMouse)
    EventListenerMouse() : EventListener(Type::MOUSE) {}
    bool init() { return true; }

    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;
};

class EventListenerKeyboard : public EventListener {
  public:
    ENG_CREATE_FUNC(EventListenerKeyboard)
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace eng
