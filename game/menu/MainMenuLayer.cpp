#include "game/menu/MainMenuLayer.h"

#include "game/manager/GameManager.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"

namespace {

// A sprite of a cached frame, or null when the frame is not cached.
eng::Sprite* FrameSprite(const char* name) {
    if (!eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return nullptr;
    return eng::Sprite::createWithSpriteFrameName(name);
}

}  // namespace

bool MainMenuLayer::init() {
    if (!MenuLayer::init()) return false;
    const eng::Size win = eng::Director::getInstance().getWinSize();
    title = FrameSprite("menu_mainimage.psd");
    if (title) {
        title->setPosition(eng::Vec2(win.width / 2.0f, win.height * 0.68f));
        addChild(title, 1);
    }
    playButton = FrameSprite("btn_play.psd");
    if (playButton) {
        playButton->setPosition(eng::Vec2(win.width / 2.0f, win.height * 0.34f));
        playButton->setTag(kTagPlay);
        addChild(playButton, 1);
    }
    return true;
}

void MainMenuLayer::OnShow() {
    MenuLayer::OnShow();
    registerTouchEventListener();
    registerKeyboardEventListener();
    scheduleUpdate();
    GameManager::Instance()->PlayMenuMusic();
}

void MainMenuLayer::OnHide() {
    MenuLayer::OnHide();
    GameManager::Instance()->StopMusic();
}

void MainMenuLayer::MenuCallback(eng::Ref* sender) {
    if (sender == playButton) ++playPressed;
}
