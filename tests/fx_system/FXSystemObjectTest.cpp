// The system object's play cycle: stage timing frame by frame, soft and immediate stops,
// restarts, fast-forward, the box and the scaling by name.
#include <gtest/gtest.h>

#include "fx/particles/ParticleSystem.h"
#include "tests/fx_system/FXTestSupport.h"

namespace {

// A stage holding one object that stays alive `linger` seconds after the stage ends.
CFXSystemStage* AddStage(CFXSystemObject& fx, float duration, float delay, float linger) {
    CFXSystemStage* s = fx.NewFXStage();
    s->Duration = duration;
    s->Delay = delay;
    // A negative linger leaves the stage without objects; it then has nothing to wait for and is
    // finished in the frame it ends.
    if (linger >= 0.0f) s->AddParticleSystem(false)->delayDisable = linger;
    return s;
}

TEST(FXSystemObject, Defaults) {
    CFXSystemObject fx;
    EXPECT_EQ(fx.objectType, 17);
    EXPECT_TRUE(fx.bCullInFogOfWar);
    EXPECT_TRUE(fx.stopped);
    EXPECT_EQ(fx.bbox.vMin, vector3(-5, -5, -5));
    EXPECT_EQ(fx.bbox.vMax, vector3(5, 5, 5));
    // The line runs right through the box, yet the system reports no hit.
    line3 through{vector3(-100, 0, 0), vector3(100, 0, 0)};
    EXPECT_EQ(fx.GetLineHitDistance(through), -1.0f);
}

// Delay 0.5, Duration 1 at 0.125 s: frames 1-3 wait, 4-11 tick the stage, 12 moves it to the
// finishing list (ticked there at once), and it lingers 0.3 s more.
TEST(FXSystemObject, DelayThenDurationFrameByFrame) {
    CFXSystemObject fx;
    CFXSystemStage* s = AddStage(fx, 1.0f, 0.5f, 0.3f);
    fx.Play();
    EXPECT_FALSE(fx.stopped);
    EXPECT_EQ(fx.currentStage, s);
    for (int frame = 1; frame <= 14; ++frame) {
        fx.Tick(0.125f);
        if (frame <= 3) {
            EXPECT_EQ(s->elapsed, 0.0f) << frame;
        }
        // The delay is used up in frame 4 (4 * 0.125 = 0.5) and the stage is ticked in that same
        // frame, hence frame - 3.
        if (frame >= 4 && frame <= 11) {
            EXPECT_FLOAT_EQ(s->elapsed, (frame - 3) * 0.125f) << frame;
        }
        // Exactly 1.0 is not yet past the Duration; the stage ends only when its time exceeds it,
        // one frame later.
        if (frame == 11) {
            EXPECT_FLOAT_EQ(fx.stageTime, 1.0f);
        }
        EXPECT_EQ(fx.queuedStages.count, frame < 12 ? 1 : 0) << frame;
        if (frame == 12) {
            EXPECT_EQ(fx.finishingStages.count, 1);
            EXPECT_FLOAT_EQ(s->elapsed, 1.125f);  // EndPlay set 1, then one finishing tick
        }
        // Time since the end is 0.125 in frame 12, 0.25 in frame 13 and 0.375 in frame 14, the
        // first value past the linger of 0.3.
        EXPECT_EQ(fx.IsPlaying(), frame < 14) << frame;
    }
}

TEST(FXSystemObject, NextStageBeginsInTheFrameThePreviousEnds) {
    CFXSystemObject fx;
    CFXSystemStage* a = AddStage(fx, 0.25f, 0.0f, -1.0f);
    CFXSystemStage* b = AddStage(fx, 0.25f, 0.25f, -1.0f);
    fx.Play();
    fx.Tick(0.125f);
    fx.Tick(0.125f);
    EXPECT_EQ(fx.currentStage, a);
    fx.Tick(0.125f);  // stage time 0.375 > 0.25: a ends, b begins
    EXPECT_EQ(fx.currentStage, b);
    // The frame that starts b does not count towards its delay, so b needs two more frames of
    // 0.125 to reach 0.25.
    EXPECT_EQ(fx.delayTime, 0.0f);
    EXPECT_EQ(fx.finishingStages.count, 0);  // a had no objects: gone in the same frame
    fx.Tick(0.125f);
    EXPECT_EQ(b->elapsed, 0.0f);  // still in its delay
    fx.Tick(0.125f);
    EXPECT_FLOAT_EQ(b->elapsed, 0.125f);
    // Delays and durations of both stages added up: 0.25 + 0.25 + 0.25.
    EXPECT_FLOAT_EQ(fx.GetPlayLength(), 0.75f);
}

TEST(FXSystemObject, EndlessStageBlocksTheRest) {
    CFXSystemObject fx;
    AddStage(fx, -1.0f, 0.5f, 0.0f);
    CFXSystemStage* later = AddStage(fx, 1.0f, 0.0f, 0.0f);
    fx.Play();
    for (int i = 0; i < 500; ++i) fx.Tick(0.1f);
    EXPECT_NE(fx.currentStage, later);
    EXPECT_EQ(later->elapsed, 0.0f);
    EXPECT_TRUE(fx.IsPlaying());
    // The length is a plain sum in which the -1 of the endless stage is included as it stands, so
    // the result is 0.5 and not a mark for "endless".
    EXPECT_FLOAT_EQ(fx.GetPlayLength(), 0.5f - 1.0f + 1.0f);
}

TEST(FXSystemObject, SoftStopWindsDownOnlyTheRunningStage) {
    CFXSystemObject fx;
    CFXSystemStage* a = AddStage(fx, 5.0f, 0.0f, 0.25f);
    CFXSystemStage* b = AddStage(fx, 5.0f, 0.0f, 0.25f);
    CFXSystemStage* c = AddStage(fx, 5.0f, 0.0f, 0.25f);
    fx.Play();
    fx.Tick(0.125f);
    b->elapsed = c->elapsed = 42.0f;  // marks: a call would change them
    fx.Stop(false);
    EXPECT_TRUE(fx.stopped);
    // The stages still waiting are dropped from the queue without being ended, since they never
    // began; only a moves on to the finishing list.
    EXPECT_EQ(fx.queuedStages.count, 0);
    ASSERT_EQ(fx.finishingStages.count, 1);
    EXPECT_EQ(fx.FinishingStage(0), a);
    EXPECT_TRUE(a->ending);
    EXPECT_FALSE(b->ending || c->ending);
    EXPECT_EQ(b->elapsed, 42.0f);
    EXPECT_EQ(c->elapsed, 42.0f);
    EXPECT_TRUE(fx.IsPlaying());
    fx.Tick(0.125f);
    fx.Tick(0.125f);  // 0.25 s after the stop: not past the linger yet
    EXPECT_TRUE(fx.IsPlaying());
    fx.Tick(0.125f);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST(FXSystemObject, ImmediateStopEndsFinishingStagesAtOnce) {
    CFXSystemObject fx;
    CFXSystemStage* a = AddStage(fx, 0.1f, 0.0f, 5.0f);
    CFXSystemStage* b = AddStage(fx, 0.1f, 0.0f, 5.0f);
    AddStage(fx, 5.0f, 0.0f, 5.0f);
    fx.Play();
    // With frames of 0.05, a passes its 0.1 s in frame 3 and b has passed its own by frame 6,
    // while their lingers of 5 s keep both in the finishing list.
    for (int i = 0; i < 6; ++i) fx.Tick(0.05f);
    ASSERT_EQ(fx.finishingStages.count, 2);
    a->GetObject(0)->worldObject->objectPosition = vector3(9, 9, 9);  // moved while playing
    fx.Stop(true);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(fx.currentStage, nullptr);
    EXPECT_FALSE(a->GetObject(0)->worldObject->bEnabled);
    // Both stages are checked because the list empties while it is being worked through, where
    // skipping an entry is an easy mistake.
    EXPECT_FALSE(b->GetObject(0)->worldObject->bEnabled);
    EXPECT_EQ(a->GetObject(0)->worldObject->objectPosition, vector3());  // put back
}

TEST(FXSystemObject, RestartAndPlayBeginFromTheFirstStage) {
    CFXSystemObject fx;
    CFXSystemStage* a = AddStage(fx, 0.2f, 0.0f, 0.0f);
    AddStage(fx, 0.2f, 0.0f, 0.0f);
    fx.Play();
    for (int i = 0; i < 5; ++i) fx.Tick(0.1f);
    EXPECT_NE(fx.currentStage, a);
    fx.Restart(true);
    // Restart only stops and rewinds; playing again takes a separate call to Play.
    EXPECT_FALSE(fx.IsPlaying());
    fx.Play();
    EXPECT_EQ(fx.currentStage, a);
    EXPECT_EQ(fx.queuedStages.count, 2);
    EXPECT_EQ(a->elapsed, 0.0f);
}

TEST(FXSystemObject, PlayOnNothingAndPlayStageOutOfRange) {
    CFXSystemObject fx;
    fx.Play();
    EXPECT_TRUE(fx.stopped);
    EXPECT_FALSE(fx.IsPlaying());
    CFXSystemStage* a = AddStage(fx, 1.0f, 0.0f, 0.0f);
    CFXSystemStage* b = AddStage(fx, 1.0f, 0.0f, 0.0f);
    // With two stages the valid indices are 0 and 1; anything outside is ignored and leaves the
    // system idle.
    fx.PlayStage(2);
    fx.PlayStage(-1);
    EXPECT_FALSE(fx.IsPlaying());
    fx.PlayStage(1);
    EXPECT_EQ(fx.currentStage, b);
    EXPECT_EQ(fx.queuedStages.count, 1);
    EXPECT_NE(fx.currentStage, a);
}

TEST(FXSystemObject, DisabledObjectDoesNotAdvance) {
    CFXSystemObject fx;
    CFXSystemStage* a = AddStage(fx, 1.0f, 0.0f, 0.0f);
    fx.Play();
    fx.Tick(0.1f);
    // Switching the system off reaches down to its stages and their objects, and Tick then leaves
    // the stage's time alone.
    fx.SetEnabled(false);
    EXPECT_FALSE(a->enabled);
    EXPECT_FALSE(a->GetObject(0)->worldObject->bEnabled);
    const float before = a->elapsed;
    for (int i = 0; i < 10; ++i) fx.Tick(0.1f);
    EXPECT_EQ(a->elapsed, before);
}

TEST(FXSystemObject, FastForwardPlaysThroughAndGuardsItsStep) {
    CFXSystemObject fx;
    AddStage(fx, 1.0f, 0.25f, 0.0f);
    // FastForward starts the playing itself, then ticks in steps of the second argument: four
    // steps here.
    fx.FastForward(0.5f, 0.125f);
    EXPECT_TRUE(fx.IsPlaying());
    // This clock runs on after the delay of 0.25 is over, so it shows the whole 0.5.
    EXPECT_FLOAT_EQ(fx.delayTime, 0.5f);
    fx.FastForward(2.0f, 0.125f);
    EXPECT_FALSE(fx.IsPlaying());
    fx.FastForward(1.0f, 0.0f);  // would never end: plays, does not advance
    fx.FastForward(1.0f, -1.0f);
    EXPECT_EQ(fx.delayTime, 0.0f);
    // The quotient, 1e60, does not fit a float, so the loop cannot rely on it as a count. The
    // steps taken are so small that the stage is still in its delay.
    fx.FastForward(1e30f, 1e-30f);  // bounded number of steps
    EXPECT_TRUE(fx.IsPlaying());
}

TEST(FXSystemObject, BoundingBoxFromTheStageObjects) {
    CFXSystemObject fx;
    fx.RecalcBBox();
    EXPECT_EQ(fx.bbox.vMin, vector3(-5, -5, -5));
    CFXSystemStage* s = fx.NewFXStage();
    fx.RecalcBBox();
    EXPECT_EQ(fx.bbox.vMax, vector3(5, 5, 5));
    CFXStageObject* o = s->AddParticleSystem(false);
    o->worldObject->objectPosition = vector3(10, 0, 0);
    fx.RecalcBBox();
    // The particle box reaches 14.5 each way around x = 10, so from -4.5 to 24.5. The lower x is
    // -5 because the default box is merged in as well.
    EXPECT_EQ(fx.bbox.vMin, vector3(-5, -14.5f, -14.5f));
    EXPECT_EQ(fx.bbox.vMax, vector3(24.5f, 14.5f, 14.5f));
}

TEST(FXSystemObject, ScaleParticleSizeByExactName) {
    CFXSystemObject fx;
    CFXSystemStage* s = fx.NewFXStage();
    const char* names[] = {"up", "Up", "down", "up"};
    CFXStageObject* objects[4];
    for (int i = 0; i < 4; ++i) {
        objects[i] = s->AddParticleSystem(false);
        objects[i]->SetName(names[i]);
    }
    // Names are compared with case, and every match is scaled, not just the first: objects 0 and 3
    // change, "Up" does not.
    fx.SetScaleParticleSize("up", 1.0f, 0.25f);
    const float want[] = {0.25f, 1.0f, 1.0f, 0.25f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(objects[i]->GetParticleSystem()->particleSizeScaleY, want[i]) << i;
    // Scaling the whole system ignores names, so the object passed over above now changes too.
    fx.ScaleFXSystem(2.0f);
    EXPECT_FLOAT_EQ(objects[1]->GetParticleSystem()->particleSizeScaleX, 2.0f);
}

TEST(FXSystemObject, DestroyingAStageThatIsPlaying) {
    CFXSystemObject fx;
    CFXSystemStage* a = AddStage(fx, 1.0f, 0.0f, 0.0f);
    AddStage(fx, 1.0f, 0.0f, 0.0f);
    fx.Play();
    fx.Tick(0.1f);
    fx.DestroyFXStage(a);
    EXPECT_EQ(fx.GetStageCount(), 1);
    // The stage has to leave the play queue as well as the stage list; a pointer left in the queue
    // would be used by the next Tick.
    EXPECT_EQ(fx.queuedStages.count, 1);
    for (int i = 0; i < 30; ++i) fx.Tick(0.1f);  // must not reach the freed stage
    fx.Destroy();
    EXPECT_EQ(fx.GetStageCount(), 0);
    EXPECT_FALSE(fx.IsPlaying());
}

}  // namespace
