#pragma once

#include <box2d/box2d.h>

namespace eng {

// Draws a Box2D world's debug data with the engine's primitives: shapes as filled
// polygons, scaled from metres to points. Call b2World::DebugDraw() with a current GL
// context and the model-view the overlay should use.
class Box2DDebugDraw : public b2Draw {
  public:
    // Points per metre.
    explicit Box2DDebugDraw(float ptmRatio);

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    // Polygons drawn since construction (for tests and statistics).
    int getPolygonsDrawn() const { return polygons_; }

  private:
    void fill(const b2Vec2* vertices, int32 count, const b2Color& color, float alpha);

    float ratio_;
    int polygons_ = 0;
};

}  // namespace eng
