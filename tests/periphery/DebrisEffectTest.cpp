// The debris effect, driven by the test since nothing in the game creates it: the seeded
// draws in their order, flight, bounces with their speed loss, rest, time to live, the fade
// (kept as a fraction, so a slow one ends too) and the end of the burst; attached particle
// effects, clean-up, and a headless frame that shows the parts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/GameManagerBase.h"
#include "framework/widgets/MySprite.h"
#include "game/objects/ExplodePart.h"
#include "game/objects/ExplodePartsEffect.h"
#include "game/objects/GameKinds.h"
#include "game/objects/ParticleEffect.h"
#include "platform/base/Create.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/Capture.h"
#include "platform/gl/Image.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

namespace peripherytest {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Records what is trashed.
class TrashManager : public GameManagerBase {
  public:
    bool IsGamePaused() override { return false; }
    void MoveToTrash(GameObject* object) override { trashed.push_back(object); }
    void AddCollisionBox(CollisionBox*) override {}
    std::vector<GameObject*> trashed;
};

double Fraction() { return static_cast<double>(lrand48()) / 2147483648.0; }

class DebrisTest : public rendertest::GLTest {
  protected:
    void SetUp() override {
        rendertest::GLTest::SetUp();
        eng::FileUtils::getInstance()->purge();
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(dir_.path());
        std::vector<unsigned char> green(12 * 12 * 4);
        for (std::size_t i = 0; i < green.size(); i += 4) {
            green[i] = 0;
            green[i + 1] = 255;
            green[i + 2] = 0;
            green[i + 3] = 255;
        }
        ASSERT_TRUE(rendertest::writePng(dir_.file("chunk.png"), 12, 12, green));
        parent_ = eng::Node::create();
        parent_->retain();
        effect_ = ExplodePartsEffect::create();
        effect_->retain();
    }
    void TearDown() override {
        effect_->Cleanup();
        effect_->Destroy();
        effect_->release();
        parent_->release();
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        eng::FileUtils::getInstance()->purge();
        rendertest::GLTest::TearDown();
    }
    // Parts of the green chunk, each at its offset.
    void AddParts(const std::vector<eng::Vec2>& offsets) {
        for (const eng::Vec2& offset : offsets)
            ASSERT_NE(effect_->CreateExplodePartWithFileName("chunk.png", offset, false), nullptr);
    }
    ExplodePart* Part(int i) const {
        auto* n = effect_->parts.head;
        while (i-- > 0 && n) n = n->next;
        return n ? n->value : nullptr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance().mainLoop(kFrame);
    }

    testsupport::TempDir dir_;
    TrashManager manager_;
    eng::Node* parent_ = nullptr;
    ExplodePartsEffect* effect_ = nullptr;
};

TEST_F(DebrisTest, DefaultsAndSetters) {
    EXPECT_EQ(effect_->scale, 1.0f);
    EXPECT_EQ(effect_->bounceMin, 1);
    EXPECT_EQ(effect_->bounceMax, 3);
    EXPECT_EQ(effect_->rotationSpeedMin, 50.0f);
    EXPECT_EQ(effect_->rotationSpeedMax, 250.0f);
    EXPECT_EQ(effect_->angleCentre, 90.0f);
    EXPECT_EQ(effect_->angleSpread, 45.0f);
    EXPECT_EQ(effect_->timeToLiveMin, 1.0f);
    EXPECT_EQ(effect_->timeToLiveMax, 2.0f);
    EXPECT_EQ(effect_->bounceSpeedLoss, 0.2f);
    EXPECT_EQ(effect_->fadeSpeed, 0.75f);
    EXPECT_EQ(effect_->gravity, eng::Vec2(0.0f, -2000.0f));
    EXPECT_EQ(effect_->speedMax, 0.0f);
    EXPECT_FALSE(effect_->fadeWhileMoving);
    EXPECT_FALSE(effect_->noFloor);
    EXPECT_TRUE(effect_->parts.IsEmpty());

    // A max below the min is raised to it; spreads lose their sign.
    effect_->SetSpeedRange(300.0f, 100.0f);
    EXPECT_EQ(effect_->speedMin, 300.0f);
    EXPECT_EQ(effect_->speedMax, 300.0f);
    effect_->SetBounceRange(2, 5);
    EXPECT_EQ(effect_->bounceMax, 5);
    effect_->SetBounceRange(4, 1);
    EXPECT_EQ(effect_->bounceMax, 4);
    effect_->SetTimeToLiveRange(0.5f, 2.5f);
    EXPECT_EQ(effect_->timeToLiveMax, 2.5f);
    effect_->SetRotationSpeedRange(90.0f, 10.0f);
    EXPECT_EQ(effect_->rotationSpeedMax, 90.0f);
    effect_->SetAngleRange(45.0f, -30.0f);
    EXPECT_EQ(effect_->angleCentre, 45.0f);
    EXPECT_EQ(effect_->angleSpread, 30.0f);
    effect_->SetRotationRange(10.0f, -5.0f);
    EXPECT_EQ(effect_->rotationSpread, 5.0f);
}

TEST_F(DebrisTest, EachPartDrawsItsValuesInOrder) {
    AddParts({{0, 0}, {5, -3}, {-8, 2}, {1, 1}});
    effect_->scale = 2.0f;
    effect_->SetSpeedRange(100.0f, 300.0f);
    effect_->SetAngleRange(90.0f, 30.0f);
    effect_->SetBounceRange(1, 4);
    effect_->SetTimeToLiveRange(0.5f, 1.5f);
    effect_->SetRotationRange(10.0f, 20.0f);
    effect_->SetRotationSpeedRange(60.0f, 120.0f);
    effect_->baseVelocity = eng::Vec2(10.0f, 0.0f);
    srand48(99);
    effect_->Setup(parent_, kinds::kUpdateNone, 7, 5, eng::Vec2(300.0f, 400.0f));
    EXPECT_EQ(effect_->type, 7);
    EXPECT_EQ(effect_->GetPosition(), eng::Vec2(300.0f, 400.0f));

    srand48(99);
    const eng::Vec2 offsets[4] = {{0, 0}, {5, -3}, {-8, 2}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const double speed = 2.0 * (100.0 + 200.0 * Fraction());
        const double angle = 90.0 + 60.0 * Fraction() - 30.0;
        const long bounces = 1 + lrand48() % 4;
        const double ttl = 0.5 + Fraction();
        const double rotation = 10.0 + 40.0 * Fraction() - 20.0;
        double spin = 60.0 + 60.0 * Fraction();
        if (lrand48() % 100 > 48) spin = -spin;

        ExplodePart* part = Part(i);
        EXPECT_NEAR(part->speed, speed, 1e-3) << i;
        EXPECT_NEAR(part->angle, angle, 1e-4) << i;
        EXPECT_EQ(part->bouncesLeft, bounces) << i;
        EXPECT_NEAR(part->timeToLive, ttl, 1e-5) << i;
        EXPECT_NEAR(part->GetRotation(), rotation, 1e-4) << i;
        EXPECT_NEAR(part->GetRotationSpeed(), spin, 1e-4) << i;
        // Set up from those: at the centre plus the scaled offset, flying along the angle.
        EXPECT_EQ(part->GetPosition(), eng::Vec2(300.0f, 400.0f) + offsets[i] * 2.0f) << i;
        const double radians = angle * 3.14159265358979 / 180.0;
        EXPECT_NEAR(part->flightVelocity.x, 10.0 + speed * std::cos(radians), 1e-2) << i;
        EXPECT_NEAR(part->flightVelocity.y, speed * std::sin(radians), 1e-2) << i;
        EXPECT_TRUE(part->moving);
        EXPECT_FALSE(part->finished);
        EXPECT_EQ(part->bounceCount, 0);
        ASSERT_NE(part->GetBaseSprite(), nullptr);
        EXPECT_EQ(part->GetBaseSprite()->getParent(), parent_);
        EXPECT_EQ(part->GetBaseSprite()->getLocalZOrder(), 5);
        EXPECT_EQ(part->GetBaseSprite()->getScaleX(), 2.0f);
        EXPECT_EQ(part->GetBaseSprite()->getOpacity(), 255);
    }
}

// With the default loss a part thrown straight up at 600 points per second bounces three
// times, each time off the floor at a fifth of 600 less, rests, waits its second and fades
// out in 4/3 s; then the burst is over.
TEST_F(DebrisTest, APartBouncesRestsWaitsAndFades) {
    AddParts({{0, 0}});
    effect_->SetSpeedRange(600.0f, 600.0f);
    effect_->SetAngleRange(90.0f, 0.0f);
    effect_->SetBounceRange(3, 3);
    effect_->SetTimeToLiveRange(1.0f, 1.0f);
    effect_->Setup(parent_, kinds::kUpdateObjects, 0, 1, eng::Vec2(300.0f, 0.0f));
    ExplodePart* part = Part(0);
    const float spin = part->GetRotationSpeed();
    ASSERT_NE(spin, 0.0f);

    float peak = 0.0f;
    std::vector<float> peaks;
    int bounces = 0, frame = 0;
    while (part->moving && frame < 600) {
        const float rotation = part->GetRotation();
        Frames(1);
        ++frame;
        EXPECT_EQ(part->GetPositionX(), 300.0f);
        peak = std::max(peak, part->GetPositionY());
        if (part->moving) {
            float turned = part->GetRotation() - rotation;
            turned -= 360.0f * std::round(turned / 360.0f);
            EXPECT_NEAR(turned, spin * kFrame, 1e-3);
        }
        if (part->bounceCount != bounces && part->moving) {
            bounces = part->bounceCount;
            peaks.push_back(peak);
            peak = 0.0f;
            // Off the floor, upwards, at the start speed less a fifth per bounce so far.
            EXPECT_EQ(part->GetPositionY(), 0.0f);
            EXPECT_GT(part->flightVelocity.y, 0.0f);
            EXPECT_NEAR(part->flightVelocity.length(), 600.0f * (1.0f - 0.2f * bounces), 1e-2);
        }
    }
    ASSERT_FALSE(part->moving);
    // Three bounces, the fourth touch of the floor a rest there, spin stopped.
    EXPECT_EQ(part->bounceCount, 4);
    EXPECT_EQ(part->bouncesLeft, -1);
    EXPECT_EQ(part->GetPositionY(), 0.0f);
    EXPECT_EQ(part->GetRotationSpeed(), 0.0f);
    // The flights reach v^2 / 2g: 90, 57.6, 32.4 points, give or take a frame's travel.
    ASSERT_EQ(peaks.size(), 3u);
    const float speeds[3] = {600.0f, 480.0f, 360.0f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(peaks[i], speeds[i] * speeds[i] / 4000.0f, speeds[i] * kFrame) << i;

    // A second of rest at full opacity, then 4/3 s of fading.
    Frames(59);
    EXPECT_EQ(part->GetBaseSprite()->getOpacity(), 255);
    int fading = 0;
    while (!part->finished && fading < 200) {
        Frames(1);
        ++fading;
        if (fading == 41) {
            EXPECT_NEAR(part->GetBaseSprite()->getOpacity(), 127.5, 4.0);
        }
    }
    EXPECT_NEAR(fading, 80, 2);
    EXPECT_EQ(part->GetBaseSprite()->getOpacity(), 0);
    EXPECT_TRUE(manager_.trashed.empty());
    Frames(1);  // the effect sees every part finished
    ASSERT_EQ(manager_.trashed.size(), 1u);
    EXPECT_EQ(manager_.trashed[0], effect_);
    EXPECT_FALSE(effect_->Tick(kFrame));
}

TEST_F(DebrisTest, WithoutABounceLeftAPartStopsOnTheFloorAndNoFloorLetsItFall) {
    AddParts({{0, 0}, {40, 0}});
    effect_->SetBounceRange(0, 0);
    effect_->floorY = 100.0f;
    effect_->Setup(parent_, kinds::kUpdateObjects, 0, 1, eng::Vec2(200.0f, 150.0f));
    ExplodePart* part = Part(0);
    int frames = 0;
    while (part->moving && frames < 120) {
        Frames(1);
        ++frames;
    }
    // From rest it falls 50 points in about 0.22 s and stays at the floor line.
    EXPECT_NEAR(frames, 14, 1);
    EXPECT_EQ(part->bounceCount, 1);
    EXPECT_EQ(part->GetPositionY(), 100.0f);
    Frames(10);
    EXPECT_EQ(part->GetPositionY(), 100.0f);

    effect_->noFloor = true;
    effect_->Setup(parent_, kinds::kUpdateObjects, 0, 1, eng::Vec2(200.0f, 150.0f));
    Frames(30);
    EXPECT_TRUE(part->moving);
    EXPECT_LT(part->GetPositionY(), 0.0f);
    EXPECT_EQ(part->bounceCount, 0);
}

TEST_F(DebrisTest, FadingWhileMovingAndASlowFadeThatStillEnds) {
    AddParts({{0, 0}});
    effect_->SetTimeToLiveRange(0.1f, 0.1f);
    effect_->SetSpeedRange(900.0f, 900.0f);
    effect_->fadeWhileMoving = true;
    effect_->Setup(parent_, kinds::kUpdateNone, 0, 1, eng::Vec2(200.0f, 0.0f));
    ExplodePart* part = Part(0);
    for (int i = 0; i < 20; ++i) part->Tick(kFrame);
    EXPECT_TRUE(part->moving);
    EXPECT_LT(part->GetBaseSprite()->getOpacity(), 255);

    // A fade of 1% a second loses 0.04 of an opacity step per frame: the fraction carries it.
    effect_->fadeWhileMoving = false;
    effect_->fadeSpeed = 0.01f;
    effect_->SetBounceRange(0, 0);
    effect_->SetSpeedRange(0.0f, 0.0f);
    effect_->Setup(parent_, kinds::kUpdateNone, 0, 1, eng::Vec2(200.0f, 0.0f));
    int ticks = 0;
    while (!part->finished && ticks < 20000) {
        part->Tick(kFrame);
        ++ticks;
        // One tick to rest, six of time to live, then 3000 of fading: half way.
        if (ticks == 3007) {
            EXPECT_NEAR(part->GetBaseSprite()->getOpacity(), 127, 1);
        }
    }
    EXPECT_TRUE(part->finished);
    EXPECT_NEAR(ticks, 1 + 6 + 6000, 3);  // then the rest of the 100 s
}

TEST_F(DebrisTest, AnEmptyBurstIsOverAtItsFirstUpdate) {
    effect_->Setup(parent_, kinds::kUpdateObjects, 0, 1, eng::Vec2(100.0f, 100.0f));
    Frames(1);
    ASSERT_EQ(manager_.trashed.size(), 1u);
    EXPECT_EQ(manager_.trashed[0], effect_);
}

TEST_F(DebrisTest, AttachedEffectsAreStoppedAtTheFadeAndAtCleanup) {
    effect_->scale = 1.5f;
    ExplodePart* withSprite = effect_->CreateExplodePartWithFileName("chunk.png", {}, false);
    ExplodePart* bare = effect_->CreateExplodePart({});
    ParticleEffect* first = ParticleEffect::create();
    ParticleEffect* second = ParticleEffect::create();
    withSprite->AttachParticleEffect(first);
    bare->AttachParticleEffect(second);
    EXPECT_EQ(first->target, withSprite);
    EXPECT_EQ(withSprite->attachedEffect, first);
    effect_->SetTimeToLiveRange(0.0f, 0.0f);
    effect_->SetBounceRange(0, 0);
    effect_->Setup(parent_, kinds::kUpdateNone, 0, 1, eng::Vec2(100.0f, 0.0f));
    // Attach again after the set-up: the fade starts as soon as the part rests.
    withSprite->AttachParticleEffect(first);
    withSprite->Tick(kFrame);  // reaches the floor at once and rests
    withSprite->Tick(kFrame);  // its time is up: the fade starts
    EXPECT_EQ(first->target, nullptr);
    EXPECT_EQ(withSprite->attachedEffect, nullptr);
    EXPECT_FALSE(withSprite->finished);
    // A part without a sprite is finished as soon as it would fade.
    bare->Tick(kFrame);
    bare->Tick(kFrame);
    EXPECT_TRUE(bare->finished);

    ExplodePart* third = effect_->CreateExplodePart({});
    ParticleEffect* effect = ParticleEffect::create();
    third->AttachParticleEffect(effect);
    effect_->Cleanup();
    EXPECT_EQ(effect->target, nullptr);
    EXPECT_EQ(third->attachedEffect, nullptr);
}

TEST_F(DebrisTest, CleanupDetachesThePartsAndDestroyLetsThemGo) {
    AddParts({{0, 0}, {10, 0}});
    effect_->Setup(parent_, kinds::kUpdateObjects, 0, 1, eng::Vec2(100.0f, 300.0f));
    eng::Scheduler* scheduler = eng::Director::getInstance().getScheduler();
    ExplodePart* part = Part(1);
    part->retain();
    EXPECT_TRUE(scheduler->isUpdateScheduled(part));
    EXPECT_EQ(parent_->getChildrenCount(), 2u);
    effect_->Cleanup();
    EXPECT_FALSE(scheduler->isUpdateScheduled(part));
    EXPECT_FALSE(scheduler->isUpdateScheduled(effect_));
    EXPECT_EQ(parent_->getChildrenCount(), 0u);
    EXPECT_NE(part->GetBaseSprite(), nullptr);  // kept for the next burst
    effect_->Destroy();
    EXPECT_TRUE(effect_->parts.IsEmpty());
    EXPECT_EQ(part->GetBaseSprite(), nullptr);
    Frames(1);                                 // the factory's autorelease comes due
    EXPECT_EQ(part->getReferenceCount(), 1u);  // only the test holds it now
    part->release();
}

TEST_F(DebrisTest, PartSpritesFromFilesAndFrames) {
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::create("chunk.png", eng::Rect(0, 0, 6, 6)), "chunk_small.psd");
    struct Case {
        bool frame;
        bool custom;
    };
    for (const Case c :
         {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        ExplodePart* part =
            c.frame ? effect_->CreateExplodePartWithSpriteFrameName("chunk_small.psd", {}, c.custom)
                    : effect_->CreateExplodePartWithFileName("chunk.png", {}, c.custom);
        ASSERT_NE(part, nullptr);
        eng::Sprite* sprite = part->GetBaseSprite();
        ASSERT_NE(sprite, nullptr);
        auto* two = dynamic_cast<MySprite*>(sprite);
        EXPECT_EQ(two != nullptr, c.custom) << c.frame;
        if (two) {
            EXPECT_FALSE(two->IsUsingMyTransform());
        }
        EXPECT_EQ(sprite->getContentSize().width, c.frame ? 6.0f : 12.0f);
        EXPECT_EQ(part->owner, effect_);
    }
    EXPECT_EQ(effect_->CreateExplodePartWithFileName(nullptr, {}, false)->GetBaseSprite(), nullptr);
    EXPECT_EQ(effect_->CreateExplodePartWithFileName("missing.png", {}, true)->GetBaseSprite(),
              nullptr);
}

TEST_F(DebrisTest, AHeadlessFrameShowsTheParts) {
    AddParts({{0, 0}, {8, 0}, {-8, 0}, {0, 8}, {0, -8}, {4, 4}});
    effect_->SetSpeedRange(300.0f, 600.0f);
    effect_->floorY = 100.0f;
    srand48(5);
    effect_->Setup(parent_, kinds::kUpdateObjects, 0, 1, eng::Vec2(384.0f, 300.0f));
    Frames(10);
    clearTo(0, 0, 0);
    eng::Renderer renderer;
    parent_->visit(&renderer, eng::Mat4(), 0);
    renderer.render();
    if (const char* dir = std::getenv("DEBRIS_SCREENSHOTS")) {
        eng::Image* image = eng::captureFrameImage();
        if (image) image->saveToFile(std::string(dir) + "/debris.png", false);
    }
    // Every part shows its green chunk where it is; the burst's centre is empty by now.
    for (int i = 0; i < 6; ++i) {
        const eng::Vec2 p = Part(i)->GetPosition();
        const rendertest::Rgba px = pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_GT(px[1], 200) << i << " at " << p.x << ", " << p.y;
        EXPECT_LT(px[0], 40) << i;
        EXPECT_GE(p.y, 100.0f) << i;
    }
    const rendertest::Rgba centre = pixelAt(384, 300);
    EXPECT_EQ(centre[1], 0);
}

}  // namespace
}  // namespace peripherytest
