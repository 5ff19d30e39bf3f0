/*
 * Tests a particle emitter that is described by a property list: loading, emission rate, lifetime,
 * repeatable randomness, motion and removal from its parent. Each test writes a description to a
 * temporary directory, creates a system from it and steps it by hand at 60 updates per second, so
 * the expected counts follow from simple arithmetic. The particle seed is static, shared by all
 * systems, and has to be set before a run that must repeat. The live particles are the first
 * getParticleCount() entries of the quads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/AutoreleasePool.h"
#include "platform/particles/ParticleSystemQuad.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "tests/support/TempDir.h"

namespace eng {
namespace {

using testsupport::TempDir;

// 50 particles living 1 s each: 50 emitted per second. The texture is absent, so the
// system runs without drawing.
std::string particlePlist(const std::string& extra) {
    // The extra text goes in last, so a key repeated there takes the place of the earlier one: a
    // test passes a duration of 0.25 and reads back 0.25 instead of -1.
    return R"(<plist version="1.0"><dict>
<key>maxParticles</key><real>50</real>
<key>duration</key><real>-1</real>
<key>particleLifespan</key><real>1</real>
<key>particleLifespanVariance</key><real>0</real>
<key>angle</key><real>90</real>
<key>angleVariance</key><real>10</real>
<key>speed</key><real>100</real>
<key>speedVariance</key><real>20</real>
<key>gravityx</key><real>0</real>
<key>gravityy</key><real>-50</real>
<key>sourcePositionVariancex</key><real>5</real>
<key>sourcePositionVariancey</key><real>5</real>
<key>startParticleSize</key><real>8</real>
<key>startParticleSizeVariance</key><real>2</real>
<key>finishParticleSize</key><real>2</real>
<key>startColorRed</key><real>1</real>
<key>startColorGreen</key><real>0.5</real>
<key>startColorBlue</key><real>0</real>
<key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>0</real>
<key>finishColorGreen</key><real>0</real>
<key>finishColorBlue</key><real>1</real>
<key>finishColorAlpha</key><real>0</real>
<key>rotationStart</key><real>0</real>
<key>rotationEnd</key><real>90</real>
<key>emitterType</key><real>0</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>1</integer>
<key>textureFileName</key><string>missing_particle.png</string>
)" + extra +
           "</dict></plist>";
}

// Holds a description file that is written anew for each test, and fixes the particle seed so that
// the spreads in angle, speed, position and size come out the same on every run.
class ParticleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ParticleSystemQuad::setRandomSeed(1234);
        file_ = dir_.write("fire.plist", particlePlist(""));
    }
    void TearDown() override { AutoreleasePool::getInstance().clear(); }
    // Calls update directly, with no scene or director involved, so the time that passes is
    // exactly the number of frames times 1/60 s, up to rounding.
    static void run(ParticleSystemQuad* p, int frames) {
        for (int i = 0; i < frames; ++i) p->update(1.0f / 60.0f);
    }
    TempDir dir_;
    std::string file_;
};

TEST_F(ParticleTest, ReadsTheDescription) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(file_);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 50);
    EXPECT_FLOAT_EQ(p->getDuration(), -1.0f);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 50.0f);  // maxParticles / particleLifespan
    EXPECT_FLOAT_EQ(p->getLife(), 1.0f);
    EXPECT_FLOAT_EQ(p->getAngle(), 90.0f);
    EXPECT_EQ(p->getGravity(), Vec2(0, -50));
    // The source and destination factors in the file, 770 and 1, read back as the additive blend.
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::ADDITIVE);
    EXPECT_EQ(p->getEmitterMode(), ParticleSystemQuad::Mode::GRAVITY);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0);
}

TEST_F(ParticleTest, MissingOrBadFilesFail) {
    // Three ways to fail: no such file, a document that breaks off, and a well-formed list without
    // any of the emitter's keys.
    EXPECT_EQ(ParticleSystemQuad::create(dir_.file("nope.plist")), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(dir_.write("bad.plist", "<plist><dict>")), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(dir_.write(
                  "empty.plist", "<plist><dict><key>a</key><real>1</real></dict></plist>")),
              nullptr);
}

TEST_F(ParticleTest, CountRisesWhileActiveAndDecaysAfterStop) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(file_);
    ASSERT_NE(p, nullptr);
    run(p, 30);  // 0.5 s at 50 per second
    // 30 / 60 s * 50 per second = 25. The tolerance of 1 allows for rounding in the summed frame
    // times.
    EXPECT_NEAR(p->getParticleCount(), 25, 1);
    run(p, 30);
    EXPECT_NEAR(p->getParticleCount(), 50, 1);
    run(p, 60);  // steady state: the limit
    // Particles now die as fast as they are born, so the count hovers at the limit and may sit
    // slightly under it.
    EXPECT_GE(p->getParticleCount(), 48);

    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    int before = p->getParticleCount();
    // Half a life after the stop, the older particles are gone and those born in the last half
    // second remain.
    run(p, 30);
    EXPECT_LT(p->getParticleCount(), before);
    EXPECT_GT(p->getParticleCount(), 0);
    // 30 + 31 = 61 frames, just over the 1 s life, so even the youngest particle has expired.
    run(p, 31);
    EXPECT_EQ(p->getParticleCount(), 0);  // stopped and empty

    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0);
    run(p, 12);
    EXPECT_NEAR(p->getParticleCount(), 10, 1);
    // Reset here meets an emitter that is active and has about 10 live particles; it must drop
    // them as well as restart.
    p->resetSystem();
    EXPECT_EQ(p->getParticleCount(), 0);
}

TEST_F(ParticleTest, FiniteDurationStopsItself) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(
        dir_.write("short.plist", particlePlist("<key>duration</key><real>0.25</real>")));
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.25f);
    // 15 steps only bring the elapsed time to the limit; the 16th takes it to about 0.267 s and
    // ends the emission.
    run(p, 15);  // 0.25 s: still emitting
    EXPECT_TRUE(p->isActive());
    run(p, 1);  // past 0.25 s
    EXPECT_FALSE(p->isActive());
    int emitted = p->getParticleCount();
    EXPECT_NEAR(emitted, 13, 1);  // 16/60 s at 50 per second
    // 46 frames since the start are about 0.77 s, less than the 1 s life of the oldest particle.
    run(p, 30);
    EXPECT_EQ(p->getParticleCount(), emitted);  // nothing new, none dead yet
    // 106 frames are about 1.77 s, while the last particle, born by 0.267 s, is dead by about 1.27
    // s.
    run(p, 60);
    EXPECT_EQ(p->getParticleCount(), 0);
}

TEST_F(ParticleTest, SeededRunsRepeat) {
    // Seeds before creating the system, so that every draw of the run comes from the given seed.
    // The copy stops at the live count, because quads after it belong to no live particle.
    auto quadsAfter = [&](long seed) {
        ParticleSystemQuad::setRandomSeed(seed);
        ParticleSystemQuad* p = ParticleSystemQuad::create(file_);
        run(p, 40);
        std::vector<V3F_C4B_T2F_Quad> q(p->getQuads().begin(),
                                        p->getQuads().begin() + p->getParticleCount());
        return q;
    };
    auto a = quadsAfter(7);
    auto b = quadsAfter(7);
    auto c = quadsAfter(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    // A byte comparison demands bit-identical floats, not merely close ones. That the sizes are
    // equal was asserted first, so neither buffer is read past its end.
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])));
    // The runs with different seeds may differ in length, so the comparison stops at the shorter
    // one.
    EXPECT_NE(0, std::memcmp(a.data(), c.data(), std::min(a.size(), c.size()) * sizeof(a[0])));
}

TEST_F(ParticleTest, TheGameRandomStreamIsLeftAlone) {
    // The game's draws after srand48(99), taken before any particle runs.
    srand48(99);
    // The initialisers run in the order written, so first really holds the first draw.
    const long first = lrand48(), second = lrand48();
    // Seeding again rewinds the stream. If the particle code drew from it during the 40 frames,
    // the two draws below would no longer match.
    srand48(99);
    ParticleSystemQuad* p = ParticleSystemQuad::create(file_);
    ASSERT_NE(p, nullptr);
    run(p, 40);
    ASSERT_GT(p->getParticleCount(), 0);
    EXPECT_EQ(lrand48(), first);
    EXPECT_EQ(lrand48(), second);

    // With the particles' seed fixed, the game reseeding and drawing between frames
    // changes nothing in the particles.
    auto firstQuads = [&](long seed, bool disturbGame) {
        // The seed is set once, before the loop. The disturbance then reseeds the game's generator
        // before each update, which would show up in the quads if the two streams were linked.
        ParticleSystemQuad::setRandomSeed(seed);
        ParticleSystemQuad* q = ParticleSystemQuad::create(file_);
        std::vector<V3F_C4B_T2F_Quad> out;
        for (int i = 0; i < 20; ++i) {
            if (disturbGame) srand48(lrand48() + i);  // the game drawing between frames
            q->update(1.0f / 60.0f);
        }
        out.assign(q->getQuads().begin(), q->getQuads().begin() + q->getParticleCount());
        return out;
    };
    auto calm = firstQuads(5, false);
    auto busy = firstQuads(5, true);
    ASSERT_EQ(calm.size(), busy.size());
    ASSERT_FALSE(calm.empty());
    EXPECT_EQ(0, std::memcmp(calm.data(), busy.data(), calm.size() * sizeof(calm[0])));
}

TEST_F(ParticleTest, ParticlesMoveUpFromTheEmitterAndFadeToTheFinishColour) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(file_);
    p->setPositionType(ParticleSystemQuad::PositionType::GROUPED);
    run(p, 2);
    // One frame is worth 50 / 60 = 0.83 of a particle, so it takes the second to bring the first
    // one.
    ASSERT_GE(p->getParticleCount(), 1);
    run(p, 20);
    // The first particle went up at about 100 points per second for 1/3 s.
    Vec2 pos = p->getParticlePosition(0);
    // With speed 100 +- 20, angle 90 +- 10, gravity -50 and a start within 5 points, 1/3 s gives
    // about 100 / 3 - 25 / 9 = 30.6 upwards, between roughly 18 and 42. Sideways it is at most
    // about 120 * sin(10) / 3 + 5 = 12.
    EXPECT_GT(pos.y, 15.0f);
    EXPECT_LT(pos.y, 45.0f);
    EXPECT_LT(std::abs(pos.x), 15.0f);
    // Colour moves from (1, 0.5, 0, 1) towards (0, 0, 1, 0).
    const Color4B c = p->getQuads()[0].tl.colors;
    EXPECT_LT(c.r, 255);
    EXPECT_GT(c.b, 0);
    EXPECT_LT(c.a, 255);
}

TEST_F(ParticleTest, FreeParticlesStayWhereTheyWereEmitted) {
    ParticleSystemQuad* free = ParticleSystemQuad::create(file_);
    free->setPositionType(ParticleSystemQuad::PositionType::FREE);
    // Gravity, speed, spin and the spreads are taken out so that a particle cannot move or change
    // size by itself; what shift remains comes from moving the emitter.
    free->setGravity(Vec2::ZERO);
    free->setSpeed(0);
    free->setSpeedVar(0);
    free->setPosVar(Vec2::ZERO);
    free->setStartSizeVar(0);
    free->setEndSize(ParticleSystemQuad::START_SIZE_EQUAL_TO_END_SIZE);
    free->setStartSpin(0);
    free->setEndSpin(0);
    free->setPosition(100, 100);
    run(free, 3);
    ASSERT_GE(free->getParticleCount(), 1);
    // Stopping before the move keeps new particles from being born at the new place; the one
    // examined was born at x 100, and 100 - 150 = -50.
    free->stopSystem();
    free->setPosition(150, 100);
    run(free, 1);
    // Drawn 50 points to the left in the moved emitter's space: it stayed in the world.
    const auto& q = free->getQuads()[0];
    EXPECT_FLOAT_EQ((q.bl.vertices.x + q.tr.vertices.x) / 2, -50.0f);
    EXPECT_FLOAT_EQ(q.tr.vertices.x - q.bl.vertices.x, 8.0f);
}

TEST_F(ParticleTest, AutoRemoveOnFinishLeavesTheParent) {
    Node* parent = Node::create();
    // The test keeps its own reference to the parent, paired with the release at the end.
    parent->retain();
    ParticleSystemQuad* p = ParticleSystemQuad::create(file_);
    p->setAutoRemoveOnFinish(true);
    parent->addChild(p);
    run(p, 10);
    p->stopSystem();
    // Leaving the parent drops the parent's reference. This one keeps the system valid for the
    // remaining updates and for the checks after them.
    p->retain();
    // 70 frames are longer than the 1 s life, so the stopped system runs empty within them and
    // removes itself.
    run(p, 70);
    EXPECT_EQ(p->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    p->release();
    parent->release();
}

}  // namespace
}  // namespace eng
