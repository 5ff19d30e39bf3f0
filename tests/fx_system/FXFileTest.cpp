// ".fx" and ".psys" files end to end: fixtures packed field by field by the independent
// Python writer, and effects built in code and written by Save, loaded through the loaders
// via the search paths and the shared store buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/EffectFileLoader.h"
#include "fx/system/FXBounceAffectors.h"
#include "fx/system/FXMotionAffectors.h"
#include "fx/system/FXOrbitAffectors.h"
#include "fx/system/FXSinkAffectors.h"
#include "platform/files/FileUtils.h"
#include "tests/fx_system/FXTestSupport.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/SavedSearchPaths.h"

namespace {

// An unopenable file and an empty one both give an empty vector, so a caller that needs content
// has to check the size itself.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    unsigned char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return bytes;
}

// True only when every byte went out and the close succeeded too, since buffered data may reach
// the disk only at the close. fclose stands first in the &&, so the handle is closed after a short
// write as well. A size of 0 leaves an empty file and gives true, which the truncation test relies
// on for its first cut.
bool WriteFile(const std::string& path, const unsigned char* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// The fixtures live in a temporary folder that is the one search path while a test runs.
class FXFiles : public ::testing::Test {
  protected:
    // Runs once for the whole suite, so the tests share one folder. Tests that write there use
    // names of their own (cut.fx, saved.fx) and leave the fixtures as the writer made them.
    static void SetUpTestSuite() {
        dir_ = new rendertest::TempDir();
        const std::string cmd = std::string(FXWRITER_COMMAND) + " fixtures " + dir_->path();
        // The result is only noted here; SetUp asserts on it, so each test fails with a clear
        // message instead of with missing files.
        written_ = std::system(cmd.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // A fatal failure here keeps the test body from running. TearDown still runs, and resetting
    // the empty optional then does nothing.
    void SetUp() override {
        ASSERT_TRUE(written_) << "the fixture writer failed";
        paths_.emplace(std::vector<std::string>{dir_->path()});
    }
    void TearDown() override { paths_.reset(); }
    std::string Path(const char* name) const { return dir_->file(name); }

    // Static because the suite-level functions are static and googletest builds a new fixture
    // object for each test.
    static rendertest::TempDir* dir_;
    static bool written_;
    // Optional so that the object can be made once the folder is known to be filled, and destroyed
    // at a fixed point in TearDown.
    std::optional<testsupport::SavedSearchPaths> paths_;
};

rendertest::TempDir* FXFiles::dir_ = nullptr;
bool FXFiles::written_ = false;

// The expected numbers are the ones the Python writer packs into basic.fx, so a change to either
// side needs the same change in the other.
TEST_F(FXFiles, WrittenFixtureLoadsFieldByField) {
    // A fixed seed makes whatever the load draws from the drand48 family repeat from run to run.
    srand48(3);
    CFXSystemObject* fx = LoadFXSystemFile("basic.fx");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->id, 4242u);
    EXPECT_EQ(fx->position, vector3(3, 4, 0));
    ASSERT_EQ(fx->GetStageCount(), 2);
    CFXSystemStage* s = fx->GetStage(0);
    EXPECT_FLOAT_EQ(s->Duration, 1.5f);
    EXPECT_FLOAT_EQ(s->Delay, 0.25f);
    EXPECT_FALSE(s->enabled);
    ASSERT_EQ(s->GetObjectCount(), 2);

    CFXStageObject* flame = s->GetObject(0);
    EXPECT_STREQ(flame->Name, "flame");
    EXPECT_FLOAT_EQ(flame->delayEnable, 0.2f);
    EXPECT_FLOAT_EQ(flame->delayDisable, 0.5f);
    EXPECT_FLOAT_EQ(flame->Duration, 1.0f);
    EXPECT_EQ(flame->Direction, vector3(0, 2, 0));  // as stored, not normalised
    EXPECT_EQ(flame->directionNormal, vector3(0, 0, -3));
    EXPECT_FLOAT_EQ(flame->MinSpeed, 3.0f);
    EXPECT_STREQ(flame->EventName, "BOOM");
    EXPECT_TRUE(flame->OnDisable);
    CParticleSystem* ps = flame->GetParticleSystem();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->id, 0u);  // the stored id 31 is dropped
    EXPECT_EQ(ps->objectPosition, vector3(1, 2, 0));
    EXPECT_EQ(ps->GetMaxParticles(), 64);
    EXPECT_EQ(ps->GetEmitterCount(), 1);
    EXPECT_FALSE(ps->bEnabled);  // every stage is switched off after loading
    // The parent is the whole effect, not the stage or the stage object that holds the system.
    EXPECT_EQ(ps->parent, fx);

    CFXStageObject* spark = s->GetObject(1);
    EXPECT_STREQ(spark->TagName, "boom");
    EXPECT_TRUE(spark->EnabledByEvent);
    EXPECT_TRUE(spark->DerivePos);
    EXPECT_FLOAT_EQ(spark->Angle, 0.5f);
    EXPECT_FLOAT_EQ(spark->MaxSpeed, 4.0f);
    EXPECT_EQ(spark->GetParticleSystem()->GetMaxParticles(), 150);

    ASSERT_EQ(s->GetAffectorCount(), 12);
    // The fixture stores one affector of each type in type order, so index and type are the same
    // number. The static_casts further down choose their class by index and depend on this order.
    for (int t = 0; t < 12; ++t) {
        CFXObjectAffector* a = s->GetAffector(t);
        EXPECT_EQ(a->GetType(), t);
        EXPECT_EQ(a->GetName(), "Aff" + std::to_string(t));  // the record's name wins
        EXPECT_EQ(a->TimeSource, 1);
        EXPECT_FLOAT_EQ(a->DurationMin, 2.0f);
        EXPECT_FLOAT_EQ(a->RepeatDelayMax, 0.75f);
        // The stored countdown is replaced by a fresh one between 2 and 3 s.
        EXPECT_GE(a->durationCountdown, 2.0f);
        EXPECT_LE(a->durationCountdown, 3.0f);
    }
    auto* force = static_cast<CFXLinearForceAffector*>(s->GetAffector(0));
    EXPECT_EQ(force->ForceVector, vector3(1, -2, 3));
    EXPECT_EQ(force->ForceApplication, FORCE_APPLICATION_AVERAGE);
    auto* rot = static_cast<CFXRotationAffector*>(s->GetAffector(1));
    EXPECT_EQ(rot->SpeedRangeEnd, vector3(11, 21, 31));
    EXPECT_EQ(rot->RangeEnd, vector3(4, 5, 6));
    auto* rnd = static_cast<CFXRandomDisplaceAffector*>(s->GetAffector(2));
    EXPECT_EQ(rnd->RandomSpace, 3);
    EXPECT_EQ(rnd->P2, vector3(4, 5, 6));
    auto* plane = static_cast<CFXPlaneBounceAffector*>(s->GetAffector(3));
    EXPECT_EQ(plane->Position, vector3(0.5f, 1.5f, 2.5f));
    EXPECT_FLOAT_EQ(plane->oneMinusFriction, 0.75f);
    // 1.5625 is 1.25 squared and has an exact binary form, as 0.75 does.
    EXPECT_FLOAT_EQ(plane->cutoffSquared, 1.5625f);
    EXPECT_EQ(plane->PlaneDirection, vector3(0, 0, 2));  // raw
    auto* rect = static_cast<CFXRectangleBounceAffector*>(s->GetAffector(4));
    EXPECT_EQ(rect->RectSize, vector2(6, 7));
    EXPECT_FLOAT_EQ(static_cast<CFXSphereBounceAffector*>(s->GetAffector(5))->SphereRadius, 8.5f);
    auto* psink = static_cast<CFXPlaneSinkAffector*>(s->GetAffector(6));
    EXPECT_FALSE(psink->bKillInside);
    EXPECT_EQ(psink->Direction, vector3(0, 3, 0));
    EXPECT_EQ(static_cast<CFXBoxSinkAffector*>(s->GetAffector(7))->BoxSize, vector3(4, 5, 6));
    EXPECT_FLOAT_EQ(static_cast<CFXSphereSinkAffector*>(s->GetAffector(8))->SphereRadius, 7.5f);
    auto* orbit = static_cast<CFXOrbitPointAffector*>(s->GetAffector(9));
    EXPECT_FLOAT_EQ(orbit->Magnitude, 12.0f);
    EXPECT_FLOAT_EQ(orbit->Epsilon, 0.2f);
    EXPECT_FLOAT_EQ(orbit->MaxRadius, 50.0f);
    EXPECT_EQ(static_cast<CFXOrbitLineAffector*>(s->GetAffector(10))->Axis, vector3(0, 0, 5));
    auto* vortex = static_cast<CFXVortexAffector*>(s->GetAffector(11));
    EXPECT_EQ(vortex->Center, vector3(2, 2, 2));
    EXPECT_EQ(vortex->Axis, vector3(0, 2, 0));
    EXPECT_FLOAT_EQ(vortex->MaxRadius, 70.0f);

    CFXSystemStage* endless = fx->GetStage(1);
    EXPECT_FLOAT_EQ(endless->Duration, -1.0f);
    EXPECT_EQ(endless->GetObjectCount(), 0);
    // flame: (1,2,0) + (-2..2, -3..3, -4..4); spark: (-1,0,0) + the same; from +-3, widened 2.
    EXPECT_EQ(fx->bbox.vMin, vector3(-5, -5, -6));
    EXPECT_EQ(fx->bbox.vMax, vector3(5, 7, 6));
    delete fx;
}

TEST_F(FXFiles, WrittenParticleSystemLoads) {
    CParticleSystem* ps = LoadParticleSystemFile("basic.psys");
    ASSERT_NE(ps, nullptr);
    // A system loaded from its own file keeps the stored id, unlike one inside a stage, whose id
    // is dropped.
    EXPECT_EQ(ps->id, 9u);
    EXPECT_EQ(ps->GetMaxParticles(), 120);
    ASSERT_EQ(ps->GetEmitterCount(), 1);
    EXPECT_STREQ(ps->GetEmitter(0)->GetName(), "Point1");
    EXPECT_FLOAT_EQ(ps->GetEmitter(0)->GetEmissionRate(), 40.0f);
    delete ps;
}

// Damage at any of these places must give null and not a partly filled effect, since callers test
// nothing but the pointer.
TEST_F(FXFiles, BadFilesGiveNull) {
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {
        {"missing.fx", "no such file"},
        {"empty.fx", "no header"},
        {"header_only.fx", "header and nothing behind it"},
        {"unterminated.fx", "header without its end"},
        {"type8.fx", "a stage object that is not a particle system"},
        {"affector12.fx", "an unknown affector type"},
        {"truncated.fx", "cut in half"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadFXSystemFile(c.file), nullptr) << c.why;
    }
    EXPECT_EQ(LoadFXSystemFile(nullptr), nullptr);
    EXPECT_EQ(LoadParticleSystemFile("header_only.fx"), nullptr);
    // Asked for again after a load that did find its file, so the length checked next tells about
    // the missing file and not about the null name before it.
    EXPECT_EQ(LoadFXSystemFile("missing.fx"), nullptr);
    EXPECT_EQ(g_StoreBuf.length, 0);  // a missing file leaves the buffer empty
}

// Cuts the file at every byte, so also inside each field and between records. The full length is
// left out because that file loads.
TEST_F(FXFiles, EveryTruncationFails) {
    const std::vector<unsigned char> whole = ReadFile(Path("basic.fx"));
    // Without this, a fixture that could not be read would give a loop of no passes and a test
    // that proves nothing.
    ASSERT_GT(whole.size(), 100u);
    for (size_t n = 0; n < whole.size(); ++n) {
        ASSERT_TRUE(WriteFile(Path("cut.fx"), whole.data(), n));
        CFXSystemObject* fx = LoadFXSystemFile("cut.fx");
        // Stops at the first cut that loads; the message then gives its length, which points to
        // the field whose end went unchecked.
        ASSERT_EQ(fx, nullptr) << n << " bytes";
    }
}

TEST_F(FXFiles, HeadersUpToTheirTerminator) {
    // 600 characters: consumed to its line feed, so the record is read as written.
    CFXSystemObject* longer = LoadFXSystemFile("long_header.fx");
    ASSERT_NE(longer, nullptr);
    // A skip that ended too early or too late would shift every field behind the header, so a
    // right count and duration show that it ended in the right place.
    ASSERT_EQ(longer->GetStageCount(), 1);
    EXPECT_FLOAT_EQ(longer->GetStage(0)->Duration, 2.0f);
    delete longer;
    // 511 characters and a 0 byte: skipped exactly.
    CFXSystemObject* exact = LoadFXSystemFile("header511.fx");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->id, 4242u);
    ASSERT_EQ(exact->GetStageCount(), 1);
    EXPECT_FLOAT_EQ(exact->GetStage(0)->Duration, 2.0f);
    delete exact;
}

TEST_F(FXFiles, NoStagesNeverPlays) {
    CFXSystemObject* fx = LoadFXSystemFile("no_stages.fx");
    ASSERT_NE(fx, nullptr);
    fx->Play();
    EXPECT_FALSE(fx->IsPlaying());
    // With no particle system to enlarge it, the box is the starting -3..3 widened by 2 on each
    // side.
    EXPECT_EQ(fx->bbox.vMin, vector3(-5, -5, -5));
    EXPECT_EQ(fx->bbox.vMax, vector3(5, 5, 5));
    delete fx;
}

TEST_F(FXFiles, EmptyStagePlaysForItsDuration) {
    CFXSystemObject* fx = LoadFXSystemFile("long_header.fx");  // one stage of 2 s, empty
    ASSERT_NE(fx, nullptr);
    fx->Play();
    // 16 ticks of 0.125 s make exactly 2 s, with no rounding because 0.125 is a power of two. At
    // exactly its duration the stage still plays; the 17th tick takes it past the end.
    for (int i = 0; i < 16; ++i) fx->Tick(0.125f);
    EXPECT_TRUE(fx->IsPlaying());
    fx->Tick(0.125f);
    EXPECT_FALSE(fx->IsPlaying());
    delete fx;
}

// Both loads go through the one shared store buffer, so the first effect must hold its own copies
// of what it read and must survive the second load and its own play and deletion.
TEST_F(FXFiles, TwoLoadsInARowAreIndependent) {
    CFXSystemObject* first = LoadFXSystemFile("basic.fx");
    ASSERT_NE(first, nullptr);
    CFXSystemObject* second = LoadFXSystemFile("no_stages.fx");
    ASSERT_NE(second, nullptr);
    // Shows that the buffer now holds just the second file, so the checks on the first effect
    // below cannot be met by bytes left over from its load.
    EXPECT_EQ(static_cast<size_t>(g_StoreBuf.length), ReadFile(Path("no_stages.fx")).size());
    ASSERT_EQ(first->GetStageCount(), 2);
    EXPECT_STREQ(first->GetStage(0)->GetObject(0)->Name, "flame");
    EXPECT_EQ(second->GetStageCount(), 0);
    first->Play();
    // 40 ticks of 0.05 s are 2 s, longer than the first stage's delay and duration together (0.25
    // + 1.5 = 1.75 s).
    for (int i = 0; i < 40; ++i) first->Tick(0.05f);
    delete first;
    delete second;
}

// An effect with every affector type built in code, written by Save, read by the loader.
TEST_F(FXFiles, SavedEffectLoadsBackTheSame) {
    CFXSystemObject built;
    built.id = 5;
    CFXSystemStage* s = built.NewFXStage();
    s->Duration = 0.75f;
    s->Delay = 0.125f;
    CFXStageObject* o = s->AddParticleSystem(false);
    o->SetName("core");
    o->SetInitDirection(vector3(0, 0, 1));
    o->SetInitAngle(30.0f);
    o->SetInitVelocity(1.0f, 2.0f);
    // EventName is a char array, so sizeof gives its full capacity; snprintf would cut a longer
    // name and still end it with a 0 byte.
    std::snprintf(o->EventName, sizeof(o->EventName), "next");
    CParticleSystem* ps = o->GetParticleSystem();
    ps->Initialize();
    ps->SetMaxParticles(33, true);
    CParticleEmitter* e = ps->AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetEmissionRate(12.0f);
    // Added in type order from 0, so GetAffector(t) is the affector of type t in the built and in
    // the loaded stage.
    for (int t = 0; t < FX_AFFECTOR_TYPE_COUNT; ++t) {
        CFXObjectAffector* a = s->AddAffector(t);
        // One value sets both bounds of the range. A real range would be armed at random again on
        // loading, and the byte comparison below would fail.
        a->SetDuration(1.5f);
        a->SetStartTime(0.25f);
    }
    static_cast<CFXVortexAffector*>(s->GetAffector(11))->SetMagnitude(-4.0f);
    built.NewFXStage()->Duration = -1.0f;

    CStoreBuffer out;
    // Save writes only the records. The header line has to be stored first, because the loader
    // skips up to its end before it reads anything.
    ASSERT_TRUE(out.StoreStringLine("saved by the test"));
    ASSERT_TRUE(built.Save(out));
    ASSERT_TRUE(WriteFile(Path("saved.fx"), out.data, out.length));

    CFXSystemObject* fx = LoadFXSystemFile("saved.fx");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->id, 5u);
    ASSERT_EQ(fx->GetStageCount(), 2);
    CFXSystemStage* ls = fx->GetStage(0);
    EXPECT_FLOAT_EQ(ls->Duration, 0.75f);
    EXPECT_FLOAT_EQ(ls->Delay, 0.125f);
    ASSERT_EQ(ls->GetObjectCount(), 1);
    CFXStageObject* lo = ls->GetObject(0);
    EXPECT_STREQ(lo->Name, "core");
    // Compared with the built object and not with the setter arguments, so a setter may normalise
    // or convert its input without upsetting the test.
    EXPECT_EQ(lo->Direction, o->Direction);
    EXPECT_EQ(lo->directionNormal, o->directionNormal);
    EXPECT_FLOAT_EQ(lo->Angle, o->Angle);
    EXPECT_STREQ(lo->EventName, "next");
    EXPECT_EQ(lo->GetParticleSystem()->GetMaxParticles(), 33);
    EXPECT_EQ(lo->GetParticleSystem()->GetEmitterCount(), 1);
    ASSERT_EQ(ls->GetAffectorCount(), 12);
    for (int t = 0; t < 12; ++t) {
        // Equal bounds re-arm to the same countdown, so the records match byte for byte.
        CStoreBuffer a, b;
        ASSERT_TRUE(s->GetAffector(t)->Save(a));
        ASSERT_TRUE(ls->GetAffector(t)->Save(b));
        // Must be fatal: memcmp below reads a.length bytes from both buffers, so the lengths have
        // to agree first.
        ASSERT_EQ(a.length, b.length) << t;
        EXPECT_EQ(0, memcmp(a.data, b.data, a.length)) << t;
        EXPECT_STREQ(ls->GetAffector(t)->GetName(), s->GetAffector(t)->GetName());
    }
    EXPECT_FLOAT_EQ(fx->GetStage(1)->Duration, -1.0f);
    delete fx;
}

// Saving has to fail for content the loader would turn down, as it does for type8.fx, so that no
// unreadable file is produced.
TEST_F(FXFiles, SaveRefusesObjectsThatCannotBeReadBack) {
    CFXSystemObject fx;
    CFXSystemStage* s = fx.NewFXStage();
    CFXStageObject* o = s->AddParticleSystem(false);
    // Drops the particle system that AddParticleSystem made, before another object takes its
    // place.
    o->Destroy();
    o->SetWorldObject(new CWorldObject);  // a plain object, type 0
    CStoreBuffer out;
    EXPECT_FALSE(fx.Save(out));
    // The second case: even the type value that stage objects define for plain objects is refused.
    o->worldObject->objectType = CFXStageObject::kTypePlainObject;
    // Starts the buffer afresh, as the refused Save may have left part of an effect in it.
    out.BeginWriting();
    EXPECT_FALSE(fx.Save(out));
}

}  // namespace
