// The score ledger of a seeded headless game of three minutes: a scripted ship steers, fires
// its weapons and collects what falls, while a seeded field of enemies, enemy bullets and
// power-ups comes down. Every change of the score is logged with its cause; the final score
// is the sum of the ledger and each entry follows the rule of its cause.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/play/ArenaTestSupport.h"

namespace playtest {
namespace {

using Cause = PlayLayer::ScoreCause;

// One ledger line with what its rule needs, read when the change was made.
struct Line {
    Cause cause;
    int points;
    int multiplier;
    int layerMultiplier;  // the layer's multiplier at that moment
    int sourcePoints;     // the source enemy's or bullet's points, -1 without one
    int sourceKind;       // the source's kind or type, -1 without one
    int duelWins;         // the wins in a row at that moment
};

class Book : public PlayLayer::ScoreObserver {
  public:
    Book(PlayLayer* layer, GameManager* manager) : layer_(layer), manager_(manager) {}
    void OnScoreChanged(Cause cause, int points, int multiplier,
                        const GameObject* source) override {
        Line line{cause,
                  points,
                  multiplier,
                  layer_->scoreMultiplier,
                  -1,
                  -1,
                  manager_->getSaveStatsSpaceDuelWinsInRow()};
        if (auto* enemy = dynamic_cast<const Enemy*>(source)) {
            line.sourcePoints = enemy->points;
            line.sourceKind = enemy->type;
        } else if (auto* bullet = dynamic_cast<const Bullet*>(source)) {
            line.sourcePoints = bullet->points;
            line.sourceKind = bullet->type;
        }
        lines.push_back(line);
    }
    std::vector<Line> lines;

  private:
    PlayLayer* layer_;
    GameManager* manager_;
};

// The points a line's cause allows, or none when the source decides.
bool FollowsItsRule(const Line& l, std::string& why) {
    auto oneOf = [&](std::initializer_list<int> allowed) {
        return std::find(allowed.begin(), allowed.end(), l.points) != allowed.end();
    };
    bool ok = true;
    switch (l.cause) {
        case Cause::kScoreKill:
            ok = l.sourcePoints >= 0 &&
                 l.points == l.sourcePoints * (l.sourceKind == kinds::kSpaceDuel ? l.duelWins : 1);
            break;
        case Cause::kScoreShieldKill:
        case Cause::kScoreRiposteAgain:
            ok = l.points == 500;
            break;
        case Cause::kScoreRiposte:
            ok = l.points == 5000;
            break;
        case Cause::kScoreShieldBullet:
            ok = l.points == 100 && l.sourceKind >= kinds::kFirstEnemyBullet;
            break;
        case Cause::kScoreLaserBullet:
            ok = l.points == 10 && l.sourceKind >= kinds::kFirstEnemyBullet;
            break;
        case Cause::kScoreBulletShotDown:
            ok = l.points == l.sourcePoints && l.sourceKind >= kinds::kFirstEnemyBullet;
            break;
        case Cause::kScoreRipostedBullet:
        case Cause::kScoreRipostedHit:
            ok = l.points == l.sourcePoints;
            break;
        case Cause::kScorePowerUp:
            ok = oneOf({500, 750, 1000, 2500, 5000, 10000, 50000});
            break;
        case Cause::kScorePods:
            ok = oneOf({2500, 25000});
            break;
        case Cause::kScoreSecret:
            ok = oneOf({100000, 250000, 500000, 750000, 1000000});
            break;
        case Cause::kScoreChain:
            ok = l.points > 0 && l.points % 1000 == 0;
            break;
        case Cause::kScoreMiniBoss:
            ok = l.points == 10000;
            break;
        case Cause::kScoreLevel:
        case Cause::kScoreGameOver:
            // Added without the multiplier.
            return l.multiplier == 1;
        default:
            ok = false;
    }
    if (!ok) why = "points " + std::to_string(l.points);
    // Every rule of the field goes by the multiplier of the moment.
    if (ok && l.multiplier != l.layerMultiplier) {
        why = "multiplier " + std::to_string(l.multiplier);
        ok = false;
    }
    return ok;
}

// The power-ups the script drops onto the ship, in turn.
constexpr int kDrops[] = {3, 3,  3,  7,  12, 9,  1,  1,  1,  6,  8,  10, 4,  4,  4,  21,
                          9, 13, 6,  7,  11, 11, 11, 2,  14, 21, 5,  5,  5,  6,  0,  10,
                          9, 15, 16, 17, 18, 19, 20, 12, 6,  1,  21, 7,  10, 10, 10, 3};

class LedgerTest : public ArenaTest {
  protected:
    float Random(float from, float to) {
        return from + static_cast<float>(lrand48() % 10000) * (to - from) / 10000.0f;
    }

    // One frame of the script: the field and the ship's controls at `frame`.
    void Script(int frame) {
        const float top = play_->GetPlayAreaMaxY();
        const float f = GameObject::GetVerticalSpeedFactor();
        // Enemies: a fighter every 0.4 s, a tougher one every 6 s, a meteor or bouncer now
        // and then; they come down at their speeds, some drifting sideways.
        if (frame % 24 == 0) {
            const int kind = frame % 360 == 0   ? 14 + (frame / 360) % 8
                             : frame % 120 == 0 ? (frame / 120) % 2 == 0 ? 0 : 3
                             : frame % 96 == 0  ? 2
                                                : 6 + (frame / 24) % 8;
            if (Enemy* e = play_->CreateEnemy(kind, kind == 0 ? 1 : 0)) {
                e->SetPosition(Random(60.0f, 708.0f), top + 40.0f, true);
                e->velocity = eng::Vec2(Random(-60.0f, 60.0f), -Random(90.0f, 220.0f) * f);
            }
        }
        // Enemy bullets every 0.25 s, many near the ship.
        if (frame % 15 == 0) {
            const float x = frame % 30 == 0 ? play_->player->GetPositionX() + Random(-60, 60)
                                            : Random(40.0f, 728.0f);
            if (Bullet* b = play_->CreateBullet(5, 1 + static_cast<int>(lrand48() % 12)))
                b->SetPosition(x, top, true);
        }
        // A power-up every 1.5 s, falling onto the ship.
        if (frame % 90 == 45) {
            const int kind = kDrops[(frame / 90) % (sizeof kDrops / sizeof kDrops[0])];
            if (PowerUp* p = play_->CreatePowerUp(kind))
                p->SetPosition(play_->player->GetPositionX(), play_->player->GetPositionY() + 40.0f,
                               true);
        }
        // The ship sways across the bottom, fires its alternate weapon each second and its
        // special weapon when armed; the laser gun is switched on as a touch would.
        uint8_t* flags = play_->controlFlags;
        const int phase = (frame / 100) % 4;
        flags[PlayLayer::kMoveLeft] = phase == 1 || phase == 2;
        flags[PlayLayer::kMoveRight] = phase == 0 || phase == 3;
        if (frame % 60 == 0) flags[PlayLayer::kAltFire] = 1;
        if (play_->playerSpecMissileType != 0) flags[PlayLayer::kSpecFire] = 1;
        Player* ship = play_->player;
        if (play_->playerAltWeapon == 2 && play_->playerAltWeaponAmmo > 0 && !ship->laserActive &&
            frame % 120 == 0) {
            ship->laserActive = true;
            ship->laserAlpha = 0.5f;
            ship->laserAlphaSpeed = 10.0f;
        }
        // The game goes on for the whole run.
        if (play_->numLives < 2) play_->numLives = 3;
    }
};

TEST_F(LedgerTest, EveryScoreChangeOfThreeMinutesFollowsItsRuleAndAddsUpToTheScore) {
    // A small frame with the design's vertical speed factor: three minutes of play at a
    // fraction of the drawing.
    view_->setFrameSize(192, 256);
    OpenArena();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->scoreObserver = nullptr;
    play_->score = 0;
    play_->scoreMultiplier = 1;
    Book book(play_, manager_);
    play_->scoreObserver = &book;
    manager_->SetSoundsOn(false);
    srand48(2024);

    const int frames = 3 * 60 * 60;
    int unprotected = 0;
    for (int frame = 0; frame < frames && play_->playState == PlayLayer::kStatePlaying; ++frame) {
        Script(frame);
        Step();
        unprotected += play_->respawnProtected ? 0 : 1;
    }
    ASSERT_EQ(play_->playState, PlayLayer::kStatePlaying);
    play_->scoreObserver = nullptr;

    long long sum = 0;
    std::map<int, int> byCause;
    int broken = 0;
    for (const Line& l : book.lines) {
        sum += static_cast<long long>(l.points) * l.multiplier;
        ++byCause[l.cause];
        std::string why;
        if (!FollowsItsRule(l, why) && ++broken <= 10)
            ADD_FAILURE() << "cause " << l.cause << ": " << why << " (source points "
                          << l.sourcePoints << ", kind " << l.sourceKind << ")";
    }
    EXPECT_EQ(broken, 0);
    EXPECT_EQ(static_cast<long long>(play_->score), sum);
    std::printf("ledger: %zu entries, score %d;", book.lines.size(), play_->score);
    for (const auto& [cause, count] : byCause) std::printf(" cause %d x%d", cause, count);
    std::printf("\n");

    // The run met the field's main rules: kills, shield kills and stopped bullets, a
    // riposte, shot-down bullets, power-up points, pods, a secret and the mini-boss bonus;
    // and some of them under a multiplier.
    for (const Cause cause :
         {Cause::kScoreKill, Cause::kScoreShieldKill, Cause::kScoreShieldBullet,
          Cause::kScoreRiposte, Cause::kScoreBulletShotDown, Cause::kScorePowerUp,
          Cause::kScorePods, Cause::kScoreSecret, Cause::kScoreMiniBoss})
        EXPECT_GT(byCause[cause], 0) << "cause " << cause;
    int multiplied = 0;
    for (const Line& l : book.lines) multiplied += l.multiplier > 1;
    EXPECT_GT(multiplied, 0);
    EXPECT_GT(unprotected, frames / 2);
}

}  // namespace
}  // namespace playtest
