// The per-frame paths of the effects foundations: curve evaluation, the aiming rotation of the
// play layer, random directions of the emitters, and the full SVD for scale.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "fx/core/Ipol.h"
#include "fx/core/Matrix33.h"
#include "fx/core/Quaternion.h"
#include "fx/core/VectorRandomDeviant.h"

// Times four small maths routines, passing a value from each iteration to DoNotOptimize so that
// the compiler can't drop the work. The curve benchmark fills its keys once and runs three times,
// the interpolation mode reaching it through state.range(0). No benchmark needs another to have
// run first.
static void BM_IpolCompute(benchmark::State& state) {
    CIpol c;
    for (int i = 0; i < 16; ++i) c.AddKey4f(i * 0.25f, float(i), 1.0f, 0.5f * i, 1.0f);
    c.ipolMode = static_cast<int>(state.range(0));
    float t = 0.0f;
    for (auto _ : state) {
        c.Compute(t);
        t += 1.0f / 60.0f;
        benchmark::DoNotOptimize(c.result[0]);
    }
}
BENCHMARK(BM_IpolCompute)->Arg(IPOL_LINEAR)->Arg(IPOL_CUBIC)->Arg(IPOL_SLERP);

static void BM_AimYaw(benchmark::State& state) {
    float dx = 0.3f;
    for (auto _ : state) {
        vector3 from(0, 0, 1), to(dx, 0, -0.7f);
        quaternion q;
        q.GetRotationTo(from, to);
        float yaw, pitch, roll;
        q.ToYawPitchRoll(yaw, pitch, roll, true, true);
        benchmark::DoNotOptimize(yaw);
        // Flipping the sign makes the target alternate between x = 0.3 and x = -0.3, so the
        // rotation is worked out for both sides and no two successive iterations get the same
        // input.
        dx = -dx;
    }
}
BENCHMARK(BM_AimYaw);

static void BM_VectorRandomDeviant(benchmark::State& state) {
    srand48(1);
    vector3 dir(0, 1, 0);
    for (auto _ : state) benchmark::DoNotOptimize(VectorRandomDeviant(0.3f, dir, vector3()));
}
BENCHMARK(BM_VectorRandomDeviant);

static void BM_Svd(benchmark::State& state) {
    matrix33 a(0.3f, -1.2f, 0.5f, 2.0f, 0.1f, -0.7f, 0.9f, 0.4f, 1.5f), L, R;
    vector3 S;
    for (auto _ : state) {
        a.SingularValueDecomposition(L, S, R);
        benchmark::DoNotOptimize(S);
    }
}
BENCHMARK(BM_Svd);
