// Whole frames of real play in the busiest levels: the game launched headless on the generated
// assets (768 x 1024 frame), a new game started, then each level below started as a loaded
// game starts it, in the fourth invasion, with the ship kept alive (a shield renewed every
// frame, lives topped up), sweeping left and right, firing its main guns and a fireball
// every second. Every frame is the run loop's: the director's mainLoop (updates and drawing)
// and the buffer swap, at a fixed step of 1/60 s from a seeded generator.
//
// Each level is played twice. The first run plays up to kSearchFrames frames and finds the
// busiest stretch of kWindowFrames frames (most live enemies, bullets and effects) while the
// level lasts; it also grows the pools and the renderer's buffers to that stretch. The second
// run starts the level again from the same random draws, plays up to that stretch and
// measures it. Counters per level: wall and main-thread CPU microseconds per frame, the worst
// frame, heap allocations per frame, draw calls per frame, live objects, and the headroom
// against the 16.7 ms of a frame at 60 fps. The headline (the worst level) is printed last.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "framework/CommonScene.h"
#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/ParticleEffect.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMicros = 1e6 / 60.0;  // one frame at 60 fps
constexpr int kSearchFrames = 60 * 45;        // the first run: 45 s of the level at most
constexpr int kWindowFrames = 60 * 8;         // the measured stretch: 8 s
// The fourth invasion: the scripts' counts, speeds and fire rates have reached their caps.
constexpr int kInvasions = 3;
constexpr long kSeed = 20;
constexpr float kStartTime = 100.0f;  // the game clock at every level start

struct LevelCase {
    int level;
    int backup;  // the level a special level stands in for (its stage and what follows)
    const char* name;
};

// Boss levels, the last invasion stage's storm, kamikaze and invaders levels, the three
// special levels in stage 4 and the later standard levels of stage 4.
const LevelCase kLevels[] = {
    {-1, -1, "boss_1"},         {-3, -3, "boss_2"},       {-5, -5, "boss_3"},
    {-7, -7, "boss_4"},         {35, 35, "meteor_storm"}, {33, 33, "kamikaze"},
    {40, 40, "space_invaders"}, {-100, 38, "fusion"},     {-101, 38, "malfunction"},
    {-102, 38, "duel"},         {36, 36, "level_36"},     {38, 38, "level_38"},
    {39, 39, "level_39"},
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

// The game launched headless on the generated assets, a new game past its story, once.
struct Game {
    GameManager* manager = nullptr;
    PlayLayer* play = nullptr;
    eng::GLView* view = nullptr;
    std::string error;
};

// One frame as the run loop makes it: updates, drawing, and the swap that waits for the
// frame to be drawn (without it Mesa keeps every discarded vertex buffer).
void RunFrame(const Game& g) {
    eng::Director::getInstance().mainLoop(kFrame);
    g.view->swapBuffers();
}

Game& TheGame() {
    static Game game = [] {
        Game g;
        srand48(kSeed);
        char dir[] = "/tmp/play_frame_bench_XXXXXX";
        if (!mkdtemp(dir)) {
            g.error = "no temporary folder";
            return g;
        }
        eng::Director::getInstance().reset();
        eng::Application::setTargetPlatform(eng::Application::Platform::OS_ANDROID);
        eng::AudioEngine::getInstance()->setSilent(true);
        eng::UserDefault* store = eng::UserDefault::getInstance();
        store->setStorePath(std::string(dir) + "/store.kvs");
        // The saves of the level changes stay in memory: no fsync in the frames.
        store->useMemoryFile({});
        g.view = eng::GLView::createHeadless();
        if (!g.view) {
            g.error = "no headless GL context";
            return g;
        }
        g.view->retain();
        g.view->attachToDirector();
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setDefaultResourceRootPath(GAME_ASSET_DIR);
        for (const char* p :
             {"graphics", "particle systems", "psys", "fx", "fxtextures", "music", "sounds"})
            files->addSearchPath(p);
        g.manager = new GameManager();
        g.manager->PreInit();
        for (int i = 0; i < 3; ++i) RunFrame(g);
        g.manager->setMoveTutorialShowCount(2);
        g.manager->RunSceneWithId(2, -1);
        RunFrame(g);
        g.play = g.manager->GetPlayLayer();
        if (!g.play || eng::Director::getInstance().getRunningScene() !=
                           static_cast<eng::Scene*>(g.manager->gameScene)) {
            g.error = "the game scene did not start (are the assets generated?)";
            return g;
        }
        g.play->NewGame();
        g.play->storySkipRequested = true;
        for (int i = 0; i < 2000 && g.play->playState != PlayLayer::kStatePlaying; ++i) RunFrame(g);
        if (g.play->playState != PlayLayer::kStatePlaying) g.error = "the game did not start";
        return g;
    }();
    return game;
}

template <class T>
int Count(const List<T>& list) {
    int n = 0;
    for (auto* node = list.head; node; node = node->next) ++n;
    return n;
}

struct Live {
    int enemies = 0;
    int bullets = 0;
    int effects = 0;  // effect wrappers and particle effects
    int powerUps = 0;
    int Total() const { return enemies + bullets + effects + powerUps; }
};

Live CountLive(const PlayLayer* p) {
    Live live;
    live.enemies = Count(p->liveEnemies);
    live.bullets = Count(p->liveBullets);
    live.effects = Count(p->liveFXWrappers);
    for (const auto& list : p->liveParticleEffects) live.effects += Count(list);
    live.powerUps = Count(p->livePowerUps);
    return live;
}

// The level started as a loaded game starts it, from the same state and random draws every
// time: no object left, the clock at kStartTime, the ship armed and at its place.
void BeginLevel(PlayLayer* p, const LevelCase& c) {
    srand48(kSeed);
    p->FreeAllObjects(true);
    p->gameTime = kStartTime;
    p->invasionsDestroyed = kInvasions;
    p->numLives = 5;
    p->playerFireLevel = 4;
    p->playerHasBonusWeapon = 0;
    p->playerSpeedLevel = 2;
    p->UpdatePlayerSpeed();
    p->playerAltWeapon = 4;  // the fireball
    p->currentLevel = c.level;
    p->currentLevelBackup = c.backup;
    p->GotoNextLevel(true, false);
    p->PlacePlayerAtStart();
    if (p->player) {
        p->player->Reset();
        p->player->OnBonusWeaponChange();
        p->player->StartPlayerControl();
    }
}

// Before frame `frame` of a level: the shield renewed, lives and ammunition topped up, the
// ship sweeping 1.5 s each way and firing a fireball every second.
void Drive(PlayLayer* p, int frame) {
    p->numLives = 5;
    p->playerShieldMode = 1;
    p->shieldStartTime = p->gameTime;
    p->shieldDuration = 60.0f;
    p->playerAltWeaponAmmo = 5;
    const bool left = (frame / 90) % 2 == 0;
    p->controlFlags[PlayLayer::kMoveLeft] = left ? 1 : 0;
    p->controlFlags[PlayLayer::kMoveRight] = left ? 0 : 1;
    if (frame % 60 == 0) p->controlFlags[PlayLayer::kAltFire] = 1;
}

// Figures of one measured level, for the headline.
struct Result {
    const char* name;
    double micros;
};
std::vector<Result> g_results;

double CpuMicros(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// With PLAY_ALLOC_TRACE=n, the stacks of the first n allocations of the measured frames go to
// stderr, to find where a frame allocates.
int g_tracesLeft = 0;
bool g_tracing = false;
void TraceAllocation(std::size_t size) {
    if (g_tracing || g_tracesLeft <= 0) return;
    g_tracing = true;
    --g_tracesLeft;
    void* frames[32];
    const int n = backtrace(frames, 32);
    std::fprintf(stderr, "---- allocation of %zu bytes\n", size);
    backtrace_symbols_fd(frames, n, 2);
    g_tracing = false;
}

void BM_PlayFrame(benchmark::State& state) {
    Game& g = TheGame();
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    const LevelCase& c = kLevels[state.range(0)];
    state.SetLabel(c.name);
    PlayLayer* p = g.play;

    // The first run: the live objects of every frame while the level lasts.
    std::vector<int> busy;
    busy.reserve(kSearchFrames);
    BeginLevel(p, c);
    for (int f = 0; f < kSearchFrames; ++f) {
        Drive(p, f);
        RunFrame(g);
        if (p->currentLevel != c.level || p->playState != PlayLayer::kStatePlaying) break;
        busy.push_back(CountLive(p).Total());
    }
    // The busiest stretch that ends before the level does (from the start if it is short).
    int start = 0;
    long best = -1;
    long sum = 0;
    const int frames = static_cast<int>(busy.size());
    for (int f = 0; f < frames; ++f) {
        sum += busy[f];
        if (f >= kWindowFrames) sum -= busy[f - kWindowFrames];
        if (f >= kWindowFrames - 1 && sum > best) {
            best = sum;
            start = f - kWindowFrames + 1;
        }
    }

    // The second run, to the stretch, then measured.
    BeginLevel(p, c);
    int frame = 0;
    for (; frame < start; ++frame) {
        Drive(p, frame);
        RunFrame(g);
    }
    eng::Renderer* renderer = eng::Director::getInstance().getRenderer();
    double drawCalls = 0.0, enemies = 0.0, bullets = 0.0, effects = 0.0, powerUps = 0.0;
    double worstMicros = 0.0;
    int peakObjects = 0;
    int maxDrawCalls = 0;
    int inLevel = 0;
    if (const char* trace = std::getenv("PLAY_ALLOC_TRACE")) {
        void* warm[4];
        backtrace(warm, 4);  // its first call loads the unwinder
        g_tracesLeft = std::atoi(trace);
        benchalloc::SetHook(TraceAllocation);
    }
    const long allocs = benchalloc::Count();
    const double cpuStart = CpuMicros(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = CpuMicros(CLOCK_PROCESS_CPUTIME_ID);
    const auto begin = std::chrono::steady_clock::now();
    auto last = begin;
    for (auto _ : state) {
        Drive(p, frame++);
        RunFrame(g);
        const auto now = std::chrono::steady_clock::now();
        worstMicros =
            std::max(worstMicros, std::chrono::duration<double, std::micro>(now - last).count());
        last = now;
        const Live live = CountLive(p);
        const int calls = static_cast<int>(renderer->getDrawnBatches());
        drawCalls += calls;
        maxDrawCalls = std::max(maxDrawCalls, calls);
        enemies += live.enemies;
        bullets += live.bullets;
        effects += live.effects;
        powerUps += live.powerUps;
        peakObjects = std::max(peakObjects, live.Total());
        if (p->currentLevel == c.level) ++inLevel;
    }
    const auto end = std::chrono::steady_clock::now();
    const double cpu = CpuMicros(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    const double process = CpuMicros(CLOCK_PROCESS_CPUTIME_ID) - processStart;
    const long allocated = benchalloc::Count() - allocs;
    benchalloc::SetHook(nullptr);

    const double n = static_cast<double>(state.iterations());
    const double micros = std::chrono::duration<double, std::micro>(end - begin).count() / n;
    state.counters["us_per_frame"] = micros;
    state.counters["cpu_us_per_frame"] = cpu / n;
    // Every thread's: the main thread and the software rasterizer's threads.
    state.counters["process_cpu_us_per_frame"] = process / n;
    state.counters["worst_frame_us"] = worstMicros;
    state.counters["headroom"] = kBudgetMicros / micros;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / n;
    state.counters["draw_calls"] = drawCalls / n;
    state.counters["max_draw_calls"] = maxDrawCalls;
    state.counters["enemies"] = enemies / n;
    state.counters["bullets"] = bullets / n;
    state.counters["effects"] = effects / n;
    state.counters["power_ups"] = powerUps / n;
    state.counters["peak_objects"] = peakObjects;
    state.counters["start_s"] = start / 60.0;
    state.counters["in_level"] = inLevel / n;  // share of the stretch still in the level
    g_results.push_back({c.name, micros});
}

}  // namespace

BENCHMARK(BM_PlayFrame)
    ->DenseRange(0, kLevelCount - 1)
    ->Iterations(kWindowFrames)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_results.empty()) return 0;
    const Result worst =
        *std::max_element(g_results.begin(), g_results.end(),
                          [](const Result& a, const Result& b) { return a.micros < b.micros; });
    std::printf("worst level: %s, %.0f us per frame of the %.0f us budget: headroom %.1fx\n",
                worst.name, worst.micros, kBudgetMicros, kBudgetMicros / worst.micros);
    return 0;
}
