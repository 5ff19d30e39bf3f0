// Decodes arbitrary bytes as an image file; saving is not exercised.
#include <cstddef>
#include <cstdint>

#include "platform/gl/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Image image;
    if (image.initWithImageData(data, size)) {
        // A decoded image must describe its own bytes.
        const std::size_t need = static_cast<std::size_t>(image.getWidth()) * image.getHeight() *
                                 static_cast<std::size_t>(image.getBitPerPixel()) / 8;
        if (image.getDataLen() != need) __builtin_trap();
    }
    return 0;
}
