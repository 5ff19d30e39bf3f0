// Ticking a 200-particle system with a typical affector mix (gravity, a floor bounce, a sink,
// fading, growing, spinning, damping and a vortex), and each affector type alone on a full
// pool, in nanoseconds per particle per step, with heap allocations counted.
//
// Counters:
//   ns_per_particle  time per live particle per step
//   allocs_per_step  heap allocations per step after warm-up (expected 0)
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/CountingAllocator.h"
#include "fx/core/Random.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/affectors/AffectorFactory.h"
#include "fx/particles/affectors/BounceAffectors.h"
#include "fx/particles/affectors/ColorSizeAffectors.h"
#include "fx/particles/affectors/ForceFieldAffectors.h"
#include "fx/particles/affectors/SinkAffectors.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMax = 200;

void SetUpFountain(CParticleSystem& ps) {
    ps.Initialize();
    ps.SetMaxParticles(kMax, true);
    // At the origin: the affector shapes are placed relative to the system's position while
    // world-space particles are stored relative to their emission point.
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetDuration(0.0f, 0.0f);
    e->SetEmissionRate(240.0f);
    e->SetParticleVelocity(120.0f);
    e->SetTimeToLive(0.8f);
    e->SetParticleSize(8.0f);

    ps.AddAffector(PARTICLE_AFFECTOR_LINEAR_FORCE);
    auto* floor =
        static_cast<CPlaneBounceAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_PLANE_BOUNCE));
    floor->SetPosition(vector3(0.0f, -40.0f, 0.0f));
    auto* sink = static_cast<CSphereSinkAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_SPHERE_SINK));
    sink->SetKillInside(false);
    sink->SetRadius(300.0f);
    static_cast<CColorFaderAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_COLOR_FADER))
        ->SetAlphaAdjust(-1.0f);
    ps.AddAffector(PARTICLE_AFFECTOR_PARTICLE_SIZE);
    auto* spin =
        static_cast<CParticleRotationAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_ROTATION));
    spin->SetRotationSpeedRangeStart(-90.0f);
    spin->SetRotationSpeedRangeEnd(90.0f);
    ps.AddAffector(PARTICLE_AFFECTOR_DAMP_VELOCITY);
    auto* vortex = static_cast<CVortexAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_VORTEX));
    vortex->SetVortexCenter(vector3(0.0f, 20.0f, 0.0f));
    vortex->SetVortexAxis(vector3(0.0f, 0.0f, 1.0f));
    vortex->SetMaxRadius(200.0f);
}

void BM_TypicalMix(benchmark::State& state) {
    srand48(1);
    CParticleSystem ps;
    SetUpFountain(ps);
    for (int i = 0; i < 120; ++i) ps.Tick(kDt);  // warm up to a steady pool
    long particles = 0;
    const long allocsBefore = benchalloc::Count();
    long steps = 0;
    for (auto _ : state) {
        ps.Tick(kDt);
        particles += ps.GetNumParticles();
        ++steps;
    }
    state.counters["live"] = benchmark::Counter(static_cast<double>(particles) / steps);
    state.counters["ns_per_particle"] = benchmark::Counter(
        static_cast<double>(particles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - allocsBefore) / steps);
}
BENCHMARK(BM_TypicalMix);

// One affector of the given type on a full pool of moving particles; only its step is timed.
void BM_AffectorAlone(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    srand48(2);
    CParticleSystem ps;
    ps.SetMaxParticles(kMax, true);
    CParticleAffector* a = ps.AddAffector(type);
    if (!a) {
        state.SkipWithError("type not created");
        return;
    }
    auto refill = [&ps] {
        ps.numParticles = kMax;
        for (int i = 0; i < kMax; ++i) {
            CParticle& p = ps.GetParticles()[i];
            p = CParticle();
            p.position = vector3(RandSymmetric() * 50, RandSymmetric() * 50, RandSymmetric() * 50);
            p.velocity = vector3(RandSymmetric() * 30, RandSymmetric() * 30, RandSymmetric() * 30);
        }
    };
    refill();
    const long allocsBefore = benchalloc::Count();
    long particles = 0, steps = 0;
    for (auto _ : state) {
        // Sinks empty the pool and damping drives speeds towards denormals: start afresh
        // every 256 steps, off the clock.
        if (ps.numParticles < kMax / 2 || (steps & 255) == 255) {
            state.PauseTiming();
            refill();
            state.ResumeTiming();
        }
        particles += ps.numParticles;
        a->AffectParticles(&ps, kDt);
        ++steps;
    }
    state.SetLabel(GetParticleAffectorTypeName(type));
    state.counters["ns_per_particle"] = benchmark::Counter(
        static_cast<double>(particles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - allocsBefore) / steps);
}
BENCHMARK(BM_AffectorAlone)->DenseRange(0, PARTICLE_AFFECTOR_TYPE_COUNT - 1);

}  // namespace

BENCHMARK_MAIN();
