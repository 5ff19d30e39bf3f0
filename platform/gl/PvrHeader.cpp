/*
 * Reads the header and metadata of a version-3 PVR file from raw bytes, and turns its format code
 * into a texture format or into text for an error message. parseHeader() comes first, as it
 * supplies the format code and the metadata size that the other functions are given.
 */
#include "platform/gl/PvrHeader.h"

namespace eng {
namespace pvr {

// Fields are read by byte offset, so alignment and host byte order do not matter. Sizes are not
// range-checked here; that is left to the caller.
bool parseHeader(const unsigned char* d, std::size_t len, Header& h) {
    if (!d || len < kHeaderSize) return false;
    h.version = readU32(d);
    if (h.version != kVersion3) return false;
    h.flags = readU32(d + 4);
    h.pixelFormat = uint64_t(readU32(d + 8)) | uint64_t(readU32(d + 12)) << 32;
    h.colourSpace = readU32(d + 16);
    h.channelType = readU32(d + 20);
    h.height = readU32(d + 24);
    h.width = readU32(d + 28);
    h.depth = readU32(d + 32);
    h.numSurfaces = readU32(d + 36);
    h.numFaces = readU32(d + 40);
    h.mipMapCount = readU32(d + 44);
    h.metaDataSize = readU32(d + 48);
    return true;
}

// The whole code must match, so the same channels in another order give NONE.
Texture2D::PixelFormat pixelFormatOf(uint64_t code) {
    using PF = Texture2D::PixelFormat;
    if (code == formatCode('r', 'g', 'b', 'a', 8, 8, 8, 8)) return PF::RGBA8888;
    if (code == formatCode('r', 'g', 'b', 0, 8, 8, 8, 0)) return PF::RGB888;
    if (code == formatCode('r', 'g', 'b', 'a', 4, 4, 4, 4)) return PF::RGBA4444;
    if (code == formatCode('r', 'g', 'b', 'a', 5, 5, 5, 1)) return PF::RGB5A1;
    if (code == formatCode('r', 'g', 'b', 0, 5, 6, 5, 0)) return PF::RGB565;
    if (code == formatCode('a', 0, 0, 0, 8, 0, 0, 0)) return PF::A8;
    if (code == formatCode('l', 0, 0, 0, 8, 0, 0, 0)) return PF::I8;
    if (code == formatCode('l', 'a', 0, 0, 8, 8, 0, 0)) return PF::AI88;
    return PF::NONE;
}

std::string describeFormat(uint64_t code) {
    // A channel layout has its bit counts in the upper half, so zero there marks a predefined
    // format.
    if ((code >> 32) == 0) return "compressed PVR format " + std::to_string(code);
    std::string out = "PVR pixel format ";
    for (int i = 0; i < 4; ++i) {
        const unsigned char c = static_cast<unsigned char>(code >> (8 * i));
        // A zero ends the list: three channels with 5, 6 and 5 bits read "rgb 565".
        if (c == 0) break;
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    out += ' ';
    for (int i = 0; i < 4; ++i) {
        const unsigned bits = static_cast<unsigned>((code >> (32 + 8 * i)) & 0xff);
        if (bits == 0) break;
        out += std::to_string(bits);
    }
    return out;
}

Orientation orientationOf(const unsigned char* meta, std::size_t size) {
    Orientation o;
    std::size_t pos = 0;
    // pos never passes size, so the subtraction cannot wrap. A single block with 3 data bytes
    // takes 15: pos goes to 12, then to 15, and the loop ends.
    while (meta && size - pos >= 12) {
        const uint32_t fourCC = readU32(meta + pos);
        const uint32_t key = readU32(meta + pos + 4);
        const uint32_t dataSize = readU32(meta + pos + 8);
        pos += 12;
        if (dataSize > size - pos) break;
        // If several orientation blocks are present, the last one wins.
        if (fourCC == kVersion3 && key == kMetaOrientation && dataSize >= 2) {
            o.xLeft = meta[pos] != 0;
            o.yUp = meta[pos + 1] != 0;
        }
        pos += dataSize;
    }
    return o;
}

}  // namespace pvr
}  // namespace eng
