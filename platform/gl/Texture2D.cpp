/*
 * Creates GL textures from raw pixels or a decoded image, and keeps their size, format and texture
 * coordinate limits beside the GL name. initWithImage passes through initWithData, which checks
 * its input, drops the old name, uploads, and then resets the flags and the program to their
 * defaults. The name is tied to the context generation it was made in, and releaseGLTexture
 * consults that before deleting. The filter and mipmap methods work on the live name and do
 * nothing without one or without a context.
 */
#include "platform/gl/Texture2D.h"

#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/Image.h"

namespace eng {

namespace {

// The format and type pair that glTexImage2D takes to describe pixels in memory.
struct GLFormat {
    GLenum format;
    GLenum type;
};

// Returns false for NONE and leaves out untouched, which is how initWithData turns down a texture
// without a pixel format.
bool glFormatOf(Texture2D::PixelFormat f, GLFormat& out) {
    using PF = Texture2D::PixelFormat;
    switch (f) {
        case PF::RGBA8888:
            out = {GL_RGBA, GL_UNSIGNED_BYTE};
            return true;
        case PF::RGB888:
            out = {GL_RGB, GL_UNSIGNED_BYTE};
            return true;
        case PF::RGBA4444:
            out = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
            return true;
        case PF::RGB5A1:
            out = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
            return true;
        case PF::RGB565:
            out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
            return true;
        case PF::A8:
            out = {GL_ALPHA, GL_UNSIGNED_BYTE};
            return true;
        case PF::I8:
            out = {GL_LUMINANCE, GL_UNSIGNED_BYTE};
            return true;
        case PF::AI88:
            out = {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
            return true;
        case PF::NONE:
            break;
    }
    return false;
}

// A power of two has a single bit set, so clearing the lowest one leaves 0: 8 & 7 is 0, while 12 &
// 11 is 8. The v > 0 test is needed because 0 would pass the mask as well.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

}  // namespace

// The result is in bits, so initWithData divides by 8 to get a byte count.
int Texture2D::bitsPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return 32;
        case PixelFormat::RGB888:
            return 24;
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::RGB565:
        case PixelFormat::AI88:
            return 16;
        case PixelFormat::A8:
        case PixelFormat::I8:
            return 8;
        case PixelFormat::NONE:
            break;
    }
    return 0;
}

Texture2D::Texture2D() : glGeneration_(gl::contextGeneration()) {}

Texture2D::~Texture2D() {
    releaseGLTexture();
    if (program_) program_->release();
}

// After a context change the number may name another texture, so it is only forgotten then, not
// deleted. Clearing the name makes a second call harmless.
void Texture2D::releaseGLTexture() {
    if (name_ && glGeneration_ == gl::contextGeneration()) gl::deleteTexture(name_);
    name_ = 0;
}

// The retained program is given back in the destructor.
void Texture2D::setGLProgram(GLProgram* program) { assignRetained(program_, program); }

bool Texture2D::initWithData(const void* data, std::size_t dataLen, PixelFormat format,
                             int pixelsWide, int pixelsHigh, const Size& contentSize) {
    GLFormat glf{};
    if (!glFormatOf(format, glf) || pixelsWide <= 0 || pixelsHigh <= 0) return false;
    // The least number of bytes for tightly packed rows: 3 x 2 pixels of RGB888 need 3 * 2 * 24 /
    // 8 = 18. The casts come first so that the product is formed in size_t and not in int.
    const std::size_t need = static_cast<std::size_t>(pixelsWide) *
                             static_cast<std::size_t>(pixelsHigh) * bitsPerPixel(format) / 8;
    // Null data skips the length check; GL then allocates the storage with undefined contents.
    if (data && dataLen < need) return false;

    // This comes after the checks, so rejected arguments leave the current texture as it was.
    releaseGLTexture();
    // Without a context the texture keeps its geometry and no GL name, so scene code and
    // its tests run without GL.
    glGeneration_ = gl::contextGeneration();
    if (gl::isContextReady()) {
        // Rows are packed without padding. With GL's default alignment of 4, a 3 pixel RGB888 row
        // of 9 bytes would be read as 12 and the following rows would shift.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glGenTextures(1, &name_);
        gl::bindTexture2D(name_);
        // GL's default minifying filter expects mipmaps, and a texture with only level 0 would be
        // incomplete under it. ES 2.0 also needs clamped edges for sizes that are not powers of
        // two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // ES 2.0 wants the internal format to equal the format, hence glf.format twice.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glf.format), pixelsWide, pixelsHigh, 0,
                     glf.format, glf.type, data);
        // A failed upload leaves no GL name, while the size and format fields below keep their
        // earlier values.
        if (glGetError() != GL_NO_ERROR) {
            releaseGLTexture();
            return false;
        }
    }
    contentSize_ = contentSize;
    pixelFormat_ = format;
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    // The part of the texture the content covers: 100 points on 128 pixels gives 0.78125.
    maxS_ = contentSize.width / static_cast<float>(pixelsWide);
    maxT_ = contentSize.height / static_cast<float>(pixelsHigh);
    hasPremultipliedAlpha_ = false;
    hasMipmaps_ = false;
    setGLProgram(GLProgramCache::getInstance().getGLProgram(GLProgramCache::POSITION_TEXTURE));
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || !image->getData()) return false;
    const int w = image->getWidth(), h = image->getHeight();
    if (!initWithData(image->getData(), image->getDataLen(), image->getPixelFormat(), w, h,
                      Size(static_cast<float>(w), static_cast<float>(h))))
        return false;
    // Set after initWithData, which resets the flag to false.
    hasPremultipliedAlpha_ = image->hasPremultipliedAlpha();
    return true;
}

// The values are not stored, so a later initWithData goes back to linear filtering and clamped
// edges.
void Texture2D::setTexParameters(const TexParams& p) {
    if (!name_ || !gl::isContextReady()) return;
    gl::bindTexture2D(name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, p.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, p.magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, p.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, p.wrapT);
}

void Texture2D::setAntiAliasTexParameters() {
    // A mipmap filter is chosen only once the chain exists, since without it the texture would be
    // incomplete.
    const GLint minF = hasMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    setTexParameters({minF, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

void Texture2D::setAliasTexParameters() {
    const GLint minF = hasMipmaps_ ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    setTexParameters({minF, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

// The filters stay as they are. Call setAntiAliasTexParameters or setAliasTexParameters afterwards
// to have the minifying filter use the chain.
bool Texture2D::generateMipmap() {
    if (!name_ || !gl::isContextReady() || !isPowerOfTwo(pixelsWide_) || !isPowerOfTwo(pixelsHigh_))
        return false;
    gl::bindTexture2D(name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    hasMipmaps_ = true;
    return true;
}

}  // namespace eng
