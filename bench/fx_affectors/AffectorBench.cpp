// Ticking a 200-particle system with a typical affector mix (gravity, a floor bounce, a sink,
// fading, growing, spinning, damping and a vortex), beside a hand-written flat-array loop doing
// the same arithmetic in the same run, and each affector type alone on a full pool, in
// nanoseconds per particle per step, with heap allocations counted.
//
// Counters:
//   ns_per_particle  time per live particle per step, in nanoseconds
//   live             live particles per step (the flat loop should match the system closely)
//   allocs_per_step  heap allocations per step after warm-up (expected 0)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "bench/CountingAllocator.h"
#include "fx/core/Random.h"
#include "fx/core/Vector3.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/affectors/AffectorFactory.h"
#include "fx/particles/affectors/BounceAffectors.h"
#include "fx/particles/affectors/ColorSizeAffectors.h"
#include "fx/particles/affectors/ForceFieldAffectors.h"
#include "fx/particles/affectors/SinkAffectors.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kMax = 200;

// The fountain's settings, shared by the system and the flat loop.
constexpr float kRate = 240.0f;   // particles per second
constexpr float kSpeed = 120.0f;  // points per second, straight up
constexpr float kLife = 0.8f;     // seconds
constexpr float kSize = 8.0f;     // points
constexpr float kFloorY = -40.0f;
constexpr float kSinkRadius = 300.0f;
constexpr float kSpinLow = -90.0f, kSpinHigh = 90.0f;  // degrees per second
constexpr float kVortexY = 20.0f;
constexpr float kVortexMaxRadius = 200.0f;

using Clock = std::chrono::steady_clock;

// Wall-clock nanoseconds since begin.
double NsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
}

benchmark::Counter NsPerParticle(double ns, long particles) {
    return benchmark::Counter(particles > 0 ? ns / static_cast<double>(particles) : 0.0);
}

void SetUpFountain(CParticleSystem& ps) {
    ps.Initialize();
    ps.SetMaxParticles(kMax, true);
    // At the origin: the affector shapes are placed relative to the system's position while
    // world-space particles are stored relative to their emission point.
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetDuration(0.0f, 0.0f);
    e->SetEmissionRate(kRate);
    e->SetParticleVelocity(kSpeed);
    e->SetTimeToLive(kLife);
    e->SetParticleSize(kSize);

    ps.AddAffector(PARTICLE_AFFECTOR_LINEAR_FORCE);
    auto* floor =
        static_cast<CPlaneBounceAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_PLANE_BOUNCE));
    floor->SetPosition(vector3(0.0f, kFloorY, 0.0f));
    auto* sink = static_cast<CSphereSinkAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_SPHERE_SINK));
    sink->SetKillInside(false);
    sink->SetRadius(kSinkRadius);
    static_cast<CColorFaderAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_COLOR_FADER))
        ->SetAlphaAdjust(-1.0f);
    ps.AddAffector(PARTICLE_AFFECTOR_PARTICLE_SIZE);
    auto* spin =
        static_cast<CParticleRotationAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_ROTATION));
    spin->SetRotationSpeedRangeStart(kSpinLow);
    spin->SetRotationSpeedRangeEnd(kSpinHigh);
    ps.AddAffector(PARTICLE_AFFECTOR_DAMP_VELOCITY);
    auto* vortex = static_cast<CVortexAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_VORTEX));
    vortex->SetVortexCenter(vector3(0.0f, kVortexY, 0.0f));
    vortex->SetVortexAxis(vector3(0.0f, 0.0f, 1.0f));
    vortex->SetMaxRadius(kVortexMaxRadius);
}

// The fountain's step on plain arrays, with the affectors' arithmetic written out at their
// settings above and their defaults: expiry by copying the last; gravity (0, -10, 0) added;
// the floor plane y = -40 crossed in this step reflects the normal part at resilience 0.5
// (friction 0, cutoff 0); particles outside the 300-point sphere removed from the end; the
// colour fader at 0, 0, 0, -1 per second with every channel held in [0, 1]; sizes growing
// 0.8 per second held in [1, 3]; spinning; damping 0.9 per second per axis for speeds within
// [0, 10000]; the vortex about z through (0, 20, 0) turning by 30 dt / (e + 0.1) radians up
// to 200 points; motion; then point emission with the carried remainder, spread along the
// step, with the two draws of the spin set-up.
//
// The affectors take their shapes and rates at run time, so their general case is the
// arithmetic to match, and the loop does that arithmetic on settings it reads at run time
// (the compiler cannot fold the zeros and ones): the plane test and response take dot
// products with any normal, friction and cutoff included; the sphere is tested about its
// centre; the fader adds to all four channels; damping has one factor per axis; and the
// vortex turns about any axis (Rodrigues' turn of the offset from the centre, as the
// affector does), where a loop for z alone would turn (x, y) in the plane.
struct FountainSettings {
    vector3 gravity{0.0f, -10.0f, 0.0f};
    vector3 floorNormal{0.0f, 1.0f, 0.0f}, floorPoint{0.0f, kFloorY, 0.0f};
    float resilience = 0.5f, frictionFactor = 1.0f, cutoff2 = 0.0f;
    vector3 sinkCentre;
    float sinkRadius = kSinkRadius;
    float fade[4] = {0.0f, 0.0f, 0.0f, -1.0f};
    float sizeAdjust = 0.8f, minSize = 1.0f, maxSize = 3.0f;
    vector3 damping{0.9f, 0.9f, 0.9f};
    float lowCutoff2 = 0.0f, highCutoff2 = 1e8f;
    vector3 vortexCentre{0.0f, kVortexY, 0.0f}, vortexAxis{0.0f, 0.0f, 1.0f};
    float vortexMagnitude = 30.0f, vortexEpsilon = 0.1f, vortexMaxRadius = kVortexMaxRadius;
};

struct FlatFountain {
    float px[kMax], py[kMax], pz[kMax];
    float vx[kMax], vy[kMax], vz[kMax];
    float size[kMax], angle[kMax], spin[kMax], ttl[kMax];
    float r[kMax], g[kMax], b[kMax], a[kMax];
    int n = 0;
    float remainder = 0.0f;
    FountainSettings set;

    void Copy(int dst, int src) {
        px[dst] = px[src];
        py[dst] = py[src];
        pz[dst] = pz[src];
        vx[dst] = vx[src];
        vy[dst] = vy[src];
        vz[dst] = vz[src];
        size[dst] = size[src];
        angle[dst] = angle[src];
        spin[dst] = spin[src];
        ttl[dst] = ttl[src];
        r[dst] = r[src];
        g[dst] = g[src];
        b[dst] = b[src];
        a[dst] = a[src];
    }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

    void Tick(float h) {
        const FountainSettings s = set;
        for (int i = 0; i < n;) {
            if (ttl[i] < h) {
                Copy(i, --n);
            } else {
                ttl[i] -= h;
                ++i;
            }
        }
        // Gravity.
        {
            const float gx = s.gravity.x * h, gy = s.gravity.y * h, gz = s.gravity.z * h;
            for (int i = 0; i < n; ++i) {
                vx[i] += gx;
                vy[i] += gy;
                vz[i] += gz;
            }
        }
        // Floor bounce.
        {
            const float nx = s.floorNormal.x, ny = s.floorNormal.y, nz = s.floorNormal.z;
            const float nk = nx * s.floorPoint.x + ny * s.floorPoint.y + nz * s.floorPoint.z;
            for (int i = 0; i < n; ++i) {
                const float d0 = nx * px[i] + ny * py[i] + nz * pz[i] - nk;
                const float d1 = nx * (px[i] + vx[i] * h) + ny * (py[i] + vy[i] * h) +
                                 nz * (pz[i] + vz[i] * h) - nk;
                if (!(d0 * d1 < 0.0f)) continue;
                const float vn = nx * vx[i] + ny * vy[i] + nz * vz[i];
                float tx = vx[i] - nx * vn, ty = vy[i] - ny * vn, tz = vz[i] - nz * vn;
                if (tx * tx + ty * ty + tz * tz > s.cutoff2) {
                    tx *= s.frictionFactor;
                    ty *= s.frictionFactor;
                    tz *= s.frictionFactor;
                }
                const float back = vn * s.resilience;
                vx[i] = tx - nx * back;
                vy[i] = ty - ny * back;
                vz[i] = tz - nz * back;
            }
        }
        // Sphere sink, killing outside.
        {
            const float r2 = s.sinkRadius * s.sinkRadius;
            for (int i = n - 1; i >= 0; --i) {
                const float dx = px[i] - s.sinkCentre.x, dy = py[i] - s.sinkCentre.y,
                            dz = pz[i] - s.sinkCentre.z;
                if (!(dx * dx + dy * dy + dz * dz <= r2)) Copy(i, --n);
            }
        }
        // Colour fader.
        {
            const float fr = s.fade[0] * h, fg = s.fade[1] * h, fb = s.fade[2] * h,
                        fa = s.fade[3] * h;
            for (int i = 0; i < n; ++i) {
                r[i] = Clamp(r[i] + fr, 0.0f, 1.0f);
                g[i] = Clamp(g[i] + fg, 0.0f, 1.0f);
                b[i] = Clamp(b[i] + fb, 0.0f, 1.0f);
                a[i] = Clamp(a[i] + fa, 0.0f, 1.0f);
            }
        }
        // Size.
        {
            const float ds = s.sizeAdjust * h;
            for (int i = 0; i < n; ++i) size[i] = Clamp(size[i] + ds, s.minSize, s.maxSize);
        }
        // Rotation.
        for (int i = 0; i < n; ++i) angle[i] += spin[i] * h;
        // Damping.
        {
            const float fx = 1.0f - (1.0f - s.damping.x) * h, fy = 1.0f - (1.0f - s.damping.y) * h,
                        fz = 1.0f - (1.0f - s.damping.z) * h;
            for (int i = 0; i < n; ++i) {
                const float s2 = vx[i] * vx[i] + vy[i] * vy[i] + vz[i] * vz[i];
                if (s2 < s.lowCutoff2 || s2 > s.highCutoff2) continue;
                vx[i] *= fx;
                vy[i] *= fy;
                vz[i] *= fz;
            }
        }
        // Vortex: the offset d from the centre turned about the unit axis by theta:
        // (a . d) a + w cos + (a x w) sin, with w = d - (a . d) a.
        {
            const float m = s.vortexMagnitude * h;
            const float R2 = s.vortexMaxRadius * s.vortexMaxRadius;
            const float ax = s.vortexAxis.x, ay = s.vortexAxis.y, az = s.vortexAxis.z;
            const float cx = s.vortexCentre.x, cy = s.vortexCentre.y, cz = s.vortexCentre.z;
            for (int i = 0; i < n; ++i) {
                const float dx = px[i] - cx, dy = py[i] - cy, dz = pz[i] - cz;
                const float e = dx * dx + dy * dy + dz * dz;
                if (!(e <= R2)) continue;
                if (e == 0.0f) continue;
                const float theta = m / (e + s.vortexEpsilon);
                const float c = cosf(theta), sn = sinf(theta);
                const float A = ax * dx + ay * dy + az * dz;
                const float lx = ax * A, ly = ay * A, lz = az * A;
                const float wx = dx - lx, wy = dy - ly, wz = dz - lz;
                const float qx = ay * wz - az * wy, qy = az * wx - ax * wz, qz = ax * wy - ay * wx;
                px[i] = cx + (lx + wx * c + qx * sn);
                py[i] = cy + (ly + wy * c + qy * sn);
                pz[i] = cz + (lz + wz * c + qz * sn);
            }
        }
        // Motion.
        for (int i = 0; i < n; ++i) {
            px[i] += vx[i] * h;
            py[i] += vy[i] * h;
            pz[i] += vz[i] * h;
        }
        // Emission.
        const float acc = remainder + kRate * h;
        int count = static_cast<int>(acc);
        remainder = acc - static_cast<float>(count);
        if (count > kMax - n) count = kMax - n;
        if (count <= 0) return;
        const float stride = h / static_cast<float>(count);
        float offset = 0.0f;
        for (int j = 0; j < count; ++j, ++n) {
            size[n] = kSize;
            r[n] = g[n] = b[n] = a[n] = 1.0f;
            vx[n] = 0.0f;
            vy[n] = kSpeed;
            vz[n] = 0.0f;
            ttl[n] = kLife;
            px[n] = vx[n] * offset;
            py[n] = vy[n] * offset;
            pz[n] = vz[n] * offset;
            angle[n] = RandFloat() * 0.0f;
            spin[n] = kSpinLow + RandFloat() * (kSpinHigh - kSpinLow);
            offset += stride;
        }
    }
};

void BM_TypicalMix(benchmark::State& state) {
    srand48(1);
    CParticleSystem ps;
    SetUpFountain(ps);
    for (int i = 0; i < 120; ++i) ps.Tick(kDt);  // warm up to a steady pool
    long particles = 0;
    const long allocsBefore = benchalloc::Count();
    long steps = 0;
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        ps.Tick(kDt);
        particles += ps.GetNumParticles();
        ++steps;
    }
    const double ns = NsSince(begin);
    // Read before the counters are set: adding them to the state allocates.
    const long allocs = benchalloc::Count() - allocsBefore;
    state.counters["live"] = benchmark::Counter(static_cast<double>(particles) / steps);
    state.counters["ns_per_particle"] = NsPerParticle(ns, particles);
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(steps));
}
BENCHMARK(BM_TypicalMix);

void BM_FlatArrayTypicalMix(benchmark::State& state) {
    srand48(1);
    auto* flat = new FlatFountain;
    for (int i = 0; i < 120; ++i) flat->Tick(kDt);  // the same warm-up as the system
    long particles = 0;
    const long allocsBefore = benchalloc::Count();
    long steps = 0;
    const Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        flat->Tick(kDt);
        particles += flat->n;
        ++steps;
        benchmark::DoNotOptimize(flat->px);
        benchmark::ClobberMemory();
    }
    const double ns = NsSince(begin);
    // Read before the counters are set: adding them to the state allocates.
    const long allocs = benchalloc::Count() - allocsBefore;
    state.counters["live"] = benchmark::Counter(static_cast<double>(particles) / steps);
    state.counters["ns_per_particle"] = NsPerParticle(ns, particles);
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(steps));
    delete flat;
}
BENCHMARK(BM_FlatArrayTypicalMix);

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
    double ns = 0.0;  // the affector's steps only, without the refills
    Clock::time_point begin = Clock::now();
    for (auto _ : state) {
        // Sinks empty the pool and damping drives speeds towards denormals: start afresh
        // every 256 steps, off the clock.
        if (ps.numParticles < kMax / 2 || (steps & 255) == 255) {
            state.PauseTiming();
            ns += NsSince(begin);
            refill();
            begin = Clock::now();
            state.ResumeTiming();
        }
        particles += ps.numParticles;
        a->AffectParticles(&ps, kDt);
        ++steps;
    }
    ns += NsSince(begin);
    // Read before the label and counters are set: adding them to the state allocates.
    const long allocs = benchalloc::Count() - allocsBefore;
    state.SetLabel(GetParticleAffectorTypeName(type));
    state.counters["ns_per_particle"] = NsPerParticle(ns, particles);
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(steps));
}
BENCHMARK(BM_AffectorAlone)->DenseRange(0, PARTICLE_AFFECTOR_TYPE_COUNT - 1);

}  // namespace

BENCHMARK_MAIN();
