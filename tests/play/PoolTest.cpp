// The play layer's pools: reuse order, kinds kept apart, the end of every life at once, the
// kill-percentage counts, kinds outside the pools' ranges, and the shared animations.
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/play/PlayTestSupport.h"

namespace playtest {
namespace {

// Drives the play layer's pools from outside, in a launched game already switched to the game
// scene. Objects are asked of play_, ended by MoveToTrash or FreeAllObjects, and compared by
// address with what the next create call returns. pooledObjectsCreated tells reuse from creation:
// it stands still when a free list serves the call and grows by one when an object is made. The
// heads and tails of the live and free lists show the order. The last test turns to the animation
// cache, which games share in the same way.
class PoolTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        // A fatal assertion or a skip in the base SetUp only returns from that function, so
        // without this check EnterGameScene could run with play_ still null.
        if (HasFatalFailure() || IsSkipped()) return;
        EnterGameScene();
    }
};

// Freeing a and then b leaves the free list as a, b. These three kinds are taken from its tail, so
// b comes back before a.
TEST_F(PoolTest, BulletsEnemiesAndPowerUpsComeBackLastFreedFirst) {
    struct Kind {
        const char* what;
        std::function<GameObject*()> make;
    };
    const Kind kinds[] = {
        {"bullet", [&] { return play_->CreateBullet(0, 1); }},
        {"enemy", [&] { return play_->CreateEnemy(7, 0); }},
        {"power-up", [&] { return play_->CreatePowerUp(4); }},
    };
    for (const Kind& k : kinds) {
        GameObject* a = k.make();
        GameObject* b = k.make();
        ASSERT_TRUE(a && b && a != b) << k.what;
        // Read once both objects exist, so the two calls after the trash must leave it unchanged.
        const int made = play_->pooledObjectsCreated;
        a->MoveToTrash();
        b->MoveToTrash();
        EXPECT_TRUE(a->trashed && b->trashed) << k.what;
        EXPECT_EQ(k.make(), b) << k.what;
        EXPECT_EQ(k.make(), a) << k.what;
        EXPECT_EQ(play_->pooledObjectsCreated, made) << k.what << ": nothing new was made";
        // Handing an object out again has to clear the flag that MoveToTrash set, or a live object
        // would still be marked as ended.
        EXPECT_FALSE(a->trashed) << k.what;
    }
}

// A wrapper is reused only for its own effect kind. With two of kind 28 free, a request for kind
// 30 passes over both and makes a third; the next requests for 28 then give the earliest freed
// first, the reverse of the bullets' order.
TEST_F(PoolTest, WrappersAndParticleEffectsAreTakenByFirstMatchOfTheirKind) {
    FXObjectWrapper* first = play_->CreateFXObjectWrapper(28, 13);
    FXObjectWrapper* second = play_->CreateFXObjectWrapper(28, 13);
    first->MoveToTrash();
    second->MoveToTrash();
    const int made = play_->pooledObjectsCreated;
    FXObjectWrapper* other = play_->CreateFXObjectWrapper(30, 13);
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    EXPECT_EQ(play_->pooledObjectsCreated, made + 1);
    EXPECT_EQ(other->type, 30);
    EXPECT_EQ(play_->CreateFXObjectWrapper(28, 13), first);  // from the head, not the tail
    EXPECT_EQ(play_->CreateFXObjectWrapper(28, 13), second);
    EXPECT_EQ(first->getParent(), play_);
    EXPECT_EQ(first->getLocalZOrder(), 13);

    // A fresh electro line gets its three systems; a reused one keeps them.
    ParticleEffect* line = play_->CreateParticleEffect(1, 5);
    ASSERT_NE(line, nullptr);
    // Collected in list order, so the comparison below checks the order of the systems as well as
    // their places: the centre, then 220 to the left and 220 to the right.
    std::vector<float> offsets;
    for (auto* n = line->systems.head; n; n = n->next) {
        offsets.push_back(n->value->offset.x);
        EXPECT_EQ(n->value->getPositionType(), eng::ParticleSystemQuad::PositionType::GROUPED);
        EXPECT_EQ(n->value->getParent(), play_);
    }
    EXPECT_EQ(offsets, (std::vector<float>{0.0f, -220.0f, 220.0f}));
    // Kept to show after the reuse that the effect still owns this very system, not an equal new
    // one.
    ParticleSystemQuadWrapper* centre = line->systems.head->value;
    EXPECT_EQ(centre->getLocalZOrder(), 5);
    EXPECT_EQ(line->systems.head->next->value->getLocalZOrder(), 6);
    ParticleEffect* fire = play_->CreateParticleEffect(0, 5);
    EXPECT_EQ(Count(fire->systems), 2);
    line->MoveToTrash();
    // Trashing takes the systems off the layer but leaves them in the effect's own list. That is
    // why the reused line counts 3 systems again and not 6.
    EXPECT_EQ(centre->getParent(), nullptr);
    EXPECT_NE(play_->CreateParticleEffect(0, 5), line);  // the kinds' lists are apart
    EXPECT_EQ(play_->CreateParticleEffect(1, 5), line);
    EXPECT_EQ(Count(line->systems), 3);
    EXPECT_EQ(line->systems.head->value, centre);
}

TEST_F(PoolTest, FreeAllObjectsEndsEveryLifeAndTheShipUnlessKept) {
    // No game has been started here, so the ship is set up by hand. This also starts its engine
    // effect, the fourth wrapper counted below beside the three made in the loop.
    play_->player->Setup(play_, kinds::kUpdatePlayer);
    for (int i = 0; i < 3; ++i) {
        play_->CreateEnemy(6, 0);
        play_->CreateBullet(5, 2);
        play_->CreatePowerUp(i);
        play_->CreateFXObjectWrapper(8, 13);
        // i % 2 gives kinds 0, 1, 0, so both particle lists have something to lose.
        play_->CreateParticleEffect(i % 2, 5);
    }
    Bullet* last = play_->liveBullets.tail->value;
    play_->FreeAllObjects(true);
    EXPECT_NE(play_->player->GetBaseSprite()->getParent(), nullptr);
    for (bool empty :
         {play_->liveEnemies.IsEmpty(), play_->liveBullets.IsEmpty(), play_->livePowerUps.IsEmpty(),
          play_->liveFXWrappers.IsEmpty(), play_->liveParticleEffects[0].IsEmpty(),
          play_->liveParticleEffects[1].IsEmpty()})
        EXPECT_TRUE(empty);
    EXPECT_EQ(Count(play_->freeBullets), 3);
    // The free list takes them from the live list's tail: the last one made is at its head.
    EXPECT_EQ(play_->freeBullets.head->value, last);
    // The ship's engine effect was live and is free now; the ship itself keeps its sprite.
    EXPECT_EQ(Count(play_->freeFXWrappers), 4);

    // The pools are already empty, so this second call has only the ship left to end.
    play_->FreeAllObjects(false);
    EXPECT_EQ(play_->player->GetBaseSprite()->getParent(), nullptr);
    EXPECT_TRUE(play_->player->trashed);

    // Neither null nor the ship is a pooled object.
    play_->player->Setup(play_, kinds::kUpdatePlayer);
    // The ship had to be set up again first: the call above left it trashed and without a parent,
    // and the two checks below would fail whatever MoveToTrash did.
    play_->MoveToTrash(nullptr);
    play_->MoveToTrash(play_->player);
    EXPECT_NE(play_->player->GetBaseSprite()->getParent(), nullptr);
    EXPECT_FALSE(play_->player->trashed);
}

// The last two columns are the expected growth of the counters. Kind 0 counts only as variant 1,
// kind 1 in neither variant, and kinds 4, 6 and 13 also count as regular spawns.
TEST_F(PoolTest, EnemiesCountForTheKillPercentageAndTheRegularSpawnsByKind) {
    struct Case {
        int kind, variant;
        int total, regular;
    };
    const Case cases[] = {{0, 1, 1, 0}, {0, 0, 0, 0},  {1, 0, 0, 0},  {1, 1, 0, 0},
                          {2, 0, 1, 0}, {3, 0, 1, 0},  {4, 0, 1, 1},  {5, 0, 1, 0},
                          {6, 0, 1, 1}, {13, 0, 1, 1}, {14, 0, 1, 0}, {25, 0, 1, 0}};
    for (const Case& c : cases) {
        // The enemies stay live and the counters run on from case to case, so only differences are
        // compared.
        const int total = play_->levelEnemiesTotal, stats = play_->statsEnemiesTotal;
        const int regular = play_->levelRegularSpawned;
        Enemy* enemy = play_->CreateEnemy(c.kind, c.variant);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->type, c.kind);
        EXPECT_EQ(play_->levelEnemiesTotal - total, c.total) << c.kind << "/" << c.variant;
        EXPECT_EQ(play_->statsEnemiesTotal - stats, c.total) << c.kind << "/" << c.variant;
        EXPECT_EQ(play_->levelRegularSpawned - regular, c.regular) << c.kind << "/" << c.variant;
        EXPECT_EQ(play_->liveEnemies.tail->value, enemy);
    }
}

TEST_F(PoolTest, AKindOutsideAPoolsRangeGivesNothingAndOneLine) {
    const int made = play_->pooledObjectsCreated;
    testing::internal::CaptureStderr();
    EXPECT_EQ(play_->CreateParticleEffect(2, 5), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // Captured only to keep the messages out of the test's output; their number is not checked
    // here.
    testing::internal::CaptureStderr();
    EXPECT_EQ(play_->CreateParticleEffect(-1, 5), nullptr);
    EXPECT_EQ(play_->CreateEnemy(26, 0), nullptr);
    EXPECT_EQ(play_->CreateBullet(10, 1), nullptr);
    EXPECT_EQ(play_->CreatePowerUp(22), nullptr);
    testing::internal::GetCapturedStderr();
    // A refused kind must not be counted as made, so the refusal has to come before the counter
    // moves.
    EXPECT_EQ(play_->pooledObjectsCreated, made);
    for (const auto& list : play_->liveParticleEffects) EXPECT_TRUE(list.IsEmpty());
    // An effect kind outside the table gives an empty wrapper (callers place what they get),
    // which ends at its first update.
    testing::internal::CaptureStderr();
    FXObjectWrapper* empty = play_->CreateFXObjectWrapper(48, 13);
    const std::string line = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->fxSystem, nullptr);
    EXPECT_EQ(empty->particleSystem, nullptr);
    Step();
    EXPECT_TRUE(play_->liveFXWrappers.Find(empty) == nullptr);
}

TEST_F(PoolTest, AnObjectThatIsNotLiveInItsPoolIsLeftAlone) {
    Bullet* stray = Bullet::create();  // never handed out by the pool
    // The qualified call runs the base class's Setup alone, which ties the bullet to the layer
    // without entering it in the live list.
    stray->GameObject::Setup(play_, kinds::kUpdateObjects);
    Bullet* live = play_->CreateBullet(0, 1);
    // The trash protocol never produces this: debug builds stop on it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a debug build the statement runs in a child process that must die with this message, so
    // the lists here stay untouched. With NDEBUG it runs in this process, and the checks below
    // show that it changed nothing.
    EXPECT_DEBUG_DEATH(play_->MoveToTrash(stray), "not in its live list");
    EXPECT_EQ(Count(play_->liveBullets), 1);
    EXPECT_EQ(play_->liveBullets.head->value, live);
    EXPECT_TRUE(play_->freeBullets.IsEmpty());
}

TEST_F(PoolTest, TheSharedAnimationsAreBuiltOnceFromTheSheets) {
    eng::AnimationCache* cache = eng::AnimationCache::getInstance();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    int count = 0;
    for (const char* name : PowerUp::kAnimationNames) {
        eng::Animation* animation = cache->getAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        ++count;
        EXPECT_EQ(animation->getFrames().size(), 10u) << name;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
        const std::string last = std::string(name) + "_10.psd";
        EXPECT_EQ(animation->getFrames().back()->getSpriteFrame(),
                  frames->getSpriteFrameByName(last));
    }
    EXPECT_EQ(count, 22);
    struct Case {
        const char* name;
        int n;
        float d;
    };
    // n is the number of pictures and d the seconds for one pass over them. For alienship that is
    // 0.6 / 5 = 0.12 seconds a frame.
    const Case enemies[] = {{"alienship", 5, 0.6f}, {"stranger", 5, 0.6f}, {"enemy1", 4, 0.5f},
                            {"enemy2", 5, 0.5f},    {"enemy4", 6, 0.5f},   {"enemy6", 6, 0.5f},
                            {"enemy8", 5, 0.5f},    {"enemy1b", 7, 0.6f},  {"enemy4b", 6, 0.6f},
                            {"enemy8b", 5, 0.6f}};
    for (const Case& c : enemies) {
        eng::Animation* animation = cache->getAnimation(c.name);
        ASSERT_NE(animation, nullptr) << c.name;
        const auto& f = animation->getFrames();
        // Up through n pictures and back through n - 1, as the top one is not doubled: 5 pictures
        // give 9 frames, with the top at index 4 and the first picture again at index 8. It is an
        // ASSERT because the lines below index by n.
        ASSERT_EQ(f.size(), static_cast<std::size_t>(2 * c.n - 1)) << c.name;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), c.d / c.n) << c.name;
        // Ping-pong: 1 .. n .. 1.
        EXPECT_EQ(f[0]->getSpriteFrame(), f[2 * c.n - 2]->getSpriteFrame()) << c.name;
        EXPECT_EQ(f[c.n - 1]->getSpriteFrame(),
                  frames->getSpriteFrameByName(std::string(c.name) + "_0" + std::to_string(c.n) +
                                               ".psd"));
    }
    int enemyCount = 0;
    // A name without a cached animation adds nothing, so the sum is the number of table entries
    // that have one.
    for (const char* name : Enemy::kAnimationNames) enemyCount += cache->getAnimation(name) ? 1 : 0;
    EXPECT_EQ(enemyCount, 18);
    for (const char* none : {"meteor", "magma", "bouncer", "spaceduel", "boss1"})
        EXPECT_EQ(cache->getAnimation(none), nullptr) << none;

    // A game does not build them again.
    eng::Animation* shield = cache->getAnimation("pvrup_shield");
    manager_->setMoveTutorialShowCount(2);
    play_->NewGame();
    Step(5);
    EXPECT_EQ(cache->getAnimation("pvrup_shield"), shield);
}

}  // namespace
}  // namespace playtest
