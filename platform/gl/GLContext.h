#pragma once

#include <string>

#include "platform/app/GLContextAttrs.h"

namespace eng {

// A GL ES 2.0 context with the surface it draws on. Made and used by GLView only.
class GLContext {
  public:
    virtual ~GLContext() = default;
    virtual bool makeCurrent() = 0;
    // Presents the frame (window) or waits for it (headless).
    virtual void swap() = 0;
    // Resizes the surface; false when it cannot.
    virtual bool resize(int width, int height) = 0;
    // The framebuffer the frame is drawn into.
    virtual unsigned int framebuffer() const = 0;
    virtual bool isHeadless() const = 0;
};

// EGL on Mesa's surfaceless platform (no display, no environment variables), drawing
// into an RGBA framebuffer object of the given size. Null when unavailable.
GLContext* createHeadlessContext(int width, int height, const GLContextAttrs& attrs);
// An SDL2 window with an OpenGL ES 2.0 context. Null when no window can be made.
GLContext* createWindowContext(const std::string& title, int width, int height,
                               const GLContextAttrs& attrs);

// Keeps the GL driver modules that are loaded now mapped until the process ends. Called
// once a context exists; a later load of the same driver is the same module.
void keepDriverModulesLoaded();

}  // namespace eng
