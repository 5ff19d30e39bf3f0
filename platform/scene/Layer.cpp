/*
 * Sizes a layer to the window during init().
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"

namespace eng {

Layer::Layer() {
    ignoreAnchorForPosition_ = true;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Layer::init() {
    if (!Node::init()) return false;
    // Copies the current size, so set the design resolution first.
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace eng
