#pragma once

#include <string>
#include <vector>

#include "platform/math/Size.h"

namespace eng {

class Application;
class GLView;

struct RunOptions {
    std::string title = "Game";
    Size frameSize{768.0f, 1024.0f};
    // Forces the headless view even when a display is there.
    bool headless = false;
    // Headless: seconds of play to run at the fixed frame time.
    float seconds = 6.0f;
    // Window: close by itself after `seconds` of real time (for scripted runs under a
    // display); otherwise the window stays until the player closes it.
    bool windowTimeLimit = false;
    // Seconds per frame for headless runs.
    float fixedFrameTime = 1.0f / 60.0f;
    // Folder the screenshots go to ("" = none) and the play times (seconds) at which to take
    // them; headless runs take the ones beyond the end on their last frame. Files are named
    // "shot_<frame>.png".
    std::string screenshotDir;
    std::vector<float> screenshotTimes{1.0f, 3.0f, 5.5f};
};

// Makes the view (a window when a display is there and not forced headless, otherwise
// headless), runs app.applicationDidFinishLaunching(), then each frame: poll events,
// Director::mainLoop(dt), swap. Headless: as fast as it can at the fixed dt for the
// given seconds, writing screenshots and printing what it did. Window: 60 frames per
// second of real time until closed (Escape or the close button). Returns the exit code.
int runApplication(Application& app, const RunOptions& options);

// Runs `frames` frames of `dt` seconds on the view (already set on the director): poll,
// mainLoop, swap. For tests.
void runFrames(GLView* view, int frames, float dt = 1.0f / 60.0f);

}  // namespace eng
