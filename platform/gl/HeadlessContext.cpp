/*
 * Renders without a window: an EGL context on Mesa's surfaceless platform draws into a framebuffer
 * object backed by a texture and, when asked for, a depth-stencil renderbuffer.
 * createHeadlessContext() runs init(), which picks a config, makes the context current and ends in
 * resize(), where the targets are built. The GL names belong to this context, so resize() and the
 * clean-up in the destructor need it to be current. The display is shared between contexts and
 * stays initialised when one of them is destroyed.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "platform/gl/GLContext.h"
#include "platform/gl/GLHeaders.h"

namespace eng {

namespace {

// One EGL display for the process: initialising and terminating Mesa's display for every
// view costs time and, under LeakSanitizer, reports the unloaded driver's allocations.
EGLDisplay sharedDisplay() {
    // The lambda runs on the first call only and its result is kept, a failure included: later
    // calls get EGL_NO_DISPLAY again without another try.
    static EGLDisplay display = [] {
        // Client extensions can be asked for before a display exists. An EGL that has none returns
        // null here, so the pointer is tested before strstr reads it.
        const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (!ext || !std::strstr(ext, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) return EGL_NO_DISPLAY;
        EGLDisplay d =
            getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) return EGL_NO_DISPLAY;
        keepDriverModulesLoaded();
        return d;
    }();
    return display;
}

class HeadlessContext : public GLContext {
  public:
    ~HeadlessContext() override {
        // Without a context init() stopped before it made a surface or any GL object, so nothing
        // is left to free.
        if (context_ == EGL_NO_CONTEXT) return;
        // GL names are deleted in whichever context is current. If another view's context were
        // current, its objects with the same numbers would go instead.
        eglMakeCurrent(display_, surface_, surface_, context_);
        deleteTargets();
        // EGL puts off destroying a context or surface that is still current, so both are released
        // first. The thread has no current context afterwards.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
    }

    // An early return leaves what was made so far in the members; createHeadlessContext() then
    // deletes the object and the destructor frees it.
    bool init(int width, int height, const GLContextAttrs& attrs) {
        display_ = sharedDisplay();
        if (display_ == EGL_NO_DISPLAY) return false;
        // The colour sizes are minimums, not exact values. Depth and stencil are not asked for
        // here because resize() supplies them in a renderbuffer.
        const EGLint configAttrs[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE,     attrs.redBits,   EGL_GREEN_SIZE,      attrs.greenBits,
            EGL_BLUE_SIZE,    attrs.blueBits,  EGL_ALPHA_SIZE,      attrs.alphaBits,
            EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // eglChooseConfig can succeed with no match, so the count is tested as well.
        if (!eglChooseConfig(display_, configAttrs, &config, 1, &count) || count < 1) return false;
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttrs);
        if (context_ == EGL_NO_CONTEXT) return false;
        // The small pbuffer only gives the context a surface to be current on. Drawing goes to
        // fbo_, whose size comes from resize().
        const EGLint pbufferAttrs[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, pbufferAttrs);
        if (!makeCurrent()) return false;
        // Set before resize(), which reads both to decide whether to make the renderbuffer.
        depthBits_ = attrs.depthBits;
        stencilBits_ = attrs.stencilBits;
        return resize(width, height);
    }

    // Rebinds fbo_ so that drawing does not land in the pbuffer. During init() fbo_ is still 0 and
    // the bind is skipped.
    bool makeCurrent() override {
        if (!eglMakeCurrent(display_, surface_, surface_, context_)) return false;
        if (fbo_) glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        return true;
    }

    // There is no window to present to; glFinish waits until the frame's drawing is complete.
    void swap() override { glFinish(); }

    // A bad size is refused before the old targets are touched, so they survive it. Past that
    // check they are gone, with their contents, even if the new framebuffer proves incomplete. On
    // success the new framebuffer is left bound.
    bool resize(int width, int height) override {
        if (width <= 0 || height <= 0) return false;
        deleteTargets();
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        // The default minifying filter expects mipmaps, which this one-level texture does not
        // have.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        // Either request brings the packed format: 16 depth bits and 0 stencil bits still give 24
        // and 8. The one renderbuffer is attached at both points.
        if (depthBits_ > 0 || stencilBits_ > 0) {
            glGenRenderbuffers(1, &depthStencil_);
            glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      depthStencil_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      depthStencil_);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            std::fprintf(stderr, "GLView: headless framebuffer incomplete\n");
            return false;
        }
        return true;
    }

    unsigned int framebuffer() const override { return fbo_; }
    bool isHeadless() const override { return true; }

  private:
    // Zeroing the names makes a second call harmless and tells makeCurrent() that there is nothing
    // to bind.
    void deleteTargets() {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (colour_) glDeleteTextures(1, &colour_);
        if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
        fbo_ = colour_ = depthStencil_ = 0;
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    GLuint fbo_ = 0;
    GLuint colour_ = 0;
    GLuint depthStencil_ = 0;
    int depthBits_ = 24;
    int stencilBits_ = 8;
};

}  // namespace

// The caller owns the returned object; null means that some step of init() failed.
GLContext* createHeadlessContext(int width, int height, const GLContextAttrs& attrs) {
    auto* c = new HeadlessContext();
    if (!c->init(width, height, attrs)) {
        delete c;
        return nullptr;
    }
    return c;
}

}  // namespace eng
