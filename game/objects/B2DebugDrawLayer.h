#pragma once

#include "platform/math/Mat4.h"
#include "platform/renderer/RenderCommand.h"
#include "platform/scene/Layer.h"

class b2World;

namespace eng {
class Box2DDebugDraw;
}

// A layer that draws a physics world for debugging: shapes, joints, bounding boxes,
// broad-phase pairs and centres of mass, scaled from metres to points, through one custom
// command per frame.
class B2DebugDrawLayer : public eng::Layer {
  public:
    // Shapes, joints, bounding boxes, broad-phase pairs, centres of mass.
    static constexpr unsigned kDrawFlags = 31;

    // `ratio` in points per metre. Null for a null world.
    static B2DebugDrawLayer* create(b2World* world, float ratio);
    ~B2DebugDrawLayer() override;

    bool initWithWorld(b2World* world, float ratio);
    void draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) override;

    b2World* getWorld() const { return world_; }
    eng::Box2DDebugDraw* getDebugDraw() const { return debugDraw_; }

  private:
    void onDraw();

    b2World* world_ = nullptr;  // not owned
    float ratio_ = 0.0f;
    eng::Box2DDebugDraw* debugDraw_ = nullptr;  // owned
    eng::CustomCommand command_;
    eng::Mat4 transform_;
};
