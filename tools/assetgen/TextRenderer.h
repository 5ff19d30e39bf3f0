#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/Canvas.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace assetgen {

std::vector<uint32_t> decodeUtf8(const std::string& text);

// One FreeType face, for one thread. Draws single lines of text onto a canvas.
class TextRenderer {
  public:
    explicit TextRenderer(const std::string& fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool ok() const { return face_ != nullptr; }
    FT_Face face() const { return face_; }

    // Advance width of a line in pixels at a pixel size.
    float measure(const std::string& text, int pixelSize);
    // Draws the line centred on (cx, cy): cy is the middle of the capital letters. The size
    // shrinks until the line fits maxWidth. An outline of outlinePx pixels goes under the fill
    // when outlinePx > 0.
    void drawCentered(Canvas& canvas, const std::string& text, float cx, float cy, int pixelSize,
                      const Color& fill, float maxWidth = 1e9f, int outlinePx = 0,
                      const Color& outline = Color{0, 0, 0, 1});

  private:
    FT_Library lib_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace assetgen
