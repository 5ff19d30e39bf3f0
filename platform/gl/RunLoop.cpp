/*
 * Takes an application from making its view to shutting down. runApplication() launches it on a
 * windowed or headless view and hands over to the matching loop: fixed steps for a set number of
 * frames, or measured time until the window closes or a limit is reached. Each frame polls events,
 * runs the director and then swaps, with screenshots taken between the last two.
 */
#include "platform/gl/RunLoop.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "platform/app/Application.h"
#include "platform/gl/Capture.h"
#include "platform/gl/GLView.h"
#include "platform/gl/Image.h"
#include "platform/scene/Director.h"
#include "platform/thread/MainThreadQueue.h"

namespace eng {

namespace {

// The bare frame behind runFrames(): no screenshots and no pacing.
void runOneFrame(GLView* view, float dt) {
    view->pollEvents();
    Director::getInstance().mainLoop(dt);
    view->swapBuffers();
}

// Writes the frame being drawn (before its swap) when its play time reaches the next
// asked moment.
class Screenshots {
  public:
    Screenshots(const RunOptions& options) : dir_(options.screenshotDir) {
        // Without a directory times_ stays empty, so frameDrawn() never finds a picture due.
        if (dir_.empty()) return;
        ::mkdir(dir_.c_str(), 0755);
        times_ = options.screenshotTimes;
        // frameDrawn() only moves forward through the list, so the moments must be in ascending
        // order.
        std::sort(times_.begin(), times_.end());
    }
    // `time` is the play time at the end of frame `frame`; `last` forces the remaining ones.
    void frameDrawn(int frame, float time, bool last) {
        bool due = false;
        // Moments passed by the same frame share one picture: at 60 frames a second, 0.505 and
        // 0.51 both fall to frame 31 (0.5167 s). The small slack absorbs float rounding, and
        // `last` takes whatever lies beyond the end.
        while (next_ < times_.size() && (times_[next_] <= time + 1e-4f || last)) {
            due = true;
            ++next_;
        }
        if (!due) return;
        char name[64];
        std::snprintf(name, sizeof name, "/shot_%05d.png", frame);
        const std::string path = dir_ + name;
        Image* image = captureFrameImage();
        if (image && image->saveToFile(path, true)) {
            ++written_;
            std::printf("screenshot: %s (t=%.2f s)\n", path.c_str(), time);
        } else {
            std::fprintf(stderr, "screenshot failed: %s\n", path.c_str());
        }
    }
    int written() const { return written_; }

  private:
    std::string dir_;
    std::vector<float> times_;
    std::size_t next_ = 0;
    int written_ = 0;
};

int runHeadless(GLView* view, const RunOptions& options) {
    const float dt = options.fixedFrameTime > 0.0f ? options.fixedFrameTime : 1.0f / 60.0f;
    // Rounded to the nearest frame: 2 s at 1/60 gives 120. At least one frame runs, even for 0 s.
    const int frames = std::max(1, static_cast<int>(options.seconds / dt + 0.5f));
    Screenshots shots(options);
    for (int frame = 1; frame <= frames; ++frame) {
        view->pollEvents();
        Director::getInstance().mainLoop(dt);
        // The time is multiplied out rather than summed, so rounding errors do not build up over a
        // long run.
        shots.frameDrawn(frame, frame * dt, frame == frames);
        view->swapBuffers();
    }
    std::printf("headless run: %d frames of %.4f s (%.2f s), %d screenshot(s) written\n", frames,
                dt, frames * dt, shots.written());
    return 0;
}

// Play time adds up the capped steps, not real time: a stall of 3 s counts as 0.25 s towards both
// the screenshots and the time limit.
int runWindow(GLView* view, const RunOptions& options) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double target = 1.0 / 60.0;
    Uint64 last = SDL_GetPerformanceCounter();
    Screenshots shots(options);
    int frames = 0;
    float playTime = 0.0f;
    while (!view->windowShouldClose() &&
           !(options.windowTimeLimit && playTime >= options.seconds)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
        last = now;
        if (dt > 0.25f) dt = 0.25f;  // after a stall, do not jump the game far ahead
        view->pollEvents();
        Director::getInstance().mainLoop(dt);
        ++frames;
        playTime += dt;
        // The end of a windowed run is not known in advance, so moments not reached before it
        // closes get no picture.
        shots.frameDrawn(frames, playTime, false);
        // In the background the director draws nothing: the window keeps its last frame.
        if (Director::getInstance().isAnimating()) view->swapBuffers();
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        // The swap is part of the time spent, so a swap that waits for the display shortens or
        // removes this delay. The delay is cut to whole milliseconds: after 5 ms of work it is 11.
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
    std::printf("window closed after %d frames (%.1f s), %d screenshot(s) written\n", frames,
                playTime, shots.written());
    return 0;
}

}  // namespace

// A null view or a count of 0 or less does nothing.
void runFrames(GLView* view, int frames, float dt) {
    if (!view) return;
    for (int i = 0; i < frames; ++i) runOneFrame(view, dt);
}

int runApplication(Application& app, const RunOptions& options) {
    // The thread that runs the frames is the main thread, whoever touched the queue first.
    MainThreadQueue::instance().bindToCurrentThread();
    app.initGLContextAttrs();
    GLView* view = nullptr;
    const bool wantWindow = !options.headless && GLView::isDisplayAvailable();
    if (wantWindow) {
        view = GLView::createWithFrameSize(options.title, options.frameSize);
        if (!view) std::fprintf(stderr, "no window; running headless\n");
    }
    // Reached when no window was wanted, no display is available or the window could not be made.
    if (!view) view = GLView::createHeadless(options.frameSize);
    if (!view) {
        std::fprintf(stderr, "no GL context could be made\n");
        return 1;
    }
    // Holds the view until the release() at the end, as it is still used after the director has
    // ended.
    view->retain();
    view->attachToDirector();
    int rc = 0;
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "the application did not finish launching\n");
        rc = 1;
    } else {
        // The view that was made decides the loop, not the options, so a fallback from a failed
        // window runs headless too.
        rc = view->isHeadless() ? runHeadless(view, options) : runWindow(view, options);
    }
    // A failed launch comes through here as well, so the director and the view are ended in the
    // same order either way.
    Director::getInstance().end();
    view->end();
    view->release();
    return rc;
}

}  // namespace eng
