#pragma once

#include <box2d/box2d.h>

class GameManagerBase;

// The physics world's contact listener: hands every contact callback, with its
// arguments, to the game manager's contact hooks.
class B2ContactListener : public b2ContactListener {
  public:
    explicit B2ContactListener(GameManagerBase* manager) : manager_(manager) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  private:
    GameManagerBase* manager_;
};
