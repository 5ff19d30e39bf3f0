/*
 * Measures and draws single lines of UTF-8 text with FreeType. decodeUtf8 feeds code points to
 * both measure and drawCentered, which share one face and its current pixel size. drawCentered
 * shrinks the text to fit, collects the glyphs in a coverage mask, then blends outline and fill
 * onto the canvas. Without a loaded face, measure returns 0 and nothing is drawn.
 */
#include "tools/assetgen/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen {

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The first byte tells how many bytes follow, so the text must be well-formed UTF-8. The
        // bytes C3 A9 give 3, then 3 * 64 + 41 = 233.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 7);
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

TextRenderer::TextRenderer(const std::string& fontPath) {
    if (FT_Init_FreeType(&lib_) != 0) {
        lib_ = nullptr;
        return;
    }
    if (FT_New_Face(lib_, fontPath.c_str(), 0, &face_) != 0) face_ = nullptr;
}

TextRenderer::~TextRenderer() {
    // The face goes first, because closing the library also frees its faces.
    if (face_) FT_Done_Face(face_);
    if (lib_) FT_Done_FreeType(lib_);
}

float TextRenderer::measure(const std::string& text, int pixelSize) {
    if (!face_) return 0;
    FT_Set_Pixel_Sizes(face_, 0, pixelSize);
    float w = 0;
    for (uint32_t cp : decodeUtf8(text)) {
        if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) != 0) continue;
        // Advances come in 64ths of a pixel.
        w += face_->glyph->advance.x / 64.0f;
    }
    return w;
}

void TextRenderer::drawCentered(Canvas& canvas, const std::string& text, float cx, float cy,
                                int pixelSize, const Color& fill, float maxWidth, int outlinePx,
                                const Color& outline) {
    if (!face_ || text.empty()) return;
    // Shrinking stops at 6 pixels, so a long text can still exceed maxWidth.
    int size = pixelSize;
    while (size > 6 && measure(text, size) + 2 * outlinePx > maxWidth) --size;
    FT_Set_Pixel_Sizes(face_, 0, size);
    float width = measure(text, size);
    // DejaVu's capitals stand 0.73 em high.
    float baseline = cy + 0.73f * size / 2;
    float penX = cx - width / 2;

    // Coverage mask of the whole line, with room for the outline.
    int pad = outlinePx + 2;
    // Mask pixel x, y lies at mx0 + x, my0 + y on the canvas.
    int mx0 = static_cast<int>(std::floor(penX)) - pad;
    int my0 = static_cast<int>(std::floor(baseline - 1.1f * size)) - pad;
    int mw = static_cast<int>(std::ceil(width)) + 2 * pad + size;
    int mh = static_cast<int>(std::ceil(1.5f * size)) + 2 * pad;
    std::vector<float> mask(static_cast<size_t>(mw) * mh, 0.0f);
    float pen = penX;
    for (uint32_t cp : decodeUtf8(text)) {
        if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = face_->glyph;
        int gx = static_cast<int>(std::lround(pen)) + g->bitmap_left - mx0;
        // bitmap_top counts upwards from the baseline, hence the minus.
        int gy = static_cast<int>(std::lround(baseline)) - g->bitmap_top - my0;
        for (unsigned r = 0; r < g->bitmap.rows; ++r) {
            for (unsigned c = 0; c < g->bitmap.width; ++c) {
                int x = gx + static_cast<int>(c), y = gy + static_cast<int>(r);
                if (x < 0 || y < 0 || x >= mw || y >= mh) continue;
                float v = g->bitmap.buffer[r * g->bitmap.pitch + c] / 255.0f;
                float& m = mask[static_cast<size_t>(y) * mw + x];
                // The maximum keeps overlapping glyphs from adding up.
                m = std::max(m, v);
            }
        }
        pen += g->advance.x / 64.0f;
    }
    if (outlinePx > 0) {
        for (int y = 0; y < mh; ++y) {
            for (int x = 0; x < mw; ++x) {
                float best = 0;
                for (int dy = -outlinePx; dy <= outlinePx; ++dy) {
                    for (int dx = -outlinePx; dx <= outlinePx; ++dx) {
                        // The + 1 rounds the disc: for a 1 pixel outline it lets in the diagonals,
                        // where 1 + 1 = 2.
                        if (dx * dx + dy * dy > outlinePx * outlinePx + 1) continue;
                        int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= mw || sy >= mh) continue;
                        best = std::max(best, mask[static_cast<size_t>(sy) * mw + sx]);
                    }
                }
                if (best > 0) canvas.blend(mx0 + x, my0 + y, outline, best);
            }
        }
    }
    // The outline also lies under the letters, so the fill must come after it.
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            float v = mask[static_cast<size_t>(y) * mw + x];
            if (v > 0) canvas.blend(mx0 + x, my0 + y, fill, v);
        }
}

}  // namespace assetgen
