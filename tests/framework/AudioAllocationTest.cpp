// Sounds by name in the steady-state frame: once a name has been played, playing it again (once
// or looped), pausing, resuming and stopping it allocate nothing, silent (as the game's tests
// run) and with a mixing device. Every allocation of the process goes through the counting
// operator new of bench/CountingAllocator.h.
#include <cstdio>
#include <string>

#include "bench/CountingAllocator.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/support/AssetDir.h"

namespace fwtest {
namespace {

// The parameter: a mixing device (SDL's dummy driver) or silent mode.
class AudioAllocationTest : public FrameworkTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        assets_ = testsupport::GeneratedAssetDir("sounds/nl_laser_gun.wav");
        if (assets_.empty()) GTEST_SKIP() << "generated assets not found";
        manager_->soundExtension = ".wav";
        // The game's own sounds, found the way the game finds them.
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->purge();
        files->setDefaultResourceRootPath(assets_);
        files->addSearchPath("sounds");
        audio_->setSilent(!GetParam());
        audio_->clearCallLog();
    }
    void TearDown() override {
        audio_->setSilent(true);
        eng::FileUtils::getInstance()->purge();
        FrameworkTest::TearDown();
    }

    eng::AudioEngine* audio_ = eng::AudioEngine::getInstance();
    std::string assets_;
};

TEST_P(AudioAllocationTest, PlayingAndStoppingANamePlayedBeforeAllocateNothing) {
    ASSERT_EQ(audio_->hasDevice(), GetParam());
    // The first name is longer than a std::string holds inside itself: a copy of it would
    // show.
    long before = benchalloc::Count();
    const int warmShot = manager_->PlayAudio("nl_bonusweapon_explo", false, 1.0f, false);
    const int warmLoop = manager_->PlayAudio("nl_laser_gun", true, 1.0f, false);
    manager_->PauseAudio(warmLoop);
    manager_->ResumeAudio(warmLoop);
    manager_->StopAudio(warmLoop);
    manager_->StopAudio(warmShot);
    const long warmUp = benchalloc::Count() - before;
    // The count is live: a search of the folders builds its candidate paths.
    before = benchalloc::Count();
    EXPECT_FALSE(eng::FileUtils::getInstance()->fullPathForFilename("nl_fire.wav").empty());
    EXPECT_GT(benchalloc::Count() - before, 0);
    ASSERT_EQ(audio_->getCallLog().size(), 6u);
    EXPECT_TRUE(audio_->getCallLog()[0].found);
    EXPECT_EQ(audio_->getCallLog()[0].path, assets_ + "/sounds/nl_bonusweapon_explo.wav");

    // 6 calls each: 6000 calls go past the log's bound, so it drops its older half too.
    const int rounds = 1000;
    int last = warmLoop;
    bool loopsAudible = true;
    before = benchalloc::Count();
    for (int i = 0; i < rounds; ++i) {
        const int shot = manager_->PlayAudio("nl_bonusweapon_explo", false, 1.0f, false);
        const int loop = manager_->PlayAudio("nl_laser_gun", true, 1.0f, false);
        loopsAudible = loopsAudible && audio_->isEffectActive(static_cast<unsigned>(loop));
        manager_->PauseAudio(loop);
        manager_->ResumeAudio(loop);
        manager_->StopAudio(loop);
        manager_->StopAudio(shot);
        if (shot != last + 1 || loop != shot + 1) ADD_FAILURE() << "ids out of order at " << i;
        last = loop;
    }
    const long warm = benchalloc::Count() - before;
    std::printf(
        "allocations: %ld for the first plays of two names (none once they are kept from "
        "an earlier run), %ld over %d warm rounds\n",
        warmUp, warm, rounds);
    EXPECT_EQ(warm, 0);

    EXPECT_TRUE(loopsAudible);
    EXPECT_FALSE(audio_->isEffectActive(static_cast<unsigned>(last)));
    const auto& log = audio_->getCallLog();
    ASSERT_FALSE(log.empty());
    EXPECT_LT(log.size(), 4096u);
    const eng::AudioEngine::Call& loopPlay = log[log.size() - 5];
    EXPECT_EQ(loopPlay.name, "playEffect");
    EXPECT_EQ(loopPlay.path, assets_ + "/sounds/nl_laser_gun.wav");
    EXPECT_TRUE(loopPlay.found);
    EXPECT_TRUE(loopPlay.flag);
    EXPECT_EQ(static_cast<int>(loopPlay.id), last);
    EXPECT_EQ(log.back().name, "stopEffect");
    EXPECT_EQ(static_cast<int>(log.back().id), last - 1);
}

INSTANTIATE_TEST_SUITE_P(DeviceAndSilent, AudioAllocationTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithADevice" : "Silent";
                         });

}  // namespace
}  // namespace fwtest
