#include "framework/InGameUILayer.h"
#include "game/play/PlayLayer.h"
#include "platform/label/Label.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// The layer's nodes and the HUD refresh. The least form builds the nodes the play-state
// machine drives (story label, fire controls, results screen, earn-life and share buttons) and
// keeps the fire controls at fireControlsY; the full layout (life, adrenaline, rank and ammo
// icons, labels, menus, tutorial) and the HUD refresh are filled by the HUD code.

namespace {

eng::Sprite* AddSprite(eng::Node* parent, const char* file, int z) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) sprite = eng::Sprite::create();
    if (sprite && parent) parent->addChild(sprite, z);
    return sprite;
}

eng::Label* AddLabel(eng::Node* parent, const char* text, int z) {
    eng::Label* label = eng::Label::createWithBMFont("font.fnt", text);
    if (label && parent) parent->addChild(label, z);
    return label;
}

}  // namespace

bool PlayLayer::CreateHUD() {
    const eng::Size& win = eng::Director::getInstance().getWinSize();
    eng::Node* ui = inGameUILayer ? static_cast<eng::Node*>(inGameUILayer) : this;
    storyLabel = AddLabel(this, "", 3);
    if (storyLabel) {
        storyLabel->setVisible(false);
        storyLabel->setPosition(eng::Vec2(win.width * 0.5f, win.height * 0.5f));
    }
    altFireOffButton = AddSprite(this, "ctrl_nofire.png", 19);
    altFireButton = AddSprite(this, "ctrl_altfire.png", 19);
    specFireOffButton = AddSprite(this, "ctrl_nofire.png", 19);
    specFireButton = AddSprite(this, "ctrl_specfire.png", 19);
    for (eng::Sprite* control :
         {altFireOffButton, altFireButton, specFireOffButton, specFireButton})
        if (control) control->setAnchorPoint(eng::Vec2(0.5f, 0.0f));
    for (eng::Label*& label : resultsLabels) {
        label = AddLabel(this, "", 22);
        if (label) label->setVisible(false);
    }
    tapToSkipLabel = AddLabel(this, "TAP TO SKIP", 22);
    if (tapToSkipLabel) tapToSkipLabel->setVisible(false);
    shareButton = eng::Sprite::createWithSpriteFrameName("ui_share_icon.psd");
    earnLifeButton = eng::Sprite::createWithSpriteFrameName("ui_earn_life.psd");
    for (eng::Sprite* button : {shareButton, earnLifeButton}) {
        if (!button) continue;
        button->setVisible(false);
        ui->addChild(button, 22);
    }
    return true;
}

void PlayLayer::UpdateHUD() {
    const float w = eng::Director::getInstance().getWinSize().width;
    if (altFireOffButton) {
        const float x = w * 0.5f - 0.6f * altFireOffButton->getContentSize().width;
        for (eng::Sprite* control : {altFireOffButton, altFireButton})
            if (control) control->setPosition(eng::Vec2(x, fireControlsY));
    }
    if (specFireOffButton) {
        const float x = w * 0.5f + 0.6f * specFireOffButton->getContentSize().width;
        for (eng::Sprite* control : {specFireOffButton, specFireButton})
            if (control) control->setPosition(eng::Vec2(x, fireControlsY));
    }
}
