#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/math/Rect.h"

namespace eng {

// One glyph of a bitmap font. Rect is in pixels of the page image, y from the image's top.
struct BMFontGlyph {
    uint32_t id = 0;
    Rect rect;
    int xOffset = 0;   // pixels from the pen to the glyph's left edge
    int yOffset = 0;   // pixels from the line's top to the glyph's top edge
    int xAdvance = 0;  // pixels the pen moves after the glyph
    int page = 0;
};

// The metrics of a bitmap font read from the text ".fnt" format: info, common, page, chars,
// char, kernings and kerning lines of key=value pairs. A font may spread its glyphs over
// several page images; each glyph names its page.
class BMFontConfiguration : public Ref {
  public:
    // The font of that file, parsed once and kept for the process (shared, not retained for
    // the caller); null when the file is missing or not a usable font, with one line naming
    // the file and the reason on standard error.
    static BMFontConfiguration* getOrLoad(const std::string& fntFile);
    // Forgets every cached font.
    static void purgeCache();

    // A font parsed from text (autoreleased); null when the text is not a usable font.
    static BMFontConfiguration* createWithString(const std::string& text);

    // Parses the text (a leading UTF-8 byte-order mark is skipped); false when it lacks the
    // common line, a positive line height, or the page image of page 0, and for the binary
    // and XML forms of the format, with the reason in `why` when given.
    bool parse(const char* data, std::size_t size, std::string* why = nullptr);

    const BMFontGlyph* getGlyph(uint32_t id) const;
    // Extra advance in pixels between a pair, 0 when the font lists none.
    int getKerning(uint32_t first, uint32_t second) const;

    const std::string& getFace() const { return face_; }
    int getFontSize() const { return fontSize_; }
    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    int getScaleW() const { return scaleW_; }
    int getScaleH() const { return scaleH_; }
    // Image file of a page as written in the font (relative to the .fnt's folder), or "".
    const std::string& getPageFile(int page = 0) const;
    int getPageCount() const { return static_cast<int>(pageFiles_.size()); }
    std::size_t getGlyphCount() const { return glyphs_.size(); }
    std::size_t getKerningCount() const { return kernings_.size(); }

    // The folder of the .fnt file it was loaded from (with '/'), or "".
    const std::string& getDirectory() const { return directory_; }

    // Pages beyond this are ignored.
    static constexpr int kMaxPages = 16;

  private:
    BMFontConfiguration() = default;
    void parseLine(const char* begin, const char* end);

    std::string face_;
    int fontSize_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    int scaleW_ = 0;
    int scaleH_ = 0;
    bool hasCommon_ = false;
    std::vector<std::string> pageFiles_;
    std::unordered_map<uint32_t, BMFontGlyph> glyphs_;
    std::unordered_map<uint64_t, int> kernings_;
    std::string directory_;
};

}  // namespace eng
