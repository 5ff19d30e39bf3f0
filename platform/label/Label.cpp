/*
 * Turns UTF-8 text and a bitmap font into textured quads and submits them to the renderer. A
 * change of text, alignment or width runs updateContent, which decodes, wraps, measures and places
 * the glyphs, then groups the quads by page and colours them. Colour and opacity changes rewrite
 * the vertex colours and leave the layout alone, and draw submits the page runs left by the last
 * layout. Layout needs the font and the page textures, so initWithBMFont loads those first and
 * lays out last.
 */
#include "platform/label/Label.h"

#include <algorithm>
#include <new>

#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/label/BMFontConfiguration.h"
#include "platform/label/Utf8.h"
#include "platform/renderer/Renderer.h"

namespace eng {

namespace {

using LineSpan = Label::LineSpan;

// The advance of a run of code points in pixels: glyph advances plus kerning; code points
// the font lacks take no room.
float measure(const BMFontConfiguration& font, const std::vector<uint32_t>& text, std::size_t begin,
              std::size_t end) {
    // Kerning is looked up against the last glyph the font has, so a missing code point between
    // two letters does not break up their pair. updateContent moves its pen by the same rules; if
    // the two differed, centred and right-aligned lines would be misplaced.
    float pen = 0.0f;
    uint32_t prev = 0;
    bool hasPrev = false;
    for (std::size_t i = begin; i < end; ++i) {
        const BMFontGlyph* g = font.getGlyph(text[i]);
        if (!g) continue;
        if (hasPrev) pen += static_cast<float>(font.getKerning(prev, text[i]));
        pen += static_cast<float>(g->xAdvance);
        prev = text[i];
        hasPrev = true;
    }
    return pen;
}

bool isBreakSpace(uint32_t c) { return c == ' ' || c == '\t'; }

// Splits one paragraph [begin, end) into lines no wider than `width` (when > 0): at the
// last space that fits, or before the character that overflows when there is none (or
// when breaking inside words is allowed). The space a line breaks at is dropped.
void wrapParagraph(const BMFontConfiguration& font, const std::vector<uint32_t>& text,
                   std::size_t begin, std::size_t end, float width, bool breakAnywhere,
                   std::vector<LineSpan>& lines) {
    // An empty paragraph still yields one empty span, which is how blank lines keep their height.
    if (width <= 0.0f) {
        lines.push_back({begin, end});
        return;
    }
    std::size_t start = begin;
    while (true) {
        std::size_t i = start;
        // `end` can stand for "none" because a real space has an index below it.
        std::size_t lastSpace = end;  // none yet
        for (; i < end; ++i) {
            // The first character of a line is accepted even when it alone is too wide, so each
            // pass consumes something and the loop ends.
            if (i > start && measure(font, text, start, i + 1) > width) break;
            if (isBreakSpace(text[i])) lastSpace = i;
        }
        if (i >= end) {
            lines.push_back({start, end});
            return;
        }
        // The overflowing character is itself a space, so all the text before it fits and the line
        // ends here, whatever breakAnywhere says.
        if (isBreakSpace(text[i])) {
            lines.push_back({start, i});
            start = i + 1;
        } else if (!breakAnywhere && lastSpace != end && lastSpace > start) {
            // With advances of 10, no kerning and a width of 40, "ab cd ef" overflows at 'd' (50),
            // goes back to the space at index 2, and ends up as "ab", "cd", "ef". Requiring
            // lastSpace > start avoids an empty line when the line opens with a space.
            lines.push_back({start, lastSpace});
            start = lastSpace + 1;
        } else {
            lines.push_back({start, i});
            start = i;
        }
    }
}

}  // namespace

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text,
                               TextHAlignment hAlign, int maxLineWidth, const Vec2& imageOffset) {
    return initAndAutorelease(new (std::nothrow) Label(), [&](Label* l) {
        return l->initWithBMFont(fontFile, text, hAlign, maxLineWidth, imageOffset);
    });
}

Label::Label() { anchorPoint_ = Vec2::ANCHOR_MIDDLE; }

// Page 0 is held twice, by texture_ and by pageTextures_[0], with a reference for each, so both
// are released.
Label::~Label() {
    if (font_) font_->release();
    if (texture_) texture_->release();
    for (Texture2D* t : pageTextures_)
        if (t) t->release();
}

Texture2D* Label::getPageTexture(int page) const {
    if (page < 0 || page >= static_cast<int>(pageTextures_.size())) return nullptr;
    return pageTextures_[static_cast<std::size_t>(page)];
}

bool Label::initWithBMFont(const std::string& fontFile, const std::string& text,
                           TextHAlignment hAlign, int maxLineWidth, const Vec2& imageOffset) {
    // The cache keeps the font without retaining it for the caller; the label's own reference
    // keeps it alive if the cache forgets it.
    BMFontConfiguration* font = BMFontConfiguration::getOrLoad(fontFile);
    if (!font || !Node::init()) return false;
    assignRetained(font_, font);
    // A second init on the same label drops the pages of the earlier font here.
    for (Texture2D* t : pageTextures_)
        if (t) t->release();
    // The vector starts out all null and is filled by index, so a page without a file or with a
    // failed load leaves a gap and the later pages keep their numbers.
    pageTextures_.assign(static_cast<std::size_t>(font->getPageCount()), nullptr);
    for (int page = 0; page < font->getPageCount(); ++page) {
        const std::string& file = font->getPageFile(page);
        if (file.empty()) continue;
        Texture2D* t = TextureCache::getInstance().addImage(font->getDirectory() + file);
        if (t) t->retain();
        pageTextures_[static_cast<std::size_t>(page)] = t;
    }
    assignRetained(texture_, pageTextures_.empty() ? nullptr : pageTextures_[0]);
    // Sized here and not in draw, because draw hands out the addresses of these elements and a
    // resize could move them.
    commands_.resize(std::max<std::size_t>(1, pageTextures_.size()));
    // Page 0 alone decides the blending for the whole label. This replaces a blend function set
    // before init.
    bool premultiplied = !texture_ || texture_->hasPremultipliedAlpha();
    blendFunc_ =
        premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    hAlign_ = hAlign;
    maxLineWidth_ = maxLineWidth > 0 ? static_cast<float>(maxLineWidth) : 0.0f;
    imageOffset_ = imageOffset;
    text_ = text;
    updateContent();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateContent();
}

// Compares before assigning, so setting the same text again builds no string and triggers no
// layout.
void Label::setString(const char* text) {
    if (!text) text = "";
    if (text_ == text) return;
    text_.assign(text);
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment h) {
    if (h == hAlign_) return;
    hAlign_ = h;
    updateContent();
}

void Label::setVerticalAlignment(TextVAlignment v) {
    if (v == vAlign_) return;
    vAlign_ = v;
    updateContent();
}

void Label::setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }

// Stores both values before laying out, so the layout runs once and not once per axis.
void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    updateContent();
}

// Negative sizes become 0, which means "follow the text" in updateContent.
void Label::setDimensions(float width, float height) {
    dimWidth_ = std::max(0.0f, width);
    dimHeight_ = std::max(0.0f, height);
    updateContent();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = std::max(0.0f, width);
    updateContent();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    breakWithoutSpace_ = breakWithoutSpace;
    updateContent();
}

// Each step feeds the next: wrapping gives the lines, the lines give the widths, the widest line
// gives the content size, and the content size gives the positions. Without a font the lists are
// left empty and the content size stays as it was.
void Label::updateContent() {
    quads_.clear();
    quadPages_.clear();
    runs_.clear();
    numLines_ = 0;
    if (!font_) return;
    const BMFontConfiguration& font = *font_;
    // The scratch lists keep their storage, so a label laid out again allocates nothing
    // once it has held a text as long.
    std::vector<uint32_t>& text = codePoints_;
    decodeUtf8(text_, text);

    // A fixed width takes precedence over the maximum line width.
    float wrapWidth = dimWidth_ > 0.0f ? dimWidth_ : maxLineWidth_;
    std::vector<LineSpan>& lines = lines_;
    lines.clear();
    if (!text.empty()) {
        std::size_t start = 0;
        // The index runs one past the last character, so the final paragraph is closed without a
        // '\n'. "a\n" therefore gives two lines, the second empty, while empty text gives none.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n') {
                wrapParagraph(font, text, start, i, wrapWidth, breakWithoutSpace_, lines);
                start = i + 1;
            }
        }
    }
    numLines_ = static_cast<int>(lines.size());

    std::vector<float>& widths = lineWidths_;
    widths.clear();
    float widest = 0.0f;
    for (const LineSpan& line : lines) {
        widths.push_back(measure(font, text, line.begin, line.end));
        widest = std::max(widest, widths.back());
    }
    float lineHeight = static_cast<float>(font.getLineHeight());
    float textHeight = lineHeight * static_cast<float>(lines.size());
    float contentWidth = dimWidth_ > 0.0f ? dimWidth_ : widest;
    float contentHeight = dimHeight_ > 0.0f ? dimHeight_ : textHeight;
    setContentSize(Size(contentWidth, contentHeight));

    // `top` is the upper edge of the first line, with y growing upwards from the bottom of the
    // box. For a box 100 high and two lines of 20 it is 100 for TOP, 70 for CENTER and 40 for
    // BOTTOM.
    float top = contentHeight;
    if (vAlign_ == TextVAlignment::CENTER) top = contentHeight - (contentHeight - textHeight) / 2;
    if (vAlign_ == TextVAlignment::BOTTOM) top = textHeight;

    for (std::size_t l = 0; l < lines.size(); ++l) {
        // Lines align within the content width, which is the widest line when no width is fixed:
        // beside a line of 80, a line of 50 starts at 15 centred and at 30 on the right.
        float x0 = 0.0f;
        if (hAlign_ == TextHAlignment::CENTER) x0 = (contentWidth - widths[l]) / 2;
        if (hAlign_ == TextHAlignment::RIGHT) x0 = contentWidth - widths[l];
        float lineTop = top - lineHeight * static_cast<float>(l);
        float pen = 0.0f;
        uint32_t prev = 0;
        bool hasPrev = false;
        for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
            const BMFontGlyph* g = font.getGlyph(text[i]);
            if (!g) continue;
            if (hasPrev) pen += static_cast<float>(font.getKerning(prev, text[i]));
            prev = text[i];
            hasPrev = true;
            const Rect& r = g->rect;
            // A glyph with an empty rectangle, as a space may have, gets no quad but still moves
            // the pen below. The page test also protects the indexing of pageTextures_.
            if (r.size.width > 0 && r.size.height > 0 && g->page >= 0 &&
                g->page < font.getPageCount()) {
                // Texture coordinates over the glyph's own page image.
                const Texture2D* page = pageTextures_[static_cast<std::size_t>(g->page)];
                // Without a loaded page image the sizes declared in the font stand in, so the
                // layout does not depend on the load.
                float atlasW = static_cast<float>(page ? page->getPixelsWide() : font.getScaleW());
                float atlasH = static_cast<float>(page ? page->getPixelsHigh() : font.getScaleH());
                float left = x0 + pen + static_cast<float>(g->xOffset);
                // Font offsets run downwards while node coordinates run upwards, hence the
                // subtraction.
                float glyphTop = lineTop - static_cast<float>(g->yOffset);
                float right = left + r.size.width;
                float bottom = glyphTop - r.size.height;
                float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
                if (atlasW > 0 && atlasH > 0) {
                    // imageOffset_ moves only the area read from the image, not the quad. With no
                    // offset, a 32x16 glyph at (64, 32) of a 256x128 page gets u and v from 0.25
                    // to 0.375; v0 belongs to the top edge because the rectangle counts from the
                    // image's top.
                    u0 = (r.origin.x + imageOffset_.x) / atlasW;
                    u1 = (r.origin.x + imageOffset_.x + r.size.width) / atlasW;
                    v0 = (r.origin.y + imageOffset_.y) / atlasH;
                    v1 = (r.origin.y + imageOffset_.y + r.size.height) / atlasH;
                }
                V3F_C4B_T2F_Quad q{};
                q.tl.vertices = {left, glyphTop, 0.0f};
                q.bl.vertices = {left, bottom, 0.0f};
                q.tr.vertices = {right, glyphTop, 0.0f};
                q.br.vertices = {right, bottom, 0.0f};
                q.tl.texCoords = {u0, v0};
                q.bl.texCoords = {u0, v1};
                q.tr.texCoords = {u1, v0};
                q.br.texCoords = {u1, v1};
                quads_.push_back(q);
                quadPages_.push_back(g->page);
            }
            pen += static_cast<float>(g->xAdvance);
        }
    }
    // Grouping needs the complete quad list. The colours must follow because the quads built above
    // carry none yet.
    groupByPage();
    updateColor();
}

void Label::groupByPage() {
    const std::size_t n = quads_.size();
    bool onePage = true;
    for (std::size_t i = 1; i < n && onePage; ++i) onePage = quadPages_[i] == quadPages_[0];
    // The common case: the quads are already in order, so one run covers them without copying.
    if (onePage) {
        if (n > 0) runs_.push_back({quadPages_[0], 0, n});
        return;
    }
    sortedQuads_.clear();
    sortedPages_.clear();
    // One pass per page keeps the text order within a page: quads on pages 0, 1, 0 become 0, 0, 1
    // with runs of 2 and 1. No quad is lost, since updateContent admits only pages within this
    // range.
    for (int page = 0; page < font_->getPageCount(); ++page) {
        const std::size_t begin = sortedQuads_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (quadPages_[i] != page) continue;
            sortedQuads_.push_back(quads_[i]);
            sortedPages_.push_back(page);
        }
        if (sortedQuads_.size() > begin)
            runs_.push_back({page, begin, sortedQuads_.size() - begin});
    }
    // Both lists are swapped together to stay index-aligned, and the old storage becomes the next
    // scratch space.
    quads_.swap(sortedQuads_);
    quadPages_.swap(sortedPages_);
}

void Label::setColor(const Color3B& color) {
    // Node goes first, so that updateColor reads the displayed colour as Node leaves it.
    Node::setColor(color);
    updateColor();
}

void Label::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    updateColor();
}

void Label::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Label::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Label::updateColor() {
    Color4B c(displayedColor_, displayedOpacity_);
    // Premultiplied images need the vertex colour scaled by the opacity as well: a channel of 200
    // at opacity 128 becomes 100. The product is computed as int, so it does not overflow 8 bits.
    if (texture_ && texture_->hasPremultipliedAlpha()) {
        c.r = static_cast<uint8_t>(c.r * displayedOpacity_ / 255);
        c.g = static_cast<uint8_t>(c.g * displayedOpacity_ / 255);
        c.b = static_cast<uint8_t>(c.b * displayedOpacity_ / 255);
    }
    for (V3F_C4B_T2F_Quad& q : quads_) q.tl.colors = q.bl.colors = q.tr.colors = q.br.colors = c;
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer || quads_.empty()) return;
    GLProgramState* state = getGLProgramState();
    // The name is made once: a draw allocates nothing.
    static const std::string kDefaultProgram(GLProgramCache::POSITION_TEXTURE_COLOR);
    // A program state set on the node wins over the default.
    if (!state) state = GLProgramState::getOrCreateWithGLProgramName(kDefaultProgram);
    if (!state) return;
    // Counts the commands used, not the pages visited, so a page without a texture is skipped
    // without taking a command.
    std::size_t next = 0;
    for (const PageRun& run : runs_) {
        const Texture2D* texture = getPageTexture(run.page);
        if (!texture || next >= commands_.size()) continue;
        QuadCommand& command = commands_[next++];
        command.init(globalZOrder_, texture->getName(), state, blendFunc_,
                     quads_.data() + run.begin, static_cast<ssize_t>(run.count), transform, flags);
        renderer->addCommand(&command);
    }
}

}  // namespace eng
