#include "game/play/PlayLayer.h"

#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "game/manager/GameManager.h"
#include "platform/kit/Share.h"

bool PlayLayer::init() {
    if (!GameLayer::init()) return false;
    AppConfig::Instance()->setAdParentNode(this);
    return true;
}

void PlayLayer::OnShow() {
    GameLayer::OnShow();
    registerTouchEventListener();
    scheduleUpdate();
}

void PlayLayer::MoveToTrash(GameObject* object) {
    if (object) ++trashedCount;
}

void PlayLayer::OnAchievementUnlocked(const char* name) {
    unlockedAchievements.push_back(name ? name : "");
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio("achievement_unlocked", false, 1.0f, false);
}

void PlayLayer::Share() {
    GameManager* manager = GameManager::Instance();
    manager->sharePending = true;
    eng::kit::ShareInfo info;
    info.link = manager->GetAppLinkToShare();
    eng::kit::Share::share(info);
}
