// Interface pictures: menu buttons with their word, round icons, HUD parts, the title image,
// the fire-control pads, logos and the cross-promotion posters.
#include <cmath>
#include <functional>
#include <map>

#include "tools/assetgen/Painter.h"
#include "tools/assetgen/TextRenderer.h"

namespace assetgen {

namespace {

// Turns a fraction of the width into radians for the poster's hill line, where x / w * 2 * kPi
// makes one full wave across the picture.
constexpr float kPi = 3.14159265f;
const Color kWhite{1, 1, 1, 1};
const Color kShadow{0, 0, 0, 0.85f};

// A twelfth of the letter height, rounded down: 40 px text gets 3 px. Below 12 px the division
// gives 0, which would mean no outline at all, so the floor is 1.
int outlineFor(float px) { return std::max(1, static_cast<int>(px / 12)); }

// Splits "LINE ONE|LINE TWO".
std::vector<std::string> lines(const std::string& text) {
    // The result is never empty. "A|B" gives "A" and "B", a text without a bar comes back whole,
    // an empty text gives one empty line, and a bar at the end adds an empty last line.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = text.find('|', start);
        out.push_back(
            text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        // The last piece is stored before this test, so the text after the final bar is kept.
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// Layers go from back to front: the edge colour, the body, a faint shine and then the word. At h =
// 100 the corner radius is 30, the letters start at 40 px with a 3 px outline, and they shrink if
// the word is wider than w - 60.
void button(Paint& p) {
    Color col = p.color(0, 0x1f7a4a), edge = p.color(1, 0x00ff7f);
    float w = p.w(), h = p.h(), r = h * 0.3f;
    p.canvas.roundRect(1, 1, w - 1, h - 1, r, edge);
    // The body is inset 3 px from the edge shape and its radius is 3 px smaller, so the rim keeps
    // the same width around the corners.
    p.canvas.roundRectGradient(4, 4, w - 4, h - 4, r - 3, scaled(col, 1.5f), scaled(col, 0.55f));
    p.canvas.roundRect(8, 6, w - 8, h * 0.42f, r * 0.6f, Color{1, 1, 1, 0.12f});
    p.text.drawCentered(p.canvas, p.hint.text, w / 2, h / 2, static_cast<int>(h * 0.4f), kWhite,
                        w - 2 * r, outlineFor(h * 0.4f), kShadow);
}

// A round badge with a drawn glyph (glyph=pause|share|quit|close|plus) or a text.
void icon(Paint& p) {
    Color col = p.color(0, 0x20406a), edge = p.color(1, 0xffffff);
    Point c = p.at(0.5f, 0.5f);
    // Half of the shorter side less one pixel, so the badge stays round and inside a picture that
    // isn't square: 100 x 80 gives r = 39.
    float r = std::min(p.w(), p.h()) / 2 - 1;
    p.canvas.ellipse(c.x, c.y, r, r, edge);
    // Covers the middle of the first disc and leaves a ring of 14% of the radius showing as the
    // rim.
    p.canvas.ellipse(c.x, c.y, r * 0.86f, r * 0.86f, col);
    std::string g = p.hint.get("glyph");
    // s is half the glyph's extent and lw its stroke width. Both follow r, so a glyph keeps its
    // proportions at different icon sizes.
    float s = r * 0.45f, lw = r * 0.18f;
    if (g == "pause") {
        p.canvas.roundRect(c.x - s * 0.8f, c.y - s, c.x - s * 0.25f, c.y + s, lw * 0.3f, edge);
        p.canvas.roundRect(c.x + s * 0.25f, c.y - s, c.x + s * 0.8f, c.y + s, lw * 0.3f, edge);
    } else if (g == "close" || g == "quit") {
        p.canvas.line(c.x - s, c.y - s, c.x + s, c.y + s, lw, edge);
        p.canvas.line(c.x - s, c.y + s, c.x + s, c.y - s, lw, edge);
    } else if (g == "share") {
        // b is the left-hand joint that both lines share. The dots are drawn after the lines and
        // are wider than them, so they hide the line ends.
        Point a{c.x + s, c.y - s}, b{c.x - s, c.y}, d{c.x + s, c.y + s};
        p.canvas.line(a.x, a.y, b.x, b.y, lw * 0.7f, edge);
        p.canvas.line(d.x, d.y, b.x, b.y, lw * 0.7f, edge);
        for (Point q : {a, b, d}) p.canvas.ellipse(q.x, q.y, lw * 1.2f, lw * 1.2f, edge);
    } else if (g == "plus") {
        p.canvas.line(c.x - s, c.y, c.x + s, c.y, lw, edge);
        p.canvas.line(c.x, c.y - s, c.x, c.y + s, lw, edge);
    } else {
        // A missing or unlisted glyph name also ends here and shows the hint's text. The limit of
        // 1.5 r is narrower than the inner disc, which is 1.72 r across.
        p.text.drawCentered(p.canvas, p.hint.text, c.x, c.y, static_cast<int>(r), edge, r * 1.5f);
    }
}

// A vertical indicator lamp.
void pill(Paint& p) {
    Color col = p.color(0, 0x808080);
    float w = p.w(), h = p.h();
    p.canvas.roundRectGradient(1, 1, w - 1, h - 1, w * 0.35f, scaled(col, 1.4f), scaled(col, 0.6f));
    // The highlight lies left of the middle and in the upper half, over the gradient, which makes
    // the flat shape look rounded.
    p.canvas.roundRect(w * 0.25f, h * 0.1f, w * 0.45f, h * 0.5f, w * 0.1f, Color{1, 1, 1, 0.35f});
}

// Small pictures of the alternate weapons for the ammunition row (kind=homing|laser|electro|fire).
void weaponIcon(Paint& p) {
    std::string kind = p.hint.get("kind");
    Color col = p.color(0, 0xffffff);
    float w = p.w(), h = p.h();
    Point c = p.at(0.5f, 0.5f);
    // A dark, partly clear plate goes down first, so the weapon stands out on whatever the row is
    // drawn over.
    p.canvas.roundRect(1, 1, w - 1, h - 1, w * 0.2f, Color{0, 0, 0, 0.45f});
    if (kind == "homing") {
        p.canvas.roundRect(c.x - w * 0.1f, h * 0.3f, c.x + w * 0.1f, h * 0.85f, w * 0.08f, col);
        // The nose's base corners at 0.4 and 0.6 of the width meet the body's sides, which are the
        // centre plus and minus 0.1 w. Change the body's width and these points have to follow.
        p.canvas.polygon(shapeAt(p, {{0.4f, 0.3f}, {0.5f, 0.1f}, {0.6f, 0.3f}}), rgb(0xff4040));
        p.canvas.polygon(shapeAt(p, {{0.4f, 0.7f}, {0.25f, 0.9f}, {0.4f, 0.85f}}), col);
        p.canvas.polygon(shapeAt(p, {{0.6f, 0.7f}, {0.75f, 0.9f}, {0.6f, 0.85f}}), col);
    } else if (kind == "laser") {
        // The red glow comes before the white core. In the other order it would tint the core.
        p.canvas.glow(c.x, c.y, w * 0.45f, rgb(0xff3030), 1.0f);
        p.canvas.roundRect(c.x - w * 0.06f, h * 0.08f, c.x + w * 0.06f, h * 0.92f, w * 0.05f,
                           kWhite);
    } else if (kind == "electro") {
        std::vector<Point> zig = shapeAt(p, {{0.08f, 0.5f},
                                             {0.3f, 0.3f},
                                             {0.45f, 0.65f},
                                             {0.6f, 0.3f},
                                             {0.75f, 0.65f},
                                             {0.92f, 0.45f}});
        // Starts at 1 because each step joins a point to the one before it: six points make five
        // strokes.
        for (size_t i = 1; i < zig.size(); ++i)
            p.canvas.line(zig[i - 1].x, zig[i - 1].y, zig[i].x, zig[i].y, h * 0.1f, col);
    } else {
        // This branch draws "fire", and also a kind that is missing or misspelt, so a wrong name
        // shows a flame and no error.
        p.canvas.glow(c.x, c.y + h * 0.08f, w * 0.45f, rgb(0xff6000), 1.0f);
        p.canvas.ellipse(c.x, c.y + h * 0.08f, w * 0.2f, w * 0.2f, rgb(0xffe070));
    }
}

// A rounded tag with a short text (the score multipliers).
void badge(Paint& p) {
    Color col = p.color(0, 0xffb200);
    float w = p.w(), h = p.h();
    p.canvas.roundRect(1, 1, w - 1, h - 1, h * 0.3f, kWhite);
    p.canvas.roundRectGradient(3, 3, w - 3, h - 3, h * 0.25f, scaled(col, 1.3f), scaled(col, 0.6f));
    p.text.drawCentered(p.canvas, p.hint.text, w / 2, h / 2, static_cast<int>(h * 0.6f), kWhite,
                        w - 8, 2, kShadow);
}

// The menu's title image: a framed panel with the game's name over a planet's rim.
void title(Paint& p) {
    Color col = p.color(0, 0x00ff7f), glow = p.color(1, 0x3aa0ff);
    float w = p.w(), h = p.h();
    p.canvas.roundRectGradient(2, 2, w - 2, h - 2, 30, rgb(0x081830, 0.92f), rgb(0x02040c, 0.92f));
    // The planet is a circle centred far below the panel, at 1.9 h with radius 1.25 h, so just its
    // top shows, starting at 0.65 h. The y limit keeps it off the panel's bottom edge.
    p.canvas.fill(
        0, h * 0.6f, w, h,
        [&](float x, float y) {
            return std::hypot(x - w / 2, y - h * 1.9f) < h * 1.25f && y < h - 4;
        },
        [&](float, float y) {
            return mix(rgb(0x3060c0), rgb(0x101830), (y - h * 0.6f) / (h * 0.4f));
        });
    // A fixed seed gives the same sky on each run. The order of the range calls is part of the
    // picture: an added or moved call shifts the stars after it.
    Rng rng(7);
    for (int i = 0; i < 60; ++i) {
        float x = rng.range(10, w - 10), y = rng.range(10, h * 0.6f);
        p.canvas.glow(x, y, rng.range(1.5f, 3.5f), kWhite, 1.0f);
    }
    p.canvas.glow(w / 2, h * 0.38f, w * 0.45f, Color{glow.r, glow.g, glow.b, 0.35f}, 2.0f);
    std::vector<std::string> ls = lines(p.hint.text);
    float y = h * 0.3f;
    for (size_t i = 0; i < ls.size(); ++i) {
        // The first line is larger and white, the others smaller and in the main colour. At h =
        // 400 the lines sit at y = 120, 220 and 285, since the step is 1.25 times the size of the
        // line just drawn.
        float px = i == 0 ? h * 0.2f : h * 0.13f;
        p.text.drawCentered(p.canvas, ls[i], w / 2, y, static_cast<int>(px), i == 0 ? kWhite : col,
                            w - 60, 3, Color{glow.r * 0.3f, glow.g * 0.3f, glow.b * 0.4f, 1});
        y += px * 1.25f;
    }
    // Share badges in the bottom corners.
    for (float cx : {65.0f, w - 65}) {
        // The badge is laid out in fixed pixels, 65 from the side and from the bottom, and doesn't
        // scale with the title.
        p.canvas.ellipse(cx, h - 65, 40, 40, Color{1, 1, 1, 0.85f});
        p.canvas.ellipse(cx, h - 65, 34, 34, rgb(0x204070));
        p.canvas.ellipse(cx - 12, h - 65, 7, 7, kWhite);
        p.canvas.ellipse(cx + 12, h - 77, 7, 7, kWhite);
        p.canvas.ellipse(cx + 12, h - 53, 7, 7, kWhite);
        p.canvas.line(cx - 12, h - 65, cx + 12, h - 77, 3, kWhite);
        p.canvas.line(cx - 12, h - 65, cx + 12, h - 53, 3, kWhite);
    }
}

// A touch pad standing on the bottom edge: rounded top corners, the word in the middle.
void pad(Paint& p) {
    Color col = p.color(0, 0x404850), edge = p.color(1, 0xa0a8b0);
    float w = p.w(), h = p.h();
    // The shape runs 40 px past the bottom edge. Its lower corners start to curve at h + 40 - 36 =
    // h + 4, outside the picture, so the pad meets the edge with straight sides.
    p.canvas.roundRect(1, 1, w - 1, h + 40, 36, Color{edge.r, edge.g, edge.b, 0.9f});
    p.canvas.roundRectGradient(5, 5, w - 5, h + 40, 32, Color{col.r, col.g, col.b, 0.85f},
                               Color{col.r * 0.4f, col.g * 0.4f, col.b * 0.4f, 0.85f});
    if (!p.hint.text.empty())
        p.text.drawCentered(p.canvas, p.hint.text, w / 2, h * 0.5f, static_cast<int>(h * 0.26f),
                            kWhite, w - 30, 2, kShadow);
}

void solid(Paint& p) { p.canvas.clear(p.color(0, 0xffffff)); }

// Text on a transparent ground, with a soft coloured glow behind.
void logo(Paint& p) {
    Color col = p.color(0, 0xffffff), glow = p.color(1, 0x3aa0ff);
    float w = p.w(), h = p.h();
    // The dark plate comes first, the glow lights it, and the word goes on top.
    p.canvas.roundRect(0, 0, w, h, h * 0.3f, Color{0, 0, 0, 0.55f});
    p.canvas.glow(w / 2, h / 2, w * 0.45f, Color{glow.r, glow.g, glow.b, 0.6f}, 2.0f);
    p.text.drawCentered(p.canvas, p.hint.text, w / 2, h / 2, static_cast<int>(h * 0.45f), col,
                        w - 20, 3, kShadow);
}

// A poster for another game: a colour field, a few bold shapes and the game's name.
void poster(Paint& p) {
    Color a = p.color(0, 0x402080), b = p.color(1, 0x10a0c0);
    // The hint's seed tells posters apart. The circles and the hill draw from this one sequence,
    // so changing the number of circles also moves the hill.
    Rng rng(static_cast<unsigned>(p.hint.number("seed", 3)));
    float w = p.w(), h = p.h();
    p.canvas.fill(
        0, 0, w, h, [](float, float) { return true; },
        [&](float x, float y) { return mix(a, b, std::clamp((x / w + y / h) / 2, 0.0f, 1.0f)); });
    for (int i = 0; i < 8; ++i) {
        float x = rng.range(0, w), y = rng.range(h * 0.3f, h), r = rng.range(w * 0.05f, w * 0.25f);
        p.canvas.ellipse(x, y, r, r, Color{1, 1, 1, rng.range(0.06f, 0.2f)});
    }
    // Shifts the wave by up to a full turn. The hill line stays between 0.69 h and 0.81 h, so the
    // fill that starts at 0.6 h never cuts off a crest.
    float hillPhase = rng.range(0, 6.28f);
    p.canvas.fill(
        0, h * 0.6f, w, h,
        [&](float x, float y) {
            return y > h * (0.75f + 0.06f * std::sin(x / w * 2 * kPi + hillPhase));
        },
        Color{0, 0, 0, 0.45f});
    p.canvas.roundRect(6, 6, w - 6, h - 6, 24, Color{1, 1, 1, 0.0f});
    std::vector<std::string> ls = lines(p.hint.text);
    // The start depends on the height but the letter size and the step on the width: at w = 500
    // the lines are 65 px high and 80 px apart.
    float y = h * 0.22f;
    for (const std::string& l : ls) {
        p.text.drawCentered(p.canvas, l, w / 2, y, static_cast<int>(w * 0.13f), kWhite, w - 40, 4,
                            kShadow);
        y += w * 0.16f;
    }
    // In the bottom-left quarter: the overlay puts its play-now badge over the bottom right.
    p.text.drawCentered(p.canvas, "FREE GAME", w * 0.25f, h * 0.9f, static_cast<int>(w * 0.06f),
                        rgb(0xffe040), w * 0.45f, 2, kShadow);
}

}  // namespace

// Looks the hint's shape up by name and runs its painter. An unknown name returns false with
// nothing drawn, so the caller can report it. A new painter has to be entered in the table to be
// reachable.
bool paintUi(Paint& p) {
    static const std::map<std::string, std::function<void(Paint&)>> shapes = {
        {"button", button}, {"icon", icon},    {"pill", pill}, {"weapon", weaponIcon},
        {"badge", badge},   {"title", title},  {"pad", pad},   {"solid", solid},
        {"logo", logo},     {"poster", poster}};
    // The table is built once and shared by the worker threads. find leaves it unchanged, while
    // operator[] would insert an unknown name and change it under the other threads.
    auto it = shapes.find(p.hint.shape);
    if (it == shapes.end()) return false;
    it->second(p);
    return true;
}

}  // namespace assetgen
