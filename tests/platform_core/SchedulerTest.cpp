/*
 * Tests the order and the timing in which a Scheduler calls its targets. A Target writes its name
 * to the fixture's log when updated, and frame() clears that log, runs one update and returns what
 * was written, so a test compares a whole frame with a list of names. Hooks change the schedule
 * from inside a running update. The last two tests use callbacks keyed by the address of a local
 * token and check the delta time and the timers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Scheduler.h"

namespace eng {
namespace {

// A target that logs its name when updated and may run a hook inside its update.
struct Target {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> hook;
    void update(float) {
        log->push_back(name);
        if (hook) hook();
    }
};

class CoreSchedulerTest : public ::testing::Test {
  protected:
    // The Target holds a pointer to the fixture's log, so the names of all targets land in one
    // sequence.
    Target make(const char* name) { return Target{name, &log, nullptr}; }
    // Returns a copy, so the next frame does not change a result already taken.
    std::vector<std::string> frame(float dt = 1.0f / 60.0f) {
        log.clear();
        s.update(dt);
        return log;
    }
    using Names = std::vector<std::string>;
    Scheduler s;
    std::vector<std::string> log;
};

TEST_F(CoreSchedulerTest, LowerPriorityFirstTiesInSchedulingOrder) {
    Target player = make("player"), layer = make("layer"), enemy = make("enemy"), fx = make("fx"),
           bullet = make("bullet");
    // The priorities are 0, -3, 0, -1, -3 in the order scheduled. The two at -3 run first, enemy
    // before bullet, then fx, then player before layer.
    s.scheduleUpdate(&player, 0);
    s.scheduleUpdate(&enemy, -3);
    s.scheduleUpdate(&layer, 0);
    s.scheduleUpdate(&fx, -1);
    s.scheduleUpdate(&bullet, -3);
    EXPECT_EQ(frame(), (Names{"enemy", "bullet", "fx", "player", "layer"}));

    // Scheduling again moves a target to the end of its group.
    s.scheduleUpdate(&player, 0);
    EXPECT_EQ(frame(), (Names{"enemy", "bullet", "fx", "layer", "player"}));
    s.scheduleUpdate(&enemy, 5);
    EXPECT_EQ(frame(), (Names{"bullet", "fx", "layer", "player", "enemy"}));
}

TEST_F(CoreSchedulerTest, PausedTargetsAreSkippedUntilResumed) {
    Target a = make("a"), b = make("b");
    s.scheduleUpdate(&a, 0);
    // The last argument schedules b already paused, so it has a place in the order but gets no
    // calls yet.
    s.scheduleUpdate(&b, 0, true);
    EXPECT_EQ(frame(), (Names{"a"}));
    EXPECT_TRUE(s.isTargetPaused(&b));
    s.resumeTarget(&b);
    s.pauseTarget(&a);
    EXPECT_EQ(frame(), (Names{"b"}));
    s.resumeTarget(&a);
    EXPECT_EQ(frame(), (Names{"a", "b"}));  // Resuming keeps the place in the order.
}

TEST_F(CoreSchedulerTest, ScheduledDuringTheLoopStartsNextFrame) {
    Target a = make("a"), late = make("late"), early = make("early");
    a.hook = [&] {
        // Without these checks the hook would schedule both targets again in every frame. Late, at
        // priority 10, sorts after the running target and could still get a turn in this frame,
        // but it has to wait just like early.
        if (!s.isUpdateScheduled(&late)) s.scheduleUpdate(&late, 10);
        if (!s.isUpdateScheduled(&early)) s.scheduleUpdate(&early, -10);
    };
    s.scheduleUpdate(&a, 0);
    EXPECT_EQ(frame(), (Names{"a"}));
    EXPECT_TRUE(s.isUpdateScheduled(&late));
    EXPECT_EQ(frame(), (Names{"early", "a", "late"}));
}

TEST_F(CoreSchedulerTest, UnscheduledDuringTheLoopIsNotCalledAgain) {
    Target a = make("a"), b = make("b"), c = make("c");
    // a removes c (later in the frame) and itself.
    a.hook = [&] {
        s.unscheduleUpdate(&c);
        s.unscheduleUpdate(&a);
    };
    s.scheduleUpdate(&a, 0);
    s.scheduleUpdate(&b, 0);
    s.scheduleUpdate(&c, 0);
    EXPECT_EQ(frame(), (Names{"a", "b"}));
    EXPECT_EQ(frame(), (Names{"b"}));
    EXPECT_FALSE(s.isUpdateScheduled(&a));

    // Unschedule then reschedule inside the loop: once this frame, then at the end.
    Target d = make("d");
    b.hook = [&] {
        s.unscheduleUpdate(&b);
        s.scheduleUpdate(&b, 0);
        b.hook = nullptr;
    };
    s.scheduleUpdate(&d, 0);
    EXPECT_EQ(frame(), (Names{"b", "d"}));
    EXPECT_EQ(frame(), (Names{"d", "b"}));
}

TEST_F(CoreSchedulerTest, PassesDtAndTimeScale) {
    float got = 0;
    int token = 0;
    s.scheduleUpdateCallback(
        &token, [&](float dt) { got = dt; }, 0, false);
    s.update(0.25f);
    EXPECT_FLOAT_EQ(got, 0.25f);
    // The scale multiplies the step that callbacks receive: 0.25 * 2 gives 0.5.
    s.setTimeScale(2);
    s.update(0.25f);
    EXPECT_FLOAT_EQ(got, 0.5f);
}

TEST_F(CoreSchedulerTest, TimersFireByIntervalRepeatAndOnce) {
    int token = 0;
    std::vector<int> fired;
    int frameNo = 0;
    // Every 0.375 s with frames of 0.25 s (exact in binary), the overshoot carried:
    // elapsed .25 .5* .375* .25 .5* .375* .25 .5* (fired at the starred frames).
    s.schedule([&](float) { fired.push_back(frameNo); }, &token, 0.375f, Scheduler::REPEAT_FOREVER,
               0.0f, false, "tick");
    int onceCalls = 0;
    int onceFrame = 0;
    s.scheduleOnce(
        [&](float) {
            ++onceCalls;
            onceFrame = frameNo;
        },
        &token, 0.6f, "once");
    // The lambdas hold frameNo by reference, so they record the number of the frame being updated.
    // The one-shot needs 0.6 s: it has 0.5 s after frame 2 and 0.75 s after frame 3, so it fires
    // in frame 3.
    for (frameNo = 1; frameNo <= 8; ++frameNo) s.update(0.25f);
    EXPECT_EQ(fired, (std::vector<int>{2, 3, 5, 6, 8}));
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(onceFrame, 3);
    EXPECT_FALSE(s.isScheduled("once", &token));
    EXPECT_TRUE(s.isScheduled("tick", &token));

    // Two extra repeats: three calls in all.
    int repeats = 0;
    s.schedule([&](float) { ++repeats; }, &token, 0.0f, 2, 0.0f, false, "rep");
    // Six updates leave room for more than three calls, so the count shows that the timer stops by
    // itself.
    for (int i = 0; i < 6; ++i) s.update(0.04f);
    EXPECT_EQ(repeats, 3);

    s.unscheduleAllForTarget(&token);
    EXPECT_FALSE(s.isScheduled("tick", &token));
}

}  // namespace
}  // namespace eng
