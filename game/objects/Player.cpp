#include "game/objects/Player.h"

#include "framework/GameManagerBase.h"
#include "game/manager/GameManager.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// The least form of the ship: its sprites and collision rectangle, the engine effect, the
// fly-in climb (so the play layer's fly-in ends) and the sound hooks. Steering, banking,
// firing, the laser and the shields are filled by the ship code.

namespace {

eng::Sprite* RetainedFrameSprite(const char* frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = eng::Sprite::create();
    if (sprite) sprite->retain();
    return sprite;
}

void ReleaseSprite(eng::Sprite*& sprite) {
    if (sprite) sprite->release();
    sprite = nullptr;
}

}  // namespace

Player* Player::create() { return eng::createWithInit<Player>(); }

Player::~Player() {
    for (eng::Sprite*& sprite : laserSprites) ReleaseSprite(sprite);
    ReleaseSprite(shieldSprite);
    ReleaseSprite(riposteShieldSprite);
}

bool Player::init() {
    if (!GameObject::init()) return false;
    laserSoundId = GameManagerBase::kInvalidAudioId;
    trashWhenOffLeftEdge = false;
    eng::Sprite* ship = eng::Sprite::createWithSpriteFrameName("nl_01.psd");
    if (!ship) ship = eng::Sprite::create();
    if (!ship) return false;
    ship->setScale(0.95f);
    SetBaseSprite(ship);
    for (eng::Sprite*& sprite : laserSprites) {
        sprite = RetainedFrameSprite("nl_laser.psd");
        if (sprite) sprite->setColor(eng::Color3B(255, 0, 0));
    }
    shieldSprite = RetainedFrameSprite("nl_shield.psd");
    riposteShieldSprite = RetainedFrameSprite("nl_riposte_shield.psd");
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite) sprite->setScale(0.95f);
    weaponsLocked = false;
    laserActive = false;
    ammoUseTime = 0.0f;
    controlMode = 2;
    fireInterval = 0.25f;
    altFireInterval = 0.5f;
    SetupCollisionShapeRect(0.85f * GetSizeX(), 0.5f * GetSizeY(), 0);
    return true;
}

void Player::Setup(eng::Node* parent, int updatePriority) {
    GameObject::Setup(parent, updatePriority);
    PlayLayer* layer = GetPlayLayer();
    if ((!engineEffect || engineEffect->trashed) && layer)
        engineEffect = layer->CreateFXObjectWrapper(kinds::kFXEngine, 11);
    if (engineEffect) engineEffect->SetObjectSpaceRotation(0.0f);
    Reset();
    if (baseSprite) baseSprite->setVisible(false);
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite) sprite->setVisible(false);
    if (engineEffect) engineEffect->enabled = false;
    if (parent) {
        if (baseSprite) parent->addChild(baseSprite, 10);
        for (eng::Sprite* sprite : laserSprites)
            if (sprite) parent->addChild(sprite, 9);
        for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
            if (sprite) parent->addChild(sprite, 12);
    }
}

void Player::Cleanup() {
    for (eng::Sprite* sprite : laserSprites)
        if (sprite && sprite->getParent()) sprite->getParent()->removeChild(sprite, true);
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite && sprite->getParent()) sprite->getParent()->removeChild(sprite, true);
    if (engineEffect && !engineEffect->trashed) engineEffect->MoveToTrash();
    engineEffect = nullptr;
    GameObject::Cleanup();
}

void Player::Reset() {
    weaponsLocked = false;
    laserSoundPlaying = false;
    lastFireTime = lastAltFireTime = -9999.0f;
    velocity.set(kBaseSpeed, kBaseSpeed);
    for (eng::Sprite* sprite : laserSprites)
        if (sprite) sprite->setVisible(false);
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite) sprite->setVisible(false);
    bank = 0.0f;
    SetSpriteFrame(0);
    PlayLayer* layer = GetPlayLayer();
    if (layer && layer->respawnProtected) {
        if (engineEffect) engineEffect->enabled = false;
        if (baseSprite) baseSprite->setVisible(false);
    }
    SetPosition(eng::Director::getInstance().getWinSize().width / 2.0f, 64.0f, true);
}

void Player::Respawn() {
    Reset();
    controlMode = 2;
    if (engineEffect) engineEffect->enabled = true;
}

void Player::Introduce() {
    controlMode = 1;
    SetPosition(eng::Director::getInstance().getWinSize().width / 2.0f, -GetSizeY() / 2.0f, true);
}

void Player::StartPlayerControl() {
    weaponsLocked = false;
    controlMode = 2;
}

void Player::StartScriptedControl() {
    controlMode = 0;
    weaponsLocked = true;
    laserActive = false;
}

bool Player::Tick(float dt) {
    GameObject::Tick(dt);
    PlayLayer* layer = GetPlayLayer();
    if (!layer) return true;
    if (layer->respawnProtected || layer->playState < 2 || layer->playState > 4) {
        if (engineEffect) engineEffect->enabled = false;
        if (baseSprite) baseSprite->setVisible(false);
        return true;
    }
    if (baseSprite) baseSprite->setVisible(true);
    if (engineEffect) engineEffect->enabled = true;
    if (controlMode == 1) {
        GameManager* manager = GameManager::Singleton;
        const float bottom = manager ? manager->GetContentDeltaBottomY() : 0.0f;
        float y = GetPositionY() + velocity.y * 0.5f * dt;
        const float top = bottom + 100.0f + GetSizeY() / 2.0f;
        if (y > top) {
            layer->OnPlayerIntroduceEnd();
            y = top;
            controlMode = 0;
            weaponsLocked = true;
            laserActive = false;
        }
        SetPositionY(y, true);
    }
    UpdateEffectsPosition();
    return true;
}

void Player::SetSpriteFrame(int index) { frameIndex = index; }

void Player::OnBonusWeaponChange() { SetSpriteFrame(frameIndex); }

void Player::UpdateEffectsPosition() {
    if (engineEffect)
        engineEffect->SetPosition(GetPositionX(), GetPositionY() - 0.375f * GetSizeY(), true);
}

void Player::UpdateFXPosition() { UpdateEffectsPosition(); }

void Player::UpdatePositionToBounds() {}

void Player::PlayLaserGunSound() {}

void Player::StopLaserGunSound() {
    if (laserSoundId != GameManagerBase::kInvalidAudioId) {
        if (GameManagerBase* manager = GameManagerBase::Instance())
            manager->StopAudio(laserSoundId);
    }
    laserSoundId = GameManagerBase::kInvalidAudioId;
}

void Player::PlayExploSound() {}

void Player::PlayBonusWeaponExploSound() {}

void Player::PlaySpecFireSound() {}
