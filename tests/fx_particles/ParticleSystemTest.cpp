/*
 * Drives a particle system through its simulation step, its emitter and affector lists and its
 * saved record, and checks the resulting counts, positions and lifetimes. Emission flows from an
 * emitter's wish, through the system's sharing of free pool slots, to BeginEmission and then to
 * the affectors' InitParticle; two probe classes note what passes at those points. A pool must be
 * given with SetMaxParticles before anything can be emitted, and live particles always fill the
 * first numParticles slots, which the tests rely on when they index them. The file tests build
 * records by hand, load them, and then spoil them by truncation, bad values and random bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/AreaEmitters.h"
#include "fx/particles/ParticleSystem.h"
#include "tests/fx_particles/RecordWriter.h"

namespace {

using namespace recordtest;

// An emitter asking for a fixed number each step, counting its calls.
class FixedEmitter : public CPointEmitter {
  public:
    explicit FixedEmitter(int n) : wanted(n) {}
    // The step length is ignored, so the wish is the same number however long the step is.
    int GetEmissionCount(float) override {
        ++calls;
        return wanted;
    }
    // The base call does the real emission, so the pool count changes as with an ordinary emitter.
    // The number noted is the share the system granted, which can be less than wanted.
    void BeginEmission(int n) override {
        CPointEmitter::BeginEmission(n);
        given.push_back(n);
    }
    int wanted;
    int calls = 0;
    // One entry for each BeginEmission call, zero shares included.
    std::vector<int> given;
};

// An affector that records the steps in which it acted.
class ProbeAffector : public CParticleAffector {
  public:
    // The type is only a label here: it gives the probe its "ColorFader" name when it is appended.
    ProbeAffector() : CParticleAffector(PARTICLE_AFFECTOR_COLOR_FADER) {}
    // The base runs first because it settles whether this step is on or off; reading enabled
    // before it would record the state of the previous step.
    void AffectParticles(CParticleSystem* s, float dt) override {
        CParticleAffector::AffectParticles(s, dt);
        acted.push_back(enabled);
    }
    // The spin of 7 is a mark that a test can find again on a particle in the pool.
    void InitParticle(CParticle* p) override {
        ++inits;
        p->spin = 7.0f;
    }
    std::vector<bool> acted;
    int inits = 0;
};

// Links the emitter into the list directly, past AddEmitter, so the owner has to be set by hand
// and the emitter counter does not move. The system frees its emitters, so callers must not delete
// the returned pointer.
FixedEmitter* AddFixed(CParticleSystem& ps, int n) {
    auto* e = new FixedEmitter(n);
    e->owner = &ps;
    ps.emitters.AddTail(e);
    return e;
}

// A new system has a pool of zero slots, which is why the emitting tests below size it first.
TEST(ParticleSystem, ConstructorDefaults) {
    CParticleSystem ps;
    EXPECT_EQ(ps.objectType, 4);
    EXPECT_TRUE(ps.bCullInFogOfWar);
    EXPECT_TRUE(ps.bTransparent);
    EXPECT_TRUE(ps.bUnlit);
    EXPECT_EQ(ps.bbox.vMin, vector3(-12.5f, -12.5f, -12.5f));
    EXPECT_TRUE(ps.firstTick);
    EXPECT_TRUE(ps.bParticlesInWorldSpace);
    EXPECT_EQ(ps.GetMaxParticles(), 0);
}

// When the wishes exceed the free slots, each emitter gets free x wish / total: 12 free for 20 +
// 10 gives 8 and 4. With 3 free for 1 + 100 the first share is only 0.03, yet it is given 1 and
// the other takes the remaining 2. Wishes that fit, as 20 + 10 in 30, are granted whole.
TEST(ParticleSystem, FreeSlotsAreSharedOutInProportion) {
    struct Case {
        int freeSlots;
        int a, b;
        int wantA, wantB;
    } cases[] = {{12, 20, 10, 8, 4},
                 {0, 1, 0, 0, 0},
                 {1, 5, 0, 1, 0},
                 {30, 20, 10, 20, 10},
                 {3, 1, 100, 1, 2}};
    for (const Case& c : cases) {
        CParticleSystem ps;
        ASSERT_TRUE(ps.SetMaxParticles(50, true));
        ps.numParticles = 50 - c.freeSlots;
        FixedEmitter* a = AddFixed(ps, c.a);
        FixedEmitter* b = AddFixed(ps, c.b);
        // Called directly instead of through Tick, so that no particle expires first and changes
        // the number of free slots.
        ps.TriggerEmitters(0.1f);
        ASSERT_EQ(a->given.size(), 1u);
        EXPECT_EQ(a->given[0], c.wantA) << c.freeSlots << " " << c.a << " " << c.b;
        // Reading the first entry needs BeginEmission to have been called on the second emitter
        // too, even where its share is 0.
        EXPECT_EQ(b->given[0], c.wantB) << c.freeSlots << " " << c.a << " " << c.b;
        EXPECT_LE(ps.GetNumParticles(), 50);
        EXPECT_EQ(ps.GetNumParticles(), 50 - c.freeSlots + c.wantA + c.wantB);
    }
}

// A forward time of 1 s is run as ten steps of 0.1 s. The 0.016 s of that first Tick adds no
// eleventh call; the second Tick is an ordinary single step.
TEST(ParticleSystem, InitialForwardTimeRunsTenStepsAndIgnoresTheFirstDt) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(200, true));
    FixedEmitter* e = AddFixed(ps, 0);
    ps.SetInitialForwardTime(1.0f);
    ps.Tick(0.016f);
    EXPECT_EQ(e->calls, 10);
    EXPECT_FALSE(ps.firstTick);
    ps.Tick(0.016f);
    EXPECT_EQ(e->calls, 11);
    ps.SetInitialForwardTime(-3.0f);  // ignored
    EXPECT_FLOAT_EQ(ps.initialForwardTime, 1.0f);
}

TEST(ParticleSystem, FastForwardTakesWholeSteps) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(10, true));
    FixedEmitter* e = AddFixed(ps, 0);
    // 0.25 s does not divide into steps of 0.1 s, so the count is rounded up to 3.
    ps.FastForward(0.25f, 0.1f);
    EXPECT_EQ(e->calls, 3);
    // No time, a time that is not a number and a zero step length each run no step at all; the
    // last would otherwise never reach its end.
    ps.FastForward(0.0f, 0.1f);
    ps.FastForward(NAN, 0.1f);
    ps.FastForward(1.0f, 0.0f);
    EXPECT_EQ(e->calls, 3);
}

TEST(ParticleSystem, HugeForwardTimeStillEndsTheFirstTick) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(10, true));
    FixedEmitter* e = AddFixed(ps, 0);
    // Written straight to the field, as a load would, so no check in the setter can help. Without
    // a cap this would be 1e9 / 0.1 = 1e10 steps.
    ps.initialForwardTime = 1e9f;  // as a file might hold it
    ps.Tick(0.016f);
    EXPECT_LE(e->calls, 51);  // capped at 5 s of 0.1 s steps
    EXPECT_GE(e->calls, 50);
}

TEST(ParticleSystem, ExpiryAtTheStepBoundary) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(10, true));
    ps.numParticles = 3;
    CParticle* p = ps.GetParticles();
    p[0].timeToLive = 0.05f;
    p[1].timeToLive = 0.1f;
    p[2].timeToLive = 3.0f;
    p[2].size = 9.0f;
    // A particle dies only when its life falls below zero: 0.05 - 0.1 is dead, while 0.1 - 0.1 = 0
    // lives one step more. The third particle fills slot 0, so the order in the pool is not kept.
    ps.Expire(0.1f);
    ASSERT_EQ(ps.GetNumParticles(), 2);
    // The last live particle took the dead one's slot.
    EXPECT_FLOAT_EQ(p[0].size, 9.0f);
    EXPECT_FLOAT_EQ(p[1].timeToLive, 0.0f);
    // The particle left at exactly 0 now goes below it and dies; the long-lived one in slot 0
    // stays.
    ps.Expire(0.1f);
    EXPECT_EQ(ps.GetNumParticles(), 1);
}

// Without affectors the step expires and moves in one pass: the particle copied into a dead
// one's slot still moves exactly once.
TEST(ParticleSystem, StepWithoutAffectorsMovesEverySurvivorOnce) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(10, true));
    ps.numParticles = 3;
    CParticle* p = ps.GetParticles();
    p[0].timeToLive = 0.05f;
    p[1].timeToLive = 1.0f;
    p[1].velocity = vector3(1.0f, 2.0f, 3.0f);
    p[2].timeToLive = 2.0f;
    p[2].velocity = vector3(10.0f, 0.0f, 0.0f);
    // After the last particle is copied into slot 0, that slot has to be looked at again. Skipping
    // it would leave x at 0 and the life at 2.0; handling it twice would give 2.0 and 1.8.
    ps.Tick(0.1f);
    ASSERT_EQ(ps.GetNumParticles(), 2);
    EXPECT_FLOAT_EQ(p[0].position.x, 1.0f);  // the last one, in the dead one's slot
    EXPECT_FLOAT_EQ(p[0].timeToLive, 1.9f);
    EXPECT_FLOAT_EQ(p[1].position.x, 0.1f);
    EXPECT_FLOAT_EQ(p[1].position.y, 0.2f);
    EXPECT_FLOAT_EQ(p[1].position.z, 0.3f);
    EXPECT_FLOAT_EQ(p[1].timeToLive, 0.9f);
}

TEST(ParticleSystem, ParticlesOfOneStepAreSpreadAlongTheirPaths) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(10, true));
    ps.SetPosWorldSpace(vector3(100.0f, 200.0f, 0.0f));
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    ASSERT_NE(e, nullptr);
    e->SetDuration(0.0f, 0.0f);
    e->SetEmissionRate(20.0f);  // two in a step of 0.1 s
    e->SetParticleVelocity(4.0f);
    ps.Tick(0.1f);
    ASSERT_EQ(ps.GetNumParticles(), 2);
    // Kept across the second Tick below, so a tick must not reallocate the pool.
    const CParticle* p = ps.GetParticles();
    // Positions are relative to the origin, which holds the system's place at birth; that is why
    // the first particle is at zero and not at (100, 200).
    EXPECT_EQ(p[0].position, vector3(0.0f, 0.0f, 0.0f));
    // Two births in 0.1 s lie 0.05 s apart, so the second starts 0.05 x 4 = 0.2 along its path.
    EXPECT_NEAR(p[1].position.y, 0.05f * 4.0f, 1e-6f);
    EXPECT_EQ(p[0].origin, vector3(100.0f, 200.0f, 0.0f));
    // Next step: both moved by velocity x h, and two more were born.
    ps.Tick(0.1f);
    ASSERT_EQ(ps.GetNumParticles(), 4);
    EXPECT_NEAR(p[0].position.y, 0.4f, 1e-6f);
    EXPECT_NEAR(p[0].timeToLive, 4.9f, 1e-5f);
}

TEST(ParticleSystem, EmittedParticlesPassThroughTheAffectors) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(10, true));
    auto* probe = new ProbeAffector;
    ps.AppendAffector(probe);
    AddFixed(ps, 3);
    ps.Tick(0.1f);
    EXPECT_EQ(probe->inits, 3);
    // Slot 2 holds the last of the three, so the mark shows that InitParticle reached the whole
    // batch.
    EXPECT_FLOAT_EQ(ps.GetParticles()[2].spin, 7.0f);
    EXPECT_EQ(probe->acted, std::vector<bool>{true});
}

TEST(ParticleSystem, PoolLimitsAndClamps) {
    CParticleSystem ps;
    EXPECT_FALSE(ps.SetMaxParticles(0, true));
    EXPECT_FALSE(ps.SetMaxParticles(-5, true));
    ASSERT_TRUE(ps.SetMaxParticles(50, true));
    ps.numParticles = 10;
    // A refused size changes nothing: the old pool and its ten live particles stay, although the
    // second argument is true.
    EXPECT_FALSE(ps.SetMaxParticles(0, true));
    EXPECT_EQ(ps.GetMaxParticles(), 50);
    EXPECT_EQ(ps.GetNumParticles(), 10);
    // Asking for the present size with false succeeds and keeps the live particles.
    EXPECT_TRUE(ps.SetMaxParticles(50, false));
    EXPECT_EQ(ps.GetNumParticles(), 10);
    // More than one ring slot holds: clamped, never a huge pool.
    ASSERT_TRUE(ps.SetMaxParticles(2147483647, true));
    EXPECT_EQ(ps.GetMaxParticles(), 200);
    EXPECT_EQ(ps.GetNumParticles(), 0);
}

TEST(ParticleSystem, EmitterFactoryNamesAndNumbers) {
    CParticleSystem ps;
    EXPECT_EQ(ps.AddEmitter(7), nullptr);
    EXPECT_EQ(ps.AddEmitter(-1), nullptr);
    // Refused types use up no number, so the first emitter that is really made is number 1.
    EXPECT_EQ(ps.emitterCounter, 0u);
    EXPECT_EQ(ps.GetEmitterCount(), 0);
    CParticleEmitter* a = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    CParticleEmitter* b = ps.AddEmitter(PARTICLE_EMITTER_BOX);
    CParticleEmitter* c = ps.AddEmitter(PARTICLE_EMITTER_LINE);
    EXPECT_STREQ(a->name, "Point1");
    // The number in a name comes from one counter for all emitter types, hence Box2 and not Box1.
    EXPECT_STREQ(b->name, "Box2");
    EXPECT_STREQ(c->name, "Line3");
    EXPECT_EQ(c->id, 3u);
    EXPECT_EQ(b->owner, &ps);
    EXPECT_EQ(static_cast<CBoxEmitter*>(b)->areaSize, vector3(25.0f, 25.0f, 25.0f));
    EXPECT_EQ(ps.GetEmitterByName("Box2"), b);
    // Names are compared with regard to case.
    EXPECT_EQ(ps.GetEmitterByName("box2"), nullptr);
    EXPECT_EQ(ps.GetEmitterByID(3), c);
    // Takes a list index, not an id: index 1 is the box with id 2. The line emitter moves down to
    // index 1 but keeps id 3.
    ps.RemoveEmitter(1);
    EXPECT_EQ(ps.GetEmitter(0), a);
    EXPECT_EQ(ps.GetEmitter(1), c);
    EXPECT_EQ(ps.GetEmitter(2), nullptr);
    // An index past the end is ignored.
    ps.RemoveEmitter(5);
    EXPECT_EQ(ps.GetEmitterCount(), 2);
}

TEST(ParticleSystem, AffectorCounterIsSharedByAllTypes) {
    CParticleSystem ps;
    // Affector types run from 0 to 28, so 29 is the first one refused.
    EXPECT_EQ(ps.AddAffector(29), nullptr);
    EXPECT_EQ(ps.AddAffector(-1), nullptr);
    auto* a = new ProbeAffector;
    ps.AppendAffector(a);
    struct BoxSinkProbe : ProbeAffector {
        // The type is replaced in the constructor because AppendAffector builds the name from it;
        // a change after appending would come too late for "BoxSink2".
        BoxSinkProbe() { type = PARTICLE_AFFECTOR_BOX_SINK; }
    };
    auto* b = new BoxSinkProbe;
    ps.AppendAffector(b);
    EXPECT_STREQ(a->name, "ColorFader1");
    EXPECT_STREQ(b->name, "BoxSink2");
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(ps.GetAffectorByName("BoxSink2"), b);
    EXPECT_EQ(ps.GetAffectorByID(1), a);
    EXPECT_STREQ(GetParticleAffectorTypeName(28), "Explosion");
    EXPECT_EQ(GetParticleAffectorTypeName(29), nullptr);
}

TEST(ParticleAffector, StartTimeSwitchesOnAndActsInThatStep) {
    CParticleSystem ps;
    auto* a = new ProbeAffector;
    ps.AppendAffector(a);
    a->SetStartTime(2.0f);
    // 2.0 s counted down by 0.5 s reaches zero in the fourth step, and that same step already
    // acts.
    for (int i = 0; i < 5; ++i) ps.TriggerAffectors(0.5f);
    EXPECT_EQ(a->acted, (std::vector<bool>{false, false, false, true, true}));
}

TEST(ParticleAffector, OnOffCycleAndItsLimits) {
    ProbeAffector a;
    a.SetRepeatDelay(0.5f, 0.5f);
    a.SetDuration(1.0f, 1.0f);
    // In steps of 0.25 s the first second covers steps 1 to 4, and step 4 ends it without acting.
    // Step 6 ends the 0.5 s pause, acts, and only then does the new second start to count, so
    // steps 6 to 9 act: later stretches have four acting steps, the first has three. These times
    // are exact in binary, so no boundary slips by a step.
    for (int i = 0; i < 14; ++i) a.AffectParticles(nullptr, 0.25f);
    // On for 1 s (the step that ends it does not act), off for 0.5 s, then on again: the
    // switch-on step acts and starts a fresh second.
    EXPECT_EQ(a.acted, (std::vector<bool>{true, true, true, false, false, true, true, true, true,
                                          false, false, true, true, true}));
    ProbeAffector forever;
    // A second argument of 0 means no end, whatever the first one says.
    forever.SetDuration(1.0f, 0.0f);
    ProbeAffector once;
    once.SetDuration(0.5f, 0.5f);  // repeat delay 0: never on again
    for (int i = 0; i < 10; ++i) {
        forever.AffectParticles(nullptr, 0.25f);
        once.AffectParticles(nullptr, 0.25f);
    }
    EXPECT_EQ(std::count(forever.acted.begin(), forever.acted.end(), true), 10);
    EXPECT_EQ(once.acted, (std::vector<bool>{true, false, false, false, false, false, false, false,
                                             false, false}));
}

TEST(ParticleSystem, ResetReArmsEmittersAndEmptiesThePool) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(20, true));
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetDuration(0.0f, 0.0f);
    e->SetEmissionRate(50.0f);
    // The start time matters for the checks after Restart: the emitter has to wait again, so it
    // must be disabled with its countdown back at the full 0.2 s.
    e->SetStartTime(0.2f);
    ps.Tick(0.1f);
    ps.Tick(0.1f);
    ps.Tick(0.1f);
    EXPECT_GT(ps.GetNumParticles(), 0);
    ps.Restart(true);
    EXPECT_EQ(ps.GetNumParticles(), 0);
    EXPECT_TRUE(ps.firstTick);
    EXPECT_FALSE(e->GetEnabled());
    EXPECT_FLOAT_EQ(e->startCountdown, 0.2f);
    EXPECT_FLOAT_EQ(ps.totalTime, 0.0f);
}

TEST(ParticleSystem, EmissionStoppedLetsParticlesLiveOut) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(20, true));
    AddFixed(ps, 2);
    ps.Tick(0.1f);
    ps.emissionStopped = true;
    ps.Tick(0.1f);
    EXPECT_EQ(ps.GetNumParticles(), 2);
    // At zero the particle is still alive; the next step takes it below zero and removes it, and
    // with emission stopped nothing takes its slot.
    ps.GetParticles()[0].timeToLive = 0.0f;
    ps.Tick(0.1f);
    EXPECT_EQ(ps.GetNumParticles(), 1);
}

TEST(ParticleSystem, ScalingReachesTheEmitters) {
    CParticleSystem ps;
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetPosition(vector3(1, 2, 0));
    ps.ScaleParticleSystem(61.29f);
    // The factor reaches particle size, emitter position (2 x 61.29 = 122.58) and emitter
    // velocity, but the system's bounding box keeps its 12.5 half size.
    EXPECT_FLOAT_EQ(ps.particleSizeScaleX, 61.29f);
    EXPECT_FLOAT_EQ(e->GetPosition().y, 2.0f * 61.29f);
    EXPECT_FLOAT_EQ(e->GetMaxParticleVelocity(), 61.29f);
    EXPECT_EQ(ps.bbox.vMax, vector3(12.5f, 12.5f, 12.5f));
}

// A .psys body laid out by hand: world record, renderable fields, material, system fields,
// one point emitter, no affectors.
void PsysRecord(CStoreBuffer& b, int maxParticles, int emitterType = 0, bool affectorBlock = true) {
    WorldRecord(b, 5, 0.0f, 0.0f);
    RenderableFields(b, true);
    MaterialRecord(b);
    // The 4 is the orientation and the 3 the stored emitter counter, so the emitter loaded from
    // this record becomes number 4.
    SystemFields(b, maxParticles, 4, 0.0f, 3, 0);
    L(b, 1);
    L(b, emitterType);
    // Rate 20 per second, velocity 10 and a life of 0.15 s: the numbers behind the counts expected
    // after loading.
    EmitterBase(b, "Sparks", 20.0f, 10.0f, 0.15f);
    // An affector count of zero. Without it the record stops right after the emitter, so a test
    // can append an affector block of its own.
    if (affectorBlock) L(b, 0);
}

TEST(ParticleSystemFile, HandWrittenRecordLoadsRunsAndSavesBack) {
    CStoreBuffer b;
    PsysRecord(b, 100);
    CParticleSystem ps;
    ASSERT_TRUE(ps.Load(b));
    EXPECT_EQ(b.BytesLeft(), 0);
    EXPECT_EQ(ps.GetMaxParticles(), 100);
    EXPECT_EQ(ps.GetNumParticles(), 0);
    EXPECT_TRUE(ps.firstTick);
    EXPECT_EQ(ps.particlesOrientation, 4);
    ASSERT_EQ(ps.GetEmitterCount(), 1);
    EXPECT_STREQ(ps.GetEmitter(0)->name, "Sparks");
    EXPECT_EQ(ps.GetEmitter(0)->id, 4u);  // numbered on from the stored counter
    EXPECT_EQ(ps.emitterCounter, 4u);

    // Emit, age, move, expire: 2 per 0.1 s, living 0.15 s at 10 points per second.
    ps.Tick(0.1f);
    EXPECT_EQ(ps.GetNumParticles(), 2);
    ps.Tick(0.1f);
    EXPECT_EQ(ps.GetNumParticles(), 4);
    EXPECT_NEAR(ps.GetParticles()[0].position.y, 1.0f, 1e-5f);
    ps.Tick(0.1f);
    EXPECT_EQ(ps.GetNumParticles(), 4);  // the first two expired, two were born

    // Saved and loaded back: the same record but for the counters, which grow by one.
    CStoreBuffer saved;
    ASSERT_TRUE(ps.Save(saved));
    // The system holds four live particles at this point, yet the record has not grown: particles
    // are not part of it.
    EXPECT_EQ(saved.length, b.length);
    CParticleSystem back;
    ASSERT_TRUE(back.Load(saved));
    // The save stored 4, and loading the one emitter takes the next number.
    EXPECT_EQ(back.emitterCounter, 5u);
    EXPECT_EQ(back.GetMaxParticles(), 100);
    back.Tick(0.1f);
    EXPECT_EQ(back.GetNumParticles(), 2);
}

TEST(ParticleSystemFile, BadRecordsFailCleanly) {
    {
        CStoreBuffer b;
        PsysRecord(b, 0);
        CParticleSystem ps;
        EXPECT_FALSE(ps.Load(b));
    }
    {
        CStoreBuffer b;
        // Type 7 is one past the last emitter type.
        PsysRecord(b, 100, 7);
        CParticleSystem ps;
        EXPECT_FALSE(ps.Load(b));
    }
    {
        CStoreBuffer b;
        PsysRecord(b, 100, 0, false);
        L(b, 1);
        L(b, -3);  // a negative affector type
        CParticleSystem ps;
        EXPECT_FALSE(ps.Load(b));
    }
    {
        // Ends inside the affector block; the emitter read so far is freed with the system.
        CStoreBuffer b;
        PsysRecord(b, 100, 0, false);
        // The count promises one affector, but the record ends before its type.
        L(b, 1);
        auto* ps = new CParticleSystem;
        EXPECT_FALSE(ps->Load(b));
        EXPECT_EQ(ps->GetEmitterCount(), 1);
        delete ps;
    }
    {
        // Every shorter prefix fails.
        CStoreBuffer full;
        PsysRecord(full, 100);
        // Samples the prefixes seven bytes apart, from the empty record up to just short of the
        // full one.
        for (int cut = 0; cut < full.length; cut += 7) {
            CStoreBuffer b;
            b.StoreBuffer(full.data, cut);
            CParticleSystem ps;
            EXPECT_FALSE(ps.Load(b)) << cut;
        }
    }
}

TEST(ParticleSystemFile, CorruptedRecordsLoadOrFailButStayBounded) {
    // Deterministic byte corruption of a good record (a few bytes at a time), then a load
    // and a few ticks and draws' worth of simulation: under the sanitizers nothing may read
    // or write out of bounds, hang or leak, whatever the bytes say.
    CStoreBuffer good;
    PsysRecord(good, 100);
    // A fixed seed makes the rounds repeat exactly, so a failing one can be run again.
    srand48(2024);
    int loaded = 0;
    for (int round = 0; round < 300; ++round) {
        CStoreBuffer b;
        // Each round starts from a fresh copy of the good record, so damage does not pile up from
        // round to round.
        b.StoreBuffer(good.data, good.length);
        const int flips = 1 + static_cast<int>(lrand48() % 4);
        for (int k = 0; k < flips; ++k) {
            const int at = static_cast<int>(lrand48() % b.length);
            b.data[at] = static_cast<unsigned char>(lrand48() & 0xff);
        }
        CParticleSystem ps;
        // A refused load is a fair result; the half-filled system is then still destroyed at the
        // end of the round.
        if (!ps.Load(b)) continue;
        ++loaded;
        EXPECT_LE(ps.GetMaxParticles(), 200);
        for (int t = 0; t < 5; ++t) ps.Tick(0.1f);
        EXPECT_LE(ps.GetNumParticles(), ps.GetMaxParticles());
    }
    EXPECT_GT(loaded, 100);  // most corruptions hit values, not structure
}

TEST(ParticleSystemFile, HugeMaxParticlesIsClampedToOneRingSlot) {
    CStoreBuffer b;
    PsysRecord(b, 2147483647);
    CParticleSystem ps;
    ASSERT_TRUE(ps.Load(b));
    EXPECT_EQ(ps.GetMaxParticles(), 200);
}

TEST(ParticleSystem, SteadyTicksKeepThePoolBounded) {
    srand48(42);
    CParticleSystem ps;
    ps.SetSize(100, 100, 100);
    ASSERT_TRUE(ps.SetMaxParticles(200, true));
    // Covers the emitter types 0 to 6. Together they ask for 7 x 500 = 3500 particles a second; at
    // the shortest life of 0.2 s that would mean 700 alive, far above the 200 slots, so the
    // sharing of slots is under constant pressure.
    for (int t = 0; t < 7; ++t) {
        CParticleEmitter* e = ps.AddEmitter(t);
        e->SetDuration(0.0f, 0.0f);
        e->SetEmissionRate(500.0f);
        e->SetTimeToLive(0.2f, 0.6f);
    }
    for (int i = 0; i < 120; ++i) {
        ps.Tick(1.0f / 60.0f);
        ASSERT_LE(ps.GetNumParticles(), 200);
    }
    // The upper bound alone would also hold for a system that emits nothing, so the pool must
    // still be more than half full at the end.
    EXPECT_GT(ps.GetNumParticles(), 100);
}

}  // namespace
