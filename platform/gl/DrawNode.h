#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/renderer/BlendFunc.h"
#include "platform/renderer/RenderCommand.h"
#include "platform/renderer/VertexTypes.h"
#include "platform/scene/Node.h"

namespace eng {

// A node of filled primitives for debug overlays: convex polygons (triangle fans) and
// rectangles in the node's space, drawn with the position-colour program through one
// custom command per draw.
class DrawNode : public Node {
  public:
    ENG_CREATE_FUNC(DrawNode)

    // A filled convex polygon of `count` points (3 or more), in the node's space.
    void drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear();
    std::size_t getTriangleCount() const { return vertices_.size() / 3; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

  private:
    void onDraw(Renderer* renderer);

    std::vector<V2F_C4F> vertices_;  // triangles
    BlendFunc blend_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    CustomCommand command_;
    Mat4 transform_;
};

// Draws a filled convex polygon now (inside a custom command's callback, or between
// frames), with the MVP = projection x modelView.
void drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color,
                   const Mat4& modelView = Mat4());

}  // namespace eng
