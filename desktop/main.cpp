// The Linux entry point.
//   game [--assets DIR] [--headless] [--seconds S] [--screenshots DIR] [--frame WxH] [--demo]
//        [--fx NAME] [--seed N] [--play]
// A window opens when a display is there (unless --headless); otherwise the game runs
// headless at a fixed 1/60 s frame time for S seconds and writes screenshots to DIR.
// Without --assets it reads the asset folder its build generated. A missing asset folder
// stops the run at once; any file that cannot be loaded is named on stderr, the run plays
// on without it, and the exit code is 1.
// With --seconds, a window also closes by itself after S seconds.
// --demo runs the platform layer's small demonstration instead of the game.
// --fx plays the effect file NAME (e.g. "explo1.fx", found through the search paths) over
// and over at the centre of the menu, once the game has reached its menu.
// --seed seeds the game's random draws with N instead of the launch time, so that two runs
// show the same frames.
// --play plays a game by a script: PLAY tapped, the story tapped away, the ship steered left
// and right by held touches; screenshots of the field during play and of the first level
// change go to the screenshot folder too.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "desktop/DemoApp.h"

#ifndef GAME_DEFAULT_ASSET_DIR
#define GAME_DEFAULT_ASSET_DIR ""
#endif
#if GAME_HAS_APP
#include "app/GameApplication.h"
#include "desktop/EffectPreview.h"
#include "desktop/PlayDemo.h"
#endif
#include "platform/files/FileUtils.h"
#include "platform/files/LoadProblems.h"
#include "platform/gl/RunLoop.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: game [--assets DIR] [--headless] [--seconds S] [--screenshots DIR] "
                 "[--frame WxH] [--demo] [--fx NAME] [--seed N] [--play]\n");
}

// A run that could not load a file it needed fails, though it played on without it: each
// such file was named on stderr when it was asked for.
int finish(int rc) { return rc == 0 && eng::LoadProblems::count() > 0 ? 1 : rc; }

}  // namespace

int main(int argc, char** argv) {
    eng::LoadProblems::nameEachFileOnce(true);
    eng::RunOptions options;
#if GAME_HAS_APP
    options.title = GameApplication::kTitle;
#else
    options.title = "Space Shooter";
#endif
    std::string assets;
    bool demo = false;
    std::string effect;
    long seed = -1;
    bool play = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            assets = argv[++i];
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds" && hasValue) {
            options.seconds = static_cast<float>(std::atof(argv[++i]));
            options.windowTimeLimit = true;
            if (options.seconds <= 0.0f) {
                std::fprintf(stderr, "--seconds wants a positive number\n");
                return 2;
            }
        } else if (arg == "--screenshots" && hasValue) {
            options.screenshotDir = argv[++i];
        } else if (arg == "--frame" && hasValue) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                std::fprintf(stderr, "--frame wants WxH, e.g. 768x1024\n");
                return 2;
            }
            options.frameSize = eng::Size(static_cast<float>(w), static_cast<float>(h));
        } else if (arg == "--demo") {
            demo = true;
        } else if (arg == "--play") {
            play = true;
        } else if (arg == "--fx" && hasValue) {
            effect = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            char* end = nullptr;
            seed = std::strtol(argv[++i], &end, 10);
            if (!end || *end || seed < 0) {
                std::fprintf(stderr, "--seed wants a whole number, 0 or more\n");
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "unknown or incomplete option: %s\n", arg.c_str());
            usage();
            return 2;
        }
    }
    if (assets.empty()) assets = GAME_DEFAULT_ASSET_DIR;
    if (!assets.empty()) {
        // Absolute, so the search paths do not depend on the working folder later.
        std::error_code ec;
        const std::filesystem::path root = std::filesystem::absolute(assets, ec);
        const std::string rootName = ec ? assets : root.string();
        if (!std::filesystem::is_directory(rootName, ec)) {
            std::fprintf(stderr,
                         "game: no asset folder at %s (the build generates it: cmake --build "
                         "--preset run, or pass --assets DIR)\n",
                         rootName.c_str());
            return 1;
        }
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(rootName);
    }
    // The first frame (the loading picture), then spread over the run: early, middle and
    // near the end.
    options.screenshotTimes = {options.fixedFrameTime, options.seconds * 0.2f,
                               options.seconds * 0.5f, options.seconds * 0.95f};

#if GAME_HAS_APP
    if (!demo) {
        // As the phone's loader does: the entry point makes the application object.
        game_android_app_init(nullptr);
        if (GameApplication* game = GameApplication::sharedGameApplication()) {
            game->randomSeed = seed;
            if (!effect.empty()) EffectPreview::ShowOverMenu(effect);
            // The capture service puts relative names under the data folder; the play
            // shots go beside the run loop's own, relative to the working folder.
            if (play)
                PlayDemo::Start(options.screenshotDir.empty()
                                    ? std::string()
                                    : std::filesystem::absolute(options.screenshotDir).string());
            const int rc = eng::runApplication(*game, options);
            GameApplication::DestroySharedApplication();
            return finish(rc);
        }
        std::fprintf(stderr, "the game's application did not start; running the demo\n");
    }
#endif
    (void)demo;
    (void)seed;
    (void)play;
    if (!effect.empty()) std::fprintf(stderr, "--fx plays over the game's menu; ignored here\n");
    options.title = "Space Shooter";
    DemoApp app;
    return finish(eng::runApplication(app, options));
}
