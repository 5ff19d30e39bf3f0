/*
 * Delivers touch, mouse and key input to registered listeners in priority order. Each dispatch
 * collects the listeners of one type, retains them, checks again before each call that the
 * listener may still run, and releases them at the end, so callbacks can add or remove listeners
 * on the way. Order is negative fixed priorities, then scene-graph listeners from the topmost node
 * down, then positive priorities. A touch lives in touches_ from begin to end or cancel, and
 * one-by-one listeners claim it at the begin to receive the rest.
 */
#include "platform/input/EventDispatcher.h"

#include <algorithm>
#include <utility>

#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace eng {

namespace {
// Same order as EventTouch::EventCode, because dispatchTouch casts one to the other. The two have
// to change together.
enum TouchCode { kBegan, kMoved, kEnded, kCancelled };

// Walks up the parent links from node, so the cost is the depth of the node and not the size of
// the subtree under root.
bool isDescendantOrSelf(const Node* node, const Node* root) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == root) return true;
    return false;
}
}  // namespace

EventDispatcher::EventDispatcher() {
    listeners_.reserve(32);
    nodeOrder_.reserve(256);
}

EventDispatcher::~EventDispatcher() {
    // Listeners go first, which also clears their claims, so none points at a touch released
    // below.
    removeAllEventListeners();
    for (Touch* t : touches_) t->release();
    touches_.clear();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener can be registered once at a time; a second add is ignored until it has been
    // removed.
    if (!listener || !node || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // A listener on a node that is not running starts paused and is not called until
    // resumeEventListenersForTarget clears the flag.
    listener->paused_ = !node->isRunning();
    // The running number breaks ties between equal fixed priorities in collect.
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused because it is the value scene-graph listeners carry; a fixed listener
    // has to sort clearly before or after them.
    if (!listener || priority == 0 || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    listener->order_ = nextOrder_++;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // A dispatch that has already collected this listener sees the cleared flag in isCallable and
    // skips it.
    listener->registered_ = false;
    listener->node_ = nullptr;
    // Claims are plain pointers without a reference, so they must not outlive the registration.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->claimed_.clear();
    // A dispatch in progress holds its own reference, so this cannot free a listener that
    // is being called.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // Removal erases from listeners_, which would upset the loop over it, so the matches are
    // gathered first.
    std::vector<EventListener*> doomed;
    for (EventListener* l : listeners_) {
        if (!l->node_) continue;
        if (l->node_ == node || (recursive && isDescendantOrSelf(l->node_, node)))
            doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    // Works on a copy, because each removal shortens listeners_.
    std::vector<EventListener*> all(listeners_);
    for (EventListener* l : all) removeEventListener(l);
}

// Only the flag changes: the listener stays registered and keeps its claims. Fixed-priority
// listeners have no node and are passed over.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ && (l->node_ == node || (recursive && isDescendantOrSelf(l->node_, node))))
            l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ && (l->node_ == node || (recursive && isDescendantOrSelf(l->node_, node))))
            l->paused_ = false;
}

std::size_t EventDispatcher::getListenerCount() const { return listeners_.size(); }

// ---- Ordering

void EventDispatcher::visitForOrder(Node* node) {
    // The draw order of the visit: children below 0, the node, then the rest.
    const auto& children = node->getChildren();
    // The first loop stops at the first child with a z of 0 or more, so it counts on children
    // being sorted by local z. Children with z -1, 0 and 2 give the order -1, node, 0, 2, which
    // collect then reads backwards.
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visitForOrder(children[i]);
    nodeOrder_.push_back(node);
    for (; i < children.size(); ++i) visitForOrder(children[i]);
}

// Checked right before each call and not just when collecting, since an earlier callback may have
// removed, disabled or paused the listener. Fixed-priority listeners depend on the first two flags
// alone.
bool EventDispatcher::isCallable(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    if (l->node_) return !l->paused_ && l->node_->isRunning();
    return true;
}

// Fills out with the listeners of one type in calling order and retains each one. Every call must
// be paired with releaseCollected on the same list. Fixed priorities -5, -1, 3 and 10 end up as
// -5, -1, the scene-graph listeners, 3, 10.
void EventDispatcher::collect(int type, std::vector<EventListener*>& out) {
    out.clear();
    std::vector<EventListener*> below, graph, above;
    for (EventListener* l : listeners_) {
        if (static_cast<int>(l->getType()) != type) continue;
        if (l->node_)
            graph.push_back(l);
        else if (l->fixedPriority_ < 0)
            below.push_back(l);
        else
            above.push_back(l);
    }
    auto byFixed = [](const EventListener* a, const EventListener* b) {
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        // std::sort does not keep the order of equal elements, so the registration number has to
        // decide.
        return a->order_ < b->order_;
    };
    std::sort(below.begin(), below.end(), byFixed);
    std::sort(above.begin(), above.end(), byFixed);

    // The walk over the whole scene is made only when a scene-graph listener of this type exists.
    if (!graph.empty()) {
        // Topmost-drawn first: the reverse of the visit order. Listeners of one node keep
        // the order they were added in.
        nodeOrder_.clear();
        if (Scene* scene = Director::getInstance().getRunningScene()) visitForOrder(scene);
        std::vector<EventListener*> sorted;
        // Only nodes reached from the running scene are matched, so listeners on nodes outside it
        // drop out here; with no running scene all of them do.
        for (auto n = nodeOrder_.rbegin(); n != nodeOrder_.rend(); ++n) {
            for (EventListener* l : graph)
                if (l->node_ == *n) sorted.push_back(l);
        }
        graph.swap(sorted);
    }

    out.insert(out.end(), below.begin(), below.end());
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), above.begin(), above.end());
    // Keeps the listeners alive while callbacks run, even if one of them removes another.
    for (EventListener* l : out) l->retain();
}

void EventDispatcher::releaseCollected(std::vector<EventListener*>& list) {
    for (EventListener* l : list) l->release();
    list.clear();
}

// ---- Touches

Touch* EventDispatcher::findTouch(int id) const {
    for (Touch* t : touches_)
        if (t->getID() == id) return t;
    return nullptr;
}

// Runs one touch step through both kinds of touch listener: first the one-by-one listeners, then,
// unless the touch was swallowed or the event stopped, the all-at-once ones. The touch record is
// created at the begin and dropped after an end or cancel.
void EventDispatcher::dispatchTouch(int code, int id, const Vec2& point) {
    // While input is off even an end is ignored, so an open touch stays in touches_ until a later
    // end, begin or cancelAllTouches.
    if (!enabled_) return;
    Touch* touch = findTouch(id);
    if (code == kBegan) {
        if (touch) {
            // A begin for a touch we think is down: treat the old one as cancelled.
            dispatchTouch(kCancelled, id, touch->getLocation());
        }
        touch = new Touch();
        touch->setTouchInfo(id, point);
        // The list takes over the reference from new, and the end of the touch gives it back.
        touches_.push_back(touch);
    } else {
        // A move, end or cancel for an id that is not down has no touch to update and is dropped.
        if (!touch) return;
        touch->moveTo(point);
    }
    touch->retain();  // Alive for this dispatch even if a callback ends it.
    ++dispatching_;

    EventTouch event;
    event.setEventCode(static_cast<EventTouch::EventCode>(code));
    event.setTouches({touch});

    bool swallowed = false;
    std::vector<EventListener*> list;
    collect(static_cast<int>(EventListener::Type::TOUCH_ONE_BY_ONE), list);
    for (EventListener* base : list) {
        if (event.isStopped()) break;
        if (!isCallable(base)) continue;
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        event.setCurrentTarget(l->node_);
        bool claimedHere = false;
        if (code == kBegan) {
            // Returning true claims the touch. A listener without onTouchBegan makes no claim, so
            // its move, end and cancel callbacks are not run for this touch.
            if (l->onTouchBegan && l->onTouchBegan(touch, &event)) {
                // The callback may have removed its own listener, whose claims are then already
                // cleared; adding one now would leave it behind. The touch still counts as claimed
                // for swallowing.
                if (l->registered_) l->claimed_.push_back(touch);
                claimedHere = true;
            }
        } else {
            auto it = std::find(l->claimed_.begin(), l->claimed_.end(), touch);
            // After the begin only listeners that claimed the touch hear about it.
            if (it == l->claimed_.end()) continue;
            claimedHere = true;
            if (code == kMoved) {
                if (l->onTouchMoved) l->onTouchMoved(touch, &event);
            } else {
                // The claim ends with the touch; drop it before the call so a callback
                // that removes the listener finds nothing left to clear.
                l->claimed_.erase(it);
                if (code == kEnded && l->onTouchEnded) l->onTouchEnded(touch, &event);
                if (code == kCancelled && l->onTouchCancelled) l->onTouchCancelled(touch, &event);
            }
        }
        // Swallowing takes both a claim and the flag. It ends the one-by-one round and skips the
        // all-at-once listeners, for moves and ends as well as for the begin.
        if (claimedHere && l->swallow_) {
            swallowed = true;
            break;
        }
    }
    releaseCollected(list);

    if (!swallowed && !event.isStopped()) {
        // Collected afresh, so listeners added or removed during the first round are already taken
        // into account.
        collect(static_cast<int>(EventListener::Type::TOUCH_ALL_AT_ONCE), list);
        // Each dispatch carries a single touch, so these callbacks get a list of one even when
        // several fingers are down.
        std::vector<Touch*> touches{touch};
        for (EventListener* base : list) {
            if (event.isStopped()) break;
            if (!isCallable(base)) continue;
            auto* l = static_cast<EventListenerTouchAllAtOnce*>(base);
            event.setCurrentTarget(l->node_);
            switch (code) {
                case kBegan:
                    if (l->onTouchesBegan) l->onTouchesBegan(touches, &event);
                    break;
                case kMoved:
                    if (l->onTouchesMoved) l->onTouchesMoved(touches, &event);
                    break;
                case kEnded:
                    if (l->onTouchesEnded) l->onTouchesEnded(touches, &event);
                    break;
                default:
                    if (l->onTouchesCancelled) l->onTouchesCancelled(touches, &event);
                    break;
            }
        }
        releaseCollected(list);
    }

    if (code == kEnded || code == kCancelled) {
        // Claims held by listeners that were skipped (paused, disabled) end here too.
        for (EventListener* base : listeners_) {
            if (base->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
            auto& claimed = static_cast<EventListenerTouchOneByOne*>(base)->claimed_;
            claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
        }
        auto it = std::find(touches_.begin(), touches_.end(), touch);
        // A callback may already have ended this touch through a nested dispatch. The list's
        // reference is released only if the touch is still there, so it is not given back twice.
        if (it != touches_.end()) {
            touches_.erase(it);
            touch->release();
        }
    }
    --dispatching_;
    // Gives back the reference taken above; for a finished touch nobody else retained, this frees
    // it.
    touch->release();
}

void EventDispatcher::cancelAllTouches() {
    // Ids and positions are copied because each cancel erases its touch from touches_ while the
    // loop runs.
    std::vector<std::pair<int, Vec2>> open;
    open.reserve(touches_.size());
    for (const Touch* t : touches_) open.emplace_back(t->getID(), t->getLocation());
    for (const auto& touch : open) dispatchTouch(kCancelled, touch.first, touch.second);
    // What the dispatch did not end (input switched off, or touches begun by a callback on
    // the way) goes without calls, claims first so that none points at a released touch.
    for (EventListener* base : listeners_)
        if (base->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            static_cast<EventListenerTouchOneByOne*>(base)->claimed_.clear();
    for (Touch* t : touches_) t->release();
    touches_.clear();
}

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& point) {
    dispatchTouch(kBegan, id, point);
}
void EventDispatcher::dispatchTouchMoved(int id, const Vec2& point) {
    dispatchTouch(kMoved, id, point);
}
void EventDispatcher::dispatchTouchEnded(int id, const Vec2& point) {
    dispatchTouch(kEnded, id, point);
}
void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& point) {
    dispatchTouch(kCancelled, id, point);
}

// ---- Mouse and keyboard

void EventDispatcher::dispatchMouse(EventMouse& event) {
    if (!enabled_) return;
    std::vector<EventListener*> list;
    collect(static_cast<int>(EventListener::Type::MOUSE), list);
    for (EventListener* base : list) {
        if (event.isStopped()) break;
        if (!isCallable(base)) continue;
        auto* l = static_cast<EventListenerMouse*>(base);
        event.setCurrentTarget(l->node_);
        switch (event.getMouseEventType()) {
            case EventMouse::MouseEventType::MOUSE_DOWN:
                if (l->onMouseDown) l->onMouseDown(&event);
                break;
            case EventMouse::MouseEventType::MOUSE_UP:
                if (l->onMouseUp) l->onMouseUp(&event);
                break;
            case EventMouse::MouseEventType::MOUSE_MOVE:
                if (l->onMouseMove) l->onMouseMove(&event);
                break;
            case EventMouse::MouseEventType::MOUSE_SCROLL:
                if (l->onMouseScroll) l->onMouseScroll(&event);
                break;
            // An event of no kind reaches no callback.
            case EventMouse::MouseEventType::MOUSE_NONE:
                break;
        }
    }
    releaseCollected(list);
}

// The button stays BUTTON_UNSET for a move, as it does for a scroll.
void EventDispatcher::dispatchMouseMove(float x, float y) {
    EventMouse e(EventMouse::MouseEventType::MOUSE_MOVE);
    e.setCursorPosition(x, y);
    dispatchMouse(e);
}

void EventDispatcher::dispatchMouseDown(float x, float y, MouseButton button) {
    EventMouse e(EventMouse::MouseEventType::MOUSE_DOWN);
    e.setCursorPosition(x, y);
    e.setMouseButton(button);
    dispatchMouse(e);
}

void EventDispatcher::dispatchMouseUp(float x, float y, MouseButton button) {
    EventMouse e(EventMouse::MouseEventType::MOUSE_UP);
    e.setCursorPosition(x, y);
    e.setMouseButton(button);
    dispatchMouse(e);
}

void EventDispatcher::dispatchMouseScroll(float x, float y, float scrollX, float scrollY) {
    EventMouse e(EventMouse::MouseEventType::MOUSE_SCROLL);
    e.setCursorPosition(x, y);
    e.setScrollData(scrollX, scrollY);
    dispatchMouse(e);
}

// Key events have no claims: a press and its release are sent separately, so a listener added in
// between gets the release alone. Stopping the event is the way to keep a key from later
// listeners.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    EventKeyboard event(key, pressed);
    std::vector<EventListener*> list;
    collect(static_cast<int>(EventListener::Type::KEYBOARD), list);
    for (EventListener* base : list) {
        if (event.isStopped()) break;
        if (!isCallable(base)) continue;
        auto* l = static_cast<EventListenerKeyboard*>(base);
        event.setCurrentTarget(l->node_);
        if (pressed && l->onKeyPressed) l->onKeyPressed(key, &event);
        if (!pressed && l->onKeyReleased) l->onKeyReleased(key, &event);
    }
    releaseCollected(list);
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) { dispatchKey(key, true); }
void EventDispatcher::dispatchKeyReleased(KeyCode key) { dispatchKey(key, false); }

}  // namespace eng
