/*
 * Draws physics debug shapes as filled polygons: each callback builds its outline in world units
 * and passes it to fill(), which scales it by ratio_ to points and draws it under the director's
 * current model-view matrix. Outlined and solid shapes look the same, at half opacity, while lines
 * and points are opaque.
 */
#include "platform/physics/Box2DDebugDraw.h"

#include <cmath>

#include "platform/gl/DrawNode.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {
constexpr int kCircleSegments = 16;
constexpr float kLineHalfWidth = 0.5f;  // points
}  // namespace

Box2DDebugDraw::Box2DDebugDraw(float ptmRatio) : ratio_(ptmRatio) {}

void Box2DDebugDraw::fill(const b2Vec2* vertices, int32 count, const b2Color& color, float alpha) {
    if (count < 3) return;
    Vec2 points[b2_maxPolygonVertices > kCircleSegments ? b2_maxPolygonVertices : kCircleSegments];
    // Vertices beyond the array's capacity are dropped, so a longer outline loses its tail instead
    // of overrunning the buffer.
    int n = count > static_cast<int32>(sizeof points / sizeof points[0])
                ? static_cast<int>(sizeof points / sizeof points[0])
                : static_cast<int>(count);
    for (int i = 0; i < n; ++i) points[i] = Vec2(vertices[i].x * ratio_, vertices[i].y * ratio_);
    drawSolidPoly(points, static_cast<unsigned>(n), Color4F(color.r, color.g, color.b, alpha),
                  Director::getInstance().getModelViewMatrix());
    ++polygons_;
}

void Box2DDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    fill(vertices, vertexCount, color, 0.5f);
}

void Box2DDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount,
                                      const b2Color& color) {
    fill(vertices, vertexCount, color, 0.5f);
}

void Box2DDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    b2Vec2 v[kCircleSegments];
    for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2.0f * b2_pi * static_cast<float>(i) / kCircleSegments;
        v[i] = center + radius * b2Vec2(std::cos(a), std::sin(a));
    }
    fill(v, kCircleSegments, color, 0.5f);
}

// The axis is ignored, so a circle does not show its rotation.
void Box2DDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2&,
                                     const b2Color& color) {
    DrawCircle(center, radius, color);
}

void Box2DDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    // A thin quad along the segment.
    b2Vec2 d = p2 - p1;
    float len = d.Length();
    if (len <= 0.0f || ratio_ <= 0.0f) return;
    // A normal of half the line width, divided by the ratio because fill() multiplies by it again:
    // at ratio 32, 0.5 / 32 = 0.015625 units, so the line is 1 point wide at any ratio.
    b2Vec2 n(-d.y / len * kLineHalfWidth / ratio_, d.x / len * kLineHalfWidth / ratio_);
    b2Vec2 v[4] = {p1 - n, p2 - n, p2 + n, p1 + n};
    fill(v, 4, color, 1.0f);
}

void Box2DDebugDraw::DrawTransform(const b2Transform& xf) {
    const float axis = 0.4f;
    DrawSegment(xf.p, xf.p + axis * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + axis * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

void Box2DDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    if (ratio_ <= 0.0f) return;
    // `size` is in points, so it is converted the same way: size 4 at ratio 32 gives h = 0.0625, a
    // square of 4 points.
    float h = size / 2.0f / ratio_;
    b2Vec2 v[4] = {p + b2Vec2(-h, -h), p + b2Vec2(h, -h), p + b2Vec2(h, h), p + b2Vec2(-h, h)};
    fill(v, 4, color, 1.0f);
}

}  // namespace eng
