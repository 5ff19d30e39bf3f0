// The boss moves (move types 27-30) frame by frame from the boss level's spawn, and the beam of
// boss 4: every phase's velocities, the snaps at its lines, the bounce counts and the random
// wait before each dive; the beam's charge, growth to its full length, hold, retraction and
// rest, and that boss 4 dives only with its beam in.
#include <cmath>
#include <vector>

#include "game/objects/FXObjectWrapper.h"
#include "tests/objects/EnemyTestSupport.h"

namespace enemytest {
namespace {

// Flies the bosses from their level spawn and checks their movement against fixed speeds, lines
// and waits. Five of the six tests record a snapshot per frame and then walk the recording in
// pairs, `a` being the frame before and `b` the current one: equal phases get the checks for
// steady movement, different phases those for entering the new one. A second pass over the same
// recording checks the random waits, as ranges. SpawnBoss must come first, since it stores the
// sizes that the wall and bounds checks use. The last test steps the boss by hand and writes its
// timer and beam fields to reach a rare situation quickly.
constexpr float kPatrol = 131.184f;
// Slack for positions, in points, and for times, in seconds. Values that the moves set outright,
// such as a stopped speed or a full beam, are compared exactly instead.
constexpr float kEps = 1e-3f;

// The boss after one frame.
struct Snap {
    // 1 while the boss comes in and 2 for the patrol it starts at the top; what the higher phases
    // mean differs from boss to boss.
    int phase;
    // `t` is the game time. vy contains the vertical factor kF while vx does not, so equal nominal
    // speeds differ between the two axes.
    float t, x, y, vx, vy;
    // `side` is 1 after the left wall, 2 after the right one and 0 once the centre has been
    // passed. Boss 3's phase 4 uses the same field for the number of floor bounces it has drawn.
    int bounces, side;
    // An `armedAt` of 0 means that no wait is running.
    float armedAt, wait;  // lastChangeTime, changeDelay
    // `beamState` is 0 while the length stands still, 1 while it grows and 2 while it shrinks.
    // State 0 covers both the rest (length 0) and the hold (full length), so the length is needed
    // to tell them apart. `beamSince` is the time from which the current rest or hold counts, and
    // `beamOn` is 1 once the beam works.
    float beamState, beamLength, beamSince, beamOn;
    float fireDelay;
    // Also false when the boss has no effect attached.
    bool fxEnabled;
};

class BossMoveTest : public EnemyTest {
  protected:
    // As the boss level spawns it: at the window's centre just above the play area, coming
    // down at 131.184 points per second.
    Enemy* SpawnBoss(int kind, int moveType) {
        Enemy* e = play_->CreateEnemy(kind, 0);
        if (!e) return nullptr;
        // Half its height above the top line, so its lower edge starts exactly on that line. The
        // size is known only once the enemy exists.
        e->SetPosition(Width() / 2, Top() + e->GetSizeY() / 2, true);
        e->setMoveType(moveType);
        e->setMoveSpeed(0, -kPatrol, true);
        w_ = e->GetSizeX();
        h_ = e->GetSizeY();
        return e;
    }

    Snap Take(Enemy* e) {
        // Filled by position: the order must match the fields of Snap. Two swapped floats would
        // still compile and quietly spoil the checks.
        return {e->movePhase,      play_->gameTime,
                e->position.x,     e->position.y,
                e->velocity.x,     e->velocity.y,
                e->bounceCount,    e->moveSide,
                e->lastChangeTime, e->changeDelay,
                e->moveParam.x,    e->moveParam.y,
                e->moveParam2.x,   e->moveParam2.y,
                e->fireDelay,      e->attachedFX && e->attachedFX->enabled};
    }

    // The trace starts with the state before the first frame, so 3600 frames give 3601 entries and
    // every frame has a predecessor to be compared with.
    std::vector<Snap> Run(Enemy* e, int frames) {
        std::vector<Snap> trace{Take(e)};
        for (int i = 0; i < frames; ++i) {
            // EXPECT rather than ASSERT, as an ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(Tick(e)) << "a boss never leaves";
            trace.push_back(Take(e));
        }
        return trace;
    }

    // The phases entered, in order.
    static std::vector<int> Phases(const std::vector<Snap>& trace) {
        // The phase of the first entry is not listed, only changes are: 1, 1, 2, 2, 3 gives {2,
        // 3}.
        std::vector<int> out;
        for (size_t i = 1; i < trace.size(); ++i)
            if (trace[i].phase != trace[i - 1].phase) out.push_back(trace[i].phase);
        return out;
    }

    // Inside the window's sides, not below the bottom line, and once entered its top edge not
    // above the play area's top by more than `overTop` (boss 4 sways up to 0.125 h over it).
    void ExpectInside(const Snap& s, float overTop = 0.0f) {
        EXPECT_GE(s.x - w_ / 2, -kEps) << "t " << s.t;
        EXPECT_LE(s.x + w_ / 2, Width() + kEps) << "t " << s.t;
        EXPECT_GE(s.y - h_ / 2, BottomLine() - kEps) << "t " << s.t;
        // While coming in the boss is still above the top line, so the upper limit holds only from
        // phase 2 on.
        if (s.phase > 1) {
            EXPECT_LE(s.y + h_ / 2, Top() + overTop + kEps) << "t " << s.t;
        }
    }

    // A wall bounce of a patrol between b and its frame before: the edge snapped onto the side.
    void ExpectPatrolWall(const Snap& a, const Snap& b) {
        // Only an exact reversal counts as a bounce, which leaves out unchanged speeds as well as
        // starts, stops and changes of pace. The direction before the bounce tells the wall: from
        // -131.184 to +131.184 the left edge, x - w/2, must be at 0.
        if (b.vx == a.vx || b.vx != -a.vx) return;
        const float edge = a.vx < 0 ? b.x - w_ / 2 : b.x + w_ / 2;
        EXPECT_NEAR(edge, a.vx < 0 ? 0.0f : Width(), kEps) << "t " << b.t;
    }

    // The dive timer, on the frames of a patrol of `phase`: armed (lastChangeTime = now, a wait
    // of 0.5 + k u) on the frame the `bounces`-th wall is reached; the dive on the first frame the
    // wait is over (or later for boss 4, whose beam may hold it).
    void ExpectDiveTimer(const std::vector<Snap>& trace, int phase, int bounces, float k,
                         bool mayWaitLonger, int& dives) {
        // With bounces = 4 and k = 1.5 the wait must lie between 0.5 and 2 s. `dives` is counted
        // up for each time the phase is left and is not reset here, so the caller starts it at 0.
        for (size_t i = 1; i < trace.size(); ++i) {
            const Snap& a = trace[i - 1];
            const Snap& b = trace[i];
            if (a.phase != phase) continue;
            // True just on the frame where the count reaches the limit; later bounces of the same
            // patrol are not taken for a new arming.
            if (b.phase == phase && a.bounces < bounces && b.bounces >= bounces) {
                EXPECT_FLOAT_EQ(b.armedAt, b.t) << "armed at the wall";
                EXPECT_GE(b.wait, 0.5f);
                EXPECT_LE(b.wait, 0.5f + k);
            }
            // The count, the arming time and the wait are read from the frame before, as entering
            // the next phase may already have reset them.
            if (b.phase != phase) {
                ++dives;
                EXPECT_GE(a.bounces, bounces);
                EXPECT_NE(a.armedAt, 0.0f);
                EXPECT_GE(b.t - a.armedAt, a.wait - kEps) << "dived early";
                if (!mayWaitLonger) {
                    // A wait can only be seen to end on a frame, so the dive may come up to one
                    // frame after it is over.
                    EXPECT_LT(b.t - a.armedAt, a.wait + kFrame + kEps);
                }
            }
        }
    }

    // Both are 0 until SpawnBoss has run, and the bounds and wall checks would then treat the boss
    // as a point.
    float w_ = 0.0f, h_ = 0.0f;
};

// The cycle is patrol along the top (2), dive (3), fast climb off the bottom (4), slow climb from
// wall to wall (5), then patrol again.
TEST_F(BossMoveTest, Boss1PatrolsDivesToTheBottomAndClimbsBackWeaving) {
    Enemy* e = SpawnBoss(kinds::kBoss1, 27);
    ASSERT_NE(e, nullptr);
    const std::vector<Snap> trace = Run(e, 60 * 60);
    const std::vector<int> phases = Phases(trace);
    ASSERT_GE(phases.size(), 5u);
    // Only the first cycle is compared as a list, as the number of cycles that fit into the run
    // depends on the random waits. The ASSERT above keeps the iterator within the vector.
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 5),
              (std::vector<int>{2, 3, 4, 5, 2}));
    const float bottom = BottomLine();
    for (size_t i = 1; i < trace.size(); ++i) {
        const Snap& a = trace[i - 1];
        const Snap& b = trace[i];
        SCOPED_TRACE(testing::Message() << "t " << b.t << " phase " << a.phase << "->" << b.phase);
        ExpectInside(b);
        if (a.phase == b.phase) {
            // These are the two phases with sideways movement, hence the only ones that can meet a
            // wall.
            if (b.phase == 2 || b.phase == 5) ExpectPatrolWall(a, b);
            if (b.phase == 2) {
                EXPECT_EQ(b.vy, 0.0f);
                EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
                EXPECT_EQ(b.bounces - a.bounces, b.vx != a.vx ? 1 : 0);
            } else if (b.phase == 3) {
                EXPECT_EQ(b.vx, 0.0f);
                EXPECT_FLOAT_EQ(b.vy, -559.992f * kF);
            } else if (b.phase == 5) {
                EXPECT_FLOAT_EQ(b.vy, 44.784f * kF);
                EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
            }
            continue;
        }
        if (b.phase == 2) {  // entered, or back at the top
            EXPECT_NEAR(b.y + h_ / 2, Top(), kEps);
            EXPECT_EQ(b.vy, 0.0f);
            EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
            // Count and timer start afresh on every entry to the patrol. A count still at 4 would
            // never cross the limit again, and the next dive would have no arming to be measured
            // from.
            EXPECT_EQ(b.bounces, 0);
            EXPECT_EQ(b.armedAt, 0.0f);
        } else if (b.phase == 3) {
            EXPECT_EQ(b.vx, 0.0f);
            EXPECT_FLOAT_EQ(b.vy, -559.992f * kF);
        } else if (b.phase == 4) {
            EXPECT_NEAR(b.y - h_ / 2, bottom, kEps) << "the bottom edge on the bottom line";
            EXPECT_FLOAT_EQ(b.vy, kPatrol * kF);
        } else if (b.phase == 5) {
            // The two checks together pin the change to the first frame on which the lower edge is
            // more than half a height above the bottom line. The sideways direction is left open,
            // so only the size of vx is compared.
            EXPECT_GT(b.y - h_ / 2, bottom + h_ / 2);
            EXPECT_LE(a.y - h_ / 2, bottom + h_ / 2) << "late";
            EXPECT_FLOAT_EQ(b.vy, 44.784f * kF);
            EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
        }
    }
    int dives = 0;
    ExpectDiveTimer(trace, 2, 4, 1.5f, false, dives);
    EXPECT_GE(dives, 1);
}

// The cycle is zigzag patrol (2), dive (3), run along the bottom (4), climb at the centre (5),
// then patrol again.
TEST_F(BossMoveTest, Boss2ZigZagsFromTheCentreDivesRunsAlongTheBottomAndClimbsAtTheCentre) {
    Enemy* e = SpawnBoss(kinds::kBoss2, 28);
    ASSERT_NE(e, nullptr);
    const std::vector<Snap> trace = Run(e, 60 * 60);
    const std::vector<int> phases = Phases(trace);
    ASSERT_GE(phases.size(), 5u);
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 5),
              (std::vector<int>{2, 3, 4, 5, 2}));
    const float bottom = BottomLine(), centre = Width() / 2;
    int centreTurns = 0;
    for (size_t i = 1; i < trace.size(); ++i) {
        const Snap& a = trace[i - 1];
        const Snap& b = trace[i];
        SCOPED_TRACE(testing::Message() << "t " << b.t << " phase " << a.phase << "->" << b.phase);
        ExpectInside(b);
        if (a.phase == b.phase) {
            if (b.phase == 2 || b.phase == 4) ExpectPatrolWall(a, b);
            if (b.phase == 2) {
                EXPECT_FLOAT_EQ(std::fabs(b.vy), 63.984f * kF);
                EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
                if (b.vx != a.vx) {
                    // The direction before the bounce names the wall: moving left it met the left
                    // one, side 1.
                    EXPECT_EQ(b.side, a.vx < 0 ? 1 : 2) << "the wall it met";
                    EXPECT_EQ(b.bounces, a.bounces + 1);
                }
                // The vertical direction turns only at the centre, and only after a wall. Coming
                // from the left wall with side 1, the boss crosses the centre, is set onto it,
                // turns and has side 0 again, so it needs another wall before the next turn.
                if (b.vy != a.vy) {
                    // After a wall, across the centre: snapped onto it.
                    ++centreTurns;
                    EXPECT_NE(a.side, 0);
                    EXPECT_EQ(b.side, 0);
                    EXPECT_FLOAT_EQ(b.x, centre);
                }
            } else if (b.phase == 4) {
                EXPECT_EQ(b.vy, 0.0f);
                EXPECT_FLOAT_EQ(std::fabs(b.vx), 172.8f);
            }
            continue;
        }
        if (b.phase == 2) {
            EXPECT_NEAR(b.y + h_ / 2, Top(), kEps);
            EXPECT_FLOAT_EQ(b.vy, -63.984f * kF);
            EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
            EXPECT_EQ(b.side, 0);
            EXPECT_EQ(b.armedAt, 0.0f);
        } else if (b.phase == 3) {
            EXPECT_EQ(b.vx, 0.0f);
            EXPECT_FLOAT_EQ(b.vy, -473.592f * kF);
        } else if (b.phase == 4) {
            // `y` is the boss's middle, so its lower edge runs half a height above the bottom
            // line.
            EXPECT_NEAR(b.y, bottom + h_, kEps) << "one height above the bottom line";
            EXPECT_EQ(b.vy, 0.0f);
            EXPECT_FLOAT_EQ(std::fabs(b.vx), 172.8f);
            EXPECT_EQ(b.bounces, 0);
        } else if (b.phase == 5) {
            // It leaves the bottom only after two wall bounces or more, and then only at the
            // centre, onto which it is set for a straight climb.
            EXPECT_GT(a.bounces, 1);
            EXPECT_FLOAT_EQ(b.x, centre);
            EXPECT_EQ(b.vx, 0.0f);
            EXPECT_FLOAT_EQ(b.vy, kPatrol * kF);
        }
    }
    // At least one turn each way, so that both slants of the zigzag have been seen.
    EXPECT_GE(centreTurns, 2);
    int dives = 0;
    ExpectDiveTimer(trace, 2, 4, 2.0f, false, dives);
    EXPECT_GE(dives, 1);
}

// The cycle is patrol to the first wall (2), diagonal zigzag (3), bouncing on the floor (4), run
// along the floor (5), climb and return to the centre (6), then patrol again.
TEST_F(BossMoveTest, Boss3ZigZagsDiagonallyBouncesOnTheFloorThenClimbsAndReturnsToTheCentre) {
    Enemy* e = SpawnBoss(kinds::kBoss3, 29);
    ASSERT_NE(e, nullptr);
    const std::vector<Snap> trace = Run(e, 60 * 60);
    const std::vector<int> phases = Phases(trace);
    ASSERT_GE(phases.size(), 6u);
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 6),
              (std::vector<int>{2, 3, 4, 5, 6, 2}));
    // moveBox holds the bottom at index 2 and the top at index 3. Reading it after the run is
    // fine, as the boss is still there.
    const float centre = Width() / 2, T = e->moveBox[3], B = e->moveBox[2];
    int floorBounces = 0, dropCount = 0;
    for (size_t i = 1; i < trace.size(); ++i) {
        const Snap& a = trace[i - 1];
        const Snap& b = trace[i];
        SCOPED_TRACE(testing::Message() << "t " << b.t << " phase " << a.phase << "->" << b.phase);
        ExpectInside(b);
        if (a.phase == b.phase) {
            if (b.phase >= 3 && b.phase <= 5) ExpectPatrolWall(a, b);
            if (b.phase == 3) {
                EXPECT_FLOAT_EQ(std::fabs(b.vx), 150.384f);
                EXPECT_FLOAT_EQ(std::fabs(b.vy), kPatrol * kF);
                // A wall reverses both directions at once, the centre only the vertical one. The
                // wall is tested first because vy changes in both cases.
                if (b.vx != a.vx) {
                    EXPECT_EQ(b.vy, -a.vy) << "both reverse at a wall";
                    EXPECT_EQ(b.bounces, a.bounces + 1);
                } else if (b.vy != a.vy) {
                    EXPECT_FLOAT_EQ(b.x, centre);
                    EXPECT_EQ(b.side, 0);
                }
            } else if (b.phase == 4) {
                EXPECT_FLOAT_EQ(std::fabs(b.vx), 44.784f);
                EXPECT_FLOAT_EQ(std::fabs(b.vy), 345.6f * kF);
                // Only floor contacts raise the count in this phase, so every rise must find the
                // boss at floor height and moving up.
                if (b.bounces == a.bounces + 1) {
                    ++floorBounces;
                    EXPECT_NEAR(b.y, B + h_, kEps) << "set one height above the box's bottom";
                    EXPECT_GT(b.vy, 0.0f);
                }
                EXPECT_LE(b.y + h_ / 2, T + kEps);
            } else if (b.phase == 5) {
                EXPECT_EQ(b.vy, 0.0f);
                EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
            } else if (b.phase == 6 && b.vy == 0.0f) {
                // Phase 6 has two parts: straight up with vx at 0, then level towards the centre
                // with vy at 0. Side 1 means that it is left of the centre and has to go right.
                EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
                EXPECT_EQ(b.vx > 0, b.side == 1) << "heads for the centre";
            }
            continue;
        }
        if (b.phase == 2) {
            EXPECT_EQ(b.vy, 0.0f);
            EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
            EXPECT_EQ(b.bounces, 0);
            if (a.phase == 6) {
                // It is not set onto the centre but passes it, so the check depends on the side it
                // came from.
                EXPECT_TRUE(a.side == 1 ? b.x >= centre : b.x <= centre) << "at the centre";
                EXPECT_NEAR(b.y + h_ / 2, Top(), kEps);
            } else {
                EXPECT_NEAR(b.y + h_ / 2, Top(), kEps);
            }
        } else if (b.phase == 3) {
            // The first wall ends the patrol. Reached while moving left, it gives side 1, and the
            // zigzag starts to the right and downwards.
            EXPECT_EQ(b.side, a.vx < 0 ? 1 : 2);
            EXPECT_FLOAT_EQ(b.vx, b.side == 1 ? 150.384f : -150.384f);
            EXPECT_FLOAT_EQ(b.vy, -kPatrol * kF);
        } else if (b.phase == 4) {
            ++dropCount;
            EXPECT_FLOAT_EQ(b.vx, 44.784f);
            EXPECT_FLOAT_EQ(b.vy, -345.6f * kF);
            // Here `side` takes on its other meaning, the drawn number of floor bounces, 1 to 3.
            EXPECT_GE(b.side, 1);
            EXPECT_LE(b.side, 3);
            EXPECT_EQ(b.bounces, 0);
        } else if (b.phase == 5) {
            ++floorBounces;
            EXPECT_NEAR(b.y, B + h_, kEps) << "its last floor bounce";
            // The last contact changes the phase and so never shows in phase 4's own count. With 3
            // drawn, 2 have been counted before it; with 1 drawn, none.
            EXPECT_EQ(a.bounces + 1, a.side) << "after its drawn number of floor bounces";
            EXPECT_EQ(b.vy, 0.0f);
            EXPECT_EQ(b.armedAt, 0.0f);
            EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
        } else if (b.phase == 6) {
            EXPECT_EQ(b.vx, 0.0f);
            EXPECT_FLOAT_EQ(b.vy, 259.2f * kF);
            EXPECT_EQ(b.side, 0);
        }
    }
    EXPECT_GE(dropCount, 1);
    EXPECT_GE(floorBounces, dropCount);
    int dives = 0, climbs = 0;
    ExpectDiveTimer(trace, 3, 4, 2.0f, false, dives);
    // The same check serves the climb: armed at the second wall of the floor run, with a wait of
    // 0.5 to 2 s.
    ExpectDiveTimer(trace, 5, 2, 1.5f, false, climbs);
    EXPECT_GE(dives, 1);
    EXPECT_GE(climbs, 1);
}

class Boss4Test : public BossMoveTest {
  protected:
    // The equipment is added before the first frame, so the boss has it when it enters its patrol
    // and the beam is switched on.
    Enemy* SpawnBoss4() {
        Enemy* e = SpawnBoss(kinds::kBoss4, 30);
        if (e) EquipBoss4(e);
        return e;
    }
};

// The cycle is swaying patrol (2), dive (3), climb (4), then patrol again. The beam runs on its
// own clock, so a dive that is due may have to wait for it.
TEST_F(Boss4Test, SwaysInTheUpperPartAndDivesOnlyWithItsBeamIn) {
    Enemy* e = SpawnBoss4();
    ASSERT_NE(e, nullptr);
    const std::vector<Snap> trace = Run(e, 90 * 60);
    const std::vector<int> phases = Phases(trace);
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(std::vector<int>(phases.begin(), phases.begin() + 4), (std::vector<int>{2, 3, 4, 2}));
    const float T = e->moveBox[3], B = e->moveBox[2];
    // The lower limit of the sway, 0.425 of the play area's height above the bottom line.
    const float low = BottomLine() + 0.425f * play_->GetPlayAreaH();
    for (size_t i = 1; i < trace.size(); ++i) {
        const Snap& a = trace[i - 1];
        const Snap& b = trace[i];
        SCOPED_TRACE(testing::Message() << "t " << b.t << " phase " << a.phase << "->" << b.phase);
        // The sway keeps the middle 0.375 h below the top line, while the upper edge is 0.5 h
        // above the middle; the difference of 0.125 h may stick out.
        ExpectInside(b, 0.125f * h_);
        if (a.phase == b.phase) {
            if (b.phase == 2) ExpectPatrolWall(a, b);
            if (b.phase == 2) {
                EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
                EXPECT_FLOAT_EQ(std::fabs(b.vy), 44.784f * kF);
                EXPECT_LE(b.y + 0.375f * h_, T + kEps) << "sways in the upper part";
                EXPECT_GE(b.y - 0.375f * h_, low - kEps);
                if (b.vy != a.vy) {
                    // For this boss the vertical turns raise the count that arms the dive.
                    EXPECT_EQ(b.bounces, a.bounces + 1);
                }
            }
            continue;
        }
        if (b.phase == 2) {
            EXPECT_NEAR(b.y + h_ / 2, T, kEps);
            EXPECT_FLOAT_EQ(b.vy, -44.784f * kF);
            EXPECT_FLOAT_EQ(std::fabs(b.vx), kPatrol);
            EXPECT_EQ(b.armedAt, 0.0f);
            if (a.phase == 1) {
                EXPECT_EQ(b.beamOn, 1.0f);
                EXPECT_EQ(b.beamState, 0.0f);
                EXPECT_EQ(b.beamLength, 0.0f);
                // The start of the rest is set 3 to 5 s into the future, and the beam then rests
                // for 5 s. Entering at t = 10 gives 13 to 15, so the beam first comes out between
                // 18 and 20. Later entries to the patrol leave the beam alone.
                EXPECT_GE(b.beamSince, b.t + 3.0f);
                EXPECT_LE(b.beamSince, b.t + 5.0f);
            }
        } else if (b.phase == 3) {
            // As the move saw it this frame, after the beam's own step.
            EXPECT_EQ(b.beamState, 0.0f) << "the beam at rest";
            // State 0 alone would not do, as a beam held at full length has it too.
            EXPECT_EQ(b.beamLength, 0.0f) << "and in";
            EXPECT_EQ(b.vx, 0.0f);
            EXPECT_FLOAT_EQ(b.vy, -390.384f * kF);
            EXPECT_EQ(b.bounces, 0);
        } else if (b.phase == 4) {
            EXPECT_NEAR(b.y - h_ / 2, B, kEps);
            EXPECT_FLOAT_EQ(b.vy, kPatrol * kF);
        }
    }
    int dives = 0;
    // With `true` the check drops its upper limit, because the beam can delay the dive well past
    // the wait.
    ExpectDiveTimer(trace, 2, 4, 2.0f, true, dives);
    EXPECT_GE(dives, 1);
}

// Each pair of frames is sorted by the beam's state before and after. The order is 0 to 1 (out), 1
// to 0 (hold), 0 to 2 (back in), 2 to 0 (rest); any other change fails.
TEST_F(Boss4Test, TheBeamChargesGrowsToItsLengthHoldsRetractsAndRests) {
    Enemy* e = SpawnBoss4();
    ASSERT_NE(e, nullptr);
    const float full = e->laserMaxLength;
    ASSERT_FLOAT_EQ(full, 130.392f);
    e->fireDelay = 1.0f;  // until the first retraction sets it back to the base delay
    const std::vector<Snap> trace = Run(e, 70 * 60);
    int extensions = 0, holds = 0, retractions = 0, rests = 0;
    for (size_t i = 1; i < trace.size(); ++i) {
        const Snap& a = trace[i - 1];
        const Snap& b = trace[i];
        SCOPED_TRACE(testing::Message() << "t " << b.t << " beam " << a.beamState << "->"
                                        << b.beamState << " length " << b.beamLength);
        EXPECT_GE(b.beamLength, 0.0f);
        EXPECT_LE(b.beamLength, full) << "never beyond its full length";
        EXPECT_EQ(b.fxEnabled, b.beamLength != 0.0f) << "the beam effect shows while it is out";
        // Nothing is timed until the beam has been switched on at the end of the boss's entry; the
        // length and effect checks above hold before that too.
        if (a.beamOn != 1.0f) continue;
        const int from = static_cast<int>(a.beamState), to = static_cast<int>(b.beamState);
        if (from == 0 && to == 1) {
            ++extensions;
            EXPECT_EQ(a.beamLength, 0.0f);
            // The limit lies between the two frames: the earlier one is not past the 5 s, the
            // later one is. The beam therefore starts on the first possible frame, and its length
            // grows only from the next one.
            EXPECT_GT(b.t, a.beamSince + 5.0f) << "after its rest";
            EXPECT_LE(a.t, a.beamSince + 5.0f) << "at once";
            EXPECT_EQ(b.beamLength, 0.0f);
        } else if (from == 1) {
            // At 131.184 points per second the full 130.392 takes just under a second. The last
            // step is cut to the full length, which is why the hold can be compared exactly.
            const float grown = std::fmin(a.beamLength + 131.184f * kFrame, full);
            EXPECT_NEAR(b.beamLength, grown, 1e-3f);
            if (to == 0) {
                ++holds;
                EXPECT_EQ(b.beamLength, full);
                EXPECT_FLOAT_EQ(b.beamSince, b.t);
            } else {
                EXPECT_EQ(to, 1);
            }
        } else if (from == 0 && to == 2) {
            ++retractions;
            // The full length marks this as the end of a hold; leaving state 0 from a rest leads
            // to state 1 instead.
            EXPECT_EQ(a.beamLength, full);
            EXPECT_GT(b.t, a.beamSince + 5.0f) << "after a 5 s hold";
            EXPECT_LE(a.t, a.beamSince + 5.0f);
            EXPECT_FLOAT_EQ(b.fireDelay, e->baseFireDelay) << "fire at its base delay again";
        } else if (from == 2) {
            // Shrinking is about three times slower than growing: 130.392 / 44.784 is about 2.9 s,
            // with the last step cut at 0.
            EXPECT_NEAR(b.beamLength, std::fmax(a.beamLength - 44.784f * kFrame, 0.0f), 1e-3f);
            if (to == 0) {
                ++rests;
                EXPECT_EQ(b.beamLength, 0.0f);
                EXPECT_FLOAT_EQ(b.beamSince, b.t);
            }
        } else {
            EXPECT_EQ(from, to) << "no other change";
            // While the state stays at 0, in a rest or a hold, the length must not change at all.
            EXPECT_EQ(a.beamLength, b.beamLength);
        }
    }
    // First out 8-10 s after it has entered, then every 1 + 5 + 2.9 + 5 s or so.
    EXPECT_GE(extensions, 3);
    EXPECT_GE(holds, 3);
    EXPECT_GE(retractions, 3);
    EXPECT_GE(rests, 3);
}

TEST_F(Boss4Test, ADueDiveWaitsForTheBeamToComeBackInAndTheBeamStaysClampedThroughADive) {
    Enemy* e = SpawnBoss4();
    ASSERT_NE(e, nullptr);
    // On patrol, the timer armed and due, the beam fully out and holding.
    for (int i = 0; i < 600 && e->movePhase != 2; ++i) {
        ASSERT_TRUE(Tick(e));
    }
    ASSERT_EQ(e->movePhase, 2);
    e->bounceCount = 4;
    // With a wait of 0.5 s the dive is 9.5 s overdue, so from here on only the beam can hold it
    // back.
    e->lastChangeTime = play_->gameTime - 10.0f;
    e->changeDelay = 0.5f;
    // State 0 with the full length is a hold. Its clock is set to now, so the whole 5 s are still
    // to come.
    e->moveParam.set(0.0f, e->laserMaxLength);
    e->moveParam2.x = play_->gameTime;
    int frames = 0;
    while (e->movePhase == 2 && frames < 2000) {
        ASSERT_TRUE(Tick(e));
        ++frames;
        // While the boss patrols there is nothing to check; the line below runs once, on the frame
        // the dive begins.
        if (e->movePhase == 2) continue;
        EXPECT_EQ(e->moveParam.y, 0.0f) << "dived with the beam out";
    }
    ASSERT_EQ(e->movePhase, 3);
    // 5 s hold, then about 2.9 s retracting.
    const float waited = frames * kFrame;
    // 5 + 130.392 / 44.784 is about 7.91 s, with a tenth of a second allowed either way.
    EXPECT_GT(waited, 5.0f + e->laserMaxLength / 44.784f - 0.1f);
    EXPECT_LT(waited, 5.0f + e->laserMaxLength / 44.784f + 0.1f);

    // A beam that starts during the dive grows to its length and stays there, extending, until
    // the boss is back on patrol; then its hold starts.
    e->moveParam.set(1.0f, e->laserMaxLength - 1.0f);
    float most = 0.0f;
    while (e->movePhase == 3 || e->movePhase == 4) {
        ASSERT_TRUE(Tick(e));
        most = std::fmax(most, e->moveParam.y);
        // Asked again because the Tick above may have brought the boss back to its patrol, where
        // the state is free to change.
        if (e->movePhase == 3 || e->movePhase == 4) {
            EXPECT_EQ(e->moveParam.x, 1.0f);
        }
    }
    EXPECT_EQ(most, e->laserMaxLength);
    // The beam takes its step before the move. On the frame the patrol begins it still saw the
    // climb, so it needs one more frame to go over to its hold.
    ASSERT_TRUE(Tick(e));
    EXPECT_EQ(e->moveParam.x, 0.0f);
    // The hold counts from now and not from when the full length was reached, so time spent in the
    // dive does not shorten it.
    EXPECT_FLOAT_EQ(e->moveParam2.x, play_->gameTime);
}

}  // namespace
}  // namespace enemytest
