// Enemy fire on the running game's play layer: the whole-second fire gate, every volley of every
// armed kind against the volley list written out here (seeded draws replayed), aimed shots, the
// fire phases of bosses 1 and 2, the fire sounds, the rocks' spin and the bouncer's roll, and a
// 60 s run of each boss on the real frame loop with every bullet it fires accounted for.
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/objects/BackgroundLayer.h"
#include "game/objects/Bullet.h"
#include "game/objects/Player.h"
#include "tests/objects/EnemyTestSupport.h"

namespace enemytest {
namespace {

// A bullet a volley should make: where, with which velocity and hit points.
struct Want {
    int type, subType;
    float x, y, vx, vy, hitPoints;
};

// What the volley sees.
struct Scene {
    float x, y, w, h;
    int invasions, level;
    bool beamsOn;
    float beamLength, beamMax;
    int phase;
    float px, py;  // the ship
};

// The bullets' own vertical speed and hit points after their Setup, by type and sub-type.
using OwnValues = std::map<std::pair<int, int>, std::pair<float, float>>;

// The volley of `kind` written out from its description, drawing lrand48 where it draws.
// `sound` gets the name of the sound it plays ("" for none).
std::vector<Want> ExpectedVolley(int kind, const Scene& s, const OwnValues& own,
                                 std::string& sound) {
    std::vector<Want> out;
    auto r = [] { return static_cast<int>(lrand48() % 100); };
    auto vyOf = [&](int t, int st) { return own.at({t, st}).first; };
    auto hpOf = [&](int t, int st) { return own.at({t, st}).second; };
    auto one = [&](int t, int st, float x, float y, float vx = 0.0f, float hp = -1.0f) {
        out.push_back({t, st, x, y, vx, vyOf(t, st), hp < 0 ? hpOf(t, st) : hp});
    };
    // A pair at x -/+ dx with vx -/+ v, the left first.
    auto pair = [&](int t, int st, float dx, float y, float v = 0.0f, float hp = -1.0f) {
        one(t, st, s.x - dx, y, -v, hp);
        one(t, st, s.x + dx, y, v, hp);
    };
    // vy = f x its own; vx reaches the ship's x at the ship's y.
    auto aim = [&](Want& b, float f) {
        b.vy = f * b.vy;
        const float vx = std::fabs(b.vy) * std::fabs(s.px - s.x) / std::fabs(s.py - s.y);
        b.vx = s.px > s.x ? vx : -vx;
    };
    const float x = s.x, y = s.y, w = s.w, h = s.h;
    const int i = s.invasions;
    const char* primary = "";
    switch (kind) {
        case 4:
            primary = "boss_fire";
            pair(5, 11, 0.25f * w, y - 0.5f * h, 44.784f);
            break;
        case 5:
            if (!s.beamsOn) primary = "boss_fire";
            if (s.beamsOn) {
                pair(5, 12, 0.125f * w, y - 0.375f * h);
            } else {
                one(5, 12, x, y - 0.375f * h);
                pair(5, 12, 0.125f * w, y - 0.375f * h, 86.4f);
                if (r() >= 70) pair(5, 12, 0.25f * w, y - 0.25f * h);
            }
            break;
        case 6:
            primary = "enemy_fire";
            one(5, 1, x, y + 0.25f * h);
            break;
        case 7: {
            primary = "enemy_fire";
            const int t = 10 * i, rr = r();
            if (rr < 30 + t)
                pair(5, 2, 0.375f * w, y);
            else if (rr + 1 < 30 + t + (70 - t) / 2)
                one(5, 2, x - 0.375f * w, y);
            else
                one(5, 2, x + 0.375f * w, y);
            break;
        }
        case 8:
            primary = "enemy_fire_missile";
            one(6, 1, x, y - 0.25f * h);
            break;
        case 9:
            primary = "enemy_fire";
            pair(5, 3, 0.25f * w, y - 0.25f * h);
            break;
        case 10:
            primary = "enemy_fire";
            pair(5, 4, 0.25f * w, y - 0.25f * w, 22.392f);
            break;
        case 11:
            primary = "enemy_fire";
            if (r() > 28)
                pair(5, 5, 0.375f * w, y - 0.25f * h, 44.784f);
            else
                one(5, 5, x, y - 0.25f * h);
            break;
        case 12: {
            primary = "enemy_fire_missile";
            if (r() < 24 || s.level == 33) {
                one(6, 2, x, y);
                if (s.level != 33) aim(out.back(), 0.5f);
            } else {
                const int r2 = r();
                if (r2 <= 13)
                    one(6, 2, x - 0.125f * w, y);
                else if (r2 <= 84)
                    pair(6, 2, 0.125f * w, y);
                else
                    one(6, 2, x + 0.125f * w, y);
            }
            break;
        }
        case 13:
            primary = "enemy_fire";
            pair(5, 6, 0.125f * w, y, 44.784f);
            if (r() >= 75) one(5, 6, x, y - 0.25f * h);
            break;
        case 14:
            primary = "enemy_fire";
            if (r() + 1 < std::max(60 - 5 * i, 30)) {
                pair(5, 1, 0.59f, y + 0.1f);
            } else {
                one(5, 1, x, y);
                aim(out.back(), 0.66f);
            }
            break;
        case 15:
            primary = "enemy_fire";
            pair(5, 2, 0.25f * w, y - 0.25f * h, 63.984f);
            break;
        case 16:
            primary = "enemy_fire_missile";
            one(6, 3, x, y);
            aim(out.back(), 0.66f);
            break;
        case 17:
            primary = "enemy_fire";
            if (r() > 28)
                pair(5, 7, 0.25f * w, y - 0.25f * h);
            else
                one(5, 7, x, y - 0.25f * h);
            for (Want& b : out) aim(b, 0.66f);  // the one aimed velocity from the enemy
            break;
        case 18:
            primary = "enemy_fire";
            one(5, 8, x, y);
            pair(5, 8, 0.25f * w, y, 86.4f);
            break;
        case 19:
            primary = "enemy_fire";
            one(5, 9, x, y);
            aim(out.back(), 0.66f);
            pair(5, 9, 0.25f * w, y, 44.784f);
            break;
        case 20:
            if (r() + 1 < 20) {
                one(7, 1, x, y - 0.25f * h);  // silent
            } else {
                primary = "enemy_fire_missile";
                if (r() > 48) {
                    pair(6, 4, 0.25f * w, y + 0.25f * h, 22.392f);
                } else {
                    one(6, 4, x, y);
                    aim(out.back(), 0.66f);
                }
            }
            break;
        case 21:
            primary = "enemy_fire";
            if (r() < 50 + 10 * i) {
                pair(5, 10, 0.125f * w, y, 22.392f);
                pair(5, 10, 0.25f * w, y, 63.984f);
            } else {
                one(5, 10, x, y);
                pair(5, 10, 0.25f * w, y, 44.784f);
            }
            break;
        case 22:
            primary = "boss_fire";
            pair(8, 1, 0.1f * w, y - 0.25f * h);
            pair(8, 1, 0.25f * w, y, 44.784f);
            break;
        case 23:
            primary = "boss_fire2";
            pair(8, 2, 0.25f * w, y, 44.784f, 4.0f);
            if (!(r() < 20)) {
                one(8, 2, x, y - 0.375f * h);
                if (s.py < y - 0.5f * h) aim(out.back(), 0.75f);
            }
            break;
        case 24:
            if (r() + 1 < 35) {
                primary = "enemy_fire_homing";
                one(7, 2, x, y - 0.125f * h);
            } else {
                primary = "boss_fire";
                if (r() > 28) {
                    pair(8, 3, 0.125f * w, y - 0.125f * h, 63.984f, 3.0f);
                    pair(8, 3, 0.25f * w, y - 0.1f * h, 172.8f, 4.0f);
                    if (r() >= 50) pair(8, 3, 0.375f * w, y - 0.075f * h, 236.784f);
                } else {
                    pair(8, 3, 0.125f * w, y - 0.125f * h, 0.0f, 5.0f);
                }
            }
            break;
        case 25:
            if (s.beamLength >= 0.5f * s.beamMax && s.phase != 3 && s.phase != 4) {
                primary = "boss_fire3";
                one(9, 0, x, y - 0.3f * h);
            } else {
                primary = "boss_fire";
                const float dx[4] = {-0.375f, -0.125f, 0.375f, 0.125f};
                const float vx[4] = {0.0f, 131.184f, 0.0f, -131.184f};
                for (int k = 0; k < 4; ++k) {
                    out.push_back({8, 4, x + dx[k] * w, y - 0.25f * h, vx[k], -432.00003f, 4.0f});
                }
            }
            break;
        default:
            break;
    }
    sound = primary;
    return out;
}

const char* const kFireSoundNames[] = {"boss_fire",          "boss_fire2",        "boss_fire3",
                                       "enemy_fire_missile", "enemy_fire_homing", "enemy_fire"};

class EnemyFireTest : public EnemyTest {
  protected:
    // The own vertical speed and hit points of every bullet an enemy fires, from a bullet of
    // the pool set up once.
    void LearnOwnValues() {
        for (int sub = 1; sub <= 12; ++sub) Learn(5, sub);
        for (int sub = 1; sub <= 4; ++sub) Learn(6, sub);
        for (int sub = 1; sub <= 4; ++sub) Learn(8, sub);
        Learn(7, 1);
        Learn(7, 2);
        Learn(9, 0);
    }
    void Learn(int type, int sub) {
        Bullet* b = play_->CreateBullet(type, sub);
        ASSERT_NE(b, nullptr);
        own_[{type, sub}] = {b->velocity.y, b->hitPoints};
        b->MoveToTrash();
    }

    // The live bullets after `mark` (the list's tail before a volley).
    std::vector<Bullet*> After(List<Bullet*>::Node* mark) {
        std::vector<Bullet*> out;
        for (auto* n = mark ? mark->next : play_->liveBullets.head; n; n = n->next)
            out.push_back(n->value);
        return out;
    }

    // Opens the fire gate and fires once with the generator at `seed`; the bullets made.
    std::vector<Bullet*> FireOnce(Enemy* e, long seed) {
        e->lastFireTime = play_->gameTime - 100.0f;
        auto* mark = play_->liveBullets.tail;
        eng::AudioEngine::getInstance()->clearCallLog();
        srand48(seed);
        e->updateFire();
        return After(mark);
    }

    void TrashAll(const std::vector<Bullet*>& bullets) {
        for (Bullet* b : bullets) b->MoveToTrash();
    }

    // Volleys fired over `seconds` of frames, as the game times between shots.
    std::vector<float> ShotTimes(Enemy* e, float seconds) {
        std::vector<float> times;
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            const float before = e->lastFireTime;
            EXPECT_TRUE(Tick(e));
            if (e->lastFireTime != before) times.push_back(play_->gameTime);
        }
        TrashAll(After(nullptr));
        return times;
    }

    OwnValues own_;
};

TEST_F(EnemyFireTest, EveryVolleyOfEveryArmedKindFiresItsBulletsAndSound) {
    LearnOwnValues();
    ASSERT_FALSE(HasFatalFailure());
    play_->player->SetPosition(300, 150, true);
    // The distinct volleys each kind can fire under one setting (branches of its list).
    struct Setting {
        int kind;
        const char* name;
        int invasions, level;
        bool beamsOn;
        float beamLength;
        int phase;
        int volleys;
    };
    const Setting settings[] = {
        {4, "", 0, 1, false, 0, 1, 1},
        {5, "beams off", 0, 1, false, 0, 1, 2},
        {5, "beams on", 0, 1, true, 0, 1, 1},
        {6, "", 0, 1, false, 0, 1, 1},
        {7, "first invasion", 0, 1, false, 0, 1, 3},
        {7, "after 3 invasions", 3, 1, false, 0, 1, 3},
        {8, "", 0, 1, false, 0, 1, 1},
        {9, "", 0, 1, false, 0, 1, 1},
        {10, "", 0, 1, false, 0, 1, 1},
        {11, "", 0, 1, false, 0, 1, 2},
        {12, "", 0, 1, false, 0, 1, 4},
        {12, "level 33", 0, 33, false, 0, 1, 1},
        {13, "", 0, 1, false, 0, 1, 2},
        {14, "", 0, 1, false, 0, 1, 2},
        {14, "after 7 invasions", 7, 1, false, 0, 1, 2},
        {15, "", 0, 1, false, 0, 1, 1},
        {16, "", 0, 1, false, 0, 1, 1},
        {17, "", 0, 1, false, 0, 1, 2},
        {18, "", 0, 1, false, 0, 1, 1},
        {19, "", 0, 1, false, 0, 1, 1},
        {20, "", 0, 1, false, 0, 1, 3},
        {21, "", 0, 1, false, 0, 1, 2},
        {21, "after 4 invasions", 4, 1, false, 0, 1, 2},
        {22, "", 0, 1, false, 0, 1, 1},
        {23, "", 0, 1, false, 0, 1, 2},
        {24, "", 0, 1, false, 0, 1, 4},
        {25, "beam in", 0, 1, false, 0, 2, 1},
        {25, "beam more than half out", 0, 1, false, 70.0f, 2, 1},
        {25, "beam out, diving", 0, 1, false, 130.392f, 3, 1},
    };
    for (const Setting& set : settings) {
        SCOPED_TRACE(testing::Message() << "kind " << set.kind << " " << set.name);
        play_->invasionsDestroyed = set.invasions;
        play_->currentLevel = set.level;
        play_->spaceDuelLaserActive = set.beamsOn;
        Enemy* e = Spawn(set.kind, 0, 384, 700);
        ASSERT_NE(e, nullptr);
        if (set.kind == kinds::kBoss4) EquipBoss4(e);
        e->moveParam.y = set.beamLength;
        e->movePhase = static_cast<uint16_t>(set.phase);
        e->fireDelay = 1.0f;
        const Scene scene{384,       700,         e->GetSizeX(),  e->GetSizeY(),     set.invasions,
                          set.level, set.beamsOn, set.beamLength, e->laserMaxLength, set.phase,
                          300,       150};
        std::set<std::vector<int>> seen;  // the volleys by their bullets' types and places
        for (long seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            const std::vector<Bullet*> made = FireOnce(e, seed);
            srand48(seed);
            std::string sound;
            const std::vector<Want> want = ExpectedVolley(set.kind, scene, own_, sound);
            ASSERT_EQ(made.size(), want.size());
            std::vector<int> signature;
            for (size_t k = 0; k < want.size(); ++k) {
                const Bullet* b = made[k];
                const Want& wb = want[k];
                EXPECT_EQ(b->type, wb.type);
                EXPECT_EQ(b->subType, wb.subType);
                EXPECT_FALSE(b->trashed);
                EXPECT_EQ(b->parentNode, play_) << "a bullet of the play layer's pool";
                EXPECT_FLOAT_EQ(b->position.x, wb.x);
                EXPECT_FLOAT_EQ(b->position.y, wb.y);
                EXPECT_NEAR(b->velocity.x, wb.vx, 1e-3f);
                EXPECT_NEAR(b->velocity.y, wb.vy, 1e-3f);
                EXPECT_FLOAT_EQ(b->hitPoints, wb.hitPoints);
                signature.push_back(wb.subType);
                signature.push_back(static_cast<int>(std::lround(wb.x - scene.x)));
            }
            seen.insert(signature);
            for (const char* name : kFireSoundNames)
                EXPECT_EQ(SoundCount(name), sound == name ? 1 : 0) << name;
            EXPECT_FLOAT_EQ(e->lastFireTime, play_->gameTime);
            TrashAll(made);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), set.volleys) << "volleys seen";
        e->MoveToTrash();
    }
    play_->spaceDuelLaserActive = false;
}

TEST_F(EnemyFireTest, OnlyWholeElapsedSecondsOpenTheFireGate) {
    // The space duel ship's 1.3 s fires every 2 s.
    Enemy* duel = Spawn(kinds::kSpaceDuel, 0, 384, 700);
    ASSERT_NE(duel, nullptr);
    ASSERT_FLOAT_EQ(duel->fireDelay, 1.3f);
    duel->lastFireTime = play_->gameTime;
    const std::vector<float> times = ShotTimes(duel, 10.5f);
    ASSERT_EQ(times.size(), 5u);
    for (size_t k = 1; k < times.size(); ++k) {
        EXPECT_NEAR(times[k] - times[k - 1], 2.0f, 0.02f);
    }
    duel->MoveToTrash();

    struct Case {
        const char* name;
        int moveType;
        float fireDelay;
        bool shielded;
        bool fires;
    };
    for (const Case& c :
         {Case{"no delay", 0, 0.0f, false, false}, Case{"riposte", 31, 1.0f, false, false},
          Case{"waiting, shielded", 18, 1.0f, true, false},
          Case{"waiting, unshielded", 18, 1.0f, false, true},
          Case{"shielded elsewhere", 0, 1.0f, true, true}}) {
        SCOPED_TRACE(c.name);
        Enemy* e = Spawn(kEnemy4, c.moveType, 384, 700);
        e->velocity.set(0, 0);
        e->movePhase = 2;  // a waiting move stays put
        e->fireDelay = c.fireDelay;
        e->setShielded(c.shielded);
        e->lastFireTime = play_->gameTime;
        EXPECT_EQ(!ShotTimes(e, 3.0f).empty(), c.fires);
        e->MoveToTrash();
    }
}

TEST_F(EnemyFireTest, AimedShotsReachTheShipAndStayFiniteLevelWithIt) {
    LearnOwnValues();
    ASSERT_FALSE(HasFatalFailure());
    const float own = own_[{6, 3}].first;  // enemy3b's missile, aimed with 0.66
    Enemy* e = Spawn(kEnemy3b, 0, 384, 700);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 1.0f;
    struct Case {
        float px, py;
    };
    // Below on either side: reaches the ship's x at the ship's y.
    for (const Case& c : {Case{600, 150}, Case{100, 300}, Case{384, 100}}) {
        play_->player->SetPosition(c.px, c.py, true);
        const std::vector<Bullet*> made = FireOnce(e, 1);
        ASSERT_EQ(made.size(), 1u);
        const Bullet* b = made[0];
        EXPECT_FLOAT_EQ(b->velocity.y, 0.66f * own);
        const float t = (c.py - 700) / b->velocity.y;
        EXPECT_NEAR(384 + b->velocity.x * t, c.px, 1e-2f) << c.px << ", " << c.py;
        TrashAll(made);
    }
    // Level with it, or nearly: along the direction to the ship at the bullet's speed.
    for (const Case& c : {Case{700, 700}, Case{50, 700}, Case{700, 699.5f}, Case{384, 700}}) {
        play_->player->SetPosition(c.px, c.py, true);
        const std::vector<Bullet*> made = FireOnce(e, 1);
        ASSERT_EQ(made.size(), 1u);
        const Bullet* b = made[0];
        const float speed = std::hypot(b->velocity.x, b->velocity.y);
        EXPECT_NEAR(speed, std::fabs(0.66f * own), 1e-2f) << c.px << ", " << c.py;
        const float dx = c.px - 384, dy = c.py - 700;
        if (dx != 0) {
            EXPECT_NEAR(b->velocity.x * dy - b->velocity.y * dx, 0.0f, 1e-1f) << "towards it";
            EXPECT_EQ(b->velocity.x > 0, dx > 0);
        } else {
            EXPECT_EQ(b->velocity.x, 0.0f);
        }
        TrashAll(made);
    }
}

TEST_F(EnemyFireTest, Bosses1And2AlternateSlowAndFastVolleysByTheirHitPoints) {
    // Volleys in the slow phase before the fast one, and in the fast phase before the slow one.
    struct Case {
        int kind;
        float hitFraction;
        int invasions;
        int slow, fast;  // 0 fast: never leaves the slow phase
    };
    const Case cases[] = {
        {22, 0.9f, 0, 1, 0},
        {22, 0.7f, 0, 4, 3},
        {22, 0.4f, 0, 3, 4},
        {22, 0.2f, 0, 2, 5},
        {23, 0.9f, 0, 1, 0},
        {23, 0.7f, 0, 4, 2},
        {23, 0.4f, 0, 3, 3},
        {23, 0.2f, 0, 2, 4},
        // After completed invasions the shortened delays do not pass for the fast phase.
        {22, 0.4f, 2, 3, 4},
        {23, 0.7f, 3, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.hitFraction << " after "
                                        << c.invasions << " invasions");
        play_->invasionsDestroyed = c.invasions;
        Enemy* e = Spawn(c.kind, 0, 384, 600);
        ASSERT_NE(e, nullptr);
        e->velocity.set(0, 0);
        e->hitPoints = c.hitFraction * e->maxHitPoints;
        const float base = e->baseFireDelay;
        const float scaled = base - base / 10 * c.invasions;
        e->setFireDelay(base);
        ASSERT_FLOAT_EQ(e->fireDelay, scaled);
        e->lastFireTime = play_->gameTime;
        // Each volley with the delay it waited for; the phase change leaves the shot timer.
        std::vector<float> delays;
        eng::AudioEngine::getInstance()->clearCallLog();
        for (int i = 0; i < 60 * 60 && delays.size() < 16; ++i) {
            const float before = e->lastFireTime, delay = e->fireDelay;
            ASSERT_TRUE(Tick(e));
            if (e->lastFireTime == before) continue;
            EXPECT_FLOAT_EQ(e->lastFireTime, play_->gameTime);
            EXPECT_NEAR(play_->gameTime - before, std::ceil(delay - 1e-4f), 0.02f)
                << "whole seconds";
            delays.push_back(delay);
            TrashAll(After(nullptr));
        }
        ASSERT_EQ(delays.size(), 16u);
        EXPECT_EQ(SoundCount(c.kind == 22 ? "boss_fire" : "boss_fire2"), 16);
        const int cycle = c.slow + c.fast;
        for (size_t k = 0; k < delays.size(); ++k) {
            const bool fast = c.fast > 0 && static_cast<int>(k) % cycle >= c.slow;
            EXPECT_FLOAT_EQ(delays[k], fast ? 0.5f * scaled : scaled) << "volley " << k + 1;
        }
        e->MoveToTrash();
    }
}

TEST_F(EnemyFireTest, RocksSpinAtTheirFallingSpeedAndTheBouncerRollsUnlessPaused) {
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
        Enemy* rock = Spawn(kinds::kMagma, 0, 384, 700);
        ASSERT_NE(rock, nullptr);
        rock->SetRotationSpeed(0.0f);
        srand48(seed);
        rock->Think();
        srand48(seed);
        const float spin = 390.384f * kF;
        EXPECT_FLOAT_EQ(rock->rotationSpeed, lrand48() % 100 <= 48 ? -spin : spin) << seed;
        const float chosen = rock->rotationSpeed;
        rock->Think();
        EXPECT_EQ(rock->rotationSpeed, chosen) << "once chosen";
        rock->MoveToTrash();
    }
    Enemy* bouncer = Spawn(kinds::kBouncer, 0, 384, 700);
    ASSERT_NE(bouncer, nullptr);
    bouncer->Think();
    EXPECT_FLOAT_EQ(bouncer->rotationSpeed, -172.8f);
    bouncer->velocity.x = -50;
    play_->shownMenuId = 0;  // paused
    bouncer->Think();
    EXPECT_FLOAT_EQ(bouncer->rotationSpeed, -172.8f);
    play_->shownMenuId = -1;
    bouncer->Think();
    EXPECT_FLOAT_EQ(bouncer->rotationSpeed, 50.0f);
}

// A boss as the boss level spawns it, run for 60 s on the real frame loop with the game clock
// the test's own: it stays within its bounds, and every bullet it fires is live or back in the
// pool, never lost. The ship takes no part (no game is started), so nothing ends the boss.
TEST_F(EnemyFireTest, EachBossRunsSixtySecondsInsideItsBoundsWithEveryBulletAccountedFor) {
    struct Case {
        int kind, moveType;
        std::set<int> volleySizes;  // bullets per volley (secondary shots included)
    };
    const Case cases[] = {
        {22, 27, {4}}, {23, 28, {2, 3}}, {24, 29, {1, 2, 4, 6}}, {25, 30, {1, 4}}};
    // Only the play layer's objects are drawn: the scrolling background plays no part.
    if (manager_->backgroundLayer) manager_->backgroundLayer->setVisible(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss kind " << c.kind);
        srand48(100 + c.kind);
        Enemy* boss = play_->CreateEnemy(c.kind, 0);
        ASSERT_NE(boss, nullptr);
        const float w = boss->GetSizeX(), h = boss->GetSizeY();
        boss->SetPosition(Width() / 2, Top() + h / 2, true);
        boss->setMoveType(c.moveType);
        boss->setMoveSpeed(0, -131.184f, true);
        if (c.kind == kinds::kBoss4) EquipBoss4(boss);
        // Boss 4 sways with its top edge up to an eighth of its height over the play area.
        const float overTop = c.kind == kinds::kBoss4 ? 0.125f * h : 0.0f;

        std::set<Bullet*> known;
        for (auto* n = play_->freeBullets.head; n; n = n->next) known.insert(n->value);
        std::map<Bullet*, float> ages;
        int volleys = 0, fired = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const float lastFire = boss->lastFireTime;
            Frame();
            ASSERT_FALSE(boss->trashed) << "the boss is still there";
            int made = 0, burst = 0;
            std::map<Bullet*, float> now;
            for (auto* n = play_->liveBullets.head; n; n = n->next) {
                Bullet* b = n->value;
                EXPECT_FALSE(b->trashed);
                EXPECT_EQ(b->parentNode, play_);
                auto it = ages.find(b);
                if (it == ages.end() || b->age < it->second) {
                    // Boss 4's missile bursts into bullets of its own near the bottom.
                    if (b->type == kinds::kBossBullet && b->subType == 5)
                        ++burst;
                    else
                        ++made;
                }
                now[b] = b->age;
                known.insert(b);
            }
            fired += burst;
            ages.swap(now);
            if (boss->lastFireTime != lastFire) {
                ++volleys;
                EXPECT_EQ(c.volleySizes.count(made), 1u) << made << " bullets at " << frame;
            } else {
                EXPECT_EQ(made, 0) << "only the boss fires";
            }
            fired += made;
            if (frame > 300) {
                EXPECT_GE(boss->position.x - w / 2, -1e-3f) << frame;
                EXPECT_LE(boss->position.x + w / 2, Width() + 1e-3f) << frame;
                EXPECT_GE(boss->position.y - h / 2, BottomLine() - 1e-3f) << frame;
                EXPECT_LE(boss->position.y + h / 2, Top() + overTop + 1e-3f) << frame;
            }
        }
        EXPECT_GE(volleys, 10);
        EXPECT_GT(fired, 0);
        // Every bullet object ever made is either flying or back in the pool.
        int live = 0, free = 0;
        for (auto* n = play_->liveBullets.head; n; n = n->next) {
            ++live;
            EXPECT_FALSE(n->value->trashed);
        }
        for (auto* n = play_->freeBullets.head; n; n = n->next) {
            ++free;
            EXPECT_TRUE(n->value->trashed);
        }
        EXPECT_EQ(live + free, static_cast<int>(known.size()));
        play_->FreeAllObjects(true);
    }
}

}  // namespace
}  // namespace enemytest
