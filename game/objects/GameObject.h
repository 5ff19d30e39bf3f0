#pragma once

#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Node.h"

namespace eng {
class PhysicsSprite;
class Sprite;
class SpriteFrame;
}  // namespace eng
class b2Body;
class CollisionBox;
class MyAnimate;
class PlayLayer;

// The base of every play-field object. The object's own node is the target of its per-frame
// update; what shows it is a separate sprite (the base sprite), placed at the logical
// position plus an offset. Life cycle: create (once, by a pool) -> Setup -> update/Tick every
// frame -> MoveToTrash (once) -> the pool's Cleanup -> Setup again on reuse.
//
// Units: design points, seconds, degrees (clockwise-positive, as the engine's rotation).
class GameObject : public eng::Node {
  public:
    // Frame times above this reach Tick clamped, in seconds.
    static constexpr float kMaxDeltaTime = 0.05f;
    static constexpr int kCollisionSlotCount = 3;
    enum ShapeType : int { kShapeNone = 0, kShapeCircle = 1, kShapeRect = 2, kShapePolygon = 3 };

    // One collision shape, placed relative to the centre of the base sprite's box.
    struct CollisionSlot {
        int shapeType = kShapeNone;
        eng::Vec2 shapeCenterDelta;
        float shapeRadius = 0.0f;
        float shapeWidth = 0.0f;
        float shapeHeight = 0.0f;
        std::vector<eng::Vec2> shapePoints;   // polygon points relative to the slot's centre
        std::vector<eng::Vec2> worldPolygon;  // cache in play-field coordinates
        bool polygonDirty = true;
    };

    static GameObject* create();
    ~GameObject() override;
    bool init() override;
    // Skips everything while the game is paused; clamps dt into deltaTime; trashes a dead
    // object or one whose Tick returns false; trashes it when it left to the left.
    void update(float dt) override;

    // ---- Virtual operations, in slot order (subclasses append theirs after these).
    // Removes and releases the base sprite.
    virtual void Destroy();
    // Makes the object live: flags reset, the update scheduled at `updatePriority` (not for
    // kinds::kUpdateNone), an id taken when it has none yet.
    virtual void Setup(eng::Node* parent, int updatePriority);
    // Detaches the object before it goes back to its pool.
    virtual void Cleanup();
    virtual eng::Sprite* GetBaseSprite();
    virtual eng::PhysicsSprite* GetBaseSpriteAsPhysicsSprite();
    virtual void SetPosition(const eng::Vec2& p, bool wholeUnits);
    // The base sprite goes to spriteOffset + (x, y), truncated toward zero when `wholeUnits`.
    virtual void SetPosition(float x, float y, bool wholeUnits);
    virtual void SetPositionX(float x, bool wholeUnits);
    virtual void SetPositionY(float y, bool wholeUnits);
    virtual void SetSpriteRelativePosition(const eng::Vec2& offset);
    virtual void SetSpriteRelativePositionX(float x);
    virtual void SetSpriteRelativePositionY(float y);
    virtual eng::Vec2 GetPosition();
    virtual float GetPositionX();
    virtual float GetPositionY();
    // The centre of the base sprite's box worked out from the logical position.
    virtual eng::Vec2 GetSpriteCenteredPosition();
    virtual void SetRotation(float degrees);
    virtual float GetRotation();
    virtual void SetRotationSpeed(float degreesPerSecond);
    virtual float GetRotationSpeed();
    // Scaled content size of the base sprite; 0 without one.
    virtual float GetSizeX();
    virtual float GetSizeY();
    virtual float GetOuterRadius();
    virtual float GetInnerRadius();
    virtual eng::Vec2 GetOldPosition();
    virtual float GetOldPositionX();
    virtual float GetOldPositionY();
    // Pauses or resumes the base sprite's actions (when it runs any).
    virtual void OnGamePaused(bool paused);
    // Hands the object back to its pool through the game manager, once.
    virtual void MoveToTrash();
    virtual bool IsPointInPhysicsSprite(const eng::Vec2& point);
    virtual bool IsPhysicsSpriteOverlap(GameObject* other);
    virtual bool IsPhysicsSpriteOverlap(eng::PhysicsSprite* a, eng::PhysicsSprite* b);
    virtual b2Body* GetB2Body();
    virtual int GetCollisionShapesCount();
    virtual int GetCollisionShapeType(int slot);
    virtual eng::Vec2 GetCollisionCenter(int slot);
    virtual eng::Rect GetCollisionRect(int slot);
    virtual const std::vector<eng::Vec2>& GetCollisionPolygon(int slot);
    virtual float GetCollisionRadius(int slot);
    virtual float GetCollisionWidth(int slot);
    virtual float GetCollisionHeight(int slot);
    virtual bool IsCollidingWith(GameObject* other);
    virtual bool IsCollidingWith(const eng::Rect& rect);
    // This object's own ignoreCollisions; the argument is not consulted.
    virtual bool IgnoreCollision(GameObject* other);
    // One step; false finishes the object. Base: spins by rotationSpeed.
    virtual bool Tick(float dt);
    // Marks the polygon caches dirty.
    virtual void OnPositionUpdated();
    virtual void OnRotationUpdated();
    // Bottom edge of the base sprite's box.
    virtual float GetFootPositionY();
    virtual void OnSpriteRelativePositionUpdated() {}
    virtual eng::Vec2 GetPolygonSpriteCenteredPosition();
    virtual eng::Vec2 GetPolygonCollisionCenterDelta(int slot);
    // Whether the update runs Tick and the trash rules.
    virtual bool DoTick() { return true; }
    // A physics sprite of the image file or sprite frame with a body from the shape cache
    // (SetupPhysicsSprite); it does not become the base sprite. Null when it cannot be made.
    virtual eng::PhysicsSprite* CreatePhysicsSpriteWithFileName(const char* file);
    virtual eng::PhysicsSprite* CreatePhysicsSpriteWithFrameName(const char* frame);

    // ---- Non-virtual operations.
    bool IsA(const char* name) const { return name && typeName == name; }
    // Latched: true once the position has been inside the window (bounds inclusive).
    bool IsInScreen();
    bool IsFrameDisplayed(eng::SpriteFrame* frame);
    bool IsFrameDisplayed(eng::SpriteFrame* frame, eng::Sprite* sprite);
    // Through the game manager's frame map under (typeName, name), then the frame cache.
    bool IsFrameDisplayed(const char* name);
    bool IsFrameDisplayed(const char* name, eng::Sprite* sprite);
    // Pixels of the named cached frame's rectangle; 0 when it is not cached.
    static float GetSpriteFrameWidth(const char* name);
    static float GetSpriteFrameHeight(const char* name);
    static MyAnimate* GetSpriteMyAnimate(eng::Sprite* sprite, int tag);
    static void SetSpriteAnimCurrentFrame(eng::Sprite* sprite, int tag, int frame, float time);
    // -1 when the sprite runs no animation of that tag.
    static int GetSpriteAnimCurrentFrame(eng::Sprite* sprite, int tag);
    // The game scene's child with that tag.
    static eng::Node* GetGameLayer(int tag);
    static float GetSpriteOuterRadius(eng::Sprite* sprite);
    static float GetSpriteInnerRadius(eng::Sprite* sprite);

    // Gives the sprite a dynamic body in the game manager's physics world with the fixtures of
    // the shape `name` names (up to its first '.'), this object as the body's user data, the
    // shape's anchor point and the shape cache's ratio. Without a world nothing happens.
    void SetupPhysicsSprite(eng::PhysicsSprite* sprite, const char* name);

    // Collision set-up; the slot is the last argument.
    void SetupCollisionShapeCircle(float radius, int slot);
    void SetupCollisionShapeRect(float width, float height, int slot);
    void SetCollisionShapeCenterDelta(float dx, float dy, int slot);
    // Whether the shapes lie inside the window: wholly (`whole`), or overlapping it on both
    // axes.
    bool IsCollisionAreaInScreen(bool whole);

    // ---- Services every object uses.
    // The one play layer (the game scene's child of tag 0), or null before the game exists.
    static PlayLayer* GetPlayLayer();
    // The factor every vertical speed is multiplied by when it is set: (320 / frame width) x
    // (frame height / 480) from the GL view's frame size in pixels; 1 at 640 x 960, 0.889 at
    // 768 x 1024. 1 when no frame size is known.
    static float GetVerticalSpeedFactor();

    // ---- Members, in declaration order.
    int type = -1;
    int subType = -1;
    std::string typeName = "GameObject";
    float deltaTime = 0.0f;  // this update's clamped frame time, seconds
    eng::Vec2 position;
    float rotation = 0.0f;
    eng::Sprite* baseSprite = nullptr;  // retained
    eng::Node* parentNode = nullptr;    // not owned: the node given to Setup
    eng::Vec2 spriteOffset;
    float rotationSpeed = 0.0f;  // degrees per second
    eng::Vec2 oldPosition;
    bool trashed = true;
    bool dead = false;
    CollisionSlot collisionSlots[kCollisionSlotCount];
    bool ignoreCollisions = false;
    bool trashWhenOffLeftEdge = true;
    bool showCollisionBox = false;
    CollisionBox* collisionBox = nullptr;  // not owned: its parent holds it
    eng::Vec2 velocity;                    // points per second
    bool seenOnScreen = false;
    int uniqueId = -1;  // -1: no id yet; kept across pool reuse

  protected:
    // Replaces the base sprite (retained; the old one is released).
    void SetBaseSprite(eng::Sprite* sprite);
    // Places the base sprite at spriteOffset + the given point.
    void PlaceBaseSprite(float x, float y);
};
