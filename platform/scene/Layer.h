#pragma once

#include "platform/scene/Node.h"

namespace eng {

// A full-window container. Its content size is the window size and its position places
// its bottom-left corner whatever the anchor.
class Layer : public Node {
  public:
    ENG_CREATE_FUNC(Layer)

    Layer();
    bool init() override;
};

}  // namespace eng
