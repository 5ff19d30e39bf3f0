#pragma once

#include "platform/sprites/Sprite.h"

class GameObject;

// The debug overlay of a game object's collision shapes, added to the play layer.
class CollisionBox : public eng::Sprite {
  public:
    static CollisionBox* create();

    GameObject* owner = nullptr;  // not owned: the object whose shapes it shows
};
