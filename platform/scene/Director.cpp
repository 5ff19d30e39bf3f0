#include "platform/scene/Director.h"

#include <algorithm>
#include <climits>

#include "platform/base/AutoreleasePool.h"
#include "platform/gl/Capture.h"
#include "platform/gl/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/thread/MainThreadQueue.h"

namespace eng {

namespace {
// The action manager runs before every other update.
constexpr int kActionManagerPriority = INT_MIN;
}  // namespace

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director() {
    // The director is made on the main thread; a kit thread that touched the queue first
    // must not stay "main".
    MainThreadQueue::instance().bindToCurrentThread();
    // Built before the director, so destroyed after it: end() at exit still drains.
    AutoreleasePool::getInstance();
    modelViewStack_.reserve(16);
    modelViewStack_.push_back(Mat4());
    scheduler_.scheduleUpdate(&actionManager_, kActionManagerPriority, false);
    updateGeometry();
}

Director::~Director() { end(); }

// ---- Scenes

void Director::runWithScene(Scene* scene) {
    if (!scene || runningScene_) return;
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // A second request in the same frame wins over the first.
    assignRetained(nextScene_, scene);
}

void Director::setNextScene() {
    Scene* next = nextScene_;
    nextScene_ = nullptr;
    Scene* old = runningScene_;
    if (old == next) {
        next->release();
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    // Set before onEnter: the new scene sees itself as the running one.
    runningScene_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
    if (old) old->release();
}

// ---- Frame loop

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::setDrawHooks(std::function<void()> before, std::function<void()> after) {
    beforeDraw_ = std::move(before);
    afterDraw_ = std::move(after);
}

void Director::mainLoop(float dt) {
    MainThreadQueue::instance().runPending();
    if (!animating_) {
        // Stopped (the application is in the background): no updates, no scene switch,
        // no drawing; only what the queued calls autoreleased goes.
        AutoreleasePool::getInstance().clear();
        return;
    }
    deltaTime_ = dt;
    if (!paused_) scheduler_.update(dt);
    if (nextScene_) setNextScene();

    if (beforeDraw_) beforeDraw_();
    renderer_.clear();
    modelViewStack_.resize(1);
    modelViewStack_[0] = Mat4();
    if (runningScene_) runningScene_->visit(&renderer_, Mat4::IDENTITY, 0);
    renderer_.render();
    if (afterDraw_) afterDraw_();
    // A view serves the captures after its swap; without one the frame is done here (no
    // context: the captures report failure).
    if (!glView_) serveScreenCaptures();

    AutoreleasePool::getInstance().clear();
    ++totalFrames_;
}

void Director::end() {
    // Touches still down end while their listeners and scene are there to hear it.
    eventDispatcher_.cancelAllTouches();
    if (nextScene_) {
        Scene* next = nextScene_;
        nextScene_ = nullptr;
        next->release();
    }
    if (runningScene_) {
        Scene* old = runningScene_;
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        runningScene_ = nullptr;
        old->release();
    }
    scheduler_.unscheduleAll();
    actionManager_.removeAllActions();
    eventDispatcher_.removeAllEventListeners();
    renderer_.clear();
    // Releases may autorelease again; a few rounds empty the pool.
    for (int round = 0; round < 8 && AutoreleasePool::getInstance().size() > 0; ++round)
        AutoreleasePool::getInstance().clear();
    scheduler_.scheduleUpdate(&actionManager_, kActionManagerPriority, false);
    paused_ = false;
    animating_ = true;
    totalFrames_ = 0;
    deltaTime_ = 0.0f;
    modelViewStack_.resize(1);
    modelViewStack_[0] = Mat4();
}

void Director::reset() {
    end();
    MainThreadQueue::instance().bindToCurrentThread();
    beforeDraw_ = nullptr;
    afterDraw_ = nullptr;
    displayStats_ = false;
    animationInterval_ = 1.0 / 60.0;
    contentScaleFactor_ = 1.0f;
    scheduler_.setTimeScale(1.0f);
    renderer_.setClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    renderer_.useDirectorProjection();
    frameSize_ = Size(768.0f, 1024.0f);
    designSize_ = Size(768.0f, 1024.0f);
    policy_ = ResolutionPolicy::UNKNOWN;
    glView_ = nullptr;
    textureCache_ = nullptr;
    updateGeometry();
}

TextureCache* Director::getTextureCache() const {
    return textureCache_ ? textureCache_ : &TextureCache::getInstance();
}

// ---- Model-view stack

void Director::pushModelViewMatrix() { modelViewStack_.push_back(modelViewStack_.back()); }

void Director::popModelViewMatrix() {
    if (modelViewStack_.size() > 1) modelViewStack_.pop_back();
}

void Director::loadModelViewMatrix(const Mat4& m) { modelViewStack_.back() = m; }

void Director::multiplyModelViewMatrix(const Mat4& m) {
    modelViewStack_.back() = modelViewStack_.back() * m;
}

// ---- Geometry

void Director::setFrameSize(const Size& pixels) {
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;
    frameSize_ = pixels;
    updateGeometry();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateGeometry();
}

void Director::updateGeometry() {
    float fw = frameSize_.width;
    float fh = frameSize_.height;
    float dw = designSize_.width;
    float dh = designSize_.height;
    if (policy_ == ResolutionPolicy::UNKNOWN) {
        // No design resolution yet: one point per pixel.
        dw = fw;
        dh = fh;
    }
    float sx = fw / dw;
    float sy = fh / dh;
    winSize_ = Size(dw, dh);
    switch (policy_) {
        case ResolutionPolicy::NO_BORDER:
            sx = sy = std::max(sx, sy);
            break;
        case ResolutionPolicy::SHOW_ALL:
            sx = sy = std::min(sx, sy);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            sy = sx;
            winSize_ = Size(dw, fh / sx);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            sx = sy;
            winSize_ = Size(fw / sy, dh);
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
    }
    scaleX_ = sx;
    scaleY_ = sy;
    viewportW_ = winSize_.width * sx;
    viewportH_ = winSize_.height * sy;
    viewportX_ = (fw - viewportW_) * 0.5f;
    viewportY_ = (fh - viewportH_) * 0.5f;
    projection_ = Mat4::ortho(0.0f, winSize_.width, 0.0f, winSize_.height, -1024.0f, 1024.0f);
}

Size Director::getWinSizeInPixels() const { return winSize_ * contentScaleFactor_; }

Size Director::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    return winSize_;
}

Vec2 Director::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        return {(winSize_.width - visible.width) * 0.5f, (winSize_.height - visible.height) * 0.5f};
    }
    return Vec2();
}

Vec2 Director::convertToGL(const Vec2& uiPoint) const {
    return {uiPoint.x, winSize_.height - uiPoint.y};
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
    return {glPoint.x, winSize_.height - glPoint.y};
}

Vec2 Director::convertFramePixelsToGL(float x, float y) const {
    // The viewport is centred, so its top inset equals its bottom inset.
    float designX = (x - viewportX_) / scaleX_;
    float designYFromTop = (y - viewportY_) / scaleY_;
    return {designX, winSize_.height - designYFromTop};
}

}  // namespace eng
