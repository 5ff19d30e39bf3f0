#pragma once

#include <vector>

#include "platform/input/Event.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vec2.h"

namespace eng {

class EventListener;
class Node;
class Touch;

// Delivers input to listeners in priority order: fixed priorities below 0 (ascending), then
// scene-graph listeners with the topmost-drawn node first, then fixed priorities above 0.
// A scene-graph listener is skipped while its node is not running. The dispatcher retains
// added listeners. Adding or removing listeners (or nodes) inside a callback is safe: a
// removed listener is not called again; an added one joins with the next event.
class EventDispatcher {
  public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0 (0 is the scene-graph band).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    // Scene-graph listeners of `node` (and its descendants when `recursive`).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    std::size_t getListenerCount() const;

    // ---- Injection (window system, headless runs and tests). Touch points are GL design
    // points. Mouse points are frame pixels, y up from the bottom of the frame, handed on
    // unchanged (see EventMouse).
    void dispatchTouchBegan(int id, const Vec2& point);
    void dispatchTouchMoved(int id, const Vec2& point);
    void dispatchTouchEnded(int id, const Vec2& point);
    void dispatchTouchCancelled(int id, const Vec2& point);
    void dispatchMouseMove(float x, float y);
    void dispatchMouseDown(float x, float y, MouseButton button);
    void dispatchMouseUp(float x, float y, MouseButton button);
    void dispatchMouseScroll(float x, float y, float scrollX, float scrollY);
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);
    // Touches currently down.
    std::size_t getActiveTouchCount() const { return touches_.size(); }
    // Ends every touch still down as cancelled (the listeners that claimed one hear
    // onTouchCancelled), so that none stays down or claimed; the director's end() calls it.
    void cancelAllTouches();

  private:
    // Fills `out` with the live listeners of the type in dispatch order, retained.
    void collect(int type, std::vector<EventListener*>& out);
    void releaseCollected(std::vector<EventListener*>& list);
    void visitForOrder(Node* node);
    bool isCallable(const EventListener* listener) const;
    void dispatchTouch(int code, int id, const Vec2& point);
    void dispatchMouse(EventMouse& event);
    void dispatchKey(KeyCode key, bool pressed);
    Touch* findTouch(int id) const;

    std::vector<EventListener*> listeners_;
    std::vector<Node*> nodeOrder_;
    std::vector<Touch*> touches_;
    unsigned long long nextOrder_ = 0;
    int dispatching_ = 0;
    bool enabled_ = true;
};

}  // namespace eng
