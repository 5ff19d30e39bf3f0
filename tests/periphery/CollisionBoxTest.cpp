// The collision debug overlay drawn headless: every slot of its owner in translucent red (a
// circle as its bounding square, a rectangle as a quad, a polygon of up to 16 points), the
// drawing ending at a slot of an unknown type, nothing without an owner; and the overlay a
// game object with the switch set gets on the play layer at each Setup.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/GameManagerBase.h"
#include "game/objects/CollisionBox.h"
#include "game/objects/GameKinds.h"
#include "game/objects/GameObject.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Director.h"
#include "tests/play/PlayTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace peripherytest {
namespace {

class QuietManager : public GameManagerBase {
  public:
    bool IsGamePaused() override { return false; }
    void MoveToTrash(GameObject*) override {}
    void AddCollisionBox(CollisionBox*) override {}
};

// A game object with a 64 x 64 base sprite (no texture) centred on its position.
class ShapedObject : public GameObject {
  public:
    static ShapedObject* make(float x, float y) {
        auto* object = eng::createWithInit<ShapedObject>();
        object->retain();  // the caller releases it
        eng::Sprite* sprite = eng::Sprite::create();
        sprite->setContentSize(eng::Size(64.0f, 64.0f));
        object->SetBaseSprite(sprite);
        object->SetPosition(x, y, false);
        return object;
    }
    void SetPolygon(int slot, const std::vector<eng::Vec2>& points, float dx, float dy) {
        collisionSlots[slot].shapeType = kShapePolygon;
        collisionSlots[slot].shapePoints = points;
        SetCollisionShapeCenterDelta(dx, dy, slot);
        OnPositionUpdated();
    }
};

class CollisionBoxTest : public rendertest::GLTest {
  protected:
    void Draw(CollisionBox* box) {
        clearTo(0, 0, 0);
        eng::Renderer renderer;
        box->visit(&renderer, eng::Mat4(), 0);
        renderer.render();
    }
    // Red at 0.4 over black: (102, 20, 20).
    void ExpectShape(int x, int y) {
        const rendertest::Rgba p = pixelAt(x, y);
        EXPECT_NEAR(p[0], 102, 2) << x << ", " << y;
        EXPECT_NEAR(p[1], 20, 2) << x << ", " << y;
        EXPECT_NEAR(p[2], 20, 2) << x << ", " << y;
    }
    void ExpectBlack(int x, int y) {
        const rendertest::Rgba p = pixelAt(x, y);
        EXPECT_EQ(p[0] + p[1] + p[2], 0) << x << ", " << y;
    }

    QuietManager manager_;
};

TEST_F(CollisionBoxTest, EverySlotIsDrawnInTranslucentRed) {
    CollisionBox* box = CollisionBox::create();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->owner, nullptr);
    EXPECT_EQ(box->getTexture(), nullptr);
    ShapedObject* object = ShapedObject::make(200.0f, 300.0f);
    // A 100 x 60 rectangle on the sprite's centre: (150..250, 270..330).
    object->SetupCollisionShapeRect(100.0f, 60.0f, 0);
    // A circle of 40 two hundred points to the right: its square is (360..440, 260..340).
    object->SetupCollisionShapeCircle(40.0f, 1);
    object->SetCollisionShapeCenterDelta(200.0f, 0.0f, 1);
    // A right triangle (200, 600), (280, 600), (200, 680).
    object->SetPolygon(2, {{0, 0}, {80, 0}, {0, 80}}, 0.0f, 300.0f);
    box->Show(object);
    EXPECT_EQ(box->owner, object);
    Draw(box);

    ExpectShape(200, 300);  // the rectangle
    ExpectShape(152, 272);
    ExpectBlack(146, 300);
    ExpectShape(400, 300);  // the circle's centre
    ExpectShape(364, 264);  // a corner of its square, outside the circle itself
    ExpectBlack(300, 300);
    ExpectShape(215, 615);  // inside the triangle
    ExpectBlack(265, 665);  // beyond its long side
    ExpectBlack(600, 800);

    // A slot of another type ends the drawing: the circle and the triangle go.
    object->collisionSlots[1].shapeType = 7;
    Draw(box);
    ExpectShape(200, 300);
    ExpectBlack(364, 264);
    ExpectBlack(215, 615);

    // Hidden, the overlay draws nothing and leaves the model-view as it was.
    box->Hide();
    const eng::Mat4 before = eng::Director::getInstance().getModelViewMatrix();
    Draw(box);
    ExpectBlack(200, 300);
    EXPECT_EQ(eng::Director::getInstance().getModelViewMatrix(), before);
    object->release();
}

TEST_F(CollisionBoxTest, APolygonIsDrawnWithItsFirstSixteenPoints) {
    CollisionBox* box = CollisionBox::create();
    ShapedObject* object = ShapedObject::make(400.0f, 500.0f);
    // Twenty points around a circle of 100 from the angle 0: the fan of the first sixteen
    // leaves out the wedge from 270 to 360 degrees.
    std::vector<eng::Vec2> ring;
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 20.0f;
        ring.emplace_back(100.0f * std::cos(a), 100.0f * std::sin(a));
    }
    object->SetPolygon(0, ring, 0.0f, 0.0f);
    box->owner = object;
    Draw(box);
    ExpectShape(400 + 50, 500 + 50);  // 45 degrees
    ExpectShape(400 - 50, 500 - 50);  // 225 degrees
    ExpectBlack(400 + 50, 500 - 60);  // 310 degrees: not drawn
    object->release();
}

// On the real game: an object with the switch set gets a fresh overlay on the play layer at
// z-order 16 at every Setup, and loses it at Cleanup.
class CollisionBoxPlayTest : public playtest::PlayTest {};

TEST_F(CollisionBoxPlayTest, TheSwitchAddsAnOverlayAtEverySetup) {
    EnterGameScene();
    GameObject* object = GameObject::create();
    object->retain();
    object->Setup(play_, kinds::kUpdateObjects);
    EXPECT_EQ(object->collisionBox, nullptr);  // switched off: none
    object->Cleanup();

    object->showCollisionBox = true;
    object->Setup(play_, kinds::kUpdateObjects);
    CollisionBox* first = object->collisionBox;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->owner, object);
    EXPECT_EQ(first->getParent(), play_);
    EXPECT_EQ(first->getLocalZOrder(), 16);
    Step();
    object->Cleanup();
    EXPECT_EQ(object->collisionBox, nullptr);
    for (eng::Node* child : play_->getChildren())
        EXPECT_NE(dynamic_cast<CollisionBox*>(child), first);

    object->Setup(play_, kinds::kUpdateObjects);
    ASSERT_NE(object->collisionBox, nullptr);
    EXPECT_EQ(object->collisionBox->getParent(), play_);
    object->Cleanup();
    object->release();
}

}  // namespace
}  // namespace peripherytest
