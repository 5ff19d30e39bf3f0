#pragma once

#include "framework/List.h"
#include "game/objects/GameObject.h"

class ExplodePart;

// A burst of debris: every part flies out of the effect's centre at a random speed and
// angle, spins, falls, bounces a random number of times on a floor line and fades out. The
// effect's Tick runs while any part is unfinished. Nothing in the game creates one.
//
// Ranges are (min, max) unless named (centre, spread); angles in degrees, 90 straight up;
// speeds in points per second; times in seconds.
class ExplodePartsEffect : public GameObject {
  public:
    static ExplodePartsEffect* create();
    // Destroys and releases the parts still held.
    ~ExplodePartsEffect() override;
    bool init() override;

    // Store min and max(min, max).
    void SetSpeedRange(float min, float max);
    void SetBounceRange(int min, int max);
    void SetRotationSpeedRange(float min, float max);
    void SetTimeToLiveRange(float min, float max);
    // Store the centre and |spread|.
    void SetRotationRange(float centre, float spread);
    void SetAngleRange(float centre, float spread);

    // A new part of this effect (held by it), `startOffset` points from its centre.
    ExplodePart* CreateExplodePart(const eng::Vec2& startOffset);
    // The same with its base sprite from an image file or sprite frame: a two-texture sprite
    // with `custom`, else an engine sprite. A null name gives a part without a sprite.
    ExplodePart* CreateExplodePartWithFileName(const char* file, const eng::Vec2& startOffset,
                                               bool custom);
    ExplodePart* CreateExplodePartWithSpriteFrameName(const char* frame,
                                                      const eng::Vec2& startOffset, bool custom);

    using GameObject::Setup;
    // Live at `centre`: every part draws, in this order, its speed, angle, bounces, time to
    // live, is set up, then draws its rotation, spin and the spin's sign.
    virtual void Setup(eng::Node* parent, int updatePriority, int kind, int zOrder,
                       const eng::Vec2& centre);
    // The base spin; true while any part is unfinished (false with no parts).
    bool Tick(float dt) override;
    // Every part's clean-up, then the base's.
    void Cleanup() override;
    // The base's, then every part destroyed and let go.
    void Destroy() override;

    float scale = 1.0f;  // of the parts' sprites, start offsets and speeds
    float speedMin = 0.0f, speedMax = 0.0f;
    int bounceMin = 1, bounceMax = 3;
    float rotationCentre = 0.0f, rotationSpread = 0.0f;
    float rotationSpeedMin = 50.0f, rotationSpeedMax = 250.0f;  // degrees per second
    float angleCentre = 90.0f, angleSpread = 45.0f;
    float timeToLiveMin = 1.0f, timeToLiveMax = 2.0f;
    // The part of the start speed lost at each bounce.
    float bounceSpeedLoss = 0.2f;
    // Opacity fraction lost per second while fading.
    float fadeSpeed = 0.75f;
    float floorY = 0.0f;
    eng::Vec2 gravity = eng::Vec2(0.0f, -2000.0f);  // points per second squared
    eng::Vec2 baseVelocity;                         // added to every part's velocity
    // The time to live runs while a part still moves (otherwise only once it rests).
    bool fadeWhileMoving = false;
    // Parts fall through the floor line.
    bool noFloor = false;
    List<ExplodePart*> parts;  // each retained

  private:
    void ReleaseParts();
};
