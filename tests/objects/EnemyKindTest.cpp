// The enemy kinds on the real platform layer: every kind and variant set up from the pool
// against a table written out here from the kinds' description (frames, animations, score,
// hit points, speeds, collision rectangles, effects, the drops a death can give), the fire
// delay by invasions, what set-up leaves behind from an earlier life, kinds outside the
// table, and that every kind looks different from every other.
#include <cmath>
#include <cstdio>
#include <map>

#include "fx/system/FXSystemObject.h"
#include "platform/gl/Image.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/objects/FieldTestSupport.h"

namespace objtest {
namespace {

// What a death can drop, by letters: P points (7), R random (0), S shield (1), D double fire
// (3), A alternate weapon (6), L life (2), U fire upgrade (11), X extra points (10), K a rank
// piece (15-20); "" nothing ever.
std::string DropLetters(const std::set<int>& kinds) {
    static const std::map<int, char> kLetter = {{7, 'P'}, {0, 'R'}, {1, 'S'},  {3, 'D'},
                                                {6, 'A'}, {2, 'L'}, {11, 'U'}, {10, 'X'},
                                                {4, 'T'}, {5, 'Q'}, {8, 'V'},  {9, 'B'}};
    std::set<char> letters;
    for (int kind : kinds) letters.insert(kind >= 15 && kind <= 20 ? 'K' : kLetter.at(kind));
    return std::string(letters.begin(), letters.end());
}

struct KindCase {
    int kind, variant;
    const char* frame;      // null: one of meteor_02 .. meteor_05
    const char* animation;  // null: none
    int points;
    float hitPoints;
    bool keepsMax;
    float fireDelay, strafeSpeed, strafeInterval;
    float vx, vy;  // before the vertical speed factor
    float rectW, rectH, rect1W, rect1H, rect1Dy;
    int fx, fx2;
    bool persistent;
    const char* drops;  // DropLetters over many deaths on level 1 with rank 0
};

// clang-format off
// kind, variant, frame, animation, points, hit points, keeps max,
//  fire delay, strafe speed and interval, velocity, slot 0 and 1 factors, effects, drops
const KindCase kCases[] = {
    {0, 0, nullptr, nullptr, 1000, 200, false,
     0, 0, 0.8f, 0, -390.384f, 0.8f, 0.8f, 0, 0, 0, -1, -1, false, "PR"},
    {0, 1, "meteor_01.psd", nullptr, 500, 5, false,
     0, 0, 0.8f, 0, -390.384f, 0.8f, 0.8f, 0, 0, 0, 4, -1, false, "PR"},
    {1, 0, "magma.psd", nullptr, 1000, 200, false,
     0, 0, 0.8f, 0, -390.384f, 0.9f, 0.9f, 0, 0, 0, 5, -1, false, ""},
    {2, 0, "alienship_01.psd", "alienship", 1000, 10, false,
     0, 0, 0.8f, 131.184f, 0, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, "ADPS"},
    {3, 0, "bouncer.psd", nullptr, 500, 20, false,
     0, 0, 0.8f, 172.8f, -172.8f, 0.9f, 0.9f, 0, 0, 0, 3, -1, false, "LPU"},
    {4, 0, "stranger_01.psd", "stranger", 100, 45, false,
     4.0f, 131.184f, 0.8f, 0, -172.8f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, "KLPU"},
    {5, 0, "spaceduel.psd", nullptr, 1000000, 300, true,
     1.3f, 131.184f, 0.8f, 0, 0, 0.9f, 0.9f, 0, 0, 0, 45, 45, true, "K"},
    {6, 0, "enemy1_01.psd", "enemy1", 20, 1, false,
     3.0f, 131.184f, 0.8f, 0, -303.984f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, ""},
    {7, 0, "enemy2_01.psd", "enemy2", 40, 2, false,
     4.5f, 217.584f, 0.8f, 0, -259.2f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, ""},
    {8, 0, "enemy3_01.psd", "enemy3", 80, 3, false,
     4.0f, 172.8f, 0.8f, 0, -217.584f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, ""},
    {9, 0, "enemy4_01.psd", "enemy4", 100, 5, false,
     3.0f, 131.184f, 0.8f, 0, -86.4f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, ""},
    {10, 0, "enemy5_01.psd", "enemy5", 125, 5, false,
     4.5f, 131.184f, 0.8f, 0, -131.184f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, ""},
    {11, 0, "enemy6_01.psd", "enemy6", 150, 7, false,
     5.0f, 131.184f, 0.8f, 0, -131.184f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, ""},
    {12, 0, "enemy7_01.psd", "enemy7", 175, 7, false,
     4.0f, 131.184f, 0.8f, 0, -86.4f, 0.9f, 0.5f, 0, 0, 0, -1, -1, false, ""},
    {13, 0, "enemy8_01.psd", "enemy8", 200, 8, false,
     3.5f, 131.184f, 1.5f, 131.184f, -131.184f, 0.8f, 0.6f, 0, 0, 0, -1, -1, false, ""},
    {14, 0, "enemy1b_01.psd", "enemy1b", 1000, 150, false,
     3.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, "KX"},
    {15, 0, "enemy2b_01.psd", "enemy2b", 2000, 100, false,
     4.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, "KX"},
    {16, 0, "enemy3b_01.psd", "enemy3b", 3000, 250, false,
     4.0f, 172.8f, 0.8f, 44.784f, -44.784f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, "KX"},
    {17, 0, "enemy4b_01.psd", "enemy4b", 4000, 170, false,
     5.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0.9f, 0.8f, 0, 0, 0, -1, -1, false, "KX"},
    {18, 0, "enemy5b_01.psd", "enemy5b", 5000, 300, false,
     4.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0.8f, 0.5f, 0, 0, 0, -1, -1, false, "KX"},
    {19, 0, "enemy6b_01.psd", "enemy6b", 6000, 300, false,
     7.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0.9f, 0.9f, 0, 0, 0, -1, -1, false, "KX"},
    {20, 0, "enemy7b_01.psd", "enemy7b", 7000, 250, false,
     7.0f, 172.8f, 0.8f, 86.4f, -86.4f, 0.9f, 0.5f, 0, 0, 0, -1, -1, false, "KX"},
    {21, 0, "enemy8b_01.psd", "enemy8b", 8000, 300, false,
     6.0f, 172.8f, 0.8f, 44.784f, -44.784f, 0.9f, 0.6f, 0, 0, 0, -1, -1, false, "KX"},
    {22, 0, "boss1.psd", nullptr, 100000, 550, true,
     3.0f, 172.8f, 0.8f, 44.784f, -44.784f, 0.9f, 0.6f, 0, 0, 0, -1, -1, false, "KLPX"},
    {23, 0, "boss2.psd", nullptr, 200000, 700, true,
     2.5f, 172.8f, 0.8f, 44.784f, -44.784f, 0.5f, 0.9f, 0.8f, 0.5f, 0.25f, -1, -1, false, "KLPX"},
    {24, 0, "boss3.psd", nullptr, 300000, 900, true,
     2.5f, 172.8f, 0.8f, 44.784f, -44.784f, 0.3f, 0.6f, 0.9f, 0.25f, 0.1f, -1, -1, false, "KLPX"},
    {25, 0, "boss4.psd", nullptr, 500000, 700, true,
     2.75f, 172.8f, 0.8f, 44.784f, -44.784f, 0.8f, 0.7f, 0, 0, 0, 44, -1, true, "KLPX"},
};
// clang-format on

std::string Describe(const KindCase& c) {
    return "kind " + std::to_string(c.kind) + " variant " + std::to_string(c.variant);
}

class EnemyKindTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        StartField();
        if (HasFatalFailure()) return;
        ship_->weaponsLocked = true;  // nothing of the ship's meets the enemies
    }

    // The frames the sprite could show from a name's animation (name_01 .. name_09).
    static std::string ShownFrame(Enemy* enemy, const char* animation) {
        char name[32];
        for (int i = 1; i <= 9; ++i) {
            std::snprintf(name, sizeof name, "%s_0%i.psd", animation, i);
            if (enemy->IsFrameDisplayed(name)) return name;
        }
        return "";
    }

    // Vertical speed factor of the test's 384 x 512 frame.
    const float f_ = (320.0f / 384.0f) * (512.0f / 480.0f);
};

TEST_F(EnemyKindTest, EveryKindAndVariantIsSetUpAsItsRowSays) {
    const float bottom = manager_->GetContentDeltaBottomY();
    const float winWidth = eng::Director::getInstance().getWinSize().width;
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        Enemy* enemy = play_->CreateEnemy(c.kind, c.variant);
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->type, c.kind);
        EXPECT_EQ(enemy->subType, 0) << "the variant only matters in Setup";

        // The frame, and the sprite's size from it.
        std::string frame = c.frame ? c.frame : "";
        if (!c.frame) {
            for (const char* candidate :
                 {"meteor_02.psd", "meteor_03.psd", "meteor_04.psd", "meteor_05.psd"})
                if (enemy->IsFrameDisplayed(candidate)) frame = candidate;
        }
        ASSERT_FALSE(frame.empty());
        EXPECT_TRUE(enemy->IsFrameDisplayed(frame.c_str())) << frame;
        const eng::Rect rect =
            eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)->getRect();
        const float w = rect.size.width * 0.95f, h = rect.size.height * 0.95f;
        EXPECT_NEAR(enemy->GetSizeX(), w, 0.01f);
        EXPECT_NEAR(enemy->GetSizeY(), h, 0.01f);
        EXPECT_EQ(enemy->GetBaseSprite()->getLocalZOrder(), 7);

        EXPECT_EQ(enemy->points, c.points);
        EXPECT_FLOAT_EQ(enemy->hitPoints, c.hitPoints);
        if (c.keepsMax) {
            EXPECT_FLOAT_EQ(enemy->maxHitPoints, c.hitPoints);
        }
        EXPECT_FLOAT_EQ(enemy->baseFireDelay, c.fireDelay);
        EXPECT_FLOAT_EQ(enemy->fireDelay, c.fireDelay) << "no invasion destroyed yet";
        EXPECT_FLOAT_EQ(enemy->baseStrafeSpeed, c.strafeSpeed);
        EXPECT_FLOAT_EQ(enemy->strafeSpeed, c.strafeSpeed);
        EXPECT_FLOAT_EQ(enemy->strafeInterval, c.strafeInterval);
        EXPECT_FALSE(enemy->strafing);
        EXPECT_FLOAT_EQ(enemy->baseVelocity.x, c.vx);
        EXPECT_NEAR(enemy->baseVelocity.y, c.vy * f_, 1e-3f);
        EXPECT_FLOAT_EQ(enemy->laserMaxLength, c.kind == 25 ? 130.392f : 0.0f);
        EXPECT_EQ(enemy->seenOnScreen, !(c.kind >= 6 && c.kind <= 13));

        // Collision rectangles.
        EXPECT_EQ(enemy->GetCollisionShapesCount(), c.rect1W > 0 ? 2 : 1);
        EXPECT_EQ(enemy->GetCollisionShapeType(0), GameObject::kShapeRect);
        EXPECT_NEAR(enemy->GetCollisionWidth(0), c.rectW * w, 0.01f);
        EXPECT_NEAR(enemy->GetCollisionHeight(0), c.rectH * h, 0.01f);
        if (c.rect1W > 0) {
            EXPECT_NEAR(enemy->GetCollisionWidth(1), c.rect1W * w, 0.01f);
            EXPECT_NEAR(enemy->GetCollisionHeight(1), c.rect1H * h, 0.01f);
            EXPECT_NEAR(enemy->collisionSlots[1].shapeCenterDelta.y, c.rect1Dy * h, 0.01f);
            EXPECT_FLOAT_EQ(enemy->collisionSlots[1].shapeCenterDelta.x, 0.0f);
        }

        // The move box; the bouncer's bottom is raised by three quarters of its height.
        EXPECT_FLOAT_EQ(enemy->moveBox[0], 0.0f);
        EXPECT_FLOAT_EQ(enemy->moveBox[1], winWidth);
        EXPECT_NEAR(enemy->moveBox[2], bottom + 100.0f + (c.kind == 3 ? 0.75f * h : 0.0f), 0.01f);
        EXPECT_FLOAT_EQ(enemy->moveBox[3], play_->GetPlayAreaMaxY());

        // Attached effects at z 8.
        FXObjectWrapper* effects[2] = {enemy->attachedFX, enemy->attachedFX2};
        const int fxKinds[2] = {c.fx, c.fx2};
        for (int i = 0; i < 2; ++i) {
            if (fxKinds[i] < 0) {
                EXPECT_EQ(effects[i], nullptr) << i;
                continue;
            }
            ASSERT_NE(effects[i], nullptr) << i;
            EXPECT_EQ(effects[i]->type, fxKinds[i]);
            EXPECT_EQ(effects[i]->getLocalZOrder(), 8);
            EXPECT_EQ(effects[i]->persistent, c.persistent);
            EXPECT_FALSE(effects[i]->trashed);
            // The duel ship's guns start stopped; the boss's beam plays.
            if (effects[i]->fxSystem) {
                EXPECT_EQ(effects[i]->fxSystem->IsPlaying(), c.kind != 5);
            }
        }

        // The animation runs the cache's frames of the kind's name, one after another.
        enemy->SetPosition(384.0f, 500.0f, true);
        enemy->setMoveSpeed(0.0f, 0.0f, false);
        std::set<std::string> shown;
        for (int i = 0; i < 40; ++i) {
            Step();
            if (c.animation)
                shown.insert(ShownFrame(enemy, c.animation));
            else
                EXPECT_TRUE(enemy->IsFrameDisplayed(frame.c_str()));
        }
        if (c.animation) {
            EXPECT_GE(shown.size(), 3u);
            EXPECT_EQ(shown.count(""), 0u) << "a frame of another name showed";
        }
        enemy->MoveToTrash();
    }
}

TEST_F(EnemyKindTest, EachKindsDeathDropsItsOwnKindsOfPowerUps) {
    play_->currentLevel = 1;
    manager_->setStatsRank(0);
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(Describe(c));
        std::set<int> dropped;
        for (int death = 0; death < 400; ++death) {
            Enemy* enemy = play_->CreateEnemy(c.kind, c.variant);
            ASSERT_NE(enemy, nullptr);
            enemy->SetPosition(384.0f, 600.0f, true);
            play_->score = 0;  // hundreds of million-point kills would overflow it
            enemy->OnDead();
            for (PowerUp* p : Items(play_->livePowerUps)) dropped.insert(p->type);
            play_->FreeAllObjects(true);
        }
        EXPECT_EQ(DropLetters(dropped), c.drops);
    }
}

TEST_F(EnemyKindTest, KindsAndVariantsOutsideTheTableGiveNothingAndOneLine) {
    const int made = play_->pooledObjectsCreated;
    for (auto [kind, variant] : {std::pair{-1, 0}, std::pair{26, 0}, std::pair{0, 2},
                                 std::pair{6, -1}, std::pair{25, 7}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(play_->CreateEnemy(kind, variant), nullptr) << kind << "/" << variant;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(std::to_string(kind)), std::string::npos) << said;
    }
    EXPECT_EQ(play_->pooledObjectsCreated, made);
    EXPECT_TRUE(Items(play_->liveEnemies).empty());
    // Variant 1 of a kind that does not look different is that kind.
    Enemy* magma = play_->CreateEnemy(1, 1);
    ASSERT_NE(magma, nullptr);
    EXPECT_TRUE(magma->IsFrameDisplayed("magma.psd"));
}

TEST_F(EnemyKindTest, APooledEnemyStartsItsNewLifeCleanOfTheOldOne) {
    // A strafing, firing fighter with a claim and a laser-effect time...
    Enemy* enemy = play_->CreateEnemy(6, 0);
    enemy->strafing = true;
    enemy->homingClaim = play_->CreateBullet(2, 0);
    enemy->lastLaserEffectTime = 12.0f;
    enemy->setShielded(true);
    enemy->MoveToTrash();
    // ... comes back as a meteor that neither fires nor strafes.
    Enemy* meteor = play_->CreateEnemy(0, 1);
    ASSERT_EQ(meteor, enemy);
    EXPECT_FLOAT_EQ(meteor->baseFireDelay, 0.0f);
    EXPECT_FLOAT_EQ(meteor->fireDelay, 0.0f);
    EXPECT_FLOAT_EQ(meteor->baseStrafeSpeed, 0.0f);
    EXPECT_FLOAT_EQ(meteor->strafeSpeed, 0.0f);
    EXPECT_FALSE(meteor->strafing);
    EXPECT_EQ(meteor->homingClaim, nullptr);
    EXPECT_FLOAT_EQ(meteor->lastLaserEffectTime, -9999.0f);
    EXPECT_FALSE(meteor->shielded);
    EXPECT_EQ(meteor->GetCollisionShapesCount(), 1);

    // Effects of an earlier life go; the new kind's own come.
    FXObjectWrapper* trail = meteor->attachedFX;
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->type, 4);
    meteor->MoveToTrash();
    EXPECT_EQ(meteor->attachedFX, nullptr) << "forgotten on clean-up";
    EXPECT_TRUE(trail->dead) << "and ended at its next update";
    Enemy* boss = play_->CreateEnemy(23, 0);
    ASSERT_EQ(boss, enemy);
    EXPECT_EQ(boss->attachedFX, nullptr);
    EXPECT_EQ(boss->GetCollisionShapesCount(), 2);
    boss->MoveToTrash();
    // A second rectangle does not outlive the boss.
    Enemy* fighter = play_->CreateEnemy(7, 0);
    ASSERT_EQ(fighter, enemy);
    EXPECT_EQ(fighter->GetCollisionShapesCount(), 1);
    EXPECT_FLOAT_EQ(fighter->collisionSlots[1].shapeCenterDelta.y, 0.0f);

    // An effect that went back to its pool is forgotten on clean-up and not touched.
    Enemy* duel = play_->CreateEnemy(5, 0);
    FXObjectWrapper* gun = duel->attachedFX;
    ASSERT_NE(gun, nullptr);
    gun->MoveToTrash();
    duel->MoveToTrash();
    EXPECT_EQ(duel->attachedFX, nullptr);
    EXPECT_EQ(duel->attachedFX2, nullptr);
    EXPECT_FALSE(gun->dead);
}

TEST_F(EnemyKindTest, TheFireDelayShrinksWithTheInvasionsDestroyed) {
    struct Case {
        int invasions;
        float base, delay;
    };
    const Case cases[] = {{0, 4.0f, 4.0f}, {1, 4.0f, 3.6f}, {2, 4.0f, 3.2f}, {4, 3.0f, 1.8f},
                          {5, 4.0f, 2.0f}, {9, 3.0f, 1.5f}, {3, 0.0f, 0.0f}, {0, -1.0f, 0.0f}};
    Enemy* enemy = play_->CreateEnemy(6, 0);
    play_->gameTime = 100.0f;
    for (const Case& c : cases) {
        play_->invasionsDestroyed = c.invasions;
        enemy->lastFireTime = -1.0f;
        enemy->setFireDelay(c.base);
        EXPECT_NEAR(enemy->fireDelay, c.delay, 1e-5f) << c.invasions << " " << c.base;
        if (c.delay > 0.0f) {
            // The first shot after a random part of the delay: a quarter to all of it left.
            const float since = 100.0f - enemy->lastFireTime;
            EXPECT_GE(since, 0.25f * c.delay - 1e-4f);
            EXPECT_LE(since, c.delay + 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(enemy->lastFireTime, -1.0f) << "untouched";
        }
    }
    // Vertical speeds given scaled take the frame's factor; horizontal ones never.
    enemy->setMoveSpeed(50.0f, -100.0f, true);
    EXPECT_FLOAT_EQ(enemy->velocity.x, 50.0f);
    EXPECT_NEAR(enemy->velocity.y, -100.0f * f_, 1e-4f);
    enemy->setMoveSpeed2(50.0f, -100.0f, false);
    EXPECT_FLOAT_EQ(enemy->moveSpeed2.y, -100.0f);
}

// Every row shows its own picture: no two share a frame, and any two differ in size or in
// colour, measured on the generated sheets themselves.
TEST_F(EnemyKindTest, EveryKindLooksDifferentFromEveryOther) {
    struct Look {
        std::string frame;
        float w, h, r, g, b;
    };
    std::map<std::string, eng::Image*> sheets;
    auto measure = [&](const std::string& name) {
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        EXPECT_NE(frame, nullptr) << name;
        Look look{name, 0, 0, 0, 0, 0};
        if (!frame) return look;
        const std::string file = frame->getTextureFilename();
        if (!sheets.count(file)) {
            eng::Image* image = new eng::Image();
            EXPECT_TRUE(image->initWithImageFile(file)) << file;
            sheets[file] = image;
        }
        eng::Image* image = sheets[file];
        const eng::Rect rect = frame->getRect();
        look.w = rect.size.width;
        look.h = rect.size.height;
        double sum[3] = {0, 0, 0};
        double weight = 0;
        const int stride = image->getWidth() * 4;
        for (int y = 0; y < static_cast<int>(rect.size.height); ++y) {
            for (int x = 0; x < static_cast<int>(rect.size.width); ++x) {
                const unsigned char* p = image->getData() +
                                         (static_cast<int>(rect.origin.y) + y) * stride +
                                         (static_cast<int>(rect.origin.x) + x) * 4;
                if (p[3] < 200) continue;  // the body, not its soft edge
                for (int k = 0; k < 3; ++k) sum[k] += p[k];
                weight += 1;
            }
        }
        EXPECT_GT(weight, 0.2 * rect.size.width * rect.size.height) << name << " is mostly empty";
        if (weight > 0) {
            look.r = static_cast<float>(sum[0] / weight);
            look.g = static_cast<float>(sum[1] / weight);
            look.b = static_cast<float>(sum[2] / weight);
        }
        return look;
    };
    std::vector<Look> looks;
    for (const KindCase& c : kCases) looks.push_back(measure(c.frame ? c.frame : "meteor_02.psd"));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            const Look& a = looks[i];
            const Look& b = looks[j];
            EXPECT_NE(a.frame, b.frame);
            const float size = std::max(std::fabs(a.w - b.w), std::fabs(a.h - b.h));
            const float colour =
                std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            EXPECT_TRUE(size >= 6.0f || colour >= 24.0f)
                << a.frame << " and " << b.frame << " look alike: size " << size << ", colour "
                << colour;
        }
    }
    for (auto& [file, image] : sheets) image->release();
}

}  // namespace
}  // namespace objtest
