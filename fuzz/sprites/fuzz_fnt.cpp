// Feeds arbitrary bytes to the bitmap-font parser and queries the parsed font.
#include <cstddef>
#include <cstdint>

#include "platform/base/AutoreleasePool.h"
#include "platform/label/BMFontConfiguration.h"

// The retain holds a reference of its own while the font is queried; it is given back before the
// pool is cleared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    eng::BMFontConfiguration* font = eng::BMFontConfiguration::createWithString(text);
    if (!font) return 0;
    font->retain();
    // Volatile, so the compiler must keep the reads that feed it.
    volatile int sink = font->getLineHeight() + font->getKerning('A', 'V');
    // Codes without a glyph yield null and are skipped.
    for (uint32_t c = 0; c < 128; ++c)
        if (const eng::BMFontGlyph* g = font->getGlyph(c)) sink = sink + g->xAdvance;
    (void)sink;
    font->release();
    eng::AutoreleasePool::getInstance().clear();
    return 0;
}
