#pragma once

#include "platform/gl/Texture2D.h"

namespace eng {

// A texture with a size and a GL name but no GL object, so quads can be checked without
// a context.
class FakeTexture : public Texture2D {
  public:
    FakeTexture(int width, int height, bool premultiplied, GLuint name = 0) {
        pixelsWide_ = width;
        pixelsHigh_ = height;
        contentSize_ = Size(static_cast<float>(width), static_cast<float>(height));
        maxS_ = maxT_ = 1.0f;
        hasPremultipliedAlpha_ = premultiplied;
        pixelFormat_ = PixelFormat::RGBA8888;
        fakeName_ = name;
    }
    ~FakeTexture() override { name_ = 0; }
    GLuint fakeName_;
};

}  // namespace eng
