#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/kit/Share.h"
#include "platform/sprites/Sprite.h"

// The screenshot share. The capture, the scaled "share.png" and the request's text and image
// are filled by the share code; the least form shares the game's link.

void PlayLayer::SocialShare() {
    shareRequested = true;
    if (earnLifeButton) earnLifeButton->setVisible(false);
    if (shareButton) shareButton->setVisible(false);
}

void PlayLayer::StartShareCapture() { shareRequested = false; }

void PlayLayer::OnScreenCaptured(bool succeeded, const std::string& path) {
    (void)path;
    if (succeeded) Share();
}

void PlayLayer::Share() {
    GameManager* manager = GameManager::Singleton;
    if (!manager) return;
    manager->sharePending = true;
    eng::kit::ShareInfo info;
    info.link = manager->GetAppLinkToShare();
    eng::kit::Share::share(info);
}
