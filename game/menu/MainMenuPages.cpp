// The contents of the main menu's pages that change: the statistics values, the colours of
// the rank lines, the help page's title and text and the variants of the two switches.
#include <cstdint>
#include <cstdio>

#include "framework/widgets/MyMenuItem.h"
#include "game/manager/GameManager.h"
#include "game/menu/MainMenuLayer.h"
#include "game/menu/MainMenuTexts.h"
#include "game/menu/StatisticsText.h"
#include "platform/label/Label.h"

namespace {

// Statistics texts are formatted into buffers of this many bytes.
constexpr int kTextSize = 32;
// Secrets there are to find in one game.
constexpr int kSecretCount = 6;

const eng::Color3B kCurrentRank(255, 255, 26);
const eng::Color3B kPassedRank(0, 255, 127);
const eng::Color3B kRankAhead(0, 127, 26);

void SetVisible(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A score widened to 64 bits with a dot between groups of three digits. A negative stored
// value widens as the two's-complement pattern the store holds.
void FormatScore(int score, char* text) {
    // The largest 64-bit value has twenty digits and takes six dots, 26 characters in all, which
    // fits the buffer with its terminator.
    GameManagerBase::FormatScoreText(static_cast<std::uint64_t>(static_cast<std::int64_t>(score)),
                                     text, kTextSize);
}

// Expects a buffer of kTextSize bytes. The longest "%i out of %i" is two numbers of 11 characters
// with 8 between them, 31 bytes with the terminator. A new kind of value needs its own case:
// without one, text would stay unwritten and the caller would still put it on the label.
void FormatValue(menutext::StatisticsValue value, const GameManager& m, char* text) {
    using namespace menutext;
    switch (value) {
        case kHighestPointsScored:
            FormatScore(m.getStatsHighestPointsScored(), text);
            break;
        case kHighestLevelReached:
            std::snprintf(text, kTextSize, "%i", m.getStatsHighestLevelReached());
            break;
        case kHighestInvasionScore:
            FormatScore(m.getStatsHighestInvasionScore(), text);
            break;
        case kTotalKills:
            std::snprintf(text, kTextSize, "%i out of %i", m.getStatsTotalKills(),
                          m.getStatsTotalEnemies());
            break;
        case kTotalKillPercentage:
            std::snprintf(
                text, kTextSize, "%i%%",
                statisticstext::KillPercentage(m.getStatsTotalKills(), m.getStatsTotalEnemies()));
            break;
        case kTotalGameTime:
            statisticstext::FormatGameTime(m.getStatsTotalGameTime(), text, kTextSize);
            break;
        case kTotalGamesPlayed:
            std::snprintf(text, kTextSize, "%i", m.getStatsTotalGamesPlayed());
            break;
        case kTotalLevelsPlayed:
            std::snprintf(text, kTextSize, "%i", m.getStatsTotalLevelsPlayed());
            break;
        case kSecretsFoundInOneGame:
            std::snprintf(text, kTextSize, "%i", m.getStatsSecretsFoundInOneGame());
            break;
        case kSecretsFound:
            std::snprintf(text, kTextSize, "%i out of %i", m.getStatsSecretsFound(), kSecretCount);
            break;
        case kPointsPowerUpsCollected:
            std::snprintf(text, kTextSize, "%i", m.getStatsTotalPointsPowerUpsCollected());
            break;
        case kNoValue:
            text[0] = '\0';
            break;
    }
}

}  // namespace

void MainMenuLayer::UpdateStatisticsPage() {
    // Everything is hidden first, so a change of tab leaves no label of the other tab behind.
    for (eng::Label* label : statisticsLabels) SetVisible(label, false);
    for (eng::Label* label : rankLabels) SetVisible(label, false);
    SetVisible(moreRanksLabel, false);
    const GameManager* manager = GameManager::Instance();

    if (statisticsTab == 0) {
        for (eng::Label* label : statisticsLabels) SetVisible(label, true);
        // Index into statisticsLabels, where a separator takes one label and a line with a value
        // takes two, caption then value. The opening separator is 0, the first caption 1 and its
        // value 2, the next caption 3 and its value 4.
        int next = 0;
        for (const menutext::StatisticsLine& line : menutext::kStatisticsLines) {
            ++next;  // the caption or separator
            if (line.value == menutext::kNoValue) continue;
            eng::Label* value = statisticsLabels[next++];
            // The index has already moved on, so a missing label does not shift the values after
            // it.
            if (!value) continue;
            char text[kTextSize];
            FormatValue(line.value, *manager, text);
            value->setString(text);
        }
    } else if (statisticsTab == 1) {
        const int rank = manager->getStatsRank();
        for (int line = 0; line < kRankCount; ++line) {
            eng::Label* label = rankLabels[line];
            if (!label) continue;
            const int lineRank = kRankCount - 1 - line;
            label->setVisible(true);
            label->setColor(rank == lineRank  ? kCurrentRank
                            : rank > lineRank ? kPassedRank
                                              : kRankAhead);
        }
        SetVisible(moreRanksLabel, true);
    }
}

void MainMenuLayer::UpdateHelpPage() {
    if (helpTitleLabel) {
        char title[kTextSize];
        std::snprintf(title, sizeof title, menutext::kHelpTitleFormat, helpPage);
        helpTitleLabel->setString(title);
    }
    // The table is indexed with helpPage - 1, so a number outside 1 to kHelpPageCount leaves the
    // previous text standing.
    if (!helpTextLabel || helpPage < 1 || helpPage > kHelpPageCount) return;
    const menutext::HelpPage& page = menutext::kHelpPages[helpPage - 1];
    const menutext::Text* text = &page.text;
    // A null key marks a variant the page does not have. The Amazon test comes second and would
    // win if a page had both variants.
    if (page.desktopText.key && GameManagerBase::IsDesktopOS()) text = &page.desktopText;
    if (page.amazonText.key && GameManager::Instance()->GetAndroidPlatform() == 2)
        text = &page.amazonText;
    helpTextLabel->setString(GetLocalizedString(text->key, text->english));
}

void MainMenuLayer::UpdateMusicAndSoundsButtons() {
    const GameManager* manager = GameManager::Instance();
    // One item of each pair is shown and the other hidden. They slide to the same place, so this
    // has to run after each change of the settings and whenever the options page opens.
    SetVisible(musicOnItem, manager->musicOn);
    SetVisible(musicOffItem, !manager->musicOn);
    SetVisible(soundsOnItem, manager->soundsOn);
    SetVisible(soundsOffItem, !manager->soundsOn);
}

// Repeats the page range of IsTitlePage in the navigation code; the two have to change together.
// With no page open (0) a banner is allowed, on the iPad as well.
bool MainMenuLayer::IsBannerAdAllowed() const {
    const bool iPad = GameManagerBase::GetTargetPlatform() == GameManagerBase::kPlatformIPad;
    return !(iPad && currentPage >= 1 && currentPage <= 3);
}
