// The rules of single wave scripts that the spawn counts alone do not show: the divers of
// level 1 by invasion, the grounded enemies of the first invasion, the population cap of
// levels 16 and 31 and their end once twenty have come (also when one flies off unkilled),
// and the phased levels that go on while their heavy enemies live.
#include <set>

#include "tests/play/WaveTestSupport.h"

namespace playtest {
namespace {

class WaveRulesTest : public WaveTest {
  protected:
    // Steps frames with the ship out of the way until the level time passes `until` (or for
    // `frames` frames when given), killing every counted enemy that `kill` accepts; the
    // spawns go to `log`. True when the level ended, which stops it early.
    template <class Kill>
    bool Run(float until, std::vector<Spawn>& log, Kill kill, int frames = 0) {
        const int played = play_->statsTotalLevelsPlayed;
        for (int i = 0; frames > 0 ? i < frames
                                   : i < 60 * 600 &&
                                         (play_->levelIntroActive || play_->GetLevelTime() < until);
             ++i) {
            Invulnerable();
            for (auto* n = play_->liveEnemies.head; n; n = n->next) {
                Enemy* e = n->value;
                if (e->dead || e->trashed || !e->countedForLevel || !kill(e)) continue;
                e->OnDead();
                play_->CreateExplosionForEnemy(e);
                e->dead = true;
            }
            StepLogged(&log);
            if (play_->statsTotalLevelsPlayed != played) return true;
        }
        return false;
    }
    bool RunKillingAll(float until, std::vector<Spawn>& log) {
        return Run(until, log, [](Enemy*) { return true; });
    }

    // The regular enemies levels 16 and 31 allow alive by the level's count so far.
    static int Cap(int total) { return total < 5 ? 3 : total < 13 ? 4 : 5; }

    static std::vector<Spawn> Of(const std::vector<Spawn>& log, int kind, int moveType) {
        std::vector<Spawn> out;
        for (const Spawn& s : log)
            if (s.kind == kind && s.moveType == moveType) out.push_back(s);
        return out;
    }
};

TEST_F(WaveRulesTest, LevelOneSendsNoDiverBeforeTwoRunsAndOneEveryRunFromTheFourthInvasion) {
    struct Case {
        int invasions;
        int runsPerDiver;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{3, 1}, Case{6, 1}}) {
        SCOPED_TRACE(c.invasions);
        StartLevel(1, c.invasions);
        std::vector<Spawn> log;
        RunKillingAll(20.0f, log);
        const std::vector<Spawn> divers = Of(log, 6, 7);
        std::vector<Spawn> stream = Of(log, 6, 1);
        for (const Spawn& s : Of(log, 6, 5)) stream.push_back(s);
        ASSERT_GE(stream.size(), 14u);
        // The first run gathers 1.4 s: with the 2.5 s limit the first diver comes at the
        // second run, with the 1 s limit at the first.
        ASSERT_FALSE(divers.empty());
        EXPECT_NEAR(divers.front().t, 1.4f * static_cast<float>(c.runsPerDiver - 1), 0.1f);
        EXPECT_EQ(divers.size(), stream.size() / c.runsPerDiver);
        // Divers go down the five columns, at 0.25, 0.5, 0.75, 0.33 and 0.66 of the width.
        std::set<int> columns;
        for (const Spawn& d : divers) columns.insert(static_cast<int>(d.x / W * 100.0f + 0.5f));
        for (int column : columns) {
            EXPECT_TRUE(column == 25 || column == 50 || column == 75 || column == 33 ||
                        column == 66)
                << column;
        }
    }
}

TEST_F(WaveRulesTest, MostOfTheFirstLevelsEnemiesHoldTheirFireOnlyInTheFirstInvasion) {
    // The chance of no fire: 79, 69 and 59 percent on level 1 by its stretch, 74 on level 2
    // (the stream), 69 on level 4.
    for (int level : {1, 2, 4}) {
        for (int invasions : {0, 1}) {
            SCOPED_TRACE(std::to_string(level) + " in invasion " + std::to_string(invasions));
            srand48(level);
            StartLevel(level, invasions);
            std::vector<Spawn> log;
            RunKillingAll(28.0f, log);
            int stream = 0, grounded = 0;
            for (const Spawn& s : log) {
                // The stream of each level: not the divers, low flyers or the heavy one.
                if (s.kind != 6 || s.moveType == 7 || (level == 2 && s.vy == 0.0f)) continue;
                ++stream;
                grounded += s.fireDelay == 0.0f;
            }
            ASSERT_GT(stream, 15);
            if (invasions == 0) {
                EXPECT_GT(grounded * 100, stream * 40) << grounded << " of " << stream;
                EXPECT_LT(grounded * 100, stream * 95) << grounded << " of " << stream;
            } else {
                EXPECT_EQ(grounded, 0);
            }
        }
    }
}

TEST_F(WaveRulesTest, LevelsSixteenAndThirtyOneHoldTheirCapAndEndOnceTwentyHaveComeAndGone) {
    for (int level : {16, 31}) {
        SCOPED_TRACE(level);
        const int kind = level == 16 ? 9 : 12;
        const int extra = level == 31 ? 1 : 0;
        StartLevel(level);
        std::vector<Spawn> log;
        // Nothing killed: the first few and no more.
        ASSERT_FALSE(Run(15.0f, log, [](Enemy*) { return false; }));
        EXPECT_EQ(LiveOf(kind), 3 + extra);
        EXPECT_EQ(play_->levelRegularSpawned, 3 + extra);

        // One flies off unkilled (as a riposted one does): others take its place, up to the
        // cap of the level's new count.
        for (auto* n = play_->liveEnemies.head; n; n = n->next) {
            if (n->value->type != kind) continue;
            n->value->MoveToTrash();
            break;
        }
        ASSERT_FALSE(Run(17.0f, log, [](Enemy*) { return false; }));
        EXPECT_EQ(LiveOf(kind), Cap(play_->levelEnemiesTotal) + extra);
        EXPECT_EQ(play_->levelRegularSpawned, LiveOf(kind) + 1);

        // Then one killed every 1.5 s: the cap grows with the level's count, 3, 4, 5 (one more
        // on 31), and is never passed.
        int most = 0, killed = 0, spawned = 0;
        bool ended = false;
        for (int frame = 1; frame <= 60 * 120 && !ended; ++frame) {
            const int total = play_->levelEnemiesTotal;
            const int cap = Cap(total) + extra;
            ASSERT_LE(LiveOf(kind), cap) << "with " << total << " counted";
            most = std::max(most, LiveOf(kind));
            killed = play_->levelRegularKilled;
            spawned = play_->levelRegularSpawned;
            int quota = frame % 90 == 0 ? 1 : 0;
            ended = Run(
                0.0f, log,
                [&](Enemy* e) {
                    if (quota == 0 || e->type != kind) return false;
                    --quota;
                    return true;
                },
                1);
        }
        ASSERT_TRUE(ended);
        EXPECT_EQ(most, 5 + extra);
        EXPECT_EQ(spawned, 20);
        EXPECT_EQ(static_cast<int>(Of(log, kind, 2).size()), 20);
        // Nineteen killed and one gone: the level ended all the same.
        EXPECT_EQ(killed, 19);
        EXPECT_EQ(static_cast<int>(Of(log, kinds::kBouncer, 3).size()), level == 16 ? 2 : 0);
    }
}

TEST_F(WaveRulesTest, PhasedLevelsGoOnWhileTheirHeavyEnemiesLiveAndEndWhenTheyAreGone) {
    struct Case {
        int level;
        int heavy;       // spared from the kills
        int streamKind;  // of the waves that go on meanwhile
        float seconds;   // of sparing
    };
    for (const Case& c :
         {Case{24, 18, 10, 100.0f}, Case{28, 19, 11, 120.0f}, Case{39, 21, 13, 100.0f}}) {
        SCOPED_TRACE(c.level);
        StartLevel(c.level);
        std::vector<Spawn> log;
        ASSERT_FALSE(Run(c.seconds, log, [&](Enemy* e) { return e->type != c.heavy; }))
            << "ended while a heavy one lived";
        EXPECT_GT(LiveOf(c.heavy), 0);
        // The streams go on, from both sides by turns, while it lives.
        int late = 0, fromLeft = 0, fromRight = 0;
        for (const Spawn& s : log) {
            if (s.kind != c.streamKind) continue;
            late += s.t > c.seconds - 30.0f;
            (s.vx > 0.0f ? fromLeft : fromRight) += 1;
        }
        EXPECT_GT(late, 0);
        EXPECT_GT(fromLeft, 4);
        EXPECT_GT(fromRight, 4);
        if (c.level == 28) {
            // The looper of the first run is still looping, far past the usual one loop.
            ASSERT_EQ(Of(log, 19, 14).size(), 1u);
            Enemy* looper = nullptr;
            for (auto* n = play_->liveEnemies.head; n; n = n->next)
                if (n->value->type == 19 && n->value->moveType == 14) looper = n->value;
            ASSERT_NE(looper, nullptr);
            EXPECT_EQ(looper->loopLimit, 9999);
            EXPECT_GT(looper->loopCount, 5);
        }
        const size_t before = log.size();
        EXPECT_TRUE(Run(
            0.0f, log, [](Enemy*) { return true; }, 60 * 40))
            << "did not end once the heavy ones were gone";
        for (size_t i = before; i < log.size(); ++i) EXPECT_NE(log[i].kind, c.heavy);
    }
}

TEST_F(WaveRulesTest, LevelTwentyNinePlaysThreeStreamsRightLeftRight) {
    StartLevel(29);
    std::vector<Spawn> log;
    ASSERT_TRUE(RunKillingAll(90.0f, log));
    // One entry per stream (spawns more than 4 s apart start a new one): +1 from the left, -1
    // from the right.
    std::vector<int> sides;
    float last = -100.0f;
    for (const Spawn& s : log) {
        if (s.kind != 11) continue;
        if (s.t - last > 4.0f) sides.push_back(s.vx > 0.0f ? 1 : -1);
        last = s.t;
    }
    EXPECT_EQ(sides, (std::vector<int>{-1, 1, -1}));
}

}  // namespace
}  // namespace playtest
