// The Linux entry point.
//   game [--assets DIR] [--headless] [--seconds S] [--screenshots DIR] [--frame WxH]
// A window opens when a display is there (unless --headless); otherwise the game runs
// headless at a fixed 1/60 s frame time for S seconds and writes screenshots to DIR.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/DemoApp.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/RunLoop.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: game [--assets DIR] [--headless] [--seconds S] [--screenshots DIR] "
                 "[--frame WxH]\n");
}

}  // namespace

int main(int argc, char** argv) {
    eng::RunOptions options;
    options.title = "Space Shooter";
    std::string assets;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--assets" && hasValue) {
            assets = argv[++i];
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds" && hasValue) {
            options.seconds = static_cast<float>(std::atof(argv[++i]));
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
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "unknown or incomplete option: %s\n", arg.c_str());
            usage();
            return 2;
        }
    }
    if (!assets.empty()) eng::FileUtils::getInstance()->setDefaultResourceRootPath(assets);
    // Spread the screenshots over the run: early, middle and near the end.
    options.screenshotTimes = {options.seconds * 0.2f, options.seconds * 0.5f,
                               options.seconds * 0.95f};

    DemoApp app;
    return eng::runApplication(app, options);
}
