// Full-screen pictures: the scrolling stage backgrounds and the loading picture.
#include <cmath>

#include "tools/assetgen/Painter.h"
#include "tools/assetgen/TextRenderer.h"

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

// Composites a straight-alpha drawing of another canvas over this one at (dx, dy).
void over(Canvas& dst, const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const float* s = src.pixel(x, y);
            // Besides saving work, this keeps the division by alpha below from dividing by zero.
            if (s[3] <= 0) continue;
            // The source pixel is divided by its alpha to get the plain colour back: 0.2 at alpha
            // 0.5 becomes 0.4, and the alpha is passed on as the blend strength.
            dst.blend(x + dx, y + dy, Color{s[0] / s[3], s[1] / s[3], s[2] / s[3], 1}, s[3]);
        }
}

// The order of the random draws decides the picture: adding or moving one changes every star after
// it. The margin keeps star centres away from the canvas edges.
void stars(Canvas& c, Rng& rng, int count, float margin) {
    for (int i = 0; i < count; ++i) {
        float x = rng.range(margin, c.width() - margin), y = rng.range(margin, c.height() - margin);
        // Nine in ten stars are small.
        float r = rng.next() < 0.9f ? rng.range(0.8f, 1.8f) : rng.range(2.0f, 3.2f);
        float tint = rng.next();
        // About 20% come out bluish, 10% warm and the rest white.
        Color col = tint < 0.2f ? rgb(0xa0c0ff) : tint < 0.3f ? rgb(0xffe0b0) : rgb(0xffffff);
        col.a = rng.range(0.4f, 1.0f);
        c.glow(x, y, r, col, 1.0f);
    }
}

// One tile of a stage's strip: tile=1..6 counted from the bottom. The nebula repeats with the
// strip's height, so neighbouring tiles, and the last and the first, meet without a seam.
void background(Paint& p) {
    int tile = static_cast<int>(p.hint.number("tile", 1));
    int tiles = static_cast<int>(p.hint.number("tiles", 6));
    float seed = p.hint.number("seed", 1);
    Color base = p.color(0, 0x02040c), neb = p.color(1, 0x2040a0), neb2 = p.color(2, 0x802060);
    float w = p.w(), h = p.h(), period = tiles * h;
    p.canvas.fill(
        0, 0, w, h, [](float, float) { return true; },
        [&](float x, float y) {
            // Height above the bottom of the whole strip. With h=100, y=30 in tile 2 gives 170.
            // The top of tile 1 and the bottom of tile 2 both give 100, so the pattern continues
            // across the joint.
            float gy = (tile - 1) * h + (h - y);
            // Runs through one full turn over the strip. The waves below use t only in whole
            // multiples (2, 3, 5), which makes the last tile meet the first; a factor such as 2.5
            // would leave a seam. The factors of u are free, since nothing repeats sideways.
            float t = 2 * kPi * gy / period;
            float u = x / w * 2 * kPi;
            float n1 =
                std::sin(u * 1.3f + 2.0f * std::cos(2 * t + seed)) * std::cos(3 * t + u * 0.7f);
            float n2 = std::sin(5 * t + u * 2.1f + seed * 1.7f) * std::sin(u * 0.9f + t * 2);
            float a = std::clamp(0.5f + 0.5f * n1, 0.0f, 1.0f);
            float b = std::clamp(0.5f + 0.5f * n2, 0.0f, 1.0f);
            // The powers thin out the weaker parts of the clouds: a=0.5 mixes in about 14% of the
            // first colour, a=1 the full 55%.
            Color c = mix(base, neb, 0.55f * a * a);
            c = mix(c, neb2, 0.35f * b * b * b);
            c.a = 1;
            return c;
        });
    // Each tile gets its own stars, the same on every run: seed 1 and tile 3 give 103.
    Rng rng(static_cast<unsigned>(seed * 100 + tile));
    // The count follows the area: 640 by 960 gives 341 stars.
    stars(p.canvas, rng, static_cast<int>(w * h / 1800), 3);
    // Tiles count from 1, so the default 0 draws no planet.
    if (static_cast<int>(p.hint.number("planet", 0)) == tile) {
        Color pc = p.color(3, 0xc08040);
        // Uses the generator after the stars have drawn from it, so a different star count also
        // moves the planet. Drawing it last lets it cover the stars behind it.
        float cx = w * rng.range(0.2f, 0.8f), cy = h * 0.5f, r = h * 0.3f;
        p.canvas.glow(cx, cy, r * 1.3f, Color{pc.r, pc.g, pc.b, 0.3f}, 2.0f);
        p.canvas.fill(
            cx - r, cy - r, cx + r, cy + r,
            [&](float x, float y) { return std::hypot(x - cx, y - cy) <= r; },
            [&](float x, float y) {
                // Shade by distance from a lit point up and left of the centre: 0 there, about
                // 0.31 at the centre and 0.87 at the lower right rim.
                float l = std::hypot(x - cx + r * 0.4f, y - cy + r * 0.4f) / (1.8f * r);
                // Horizontal stripes that vary the brightness between 0.7 and 1.
                float band = 0.85f + 0.15f * std::sin((y - cy) / r * 9);
                return scaled(mix(pc, Color{0.02f, 0.02f, 0.05f, 1}, std::min(1.0f, l)), band);
            });
    }
}

// The launch picture: a star field, the ship and the game's name.
void loading(Paint& p) {
    float w = p.w(), h = p.h();
    Color col = p.color(0, 0x00ff7f), glow = p.color(1, 0x3aa0ff);
    p.canvas.fill(
        0, 0, w, h, [](float, float) { return true; },
        [&](float, float y) { return mix(rgb(0x061028), rgb(0x010208), y / h); });
    p.canvas.glow(w * 0.5f, h * 0.42f, w * 0.7f, Color{glow.r, glow.g, glow.b, 0.35f}, 2.0f);
    Rng rng(11);
    stars(p.canvas, rng, 420, 2);
    // The ship gets a canvas of its own, because a drawing scales itself to its canvas. It is laid
    // over the background afterwards.
    Canvas shipCanvas(static_cast<int>(w * 0.36f), static_cast<int>(w * 0.32f));
    Hint shipHint = parseHint("ship #3aa0ff #e8f0ff #ffc040 wings=both bank=0");
    // Paint holds references, so the canvas and the hint must be named variables that outlive it.
    Paint sp{shipCanvas, shipHint, p.text};
    paintSprite(sp);
    over(p.canvas, shipCanvas, static_cast<int>((w - shipCanvas.width()) / 2),
         static_cast<int>(h * 0.5f));
    std::vector<std::string> ls;
    std::size_t start = 0;
    // Splits the text at '|'. Text without a bar gives one line, and empty text gives one empty
    // line, so ls is never empty.
    while (true) {
        std::size_t bar = p.hint.text.find('|', start);
        ls.push_back(
            p.hint.text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    float y = h * 0.25f;
    for (size_t i = 0; i < ls.size(); ++i) {
        // The first line is the larger one: at width 640 it gets 76 pixels, the others 51.
        int px = static_cast<int>(i == 0 ? w * 0.12f : w * 0.08f);
        p.text.drawCentered(p.canvas, ls[i], w / 2, y, px, i == 0 ? Color{1, 1, 1, 1} : col, w - 60,
                            4, Color{0.02f, 0.05f, 0.15f, 1});
        y += px * 1.3f;
    }
    p.text.drawCentered(p.canvas, "LOADING...", w / 2, h * 0.88f, static_cast<int>(w * 0.045f), col,
                        w, 2, Color{0, 0, 0, 1});
}

}  // namespace

// False tells paint that the shape is not a scene; as this is the last family asked, the shape is
// then unknown.
bool paintScene(Paint& p) {
    if (p.hint.shape == "background") {
        background(p);
        return true;
    }
    if (p.hint.shape == "loading") {
        loading(p);
        return true;
    }
    return false;
}

}  // namespace assetgen
