// The physics glue on the real Box2D world: shape files read into fixture definitions,
// bodies given to physics sprites, the point and overlap tests, a body falling under gravity,
// and the debug-draw layer drawing a world headless.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/GameManagerBase.h"
#include "game/objects/B2DebugDrawLayer.h"
#include "game/objects/B2ShapeCache.h"
#include "game/objects/GameObject.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Create.h"
#include "platform/files/FileUtils.h"
#include "platform/files/LoadProblems.h"
#include "platform/physics/Box2DDebugDraw.h"
#include "platform/physics/PhysicsSprite.h"
#include "platform/renderer/Renderer.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

namespace physicstest {
namespace {

class PhysicsManager : public GameManagerBase {
  public:
    bool IsGamePaused() override { return false; }
    void MoveToTrash(GameObject*) override {}
    void AddCollisionBox(CollisionBox*) override {}
    float GetDesktopPortraitScreenDeltaPosition() override { return desktopMargin; }
    float desktopMargin = 0.0f;
};

// ---- Shape files, written as the shape editor writes them.
std::string Points(const std::vector<std::pair<float, float>>& points) {
    std::string out = "<array>";
    for (const auto& p : points)
        out +=
            "<string>{" + std::to_string(p.first) + ", " + std::to_string(p.second) + "}</string>";
    return out + "</array>";
}

std::string Polygons(const std::vector<std::vector<std::pair<float, float>>>& polygons) {
    std::string out = "<key>fixture_type</key><string>POLYGON</string><key>polygons</key><array>";
    for (const auto& polygon : polygons) out += Points(polygon);
    return out + "</array>";
}

std::string Circle(float radius, float x, float y) {
    return "<key>fixture_type</key><string>CIRCLE</string><key>circle</key><dict>"
           "<key>radius</key><real>" +
           std::to_string(radius) + "</real><key>position</key><string>{" + std::to_string(x) +
           ", " + std::to_string(y) + "}</string></dict>";
}

struct Body {
    std::string name;
    std::string anchor;
    std::vector<std::string> fixtures;  // the inside of each fixture dict
};

std::string ShapeFile(const std::string& ratio, const std::vector<Body>& bodies) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>metadata</key><dict><key>format</key><integer>1</integer>"
        "<key>ptm_ratio</key><real>" +
        ratio + "</real></dict><key>bodies</key><dict>";
    for (const Body& body : bodies) {
        out += "<key>" + body.name + "</key><dict><key>anchorpoint</key><string>" + body.anchor +
               "</string><key>fixtures</key><array>";
        for (const std::string& fixture : body.fixtures) out += "<dict>" + fixture + "</dict>";
        out += "</array></dict>";
    }
    return out + "</dict></dict></plist>\n";
}

const std::vector<std::pair<float, float>> kSquare = {{0, 0}, {64, 0}, {64, 32}, {0, 32}};
const std::vector<std::pair<float, float>> kTriangle = {{0, 32}, {64, 32}, {32, 64}};

// The vertices of a polygon fixture definition, sorted (Box2D reorders them along the hull).
std::vector<std::pair<float, float>> Vertices(const b2Shape* shape) {
    std::vector<std::pair<float, float>> out;
    const auto* polygon = static_cast<const b2PolygonShape*>(shape);
    for (int i = 0; i < polygon->m_count; ++i)
        out.emplace_back(polygon->m_vertices[i].x, polygon->m_vertices[i].y);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<const b2FixtureDef*> Defs(const ShapeObject* shape) {
    std::vector<const b2FixtureDef*> out;
    for (auto* n = shape->fixtures.head; n; n = n->next) out.push_back(n->value);
    return out;
}

// A game object whose base sprite the test sets.
class PhysicsObject : public GameObject {
  public:
    using GameObject::SetBaseSprite;
};

// A headless GL view (image files load), an empty shape cache, a game manager that may hold a
// physics world, and the test's folder as the resource root.
class PhysicsGlueTest : public rendertest::GLTest {
  protected:
    void SetUp() override {
        rendertest::GLTest::SetUp();
        cache_ = B2ShapeCache::Instance();
        cache_->RemoveAllShapes();
        cache_->ptmRatio = 0.0f;
        eng::FileUtils::getInstance()->purge();
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(dir_.path());
    }
    void TearDown() override {
        for (GameObject* object : objects_) object->release();
        manager_.DestroyBox2DWorld();
        cache_->RemoveAllShapes();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::FileUtils::getInstance()->purge();
        rendertest::GLTest::TearDown();
    }

    bool Load(const std::string& text) {
        return cache_->AddShapesWithFile(dir_.write("shapes.plist", text).c_str());
    }
    // "ship": a square and a triangle on top, a circle above them; "ball": a circle of 16 at
    // the body's origin; "far": a circle of 16 a hundred points to the right of the origin.
    void LoadBodies() {
        ASSERT_TRUE(Load(ShapeFile(
            "32", {{"ship",
                    "{0.25, 0.75}",
                    {"<key>density</key><real>1</real>" + Polygons({kSquare, kTriangle}),
                     "<key>density</key><real>1</real>" + Circle(16, 32, 96)}},
                   {"ball", "{0.5, 0.5}", {"<key>density</key><real>1</real>" + Circle(16, 0, 0)}},
                   {"far", "{0.5, 0.5}", {Circle(16, 100, 0)}}})));
    }
    PhysicsObject* NewObject() {
        auto* object = static_cast<PhysicsObject*>(eng::createWithInit<PhysicsObject>());
        object->retain();
        objects_.push_back(object);
        return object;
    }
    // An object whose base sprite is a physics sprite of the size (points), with a body of the
    // named shape, placed at (x, y) points.
    PhysicsObject* Object(const char* shape, float x, float y, float size = 64.0f) {
        PhysicsObject* object = NewObject();
        eng::PhysicsSprite* sprite = eng::PhysicsSprite::create();
        sprite->setContentSize(eng::Size(size, size));
        object->SetupPhysicsSprite(sprite, shape);
        EXPECT_NE(sprite->getB2Body(), nullptr) << shape;
        object->SetBaseSprite(sprite);
        object->SetPosition(x, y, false);
        return object;
    }

    testsupport::TempDir dir_;
    PhysicsManager manager_;
    B2ShapeCache* cache_ = nullptr;
    std::vector<GameObject*> objects_;
};

TEST_F(PhysicsGlueTest, AShapeFileBecomesFixtureDefinitionsInMetres) {
    const std::string filtered =
        "<key>filter_categoryBits</key><integer>2</integer>"
        "<key>filter_maskBits</key><integer>65533</integer>"
        "<key>filter_groupIndex</key><integer>-3</integer>"
        "<key>friction</key><real>0.5</real><key>density</key><real>2</real>"
        "<key>restitution</key><real>0.25</real><key>isSensor</key><true/>";
    ASSERT_TRUE(
        Load(ShapeFile("32", {{"ship",
                               "{0.25, 0.75}",
                               {filtered + Polygons({kSquare, kTriangle}), Circle(16, 32, 48),
                                "<key>fixture_type</key><string>EDGE</string>"}}})));
    EXPECT_EQ(cache_->ptmRatio, 32.0f);
    EXPECT_EQ(cache_->scale, 1.0f);
    ShapeObject* ship = cache_->GetShape("ship");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(cache_->AnchorPointForShape("ship"), eng::Vec2(0.25f, 0.75f));

    // One definition per polygon, one for the circle, none for the unknown type.
    const std::vector<const b2FixtureDef*> defs = Defs(ship);
    ASSERT_EQ(defs.size(), 3u);
    using V = std::vector<std::pair<float, float>>;
    EXPECT_EQ(Vertices(defs[0]->shape), (V{{0, 0}, {0, 1}, {2, 0}, {2, 1}}));
    EXPECT_EQ(Vertices(defs[1]->shape), (V{{0, 1}, {1, 2}, {2, 1}}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(defs[i]->shape->GetType(), b2Shape::e_polygon);
        EXPECT_EQ(defs[i]->filter.categoryBits, 2);
        EXPECT_EQ(defs[i]->filter.maskBits, 0xFFFD);
        EXPECT_EQ(defs[i]->filter.groupIndex, -3);
        EXPECT_FLOAT_EQ(defs[i]->friction, 0.5f);
        EXPECT_FLOAT_EQ(defs[i]->density, 2.0f);
        EXPECT_FLOAT_EQ(defs[i]->restitution, 0.25f);
        EXPECT_TRUE(defs[i]->isSensor);
    }
    ASSERT_EQ(defs[2]->shape->GetType(), b2Shape::e_circle);
    const auto* circle = static_cast<const b2CircleShape*>(defs[2]->shape);
    EXPECT_FLOAT_EQ(circle->m_radius, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 1.0f);
    EXPECT_FLOAT_EQ(circle->m_p.y, 1.5f);
    // What the fixture leaves out keeps Box2D's defaults.
    EXPECT_FLOAT_EQ(defs[2]->friction, 0.2f);
    EXPECT_EQ(defs[2]->filter.categoryBits, 1);
    EXPECT_EQ(defs[2]->filter.maskBits, 0xFFFF);
    EXPECT_EQ(defs[2]->filter.groupIndex, 0);
    EXPECT_EQ(defs[2]->density, 0.0f);
    EXPECT_EQ(defs[2]->restitution, 0.0f);
    EXPECT_FALSE(defs[2]->isSensor);

    // A later file replaces a body of the same name and sets the ratio.
    ASSERT_TRUE(Load(ShapeFile("64", {{"ship", "{0, 0}", {Circle(32, 0, 0)}}})));
    EXPECT_EQ(cache_->ptmRatio, 64.0f);
    ASSERT_EQ(Defs(cache_->GetShape("ship")).size(), 1u);
    EXPECT_FLOAT_EQ(
        static_cast<const b2CircleShape*>(Defs(cache_->GetShape("ship"))[0]->shape)->m_radius,
        0.5f);
    EXPECT_EQ(cache_->AnchorPointForShape("ship"), eng::Vec2(0.0f, 0.0f));
}

TEST_F(PhysicsGlueTest, PolygonsBox2DWouldRefuseAreLeftOutWithOneLineEach) {
    std::vector<std::pair<float, float>> nine;
    for (int i = 0; i < 9; ++i)
        nine.emplace_back(64.0f * std::cos(i * 0.698f), 64.0f * std::sin(i * 0.698f));
    const std::vector<std::pair<float, float>> eight(nine.begin(), nine.end() - 1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Load(ShapeFile(
        "32", {{"odd",
                "{0.5, 0.5}",
                {Polygons({{{0, 0}, {64, 0}},                 // two vertices
                           nine,                              // nine
                           {{0, 0}, {32, 0}, {64, 0}},        // in a line
                           {{0, 0}, {0.01f, 0}, {0, 0.01f}},  // too small to be told apart
                           eight,
                           kTriangle})}}})));  // these two are kept
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 4) << err;
    EXPECT_NE(err.find("2 vertices"), std::string::npos) << err;
    EXPECT_NE(err.find("9 vertices"), std::string::npos) << err;
    const std::vector<const b2FixtureDef*> defs = Defs(cache_->GetShape("odd"));
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(static_cast<const b2PolygonShape*>(defs[0]->shape)->m_count, 8);
    EXPECT_EQ(static_cast<const b2PolygonShape*>(defs[1]->shape)->m_count, 3);

    // What is left goes into a real world without an assertion.
    manager_.CreateBox2DWorld(eng::Vec2(0.0f, -10.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = manager_.physicsWorld->CreateBody(&def);
    EXPECT_TRUE(cache_->AddFixturesToBody(body, "odd"));
}

// Box2D asserts on bodies whose mass or inertia its float sums lose, and its contacts fail
// far beyond a world of some kilometres: such fixtures are left out with a line each.
TEST_F(PhysicsGlueTest, FixturesBox2DCouldNotGiveAMassOrReachAreLeftOut) {
    const std::string dense = "<key>density</key><real>1</real>";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Load(ShapeFile(
        "32", {{"odd",
                "{0.5, 0.5}",
                {dense + Circle(1e28f, 0, 0),      // beyond reach
                 dense + Circle(0.032f, 3200, 0),  // a millimetre, 100 m from the origin
                 "<key>density</key><real>-1</real>" + Circle(16, 0, 0),  // negative density
                 "<key>friction</key><real>nan</real>" + Circle(16, 0, 0),
                 dense + Polygons({{{0, 0}, {1e9f, 0}, {0, 32}}}),  // a vertex out of reach
                 Circle(0.032f, 3200, 0),          // without density it has no mass to lose: kept
                 dense + Circle(16, 32, 0)}}})));  // kept
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 5) << err;
    EXPECT_NE(err.find("shapes.plist: body \"odd\""), std::string::npos) << err;
    EXPECT_NE(err.find("mass"), std::string::npos) << err;
    EXPECT_NE(err.find("out of range"), std::string::npos) << err;
    EXPECT_NE(err.find("out of reach"), std::string::npos) << err;
    const std::vector<const b2FixtureDef*> defs = Defs(cache_->GetShape("odd"));
    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0]->density, 0.0f);
    EXPECT_FLOAT_EQ(defs[1]->density, 1.0f);

    // What is kept makes a dynamic body that Box2D steps.
    manager_.CreateBox2DWorld(eng::Vec2(0.0f, -10.0f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = manager_.physicsWorld->CreateBody(&def);
    EXPECT_TRUE(cache_->AddFixturesToBody(body, "odd"));
    EXPECT_GT(body->GetMass(), 0.0f);
    EXPECT_GT(body->GetInertia(), 0.0f);
    manager_.UpdateBox2DWorld(1.0f / 60.0f, 8, 3);
    EXPECT_LT(body->GetLinearVelocity().y, 0.0f);
}

TEST_F(PhysicsGlueTest, FilesWithoutARatioOrBodiesAreRefusedAndNamed) {
    eng::LoadProblems::clear();
    for (const char* ratio : {"0", "-32", "nan"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Load(ShapeFile(ratio, {{"ship", "{0, 0}", {Circle(16, 0, 0)}}}))) << ratio;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("shapes.plist: no positive ptm_ratio"), std::string::npos) << err;
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Load(ShapeFile("32", {})));
    EXPECT_FALSE(cache_->AddShapesWithFile(dir_.file("missing.plist").c_str()));
    EXPECT_FALSE(Load("not a property list"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("shapes.plist: no bodies"), std::string::npos) << err;
    EXPECT_NE(err.find("missing.plist"), std::string::npos) << err;
    // Each refused file counts once for the run.
    EXPECT_EQ(eng::LoadProblems::count(), 6);
    eng::LoadProblems::clear();
    EXPECT_FALSE(cache_->AddShapesWithFile(nullptr));
    EXPECT_EQ(cache_->GetShape("ship"), nullptr);
    EXPECT_EQ(cache_->ptmRatio, 0.0f);
    // Unknown names: no fixtures, the sprites' default anchor.
    EXPECT_FALSE(cache_->AddFixturesToBody(nullptr, "ship"));
    EXPECT_EQ(cache_->AnchorPointForShape("ship"), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(cache_->GetShape(nullptr), nullptr);
}

TEST_F(PhysicsGlueTest, WithoutAWorldASpriteGetsNoBody) {
    LoadBodies();
    ASSERT_EQ(manager_.physicsWorld, nullptr);
    PhysicsObject* object = NewObject();
    eng::PhysicsSprite* sprite = eng::PhysicsSprite::create();
    object->SetupPhysicsSprite(sprite, "ship.png");
    EXPECT_EQ(sprite->getB2Body(), nullptr);
    object->SetBaseSprite(sprite);
    EXPECT_EQ(object->GetB2Body(), nullptr);
    EXPECT_FALSE(object->IsPointInPhysicsSprite(eng::Vec2(0.0f, 0.0f)));
    EXPECT_FALSE(object->IsPhysicsSpriteOverlap(object));
    manager_.CreateBox2DWorld(eng::Vec2(0.0f, 0.0f));
    object->SetupPhysicsSprite(nullptr, "ship");
    object->SetupPhysicsSprite(sprite, nullptr);
    EXPECT_EQ(manager_.physicsWorld->GetBodyCount(), 0);
    // Objects without a physics sprite: no body, no point inside, no overlap.
    PhysicsObject* plain = NewObject();
    EXPECT_EQ(plain->GetB2Body(), nullptr);
    EXPECT_FALSE(plain->IsPointInPhysicsSprite(eng::Vec2(0.0f, 0.0f)));
    PhysicsObject* ball = Object("ball", 0.0f, 0.0f);
    EXPECT_FALSE(plain->IsPhysicsSpriteOverlap(ball));
    EXPECT_FALSE(ball->IsPhysicsSpriteOverlap(plain));
    EXPECT_FALSE(ball->IsPhysicsSpriteOverlap(nullptr));
    plain->SetBaseSprite(eng::Sprite::create());
    EXPECT_EQ(plain->GetBaseSpriteAsPhysicsSprite(), nullptr);
    EXPECT_FALSE(plain->IsPointInPhysicsSprite(eng::Vec2(0.0f, 0.0f)));
}

TEST_F(PhysicsGlueTest, PhysicsSpritesFromFilesAndFramesGetTheShapeOfTheirName) {
    LoadBodies();
    std::vector<unsigned char> pixels(64 * 64 * 4, 255);
    ASSERT_TRUE(rendertest::writePng(dir_.file("ship.png"), 64, 64, pixels));
    PhysicsObject* object = NewObject();
    // Without a world: a sprite all the same, with no body.
    eng::PhysicsSprite* bodiless = object->CreatePhysicsSpriteWithFileName("ship.png");
    ASSERT_NE(bodiless, nullptr);
    EXPECT_EQ(bodiless->getB2Body(), nullptr);
    EXPECT_EQ(object->CreatePhysicsSpriteWithFileName("missing.png"), nullptr);
    EXPECT_EQ(object->CreatePhysicsSpriteWithFileName(nullptr), nullptr);

    manager_.CreateBox2DWorld(eng::Vec2(0.0f, -10.0f));
    eng::PhysicsSprite* sprite = object->CreatePhysicsSpriteWithFileName("ship.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(object->GetBaseSprite(), nullptr);  // not made the base sprite
    b2Body* body = sprite->getB2Body();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_EQ(body->GetUserData().pointer, reinterpret_cast<uintptr_t>(object));
    EXPECT_EQ(sprite->getPTMRatio(), 32.0f);
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.25f, 0.75f));
    int fixtures = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
    EXPECT_EQ(fixtures, 3);
    // Box2D's default body: awake, rotating, undamped.
    EXPECT_TRUE(body->IsAwake());
    EXPECT_FALSE(body->IsFixedRotation());
    EXPECT_EQ(body->GetLinearDamping(), 0.0f);
    // Moving the sprite moves the body, in metres.
    sprite->setPosition(eng::Vec2(64.0f, 96.0f));
    EXPECT_FLOAT_EQ(body->GetPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(body->GetPosition().y, 3.0f);
    object->SetBaseSprite(sprite);
    EXPECT_EQ(object->GetB2Body(), body);

    // A frame takes the shape of its name up to the first dot.
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::create("ship.png", eng::Rect(0, 0, 32, 32)), "ball.frame.psd");
    eng::PhysicsSprite* framed = object->CreatePhysicsSpriteWithFrameName("ball.frame.psd");
    ASSERT_NE(framed, nullptr);
    ASSERT_NE(framed->getB2Body(), nullptr);
    ASSERT_NE(framed->getB2Body()->GetFixtureList(), nullptr);
    EXPECT_EQ(framed->getB2Body()->GetFixtureList()->GetType(), b2Shape::e_circle);
    EXPECT_EQ(object->CreatePhysicsSpriteWithFrameName("nosuch.psd"), nullptr);
}

// Box2D's integrator: the velocity takes g dt each step, then the position takes the new
// velocity times dt, so after n steps y = y0 + g dt^2 n (n + 1) / 2 and v = g n dt.
TEST_F(PhysicsGlueTest, AFallingBodyFollowsTheClosedForm) {
    LoadBodies();
    const float g = -10.0f, dt = 1.0f / 60.0f;
    manager_.CreateBox2DWorld(eng::Vec2(0.0f, g));
    PhysicsObject* object = Object("ball", 320.0f, 640.0f);
    eng::PhysicsSprite* sprite = object->GetBaseSpriteAsPhysicsSprite();
    b2Body* body = object->GetB2Body();
    for (int n = 1; n <= 90; ++n) {
        manager_.UpdateBox2DWorld(dt, 8, 3);
        if (n % 30) continue;
        const double y = 20.0 + g * dt * dt * n * (n + 1) / 2.0;
        EXPECT_NEAR(body->GetPosition().y, y, 1e-4) << n;
        EXPECT_NEAR(body->GetLinearVelocity().y, g * n * dt, 1e-4) << n;
        EXPECT_NEAR(body->GetPosition().x, 10.0, 1e-6) << n;
        // Near the continuous fall: the difference is g dt t / 2.
        const double t = n * dt;
        EXPECT_NEAR(body->GetPosition().y, 20.0 + 0.5 * g * t * t,
                    std::fabs(g) * dt * t / 2 + 1e-4);
        // The sprite shows the body in points.
        sprite->syncFromBody();
        EXPECT_NEAR(sprite->getPositionY(), 32.0 * y, 4e-3) << n;
    }
}

// "ship" at (100, 200): its square covers (100..164, 200..232), its triangle (100..164,
// 232..264) up to (132, 264), its circle has the centre (132, 296) and radius 16. The sprite
// is 300 points wide, so its outer radius reaches every fixture.
TEST_F(PhysicsGlueTest, ThePointTestAsksEveryFixture) {
    LoadBodies();
    manager_.CreateBox2DWorld(eng::Vec2(0.0f, 0.0f));
    PhysicsObject* ship = Object("ship", 100.0f, 200.0f, 300.0f);
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {110, 210, true},   // square
        {132, 250, true},   // triangle
        {140, 300, true},   // circle
        {170, 210, false},  // right of the square
        {104, 260, false},  // beside the triangle's tip
        {132, 313, false},  // above the circle
        {99, 205, false},   // left of the square
    };
    for (const Case& c : cases)
        EXPECT_EQ(ship->IsPointInPhysicsSprite(eng::Vec2(c.x, c.y)), c.inside)
            << c.x << ", " << c.y;
    // Turned a quarter clockwise about the body's origin, the square covers (100..132,
    // 136..200).
    ship->GetBaseSprite()->setRotation(90.0f);
    EXPECT_TRUE(ship->IsPointInPhysicsSprite(eng::Vec2(110.0f, 150.0f)));
    EXPECT_FALSE(ship->IsPointInPhysicsSprite(eng::Vec2(110.0f, 210.0f)));

    // A point in a fixture but beyond the sprite's outer radius (45 for 64 x 64) is not tried.
    PhysicsObject* far = Object("far", 0.0f, 0.0f);
    EXPECT_FALSE(far->IsPointInPhysicsSprite(eng::Vec2(100.0f, 0.0f)));
    PhysicsObject* wide = Object("far", 0.0f, 0.0f, 300.0f);
    EXPECT_TRUE(wide->IsPointInPhysicsSprite(eng::Vec2(100.0f, 0.0f)));
    // On a desktop's portrait window the point is moved left by its margin first.
    manager_.desktopMargin = 50.0f;
    EXPECT_TRUE(wide->IsPointInPhysicsSprite(eng::Vec2(150.0f, 0.0f)));
    EXPECT_FALSE(wide->IsPointInPhysicsSprite(eng::Vec2(100.0f, 0.0f)));
    manager_.desktopMargin = 0.0f;
    // Without a ratio nothing is inside.
    cache_->ptmRatio = 0.0f;
    EXPECT_FALSE(wide->IsPointInPhysicsSprite(eng::Vec2(100.0f, 0.0f)));
}

// Sprites of 64 x 64 points reach 90.5 points together (two half diagonals).
TEST_F(PhysicsGlueTest, TheOverlapTestPairsFixturesByShapeType) {
    LoadBodies();
    manager_.CreateBox2DWorld(eng::Vec2(0.0f, 0.0f));
    struct Case {
        const char* what;
        const char* a;
        float ax, ay;
        const char* b;
        float bx, by;
        bool overlap;
    };
    const Case cases[] = {
        {"circles 31 apart", "ball", 0, 0, "ball", 31, 0, true},
        {"circles 33 apart", "ball", 0, 0, "ball", 33, 0, false},
        {"square and circle", "ship", 0, 0, "ball", 70, 16, true},
        {"circle and square", "ball", 70, 16, "ship", 0, 0, true},
        {"circle beside the square", "ball", 82, 16, "ship", 0, 0, false},
        {"two ships", "ship", 0, 0, "ship", 60, 20, true},
        {"two ships side by side", "ship", 0, 0, "ship", 66, 0, false},
        // The fixtures touch, but the sprites are farther apart than their radii reach.
        {"out of reach", "far", 0, 0, "ball", 100, 0, false},
    };
    for (const Case& c : cases) {
        PhysicsObject* a = Object(c.a, c.ax, c.ay);
        PhysicsObject* b = Object(c.b, c.bx, c.by);
        EXPECT_EQ(a->IsPhysicsSpriteOverlap(b), c.overlap) << c.what;
        EXPECT_EQ(b->IsPhysicsSpriteOverlap(a), c.overlap) << c.what;
        EXPECT_EQ(a->IsPhysicsSpriteOverlap(a->GetBaseSpriteAsPhysicsSprite(),
                                            b->GetBaseSpriteAsPhysicsSprite()),
                  c.overlap)
            << c.what;
    }
    // The same "far" pair with sprites large enough to reach: the fixtures decide.
    PhysicsObject* far = Object("far", 0, 0, 160.0f);
    PhysicsObject* ball = Object("ball", 100, 0, 160.0f);
    EXPECT_TRUE(far->IsPhysicsSpriteOverlap(ball));
    // The bodies' placements count, also before the sprites were drawn again.
    ball->GetB2Body()->SetTransform(b2Vec2(20.0f, 0.0f), 0.0f);
    EXPECT_FALSE(far->IsPhysicsSpriteOverlap(ball));
}

class DebugDrawTest : public rendertest::GLTest {
  protected:
    PhysicsManager manager_;
};

TEST_F(DebugDrawTest, TheLayerDrawsTheWorldsShapesInPoints) {
    EXPECT_EQ(B2DebugDrawLayer::create(nullptr, 32.0f), nullptr);
    manager_.CreateBox2DWorld(eng::Vec2(0.0f, -10.0f));
    b2World* world = manager_.physicsWorld;
    B2DebugDrawLayer* layer = B2DebugDrawLayer::create(world, 32.0f);
    ASSERT_NE(layer, nullptr);
    layer->retain();
    EXPECT_EQ(layer->getDebugDraw()->GetFlags(), 31u);
    // A static box of 2 x 2 metres centred at (10, 10) m: (288..352, 288..352) points.
    b2BodyDef def;
    def.position.Set(10.0f, 10.0f);
    b2Body* body = world->CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(1.0f, 1.0f);
    body->CreateFixture(&box, 0.0f);

    clearTo(0, 0, 0);
    eng::Renderer renderer;
    layer->visit(&renderer, eng::Mat4(), 0);
    renderer.render();
    EXPECT_GT(layer->getDebugDraw()->getPolygonsDrawn(), 0);
    const rendertest::Rgba inside = pixelAt(320, 320);
    EXPECT_GT(inside[0] + inside[1] + inside[2], 40);
    const rendertest::Rgba outside = pixelAt(200, 320);
    EXPECT_EQ(outside[0] + outside[1] + outside[2], 0);
    layer->release();
    manager_.DestroyBox2DWorld();
}

}  // namespace
}  // namespace physicstest
