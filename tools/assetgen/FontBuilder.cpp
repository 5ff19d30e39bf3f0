/*
 * Turns one font entry into a PNG glyph page and a ".fnt" text file describing it. buildFont
 * renders a fixed character set through the FreeType face owned by the TextRenderer and keeps its
 * own copy of each bitmap. It then has pack place the cells, widening the page until they fit, and
 * draws outline and fill. The positions pack stores are read by both the drawing loop and the char
 * lines, so packing must come before both.
 */
#include "tools/assetgen/FontBuilder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/ImageWriter.h"
#include "tools/assetgen/TextRenderer.h"

namespace assetgen {

namespace {

struct Glyph {
    uint32_t id = 0;
    int w = 0, h = 0;  // cell size, outline included
    // Bearings in pixels: left runs from the pen to the bitmap's first column, top from the
    // baseline up to its first row.
    int left = 0, top = 0, advance = 0;
    std::vector<uint8_t> alpha;  // the rendered glyph without outline
    int bw = 0, bh = 0;
    int x = 0, y = 0;
};

std::vector<uint32_t> characterSet() {
    std::vector<uint32_t> ids;
    for (uint32_t c = 32; c <= 126; ++c) ids.push_back(c);
    for (uint32_t c = 160; c <= 255; ++c) ids.push_back(c);
    // Latin Extended-A: the Hungarian, Polish, Czech, ... letters (ő, ű, ł, č, ...).
    for (uint32_t c = 0x100; c <= 0x17F; ++c) ids.push_back(c);
    ids.push_back(0x401);
    for (uint32_t c = 0x410; c <= 0x44F; ++c) ids.push_back(c);
    ids.push_back(0x451);
    return ids;
}

bool pack(std::vector<Glyph>& glyphs, int width, int& usedHeight) {
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) order.push_back(&g);
    // Tallest first, so that the glyphs of one shelf have similar heights and waste little space.
    // The stable sort keeps equal heights in character order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Glyph* a, const Glyph* b) { return a->h > b->h; });
    int x = 1, y = 1, shelf = 0;
    for (Glyph* g : order) {
        // One free pixel must remain to the right of each cell. At width 256 a 20 pixel glyph
        // still fits at x=235 (235+20+1=256) but moves to the next shelf at x=236.
        if (x + g->w + 1 > width) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        // Wider than an empty shelf, so no position would do; the caller tries again with a wider
        // page. Height is not limited here, only reported.
        if (g->w + 2 > width) return false;
        g->x = x;
        g->y = y;
        x += g->w + 1;
        shelf = std::max(shelf, g->h);
    }
    usedHeight = y + shelf + 1;
    return true;
}

// File name without folder and extension: "fonts/big.fnt" gives "big".
std::string stem(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

bool buildFont(const Entry& entry, TextRenderer& text, const std::string& outDir,
               std::string& error) {
    FT_Face face = text.face();
    if (!face) {
        error = "no font face";
        return false;
    }
    int size = static_cast<int>(entry.number);
    int outline = static_cast<int>(entry.hint.number("outline", 0));
    // This changes the face shared with the TextRenderer, and the size stays set after the return.
    // Width 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, size);
    // FreeType gives these metrics in 1/64 pixel: 1000 is 15.6 pixels, rounded up to 16.
    int ascender = static_cast<int>(std::ceil(face->size->metrics.ascender / 64.0));
    int lineHeight = static_cast<int>(std::ceil(face->size->metrics.height / 64.0)) + 2 * outline;
    int base = ascender + outline;

    std::vector<Glyph> glyphs;
    for (uint32_t id : characterSet()) {
        // Characters the font lacks are left out, so the file may list fewer than characterSet
        // returns.
        if (FT_Get_Char_Index(face, id) == 0) continue;
        if (FT_Load_Char(face, id, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot s = face->glyph;
        Glyph g;
        g.id = id;
        g.bw = static_cast<int>(s->bitmap.width);
        g.bh = static_cast<int>(s->bitmap.rows);
        g.left = s->bitmap_left;
        g.top = s->bitmap_top;
        g.advance = static_cast<int>(std::lround(s->advance.x / 64.0)) + outline;
        g.alpha.resize(static_cast<size_t>(g.bw) * g.bh);
        // The glyph slot is overwritten by the next FT_Load_Char, hence the copy. Source rows are
        // pitch bytes apart, which can be more than the width.
        for (int r = 0; r < g.bh; ++r)
            for (int c = 0; c < g.bw; ++c)
                g.alpha[r * g.bw + c] = s->bitmap.buffer[r * s->bitmap.pitch + c];
        // A space has no bitmap. Its cell stays 0 by 0 even with an outline, but its advance is
        // still written.
        bool blank = g.bw == 0 || g.bh == 0;
        g.w = blank ? 0 : g.bw + 2 * outline;
        g.h = blank ? 0 : g.bh + 2 * outline;
        glyphs.push_back(std::move(g));
    }

    // No glyph may reach into the next line ('_' and '|' of DejaVu go below the descender).
    for (const Glyph& g : glyphs)
        if (g.h) lineHeight = std::max(lineHeight, base - g.top - outline + g.h);

    // The page may not be taller than it is wide: both limits are met by doubling the width, from
    // 256 up to 4096.
    int width = 256, used = 0;
    while (!pack(glyphs, width, used) || used > width) {
        width *= 2;
        if (width > 4096) {
            error = "font page too large";
            return false;
        }
    }
    // Smallest power of two that holds the used rows: 300 gives 512.
    int height = 1;
    while (height < used) height *= 2;

    Canvas page(width, height);
    const Color white{1, 1, 1, 1}, dark{0, 0, 0, 1};
    for (const Glyph& g : glyphs) {
        // Coverage from 0 to 1, and 0 outside the bitmap, because the outline search samples
        // beyond its edges.
        auto a = [&](int c, int r) {
            if (c < 0 || r < 0 || c >= g.bw || r >= g.bh) return 0.0f;
            return g.alpha[r * g.bw + c] / 255.0f;
        };
        for (int r = 0; r < g.h; ++r) {
            for (int c = 0; c < g.w; ++c) {
                int gc = c - outline, gr = r - outline;
                if (outline > 0) {
                    // The outline takes the strongest coverage within a disc around the pixel. The
                    // +1 fills out the disc: with outline 1 the diagonal neighbours count (1+1 <=
                    // 2), with outline 2 the offset (2,1) does but (2,2) does not.
                    float best = 0;
                    for (int dy = -outline; dy <= outline; ++dy)
                        for (int dx = -outline; dx <= outline; ++dx)
                            if (dx * dx + dy * dy <= outline * outline + 1)
                                best = std::max(best, a(gc + dx, gr + dy));
                    if (best > 0) page.blend(g.x + c, g.y + r, dark, best);
                }
                // The fill goes on after the outline of the same pixel, so white covers dark.
                float v = a(gc, gr);
                if (v > 0) page.blend(g.x + c, g.y + r, white, v);
            }
        }
    }

    std::string pageFile = stem(entry.name) + ".png";
    // Keeps the trailing slash. Without a slash, npos + 1 wraps to 0 and the folder is empty.
    std::string dir = entry.name.substr(0, entry.name.find_last_of('/') + 1);
    std::ostringstream fnt;
    fnt << "info face=\"" << face->family_name << "\" size=" << size
        << " bold=1 italic=0 charset=\"\" unicode=1"
        << " stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline=" << outline << "\n";
    fnt << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << width
        << " scaleH=" << height << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << pageFile << "\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs) {
        int xoff = g.w ? g.left - outline : 0;
        // Distance from the line's top to the cell's top: base 30, top 20 and outline 2 give 8.
        int yoff = g.h ? base - g.top - outline : 0;
        fnt << "char id=" << g.id << " x=" << (g.w ? g.x : 0) << " y=" << (g.h ? g.y : 0)
            << " width=" << g.w << " height=" << g.h << " xoffset=" << xoff << " yoffset=" << yoff
            << " xadvance=" << g.advance << " page=0 chnl=15\n";
    }
    if (!writePng(outDir + "/" + dir + pageFile, page) ||
        !writeFile(outDir + "/" + entry.name, fnt.str())) {
        error = "cannot write " + entry.name;
        return false;
    }
    return true;
}

}  // namespace assetgen
