// The game launched to its menu with the cross-promotion switched on, drawn headless on two
// phone frame sizes: the menu's first showing puts the layer over the menu; the frame shows
// the menu darkened by the backdrop, the advertised game's picture, the close button and
// the play-now badge, each matching its generated image. The pictures go to the folder that
// EWGAD_SCREENSHOT_DIR names, when it is set, to be looked at.
#include <cstdlib>

#include "platform/gl/Capture.h"
#include "platform/gl/Image.h"
#include "platform/jni/JniHelper.h"
#include "services/EWGAdGames.h"
#include "services/EWGAdLayer.h"
#include "tests/menu/MenuTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace ewgtest {
namespace {

struct FrameSize {
    int width, height;
};

using Mean = std::array<double, 3>;

// An image's RGB mean over a box of its pixels (rows top-down, RGBA).
Mean ImageMean(const unsigned char* rgba, int width, float left, float top, float w, float h) {
    Mean sum{0, 0, 0};
    int n = 0;
    for (int y = static_cast<int>(top); y < static_cast<int>(top + h); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(left + w); ++x, ++n)
            for (int c = 0; c < 3; ++c)
                sum[c] += rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c];
    for (double& s : sum) s /= n > 0 ? n : 1;
    return sum;
}

class EWGAdScreenshotTest : public menutest::MenuTest,
                            public ::testing::WithParamInterface<FrameSize> {
  protected:
    // The drawn frame, bottom-up rows of RGBA.
    std::vector<unsigned char> Grab() {
        Step();
        return eng::readPixels(0, 0, frame_.width, frame_.height);
    }
    float Scale() const { return frame_.width / 768.0f; }  // pixels per design point
    // The frame's RGB mean over a box of design points centred on (x, y), y up.
    Mean FrameMean(const std::vector<unsigned char>& pixels, float x, float y, float size) const {
        const float s = Scale();
        Mean sum{0, 0, 0};
        int n = 0;
        for (int py = static_cast<int>((y - size / 2) * s);
             py < static_cast<int>((y + size / 2) * s); ++py)
            for (int px = static_cast<int>((x - size / 2) * s);
                 px < static_cast<int>((x + size / 2) * s); ++px, ++n)
                for (int c = 0; c < 3; ++c)
                    sum[c] += pixels[(static_cast<std::size_t>(py) * frame_.width + px) * 4 + c];
        for (double& v : sum) v /= n > 0 ? n : 1;
        return sum;
    }
    // The mean of `image` (drawn by `sprite`) under the same box of design points.
    static Mean SpriteImageMean(const eng::Image& image, const eng::Sprite* sprite, float x,
                                float y, float size) {
        const float scale = sprite->getScale();
        const float left = sprite->getPositionX() - image.getWidth() * scale * 0.5f;
        const float top = sprite->getPositionY() + image.getHeight() * scale * 0.5f;
        return ImageMean(image.getData(), image.getWidth(), (x - size / 2 - left) / scale,
                         (top - (y + size / 2)) / scale, size / scale, size / scale);
    }
    static void ExpectNear(const Mean& a, const Mean& b, double tolerance,
                           const std::string& what) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a[c], b[c], tolerance) << what << " channel " << c;
    }
    void Save(const std::vector<unsigned char>& pixels, const std::string& name) const {
        const char* dir = std::getenv("EWGAD_SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        std::vector<unsigned char> topDown(pixels.size());
        const std::size_t row = static_cast<std::size_t>(frame_.width) * 4;
        for (int y = 0; y < frame_.height; ++y)
            std::copy_n(&pixels[y * row], row, &topDown[(frame_.height - 1 - y) * row]);
        rendertest::writePng(std::string(dir) + "/" + name + "_" + std::to_string(frame_.width) +
                                 "x" + std::to_string(frame_.height) + ".png",
                             frame_.width, frame_.height, topDown, false);
    }
    static eng::Image* Load(const std::string& file) {
        auto* image = new eng::Image();
        if (!image->initWithImageFile(eng::FileUtils::getInstance()->fullPathForFilename(file))) {
            ADD_FAILURE() << file << ": " << image->getError();
            delete image;
            return nullptr;
        }
        return image;
    }

    FrameSize frame_{};
};

TEST_P(EWGAdScreenshotTest, TheMenuShowsAnotherGameOverItself) {
    frame_ = GetParam();
    beforeInit_ = [] {
        // The utilities double answers as it does by default: a Google Play package name.
        eng::JniHelper::callStaticVoidMethod("eng/test/Recorder", "clearAnswers", "()V");
        AppConfig::Instance()->setEnableEWGAds(true);
    };
    Launch(eng::Application::Platform::OS_ANDROID, static_cast<float>(frame_.width),
           static_cast<float>(frame_.height));
    if (IsSkipped() || HasFatalFailure()) return;
    Settle();
    EWGAdLayer* layer = manager_->crossPromotionLayer;
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getParent(), manager_->menuScene);  // the menu's first showing
    ASSERT_TRUE(layer->isVisible());
    const int id = layer->currentGameId;
    ASSERT_NE(EWGAdGames::PictureFor(id), nullptr);
    EXPECT_EQ(layer->getContentSize(), eng::Director::getInstance().getWinSize());

    // The frame with the layer and the same frame without it, nothing moving in between.
    eng::Director::getInstance().pause();
    const std::vector<unsigned char> with = Grab();
    ASSERT_EQ(with.size(), static_cast<std::size_t>(frame_.width * frame_.height * 4));
    Save(with, "ewgad");
    manager_->HideEWGAd();
    const std::vector<unsigned char> without = Grab();
    Save(without, "menu");

    // Outside the picture the menu shows through, darkened: 178 of 255 black over it.
    const float winHeight = eng::Director::getInstance().getWinSize().height;
    const float keep = (255.0f - 178.0f) / 255.0f;
    int samples = 0;
    for (float y = 20.0f; y < winHeight - 20.0f; y += 97.0f) {
        for (float x = 20.0f; x < 760.0f; x += 83.0f) {
            const eng::Rect picture = layer->adPicture->getBoundingBox();
            const eng::Rect close = layer->closeButton->getBoundingBox();
            if (picture.intersectsRect(eng::Rect(x - 12, y - 12, 24, 24)) ||
                close.intersectsRect(eng::Rect(x - 12, y - 12, 24, 24)))
                continue;
            const Mean dark = FrameMean(with, x, y, 8.0f);
            Mean expected = FrameMean(without, x, y, 8.0f);
            for (double& c : expected) c *= keep;
            ExpectNear(dark, expected, 2.5,
                       "backdrop at " + std::to_string(x) + "," + std::to_string(y));
            ++samples;
        }
    }
    EXPECT_GT(samples, 40);

    // The picture, the close button and the badge as their images show them.
    std::unique_ptr<eng::Image> poster(Load(EWGAdGames::PictureFor(id)));
    std::unique_ptr<eng::Image> closeImage(Load("ad_close.png"));
    std::unique_ptr<eng::Image> badgeImage(Load("ewgad_playnow.png"));
    ASSERT_TRUE(poster && closeImage && badgeImage);
    const eng::Vec2 centre = layer->adPicture->getPosition();
    const eng::Vec2 places[] = {{0, 0}, {-120, 150}, {120, 150}, {-120, -60}, {60, 60}};
    for (const eng::Vec2& d : places) {
        const eng::Vec2 p = centre + d;
        // Away from the badge, which covers the picture's bottom-right corner.
        ExpectNear(FrameMean(with, p.x, p.y, 40.0f),
                   SpriteImageMean(*poster, layer->adPicture, p.x, p.y, 40.0f), 4.0,
                   "picture at " + std::to_string(d.x) + "," + std::to_string(d.y));
    }
    const eng::Vec2 close = layer->closeButton->getPosition();
    ExpectNear(FrameMean(with, close.x, close.y, 16.0f),
               SpriteImageMean(*closeImage, layer->closeButton, close.x, close.y, 16.0f), 10.0,
               "close button");  // a sharp glyph, shrunk on the smaller frame
    const eng::Vec2 badge = layer->playNowButton->getPosition();
    ExpectNear(FrameMean(with, badge.x, badge.y, 40.0f),
               SpriteImageMean(*badgeImage, layer->playNowButton, badge.x, badge.y, 40.0f), 6.0,
               "play-now badge");
    eng::Director::getInstance().resume();
}

INSTANTIATE_TEST_SUITE_P(Phones, EWGAdScreenshotTest,
                         ::testing::Values(FrameSize{768, 1024}, FrameSize{640, 960}),
                         [](const ::testing::TestParamInfo<FrameSize>& info) {
                             return "Frame" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace ewgtest
