#pragma once

#include "platform/gl/Texture2D.h"

// An engine texture around a GL texture made elsewhere, so that sprites can draw it. Like
// every engine texture it owns the GL name it holds: re-initialising or destroying the proxy
// deletes it.
class TextureProxy : public eng::Texture2D {
  public:
    // An empty proxy (autoreleased).
    static TextureProxy* create();

    // Deletes the GL texture held so far, takes `name` (binding it), sets the sizes (pixels,
    // and points at content scale 1), maxS = maxT = 1, no premultiplied alpha, no mipmaps,
    // and the standard position-texture program. Always true.
    bool initWithGLTexture(GLuint name, PixelFormat format, int width, int height);
};
