/*
 * Ties one GL context to the director: the view owns the context, and its frame size feeds the
 * director, which works out the viewport and scale that the view reads back. Both kinds of
 * creation pass through adoptContext, which marks GL as ready and drops cached programs and
 * textures before the first viewport is set. attachToDirector then makes each draw start by
 * binding the framebuffer and clearing. end releases GL objects while the context is still
 * current, and the destructor calls it, so an explicit end beforehand is allowed.
 */
#include "platform/gl/GLView.h"

#include <cstdlib>
#include <new>

#include "platform/base/Create.h"
#include "platform/gl/Capture.h"
#include "platform/gl/GLContext.h"
#include "platform/gl/GLHeaders.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/TextureCache.h"
#include "platform/scene/Director.h"

namespace eng {

namespace {

// Objects of the previous context are useless in a new one.
void startNewContext() {
    gl::beginContextGeneration();
    gl::setContextReady(true);
    GLProgramCache::getInstance().purge();
    TextureCache::getInstance().removeAllTextures();
}

}  // namespace

GLView* GLView::create(const std::string& title) {
    return createWithFrameSize(title, Size(kDefaultFrameWidth, kDefaultFrameHeight));
}

GLView* GLView::createWithFrameSize(const std::string& title, const Size& frameSize) {
    return initAndAutorelease(new (std::nothrow) GLView(),
                              [&](GLView* v) { return v->initWindow(title, frameSize); });
}

GLView* GLView::createHeadless(const Size& frameSize) {
    return initAndAutorelease(new (std::nothrow) GLView(),
                              [&](GLView* v) { return v->initHeadless(frameSize); });
}

bool GLView::isDisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { GLContextAttrs::set(attrs); }

GLContextAttrs GLView::getGLContextAttrs() { return GLContextAttrs::get(); }

GLView::~GLView() { end(); }

bool GLView::initHeadless(const Size& frameSize) {
    headless_ = true;
    return adoptContext(
        createHeadlessContext(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height),
                              GLContextAttrs::get()),
        frameSize);
}

bool GLView::initWindow(const std::string& title, const Size& frameSize) {
    headless_ = false;
    return adoptContext(
        createWindowContext(title, static_cast<int>(frameSize.width),
                            static_cast<int>(frameSize.height), GLContextAttrs::get()),
        frameSize);
}

bool GLView::adoptContext(GLContext* context, const Size& frameSize) {
    context_.reset(context);
    if (!context_) return false;
    startNewContext();
    frameSize_ = frameSize;  // the surface already has this size
    // With frameSize_ already equal, this skips the resize and only informs the director and sets
    // the viewport.
    setFrameSize(frameSize.width, frameSize.height);
    return true;
}

bool GLView::isOpenGLReady() const { return context_ != nullptr; }

void GLView::makeCurrent() {
    if (context_ && context_->makeCurrent()) {
        // GL state belongs to a context, so switching must also empty the state cache, which this
        // call does.
        gl::setContextReady(true);
        applyViewport();
    }
}

void GLView::setFrameSize(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) return;
    // Compared before frameSize_ is overwritten, so the surface is resized only on a real change.
    if (context_ && (width != frameSize_.width || height != frameSize_.height))
        context_->resize(static_cast<int>(width), static_cast<int>(height));
    frameSize_ = Size(width, height);
    Director& d = Director::getInstance();
    // While another view is the director's, this one keeps its size to itself; attachToDirector
    // hands it over later.
    if (d.getOpenGLView() == nullptr || d.getOpenGLView() == this) d.setFrameSize(frameSize_);
    applyViewport();
}

void GLView::setDesignResolutionSize(float width, float height) {
    setDesignResolutionSize(width, height, ResolutionPolicy::FIXED_WIDTH);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    Director::getInstance().setDesignResolutionSize(width, height, policy);
    applyViewport();
}

const Size& GLView::getDesignResolutionSize() const {
    return Director::getInstance().getDesignResolutionSize();
}

ResolutionPolicy GLView::getResolutionPolicy() const {
    return Director::getInstance().getResolutionPolicy();
}

Rect GLView::getViewPortRect() const {
    const Director& d = Director::getInstance();
    // The director's viewport applies only if it was computed for this frame size. A 640x480 view
    // beside a director set to 768x1024 gets the full rectangle (0, 0, 640, 480).
    if (d.getFrameSize() == frameSize_ && d.getViewportWidth() > 0.0f)
        return Rect(d.getViewportX(), d.getViewportY(), d.getViewportWidth(),
                    d.getViewportHeight());
    return Rect(0.0f, 0.0f, frameSize_.width, frameSize_.height);
}

float GLView::getScaleX() const { return Director::getInstance().getScaleX(); }

float GLView::getScaleY() const { return Director::getInstance().getScaleY(); }

void GLView::applyViewport() {
    if (!context_ || !gl::isContextReady()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, context_->framebuffer());
    Rect vp = getViewPortRect();
    glViewport(static_cast<GLint>(vp.origin.x), static_cast<GLint>(vp.origin.y),
               static_cast<GLsizei>(vp.size.width), static_cast<GLsizei>(vp.size.height));
}

void GLView::swapBuffers() {
    if (!context_) return;
    ++swaps_;
    // The frame is complete: captures read it back before it is presented.
    serveScreenCaptures();
    context_->swap();
}

void GLView::attachToDirector() {
    Director& d = Director::getInstance();
    d.setOpenGLView(this);
    d.setFrameSize(frameSize_);
    // The hook keeps a bare this pointer, so it must not outlive the view; end removes it as long
    // as this view is still the director's.
    d.setDrawHooks(
        [this] {
            if (!context_) return;
            applyViewport();
            Director::getInstance().getRenderer()->clearFrame();
        },
        nullptr);
}

unsigned int GLView::getFramebuffer() const { return context_ ? context_->framebuffer() : 0; }

void GLView::end() {
    if (!context_) return;
    // gl::deleteTexture and gl::deleteProgram reach GL only while the ready flag is set, and act
    // on the current context. Hence the order here: make current, release, destroy the context,
    // then clear the flag.
    context_->makeCurrent();
    // Everything that holds GL names of this context lets go while it is current.
    TextureCache::getInstance().removeAllTextures();
    GLProgramCache::getInstance().purge();
    Director::getInstance().getRenderer()->resetGLObjects();
    context_.reset();
    gl::setContextReady(false);
    Director& d = Director::getInstance();
    // Another view may have been attached since; its registration and hooks are left alone.
    if (d.getOpenGLView() == this) {
        d.setOpenGLView(nullptr);
        d.setDrawHooks(nullptr, nullptr);
    }
}

}  // namespace eng
