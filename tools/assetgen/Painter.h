#pragma once

#include <initializer_list>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Manifest.h"

namespace assetgen {

class TextRenderer;

// Everything a drawing needs: the canvas of the asset's size, its look and a text renderer.
struct Paint {
    Canvas& canvas;
    const Hint& hint;
    TextRenderer& text;

    float w() const { return static_cast<float>(canvas.width()); }
    float h() const { return static_cast<float>(canvas.height()); }
    // Canvas point from fractions of the size, (0, 0) top-left.
    Point at(float u, float v) const { return Point{u * w(), v * h()}; }
    Color color(std::size_t index, unsigned fallback) const {
        return rgb(hint.color(index, fallback));
    }
};

// Draws the hint's shape. False when the shape is unknown.
bool paint(Paint& p);

// The drawings, by family (one file each).
bool paintSprite(Paint& p);  // ship, enemies, bosses, rocks, shots, shields, power-ups, stars
bool paintUi(Paint& p);      // buttons, icons, HUD parts, title, pads, logos, posters
bool paintScene(Paint& p);   // backgrounds and the loading picture

// Small deterministic random numbers for drawings: the same seed gives the same picture.
class Rng {
  public:
    explicit Rng(unsigned seed) : s_(seed * 2654435761u + 12345u) {}
    float next() {
        s_ = s_ * 1664525u + 1013904223u;
        return (s_ >> 8) / 16777216.0f;
    }
    float range(float a, float b) { return a + (b - a) * next(); }

  private:
    unsigned s_;
};

// Maps fractional points through a polygon, for shapes given in fractions of the canvas.
std::vector<Point> shapeAt(const Paint& p, std::initializer_list<Point> uv);

}  // namespace assetgen
