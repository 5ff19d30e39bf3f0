#pragma once

#include "platform/sprites/Sprite.h"

// The debug overlay of a game object's collision shapes, added to the play layer.
class CollisionBox : public eng::Sprite {
  public:
    static CollisionBox* create();
};
