#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/Ref.h"
#include "platform/gl/GLHeaders.h"
#include "platform/math/Size.h"

namespace eng {

class GLProgram;
class Image;

// A 2D GL texture. The fields are protected so that a subclass can wrap a GL texture made
// elsewhere. The texture owns its GL name: the destructor and every re-initialisation
// delete the one it holds.
class Texture2D : public Ref {
  public:
    enum class PixelFormat {
        NONE,
        RGBA8888,
        RGB888,
        RGBA4444,
        RGB5A1,
        RGB565,
        A8,
        I8,
        AI88,
    };
    // Bytes per pixel of a format (0 for NONE).
    static int bitsPerPixel(PixelFormat format);

    struct TexParams {
        GLint minFilter;
        GLint magFilter;
        GLint wrapS;
        GLint wrapT;
    };

    Texture2D();
    ~Texture2D() override;

    // Uploads `pixelsWide x pixelsHigh` pixels of `format` (rows bottom-up as GL reads
    // them; Image data is top-down, see initWithImage). `contentSize` is in points;
    // maxS/maxT = contentSize / pixel size. Needs a current context. False on bad input.
    bool initWithData(const void* data, std::size_t dataLen, PixelFormat format, int pixelsWide,
                      int pixelsHigh, const Size& contentSize);
    // Uploads an image in its own pixel format. Texture coordinate v = 0 is the image's
    // TOP row (the image rows are uploaded top-down), which is the convention the sprite
    // quads use. Premultiplied flag from the image.
    bool initWithImage(Image* image);

    GLuint getName() const { return name_; }
    const Size& getContentSize() const { return contentSize_; }
    // The content size in pixels (equal to points at content scale 1).
    Size getContentSizeInPixels() const { return contentSize_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    GLfloat getMaxS() const { return maxS_; }
    GLfloat getMaxT() const { return maxT_; }
    void setMaxS(GLfloat s) { maxS_ = s; }
    void setMaxT(GLfloat t) { maxT_ = t; }
    PixelFormat getPixelFormat() const { return pixelFormat_; }
    bool hasPremultipliedAlpha() const { return hasPremultipliedAlpha_; }
    bool hasMipmaps() const { return hasMipmaps_; }
    GLProgram* getGLProgram() const { return program_; }
    void setGLProgram(GLProgram* program);

    void setTexParameters(const TexParams& params);
    // GL_LINEAR filtering (the default after init).
    void setAntiAliasTexParameters();
    // GL_NEAREST filtering.
    void setAliasTexParameters();
    // Builds the mipmap chain (power-of-two sizes only in ES 2.0); false otherwise.
    bool generateMipmap();

    // Deletes the GL texture (when any) and clears the name.
    void releaseGLTexture();

  protected:
    GLuint name_ = 0;
    Size contentSize_;
    PixelFormat pixelFormat_ = PixelFormat::NONE;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    GLfloat maxS_ = 0.0f;
    GLfloat maxT_ = 0.0f;
    bool hasPremultipliedAlpha_ = false;
    bool hasMipmaps_ = false;
    GLProgram* program_ = nullptr;  // retained

  private:
    // The context the name belongs to: a name of a context that is gone is never deleted
    // (in a later context it may name another texture).
    uint64_t glGeneration_ = 0;
};

}  // namespace eng
