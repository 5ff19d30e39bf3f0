#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/app/GLContextAttrs.h"
#include "platform/base/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Size.h"

namespace eng {

class GLContext;
enum class ResolutionPolicy;

// The surface the director draws on: an SDL2 window with an OpenGL ES 2.0 context, or a
// headless EGL context (Mesa's surfaceless platform) drawing into a framebuffer object of
// the frame size. The frame size is in pixels; the director maps it to design points.
class GLView : public Ref {
  public:
    static constexpr float kDefaultFrameWidth = 768.0f;
    static constexpr float kDefaultFrameHeight = 1024.0f;

    // A window of the default frame size; null when no window or context can be made.
    static GLView* create(const std::string& title);
    static GLView* createWithFrameSize(const std::string& title, const Size& frameSize);
    // A headless view; null when EGL's surfaceless platform is not available.
    static GLView* createHeadless(const Size& frameSize = Size(kDefaultFrameWidth,
                                                               kDefaultFrameHeight));
    // True when a display server seems reachable (DISPLAY or WAYLAND_DISPLAY set).
    static bool isDisplayAvailable();

    // The surface bits asked for (kept by GLContextAttrs::set / get).
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    ~GLView() override;

    bool isHeadless() const { return headless_; }
    bool isOpenGLReady() const;
    // Makes this view's context current (and its framebuffer bound).
    void makeCurrent();

    // Resizes the window or the framebuffer, resets the viewport and tells the director
    // (Director::setFrameSize), so the design-space window size follows.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    // Passes through to the director (fixed width unless a policy is given).
    void setDesignResolutionSize(float width, float height);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The director's design size (points) and policy.
    const Size& getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const;
    // The viewport in frame pixels (the whole frame).
    Rect getViewPortRect() const;
    // Frame pixels per design point (the director's window size over the frame size).
    float getScaleX() const;
    float getScaleY() const;

    // Shows the frame (window) or finishes it (headless; glFinish), counts frames and
    // serves pending screen captures.
    void swapBuffers();
    uint64_t getSwapCount() const { return swaps_; }

    // Delivers pending SDL events to the director's event dispatcher: left mouse button as
    // touch id 0 in design points (y flipped), mouse moves, buttons and scrolls in frame
    // pixels with y up from the bottom of the frame, touches, keys.
    // Escape and the window's close button request the end. Minimising the window or taking
    // the keyboard focus from it sends the application to the background (once; the finger
    // of the mouse is let go); restoring it or giving the focus back brings it to the
    // foreground. Headless: nothing.
    void pollEvents();
    bool windowShouldClose() const { return closeRequested_; }
    void requestClose() { closeRequested_ = true; }

    // Makes this the director's view: Director::setOpenGLView, the frame size, and draw
    // hooks that bind the framebuffer, set the viewport and clear before every draw.
    void attachToDirector();

    // Tears down the context and window; the view is not ready afterwards.
    void end();

    // The framebuffer drawn into: the FBO (headless) or 0 (window).
    unsigned int getFramebuffer() const;

  private:
    GLView() = default;
    bool initHeadless(const Size& frameSize);
    bool initWindow(const std::string& title, const Size& frameSize);
    // Takes the new context (null when it could not be made) whose surface is frameSize.
    bool adoptContext(GLContext* context, const Size& frameSize);
    void applyViewport();
    Vec2 toDesign(float px, float py) const;
    // A window y (pixels down from the top) as pixels up from the bottom of the frame.
    float fromBottom(float windowY) const;

    std::unique_ptr<GLContext> context_;
    Size frameSize_;
    bool headless_ = true;
    bool closeRequested_ = false;
    bool mouseDown_ = false;
    bool inBackground_ = false;  // the application was sent to the background
    uint64_t swaps_ = 0;
};

}  // namespace eng
