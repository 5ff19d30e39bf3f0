// A count below zero in any record of an effect or particle-system file is damage: the load
// is refused, where it used to read as "none" and give an empty effect. The files are what
// Save writes for small objects; their counts come last, so each sits at a known offset
// from the end, and it is patched there.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/file/ParticleSystemFile.h"
#include "fx/system/EffectFileLoader.h"
#include "fx/system/FXSystemObject.h"
#include "tests/fx_system/FXTestSupport.h"
#include "tests/support/AssetDir.h"

namespace {

std::vector<unsigned char> Saved(CWorldObject& object) {
    CStoreBuffer b;
    EXPECT_TRUE(b.StoreStringLine("negative counts") && object.Save(b));
    return std::vector<unsigned char>(b.data, b.data + b.length);
}

// The bytes with the little-endian int `fromEnd` bytes before the end set to `value`.
std::vector<unsigned char> WithCount(std::vector<unsigned char> bytes, int fromEnd, int value) {
    const unsigned v = static_cast<unsigned>(value);
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - fromEnd + i] = static_cast<unsigned char>(v >> (8 * i));
    return bytes;
}

bool EffectLoads(const std::vector<unsigned char>& bytes) {
    CFXSystemObject* fx = LoadFXSystemBytes(bytes.data(), static_cast<int>(bytes.size()));
    delete fx;
    return fx != nullptr;
}

bool ParticleSystemLoads(const std::vector<unsigned char>& bytes) {
    CParticleSystem* ps = psysfile::ReadBytes(bytes.data(), static_cast<int>(bytes.size()));
    delete ps;
    return ps != nullptr;
}

TEST(FXNegativeCounts, AreRefusedInEveryRecordOfAnEffect) {
    // One stage holding one particle system with no emitters and no affectors, and no
    // stage affectors: the file ends with the system's emitter count, its affector count
    // and the stage's affector count. With no stages it ends with the stage count.
    fxtest::OneStage one;
    one.Add(vector3());
    const std::vector<unsigned char> withStage = Saved(one.system);
    CFXSystemObject empty;
    const std::vector<unsigned char> noStages = Saved(empty);
    struct Case {
        const std::vector<unsigned char>* file;
        int fromEnd;
        const char* count;
    } cases[] = {
        {&noStages, 4, "stages of the effect"},
        {&withStage, 4, "affectors of the stage"},
        {&withStage, 8, "affectors of the stage's particle system"},
        {&withStage, 12, "emitters of the stage's particle system"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(EffectLoads(*c.file)) << c.count;
        EXPECT_TRUE(EffectLoads(WithCount(*c.file, c.fromEnd, 0))) << c.count;
        for (int negative : {-1, -2, -65536, static_cast<int>(0x80000000u)})
            EXPECT_FALSE(EffectLoads(WithCount(*c.file, c.fromEnd, negative)))
                << c.count << " = " << negative;
    }
}

TEST(FXNegativeCounts, AreRefusedInAParticleSystemFile) {
    CParticleSystem ps;
    ASSERT_TRUE(ps.SetMaxParticles(8, true));
    CStoreBuffer b;
    ASSERT_TRUE(psysfile::Write(ps, b, "negative counts"));
    const std::vector<unsigned char> file(b.data, b.data + b.length);
    ASSERT_TRUE(ParticleSystemLoads(file));
    for (int fromEnd : {4, 8}) {  // the affector count, then the emitter count
        EXPECT_TRUE(ParticleSystemLoads(WithCount(file, fromEnd, 0))) << fromEnd;
        EXPECT_FALSE(ParticleSystemLoads(WithCount(file, fromEnd, -1))) << fromEnd;
    }
}

TEST(FXNegativeCounts, AGeneratedEffectCutShortAndEndingInMinusOneIsRefused) {
    // The first 127 bytes of the generated explosion reach its first stage count; -1 there
    // used to load as an effect with no stages.
    const std::string dir = testsupport::GeneratedAssetDir("fx/explo1.fx");
    if (dir.empty()) GTEST_SKIP() << "the generated effect files are not built";
    std::ifstream in(dir + "/fx/explo1.fx", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 131u);
    bytes.resize(127);
    bytes.insert(bytes.end(), {0xff, 0xff, 0xff, 0xff});
    EXPECT_FALSE(EffectLoads(bytes));
}

}  // namespace
