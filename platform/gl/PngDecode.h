#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
namespace png {

struct Decoded {
    std::vector<unsigned char> pixels;  // rows top-down, 3 or 4 bytes a pixel
    uint32_t width = 0;
    uint32_t height = 0;
    bool alpha = false;  // RGBA when set (alpha channel or tRNS), else RGB
};

// Decodes a PNG of any colour type, bit depth and interlacing to 8-bit RGB or RGBA with the
// samples as stored: 16-bit samples are scaled to 8 bits (v * 255 / 65535, rounded), grey
// becomes RGB, palettes are expanded, and gAMA, cHRM, sRGB and iCCP are ignored (the game's
// pictures are authored in the colours they hold). Sides above `maxSide` pixels are refused.
// False with libpng's reason ("libpng: IDAT: CRC error") in `why`.
bool decode(const unsigned char* data, std::size_t len, uint32_t maxSide, Decoded& out,
            std::string& why);

}  // namespace png
}  // namespace eng
