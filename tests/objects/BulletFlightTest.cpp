// Bullets in flight: leaving the window and going back to the pool, trails behind missiles,
// homing (steering rate, choice of target, exclusive claims, losing the target), the boss
// homing missile's lifetime, the boss missile's burst, the special missile's climb and
// weave, and blinking.
#include <gtest/gtest.h>

#include <cmath>

#include "fx/particles/ParticleSystem.h"
#include "platform/audio/AudioEngine.h"
#include "platform/sprites/Sprite.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace objtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

class BulletFlightTest : public ObjectsTest {
  protected:
    Bullet* Shoot(int type, int subType, float x, float y) {
        Bullet* b = play_->CreateBullet(type, subType);
        if (b) b->SetPosition(x, y, true);
        return b;
    }
    Enemy* Place(int kind, float x, float y) {
        Enemy* e = play_->CreateEnemy(kind, 0);
        if (e) e->SetPosition(x, y, true);
        return e;
    }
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
    bool Live(Bullet* b) { return play_->liveBullets.Find(b) != nullptr; }
    std::vector<GameObject*> targets_;
};

TEST_F(BulletFlightTest, BulletsLeavingTheWindowGoBackToThePool) {
    // Up: finished once the bottom edge is above the window.
    Bullet* up = Shoot(0, 1, 384, 0);
    const float h = up->GetSizeY();
    up->velocity.y = 0;
    up->SetPosition(384, 1024 + h / 2 - 0.5f, false);
    Step();
    EXPECT_TRUE(Live(up));
    up->SetPosition(384, 1024 + h / 2 + 0.5f, false);
    Step();
    EXPECT_FALSE(Live(up));
    EXPECT_NE(play_->freeBullets.Find(up), nullptr);

    // Left: the right edge past x = 0 by a tenth of a point ends it; exactly at 0 it stays.
    Bullet* left = Shoot(5, 1, 0, 500);
    const float w = left->GetSizeX();
    left->velocity.y = 0;
    left->SetPosition(-w / 2, 500, false);
    Step();
    EXPECT_TRUE(Live(left));
    left->SetPosition(-w / 2 - 0.1f, 500, false);
    Step();
    EXPECT_FALSE(Live(left));

    // Down: flown out of the bottom at its own speed.
    Bullet* down = Shoot(8, 1, 384, 100);
    const int frames = StepUntil([&] { return !Live(down); }, 120);
    const float topAtEnd = 100 - frames * 473.592f * kSpeedFactor * kFrame + down->GetSizeY() / 2;
    EXPECT_LT(topAtEnd, 0);
    EXPECT_GT(topAtEnd + 473.592f * kSpeedFactor * kFrame, 0);  // the frame before it was in

    // The electro line measures by its 500-point rectangle, whatever picture the pooled object
    // last showed.
    Bullet* line = Shoot(3, 0, 768 + 249, 500);
    line->velocity.y = 0;
    Step();
    EXPECT_TRUE(Live(line));
    line->SetPosition(768 + 251, 500, true);
    Step();
    EXPECT_FALSE(Live(line));
    EXPECT_TRUE(play_->liveBullets.IsEmpty());
}

TEST_F(BulletFlightTest, MissilesDragTheirTrailsBehindThemAndLeaveThemToEnd) {
    Bullet* missile = Shoot(1, 1, 300, 200);
    ASSERT_NE(missile->trailEffect, nullptr);
    FXObjectWrapper* trail = missile->trailEffect;
    EXPECT_EQ(trail->type, kinds::kFXEngine);
    EXPECT_EQ(trail->getLocalZOrder(), 5);
    EXPECT_EQ(trail->getParent(), play_);
    EXPECT_FLOAT_EQ(trail->GetPositionX(), 0);  // until the first frame places it
    const float half = missile->GetSizeX() / 2;
    Step();
    // Flying up (90 degrees), the offset (-w/2, 0) turns to (0, -w/2).
    EXPECT_NEAR(trail->GetPositionX(), 300, 1e-3);
    EXPECT_NEAR(trail->GetPositionY(), missile->GetPositionY() - half, 1e-3);
    // Its particle system turns by the flight angle less 90: none when flying up, 270 when
    // flying right.
    ASSERT_NE(trail->particleSystem, nullptr);
    EXPECT_NEAR(std::fabs(trail->particleSystem->objectRotation.w), 1, 1e-5);
    missile->velocity = eng::Vec2(500, 0);
    Step();
    EXPECT_NEAR(std::fabs(trail->particleSystem->objectRotation.w), std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(std::fabs(trail->particleSystem->objectRotation.z), std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(trail->GetPositionX(), missile->GetPositionX() - half, 1.0);

    // The boss homing missile: a fixed offset (-24, 0), flying down puts the trail above it.
    Bullet* homing = Shoot(7, 1, 500, 900);
    play_->numLives = 0;  // nothing to home on
    ASSERT_NE(homing->trailEffect, nullptr);
    EXPECT_EQ(homing->trailEffect->type, kinds::kFXSmokeMissile2);
    Step();
    EXPECT_NEAR(homing->trailEffect->GetPositionY(), homing->GetPositionY() + 24, 1.0);
    EXPECT_NEAR(homing->trailEffect->GetPositionX(), 500, 1.0);

    // When the missile ends its trail ends at its next update and goes back to the pool.
    missile->dead = true;
    Step();
    EXPECT_EQ(missile->trailEffect, nullptr);
    EXPECT_TRUE(trail->trashed);
    EXPECT_NE(play_->freeFXWrappers.Find(trail), nullptr);
}

// One frame of steering toward a target computed from the rule: the velocity grows toward the
// target by 5 x dt x |speed| per unit of the direction, then keeps its length.
TEST_F(BulletFlightTest, HomingTurnsTowardAMovingTargetAtItsRate) {
    Bullet* m = Shoot(2, 1, 384, 200);
    GameObject* target = NewTarget(484, 500);
    m->homingTarget = target;
    const double s = 432.00003 * kSpeedFactor;
    const double dt = 1.0 / 60.0;
    double vx = 0, vy = s;
    double px = 384, py = 200, tx = 484, ty = 500;
    for (int frame = 0; frame < 40; ++frame) {
        // The target drifts left and down; the missile moves, then steers (as its Tick does).
        tx -= 3;
        ty -= 1;
        target->SetPosition(static_cast<float>(tx), static_cast<float>(ty), false);
        px += vx * dt;
        py += vy * dt;
        const double dx = tx - px, dy = ty - py, d = std::sqrt(dx * dx + dy * dy);
        vx += (dx < 0 ? -1 : 1) * dt * 5 * std::fabs(dx / d) * s;
        vy += (dy < 0 ? -1 : 1) * dt * 5 * std::fabs(dy / d) * s;
        const double len = std::sqrt(vx * vx + vy * vy);
        vx *= s / len;
        vy *= s / len;
        Step();
        ASSERT_NEAR(m->velocity.x, vx, 0.05 + 1e-3 * frame) << frame;
        ASSERT_NEAR(m->velocity.y, vy, 0.05 + 1e-3 * frame) << frame;
    }
    EXPECT_NEAR(m->velocity.length(), s, 1e-2);
    // Facing its flight.
    EXPECT_NEAR(m->GetRotation(), std::atan2(-vy, vx) * 180 / kPi, 0.1);

    // Exactly on its target the missile keeps its heading.
    target->SetPosition(m->GetPositionX(), m->GetPositionY(), false);
    const eng::Vec2 before = m->velocity;
    m->Think(kFrame);
    EXPECT_FLOAT_EQ(m->velocity.x, before.x);
    EXPECT_FLOAT_EQ(m->velocity.y, before.y);
}

TEST_F(BulletFlightTest, HomingMissilesChooseTheNearestEnemyAheadAndDoNotShareIt) {
    Bullet* a = Shoot(2, 1, 384, 200);
    Bullet* b = Shoot(2, 1, 384, 200);
    Enemy* level = Place(kinds::kEnemy1, 584, 300);  // dx 200 >= dy 100: ignored
    a->Think(kFrame);
    EXPECT_EQ(a->homingTarget, nullptr);

    Enemy* far = Place(kinds::kEnemy1 + 1, 400, 800);
    Enemy* near = Place(kinds::kEnemy1 + 2, 350, 500);
    a->Think(kFrame);
    EXPECT_EQ(a->homingTarget, near);
    EXPECT_EQ(near->homingClaim, a);
    b->Think(kFrame);
    EXPECT_EQ(b->homingTarget, far);  // the nearer one is taken
    EXPECT_EQ(far->homingClaim, b);
    EXPECT_EQ(level->homingClaim, nullptr);

    // A boss may be chased by several missiles at once.
    Bullet* c = Shoot(2, 1, 384, 200);
    Bullet* d = Shoot(2, 1, 384, 200);
    Enemy* boss = Place(kinds::kBoss1, 384, 450);
    c->Think(kFrame);
    d->Think(kFrame);
    EXPECT_EQ(c->homingTarget, boss);
    EXPECT_EQ(d->homingTarget, boss);

    // A missile that ends gives up its claim: the enemy can be chased again.
    Bullet* e = Shoot(2, 1, 384, 200);
    boss->MoveToTrash();
    a->MoveToTrash();
    EXPECT_EQ(near->homingClaim, nullptr);
    e->Think(kFrame);
    EXPECT_EQ(e->homingTarget, near);

    // Without lives no enemy is chased.
    play_->numLives = 0;
    Bullet* f = Shoot(2, 1, 384, 200);
    f->Think(kFrame);
    EXPECT_EQ(f->homingTarget, nullptr);
}

TEST_F(BulletFlightTest, AMissileThatLosesItsTargetSlowsToHalfSpeedAndStraightens) {
    Bullet* m = Shoot(2, 1, 384, 200);
    Enemy* enemy = Place(kinds::kEnemy1, 600, 700);
    for (int i = 0; i < 10; ++i) m->Think(kFrame);  // turning toward the enemy
    ASSERT_EQ(m->homingTarget, enemy);
    ASSERT_GT(m->velocity.x, 0);
    enemy->MoveToTrash();
    const float s = 432.00003f * kSpeedFactor;
    const float vx = m->velocity.x;
    m->Think(kFrame);
    EXPECT_EQ(m->homingTarget, nullptr);
    EXPECT_NEAR(m->velocity.length(), s / 2, 1e-3);
    const float straightening = s / 2 * kFrame;  // per frame, before the length is set
    EXPECT_LT(m->velocity.x, vx - straightening + 1e-3);
    const int frames = StepUntil([&] { return m->velocity.x == 0; }, 120);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(m->velocity.y, s / 2, 1e-3);
    EXPECT_FLOAT_EQ(m->GetRotation(), -90);
}

TEST_F(BulletFlightTest, TheBossHomingMissileChasesTheShipUntilPastItAndExplodesAfterFiveSeconds) {
    Player* ship = play_->player;
    ship->Setup(play_, kinds::kUpdateNone);
    ship->SetPosition(384, 150, true);
    Bullet* m = Shoot(7, 1, 200, 800);
    m->Think(kFrame);
    EXPECT_EQ(m->homingTarget, ship);
    m->SetPosition(200, 150 - ship->GetSizeY() / 2 - 1, true);  // below the ship's bottom edge
    m->Think(kFrame);
    EXPECT_EQ(m->homingTarget, nullptr);
    m->Think(kFrame);
    EXPECT_EQ(m->homingTarget, nullptr);  // passed: not taken again

    Bullet* held = Shoot(7, 1, 600, 900);
    held->velocity = eng::Vec2();  // standing still it neither homes nor leaves
    play_->numLives = 0;
    const int frames = StepUntil([&] { return !Live(held); }, 400);
    EXPECT_GE(frames, 300);
    EXPECT_LE(frames, 301);
    // It went off as a bullet hit.
    bool exploded = false;
    for (auto* n = play_->liveFXWrappers.head; n; n = n->next)
        exploded |= n->value->GetPositionX() == 600 && n->value->GetPositionY() == 900;
    EXPECT_TRUE(exploded);
}

TEST_F(BulletFlightTest, TheBossMissileBurstsThreeShipHeightsAboveThePlayArea) {
    Player* ship = play_->player;
    ship->Setup(play_, kinds::kUpdateNone);
    const float burstY = manager_->GetContentDeltaBottomY() + 100 + 3 * ship->GetSizeY();
    ASSERT_GT(ship->GetSizeY(), 0);
    Bullet* m = Shoot(9, 1, 384, burstY + 80);
    const float w = m->GetSizeX();
    const int wrappersBefore = Count(play_->liveFXWrappers);
    eng::AudioEngine::getInstance()->clearCallLog();
    ASSERT_GT(StepUntil([&] { return !Live(m); }, 120), 0);
    const auto calls = AudioCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().find("nl_bonusweapon_explo"), std::string::npos);

    const float xs[4] = {384 - 2 * w, 384 + 2 * w, 384 - 4 * w, 384 + 4 * w};
    int shards = 0, blasts = 0;
    for (auto* n = play_->liveBullets.head; n; n = n->next) {
        Bullet* b = n->value;
        ASSERT_EQ(b->type, 8);
        ASSERT_EQ(b->subType, 5);
        EXPECT_FLOAT_EQ(b->hitPoints, 4);
        EXPECT_FLOAT_EQ(b->velocity.y, -473.592f * kSpeedFactor / 2);
        EXPECT_FLOAT_EQ(b->GetPositionX(), xs[shards]);
        EXPECT_FLOAT_EQ(b->GetPositionY(), burstY);
        ++shards;
    }
    EXPECT_EQ(shards, 4);
    // The missile's own hit effect (kind 40 for boss missiles) where it burst, then the four.
    for (auto* n = play_->liveFXWrappers.head; n; n = n->next)
        if (n->value->type == 40) {
            const float x = blasts == 0 ? 384.0f : xs[blasts - 1];
            EXPECT_FLOAT_EQ(n->value->GetPositionX(), std::round(x));
            EXPECT_FLOAT_EQ(n->value->GetPositionY(), std::round(burstY));
            ++blasts;
        }
    EXPECT_EQ(blasts, 5);
    EXPECT_EQ(Count(play_->liveFXWrappers), wrappersBefore + 5);
}

TEST_F(BulletFlightTest, SpecialMissilesClimbIntoARadialBlastAndWeave) {
    const float blastY = manager_->GetContentDeltaBottomY() + 100 + 0.66f * play_->GetPlayAreaH();
    Bullet* climber = Shoot(1, 1, 384, blastY - 20);
    climber->radialBlastOnClimb = true;
    const int frames = StepUntil([&] { return !Live(climber); }, 60);
    EXPECT_GT(frames, 1);
    EXPECT_LE(frames, 3);  // 20 points at 768 points per second

    Bullet* weaver = Shoot(1, 1, 384, 200);
    weaver->weaving = true;
    weaver->weaveSpeed = 180;
    weaver->weaveAngle = 350;
    Step();
    EXPECT_NEAR(weaver->weaveAngle, 353, 1e-3);  // wrapped into [0, 360)
    Step(4);
    EXPECT_NEAR(weaver->weaveAngle, 5, 1e-3);
    const double a = 5 * kPi / 180, len = std::sqrt(std::sin(a) * std::sin(a) + 1);
    EXPECT_NEAR(weaver->velocity.x, std::sin(a) / len * 864.00006 * kSpeedFactor, 1e-2);
    EXPECT_NEAR(weaver->velocity.y, 1 / len * 864.00006 * kSpeedFactor, 1e-2);
}

TEST_F(BulletFlightTest, BlinkingBulletsPulseBetweenHalfAndFullOpacity) {
    Bullet* b = Shoot(5, 3, 384, 900);
    float low = 1, high = 0;
    int turns = 0;
    float last = b->alpha, dir = 1;
    for (int i = 0; i < 30; ++i) {
        Step();
        low = std::min(low, b->alpha);
        high = std::max(high, b->alpha);
        const float now = b->alpha;
        if ((now - last) * dir < 0) {
            ++turns;
            dir = -dir;
        }
        last = now;
        EXPECT_EQ(b->GetBaseSprite()->getOpacity(), static_cast<int>(b->alpha * 255.0f));
    }
    EXPECT_FLOAT_EQ(low, 0.5f);
    EXPECT_FLOAT_EQ(high, 1.0f);
    EXPECT_GE(turns, 5);  // half a unit at 10 per second: a bound every three frames
    Bullet* steady = Shoot(5, 1, 300, 900);
    Step(3);
    EXPECT_EQ(steady->GetBaseSprite()->getOpacity(), 255);
}

}  // namespace
}  // namespace objtest
