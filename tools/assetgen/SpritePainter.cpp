// Game-object sprites: the player's ship, the enemies and bosses, rocks, shots, shields,
// power-ups and stars. Ships that fly up point up; enemies point down; shots that turn with
// their velocity point to the right (+x), the zero rotation of the game's sprites.
#include <cmath>
#include <functional>
#include <map>

#include "tools/assetgen/Painter.h"
#include "tools/assetgen/TextRenderer.h"

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const Color kWhite{1, 1, 1, 1};
const Color kDark{0.05f, 0.06f, 0.1f, 1};

// The animation phase 0..1 of frame k of n ("anim=k/n"), 0 when the hint has none.
float phase(const Hint& h) {
    std::string a = h.get("anim");
    std::size_t slash = a.find('/');
    if (slash == std::string::npos) return 0;
    // k counts from 1: anim=1/4 gives 0, 2/4 gives 0.33 and 4/4 gives 1. strtof stops at the slash
    // when it reads k. The result stays within 0..1 only for k in 1..n.
    float k = std::strtof(a.c_str(), nullptr), n = std::strtof(a.c_str() + slash + 1, nullptr);
    // A single-frame animation, or an n that does not parse, yields 0 instead of a division by
    // zero.
    return n > 1 ? (k - 1) / (n - 1) : 0;
}

// The player's ship, nose up. wings=both|left|right|none adds the gun pods of the bonus weapon
// at a third of the width from the centre; bank=0..3 rolls the ship to the left.
void ship(Paint& p) {
    // The parts go on from back to front: engine glow, gun pods, wings, fuselage, cockpit. A later
    // shape covers an earlier one, so the order decides what is seen.
    Canvas& c = p.canvas;
    Color body = p.color(0, 0x3aa0ff), trim = p.color(1, 0xe8f0ff), pod = p.color(2, 0xffc040);
    float bank = p.hint.number("bank", 0);
    std::string wings = p.hint.get("wings", "none");
    // At bank 3 the factor is 0.73, so a wing corner at u = 0.08 moves in to 0.5 - 0.42 * 0.73 =
    // 0.19.
    float sx = 1 - 0.09f * bank;  // the rolled ship looks narrower
    // X squeezes towards the centre line and leaves u = 0.5 in place; S does the same for a list
    // of outline points. A new part away from the centre has to go through one of them, or it
    // would not follow the narrowed hull in a roll.
    auto X = [&](float u) { return 0.5f + (u - 0.5f) * sx; };
    auto S = [&](std::initializer_list<Point> uv) {
        std::vector<Point> out;
        for (const Point& q : uv) out.push_back(p.at(X(q.x), q.y));
        return out;
    };
    c.glow(p.w() * 0.5f, p.h() * 0.9f, p.w() * 0.16f, rgb(0xff9a30, 0.9f), 1.5f);
    c.glow(p.w() * 0.5f, p.h() * 0.88f, p.w() * 0.07f, rgb(0xfff0c0), 1.0f);
    // A value other than both, left or right draws no pods, just as none does.
    bool left = wings == "both" || wings == "left";
    bool right = wings == "both" || wings == "right";
    for (int side = -1; side <= 1; side += 2) {
        if ((side < 0 && !left) || (side > 0 && !right)) continue;
        float u = 0.5f + side * 0.35f;
        // The strut from the hull goes on before the pod, so the pod hides its outer end.
        c.polygon(
            S({{0.5f + side * 0.12f, 0.62f}, {u, 0.58f}, {u, 0.68f}, {0.5f + side * 0.12f, 0.74f}}),
            scaled(pod, 0.7f));
        // For the left pod u is 0.5 - 0.35 = 0.15, so without a roll it spans 0.095 to 0.205 of
        // the width.
        auto a = p.at(X(u - 0.055f), 0.40f), b = p.at(X(u + 0.055f), 0.86f);
        c.roundRectGradient(a.x, a.y, b.x, b.y, p.w() * 0.03f, pod, scaled(pod, 0.55f));
        auto g = p.at(X(u), 0.3f), g2 = p.at(X(u), 0.45f);
        c.line(g.x, g.y, g2.x, g2.y, p.w() * 0.025f, trim);
    }
    // Delta wings; the lower wing of the roll is in shadow.
    Color lw = scaled(body, 0.75f + 0.08f * bank), rw = scaled(body, 0.75f - 0.1f * bank);
    // From bank 0 to bank 3 the left wing brightens from 0.75 to 0.99 of the body colour, and the
    // right one darkens from 0.75 to 0.45.
    c.polygon(S({{0.5f, 0.32f}, {0.08f, 0.74f}, {0.1f, 0.82f}, {0.5f, 0.74f}}), lw);
    c.polygon(S({{0.5f, 0.32f}, {0.92f, 0.74f}, {0.9f, 0.82f}, {0.5f, 0.74f}}), rw);
    c.polygon(S({{0.1f, 0.74f}, {0.2f, 0.76f}, {0.1f, 0.82f}}), trim);
    c.polygon(S({{0.9f, 0.74f}, {0.8f, 0.76f}, {0.9f, 0.82f}}), trim);
    // Fuselage with a light left flank.
    c.polygon(S({{0.5f, 0.02f},
                 {0.59f, 0.3f},
                 {0.61f, 0.82f},
                 {0.5f, 0.92f},
                 {0.39f, 0.82f},
                 {0.41f, 0.3f}}),
              body);
    c.polygon(S({{0.5f, 0.04f}, {0.44f, 0.32f}, {0.43f, 0.8f}, {0.5f, 0.88f}}), scaled(body, 1.3f));
    c.polygon(S({{0.4f, 0.8f}, {0.6f, 0.8f}, {0.56f, 0.9f}, {0.44f, 0.9f}}), kDark);
    // The cockpit slides with the roll: at bank 3 dx is -0.105, which puts its centre at u =
    // 0.395, and X then brings it to about 0.42.
    float dx = -0.035f * bank;
    Point ck = p.at(X(0.5f + dx), 0.34f);
    c.ellipse(ck.x, ck.y, p.w() * 0.045f * sx, p.h() * 0.1f, rgb(0x103050));
    c.ellipse(ck.x - p.w() * 0.012f, ck.y - p.h() * 0.03f, p.w() * 0.02f, p.h() * 0.05f,
              rgb(0x9ff0ff, 0.9f));
}

// Sets up the halo and trim that the heavy ("big") variants of a kind carry.
void heavyHalo(Paint& p, const Color& accent) {
    // Call this before the hull is drawn, so that the hull covers the middle and the light shows
    // around it. Only the presence of the hint counts here; its value is not read.
    if (!p.hint.has("big")) return;
    p.canvas.glow(p.w() / 2, p.h() / 2, std::min(p.w(), p.h()) * 0.55f,
                  Color{accent.r, accent.g, accent.b, 0.35f}, 1.5f);
}

// Puts two studs and a crossbar on top of the finished hull, so it has to be the last step of a
// kind. The places are fixed fractions of the frame whatever the hull looks like, and the studs
// stay round because both radii come from the width.
void heavyTrim(Paint& p, const Color& accent) {
    if (!p.hint.has("big")) return;
    for (float u : {0.3f, 0.7f}) {
        Point q = p.at(u, 0.45f);
        p.canvas.ellipse(q.x, q.y, p.w() * 0.05f, p.w() * 0.05f, accent);
        p.canvas.ellipse(q.x, q.y, p.w() * 0.025f, p.w() * 0.025f, kDark);
    }
    Point a = p.at(0.2f, 0.3f), b = p.at(0.8f, 0.3f);
    p.canvas.line(a.x, a.y, b.x, b.y, p.h() * 0.03f, accent);
}

// Engine lights at the top (the rear of a ship flying down), brighter as the phase rises.
void rearLights(Paint& p, std::initializer_list<float> us, float v, float t) {
    // From phase 0 to 1 the radius grows from 0.1 to 0.15 of the width and the opacity from 0.7 to
    // 1. The callers paint the hull afterwards, which covers the part of the light that falls on
    // it.
    for (float u : us) {
        Point q = p.at(u, v);
        p.canvas.glow(q.x, q.y, p.w() * (0.1f + 0.05f * t), rgb(0xffa040, 0.7f + 0.3f * t), 1.5f);
    }
}

// Shows the pattern that the kinds down to saucer follow: read the phase, lay the heavy halo,
// paint the hull from back to front, finish with the heavy trim. The nose points down, so it has
// the largest v. The outline is mirrored about u = 0.5: the point at 0.64 has its partner at 0.36,
// and moving one without the other makes the ship lopsided.
void fighter(Paint& p) {
    float t = phase(p.hint);
    Color body = p.color(0, 0xff4040), acc = p.color(1, 0xffd0d0);
    heavyHalo(p, acc);
    rearLights(p, {0.35f, 0.65f}, 0.08f, t);
    p.canvas.polygon(shapeAt(p, {{0.5f, 0.97f},
                                 {0.64f, 0.48f},
                                 {0.97f, 0.22f},
                                 {0.72f, 0.06f},
                                 {0.5f, 0.2f},
                                 {0.28f, 0.06f},
                                 {0.03f, 0.22f},
                                 {0.36f, 0.48f}}),
                     body);
    p.canvas.polygon(shapeAt(p, {{0.5f, 0.9f}, {0.58f, 0.5f}, {0.5f, 0.26f}, {0.42f, 0.5f}}),
                     scaled(body, 0.6f));
    Point ck = p.at(0.5f, 0.58f);
    p.canvas.ellipse(ck.x, ck.y, p.w() * 0.06f, p.h() * 0.12f, acc);
    heavyTrim(p, acc);
}

void bug(Paint& p) {
    float t = phase(p.hint);
    Color body = p.color(0, 0xff9a30), acc = p.color(1, 0xfff0a0);
    heavyHalo(p, acc);
    // s is -1 for the left side and 1 for the right, so one set of offsets serves both; manta and
    // crab mirror their parts the same way.
    for (int s = -1; s <= 1; s += 2) {  // flapping wings
        Point q = p.at(0.5f + s * 0.26f, 0.4f);
        // Over the phase the half height of a wing goes from 0.12 to 0.28 of the frame. The wings
        // are translucent and lie under the body, which hides their inner ends. Offset 0.26 plus
        // half width 0.22 puts the tip 0.48 from the middle, just inside the frame.
        p.canvas.ellipse(q.x, q.y, p.w() * 0.22f, p.h() * (0.12f + 0.16f * t),
                         Color{acc.r, acc.g, acc.b, 0.55f});
        Point m = p.at(0.5f + s * 0.1f, 0.88f), m2 = p.at(0.5f + s * 0.2f, 0.99f);
        p.canvas.line(m.x, m.y, m2.x, m2.y, p.w() * 0.05f, scaled(body, 0.6f));
    }
    Point b = p.at(0.5f, 0.45f);
    p.canvas.ellipse(b.x, b.y, p.w() * 0.2f, p.h() * 0.4f, body);
    for (float v : {0.3f, 0.45f, 0.6f}) {
        Point a = p.at(0.33f, v), e = p.at(0.67f, v);
        p.canvas.line(a.x, a.y, e.x, e.y, p.h() * 0.025f, scaled(body, 0.6f));
    }
    for (int s = -1; s <= 1; s += 2) {
        Point e = p.at(0.5f + s * 0.08f, 0.78f);
        p.canvas.ellipse(e.x, e.y, p.w() * 0.05f, p.w() * 0.05f, rgb(0xff2020));
    }
    heavyTrim(p, acc);
}

void manta(Paint& p) {
    float t = phase(p.hint);
    Color body = p.color(0, 0xffe040), acc = p.color(1, 0x804000);
    heavyHalo(p, body);
    // A larger v is lower on the sprite, so the tips sink from 0.25 to 0.37 as the phase rises.
    // Only the two outermost points of the outline use it; the rest of the hull stays still.
    float tip = 0.25f + 0.12f * t;  // wing tips rise and fall
    p.canvas.polygon(shapeAt(p, {{0.5f, 0.1f},
                                 {0.8f, 0.3f},
                                 {1.0f, tip},
                                 {0.85f, 0.7f},
                                 {0.6f, 0.65f},
                                 {0.5f, 0.95f},
                                 {0.4f, 0.65f},
                                 {0.15f, 0.7f},
                                 {0.0f, tip},
                                 {0.2f, 0.3f}}),
                     body);
    p.canvas.polygon(shapeAt(p, {{0.5f, 0.2f}, {0.62f, 0.45f}, {0.5f, 0.85f}, {0.38f, 0.45f}}),
                     scaled(body, 0.7f));
    for (int s = -1; s <= 1; s += 2) {
        Point e = p.at(0.5f + s * 0.16f, 0.5f);
        p.canvas.glow(e.x, e.y, p.w() * 0.07f, rgb(0x40ffff), 1.0f);
    }
    p.canvas.line(p.w() * 0.2f, p.h() * 0.32f, p.w() * 0.8f, p.h() * 0.32f, p.h() * 0.02f, acc);
    heavyTrim(p, rgb(0xffffff));
}

void crab(Paint& p) {
    float t = phase(p.hint);
    Color body = p.color(0, 0xa0ff40), acc = p.color(1, 0x305010);
    heavyHalo(p, body);
    for (int s = -1; s <= 1; s += 2) {  // claws open with the phase
        // At phase 0 the two pincer tips sit 0.24 and 0.22 of the width from the centre line, at
        // phase 1 they sit 0.14 and 0.32 from it, so the gap between them grows from 0.02 to 0.18.
        float open = 0.06f + 0.1f * t;
        p.canvas.polygon(shapeAt(p, {{0.5f + s * 0.3f, 0.5f},
                                     {0.5f + s * 0.46f, 0.7f},
                                     {0.5f + s * (0.3f - open), 0.98f},
                                     {0.5f + s * 0.36f, 0.72f}}),
                         scaled(body, 0.8f));
        p.canvas.polygon(shapeAt(p, {{0.5f + s * 0.3f, 0.5f},
                                     {0.5f + s * 0.2f, 0.7f},
                                     {0.5f + s * (0.16f + open), 0.95f},
                                     {0.5f + s * 0.32f, 0.7f}}),
                         scaled(body, 0.6f));
    }
    Point b = p.at(0.5f, 0.45f);
    p.canvas.ellipse(b.x, b.y, p.w() * 0.34f, p.h() * 0.3f, body);
    p.canvas.ellipse(b.x, b.y - p.h() * 0.06f, p.w() * 0.24f, p.h() * 0.14f, scaled(body, 1.3f));
    for (int s = -1; s <= 1; s += 2) {
        Point e = p.at(0.5f + s * 0.12f, 0.6f);
        p.canvas.ellipse(e.x, e.y, p.w() * 0.05f, p.w() * 0.05f, acc);
    }
    heavyTrim(p, rgb(0xffffff));
}

void drone(Paint& p) {
    float t = phase(p.hint);
    Color body = p.color(0, 0x40e0ff), acc = p.color(1, 0xffffff);
    heavyHalo(p, body);
    Point c = p.at(0.5f, 0.5f);
    // The smaller side sets r, so the drone stays round and fits a frame that is not square.
    float r = std::min(p.w(), p.h()) * 0.5f;
    for (int k = 0; k < 4; ++k) {
        // At phase 0 the arms stand at 45, 135, 225 and 315 degrees, an X; at phase 1 they have
        // turned by 45 degrees into a plus. Four equal arms look alike again after 90 degrees, so
        // the phase covers half a repeat.
        float a = kPi / 4 + k * kPi / 2 + t * kPi / 4;
        p.canvas.line(c.x, c.y, c.x + std::cos(a) * r * 0.95f, c.y + std::sin(a) * r * 0.95f,
                      r * 0.16f, scaled(body, 0.6f));
    }
    p.canvas.ellipse(c.x, c.y, r * 0.6f, r * 0.6f, body);
    p.canvas.ring(c.x, c.y, r * 0.6f, r * 0.08f, scaled(body, 0.5f));
    p.canvas.ellipse(c.x, c.y, r * 0.26f, r * 0.26f, kDark);
    // The radius grows from about 0.17 r to 0.29 r, so late in the phase the light spills over the
    // dark disc of 0.26 r behind it.
    p.canvas.glow(c.x, c.y, r * 0.24f * (0.7f + 0.5f * t), acc, 1.0f);
    heavyTrim(p, acc);
}

void swept(Paint& p) {
    float t = phase(p.hint);
    Color body = p.color(0, 0x4070ff), acc = p.color(1, 0xc0d0ff);
    heavyHalo(p, acc);
    rearLights(p, {0.5f}, 0.1f, t);
    // The point at 0.5, 0.5 cuts a deep notch between the wings, and the lighter centre piece
    // drawn next bridges it up to v = 0.1. The rear light sits at that height too, but is painted
    // earlier and so shines from behind the piece.
    p.canvas.polygon(shapeAt(p, {{0.5f, 0.98f},
                                 {1.0f, 0.05f},
                                 {0.8f, 0.1f},
                                 {0.5f, 0.5f},
                                 {0.2f, 0.1f},
                                 {0.0f, 0.05f}}),
                     body);
    p.canvas.polygon(shapeAt(p, {{0.5f, 0.85f}, {0.58f, 0.3f}, {0.5f, 0.1f}, {0.42f, 0.3f}}),
                     scaled(body, 1.3f));
    Point ck = p.at(0.5f, 0.5f);
    p.canvas.ellipse(ck.x, ck.y, p.w() * 0.05f, p.h() * 0.1f, acc);
    heavyTrim(p, acc);
}

void flatShip(Paint& p) {  // wide and low
    float t = phase(p.hint);
    Color body = p.color(0, 0xff40c0), acc = p.color(1, 0xffe0f8);
    heavyHalo(p, acc);
    // The bar takes the whole width between v = 0.25 and 0.8. The block drawn over it has only the
    // middle 0.4 of the width but is taller, from 0.05 to 0.95, so it stands out above and below.
    p.canvas.roundRectGradient(0, p.h() * 0.25f, p.w(), p.h() * 0.8f, p.h() * 0.25f,
                               scaled(body, 1.2f), scaled(body, 0.6f));
    p.canvas.roundRect(p.w() * 0.3f, p.h() * 0.05f, p.w() * 0.7f, p.h() * 0.95f, p.h() * 0.2f,
                       body);
    for (int k = 0; k < 5; ++k) {
        float u = 0.1f + 0.2f * k;
        bool on = static_cast<int>(t * 4 + 0.5f) == (k < 3 ? k : 4 - k) * 2 / 2;
        Point q = p.at(u, 0.55f);
        p.canvas.ellipse(q.x, q.y, p.h() * 0.07f, p.h() * 0.07f, on ? acc : scaled(body, 0.5f));
    }
    heavyTrim(p, acc);
}

void saucer(Paint& p) {
    float t = phase(p.hint);
    Color body = p.color(0, 0x40e060), acc = p.color(1, 0xc0ffd0);
    heavyHalo(p, acc);
    Point c = p.at(0.5f, 0.55f);
    // The dome goes on before the disc: it reaches from v = 0.12 to 0.68, and the disc, whose top
    // is at 0.33, hides its lower part and leaves a cap.
    p.canvas.ellipse(c.x, c.y - p.h() * 0.15f, p.w() * 0.22f, p.h() * 0.28f, rgb(0x80e0ff, 0.85f));
    p.canvas.ellipse(c.x, c.y, p.w() * 0.5f, p.h() * 0.22f, body);
    p.canvas.ellipse(c.x, c.y - p.h() * 0.05f, p.w() * 0.4f, p.h() * 0.1f, scaled(body, 1.35f));
    for (int k = 0; k < 6; ++k) {
        // The lamps ride round the rim as seen nearly from the side, spread over 0.4 of the width
        // but only 0.04 of the height. Over the phase each moves by 60 degrees, to the place of
        // the next one, so phase 1 shows the same picture as phase 0.
        float a = (k / 6.0f + t / 6.0f) * 2 * kPi;
        float x = c.x + std::cos(a) * p.w() * 0.4f;
        float y = c.y + p.h() * 0.08f + std::sin(a) * p.h() * 0.04f;
        // A negative sine is the far side of the rim, higher up on the sprite. Lamps there are
        // left out, except those close to the left and right ends.
        if (std::sin(a) > -0.2f) p.canvas.glow(x, y, p.w() * 0.07f, rgb(0xffff60), 1.0f);
    }
    heavyTrim(p, acc);
}

void orbShip(Paint& p) {  // a floating eye
    float t = phase(p.hint);
    Color body = p.color(0, 0xb050ff), acc = p.color(1, 0xffffff);
    Point c = p.at(0.5f, 0.5f);
    float r = std::min(p.w(), p.h()) * 0.48f;
    // This kind brings its own halo and ignores the "big" hint.
    p.canvas.glow(c.x, c.y, r * 1.05f, Color{body.r, body.g, body.b, 0.6f}, 2.0f);
    // fill gets a box in pixels, a test that picks the points to paint, and a function that gives
    // the colour at a point.
    p.canvas.fill(
        c.x - r, c.y - r, c.x + r, c.y + r,
        [&](float x, float y) { return std::hypot(x - c.x, y - c.y) <= r * 0.85f; },
        [&](float x, float y) {
            // The distance is measured from a highlight 0.3 r left of and 0.3 r above the centre,
            // which makes the disc look like a ball. The far rim lies 0.85 r + 0.42 r = 1.27 r
            // from it, so d ends near 0.8.
            float d = std::hypot(x - c.x + r * 0.3f, y - c.y + r * 0.3f) / (1.6f * r);
            return mix(scaled(body, 1.5f), scaled(body, 0.35f), std::min(1.0f, d));
        });
    // The eye moves from left to right: the offset runs from -0.3 r to 0.3 r. With its half width
    // of 0.36 r the white reaches 0.66 r at most, inside the ball of 0.85 r.
    float ix = c.x + (t - 0.5f) * r * 0.6f;
    p.canvas.ellipse(ix, c.y + r * 0.15f, r * 0.36f, r * 0.3f, acc);
    p.canvas.ellipse(ix, c.y + r * 0.18f, r * 0.16f, r * 0.16f, rgb(0xff2040));
    p.canvas.ellipse(ix, c.y + r * 0.18f, r * 0.07f, r * 0.07f, kDark);
}

// Reads neither "anim" nor "big", so it looks the same in each frame and has no heavy variant.
void spiky(Paint& p) {
    Color body = p.color(0, 0xff9020), acc = p.color(1, 0xffe080);
    Point c = p.at(0.5f, 0.5f);
    float r = std::min(p.w(), p.h()) * 0.5f;
    std::vector<Point> star;
    for (int k = 0; k < 24; ++k) {
        float a = k * kPi / 12;
        // Even k give tips and odd k give valleys, so 24 points in steps of 15 degrees make 12
        // spikes. The disc drawn over the star has the radius of the valleys, 0.62 r, so only the
        // spikes stick out.
        float rr = (k % 2 ? 0.62f : 0.98f) * r;
        star.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    p.canvas.polygon(star, scaled(body, 0.7f));
    p.canvas.ellipse(c.x, c.y, r * 0.62f, r * 0.62f, body);
    p.canvas.ellipse(c.x - r * 0.18f, c.y - r * 0.18f, r * 0.22f, r * 0.22f, acc);
}

// The four bosses, each in its own outline (style=1..4).
void boss(Paint& p) {
    // The cast drops a fraction. The last branch below serves style 4 and also takes a number that
    // is not 1, 2 or 3.
    int style = static_cast<int>(p.hint.number("style", 1));
    Color body = p.color(0, 0x909aa8), acc = p.color(1, 0xff4020), light = p.color(2, 0x60f0ff);
    Canvas& c = p.canvas;
    // r is a fraction of the frame width, not a number of pixels.
    auto lightAt = [&](float u, float v, float r) {
        Point q = p.at(u, v);
        c.glow(q.x, q.y, p.w() * r, light, 1.2f);
    };
    // Paints a barrel centred on u, wu of the width wide, from v0 down to v1, with a glow in the
    // accent colour at the muzzle. Bosses face down, so v1 has to be the larger of the two.
    auto cannon = [&](float u, float v0, float v1, float wu) {
        Point a = p.at(u - wu / 2, v0), b = p.at(u + wu / 2, v1);
        c.roundRectGradient(a.x, a.y, b.x, b.y, p.w() * wu * 0.3f, scaled(body, 0.8f),
                            scaled(body, 0.4f));
        Point m = p.at(u, v1);
        c.glow(m.x, m.y, p.w() * wu, acc, 1.5f);
    };
    if (style == 1) {  // a wide armoured saucer
        // The barrels come before the hull here. The saucer reaches down to v = 0.75 in the middle
        // and hides their upper ends, so they seem to come out from under it.
        cannon(0.3f, 0.6f, 0.95f, 0.06f);
        cannon(0.7f, 0.6f, 0.95f, 0.06f);
        cannon(0.5f, 0.6f, 0.98f, 0.08f);
        Point m = p.at(0.5f, 0.45f);
        c.ellipse(m.x, m.y, p.w() * 0.5f, p.h() * 0.3f, scaled(body, 0.7f));
        c.ellipse(m.x, m.y - p.h() * 0.05f, p.w() * 0.44f, p.h() * 0.2f, body);
        c.ellipse(m.x, m.y - p.h() * 0.15f, p.w() * 0.18f, p.h() * 0.16f, scaled(acc, 0.8f));
        for (float u : {0.12f, 0.28f, 0.72f, 0.88f}) lightAt(u, 0.5f, 0.05f);
    } else if (style == 2) {  // wide top section over a narrow hull
        // The narrow hull comes first; the top section overlaps it between v = 0.4 and 0.5 and
        // hides the joint.
        c.polygon(
            shapeAt(p, {{0.3f, 0.4f}, {0.7f, 0.4f}, {0.62f, 0.95f}, {0.5f, 1.0f}, {0.38f, 0.95f}}),
            body);
        c.polygon(shapeAt(p, {{0.12f, 0.05f},
                              {0.88f, 0.05f},
                              {1.0f, 0.3f},
                              {0.75f, 0.5f},
                              {0.25f, 0.5f},
                              {0.0f, 0.3f}}),
                  scaled(body, 0.8f));
        c.polygon(shapeAt(p, {{0.3f, 0.1f}, {0.7f, 0.1f}, {0.65f, 0.4f}, {0.35f, 0.4f}}),
                  scaled(body, 1.2f));
        // Unlike in style 1, the barrels go on after the hull and lie on top of it.
        cannon(0.5f, 0.7f, 0.98f, 0.08f);
        cannon(0.15f, 0.3f, 0.55f, 0.06f);
        cannon(0.85f, 0.3f, 0.55f, 0.06f);
        lightAt(0.5f, 0.25f, 0.1f);
    } else if (style == 3) {  // narrow core crossed by a wing bar
        Point a = p.at(0.0f, 0.3f), b = p.at(1.0f, 0.5f);
        c.roundRectGradient(a.x, a.y, b.x, b.y, p.h() * 0.08f, scaled(body, 1.1f),
                            scaled(body, 0.5f));
        c.polygon(shapeAt(p, {{0.5f, 0.0f},
                              {0.66f, 0.2f},
                              {0.64f, 0.8f},
                              {0.5f, 1.0f},
                              {0.36f, 0.8f},
                              {0.34f, 0.2f}}),
                  body);
        // The cannons start at v = 0.45, still on the wing bar that ends at 0.5, so no gap opens
        // between them.
        for (float u : {0.08f, 0.92f}) cannon(u, 0.45f, 0.66f, 0.07f);
        lightAt(0.5f, 0.35f, 0.12f);
        for (float u : {0.2f, 0.8f}) lightAt(u, 0.4f, 0.05f);
    } else {  // a heavy carrier with a beam emitter in the nose
        c.polygon(shapeAt(p, {{0.1f, 0.0f},
                              {0.9f, 0.0f},
                              {1.0f, 0.45f},
                              {0.8f, 0.8f},
                              {0.6f, 0.85f},
                              {0.5f, 1.0f},
                              {0.4f, 0.85f},
                              {0.2f, 0.8f},
                              {0.0f, 0.45f}}),
                  scaled(body, 0.75f));
        c.polygon(
            shapeAt(p,
                    {{0.25f, 0.08f}, {0.75f, 0.08f}, {0.82f, 0.45f}, {0.5f, 0.8f}, {0.18f, 0.45f}}),
            body);
        Point n = p.at(0.5f, 0.9f);
        // The smaller white glow has to follow the accent glow, to give the emitter a bright
        // centre.
        c.glow(n.x, n.y, p.w() * 0.12f, acc, 1.2f);
        c.glow(n.x, n.y, p.w() * 0.05f, kWhite, 1.0f);
        for (float u : {0.15f, 0.85f}) cannon(u, 0.4f, 0.75f, 0.06f);
        lightAt(0.5f, 0.35f, 0.1f);
    }
    // Panel lines on every boss.
    for (float v : {0.2f, 0.4f}) {
        // Only the ends scale with the frame. The width stays at 2 pixels, so the lines look finer
        // on a larger boss.
        Point a = p.at(0.35f, v), b = p.at(0.65f, v);
        c.line(a.x, a.y, b.x, b.y, 2.0f, Color{0, 0, 0, 0.35f});
    }
}

// A lumpy rock; "hot" adds glowing cracks (magma).
void rock(Paint& p) {
    // The seed fixes the shape of the rock. All random values come from this one stream, so
    // adding, removing or reordering a draw changes whatever is drawn from it afterwards.
    Rng rng(static_cast<unsigned>(p.hint.number("seed", 1)));
    Color body = p.color(0, 0x8a7560), dark = p.color(1, 0x3a3028);
    Point c = p.at(0.5f, 0.5f);
    float r = std::min(p.w(), p.h()) * 0.48f;
    float k1 = rng.range(0, 6.28f), k2 = rng.range(0, 6.28f), a1 = rng.range(0.05f, 0.12f);
    // Two waves bend the circle, one with 3 bumps and one with 7. The factors of a must be whole
    // numbers: atan2 jumps from pi to -pi on the left side, and only whole waves meet there
    // without a step in the outline.
    auto radius = [&](float a) {
        return r * (0.86f + a1 * std::sin(3 * a + k1) + 0.05f * std::sin(7 * a + k2));
    };
    auto inside = [&](float x, float y) {
        float a = std::atan2(y - c.y, x - c.x);
        return std::hypot(x - c.x, y - c.y) <= radius(a);
    };
    p.canvas.fill(c.x - r, c.y - r, c.x + r, c.y + r, inside, [&](float x, float y) {
        // l is 0 at the centre, where the mix is 0.55. Along the diagonal the full body colour is
        // reached about 0.64 r towards the top left, and the full dark colour about 0.78 r towards
        // the bottom right; the clamp holds it from there on.
        float l = ((c.x - x) + (c.y - y)) / (2 * r);  // lit from the top left
        return mix(dark, body, std::clamp(0.55f + l, 0.0f, 1.0f));
    });
    int craters = 3 + static_cast<int>(rng.next() * 4);
    for (int i = 0; i < craters; ++i) {
        float a = rng.range(0, 6.28f), d = rng.range(0, 0.55f) * r, cr = rng.range(0.08f, 0.2f) * r;
        float x = c.x + std::cos(a) * d, y = c.y + std::sin(a) * d;
        p.canvas.ellipse(x, y, cr, cr * 0.85f, Color{dark.r, dark.g, dark.b, 0.8f});
        // The dark inner ellipse is shifted towards the light, so the near wall of the pit lies in
        // shadow and the crater looks sunken.
        p.canvas.ellipse(x - cr * 0.2f, y - cr * 0.2f, cr * 0.6f, cr * 0.5f, Color{0, 0, 0, 0.25f});
    }
    // The cracks take their random values last, so a hot rock keeps the outline and craters of the
    // plain rock with the same seed.
    if (p.hint.has("hot")) {
        for (int i = 0; i < 6; ++i) {
            // The end strays at most 0.8 radians, about 46 degrees, from the angle of the start,
            // so a crack runs roughly outwards.
            float a = rng.range(0, 6.28f), b = a + rng.range(-0.8f, 0.8f);
            float d0 = rng.range(0, 0.3f) * r, d1 = rng.range(0.5f, 0.8f) * r;
            float x0 = c.x + std::cos(a) * d0, y0 = c.y + std::sin(a) * d0;
            float x1 = c.x + std::cos(b) * d1, y1 = c.y + std::sin(b) * d1;
            p.canvas.line(x0, y0, x1, y1, r * 0.07f, rgb(0xff5010));
            p.canvas.line(x0, y0, x1, y1, r * 0.03f, rgb(0xffe080));
        }
        p.canvas.glow(c.x, c.y, r, rgb(0xff4000, 0.35f), 2.0f);
    }
}

// A glowing bolt along the height (player shots fly up, the glow is symmetric).
void bolt(Paint& p) {
    Color core = p.color(0, 0x60e0ff), hot = p.color(1, 0xffffff);
    float w = p.w(), h = p.h();
    p.canvas.fill(
        0, 0, w, h, [](float, float) { return true; },
        [&](float x, float y) {
            float dx = std::fabs(x - w / 2) / (w / 2), dy = std::fabs(y - h / 2) / (h / 2);
            // The fourth power of dy keeps the bolt bright along most of its length. Halfway to an
            // end dy = 0.5 gives d = 0.25, while halfway to a side dx = 0.5 gives d = 0.5, so it
            // fades faster sideways.
            float d = std::sqrt(dx * dx + dy * dy * dy * dy);
            float a = std::clamp(1 - d, 0.0f, 1.0f);
            // The colour is pure hot from a = 0.875 upwards and pure core below 0.25. The opacity
            // is already full from about a = 0.56, so the core colour shows as a solid band round
            // the hot middle before it fades.
            Color col = mix(core, hot, std::clamp(1.6f * a - 0.4f, 0.0f, 1.0f));
            col.a = std::min(1.0f, a * 1.8f);
            return col;
        });
}

// A round energy ball.
void ball(Paint& p) {
    Color core = p.color(0, 0xff4040), hot = p.color(1, 0xffffff);
    float r = std::min(p.w(), p.h()) / 2;
    Point c = p.at(0.5f, 0.5f);
    p.canvas.glow(c.x, c.y, r, core, 1.2f);
    // The solid centre goes over the glow and hides its middle; the other way round the glow would
    // tint it.
    p.canvas.ellipse(c.x, c.y, r * 0.45f, r * 0.45f, hot);
    if (p.hint.has("ringed")) p.canvas.ring(c.x, c.y, r * 0.8f, r * 0.12f, core);
}

// A missile pointing right: fins on the left, flame behind.
void missile(Paint& p) {
    Color body = p.color(0, 0xd0d8e0), tip = p.color(1, 0xff3030);
    float w = p.w(), h = p.h();
    // Flame, fins, body and nose go on in this order. The fins run to u = 0.35 and the body starts
    // at 0.15, so it covers their roots, and the nose begins at 0.78, just before the body ends at
    // 0.8, so no gap shows.
    p.canvas.glow(w * 0.1f, h * 0.5f, h * 0.55f, rgb(0xffa030), 1.2f);
    p.canvas.polygon(shapeAt(p, {{0.12f, 0.0f}, {0.35f, 0.3f}, {0.35f, 0.7f}, {0.12f, 1.0f}}),
                     scaled(tip, 0.8f));
    p.canvas.roundRectGradient(w * 0.15f, h * 0.3f, w * 0.8f, h * 0.7f, h * 0.15f, body,
                               scaled(body, 0.55f));
    p.canvas.polygon(shapeAt(p, {{0.78f, 0.3f}, {1.0f, 0.5f}, {0.78f, 0.7f}}), tip);
    if (p.hint.has("homing")) p.canvas.glow(w * 0.6f, h * 0.5f, h * 0.3f, rgb(0x60ff60), 1.0f);
}

// A vertical beam, white so that the game can tint it; full height so it stretches cleanly.
void beam(Paint& p) {
    float w = p.w();
    p.canvas.fill(
        0, 0, w, p.h(), [](float, float) { return true; },
        [&](float x, float) {
            float d = std::fabs(x - w / 2) / (w / 2);
            // Only x matters, so each row is the same. Squaring a narrows the beam: a = 0.5 gives
            // an opacity of 0.4, and it is full from about a = 0.79, the middle fifth of the
            // width.
            float a = std::clamp(1 - d, 0.0f, 1.0f);
            return Color{1, 1, 1, std::min(1.0f, a * a * 1.6f)};
        });
}

void bubble(Paint& p) {
    Color col = p.color(0, 0x40c0ff);
    Point c = p.at(0.5f, 0.5f);
    // Ends one pixel short of the frame on its smaller side.
    float r = std::min(p.w(), p.h()) / 2 - 1;
    p.canvas.fill(
        c.x - r, c.y - r, c.x + r, c.y + r,
        [&](float x, float y) { return std::hypot(x - c.x, y - c.y) <= r; },
        [&](float x, float y) {
            float d = std::hypot(x - c.x, y - c.y) / r;
            // The sixth power keeps the inside clear and the rim strong: the opacity is 0.12 at
            // the centre, still 0.13 at half the radius, and 0.87 at the edge.
            return Color{col.r, col.g, col.b, 0.12f + 0.75f * std::pow(d, 6.0f)};
        });
    p.canvas.ellipse(c.x - r * 0.4f, c.y - r * 0.45f, r * 0.22f, r * 0.12f, Color{1, 1, 1, 0.5f});
    if (p.hint.has("spiked"))
        for (int k = 0; k < 12; ++k) {
            // The spikes stand 30 degrees apart and point outwards from 0.82 r, but end at the
            // rim, so the sprite needs no larger frame.
            float a = k * kPi / 6;
            p.canvas.line(c.x + std::cos(a) * r * 0.82f, c.y + std::sin(a) * r * 0.82f,
                          c.x + std::cos(a) * r, c.y + std::sin(a) * r, r * 0.05f, col);
        }
}

// A power-up capsule: a coloured orb with its letter; frame=1..10 turns its sparkle ring.
void powerup(Paint& p) {
    Color col = p.color(0, 0x40a0ff);
    float f = p.hint.number("frame", 1);
    Point c = p.at(0.5f, 0.5f);
    float r = std::min(p.w(), p.h()) / 2;
    p.canvas.glow(c.x, c.y, r, Color{col.r, col.g, col.b, 0.7f}, 2.0f);
    p.canvas.fill(
        c.x - r, c.y - r, c.x + r, c.y + r,
        [&](float x, float y) { return std::hypot(x - c.x, y - c.y) <= r * 0.78f; },
        [&](float x, float y) {
            float d = std::hypot(x - c.x + r * 0.3f, y - c.y + r * 0.3f) / (1.6f * r);
            return mix(scaled(col, 1.6f), scaled(col, 0.4f), std::min(1.0f, d));
        });
    p.canvas.ring(c.x, c.y, r * 0.8f, r * 0.08f, Color{1, 1, 1, 0.8f});
    // Dividing by 10 and not by 9 makes the steps 36 degrees: frame 10 stands at 324, and the step
    // back to frame 1 is as large as the others, so the loop runs evenly.
    float a = (f - 1) / 10.0f * 2 * kPi;
    for (int k = 0; k < 2; ++k) {
        // The two sparkles are opposite each other, so the ring looks the same after half a turn:
        // frame 6 matches frame 1.
        float b = a + k * kPi;
        p.canvas.glow(c.x + std::cos(b) * r * 0.78f, c.y + std::sin(b) * r * 0.78f, r * 0.3f,
                      kWhite, 1.5f);
    }
    // The letter goes on last, above orb and sparkles, and shrinks if it is wider than 1.3 r. The
    // outline grows with the orb but is at least 1 pixel: r = 32 gives 2, and r = 10 would give 0
    // and is raised to 1.
    p.text.drawCentered(p.canvas, p.hint.text, c.x, c.y, static_cast<int>(r * 0.9f), kWhite,
                        r * 1.3f, std::max(1, static_cast<int>(r / 14)), Color{0, 0, 0, 0.85f});
}

// A white star for the star field: round, or stretched along y in a frame taller than wide.
void starDot(Paint& p) {
    float w = p.w(), h = p.h();
    p.canvas.fill(
        0, 0, w, h, [](float, float) { return true; },
        [&](float x, float y) {
            // Each axis is divided by its own half size, so d is 1 at the middle of each edge and
            // a tall frame stretches the star. Opacity is full up to d = 1/3; the corners have d
            // above 1, which the clamp turns into 0.
            float dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1 - d, 0.0f, 1.0f);
            return Color{1, 1, 1, std::min(1.0f, a * 1.5f)};
        });
}

// A soft round light, for glows and particle textures.
void softGlow(Paint& p) {
    Color col = p.color(0, 0xffffff);
    float w = p.w(), h = p.h();
    float power = p.hint.number("power", 2.0f);
    p.canvas.fill(
        0, 0, w, h, [](float, float) { return true; },
        [&](float x, float y) {
            float dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
            // The clamp has to come before pow, since a negative base with a fractional exponent
            // gives NaN in the corners. A higher power draws the light together: at half the
            // radius, power 1 gives 0.5 and the default of 2 gives 0.25.
            float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            return Color{col.r, col.g, col.b, std::pow(a, power)};
        });
}

}  // namespace

// Picks the painter by the shape name of the hint and runs it on the given canvas. An unknown name
// returns false before anything is painted.
bool paintSprite(Paint& p) {
    // Built once, on the first call. The keys are the names used in hints and need not match the
    // functions, as with flat, orb, star and glow; a new painter can be reached only after it is
    // entered here.
    static const std::map<std::string, std::function<void(Paint&)>> shapes = {
        {"ship", ship},     {"fighter", fighter}, {"bug", bug},         {"manta", manta},
        {"crab", crab},     {"drone", drone},     {"swept", swept},     {"flat", flatShip},
        {"saucer", saucer}, {"orb", orbShip},     {"spiky", spiky},     {"boss", boss},
        {"rock", rock},     {"bolt", bolt},       {"ball", ball},       {"missile", missile},
        {"beam", beam},     {"bubble", bubble},   {"powerup", powerup}, {"star", starDot},
        {"glow", softGlow}};
    auto it = shapes.find(p.hint.shape);
    if (it == shapes.end()) return false;
    it->second(p);
    return true;
}

}  // namespace assetgen
