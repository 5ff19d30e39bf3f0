// The layer's nodes as the layout places them on the two phone frames (768 x 1024 pixels and
// 640 x 960 pixels, that is 768 x 1024 and 768 x 1152 design points), drawn headless: each
// picture of the HUD shows its colours where it stands. The frames go to the folder
// HUD_SCREENSHOT_DIR names, when it is set, to be looked at.
#include <cmath>
#include <cstdlib>

#include "framework/AppConfig.h"
#include "framework/InGameUILayer.h"
#include "framework/widgets/MyMenuItem.h"
#include "platform/gl/Capture.h"
#include "platform/menu/Menu.h"
#include "tests/play/HudTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace playtest {
namespace {

struct Layout {
    int frameWidth, frameHeight;
    float H;  // design height
    // Expected positions (design points), worked out by hand from the layout's rules.
    float pauseY, lifeY, indicatorY, rankY, ammoY, multiplierY, messageBase, resultsTop, tapToSkipY,
        earnLifeY, storyY, tipY;
};

// W = 768. Pause button 64 x 64, life icon 48 x 42, indicators 24 x 40, earn-life 300 x 88.
//   pause y = H - (32 + 144); life y = H - 0.4 x 42; indicators = life y - 0.8 x 42;
//   rank = indicators - 0.7 x 40; multiplier = rank - 40; ammo = life y - 10;
//   M = 0.45 H; T = 0.7 H; row 7 = T - 78.4 - 7 x 39.2; tap = row 7 - 98; earn = tap - 154.
const Layout kLayouts[] = {
    {768, 1024, 1024.0f, 848.0f, 1007.2f, 973.6f, 945.6f, 997.2f, 905.6f, 460.8f, 716.8f, 266.0f,
     112.0f, 999.0f, 307.2f},
    {640, 960, 1152.0f, 976.0f, 1135.2f, 1101.6f, 1073.6f, 1125.2f, 1033.6f, 518.4f, 806.4f, 355.6f,
     201.6f, 1127.0f, 345.6f},
};

// Where a node stands, to a thousandth of a point.
::testing::AssertionResult Placed(const eng::Node* node, float x, float y) {
    const eng::Vec2 p = node->getPosition();
    if (std::fabs(p.x - x) < 1e-3f && std::fabs(p.y - y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at (" << p.x << ", " << p.y << "), not (" << x << ", " << y << ")";
}

class HudLayoutTest : public HudTest, public ::testing::WithParamInterface<Layout> {
  protected:
    void Grab() {
        Step();
        pixels_ = eng::readPixels(0, 0, frame_.frameWidth, frame_.frameHeight);
        ASSERT_EQ(pixels_.size(),
                  static_cast<std::size_t>(frame_.frameWidth * frame_.frameHeight * 4));
    }
    // The pixel at a design point (y up).
    const unsigned char* At(float x, float y) const {
        const float scale = frame_.frameWidth / 768.0f;
        const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
        if (px < 0 || py < 0 || px >= frame_.frameWidth || py >= frame_.frameHeight) return nullptr;
        return &pixels_[(static_cast<std::size_t>(py) * frame_.frameWidth + px) * 4];
    }
    // Pixels in a box of design points around (x, y) that pass `test`.
    template <class Test>
    int Count(float x, float y, float halfWidth, float halfHeight, Test test) const {
        int n = 0;
        for (float py = y - halfHeight; py <= y + halfHeight; py += 1.0f)
            for (float px = x - halfWidth; px <= x + halfWidth; px += 1.0f) {
                const unsigned char* p = At(px, py);
                n += p && test(p[0], p[1], p[2]);
            }
        return n;
    }
    void Save(const std::string& name) const {
        const char* dir = std::getenv("HUD_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        std::vector<unsigned char> topDown(pixels_.size());
        const std::size_t row = static_cast<std::size_t>(frame_.frameWidth) * 4;
        for (int y = 0; y < frame_.frameHeight; ++y)
            std::copy_n(&pixels_[y * row], row, &topDown[(frame_.frameHeight - 1 - y) * row]);
        rendertest::writePng(std::string(dir) + "/" + name + "_" +
                                 std::to_string(frame_.frameWidth) + "x" +
                                 std::to_string(frame_.frameHeight) + ".png",
                             frame_.frameWidth, frame_.frameHeight, topDown, false);
    }

    Layout frame_{};
    std::vector<unsigned char> pixels_;
};

TEST_P(HudLayoutTest, TheNodesStandWhereTheLayoutPutsThem) {
    frame_ = GetParam();
    Launch(Platform::OS_ANDROID, static_cast<float>(frame_.frameWidth),
           static_cast<float>(frame_.frameHeight));
    if (IsSkipped() || HasFatalFailure()) return;
    const float W = 768.0f, H = frame_.H;
    ASSERT_FLOAT_EQ(eng::Director::getInstance().getWinSize().height, H);
    StartPlaying();
    if (HasFatalFailure()) return;
    PlayLayer* p = play_;

    // The pause menu: two tagged items symmetrical about the centre, the menu itself off.
    EXPECT_EQ(p->saveQuitItem->getTag(), 25);
    EXPECT_EQ(p->resumeItem->getTag(), 26);
    EXPECT_FLOAT_EQ(p->saveQuitItem->getPositionY(), 286.0f);
    EXPECT_FLOAT_EQ(p->resumeItem->getPositionY(), 286.0f);
    EXPECT_FLOAT_EQ(p->saveQuitItemX + p->resumeItemX, W);
    EXPECT_FALSE(p->pauseMenu->isEnabled());
    EXPECT_EQ(p->pauseMenu->getParent(), static_cast<eng::Node*>(p->inGameUILayer));
    EXPECT_EQ(p->pauseMenu->getLocalZOrder(), 22);
    EXPECT_EQ(p->pausedLabel->getString(), "PAUSED");
    EXPECT_FLOAT_EQ(p->pausedLabel->getPositionY(), 0.7f * H);
    EXPECT_EQ(p->menuOverlay->getOpacity(), 153);
    EXPECT_EQ(p->menuOverlay->getLocalZOrder(), 20);
    EXPECT_FLOAT_EQ(p->menuOverlay->getContentSize().height, H);
    EXPECT_FLOAT_EQ(p->tutorialDivider->getContentSize().width, 20.0f);

    // The HUD's own column and rows.
    EXPECT_FLOAT_EQ(p->pauseButton->getPositionX(), 44.0f);
    EXPECT_FLOAT_EQ(p->pauseButton->getPositionY(), frame_.pauseY);
    EXPECT_EQ(p->pauseButton->getOpacity(), 178);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(p->lifeIcons[i]->getPositionX(), 19.2f + 38.4f * i) << i;
        EXPECT_FLOAT_EQ(p->lifeIcons[i]->getPositionY(), frame_.lifeY) << i;
        EXPECT_FLOAT_EQ(p->lifeIcons[i]->getScale(), 0.75f);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Placed(p->adrenalineOnIcons[i], 16.0f + 13.0f * i, frame_.indicatorY));
        EXPECT_EQ(p->adrenalineOffIcons[i]->getPosition(), p->adrenalineOnIcons[i]->getPosition());
        EXPECT_EQ(p->adrenalineOffIcons[i]->getOpacity(), 178);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Placed(p->extraLifeOnIcons[i], W - 16.0f - 13.0f * i, frame_.indicatorY));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Placed(p->rankOnIcons[i], W - 16.0f - 13.0f * i, frame_.rankY));
    EXPECT_FLOAT_EQ(p->adrenalineOnIcons[0]->getScaleX(), 0.45f);
    EXPECT_FLOAT_EQ(p->adrenalineOnIcons[0]->getScaleY(), 0.52f);
    EXPECT_TRUE(Placed(p->scoreLabel, W - 16.0f, frame_.lifeY));
    EXPECT_EQ(p->scoreLabel->getAnchorPoint(), eng::Vec2(1.0f, 0.5f));
    for (int row = 0; row < 4; ++row)
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_TRUE(Placed(p->ammoIcons[row][slot], 312.0f + 36.0f * slot, frame_.ammoY));
    EXPECT_TRUE(Placed(p->multiplier2xIcon, 724.0f, frame_.multiplierY));
    EXPECT_EQ(p->multiplier4xIcon->getPosition(), p->multiplier2xIcon->getPosition());
    EXPECT_TRUE(Placed(p->specWeaponLabel, 4.0f, frame_.indicatorY));
    // The fire controls: 240 points wide, 0.6 of that either side of the centre.
    EXPECT_TRUE(Placed(p->altFireOffButton, 240.0f, 0.0f));
    EXPECT_TRUE(Placed(p->altFireButton, 240.0f, 0.0f));
    EXPECT_TRUE(Placed(p->specFireOffButton, 528.0f, 0.0f));
    EXPECT_TRUE(Placed(p->specFireButton, 528.0f, 0.0f));

    // Centre texts around the message base M, the tips, the story.
    const float M = frame_.messageBase;
    EXPECT_FLOAT_EQ(p->levelTitleLabel->getPositionY(), M);
    EXPECT_FLOAT_EQ(p->levelTitleLabel->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(p->gameMessageLabel->getPositionY(), M - 56.0f);
    EXPECT_FLOAT_EQ(p->shieldLowLabel->getPositionY(), M + 42.0f);
    EXPECT_FLOAT_EQ(p->gradeTitleLabel->getPositionY(), M + 280.0f);
    EXPECT_FLOAT_EQ(p->gradePointsLabel->getPositionY(), M + 280.0f - 36.4f);
    EXPECT_FLOAT_EQ(p->perfectsBonusLabel->getPositionY(), M + 280.0f - 72.8f);
    EXPECT_FLOAT_EQ(p->specMessageTitleLabel->getPositionY(), M + 140.0f);
    EXPECT_FLOAT_EQ(p->specMessageLabel->getPositionY(), M + 140.0f - 36.4f);
    EXPECT_FLOAT_EQ(p->specFireTipLabel->getPositionY(), frame_.tipY);
    EXPECT_FLOAT_EQ(p->specFireTipLabel2->getPositionY(), frame_.tipY - 30.0f);
    EXPECT_TRUE(Placed(p->storyLabel, 25.0f, frame_.storyY));
    EXPECT_FLOAT_EQ(p->storyLabel->getScale(), 1.35f);
    EXPECT_FLOAT_EQ(p->storyLabel->getMaxLineWidth(), (W - 50.0f) / 1.35f);

    // The results table and its buttons.
    EXPECT_EQ(p->resultsLabels[0]->getString(), "- GAME BONUSES -");
    EXPECT_FLOAT_EQ(p->resultsLabels[0]->getPositionY(), frame_.resultsTop);
    EXPECT_EQ(p->resultsLabels[8]->getString(), "TOTAL SCORE");
    EXPECT_TRUE(Placed(p->resultsLabels[8], 12.0f, frame_.tapToSkipY + 98.0f));
    EXPECT_TRUE(Placed(p->resultsLabels[15], W - 12.0f, frame_.tapToSkipY + 98.0f));
    EXPECT_EQ(p->resultsLabels[6]->getString(), std::string(50, '-'));
    EXPECT_FLOAT_EQ(p->tapToSkipLabel->getPositionY(), frame_.tapToSkipY);
    EXPECT_EQ(p->tapToSkipLabel->getString(), "TAP TO SKIP");
    EXPECT_TRUE(Placed(p->earnLifeButton, W / 2.0f, frame_.earnLifeY));
    EXPECT_TRUE(p->shareButton->isFlippedX());
    EXPECT_EQ(p->shareButton->getAnchorPoint(), eng::Vec2(1.0f, 1.0f));
    EXPECT_EQ(p->specFireTipLabel->getString(), "TAP ANYWHERE ON THE SCREEN");

    // A busy HUD, drawn: lives, the score, homing missiles, adrenaline, an extra-life step, a
    // rank piece and the x2 points.
    p->numLives = 3;
    p->score = 1234567;
    p->playerAltWeapon = 1;
    p->playerAltWeaponAmmo = 3;
    p->adrenalineScore = 4;
    p->extraLifeBoosterScore = 2;
    p->rankPowerUpCollected[5] = 1;  // kind 20: rank icon 0
    p->scoreMultiplier = 2;
    p->multiplierBlinkAlpha = 1.0f;
    p->levelDirectorOff = true;
    Grab();
    if (HasFatalFailure()) return;
    Save("hud");
    EXPECT_EQ(p->scoreLabel->getString(), "1.234.567");
    auto blue = [](int r, int g, int b) { return b > 180 && b > r + 60; };
    auto white = [](int r, int g, int b) { return r > 140 && g > 140 && b > 140; };
    auto gold = [](int r, int g, int b) { return r > 200 && g > 150 && b < 80; };
    auto green = [](int r, int g, int b) { return g > 180 && g > r + 60 && g > b + 40; };
    auto grey = [](int r, int g, int b) {
        return r > 60 && r < 140 && std::abs(r - g) < 20 && std::abs(g - b) < 30;
    };
    // Three ship icons, the fourth and fifth places empty.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Count(19.2f + 38.4f * i, frame_.lifeY, 12.0f, 8.0f, blue) > 10, i < 3) << i;
    // The pause glyph, the score's green digits, the gold adrenaline steps (lit, then off).
    EXPECT_GT(Count(44.0f, frame_.pauseY, 14.0f, 14.0f, white), 20);
    EXPECT_GT(Count(W - 100.0f, frame_.lifeY, 80.0f, 10.0f, green), 40);
    EXPECT_GT(Count(16.0f + 13.0f * 3, frame_.indicatorY, 3.0f, 6.0f, gold), 10);
    EXPECT_EQ(Count(16.0f + 13.0f * 4, frame_.indicatorY, 3.0f, 6.0f, gold), 0);
    // The fire controls: the alternate weapon's lit pad, the special weapon's off pad.
    auto litGreen = [](int r, int g, int b) { return g > r + 30 && g > b; };
    EXPECT_GT(Count(240.0f, 60.0f, 100.0f, 40.0f, litGreen), 500);
    EXPECT_GT(Count(528.0f, 60.0f, 100.0f, 40.0f, grey), 500);
    EXPECT_EQ(Count(528.0f, 60.0f, 100.0f, 40.0f, litGreen), 0);
    // The x2 badge.
    EXPECT_GT(Count(724.0f, frame_.multiplierY, 30.0f, 15.0f, gold), 50);

    // The pause menu, slid in over the darkened game.
    p->PauseGame(true);
    p->ShowMenu(0);
    Step(20);
    Grab();
    if (HasFatalFailure()) return;
    Save("pause");
    EXPECT_GT(Count(216.0f, 286.0f, 120.0f, 30.0f, litGreen), 500);
    EXPECT_GT(Count(552.0f, 286.0f, 120.0f, 30.0f, litGreen), 500);
}

INSTANTIATE_TEST_SUITE_P(Frames, HudLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             return std::to_string(info.param.frameWidth) + "x" +
                                    std::to_string(info.param.frameHeight);
                         });

// The texts of a desktop system; and with banners on, the story label a hundred points lower.
TEST_F(HudTest, DesktopTextsAndTheBannerStory) {
    Launch(Platform::OS_LINUX, 384.0f, 512.0f, false,
           [] { AppConfig::Instance()->setEnableBannerAds(true); });
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(play_->specFireTipLabel->getString(), "PRESS ANY ALPHANUMERIC KEY");
    EXPECT_EQ(play_->tapToSkipLabel->getString(), "CLICK TO SKIP");
    EXPECT_TRUE(Placed(play_->storyLabel, 25.0f, 1024.0f - 125.0f));
    EXPECT_FLOAT_EQ(play_->storyLabel->getScale(), 1.25f);
    StartPlaying();
    if (HasFatalFailure()) return;
    // No fire-control pictures on a desktop, though they still answer a click.
    play_->playerAltWeapon = 1;
    play_->playerAltWeaponAmmo = 5;
    StepFast();
    for (eng::Sprite* control : {play_->altFireOffButton, play_->altFireButton,
                                 play_->specFireOffButton, play_->specFireButton})
        EXPECT_FALSE(control->isVisible());
    EXPECT_TRUE(play_->pauseButton->isVisible());
}

}  // namespace
}  // namespace playtest
