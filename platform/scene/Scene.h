#pragma once

#include "platform/scene/Node.h"

namespace eng {

// The root of a displayed tree. Its content size is the window size; its position places
// its bottom-left corner.
class Scene : public Node {
  public:
    ENG_CREATE_FUNC(Scene)

    Scene();
    bool init() override;
};

}  // namespace eng
