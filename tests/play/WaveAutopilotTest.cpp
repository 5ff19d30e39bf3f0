// Every standard level played by a steering autopilot (WaveTestSupport.h) from its start, with
// a seeded generator at 1/60 s: each ends within its time bound (WaveLevelTable.h) with none
// of its end kinds left. Its own binary, as its minutes of play with the collision pass are
// the longest of the wave tests.
#include <cstdio>
#include <string>

#include "tests/play/WaveLevelTable.h"
#include "tests/play/WaveTestSupport.h"

namespace playtest {
namespace {

using wavetable::LevelCase;
using wavetable::Levels;

class WaveAutopilotTest : public WaveTest {};

TEST_F(WaveAutopilotTest, EveryLevelEndsUnderTheAutopilotWithinItsBound) {
    for (const LevelCase& c : Levels()) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The autopilot steers under the lowest enemy and fires; nothing else helps it.
        srand48(100 + c.level);
        StartLevel(c.level);
        play_->respawnProtected = false;
        play_->player->weaponsLocked = false;
        const int bound = static_cast<int>(c.autopilotSeconds * 60.0f);
        const int played = play_->statsTotalLevelsPlayed;
        int frames = 0;
        while (play_->statsTotalLevelsPlayed == played && frames < bound) {
            Autopilot();
            StepLogged(nullptr);
            ++frames;
        }
        const bool ended = play_->statsTotalLevelsPlayed != played;
        EXPECT_TRUE(ended) << "the autopilot did not end it in " << c.autopilotSeconds << " s; "
                           << play_->GetLiveEnemiesCount() << " enemies left, wave "
                           << play_->currentWave;
        if (ended) {
            for (int kind : c.endKinds) EXPECT_EQ(LiveOf(kind), 0) << "kind " << kind << " left";
        }
        std::printf("level %d: autopilot %.1f s\n", c.level, frames / 60.0);
    }
}

}  // namespace
}  // namespace playtest
