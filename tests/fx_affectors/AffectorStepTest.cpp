// One step of every affector type against values worked out by hand from the formulas
// (gravity of two particles 1 apart: 3/1.1 each; an orbit pull at distance 1: 1/2.1, ...).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fx/core/Random.h"
#include "fx/particles/affectors/AvoidAffectors.h"
#include "fx/particles/affectors/BounceAffectors.h"
#include "fx/particles/affectors/ColorSizeAffectors.h"
#include "fx/particles/affectors/ForceFieldAffectors.h"
#include "fx/particles/affectors/PairwiseAffectors.h"
#include "fx/particles/affectors/RandomAffectors.h"
#include "fx/particles/affectors/SinkAffectors.h"
#include "fx/particles/affectors/SpeedAffectors.h"
#include "tests/fx_affectors/AffectorTestSupport.h"

namespace {

using afftest::As;
using afftest::Make;
using afftest::Pool;

// Default tolerance per component. Rows whose numbers are larger, such as the rectangle avoid or
// the vortex at distance 100, pass 1e-4f instead.
constexpr float kTol = 1e-5f;

// Start state of one particle. Only position and velocity are given per row; angle, spin, size and
// colour start as the pool sets them, unless Fill changes them for the row's type.
struct In {
    vector3 pos, vel;
};

// One row of the table. The step test uses it in a fixed order: Fill the pool, Make(type), setup,
// one AffectParticles call with dt, then check. The switched-off test uses the same row but
// ignores check.
struct StepCase {
    const char* what;
    int type;
    // Runs on a newly made affector just before the step. An empty lambda means the row tests the
    // defaults. It must hold something callable, because both tests call it unconditionally and an
    // empty std::function throws.
    std::function<void(CParticleAffector*)> setup;
    std::vector<In> particles;
    float dt;
    // Gets the pool after the step and the affector.
    std::function<void(Pool&, CParticleAffector*)> check;
};

// Uses EXPECT and not ASSERT, so one wrong component does not hide the other two, and checks
// chained with Both still run.
void ExpectVec(const vector3& got, const vector3& want, float tol = kTol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The velocity v turned towards e by k with its speed kept: u = v/|v| + e k, v |u|^-1 |v|.
vector3 Steered(const vector3& v, const vector3& e, float k) {
    // Worked in double so that the expected value adds next to no rounding of its own to the
    // comparison. The speed s is a divisor, so v must not be zero.
    const double s = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
    const double ux = v.x / s + e.x * double(k), uy = v.y / s + e.y * double(k),
                 uz = v.z / s + e.z * double(k);
    // Scaling by s / ul restores the original speed after the push has lengthened u. With v = (2,
    // 0, 0), e = (0, 1, 0) and k = 0.5 / 402, u is about (1, 0.00124, 0), and the result has
    // length 2 again with a slight tilt towards +y.
    const double ul = std::sqrt(ux * ux + uy * uy + uz * uz);
    return vector3(float(ux * s / ul), float(uy * s / ul), float(uz * s / ul));
}

// Builds a check for the velocity in slot i. The capture is by value because the lambda is stored
// in a StepCase and runs long after these arguments are gone. The slot is read after the step, so
// this suits affectors that leave particles in their slots; the sink rows use Survivors instead.
auto Vel(int i, vector3 want, float tol = kTol) {
    return [=](Pool& p, CParticleAffector*) { ExpectVec(p.At(i).velocity, want, tol); };
}
auto Pos(int i, vector3 want, float tol = kTol) {
    return [=](Pool& p, CParticleAffector*) { ExpectVec(p.At(i).position, want, tol); };
}
// The live particles' x coordinates, in any order.
auto Survivors(std::multiset<float> xs) {
    // Kills may reorder the pool, so the result is compared as a multiset and not slot by slot.
    // The comparison of floats is exact, which works because x is carried through unchanged. Each
    // sink row gives its particles different x values, so x identifies which ones are left.
    return [=](Pool& p, CParticleAffector*) {
        std::multiset<float> got;
        for (int i = 0; i < p.ps.numParticles; ++i) got.insert(p.At(i).position.x);
        EXPECT_EQ(got, xs);
    };
}
// For a particle the step must not touch at all: it compares with EXPECT_EQ rather than through
// ExpectVec, so no tolerance is allowed here.
auto Unchanged(int i, In in) {
    return [=](Pool& p, CParticleAffector*) {
        EXPECT_EQ(p.At(i).position, in.pos);
        EXPECT_EQ(p.At(i).velocity, in.vel);
    };
}
// Joins two checks into one. The result fits the parameter type again, so calls nest: Both(Both(a,
// b), c) checks three things. The parts are copied into the lambda, so temporaries can be passed.
auto Both(std::function<void(Pool&, CParticleAffector*)> a,
          std::function<void(Pool&, CParticleAffector*)> b) {
    return [=](Pool& p, CParticleAffector* x) {
        a(p, x);
        b(p, x);
    };
}

// Stands for the zero vector in the rows, both as a start value and as an expected one, so the
// table relies on a default-constructed vector3 being (0, 0, 0).
const vector3 O;

// Builds the whole table anew on each call. A new affector type needs at least one row here, or
// the coverage count at the end of the step test fails. The order of the rows does not matter,
// since each gets its own pool and affector.
std::vector<StepCase> Cases() {
    const float g30 = 3.0f / 1.1f;  // magnitude 30 x dt 0.1 over (1 + 0.1) at distance 1
    return {
        // 0 colour fader
        {"fader alpha -0.5 over 0.5 s", 0,
         [](CParticleAffector* a) { As<CColorFaderAffector>(a)->SetAdjust(1, 0, -0.2f, -0.5f); },
         {{O, O}}, 0.5f,
         [](Pool& p, CParticleAffector*) {
             // Red would reach 1 + 1 x 0.5 = 1.5 and stops at the upper limit.
             EXPECT_FLOAT_EQ(p.At(0).color.r, 1.0f);  // held at 1
             // Blue is 1 - 0.2 x 0.5 = 0.9 and alpha is 1 - 0.5 x 0.5 = 0.75, so the row counts on
             // the pool adding particles with both at 1.
             EXPECT_FLOAT_EQ(p.At(0).color.b, 0.9f);
             EXPECT_FLOAT_EQ(p.At(0).color.a, 0.75f);
         }},
        // 1 linear force
        {"force add (0,-10,0) over 0.1 s", 1, [](CParticleAffector*) {},
         {{O, vector3(1, 2, 3)}}, 0.1f, Vel(0, vector3(1, 1, 3))},
        {"force average ignores dt", 1,
         [](CParticleAffector* a) {
             // The new velocity is the mean of the old one and the force: (10 + -10) / 2 = 0 along
             // y. The odd dt of 0.7 would show up in the result if it were applied.
             As<CLinearForceAffector>(a)->SetForceApplication(CLinearForceAffector::AVERAGE);
         },
         {{O, vector3(0, 10, 0)}}, 0.7f, Vel(0, O)},
        // 2 plane sink
        {"plane sink takes y 0, keeps y -0.001", 2, [](CParticleAffector*) {},
         {{vector3(1, 0, 0), O}, {vector3(2, -0.001f, 0), O}}, 0.1f, Survivors({2.0f})},
        {"plane sink outside mode removes several", 2,
         [](CParticleAffector* a) { As<CPlaneSinkAffector>(a)->SetKillInside(false); },
         {{vector3(1, -1, 0), O},
          {vector3(2, 2, 0), O},
          {vector3(3, -3, 0), O},
          {vector3(4, 4, 0), O},
          {vector3(5, -5, 0), O}},
         0.1f, Survivors({2.0f, 4.0f})},
        // 3 box sink
        {"box sink corner inclusive", 3, [](CParticleAffector*) {},
         {{vector3(5, 5, 5), O}, {vector3(5.01f, 0, 0), O}}, 0.1f, Survivors({5.01f})},
        // 4 sphere sink
        {"sphere sink surface inclusive", 4, [](CParticleAffector*) {},
         {{vector3(10, 0, 0), O}, {vector3(0.5f, 10.01f, 0), O}}, 0.1f, Survivors({0.5f})},
        // 5 plane bounce
        {"plane bounce halves and reverses", 5, [](CParticleAffector*) {},
         {{vector3(0, 1, 0), vector3(3, -20, 0)}, {vector3(0, 3, 0), vector3(0, -20, 0)}}, 0.1f,
         Both(Vel(0, vector3(3, 10, 0)), Unchanged(1, {vector3(0, 3, 0), vector3(0, -20, 0)}))},
        {"plane bounce friction above the cutoff only", 5,
         [](CParticleAffector* a) {
             // At y 1 with velocity -20, a step of 0.1 s would end at y -1, so both particles
             // bounce and -20 becomes 10. Friction acts on the sideways part only: 2 equals the
             // cutoff and is kept, while 3 is above it and is halved to 1.5.
             As<CPlaneBounceAffector>(a)->SetFriction(0.5f);
             As<CPlaneBounceAffector>(a)->SetCutoff(2.0f);
         },
         {{vector3(0, 1, 0), vector3(2, -20, 0)}, {vector3(0, 1, 0), vector3(3, -20, 0)}}, 0.1f,
         Both(Vel(0, vector3(2, 10, 0)), Vel(1, vector3(1.5f, 10, 0)))},
        // 6 rectangle bounce
        {"rectangle bounce edge in, beyond out", 6, [](CParticleAffector*) {},
         {{vector3(5, 1, 0), vector3(0, -20, 0)}, {vector3(6, 1, 0), vector3(0, -20, 0)}}, 0.1f,
         Both(Vel(0, vector3(0, 10, 0)), Vel(1, vector3(0, -20, 0)))},
        // 7 sphere bounce
        {"sphere bounce inside: away kept, inward mirrored", 7, [](CParticleAffector*) {},
         {{vector3(1, 0, 0), vector3(5, 0, 0)}, {vector3(1, 0, 0), vector3(-5, 0, 0)}}, 0.1f,
         Both(Vel(0, vector3(5, 0, 0)), Vel(1, vector3(5, 0, 0)))},
        {"sphere bounce entering gets resilience", 7, [](CParticleAffector*) {},
         {{vector3(11, 0, 0), vector3(-20, 0, 0)}, {vector3(20, 0, 0), vector3(-1, 0, 0)}}, 0.1f,
         Both(Vel(0, vector3(10, 0, 0)), Vel(1, vector3(-1, 0, 0)))},
        {"sphere bounce at the centre uses +y", 7, [](CParticleAffector*) {},
         {{O, vector3(0, -5, 0)}}, 0.1f, Vel(0, vector3(0, 5, 0))},
        // 8 plane avoid (magnitude 5, epsilon 2: k = 0.5 / (d^2 + 2))
        {"plane avoid: 9.9 in front and 20 behind steer, 10 does not", 8,
         [](CParticleAffector*) {},
         {{vector3(0, 9.9f, 0), vector3(2, 0, 0)},
          {vector3(0, -20, 0), vector3(2, 0, 0)},
          {vector3(0, 10, 0), vector3(2, 0, 0)}},
         0.1f,
         Both(Both(Vel(0, Steered(vector3(2, 0, 0), vector3(0, 1, 0), 0.5f / (9.9f * 9.9f + 2))),
                   Vel(1, Steered(vector3(2, 0, 0), vector3(0, 1, 0), 0.5f / 402.0f))),
              Vel(2, vector3(2, 0, 0)))},
        {"plane avoid unlimited look-ahead", 8,
         [](CParticleAffector* a) { As<CPlaneAvoidAffector>(a)->SetLookAhead(4e28f); },
         {{vector3(0, 1000, 0), vector3(0, 0, 3)}}, 0.1f,
         Vel(0, Steered(vector3(0, 0, 3), vector3(0, 1, 0), 0.5f / (1e6f + 2)))},
        // 9 rectangle avoid: crossing in 0.5 s at l = (1, 0, 2); b = (-1, 0, 0) is the nearest
        {"rectangle avoid: nearest the x line steers along -z", 9, [](CParticleAffector*) {},
         {{vector3(3, 5, 1), vector3(0, -10, 0)}}, 0.1f,
         Vel(0, Steered(vector3(0, -10, 0), vector3(0, 0, -1), 50.0f / 5.25f), 1e-4f)},
        {"rectangle avoid steers along -x", 9, [](CParticleAffector*) {},
         {{vector3(1, 5, 2), vector3(0, -10, 0)}, {vector3(6, 5, 0), vector3(0, -10, 0)}}, 0.1f,
         Both(Vel(0, Steered(vector3(0, -10, 0), vector3(-1, 0, 0), 50.0f / 5.25f), 1e-4f),
              Vel(1, vector3(0, -10, 0)))},
        // 10 sphere avoid: t = 20 - sqrt(75) to the surface, pushed along +y
        {"sphere avoid steers off the surface", 10, [](CParticleAffector*) {},
         {{vector3(-20, 5, 0), vector3(10, 0, 0)},
          {vector3(-20, 5, 0), vector3(-10, 0, 0)},
          {vector3(0, -20, 0), vector3(0, 10, 0)}},
         0.1f,
         [](Pool& p, CParticleAffector*) {
             // Distance to the hit: the path runs at y = 5 past a sphere of radius 10, so it meets
             // the surface at x = -sqrt(100 - 25), about -8.66, which is about 11.34 from the
             // start at x = -20. The next row relies on the same number: speed 10 with a
             // look-ahead of 1 reaches only 10, so the hit is ignored.
             const double t = 20.0 - std::sqrt(75.0);
             ExpectVec(p.At(0).velocity,
                       Steered(vector3(10, 0, 0), vector3(0, 1, 0), float(5.0 / (t * t + 2))));
             ExpectVec(p.At(1).velocity, vector3(-10, 0, 0));  // moving away
             // The path goes straight through the centre, so there is no sideways direction to
             // push in and the velocity stays as it was.
             ExpectVec(p.At(2).velocity, vector3(0, 10, 0));   // dead centre along y
         }},
        {"sphere avoid ignores hits beyond speed x look-ahead", 10,
         [](CParticleAffector* a) { As<CSphereAvoidAffector>(a)->SetLookAhead(1.0f); },
         {{vector3(-20, 5, 0), vector3(10, 0, 0)}}, 0.1f, Vel(0, vector3(10, 0, 0))},
        // 11 size
        {"size clamps low and high, grows between", 11, [](CParticleAffector*) {},
         {{O, O}, {O, O}, {O, O}}, 0.1f,
         [](Pool& p, CParticleAffector*) {
             // The start sizes are set in Fill by slot. 0.5 is raised to the lower limit 1, 2.0
             // gains 0.08 to give 2.08, and 2.99 would pass 3 and is held there.
             EXPECT_FLOAT_EQ(p.At(0).size, 1.0f);
             EXPECT_FLOAT_EQ(p.At(1).size, 2.08f);
             EXPECT_FLOAT_EQ(p.At(2).size, 3.0f);
         }},
        // 12 orbit point
        {"orbit point: distance 1 gains 1/2.1, distance 100 ignored", 12,
         [](CParticleAffector*) {}, {{vector3(1, 0, 0), O}, {vector3(100, 0, 0), O}, {O, O}},
         0.1f,
         Both(Both(Vel(0, vector3(-1 / 2.1f, 0, 0)), Vel(1, O)), Vel(2, O))},
        {"orbit point epsilon 0: the centre is skipped, distance 1 gains 1/2", 12,
         [](CParticleAffector* a) { As<COrbitPointAffector>(a)->SetEpsilon(0); },
         {{O, O}, {vector3(1, 0, 0), O}}, 0.1f,
         Both(Vel(0, O), Vel(1, vector3(-0.5f, 0, 0)))},
        // 13 orbit line
        {"orbit line pulls to the nearest axis point", 13, [](CParticleAffector*) {},
         {{vector3(1, 5, 0), O}}, 0.1f, Vel(0, vector3(-1 / 2.1f, 0, 0))},
        {"orbit line epsilon 0: the axis is skipped, distance 1 gains 1/2", 13,
         [](CParticleAffector* a) { As<COrbitLineAffector>(a)->SetEpsilon(0); },
         {{vector3(0, 5, 0), O}, {vector3(0, 3, 1), O}}, 0.1f,
         Both(Vel(0, O), Vel(1, vector3(0, 0, -0.5f)))},
        // 14 speed limit
        {"speed limit: rest, slow, fast, within", 14, [](CParticleAffector*) {},
         {{O, O}, {O, vector3(0.05f, 0, 0)}, {O, vector3(0, 20, 0)}, {O, vector3(3, 4, 0)}},
         0.1f,
         Both(Both(Vel(0, O), Vel(1, vector3(0.1f, 0, 0))),
              Both(Vel(2, vector3(0, 10, 0)), Vel(3, vector3(3, 4, 0))))},
        // 15 vortex: a right-handed turn about +y by theta = 3 / (e + 0.1)
        {"vortex turns about the axis", 15, [](CParticleAffector*) {},
         {{vector3(1, 0, 0), O}, {vector3(0, 5, 0), O}, {vector3(100, 0, 0), O}, {O, O}}, 0.1f,
         [](Pool& p, CParticleAffector*) {
             // The turn is in radians: 3 / 1.1 is about 2.727, a little less than half a turn. It
             // carries (1, 0, 0) to about (-0.915, 0, -0.403). A right-handed turn about +y takes
             // +x towards -z, hence the minus sign on the sine.
             const double th = 3.0 / 1.1;
             ExpectVec(p.At(0).position, vector3(float(std::cos(th)), 0, float(-std::sin(th))));
             ExpectVec(p.At(1).position, vector3(0, 5, 0));  // on the axis
             // The divisor is the squared distance plus epsilon, 100 x 100 + 0.1. The angle is
             // about 0.0003, so z moves by about -0.03, far more than the 1e-4 tolerance, and a
             // particle left out by mistake would be noticed.
             const double th2 = 3.0 / 10000.1;                // exactly at maxRadius: included
             ExpectVec(p.At(2).position,
                       vector3(float(100 * std::cos(th2)), 0, float(-100 * std::sin(th2))), 1e-4f);
             ExpectVec(p.At(3).position, O);  // at the centre
         }},
        {"vortex of magnitude 0 keeps positions", 15,
         [](CParticleAffector* a) { As<CVortexAffector>(a)->SetMagnitude(0); },
         {{vector3(3, 4, 5), O}}, 0.1f, Pos(0, vector3(3, 4, 5), 1e-5f)},
        // 16 follow
        {"follow pulls each towards the next, not the last", 16, [](CParticleAffector*) {},
         {{O, O}, {vector3(1, 0, 0), O}, {vector3(2, 0, 0), O}}, 0.1f,
         Both(Both(Vel(0, vector3(g30, 0, 0)), Vel(1, vector3(g30, 0, 0))), Vel(2, O))},
        // 17 gravitate
        {"gravitate: 3/1.1 each way", 17, [](CParticleAffector*) {},
         {{O, O}, {vector3(1, 0, 0), O}}, 0.1f,
         Both(Vel(0, vector3(g30, 0, 0)), Vel(1, vector3(-g30, 0, 0)))},
        {"gravitate skips a pair at one place", 17, [](CParticleAffector*) {}, {{O, O}, {O, O}},
         0.1f, Both(Vel(0, O), Vel(1, O))},
        // 18 match velocity, k = 0.55 / 1.1 = 0.5
        {"match velocity halves into both", 18,
         [](CParticleAffector* a) { As<CMatchVelocityAffector>(a)->SetMagnitude(5.5f); },
         {{O, O}, {vector3(1, 0, 0), vector3(2, 0, 0)}}, 0.1f,
         Both(Vel(0, vector3(1, 0, 0)), Vel(1, vector3(1, 0, 0)))},
        {"match velocity skips a pair at maxRadius", 18,
         [](CParticleAffector* a) { As<CMatchVelocityAffector>(a)->SetMaxRadius(1); },
         {{O, O}, {vector3(1, 0, 0), vector3(2, 0, 0)}}, 0.1f, Vel(1, vector3(2, 0, 0))},
        // k = 0.5 / (e + 0): the pair at one place is skipped; (0, 2) then (1, 2) at distance 1
        // give 0 + 1, 2 + 0.5 and 2 - 1 - 0.5.
        {"match velocity epsilon 0 skips the pair at one place", 18,
         [](CParticleAffector* a) {
             // The pairs work on each other's results. Pair (0, 2) moves half of particle 2's
             // velocity, 1, to particle 0 and leaves 1. Pair (1, 2) then moves half of that, 0.5,
             // to particle 1, which ends at 2.5 while particle 2 ends at 0.5. The amount depends
             // on the later particle's own velocity, not on the difference: that would give 1.5
             // for both in the second pair.
             As<CMatchVelocityAffector>(a)->SetMagnitude(5.0f);
             As<CMatchVelocityAffector>(a)->SetEpsilon(0);
         },
         {{O, O}, {O, vector3(2, 0, 0)}, {vector3(1, 0, 0), vector3(2, 0, 0)}}, 0.1f,
         Both(Both(Vel(0, vector3(1, 0, 0)), Vel(1, vector3(2.5f, 0, 0))),
              Vel(2, vector3(0.5f, 0, 0)))},
        // 19-21 random
        {"displace by a fixed box", 19,
         [](CParticleAffector* a) {
             // Equal corners shrink the box to a point, so the random draw always gives (2, 0, 0)
             // and the result can be known: x moves by 2 x 0.1 to 1.2.
             As<CParticleRandomAffector>(a)->SetP1(vector3(2, 0, 0));
             As<CParticleRandomAffector>(a)->SetP2(vector3(2, 0, 0));
         },
         {{vector3(1, 1, 1), O}}, 0.1f, Pos(0, vector3(1.2f, 1, 1))},
        {"accelerate by a fixed box", 20,
         [](CParticleAffector* a) {
             // Again a single-point box; this type adds the vector times dt to the velocity, 3 x
             // 0.1 = 0.3 along y.
             As<CParticleRandomAffector>(a)->SetP1(vector3(0, 3, 0));
             As<CParticleRandomAffector>(a)->SetP2(vector3(0, 3, 0));
         },
         {{O, vector3(1, 0, 0)}}, 0.1f, Vel(0, vector3(1, 0.3f, 0))},
        {"velocity from a line of extent 0", 21,
         [](CParticleAffector* a) {
             auto* r = As<CParticleRandomAffector>(a);
             // The space is chosen before the points, because choosing a known space can replace
             // both points with that space's defaults, as the RandomSpace test shows. The drawn
             // vector then replaces the old velocity outright and is not scaled by dt.
             r->SetRandomSpace(CParticleRandomAffector::LINE);
             r->SetP1(vector3(0, 1, 0));
             r->SetP2(O);
         },
         {{O, vector3(7, 7, 7)}}, 0.1f, Vel(0, vector3(0, 1, 0))},
        {"velocity from an unknown space is zero", 21,
         [](CParticleAffector* a) { As<CParticleRandomAffector>(a)->SetRandomSpace(7); },
         {{O, vector3(7, 7, 7)}}, 0.1f, Vel(0, O)},
        // 22 jet: k = 100 x 0.1 / (r^2 + 0.1)
        {"jet: 10 alone, 9.99 kicked", 22,
         [](CParticleAffector* a) {
             // The kick is k times the random vector, here fixed at (1, 0, 0). A particle exactly
             // at maxRadius is left out, unlike in the vortex row, where distance 100 still
             // counts.
             auto* j = As<CJetAffector>(a);
             j->SetMaxRadius(10);
             j->SetP1(vector3(1, 0, 0));
             j->SetP2(vector3(1, 0, 0));
         },
         {{vector3(10, 0, 0), O}, {vector3(9.99f, 0, 0), O}}, 0.1f,
         Both(Vel(0, O), Vel(1, vector3(10.0f / (9.99f * 9.99f + 0.1f), 0, 0)))},
        {"jet epsilon 0: the centre is skipped, distance 2 gets 10/4", 22,
         [](CParticleAffector* a) {
             auto* j = As<CJetAffector>(a);
             // With epsilon 0 the divisor is the squared distance alone, which is 0 at the centre,
             // so that particle has to be skipped. At distance 2 the kick is 10 / 4 = 2.5.
             j->SetEpsilon(0);
             j->SetP1(vector3(1, 0, 0));
             j->SetP2(vector3(1, 0, 0));
         },
         {{O, O}, {vector3(2, 0, 0), O}}, 0.1f,
         Both(Vel(0, O), Vel(1, vector3(2.5f, 0, 0)))},
        {"jet with maxRadius 2e14 reaches everything", 22,
         [](CParticleAffector* a) {
             auto* j = As<CJetAffector>(a);
             // The square of this radius, 4e28, still fits in a float, whose largest value is
             // about 3.4e38.
             j->SetMaxRadius(2e14f);
             j->SetP1(vector3(1, 0, 0));
             j->SetP2(vector3(1, 0, 0));
         },
         {{vector3(1e6f, 0, 0), O}}, 0.1f,
         [](Pool& p, CParticleAffector*) {
             // Checked as a ratio because the expected speed is only 1e-11. Against the usual
             // tolerance of 1e-5 a velocity of 0 would pass as well.
             EXPECT_NEAR(p.At(0).velocity.x / (10.0 / 1e12), 1.0, 1e-4);
         }},
        // 23 target velocity
        {"target velocity approaches", 23, [](CParticleAffector*) {}, {{O, O}}, 0.1f,
         Vel(0, vector3(0, 0, 0.1f))},
        // 24 target colour
        {"target colour approaches without clamping", 24,
         [](CParticleAffector* a) {
             As<CTargetColorAffector>(a)->SetTargetColor(color4(2, 0, 1, 1));
         },
         {{O, O}}, 0.1f,
         [](Pool& p, CParticleAffector*) {
             // Each channel goes 0.02 of the way to its target from the start colour of all ones
             // set in Fill: red 1 + 0.02 x (2 - 1) = 1.02, green 1 + 0.02 x (0 - 1) = 0.98. Red
             // above 1 shows that the result is not clamped.
             EXPECT_FLOAT_EQ(p.At(0).color.r, 1.02f);
             EXPECT_FLOAT_EQ(p.At(0).color.g, 0.98f);
             EXPECT_FLOAT_EQ(p.At(0).color.a, 1.0f);
         }},
        // 25 damp velocity
        {"damp 0.9 at dt 0.1 is x0.99 inside the band", 25,
         [](CParticleAffector* a) { As<CDampVelocityAffector>(a)->SetHighCutoff(10); },
         {{O, vector3(3, 0, 4)}, {O, vector3(20, 0, 0)}}, 0.1f,
         Both(Vel(0, vector3(2.97f, 0, 3.96f)), Vel(1, vector3(20, 0, 0)))},
        {"damp leaves particles below the low cutoff", 25,
         [](CParticleAffector* a) { As<CDampVelocityAffector>(a)->SetLowCutoff(5); },
         {{O, vector3(3, 0, 0)}}, 0.1f, Vel(0, vector3(3, 0, 0))},
        // 26 rotation
        {"rotation spins by spin x dt", 26, [](CParticleAffector*) {}, {{O, O}}, 0.1f,
         [](Pool& p, CParticleAffector*) { EXPECT_FLOAT_EQ(p.At(0).angle, 6.0f); }},
        // 27 particle speed
        {"particle speed: grow, lift, brake, rest", 27, [](CParticleAffector*) {},
         {{O, vector3(2, 0, 0)}, {O, vector3(0.5f, 0, 0)}, {O, vector3(0, 5, 0)}, {O, O}}, 0.1f,
         Both(Both(Vel(0, vector3(2.08f, 0, 0)), Vel(1, vector3(1, 0, 0))),
              Both(Vel(2, vector3(0, 3, 0)), Vel(3, O)))},
        // 28 explosion: front at R = 2 on a particle at L = 2: push g / 4.1, g = 0.3989423 / 3
        {"explosion pushes at the front and ages", 28,
         [](CParticleAffector* a) { As<CExplosionAffector>(a)->SetAge(2.0f); },
         {{vector3(2, 0, 0), O}, {O, O}}, 0.1f,
         [](Pool& p, CParticleAffector* a) {
             // The push is 0.13298 / 4.1, about 0.0324, directed away from the centre. The second
             // particle sits at the centre itself, where there is no outward direction, and gets
             // nothing.
             ExpectVec(p.At(0).velocity, vector3(0.3989423f / 3.0f / 4.1f, 0, 0));
             ExpectVec(p.At(1).velocity, O);
             // The age is kept in the affector and grows by dt, 2.0 + 0.1. This is the one row
             // that looks at the affector after the step, and the reason checks receive it along
             // with the pool.
             EXPECT_FLOAT_EQ(As<CExplosionAffector>(a)->GetAge(), 2.1f);
         }},
    };
}

// Shared by both table tests so that they start from the same state. The extra fields are set by
// slot after the particles are added, so a size row must list at least three particles, and a
// rotation or target colour row at least one.
void Fill(Pool& pool, const StepCase& c) {
    for (const In& in : c.particles) pool.Add(in.pos, in.vel);
    if (c.type == PARTICLE_AFFECTOR_ROTATION) {
        // One step of 0.1 s gives 5 + 10 x 0.1 = 6, the angle the rotation row expects.
        pool.At(0).angle = 5.0f;
        pool.At(0).spin = 10.0f;
    }
    if (c.type == PARTICLE_AFFECTOR_PARTICLE_SIZE) {
        pool.At(0).size = 0.5f;
        pool.At(1).size = 2.0f;
        pool.At(2).size = 2.99f;
    }
    if (c.type == PARTICLE_AFFECTOR_TARGET_COLOR) pool.At(0).color = color4(1, 1, 1, 1);
}

TEST(AffectorStep, EveryTypeMatchesItsClosedFormStep) {
    std::set<int> covered;
    for (const StepCase& c : Cases()) {
        // Adds the row's name to each failure message, since the assertions themselves are shared
        // by all rows.
        SCOPED_TRACE(c.what);
        Pool pool;
        Fill(pool, c);
        auto a = Make(c.type);
        // ASSERT, because a null affector would be dereferenced next. It leaves the whole test, so
        // the rows after it are not run.
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->GetType(), c.type);
        c.setup(a.get());
        a->AffectParticles(&pool.ps, c.dt);
        c.check(pool, a.get());
        covered.insert(c.type);
    }
    // The set holds distinct types, so several rows for one type count once. Together with the
    // GetType check above, this fails when a type in the enum has no row.
    EXPECT_EQ(covered.size(), static_cast<size_t>(PARTICLE_AFFECTOR_TYPE_COUNT));
}

TEST(AffectorStep, NoTypeActsWhileSwitchedOff) {
    for (const StepCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        Pool pool;
        Fill(pool, c);
        // A copy and not a pointer, since the step works on the pool's own array.
        std::vector<CParticle> before(pool.ps.GetParticles(),
                                      pool.ps.GetParticles() + pool.ps.numParticles);
        auto a = Make(c.type);
        c.setup(a.get());
        // Comes after setup, so the affector is fully configured and being switched off is the
        // only thing that differs from the step test.
        a->SetEnabled(false);  // no repeat delay: stays off
        a->AffectParticles(&pool.ps, c.dt);
        EXPECT_FALSE(a->GetEnabled());
        // Must hold before the bytes are compared: the comparison runs over the old count, and a
        // sink that acted would have left fewer live particles.
        ASSERT_EQ(pool.ps.numParticles, static_cast<int>(before.size()));
        // Comparing raw bytes covers the fields that the row's own check never looks at.
        EXPECT_EQ(
            std::memcmp(before.data(), pool.ps.GetParticles(), before.size() * sizeof(CParticle)),
            0);
    }
}

TEST(AffectorStep, SinkAndExplosionFollowTheSystemPosition) {
    Pool pool;
    // With the system at x 100, the sink's centre moves there too: the first particle lies in it
    // and is killed, and the one at the world origin, 100 away, survives.
    pool.ps.SetPosWorldSpace(vector3(100, 0, 0));
    pool.Add(vector3(100, 0, 0));
    pool.Add(vector3(0, 0, 0));
    auto sink = Make(PARTICLE_AFFECTOR_SPHERE_SINK);
    As<CSphereSinkAffector>(sink.get())->SetRadius(1);
    sink->AffectParticles(&pool.ps, 0.1f);
    ASSERT_EQ(pool.ps.numParticles, 1);
    // The count alone proves little, because a sink that ignored the system position would also
    // leave one particle, the other one.
    EXPECT_EQ(pool.At(0).position, vector3(0, 0, 0));

    // The explosion centre is an offset from the system: (102, 0, 0) is 2 from it.
    pool.At(0).position = vector3(102, 0, 0);
    auto boom = Make(PARTICLE_AFFECTOR_EXPLOSION);
    As<CExplosionAffector>(boom.get())->SetAge(2.0f);
    boom->AffectParticles(&pool.ps, 0.1f);
    // The survivor was added without a velocity, so what it has now is the push alone, and it
    // equals the one in the table for a particle at distance 2 from a system at the origin.
    EXPECT_NEAR(pool.At(0).velocity.x, 0.3989423f / 3.0f / 4.1f, 1e-5f);
}

TEST(AffectorStep, FaderTakesAlphaToZeroInTwoSecondsAndHolds) {
    Pool pool;
    pool.Add(vector3());
    auto a = Make(PARTICLE_AFFECTOR_COLOR_FADER);
    As<CColorFaderAffector>(a.get())->SetAlphaAdjust(-0.5f);
    // Eight steps of 0.25 s take 0.125 each, and these values are exact in binary, so alpha
    // arrives at exactly 0. The ninth step below would give -0.125 if there were no lower limit.
    for (int i = 0; i < 8; ++i) a->AffectParticles(&pool.ps, 0.25f);
    EXPECT_FLOAT_EQ(pool.At(0).color.a, 0.0f);
    a->AffectParticles(&pool.ps, 0.25f);
    EXPECT_FLOAT_EQ(pool.At(0).color.a, 0.0f);
}

TEST(AffectorStep, AvoidsKeepEverySpeed) {
    // A fixed seed makes a failure repeatable.
    srand48(11);
    for (int type : {PARTICLE_AFFECTOR_PLANE_AVOID, PARTICLE_AFFECTOR_RECTANGLE_AVOID,
                     PARTICLE_AFFECTOR_SPHERE_AVOID}) {
        Pool pool;
        // The order in which the arguments of one call are evaluated is left to the compiler, so
        // the same seed may place the numbers differently elsewhere. The test depends only on
        // speeds measured after filling, not on particular values.
        for (int i = 0; i < 30; ++i)
            pool.Add(vector3(RandSymmetric() * 20, RandSymmetric() * 20, RandSymmetric() * 20),
                     vector3(RandSymmetric() * 30, RandSymmetric() * 30, RandSymmetric() * 30));
        // Steering normalises by speed, so a resting particle is the case that could turn into
        // NaN.
        pool.Add(vector3(0, 2, 0), vector3());  // at rest: left alone
        std::vector<float> speeds;
        for (int i = 0; i < pool.ps.numParticles; ++i) speeds.push_back(pool.At(i).velocity.len());
        auto a = Make(type);
        // The same huge look-ahead as in the unlimited row, so that distant obstacles count too
        // and as many particles as possible are steered.
        As<CParticleAvoidAffector>(a.get())->SetLookAhead(4e28f);
        for (int step = 0; step < 5; ++step) a->AffectParticles(&pool.ps, 0.1f);
        for (int i = 0; i < pool.ps.numParticles; ++i) {
            // The tolerance grows with speed because the rounding of five rescalings does: 0.001
            // at rest, 0.011 at speed 10.
            EXPECT_NEAR(pool.At(i).velocity.len(), speeds[i], 1e-3f * (1 + speeds[i]))
                << type << " particle " << i;
            EXPECT_FALSE(std::isnan(pool.At(i).velocity.x));
        }
    }
}

TEST(AffectorStep, RotationInitialisesNewParticles) {
    srand48(5);
    auto a = Make(PARTICLE_AFFECTOR_ROTATION);
    CParticle p;
    // Nonzero start values, so that the zeros expected below must have been written by
    // InitParticle.
    p.angle = 9;
    p.spin = 9;
    a->InitParticle(&p);  // all four values 0
    EXPECT_EQ(p.angle, 0.0f);
    EXPECT_EQ(p.spin, 0.0f);
    auto* r = As<CParticleRotationAffector>(a.get());
    r->SetRotationRangeStart(10);
    r->SetRotationRangeEnd(20);
    r->SetRotationSpeedRangeStart(-5);
    r->SetRotationSpeedRangeEnd(5);
    // Two draws in order: the angle's, then the spin's.
    srand48(77);
    // Declarators in one declaration are initialised from left to right, so r1 is surely the first
    // draw and r2 the second.
    const float r1 = RandFloat(), r2 = RandFloat();
    // Seeding again replays the same two numbers inside InitParticle. Drawing in another order, or
    // once more in between, would break the expected values.
    srand48(77);
    a->SetEnabled(false);  // initialises whether or not it is on
    a->InitParticle(&p);
    // Start plus draw times width: 20 - 10 = 10 for the angle, and 5 - (-5) = 10 for the spin.
    EXPECT_FLOAT_EQ(p.angle, 10 + r1 * 10);
    EXPECT_FLOAT_EQ(p.spin, -5 + r2 * 10);
}

TEST(RandomSpace, GeneratorsAndDefaults) {
    srand48(3);
    auto a = Make(PARTICLE_AFFECTOR_RANDOM_VELOCITY);
    auto* r = As<CParticleRandomAffector>(a.get());
    EXPECT_EQ(r->GetRandomSpace(), CParticleRandomAffector::BOX);
    EXPECT_EQ(r->GetP1(), vector3(-5, -5, -5));

    r->SetRandomSpace(CParticleRandomAffector::SPHERE);
    // Choosing a known space loads that space's default points, so callers must set their own
    // points afterwards.
    EXPECT_EQ(r->GetP2(), vector3(5, 10, 0));
    r->SetP1(vector3(1, 2, 3));
    // For a sphere P1 is the centre, and the x and y of P2 are the two radii. Equal radii give a
    // shell without thickness, so each vector lies at distance 5 from the centre.
    r->SetP2(vector3(5, 5, 0));
    for (int i = 0; i < 200; ++i) {
        vector3 v;
        r->GenerateRandomVector(v);
        EXPECT_NEAR((v - vector3(1, 2, 3)).len(), 5.0f, 1e-4f);
    }
    r->SetP2(vector3(5, 10, 0));  // a shell between 10 and 5
    for (int i = 0; i < 200; ++i) {
        vector3 v;
        r->GenerateRandomVector(v);
        const float d = (v - vector3(1, 2, 3)).len();
        EXPECT_GE(d, 5.0f - 1e-4f);
        EXPECT_LE(d, 10.0f + 1e-4f);
    }

    r->SetRandomSpace(CParticleRandomAffector::RECTANGLE);
    // The points set for the sphere are gone, replaced by the rectangle's defaults.
    EXPECT_EQ(r->GetP1(), vector3(0, 0, 0));
    EXPECT_EQ(r->GetP2(), vector3(20, 20, 0));
    // P1 is the middle of the rectangle and not a corner, so the draws stay within half the width,
    // 2, and half the depth, 1, on either side, at the constant height 7.
    r->SetP1(vector3(0, 7, 0));
    r->SetP2(vector3(4, 2, 0));  // width 4 along x, depth 2 along z
    for (int i = 0; i < 200; ++i) {
        vector3 v;
        r->GenerateRandomVector(v);
        EXPECT_EQ(v.y, 7.0f);
        EXPECT_LE(std::fabs(v.x), 2.0f);
        EXPECT_LE(std::fabs(v.z), 1.0f);
    }

    r->SetRandomSpace(7);  // unknown: points kept, output untouched
    EXPECT_EQ(r->GetRandomSpace(), 7);
    EXPECT_EQ(r->GetP2(), vector3(4, 2, 0));
    // Filled with nines so that any write would show. As the generator leaves its output alone
    // here, the zero velocity in the table's unknown-space row means that the affector passes in a
    // zeroed vector and not the particle's old velocity.
    vector3 v(9, 9, 9);
    r->GenerateRandomVector(v);
    EXPECT_EQ(v, vector3(9, 9, 9));
}

}  // namespace
