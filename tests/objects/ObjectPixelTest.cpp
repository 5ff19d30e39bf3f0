// The ship and the boss of each of the four stages drawn headless in a running game: each
// shows inside the box where it was placed, in the colours of its own frame on the generated
// sheet, and nothing of them shows anywhere else. What each object draws is told apart from
// the rest of the scene by drawing the same frame again with the objects made transparent.
// The pictures go to the folder OBJECT_SCREENSHOT_DIR names, when it is set.
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/gl/Capture.h"
#include "platform/gl/Image.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "tests/objects/FieldTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace objtest {
namespace {

constexpr int kWidth = 384, kHeight = 512;  // the test's frame: half the design size
constexpr float kScale = kWidth / 768.0f;

struct Placed {
    const char* what;
    GameObject* object;
    const char* frame;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a frame's solid pixels on its sheet.
Rgb FrameColour(const char* name) {
    Rgb mean;
    eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return mean;
    eng::Image* image = new eng::Image();
    if (image->initWithImageFile(frame->getTextureFilename())) {
        const eng::Rect rect = frame->getRect();
        double n = 0;
        for (int y = 0; y < static_cast<int>(rect.size.height); ++y) {
            for (int x = 0; x < static_cast<int>(rect.size.width); ++x) {
                const unsigned char* p =
                    image->getData() + ((static_cast<int>(rect.origin.y) + y) * image->getWidth() +
                                        static_cast<int>(rect.origin.x) + x) *
                                           4;
                if (p[3] < 250) continue;
                mean.r += p[0];
                mean.g += p[1];
                mean.b += p[2];
                n += 1;
            }
        }
        if (n > 0) mean = {mean.r / n, mean.g / n, mean.b / n};
    }
    image->release();
    return mean;
}

class ObjectPixelTest : public FieldTest {
  protected:
    std::vector<unsigned char> Grab() {
        // A frame of no time: nothing moves between the two pictures.
        eng::Director::getInstance().mainLoop(0.0f);
        return eng::readPixels(0, 0, kWidth, kHeight);
    }
    static void Save(const std::vector<unsigned char>& pixels, const std::string& name) {
        const char* dir = std::getenv("OBJECT_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        std::vector<unsigned char> topDown(pixels.size());
        const std::size_t row = kWidth * 4;
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(&pixels[y * row], row, &topDown[(kHeight - 1 - y) * row]);
        rendertest::writePng(std::string(dir) + "/" + name + ".png", kWidth, kHeight, topDown,
                             false);
    }
};

TEST_F(ObjectPixelTest, TheShipAndEachStagesBossShowWhereTheyArePlaced) {
    StartField();
    if (HasFatalFailure()) return;
    ship_->weaponsLocked = true;
    play_->playerHasBonusWeapon = -1;
    ship_->OnBonusWeaponChange();
    ship_->SetPosition(384.0f, 150.0f, true);
    std::vector<Placed> placed = {{"ship", ship_, "nl_01.psd"}};
    const struct {
        int kind;
        float x, y;
        const char* frame;
    } bosses[] = {{22, 200.0f, 850.0f, "boss1.psd"},
                  {23, 575.0f, 850.0f, "boss2.psd"},
                  {24, 200.0f, 470.0f, "boss3.psd"},
                  {25, 575.0f, 470.0f, "boss4.psd"}};
    for (const auto& b : bosses) {
        Enemy* boss = play_->CreateEnemy(b.kind, 0);
        ASSERT_NE(boss, nullptr);
        boss->setMoveSpeed(0.0f, 0.0f, false);
        boss->SetPosition(b.x, b.y, true);
        placed.push_back({b.frame, boss, b.frame});
    }
    Step(2);
    for (const Placed& p : placed) ASSERT_TRUE(p.object->GetBaseSprite()->isVisible()) << p.what;

    const std::vector<unsigned char> shown = Grab();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth * kHeight * 4));
    for (const Placed& p : placed) p.object->GetBaseSprite()->setOpacity(0);
    const std::vector<unsigned char> hidden = Grab();
    ASSERT_EQ(hidden.size(), shown.size());
    Save(shown, "objects_shown");
    Save(hidden, "objects_hidden");

    // Each object's box in frame pixels (y up), from where it was placed and its size.
    struct Box {
        int left, right, bottom, top;
    };
    std::vector<Box> boxes;
    for (const Placed& p : placed) {
        const float x = p.object->GetPositionX(), y = p.object->GetPositionY();
        const float w = p.object->GetSizeX(), h = p.object->GetSizeY();
        boxes.push_back({static_cast<int>((x - w / 2) * kScale) - 1,
                         static_cast<int>((x + w / 2) * kScale) + 1,
                         static_cast<int>((y - h / 2) * kScale) - 1,
                         static_cast<int>((y + h / 2) * kScale) + 1});
    }
    std::vector<int> inside(placed.size(), 0);
    std::vector<Rgb> colour(placed.size());
    int outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
            int diff = 0;
            for (int k = 0; k < 3; ++k)
                diff = std::max(diff, std::abs(shown[at + k] - hidden[at + k]));
            if (diff <= 24) continue;
            bool any = false;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const Box& b = boxes[i];
                if (x < b.left || x > b.right || y < b.bottom || y > b.top) continue;
                any = true;
                ++inside[i];
                colour[i].r += shown[at];
                colour[i].g += shown[at + 1];
                colour[i].b += shown[at + 2];
            }
            outside += !any;
        }
    }
    EXPECT_LE(outside, 20) << "pixels changed outside every object's box";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Box& b = boxes[i];
        const int area = (b.right - b.left) * (b.top - b.bottom);
        EXPECT_GT(inside[i], area / 4) << placed[i].what << ": too little drawn in its box";
        if (inside[i] == 0) continue;
        const Rgb expected = FrameColour(placed[i].frame);
        const Rgb got{colour[i].r / inside[i], colour[i].g / inside[i], colour[i].b / inside[i]};
        EXPECT_NEAR(got.r, expected.r, 40.0) << placed[i].what;
        EXPECT_NEAR(got.g, expected.g, 40.0) << placed[i].what;
        EXPECT_NEAR(got.b, expected.b, 40.0) << placed[i].what;
    }
}

}  // namespace
}  // namespace objtest
