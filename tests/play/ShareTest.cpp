// The screenshot share of the results screen: the next drawn frame captured with the logo on
// it, shrunk into "share.png" and handed to the kit's share module, whose answer the kit's
// driver reports; the texts by score and best score; what a failed capture leaves.
#include <string>
#include <vector>

#include "framework/AppConfig.h"
#include "framework/InGameUILayer.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/Capture.h"
#include "platform/kit/AdMob.h"
#include "platform/kit/Share.h"
#include "tests/play/HudTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace playtest {
namespace {

namespace kit = eng::kit;

class ShareTest : public HudTest {
  protected:
    void TearDown() override {
        // A capture still owed reports now, while the game it belongs to is there.
        if (view_) view_->swapBuffers();
        AdManager::Instance()->Reset();
        kit::AdMob::reset();
        HudTest::TearDown();
    }

    // The results screen of a game, with video and banner ads of AdMob on and ready.
    void StartResults() {
        kit::AdMob::reset();
        AdManager::Instance()->Reset();
        Launch(Platform::OS_ANDROID, 384.0f, 512.0f, false, [] {
            AppConfig* config = AppConfig::Instance();
            config->setEnableVideoAds(true);
            config->setEnableBannerAds(true);
            config->setVideoAdProviders("AdMob");
            config->setBannerAdProviders("AdMob");
        });
        if (IsSkipped() || HasFatalFailure()) return;
        eng::MainThreadQueue::instance().bindToCurrentThread();
        eng::FileUtils::getInstance()->setWritablePath(dir_.path());
        kit::AdMob::setAvailable("VideoAd", true);
        StartPlaying();
        if (HasFatalFailure()) return;
        play_->levelDirectorOff = true;
        play_->GameOver();
        ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStateResults; }, 400), 0);
        ASSERT_TRUE(play_->earnLifeButton->isVisible());
        kit::CallLog::clear();
    }
    std::vector<std::string> Calls(const std::string& prefix) {
        std::vector<std::string> calls = kit::CallLog::entriesFor(prefix);
        return calls;
    }
    std::vector<unsigned char> pixels_;  // bottom-up rows of a drawn frame

    int LogosOnTheUiLayer() const {
        int n = 0;
        for (eng::Node* child : play_->inGameUILayer->getChildren())
            n += child->getLocalZOrder() == 29;
        return n;
    }
};

TEST_F(ShareTest, TheNextFrameIsCapturedWithTheLogoAndShared) {
    StartResults();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("BannerAd", true);
    manager_->setHighScore(50000);
    play_->score = 12000;
    // What the bottom rows hold without the logo: the stage's background.
    Step();
    auto bluish = [](const std::vector<unsigned char>& bottomUp) {
        int n = 0;
        for (int y = 6; y < 15; ++y)
            for (int x = 100; x < 284; ++x) {
                const unsigned char* p = &bottomUp[(static_cast<std::size_t>(y) * 384 + x) * 4];
                n += p[2] > 60 && p[2] > p[0] + 30;
            }
        return n;
    };
    const int background = bluish(eng::readPixels(0, 0, 384, 512));
    play_->SocialShare();
    EXPECT_FALSE(play_->earnLifeButton->isVisible());
    // The frame with the logo is drawn, then read back after its swap.
    Step();
    ASSERT_NE(play_->shareLogo, nullptr);
    EXPECT_EQ(LogosOnTheUiLayer(), 1);
    EXPECT_FALSE(play_->shareRequested);
    EXPECT_FLOAT_EQ(play_->shareLogo->getPositionX(), 384.0f);
    EXPECT_FLOAT_EQ(play_->shareLogo->getPositionY(), 48.0f + 10.0f);
    view_->swapBuffers();

    // Shared: the text, the picture, the link, the player picks the network.
    ASSERT_EQ(Calls("Share.share").size(), 1u);
    const kit::ShareInfo info = kit::Share::lastRequest();
    EXPECT_EQ(info.text, "Scored 12000 points in Nebula Lynx Unbound. My best is 50000.");
    EXPECT_EQ(info.title, "");
    EXPECT_EQ(info.image, dir_.file("share.png"));
    EXPECT_EQ(info.link, manager_->GetAppLinkToShare());
    EXPECT_EQ(info.platform, kit::SHARE_PLATFORM_SELECT);
    EXPECT_TRUE(info.showDialog);
    EXPECT_TRUE(manager_->sharePending);
    // The logo is gone again, the earn-life button and the banner are back.
    EXPECT_EQ(play_->shareLogo, nullptr);
    EXPECT_EQ(LogosOnTheUiLayer(), 0);
    EXPECT_TRUE(play_->earnLifeButton->isVisible());
    EXPECT_EQ(Calls("AdMob.show(BannerAd)").size(), 1u);

    // The picture: the frame's pixels (384 x 512, under 1000 high), with the logo just above
    // the bottom edge.
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(rendertest::readPng(dir_.file("share.png"), w, h, rgba));
    EXPECT_EQ(w, 384);
    EXPECT_EQ(h, 512);
    auto plateIn = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 100; x < 284; ++x) {
                const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                n += p[2] > 60 && p[2] > p[0] + 30;  // the logo's blue plate
            }
        return n;
    };
    // Its lowest rows, below where the earn-life button comes back.
    EXPECT_GT(plateIn(h - 15, h - 6), 500);
    // The frames after it are drawn without the logo.
    Step();
    pixels_ = eng::readPixels(0, 0, 384, 512);
    EXPECT_LT(bluish(pixels_), background + 50);

    // The kit's driver reports the share done: the game manager passes it on once.
    kit::ShareResponse done;
    done.state = 3;
    kit::Share::fire([done](kit::ShareListener& l) { l.onShareState(done); });
    EXPECT_FALSE(manager_->sharePending);
}

TEST_F(ShareTest, TheTextTellsANewBest) {
    StartResults();
    if (HasFatalFailure() || IsSkipped()) return;
    manager_->setHighScore(50000);
    play_->score = 50000;
    play_->Share();
    EXPECT_EQ(kit::Share::lastRequest().text, "My new best score is 50000 in Nebula Lynx Unbound!");
}

TEST_F(ShareTest, CapturesAreShrunkToAThousandPixelsHigh) {
    StartResults();
    if (HasFatalFailure() || IsSkipped()) return;
    struct Case {
        int w, h, sharedW, sharedH;
    };
    for (const Case& c : {Case{1080, 1920, 562, 1000}, Case{768, 1024, 750, 1000},
                          Case{600, 900, 600, 900}, Case{640, 1000, 640, 1000}}) {
        const std::string capture = dir_.file("capture.png");
        std::vector<unsigned char> pixels(static_cast<std::size_t>(c.w) * c.h * 4, 200);
        ASSERT_TRUE(rendertest::writePng(capture, c.w, c.h, pixels, false));
        kit::CallLog::clear();
        play_->OnScreenCaptured(true, capture);
        int w = 0, h = 0;
        std::vector<unsigned char> rgba;
        ASSERT_TRUE(rendertest::readPng(dir_.file("share.png"), w, h, rgba));
        EXPECT_EQ(w, c.sharedW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.sharedH) << c.w << "x" << c.h;
        EXPECT_EQ(Calls("Share.share").size(), 1u);
    }
}

// Once the game's life has been earned, a share brings the earn-life button back no more; the
// share button is not shown again in any case.
TEST_F(ShareTest, AfterAnEarnedLifeTheButtonStaysHidden) {
    StartResults();
    if (HasFatalFailure() || IsSkipped()) return;
    struct Case {
        bool used, earnLifeBack;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        manager_->setEarnLifeAlreadyUsed(c.used);
        play_->SocialShare();
        StepFast();
        ASSERT_NE(play_->shareLogo, nullptr);
        play_->OnScreenCaptured(false, "");
        EXPECT_EQ(play_->earnLifeButton->isVisible(), c.earnLifeBack) << c.used;
        EXPECT_FALSE(play_->shareButton->isVisible()) << c.used;
    }
}

// A capture that failed, or whose picture cannot be read back, shares nothing; the logo, the
// earn-life button and the banner come back as after a share.
TEST_F(ShareTest, AFailedCaptureSharesNothingAndRestoresTheScreen) {
    StartResults();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("BannerAd", true);
    const std::string garbage = dir_.write("garbage.png", "not a picture");
    struct Case {
        const char* name;
        bool ok;
        std::string path;
    };
    for (const Case& c : {Case{"failed", false, ""}, Case{"missing", true, dir_.file("none.png")},
                          Case{"unreadable", true, garbage}}) {
        play_->SocialShare();
        StepFast();  // the capture step: logo on, banner off
        ASSERT_NE(play_->shareLogo, nullptr);
        kit::CallLog::clear();
        play_->OnScreenCaptured(c.ok, c.path);
        EXPECT_TRUE(Calls("Share.share").empty()) << c.name;
        EXPECT_FALSE(manager_->sharePending) << c.name;
        EXPECT_EQ(play_->shareLogo, nullptr) << c.name;
        EXPECT_EQ(LogosOnTheUiLayer(), 0) << c.name;
        EXPECT_TRUE(play_->earnLifeButton->isVisible()) << c.name;
        EXPECT_EQ(Calls("AdMob.show(BannerAd)").size(), 1u) << c.name;
    }
    // The captures the steps asked for are still owed: they report at the next swap.
    EXPECT_EQ(eng::pendingScreenCaptures(), 3u);
}

}  // namespace
}  // namespace playtest
