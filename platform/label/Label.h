#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/renderer/BlendFunc.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/VertexTypes.h"
#include "platform/scene/Node.h"

namespace eng {

class BMFontConfiguration;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text drawn with a bitmap font (a ".fnt" file and its page images), as one batch of glyph
// quads per page texture (one for most fonts). UTF-8 text; glyphs the font lacks, and glyphs
// on a page the font does not list, are skipped; '\n' breaks lines. Content size (points,
// unscaled): the widest line by the font's advances, and the number of lines times the line
// height; fixed dimensions replace either when set. Anchor (0.5, 0.5).
class Label : public Node {
  public:
    // Null when the font cannot be loaded. A line width above 0 wraps words at that width.
    // `imageOffset` shifts where glyphs are read from the page image (pixels).
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::LEFT,
                                   int maxLineWidth = 0, const Vec2& imageOffset = Vec2::ZERO);

    Label();
    ~Label() override;

    virtual bool initWithBMFont(const std::string& fontFile, const std::string& text,
                                TextHAlignment hAlign, int maxLineWidth, const Vec2& imageOffset);

    virtual void setString(const std::string& text);
    // The same without a string made for the call (null is the empty text).
    void setString(const char* text);
    const std::string& getString() const { return text_; }

    void setHorizontalAlignment(TextHAlignment h);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlignment v);
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);

    // Fixed box in points (0 = follow the text); a width also wraps the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(dimWidth_, dimHeight_); }
    void setWidth(float width) { setDimensions(width, dimHeight_); }
    void setHeight(float height) { setDimensions(dimWidth_, height); }
    // Wraps at this width in points without fixing the content width (0: no wrapping).
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    // Lines may break inside words (for scripts without spaces).
    void setLineBreakWithoutSpace(bool breakWithoutSpace);

    int getStringNumLines() const { return numLines_; }
    // Glyph quads drawn (one per visible glyph), grouped by page (page 0 first) and in text
    // order within a page: for a font of one page, in text order.
    std::size_t getQuadCount() const { return quads_.size(); }
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return quads_; }
    // The page of each quad of getQuads().
    const std::vector<int>& getQuadPages() const { return quadPages_; }
    BMFontConfiguration* getFontConfiguration() const { return font_; }
    // The texture of page 0.
    Texture2D* getTexture() const { return texture_; }
    // The texture of a page, null when its image could not be loaded or the font has no
    // such page.
    Texture2D* getPageTexture(int page) const;

    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

    // A line of the laid-out text: code points [begin, end).
    struct LineSpan {
        std::size_t begin;
        std::size_t end;
    };

  protected:
    // Lays the glyphs out again and sets the content size.
    void updateContent();
    // Orders the quads by page and records the run of each page.
    void groupByPage();
    void updateColor();

    // The quads of one page: quads_[begin, begin + count).
    struct PageRun {
        int page;
        std::size_t begin;
        std::size_t count;
    };

    BMFontConfiguration* font_ = nullptr;   // retained
    Texture2D* texture_ = nullptr;          // retained; page 0's
    std::vector<Texture2D*> pageTextures_;  // retained, by page; null where loading failed
    std::string text_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    float dimWidth_ = 0.0f;
    float dimHeight_ = 0.0f;
    float maxLineWidth_ = 0.0f;
    bool breakWithoutSpace_ = false;
    Vec2 imageOffset_;
    int numLines_ = 0;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    std::vector<int> quadPages_;
    std::vector<PageRun> runs_;
    // One command per page, sized with the pages so that drawing allocates nothing.
    std::vector<QuadCommand> commands_;
    // Scratch for grouping quads by page.
    std::vector<V3F_C4B_T2F_Quad> sortedQuads_;
    std::vector<int> sortedPages_;
    // Scratch of the layout: the text's code points, its lines and their widths.
    std::vector<uint32_t> codePoints_;
    std::vector<LineSpan> lines_;
    std::vector<float> lineWidths_;
};

}  // namespace eng
