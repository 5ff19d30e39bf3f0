/*
 * Reads text bitmap-font descriptions into glyph, kerning and page tables and caches the results
 * by file name. getOrLoad reads a file, parse checks its format and feeds it line by line to
 * parseLine, and splitFields cuts each line into key and value pairs. Bad single entries are
 * skipped, while a missing common line, line height or first page image refuses the whole font.
 * The cache is used without a lock, so calls that touch it must not overlap.
 */
#include "platform/label/BMFontConfiguration.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "platform/base/Create.h"
#include "platform/files/LoadProblems.h"
#include "platform/log/Log.h"
#include "platform/plist/AssetFile.h"

namespace eng {

namespace {

// Keeps parsed numbers inside a range where the layout arithmetic cannot overflow.
constexpr long kNumberLimit = 1 << 20;

// The key pointers refer to the text being parsed and are valid only as long as it is; the value
// is a copy.
struct Field {
    const char* keyBegin;
    const char* keyEnd;
    std::string value;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits "key=value key="quoted value" ..." into fields.
void splitFields(const char* p, const char* end, std::vector<Field>& out) {
    out.clear();
    while (p < end) {
        while (p < end && isSpace(*p)) ++p;
        const char* keyBegin = p;
        while (p < end && !isSpace(*p) && *p != '=') ++p;
        const char* keyEnd = p;
        // A word without '=' is dropped. The scan has already passed it, so the loop still
        // advances.
        if (p >= end || *p != '=') continue;
        ++p;
        Field f{keyBegin, keyEnd, std::string()};
        if (p < end && *p == '"') {
            ++p;
            const char* vb = p;
            while (p < end && *p != '"') ++p;
            f.value.assign(vb, p);
            // Steps over the closing quote. If it is missing, the value runs to the end of the
            // line.
            if (p < end) ++p;
        } else {
            const char* vb = p;
            while (p < end && !isSpace(*p)) ++p;
            f.value.assign(vb, p);
        }
        // A value with no key, as in "=5", is read past but not kept.
        if (keyEnd > keyBegin) out.push_back(std::move(f));
    }
}

bool keyIs(const Field& f, const char* key) {
    std::size_t n = std::strlen(key);
    // Comparing lengths first keeps "x" from matching "xoffset".
    return static_cast<std::size_t>(f.keyEnd - f.keyBegin) == n &&
           std::memcmp(f.keyBegin, key, n) == 0;
}

// Text without leading digits gives 0 and "12abc" gives 12. 2000000 is cut to 1048576, but a
// number too large for long gives 0.
long toNumber(const std::string& s) {
    // strtol sets errno on overflow but does not clear it, so an older error would turn a good
    // number into 0.
    errno = 0;
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (errno != 0) return 0;
    if (v > kNumberLimit) return kNumberLimit;
    if (v < -kNumberLimit) return -kNumberLimit;
    return v;
}

// Returns 0xFFFFFFFF for values outside the Unicode range, which callers take as "no id". Overflow
// needs no errno check because strtol then returns an extreme of long, also out of range.
uint32_t toCodePoint(const std::string& s) {
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (v < 0 || v > 0x10FFFF) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(v);
}

// The first code point fills the high 32 bits, so the pair 65, 86 has a different key from 86, 65.
uint64_t pairKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// The parsed fonts by file name, each holding one reference; freed at process exit.
struct FontCache {
    std::unordered_map<std::string, BMFontConfiguration*> fonts;
    ~FontCache() {
        for (auto& entry : fonts) entry.second->release();
    }
};

std::unordered_map<std::string, BMFontConfiguration*>& cache() {
    static FontCache fonts;
    return fonts.fonts;
}

}  // namespace

// The returned font belongs to the cache; a caller that keeps it past purgeCache needs its own
// reference. The key is the name as given, so two spellings of one path load twice.
BMFontConfiguration* BMFontConfiguration::getOrLoad(const std::string& fntFile) {
    if (fntFile.empty()) return nullptr;
    auto& fonts = cache();
    auto it = fonts.find(fntFile);
    if (it != fonts.end()) return it->second;
    std::string text, why;
    // Failures are not cached: the next request for the same name reads the file and reports
    // again.
    if (!readAssetFile(fntFile, text, &why)) {
        LoadProblems::report(fntFile, why);
        return nullptr;
    }
    auto* font = new (std::nothrow) BMFontConfiguration();
    if (!font) return nullptr;
    if (!font->parse(text.data(), text.size(), &why)) {
        LoadProblems::report(fntFile, why);
        // Drops the only reference, since the font has not entered the cache yet.
        font->release();
        return nullptr;
    }
    // Set after parsing, which leaves directory_ alone; a font made by createWithString does not
    // get one here.
    font->directory_ = assetDirectory(resolveAssetPath(fntFile));
    fonts[fntFile] = font;
    return font;
}

void BMFontConfiguration::purgeCache() {
    for (auto& entry : cache()) entry.second->release();
    // Clearing must follow the releases, or later lookups and the exit cleanup would use pointers
    // whose reference is already gone.
    cache().clear();
}

BMFontConfiguration* BMFontConfiguration::createWithString(const std::string& text) {
    return initAndAutorelease(
        new (std::nothrow) BMFontConfiguration(),
        [&](BMFontConfiguration* font) { return font->parse(text.data(), text.size()); });
}

bool BMFontConfiguration::parse(const char* data, std::size_t size, std::string* why) {
    // Clears what an earlier parse left, so two texts never mix. A refused parse can still leave
    // some fields filled.
    face_.clear();
    fontSize_ = lineHeight_ = base_ = scaleW_ = scaleH_ = 0;
    hasCommon_ = false;
    pageFiles_.clear();
    glyphs_.clear();
    kernings_.clear();
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (!data || size == 0) return refuse("empty font file");
    const char* p = data;
    const char* end = data + size;
    // Editors save UTF-8 text with a byte-order mark; it is not part of the first line.
    if (size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
    // Checked after the byte-order mark is skipped, so the mark cannot hide the signature.
    if (end - p >= 3 && std::memcmp(p, "BMF", 3) == 0)
        return refuse("binary bitmap fonts are not read");
    // Only looks ahead for '<'; p stays where it is, and parseLine handles blank lines itself.
    const char* first = p;
    while (first < end && (isSpace(*first) || *first == '\n')) ++first;
    if (first < end && *first == '<') return refuse("XML bitmap fonts are not read");
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
        // The last line may lack a newline; it then runs to the end of the data.
        if (!lineEnd) lineEnd = end;
        parseLine(p, lineEnd);
        p = lineEnd + 1;
    }
    if (!hasCommon_) return refuse("not a bitmap font: no common line");
    // Also catches a common line without lineHeight, because the field was reset to 0.
    if (lineHeight_ <= 0) return refuse("line height is not positive");
    // Only page 0 is required; other pages may have empty names.
    if (pageFiles_.empty() || pageFiles_[0].empty()) return refuse("no image for page 0");
    return true;
}

void BMFontConfiguration::parseLine(const char* begin, const char* end) {
    while (begin < end && isSpace(*begin)) ++begin;
    const char* tagEnd = begin;
    while (tagEnd < end && !isSpace(*tagEnd)) ++tagEnd;
    // The first word selects the kind of line. A tag not handled below is ignored, as is a blank
    // line's empty one.
    std::string tag(begin, tagEnd);
    std::vector<Field> fields;
    splitFields(tagEnd, end, fields);

    if (tag == "char") {
        BMFontGlyph g;
        uint32_t id = 0xFFFFFFFFu;
        for (const Field& f : fields) {
            if (keyIs(f, "id"))
                id = toCodePoint(f.value);
            else if (keyIs(f, "x"))
                g.rect.origin.x = static_cast<float>(toNumber(f.value));
            else if (keyIs(f, "y"))
                g.rect.origin.y = static_cast<float>(toNumber(f.value));
            else if (keyIs(f, "width"))
                g.rect.size.width = static_cast<float>(toNumber(f.value));
            else if (keyIs(f, "height"))
                g.rect.size.height = static_cast<float>(toNumber(f.value));
            else if (keyIs(f, "xoffset"))
                g.xOffset = static_cast<int>(toNumber(f.value));
            else if (keyIs(f, "yoffset"))
                g.yOffset = static_cast<int>(toNumber(f.value));
            else if (keyIs(f, "xadvance"))
                g.xAdvance = static_cast<int>(toNumber(f.value));
            else if (keyIs(f, "page"))
                g.page = static_cast<int>(toNumber(f.value));
        }
        // Drops the glyph when its id is missing or out of range, or its size is negative. Zero
        // sizes stay, so a space can still carry an advance.
        if (id == 0xFFFFFFFFu || g.rect.size.width < 0 || g.rect.size.height < 0) return;
        g.id = id;
        // A repeated id replaces the earlier glyph.
        glyphs_[id] = g;
    } else if (tag == "kerning") {
        uint32_t first = 0xFFFFFFFFu, second = 0xFFFFFFFFu;
        int amount = 0;
        for (const Field& f : fields) {
            if (keyIs(f, "first"))
                first = toCodePoint(f.value);
            else if (keyIs(f, "second"))
                second = toCodePoint(f.value);
            else if (keyIs(f, "amount"))
                amount = static_cast<int>(toNumber(f.value));
        }
        // Both ids must be valid; a missing amount is stored as 0.
        if (first != 0xFFFFFFFFu && second != 0xFFFFFFFFu)
            kernings_[pairKey(first, second)] = amount;
    } else if (tag == "common") {
        hasCommon_ = true;
        for (const Field& f : fields) {
            if (keyIs(f, "lineHeight"))
                lineHeight_ = static_cast<int>(toNumber(f.value));
            else if (keyIs(f, "base"))
                base_ = static_cast<int>(toNumber(f.value));
            else if (keyIs(f, "scaleW"))
                scaleW_ = static_cast<int>(toNumber(f.value));
            else if (keyIs(f, "scaleH"))
                scaleH_ = static_cast<int>(toNumber(f.value));
        }
    } else if (tag == "page") {
        long id = -1;
        std::string file;
        for (const Field& f : fields) {
            if (keyIs(f, "id"))
                id = toNumber(f.value);
            else if (keyIs(f, "file"))
                file = f.value;
        }
        // A missing id is still -1 and is dropped here. The upper bound also limits how far a
        // single line can grow the list.
        if (id < 0 || id >= kMaxPages) return;
        // Pages may come in any order: id 2 first makes three slots, with 0 and 1 empty until
        // their own lines arrive.
        if (pageFiles_.size() <= static_cast<std::size_t>(id)) pageFiles_.resize(id + 1);
        pageFiles_[id] = file;
    } else if (tag == "info") {
        for (const Field& f : fields) {
            if (keyIs(f, "face"))
                face_ = f.value;
            else if (keyIs(f, "size"))
                fontSize_ = static_cast<int>(toNumber(f.value));
        }
    }
    // "chars" and "kernings" only announce counts; the entries themselves are counted.
}

// The pointer leads into the font's own table: it is valid while the font lives and is not parsed
// again. Null means the font has no such glyph.
const BMFontGlyph* BMFontConfiguration::getGlyph(uint32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Order matters, and a pair the font does not list needs no adjustment, so it gives 0.
int BMFontConfiguration::getKerning(uint32_t first, uint32_t second) const {
    auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

const std::string& BMFontConfiguration::getPageFile(int page) const {
    // Static so that the returned reference outlives the call. A page left empty by a gap in the
    // ids also reads as an empty name.
    static const std::string kNone;
    if (page < 0 || page >= static_cast<int>(pageFiles_.size())) return kNone;
    return pageFiles_[page];
}

}  // namespace eng
