// A busy moment of play: 500 bullets, 40 power-ups and 20 explosions ticked and drawn every
// frame in the running game through their pools (whatever leaves the window or plays out is
// replaced at once, so the pools keep turning over), beside the same 560 sprites moved by a
// plain loop and drawn, in the same run. Reports microseconds per frame, heap allocations per
// frame once warm, and how many times the bare frame the field's frame costs.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/CountingAllocator.h"
#include "framework/CommonScene.h"
#include "game/manager/GameManager.h"
#include "game/objects/BackgroundLayer.h"
#include "game/objects/Bullet.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr int kBullets = 500;
constexpr int kPowerUps = 40;
constexpr int kEffects = 20;
constexpr int kWarmFrames = 300;

// The shots that make up the field: the player's three bullets and every enemy and boss
// bullet (sprite bullets, no trails).
constexpr int kShots[][2] = {{0, 1},  {0, 2}, {0, 3}, {5, 1}, {5, 2}, {5, 3},  {5, 4},
                             {5, 5},  {5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}, {5, 11},
                             {5, 12}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}};
constexpr int kShotCount = sizeof kShots / sizeof kShots[0];
// Explosion kinds of the field's effects.
constexpr int kFirstExplosion = 6;
constexpr int kExplosionKinds = 20;

using bench::BenchGame;
using bench::kFrame;
using bench::RunFrame;

eng::Scene* GameScene(const BenchGame& g) { return g.gameScene(); }

// The game launched once, the background hidden.
BenchGame& TheGame() {
    static BenchGame game = [] {
        bench::BenchGameOptions options;
        options.name = "objects_bench";
        BenchGame g = bench::LaunchBenchGame(options);
        if (!g.error.empty()) return g;
        g.play->numLives = 3;
        if (g.manager->backgroundLayer) g.manager->backgroundLayer->setVisible(false);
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

float RandomX() { return static_cast<float>(lrand48() % 768); }
float RandomY() { return static_cast<float>(lrand48() % 1024); }

// Tops the field up to its counts: new objects come from the pools.
void TopUp(PlayLayer* play) {
    for (int n = Count(play->liveBullets); n < kBullets; ++n) {
        const int* shot = kShots[lrand48() % kShotCount];
        if (Bullet* b = play->CreateBullet(shot[0], shot[1]))
            b->SetPosition(RandomX(), RandomY(), true);
    }
    for (int n = Count(play->livePowerUps); n < kPowerUps; ++n)
        if (PowerUp* p = play->CreatePowerUp(static_cast<int>(lrand48() % 22)))
            p->SetPosition(RandomX(), RandomY(), true);
    // Explosion kinds in turn, so that after the warm frames every kind's pool holds as many
    // wrappers as are ever live at once.
    static int nextKind = 0;
    for (int n = Count(play->liveFXWrappers); n < kEffects; ++n) {
        play->CreateExplosion(kFirstExplosion + nextKind, RandomX(), RandomY());
        nextKind = (nextKind + 1) % kExplosionKinds;
    }
}

double g_fieldMicros = 0.0;  // per frame, from the field's last run

void Report(benchmark::State& state, double micros, long allocs) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = micros;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
}

void BM_PlayField(benchmark::State& state) {
    BenchGame& g = TheGame();
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    eng::Director& director = eng::Director::getInstance();
    if (director.getRunningScene() != GameScene(g)) {
        director.replaceScene(GameScene(g));
        director.mainLoop(kFrame);
    }
    // Warm: the pools have grown to the field's peak (the whole field freed once, so that the
    // free lists hold a node for every object too) and every kind has been set up once.
    TopUp(g.play);
    g.play->FreeAllObjects(false);
    for (int i = 0; i < kWarmFrames; ++i) {
        TopUp(g.play);
        RunFrame(g);
    }
    const long allocs = benchalloc::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        TopUp(g.play);
        RunFrame(g);
    }
    const auto end = std::chrono::steady_clock::now();
    g_fieldMicros = std::chrono::duration<double, std::micro>(end - start).count() /
                    static_cast<double>(state.iterations());
    Report(state, g_fieldMicros, benchalloc::Count() - allocs);
    state.counters["objects"] =
        Count(g.play->liveBullets) + Count(g.play->livePowerUps) + Count(g.play->liveFXWrappers);
    state.counters["pool_objects"] = g.play->pooledObjectsCreated;
}

// The same number of sprites, with the same pictures, in a scene of their own: moved by a
// loop over plain arrays (wrapping round the window) and drawn.
void BM_BareSprites(benchmark::State& state) {
    BenchGame& g = TheGame();
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    g.play->FreeAllObjects(false);  // the game's objects stop ticking
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    std::vector<eng::SpriteFrame*> pictures;
    for (const auto& row : Bullet::kKinds)
        if (row.frame && row.type != 1 && row.type != 2 && row.type != 7)
            pictures.push_back(frames->getSpriteFrameByName(row.frame));
    const int bulletPictures = static_cast<int>(pictures.size());
    char name[64];
    for (const char* base : PowerUp::kAnimationNames) {
        std::snprintf(name, sizeof name, "%s_01.psd", base);
        pictures.push_back(frames->getSpriteFrameByName(name));
    }
    eng::Scene* scene = eng::Scene::create();
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    const int total = kBullets + kPowerUps + kEffects;
    std::vector<eng::Sprite*> sprites;
    std::vector<float> xs, ys, vys;
    for (int i = 0; i < total; ++i) {
        const bool bullet = i < kBullets;
        const int pick = bullet ? static_cast<int>(lrand48() % bulletPictures)
                                : bulletPictures + static_cast<int>(lrand48() % 22);
        eng::Sprite* s = eng::Sprite::createWithSpriteFrame(pictures[pick]);
        s->setScale(0.95f);
        layer->addChild(s, bullet ? 4 : 6);
        sprites.push_back(s);
        xs.push_back(RandomX());
        ys.push_back(RandomY());
        vys.push_back(bullet ? (lrand48() % 2 ? 768.0f : -347.0f) : -153.6f);
    }
    eng::Director& director = eng::Director::getInstance();
    director.replaceScene(scene);
    director.mainLoop(kFrame);
    auto frame = [&] {
        for (int i = 0; i < total; ++i) {
            float y = ys[i] + vys[i] * kFrame;
            if (y > 1050.0f) y -= 1100.0f;
            if (y < -50.0f) y += 1100.0f;
            ys[i] = y;
            sprites[i]->setPosition(eng::Vec2(xs[i], y));
        }
        RunFrame(g);
    };
    for (int i = 0; i < 60; ++i) frame();
    const long allocs = benchalloc::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const auto end = std::chrono::steady_clock::now();
    const double micros = std::chrono::duration<double, std::micro>(end - start).count() /
                          static_cast<double>(state.iterations());
    Report(state, micros, benchalloc::Count() - allocs);
    if (g_fieldMicros > 0.0) state.counters["field_over_bare"] = g_fieldMicros / micros;
    director.replaceScene(GameScene(g));
    director.mainLoop(kFrame);
}

}  // namespace

BENCHMARK(BM_PlayField)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BareSprites)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
