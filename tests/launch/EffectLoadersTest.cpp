// The game manager's effect-file loaders over the generated effect files and the launch's
// search paths.
#include <memory>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXSystemObject.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

using launchtest::AssetDir;

class EffectLoadersTest : public launchtest::LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        const std::string assets = AssetDir();
        if (assets.empty()) GTEST_SKIP() << "generated assets not found";
        UseAssets(assets);
        NewManager();
    }
};

TEST_F(EffectLoadersTest, LoadsEffectsByNameThroughTheSearchPaths) {
    std::unique_ptr<CFXSystemObject> explosion(manager_->LoadFXSystem("explo1.fx"));
    ASSERT_NE(explosion, nullptr);
    std::unique_ptr<CParticleSystem> smoke(manager_->LoadParticleSystem("smoke_missile.psys"));
    ASSERT_NE(smoke, nullptr);
    // The second load replaced the buffer's bytes; the first object keeps playing.
    explosion->Play();
    for (int i = 0; i < 30; ++i) explosion->Tick(launchtest::kFrame);
    EXPECT_TRUE(explosion->IsPlaying());
}

TEST_F(EffectLoadersTest, AMissingOrWrongFileGivesNull) {
    EXPECT_EQ(manager_->LoadFXSystem("no_such_effect.fx"), nullptr);
    EXPECT_EQ(g_StoreBuf.length, 0);
    // A particle-system file is not an effect-system record, and the other way round.
    EXPECT_EQ(manager_->LoadFXSystem("smoke_missile.psys"), nullptr);
    EXPECT_EQ(manager_->LoadParticleSystem("explo1.fx"), nullptr);
}

}  // namespace
