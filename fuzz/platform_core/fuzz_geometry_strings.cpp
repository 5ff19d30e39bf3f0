/*
 * Feeds the same arbitrary bytes to the point, size and rectangle parsers; no result is checked,
 * so only a crash or a sanitizer report fails an input.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/math/GeometryParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Vec2 p = eng::pointFromString(text);
    eng::Size s = eng::sizeFromString(text);
    eng::Rect r = eng::rectFromString(text);
    // Touch the results so nothing is optimised away.
    volatile float sink = p.x + p.y + s.width + s.height + r.origin.x + r.size.height;
    (void)sink;
    return 0;
}
