#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Size.h"
#include "platform/math/Vec2.h"

namespace eng {

// Readers of the text forms used in property lists. Malformed text gives zero.
// "{x, y}"
Vec2 pointFromString(const std::string& text);
// "{w, h}"
Size sizeFromString(const std::string& text);
// "{{x, y}, {w, h}}"
Rect rectFromString(const std::string& text);

}  // namespace eng
