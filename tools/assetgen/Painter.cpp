/*
 * Hands a hint to the sprite, UI and scene families in turn until one draws it, and scales
 * fractional polygon points to the canvas.
 */
#include "tools/assetgen/Painter.h"

namespace assetgen {

std::vector<Point> shapeAt(const Paint& p, std::initializer_list<Point> uv) {
    std::vector<Point> out;
    out.reserve(uv.size());
    for (const Point& q : uv) out.push_back(p.at(q.x, q.y));
    return out;
}

bool paint(Paint& p) { return paintSprite(p) || paintUi(p) || paintScene(p); }

}  // namespace assetgen
