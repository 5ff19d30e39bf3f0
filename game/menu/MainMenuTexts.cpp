/*
 * Holds the menu's wording as constant tables, each text being a localization key paired with its
 * English wording. The tables carry no indexes of their own: the place of an entry decides which
 * label, rank or help page it belongs to, so reordering a table changes what the menu shows.
 * UpdateStatisticsPage walks the statistics lines in step with its labels, and UpdateHelpPage
 * picks a help entry by page number and then chooses among its variants. The header has to be
 * included here, because its declarations make these const tables visible to the code that reads
 * them.
 */
#include "game/menu/MainMenuTexts.h"

namespace menutext {

namespace {
// Shared by all the dividing lines of the statistics table. It is paired with kNoValue there,
// which tells UpdateStatisticsPage that the line has one label and no value beside it.
constexpr Text kSeparator = {"MENU_STATS_SEPARATOR",
                             "--------------------------------------------------"};
// Marks a help variant as absent. UpdateHelpPage tests the key pointer, so it has to be null: an
// empty string would count as a text and replace the page's normal one.
constexpr Text kNone = {nullptr, nullptr};
}  // namespace

// The 6 separators take one label each and the 11 captions two, which makes 28 labels for these 17
// lines. The labels have to be built in the same order, since a line added or moved here shifts
// the label index of every value after it. More entries than kStatisticsLineCount do not compile,
// while fewer leave zeroed lines with null texts at the end.
const StatisticsLine kStatisticsLines[kStatisticsLineCount] = {
    {kSeparator, kNoValue},
    {{"MENU_STATS_HIGHEST_POINTS_SCORED", "HIGHEST POINTS SCORED"}, kHighestPointsScored},
    {{"MENU_STATS_HIGHEST_LEVEL_REACHED", "HIGHEST LEVEL REACHED"}, kHighestLevelReached},
    {{"MENU_STATS_HIGHEST_INVASION_SCORE", "HIGHEST INVASION SCORE"}, kHighestInvasionScore},
    {kSeparator, kNoValue},
    {{"MENU_STATS_TOTAL_KILLS", "TOTAL KILLS"}, kTotalKills},
    {{"MENU_STATS_TOTAL_KILL_PERCENTAGE", "TOTAL KILL PERCENTAGE"}, kTotalKillPercentage},
    {kSeparator, kNoValue},
    {{"MENU_STATS_TOTAL_GAME_TIME", "TOTAL GAME TIME"}, kTotalGameTime},
    {{"MENU_STATS_TOTAL_GAMES_PLAYED", "TOTAL GAMES PLAYED"}, kTotalGamesPlayed},
    {{"MENU_STATS_TOTAL_LEVELS_PLAYED", "TOTAL LEVELS PLAYED"}, kTotalLevelsPlayed},
    {kSeparator, kNoValue},
    {{"MENU_STATS_SECRETS_FOUND_IN_ONE_GAME", "SECRETS FOUND IN ONE GAME"}, kSecretsFoundInOneGame},
    {{"MENU_STATS_SECRETS_FOUND", "SECRETS FOUND"}, kSecretsFound},
    {kSeparator, kNoValue},
    {{"MENU_STATS_POINTS_POWERUP_COLLECTED", "POINTS POWER-UP COLLECTED"},
     kPointsPowerUpsCollected},
    {kSeparator, kNoValue},
};

// Runs from the highest rank to the lowest, so entry 0 is rank 11 and entry 11 is rank 0, as the
// numbers in the keys show. UpdateStatisticsPage counts the same way when it colours the lines; a
// new top rank belongs at the front, together with a higher kRankCount.
const Text kRankNames[kRankCount] = {
    {"RANK_11", "MARSHAL OF THE SPACE FORCE"},
    {"RANK_10", "SPACE CHIEF MARSHAL"},
    {"RANK_9", "SPACE MARSHAL"},
    {"RANK_8", "SPACE VICE MARSHAL"},
    {"RANK_7", "SPACE COMMODORE"},
    {"RANK_6", "GROUP CAPTAIN"},
    {"RANK_5", "WING COMMANDER"},
    {"RANK_4", "SQUADRON LEADER"},
    {"RANK_3", "FLIGHT LIEUTENANT"},
    {"RANK_2", "FLYING OFFICER"},
    {"RANK_1", "PILOT OFFICER"},
    {"RANK_0", "OFFICER CADET"},
};

const Text kMoreRanks = {"MENU_RANKS_MORE", "THERE MAY BE MORE RANKS OUT THERE..."};

// Each entry holds the normal text, the desktop variant and the Amazon variant, in that order;
// help page 1 is entry 0. The pages that describe the controls, 1 and 6, have a desktop variant,
// and page 8 has an Amazon one. Neighbouring string pieces are joined with nothing between them,
// so a piece that continues on the next line has to end with its own space.
const HelpPage kHelpPages[kHelpPageCount] = {
    {{"HELP_TEXT_1_TOUCH",
      "You need to survive the alien race invasion. Tap the left half of the screen to move "
      "left and the right half of the screen to move right, the \"ALT FIRE\" button to use "
      "the alternate weapon, and \"SPEC FIRE\" button to use the special weapon when "
      "available."},
     {"HELP_TEXT_1_DESKTOP",
      "You need to survive the alien race invasion. Use the arrow keys to move your ship, the "
      "\"SPACE\" key to use the alternate weapon, and any alphanumeric key to use the special "
      "weapon when available."},
     kNone},
    {{"HELP_TEXT_2",
      "Nebula Lynx Unbound saves your current game progress so you can return and play from "
      "the level you left off at. In the Main Menu, select \"PLAY\" and then \"RESUME\" to "
      "resume your game from your last session."},
     kNone,
     kNone},
    {{"HELP_TEXT_3",
      "There are 3 types of attacks your ship can perform: primary, alternate and special. "
      "The primary weapon is always available and has 4 levels with an additional bonus "
      "weapon power-up."},
     kNone,
     kNone},
    {{"HELP_TEXT_4",
      "There are 4 types of alternate weapons each requiring special ammo: Laser Gun, Homing "
      "Missile, Electro Line and Fire Ball. You can see the ammo for the currently available "
      "alternate weapon in the middle of the HUD."},
     kNone,
     kNone},
    {{"HELP_TEXT_5",
      "A special weapon is earned when you fill an energy bar in the upper-left part of the "
      "screen. The bar is filled by consecutively shooting aliens. It takes 10 aliens to fill "
      "the bar."},
     kNone,
     kNone},
    {{"HELP_TEXT_6_TOUCH",
      "If you die the bar becomes empty. When the special weapon is available the bar is "
      "replaced with a blinking text, indicating that the weapon is ready to use by tapping "
      "anywhere on the \"SPEC FIRE\" button."},
     {"HELP_TEXT_6_DESKTOP",
      "If you die the bar becomes empty. When the special weapon is available the bar is "
      "replaced with a blinking text, indicating that the weapon is ready to use by pressing "
      "any alphanumeric key."},
     kNone},
    {{"HELP_TEXT_7",
      "An extra life is earned when you fill an energy bar in the upper-right part of the "
      "screen. The bar is filled by collecting power-ups with the \"X\" sign. If you already "
      "have 5 lives you will get 100.000 extra points."},
     kNone,
     kNone},
    {{"HELP_TEXT_8_GOOGLEPLAY",
      "To compete with other players around the world, submit highscores and earn "
      "achievements enable Google Play."},
     kNone,
     {"HELP_TEXT_8_AMAZON",
      "To compete with other players around the world, submit highscores and earn "
      "achievements enable GameCircle."}},
    {{"HELP_TEXT_9",
      "Rank power-ups: when you destroy a big alien a rank power-up will be dropped, if you "
      "catch this you will fill the rank bar in the upper-right part of the screen. There are "
      "6 different versions of the rank power-ups. If you collect all 6 then you will be "
      "promoted to the next rank."},
     kNone,
     kNone},
    {{"HELP_TEXT_10",
      "Secrets: A secret is a bonus that can only be unlocked during gameplay and will only "
      "last until the game ends. If you unlock a secret you will hear a message telling you. "
      "Some secrets will give big amount of bonus scores, but some may unlock game features "
      "otherwise not available!"},
     kNone,
     kNone},
};

// The people's names are left empty: the lines stay in place without text.
const Text kCreditsLines[kCreditsLineCount] = {
    {"CREDITS_DEVELOPED_BY", "DEVELOPED BY"},     {"CREDITS_DEVELOPER", "EMBER WOMBAT GAMES"},
    {"CREDITS_ART_AND_DESIGN", "ART AND DESIGN"}, {"CREDITS_ARTIST", ""},
    {"CREDITS_PROGRAMMING", "PROGRAMMING"},       {"CREDITS_PROGRAMMER", ""},
};

}  // namespace menutext
