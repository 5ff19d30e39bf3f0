#pragma once

namespace eng {

// Bits per channel of the GL surface the view asks for. The application sets them in
// initGLContextAttrs(); the GL view reads them when it creates its context.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;

    static void set(const GLContextAttrs& attrs);
    static GLContextAttrs get();
};

}  // namespace eng
