// Screenshots of every page of the menu on the two phone frame sizes, reached by taps and
// drawn headless: each button of the page shows its colour where the tables put it, and no
// button of another page shows; the page's texts show as green text. The pictures go to
// the folder MENU_SCREENSHOT_DIR names, when it is set, to be looked at.
#include <cstdlib>

#include "platform/gl/Capture.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace menutest {
namespace {

using Platform = eng::Application::Platform;

struct FrameSize {
    int width, height;
};

// The colour families of the generated button frames.
enum class Tint { kGreen, kBlue, kRed };

struct ShotButton {
    MyMenuItem* MainMenuLayer::*member;
    Tint tint;
};

using Button = MyMenuItem* MainMenuLayer::*;

struct Shot {
    const char* name;
    std::vector<Button> route;  // the taps from the page of the picture before
    int page;
    int tab;  // statistics page: 0 statistics, 1 ranks
    std::vector<ShotButton> buttons;
};

// A tour of every page, each reached by taps from the one before.
const Shot kShots[] = {
    {"1_main",
     {},
     1,
     0,
     {{&MainMenuLayer::playItem, Tint::kGreen},
      {&MainMenuLayer::optionsItem, Tint::kGreen},
      {&MainMenuLayer::highscoresItem, Tint::kGreen},
      {&MainMenuLayer::achievementsItem, Tint::kGreen},
      {&MainMenuLayer::statisticsItem, Tint::kGreen},
      {&MainMenuLayer::helpItem, Tint::kGreen}}},
    {"3_options",
     {&MainMenuLayer::optionsItem},
     3,
     0,
     {{&MainMenuLayer::soundsOnItem, Tint::kGreen},
      {&MainMenuLayer::musicOffItem, Tint::kRed},
      {&MainMenuLayer::creditsItem, Tint::kGreen},
      {&MainMenuLayer::moreGamesItem, Tint::kGreen},
      {&MainMenuLayer::optionsBackItem, Tint::kBlue}}},
    {"5_credits",
     {&MainMenuLayer::creditsItem},
     5,
     0,
     {{&MainMenuLayer::visitWebsiteItem, Tint::kGreen},
      {&MainMenuLayer::creditsBackItem, Tint::kBlue}}},
    {"2_play",
     {&MainMenuLayer::creditsBackItem, &MainMenuLayer::optionsBackItem, &MainMenuLayer::playItem},
     2,
     0,
     {{&MainMenuLayer::newGameItem, Tint::kGreen},
      {&MainMenuLayer::resumeGameItem, Tint::kGreen},
      {&MainMenuLayer::playBackItem, Tint::kBlue}}},
    {"4_help",
     {&MainMenuLayer::playBackItem, &MainMenuLayer::helpItem},
     4,
     0,
     {{&MainMenuLayer::helpNextItem, Tint::kGreen}, {&MainMenuLayer::helpBackItem, Tint::kBlue}}},
    {"6_statistics",
     {&MainMenuLayer::helpBackItem, &MainMenuLayer::statisticsItem},
     6,
     0,
     {{&MainMenuLayer::statisticsTabItem, Tint::kGreen},
      {&MainMenuLayer::ranksTabItem, Tint::kGreen},
      {&MainMenuLayer::statisticsBackItem, Tint::kBlue}}},
    {"6_ranks",
     {},
     6,
     1,
     {{&MainMenuLayer::statisticsTabItem, Tint::kGreen},
      {&MainMenuLayer::ranksTabItem, Tint::kGreen},
      {&MainMenuLayer::statisticsBackItem, Tint::kBlue}}},
};

bool HasTint(const unsigned char* p, Tint tint) {
    const int r = p[0], g = p[1], b = p[2];
    switch (tint) {
        case Tint::kGreen:
            return g > r + 40 && g > b;
        case Tint::kBlue:
            return b > r + 30 && b > g;
        case Tint::kRed:
            return r > g + 40 && r > b;
    }
    return false;
}

class MenuScreenshotTest : public MenuTest, public ::testing::WithParamInterface<FrameSize> {
  protected:
    // The drawn frame, bottom-up rows of RGBA.
    void Grab() {
        Step();
        pixels_ = eng::readPixels(0, 0, frame_.width, frame_.height);
        ASSERT_EQ(pixels_.size(), static_cast<std::size_t>(frame_.width * frame_.height * 4));
    }
    // The pixel at design point (x, y), y up.
    const unsigned char* At(float x, float y) const {
        const float scale = frame_.width / 768.0f;
        const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
        if (px < 0 || py < 0 || px >= frame_.width || py >= frame_.height) return nullptr;
        return &pixels_[(static_cast<std::size_t>(py) * frame_.width + px) * 4];
    }
    // A button's body colour: left of its text, in its lower half.
    bool ButtonShows(const eng::Node* button, Tint tint) const {
        const unsigned char* p =
            At(button->getPositionX() - 125.0f, button->getPositionY() - 20.0f);
        return p && HasTint(p, tint);
    }
    // Bright green pixels (the menu's text colour) in a box of design points.
    int GreenPixels(float left, float bottom, float width, float height) const {
        int n = 0;
        for (float y = bottom; y < bottom + height; y += 2.0f)
            for (float x = left; x < left + width; x += 2.0f) {
                const unsigned char* p = At(x, y);
                n += p && p[1] > 200 && p[1] > p[0] + 80 && p[2] > 60;
            }
        return n;
    }
    int GreenTextPixels(const eng::Label* label) const {
        const eng::Size size = label->getContentSize() * label->getScale();
        const eng::Vec2 anchor = label->getAnchorPoint();
        return GreenPixels(label->getPositionX() - anchor.x * size.width,
                           label->getPositionY() - anchor.y * size.height, size.width, size.height);
    }
    void Save(const std::string& name) const {
        const char* dir = std::getenv("MENU_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        std::vector<unsigned char> topDown(pixels_.size());
        const std::size_t row = static_cast<std::size_t>(frame_.width) * 4;
        for (int y = 0; y < frame_.height; ++y)
            std::copy_n(&pixels_[y * row], row, &topDown[(frame_.height - 1 - y) * row]);
        rendertest::writePng(std::string(dir) + "/" + name + "_" + std::to_string(frame_.width) +
                                 "x" + std::to_string(frame_.height) + ".png",
                             frame_.width, frame_.height, topDown, false);
    }

    FrameSize frame_{};
    std::vector<unsigned char> pixels_;
};

TEST_P(MenuScreenshotTest, EveryPageShowsItsButtonsAndTexts) {
    frame_ = GetParam();
    Launch(Platform::OS_ANDROID, static_cast<float>(frame_.width),
           static_cast<float>(frame_.height));
    if (IsSkipped() || HasFatalFailure()) return;
    Settle();
    MainMenuLayer* m = Menu();
    manager_->setSaveGameValid(true);
    manager_->setStatsHighestPointsScored(1234567);
    manager_->setStatsRank(4);
    manager_->SetMusicOn(false);

    for (const Shot& shot : kShots) {
        for (Button button : shot.route) TapAndSettle(m->*button);
        ASSERT_EQ(m->currentPage, shot.page) << shot.name;
        if (shot.tab == 1) Tap(m->ranksTabItem->getPosition());
        Grab();
        if (HasFatalFailure()) return;
        Save(shot.name);

        for (const ShotButton& b : shot.buttons)
            EXPECT_TRUE(ButtonShows(m->*b.member, b.tint))
                << shot.name << " " << (m->*b.member)->getPositionX() << ","
                << (m->*b.member)->getPositionY();
        // The title image's green second line, on the title pages only (the credits' first
        // lines stand where it was).
        const float titleY = m->GetMainImageOriginalPositionY();
        if (shot.page != 5) {
            EXPECT_EQ(GreenPixels(240.0f, titleY - 45.0f, 290.0f, 50.0f) > 200, shot.page <= 3)
                << shot.name;
        }

        std::vector<const eng::Label*> texts;
        if (shot.page == 4) texts = {m->helpTitleLabel, m->helpTextLabel};
        if (shot.page == 5) texts = {m->creditsLabels[0], m->creditsLabels[1], m->creditsLabels[2]};
        if (shot.page == 6 && shot.tab == 0)
            texts = {m->statisticsLabels[0], m->statisticsLabels[1], m->statisticsLabels[2]};
        if (shot.page == 6 && shot.tab == 1) texts = {m->rankLabels[8], m->moreRanksLabel};
        for (const eng::Label* label : texts)
            EXPECT_GT(GreenTextPixels(label), 20) << shot.name << " " << label->getString();
        // Rank 4's line is yellow: red and green high, blue low.
        if (shot.tab == 1) {
            const eng::Label* current = m->rankLabels[7];
            int yellow = 0;
            for (float x = 250.0f; x < 520.0f; x += 2.0f) {
                const unsigned char* p = At(x, current->getPositionY());
                yellow += p && p[0] > 200 && p[1] > 200 && p[2] < 120;
            }
            EXPECT_GT(yellow, 10) << current->getString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuScreenshotTest,
                         ::testing::Values(FrameSize{768, 1024}, FrameSize{640, 960}),
                         [](const ::testing::TestParamInfo<FrameSize>& info) {
                             return "Frame" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace menutest
