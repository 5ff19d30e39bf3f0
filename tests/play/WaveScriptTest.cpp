// The standard levels of the four stages, each started on its own and stepped at 1/60 s with
// a seeded generator. Under the kill-all hook every level reaches its end test no sooner than
// its waves allow, with none of its kinds left, and its spawn log follows the waves of the
// level as counted by hand (WaveLevelTable.h).
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "tests/play/WaveLevelTable.h"
#include "tests/play/WaveTestSupport.h"

namespace playtest {
namespace {

using namespace wavetable;

bool Near(float expected, float got) {
    return std::isnan(expected) || std::fabs(expected - got) < 0.01f;
}

bool Matches(const Expect& e, const Spawn& s) {
    return (e.kind == kAnyKind || e.kind == s.kind) && ((e.moves >> s.moveType) & 1u) != 0 &&
           Near(e.vx, s.vx) && Near(e.vy, s.vy) && s.t > e.from && s.t <= e.to;
}

std::string Describe(const Spawn& s) {
    std::ostringstream out;
    out << "kind " << s.kind << " move " << s.moveType << " v (" << s.vx << ", " << s.vy
        << ") at t " << s.t;
    return out.str();
}

// What of the log does not follow the expected waves, as lines of text.
std::string Mismatches(const std::vector<Expect>& waves, const std::vector<Spawn>& log) {
    std::ostringstream out;
    for (const Expect& e : waves) {
        int n = 0;
        for (const Spawn& s : log) n += Matches(e, s);
        if (std::abs(n - e.count) > e.tol)
            out << "kind " << e.kind << " in (" << e.from << ", " << e.to << "]: " << n
                << " spawns, expected " << e.count << "\n";
    }
    for (const Spawn& s : log) {
        bool covered = false;
        for (const Expect& e : waves) covered = covered || (e.count > 0 && Matches(e, s));
        if (!covered) out << "unexpected: " << Describe(s) << "\n";
    }
    return out.str();
}

class WaveScriptTest : public WaveTest {};

TEST_F(WaveScriptTest, EveryLevelEndsUnderTheKillAllHookWithItsWaves) {
    for (const LevelCase& c : Levels()) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Every counted enemy dies the frame after it came.
        srand48(c.level);
        StartLevel(c.level);
        std::vector<Spawn> log;
        const int limit = static_cast<int>((c.endsAfter + 40.0f) * 60.0f);
        float endedAt = -1.0f;
        for (int frame = 0; frame < limit && endedAt < 0.0f; ++frame) {
            Invulnerable();
            KillCountedEnemies();
            const float t = play_->GetLevelTime();
            const int played = play_->statsTotalLevelsPlayed;
            StepLogged(&log);
            // The level time of the frame that ended it (the level's clock starts again).
            if (play_->statsTotalLevelsPlayed != played) endedAt = t + kFrame;
        }
        ASSERT_GE(endedAt, 0.0f) << "never ended under the kill-all hook";
        EXPECT_GE(endedAt, c.endsAfter);
        for (int kind : c.endKinds) EXPECT_EQ(LiveOf(kind), 0) << "kind " << kind << " left";
        EXPECT_EQ(Mismatches(c.waves, log), "");
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace playtest
