/*
 * Exercises the particle emitters in three ways: how many particles a time step yields, how one
 * particle is initialised, and how an emitter is written to and read from a record.
 * GetEmissionCount advances the emitter's timers and remainder, so results depend on the steps
 * taken before. InitParticle draws from the process-wide lrand48 sequence, which tests seed with
 * srand48 when draws must be repeatable. The last tests cover record sizes, truncated data, long
 * names and scaling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/AreaEmitters.h"
#include "fx/particles/EmitterFactory.h"
#include "fx/particles/LineEmitter.h"
#include "fx/particles/ParticleSystem.h"
#include "tests/fx_particles/RecordWriter.h"

namespace {

using namespace recordtest;

// Counts over a run of equal steps.
std::vector<int> Counts(CParticleEmitter& e, float h, int steps) {
    std::vector<int> out;
    // The calls must run in order on one emitter, because each step changes the state that the
    // next one starts from.
    for (int i = 0; i < steps; ++i) out.push_back(e.GetEmissionCount(h));
    return out;
}

// The n-th draw (0-based) of a fresh sequence with this seed.
long NthDraw(long seed, int n) {
    // Reseeding discards the sequence in progress, so a test must take its own next draw before
    // calling this.
    srand48(seed);
    long v = 0;
    for (int i = 0; i <= n; ++i) v = lrand48();
    return v;
}

TEST(Emitter, RateCarriesItsRemainderAcrossSteps) {
    CPointEmitter e;
    e.SetDuration(0.0f, 0.0f);
    e.SetEmissionRate(10.0f);
    // Each step adds 10 * 0.04 = 0.4. The sums 0.4 and 0.8 yield nothing; 1.2 yields one particle
    // and leaves 0.2 for the following step.
    EXPECT_EQ(Counts(e, 0.04f, 3), (std::vector<int>{0, 0, 1}));
    EXPECT_NEAR(e.emissionRemainder, 0.2f, 1e-5f);
}

TEST(Emitter, StartTimeSwitchesOnAndEmitsFromTheNextStep) {
    CPointEmitter e;
    e.SetDuration(0.0f, 0.0f);
    e.SetEmissionRate(10.0f);
    e.SetStartTime(2.0f);
    EXPECT_FALSE(e.GetEnabled());
    // Four steps of 0.5 use up the 2 seconds of delay. The fourth switches the emitter on but
    // yields nothing itself; the fifth yields 10 * 0.5 = 5.
    EXPECT_EQ(Counts(e, 0.5f, 5), (std::vector<int>{0, 0, 0, 0, 5}));
    EXPECT_TRUE(e.GetEnabled());
    EXPECT_EQ(e.startCountdown, 0.0f);
}

TEST(Emitter, DurationAndRepeatDelayCycle) {
    CPointEmitter e;
    e.SetEmissionRate(8.0f);
    e.SetRepeatDelay(0.5f, 0.5f);
    e.SetDuration(0.25f, 0.25f);
    // A step yields 8 * 0.125 = 1 particle. A duration of 0.25 gives two active steps and a delay
    // of 0.5 gives four silent ones, so the pattern repeats every six steps. These times are exact
    // in binary, so no rounding shifts a switch to a neighbouring step.
    EXPECT_EQ(Counts(e, 0.125f, 14), (std::vector<int>{1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1}));
}

TEST(Emitter, MaxDurationZeroEmitsForEverAndRepeatZeroNeverSwitchesOff) {
    CPointEmitter forever;
    forever.SetEmissionRate(8.0f);
    // The maximum decides: although the minimum is 0.5, a maximum of 0 means the emission has no
    // end.
    forever.SetDuration(0.5f, 0.0f);
    CPointEmitter noPause;
    noPause.SetEmissionRate(8.0f);
    // With a delay of 0 the end of each 0.25 second period must not cost a step, so the count
    // stays at 1 throughout.
    noPause.SetRepeatDelay(0.0f, 0.0f);
    noPause.SetDuration(0.25f, 0.25f);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(forever.GetEmissionCount(0.125f), 1);
        EXPECT_EQ(noPause.GetEmissionCount(0.125f), 1);
    }
}

TEST(Emitter, BadRatesConvertSafely) {
    struct Case {
        float rate;
        int expected;
    } cases[] = {{-50.0f, 0}, {NAN, 0}, {-INFINITY, 0}, {0.0f, 0}};
    for (const Case& c : cases) {
        CPointEmitter e;
        e.SetDuration(0.0f, 0.0f);
        e.SetEmissionRate(c.rate);
        EXPECT_EQ(e.GetEmissionCount(0.1f), c.expected) << c.rate;
        // The remainder is carried into later steps, so a NaN or infinity stored here would spoil
        // every count after it.
        EXPECT_TRUE(std::isfinite(e.emissionRemainder));
    }
    CPointEmitter huge;
    huge.SetDuration(0.0f, 0.0f);
    huge.SetEmissionRate(INFINITY);
    // An infinite rate must end in a large finite count, since converting infinity to int is
    // undefined.
    EXPECT_GT(huge.GetEmissionCount(0.1f), 1000000);
    EXPECT_TRUE(std::isfinite(huge.emissionRemainder));
}

TEST(Emitter, EqualColourRangeMakesNoDrawAndAlphaOnlyMakesFour) {
    CPointEmitter e;  // angle 0, equal speeds and lives: the colour is the only draw
    CParticle p;
    srand48(7);
    e.InitParticle(&p);
    // This draw shows how many InitParticle consumed: if it equals draw 0 of a fresh sequence,
    // none was taken. It has to be read before NthDraw reseeds the generator.
    const long next = lrand48();
    EXPECT_EQ(next, NthDraw(7, 0));
    EXPECT_EQ(p.color, color4(1, 1, 1, 1));

    e.SetColor(color4(1, 1, 1, 0), color4(1, 1, 1, 1));
    srand48(7);
    e.InitParticle(&p);
    const long afterFour = lrand48();
    EXPECT_EQ(afterFour, NthDraw(7, 4));
    // The four draws go to r, g, b and a in turn, so alpha uses index 3 and the next free draw is
    // index 4. Dividing by 2^31, the range of lrand48, maps the draw to 0..1. Red also consumes a
    // draw, but its range is empty and it stays 1.
    const float r4 = static_cast<float>(NthDraw(7, 3)) / 2147483648.0f;
    EXPECT_FLOAT_EQ(p.color.a, r4);
    EXPECT_FLOAT_EQ(p.color.r, 1.0f);
}

TEST(Emitter, CommonTailSetsSizeSpeedAndLife) {
    CPointEmitter e;
    e.SetPosition(vector3(1, 2, 3));
    e.SetParticleSize(4.0f);
    // The length of 5 must not reach the velocity: the direction is normalized, and the speed of 3
    // alone sets the result.
    e.SetDirection(vector3(0.0f, 0.0f, 5.0f));
    e.SetParticleVelocity(3.0f);
    e.SetTimeToLive(2.5f);
    CParticle p;
    e.InitParticle(&p);
    EXPECT_EQ(p.position, vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(p.size, 4.0f);
    EXPECT_EQ(p.velocity, vector3(0.0f, 0.0f, 3.0f));
    EXPECT_FLOAT_EQ(p.timeToLive, 2.5f);
    // z x (1, 0, 0) = (0, 1, 0)
    EXPECT_EQ(e.perpendicular, vector3(0.0f, 1.0f, 0.0f));
}

TEST(Emitter, ConeAngleBoundsTheDeviation) {
    CPointEmitter e;
    e.SetAngle(30.0f);
    EXPECT_NEAR(e.GetAngle(), 30.0f, 1e-3f);
    srand48(11);
    for (int i = 0; i < 200; ++i) {
        CParticle p;
        e.InitParticle(&p);
        // Dividing by the length removes the speed and leaves the cosine to the default direction
        // (0, 1, 0). A larger cosine means a smaller angle, so the lower bound limits the
        // deviation to 30 degrees from the axis.
        const float cosAngle = p.velocity.dot(vector3(0, 1, 0)) / p.velocity.len();
        EXPECT_GE(cosAngle, cosf(30.0f * 0.0174533f) - 1e-4f);
    }
}

TEST(Emitter, AreaShapesStayInsideTheirVolumes) {
    srand48(3);
    CBoxEmitter box;
    CCylinderEmitter cyl;
    CEllipsoidEmitter ell;
    CHollowEllipsoidEmitter hollow;
    CRingEmitter ring;
    CAreaEmitter* all[] = {&box, &cyl, &ell, &hollow, &ring};
    for (CAreaEmitter* e : all) e->SetSize(20.0f, 40.0f, 60.0f);  // half-axes 10, 20, 30
    for (int i = 0; i < 500; ++i) {
        CParticle p;
        box.InitParticle(&p);
        EXPECT_LE(fabsf(p.position.x), 10.0f);
        EXPECT_LE(fabsf(p.position.y), 20.0f);
        EXPECT_LE(fabsf(p.position.z), 30.0f);
        cyl.InitParticle(&p);
        // Dividing by the half-axes maps the elliptic cross-section in x and y to a unit circle.
        // The cylinder's axis therefore runs along z.
        EXPECT_LE(powf(p.position.x / 10, 2) + powf(p.position.y / 20, 2), 1.0001f);
        ell.InitParticle(&p);
        EXPECT_LE(vector3(p.position.x / 10, p.position.y / 20, p.position.z / 30).len(), 1.0001f);
        hollow.InitParticle(&p);
        // In units of the half-axes the outer surface has radius 1 and the hollow core radius 0.5;
        // the small margins absorb float rounding.
        const float r = vector3(p.position.x / 10, p.position.y / 20, p.position.z / 30).len();
        EXPECT_GE(r, 0.4999f);
        EXPECT_LE(r, 1.0001f);
        ring.InitParticle(&p);
        EXPECT_GE(p.position.y, 0.0f);  // never below the ring's plane
        EXPECT_LT(p.position.y, 20.0f);
        // The ring lies in the x-z plane, so y is left out of the radius and checked separately
        // above.
        const float rr = vector3(p.position.x / 10, 0, p.position.z / 30).len();
        EXPECT_GE(rr, 0.4999f);
        EXPECT_LE(rr, 1.0001f);
    }
}

TEST(Emitter, BoxAxesTurnWithTheSystem) {
    CParticleSystem ps;
    // The box extends only along x, by 1 to either side. The 90 degree turn about z carries that
    // axis onto y, so x must stay at 0 and y within 1. Both settings are made before the emitter
    // exists, so it has to pick them up from the system.
    ps.SetSize(2.0f, 0.0f, 0.0f);
    ps.SetRotObjectSpace(vector3(0.0f, 0.0f, 90.0f));
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_BOX);
    ASSERT_NE(e, nullptr);
    srand48(1);
    for (int i = 0; i < 50; ++i) {
        CParticle p;
        e->InitParticle(&p);
        EXPECT_NEAR(p.position.x, 0.0f, 1e-5f);
        EXPECT_LE(fabsf(p.position.y), 1.0f);
    }
}

TEST(Emitter, UniformLineSpreadsOneStepsParticles) {
    CLineEmitter e;
    e.SetLine(vector3(0, 0, 0), vector3(8, 0, 0));
    e.SetDistribution(CLineEmitter::DISTRIBUTION_UNIFORM);
    // The uniform spread needs the step's particle count in advance: 8 / 4 gives a spacing of 2.
    // The particles start at the line's start and stop one spacing short of its end.
    e.BeginEmission(4);
    const float expected[4] = {0.0f, 2.0f, 4.0f, 6.0f};
    for (float x : expected) {
        CParticle p;
        e.InitParticle(&p);
        EXPECT_FLOAT_EQ(p.position.x, x);
    }
}

TEST(Emitter, ConstantLineFillsItsSegmentOncePerActivePeriod) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(100, true));
    auto* e = static_cast<CLineEmitter*>(ps.AddEmitter(PARTICLE_EMITTER_LINE));
    ASSERT_NE(e, nullptr);
    e->SetDuration(0.0f, 0.0f);
    e->SetEmissionRate(100.0f);
    // Zero speed keeps the particles where they were emitted, so the positions after five ticks
    // still show the spacing.
    e->SetParticleVelocity(0.0f);
    e->SetLine(vector3(0, 0, 0), vector3(10, 0, 0));
    e->SetDistribution(CLineEmitter::DISTRIBUTION_CONSTANT);
    e->SetConstDist(2.5f);
    for (int i = 0; i < 5; ++i) ps.Tick(0.1f);
    // The rate alone would give 10 particles per tick. The segment has room for 10 / 2.5 = 4, and
    // once these are out the later ticks add none.
    ASSERT_EQ(ps.GetNumParticles(), 4);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) xs.push_back(ps.GetParticles()[i].position.x);
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 2.5f, 5.0f, 7.5f}));
}

TEST(Emitter, DegenerateLinesDoNotDivideByZero) {
    CLineEmitter point;
    point.SetDuration(0.0f, 0.0f);
    point.SetLine(vector3(3, 4, 5), vector3(3, 4, 5));
    // The loop covers the three distribution modes on a line of zero length. A NaN from a division
    // would fail the comparison, since NaN equals nothing.
    for (int d = 0; d < 3; ++d) {
        point.SetDistribution(d);
        point.BeginEmission(2);
        CParticle p;
        point.InitParticle(&p);
        EXPECT_EQ(p.position, vector3(3, 4, 5)) << d;
    }
    CLineEmitter zeroDist;
    zeroDist.SetDuration(0.0f, 0.0f);
    zeroDist.SetEmissionRate(100.0f);
    zeroDist.SetDistribution(CLineEmitter::DISTRIBUTION_CONSTANT);
    // The field is written directly to put a zero spacing in place. The rate alone would give 10
    // particles, but with no spacing the count is 0.
    zeroDist.constDist = 0.0f;
    EXPECT_EQ(zeroDist.GetEmissionCount(0.1f), 0);
    zeroDist.SetConstDist(-1.0f);
    EXPECT_EQ(zeroDist.constDist, 0.0f);
}

TEST(Emitter, LargeLineCountIsNotWrappedToSixteenBits) {
    CLineEmitter e;
    e.SetDuration(0.0f, 0.0f);
    e.SetEmissionRate(65536.0f);
    // 65536 is 2^16, which a 16-bit count would turn into 0.
    EXPECT_EQ(e.GetEmissionCount(1.0f), 65536);
}

TEST(Emitter, RecordLayoutsByShape) {
    // Base record of 132 bytes with a 1-character name, then the shape's own fields.
    struct Case {
        int type;
        int extra;
    } cases[] = {{0, 0}, {1, 12}, {2, 12}, {3, 12}, {4, 24}, {5, 20}, {6, 32}};
    for (const Case& c : cases) {
        std::unique_ptr<CParticleEmitter> e(CreateParticleEmitter(c.type));
        ASSERT_NE(e, nullptr);
        e->SetName("E");
        CStoreBuffer b;
        ASSERT_TRUE(e->Save(b));
        EXPECT_EQ(b.length, 132 + c.extra) << c.type;
        std::unique_ptr<CParticleEmitter> back(CreateParticleEmitter(c.type));
        // The load must consume exactly what Save wrote; a leftover byte would mean that the two
        // disagree about the layout.
        ASSERT_TRUE(back->Load(b));
        EXPECT_EQ(b.BytesLeft(), 0);
        // Dropping one byte cuts the shape's last field, or the base record for type 0. The read
        // position is rewound because the load above has moved it to the end.
        b.length -= 1;
        b.SetReadPos(0);
        std::unique_ptr<CParticleEmitter> cut(CreateParticleEmitter(c.type));
        EXPECT_FALSE(cut->Load(b)) << c.type;
    }
    EXPECT_EQ(CreateParticleEmitter(7), nullptr);
    EXPECT_EQ(CreateParticleEmitter(-1), nullptr);
}

TEST(Emitter, HandWrittenLineRecordLoads) {
    CStoreBuffer b;
    EmitterBase(b, "MyLine", 20.0f, 3.0f, 1.5f);
    // After the base record come the line's start, its end, the distribution and the spacing: 12 +
    // 12 + 4 + 4 = 32 bytes.
    F3(b, 1, 2, 3);
    F3(b, 4, 5, 6);
    L(b, 2);
    F(b, 0.75f);
    CLineEmitter e;
    ASSERT_TRUE(e.Load(b));
    EXPECT_STREQ(e.name, "MyLine");
    EXPECT_FLOAT_EQ(e.emissionRate, 20.0f);
    EXPECT_FLOAT_EQ(e.particleSize, 2.0f);
    EXPECT_EQ(e.colorRangeStart, color4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(e.lineEnd, vector3(4, 5, 6));
    EXPECT_EQ(e.distribution, 2);
    EXPECT_FLOAT_EQ(e.constDist, 0.75f);
    EXPECT_EQ(e.emissionRemainder, 0.0f);  // reset by Load
}

TEST(Emitter, LongNamesAreCutAndTheRecordStaysInStep) {
    CStoreBuffer b;
    const std::string longName(80, 'n');
    EmitterBase(b, longName.c_str(), 20.0f, 3.0f, 1.5f);
    CPointEmitter e;
    ASSERT_TRUE(e.Load(b));
    // 47 characters are kept, yet all 80 must be read from the record. Otherwise the rest of the
    // name would be taken for the fields after it, which the rate check below would show.
    EXPECT_EQ(std::string(e.name), std::string(47, 'n'));
    EXPECT_FLOAT_EQ(e.emissionRate, 20.0f);
}

TEST(Emitter, ScalingMultipliesLengthsAndSpeeds) {
    CLineEmitter line;
    line.SetParticleVelocity(1.0f, 2.0f);
    line.SetLine(vector3(1, 0, 0), vector3(2, 0, 0));
    line.ScaleParticleSystem(3.0f);
    EXPECT_EQ(line.lineEnd, vector3(6, 0, 0));
    EXPECT_FLOAT_EQ(line.maxSpeed, 6.0f);
    EXPECT_FLOAT_EQ(line.constDist, 1.0f);
    CBoxEmitter box;
    box.ScaleParticleSystem(0.5f);
    // The axes hold half the size, so after scaling a y size of 50 goes with an axis of 25.
    EXPECT_EQ(box.areaSize, vector3(50, 50, 50));
    EXPECT_EQ(box.axisY, vector3(0, 25, 0));
}

}  // namespace
