// ".psys" files end to end: bytes from the independent writer (tools/psyswriter) and from
// Save, loaded, ticked and drawn; malformed files give null.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleBuffers.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/affectors/BounceAffectors.h"
#include "fx/particles/affectors/ForceFieldAffectors.h"
#include "fx/particles/affectors/RandomAffectors.h"
#include "fx/particles/affectors/SinkAffectors.h"
#include "fx/particles/affectors/SpeedAffectors.h"
#include "fx/particles/file/ParticleSystemFile.h"
#include "fx/particles/file/StockSystems.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "tests/fx_affectors/AffectorTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Runs the independent writer and returns the file it made.
Bytes Written(const std::string& kind, const std::string& extra = "") {
    testsupport::TempDir dir("fx_affectors");
    const std::string out = dir / (kind + (extra.empty() ? "" : "_re") + ".psys");
    // PSYSWRITER has to be a string literal supplied by the build, since it is joined to its
    // neighbours at compile time. The single quotes keep paths with spaces in one piece.
    const std::string cmd = "python3 '" PSYSWRITER "' " + kind + " '" + out + "' " + extra;
    // The check is EXPECT because ASSERT cannot be used in a function that returns a value. After
    // a failed run the function goes on and may return empty data.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream f(out, std::ios::binary);
    Bytes data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(data.empty()) << kind;
    return data;
}

// The caller owns the returned system and must delete it; refused data gives null.
CParticleSystem* Read(const Bytes& b) {
    return psysfile::ReadBytes(b.data(), static_cast<int>(b.size()));
}

// The bytes are copied out because the store buffer ends with this function. The header is passed
// without its newline, which Write adds.
Bytes Saved(CParticleSystem& ps, const char* header) {
    CStoreBuffer out;
    EXPECT_TRUE(psysfile::Write(ps, out, header));
    return Bytes(out.data, out.data + out.length);
}

// Overwrites four bytes in native order, so at + 4 must not pass the end. memcpy is used because
// these file offsets need not be aligned for an int.
void PutLong(Bytes& b, size_t at, int v) { std::memcpy(&b[at], &v, 4); }

// Draws the system once through a recording renderer with a stand-in texture on layer 0 and
// returns the quads of the one command it queued (-1 when it queued another number).
long DrawnQuads(CParticleSystem& ps) {
    eng::Node* node = new eng::Node();
    node->init();
    eng::Texture2D* texture = new eng::Texture2D();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
    // The material's Destroy releases the sprite, so it needs a reference of its own to give up.
    sprite->retain();
    // The sprite the layer already holds is released before its pointer is overwritten, or that
    // reference would be lost.
    if (ps.material.layers[0].sprite) ps.material.layers[0].sprite->release();
    ps.material.layers[0].sprite = sprite;
    // This global outlives a single draw, so it is reset to keep an earlier draw from affecting
    // this one.
    g_iCurBuffer = -1;
    eng::Renderer renderer;
    renderer.setRecording(true, true);
    ps.Render(node, &renderer, eng::Mat4(), 0);
    renderer.render();
    const long n = renderer.getRecords().size() == 1 ? long(renderer.getRecords()[0].count) : -1;
    ps.material.Destroy();  // releases the sprite
    texture->release();
    node->release();
    return n;
}

// Header "PSYS" + 0, world object 108, renderable 8, material with no layer 38 bytes.
constexpr size_t kMinimalMaxAt = 5 + 108 + 8 + 38;
// Then the system fields (26 bytes) and the emitter count: the point emitter's type.
constexpr size_t kMinimalEmitterTypeAt = kMinimalMaxAt + 26 + 4;
// After the 140-byte point emitter entry: the affector count.
constexpr size_t kMinimalAffectorCountAt = kMinimalEmitterTypeAt + 140;

TEST(ParticleFile, MinimalFileFromTheWriterLoads) {
    const Bytes b = Written("minimal");
    // Confirms the offsets that the patching tests rely on: 159 for the maximum, 189 for the
    // emitter type, 329 for the affector count, and 333 bytes in all.
    ASSERT_EQ(b.size(), kMinimalAffectorCountAt + 4);
    CParticleSystem* ps = Read(b);
    ASSERT_NE(ps, nullptr);
    ASSERT_EQ(ps->GetEmitterCount(), 1);
    EXPECT_STREQ(ps->GetEmitter(0)->name, "Spout");
    EXPECT_EQ(ps->GetAffectorCount(), 0);
    EXPECT_EQ(ps->GetMaxParticles(), 100);
    EXPECT_EQ(ps->GetNumParticles(), 0);
    EXPECT_TRUE(ps->firstTick);
    EXPECT_EQ(ps->id, 7u);
    // A second load replaces the shared buffer's bytes; the first system is not touched.
    delete Read(Written("fountain"));
    EXPECT_STREQ(ps->GetEmitter(0)->name, "Spout");
    delete ps;
}

// The file holds one affector of each type in type order, so an index is also a type number. That
// is what makes the casts further down valid, once the loop has checked it.
TEST(ParticleFile, AllTwentyNineAffectorsLoadAndSaveTheWritersBytes) {
    const Bytes b = Written("affectors");
    CParticleSystem* ps = Read(b);
    ASSERT_NE(ps, nullptr) << afftest::kNotWired;
    ASSERT_EQ(ps->GetAffectorCount(), PARTICLE_AFFECTOR_TYPE_COUNT);
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        CParticleAffector* a = ps->GetAffector(t);
        EXPECT_EQ(a->GetType(), t);
        EXPECT_EQ(std::string(a->GetName()), std::string(GetParticleAffectorTypeName(t)) + "File");
        // The counter is raised before it is used: with 10 stored, type 0 gets id 11 and type 28
        // gets 39.
        EXPECT_EQ(a->id, 11 + t);  // numbered on from the stored counter 10
        // The expected pattern repeats every three types: 1, 4, 7 and so on start at 0.5 and are
        // not hidden, while the others start at 0 and are hidden.
        EXPECT_EQ(a->GetStartTime(), t % 3 == 1 ? 0.5f : 0.0f);
        EXPECT_EQ(a->bHiddenEd, t % 3 != 1);
    }
    // 10 stored plus 29 loaded.
    EXPECT_EQ(ps->affectorCounter, 39u);
    EXPECT_EQ(ps->emitterCounter, 5u);
    // A few fields read back by name, in the writer's values.
    EXPECT_EQ(static_cast<CPlaneSinkAffector*>(ps->GetAffector(2))->direction, vector3(0, -1, 0));
    EXPECT_FALSE(static_cast<CBoxSinkAffector*>(ps->GetAffector(3))->killInside);
    EXPECT_EQ(static_cast<CBoxSinkAffector*>(ps->GetAffector(3))->size, vector3(200, 300, 400));
    EXPECT_EQ(static_cast<CRectangleBounceAffector*>(ps->GetAffector(6))->rectSize,
              vector2(12, 14));
    EXPECT_EQ(static_cast<CJetAffector*>(ps->GetAffector(22))->maxRadius, 35.0f);
    EXPECT_EQ(static_cast<CJetAffector*>(ps->GetAffector(22))->randomSpace, 3);
    EXPECT_EQ(static_cast<CDampVelocityAffector*>(ps->GetAffector(25))->lowCutoffSquared, 25.0f);
    EXPECT_EQ(static_cast<CSpeedLimitAffector*>(ps->GetAffector(14))->maxSpeed, 10.0f);
    EXPECT_EQ(static_cast<CExplosionAffector*>(ps->GetAffector(28))->age, 1.25f);

    // Saving gives the writer's bytes with both counters moved on by the elements loaded.
    EXPECT_EQ(Saved(*ps, "FXTEST 1"), Written("affectors", "--resaved"));
    delete ps;
}

TEST(ParticleFile, SystemBuiltInCodeRoundTripsThroughSave) {
    CParticleSystem ps;
    ps.Initialize();
    ps.SetMaxParticles(64, true);
    ASSERT_NE(ps.AddEmitter(PARTICLE_EMITTER_POINT), nullptr);
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        CParticleAffector* a = ps.AddAffector(t);
        ASSERT_NE(a, nullptr) << afftest::kNotWired;
        // A different start time for each type, from 0 to 3.5, makes swapped entries visible.
        // Multiples of 0.125 are exact in a float.
        a->SetStartTime(0.125f * t);
        a->SetRepeatDelay(0.5f);
    }
    ps.ScaleParticleSystem(1.5f);  // moves most lengths off their defaults
    const Bytes b = Saved(ps, "FROM CODE");
    CParticleSystem* back = Read(b);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetAffectorCount(), PARTICLE_AFFECTOR_TYPE_COUNT);
    // Adding the affectors brought the counter to 29, which was saved, and loading added another
    // 29. The emitter counter goes from 1 to 2 in the same way.
    EXPECT_EQ(back->affectorCounter, 2u * PARTICLE_AFFECTOR_TYPE_COUNT);
    EXPECT_EQ(back->emitterCounter, 2u);
    // Affectors are compared one at a time, since whole files would differ in the counters. Each
    // side is saved into its own fresh buffer, and the type number is printed on a mismatch.
    for (int t = 0; t < PARTICLE_AFFECTOR_TYPE_COUNT; ++t) {
        CStoreBuffer x, y;
        ps.GetAffector(t)->Save(x);
        back->GetAffector(t)->Save(y);
        EXPECT_EQ(Bytes(x.data, x.data + x.length), Bytes(y.data, y.data + y.length)) << t;
    }
    delete back;
}

TEST(ParticleFile, BadFilesGiveNull) {
    const Bytes good = Written("minimal");
    struct Case {
        const char* what;
        size_t at;
        int value;
    } patches[] = {
        {"max particles 0", kMinimalMaxAt, 0},
        {"max particles -5", kMinimalMaxAt, -5},
        {"emitter type 7", kMinimalEmitterTypeAt, 7},
        {"emitter type -1", kMinimalEmitterTypeAt, -1},
    };
    for (const Case& c : patches) {
        // Every case starts from a fresh copy, so exactly one value is wrong and the null result
        // can be traced to it.
        Bytes b = good;
        PutLong(b, c.at, c.value);
        EXPECT_EQ(Read(b), nullptr) << c.what;
    }
    // One affector of a type out of range, negative numbers alike.
    for (int type : {29, -1, -2147483647 - 1}) {
        Bytes b = good;
        // The count at the end of the file goes from 0 to 1, and the type number is appended as
        // the start of that entry. The zeros after it keep the data from ending right behind the
        // type. Type 29 is the first number past the valid range 0 to 28.
        PutLong(b, kMinimalAffectorCountAt, 1);
        const unsigned char* t = reinterpret_cast<const unsigned char*>(&type);
        b.insert(b.end(), t, t + 4);
        b.insert(b.end(), 40, 0);
        EXPECT_EQ(Read(b), nullptr) << type;
    }
    // An empty vector passes length 0, and its data pointer may be null.
    EXPECT_EQ(Read(Bytes()), nullptr);
    EXPECT_EQ(Read(Bytes{'P', 'S', 'Y', 'S'}), nullptr);        // header never ends
    EXPECT_EQ(Read(Bytes{'P', 'S', 'Y', 'S', '\n'}), nullptr);  // nothing behind it
}

TEST(ParticleFile, TruncationAnywhereGivesNull) {
    const Bytes b = Written("affectors");
    // Guards the loop below, which would pass without testing anything if the writer had returned
    // no data.
    ASSERT_GT(b.size(), 2000u);
    // Tries each length from 0 to one byte short of the whole file. The full length is left out
    // because that file loads.
    for (size_t cut = 0; cut < b.size(); ++cut) {
        Bytes part(b.begin(), b.begin() + static_cast<long>(cut));
        CParticleSystem* ps = Read(part);
        EXPECT_EQ(ps, nullptr) << "cut at " << cut;
        // Deleting null does nothing; this matters only when a cut file was wrongly accepted.
        delete ps;
    }
}

TEST(ParticleFile, HeaderLimits) {
    CParticleSystem ps;
    ps.SetMaxParticles(10, true);
    CStoreBuffer out;
    // The longest header is 511 characters, which with its newline fills 512 bytes.
    EXPECT_FALSE(psysfile::Write(ps, out, std::string(512, 'h').c_str()));
    // The first newline ends the header when a file is read, so one inside the text would make the
    // rest of it look like data.
    EXPECT_FALSE(psysfile::Write(ps, out, "two\nlines"));
    const Bytes b = Saved(ps, std::string(511, 'h').c_str());
    // The header fills indexes 0 to 510, so its newline sits at 511.
    ASSERT_EQ(b[511], '\n');
    CParticleSystem* back = Read(b);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetMaxParticles(), 10);
    delete back;
}

TEST(ParticleFile, SaveAndLoadThroughTheFileSystem) {
    CParticleSystem ps;
    ps.SetMaxParticles(20, true);
    ps.AddEmitter(PARTICLE_EMITTER_POINT);
    ps.AddAffector(PARTICLE_AFFECTOR_VORTEX);
    testsupport::TempDir dir("fx_affectors");
    const std::string path = dir / "saved.psys";
    ASSERT_TRUE(psysfile::Save(ps, path.c_str(), "SAVED"));
    CParticleSystem* back = psysfile::Load(path.c_str());
    ASSERT_NE(back, nullptr) << afftest::kNotWired;
    EXPECT_EQ(back->GetEmitterCount(), 1);
    EXPECT_EQ(back->GetAffectorCount(), 1);
    delete back;
    // A missing file and a null path are both reported as null, the same as bad content.
    EXPECT_EQ(psysfile::Load((dir / "no_such_file.psys").c_str()), nullptr);
    EXPECT_EQ(psysfile::Load(nullptr), nullptr);
}

// Sparks thrown up under gravity bounce on a floor at y = -20, fade and are drawn.
TEST(ParticleFile, FountainTicksAndDraws) {
    // A fixed seed for the drand48 family makes the random part repeat from run to run.
    srand48(21);
    CParticleSystem* ps = Read(Written("fountain"));
    ASSERT_NE(ps, nullptr) << afftest::kNotWired;
    ASSERT_EQ(ps->GetAffectorCount(), 4);
    EXPECT_STREQ(ps->material.layers[0].textureName, "spark.pvr");

    ps->scaledRight = vector3(1, 0, 0);
    ps->scaledUp = vector3(0, 1, 0);

    int nearFloor = 0;
    float lowest = 0;
    // 150 steps of 1/60 second simulate 2.5 seconds, and the height check covers each step rather
    // than just the final state.
    for (int frame = 0; frame < 150; ++frame) {
        ps->Tick(1.0f / 60.0f);
        for (int i = 0; i < ps->GetNumParticles(); ++i) {
            const float y = ps->GetParticles()[i].position.y;
            lowest = std::min(lowest, y);
            // Counts sightings, not particles: one that stays below -15 for ten frames adds ten.
            if (y < -15) ++nearFloor;
        }
    }
    ASSERT_GT(ps->GetNumParticles(), 100);
    // Without this, the floor check would also pass if no particle had ever fallen that far.
    EXPECT_GT(nearFloor, 0);
    // The small margin allows for float rounding at the plane.
    EXPECT_GE(lowest, -20.0f - 1e-3f);  // the floor held every particle
    float minAlpha = 1;
    for (int i = 0; i < ps->GetNumParticles(); ++i)
        minAlpha = std::min(minAlpha, ps->GetParticles()[i].color.a);
    // Starting from 1, the minimum drops below one half only if some live particle has faded.
    EXPECT_LT(minAlpha, 0.5f);

    // One quad is expected for each live particle. The -1 for a wrong number of commands fails
    // here too, as the count is known to be above 100.
    EXPECT_EQ(DrawnQuads(*ps), ps->GetNumParticles());
    delete ps;
}

}  // namespace

namespace {

// Takes each stock system through the whole path: built and saved to disk, loaded back, run for
// one second and drawn. The files must be saved before the loop, which finds them by the names
// that StockSystemFileName gives.
TEST(StockSystems, EveryGameFileIsBuiltSavedLoadedAndRuns) {
    srand48(8);
    testsupport::TempDir dir("fx_affectors_stock");
    ASSERT_FALSE(dir.path().empty());
    ASSERT_TRUE(psysfile::SaveStockSystems(dir.path().c_str()));
    // Valid kinds run from 0 to 5, so 6 and -1 are the nearest numbers outside on either side.
    EXPECT_EQ(psysfile::StockSystemFileName(6), nullptr);
    EXPECT_EQ(psysfile::StockSystemFileName(-1), nullptr);
    CParticleSystem unused;
    EXPECT_FALSE(psysfile::BuildStockSystem(6, unused));
    for (int kind = 0; kind < psysfile::kStockSystemCount; ++kind) {
        const std::string path = dir / psysfile::StockSystemFileName(kind);
        // Adds the file's path to any failure message from this pass of the loop.
        SCOPED_TRACE(path);
        CParticleSystem* ps = psysfile::Load(path.c_str());
        ASSERT_NE(ps, nullptr) << afftest::kNotWired;
        EXPECT_EQ(ps->GetEmitterCount(), 1);
        EXPECT_EQ(ps->GetAffectorCount(), 6);
        const std::string tex = ps->material.layers[0].textureName;
        EXPECT_EQ(tex.substr(tex.size() - 4), ".pvr");
        for (int frame = 0; frame < 60; ++frame) ps->Tick(1.0f / 60.0f);
        // Makes sure the draw check below has particles to count.
        EXPECT_GT(ps->GetNumParticles(), 5);
        ps->scaledRight = vector3(1, 0, 0);
        ps->scaledUp = vector3(0, 1, 0);
        EXPECT_EQ(DrawnQuads(*ps), ps->GetNumParticles());
        delete ps;
    }
}

}  // namespace
