#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/gl/Texture2D.h"
#include "platform/label/BMFontConfiguration.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/SavedSearchPaths.h"

namespace widgettest {

inline void writeText(const std::string& path, const std::string& text) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// A bitmap font where every printable ASCII character is 8 x 12 and advances 10 points, with
// a line height of 20.
inline std::string fontText() {
    std::string text =
        "info face=\"W\" size=12\n"
        "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1\n"
        "page id=0 file=\"font.png\"\n"
        "chars count=95\n";
    for (int c = 32; c < 127; ++c)
        text += "char id=" + std::to_string(c) +
                " x=0 y=0 width=8 height=12 xoffset=0 yoffset=4 xadvance=10 page=0\n";
    return text;
}

// A temp folder holding "font.fnt", put first on the search paths while it lives.
class AssetDir {
  public:
    AssetDir() {
        writeText(dir_.file("font.fnt"), fontText());
        eng::FileUtils::getInstance()->addSearchPath(dir_.path(), true);
    }
    ~AssetDir() { eng::BMFontConfiguration::purgeCache(); }
    std::string file(const std::string& name) const { return dir_.file(name); }

  private:
    testsupport::SavedSearchPaths paths_;  // put back last, after the folder is gone
    rendertest::TempDir dir_;
};

// A texture with a size but no GL object, for sprites and frames without a context.
class FakeTexture : public eng::Texture2D {
  public:
    FakeTexture(int width, int height) {
        pixelsWide_ = width;
        pixelsHigh_ = height;
        contentSize_ = eng::Size(static_cast<float>(width), static_cast<float>(height));
        maxS_ = maxT_ = 1.0f;
        pixelFormat_ = PixelFormat::RGBA8888;
    }
};

}  // namespace widgettest
