/*
 * Keeps a tree of retained nodes and carries transforms, opacity, colour and life-cycle events
 * down it. Geometry setters store a value and raise flags; the matrix is rebuilt when next read,
 * and visit multiplies the matrices from the root down and consumes the flags. Opacity and colour
 * are instead pushed to the children as soon as they change. Actions, timers and event listeners
 * live in the director's services under the node's address, so entering, leaving, cleanup and
 * destruction must each keep those services in step.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/actions/Action.h"
#include "platform/actions/ActionManager.h"
#include "platform/base/Scheduler.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {
// Arrival stamps shared by every node, so that re-ordering moves a child behind the others.
unsigned long long g_nextArrival = 1;
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Whatever still refers to this node by address lets go of it.
    Director& director = Director::getInstance();
    director.getScheduler()->unscheduleAllForTarget(this);
    director.getActionManager()->removeAllActionsFromTarget(this);
    director.getEventDispatcher()->removeEventListenersForTarget(this);
    // A child may outlive this node if someone else retains it, so its parent_ is cleared before
    // our reference is dropped; otherwise it would point at freed memory.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (userObject_) userObject_->release();
}

bool Node::init() { return true; }

Scheduler* Node::getScheduler() const { return Director::getInstance().getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance().getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance().getEventDispatcher();
}

// ---- Children

void Node::insertChild(Node* child) {
    // upper_bound finds the first child with a greater z, so equals keep their arrival order: z 1
    // put into 0, 1, 1, 2 lands at index 3, just before the 2. The search relies on children_
    // being sorted already, so localZOrder_ must be set before this call and must not be changed
    // in place on an attached child.
    child->orderOfArrival_ = g_nextArrival++;
    auto at = std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                               [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(at, child);
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    // A node has one parent at most: a child that still has one is silently refused, and must be
    // removed there first.
    if (!child || child == this || child->parent_) return;
    // This reference belongs to children_ and is given back in detachChild,
    // removeAllChildrenWithCleanup or the destructor.
    child->retain();
    child->localZOrder_ = localZOrder;
    insertChild(child);
    child->parent_ = this;
    // The child's own values have not changed, but its place in the world has, so the next visit
    // must report a changed transform to draw.
    child->setTransformDirty();
    child->transformUpdated_ = true;
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    // Under a running parent both enter events are sent now. Otherwise the child waits for the
    // parent's onEnter, which walks the children.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Stored before attaching, so that the child's onEnter can already read it and a lookup from
    // there finds it.
    child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    addChild(child, localZOrder);
}

// Order matters: the child leaves while parent_ is still set, so its exit callbacks can reach the
// parent, and the release comes last because it may destroy the child.
void Node::detachChild(std::size_t index, bool cleanup) {
    Node* child = children_[index];
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The list may have changed inside onExit; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // An exit callback already removed the child, and that removal dropped the list's reference;
    // releasing again would be one too many.
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

// Only the first match in draw order goes; other children with the same tag stay.
void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Take the list first so callbacks that add children do not loop forever.
    std::vector<Node*> old;
    // From here on children_ holds just what callbacks add, and those children survive the call.
    // The old ones still see this node as parent_ until their turn is over, but removeChild no
    // longer finds them and returns without a second release.
    old.swap(children_);
    for (Node* child : old) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node can be destroyed in the call; use no
    // member after it.
    if (parent_) parent_->removeChild(this, cleanup);
}

// Takes the child out and inserts it again without touching its reference count or sending exit
// and enter events, so its actions and timers run on undisturbed.
void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->localZOrder_ = localZOrder;
    insertChild(child);
}

void Node::setLocalZOrder(int z) {
    // An attached node has to go through its parent, since writing the field alone would leave the
    // parent's list unsorted.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// ---- Opacity and colour

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    uint8_t parentOpacity = 255;
    // A parent that does not cascade counts as fully opaque, whatever its own opacity.
    if (parent_ && parent_->cascadeOpacity_) parentOpacity = parent_->displayedOpacity_;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it cannot overflow the byte, and the division rounds
    // down: 128 under a parent at 128 gives 16384 / 255 = 64. realOpacity_ stays untouched, so the
    // node's own value returns when the parent is opaque again.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    // The walk ends at a node that does not cascade; its descendants keep what they have.
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // Switching off hands the children 255, which brings each back to its own opacity; switching
    // on multiplies ours in at once.
    uint8_t own = enabled ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(own);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->cascadeColor_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Works per channel like opacity: 200 under a parent channel of 100 shows as 20000 / 255 = 78,
    // and white leaves the colour as it is.
    displayedColor_.r = static_cast<uint8_t>(realColor_.r * parentColor.r / 255);
    displayedColor_.g = static_cast<uint8_t>(realColor_.g * parentColor.g / 255);
    displayedColor_.b = static_cast<uint8_t>(realColor_.b * parentColor.b / 255);
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    // White is the neutral factor, so switching off restores the children's own colours.
    Color3B own = enabled ? displayedColor_ : Color3B::WHITE;
    for (Node* child : children_) child->updateDisplayedColor(own);
}

// ---- Geometry

void Node::setPosition(const Vec2& position) {
    if (position_ == position) return;
    position_ = position;
    // Two flags because they are consumed apart: transformDirty_ is cleared when the matrix is
    // rebuilt, which any query may trigger, while transformUpdated_ lasts until the next visit, so
    // draw still learns of the change.
    transformDirty_ = transformUpdated_ = true;
}

void Node::getPosition(float* x, float* y) const {
    if (x) *x = position_.x;
    if (y) *y = position_.y;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchorPoint_ == anchor) return;
    anchorPoint_ = anchor;
    // Kept in step with the size here and in setContentSize: a 200 by 100 node with anchor (0.5,
    // 0.5) gets (100, 50).
    anchorPointInPoints_ = {contentSize_.width * anchor.x, contentSize_.height * anchor.y};
    transformDirty_ = transformUpdated_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignoreAnchorForPosition_ == ignore) return;
    ignoreAnchorForPosition_ = ignore;
    transformDirty_ = transformUpdated_ = true;
}

void Node::setContentSize(const Size& size) {
    if (contentSize_ == size) return;
    contentSize_ = size;
    // The anchor is a fraction, so its offset in points moves with the size; left stale, the node
    // would be placed and turned about the wrong point.
    anchorPointInPoints_ = {size.width * anchorPoint_.x, size.height * anchorPoint_.y};
    transformDirty_ = transformUpdated_ = contentSizeDirty_ = true;
}

// The one-value and single-axis setters all end in the two-value virtual, so a subclass overriding
// that one sees those changes too.
void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX_ == scaleX && scaleY_ == scaleY) return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = transformUpdated_ = true;
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    transformDirty_ = transformUpdated_ = true;
}

Rect Node::getBoundingBox() const {
    Rect local(0.0f, 0.0f, contentSize_.width, contentSize_.height);
    // For a 40 by 20 node at (100, 50) with a centred anchor and no scale or rotation, the corner
    // is at (80, 40).
    return getNodeToParentAffineTransform().applyToRect(local);
}

// ---- Transforms

const Mat4& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // parent <- translate(position [+ anchor when ignored]) * rotate * scale
        //           * translate(-anchor)
        Vec2 ap = anchorPointInPoints_;
        float x = position_.x;
        float y = position_.y;
        // Adding the anchor here cancels the shift below when scale is 1 and rotation 0, so the
        // position then marks the bottom-left corner.
        if (ignoreAnchorForPosition_) {
            x += ap.x;
            y += ap.y;
        }
        // Clockwise-positive degrees: the counter-clockwise angle is -rotation.
        float rad = -rotation_ * kPi / 180.0f;
        // Unrotated nodes skip the trigonometry and get exactly 1 and 0. At 90 degrees c is about
        // 0 and s about -1, so the node's x axis points down, a clockwise turn.
        float c = rotation_ != 0.0f ? std::cos(rad) : 1.0f;
        float s = rotation_ != 0.0f ? std::sin(rad) : 0.0f;
        float a = c * scaleX_, b = s * scaleX_;
        float cc = -s * scaleY_, d = c * scaleY_;
        Mat4& m = transform_;
        m = Mat4();
        m.m[0] = a;
        m.m[1] = b;
        m.m[4] = cc;
        m.m[5] = d;
        // Moves the scaled and rotated anchor onto (x, y). With position (100, 50), anchor offset
        // (20, 10) and scale 2, this gives 100 - 40 = 60 and 50 - 20 = 30.
        m.m[12] = x - (a * ap.x + cc * ap.y);
        m.m[13] = y - (b * ap.x + d * ap.y);
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
    return AffineTransform::fromMat4(getNodeToParentTransform());
}

Mat4 Node::getParentToNodeTransform() const { return getNodeToParentTransform().getInversed(); }

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last. The walk does not use modelView_, so the result is current even before a visit.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getNodeToWorldAffineTransform() const {
    return AffineTransform::fromMat4(getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The world point where the anchor lies comes out as (0, 0); convertToWorldSpaceAR undoes this
    // by adding the offset before it transforms.
    return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

// ---- Drawing

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
    // Parent flags are kept and visit passes the result on, so a moved parent marks its whole
    // visited subtree as changed.
    uint32_t flags = parentFlags;
    if (transformUpdated_) flags |= FLAGS_TRANSFORM_DIRTY;
    if (contentSizeDirty_) flags |= FLAGS_CONTENT_SIZE_DIRTY;
    // Always through the virtual, so subclasses that compute their own matrix take effect.
    modelView_ = parentTransform * getNodeToParentTransform();
    transformUpdated_ = false;
    contentSizeDirty_ = false;
    return flags;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // A hidden node skips its subtree and keeps its flags, so changes made meanwhile are reported
    // on the first visit after it is shown.
    if (!visible_) return;
    uint32_t flags = processParentFlags(parentTransform, parentFlags);
    // Indexes, not iterators: a draw may add children (they are then visited too, or not,
    // by their place), and must not invalidate the walk.
    std::size_t i = 0;
    for (; i < children_.size(); ++i) {
        Node* child = children_[i];
        // Relies on the z order of children_: with z -1, 0, 2 the first child is drawn, then this
        // node, then the other two.
        if (child->localZOrder_ >= 0) break;
        child->visit(renderer, modelView_, flags);
    }
    draw(renderer, modelView_, flags);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, modelView_, flags);
}

// ---- Life cycle

void Node::onEnter() {
    // Set before the children enter, so a child added by a callback is entered by addChild; the
    // running_ test below then keeps it from entering twice.
    running_ = true;
    // A snapshot: onEnter of a child may change this list.
    std::vector<Node*> snapshot(children_);
    // The extra references keep every child in the snapshot alive even if a callback removes it;
    // the parent_ test then skips those that left.
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    for (Node* child : snapshot) child->release();
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    for (Node* child : snapshot) child->release();
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onExitTransitionDidStart();
    for (Node* child : snapshot) child->release();
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added by one of their callbacks is not entered
    // into a tree that is going away.
    running_ = false;
    std::vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    for (Node* child : snapshot) child->release();
}

// Does not depend on running_, and leaves event listeners registered: onExit pauses them and the
// destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) child->cleanup();
    for (Node* child : snapshot) child->release();
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

// ---- Scheduling

void Node::update(float) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The last argument starts it paused when the node is not running; resume, called from
    // onEnter, sets it going. Timers and actions follow the same rule.
    getScheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !running_,
                             key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
    // Zero repeats after the delay means a single call; the interval plays no part.
    getScheduler()->schedule(callback, this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// ---- Actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

}  // namespace eng
