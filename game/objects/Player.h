#pragma once

#include "game/objects/GameObject.h"

class Bullet;
class FXObjectWrapper;
class PlayLayer;

// The ship the player steers along the bottom of the screen. One instance, made by the play
// layer when the layer is built and kept for the whole run (never pooled). All game state that
// decides what it can do (fire level, wings, weapons, shield, play state, control flags) lives
// in the play layer and is read from there.
class Player : public GameObject {
  public:
    // The ship's base speed in points per second (x steering, y fly-in climb at half of it).
    static constexpr float kBaseSpeed = 409.584f;

    static Player* create();
    ~Player() override;
    bool init() override;
    void Setup(eng::Node* parent, int updatePriority) override;
    void Cleanup() override;
    bool Tick(float dt) override;

    void Reset();
    void Respawn();
    // The fly-in starts just below the screen.
    void Introduce();
    void StartPlayerControl();
    void StartScriptedControl();
    // Shows banking frame `index` (0..4) with the prefix of the wing state, mirrored while
    // banking right.
    void SetSpriteFrame(int index);
    void OnBonusWeaponChange();
    void UpdateEffectsPosition();
    void UpdateFXPosition();
    void UpdatePositionToBounds();
    void PlayLaserGunSound();
    void StopLaserGunSound();
    void PlayExploSound();
    void PlayBonusWeaponExploSound();
    void PlaySpecFireSound();

    bool weaponsLocked = false;
    bool laserActive = false;
    bool laserSoundPlaying = false;
    float ammoUseTime = 0.0f;
    float laserLength[3] = {0.0f, 0.0f, 0.0f};  // centre, left, right beam, points
    float laserAlpha = 0.5f;
    float laserAlphaSpeed = 10.0f;
    int controlMode = 2;  // 0 scripted, 1 fly-in, 2 player control
    float fireInterval = 0.25f;
    float altFireInterval = 0.5f;
    float lastFireTime = -9999.0f;
    float lastAltFireTime = -9999.0f;
    float bank = 0.0f;                           // -4..4, negative while moving left
    FXObjectWrapper* engineEffect = nullptr;     // not owned: a pooled wrapper
    eng::Sprite* laserSprites[3] = {};           // retained
    eng::Sprite* shieldSprite = nullptr;         // retained
    eng::Sprite* riposteShieldSprite = nullptr;  // retained
    int laserSoundId = -1;
    int frameIndex = 0;
    // Game time of the last hit effect the space-duel beams made on the shielded ship.
    float lastHitEffectTime = -9999.0f;

  private:
    // The steps of Tick's weapons (step 8): laser ammunition, the alternate weapon, the
    // special weapon, the primary volley and the laser's pulse.
    void UpdateWeapons(PlayLayer* layer, float dt);
    void FireAlternate(PlayLayer* layer);
    void FireSpecial(PlayLayer* layer);
    void FirePrimary(PlayLayer* layer);
    // A bullet placed at (x, y); null when the pool cannot give one.
    Bullet* Shoot(PlayLayer* layer, int type, int subType, float x, float y);
    // Re-takes the engine effect when it has none or it went back to its pool.
    void AcquireEngineEffect();
    // The beams (step 11) and the shields' placement (step 12).
    void PlaceBeams(PlayLayer* layer);
};
