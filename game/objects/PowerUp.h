#pragma once

#include "game/objects/GameKinds.h"
#include "game/objects/GameObject.h"

namespace eng {
class Action;
class SpriteFrame;
}  // namespace eng

// The pick-up that falls down the screen until the ship touches it or it leaves the
// window. Pooled by the play layer (CreatePowerUp(kind)); the kind (kinds::PowerUpKind) is
// GameObject::type and the fall speed velocity.y.
class PowerUp : public GameObject {
  public:
    // Animation names by kind; each kind's first frame is the name + "_01.psd".
    static const char* const kAnimationNames[kinds::kPowerUpKindCount];
    // Fall speed before the vertical speed factor, points per second (down).
    static constexpr float kFallSpeed = -172.8f;

    static PowerUp* create();
    ~PowerUp() override;
    bool init() override;
    bool Tick(float dt) override;

    using GameObject::Setup;
    // Shows the kind's first frame and runs its animation; the velocity becomes the common
    // fall speed. A kind outside 0..21 shows nothing new and runs nothing.
    virtual void Setup(eng::Node* parent, int updatePriority, int kind);

    // The common fall speed: kFallSpeed times the vertical speed factor.
    static float GetFallSpeed();

    // One repeat-forever animation per kind, retained, built from the animation cache; null
    // for a kind whose animation is missing.
    eng::Action* kindAnimations[kinds::kPowerUpKindCount] = {};

  private:
    // The kind's first frame, looked up once (at init) and retained, so that Setup builds no
    // names; a frame missing then is looked for again.
    eng::SpriteFrame* GetFirstFrame(int kind);
    eng::SpriteFrame* firstFrames[kinds::kPowerUpKindCount] = {};
};
