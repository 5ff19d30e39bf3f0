#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace eng {

// The picture a particle file carries in its "textureImageData" string: base64 text (line
// breaks and spaces allowed), whose bytes are a gzip or zlib stream of the image file, or
// the image file itself when they start with no such header. False with the reason in `why`
// (one line) when the text is not base64, the stream is damaged, or it would inflate past
// kMaxEmbeddedImageBytes.
bool decodeEmbeddedImage(const std::string& text, std::vector<unsigned char>& out,
                         std::string& why);

// Bound on an inflated picture: a 4096 x 4096 RGBA image file with room for its chunks.
constexpr std::size_t kMaxEmbeddedImageBytes = 72u << 20;

}  // namespace eng
