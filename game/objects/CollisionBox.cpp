/*
 * Draws the owner's collision shapes in two stages: draw() stores the transform and queues a
 * custom command, whose callback then runs onDrawPrimitives(). That reads the shapes from the
 * owner and fills each one under the stored model-view matrix.
 */
#include "game/objects/CollisionBox.h"

#include <new>
#include <vector>

#include "game/objects/GameObject.h"
#include "platform/base/Create.h"
#include "platform/gl/DrawNode.h"
#include "platform/math/Color.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Director.h"

namespace {

constexpr unsigned kMaxPolygonPoints = 16;
// Translucent red (RGBA fractions).
const eng::Color4F kShapeColor(1.0f, 0.2f, 0.2f, 0.4f);

}  // namespace

CollisionBox* CollisionBox::create() {
    return eng::initAndAutorelease(new (std::nothrow) CollisionBox(),
                                   [](CollisionBox* box) { return box->init(); });
}

CollisionBox::~CollisionBox() = default;

bool CollisionBox::init() {
    owner = nullptr;
    return true;
}

// Nothing to advance per frame: the shapes are read from the owner anew at each drawing.
void CollisionBox::update(float) {}

void CollisionBox::draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) {
    if (!renderer) return;
    // Kept in members because the callback captures only this and reads them when it runs; the
    // queued command is a member too, so the box must outlive its use.
    transform_ = transform;
    flags_ = flags;
    customCommand_.init(getGlobalZOrder());
    customCommand_.func = [this] { onDrawPrimitives(transform_, flags_); };
    renderer->addCommand(&customCommand_);
}

void CollisionBox::onDrawPrimitives(const eng::Mat4& transform, uint32_t) {
    eng::Director& director = eng::Director::getInstance();
    director.pushModelViewMatrix();
    director.loadModelViewMatrix(transform);
    // Without an owner the count is 0, so the loop never dereferences null.
    const int count = owner ? owner->GetCollisionShapesCount() : 0;
    for (int slot = 0; slot < count; ++slot) {
        eng::Vec2 points[kMaxPolygonPoints];
        unsigned n = 0;
        const int type = owner->GetCollisionShapeType(slot);
        if (type == GameObject::kShapePolygon) {
            const std::vector<eng::Vec2>& polygon = owner->GetCollisionPolygon(slot);
            // The second bound keeps a longer polygon from overrunning the stack array.
            for (; n < polygon.size() && n < kMaxPolygonPoints; ++n) points[n] = polygon[n];
        } else if (type == GameObject::kShapeCircle) {
            const eng::Vec2 c = owner->GetCollisionCenter(slot);
            const float r = owner->GetCollisionRadius(slot);
            // Corners run top-left, bottom-left, bottom-right, top-right: centre (10, 20) with r =
            // 5 gives (5, 25), (5, 15), (15, 15), (15, 25).
            points[0] = eng::Vec2(c.x - r, c.y + r);
            points[1] = eng::Vec2(c.x - r, c.y - r);
            points[2] = eng::Vec2(c.x + r, c.y - r);
            points[3] = eng::Vec2(c.x + r, c.y + r);
            n = 4;
        } else if (type == GameObject::kShapeRect) {
            const eng::Rect rect = owner->GetCollisionRect(slot);
            points[0] = eng::Vec2(rect.getMinX(), rect.getMaxY());
            points[1] = eng::Vec2(rect.getMinX(), rect.getMinY());
            points[2] = eng::Vec2(rect.getMaxX(), rect.getMinY());
            points[3] = eng::Vec2(rect.getMaxX(), rect.getMaxY());
            n = 4;
        } else {
            break;
        }
        eng::drawSolidPoly(points, n, kShapeColor, director.getModelViewMatrix());
    }
    // Also reached after the break, so the push is always matched.
    director.popModelViewMatrix();
}
