// Feeds arbitrary text as a particle file's embedded picture: base64, then gzip or zlib,
// then the image decoders.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gl/Image.h"
#include "platform/particles/EmbeddedImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<unsigned char> bytes;
    std::string why;
    if (!eng::decodeEmbeddedImage(text, bytes, why)) {
        if (why.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (bytes.size() > eng::kMaxEmbeddedImageBytes) __builtin_trap();
    eng::Image image;
    if (!image.initWithImageData(bytes.data(), bytes.size()) && image.getError().empty())
        __builtin_trap();
    return 0;
}
