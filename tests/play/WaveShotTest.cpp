// A wave of one level of each stage drawn headless, the ship holding its fire under a shield
// so that the wave stays whole: every enemy wholly on the screen shows in its box, told apart from
// the rest of the scene by drawing the same frame again with the enemies made transparent. The
// pictures go to the folder WAVE_SCREENSHOT_DIR names, when it is set, to be looked at.
#include <cstdlib>

#include "platform/gl/Capture.h"
#include "platform/sprites/Sprite.h"
#include "tests/play/WaveTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace playtest {
namespace {

constexpr int kWidth = 384, kHeight = 512;  // the fixture's frame
constexpr float kScale = kWidth / 768.0f;

class WaveShotTest : public WaveTest {
  protected:
    static std::vector<unsigned char> Grab() {
        // A frame of no time: nothing moves between the two pictures.
        eng::Director::getInstance().mainLoop(0.0f);
        return eng::readPixels(0, 0, kWidth, kHeight);
    }
    static void Save(const std::vector<unsigned char>& pixels, const std::string& name) {
        const char* dir = std::getenv("WAVE_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        std::vector<unsigned char> topDown(pixels.size());
        const std::size_t row = kWidth * 4;
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(&pixels[y * row], row, &topDown[(kHeight - 1 - y) * row]);
        rendertest::writePng(std::string(dir) + "/" + name + ".png", kWidth, kHeight, topDown,
                             false);
    }
};

TEST_F(WaveShotTest, AWaveOfEachStageShowsEveryEnemyOnTheScreen) {
    struct Shot {
        int level;
        float at;  // level time of the picture
    };
    for (const Shot& shot : {Shot{2, 6.0f}, Shot{14, 25.0f}, Shot{26, 8.0f}, Shot{36, 4.5f}}) {
        SCOPED_TRACE(shot.level);
        srand48(shot.level);
        StartLevel(shot.level);
        play_->respawnProtected = false;
        play_->player->weaponsLocked = true;
        play_->playerShieldMode = 1;
        play_->shieldStartTime = play_->gameTime;
        play_->shieldDuration = 1.0e6f;
        while (play_->levelIntroActive || play_->GetLevelTime() < shot.at) {
            play_->numLives = 5;
            StepLogged(nullptr);
        }
        // Two drawn frames, so that what came last has its first draw behind it.
        Step(2);

        struct Box {
            int left, right, bottom, top;
        };
        std::vector<Enemy*> shown;
        std::vector<Box> boxes;
        for (auto* n = play_->liveEnemies.head; n; n = n->next) {
            Enemy* e = n->value;
            const float x = e->GetPositionX(), y = e->GetPositionY();
            const float w = e->GetSizeX(), h = e->GetSizeY();
            if (e->dead || x - w / 2 < 0 || x + w / 2 > 768 || y - h / 2 < 0 || y + h / 2 > 1024)
                continue;
            shown.push_back(e);
            boxes.push_back(
                {static_cast<int>((x - w / 2) * kScale), static_cast<int>((x + w / 2) * kScale),
                 static_cast<int>((y - h / 2) * kScale), static_cast<int>((y + h / 2) * kScale)});
        }
        ASSERT_GE(shown.size(), 3u) << "too few enemies on the screen for a wave";
        std::printf("level %d: %zu enemies on the screen\n", shot.level, shown.size());

        const std::vector<unsigned char> drawn = Grab();
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
        for (Enemy* e : shown) e->GetBaseSprite()->setOpacity(0);
        const std::vector<unsigned char> hidden = Grab();
        for (Enemy* e : shown) e->GetBaseSprite()->setOpacity(255);
        Save(drawn, "wave_level_" + std::to_string(shot.level));

        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Box& b = boxes[i];
            int changed = 0;
            for (int y = std::max(b.bottom, 0); y < std::min(b.top, kHeight); ++y) {
                for (int x = std::max(b.left, 0); x < std::min(b.right, kWidth); ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
                    int diff = 0;
                    for (int k = 0; k < 3; ++k)
                        diff = std::max(diff, std::abs(drawn[at + k] - hidden[at + k]));
                    changed += diff > 24;
                }
            }
            const int area = (b.right - b.left) * (b.top - b.bottom);
            EXPECT_GT(changed, area / 6)
                << "kind " << shown[i]->type << " at " << shown[i]->GetPositionX() << ", "
                << shown[i]->GetPositionY() << " hardly drawn";
        }
    }
}

}  // namespace
}  // namespace playtest
