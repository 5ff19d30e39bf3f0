#pragma once

#include "platform/gl/GLHeaders.h"

namespace eng {

// Source and destination factors of the blend equation.
struct BlendFunc {
    GLenum src;
    GLenum dst;

    static const BlendFunc DISABLE;                  // (GL_ONE, GL_ZERO): blending off
    static const BlendFunc ALPHA_PREMULTIPLIED;      // (GL_ONE, GL_ONE_MINUS_SRC_ALPHA)
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)
    static const BlendFunc ADDITIVE;                 // (GL_SRC_ALPHA, GL_ONE)

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

inline constexpr BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};

}  // namespace eng
