/*
 * Makes the node through the argument-less create(), then stores its rectangle; null passes
 * through.
 */
#include "platform/scene/ClippingRectangleNode.h"

namespace eng {

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    ClippingRectangleNode* node = create();
    if (node) node->setClippingRegion(clippingRegion);
    return node;
}

}  // namespace eng
