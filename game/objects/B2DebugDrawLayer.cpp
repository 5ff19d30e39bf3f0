/*
 * Hooks a debug drawer into a physics world and repeats the world's debug drawing each time the
 * layer is drawn. draw() stores the transform and queues a custom command; the drawing itself
 * happens in onDraw(), when the renderer runs that command.
 */
#include "game/objects/B2DebugDrawLayer.h"

#include <box2d/box2d.h>

#include <new>

#include "platform/base/Create.h"
#include "platform/gl/GLStateCache.h"
#include "platform/physics/Box2DDebugDraw.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Director.h"

B2DebugDrawLayer* B2DebugDrawLayer::create(b2World* world, float ratio) {
    return eng::initAndAutorelease(
        new (std::nothrow) B2DebugDrawLayer(),
        [&](B2DebugDrawLayer* layer) { return layer->initWithWorld(world, ratio); });
}

B2DebugDrawLayer::~B2DebugDrawLayer() {
    // The world must outlive the layer: its pointer to the drawer is cleared here, before the
    // drawer is deleted.
    if (world_) world_->SetDebugDraw(nullptr);
    delete debugDraw_;
}

bool B2DebugDrawLayer::initWithWorld(b2World* world, float ratio) {
    if (!world || !Layer::init()) return false;
    world_ = world;
    ratio_ = ratio;
    debugDraw_ = new (std::nothrow) eng::Box2DDebugDraw(ratio);
    if (!debugDraw_) return false;
    world_->SetDebugDraw(debugDraw_);
    debugDraw_->SetFlags(kDrawFlags);
    return true;
}

void B2DebugDrawLayer::draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) {
    Layer::draw(renderer, transform, flags);
    if (!renderer) return;
    transform_ = transform;
    command_.init(getGlobalZOrder());
    // The command captures this layer, so the layer must still exist when the renderer runs it.
    command_.func = [this] { onDraw(); };
    renderer->addCommand(&command_);
}

void B2DebugDrawLayer::onDraw() {
    eng::gl::enableVertexAttribs(eng::gl::VERTEX_ATTRIB_FLAG_POSITION);
    eng::Director& director = eng::Director::getInstance();
    director.pushModelViewMatrix();
    // The drawing runs after draw() has returned, so the stored transform is loaded here and the
    // previous matrix restored afterwards.
    director.loadModelViewMatrix(transform_);
    world_->DebugDraw();
    director.popModelViewMatrix();
}
