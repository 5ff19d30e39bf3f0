// Whole frames of real play in the busiest levels: the game launched headless on the generated
// assets (768 x 1024 frame), a new game started, then each level below started as a loaded
// game starts it, in the fourth invasion, with the ship kept alive (a shield renewed every
// frame, lives topped up), sweeping left and right, firing its main guns and a fireball
// every second. Every frame is the run loop's: the director's mainLoop (updates and drawing)
// and the buffer swap, at a fixed step of 1/60 s from a seeded generator.
//
// Each level is played three times. The first run, not drawn (updates only), plays up to
// kSearchFrames frames and finds the busiest stretch of kWindowFrames frames (most live
// enemies, bullets, effects and power-ups) while the level lasts. The second starts the level
// again from the same random draws, steps undrawn to the stretch and plays it drawn and
// recorded, so that the pools and the renderer's buffers hold what it needs; the third does
// the same and measures the stretch. Counters per level: wall and main-thread CPU
// microseconds per frame (and every thread's, the software rasterizer's with them), the worst
// frame, heap allocations per frame, objects the pools had to make, draw calls per frame, the
// make-up of the stretch's frame with the most draw calls, live objects, and the headroom
// against the 16.7 ms of a frame at 60 fps. The headline (the worst level) is printed last.
// PLAY_ALLOC_TRACE=n prints the stacks of the first n allocations of each measured stretch,
// PLAY_DRAW_TRACE=1 the commands of each level's frame with the most draw calls.
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/CountingAllocator.h"
#include "framework/CommonScene.h"
#include "game/manager/GameManager.h"
#include "game/objects/Enemy.h"
#include "game/objects/ParticleEffect.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/thread/MainThreadQueue.h"

namespace {

constexpr double kBudgetMicros = 1e6 / 60.0;  // one frame at 60 fps
constexpr int kSearchFrames = 60 * 30;        // the first run: 30 s of the level at most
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
// special levels in stage 4, the later standard levels of stage 4, and the two standard
// levels that keep the most enemies and bullets alive at once (26, then 18).
const LevelCase kLevels[] = {
    {-1, -1, "boss_1"},         {-3, -3, "boss_2"},       {-5, -5, "boss_3"},
    {-7, -7, "boss_4"},         {35, 35, "meteor_storm"}, {33, 33, "kamikaze"},
    {40, 40, "space_invaders"}, {-100, 38, "fusion"},     {-101, 38, "malfunction"},
    {-102, 38, "duel"},         {36, 36, "level_36"},     {38, 38, "level_38"},
    {39, 39, "level_39"},       {26, 26, "level_26"},     {18, 18, "level_18"},
};
constexpr int kLevelCount = sizeof kLevels / sizeof kLevels[0];

using bench::BenchGame;
using bench::kFrame;
using bench::RunFrame;

// One frame of everything but the drawing: queued calls, the scheduler (every update and
// action), the autorelease pool. The game's state moves only there.
void StepUndrawn() {
    eng::MainThreadQueue::instance().runPending();
    eng::Director::getInstance().getScheduler()->update(kFrame);
    eng::AutoreleasePool::getInstance().clear();
}

// The game launched once, a new game past its story.
BenchGame& TheGame() {
    static BenchGame game = [] {
        bench::BenchGameOptions options;
        options.name = "play_frame_bench";
        options.seed = kSeed;
        options.storeInMemory = true;
        options.skipMoveTutorial = true;
        BenchGame g = bench::LaunchBenchGame(options);
        if (!g.error.empty()) return g;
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
    double micros;     // wall
    double cpuMicros;  // the main thread's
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

// What the draw calls of the last frame drawn are made of, from the renderer's records.
struct DrawBreakdown {
    int drawCalls = 0;
    int pairs = 0;   // texture and blend pairs: the least number of draw calls
    int quads = 0;   // quad commands (particle systems), each drawn on its own
    int custom = 0;  // commands that draw by themselves
    // Draw calls if every run of textured commands with one texture, program and blend were
    // merged, particle systems' quad commands too.
    int merged = 0;
};

DrawBreakdown BreakDown(const eng::Renderer& renderer, bool trace) {
    using Type = eng::RenderCommand::Type;
    DrawBreakdown d;
    d.drawCalls = static_cast<int>(renderer.getDrawnBatches());
    std::vector<std::pair<GLuint, std::pair<GLenum, GLenum>>> pairs;
    const eng::RenderRecord* previous = nullptr;
    for (const eng::RenderRecord& r : renderer.getRecords()) {
        if (r.type == Type::Batch || r.type == Type::Quad) {
            pairs.push_back({r.textureName, {r.blend.src, r.blend.dst}});
            if (!previous || previous->textureName != r.textureName ||
                previous->programState != r.programState || previous->blend != r.blend)
                ++d.merged;
            previous = &r;
        } else {
            ++d.merged;
            previous = nullptr;
        }
        if (r.type == Type::Quad) ++d.quads;
        if (r.type != Type::Batch && r.type != Type::Quad) ++d.custom;
        if (trace)
            std::fprintf(stderr, "batch %zu type %d z %g texture %u blend %x/%x quads %zd\n",
                         r.batch, static_cast<int>(r.type), static_cast<double>(r.globalZ),
                         r.textureName, r.blend.src, r.blend.dst, r.count);
    }
    std::sort(pairs.begin(), pairs.end());
    d.pairs = static_cast<int>(std::unique(pairs.begin(), pairs.end()) - pairs.begin());
    return d;
}

void BM_PlayFrame(benchmark::State& state) {
    BenchGame& g = TheGame();
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    const LevelCase& c = kLevels[state.range(0)];
    state.SetLabel(c.name);
    PlayLayer* p = g.play;

    // The first run, not drawn: the live objects of every frame while the level lasts.
    std::vector<int> busy;
    busy.reserve(kSearchFrames);
    BeginLevel(p, c);
    for (int f = 0; f < kSearchFrames; ++f) {
        Drive(p, f);
        StepUndrawn();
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

    // The second run: undrawn to the stretch, then the stretch drawn and recorded (the make-up
    // of its frame with the most draw calls), so that the pools and the renderer's buffers
    // hold what the stretch needs. The third: the same, measured.
    eng::Renderer* renderer = eng::Director::getInstance().getRenderer();
    DrawBreakdown mostDraws;
    const bool trace = std::getenv("PLAY_DRAW_TRACE") != nullptr;
    BeginLevel(p, c);
    for (int f = 0; f < start; ++f) {
        Drive(p, f);
        StepUndrawn();
    }
    renderer->setRecording(true);
    for (int f = start; f < start + kWindowFrames; ++f) {
        Drive(p, f);
        RunFrame(g);
        if (static_cast<int>(renderer->getDrawnBatches()) > mostDraws.drawCalls) {
            if (trace) std::fprintf(stderr, "---- %s, frame %d\n", c.name, f);
            mostDraws = BreakDown(*renderer, trace);
        }
    }
    renderer->setRecording(false);
    renderer->clearRecords();
    BeginLevel(p, c);
    int frame = 0;
    for (; frame < start; ++frame) {
        Drive(p, frame);
        StepUndrawn();
    }
    const int pooled = p->pooledObjectsCreated;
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
    state.counters["pool_growth"] = p->pooledObjectsCreated - pooled;  // objects made
    state.counters["busiest_draw_calls"] = mostDraws.drawCalls;
    state.counters["busiest_texture_blend_pairs"] = mostDraws.pairs;
    state.counters["busiest_quad_commands"] = mostDraws.quads;
    state.counters["busiest_custom_commands"] = mostDraws.custom;
    state.counters["busiest_merged_draw_calls"] = mostDraws.merged;
    g_results.push_back({c.name, micros, cpu / n});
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
    auto worst = [](double Result::*figure) {
        return *std::max_element(
            g_results.begin(), g_results.end(),
            [&](const Result& a, const Result& b) { return a.*figure < b.*figure; });
    };
    const Result wall = worst(&Result::micros);
    const Result cpu = worst(&Result::cpuMicros);
    std::printf("worst level, wall: %s, %.0f us per frame of the %.0f us budget: headroom %.1fx\n",
                wall.name, wall.micros, kBudgetMicros, kBudgetMicros / wall.micros);
    std::printf("worst level, main-thread CPU: %s, %.0f us per frame: headroom %.1fx\n", cpu.name,
                cpu.cpuMicros, kBudgetMicros / cpu.cpuMicros);
    return 0;
}
