/*
 * Declares four affectors that alter how particles look rather than how they move. Three of them
 * work purely from their own fields and the particle's present value, so they treat old and new
 * particles alike. The rotation affector instead stores a random spin in the particle at birth and
 * reads it back in its steps. The setters write plain fields with no checks or derived values, so
 * a change counts from the next step or, for the rotation ranges, from the next new particle.
 */
#pragma once

#include "fx/core/Vector4.h"
#include "fx/particles/ParticleAffector.h"

// Per-particle attribute rules for colour (0-1 per channel), size (points) and the texture
// angle (degrees).

// Each channel changes by its adjust per second and stays within 0-1.
class CColorFaderAffector : public CParticleAffector {
  public:
    CColorFaderAffector() : CParticleAffector(PARTICLE_AFFECTOR_COLOR_FADER) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    // The values are changes per second, not colours: negative ones fade a channel out, and they
    // are not limited to 0-1.
    void SetAdjust(float r, float g, float b, float a) {
        redAdjust = r;
        greenAdjust = g;
        blueAdjust = b;
        alphaAdjust = a;
    }
    void SetRedAdjust(float v) { redAdjust = v; }
    void SetGreenAdjust(float v) { greenAdjust = v; }
    void SetBlueAdjust(float v) { blueAdjust = v; }
    void SetAlphaAdjust(float v) { alphaAdjust = v; }
    float GetRedAdjust() const { return redAdjust; }
    float GetGreenAdjust() const { return greenAdjust; }
    float GetBlueAdjust() const { return blueAdjust; }
    float GetAlphaAdjust() const { return alphaAdjust; }

    // With these zeros a colour inside 0-1 stays as it is; one outside is still clamped by the
    // step.
    float redAdjust = 0.0f, greenAdjust = 0.0f, blueAdjust = 0.0f, alphaAdjust = 0.0f;
};

// Each channel approaches the target by scale per second. Not clamped: the drawing
// saturates what lies outside 0-1.
class CTargetColorAffector : public CParticleAffector {
  public:
    CTargetColorAffector() : CParticleAffector(PARTICLE_AFFECTOR_TARGET_COLOR) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    // Alpha is part of the target, so a target alpha of 0 also fades particles out.
    void SetTargetColor(const color4& c) { targetColor = c; }
    color4 GetTargetColor() const { return targetColor; }
    void SetScale(float s) { scale = s; }
    float GetScale() const { return scale; }

    color4 targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    // At 0.2, a step of 0.1 seconds closes 2 percent of the gap that is left.
    float scale = 0.2f;
};

// size += adjust per second, held within [minSize, maxSize].
class CParticleSizeAffector : public CParticleAffector {
  public:
    CParticleSizeAffector() : CParticleAffector(PARTICLE_AFFECTOR_PARTICLE_SIZE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    // Passes the call on and nothing more: sizeAdjust, minSize and maxSize keep their values when
    // the system is scaled.
    void ScaleParticleSystem(float f) override { CParticleAffector::ScaleParticleSystem(f); }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetSizeAdjust(float v) { sizeAdjust = v; }
    float GetSizeAdjust() const { return sizeAdjust; }
    // Not checked against maxSize; the caller has to keep minSize at or below it for the range to
    // hold.
    void SetMinSize(float v) { minSize = v; }
    float GetMinSize() const { return minSize; }
    void SetMaxSize(float v) { maxSize = v; }
    float GetMaxSize() const { return maxSize; }

    // With these defaults a particle grows from 1 to 3 in 2.5 seconds, then stays there.
    float sizeAdjust = 0.8f, minSize = 1.0f, maxSize = 3.0f;
};

// New particles get a random angle and spin (degrees, degrees per second); every step
// turns them by spin x dt.
class CParticleRotationAffector : public CParticleAffector {
  public:
    CParticleRotationAffector() : CParticleAffector(PARTICLE_AFFECTOR_ROTATION) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    // Has to run for a new particle before its first step, since it supplies the spin the step
    // reads.
    void InitParticle(CParticle* p) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetRotationSpeedRangeStart(float v) { rotationSpeedRangeStart = v; }
    void SetRotationSpeedRangeEnd(float v) { rotationSpeedRangeEnd = v; }
    void SetRotationRangeStart(float v) { rotationRangeStart = v; }
    void SetRotationRangeEnd(float v) { rotationRangeEnd = v; }
    float GetRotationSpeedRangeStart() const { return rotationSpeedRangeStart; }
    float GetRotationSpeedRangeEnd() const { return rotationSpeedRangeEnd; }
    float GetRotationRangeStart() const { return rotationRangeStart; }
    float GetRotationRangeEnd() const { return rotationRangeEnd; }

    // Equal ends switch the randomness off. With zeros, new particles start at angle 0 and do not
    // turn.
    float rotationSpeedRangeStart = 0.0f, rotationSpeedRangeEnd = 0.0f;
    float rotationRangeStart = 0.0f, rotationRangeEnd = 0.0f;
};
