// The HUD refresh against the play layer's state: every frame of a seeded game steered and
// fired through touches (and with counters pushed past what the HUD has room for), the texts
// it writes, the boss's health bar, the blinks and what game over hides.
#include <string>

#include "game/objects/Enemy.h"
#include "tests/play/HudTestSupport.h"

namespace playtest {
namespace {

// The score's digits grouped in threes by "." (written here from the digits, left to right).
std::string Grouped(int value) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}

class HudUpdateTest : public HudTest {
  protected:
    void StartGame() {
        Launch();
        if (IsSkipped() || HasFatalFailure()) return;
        StartPlaying();
    }

    // What the HUD shows that disagrees with the state, as text; empty when all agree.
    std::string Mismatches() const {
        const PlayLayer& p = *play_;
        std::string out;
        auto check = [&out](bool ok, const std::string& what) {
            if (!ok) out += what + "; ";
        };
        if (p.playState == PlayLayer::kStateStory) {
            check(!Shown(p.pauseButton), "pause button in the story");
            check(!Shown(p.scoreLabel), "score in the story");
            return out;
        }
        check(Shown(p.pauseButton), "pause button");
        const int lives = std::min(std::max(p.numLives, 0), 5);
        for (int i = 0; i < 5; ++i)
            check(Shown(p.lifeIcons[i]) == (i < lives), "life icon " + std::to_string(i));
        check(Shown(p.scoreLabel) && p.scoreLabel->getString() == Grouped(p.score),
              "score " + p.scoreLabel->getString() + " for " + std::to_string(p.score));
        for (int row = 0; row < 4; ++row)
            for (int slot = 0; slot < 5; ++slot)
                check(Shown(p.ammoIcons[row][slot]) ==
                          (p.playerAltWeapon == row + 1 && slot < p.playerAltWeaponAmmo),
                      "ammo " + std::to_string(row) + "/" + std::to_string(slot));
        const bool bossLevel = p.currentLevel == -1 || p.currentLevel == -3 ||
                               p.currentLevel == -5 || p.currentLevel == -7;
        if (!bossLevel)
            for (int i = 0; i < 10; ++i) {
                const bool row = p.playerSpecMissileType == 0;
                check(Shown(p.adrenalineOnIcons[i]) == (row && i < p.adrenalineScore) &&
                          Shown(p.adrenalineOffIcons[i]) == (row && i >= p.adrenalineScore),
                      "adrenaline " + std::to_string(i));
            }
        for (int i = 0; i < 5; ++i)
            check(Shown(p.extraLifeOnIcons[i]) == (i < p.extraLifeBoosterScore) &&
                      Shown(p.extraLifeOffIcons[i]) == (i >= p.extraLifeBoosterScore),
                  "extra life " + std::to_string(i));
        for (int i = 0; i < 6; ++i) {
            const bool has = p.rankPowerUpCollected[5 - i] != 0;
            check(Shown(p.rankOnIcons[i]) == has && Shown(p.rankOffIcons[i]) == !has,
                  "rank " + std::to_string(i));
        }
        check(Shown(p.multiplier2xIcon) == (p.scoreMultiplier == 2), "x2");
        check(Shown(p.multiplier4xIcon) == (p.scoreMultiplier == 4), "x4");
        const bool controls = p.playState != PlayLayer::kStateResults && !p.shareLogo;
        const bool alt = p.playerAltWeapon != 0 && p.playerAltWeaponAmmo != 0;
        check(Shown(p.altFireButton) == (controls && alt) &&
                  Shown(p.altFireOffButton) == (controls && !alt),
              "alternate-fire picture");
        const bool spec = p.playerSpecMissileType != 0;
        check(Shown(p.specFireButton) == (controls && spec) &&
                  Shown(p.specFireOffButton) == (controls && !spec),
              "special-fire picture");
        check(p.altFireButton->getPositionY() == p.fireControlsY, "controls' height");
        return out;
    }
};

TEST_F(HudUpdateTest, EveryFrameOfASeededGameShowsTheLayersState) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    // The layer updates last in the frame, after the ship (which fires and uses ammunition),
    // so that the HUD it refreshes is compared with the state the frame ends with.
    play_->unscheduleUpdate();
    play_->scheduleUpdateWithPriority(0);
    const float W = 768.0f;
    int checked = 0, withAmmo = 0, withMultiplier = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        // A finger on one half or the other, two seconds each; fire buttons now and then.
        if (frame % 120 == 0) Began(1, frame % 240 == 0 ? 100.0f : W - 100.0f, 500.0f);
        if (frame % 120 == 119) Ended(1, 0.0f, 500.0f);
        if (frame % 150 == 10) Began(2, 240.0f, 50.0f);
        if (frame % 150 == 14) Ended(2, 240.0f, 50.0f);
        if (frame % 200 == 20) Began(3, 528.0f, 50.0f);
        if (frame % 200 == 24) Ended(3, 528.0f, 50.0f);
        // Counters as pick-ups and kills move them, some past the HUD's room.
        if (frame % 37 == 0) play_->score += 12345 + frame;
        if (frame % 240 == 0) {
            play_->playerAltWeapon = (frame / 240) % 5;
            play_->playerAltWeaponAmmo = (frame / 240) % 8;  // up to 7 for 5 slots
        }
        if (frame % 300 == 150) play_->numLives = 1 + (frame / 300) % 7;  // up to 7
        if (frame % 200 == 100) play_->extraLifeBoosterScore = (frame / 200) % 5;
        if (frame % 90 == 45) play_->adrenalineScore = (frame / 90) % 11;
        if (frame % 500 == 250) {
            play_->scoreMultiplier = (frame / 500) % 2 ? 4 : 2;
            play_->scoreMultiplierTime = 0.0f;
        }
        if (frame % 400 == 300) play_->rankPowerUpCollected[(frame / 400) % 6] ^= 1;
        StepFast();
        if (!play_->isVisible()) break;  // the game ended and went back to the menu
        const std::string wrong = Mismatches();
        ASSERT_EQ(wrong, "") << "frame " << frame << ", state " << play_->playState;
        ++checked;
        withAmmo += play_->playerAltWeapon != 0 && play_->playerAltWeaponAmmo > 0;
        withMultiplier += play_->scoreMultiplier != 1;
    }
    EXPECT_GT(checked, 1800);
    EXPECT_GT(withAmmo, 600);
    EXPECT_GT(withMultiplier, 600);
}

TEST_F(HudUpdateTest, TextsAreWrittenAsTheTablesSay) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->levelDirectorOff = true;
    PlayLayer* p = play_;
    for (const auto& [score, text] :
         std::vector<std::pair<int, const char*>>{{0, "0"},
                                                  {999, "999"},
                                                  {1000, "1.000"},
                                                  {100000, "100.000"},
                                                  {1234567, "1.234.567"},
                                                  {2147483647, "2.147.483.647"}}) {
        p->score = score;
        StepFast();
        EXPECT_EQ(p->scoreLabel->getString(), text);
    }

    // Level titles for the first three seconds of a level.
    struct Title {
        int level;
        const char* text;  // null: none
    };
    for (const Title& t : {Title{1, "LEVEL 1"}, Title{40, "LEVEL 40"}, Title{-1, "BOSS LEVEL 1"},
                           Title{-3, "BOSS LEVEL 2"}, Title{-6, "BONUS LEVEL 3"},
                           Title{-8, "BONUS LEVEL 4"}, Title{-9999, "WELL DONE COMMANDER"},
                           Title{-100, nullptr}, Title{-102, nullptr}, Title{-999, nullptr}}) {
        p->currentLevel = t.level;
        p->levelTitleTime = static_cast<int>(p->gameTime);
        StepFast();
        EXPECT_EQ(Shown(p->levelTitleLabel), t.text != nullptr) << t.level;
        if (t.text) {
            EXPECT_EQ(p->levelTitleLabel->getString(), t.text);
        }
    }
    p->currentLevel = 2;
    p->levelTitleTime = static_cast<int>(p->gameTime) - 3;
    StepFast();
    EXPECT_FALSE(Shown(p->levelTitleLabel));

    // Grades: their two lines, and the bonus level's results with the perfects bonus.
    struct Grade {
        int grade, lives, percent, perfects;
        const char *title, *points, *bonus;  // bonus null: not shown
    };
    const Grade grades[] = {
        {-1, 3, 90, 0, "BONUS LEVEL RESULTS", "90% x 500 = 45000 POINTS", nullptr},
        {-1, 3, 100, 7, "BONUS LEVEL RESULTS", "100% x 500 = 50000 POINTS",
         "PERFECTS BONUS 1.000.000 POINTS"},
        {-1, 3, 100, 12, "BONUS LEVEL RESULTS", "100% x 500 = 50000 POINTS",
         "PERFECTS BONUS 10.000.000 POINTS"},
        {1, 2, 0, 0, "INSUFFICIENT ACHIEVEMENT", "TRY AGAIN", nullptr},
        {1, 0, 0, 0, "INSUFFICIENT ACHIEVEMENT", "SORRY", nullptr},
        {2, 1, 0, 0, "GOOD ACHIEVEMENT", "+1.000 POINTS", nullptr},
        {7, 1, 0, 0, "SPACEKNIGHT'S ACHIEVEMENT", "+10.000 POINTS", nullptr},
        {10, 1, 0, 0, "GRANDMASTER'S ACHIEVEMENT", "+100.000 POINTS", nullptr},
    };
    for (const Grade& g : grades) {
        p->levelGrade = g.grade;
        p->levelGradeTime = static_cast<int>(p->gameTime);
        p->numLives = g.lives;
        p->bonusLevelPercent = g.percent;
        p->statsBonusLevelPerfects = g.perfects;
        StepFast();
        EXPECT_TRUE(Shown(p->gradeTitleLabel) && Shown(p->gradePointsLabel)) << g.grade;
        EXPECT_EQ(p->gradeTitleLabel->getString(), g.title);
        EXPECT_EQ(p->gradePointsLabel->getString(), g.points);
        EXPECT_EQ(Shown(p->perfectsBonusLabel), g.bonus != nullptr) << g.title;
        if (g.bonus) {
            EXPECT_EQ(p->perfectsBonusLabel->getString(), g.bonus);
        }
    }
    // A grade shows 3 s, the bonus level's results 5 s.
    p->numLives = 3;
    p->levelGrade = 4;
    p->levelGradeTime = static_cast<int>(p->gameTime) - 3;
    StepFast();
    EXPECT_FALSE(Shown(p->gradeTitleLabel));
    p->levelGrade = -1;
    StepFast();
    EXPECT_TRUE(Shown(p->gradeTitleLabel));
    p->levelGradeTime = static_cast<int>(p->gameTime) - 5;
    StepFast();
    EXPECT_FALSE(Shown(p->gradeTitleLabel));
    p->levelGrade = 0;

    // Special messages: two lines for 3 s, empty lines for the unused ids.
    struct Special {
        int id, count, rank;
        const char *first, *second;
    };
    const Special specials[] = {
        {2, 0, 0, "SECRET FOUND!", "3X TRIPLE FIRE"},
        {4, 0, 0, "SECRET FOUND!", "3X UPGRADE FIRE LEVEL"},
        {6, 750, 0, "SECRET FOUND!", "750X POINTS POWER-UP"},
        {6, 300, 0, "SECRET FOUND!", ""},
        {10, 0, 1, "YOU ARE PROMOTED TO", "PILOT OFFICER"},
        {10, 0, 11, "YOU ARE PROMOTED TO", "MARSHAL OF THE SPACE FORCE"},
        {10, 0, 12, "YOU ARE PROMOTED TO", ""},
        {8, 0, 0, "", ""},
    };
    for (const Special& s : specials) {
        p->specMessageId = s.id;
        p->specMessageTime = static_cast<int>(p->gameTime);
        p->secretBonusPointsCount = s.count;
        manager_->setStatsRank(s.rank);
        StepFast();
        EXPECT_TRUE(Shown(p->specMessageTitleLabel) && Shown(p->specMessageLabel)) << s.id;
        EXPECT_EQ(p->specMessageTitleLabel->getString(), s.first);
        EXPECT_EQ(p->specMessageLabel->getString(), s.second) << s.id << " " << s.count;
    }
    p->specMessageTime = static_cast<int>(p->gameTime) - 3;
    StepFast();
    EXPECT_FALSE(Shown(p->specMessageLabel));
}

TEST_F(HudUpdateTest, OnABossLevelTheRowIsTheBossesHealth) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->levelDirectorOff = true;
    play_->currentLevel = -1;
    StepFast();
    EXPECT_EQ(ShownCount(play_->adrenalineOnIcons) + ShownCount(play_->adrenalineOffIcons), 0)
        << "no boss: no row";
    play_->player->weaponsLocked = true;  // nothing but the test takes the boss's health
    Enemy* boss = play_->CreateEnemy(kinds::kBoss1, 0);
    ASSERT_NE(boss, nullptr);
    boss->SetPosition(384.0f, 800.0f, true);
    boss->setMoveSpeed(0.0f, 0.0f, true);
    const float max = boss->maxHitPoints;
    ASSERT_GT(max, 0.0f);
    struct Case {
        float fraction;
        int lit;
    };
    for (const Case& c : {Case{1.0f, 10}, Case{0.999f, 10}, Case{0.55f, 6}, Case{0.15f, 2},
                          Case{0.05f, 1}, Case{0.0f, 1}, Case{-0.1f, 1}}) {
        boss->hitPoints = max * c.fraction;
        StepFast();
        EXPECT_EQ(ShownCount(play_->adrenalineOnIcons), c.lit) << c.fraction;
        EXPECT_EQ(ShownCount(play_->adrenalineOffIcons), 10 - c.lit) << c.fraction;
    }
    // The row is the boss's even while a special weapon is armed.
    play_->playerSpecMissileType = 2;
    boss->hitPoints = max;
    StepFast();
    EXPECT_EQ(ShownCount(play_->adrenalineOnIcons), 10);
}

TEST_F(HudUpdateTest, BlinksRunTheirHalfCyclesAndGameOverHidesTheWarnings) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->levelDirectorOff = true;
    PlayLayer* p = play_;
    // A game message blinks 8 half-cycles of a third of a second, then clears.
    p->gameMessageId = 5;
    p->resultsBlinkCount = 0;
    p->resultsBlinkAlpha = 0.0f;
    int frames = 0, shown = 0;
    while (p->gameMessageId != 0 && frames < 400) {
        StepFast();
        ++frames;
        shown += Shown(p->gameMessageLabel);
        if (p->gameMessageId) {
            EXPECT_EQ(p->gameMessageLabel->getOpacity(),
                      static_cast<uint8_t>(p->resultsBlinkAlpha * 255.0f));
        }
    }
    EXPECT_NEAR(frames, 160, 2);  // 8 x 20 frames, about 2.7 s
    EXPECT_EQ(shown, frames - 1);
    EXPECT_FALSE(Shown(p->gameMessageLabel));

    // The shield warning: 5 half-cycles; the special weapon's name blinks with its tips.
    p->shieldWarning = 31;
    p->shieldWarningBlinkCount = 0;
    p->shieldWarningBlinkAlpha = 0.0f;
    manager_->setTipSpecFireShowCount(3);
    p->playerSpecMissileType = 3;
    StepFast();
    EXPECT_TRUE(Shown(p->shieldLowLabel));
    EXPECT_TRUE(Shown(p->specWeaponLabel));
    EXPECT_EQ(p->specWeaponLabel->getString(), "VERTICAL BLAST");
    EXPECT_TRUE(Shown(p->specFireTipLabel) && Shown(p->specFireTipLabel2));
    EXPECT_EQ(ShownCount(p->adrenalineOnIcons) + ShownCount(p->adrenalineOffIcons), 0);
    const int warned = StepUntil([&] { return p->shieldWarning == 0; }, 400);
    EXPECT_NEAR(warned + 1, 100, 2);  // 5 x 20 frames
    EXPECT_FALSE(Shown(p->shieldLowLabel));
    // Past ten tips the name shows alone.
    manager_->setTipSpecFireShowCount(11);
    StepFast();
    EXPECT_TRUE(Shown(p->specWeaponLabel));
    EXPECT_FALSE(Shown(p->specFireTipLabel));

    // "GAME OVER" stands steady and hides the special weapon and the shield warning.
    p->shieldWarning = 31;
    p->gameMessageId = 1;
    for (int i = 0; i < 200; ++i) {
        StepFast();
        ASSERT_TRUE(Shown(p->gameMessageLabel));
        EXPECT_EQ(p->gameMessageLabel->getOpacity(), 255);
        EXPECT_FALSE(Shown(p->specWeaponLabel));
        EXPECT_FALSE(Shown(p->shieldLowLabel));
    }
    EXPECT_EQ(p->gameMessageId, 1);
}

// Counters past the HUD's room (as a damaged saved game could bring) show what fits.
TEST_F(HudUpdateTest, CountersBeyondTheIconsShowWhatFits) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    play_->levelDirectorOff = true;
    PlayLayer* p = play_;
    struct Case {
        int lives, weapon, ammo, adrenaline, booster, spec;
        int shownLives, shownAmmo, lit, boosters;
        const char* specName;
    };
    const Case cases[] = {
        {9, 3, 12, 15, 9, 0, 5, 5, 10, 5, nullptr},
        {-2, 7, 3, -1, -4, 0, 0, 0, 0, 0, nullptr},
        {5, 0, 5, 3, 4, 6, 5, 0, 0, 4, ""},
        {5, -1, 4, 3, 4, 0, 5, 0, 3, 4, nullptr},
    };
    for (const Case& c : cases) {
        p->numLives = c.lives;
        p->playerAltWeapon = c.weapon;
        p->playerAltWeaponAmmo = c.ammo;
        p->adrenalineScore = c.adrenaline;
        p->extraLifeBoosterScore = c.booster;
        p->playerSpecMissileType = c.spec;
        // The refresh alone: the frame's own rules (arming at ten kills) stay out of it.
        p->UpdateHUD();
        EXPECT_EQ(ShownCount(p->lifeIcons), c.shownLives) << c.lives;
        int ammo = 0;
        for (auto& row : p->ammoIcons) ammo += ShownCount(row);
        EXPECT_EQ(ammo, c.shownAmmo) << c.weapon << "/" << c.ammo;
        EXPECT_EQ(ShownCount(p->adrenalineOnIcons), c.lit) << c.adrenaline;
        EXPECT_EQ(ShownCount(p->extraLifeOnIcons), c.boosters) << c.booster;
        EXPECT_EQ(Shown(p->specWeaponLabel), c.specName != nullptr);
        if (c.specName) {
            EXPECT_EQ(p->specWeaponLabel->getString(), c.specName);
        }
    }
}

}  // namespace
}  // namespace playtest
