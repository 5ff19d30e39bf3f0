/*
 * Keeps a play-field object's logical position and rotation and carries them over to its base
 * sprite, which may be absent. The setters write the logical value first, then the sprite, then
 * call a hook that marks the collision polygons stale. With a physics sprite the data also runs
 * the other way, as the frame update copies the sprite's place back. The trashed flag ties the
 * life cycle together: Setup clears it, MoveToTrash and Cleanup set it, so an object must be set
 * up before it can be trashed.
 */
#include "game/objects/GameObject.h"

#include <algorithm>
#include <cmath>

#include "framework/CommonScene.h"
#include "framework/GameManagerBase.h"
#include "framework/widgets/MyAnimate.h"
#include "game/manager/GameManager.h"
#include "game/objects/CollisionBox.h"
#include "game/objects/GameKinds.h"
#include "platform/actions/ActionManager.h"
#include "platform/actions/CompositeActions.h"
#include "platform/base/Scheduler.h"
#include "platform/physics/PhysicsSprite.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"

GameObject* GameObject::create() { return eng::createWithInit<GameObject>(); }

// Drops only this object's own reference. Unlike Destroy it does not take the sprite out of its
// parent, so a parent that still holds the sprite keeps it.
GameObject::~GameObject() {
    if (baseSprite) {
        baseSprite->release();
        baseSprite = nullptr;
    }
}

bool GameObject::init() { return eng::Node::init(); }

// The order matters: Tick moves the object, then a physics sprite's place is read back, and the
// edge test sees the result. DoTick gates only the first step; the other two run for objects that
// do not tick as well.
void GameObject::update(float dt) {
    GameManagerBase* manager = GameManagerBase::Instance();
    if (manager && manager->IsGamePaused()) return;
    // A long frame slows the object instead of letting it jump: after 0.2 s Tick gets 0.05, so 400
    // points per second moves it 20 points, not 80.
    dt = std::min(dt, kMaxDeltaTime);
    deltaTime = dt;
    if (DoTick()) {
        // A dead object gets no further Tick. The return keeps the steps below from working on an
        // object already handed over.
        if (dead || !Tick(dt)) {
            MoveToTrash();
            return;
        }
    }
    // The physics sprite is the source here, so the logical position is its place minus the
    // offset. The fields are written directly because SetPosition would place the sprite again.
    // The hook runs only on a real move; a change of rotation alone calls none.
    if (eng::PhysicsSprite* physics = GetBaseSpriteAsPhysicsSprite()) {
        oldPosition = position;
        position = physics->getPosition() - spriteOffset;
        rotation = physics->getRotation();
        if (position.x != oldPosition.x || position.y != oldPosition.y) OnPositionUpdated();
    }
    // Tests the right edge of the sprite's box. With width 40 and anchor 0.5, x = -20 puts that
    // edge at 0 and the object stays; x = -21 puts it at -1 and the object goes. The sprite offset
    // is not counted.
    if (trashWhenOffLeftEdge) {
        float left = GetPositionX();
        if (baseSprite) left -= GetSizeX() * baseSprite->getAnchorPoint().x;
        if (left + GetSizeX() < 0.0f) MoveToTrash();
    }
}

// ---- Life cycle.

void GameObject::Destroy() {
    if (!baseSprite) return;
    // Detached before the release, so that our reference keeps the sprite alive while its parent
    // lets go of it.
    baseSprite->removeFromParentAndCleanup(true);
    baseSprite->release();
    baseSprite = nullptr;
}

// Position, velocity and the shapes' types and sizes are not reset: a reused object starts with
// those of its last use until something sets them.
void GameObject::Setup(eng::Node* parent, int updatePriority) {
    parentNode = parent;
    trashed = false;
    dead = false;
    ignoreCollisions = false;
    seenOnScreen = false;
    // The cached polygons may still hold the places of the previous use.
    for (CollisionSlot& slot : collisionSlots) slot.polygonDirty = true;
    rotation = 0.0f;
    rotationSpeed = 0.0f;
    if (baseSprite) baseSprite->setRotation(0.0f);
    if (updatePriority != kinds::kUpdateNone)
        getScheduler()->scheduleUpdate(this, updatePriority, false);
    if (DoTick() && showCollisionBox) {
        if (CollisionBox* box = CollisionBox::create()) {
            box->owner = this;
            collisionBox = box;
            if (GameManagerBase* manager = GameManagerBase::Instance())
                manager->AddCollisionBox(box);
        }
    }
    // Without a manager the id stays -1, and the next Setup tries again.
    if (uniqueId == -1) {
        if (GameManagerBase* manager = GameManagerBase::Instance())
            uniqueId = manager->GenGameObjectUniqueId();
    }
}

void GameObject::Cleanup() {
    getScheduler()->unscheduleUpdate(this);
    // Only the parent's hold on the sprite ends; the object keeps its reference, so the sprite is
    // still there for the next Setup.
    if (baseSprite && baseSprite->getParent())
        baseSprite->getParent()->removeChild(baseSprite, true);
    if (collisionBox) {
        // The box's back pointer is cut first, so a box that outlives the removal does not point
        // at a pooled object.
        collisionBox->owner = nullptr;
        collisionBox->removeFromParentAndCleanup(true);
        collisionBox = nullptr;
    }
    for (CollisionSlot& slot : collisionSlots) slot.shapePoints.clear();
    // Makes a late MoveToTrash on the pooled object do nothing until Setup clears the flag.
    trashed = true;
    parentNode = nullptr;
}

void GameObject::MoveToTrash() {
    if (trashed) return;
    if (GameManagerBase* manager = GameManagerBase::Instance()) manager->MoveToTrash(this);
    trashed = true;
}

// Keeps the angle in 0 up to but not including 360: 358 degrees at 90 per second for 0.05 s gives
// 362.5, stored as 2.5. It goes through SetRotation so that the sprite and the rotation hook
// follow. The base step never ends the object.
bool GameObject::Tick(float dt) {
    if (rotationSpeed != 0.0f) {
        float angle = GetRotation() + rotationSpeed * dt;
        while (angle >= 360.0f) angle -= 360.0f;
        while (angle < 0.0f) angle += 360.0f;
        SetRotation(angle);
    }
    return true;
}

// ---- Sprite and placement.

eng::Sprite* GameObject::GetBaseSprite() { return baseSprite; }

eng::PhysicsSprite* GameObject::GetBaseSpriteAsPhysicsSprite() {
    // The cast yields null both for a plain sprite and for no sprite, so callers need a single
    // null test.
    return dynamic_cast<eng::PhysicsSprite*>(baseSprite);
}

void GameObject::SetBaseSprite(eng::Sprite* sprite) {
    if (sprite == baseSprite) return;
    // The new sprite is retained before the old one is released, in case the old one holds the
    // last reference to it. Null clears the base sprite. Adding the sprite to a parent is left to
    // the caller.
    if (sprite) sprite->retain();
    if (baseSprite) baseSprite->release();
    baseSprite = sprite;
}

void GameObject::PlaceBaseSprite(float x, float y) {
    if (baseSprite) baseSprite->setPosition(eng::Vec2(spriteOffset.x + x, spriteOffset.y + y));
}

void GameObject::SetPosition(const eng::Vec2& p, bool wholeUnits) {
    SetPosition(p.x, p.y, wholeUnits);
}

// Only the sprite is truncated; the logical position keeps its fraction, so slow movement still
// adds up. For x = 10.7 the position is 10.7 and the sprite stands at the offset plus 10; for
// -10.7 it is the offset minus 10.
void GameObject::SetPosition(float x, float y, bool wholeUnits) {
    oldPosition = position;
    position.set(x, y);
    if (wholeUnits)
        PlaceBaseSprite(std::trunc(x), std::trunc(y));
    else
        PlaceBaseSprite(x, y);
    OnPositionUpdated();
}

void GameObject::SetPositionX(float x, bool wholeUnits) {
    // Only this axis of the old position is renewed; the other keeps the value of its own last
    // move.
    oldPosition.x = position.x;
    position.x = x;
    if (baseSprite) baseSprite->setPositionX(spriteOffset.x + (wholeUnits ? std::trunc(x) : x));
    OnPositionUpdated();
}

void GameObject::SetPositionY(float y, bool wholeUnits) {
    oldPosition.y = position.y;
    position.y = y;
    if (baseSprite) baseSprite->setPositionY(spriteOffset.y + (wholeUnits ? std::trunc(y) : y));
    OnPositionUpdated();
}

// The logical position does not change, so a hook of its own is called instead of
// OnPositionUpdated. The sprite is placed at whole units here, even if the last SetPosition asked
// for fractions.
void GameObject::SetSpriteRelativePosition(const eng::Vec2& offset) {
    spriteOffset = offset;
    PlaceBaseSprite(std::trunc(position.x), std::trunc(position.y));
    OnSpriteRelativePositionUpdated();
}

void GameObject::SetSpriteRelativePositionX(float x) {
    SetSpriteRelativePosition(eng::Vec2(x, spriteOffset.y));
}

void GameObject::SetSpriteRelativePositionY(float y) {
    SetSpriteRelativePosition(eng::Vec2(spriteOffset.x, y));
}

eng::Vec2 GameObject::GetPosition() { return position; }
float GameObject::GetPositionX() { return position.x; }
float GameObject::GetPositionY() { return position.y; }

// The sprite offset is left out, so shapes built on this centre follow the logical position. At x
// = 100 with width 40, anchor 0 gives 120 and anchor 0.5 gives 100.
eng::Vec2 GameObject::GetSpriteCenteredPosition() {
    if (!baseSprite) return GetPosition();
    const eng::Vec2& anchor = baseSprite->getAnchorPoint();
    const float sx = GetSizeX();
    const float sy = GetSizeY();
    return eng::Vec2(GetPositionX() - anchor.x * sx + sx / 2.0f,
                     GetPositionY() - anchor.y * sy + sy / 2.0f);
}

void GameObject::SetRotation(float degrees) {
    rotation = degrees;
    if (baseSprite) baseSprite->setRotation(degrees);
    OnRotationUpdated();
}

float GameObject::GetRotation() { return rotation; }
void GameObject::SetRotationSpeed(float degreesPerSecond) { rotationSpeed = degreesPerSecond; }
float GameObject::GetRotationSpeed() { return rotationSpeed; }

float GameObject::GetSizeX() {
    return baseSprite ? baseSprite->getContentSize().width * baseSprite->getScaleX() : 0.0f;
}

float GameObject::GetSizeY() {
    return baseSprite ? baseSprite->getContentSize().height * baseSprite->getScaleY() : 0.0f;
}

float GameObject::GetOuterRadius() { return GetSpriteOuterRadius(baseSprite); }
float GameObject::GetInnerRadius() { return GetSpriteInnerRadius(baseSprite); }

// Half the diagonal of the scaled box, the circle through its corners: 30 x 40 gives 25.
float GameObject::GetSpriteOuterRadius(eng::Sprite* sprite) {
    if (!sprite) return 0.0f;
    const float hw = sprite->getContentSize().width * sprite->getScaleX() / 2.0f;
    const float hh = sprite->getContentSize().height * sprite->getScaleY() / 2.0f;
    return std::sqrt(hw * hw + hh * hh);
}

// The larger half side, so the circle reaches past the box on its narrower axis: 30 x 40 gives 20.
float GameObject::GetSpriteInnerRadius(eng::Sprite* sprite) {
    if (!sprite) return 0.0f;
    return std::max(sprite->getContentSize().width * sprite->getScaleX() / 2.0f,
                    sprite->getContentSize().height * sprite->getScaleY() / 2.0f);
}

eng::Vec2 GameObject::GetOldPosition() { return oldPosition; }
float GameObject::GetOldPositionX() { return oldPosition.x; }
float GameObject::GetOldPositionY() { return oldPosition.y; }

float GameObject::GetFootPositionY() {
    if (!baseSprite) return position.y;
    return position.y - GetSizeY() * baseSprite->getAnchorPoint().y;
}

void GameObject::OnGamePaused(bool paused) {
    if (!baseSprite || baseSprite->getNumberOfRunningActions() == 0) return;
    eng::ActionManager* actions = baseSprite->getActionManager();
    if (paused)
        actions->pauseTarget(baseSprite);
    else
        actions->resumeTarget(baseSprite);
}

void GameObject::OnPositionUpdated() {
    for (CollisionSlot& slot : collisionSlots) slot.polygonDirty = true;
}

// The qualified call bypasses virtual dispatch: a subclass's own OnPositionUpdated does not run
// when the object merely turns.
void GameObject::OnRotationUpdated() { GameObject::OnPositionUpdated(); }

// ---- Screen, frames and animations.

bool GameObject::IsInScreen() {
    // The latch holds until the next Setup, so an object that has left the window still counts as
    // seen. The test takes the logical position alone, not the sprite's size.
    if (seenOnScreen) return true;
    const eng::Size& win = eng::Director::getInstance().getWinSize();
    const float x = GetPositionX();
    const float y = GetPositionY();
    if (x >= 0.0f && x <= win.width && y >= 0.0f && y <= win.height) {
        seenOnScreen = true;
        return true;
    }
    return false;
}

bool GameObject::IsFrameDisplayed(eng::SpriteFrame* frame) {
    return IsFrameDisplayed(frame, baseSprite);
}

bool GameObject::IsFrameDisplayed(eng::SpriteFrame* frame, eng::Sprite* sprite) {
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

bool GameObject::IsFrameDisplayed(const char* name) { return IsFrameDisplayed(name, baseSprite); }

bool GameObject::IsFrameDisplayed(const char* name, eng::Sprite* sprite) {
    if (!name || !sprite) return false;
    GameManagerBase* manager = GameManagerBase::Instance();
    eng::SpriteFrame* frame = nullptr;
    // The map is asked first; a miss falls back to the frame cache and is then recorded under this
    // type name, so that later calls can find it in the map.
    if (manager && manager->useSpriteFrameMapping)
        frame = manager->GetSpriteFrameMappedByName(typeName, name);
    if (!frame) {
        frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) return false;
        if (manager && manager->useSpriteFrameMapping)
            manager->MapSpriteFrameByName(typeName, name, frame);
    }
    return IsFrameDisplayed(frame, sprite);
}

float GameObject::GetSpriteFrameWidth(const char* name) {
    eng::SpriteFrame* frame =
        name ? eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) : nullptr;
    return frame ? frame->getRect().size.width : 0.0f;
}

float GameObject::GetSpriteFrameHeight(const char* name) {
    eng::SpriteFrame* frame =
        name ? eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) : nullptr;
    return frame ? frame->getRect().size.height : 0.0f;
}

MyAnimate* GameObject::GetSpriteMyAnimate(eng::Sprite* sprite, int tag) {
    if (!sprite) return nullptr;
    eng::Action* action = sprite->getActionByTag(tag);
    // The tagged action may be the animation itself or a repeat around it, so one wrapper is
    // opened. A missing action is null and fails both casts.
    if (auto* animate = dynamic_cast<MyAnimate*>(action)) return animate;
    if (auto* repeat = dynamic_cast<eng::RepeatForever*>(action))
        return dynamic_cast<MyAnimate*>(repeat->getInnerAction());
    return nullptr;
}

void GameObject::SetSpriteAnimCurrentFrame(eng::Sprite* sprite, int tag, int frame, float time) {
    if (MyAnimate* animate = GetSpriteMyAnimate(sprite, tag)) animate->SetCurrentFrame(frame, time);
}

int GameObject::GetSpriteAnimCurrentFrame(eng::Sprite* sprite, int tag) {
    MyAnimate* animate = GetSpriteMyAnimate(sprite, tag);
    return animate ? animate->GetCurrentFrame() : -1;
}

eng::Node* GameObject::GetGameLayer(int tag) {
    GameManagerBase* manager = GameManagerBase::Instance();
    if (!manager || !manager->gameScene) return nullptr;
    return manager->gameScene->getChildByTag(tag);
}

// ---- Services.

PlayLayer* GameObject::GetPlayLayer() {
    return GameManager::Singleton ? GameManager::Singleton->GetPlayLayer() : nullptr;
}

float GameObject::GetVerticalSpeedFactor() {
    const eng::Size& frame = eng::Director::getInstance().getFrameSize();
    // Guards the division and keeps an unknown height from turning every speed into 0. The factor
    // is 1 for any 2:3 frame and grows as the frame gets taller in proportion: 750 x 1500 gives
    // 1.33.
    if (frame.width <= 0.0f || frame.height <= 0.0f) return 1.0f;
    return (320.0f / frame.width) * (frame.height / 480.0f);
}
