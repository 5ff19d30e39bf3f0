// Collision shapes: the slot table, the pair tests (closed rectangles, circles at exactly the
// sum of the radii, circles strictly inside a rectangle's reach, the polygon crossing rule),
// the flags that turn collisions off, and the in-window test.
#include "tests/play/PlayTestSupport.h"

namespace playtest {
namespace {

// Objects without a sprite: the collision centre of a slot is the position plus its delta.
struct Shape {
    int type;  // GameObject::ShapeType
    float x, y;
    float a, b;                     // circle: radius; rectangle: width, height; polygon: unused
    std::vector<eng::Vec2> points;  // polygon points relative to the centre
};

// Fills slot 0 only, in the way the type needs: circle and rectangle go through their setup calls,
// while the polygon's type and points are written straight into the slot. A field the type has no
// use for is not read, so the tables pass 0 or an empty list there.
GameObject* Make(const Shape& s) {
    GameObject* o = GameObject::create();
    o->SetPosition(s.x, s.y, false);
    if (s.type == GameObject::kShapeCircle) o->SetupCollisionShapeCircle(s.a, 0);
    if (s.type == GameObject::kShapeRect) o->SetupCollisionShapeRect(s.a, s.b, 0);
    if (s.type == GameObject::kShapePolygon) {
        o->collisionSlots[0].shapeType = GameObject::kShapePolygon;
        o->collisionSlots[0].shapePoints = s.points;
    }
    return o;
}

// The points are offsets from the centre, so the same triangle serves at any position; its
// bounding box is 200 x 200.
const std::vector<eng::Vec2> kTriangle = {{-100, -100}, {100, -100}, {0, 100}};

class CollisionTest : public PlayTest {};

TEST_F(CollisionTest, PairsCollideByTheirShapeTypes) {
    const GameObject::ShapeType C = GameObject::kShapeCircle, R = GameObject::kShapeRect,
                                P = GameObject::kShapePolygon;
    struct Case {
        const char* what;
        Shape a, b;
        bool hit;
    };
    // Rectangles are centred on their position: two of width 10 at x 0 and x 10 meet at x 5, which
    // is a hit. Circle against rectangle is stricter: at x 10 the radius 5 just reaches the edge
    // at 5 and misses, at 9.9 it hits. The triangle's base lies at y -100, so a circle of radius 5
    // at -104 is 4 away and hits, and at -110 it is 10 away and misses. Polygons meet circles only
    // here, so two polygons in the same place still expect false.
    const Case cases[] = {
        {"rectangles sharing an edge", {R, 0, 0, 10, 10, {}}, {R, 10, 0, 10, 10, {}}, true},
        {"rectangles a hair apart", {R, 0, 0, 10, 10, {}}, {R, 10.01f, 0, 10, 10, {}}, false},
        {"rectangles sharing a corner", {R, 0, 0, 10, 10, {}}, {R, 10, 10, 10, 10, {}}, true},
        {"circles exactly r1 + r2 apart", {C, 0, 0, 3, 0, {}}, {C, 5, 0, 2, 0, {}}, true},
        {"circles a hair further", {C, 0, 0, 3, 0, {}}, {C, 5.01f, 0, 2, 0, {}}, false},
        {"circle exactly R from a rectangle", {C, 10, 0, 5, 0, {}}, {R, 0, 0, 10, 10, {}}, false},
        {"circle just inside R", {C, 9.9f, 0, 5, 0, {}}, {R, 0, 0, 10, 10, {}}, true},
        {"rectangle against circle", {R, 0, 0, 10, 10, {}}, {C, 9.9f, 0, 5, 0, {}}, true},
        {"circle centre inside a rectangle", {C, 1, 1, 0.5f, 0, {}}, {R, 0, 0, 10, 10, {}}, true},
        {"circle deep inside a triangle", {C, 0, 0, 1, 0, {}}, {P, 0, 0, 0, 0, kTriangle}, true},
        {"circle near a triangle's edge", {C, 0, -104, 5, 0, {}}, {P, 0, 0, 0, 0, kTriangle}, true},
        {"circle outside a triangle", {C, 0, -110, 5, 0, {}}, {P, 0, 0, 0, 0, kTriangle}, false},
        {"triangle against circle", {P, 0, 0, 0, 0, kTriangle}, {C, 0, 0, 1, 0, {}}, true},
        {"rectangle against polygon", {R, 0, 0, 50, 50, {}}, {P, 0, 0, 0, 0, kTriangle}, false},
        {"polygon against polygon", {P, 0, 0, 0, 0, kTriangle}, {P, 0, 0, 0, 0, kTriangle}, false},
        {"empty polygon", {C, 0, 0, 5, 0, {}}, {P, 0, 0, 0, 0, {}}, false},
    };
    for (const Case& c : cases) {
        GameObject* a = Make(c.a);
        GameObject* b = Make(c.b);
        EXPECT_EQ(a->IsCollidingWith(b), c.hit) << c.what;
    }
}

TEST_F(CollisionTest, DeadIgnoringOrShapelessObjectsCollideWithNothing) {
    const Shape box{GameObject::kShapeRect, 0, 0, 10, 10, {}};
    // Each flag is set on one object and then on the other, because a check that looked at one
    // side alone would pass half of this test.
    for (int side = 0; side < 2; ++side) {
        GameObject* a = Make(box);
        GameObject* b = Make(box);
        (side ? b : a)->dead = true;
        EXPECT_FALSE(a->IsCollidingWith(b)) << "dead " << side;
        (side ? b : a)->dead = false;
        (side ? b : a)->ignoreCollisions = true;
        EXPECT_FALSE(a->IsCollidingWith(b)) << "ignoring " << side;
        // The rectangle test does not consult ignoreCollisions.
        EXPECT_TRUE((side ? b : a)->IsCollidingWith(eng::Rect(-1, -1, 2, 2)));
    }
    // An empty slot 0 ends the shapes, whatever slot 1 holds.
    GameObject* a = Make(box);
    GameObject* b = GameObject::create();
    b->SetupCollisionShapeRect(10, 10, 1);
    EXPECT_EQ(b->GetCollisionShapesCount(), 0);
    EXPECT_FALSE(a->IsCollidingWith(b));
    EXPECT_FALSE(b->IsCollidingWith(eng::Rect(-1, -1, 2, 2)));
    b->dead = false;
    GameObject* dead = Make(box);
    dead->dead = true;
    // Unlike ignoreCollisions, the dead flag does count in the rectangle test: the same box alive
    // would overlap this area.
    EXPECT_FALSE(dead->IsCollidingWith(eng::Rect(-1, -1, 2, 2)));
}

TEST_F(CollisionTest, SlotsGiveTheirRectanglesRadiiAndSizes) {
    GameObject* o = GameObject::create();
    o->SetPosition(100, 200, false);
    o->SetupCollisionShapeRect(10, 30, 0);
    o->SetupCollisionShapeRect(4, 4, 1);
    o->SetCollisionShapeCenterDelta(50, 0, 1);
    o->SetupCollisionShapeCircle(5, 2);
    EXPECT_EQ(o->GetCollisionShapesCount(), 3);
    // For a 10 x 30 rectangle the radius is (10 + 30) / 2 = 20, not half the diagonal, which would
    // be about 15.8.
    EXPECT_FLOAT_EQ(o->GetCollisionRadius(0), 20.0f);
    // The rectangle is given by its lowest corner: 100 - 10 / 2 = 95 and 200 - 30 / 2 = 185. Slot
    // 1 adds its delta first, 100 + 50 - 4 / 2 = 148, and the circle of radius 5 answers with the
    // 10 x 10 square around it.
    EXPECT_EQ(o->GetCollisionRect(0), eng::Rect(95, 185, 10, 30));
    EXPECT_EQ(o->GetCollisionRect(1), eng::Rect(148, 198, 4, 4));
    EXPECT_EQ(o->GetCollisionRect(2), eng::Rect(95, 195, 10, 10));
    EXPECT_FLOAT_EQ(o->GetCollisionWidth(2), 10.0f);
    EXPECT_FLOAT_EQ(o->GetCollisionHeight(2), 10.0f);
    // A later slot can hit where the first does not.
    EXPECT_TRUE(o->IsCollidingWith(eng::Rect(149, 199, 1, 1)));

    // Polygons in play-field coordinates, rebuilt after a move.
    GameObject* p = Make({GameObject::kShapePolygon, 10, 20, 0, 0, kTriangle});
    // The third point (0, 100) added to the centre (10, 20).
    EXPECT_EQ(p->GetCollisionPolygon(0)[2], eng::Vec2(10, 120));
    EXPECT_EQ(p->GetCollisionRect(0), eng::Rect(-90, -80, 200, 200));
    p->SetPosition(0, 0, false);
    EXPECT_EQ(p->GetCollisionPolygon(0)[2], eng::Vec2(0, 100));
    // Cleanup empties the points but leaves the type, so the slot remains a polygon, only one
    // without points.
    p->Cleanup();
    EXPECT_TRUE(p->collisionSlots[0].shapePoints.empty());
    EXPECT_EQ(p->GetCollisionShapeType(0), GameObject::kShapePolygon);
}

TEST_F(CollisionTest, AnAreaIsInTheWindowOnlyWhenItOverlapsItOnBothAxes) {
    // Window 768 x 1024.
    struct Case {
        float x, y;
        bool partly, wholly;
    };
    // The boxes reach 5 to each side: at x -4 one spans -9 to 1 and is partly inside, at -6 it
    // ends at -1 and is out. The box at 770, 1020 crosses both 768 and 1024. The two at 5000
    // overlap the window on one axis only, which is not enough.
    const Case cases[] = {
        {100, 100, true, true},     {100, 5000, false, false}, {5000, 100, false, false},
        {-4, 100, true, false},     {-6, 100, false, false},   {770, 1020, true, false},
        {100, -5.5f, false, false},
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::create();
        o->SetPosition(c.x, c.y, false);
        o->SetupCollisionShapeRect(10, 10, 0);
        EXPECT_EQ(o->IsCollisionAreaInScreen(false), c.partly) << c.x << "," << c.y;
        EXPECT_EQ(o->IsCollisionAreaInScreen(true), c.wholly) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace playtest
