#pragma once

#include "game/objects/GameKinds.h"
#include "game/objects/GameObject.h"

namespace eng {
class Action;
}

// The pick-up that falls down the screen until the ship touches it or it leaves the
// window. Pooled by the play layer (CreatePowerUp(kind)); the kind (kinds::PowerUpKind) is
// GameObject::type and the fall speed velocity.y.
class PowerUp : public GameObject {
  public:
    // Animation names by kind; each kind's first frame is the name + "_01.psd".
    static const char* const kAnimationNames[kinds::kPowerUpKindCount];

    static PowerUp* create();
    ~PowerUp() override;
    bool init() override;
    bool Tick(float dt) override;

    using GameObject::Setup;
    virtual void Setup(eng::Node* parent, int updatePriority, int kind);

    // One repeat-forever animation per kind, retained, built from the animation cache.
    eng::Action* kindAnimations[kinds::kPowerUpKindCount] = {};
};
