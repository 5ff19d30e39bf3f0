#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};

Color rgb(unsigned hex, float alpha = 1.0f);
Color mix(const Color& a, const Color& b, float t);
Color scaled(const Color& c, float k);  // brightness, alpha kept

struct Point {
    float x, y;
};

// An RGBA picture in premultiplied floats; (0, 0) is the top-left pixel and pixel centres sit
// at half-integers. Shapes are tested at 4 x 4 points per pixel, which is enough anti-aliasing
// for sprites that are shown near their own size.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }

    // Composites colour c with coverage k (0..1) over pixel (x, y).
    void blend(int x, int y, const Color& c, float k);
    // Adds light: the colour times k is added, and alpha grows by the same amount.
    void add(int x, int y, const Color& c, float k);
    void clear(const Color& c);

    // Fills where inside(x, y) holds, with colour shade(x, y); both take canvas coordinates.
    template <class Inside, class Shade>
    void fill(float x0, float y0, float x1, float y1, Inside inside, Shade shade);
    template <class Inside>
    void fill(float x0, float y0, float x1, float y1, Inside inside, const Color& c) {
        fill(x0, y0, x1, y1, inside, [&](float, float) { return c; });
    }

    void polygon(const std::vector<Point>& pts, const Color& c);
    void ellipse(float cx, float cy, float rx, float ry, const Color& c);
    void ring(float cx, float cy, float r, float thickness, const Color& c);
    void roundRect(float x0, float y0, float x1, float y1, float radius, const Color& c);
    // A vertical gradient inside a rounded rectangle, top colour to bottom colour.
    void roundRectGradient(float x0, float y0, float x1, float y1, float radius, const Color& top,
                           const Color& bottom);
    // A soft round light: brightness falls as (1 - d / r)^power.
    void glow(float cx, float cy, float r, const Color& c, float power = 2.0f);
    void line(float x0, float y0, float x1, float y1, float width, const Color& c);

    // Straight-alpha 8-bit RGBA rows, top row first.
    std::vector<uint8_t> rgba8() const;
    // Copies another canvas in at (dx, dy), straight over.
    void paste(const Canvas& src, int dx, int dy);
    void flipHorizontally();
    void flipVertically();

    const float* pixel(int x, int y) const { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }

  private:
    int w_, h_;
    std::vector<float> px_;  // premultiplied r, g, b, a
};

bool insidePolygon(const std::vector<Point>& pts, float x, float y);

template <class Inside, class Shade>
void Canvas::fill(float x0, float y0, float x1, float y1, Inside inside, Shade shade) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + 0.125f + 0.25f * sx, y + 0.125f + 0.25f * sy)) ++hits;
            if (hits) blend(x, y, shade(x + 0.5f, y + 0.5f), hits / 16.0f);
        }
    }
}

}  // namespace assetgen
