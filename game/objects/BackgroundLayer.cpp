#include "game/objects/BackgroundLayer.h"

#include <cstdio>

#include "platform/files/FileUtils.h"
#include "platform/sprites/Sprite.h"

bool BackgroundLayer::init() {
    if (!CommonLayer::init()) return false;
    float y = 0.0f;
    for (int tile = 1; tile <= 6; ++tile) {
        char name[32];
        std::snprintf(name, sizeof name, "stage1_bg%d.pvr", tile);
        if (!eng::FileUtils::getInstance()->isFileExist(name)) break;
        eng::Sprite* sprite = eng::Sprite::create(name);
        if (!sprite) break;
        sprite->setAnchorPoint(eng::Vec2(0.0f, 0.0f));
        sprite->setPosition(eng::Vec2(0.0f, y));
        addChild(sprite);
        y += sprite->getContentSize().height;
    }
    return true;
}

void BackgroundLayer::update(float dt) {
    CommonLayer::update(dt);
    ++updateCount;
}

void BackgroundLayer::OnShow() {
    CommonLayer::OnShow();
    ++showCount;
    scheduleUpdate();
}

void BackgroundLayer::OnHide() {
    CommonLayer::OnHide();
    ++hideCount;
}
