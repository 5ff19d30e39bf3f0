/*
 * Makes the root scale and rotate about its middle, and reads the window size once, in init.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace eng {

Scene::Scene() {
    ignoreAnchorForPosition_ = true;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace eng
