// Bullets set up by type and sub-type: the table of every kind (frame, speed, damage, hit
// points, points, blinking, turning, collision size, colour), the sprite-less electro line
// and fireball, sub-types no table lists, damage and sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/audio/AudioEngine.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace objtest {
namespace {

// Sets up pooled bullets, runs them for a frame and compares them with expected values written out
// as literals. A table drives the main test: each row takes a bullet from the play layer, places
// it, checks its fields, steps the game, then kills it and steps again so that the next row gets
// the same object back. The two types drawn by particle effects have a test of their own, since
// their sizes cannot come from a picture. Damage results and the sound played per type come last,
// the sounds read back from the audio engine's call log.
eng::SpriteFrame* Frame(const char* name) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}

// One expected row. Types below 5 belong to the player and fly up, so their speed is positive; the
// others fly down and carry a negative one. `blinks` also decides the expected starting alpha, and
// `turns` the expected angle after a frame.
struct Case {
    int type, subType;
    const char* frame;
    float speed;  // before the vertical speed factor, up positive
    float damage, hitPoints;
    int points;
    bool blinks, turns;
    float collision;  // share of the sprite's scaled size
    unsigned char r, g, b;
};

// Every listed owner, type and sub-type, then sub-types no table lists, which show the type's
// first frame (a known picture and size on every Setup).
const Case kCases[] = {
    {0, 1, "nl_bullet.psd", 864.00006f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {0, 2, "nl_bullet2.psd", 864.00006f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {0, 3, "nl_bullet_riposte.psd", 864.00006f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {1, 1, "nl_missile.psd", 864.00006f, 10, 20, 10, false, true, 0.9f, 255, 255, 255},
    {2, 1, "nl_homingmissile.psd", 432.00003f, 8, 2, 10, false, true, 0.9f, 255, 255, 255},
    {5, 1, "bullet_enemy1.psd", -390.384f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {5, 2, "bullet_enemy2.psd", -390.384f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {5, 3, "bullet_enemy4.psd", -345.6f, 1, 2, 20, true, false, 0.9f, 255, 255, 255},
    {5, 4, "bullet_enemy5.psd", -390.384f, 1, 3, 30, true, false, 0.9f, 255, 255, 255},
    {5, 5, "bullet_enemy6.psd", -390.384f, 1, 3, 30, true, false, 0.9f, 255, 255, 255},
    {5, 6, "bullet_enemy8.psd", -390.384f, 1, 4, 40, true, false, 0.68f, 255, 255, 255},
    {5, 7, "bullet_enemy4b.psd", -345.6f, 1, 3, 30, true, false, 0.9f, 255, 255, 255},
    {5, 8, "bullet_enemy5b.psd", -390.384f, 1, 4, 40, true, false, 0.9f, 255, 255, 255},
    {5, 9, "bullet_enemy6b.psd", -390.384f, 1, 3, 30, true, false, 0.9f, 204, 204, 255},
    {5, 10, "bullet_enemy8b.psd", -323.184f, 1, 4, 40, true, false, 0.68f, 255, 255, 102},
    {5, 11, "bullet_enemy_s.psd", -390.384f, 1, 2, 20, true, false, 0.9f, 255, 255, 255},
    {5, 12, "bullet_spaceduel.psd", -390.384f, 1, 2, 20, true, false, 0.9f, 255, 255, 255},
    {6, 1, "missile_enemy3.psd", -303.984f, 1, 50, 100, true, true, 0.9f, 255, 255, 255},
    {6, 2, "missile_enemy7.psd", -323.184f, 1, 50, 100, true, true, 0.9f, 255, 255, 255},
    {6, 3, "missile_enemy3b.psd", -303.984f, 1, 50, 100, true, true, 0.9f, 255, 255, 255},
    {6, 4, "missile_enemy7b.psd", -303.984f, 1, 50, 100, true, true, 0.9f, 255, 102, 102},
    {7, 1, "homing_boss3.psd", -217.584f, 2, 5, 30, false, true, 0.9f, 255, 255, 255},
    {8, 1, "bullet_boss1.psd", -473.592f, 1, 3, 40, true, false, 0.9f, 255, 255, 255},
    {8, 2, "bullet_boss2.psd", -473.592f, 1, 3, 40, true, true, 0.9f, 255, 255, 255},
    {8, 3, "bullet_boss3.psd", -345.6f, 1, 3, 40, true, false, 0.9f, 255, 255, 255},
    {8, 4, "bullet_boss4.psd", -345.6f, 1, 3, 40, true, false, 0.9f, 255, 255, 255},
    {8, 5, "bullet_boss4s.psd", -473.592f, 1, 3, 40, true, false, 0.9f, 255, 255, 255},
    {9, 1, "missile_boss4.psd", -323.184f, 1, 5, 100, true, true, 0.9f, 255, 255, 255},
    // Any sub-type of the types whose frame does not depend on it.
    {1, 0, "nl_missile.psd", 864.00006f, 10, 20, 10, false, true, 0.9f, 255, 255, 255},
    {2, 7, "nl_homingmissile.psd", 432.00003f, 8, 2, 10, false, true, 0.9f, 255, 255, 255},
    {7, 0, "homing_boss3.psd", -217.584f, 2, 5, 30, false, true, 0.9f, 255, 255, 255},
    {9, 4, "missile_boss4.psd", -323.184f, 1, 5, 100, true, true, 0.9f, 255, 255, 255},
    // Sub-types no table lists.
    {0, 0, "nl_bullet.psd", 864.00006f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {5, 0, "bullet_enemy1.psd", -390.384f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {5, 13, "bullet_enemy1.psd", -390.384f, 1, 1, 10, false, false, 0.9f, 255, 255, 255},
    {6, 5, "missile_enemy3.psd", -303.984f, 1, 50, 100, true, true, 0.9f, 255, 255, 255},
    {8, 0, "bullet_boss1.psd", -473.592f, 1, 3, 40, true, false, 0.9f, 255, 255, 255},
};

class BulletTest : public ObjectsTest {};

// Field values are checked straight after set-up, picture values after one frame, and a second
// frame takes the dead bullet away. A row that is skipped or left live would break the pointer
// comparison of the next one.
TEST_F(BulletTest, EveryTypeAndSubTypeIsSetUpFromItsRow) {
    // One pooled bullet goes through every case in turn, so each row must overwrite what the
    // one before left.
    Bullet* reused = nullptr;
    for (const Case& c : kCases) {
        // Names the failing row, for instance "5/13 bullet_enemy1.psd", as all rows share the same
        // checks.
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subType) + " " + c.frame);
        eng::SpriteFrame* frame = Frame(c.frame);
        ASSERT_NE(frame, nullptr);  // the generated sheets hold every bullet frame
        Bullet* b = play_->CreateBullet(c.type, c.subType);
        ASSERT_NE(b, nullptr);
        if (reused) {
            // The first row has nothing to compare with. From the second on, the same pointer
            // proves that the pool handed the old bullet out again, so values left from the row
            // before would show here.
            EXPECT_EQ(b, reused);
        }
        reused = b;
        b->SetPosition(384, 512, true);
        eng::Sprite* sprite = b->GetBaseSprite();
        EXPECT_TRUE(sprite->isFrameDisplayed(frame));
        EXPECT_EQ(sprite->getParent(), play_);
        EXPECT_EQ(sprite->getLocalZOrder(), 4);
        // Sprites are expected at 0.95 of the frame's original size, and the collision box is a
        // share of that scaled size. A frame 100 wide gives w = 95; with a share of 0.68 the box
        // is 64.6 wide, with 0.9 it is 85.5.
        const float w = frame->getOriginalSize().width * 0.95f;
        const float h = frame->getOriginalSize().height * 0.95f;
        EXPECT_FLOAT_EQ(b->GetSizeX(), w);
        EXPECT_FLOAT_EQ(b->GetCollisionWidth(0), c.collision * w);
        EXPECT_FLOAT_EQ(b->GetCollisionHeight(0), c.collision * h);
        // `speed` keeps its sign and already includes the vertical factor, so it equals velocity.y
        // and is not a magnitude.
        EXPECT_FLOAT_EQ(b->speed, c.speed * kSpeedFactor);
        EXPECT_FLOAT_EQ(b->velocity.x, 0);
        EXPECT_FLOAT_EQ(b->velocity.y, c.speed * kSpeedFactor);
        EXPECT_FLOAT_EQ(b->damage, c.damage);
        EXPECT_FLOAT_EQ(b->hitPoints, c.hitPoints);
        EXPECT_EQ(b->points, c.points);
        EXPECT_EQ(b->blinking, c.blinks);
        // Blinking bullets start half transparent. This has to be read before the first Step,
        // which may move the alpha on.
        EXPECT_FLOAT_EQ(b->alpha, c.blinks ? 0.5f : 1.0f);
        EXPECT_EQ(b->rotateWithVelocity, c.turns);
        // Only type 7 gets a limited lifetime; the other types, the player's type 2 among them,
        // hold -1.
        EXPECT_EQ(b->lifetime, c.type == 7 ? 5 : -1);
        EXPECT_EQ(b->IsPlayerBullet(), c.type < 5);
        EXPECT_EQ(b->IsEnemyBullet(), c.type >= 5);
        EXPECT_EQ(b->trailEffect != nullptr, c.type == 1 || c.type == 2 || c.type == 7);
        EXPECT_EQ(b->particleEffect, nullptr);
        // The sprite's colour and opacity and the bullet's angle are read only after a frame has
        // run; the checks above see the bullet as set-up left it.
        Step();
        EXPECT_EQ(sprite->getColor().r, c.r);
        EXPECT_EQ(sprite->getColor().g, c.g);
        EXPECT_EQ(sprite->getColor().b, c.b);
        // Compared with the bullet's current alpha, not with the starting one, because blinking
        // may have changed it. The cast cuts off the fraction: an alpha of 0.5 gives 127.5, hence
        // 127.
        EXPECT_EQ(sprite->getOpacity(), static_cast<int>(b->alpha * 255.0f));
        // Turning ones face their flight: up is -90 degrees, down +90 (clockwise).
        EXPECT_FLOAT_EQ(b->GetRotation(), c.turns ? (c.type < 5 ? -90.0f : 90.0f) : 0.0f);
        // Setting the flag does not remove the bullet by itself; the next Step does. The ASSERT
        // stops the run here, as a bullet still live would make the following rows fail for the
        // wrong reason.
        b->dead = true;
        Step();
        ASSERT_TRUE(b->trashed);
    }
}

// Without a sprite on screen the sizes must come from fixed numbers per type, and the effect must
// be created, moved and removed together with the bullet.
TEST_F(BulletTest, TheElectroLineAndTheFireballAreDrawnByTheirParticleEffects) {
    // `effectKind` is both the type expected on the particle effect and the index of its list in
    // liveParticleEffects.
    struct Beam {
        int type;
        float speed, damage, w, h;
        int effectKind;
    };
    const Beam beams[] = {{3, 518.4f, 15, 500, 60, 1}, {4, 646.392f, 100, 89, 89, 0}};
    for (const Beam& beam : beams) {
        SCOPED_TRACE(beam.type);
        // A big sprite bullet first, so that a stale picture would show in the sizes.
        Bullet* big = play_->CreateBullet(9, 1);
        // Trashed directly, without a Step, so that the very next CreateBullet has to reuse it.
        big->MoveToTrash();
        Bullet* b = play_->CreateBullet(beam.type, 0);
        ASSERT_EQ(b, big);
        b->SetPosition(300, 400, true);
        // The sprite object still exists, but it is detached from the scene, so the missile's
        // picture is not drawn.
        EXPECT_EQ(b->GetBaseSprite()->getParent(), nullptr);
        EXPECT_FLOAT_EQ(b->GetCollisionWidth(0), beam.w);
        EXPECT_FLOAT_EQ(b->GetCollisionHeight(0), beam.h);
        EXPECT_FLOAT_EQ(b->GetSizeX(), beam.w);
        EXPECT_FLOAT_EQ(b->GetSizeY(), beam.h);
        // The inner radius is half the width even where the height is smaller; the outer one is
        // half the diagonal. The 500 x 60 line gives 250 and about 251.8, the 89 x 89 fireball
        // 44.5 and about 62.9.
        EXPECT_FLOAT_EQ(b->GetInnerRadius(), beam.w / 2);
        EXPECT_FLOAT_EQ(b->GetOuterRadius(), std::hypot(beam.w, beam.h) / 2);
        EXPECT_FLOAT_EQ(b->velocity.y, beam.speed * kSpeedFactor);
        EXPECT_FLOAT_EQ(b->damage, beam.damage);
        EXPECT_FLOAT_EQ(b->hitPoints, 1000);
        ASSERT_NE(b->particleEffect, nullptr);
        EXPECT_EQ(b->particleEffect->type, beam.effectKind);
        EXPECT_EQ(b->particleEffect->target, b);
        Step();
        EXPECT_FLOAT_EQ(b->particleEffect->GetPositionX(), 300);
        // The bullet has flown for a frame, so y is compared with where it is now; x stays at the
        // 300 it was placed at.
        EXPECT_FLOAT_EQ(b->particleEffect->GetPositionY(), b->GetPositionY());
        // A fireball takes no damage; the electro line does.
        EXPECT_TRUE(b->TakeDamage(5));
        EXPECT_FLOAT_EQ(b->hitPoints, beam.type == 4 ? 1000 : 995);
        // Its effect goes with it.
        ParticleEffect* effect = b->particleEffect;
        b->dead = true;
        Step();
        EXPECT_TRUE(effect->trashed);
        EXPECT_TRUE(play_->liveParticleEffects[beam.effectKind].IsEmpty());
    }
}

// TakeDamage returns whether the bullet survives: 3 hit points minus 5 gives false, 50 minus 5
// gives true with 45 left. `b` is not removed by the lost hit and serves again for the shield
// sound below.
TEST_F(BulletTest, DamageAndSounds) {
    Bullet* b = play_->CreateBullet(5, 4);
    EXPECT_FALSE(b->TakeDamage(5));  // 3 hit points
    Bullet* tough = play_->CreateBullet(6, 1);
    EXPECT_TRUE(tough->TakeDamage(5));
    EXPECT_FLOAT_EQ(tough->hitPoints, 45);

    const std::pair<int, const char*> sounds[] = {{9, "nl_bonusweapon_explo"},
                                                  {0, "nl_bullet_explo"},
                                                  {5, "bullet_explo"},
                                                  {1, "bullet_explo"}};
    for (const auto& s : sounds) {
        // Cleared before the bullet is created, so the single expected call also shows that
        // creating one makes no audio call.
        eng::AudioEngine::getInstance()->clearCallLog();
        Bullet* x = play_->CreateBullet(s.first, 1);
        x->PlayExplodeSound();
        const auto calls = AudioCalls();
        ASSERT_EQ(calls.size(), 1u) << s.second;
        // The slash and the dot pin down the whole file name. A plain search for "bullet_explo"
        // would also accept "nl_bullet_explo".
        EXPECT_NE(calls[0].find(std::string("/") + s.second + "."), std::string::npos) << calls[0];
    }
    eng::AudioEngine::getInstance()->clearCallLog();
    b->PlayShieldImpactSound();
    // An ASSERT, because the next line indexes the first call.
    ASSERT_EQ(AudioCalls().size(), 1u);
    EXPECT_NE(AudioCalls()[0].find("bullet_shield_impact"), std::string::npos);
}

}  // namespace
}  // namespace objtest
