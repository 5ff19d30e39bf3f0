// The physics world with its contact listener, game-object ids and the sprite-frame map.
#include <box2d/box2d.h>

#include "framework/B2ContactListener.h"
#include "framework/GameManagerBase.h"
#include "platform/sprites/SpriteFrame.h"

// Forwards Box2D's contact callbacks to the manager, creates, steps and destroys the world they
// come from, and keeps a two-level map of retained sprite frames. The callbacks run inside the
// Step call of UpdateBox2DWorld, while the world is locked, so a handler must not create or
// destroy bodies there.
void B2ContactListener::BeginContact(b2Contact* contact) { manager_->OnBox2DBeginContact(contact); }

void B2ContactListener::EndContact(b2Contact* contact) { manager_->OnBox2DEndContact(contact); }

void B2ContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    manager_->OnBox2DPreSolve(contact, oldManifold);
}

void B2ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    manager_->OnBox2DPostSolve(contact, impulse);
}

void GameManagerBase::CreateBox2DWorld(const eng::Vec2& gravity) {
    // With a world in place the call does nothing, so a different gravity passed here is ignored
    // until DestroyBox2DWorld has run.
    if (physicsWorld) return;
    contactListener = new B2ContactListener(this);
    physicsWorld = new b2World(b2Vec2(gravity.x, gravity.y));
    physicsWorld->SetContactListener(contactListener);
}

void GameManagerBase::UpdateBox2DWorld(float dt, int velocityIterations, int positionIterations) {
    if (physicsWorld) physicsWorld->Step(dt, velocityIterations, positionIterations);
}

void GameManagerBase::DestroyBox2DWorld() {
    // The world owns its bodies; the listener must outlive it.
    delete physicsWorld;
    // Null lets a later CreateBox2DWorld build a new world, and makes an update in between do
    // nothing.
    physicsWorld = nullptr;
    delete contactListener;
    contactListener = nullptr;
}

void GameManagerBase::MapSpriteFrameByName(const std::string& typeName,
                                           const std::string& frameName, eng::SpriteFrame* frame) {
    // Retained so that a frame dropped from the frame cache stays valid here.
    eng::SpriteFrame*& slot = mappedSpriteFrames[typeName].frames[frameName];
    // The slot refers into the map, so remapping a name replaces the stored pointer itself.
    eng::assignRetained(slot, frame);
}

// Uses find, so a miss adds no entry. The frame comes without an extra retain: a caller keeping it
// beyond a remap or a clear must retain it.
eng::SpriteFrame* GameManagerBase::GetSpriteFrameMappedByName(const std::string& typeName,
                                                              const std::string& frameName) const {
    auto type = mappedSpriteFrames.find(typeName);
    if (type == mappedSpriteFrames.end()) return nullptr;
    auto frame = type->second.frames.find(frameName);
    return frame == type->second.frames.end() ? nullptr : frame->second;
}

void GameManagerBase::ClearMappedSpriteFramesByName() {
    for (auto& type : mappedSpriteFrames) {
        for (auto& frame : type.second.frames)
            if (frame.second) frame.second->release();
        type.second.frames.clear();
    }
    mappedSpriteFrames.clear();
}
