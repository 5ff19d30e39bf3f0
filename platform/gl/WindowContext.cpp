/*
 * Provides the GLContext that draws into an SDL window with an OpenGL ES 2.0 context.
 * createWindowContext builds the object and runs init, which brings up video, sets the attributes,
 * and creates the window and then the context. The caller gets a ready, current context or null.
 */
#include <SDL.h>

#include <cstdio>

#include "platform/gl/GLContext.h"
#include "platform/gl/GLHeaders.h"

namespace eng {

namespace {

class WindowContext : public GLContext {
  public:
    ~WindowContext() override {
        // The context goes before the window it was created for. Either handle may be null when
        // init stopped halfway.
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        // SDL's video stays initialised: quitting it unloads the GL driver, whose leftovers
        // then show up as leaks of an unknown module, and a later window would load it again.
    }

    bool init(const std::string& title, int width, int height, const GLContextAttrs& a) {
        // SDL counts subsystem starts, so this also works when video is already running.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "GLView: no video: %s\n", SDL_GetError());
            return false;
        }
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both. The colour, depth and stencil sizes are minimums, and the driver may
        // give more.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.redBits);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.greenBits);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blueBits);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alphaBits);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depthBits);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencilBits);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!window_) {
            std::fprintf(stderr, "GLView: no window: %s\n", SDL_GetError());
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            std::fprintf(stderr, "GLView: no GL ES 2.0 context: %s\n", SDL_GetError());
            return false;
        }
        keepDriverModulesLoaded();
        // Asks for swaps in step with the display. The result is not checked, so a driver that
        // refuses does not make init fail. The setting applies to the current context, which
        // SDL_GL_CreateContext has just made this one.
        SDL_GL_SetSwapInterval(1);
        return makeCurrent();
    }

    bool makeCurrent() override {
        if (SDL_GL_MakeCurrent(window_, context_) != 0) return false;
        // Framebuffer 0 is the window's own, the one framebuffer() reports. Binding it here sends
        // drawing to the window even if another was bound before.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }

    void swap() override { SDL_GL_SwapWindow(window_); }

    bool resize(int width, int height) override {
        // Rejected sizes leave the window alone. True means that the new size was requested from
        // SDL.
        if (width <= 0 || height <= 0) return false;
        SDL_SetWindowSize(window_, width, height);
        return true;
    }

    unsigned int framebuffer() const override { return 0; }
    bool isHeadless() const override { return false; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace

GLContext* createWindowContext(const std::string& title, int width, int height,
                               const GLContextAttrs& attrs) {
    auto* c = new WindowContext();
    if (!c->init(title, width, height, attrs)) {
        // The destructor frees whatever init managed to create before it failed.
        delete c;
        return nullptr;
    }
    return c;
}

}  // namespace eng
