// Enemy damage, death and drops on the real platform layer: the damage modifiers by bullet
// and kind, the guards, the death's score, sound, last shots and spawns, and the drops with
// their odds counted over seeded runs against the percentages of the rules; the riposte.
#include <cmath>
#include <map>

#include "tests/objects/FieldTestSupport.h"

namespace objtest {
namespace {

class EnemyDamageTest : public FieldTest {
  protected:
    void SetUp() override {
        FieldTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        StartField();
        if (HasFatalFailure()) return;
        ship_->weaponsLocked = true;
        play_->currentLevel = 1;
        play_->invasionsDestroyed = 0;
        manager_->setStatsRank(0);
    }

    Enemy* Make(int kind, int variant = 0, float x = 384.0f, float y = 600.0f) {
        Enemy* enemy = play_->CreateEnemy(kind, variant);
        EXPECT_NE(enemy, nullptr);
        if (!enemy) return nullptr;
        enemy->SetPosition(x, y, true);
        return enemy;
    }

    // Kills `count` fresh enemies of a kind one after another; `look` sees the field after
    // each death, before it is cleared.
    template <class Look>
    void Kill(int kind, int count, Look look, int variant = 0) {
        for (int i = 0; i < count; ++i) {
            Enemy* enemy = Make(kind, variant);
            if (!enemy) return;
            play_->score = 0;  // thousands of million-point kills would overflow it
            enemy->OnDead();
            look(enemy);
            play_->FreeAllObjects(true);
        }
    }

    // The power-up kinds on the field, each with its count.
    std::map<int, int> PowerUpCounts() const {
        std::map<int, int> counts;
        for (PowerUp* p : Items(play_->livePowerUps)) ++counts[p->type];
        return counts;
    }

    // Three standard deviations of a share p estimated from n draws, plus rounding.
    static double Tolerance(double p, int n) { return 3.0 * std::sqrt(p * (1 - p) / n) + 0.002; }

    const float f_ = (320.0f / 384.0f) * (512.0f / 480.0f);
};

TEST_F(EnemyDamageTest, DamageIsScaledByTheBulletAndTheKind) {
    struct Case {
        int kind, bulletType;
        bool radial;
        float dx;          // the bullet's offset from the enemy's x, part of its width
        float beamLength;  // boss 4's beam (moveParam.y)
        float dealt;       // of 10 points of damage; the fireball's per-second value at 1/60 s
    };
    constexpr float kFire = 10.0f / 60.0f;
    const Case cases[] = {
        {9, 0, false, 0, 0, 10},
        {6, 1, true, 0, 0, 10},
        {4, 0, false, 0, 0, 10},
        {4, 3, false, 0, 0, 5},
        {4, 4, false, 0, 0, 0.5f * kFire},
        {5, 0, false, 0, 0, 10},
        {5, 3, false, 0, 0, 5},
        {5, 4, false, 0, 0, 0.4f * kFire},
        {17, 4, false, 0, 0, 0.4f * kFire},
        {17, 3, false, 0, 0, 10},
        {22, 0, false, 0, 0, 10},
        {22, 4, false, 0, 0, 0.05f * kFire},
        {22, 0, true, 0, 0, 5},
        {22, 4, true, 0, 0, 0.5f * kFire},
        {22, 3, false, 0.3f, 0, 10},
        {23, 0, false, 0.1f, 0, 10},
        {23, 0, false, 0.2f, 0, 5},
        {24, 0, false, -0.2f, 0, 5},
        {24, 1, true, 0.2f, 0, 2.5f},
        {25, 0, false, 0, 0, 2.5f},
        {25, 0, false, 0.1f, 50, 10},
        {25, 0, false, -0.13f, 50, 2.5f},
        {25, 0, true, 0, 50, 5},
        {25, 4, false, 0, 50, 0.05f * kFire},
    };
    for (const Case& c : cases) {
        Enemy* enemy = Make(c.kind);
        ASSERT_NE(enemy, nullptr);
        enemy->hitPoints = 1000.0f;
        enemy->deltaTime = 1.0f / 60.0f;
        enemy->moveParam.y = c.beamLength;
        Bullet* bullet = play_->CreateBullet(c.bulletType, 1);
        ASSERT_NE(bullet, nullptr);
        bullet->fromRadialBlast = c.radial;
        bullet->SetPosition(enemy->GetPositionX() + c.dx * enemy->GetSizeX(), 600.0f, true);
        EXPECT_TRUE(enemy->TakeDamage(10.0f, bullet));
        EXPECT_NEAR(1000.0f - enemy->hitPoints, c.dealt, 1e-4f)
            << "kind " << c.kind << " bullet " << c.bulletType << (c.radial ? " radial" : "")
            << " dx " << c.dx << " beam " << c.beamLength;
        play_->FreeAllObjects(true);
    }
}

TEST_F(EnemyDamageTest, PlainDamageIsAQuarterForBossesAndHalfForMiniBosses) {
    const std::pair<int, float> cases[] = {{0, 8},  {3, 8}, {6, 8},  {13, 8}, {14, 4},
                                           {21, 4}, {5, 2}, {22, 2}, {25, 2}, {4, 8}};
    for (auto [kind, dealt] : cases) {
        Enemy* enemy = Make(kind);
        enemy->hitPoints = 100.0f;
        EXPECT_TRUE(enemy->TakeDamage(8.0f, true));
        EXPECT_FLOAT_EQ(100.0f - enemy->hitPoints, dealt) << kind;
        enemy->hitPoints = 1.0f;
        EXPECT_FALSE(enemy->TakeDamage(8.0f, false)) << kind;
    }
}

TEST_F(EnemyDamageTest, ShieldedOrNeverSeenEnemiesTakeNothing) {
    Enemy* guarded = Make(14);
    guarded->setShielded(true);
    Bullet* bullet = play_->CreateBullet(0, 1);
    bullet->SetPosition(384.0f, 600.0f, true);
    EXPECT_TRUE(guarded->TakeDamage(500.0f, bullet));
    EXPECT_TRUE(guarded->TakeDamage(500.0f, true));
    EXPECT_FLOAT_EQ(guarded->hitPoints, 150.0f);

    // An enemy1 above the window is out of reach; once it has been inside it can be hit
    // anywhere, above the window too.
    const float top = eng::Director::getInstance().getWinSize().height;
    Enemy* fighter = Make(6, 0, 384.0f, top + 40.0f);
    fighter->hitPoints = 10.0f;
    EXPECT_TRUE(fighter->TakeDamage(3.0f, bullet));
    EXPECT_TRUE(fighter->TakeDamage(3.0f, false));
    EXPECT_FLOAT_EQ(fighter->hitPoints, 10.0f);
    fighter->SetPositionY(top - 40.0f, true);
    EXPECT_TRUE(fighter->TakeDamage(3.0f, bullet));
    fighter->SetPositionY(top + 40.0f, true);
    EXPECT_TRUE(fighter->TakeDamage(3.0f, false));
    EXPECT_FLOAT_EQ(fighter->hitPoints, 4.0f);
    // The other kinds can be hit at once, even off the window.
    Enemy* stranger = Make(4, 0, 384.0f, top + 200.0f);
    EXPECT_TRUE(stranger->TakeDamage(5.0f, false));
    EXPECT_FLOAT_EQ(stranger->hitPoints, 40.0f);
}

TEST_F(EnemyDamageTest, AFireballOnABossForOneSecondDealsOneTwentiethOfItsDamage) {
    Enemy* boss = Make(22);
    boss->setMoveSpeed(0.0f, 0.0f, false);
    Bullet* fireball = play_->CreateBullet(kinds::kFireball, 0);
    // Away from the boss while the frames' collision passes run.
    fireball->SetPosition(40.0f, 40.0f, true);
    boss->hitPoints = 550.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();  // the enemy's own update sets its frame time
        EXPECT_FLOAT_EQ(boss->deltaTime, kFrame);
        fireball->SetPosition(boss->GetPositionX(), boss->GetPositionY(), true);
        boss->TakeDamage(100.0f, fireball);
        fireball->SetPosition(40.0f, 40.0f, true);
    }
    EXPECT_NEAR(550.0f - boss->hitPoints, 0.05f * 100.0f, 5e-3f);  // float sums near 550
}

TEST_F(EnemyDamageTest, DeathScoresAndSoundsByKind) {
    struct Case {
        int kind;
        const char* sound;  // null: none
    };
    const Case cases[] = {{0, "meteor_explo"},    {1, nullptr},        {2, "enemy_explo"},
                          {3, "meteor_explo"},    {4, "enemy_explo"},  {5, "boss_explo"},
                          {6, "enemy_explo"},     {13, "enemy_explo"}, {14, "miniboss_explo"},
                          {21, "miniboss_explo"}, {22, "boss_explo"},  {25, "boss_explo"}};
    const char* all[] = {"meteor_explo", "enemy_explo", "miniboss_explo", "boss_explo"};
    for (const Case& c : cases) {
        Enemy* enemy = Make(c.kind);
        const int score = play_->score;
        const int kills = play_->statsEnemiesKilled;
        eng::AudioEngine::getInstance()->clearCallLog();
        enemy->OnDead();
        // The fighters 14-21 bring 10,000 more; the duel ship's points go by the wins in a row.
        const int bonus = c.kind >= 14 && c.kind <= 21 ? 10000 : 0;
        const int wins = c.kind == 5 ? manager_->getSaveStatsSpaceDuelWinsInRow() : 1;
        EXPECT_EQ(play_->score - score, (enemy->points * wins + bonus) * play_->scoreMultiplier)
            << c.kind;
        // A kill counts where the enemy counted for the level: not a meteor of variant 0
        // nor magma.
        EXPECT_EQ(play_->statsEnemiesKilled - kills, c.kind > 1 ? 1 : 0) << c.kind;
        for (const char* sound : all)
            EXPECT_EQ(Played(sound), c.sound && std::string(c.sound) == sound ? 1 : 0)
                << c.kind << " " << sound;
        play_->FreeAllObjects(true);
    }
}

TEST_F(EnemyDamageTest, LastShotsOfTheStrangerAndTheMiniBossesAndTheMagmaRock) {
    struct Shot {
        float dx, vx;  // part of the width, points per second
    };
    struct Case {
        int kind, subType;
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        {4, 11, {{-0.25f, -86.4f}, {0.25f, 86.4f}}},
        {18, 8, {{0, 0}, {-0.25f, -86.4f}, {0.25f, 86.4f}}},
        {19, 9, {{0, 0}, {-0.25f, -86.4f}, {0.25f, 86.4f}}},
    };
    for (const Case& c : cases) {
        Enemy* enemy = Make(c.kind);
        const float w = enemy->GetSizeX(), h = enemy->GetSizeY();
        enemy->OnDead();
        const std::vector<Bullet*> bullets = Items(play_->liveBullets);
        ASSERT_EQ(bullets.size(), c.shots.size()) << c.kind;
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            EXPECT_EQ(bullets[i]->type, 5);
            EXPECT_EQ(bullets[i]->subType, c.subType);
            EXPECT_NEAR(bullets[i]->GetPositionX(), 384.0f + c.shots[i].dx * w, 0.01f);
            EXPECT_NEAR(bullets[i]->GetPositionY(), 600.0f - 0.5f * h, 0.01f);
            EXPECT_FLOAT_EQ(bullets[i]->velocity.x, c.shots[i].vx);
        }
        play_->FreeAllObjects(true);
    }
    // The enemy7b lets a magma rock go where it died, flying on at its own speed.
    Enemy* carrier = Make(20, 0, 300.0f, 700.0f);
    carrier->OnDead();
    Enemy* rock = nullptr;
    for (Enemy* e : Items(play_->liveEnemies))
        if (e->type == kinds::kMagma) rock = e;
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(rock->GetPositionX(), 300.0f);
    EXPECT_FLOAT_EQ(rock->GetPositionY(), 700.0f);
    EXPECT_EQ(rock->moveType, 1);
    EXPECT_EQ(rock->movePhase, 1);
    EXPECT_EQ(rock->strafeDirection, 1);
    EXPECT_TRUE(rock->randomStrafeDirection);
    EXPECT_FLOAT_EQ(rock->velocity.x, 0.0f);
    EXPECT_NEAR(rock->velocity.y, -390.384f * f_, 1e-3f);
}

TEST_F(EnemyDamageTest, DeathShotsFollowTheLevelAndInvasionOdds) {
    // The first level of the first invasion: no death shot, and not even a draw for one.
    for (int kind : {6, 7, 8, 9, 10, 11, 13}) {
        Enemy* enemy = Make(kind);
        srand48(99);
        enemy->OnDead();
        const long next = lrand48();
        srand48(99);
        EXPECT_EQ(next, lrand48()) << kind;
        play_->FreeAllObjects(true);
        int bullets = 0;
        Kill(kind, 300, [&](Enemy*) { bullets += Count(play_->liveBullets); });
        EXPECT_EQ(bullets, 0) << kind;
    }

    // Each kind's own bullet, dropped where it died, once the odds are sure.
    struct Own {
        int kind, type, subType;
    };
    play_->invasionsDestroyed = 20;
    for (const Own& o : {Own{6, 5, 1}, Own{7, 5, 2}, Own{8, 6, 1}, Own{9, 5, 3}, Own{10, 5, 4},
                         Own{11, 5, 5}, Own{13, 5, 6}, Own{12, 6, 2}}) {
        Kill(o.kind, 1, [&](Enemy*) {
            const std::vector<Bullet*> bullets = Items(play_->liveBullets);
            ASSERT_EQ(bullets.size(), 1u) << o.kind;
            EXPECT_EQ(bullets[0]->type, o.type) << o.kind;
            EXPECT_EQ(bullets[0]->subType, o.subType) << o.kind;
            EXPECT_FLOAT_EQ(bullets[0]->GetPositionX(), 384.0f);
            EXPECT_FLOAT_EQ(bullets[0]->GetPositionY(), 600.0f);
        });
    }

    // The shares over seeded runs: a draw 1..100 below the chance wins.
    struct Odds {
        int kind, level, invasions;
        double share;
    };
    const Odds odds[] = {
        {6, 2, 0, 0.24},   {7, 1, 1, 0.39},   {8, 5, 2, 0.14},   {9, 3, 0, 0.09},
        {10, 20, 0, 0.24}, {10, 30, 0, 0.49}, {10, 10, 0, 0.0},  {11, 29, 1, 0.59},
        {13, 35, 0, 0.19}, {13, 35, 1, 0.39}, {12, 20, 0, 0.04}, {12, 36, 1, 0.34},
        {12, 31, 3, 0.0},  {12, 1, 0, 0.0},
    };
    srand48(2024);
    constexpr int kDeaths = 3000;
    for (const Odds& o : odds) {
        play_->currentLevel = o.level;
        play_->invasionsDestroyed = o.invasions;
        int shots = 0;
        Kill(o.kind, kDeaths, [&](Enemy*) { shots += Count(play_->liveBullets); });
        EXPECT_NEAR(static_cast<double>(shots) / kDeaths, o.share, Tolerance(o.share, kDeaths))
            << "kind " << o.kind << " level " << o.level << " invasions " << o.invasions;
    }
}

TEST_F(EnemyDamageTest, RockAndShipDropsComeAtTheirPercentages) {
    srand48(5);
    constexpr int kDeaths = 4000;
    struct Share {
        int kind;
        double share;  // of all deaths
    };
    struct Case {
        int enemy, level;
        std::vector<Share> shares;
    };
    const Case cases[] = {
        {0, 1, {{7, 0.29 * 0.90}, {0, 0.29 * 0.10}}},
        {3, 1, {{2, 0.74 * 0.02}, {11, 0.74 * 0.12}, {7, 0.74 * 0.86}}},
        {4, 1, {{2, 0.49 * 0.02}, {11, 0.49 * 0.08}, {7, 0.49 * 0.60}}},
        {2, 5, {{1, 0.25}, {3, 0.25}, {6, 0.25}, {7, 0.25}}},
        {2, 12, {{1, 0.2}, {3, 0.2}, {6, 0.2}, {7, 0.2}, {4, 0.2}}},
        {2,
         17,
         {{1, 1 / 6.0}, {3, 1 / 6.0}, {6, 1 / 6.0}, {7, 1 / 6.0}, {4, 1 / 6.0}, {8, 1 / 6.0}}},
        {2, 22, {{1, 1 / 9.0}, {8, 1 / 9.0}, {11, 1 / 9.0}, {0, 1 / 9.0}, {2, 1 / 9.0}}},
        {2, 27, {{5, 0.1}, {2, 0.1}, {7, 0.1}}},
        {2, 33, {{9, 1 / 11.0}, {5, 1 / 11.0}, {1, 1 / 11.0}}},
        {2, -4, {{7, 0.59}}},
    };
    for (const Case& c : cases) {
        play_->currentLevel = c.level;
        std::map<int, int> counts;
        int rank = 0, drops = 0;
        Kill(c.enemy, kDeaths, [&](Enemy*) {
            for (auto [kind, n] : PowerUpCounts()) {
                if (kind >= 15 && kind <= 20)
                    rank += n;
                else
                    counts[kind] += n;
                drops += n;
            }
        });
        for (const Share& s : c.shares)
            EXPECT_NEAR(static_cast<double>(counts[s.kind]) / kDeaths, s.share,
                        Tolerance(s.share, kDeaths))
                << "enemy " << c.enemy << " level " << c.level << " power-up " << s.kind;
        if (c.enemy == 4) {
            EXPECT_NEAR(static_cast<double>(rank) / kDeaths, 0.49 * 0.04,
                        Tolerance(0.0196, kDeaths));
        }
        if (c.enemy == 2 && c.level > 0) {
            EXPECT_EQ(drops, kDeaths) << "always one";
        }
        if (c.level == -4) {
            // Extra points on a bonus level: 1 in 500, then 1 in 5000 of the rest.
            const double extra = 0.41 * (1 / 500.0 + (499 / 500.0) / 5000.0);
            EXPECT_NEAR(static_cast<double>(counts[10]) / kDeaths, extra,
                        Tolerance(extra, kDeaths));
            EXPECT_EQ(drops, counts[7] + counts[10]);
        }
    }
    // An alien ship flying the bonus levels' sweeps always leaves points.
    play_->currentLevel = -2;
    int points = 0;
    for (int i = 0; i < 200; ++i) {
        Enemy* ship = Make(2);
        ship->moveType = 33;
        ship->OnDead();
        points += PowerUpCounts()[7];
        play_->FreeAllObjects(true);
    }
    EXPECT_EQ(points, 200);
}

TEST_F(EnemyDamageTest, DropsFallAtTheirSpeedsScaledForTheFrame) {
    struct Case {
        int kind;
        float slowest, range;  // points per second before the factor
    };
    const Case cases[] = {{4, 172.8f, 172.8f},
                          {5, 217.584f, 128.016f},
                          {14, 217.584f, 128.016f},
                          {20, 131.184f, 86.4f},
                          {21, 217.584f, 128.016f}};
    srand48(17);
    for (const Case& c : cases) {
        double sum = 0;
        int n = 0;
        float low = 1e9f, high = 0;
        Kill(c.kind, 600, [&](Enemy*) {
            for (PowerUp* p : Items(play_->livePowerUps)) {
                const float v = -p->velocity.y / f_;
                low = std::min(low, v);
                high = std::max(high, v);
                sum += v;
                ++n;
                EXPECT_FLOAT_EQ(p->GetPositionX(), 384.0f);
                EXPECT_FLOAT_EQ(p->GetPositionY(), 600.0f);
            }
        });
        ASSERT_GT(n, 50) << c.kind;
        EXPECT_GE(low, c.slowest - 0.01f) << c.kind;
        EXPECT_LE(high, c.slowest + c.range + 0.01f) << c.kind;
        EXPECT_NEAR(sum / n, c.slowest + c.range / 2, c.range * 0.08) << c.kind;
    }
    // Rocks leave their drops the power-up's own fall, even on a power-up a stranger dropped.
    Kill(0, 300, [&](Enemy*) {
        for (PowerUp* p : Items(play_->livePowerUps))
            EXPECT_NEAR(p->velocity.y, -172.8f * f_, 1e-3f);
    });
}

TEST_F(EnemyDamageTest, MiniBossesAndTheDuelShipDropExtraPointsOrRankPieces) {
    srand48(23);
    constexpr int kDeaths = 3000;
    for (int statsRank : {0, 10}) {
        manager_->setStatsRank(statsRank);
        int extra = 0, rank = 0;
        Kill(17, kDeaths, [&](Enemy*) {
            for (auto [kind, n] : PowerUpCounts()) (kind == 10 ? extra : rank) += n;
        });
        EXPECT_EQ(extra + rank, kDeaths);
        const double share = (80 + statsRank) / 100.0;
        EXPECT_NEAR(static_cast<double>(extra) / kDeaths, share, Tolerance(share, kDeaths));
    }
    std::map<int, int> pieces;
    Kill(5, kDeaths, [&](Enemy*) {
        for (auto [kind, n] : PowerUpCounts()) pieces[kind] += n;
    });
    ASSERT_EQ(pieces.size(), 6u);
    for (auto [kind, n] : pieces) {
        EXPECT_GE(kind, 15);
        EXPECT_LE(kind, 20);
        EXPECT_NEAR(static_cast<double>(n) / kDeaths, 1 / 6.0, Tolerance(1 / 6.0, kDeaths));
    }
}

TEST_F(EnemyDamageTest, TheBossShowerDropsAPieceExtraPointsLivesAndPoints) {
    srand48(31);
    constexpr int kDeaths = 2000;
    std::map<int, int> pointCounts;  // points power-ups per death -> deaths
    int lives = 0, twoLives = 0;
    Kill(24, kDeaths, [&](Enemy* boss) {
        std::map<int, int> counts = PowerUpCounts();
        int pieces = 0;
        for (int kind = 15; kind <= 20; ++kind) pieces += counts[kind];
        EXPECT_EQ(pieces, 1);
        EXPECT_EQ(counts[10], 1);
        lives += counts[2] > 0;
        twoLives += counts[2] == 2;
        ++pointCounts[counts[7]];
        // Every spread drop lies within 0.8 of the boss's collision size of its centre.
        const float w = boss->GetCollisionWidth(0), h = boss->GetCollisionHeight(0);
        for (PowerUp* p : Items(play_->livePowerUps)) {
            EXPECT_LE(std::fabs(p->GetPositionX() - 384.0f), 0.8f * w + 1.0f);
            EXPECT_LE(std::fabs(p->GetPositionY() - 600.0f), 0.8f * h + 1.0f);
            const float v = -p->velocity.y / f_;
            if (p->type == 7 || p->type == 2) {
                EXPECT_GE(v, 131.184f - 0.01f);
                EXPECT_LE(v, 131.184f + 172.8f + 0.01f);
            } else {
                EXPECT_GE(v, 172.8f - 0.01f);
                EXPECT_LE(v, 172.8f + 131.184f + 0.01f);
            }
        }
    });
    // Lives: 15 in 100 one, 2 in 100 of those a second.
    EXPECT_NEAR(static_cast<double>(lives) / kDeaths, 0.15, Tolerance(0.15, kDeaths));
    EXPECT_LE(twoLives, 20);
    // Points: c + 3 with c drawn from 0, 1, 2 (85 %), else c + 2 (or rarely c + 1).
    for (int n = 3; n <= 5; ++n)
        EXPECT_NEAR(static_cast<double>(pointCounts[n]) / kDeaths,
                    0.85 / 3 + (n < 5 ? 0.147 / 3 : 0), Tolerance(0.33, kDeaths))
            << n;
    EXPECT_EQ(pointCounts.count(0), 0u);
    EXPECT_EQ(pointCounts.count(6), 0u);
}

TEST_F(EnemyDamageTest, TheBossesRankPieceIsOneNotYetCollectedOnALosingDraw) {
    srand48(41);
    auto piece = [&] {
        int kind = -1;
        Kill(22, 1, [&](Enemy*) {
            for (auto [k, n] : PowerUpCounts())
                if (k >= 15 && k <= 20) kind = k;
        });
        return kind;
    };
    // Five collected and every rank draw lost: the missing one.
    for (int i = 0; i < 6; ++i) play_->rankPowerUpCollected[i] = i != 3;
    manager_->setStatsRank(-79);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(piece(), 18);
    // Two collected: the four others, evenly.
    for (int i = 0; i < 6; ++i) play_->rankPowerUpCollected[i] = i == 0 || i == 5;
    std::map<int, int> seen;
    for (int i = 0; i < 800; ++i) ++seen[piece()];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.count(15) + seen.count(20), 0u);
    for (auto [kind, n] : seen) EXPECT_NEAR(n / 800.0, 0.25, Tolerance(0.25, 800)) << kind;
    // All six collected: any one, whatever the draw would have said.
    for (int i = 0; i < 6; ++i) play_->rankPowerUpCollected[i] = 1;
    seen.clear();
    for (int i = 0; i < 600; ++i) ++seen[piece()];
    EXPECT_EQ(seen.size(), 6u);
    // Rank 0: the draw wins 79 in 100, so with five collected the missing one comes
    // 21 % + 79 % / 6 of the time.
    manager_->setStatsRank(0);
    for (int i = 0; i < 6; ++i) play_->rankPowerUpCollected[i] = i != 1;
    int missing = 0;
    for (int i = 0; i < 2000; ++i) missing += piece() == 16;
    EXPECT_NEAR(missing / 2000.0, 0.21 + 0.79 / 6, Tolerance(0.34, 2000));
}

TEST_F(EnemyDamageTest, ARiposteSendsTheEnemyAwayAtItsBaseVelocity) {
    Enemy* enemy = Make(8);
    enemy->setMoveType(14);
    enemy->setQueuedMoveType(9);
    enemy->movePhase = 3;
    enemy->strafeDirection = 2;
    enemy->setMoveSpeed(200.0f, 100.0f, false);
    eng::AudioEngine::getInstance()->clearCallLog();
    enemy->Riposte();
    EXPECT_EQ(enemy->moveType, 31);
    EXPECT_EQ(enemy->queuedMoveType, 0);
    EXPECT_EQ(enemy->movePhase, 1);
    EXPECT_EQ(enemy->strafeDirection, 1);
    EXPECT_TRUE(enemy->randomStrafeDirection);
    EXPECT_FLOAT_EQ(enemy->velocity.x, 0.0f);
    EXPECT_NEAR(enemy->velocity.y, -217.584f * f_, 1e-3f);
    EXPECT_EQ(Played("bullet_shield_impact"), 1);
    EXPECT_TRUE(enemy->IsEnemy());
}

}  // namespace
}  // namespace objtest
