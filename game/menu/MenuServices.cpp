#include "game/menu/MenuServices.h"

#include "game/manager/GameManager.h"
#include "platform/gl/GLView.h"
#include "platform/scene/Director.h"
#include "services/AdManager.h"

namespace menuservices {

void UpdateAds(float) {}
bool IsBannerAdReady() { return false; }
void ShowBannerAd() {}
void HideBannerAd() {}

void ShowLeaderboards() {}
void ShowAchievements() {}

void OpenTwitterPage() {}
void OpenFacebookPage() {}
void OpenDeveloperStorePage() {}
void OpenHomePage() {}

void QuitApplication() {
    GameManager::Instance()->QuitApplication();
    // The phone's side ends the app; a desktop window is closed here.
    if (GameManagerBase::IsDesktopOS())
        if (eng::GLView* view = eng::Director::getInstance().getOpenGLView()) view->requestClose();
}

}  // namespace menuservices
