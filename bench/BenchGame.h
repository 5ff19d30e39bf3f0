#pragma once
// The game launched headless on the generated assets (GAME_ASSET_DIR) and switched to its game
// scene, as the benchmarks of the running game need it: once per process, seeded, silent, with
// its store in a temporary folder of its own.
#include <stdlib.h>

#include <string>

#include "framework/CommonScene.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;  // seconds

struct BenchGame {
    GameManager* manager = nullptr;
    PlayLayer* play = nullptr;
    eng::GLView* view = nullptr;
    std::string error;  // empty when the game scene runs

    eng::Scene* gameScene() const { return static_cast<eng::Scene*>(manager->gameScene); }
};

struct BenchGameOptions {
    const char* name = "bench";  // the temporary folder's prefix
    long seed = 5;
    // The frame in pixels (design 768 x 1024, fixed width); 0 keeps the headless default.
    int frameWidth = 0;
    int frameHeight = 0;
    // The saves of level changes stay in memory: no fsync inside measured frames.
    bool storeInMemory = false;
    // The move tutorial is not shown when the game starts.
    bool skipMoveTutorial = false;
};

// One frame as the run loop makes it: updates, drawing, and the swap that waits for the frame
// to be drawn (without it Mesa keeps every discarded vertex buffer).
inline void RunFrame(const BenchGame& g) {
    eng::Director::getInstance().mainLoop(kFrame);
    g.view->swapBuffers();
}

inline BenchGame LaunchBenchGame(const BenchGameOptions& options) {
    BenchGame g;
    srand48(options.seed);
    std::string dir = std::string("/tmp/") + options.name + "_XXXXXX";
    if (!mkdtemp(dir.data())) {
        g.error = "no temporary folder";
        return g;
    }
    eng::Director& director = eng::Director::getInstance();
    director.reset();
    eng::Application::setTargetPlatform(eng::Application::Platform::OS_ANDROID);
    eng::AudioEngine::getInstance()->setSilent(true);
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setStorePath(dir + "/store.kvs");
    if (options.storeInMemory) store->useMemoryFile({});
    g.view = eng::GLView::createHeadless();
    if (!g.view) {
        g.error = "no headless GL context";
        return g;
    }
    g.view->retain();
    g.view->attachToDirector();
    if (options.frameWidth > 0 && options.frameHeight > 0) {
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::FIXED_WIDTH);
        g.view->setFrameSize(static_cast<float>(options.frameWidth),
                             static_cast<float>(options.frameHeight));
    }
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRootPath(GAME_ASSET_DIR);
    for (const char* p :
         {"graphics", "particle systems", "psys", "fx", "fxtextures", "music", "sounds"})
        files->addSearchPath(p);
    g.manager = new GameManager();
    g.manager->PreInit();
    for (int i = 0; i < 3; ++i) RunFrame(g);
    if (options.skipMoveTutorial) g.manager->setMoveTutorialShowCount(2);
    g.manager->RunSceneWithId(2, -1);
    RunFrame(g);
    g.play = g.manager->GetPlayLayer();
    if (!g.play || director.getRunningScene() != g.gameScene())
        g.error = "the game scene did not start (are the assets generated?)";
    return g;
}

}  // namespace bench
