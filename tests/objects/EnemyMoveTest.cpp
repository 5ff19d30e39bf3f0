// Enemy movement on the running game's play layer: every scripted move type, the boundary rules
// (bounce, finish, wall and leave), strafing, the random move, the waves, the queued move, the
// effects and duel beams that follow an enemy. The boss moves and the beam: EnemyBossMoveTest.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game/objects/FXObjectWrapper.h"
#include "platform/sprites/Sprite.h"
#include "tests/objects/EnemyTestSupport.h"

namespace enemytest {
namespace {

// NaN compares unequal to everything, itself included, so a check against kAny has to be skipped
// with std::isnan; passing it to EXPECT_NEAR would fail.
const float kAny = NAN;  // a velocity component a leg does not check

// kX and kY name the centre of the enemy; the four edges are half its size away from that. The
// move cases use both, since some moves watch the centre and others the leading edge.
enum Edge { kX, kY, kLeftEdge, kRightEdge, kBottomEdge, kTopEdge };
enum Cmp { kLess, kLessEq, kMore, kMoreEq };

// Reads the position and size afresh at each call, so calling it before and after a tick shows
// what that one frame did. An enemy 40 wide at x = 384 has its left edge at 364 and its right edge
// at 404. The default branch stands for kTopEdge.
float EdgeOf(Enemy* e, Edge edge) {
    const float x = e->position.x, y = e->position.y;
    const float w = e->GetSizeX(), h = e->GetSizeY();
    switch (edge) {
        case kX:
            return x;
        case kY:
            return y;
        case kLeftEdge:
            return x - w / 2;
        case kRightEdge:
            return x + w / 2;
        case kBottomEdge:
            return y - h / 2;
        default:
            return y + h / 2;
    }
}

// Keeps strict and inclusive lines apart: at exactly 500, kLessEq against 500 holds and kLess does
// not. The default branch stands for kMoreEq.
bool Holds(float v, Cmp cmp, float line) {
    switch (cmp) {
        case kLess:
            return v < line;
        case kLessEq:
            return v <= line;
        case kMore:
            return v > line;
        default:
            return v >= line;
    }
}

// One phase change of a scripted move: the phase changes on the first frame the enemy's edge
// lies beyond the line, to `phase`, with that velocity and finished flag.
struct Leg {
    Edge edge;
    Cmp cmp;
    float line;
    // The phase expected after the crossing. It need not rise from leg to leg: a looping move goes
    // from 5 back to 2.
    int phase;
    // The velocity in force once the crossing frame has been ticked. Vertical values carry kF
    // where the move takes them from a scaled speed and lack it where they continue the unscaled
    // start velocity.
    float vx, vy;
    // In the table this is true on the last leg of a case and false on the legs before it, so a
    // move that finishes too early fails as well.
    bool finished;
};

// A scripted move from a start: enemy4 (kind 9, not firing) at (x, y) flying at (vx, vy)
// (not scaled), with moveParam P, moveParam2 Q, moveSpeed2 S2 and moveSpeed3 S3 (their y
// scaled as the level director sets them).
struct MoveCase {
    const char* name;
    int type;
    float x, y, vx, vy;
    float px, py, qx, qy;
    float s2x, s2y, s3x, s3y;
    // moveSide matters to the type 16 cases, where 1 swings right and 2 left. loopLimit is how
    // many times the looping types run round P before they go to phase 6.
    int moveSide, loopLimit;
    // In flying order; each leg starts from the state in which the previous one ended, so a leg
    // cannot be moved or dropped on its own.
    std::vector<Leg> legs;
};

// Moves 6 and 7 end at this speed rather than at the -240 they were launched with, so their last
// legs tell the enemy's own speed from the one set on it.
constexpr float kBase9 = -86.4f * kF;  // enemy4's own vertical speed

// Every scripted move type with phases. Lines sit where the enemy's steps do not land on them.
const std::vector<MoveCase> kMoveCases = {
    {"6 strafes, then sinks at its own speed",
     6,
     384,
     700,
     0,
     -240,
     0,
     500,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     1,
     {{kBottomEdge, kLessEq, 500, 2, kAny, -std::fabs(kBase9), true}}},
    {"7 dives to P.y and climbs back",
     7,
     384,
     700,
     0,
     -240,
     0,
     400,
     0,
     0,
     0,
     0,
     0,
     0,
     0,
     1,
     {{kBottomEdge, kLessEq, 400, 2, 0, std::fabs(kBase9), true}}},
    {"8 down, right past P.x, back up",
     8,
     200,
     700,
     0,
     -240,
     400,
     500,
     0,
     0,
     180,
     0,
     0,
     0,
     0,
     1,
     {{kY, kLessEq, 500, 2, 180, -240, false},
      {kX, kMore, 400, 3, 180, 240, false},
      {kY, kMoreEq, 500, 4, 0, 240, true}}},
    {"9 down, left past P.x, back up",
     9,
     600,
     700,
     0,
     -240,
     400,
     500,
     0,
     0,
     180,
     0,
     0,
     0,
     0,
     1,
     {{kY, kLessEq, 500, 2, -180, -240, false},
      {kX, kLess, 400, 3, -180, 240, false},
      {kY, kMoreEq, 500, 4, 0, 240, true}}},
    {"10 past P.x, below P.y, back, then S3",
     10,
     200,
     700,
     180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     -120,
     60,
     0,
     1,
     {{kX, kMore, 400, 2, 180, -240 * kF, false},
      {kY, kLess, 500, 3, -180, -240 * kF, false},
      {kX, kLess, 400, 4, -120, 60 * kF, true}}},
    {"11 mirrored",
     11,
     600,
     700,
     -180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     120,
     60,
     0,
     1,
     {{kX, kLess, 400, 2, -180, -240 * kF, false},
      {kY, kLess, 500, 3, 180, -240 * kF, false},
      {kX, kMore, 400, 4, 120, 60 * kF, true}}},
    {"12 past P.x, below P.y, back, up above P.y",
     12,
     200,
     700,
     180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     0,
     0,
     0,
     1,
     {{kX, kMore, 400, 2, 180, -240 * kF, false},
      {kY, kLess, 500, 3, -180, -240 * kF, false},
      {kX, kLess, 400, 4, -180, 240 * kF, false},
      {kY, kMore, 500, 5, 0, 240 * kF, true}}},
    {"13 mirrored",
     13,
     600,
     700,
     -180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     0,
     0,
     0,
     1,
     {{kX, kLess, 400, 2, -180, -240 * kF, false},
      {kY, kLess, 500, 3, 180, -240 * kF, false},
      {kX, kMore, 400, 4, 180, 240 * kF, false},
      {kY, kMore, 500, 5, 0, 240 * kF, true}}},
    {"14 one loop round P (the Reset default), then S3",
     14,
     200,
     450,
     180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     120,
     -60,
     0,
     1,
     {{kX, kMore, 400, 2, 180, 240 * kF, false},
      {kY, kMore, 500, 3, -180, 240 * kF, false},
      {kX, kLess, 400, 4, -180, -240 * kF, false},
      {kY, kLess, 500, 5, 180, -240 * kF, false},
      {kX, kMore, 400, 6, 120, -60 * kF, true}}},
    {"15 three loops round P, then S3",
     15,
     600,
     450,
     -180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     -120,
     -60,
     0,
     3,
     {{kX, kLess, 400, 2, -180, 240 * kF, false},
      {kY, kMore, 500, 3, 180, 240 * kF, false},
      {kX, kMore, 400, 4, 180, -240 * kF, false},
      {kY, kLess, 500, 5, -180, -240 * kF, false},
      {kX, kLess, 400, 2, -180, 240 * kF, false},
      {kY, kMore, 500, 3, 180, 240 * kF, false},
      {kX, kMore, 400, 4, 180, -240 * kF, false},
      {kY, kLess, 500, 5, -180, -240 * kF, false},
      {kX, kLess, 400, 2, -180, 240 * kF, false},
      {kY, kMore, 500, 3, 180, 240 * kF, false},
      {kX, kMore, 400, 4, 180, -240 * kF, false},
      {kY, kLess, 500, 5, -180, -240 * kF, false},
      {kX, kLess, 400, 6, -120, -60 * kF, true}}},
    {"16 swings out right to P + Q, climbs, falls back at S1",
     16,
     384,
     700,
     0,
     -240,
     384,
     500,
     150,
     100,
     180,
     -120,
     0,
     0,
     1,
     1,
     {{kBottomEdge, kLess, 500, 2, 180, -120 * kF, false},
      {kRightEdge, kMore, 534, 3, 180, 120 * kF, false},
      {kTopEdge, kMore, 600, 4, 0, 240, true}}},
    {"16 swings out left for any other side",
     16,
     384,
     700,
     0,
     -240,
     384,
     500,
     150,
     100,
     180,
     -120,
     0,
     0,
     2,
     1,
     {{kBottomEdge, kLess, 500, 2, -180, -120 * kF, false},
      {kLeftEdge, kLess, 234, 3, -180, 120 * kF, false},
      {kTopEdge, kMore, 600, 4, 0, 240, true}}},
    {"17 across P.x to the right, then up past P.y",
     17,
     200,
     300,
     180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     0,
     0,
     0,
     1,
     {{kRightEdge, kMore, 400, 2, 180, 240 * kF, false},
      {kTopEdge, kMore, 500, 3, 0, 240 * kF, true}}},
    {"17 across P.x to the left",
     17,
     600,
     300,
     -180,
     0,
     400,
     500,
     0,
     0,
     0,
     -240,
     0,
     0,
     0,
     1,
     {{kLeftEdge, kLess, 400, 2, -180, 240 * kF, false},
      {kTopEdge, kMore, 500, 3, 0, 240 * kF, true}}},
    {"24 below P.y veers off right",
     24,
     384,
     700,
     0,
     -240,
     0,
     500,
     0,
     0,
     150,
     -90,
     0,
     0,
     0,
     1,
     {{kBottomEdge, kLess, 500, 2, 150, -90 * kF, true}}},
    {"25 below P.y veers off left",
     25,
     384,
     700,
     0,
     -240,
     0,
     500,
     0,
     0,
     150,
     -90,
     0,
     0,
     0,
     1,
     {{kBottomEdge, kLess, 500, 2, -150, -90 * kF, true}}},
    {"26 runs right to P.x, then S2",
     26,
     200,
     500,
     180,
     0,
     400,
     0,
     0,
     0,
     0,
     -120,
     0,
     0,
     0,
     1,
     {{kRightEdge, kMore, 400, 2, 0, -120 * kF, true}}},
    {"26 runs left to P.x",
     26,
     600,
     500,
     -180,
     0,
     400,
     0,
     0,
     0,
     0,
     -120,
     0,
     0,
     0,
     1,
     {{kLeftEdge, kLess, 400, 2, 0, -120 * kF, true}}},
};

// Builds on the fixture's Spawn and Tick. The helpers read a false result from Tick as the enemy
// having left the field.
class EnemyMoveTest : public EnemyTest {
  protected:
    // Applies a table row over whatever Spawn has set up, so the setters must come after it.
    // Returns null when the spawn fails, which the caller has to assert on before using the enemy.
    Enemy* SpawnCase(const MoveCase& c) {
        Enemy* e = Spawn(kEnemy4, c.type, c.x, c.y);
        if (!e) return nullptr;
        e->fireDelay = 0.0f;
        // The last argument false keeps y as given, so a launch at -240 stays -240. The true
        // passed for speeds 2 and 3 below multiplies y by kF, and a -240 there becomes -240 * kF.
        e->setMoveSpeed(c.vx, c.vy, false);
        e->setMoveParam(c.px, c.py);
        e->setMoveParam2(c.qx, c.qy);
        e->setMoveSpeed2(c.s2x, c.s2y, true);
        e->setMoveSpeed3(c.s3x, c.s3y, true);
        e->setMoveSide(c.moveSide);
        e->setLoopLimit(c.loopLimit);
        return e;
    }

    // Ticks until `done` holds; the frames ticked, or -1 after `limit` or when the enemy left.
    template <class Done>
    int TickUntil(Enemy* e, Done done, int limit) {
        // Tests the condition after each tick, never before the first, so a condition that already
        // holds still gives 1. Both kinds of failure give -1, which lets callers assert on a
        // result above 0.
        for (int i = 1; i <= limit; ++i) {
            if (!Tick(e)) return -1;
            if (done()) return i;
        }
        return -1;
    }

    // The frames until Tick reports that the enemy has left, or -1 when it is still there after
    // `limit`.
    int LeaveWithin(Enemy* e, int limit) {
        // Counts the tick on which the enemy left, so an enemy gone on its first tick gives 1 and
        // a success is above 0.
        for (int i = 1; i <= limit; ++i)
            if (!Tick(e)) return i;
        return -1;
    }
};

TEST_F(EnemyMoveTest, EveryScriptedMoveChangesPhaseOnTheFirstFrameItCrossesItsLine) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.name);
        // Set again for each case so that the check after move 7 sees the flag being cleared, not
        // a value left from before.
        play_->kamikazeWaveActive = true;
        Enemy* e = SpawnCase(c);
        ASSERT_NE(e, nullptr);
        for (size_t i = 0; i < c.legs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "leg " << i + 1);
            const Leg& leg = c.legs[i];
            // Legs are told apart by a change from the current phase, not by a fixed number,
            // because the three-loop case passes through phases 2 to 5 three times.
            const int from = e->movePhase;
            float before = EdgeOf(e, leg.edge);
            int frames = 0;
            // The cap only stops a move that never changes phase from hanging the test; the phase
            // assertion after the loop then reports it.
            while (e->movePhase == from && frames < 3000) {
                // Taken just before the tick, so when the loop ends it holds the edge one frame
                // before the phase changed.
                before = EdgeOf(e, leg.edge);
                ASSERT_TRUE(Tick(e)) << "left the play field";
                ++frames;
            }
            ASSERT_EQ(e->movePhase, leg.phase);
            // Together these two checks pin the exact frame: one frame earlier the edge had not
            // crossed, now it has. A change one frame late fails the first, a change before the
            // line fails the second.
            EXPECT_FALSE(Holds(before, leg.cmp, leg.line)) << "late: " << before;
            EXPECT_TRUE(Holds(EdgeOf(e, leg.edge), leg.cmp, leg.line)) << EdgeOf(e, leg.edge);
            if (!std::isnan(leg.vx)) {
                EXPECT_NEAR(e->velocity.x, leg.vx, 1e-3f);
            }
            if (!std::isnan(leg.vy)) {
                EXPECT_NEAR(e->velocity.y, leg.vy, 1e-3f);
            }
            EXPECT_EQ(e->moveFinished, leg.finished);
        }
        if (c.type == 7) {
            EXPECT_FALSE(play_->kamikazeWaveActive) << "the kamikaze wave is over";
        }
        e->MoveToTrash();
    }
}

// Move 18 in three stages: it flies down to its line, holds there in phase 2, and after an outside
// switch to phase 3 patrols from side to side in phase 4.
TEST_F(EnemyMoveTest, TheWaitingMoveHoldsAtItsLineUntilReleasedThenPatrolsUnshielded) {
    Enemy* e = Spawn(kEnemy4, 18, 384, 700);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    e->setShielded(true);
    e->setMoveSpeed(0, -240, false);
    // P.y is the line for the bottom edge. P.x is the middle of the later patrol and Q.x its reach
    // to either side: 384 - 200 = 184 and 384 + 200 = 584.
    e->setMoveParam(384, 400);
    e->setMoveParam2(200, 0);
    // The patrol speed; its x turns up as the velocity right after release.
    e->setMoveSpeed2(120, 0, true);
    const float h = e->GetSizeY(), w = e->GetSizeX();
    ASSERT_GT(TickUntil(
                  e, [&] { return e->movePhase == 2; }, 200),
              0);
    // It is the bottom edge that rests on 400, so the centre lies half a height above. An exact
    // value is possible only because the overshoot of the last step is taken back.
    EXPECT_FLOAT_EQ(e->position.y, 400 + h / 2) << "snapped onto its line";
    EXPECT_EQ(e->velocity.x, 0.0f);
    EXPECT_EQ(e->velocity.y, 0.0f);
    // Five seconds at 60 frames a second, to show that no timer ends the wait.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(Tick(e));
    }
    EXPECT_EQ(e->movePhase, 2) << "waits for the director";
    EXPECT_TRUE(e->shielded);
    // Phase 3 is only a signal: the next tick acts on it, goes on to phase 4, drops the shield and
    // sets the patrol speed, all in one frame.
    e->setMovePhase(3);
    ASSERT_TRUE(Tick(e));
    EXPECT_EQ(e->movePhase, 4);
    EXPECT_FALSE(e->shielded);
    EXPECT_FLOAT_EQ(e->velocity.x, 120.0f);
    // Patrols between 184 and 584 by its edges.
    int turns = 0;
    // Twenty seconds at 120 units a second cover 2400 units. Even an enemy without width would
    // need only 200 + 3 * 400 = 1400 for four turns.
    for (int i = 0; i < 1200; ++i) {
        const float vx = e->velocity.x;
        ASSERT_TRUE(Tick(e));
        // The velocity before the tick tells which side was reached: a turn that ends a run to the
        // right must have its right edge past 584, one that ends a run to the left its left edge
        // past 184.
        if (e->velocity.x != vx) {
            ++turns;
            if (vx > 0)
                EXPECT_GT(e->position.x + w / 2, 584.0f);
            else
                EXPECT_LT(e->position.x - w / 2, 184.0f);
        }
        EXPECT_GT(e->position.x + w / 2, 184.0f - 3);
        EXPECT_LT(e->position.x - w / 2, 584.0f + 3);
    }
    EXPECT_GE(turns, 4);
}

TEST_F(EnemyMoveTest, AnEnemyWithoutQueueLeavesOnlyWhollyOutsideAndAtTheBottomBelowZero) {
    struct Case {
        const char* name;
        int type;
        float x, y, vx, vy;
        Edge edge;
        Cmp cmp;
        // A negative value is a marker, since 0 is itself a real line here. The top is read from
        // the spawned enemy's moveBox inside the loop.
        float line;  // < 0: the top of the box
        bool finished;
    };
    const Case cases[] = {
        {"straight left", 0, 100, 500, -240, 0, kRightEdge, kLess, 0, false},
        {"straight right", 1, 668, 500, 240, 0, kLeftEdge, kMore, 768, false},
        {"riposte up", 31, 384, 600, 0, 240, kBottomEdge, kMore, -1, false},
        {"finished move down", 24, 384, 400, 0, -240, kTopEdge, kLess, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enemy* e = Spawn(kEnemy4, c.type, c.x, c.y);
        ASSERT_NE(e, nullptr);
        e->fireDelay = 0.0f;
        e->setMoveSpeed(c.vx, c.vy, false);
        // Puts the enemy straight into the state after a finished move, so type 24 leaves without
        // first having to cross its P.y line.
        e->moveFinished = c.finished;
        e->movePhase = c.finished ? 2 : 1;
        // moveBox holds left, right, bottom and top in that order, so index 3 is the top and index
        // 2, used below, the bottom.
        const float line = c.line < 0 ? e->moveBox[3] : c.line;
        bool belowBottomLine = false;
        float before = EdgeOf(e, c.edge);
        int frames = 0;
        for (; frames < 600; ++frames) {
            before = EdgeOf(e, c.edge);
            // Breaks before the frame is counted and before the box check, which leaves `before`
            // at the edge one frame ahead of leaving. The enemy's position is read once more after
            // the loop.
            if (!Tick(e)) break;
            if (e->position.y - e->GetSizeY() / 2 < e->moveBox[2]) belowBottomLine = true;
        }
        ASSERT_LT(frames, 600) << "never left";
        EXPECT_FALSE(Holds(before, c.cmp, line));
        EXPECT_TRUE(Holds(EdgeOf(e, c.edge), c.cmp, line));
        // Only the downward case gets here. Passing the bottom of the box must not remove the
        // enemy; it goes once its top edge is under 0.
        if (c.vy < 0) {
            EXPECT_TRUE(belowBottomLine) << "it passes the box's bottom first";
        }
        e->MoveToTrash();
    }
}

TEST_F(EnemyMoveTest, BouncesSnapToTheBoxAndTheLimitTurnsTheMoveStraight) {
    Enemy* e = Spawn(kEnemy4, 3, 384, 500);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    // A box smaller than the field, so that the expected snaps at 200, 568, 300 and 700 can come
    // only from the box set here.
    e->setMoveBox(200, 568, 300, 700);
    e->setBounceLimit(50);
    e->setMoveSpeed(300, -300, false);
    const float w = e->GetSizeX(), h = e->GetSizeY();
    int frames = 0;
    // Reaching the limit changes the type from 3 to 1, which ends the loop; the frame cap covers a
    // limit that never takes effect.
    while (e->moveType == 3 && frames < 10000) {
        const eng::Vec2 v = e->velocity;
        const int count = e->bounceCount;
        ASSERT_TRUE(Tick(e));
        ++frames;
        // Frames without a bounce have nothing to compare. On the others the two axis checks are
        // independent, because a corner reverses both in one frame.
        if (e->bounceCount == count) continue;
        EXPECT_FLOAT_EQ(e->lastChangeTime, play_->gameTime);
        if (e->velocity.x != v.x) {
            EXPECT_EQ(e->velocity.x, -v.x);
            // The old velocity picks the wall that was hit, as the new one already points away
            // from it. The enemy's edge, not its centre, must lie on that wall.
            const float edge = v.x > 0 ? e->position.x + w / 2 : e->position.x - w / 2;
            EXPECT_NEAR(edge, v.x > 0 ? 568.0f : 200.0f, 1e-3f) << "snapped onto the side";
        }
        if (e->velocity.y != v.y) {
            EXPECT_EQ(e->velocity.y, -v.y);
            const float edge = v.y > 0 ? e->position.y + h / 2 : e->position.y - h / 2;
            EXPECT_NEAR(edge, v.y > 0 ? 700.0f : 300.0f, 1e-3f);
        }
        if (e->bounceCount < 50) {
            EXPECT_EQ(e->moveType, 3) << "at bounce " << e->bounceCount;
        }
    }
    ASSERT_EQ(e->moveType, 1);
    EXPECT_GE(e->bounceCount, 50);
    // Hitting a corner at 49 adds two in one frame and gives 51; any other way of reaching the
    // limit ends on exactly 50.
    EXPECT_LE(e->bounceCount, 51) << "a corner counts two";
    // Then it flies on straight and leaves.
    const eng::Vec2 v = e->velocity;
    int left = -1;
    for (int i = 0; i < 600 && left < 0; ++i) {
        if (!Tick(e)) left = i;
        // Also checked on the tick that reports the enemy gone, so leaving must not alter the
        // velocity either.
        EXPECT_EQ(e->velocity.x, v.x);
        EXPECT_EQ(e->velocity.y, v.y);
    }
    EXPECT_GE(left, 0);
}

TEST_F(EnemyMoveTest, TheBounceFactorScalesTheSpeedAtEveryBounce) {
    Enemy* e = Spawn(kEnemy4, 3, 384, 500);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    e->setMoveBox(0, 768, 100, 900);
    e->setBounceSpeedFactor(2);
    // With no vertical speed only the sides can be hit, so each bounce shows the factor on x
    // alone: 240 becomes -480.
    e->setMoveSpeed(240, 0, false);
    while (e->bounceCount == 0) ASSERT_TRUE(Tick(e));
    EXPECT_FLOAT_EQ(e->velocity.x, -480.0f);
    e->setBounceSpeedFactor(1);
    while (e->bounceCount == 1) ASSERT_TRUE(Tick(e));
    // The second bounce merely reverses -480. Had the factor of 2 still applied, the speed would
    // be 960.
    EXPECT_FLOAT_EQ(e->velocity.x, 480.0f) << "a factor of 1 leaves the speed";
}

TEST_F(EnemyMoveTest, TheRandomBounceDrawsTheOtherAxisSpeedFromSpeed3) {
    Enemy* e = Spawn(kEnemy4, 4, 0, 500);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    const float w = e->GetSizeX(), h = e->GetSizeY();
    // Only y is scaled by kF, which is why the expected vertical speed below carries kF and the
    // horizontal one does not.
    e->setMoveSpeed3(200, -160, true);
    for (long seed : {3L, 4L, 5L, 6L}) {
        SCOPED_TRACE(seed);
        // About to pass the right side, then the top.
        e->SetPosition(768 - w / 2 - 1, 500, true);
        // At 240 a second a frame moves 4 units and the edge starts 1 unit inside, so the very
        // next tick must bounce. The vertical speed is 0, so whatever appears there comes from the
        // draw.
        e->setMoveSpeed(240, 0, false);
        srand48(seed);
        ASSERT_TRUE(Tick(e));
        // Seeding again with the same value replays the draws the tick has just made. The
        // expectation must draw in the same order: first the size, then the sign.
        srand48(seed);
        // lrand48 times 2^-31 is a fraction from 0 to 1, so the size runs from half of speed 3 to
        // all of it. A fraction of 0.5 gives 0.75 * -160 * kF = -120 * kF.
        float vy = 0.5f * -160 * kF + 0.5f * -160 * kF * static_cast<float>(lrand48() * 0x1p-31);
        if (lrand48() % 100 > 49) vy = -vy;
        EXPECT_FLOAT_EQ(e->velocity.x, -240.0f);
        EXPECT_FLOAT_EQ(e->velocity.y, vy);

        // The same bounce at the top: y is reversed and it is now x that is drawn, from speed3.x.
        e->SetPosition(384, e->moveBox[3] - h / 2 - 1, true);
        e->setMoveSpeed(0, 240, false);
        srand48(seed);
        ASSERT_TRUE(Tick(e));
        srand48(seed);
        float vx = 0.5f * 200 + 0.5f * 200 * static_cast<float>(lrand48() * 0x1p-31);
        if (lrand48() % 100 > 49) vx = -vx;
        EXPECT_FLOAT_EQ(e->velocity.y, -240.0f);
        EXPECT_FLOAT_EQ(e->velocity.x, vx);
    }
}

TEST_F(EnemyMoveTest, TheRandomMoveChangesOnlyWhollyInsideTheBoxAfterItsDelay) {
    Enemy* e = Spawn(kEnemy4, 2, 384, 500);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    e->setMoveSpeed(200, -150, true);
    const eng::Vec2 start = e->velocity;
    // Without a change delay it only ever bounces.
    for (int i = 0; i < 1200; ++i) {
        ASSERT_TRUE(Tick(e));
        // Bounces may flip the signs but must leave the size of each component alone, so only
        // absolute values are compared.
        EXPECT_FLOAT_EQ(std::fabs(e->velocity.x), std::fabs(start.x));
        EXPECT_FLOAT_EQ(std::fabs(e->velocity.y), std::fabs(start.y));
    }
    EXPECT_GT(e->bounceCount, 0);

    e->setRandomMoveChangeDelay(1);
    // From here the move is called directly without Tick, so game time stands still and
    // lastChangeTime alone decides whether a change is due.
    const float now = play_->gameTime;
    e->SetPosition(384, 500, true);
    for (long seed : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L}) {
        SCOPED_TRACE(seed);
        // 1.5 s ago against a delay of 1 s makes the change due for each seed; without this the
        // first change would block the following ones.
        e->lastChangeTime = now - 1.5f;
        srand48(seed);
        e->updateRandomMove();
        srand48(seed);
        // The size runs from 0 up to the full speed, unlike the random bounce, which starts at
        // half. The 200 stays the same for all seeds although the velocity has changed in between:
        // the draw scales the base speed, not the current one.
        float vx = 200 * static_cast<float>(lrand48() * 0x1p-31);
        // Keeps the sign for remainders 0 to 48 and flips it for 49 to 99. The random bounce keeps
        // it at 49 too, so the two conditions are not interchangeable.
        if (!(lrand48() % 100 < 49)) vx = -vx;
        float vy = -150 * kF * static_cast<float>(lrand48() * 0x1p-31);
        if (!(lrand48() % 100 < 49)) vy = -vy;
        EXPECT_FLOAT_EQ(e->velocity.x, vx);
        EXPECT_FLOAT_EQ(e->velocity.y, vy);
        EXPECT_FLOAT_EQ(e->lastChangeTime, now);
    }
    // Not yet due, or not wholly inside: no change and no draw.
    const eng::Vec2 v = e->velocity;
    // Half a second is less than the delay of 1 s, so this call must do nothing even though the
    // enemy is well inside the box.
    e->lastChangeTime = now - 0.5f;
    srand48(9);
    e->updateRandomMove();
    e->lastChangeTime = now - 1.5f;
    // Now the change is due, but the left edge is one unit outside the box, which alone must hold
    // it back.
    e->SetPosition(e->moveBox[0] + e->GetSizeX() / 2 - 1, 500, true);
    e->updateRandomMove();
    // If neither call drew a number, this is the first value after seeding with 9, the same one a
    // fresh seeding gives below. A stray draw would shift the sequence.
    const long next = lrand48();
    srand48(9);
    EXPECT_EQ(next, lrand48());
    EXPECT_EQ(e->velocity.x, v.x);
    EXPECT_EQ(e->velocity.y, v.y);
}

TEST_F(EnemyMoveTest, StrafingTurnsAfterItsIntervalAndAtTheSides) {
    Enemy* e = Spawn(kEnemy4, 5, 384, 600);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    // Chosen between two frame times: 30 frames are 0.500 s and 31 are 0.517 s, so rounding cannot
    // move the turn to another frame.
    e->setStrafeInterval(0.51f);
    const float speed = e->strafeSpeed;
    ASSERT_FLOAT_EQ(speed, 131.184f);
    ASSERT_TRUE(Tick(e));
    EXPECT_TRUE(e->strafing);
    // 2 stands for left and 1 for right, as the velocities checked beside them show.
    EXPECT_EQ(e->strafeDirection, 2);
    EXPECT_FLOAT_EQ(e->velocity.x, -speed);
    const float started = e->strafeStartTime;
    EXPECT_FLOAT_EQ(started, play_->gameTime);
    // The turn comes on the first frame more than 0.51 s later: 31 frames.
    int frames = 0;
    while (e->velocity.x < 0 && frames < 100) {
        ASSERT_TRUE(Tick(e));
        ++frames;
    }
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(e->strafeDirection, 1);
    // At the right side it turns back at once.
    e->setStrafeInterval(100.0f);
    // The interval of 100 s cannot run out here, so a turn on the next tick can be caused only by
    // the side, which is one unit away.
    e->SetPosition(768 - e->GetSizeX() / 2 - 1, 600, true);
    ASSERT_TRUE(Tick(e));
    EXPECT_FLOAT_EQ(e->velocity.x, -speed);
    EXPECT_EQ(e->strafeDirection, 2);
    // A turn at the side restarts the interval as well, so the next timed turn counts from here.
    EXPECT_FLOAT_EQ(e->strafeStartTime, play_->gameTime);
    // A random strafe turn takes the side from the parity of a draw.
    e->setStrafeInterval(0.0f);
    // With an interval of 0 each tick is due for a turn, so every seed in the loop gets its draw
    // at once. The move to the middle keeps the sides out of it.
    e->randomStrafeDirection = true;
    e->SetPosition(384, 600, true);
    for (long seed : {1L, 2L, 3L, 4L}) {
        srand48(seed);
        ASSERT_TRUE(Tick(e));
        srand48(seed);
        // An odd draw goes right, an even one left. The stored direction stays at 2 either way, so
        // in this mode it does not tell where the enemy is heading.
        EXPECT_FLOAT_EQ(e->velocity.x, lrand48() % 2 == 1 ? speed : -speed) << seed;
        EXPECT_EQ(e->strafeDirection, 2) << "kept";
    }
}

TEST_F(EnemyMoveTest, TheWallMovesRunAlongReverseOrLeave) {
    // 19: at the bottom moving down it leaves through it at |S2.y|; at the left moving left it
    // turns right at |S2.x|; both finish the move unless 19 is queued.
    Enemy* e = Spawn(kEnemy4, 19, 384, 400);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    // The signs are set against the expected directions on purpose: -150 must come out as +150 at
    // the left side and 90 as a downward speed, which shows that only the size is used.
    e->setMoveSpeed2(-150, 90, true);
    e->setMoveSpeed(60, -240, false);
    ASSERT_GT(TickUntil(
                  e, [&] { return e->moveFinished; }, 600),
              0);
    EXPECT_LT(e->position.y - e->GetSizeY() / 2, e->moveBox[2]);
    EXPECT_EQ(e->velocity.x, 0.0f);
    EXPECT_FLOAT_EQ(e->velocity.y, -90 * kF);
    EXPECT_GT(LeaveWithin(e, 600), 0) << "leaves below";
    EXPECT_LT(e->position.y + e->GetSizeY() / 2, 0.0f);
    e->MoveToTrash();

    e = Spawn(kEnemy4, 19, 200, 500);
    e->fireDelay = 0.0f;
    // Queuing the type that is already running keeps the move going, so it turns at the side and
    // stays unfinished.
    e->setQueuedMoveType(19);
    e->setMoveSpeed2(-150, 90, true);
    e->setMoveSpeed(-240, 0, false);
    ASSERT_GT(TickUntil(
                  e, [&] { return e->velocity.x > 0; }, 600),
              0);
    EXPECT_FLOAT_EQ(e->velocity.x, 150.0f);
    EXPECT_EQ(e->velocity.y, 0.0f);
    EXPECT_FALSE(e->moveFinished) << "19 queued";
    e->MoveToTrash();

    // 20 and 22 reverse vy at the top and bottom, 21 and 23 vx at the sides; 22 and 23 both;
    // 20 leaves at the sides, 21 through the top or below 0.
    struct Case {
        int type;
        float vx, vy;
        bool leaves;
    };
    // Both components are nonzero in each row, so the enemy reaches sides as well as top or
    // bottom, and a reversal on the wrong axis would be counted.
    for (const Case& c : {Case{20, 100, 300, true}, Case{21, 300, 100, true},
                          Case{22, 300, 200, false}, Case{23, 200, 300, false}}) {
        SCOPED_TRACE(c.type);
        e = Spawn(kEnemy4, c.type, 384, 500);
        e->fireDelay = 0.0f;
        e->setMoveSpeed(c.vx, c.vy, false);
        int flipsX = 0, flipsY = 0, left = -1;
        for (int i = 0; i < 1200 && left < 0; ++i) {
            const eng::Vec2 v = e->velocity;
            if (!Tick(e)) left = i;
            if (e->velocity.x != v.x) ++flipsX;
            if (e->velocity.y != v.y) ++flipsY;
        }
        EXPECT_EQ(left >= 0, c.leaves);
        // Type 20 is the only one that never reverses x, and type 21, checked next, the only one
        // that never reverses y.
        EXPECT_EQ(flipsX > 0, c.type != 20);
        EXPECT_EQ(flipsY > 0, c.type != 21);
        // Only the types that stay need removing by hand; the others have already left through
        // Tick.
        if (!c.leaves) e->MoveToTrash();
    }
}

TEST_F(EnemyMoveTest, AFinishedMoveTakesUpItsQueuedMoveBeyondTheBox) {
    // 24 finishes below P.y and veers right; once beyond the box it bounces as type 3 at the
    // speed given for after the move.
    Enemy* e = Spawn(kEnemy4, 24, 384, 700);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    e->setMoveSpeed(0, -240, false);
    e->setMoveParam(0, 500);
    // After crossing y = 500 it veers level to the right at 240, so it is the right side of the
    // box that it passes and that starts the queued move.
    e->setMoveSpeed2(240, 0, true);
    e->setQueuedMoveType(3);
    e->setMoveSpeedAfterMoveFinish(-200, -100, true);
    ASSERT_GT(TickUntil(
                  e, [&] { return e->moveType == 3; }, 600),
              0);
    EXPECT_GT(e->position.x + e->GetSizeX() / 2, e->moveBox[1]);
    // The queued move starts afresh, with phase and finished flag reset. A flag left set would
    // make the bouncing move count as finished.
    EXPECT_EQ(e->movePhase, 1);
    EXPECT_FALSE(e->moveFinished);
    EXPECT_EQ(e->queuedMoveType, 0) << "cleared once taken up";
    EXPECT_FLOAT_EQ(e->velocity.x, -200.0f);
    EXPECT_FLOAT_EQ(e->velocity.y, -100 * kF);
    // The after-move speed replaces the base speed too, not just the current velocity.
    EXPECT_FLOAT_EQ(e->moveSpeed.x, -200.0f);

    // A straight flight with a queued move is finished where it first goes out through a side;
    // the queued move then starts at the base velocity and is kept when not to be cleared.
    Enemy* f = Spawn(kEnemy4, 1, 300, 500);
    f->fireDelay = 0.0f;
    f->setMoveSpeed(-240, 0, false);
    f->setQueuedMoveType(5);
    f->setClearQueuedMoveType(false);
    ASSERT_GT(TickUntil(
                  f, [&] { return f->moveFinished; }, 600),
              0);
    EXPECT_LT(f->position.x - f->GetSizeX() / 2, 0.0f);
    // Finishing and taking up the queue are two separate frames: the type is still 1 here and
    // changes to 5 on the next tick.
    EXPECT_EQ(f->moveType, 1);
    ASSERT_TRUE(Tick(f));
    EXPECT_EQ(f->moveType, 5);
    EXPECT_EQ(f->queuedMoveType, 5);
    EXPECT_FALSE(f->randomStrafeDirection);
    EXPECT_FLOAT_EQ(f->velocity.y, kBase9) << "the base velocity, then the strafe";
}

TEST_F(EnemyMoveTest, WavesSwingTheHeadingWithTheSineOfTheirAngle) {
    // (c, d) = (1, s) / sqrt(1 + s^2) with s = sin(angle).
    auto heading = [](float degrees, float& c, float& d) {
        const double s = std::sin(degrees * M_PI / 180.0);
        c = static_cast<float>(1.0 / std::sqrt(1.0 + s * s));
        d = static_cast<float>(s / std::sqrt(1.0 + s * s));
    };
    float c, d;
    // Angular speed 0: a fixed heading.
    Enemy* e = Spawn(kEnemy4, 32, 384, 700);
    ASSERT_NE(e, nullptr);
    e->fireDelay = 0.0f;
    e->setMoveSpeed(0, -180, true);
    // moveParam.x is the current angle in degrees and moveParam.y its change per second; with 0
    // the angle must still read 30 after all the frames.
    e->setMoveParam(30, 0);
    heading(30, c, d);
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(Tick(e));
        EXPECT_NEAR(e->velocity.x, d * -180 * kF, 1e-3f);
        EXPECT_NEAR(e->velocity.y, c * -180 * kF, 1e-3f);
    }
    EXPECT_FLOAT_EQ(e->moveParam.x, 30.0f);
    e->MoveToTrash();

    // 90 degrees per second from 0: the angle wraps at 360.
    e = Spawn(kEnemy4, 32, 384, 700);
    e->fireDelay = 0.0f;
    e->setMoveSpeed(0, -60, true);
    e->setMoveParam(0, 90);
    for (int frame = 1; frame <= 300; ++frame) {
        ASSERT_TRUE(Tick(e));
        // Adding 540 puts a perfect match at 180, far from the wrap, so a tiny error to either
        // side cannot jump between 0 and 360. At frame 300 the angle has turned 450 degrees and
        // reads 90: 90 - 450 + 540 = 180.
        const float turned = std::fmod(e->moveParam.x - 90.0f * frame / 60.0f + 540.0f, 360.0f);
        EXPECT_NEAR(turned, 180.0f, 0.01f) << "angle at frame " << frame;
        // Uses the angle as it stands after the tick, so the velocity must be computed from the
        // advanced angle, not from the one before it.
        heading(e->moveParam.x, c, d);
        EXPECT_NEAR(e->velocity.x, d * -60 * kF, 1e-3f);
        EXPECT_NEAR(e->velocity.y, c * -60 * kF, 1e-3f);
        EXPECT_LT(e->moveParam.x, 360.0f);
        EXPECT_GE(e->moveParam.x, 0.0f);
    }
    e->MoveToTrash();

    // 33: the same wave turned onto the x axis, (c t, -d t) with t = moveSpeed.x.
    e = Spawn(kEnemy4, 33, 100, 500);
    e->fireDelay = 0.0f;
    e->setMoveSpeed(150, 0, true);
    // Two seconds at 120 degrees each reach 240, past 180 where the sine turns negative, so the
    // swing is checked in both directions.
    e->setMoveParam(0, 120);
    for (int frame = 1; frame <= 120; ++frame) {
        ASSERT_TRUE(Tick(e));
        heading(e->moveParam.x, c, d);
        EXPECT_NEAR(e->velocity.x, c * 150, 1e-2f);
        EXPECT_NEAR(e->velocity.y, -d * 150, 1e-2f);
    }
}

TEST_F(EnemyMoveTest, EffectsFollowTheEnemyAndTheDuelBeamsHangFromItsGuns) {
    Enemy* duel = Spawn(kinds::kSpaceDuel, 0, 300, 600);
    ASSERT_NE(duel, nullptr);
    duel->fireDelay = 0.0f;
    // Creates an effect only where the spawn left none, so that one the enemy already has is not
    // overwritten.
    if (!duel->attachedFX) duel->attachedFX = play_->CreateFXObjectWrapper(45, 8);
    if (!duel->attachedFX2) duel->attachedFX2 = play_->CreateFXObjectWrapper(45, 8);
    const float w = duel->GetSizeX(), h = duel->GetSizeY();
    play_->spaceDuelLaserActive = false;
    ASSERT_TRUE(Tick(duel));
    // The guns sit a quarter of the width to either side and 0.235 of the height below the centre;
    // the beams below start from the same points.
    EXPECT_FLOAT_EQ(duel->attachedFX->position.x, 300 - 0.25f * w);
    EXPECT_FLOAT_EQ(duel->attachedFX->position.y, 600 - 0.235f * h);
    EXPECT_FLOAT_EQ(duel->attachedFX2->position.x, 300 + 0.25f * w);
    EXPECT_FALSE(duel->laserSprites[0]->isVisible());
    EXPECT_FALSE(duel->laserSprites[1]->isVisible());

    play_->spaceDuelLaserActive = true;
    play_->duelLaserAlpha = 0.75f;
    play_->duelLaserLeftLength = 300;
    play_->duelLaserRightLength = 120;
    ASSERT_TRUE(Tick(duel));
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* beam = duel->laserSprites[side];
        const float length = side == 0 ? 300.0f : 120.0f;
        EXPECT_TRUE(beam->isVisible());
        // 0.75 * 255 = 191.25, cut to a whole opacity of 191.
        EXPECT_EQ(beam->getOpacity(), 191);
        EXPECT_FLOAT_EQ(beam->getPosition().x, 300 + (side == 0 ? -0.25f : 0.25f) * w);
        // The beam is placed by its middle, half its length below the gun, so a longer beam moves
        // down as it is stretched and its top stays at the gun.
        EXPECT_FLOAT_EQ(beam->getPosition().y, 600 - (0.235f * h + length / 2));
        // Hangs down from the gun by its length.
        EXPECT_NEAR(beam->getContentSize().height * beam->getScaleY(), length, 1e-3f);
    }
    // Other kinds never show them.
    Enemy* other = Spawn(kEnemy4, 0, 384, 500);
    // Shown by hand first, so that finding it hidden proves the tick hides it. The duel flag is
    // still on from above, so it is the kind that decides.
    other->laserSprites[0]->setVisible(true);
    ASSERT_TRUE(Tick(other));
    EXPECT_FALSE(other->laserSprites[0]->isVisible());
    // Any other effect sits on the enemy; hitSoundPlayed clears every frame.
    if (!other->attachedFX) other->attachedFX = play_->CreateFXObjectWrapper(3, 8);
    other->hitSoundPlayed = true;
    ASSERT_TRUE(Tick(other));
    EXPECT_FALSE(other->hitSoundPlayed);
    EXPECT_FLOAT_EQ(other->attachedFX->position.x, other->position.x);
    EXPECT_FLOAT_EQ(other->attachedFX->position.y, other->position.y);
}

}  // namespace
}  // namespace enemytest
