// The collision pass over a busy field in the running game: 40 enemies spread over the upper
// play area, 500 bullets (half the ship's, flying up; half the enemies', flying down) and 40
// power-ups, with the shielded ship at its place. Every frame the field is topped up from the
// pools and run (moves, trash), then one collision pass is timed on its own. Reports
// microseconds per pass, heap allocations per pass and per whole frame once warm, and what
// each pass consumed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <string>

#include "bench/BenchGame.h"
#include "bench/CountingAllocator.h"
#include "framework/CommonScene.h"
#include "game/manager/GameManager.h"
#include "game/objects/BackgroundLayer.h"
#include "game/objects/Bullet.h"
#include "game/objects/Enemy.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/objects/Player.h"
#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr int kEnemies = 40;
constexpr int kBullets = 500;
constexpr int kPowerUps = 40;
constexpr int kWarmFrames = 1500;
constexpr int kFrames = 600;

using bench::BenchGame;
using bench::kFrame;

// The game launched once. The frame has a sixteenth of the design's pixels (the same vertical
// speed factor): the drawing of the field is not what is measured.
BenchGame& TheGame() {
    static BenchGame game = [] {
        bench::BenchGameOptions options;
        options.name = "combat_bench";
        options.frameWidth = 192;
        options.frameHeight = 256;
        BenchGame g = bench::LaunchBenchGame(options);
        if (!g.error.empty()) return g;
        // The audio engine allocates for every sound it starts; the game's own pass is
        // measured.
        g.manager->SetSoundsOn(false);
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

float Random(float from, float to) {
    return from + static_cast<float>(lrand48() % 10000) * (to - from) / 10000.0f;
}

// The ship shielded at its place, the play state outside 3 and 4 so that only the timed pass
// runs, and no level director.
void PrepareShip(PlayLayer* play, GameManager* manager) {
    play->levelDirectorOff = true;
    play->playState = 0;
    play->currentLevel = 12;
    play->numLives = 3;
    play->respawnProtected = false;
    play->playerShieldMode = 1;
    play->shieldDuration = 1.0e9f;
    play->scoreMultiplier = 1;
    play->ResetPlayer(true);
    const float bottom = manager->GetContentDeltaBottomY() + 100.0f;
    play->player->SetPosition(384.0f, std::round(bottom + play->player->GetSizeY() / 2.0f), true);
}

// Tops the field up to its counts: new objects come from the pools.
void TopUp(PlayLayer* play) {
    for (int n = Count(play->liveEnemies); n < kEnemies; ++n) {
        // Fighters 6-21: the weak and the tough.
        Enemy* e = play->CreateEnemy(6 + static_cast<int>(lrand48() % 16), 0);
        if (!e) continue;
        e->SetPosition(Random(60.0f, 708.0f), Random(450.0f, 950.0f), true);
        e->setMoveSpeed(0.0f, -20.0f, true);
    }
    int mine = 0, theirs = 0;
    for (auto* n = play->liveBullets.head; n; n = n->next)
        (n->value->IsPlayerBullet() ? mine : theirs) += 1;
    for (; mine < kBullets / 2; ++mine) {
        if (Bullet* b = play->CreateBullet(0, 1 + static_cast<int>(lrand48() % 2)))
            b->SetPosition(Random(20.0f, 748.0f), Random(150.0f, 500.0f), true);
    }
    for (; theirs < kBullets / 2; ++theirs) {
        if (Bullet* b = play->CreateBullet(5, 1 + static_cast<int>(lrand48() % 12)))
            b->SetPosition(Random(20.0f, 748.0f), Random(150.0f, 1000.0f), true);
    }
    for (int n = Count(play->livePowerUps); n < kPowerUps; ++n) {
        // Every kind but the points bomb, which would empty the field at once.
        int kind = 1 + static_cast<int>(lrand48() % 21);
        if (kind == kinds::kPowerUpPointsBomb) kind = kinds::kPowerUpPoints;
        if (PowerUp* p = play->CreatePowerUp(kind))
            p->SetPosition(Random(20.0f, 748.0f), Random(100.0f, 1000.0f), true);
    }
}

// The explosions a pass made end at once: the pools take them back at the next update, and
// the drawing stays light.
void EndEffects(PlayLayer* play) {
    for (auto* n = play->liveFXWrappers.head; n; n = n->next)
        if (n->value->type != kinds::kFXEngine) n->value->dead = true;
}

void BM_CollisionPass(benchmark::State& state) {
    BenchGame& g = TheGame();
    if (!g.error.empty()) {
        state.SkipWithError(g.error.c_str());
        return;
    }
    PrepareShip(g.play, g.manager);
    auto frame = [&](double* micros, long* passAllocs) {
        TopUp(g.play);
        eng::Director::getInstance().mainLoop(kFrame);
        g.view->swapBuffers();
        g.play->numLives = 3;
        g.play->playerShieldMode = 1;
        const long before = benchalloc::Count();
        const auto start = std::chrono::steady_clock::now();
        g.play->CheckCollisions();
        const auto end = std::chrono::steady_clock::now();
        if (passAllocs) *passAllocs += benchalloc::Count() - before;
        if (micros) *micros = std::chrono::duration<double, std::micro>(end - start).count();
        EndEffects(g.play);
    };
    for (int i = 0; i < kWarmFrames; ++i) frame(nullptr, nullptr);

    const int pooled = g.play->pooledObjectsCreated;
    const int score = g.play->score;
    long passAllocs = 0;
    const long frameAllocs = benchalloc::Count();
    double total = 0.0;
    for (auto _ : state) {
        double micros = 0.0;
        frame(&micros, &passAllocs);
        state.SetIterationTime(micros / 1.0e6);
        total += micros;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = total / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(passAllocs) / frames;
    state.counters["frame_allocs_per_frame"] =
        static_cast<double>(benchalloc::Count() - frameAllocs) / frames;
    state.counters["pool_growth"] = g.play->pooledObjectsCreated - pooled;
    state.counters["points_per_frame"] = (g.play->score - score) / frames;
    state.counters["enemies"] = Count(g.play->liveEnemies);
    state.counters["bullets"] = Count(g.play->liveBullets);
    state.counters["power_ups"] = Count(g.play->livePowerUps);
}

}  // namespace

BENCHMARK(BM_CollisionPass)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(kFrames);

BENCHMARK_MAIN();
