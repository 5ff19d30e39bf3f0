#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Create.h"
#include "platform/base/Ref.h"
#include "platform/math/AffineTransform.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"
#include "platform/math/Size.h"
#include "platform/math/Vec2.h"

namespace eng {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgramState;
class Renderer;
class Scheduler;
class Touch;

// A node of the scene graph: a transform (position, anchor, size, scale, rotation), an
// ordered list of retained children, visibility, opacity and colour, and the hooks of the
// frame: update, actions, event listeners and draw.
//
// Coordinates are points, y up. Rotation is in degrees, clockwise-positive.
class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    // Flags handed from visit to draw.
    static constexpr uint32_t FLAGS_TRANSFORM_DIRTY = 1u << 0;
    static constexpr uint32_t FLAGS_CONTENT_SIZE_DIRTY = 1u << 1;
    static constexpr uint32_t FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY;

    ENG_CREATE_FUNC(Node)

    Node();
    ~Node() override;
    virtual bool init();

    // ---- Children. Kept ordered by local z, then order of arrival.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // `cleanup` stops the child's actions and schedules (recursively) as it leaves.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    // Moves a child to a new local z (it becomes the last arrival of that z).
    virtual void reorderChild(Node* child, int localZOrder);

    // The first child with the tag, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void setParent(Node* parent) { parent_ = parent; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // ---- Ordering.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Order among the render commands of one frame (see Renderer).
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }

    // ---- Visibility and colour.
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }

    // Own opacity (0..255). With cascading on, children see it multiplied into theirs.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // ---- Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Fractions of the content size; (0, 0) is the bottom-left corner.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
    // When set, the position places the bottom-left corner whatever the anchor (scenes and
    // layers); the anchor still is the pivot of scale and rotation.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (the two are expected to be equal when this is used).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise-positive.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // The content rectangle in the parent's space (scale and rotation included).
    virtual Rect getBoundingBox() const;

    // ---- Transforms. The visit calls the virtual node-to-parent transform.
    virtual const Mat4& getNodeToParentTransform() const;
    virtual AffineTransform getNodeToParentAffineTransform() const;
    // Marks the cached node-to-parent transform stale.
    void setTransformDirty() { transformDirty_ = true; }
    bool isTransformDirty() const { return transformDirty_; }
    Mat4 getParentToNodeTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    AffineTransform getNodeToWorldAffineTransform() const;

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, with node points measured from the anchor.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // ---- Drawing.
    // Draws this node alone; `transform` is its node-to-world matrix.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    // When visible: children with local z < 0, then this node, then the other children.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // The node-to-world matrix of the last visit.
    const Mat4& getModelViewTransform() const { return modelView_; }

    // Not owned: whoever made the state keeps it alive while it is set.
    virtual void setGLProgramState(GLProgramState* state) { glProgramState_ = state; }
    GLProgramState* getGLProgramState() const { return glProgramState_; }
    // The name of the shader program the node asked for; only recorded here.
    void setGLProgramName(const std::string& name) { glProgramName_ = name; }
    const std::string& getGLProgramName() const { return glProgramName_; }

    // ---- Life cycle in the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and schedules of this node and its children (removal with clean-up).
    virtual void cleanup();

    // Resumes or pauses this node's update, timers, actions and event listeners.
    virtual void resume();
    virtual void pause();

    // ---- Scheduling. Updates of a node that is not running stay paused until onEnter.
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    bool isScheduled(const std::string& key) const;
    // Repeating timer every `interval` seconds (0: every frame).
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay,
                      const std::string& key);
    void unschedule(const std::string& key);
    // Timers and the update.
    void unscheduleAllCallbacks();

    // ---- Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    // The first running action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- Services (the director's).
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // ---- User data. The object is retained; the raw pointer is not owned.
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* object) { assignRetained(userObject_, object); }
    Ref* getUserObject() const { return userObject_; }

  protected:
    // Inserts `child` into the ordered list as the last arrival of its z.
    void insertChild(Node* child);
    void detachChild(std::size_t index, bool cleanup);
    // Multiplies the parent's matrix with ours into modelView_ and returns the draw flags.
    uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int tag_ = INVALID_TAG;
    std::string name_;
    int localZOrder_ = 0;
    unsigned long long orderOfArrival_ = 0;
    float globalZOrder_ = 0.0f;

    bool visible_ = true;
    bool running_ = false;
    bool ignoreAnchorForPosition_ = false;

    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B realColor_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeColor_ = false;

    Vec2 position_;
    Vec2 anchorPoint_;
    Vec2 anchorPointInPoints_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;

    mutable Mat4 transform_;
    mutable bool transformDirty_ = true;
    // Raised when the transform changed since the last visit; handed to draw as a flag.
    bool transformUpdated_ = true;
    bool contentSizeDirty_ = true;
    Mat4 modelView_;

    GLProgramState* glProgramState_ = nullptr;
    std::string glProgramName_;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
    bool updateScheduled_ = false;
};

}  // namespace eng
