#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/actions/ActionManager.h"
#include "platform/base/Scheduler.h"
#include "platform/input/EventDispatcher.h"
#include "platform/math/Mat4.h"
#include "platform/math/Size.h"
#include "platform/math/Vec2.h"
#include "platform/renderer/Renderer.h"

namespace eng {

class GLView;
class Scene;
class TextureCache;

// How the design resolution maps onto the frame.
enum class ResolutionPolicy {
    // The whole design fills the frame, stretched.
    EXACT_FIT,
    // The frame is filled, cropping one axis of the design.
    NO_BORDER,
    // The whole design is visible, with bars on one axis.
    SHOW_ALL,
    // Design width kept; the window height follows the frame's aspect.
    FIXED_WIDTH,
    // Design height kept; the window width follows the frame's aspect.
    FIXED_HEIGHT,
    UNKNOWN,
};

// The one frame loop: the running scene, the scheduler, the action manager, the event
// dispatcher, the renderer and the window geometry.
class Director {
  public:
    static Director& getInstance();

    // ---- Scenes. Switches wait for the end of the frame's update step.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    // The scene waiting to become the running one at the end of this frame, or null.
    Scene* getNextScene() const { return nextScene_; }

    // ---- Frame loop.
    // No scheduler updates (and so no actions) while paused; drawing continues.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // While stopped, mainLoop runs only the queued main-thread calls (and drains the pool):
    // no updates, no scene switch, no drawing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Seconds between frames (1/60 by default).
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // One frame with a frame time of `dt` seconds: queued main-thread calls, updates (unless
    // paused), the pending scene switch, the draw, then the autorelease pool.
    void mainLoop(float dt);
    // GL work wrapped around the draw (clear before, present after); empty by default.
    void setDrawHooks(std::function<void()> before, std::function<void()> after);
    unsigned int getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // Cancels the touches still down, ends the running scene and clears every schedule,
    // action, listener and the pool, so a fresh run (or test) starts clean. The window
    // geometry is kept.
    void end();
    // end(), then the window geometry, content scale, intervals, the renderer's clear colour
    // (black) and projection (the director's) back to defaults.
    void reset();

    // ---- Window geometry.
    // The frame in device pixels (the GL view reports it).
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The design-space size the scenes lay out in.
    const Size& getWinSize() const { return winSize_; }
    Size getWinSizeInPixels() const;
    // The part of the design space that is on screen.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Design points to frame pixels on each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The frame rectangle (pixels) the design is drawn into.
    float getViewportX() const { return viewportX_; }
    float getViewportY() const { return viewportY_; }
    float getViewportWidth() const { return viewportW_; }
    float getViewportHeight() const { return viewportH_; }
    void setContentScaleFactor(float scale) { contentScaleFactor_ = scale; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    // Top-left origin to bottom-left origin: y' = winHeight - y.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    // Frame pixels (y down from the top) to GL design points.
    Vec2 convertFramePixelsToGL(float x, float y) const;
    // Orthographic: x 0..winWidth, y 0..winHeight, z -1024..1024.
    const Mat4& getProjectionMatrix() const { return projection_; }

    // ---- Model-view stack for code that draws outside the visit (starts at identity).
    void pushModelViewMatrix();
    void popModelViewMatrix();
    void loadModelViewMatrix(const Mat4& m);
    void multiplyModelViewMatrix(const Mat4& m);
    const Mat4& getModelViewMatrix() const { return modelViewStack_.back(); }

    // ---- Services.
    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }
    Renderer* getRenderer() { return &renderer_; }
    // Opaque: set by whoever makes the view.
    void setOpenGLView(GLView* view) { glView_ = view; }
    GLView* getOpenGLView() const { return glView_; }
    void setTextureCache(TextureCache* cache) { textureCache_ = cache; }
    // The one set, else the process-wide texture cache: never null.
    TextureCache* getTextureCache() const;

  private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void setNextScene();
    void updateGeometry();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    Renderer renderer_;

    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    bool paused_ = false;
    bool animating_ = true;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60.0;
    unsigned int totalFrames_ = 0;
    float deltaTime_ = 0.0f;
    std::function<void()> beforeDraw_;
    std::function<void()> afterDraw_;

    Size frameSize_{768.0f, 1024.0f};
    Size designSize_{768.0f, 1024.0f};
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
    Size winSize_{768.0f, 1024.0f};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float viewportX_ = 0.0f;
    float viewportY_ = 0.0f;
    float viewportW_ = 768.0f;
    float viewportH_ = 1024.0f;
    float contentScaleFactor_ = 1.0f;
    Mat4 projection_;
    std::vector<Mat4> modelViewStack_;

    GLView* glView_ = nullptr;
    TextureCache* textureCache_ = nullptr;
};

}  // namespace eng
