// Two games from a fresh launch with the same seed and the same input script give the same
// trace frame for frame (state, level, score, lives, live objects, the random generator's
// state); another seed gives another trace.
#include <stdlib.h>

#include <cstdio>
#include <tuple>
#include <vector>

#include "tests/play/LevelTestSupport.h"

namespace playtest {
namespace {

struct TraceRow {
    int frame, state, level, score, lives, enemies, bullets, powerUps, effects;
    unsigned long long random;
    bool operator==(const TraceRow& o) const {
        return std::tie(frame, state, level, score, lives, enemies, bullets, powerUps, effects,
                        random) == std::tie(o.frame, o.state, o.level, o.score, o.lives, o.enemies,
                                            o.bullets, o.powerUps, o.effects, o.random);
    }
};

// The generator's 48-bit state, read without drawing: seed48 hands back the old state and
// the same state is put back at once.
unsigned long long RandomState() {
    unsigned short probe[3] = {1, 2, 3};
    const unsigned short* old = seed48(probe);
    unsigned short state[3] = {old[0], old[1], old[2]};
    seed48(state);
    return (static_cast<unsigned long long>(state[2]) << 32) |
           (static_cast<unsigned long long>(state[1]) << 16) | state[0];
}

class DeterminismTest : public LevelTest {
  protected:
    // A fresh launch on an empty store, a new game with the seed, the input script: a tap that
    // skips the story, then the ship steered left, right and left again by held touches.
    std::vector<TraceRow> Play(long seed, int frames) {
        TearDown();
        std::remove(dir_.file("store.kvs").c_str());
        SetUp();
        std::vector<TraceRow> trace;
        if (HasFatalFailure() || IsSkipped()) return trace;
        EnterGameScene();
        manager_->setMoveTutorialShowCount(2);
        srand48(seed);
        play_->NewGame();
        eng::EventDispatcher* events = eng::Director::getInstance().getEventDispatcher();
        const float w = eng::Director::getInstance().getWinSize().width;
        const eng::Vec2 left(0.25f * w, 300.0f), right(0.75f * w, 300.0f);
        for (int frame = 1; frame <= frames; ++frame) {
            switch (frame) {
                case 10:
                    events->dispatchTouchBegan(0, left);
                    break;
                case 11:
                    events->dispatchTouchEnded(0, left);
                    break;
                case 400:
                    events->dispatchTouchBegan(1, left);
                    break;
                case 520:
                    events->dispatchTouchEnded(1, left);
                    break;
                case 600:
                    events->dispatchTouchBegan(2, right);
                    break;
                case 900:
                    events->dispatchTouchEnded(2, right);
                    break;
                case 1000:
                    events->dispatchTouchBegan(3, left);
                    break;
                case 1100:
                    events->dispatchTouchEnded(3, left);
                    break;
                default:
                    break;
            }
            StepFast();
            int effects = Count(play_->liveFXWrappers);
            for (const auto& list : play_->liveParticleEffects) effects += Count(list);
            trace.push_back({frame, play_->playState, play_->currentLevel, play_->score,
                             play_->numLives, Count(play_->liveEnemies), Count(play_->liveBullets),
                             Count(play_->livePowerUps), effects, RandomState()});
        }
        return trace;
    }

    static int FirstDifference(const std::vector<TraceRow>& a, const std::vector<TraceRow>& b) {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (!(a[i] == b[i])) return static_cast<int>(i) + 1;
        return a.size() == b.size() ? 0 : static_cast<int>(std::min(a.size(), b.size())) + 1;
    }
};

TEST_F(DeterminismTest, TheSameSeedAndInputGiveTheSameTraceAndAnotherSeedAnother) {
    constexpr int kFrames = 60 * 60;
    const std::vector<TraceRow> first = Play(5, kFrames);
    if (IsSkipped() || HasFatalFailure()) return;
    const std::vector<TraceRow> second = Play(5, kFrames);
    const std::vector<TraceRow> other = Play(6, kFrames);
    ASSERT_EQ(first.size(), static_cast<size_t>(kFrames));
    EXPECT_EQ(FirstDifference(first, second), 0);
    EXPECT_NE(FirstDifference(first, other), 0);
    // The trace is of a game that played: it reached play, spawned and scored (the passive
    // script may lose the game within the minute).
    int most = 0, playing = 0;
    for (const TraceRow& row : first) {
        most = std::max(most, row.enemies);
        playing += row.state == PlayLayer::kStatePlaying;
    }
    EXPECT_GT(playing, 60 * 20);
    EXPECT_GT(most, 3);
    EXPECT_GT(first.back().score, 0);
}

}  // namespace
}  // namespace playtest
