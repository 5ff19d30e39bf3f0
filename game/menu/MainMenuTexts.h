#pragma once

// The texts of the main menu's pages: a localization key each and its English text, which
// shows whenever the current language has no translation of the key.
namespace menutext {

struct Text {
    const char* key;
    const char* english;
};

// The values of the statistics tab.
enum StatisticsValue : int {
    kNoValue = -1,  // a separator line
    kHighestPointsScored,
    kHighestLevelReached,
    kHighestInvasionScore,
    kTotalKills,
    kTotalKillPercentage,
    kTotalGameTime,
    kTotalGamesPlayed,
    kTotalLevelsPlayed,
    kSecretsFoundInOneGame,
    kSecretsFound,
    kPointsPowerUpsCollected,
};

// The statistics tab: 17 lines from the top; a line is a separator or a caption with its
// value at the right edge.
struct StatisticsLine {
    Text caption;  // the separator text for separators
    StatisticsValue value;
};
constexpr int kStatisticsLineCount = 17;
extern const StatisticsLine kStatisticsLines[kStatisticsLineCount];

// The twelve ranks, the highest (rank 11) first, and the closing line below them.
constexpr int kRankCount = 12;
extern const Text kRankNames[kRankCount];
extern const Text kMoreRanks;

// The help pages 1-10. Pages 1 and 6 tell the keyboard's keys on desktop platforms and the
// touch controls elsewhere; page 8 names the Amazon build's game services or Google Play.
struct HelpPage {
    Text text;
    Text desktopText;  // {nullptr, nullptr} when the page has one text
    Text amazonText;   // {nullptr, nullptr} when the page has one text
};
constexpr int kHelpPageCount = 10;
extern const HelpPage kHelpPages[kHelpPageCount];
// The help title with the page number: a format of the code's own, never taken from a
// translation.
constexpr const char* kHelpTitleFormat = "HELP (%i/10)";

// The six credits lines, top first.
constexpr int kCreditsLineCount = 6;
extern const Text kCreditsLines[kCreditsLineCount];

}  // namespace menutext
