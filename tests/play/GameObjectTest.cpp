// The game-object base on the real platform layer: the per-frame update (clamp, pause, dead,
// finish, the left edge), the trash protocol, placement, rotation, ids, sizes and frames.
#include <cmath>

#include "framework/widgets/MyAnimate.h"
#include "platform/actions/CompositeActions.h"
#include "platform/base/Scheduler.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/play/PlayTestSupport.h"

namespace playtest {
namespace {

// A bullet whose Tick only records its calls (the base spin included) and answers `keep`. Its
// sprite is the 128 x 112 ship frame at scale 1, anchored in the middle.
class ProbeBullet : public Bullet {
  public:
    static ProbeBullet* create() { return eng::createWithInit<ProbeBullet>(); }
    bool init() override {
        if (!Bullet::init()) return false;
        baseSprite->setSpriteFrame("nl_01.psd");
        baseSprite->setScale(1.0f);
        return true;
    }
    // Calls GameObject::Tick by name, so nothing a Bullet-level Tick might do runs here. The
    // base's own return value is dropped: keep alone decides what the update sees.
    bool Tick(float dt) override {
        ++ticks;
        lastDt = dt;
        GameObject::Tick(dt);
        return keep;
    }
    int ticks = 0;
    float lastDt = 0.0f;
    bool keep = true;
};

class GameObjectTest : public PlayTest {
  protected:
    // A probe made live the way the bullet pool makes its objects live.
    ProbeBullet* LiveProbe(float x, float y, int priority = kinds::kUpdateObjects) {
        ProbeBullet* probe = ProbeBullet::create();
        probe->retain();  // the pool's retain: the layer releases its objects
        // The qualified name bypasses virtual dispatch, so just the base Setup runs. The priority
        // decides whether update is scheduled at all; kUpdateNone leaves the probe unscheduled.
        probe->GameObject::Setup(play_, priority);
        play_->addChild(probe->GetBaseSprite(), 4);
        play_->liveBullets.AddAfter(play_->liveBullets.tail, probe);
        // With false the sprite's position is not truncated either, so starting points such as
        // -64.1 and -64.0 stay distinct.
        probe->SetPosition(x, y, false);
        return probe;
    }
};

TEST_F(GameObjectTest, TheUpdateClampsPausesTrashesTheDeadAndTheFinishedOnce) {
    EnterGameScene();
    ProbeBullet* probe = LiveProbe(300, 300);
    // The 0.2 s step is capped at 0.05, both in what Tick receives and in deltaTime. The 0.01 step
    // further down lies under the cap and passes unchanged.
    probe->update(0.2f);
    EXPECT_EQ(probe->ticks, 1);
    EXPECT_FLOAT_EQ(probe->lastDt, 0.05f);
    EXPECT_FLOAT_EQ(probe->deltaTime, 0.05f);
    probe->update(0.01f);
    EXPECT_FLOAT_EQ(probe->lastDt, 0.01f);

    // Paused (a menu shows): neither Tick nor trash, even when dead.
    play_->shownMenuId = 0;
    // ticks is already 2 from the two updates above, so an unchanged 2 means the paused update
    // skipped Tick.
    probe->dead = true;
    probe->update(kFrame);
    EXPECT_EQ(probe->ticks, 2);
    EXPECT_FALSE(probe->trashed);
    // With -1 no menu counts as shown, and the dead flag set during the pause takes effect on the
    // next update.
    play_->shownMenuId = -1;

    // Dead: trashed without a Tick; a second MoveToTrash does nothing.
    probe->update(kFrame);
    EXPECT_EQ(probe->ticks, 2);
    EXPECT_TRUE(probe->trashed);
    EXPECT_EQ(Count(play_->freeBullets), 1);
    // A count still at 1 shows that the probe was not entered in the free list twice.
    probe->MoveToTrash();
    EXPECT_EQ(Count(play_->freeBullets), 1);
    EXPECT_EQ(probe->GetBaseSprite()->getParent(), nullptr);

    // Tick false: trashed in the same update.
    ProbeBullet* other = LiveProbe(300, 300);
    // dead stays false on this probe, so it is Tick's return value alone that sends it to the
    // trash.
    other->keep = false;
    other->update(kFrame);
    EXPECT_TRUE(other->trashed);
    EXPECT_EQ(Count(play_->freeBullets), 2);
    EXPECT_TRUE(play_->liveBullets.IsEmpty());
}

TEST_F(GameObjectTest, OnlyBulletsAreTrashedOnceTheirRightEdgeIsLeftOfTheWindow) {
    EnterGameScene();
    // Width 128, anchor 0.5: the right edge is x + 64.
    ProbeBullet* out = LiveProbe(-64.1f, 300);
    // -64.1 + 64 is -0.1, left of the window, while -64 + 64 is exactly 0 and still counts as
    // inside. The comparison is strict.
    ProbeBullet* edge = LiveProbe(-64.0f, 300);
    out->update(kFrame);
    edge->update(kFrame);
    EXPECT_TRUE(out->trashed);
    EXPECT_FALSE(edge->trashed);

    Enemy* enemy = play_->CreateEnemy(6, 0);
    PowerUp* powerUp = play_->CreatePowerUp(3);
    FXObjectWrapper* wrapper = play_->CreateFXObjectWrapper(6, 13);
    ParticleEffect* effect = play_->CreateParticleEffect(0, 5);
    // The loop below dereferences these pointers, so a null one has to end the test here.
    ASSERT_TRUE(enemy && powerUp && wrapper && effect);
    GameObject* others[] = {play_->player, enemy, powerUp, wrapper, effect};
    for (GameObject* object : others) EXPECT_FALSE(object->trashWhenOffLeftEdge);
    EXPECT_TRUE(edge->trashWhenOffLeftEdge);
}

TEST_F(GameObjectTest, PlacementTruncatesTowardZeroAndKeepsTheOtherOldCoordinate) {
    EnterGameScene();
    ProbeBullet* probe = LiveProbe(0, 0);
    probe->SetSpriteRelativePosition(eng::Vec2(2.0f, 1.0f));
    // With the (2, 1) offset the untruncated sprite position is (12.7, -2.7). Truncation gives
    // (12, -2), where rounding down would give -3 for y. The logical position keeps its fractions.
    probe->SetPosition(10.7f, -3.7f, true);
    EXPECT_EQ(probe->GetPosition(), eng::Vec2(10.7f, -3.7f));
    EXPECT_EQ(probe->GetBaseSprite()->getPosition(), eng::Vec2(12.0f, -2.0f));
    probe->SetPosition(10.7f, -3.7f, false);
    EXPECT_EQ(probe->GetBaseSprite()->getPosition(), eng::Vec2(12.7f, -2.7f));
    probe->SetPosition(5.0f, 6.0f, true);
    // Each single-axis setter saves just its own axis. The old position is (10.7, -3.7) after
    // SetPosition; SetPositionX makes it (5, -3.7), and SetPositionY then makes it (5, 6).
    probe->SetPositionX(8.0f, true);
    EXPECT_EQ(probe->GetOldPosition(), eng::Vec2(5.0f, -3.7f));
    probe->SetPositionY(9.5f, true);
    EXPECT_EQ(probe->GetOldPosition(), eng::Vec2(5.0f, 6.0f));
    EXPECT_EQ(probe->GetBaseSprite()->getPosition(), eng::Vec2(10.0f, 10.0f));

    // Sizes, radii, foot and centre from the 128 x 112 sprite at scale 1.
    EXPECT_FLOAT_EQ(probe->GetSizeX(), 128.0f);
    // The outer radius is half the diagonal, about 85.04; the inner one is 64, half the width
    // rather than half the height of 112.
    EXPECT_FLOAT_EQ(probe->GetOuterRadius(), std::sqrt(64.0f * 64.0f + 56.0f * 56.0f));
    EXPECT_FLOAT_EQ(probe->GetInnerRadius(), 64.0f);
    // The foot is measured from the logical y of 9.5, not from the sprite's truncated 10, which
    // gives -46.5.
    EXPECT_FLOAT_EQ(probe->GetFootPositionY(), 9.5f - 56.0f);
    probe->GetBaseSprite()->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
    // With the anchor in the bottom left corner, half the size is added to the logical position:
    // (72, 65.5). The sprite's own (10, 10) is not used.
    EXPECT_EQ(probe->GetSpriteCenteredPosition(), eng::Vec2(8.0f + 64.0f, 9.5f + 56.0f));

    // Without a sprite every size is 0 and the centre and foot are the logical position.
    GameObject* bare = GameObject::create();
    bare->SetPosition(3.0f, 4.0f, true);
    EXPECT_EQ(bare->GetSizeX(), 0.0f);
    EXPECT_EQ(bare->GetOuterRadius(), 0.0f);
    EXPECT_EQ(bare->GetSpriteCenteredPosition(), eng::Vec2(3.0f, 4.0f));
    EXPECT_EQ(bare->GetFootPositionY(), 4.0f);
}

TEST_F(GameObjectTest, TheBaseTickSpinsAndWrapsIntoAFullTurn) {
    struct Case {
        float start, speed, expected;
    };
    // Speed is in degrees per second, so 0.05 s at 90 adds 4.5: 359 becomes 363.5 and wraps to
    // 3.5, and 1 - 4.5 = -3.5 wraps to 356.5. A sum of exactly 360 must give 0, so the range is 0
    // up to but excluding 360.
    const Case cases[] = {
        {359.0f, 90.0f, 3.5f}, {1.0f, -90.0f, 356.5f}, {42.0f, 0.0f, 42.0f}, {355.5f, 90.0f, 0.0f}};
    GameObject* object = GameObject::create();
    for (const Case& c : cases) {
        object->SetRotation(c.start);
        object->SetRotationSpeed(c.speed);
        EXPECT_TRUE(object->Tick(0.05f));
        EXPECT_FLOAT_EQ(object->GetRotation(), c.expected) << c.start << " " << c.speed;
    }
}

TEST_F(GameObjectTest, IdsStartAtZeroAndStayWithAPooledObject) {
    EnterGameScene();
    Bullet* first = play_->CreateBullet(0, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->uniqueId, 0);  // the ship is not set up before a game starts
    const int id = first->uniqueId;
    for (int i = 0; i < 3; ++i) {
        first->MoveToTrash();
        ASSERT_EQ(play_->CreateBullet(0, 1), first);
        EXPECT_EQ(first->uniqueId, id);
    }
    // first is live again after the loop, so this call has to return another object. Its id is the
    // next one, which shows that the three reuses used up no ids.
    EXPECT_EQ(play_->CreateBullet(5, 1)->uniqueId, id + 1);
}

TEST_F(GameObjectTest, AnUnscheduledObjectNeverTicks) {
    EnterGameScene();
    ProbeBullet* idle = LiveProbe(300, 300, kinds::kUpdateNone);
    ProbeBullet* busy = LiveProbe(300, 300);
    EXPECT_FALSE(play_->getScheduler()->isUpdateScheduled(idle));
    Step(3);
    EXPECT_EQ(idle->ticks, 0);
    EXPECT_EQ(busy->ticks, 3);
}

TEST_F(GameObjectTest, OnScreenLatchesAndFramesComeThroughTheFrameMap) {
    EnterGameScene();
    ProbeBullet* probe = LiveProbe(-1.0f, 10.0f);
    EXPECT_FALSE(probe->IsInScreen());
    probe->SetPosition(768.0f, 1024.0f, false);  // the corner counts
    EXPECT_TRUE(probe->IsInScreen());
    // Far outside again, yet the answer stays true: having been on screen once is enough.
    probe->SetPosition(-500.0f, 10.0f, false);
    EXPECT_TRUE(probe->IsInScreen());

    manager_->useSpriteFrameMapping = true;
    EXPECT_TRUE(probe->IsFrameDisplayed("nl_01.psd"));
    EXPECT_NE(manager_->GetSpriteFrameMappedByName("GameObject", "nl_01.psd"), nullptr);
    EXPECT_FALSE(probe->IsFrameDisplayed("nl_02.psd"));
    // An unknown frame name yields false here, and a size of 0 below, rather than a failure.
    EXPECT_FALSE(probe->IsFrameDisplayed("no_such_frame.psd"));
    EXPECT_EQ(GameObject::GetSpriteFrameWidth("nl_01.psd"), 128.0f);
    EXPECT_EQ(GameObject::GetSpriteFrameHeight("no_such_frame.psd"), 0.0f);
    // The EXPECT checks above do not leave the test when they fail, so the flag is reset in that
    // case too.
    manager_->useSpriteFrameMapping = false;
}

TEST_F(GameObjectTest, PausingStopsTheSpritesAnimationWhereItIs) {
    EnterGameScene();
    ProbeBullet* probe = LiveProbe(300, 300);
    eng::Animation* animation = eng::AnimationCache::getInstance()->getAnimation("enemy1");
    ASSERT_NE(animation, nullptr);
    MyAnimate* animate = MyAnimate::create(animation);
    eng::RepeatForever* loop = eng::RepeatForever::create(animate);
    // The lookups below find the action by this tag and return the MyAnimate inside the loop, not
    // the loop itself.
    loop->setTag(7);
    probe->GetBaseSprite()->runAction(loop);
    Step(10);
    EXPECT_EQ(GameObject::GetSpriteMyAnimate(probe->GetBaseSprite(), 7), animate);
    const int frame = GameObject::GetSpriteAnimCurrentFrame(probe->GetBaseSprite(), 7);
    probe->OnGamePaused(true);
    Step(20);
    EXPECT_EQ(GameObject::GetSpriteAnimCurrentFrame(probe->GetBaseSprite(), 7), frame);
    probe->OnGamePaused(false);
    Step(20);
    // This relies on 20 steps not being a whole number of animation cycles, which would land on
    // the same frame again.
    EXPECT_NE(GameObject::GetSpriteAnimCurrentFrame(probe->GetBaseSprite(), 7), frame);
    // No action carries tag 99, and -1 reports that, so it cannot be confused with frame 0.
    EXPECT_EQ(GameObject::GetSpriteAnimCurrentFrame(probe->GetBaseSprite(), 99), -1);
}

}  // namespace
}  // namespace playtest
