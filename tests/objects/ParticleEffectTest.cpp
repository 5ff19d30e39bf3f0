// Particle effects in the running game: the two kinds' systems, following a target with an
// offset that may turn with it, ending when stopped and empty, reuse from the per-kind pool by
// the built-once flag, and pausing.
#include <gtest/gtest.h>

#include "platform/base/Scheduler.h"
#include "platform/files/FileUtils.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace objtest {
namespace {

class ParticleEffectTest : public ObjectsTest {
  protected:
    // A target that nothing updates: live, placed by the test.
    GameObject* NewTarget(float x, float y) {
        GameObject* t = GameObject::create();
        t->retain();
        t->Setup(nullptr, kinds::kUpdateNone);
        t->SetPosition(x, y, false);
        targets_.push_back(t);
        return t;
    }
    // The game goes first: its objects may still point at the targets.
    void TearDown() override {
        ObjectsTest::TearDown();
        for (GameObject* t : targets_) t->release();
    }
    std::vector<ParticleSystemQuadWrapper*> Systems(ParticleEffect* e) {
        std::vector<ParticleSystemQuadWrapper*> out;
        for (auto* n = e->systems.head; n; n = n->next) out.push_back(n->value);
        return out;
    }
    std::vector<GameObject*> targets_;
};

TEST_F(ParticleEffectTest, EachKindHasItsSystemsAtTheirOffsetsOnThePlayLayer) {
    ParticleEffect* line = play_->CreateParticleEffect(kinds::kParticleElectroLine, 5);
    ParticleEffect* ball = play_->CreateParticleEffect(kinds::kParticleFireball, 5);
    ASSERT_TRUE(line && ball);
    EXPECT_EQ(line->type, 1);
    EXPECT_EQ(ball->type, 0);
    EXPECT_TRUE(line->precached);
    const auto lineSystems = Systems(line);
    const auto ballSystems = Systems(ball);
    ASSERT_EQ(lineSystems.size(), 3u);  // every particle file of the game loads
    ASSERT_EQ(ballSystems.size(), 2u);
    line->SetPosition(300, 400, true);
    const float offsets[3] = {0, -220, 220};
    for (int i = 0; i < 3; ++i) {
        ParticleSystemQuadWrapper* s = lineSystems[i];
        EXPECT_EQ(s->getPositionType(), eng::ParticleSystemQuad::PositionType::GROUPED);
        EXPECT_FLOAT_EQ(s->offset.x, offsets[i]);
        EXPECT_FLOAT_EQ(s->getPosition().x, 300 + offsets[i]);
        EXPECT_FLOAT_EQ(s->getPosition().y, 400);
        EXPECT_EQ(s->getParent(), play_);
        EXPECT_EQ(s->getLocalZOrder(), 5 + i);
    }
    for (ParticleSystemQuadWrapper* s : ballSystems)
        EXPECT_EQ(s->getPositionType(), eng::ParticleSystemQuad::PositionType::RELATIVE);
    Step(10);
    for (ParticleSystemQuadWrapper* s : lineSystems) EXPECT_GT(s->getParticleCount(), 0);
}

TEST_F(ParticleEffectTest, FollowsItsTargetAndTurnsTheOffsetWithIt) {
    // An effect of its own (not pooled, not scheduled), stepped by hand.
    ParticleEffect* e = ParticleEffect::create();
    e->retain();
    e->AddParticleSystem("nl_fireball_r2.plist", false, eng::Vec2(0, 0));
    e->Setup(play_, 0, "nl_fireball_r1.plist", false, nullptr, eng::Vec2(40, 50),
             kinds::kUpdateNone, 5);
    ASSERT_EQ(Systems(e).size(), 2u);
    // Without a target it stays at the offset it was set up with.
    EXPECT_TRUE(e->Tick(kFrame));
    EXPECT_FLOAT_EQ(e->GetPositionX(), 40);
    EXPECT_FLOAT_EQ(e->GetPositionY(), 50);
    EXPECT_FLOAT_EQ(Systems(e)[1]->getPosition().x, 40);

    GameObject* target = NewTarget(200, 300);
    e->SetTarget(target);
    e->SetTargetDeltaDist(eng::Vec2(10, 0));
    target->SetPosition(250, 320, false);
    e->Tick(kFrame);
    EXPECT_FLOAT_EQ(e->GetPositionX(), 260);
    EXPECT_FLOAT_EQ(e->GetPositionY(), 320);
    EXPECT_FLOAT_EQ(Systems(e)[0]->getPosition().x, 260);

    // Turned with the target: 90 degrees on the engine's clockwise rotation moves (10, 0) to
    // (0, -10); inverted, to (0, 10).
    target->SetRotation(90);
    e->SetRotatePositionWithTargetRotation(true);
    EXPECT_NEAR(e->GetPositionX(), 250, 1e-4);
    EXPECT_NEAR(e->GetPositionY(), 310, 1e-4);
    e->SetInvertTargetRotation(true);
    EXPECT_NEAR(e->GetPositionX(), 250, 1e-4);
    EXPECT_NEAR(e->GetPositionY(), 330, 1e-4);
    EXPECT_FLOAT_EQ(e->GetRotation(), 0);
    e->SetInheritTargetRotation(true);
    EXPECT_FLOAT_EQ(e->GetRotation(), 90);
    EXPECT_FLOAT_EQ(Systems(e)[1]->getRotation(), 90);

    e->Cleanup();
    EXPECT_EQ(Systems(e)[0]->getParent(), nullptr);
    e->Destroy();
    EXPECT_TRUE(e->systems.IsEmpty());
    e->release();
}

TEST_F(ParticleEffectTest, EndsWhenStoppedAndEmptyAndIsReusedWithoutLoadingAgain) {
    ParticleEffect* e = play_->CreateParticleEffect(kinds::kParticleElectroLine, 5);
    const auto systems = Systems(e);
    Step(5);
    e->Stop(true);
    const int frames = StepUntil(
        [&] { return play_->liveParticleEffects[kinds::kParticleElectroLine].IsEmpty(); }, 600);
    ASSERT_GT(frames, 0);
    for (ParticleSystemQuadWrapper* s : systems) {
        EXPECT_EQ(s->getParticleCount(), 0);  // it ended once nothing was left to show
        EXPECT_EQ(s->getParent(), nullptr);
    }
    const int made = play_->pooledObjectsCreated;
    ParticleEffect* again = play_->CreateParticleEffect(kinds::kParticleElectroLine, 7);
    EXPECT_EQ(again, e);
    EXPECT_EQ(play_->pooledObjectsCreated, made);
    EXPECT_EQ(Systems(again), systems);  // the same three, not three more
    for (ParticleSystemQuadWrapper* s : systems) {
        EXPECT_TRUE(s->isActive());
        EXPECT_EQ(s->getParent(), play_);
        EXPECT_FLOAT_EQ(s->getScale(), 1.0f);
    }
    EXPECT_EQ(systems[2]->getLocalZOrder(), 9);
    Step(3);
    EXPECT_GT(systems[0]->getParticleCount(), 0);
}

// An effect whose particle files all fail to load holds no system, yet it was built: the pool
// takes it again instead of making a new one for every shot.
TEST_F(ParticleEffectTest, AnEffectWithoutSystemsIsReusedByItsBuiltFlag) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    files->setSearchPaths({});
    files->purge();
    ParticleEffect* e = play_->CreateParticleEffect(kinds::kParticleFireball, 5);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->IsPrecached());
    EXPECT_TRUE(e->precached);
    Step();  // nothing to show: it ends at once
    EXPECT_TRUE(play_->liveParticleEffects[kinds::kParticleFireball].IsEmpty());
    const int made = play_->pooledObjectsCreated;
    EXPECT_EQ(play_->CreateParticleEffect(kinds::kParticleFireball, 5), e);
    EXPECT_EQ(play_->pooledObjectsCreated, made);
    files->setSearchPaths(paths);
}

TEST_F(ParticleEffectTest, PausingHoldsTheSystemsWhereTheyAre) {
    ParticleEffect* e = play_->CreateParticleEffect(kinds::kParticleFireball, 5);
    e->SetPosition(300, 300, true);
    Step(10);
    const auto systems = Systems(e);
    eng::Scheduler* scheduler = eng::Director::getInstance().getScheduler();
    e->OnGamePaused(true);
    const int count = systems[0]->getParticleCount();
    const float x = systems[0]->getParticlePosition(0).x;
    Step(10);
    for (ParticleSystemQuadWrapper* s : systems) EXPECT_TRUE(scheduler->isTargetPaused(s));
    EXPECT_EQ(systems[0]->getParticleCount(), count);
    EXPECT_FLOAT_EQ(systems[0]->getParticlePosition(0).x, x);
    e->OnGamePaused(false);
    for (ParticleSystemQuadWrapper* s : systems) EXPECT_FALSE(scheduler->isTargetPaused(s));
}

}  // namespace
}  // namespace objtest
