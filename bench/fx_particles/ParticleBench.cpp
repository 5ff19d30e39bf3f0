// Ticking and drawing particle systems of 200 particles, in nanoseconds per particle, beside
// a hand-written flat-array loop doing the same arithmetic, with heap allocations counted.
//
// Counters:
//   ns_per_particle   time per live particle per tick (or per drawn quad)
//   allocs_per_tick   heap allocations per iteration after the first tick (expected 0)
//   first_tick_allocs allocations of the very first tick of a fresh system
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "bench/CountingAllocator.h"
#include "fx/core/Random.h"
#include "fx/particles/ParticleBuffers.h"
#include "fx/particles/ParticleSystem.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"

namespace {

// Times the particle system against the flat arrays in two pairs of benchmarks, one for ticking
// and one for building quads. Each seeds the generator, runs 121 ticks to reach a steady
// population, and only then reads the allocation counter and the clock; Report turns the
// differences into counters. Both sides share the constants below, but the size, origin and
// colours are written out once in SetUpSystem and again in FlatParticles, so the two must change
// together or the comparison no longer holds.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kMax = 200;
// 240 per second living 0.8 s keeps the pool near full (about 192 live).
constexpr float kRate = 240.0f;
constexpr float kLife = 0.8f;
constexpr float kSpeed = 120.0f;

void SetUpSystem(CParticleSystem& ps) {
    ps.Initialize();
    ps.SetMaxParticles(kMax, true);
    ps.SetPosWorldSpace(vector3(384.0f, 512.0f, 0.0f));
    ps.particlesOrientation = PARTICLES_ORIENTATION_VIEW;
    ps.scaledRight = vector3(1.0f, 0.0f, 0.0f);
    ps.scaledUp = vector3(0.0f, 1.0f, 0.0f);
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetDuration(0.0f, 0.0f);
    e->SetEmissionRate(kRate);
    e->SetParticleVelocity(kSpeed);
    e->SetTimeToLive(kLife);
    e->SetParticleSize(8.0f);
    e->SetColor(color4(1.0f, 0.5f, 0.25f, 1.0f), color4(1.0f, 1.0f, 0.5f, 0.5f));
}

// The same particle arithmetic on plain arrays: expiry by copying the last, motion, and
// point emission with the carried remainder, colour draws and the spread along the step.
struct FlatParticles {
    float px[kMax], py[kMax], pz[kMax];
    float vx[kMax], vy[kMax], vz[kMax];
    float ox[kMax], oy[kMax];
    float size[kMax], ttl[kMax];
    float r[kMax], g[kMax], b[kMax], a[kMax];
    // Live particles fill indices 0 to n - 1 without gaps and in no lasting order, since expiry
    // moves the last one into the hole.
    int n = 0;
    // Fraction of a particle owed to the next tick. At 240 per second and a step of 0.01 s, each
    // tick adds 2.4: the first emits 2 and keeps 0.4, the second emits 2 and keeps 0.8, the third
    // reaches 3.2 and emits 3.
    float remainder = 0.0f;

    void Copy(int dst, int src) {
        px[dst] = px[src];
        py[dst] = py[src];
        pz[dst] = pz[src];
        vx[dst] = vx[src];
        vy[dst] = vy[src];
        vz[dst] = vz[src];
        ox[dst] = ox[src];
        oy[dst] = oy[src];
        size[dst] = size[src];
        ttl[dst] = ttl[src];
        r[dst] = r[src];
        g[dst] = g[src];
        b[dst] = b[src];
        a[dst] = a[src];
    }

    // Expiry, motion and emission run in this order, so new particles are neither aged nor moved
    // in the tick that creates them; their starting offset stands in for that motion.
    void Tick(float h) {
        for (int i = 0; i < n;) {
            if (ttl[i] < h) {
                // The index stays put here because the particle just copied in has not been
                // checked yet. When i is already the last, the copy is onto itself and only n
                // changes.
                Copy(i, --n);
            } else {
                ttl[i] -= h;
                ++i;
            }
        }
        for (int i = 0; i < n; ++i) {
            px[i] += vx[i] * h;
            py[i] += vy[i] * h;
            pz[i] += vz[i] * h;
        }
        const float acc = remainder + kRate * h;
        int count = static_cast<int>(acc);
        remainder = acc - static_cast<float>(count);
        // Keeps the writes below inside the arrays. Particles cut here are not owed later, as the
        // remainder was taken before the clamp: with 198 live and 4 due, 2 are made and 2 dropped.
        if (count > kMax - n) count = kMax - n;
        // Also keeps the division below from seeing a zero count.
        if (count <= 0) return;
        // Spreads the births across the step. Four particles in 1/60 s get offsets of 0, 1/240,
        // 2/240 and 3/240 s, which at speed 120 puts them 0, 0.5, 1 and 1.5 units along their path
        // instead of on one spot.
        const float stride = h / static_cast<float>(count);
        float offset = 0.0f;
        for (int j = 0; j < count; ++j, ++n) {
            size[n] = 8.0f;
            r[n] = 1.0f;
            // Each varying channel takes its own draw between the two colours given to SetColor,
            // alpha falling from 1 towards 0.5. With the discarded one below, that makes four
            // generator calls per particle.
            g[n] = 0.5f + RandFloat() * 0.5f;
            b[n] = 0.25f + RandFloat() * 0.25f;
            a[n] = 1.0f + RandFloat() * -0.5f;
            (void)RandFloat();
            vx[n] = 0.0f;
            vy[n] = kSpeed;
            vz[n] = 0.0f;
            ttl[n] = kLife;
            // The origin is stored apart from px and py, which hold only the distance travelled;
            // Fill adds the two.
            ox[n] = 384.0f;
            oy[n] = 512.0f;
            px[n] = vx[n] * offset;
            py[n] = vy[n] * offset;
            pz[n] = vz[n] * offset;
            offset += stride;
        }
    }

    static GLubyte Byte(float v) {
        const float s = v * 255.0f;
        // The negated test sends NaN to 0 along with negatives, and the upper bound is checked
        // before the cast because converting an out-of-range float is undefined. Fractions are cut
        // off, so 0.5 gives 127.
        return !(s > 0.0f) ? 0 : (s >= 255.0f ? 255 : static_cast<GLubyte>(s));
    }

    // View-oriented quads with right (1, 0) and up (0, 1) into a flat quad array.
    void Fill(eng::V3F_C4B_T2F_Quad* quads) const {
        for (int i = 0; i < n; ++i) {
            // The size is a half extent: 8 at x = 384 gives a quad from 376 to 392.
            const float x = px[i] + ox[i], y = py[i] + oy[i], s = size[i];
            const eng::Color4B c(Byte(r[i]), Byte(g[i]), Byte(b[i]), Byte(a[i]));
            eng::V3F_C4B_T2F_Quad& q = quads[i];
            q.tl = {{x - s, y + s, 0.0f}, c, {0.0f, 0.0f}};
            q.bl = {{x - s, y - s, 0.0f}, c, {0.0f, 1.0f}};
            q.tr = {{x + s, y + s, 0.0f}, c, {1.0f, 0.0f}};
            q.br = {{x + s, y - s, 0.0f}, c, {1.0f, 1.0f}};
        }
    }
};

using Clock = std::chrono::steady_clock;

void Report(benchmark::State& state, Clock::time_point begin, long particles, long allocs,
            long firstAllocs) {
    // The clock is read before any counter is stored, and the caller has already worked out
    // allocs, so the reporting itself is in neither figure.
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
    state.counters["ns_per_particle"] = particles > 0 ? ns / static_cast<double>(particles) : 0.0;
    state.counters["allocs_per_tick"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.counters["first_tick_allocs"] = static_cast<double>(firstAllocs);
}

void BM_SystemTick(benchmark::State& state) {
    srand48(1);
    CParticleSystem ps;
    SetUpSystem(ps);
    // Read after the setup, so that first_tick_allocs leaves out what configuring the system
    // allocates.
    const long before = benchalloc::Count();
    ps.Tick(kDt);
    const long firstAllocs = benchalloc::Count() - before;
    for (int i = 0; i < 120; ++i) ps.Tick(kDt);  // fill the pool
    long particles = 0;
    const long start = benchalloc::Count();
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        ps.Tick(kDt);
        particles += ps.GetNumParticles();
        benchmark::DoNotOptimize(ps.GetParticles());
    }
    Report(state, begin, particles, benchalloc::Count() - start, firstAllocs);
}
BENCHMARK(BM_SystemTick);

void BM_FlatArrayTick(benchmark::State& state) {
    srand48(1);
    auto* flat = new FlatParticles;
    // As many ticks as BM_SystemTick runs before its own loop, 1 + 120.
    for (int i = 0; i < 121; ++i) flat->Tick(kDt);
    long particles = 0;
    const long start = benchalloc::Count();
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        flat->Tick(kDt);
        particles += flat->n;
        benchmark::DoNotOptimize(flat->px);
    }
    // The zero means that the first tick is not measured here, not that it was found free of
    // allocations.
    Report(state, begin, particles, benchalloc::Count() - start, 0);
    delete flat;
}
BENCHMARK(BM_FlatArrayTick);

void BM_SystemRender(benchmark::State& state) {
    srand48(1);
    CParticleSystem ps;
    SetUpSystem(ps);
    auto* texture = new eng::Texture2D();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    sprite->retain();
    ps.material.layers[0].sprite = sprite;
    for (int i = 0; i < 121; ++i) ps.Tick(kDt);
    auto* node = new eng::Node();
    node->init();
    eng::Renderer renderer;
    const eng::Mat4 transform;
    // Drawn once ahead of the counter and the clock, so that one-time work of a first draw stays
    // out of the figures.
    ps.Render(node, &renderer, transform, 0);  // first draw
    renderer.clear();
    long quads = 0;
    const long start = benchalloc::Count();
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        // Nothing ticks inside the loop, so every iteration draws the same particles; the time
        // includes the clear that follows.
        ps.Render(node, &renderer, transform, 0);
        quads += ps.GetNumParticles();
        benchmark::DoNotOptimize(ps.GetDrawQuads());
        renderer.clear();
    }
    Report(state, begin, quads, benchalloc::Count() - start, 0);
    ps.material.Destroy();
    texture->release();
    node->release();
}
BENCHMARK(BM_SystemRender);

void BM_FlatArrayRender(benchmark::State& state) {
    srand48(1);
    auto* flat = new FlatParticles;
    for (int i = 0; i < 121; ++i) flat->Tick(kDt);
    // Sized for kMax, the most that n can reach, because Fill does no bounds check of its own.
    std::vector<eng::V3F_C4B_T2F_Quad> quads(kMax);
    long count = 0;
    const long start = benchalloc::Count();
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        flat->Fill(quads.data());
        count += flat->n;
        benchmark::DoNotOptimize(quads.data());
        // Makes the compiler treat the quads as read, so that it can't discard the stores made by
        // Fill.
        benchmark::ClobberMemory();
    }
    Report(state, begin, count, benchalloc::Count() - start, 0);
    delete flat;
}
BENCHMARK(BM_FlatArrayRender);

}  // namespace

BENCHMARK_MAIN();
