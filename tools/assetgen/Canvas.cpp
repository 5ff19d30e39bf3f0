/*
 * Draws anti-aliased shapes into a float picture and converts it to 8-bit pixels. Most shapes
 * supply a bounding box and an inside test to fill(), which turns the share of sample points hit
 * into a coverage for blend(); glow() goes through add() instead. Colours arrive with straight
 * alpha, are multiplied by it when stored, and are divided by it again in rgba8(). Drawing is
 * clipped to the canvas, so shapes may hang over its edges.
 */
#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives red 1, green 128 / 255 and blue 0.
Color rgb(unsigned hex, float alpha) {
    return Color{((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f,
                 alpha};
}

// t is not clamped, so values outside 0..1 go beyond the two colours. Alpha is mixed too.
Color mix(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

Color scaled(const Color& c, float k) {
    return Color{std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

Canvas::Canvas(int width, int height)
    : w_(width), h_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

void Canvas::blend(int x, int y, const Color& c, float k) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    // Colour alpha and coverage multiply into one opacity. White at half coverage over an empty
    // pixel stores 0.5 in all four channels.
    float a = std::clamp(c.a * k, 0.0f, 1.0f);
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

void Canvas::add(int x, int y, const Color& c, float k) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = std::clamp(c.a * k, 0.0f, 1.0f);
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    // Alpha must grow first because it caps the colours below. No channel may exceed alpha, or the
    // division in rgba8() would give more than 1.
    p[3] = std::min(1.0f, p[3] + a);
    p[0] = std::min(p[3], p[0] + c.r * a);
    p[1] = std::min(p[3], p[1] + c.g * a);
    p[2] = std::min(p[3], p[2] + c.b * a);
}

void Canvas::clear(const Color& c) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = c.r * c.a;
        px_[i + 1] = c.g * c.a;
        px_[i + 2] = c.b * c.a;
        px_[i + 3] = c.a;
    }
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside, so
// overlapping parts of a self-crossing outline can be holes. Starting j at the last point closes
// the outline.
bool insidePolygon(const std::vector<Point>& pts, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Point& a = pts[i];
        const Point& b = pts[j];
        // The first test skips horizontal edges, so the division never meets zero, and it counts a
        // vertex shared by two edges consistently.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

void Canvas::polygon(const std::vector<Point>& pts, const Color& c) {
    if (pts.size() < 3) return;
    // The bounding box only limits which pixels fill() has to test.
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    fill(
        x0, y0, x1, y1, [&](float x, float y) { return insidePolygon(pts, x, y); }, c);
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, const Color& c) {
    if (rx <= 0 || ry <= 0) return;
    fill(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [&](float x, float y) {
            float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        },
        c);
}

void Canvas::ring(float cx, float cy, float r, float thickness, const Color& c) {
    // The thickness extends inward from r; when it equals r the ring is a full disc.
    float ri = r - thickness;
    fill(
        cx - r, cy - r, cx + r, cy + r,
        [&](float x, float y) {
            float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 <= r * r && d2 >= ri * ri;
        },
        c);
}

namespace {
bool insideRoundRect(float x0, float y0, float x1, float y1, float r, float x, float y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    // Finds the nearest point of the rectangle shrunk by r. Away from the corners the point
    // differs along one axis at most, so only corners are rounded. r must be no more than half the
    // shorter side, since clamp needs its bounds in order.
    float cx = std::clamp(x, x0 + r, x1 - r);
    float cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
}  // namespace

void Canvas::roundRect(float x0, float y0, float x1, float y1, float radius, const Color& c) {
    fill(
        x0, y0, x1, y1,
        [&](float x, float y) { return insideRoundRect(x0, y0, x1, y1, radius, x, y); }, c);
}

void Canvas::roundRectGradient(float x0, float y0, float x1, float y1, float radius,
                               const Color& top, const Color& bottom) {
    fill(
        x0, y0, x1, y1,
        [&](float x, float y) { return insideRoundRect(x0, y0, x1, y1, radius, x, y); },
        [&](float, float y) { return mix(top, bottom, (y - y0) / std::max(1.0f, y1 - y0)); });
}

void Canvas::glow(float cx, float cy, float r, const Color& c, float power) {
    int ix0 = std::max(0, static_cast<int>(cx - r)),
        ix1 = std::min(w_ - 1, static_cast<int>(cx + r));
    int iy0 = std::max(0, static_cast<int>(cy - r)),
        iy1 = std::min(h_ - 1, static_cast<int>(cy + r));
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            // One sample at the pixel centre is enough, as the light fades to nothing at the rim.
            // Halfway out with power 2 the strength is 0.25.
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            if (d < 1) add(x, y, c, std::pow(1 - d, power));
        }
    }
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, const Color& c) {
    float dx = x1 - x0, dy = y1 - y0;
    float len = std::hypot(dx, dy);
    if (len <= 0) return;
    // Half the width, at right angles to the line: a horizontal line of width 4 is offset by 2 up
    // and down. The quad's ends are flat and stop exactly at the end points.
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

std::vector<uint8_t> Canvas::rgba8() const {
    std::vector<uint8_t> out(static_cast<size_t>(w_) * h_ * 4);
    for (size_t i = 0; i < px_.size(); i += 4) {
        float a = px_[i + 3];
        auto byte = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        // A fully transparent pixel has no colour to recover, and dividing by its alpha would
        // fail.
        if (a <= 0) {
            out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
            continue;
        }
        // Undoes the premultiplication: red 0.25 at alpha 0.5 is stored as 128 with alpha 128.
        out[i] = byte(px_[i] / a);
        out[i + 1] = byte(px_[i + 1] / a);
        out[i + 2] = byte(px_[i + 2] / a);
        out[i + 3] = byte(a);
    }
    return out;
}

void Canvas::paste(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= h_) continue;
        for (int x = 0; x < src.w_; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= w_) continue;
            const float* s = src.pixel(x, y);
            float* d = &px_[(static_cast<size_t>(ty) * w_ + tx) * 4];
            // All four channels are replaced, so transparent source pixels erase what was there.
            for (int k = 0; k < 4; ++k) d[k] = s[k];
        }
    }
}

// Swaps whole pixels, channel by channel, up to half the width. Going further would swap them
// back; an odd middle column stays put.
void Canvas::flipHorizontally() {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_ / 2; ++x)
            for (int k = 0; k < 4; ++k)
                std::swap(px_[(static_cast<size_t>(y) * w_ + x) * 4 + k],
                          px_[(static_cast<size_t>(y) * w_ + (w_ - 1 - x)) * 4 + k]);
}

// Rows are swapped as runs of w_ * 4 floats, with the middle row of an odd height left alone.
void Canvas::flipVertically() {
    for (int y = 0; y < h_ / 2; ++y)
        for (int x = 0; x < w_ * 4; ++x)
            std::swap(px_[static_cast<size_t>(y) * w_ * 4 + x],
                      px_[static_cast<size_t>(h_ - 1 - y) * w_ * 4 + x]);
}

}  // namespace assetgen
