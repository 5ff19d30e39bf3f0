/*
 * Wraps an existing GL texture name as an engine texture, filling in by hand the state that
 * drawing needs, since no pixels are loaded here.
 */
#include "framework/widgets/TextureProxy.h"

#include <new>

#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLStateCache.h"

TextureProxy* TextureProxy::create() {
    TextureProxy* t = new (std::nothrow) TextureProxy();
    if (t) t->autorelease();
    return t;
}

bool TextureProxy::initWithGLTexture(GLuint name, PixelFormat format, int width, int height) {
    // Must run while name_ still holds the old texture; once overwritten, that name could not be
    // deleted.
    releaseGLTexture();
    name_ = name;
    eng::gl::bindTexture2D(name_);
    contentSize_ = eng::Size(static_cast<float>(width), static_cast<float>(height));
    pixelFormat_ = format;
    pixelsWide_ = width;
    pixelsHigh_ = height;
    maxS_ = 1.0f;
    maxT_ = 1.0f;
    hasPremultipliedAlpha_ = false;
    hasMipmaps_ = false;
    setGLProgram(
        eng::GLProgramCache::getInstance().getGLProgram(eng::GLProgramCache::POSITION_TEXTURE));
    return true;
}
