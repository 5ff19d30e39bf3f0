#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gl/Texture2D.h"

namespace eng {
namespace pvr {

// Version-3 PVR container: a 52-byte little-endian header, metadata, then the pixel data
// (top mipmap level first, rows top-down).
constexpr uint32_t kVersion3 = 0x03525650;  // "PVR\3"
constexpr std::size_t kHeaderSize = 52;
constexpr uint32_t kFlagPremultiplied = 0x02;

struct Header {
    uint32_t version = 0;
    uint32_t flags = 0;
    uint64_t pixelFormat = 0;
    uint32_t colourSpace = 0;
    uint32_t channelType = 0;
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t depth = 0;
    uint32_t numSurfaces = 0;
    uint32_t numFaces = 0;
    uint32_t mipMapCount = 0;
    uint32_t metaDataSize = 0;
};

inline uint32_t readU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// An uncompressed format code: four channel names (low bytes, first channel lowest) and
// four bit counts (high bytes), e.g. "rgba" 8,8,8,8.
constexpr uint64_t formatCode(char c0, char c1, char c2, char c3, uint8_t b0, uint8_t b1,
                              uint8_t b2, uint8_t b3) {
    return uint64_t(uint8_t(c0)) | uint64_t(uint8_t(c1)) << 8 | uint64_t(uint8_t(c2)) << 16 |
           uint64_t(uint8_t(c3)) << 24 | uint64_t(b0) << 32 | uint64_t(b1) << 40 |
           uint64_t(b2) << 48 | uint64_t(b3) << 56;
}

// Where the first stored pixel lies, from the orientation metadata block (FourCC "PVR\3",
// key 3, three bytes for x, y, z). Without the block rows run top-down, left to right.
struct Orientation {
    bool xLeft = false;  // non-zero x byte: columns increase to the left
    bool yUp = false;    // non-zero y byte: rows increase upwards (the bottom row first)
};
constexpr uint32_t kMetaOrientation = 3;

// False when the bytes are too short or not version 3.
bool parseHeader(const unsigned char* data, std::size_t len, Header& out);
// The texture format of an uncompressed code; NONE for compressed or unsupported ones
// (supported: RGBA8888, RGB888, RGBA4444, RGBA5551, RGB565, A8, L8, LA88).
Texture2D::PixelFormat pixelFormatOf(uint64_t code);
// The format as the reason of a refusal: "compressed PVR format 6" for a predefined
// (compressed) one, "PVR pixel format bgra 8888" for a channel layout.
std::string describeFormat(uint64_t code);
// Walks the metadata blocks (FourCC, key, size, data); a block running past `size` ends the
// walk.
Orientation orientationOf(const unsigned char* meta, std::size_t size);

}  // namespace pvr
}  // namespace eng
