/*
 * Gives a game layer the window's size and anchors it at its lower-left corner.
 */
#include "framework/InGameUILayer.h"

#include "platform/scene/Director.h"

bool InGameUILayer::init() {
    if (!GameLayer::init()) return false;
    setContentSize(eng::Director::getInstance().getWinSize());
    setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    return true;
}
