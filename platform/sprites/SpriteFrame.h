#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Size.h"
#include "platform/math/Vec2.h"

namespace eng {

class Texture2D;

// A named rectangle of a texture, in points (y measured from the top of the image). A
// trimmed frame remembers its untrimmed size and the offset of the trimmed rectangle's
// centre from the untrimmed centre. A rotated frame is stored turned 90 degrees clockwise
// in the sheet: its rectangle still gives the upright width and height.
class SpriteFrame : public Ref {
  public:
    // From a texture file loaded on first use through the texture cache.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    bool initWithTextureFilename(const std::string& textureFile, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize);

    ~SpriteFrame() override;

    // The texture; a frame made from a file name loads it on the first call (one attempt).
    Texture2D* getTexture();
    void setTexture(Texture2D* texture);
    const std::string& getTextureFilename() const { return textureFile_; }

    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

    // A copy (autoreleased) sharing the texture.
    SpriteFrame* clone() const;

  protected:
    SpriteFrame() = default;

  private:
    void setRegion(const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* texture_ = nullptr;  // retained
    std::string textureFile_;
    bool loadTried_ = false;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace eng
