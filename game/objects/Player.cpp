/*
 * Turns the play layer's control flags into the ship's movement and shots. Each Tick checks the
 * layer's state, moves and banks the ship, lets UpdateWeapons spend flags and ammunition, and then
 * places the engine effect, beams and shields at the new position. controlMode picks the path: 1
 * is the climb, 2 obeys the player, and 0 drops the steering. Weapon choice, ammunition and wings
 * live in the play layer, while timers and laser state live here. The laser and shield sprites are
 * made in init and kept until the destructor; Setup attaches them and Cleanup detaches them.
 */
#include "game/objects/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/GameManagerBase.h"
#include "game/manager/GameManager.h"
#include "game/objects/Bullet.h"
#include "game/objects/FXObjectWrapper.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"

// The ship: shown while the play layer is in play states 2-4 and not waiting to respawn it;
// the fly-in climb, steering with banking frames, the primary volley on its own every
// 0.25 s, the alternate weapons (homing missile, electro line, fireball; the laser gun is
// switched by the play layer's touch handling and drawn here), the special weapons, the
// shield sprites and the engine flame. Points, seconds, points per second.

namespace {

constexpr float kBankSpeed = 50.0f;  // banking steps per second
// At 50 steps per second, full bank is reached from level in 0.08 s.
constexpr float kMaxBank = 4.0f;
constexpr float kLaserAmmoSeconds = 1.5f;  // seconds of laser fire per unit of ammunition
constexpr float kFireballsPerAmmo = 2.0f;
constexpr float kMissileSpeed = 864.00006f;  // the special sweeps' missiles, sideways
constexpr int kMessageNoAltWeapon = 17;      // "NO ALTERNATE WEAPON"
constexpr int kMessageNoSpecWeapon = 18;     // "NO SPECIAL WEAPON"

// Wing states (the play layer's playerHasBonusWeapon).
constexpr int kBothWings = 0;
constexpr int kLeftWing = 1;
constexpr int kRightWing = 2;
// The states are plain values and not bits: both wings is 0, so a bit test would fail. Any value
// other than 0, 1 and 2, such as the -1 used when there is no layer, means no wings.
bool HasLeftWing(int wings) { return wings == kBothWings || wings == kLeftWing; }
bool HasRightWing(int wings) { return wings == kBothWings || wings == kRightWing; }

// A missing frame yields an empty sprite in place of null. The caller owns one reference and gives
// it back through ReleaseSprite.
eng::Sprite* RetainedFrameSprite(const char* frame) {
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) sprite = eng::Sprite::create();
    if (sprite) sprite->retain();
    return sprite;
}

// Takes the pointer by reference so that it can be cleared, which makes a second call do nothing.
void ReleaseSprite(eng::Sprite*& sprite) {
    if (sprite) sprite->release();
    sprite = nullptr;
}

void RemoveFromParent(eng::Sprite* sprite) {
    if (sprite && sprite->getParent()) sprite->getParent()->removeChild(sprite, true);
}

void PlayEffectSound(const char* name) {
    if (GameManagerBase* manager = GameManagerBase::Instance())
        manager->PlayAudio(name, false, 1.0f, false);
}

float ContentBottom() {
    return GameManager::Singleton ? GameManager::Singleton->GetContentDeltaBottomY() : 0.0f;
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
    // The collision box is smaller than the ship: a size of 100 by 80 gives 85 by 40.
    SetupCollisionShapeRect(0.85f * GetSizeX(), 0.5f * GetSizeY(), 0);
    return true;
}

void Player::AcquireEngineEffect() {
    // The effect goes back to its pool whenever the play layer ends every effect (a level
    // restart keeps the ship), so the ship takes a fresh one instead of steering a wrapper
    // that another owner may get next.
    if (engineEffect && engineEffect->trashed) engineEffect = nullptr;
    // A live effect is kept, so Setup, Respawn and Tick can all call this without making a second
    // one. Without a play layer the pointer stays null, and the users of it check for that.
    if (engineEffect) return;
    if (PlayLayer* layer = GetPlayLayer())
        engineEffect = layer->CreateFXObjectWrapper(kinds::kFXEngine, 11);
}

void Player::Setup(eng::Node* parent, int updatePriority) {
    GameObject::Setup(parent, updatePriority);
    AcquireEngineEffect();
    if (engineEffect) engineEffect->SetObjectSpaceRotation(0.0f);
    Reset();
    // Everything starts hidden; Tick shows the ship once the play layer's state allows it.
    if (baseSprite) baseSprite->setVisible(false);
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite) sprite->setVisible(false);
    if (engineEffect) engineEffect->enabled = false;
    if (parent) {
        // The beams at 9 draw under the ship at 10, and the shields at 12 draw over it.
        if (baseSprite) parent->addChild(baseSprite, 10);
        for (eng::Sprite* sprite : laserSprites)
            if (sprite) parent->addChild(sprite, 9);
        for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
            if (sprite) parent->addChild(sprite, 12);
    }
}

void Player::Cleanup() {
    // Each sprite from its own parent: the first game's clean-up comes before any Setup.
    for (eng::Sprite* sprite : laserSprites) RemoveFromParent(sprite);
    RemoveFromParent(shieldSprite);
    RemoveFromParent(riposteShieldSprite);
    // A wrapper already in the trash is not sent there again. The pointer is dropped either way,
    // so the next AcquireEngineEffect asks for a new one.
    if (engineEffect && !engineEffect->trashed) engineEffect->MoveToTrash();
    engineEffect = nullptr;
    GameObject::Cleanup();
}

void Player::Reset() {
    weaponsLocked = false;
    laserSoundPlaying = false;
    // Far enough in the past that the first shot passes the interval tests at once, even at game
    // time 0.
    lastFireTime = lastAltFireTime = -9999.0f;
    lastHitEffectTime = -9999.0f;
    velocity.set(kBaseSpeed, kBaseSpeed);
    for (eng::Sprite* sprite : laserSprites)
        if (sprite) sprite->setVisible(false);
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite) sprite->setVisible(false);
    // Has to precede SetSpriteFrame, which reads the sign of bank to decide on mirroring.
    bank = 0.0f;
    SetSpriteFrame(0);
    if (engineEffect && engineEffect->trashed) engineEffect = nullptr;
    PlayLayer* layer = GetPlayLayer();
    if (layer && layer->respawnProtected) {
        if (engineEffect) engineEffect->enabled = false;
        if (baseSprite) baseSprite->setVisible(false);
    }
    SetPosition(eng::Director::getInstance().getWinSize().width / 2.0f, 64.0f, true);
}

// Reset drops a trashed engine effect without replacing it, so the new one is acquired after it.
void Player::Respawn() {
    Reset();
    controlMode = 2;
    AcquireEngineEffect();
    if (engineEffect) engineEffect->enabled = true;
}

void Player::Introduce() {
    controlMode = 1;
    // Half a ship height below the window's bottom edge, from where Tick climbs. Mode 1 returns
    // from Tick before the weapons are reached, so nothing fires on the way up.
    SetPosition(eng::Director::getInstance().getWinSize().width / 2.0f, -GetSizeY() / 2.0f, true);
}

void Player::StartPlayerControl() {
    weaponsLocked = false;
    controlMode = 2;
}

void Player::StartScriptedControl() {
    controlMode = 0;
    weaponsLocked = true;
    // When the laser gun is still the chosen weapon, Tick sees this change and stops the looping
    // sound.
    laserActive = false;
}

bool Player::Tick(float dt) {
    GameObject::Tick(dt);
    // Beams and shields are hidden first and shown again further down if still wanted, so each
    // early return leaves the beams off.
    for (eng::Sprite* sprite : laserSprites)
        if (sprite) sprite->setVisible(false);
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite) sprite->setVisible(false);
    PlayLayer* layer = GetPlayLayer();
    if (!layer) return true;
    if (engineEffect && engineEffect->trashed) engineEffect = nullptr;

    // Hidden while the play layer waits to respawn the ship, and outside the fly-in, play
    // and game-over states.
    if (layer->respawnProtected || layer->playState < PlayLayer::kStateFlyIn ||
        layer->playState > PlayLayer::kStateGameOver) {
        if (engineEffect) engineEffect->enabled = false;
        if (baseSprite) baseSprite->setVisible(false);
        return true;
    }

    // Any mode other than 1 and 2 shows no shield.
    eng::Sprite* shield = layer->playerShieldMode == 1   ? shieldSprite
                          : layer->playerShieldMode == 2 ? riposteShieldSprite
                                                         : nullptr;
    if (shield) {
        shield->setVisible(true);
        shield->setOpacity(static_cast<uint8_t>(layer->shieldAlpha * 255.0f));
    }
    if (baseSprite) baseSprite->setVisible(true);
    AcquireEngineEffect();
    if (engineEffect) engineEffect->enabled = true;

    const float w = GetSizeX();
    const float h = GetSizeY();
    if (controlMode == 1) {
        // The fly-in climbs at half speed until the ship stands above the bottom controls.
        SetPositionY(GetPositionY() + velocity.y * 0.5f * dt, true);
        // The ship's lower edge ends 100 points above the content bottom: with the bottom at 0 and
        // a height of 80, the climb stops at 140.
        const float top = ContentBottom() + 100.0f + h / 2.0f;
        if (GetPositionY() > top) {
            // The layer is told before the mode is set, so a control mode chosen inside this call
            // would be overwritten below. The ship then waits, locked, for StartPlayerControl.
            layer->OnPlayerIntroduceEnd();
            SetPositionY(top, true);
            controlMode = 0;
            weaponsLocked = true;
            laserActive = false;
        }
        UpdateEffectsPosition();
        return true;
    }

    uint8_t* flags = layer->controlFlags;
    // Clears the layer's own flags, so a direction pressed during scripted control does not carry
    // over when the player takes over.
    if (controlMode == 0) flags[PlayLayer::kMoveLeft] = flags[PlayLayer::kMoveRight] = 0;
    // Both directions held together cancel out, and the ship levels off.
    const bool left = flags[PlayLayer::kMoveLeft] && !flags[PlayLayer::kMoveRight];
    const bool right = flags[PlayLayer::kMoveRight] && !flags[PlayLayer::kMoveLeft];
    const float winWidth = eng::Director::getInstance().getWinSize().width;
    if (left) {
        // Clamping to half a width keeps the whole ship inside the window.
        SetPositionX(std::max(GetPositionX() - velocity.x * dt, w / 2.0f), true);
        bank = std::max(bank - kBankSpeed * dt, -kMaxBank);
    } else if (right) {
        SetPositionX(std::min(GetPositionX() + velocity.x * dt, winWidth - w / 2.0f), true);
        bank = std::min(bank + kBankSpeed * dt, kMaxBank);
    } else if (bank > 0.0f) {
        // The limit at 0 stops the ship from tipping over to the other side: a bank of 0.3 less a
        // step of 0.8 gives 0 and not -0.5.
        bank = std::max(bank - kBankSpeed * dt, 0.0f);
    } else if (bank < 0.0f) {
        bank = std::min(bank + kBankSpeed * dt, 0.0f);
    }
    // Truncation gives whole steps from 0 to 4, so a bank of -3.7 is step 3. The frame is set only
    // when the step changes.
    const int step = static_cast<int>(std::abs(bank));
    if (step != frameIndex) SetSpriteFrame(step);

    if (weaponsLocked)
        laserActive = false;
    else
        UpdateWeapons(layer, dt);

    const bool laserGun = layer->playerAltWeapon == 2;
    // Acts only on a change, so the looping sound is started once per burst and not on every tick.
    if (laserSoundPlaying != laserActive && laserGun) {
        if (laserActive)
            PlayLaserGunSound();
        else
            StopLaserGunSound();
        laserSoundPlaying = laserActive;
    }
    // Placed after the movement, so the effect, beams and shields do not trail the ship by a tick.
    UpdateEffectsPosition();
    PlaceBeams(layer);
    return true;
}

// Drains the laser's ammunition first, then reports empty weapons, then fires at most one kind of
// weapon. The alternate weapon goes before the special, and the special before the primary.
void Player::UpdateWeapons(PlayLayer* layer, float dt) {
    uint8_t* flags = layer->controlFlags;
    const int weapon = layer->playerAltWeapon;
    const float t = layer->gameTime;
    if (laserActive && weapon == 2) {
        // Short bursts add up, since the time is kept between them. FireAlternate uses the same
        // counter for fireballs.
        ammoUseTime += dt;
        if (ammoUseTime >= kLaserAmmoSeconds) {
            --layer->playerAltWeaponAmmo;
            // Subtracting keeps the remainder: 1.52 s spends one unit and leaves 0.02 s towards
            // the next.
            ammoUseTime -= kLaserAmmoSeconds;
        }
        if (layer->playerAltWeaponAmmo <= 0) {
            laserActive = false;
            // Clearing the flag also keeps the check below from showing the same message a second
            // time in this tick.
            flags[PlayLayer::kAltFire] = 0;
            layer->ShowGameMessage(kMessageNoAltWeapon, nullptr, nullptr);
        }
    }
    // A press without a usable alternate weapon only brings up the message; the special or the
    // primary weapon can still fire below.
    if (flags[PlayLayer::kAltFire] && (weapon == 0 || layer->playerAltWeaponAmmo <= 0))
        layer->ShowGameMessage(kMessageNoAltWeapon, nullptr, nullptr);
    if (flags[PlayLayer::kSpecFire] && layer->playerSpecMissileType == 0)
        layer->ShowGameMessage(kMessageNoSpecWeapon, nullptr, nullptr);

    if ((flags[PlayLayer::kAltFire] && layer->playerAltWeaponAmmo > 0 && weapon != 0) ||
        laserActive) {
        // The laser gun fires while laserActive (drawn below) and blocks the other weapons.
        if (weapon != 2) {
            // A press within the alternate interval is lost, not kept for later.
            flags[PlayLayer::kAltFire] = 0;
            // With an interval of 0.5 s and a shot at 10.0, a press at 10.3 is dropped and one at
            // 10.6 fires.
            if (t - lastAltFireTime > altFireInterval) {
                FireAlternate(layer);
                lastAltFireTime = t;
            }
        }
    } else if (flags[PlayLayer::kSpecFire] && layer->playerSpecMissileType != 0) {
        // The special shares its timer with the alternate weapon but waits only fireInterval. Its
        // flag is cleared when it fires, so an early press is kept, and the primary holds its fire
        // while the special waits.
        if (t - lastAltFireTime > fireInterval) {
            flags[PlayLayer::kSpecFire] = 0;
            FireSpecial(layer);
            lastAltFireTime = t;
        }
    } else if (t - lastFireTime > fireInterval) {
        // Needs no button: this branch is reached whenever no other weapon claims the tick.
        FirePrimary(layer);
        lastFireTime = t;
    }

    // The beams pulse between half and full opacity. Setting alpha to the limit before turning the
    // speed round makes the next step lead back inside, so the direction does not flip twice at
    // one end.
    if (laserActive && weapon == 2) {
        laserAlpha += laserAlphaSpeed * dt;
        if (laserAlpha > 1.0f) {
            laserAlpha = 1.0f;
            laserAlphaSpeed = -laserAlphaSpeed;
        } else if (laserAlpha < 0.5f) {
            laserAlpha = 0.5f;
            laserAlphaSpeed = -laserAlphaSpeed;
        }
    }
}

// The bullet may be null, so callers that change it afterwards check first.
Bullet* Player::Shoot(PlayLayer* layer, int type, int subType, float x, float y) {
    Bullet* bullet = layer->CreateBullet(type, subType);
    if (bullet) bullet->SetPosition(x, y, true);
    return bullet;
}

// UpdateWeapons calls this only for a weapon other than 0 and 2 that has ammunition left, and it
// has already checked the interval.
void Player::FireAlternate(PlayLayer* layer) {
    const float x = GetPositionX();
    const float y = GetPositionY();
    const float w = GetSizeX();
    const float h = GetSizeY();
    switch (layer->playerAltWeapon) {
        case 1: {  // homing missiles, one more from each wing
            Shoot(layer, kinds::kHomingMissile, 0, x, y);
            PlayEffectSound("nl_homing");
            // One unit pays for the whole volley, whether one, two or three missiles leave.
            --layer->playerAltWeaponAmmo;
            const int wings = layer->playerHasBonusWeapon;
            // For a ship of 80 by 64, the wing missiles start 20 points to the side and 8 points
            // up.
            if (HasLeftWing(wings))
                Shoot(layer, kinds::kHomingMissile, 0, x - 0.25f * w, y + 0.125f * h);
            if (HasRightWing(wings))
                Shoot(layer, kinds::kHomingMissile, 0, x + 0.25f * w, y + 0.125f * h);
            break;
        }
        case 3:
            Shoot(layer, kinds::kElectroLine, 0, x, y);
            PlayEffectSound("nl_electro_line");
            --layer->playerAltWeaponAmmo;
            break;
        case 4:  // one unit of ammunition per two fireballs
            Shoot(layer, kinds::kFireball, 0, x, y);
            PlayEffectSound("nl_homing");
            // Counts shots here and not seconds: from 0, the second fireball brings it to 2, which
            // spends one unit and starts the count again.
            ammoUseTime += 1.0f;
            if (ammoUseTime >= kFireballsPerAmmo) {
                ammoUseTime = 0.0f;
                if (--layer->playerAltWeaponAmmo <= 0)
                    layer->ShowGameMessage(kMessageNoAltWeapon, nullptr, nullptr);
            }
            break;
        default:
            break;
    }
}

// The caller has cleared the flag and checked that a special is loaded. OnUseSpecMissile is called
// once on each path through here.
void Player::FireSpecial(PlayLayer* layer) {
    const int special = layer->playerSpecMissileType;
    if (special == 4) {
        // The play layer fires this one's volleys itself.
        layer->OnUseSpecMissile();
        return;
    }
    PlaySpecFireSound();
    const eng::Size& win = eng::Director::getInstance().getWinSize();
    if (special == 1) {
        if (Bullet* missile =
                Shoot(layer, kinds::kPlayerMissile, 0, GetPositionX(), GetPositionY()))
            missile->radialBlastOnClimb = true;
    } else if (special == 2) {
        // Twelve missiles sweep across, six from each side, on alternating rows.
        const float step = layer->GetPlayAreaH() * 0.8f / 13.0f;
        // With a play area 650 high, a step is 40 points. The left side takes rows 1, 3 to 11, so
        // 40 to 440 below the window's top, and the right side takes rows 2, 4 to 12, so 80 to
        // 480.
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 6; ++i) {
                // Created without Shoot, because the starting position depends on the missile's
                // own width.
                Bullet* missile = layer->CreateBullet(kinds::kPlayerMissile);
                if (!missile) continue;
                const float half = missile->GetSizeX() / 2.0f;
                const float y = win.height - (2 * i + 1 + side) * step;
                if (side == 0) {
                    // Just 0.1 point of the missile's width lies inside the window as it sets off
                    // inwards.
                    missile->SetPosition(0.1f - half, y, true);
                    missile->velocity.set(kMissileSpeed, 0.0f);
                } else {
                    missile->SetPosition(win.width + half - 0.1f, y, true);
                    missile->velocity.set(-kMissileSpeed, 0.0f);
                }
            }
        }
    } else if (special == 3) {
        // Nine missiles in a row across the window, just above the bottom controls.
        const float y = ContentBottom() + 100.1f;
        Shoot(layer, kinds::kPlayerMissile, 0, 0.5f * win.width, y);
        // Pairs spread outwards from the middle missile: on a window 640 wide, the row runs from
        // 64 to 576 in steps of 64.
        for (int k = 1; k <= 4; ++k) {
            Shoot(layer, kinds::kPlayerMissile, 0, (0.5f - 0.1f * k) * win.width, y);
            Shoot(layer, kinds::kPlayerMissile, 0, (0.5f + 0.1f * k) * win.width, y);
        }
    }
    layer->OnUseSpecMissile();
}

// The level sets the pattern: one bullet from the nose, two side by side, three with the outer two
// spreading, or four with the inner pair spreading. Other levels fire only the wing bullets, which
// add one shot per wing to any level.
void Player::FirePrimary(PlayLayer* layer) {
    const float x = GetPositionX();
    const float y = GetPositionY();
    const float w = GetSizeX();
    const float h = GetSizeY();
    PlayEffectSound("nl_fire");
    const int level = layer->playerFireLevel;
    if (level == 1 || level == 3) Shoot(layer, kinds::kPlayerBullet, 1, x, y + 0.45f * h);
    if (level >= 2 && level <= 4) {
        Bullet* a = Shoot(layer, kinds::kPlayerBullet, 1, x - 0.2f * w, y + 0.125f * h);
        Bullet* b = Shoot(layer, kinds::kPlayerBullet, 1, x + 0.2f * w, y + 0.125f * h);
        if (level == 3) {
            // Only the sideways speed changes; the upward speed stays as the bullet was created
            // with it.
            if (a) a->velocity.x = -131.184f;
            if (b) b->velocity.x = 131.184f;
        }
    }
    if (level == 4) {
        if (Bullet* a = Shoot(layer, kinds::kPlayerBullet, 1, x - 0.1f * w, y + 0.4f * h))
            a->velocity.x = -217.584f;
        if (Bullet* b = Shoot(layer, kinds::kPlayerBullet, 1, x + 0.1f * w, y + 0.4f * h))
            b->velocity.x = 217.584f;
    }
    const int wings = layer->playerHasBonusWeapon;
    if (HasLeftWing(wings)) Shoot(layer, kinds::kPlayerBullet, 2, x - 0.35f * w, y + 0.25f * h);
    if (HasRightWing(wings)) Shoot(layer, kinds::kPlayerBullet, 2, x + 0.35f * w, y + 0.25f * h);
}

void Player::PlaceBeams(PlayLayer* layer) {
    const float x = GetPositionX();
    const float y = GetPositionY();
    if (laserActive && layer->playerAltWeapon == 2) {
        const int wings = layer->playerHasBonusWeapon;
        const float side = 0.35f * GetSizeX();
        // The three arrays share the index of laserSprites and laserLength: middle, left, right.
        const bool shown[3] = {true, HasLeftWing(wings), HasRightWing(wings)};
        const float beamX[3] = {x, x - side, x + side};
        const uint8_t opacity = static_cast<uint8_t>(laserAlpha * 255.0f);
        for (int i = 0; i < 3; ++i) {
            eng::Sprite* beam = laserSprites[i];
            if (!beam || !shown[i]) continue;
            // A missing frame leaves the sprite without height: it is then left unscaled.
            const float height = beam->getContentSize().height;
            // Stretches the frame to the beam's length: 480 points on a frame 64 high is a scale
            // of 7.5. The sprite is then placed 240 above the ship, so the beam starts at the
            // ship's own height.
            if (height > 0.0f) beam->setScaleY(laserLength[i] / height);
            beam->setVisible(true);
            beam->setOpacity(opacity);
            beam->setPosition(beamX[i], y + laserLength[i] / 2.0f);
        }
    }
    // Both shields are moved, shown or not; Tick decides which one is visible.
    for (eng::Sprite* sprite : {shieldSprite, riposteShieldSprite})
        if (sprite) sprite->setPosition(x, y);
}

void Player::SetSpriteFrame(int index) {
    frameIndex = index;
    // Positive bank is a move to the right and flips the same pictures that serve the left, so one
    // set covers both directions.
    const bool mirrored = bank > 0.0f;
    PlayLayer* layer = GetPlayLayer();
    const int wings = layer ? layer->playerHasBonusWeapon : -1;
    // A single wing stays on its side of the picture while the ship is mirrored.
    const char* prefix = "nl_";
    // With a left wing and the ship banking right, the right-wing picture is taken, and the flip
    // below puts that wing back on the left.
    if (wings == kBothWings)
        prefix = "nl_bb_";
    else if (wings == kLeftWing)
        prefix = mirrored ? "nl_br_" : "nl_bl_";
    else if (wings == kRightWing)
        prefix = mirrored ? "nl_bl_" : "nl_br_";
    char name[32];
    // Steps 0 to 3 give pictures 01 to 04, and step 4, full bank, stays on 04.
    std::snprintf(name, sizeof name, "%s0%i.psd", prefix, index < 4 ? index + 1 : 4);
    if (!baseSprite) return;
    baseSprite->setSpriteFrame(name);
    baseSprite->setFlippedX(mirrored);
}

// A change of wings does not alter the banking step, so Tick would not pick up the new picture by
// itself.
void Player::OnBonusWeaponChange() { SetSpriteFrame(static_cast<int>(std::abs(bank))); }

void Player::UpdateEffectsPosition() {
    if (engineEffect && !engineEffect->trashed)
        engineEffect->SetPosition(GetPositionX(), GetPositionY() - 0.375f * GetSizeY(), true);
}

void Player::UpdateFXPosition() { UpdateEffectsPosition(); }

void Player::UpdatePositionToBounds() {
    const float w = GetSizeX();
    const float h = GetSizeY();
    const float winWidth = eng::Director::getInstance().getWinSize().width;
    float x = std::min(std::max(GetPositionX(), w / 2.0f), winWidth - w / 2.0f);
    float y = GetPositionY();
    if (PlayLayer* layer = GetPlayLayer()) y = std::min(y, layer->GetPlayAreaMaxY() - h / 2.0f);
    // Applied after the upper limit, so the bottom wins if the two conflict. With the content
    // bottom at 0 and a height of 80, the lowest position is 160.
    y = std::max(y, ContentBottom() + 100.0f + 0.75f * h);
    SetPosition(x, y, true);
}

void Player::PlayLaserGunSound() {
    GameManagerBase* manager = GameManagerBase::Instance();
    // Started as a loop, so the id has to be kept for StopLaserGunSound.
    laserSoundId = manager ? manager->PlayAudio("nl_laser_gun", true, 1.0f, false) : laserSoundId;
}

void Player::StopLaserGunSound() {
    if (laserSoundId != GameManagerBase::kInvalidAudioId) {
        if (GameManagerBase* manager = GameManagerBase::Instance())
            manager->StopAudio(laserSoundId);
    }
    // Forgetting the id turns a second stop into a no-op and keeps a stale id from being stopped
    // later.
    laserSoundId = GameManagerBase::kInvalidAudioId;
}

void Player::PlayExploSound() { PlayEffectSound("nl_explo"); }

void Player::PlayBonusWeaponExploSound() { PlayEffectSound("nl_bonusweapon_explo"); }

void Player::PlaySpecFireSound() { PlayEffectSound("nl_specfire"); }
