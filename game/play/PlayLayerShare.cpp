#include <cstdio>
#include <new>

#include "framework/AppConfig.h"
#include "framework/InGameUILayer.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/Capture.h"
#include "platform/gl/Image.h"
#include "platform/kit/Share.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "services/AdManager.h"

// The screenshot share of the results screen: the next drawn frame, with the logo printed on
// it and without the fire controls and the banner, is captured to "screenshot.png", shrunk to
// at most 1000 pixels high into "share.png" (RGB) in the writable folder and handed to the
// kit's share module with a text and the game's link. What the module answers goes to the
// game manager's share listener. The results screen never shows the share button, so only a
// set shareRequested starts this.

namespace {

constexpr int kShareHeight = 1000;  // pixels

GameManager* Manager() { return GameManager::Singleton; }

std::string SharePath() { return eng::FileUtils::getInstance()->getWritablePath() + "share.png"; }

}  // namespace

void PlayLayer::SocialShare() {
    shareRequested = true;
    if (earnLifeButton) earnLifeButton->setVisible(false);
    if (shareButton) shareButton->setVisible(false);
}

void PlayLayer::StartShareCapture() {
    shareRequested = false;
    for (eng::Sprite* control :
         {altFireOffButton, altFireButton, specFireOffButton, specFireButton})
        if (control) control->setVisible(false);
    if (shareLogo) shareLogo->removeFromParent();
    shareLogo = eng::Sprite::create("share_logo.png");
    // Without its picture an empty sprite still marks the capture (the HUD keeps the fire
    // controls hidden while it is there).
    if (!shareLogo) shareLogo = eng::Sprite::create();
    if (shareLogo) {
        const float bottom = Manager() ? Manager()->GetContentDeltaBottomY() : 0.0f;
        shareLogo->setPosition(
            eng::Vec2(eng::Director::getInstance().getWinSize().width / 2.0f,
                      shareLogo->getContentSize().height / 2.0f + bottom + 10.0f));
        eng::Node* ui = inGameUILayer ? static_cast<eng::Node*>(inGameUILayer) : this;
        ui->addChild(shareLogo, 29);
    }
    if (AppConfig::Instance()->getEnableBannerAds()) AdManager::Instance()->HideBannerAd();
    // The layer stays alive until the capture has reported.
    retain();
    eng::captureScreen(
        [this](bool succeeded, const std::string& path) {
            OnScreenCaptured(succeeded, path);
            release();
        },
        "screenshot.png");
}

void PlayLayer::OnScreenCaptured(bool succeeded, const std::string& path) {
    if (succeeded) {
        // A capture whose picture cannot be read back is a failed capture: nothing is shared.
        auto* image = new (std::nothrow) eng::Image();
        if (image && image->initWithImageFile(path)) {
            int width = image->getWidth(), height = image->getHeight();
            if (height > kShareHeight) {
                width = static_cast<int>(static_cast<double>(kShareHeight) / height * width);
                height = kShareHeight;
            }
            bool saved = false;
            if (eng::Image* resized = GameManagerBase::ResizeImage(image, width, height)) {
                saved = resized->saveToFile(SharePath(), true);
                resized->release();
            }
            // Nor is a picture that could not be written.
            if (saved)
                Share();
            else
                std::fprintf(stderr, "share: %s could not be written\n", SharePath().c_str());
        }
        if (image) image->release();
    }
    if (earnLifeButton && CanOfferEarnLife()) earnLifeButton->setVisible(true);
    if (shareLogo) {
        shareLogo->removeFromParent();
        shareLogo = nullptr;
    }
    AdManager* ads = AdManager::Instance();
    if (AppConfig::Instance()->getEnableBannerAds() && ads->IsBannerAdReady()) ads->ShowBannerAd();
}

void PlayLayer::Share() {
    GameManager* manager = Manager();
    if (!manager) return;
    manager->sharePending = true;
    eng::kit::ShareInfo info;
    info.title = "";
    info.image = SharePath();
    info.link = manager->GetAppLinkToShare();
    info.platform = eng::kit::SHARE_PLATFORM_SELECT;
    info.showDialog = true;
    char text[160];
    const int best = manager->getHighScore();
    if (score < best)
        std::snprintf(text, sizeof text, "Scored %d points in Nebula Lynx Unbound. My best is %d.",
                      score, best);
    else
        std::snprintf(text, sizeof text, "My new best score is %d in Nebula Lynx Unbound!", score);
    info.text = text;
    eng::kit::Share::share(info);
}
