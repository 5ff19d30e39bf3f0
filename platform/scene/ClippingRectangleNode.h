#pragma once

#include "platform/scene/Node.h"

namespace eng {

// A node whose children are meant to be clipped to a rectangle in its own space. The
// rectangle is recorded; clipping itself is applied by the renderer's scissor, when wired.
class ClippingRectangleNode : public Node {
  public:
    ENG_CREATE_FUNC(ClippingRectangleNode)
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    const Rect& getClippingRegion() const { return clippingRegion_; }
    void setClippingRegion(const Rect& region) { clippingRegion_ = region; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }

  private:
    Rect clippingRegion_;
    bool clippingEnabled_ = true;
};

}  // namespace eng
