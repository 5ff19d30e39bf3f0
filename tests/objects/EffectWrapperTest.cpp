// Effect wrappers in the running game: every kind loads its effect from the game's own assets
// and draws it where the wrapper is; an explosion follows its wrapper, ends when it has played
// out and goes back to its pool; reuse, persistence, disabling, unknown kinds and failed loads.
#include <gtest/gtest.h>

#include <string>

#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemObject.h"
#include "fx/system/FXSystemStage.h"
#include "platform/files/FileUtils.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace objtest {
namespace {

class EffectWrapperTest : public ObjectsTest {
  protected:
    FXObjectWrapper* Make(int kind, float x, float y) {
        FXObjectWrapper* fx = play_->CreateFXObjectWrapper(kind, 13);
        if (fx) fx->SetPosition(x, y, true);
        return fx;
    }
    bool InLive(FXObjectWrapper* fx) { return play_->liveFXWrappers.Find(fx) != nullptr; }
    bool InFree(FXObjectWrapper* fx) { return play_->freeFXWrappers.Find(fx) != nullptr; }
};

// All 48 kinds: the effect object of the kind's class is there (none fell back to a missing
// file), and a few frames after it was placed at the centre it lights pixels around the
// centre and nowhere else.
TEST_F(EffectWrapperTest, EveryKindLoadsItsEffectAndDrawsItWherePlaced) {
    HideBackground();
    srand48(3);
    for (int kind = 0; kind < kinds::kFXKindCount; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Step();
        const FramePixels before;
        FXObjectWrapper* fx = Make(kind, 384, 512);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->IsParticleSystem(), kind <= 5);
        if (kind <= 5) {
            EXPECT_NE(fx->particleSystem, nullptr);
            EXPECT_EQ(fx->fxSystem, nullptr);
        } else {
            EXPECT_EQ(fx->particleSystem, nullptr);
            ASSERT_NE(fx->fxSystem, nullptr);
            EXPECT_TRUE(fx->fxSystem->IsPlaying());
        }
        fx->persistent = true;  // bursts stay until looked at
        Step(8);
        const FramePixels after;
        ASSERT_TRUE(after.Valid());
        const LitCount lit = CountLit(before, after, 384, 512, 300);
        EXPECT_GT(lit.near, 10);
        EXPECT_EQ(lit.far, 0);
        fx->MoveToTrash();
    }
    EXPECT_TRUE(play_->liveFXWrappers.IsEmpty());
    EXPECT_EQ(Count(play_->freeFXWrappers), kinds::kFXKindCount);
}

TEST_F(EffectWrapperTest, OneExplosionAndOneParticleEffectShowWhereTheyWerePlaced) {
    HideBackground();
    Step();
    const FramePixels before;
    FXObjectWrapper* explosion = Make(6, 200, 300);
    ASSERT_NE(explosion, nullptr);
    ParticleEffect* fireball = play_->CreateParticleEffect(kinds::kParticleFireball, 5);
    ASSERT_NE(fireball, nullptr);
    fireball->SetPosition(560, 760, true);
    Step(6);
    const FramePixels after;
    ASSERT_TRUE(after.Valid());
    const LitCount atExplosion = CountLit(before, after, 200, 300, 150);
    const LitCount atFireball = CountLit(before, after, 560, 760, 120);
    EXPECT_GT(atExplosion.near, 100);
    EXPECT_GT(atFireball.near, 50);
    // Nothing is lit away from the two: what lies outside one circle lies inside the other.
    EXPECT_EQ(atExplosion.far, atFireball.near);
    EXPECT_EQ(atFireball.far, atExplosion.near);
    // Hot colours at the centre of the explosion: bright, red at least as strong as blue.
    const unsigned char* centre = after.At(200, 300);
    EXPECT_GT(centre[0], 200);
    EXPECT_GE(centre[0], centre[2]);
}

TEST_F(EffectWrapperTest, AnExplosionFollowsItsWrapperEndsWhenPlayedOutAndIsReused) {
    FXObjectWrapper* fx = Make(6, 200, 300);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->fxSystem, nullptr);
    CFXSystemObject* effect = fx->fxSystem;
    Step();
    EXPECT_FLOAT_EQ(effect->position.x, 200);
    EXPECT_FLOAT_EQ(effect->position.y, 300);
    fx->SetPosition(500, 640, true);
    Step();
    EXPECT_FLOAT_EQ(effect->position.x, 500);
    EXPECT_FLOAT_EQ(effect->position.y, 640);
    EXPECT_FLOAT_EQ(effect->position.z, 0);

    const int frames = StepUntil([&] { return !InLive(fx); }, 600);
    EXPECT_GT(frames, 20);  // it played a while
    ASSERT_NE(frames, -1);
    EXPECT_TRUE(InFree(fx));
    EXPECT_TRUE(fx->trashed);
    EXPECT_EQ(fx->getParent(), nullptr);

    // The next explosion of that kind is the same wrapper with the same effect, playing from
    // its first stage at once; another kind gets a wrapper of its own.
    const int made = play_->pooledObjectsCreated;
    FXObjectWrapper* again = Make(6, 10, 20);
    EXPECT_EQ(again, fx);
    EXPECT_EQ(again->fxSystem, effect);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(again->getParent(), play_);
    EXPECT_EQ(play_->pooledObjectsCreated, made);
    again->MoveToTrash();
    FXObjectWrapper* other = Make(8, 0, 0);
    EXPECT_NE(other, fx);
    EXPECT_EQ(play_->pooledObjectsCreated, made + 1);
}

TEST_F(EffectWrapperTest, KindsThirtyOneAndFortyShareAFileButNotAPool) {
    FXObjectWrapper* a = Make(31, 0, 0);
    FXObjectWrapper* b = Make(40, 0, 0);
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(FXObjectWrapper::GetEffectFileName(31), FXObjectWrapper::GetEffectFileName(40));
    EXPECT_NE(a->fxSystem, b->fxSystem);
    a->MoveToTrash();
    b->MoveToTrash();
    EXPECT_EQ(Make(40, 0, 0), b);
    EXPECT_EQ(Make(31, 0, 0), a);
}

TEST_F(EffectWrapperTest, APersistentWrapperOutlivesItsEffectAndShowsNothingUntilPlayed) {
    HideBackground();
    FXObjectWrapper* fx = Make(6, 384, 512);
    ASSERT_NE(fx->fxSystem, nullptr);
    fx->persistent = true;
    Step(5);
    fx->Stop(true);
    Step(120);
    EXPECT_TRUE(InLive(fx));
    EXPECT_FALSE(fx->fxSystem->IsPlaying());
    const FramePixels stopped;
    fx->MoveToTrash();
    Step();
    const FramePixels empty;
    EXPECT_EQ(CountLit(empty, stopped, 384, 512, 400).near, 0);  // the same as no wrapper

    FXObjectWrapper* again = Make(6, 384, 512);
    again->persistent = true;
    again->Stop(true);
    again->Play();
    EXPECT_TRUE(again->fxSystem->IsPlaying());
}

TEST_F(EffectWrapperTest, ADisabledWrapperIsFrozenAndUndrawnUntilEnabledAgain) {
    HideBackground();
    FXObjectWrapper* smoke = Make(kinds::kFXSmokeMissile, 384, 512);
    ASSERT_NE(smoke->particleSystem, nullptr);
    Step(10);
    const int particles = smoke->particleSystem->GetNumParticles();
    const float time = smoke->particleSystem->totalTime;
    ASSERT_GT(particles, 0);
    const FramePixels enabled;
    smoke->enabled = false;
    smoke->SetPosition(100, 100, true);
    Step(20);
    EXPECT_EQ(smoke->particleSystem->GetNumParticles(), particles);
    EXPECT_FLOAT_EQ(smoke->particleSystem->totalTime, time);
    EXPECT_FLOAT_EQ(smoke->particleSystem->position.x, 384);  // kept where it was
    EXPECT_TRUE(InLive(smoke));
    const FramePixels disabled;
    EXPECT_EQ(CountLit(disabled, enabled, 384, 512, 200).far, 0);
    EXPECT_GT(CountLit(disabled, enabled, 384, 512, 200).near, 10);  // gone from the frame
    smoke->enabled = true;
    Step();
    EXPECT_GT(smoke->particleSystem->totalTime, time);
    EXPECT_FLOAT_EQ(smoke->particleSystem->position.x, 100);
}

TEST_F(EffectWrapperTest, AnUnknownKindGivesAnEmptyWrapperThatEndsAtOnce) {
    testing::internal::CaptureStderr();
    FXObjectWrapper* high = Make(kinds::kFXKindCount, 5, 5);
    FXObjectWrapper* low = Make(-1, 5, 5);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(high && low);
    EXPECT_NE(err.find("48"), std::string::npos);
    EXPECT_NE(err.find("-1"), std::string::npos);
    EXPECT_EQ(FXObjectWrapper::GetEffectFileName(48), nullptr);
    EXPECT_EQ(high->fxSystem, nullptr);
    EXPECT_EQ(high->particleSystem, nullptr);
    high->persistent = true;
    Step();
    EXPECT_FALSE(InLive(high));
    EXPECT_FALSE(InLive(low));
    EXPECT_TRUE(InFree(high));
}

TEST_F(EffectWrapperTest, AFailedLoadLeavesAnEmptyWrapperThatLivesOn) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->setSearchPaths({});
    files->purge();
    FXObjectWrapper* fx = Make(9, 10, 10);
    FXObjectWrapper* smoke = Make(3, 10, 10);
    files->setSearchPaths(paths);
    ASSERT_TRUE(fx && smoke);
    EXPECT_EQ(fx->fxSystem, nullptr);
    EXPECT_EQ(smoke->particleSystem, nullptr);
    fx->Restart(true);  // no effect: nothing to do
    fx->Play();
    fx->Stop(false);
    fx->SetObjectSpaceRotation(30);
    Step(30);
    EXPECT_TRUE(InLive(fx));
    EXPECT_TRUE(InLive(smoke));
}

// The play layer's view basis reaches the effects every frame; the electro line's two jets
// are a quarter as high as they are wide, the boss beam's are not.
TEST_F(EffectWrapperTest, EffectsFaceThePlayLayersViewBasis) {
    const float basis[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) play_->fxViewMatrix[r][c] = basis[r][c];
    FXObjectWrapper* smoke = Make(kinds::kFXSmokeMissile, 100, 100);
    FXObjectWrapper* line = Make(43, 300, 300);
    FXObjectWrapper* beam = Make(44, 300, 300);
    ASSERT_TRUE(smoke->particleSystem && line->fxSystem && beam->fxSystem);
    Step();
    CParticleSystem* ps = smoke->particleSystem;
    EXPECT_FLOAT_EQ(ps->cameraRight.y, 1);
    EXPECT_FLOAT_EQ(ps->cameraUp.x, -1);
    EXPECT_FLOAT_EQ(ps->cameraView.z, -1);
    EXPECT_FLOAT_EQ(ps->scaledRight.y, ps->particleSizeScaleX);
    EXPECT_FLOAT_EQ(ps->scaledUp.x, -ps->particleSizeScaleY);
    EXPECT_FLOAT_EQ(line->fxSystem->cameraRight.y, 1);
    EXPECT_FLOAT_EQ(line->fxSystem->cameraUp.x, -1);
    EXPECT_FLOAT_EQ(line->fxSystem->cameraView.z, -1);

    auto jetRatio = [](CFXSystemObject* fx, const char* name) {
        CFXSystemStage* stage = fx->GetStage(0);
        for (int i = 0; i < stage->GetObjectCount(); ++i) {
            CFXStageObject* o = stage->GetObject(i);
            if (std::string(o->Name) == name && o->GetParticleSystem())
                return o->GetParticleSystem()->particleSizeScaleY /
                       o->GetParticleSystem()->particleSizeScaleX;
        }
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(jetRatio(line->fxSystem, "up"), 0.25f);
    EXPECT_FLOAT_EQ(jetRatio(line->fxSystem, "down"), 0.25f);
    EXPECT_FLOAT_EQ(jetRatio(beam->fxSystem, "up"), 1.0f);
    EXPECT_FLOAT_EQ(jetRatio(beam->fxSystem, "down"), 1.0f);
}

}  // namespace
}  // namespace objtest
