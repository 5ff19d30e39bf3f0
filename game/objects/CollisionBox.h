#pragma once

#include "platform/math/Mat4.h"
#include "platform/renderer/RenderCommand.h"
#include "platform/sprites/Sprite.h"

class GameObject;

// A debugging aid: draws one game object's collision shapes as translucent red shapes over
// the play field. It has no texture and stays at the play layer's origin, so it draws in the
// play layer's coordinates; the game manager adds it to the play layer at z-order 16.
class CollisionBox : public eng::Sprite {
  public:
    static CollisionBox* create();
    ~CollisionBox() override;

    // No owner; the sprite's own set-up is not run (there is nothing to texture).
    bool init() override;
    void update(float dt) override;
    // Queues the drawing of the owner's shapes at the node's global z.
    void draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) override;
    // Draws the owner's shapes, slot by slot, each as a solid polygon: a polygon (its first 16
    // points), a circle as its bounding square, a rectangle as a quad. A slot of any other type
    // ends the drawing.
    void onDrawPrimitives(const eng::Mat4& transform, uint32_t flags);

    void Show(GameObject* object) { owner = object; }
    void Hide() { owner = nullptr; }

    GameObject* owner = nullptr;  // not owned: the object whose shapes it shows

  private:
    eng::CustomCommand customCommand_;
    eng::Mat4 transform_;
    uint32_t flags_ = 0;
};
