/*
 * Changes the colour, size and texture angle of living particles, step by step. The step methods
 * share one pattern: TimingStep decides whether to run, the rates are multiplied by dt once, and a
 * loop applies them to the system's particle array. The rotation rule also has a part at birth,
 * where InitParticle picks the angle and the spin that later steps use. Loading and saving chain
 * to the base class first and depend on an identical field order, while the property methods are
 * tied together by their group and row names.
 */
#include "fx/particles/affectors/ColorSizeAffectors.h"

#include "fx/core/Random.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"

using affector::kReadBack;
using affector::ReadF;

namespace {

// Two selects in a row, so the clamp compiles without branches; NaN passes as it is.
float Clamp01(float v) {
    // Both comparisons are false for NaN, which is how it gets through. Otherwise -0.2 gives 0 and
    // 1.3 gives 1.
    const float low = v < 0.0f ? 0.0f : v;
    return low > 1.0f ? 1.0f : low;
}

}  // namespace

// Colour fader.

void CColorFaderAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    // The step's changes in locals: the particle writes could alias the fields otherwise, and
    // the fields would be read again for every particle.
    const float dr = redAdjust * dt, dg = greenAdjust * dt, db = blueAdjust * dt,
                da = alphaAdjust * dt;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        color4& c = p[i].color;
        // The clamped value is written back, so nothing builds up beyond the limits and a change
        // of sign in the rate shows at once. With an adjust of -0.5 and dt 0.1 the change is
        // -0.05, so a channel at 0.02 stops at 0.
        c.r = Clamp01(c.r + dr);
        c.g = Clamp01(c.g + dg);
        c.b = Clamp01(c.b + db);
        c.a = Clamp01(c.a + da);
    }
}

bool CColorFaderAffector::Load(CStoreBuffer& b) {
    // The chain stops at the first failed read, and the fields before it have then already been
    // overwritten.
    return CParticleAffector::Load(b) && b.GetFloat(redAdjust) && b.GetFloat(greenAdjust) &&
           b.GetFloat(blueAdjust) && b.GetFloat(alphaAdjust);
}

bool CColorFaderAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && b.StoreFloat(redAdjust) && b.StoreFloat(greenAdjust) &&
           b.StoreFloat(blueAdjust) && b.StoreFloat(alphaAdjust);
}

void CColorFaderAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddF("Color Fader", "R adjust", redAdjust, kReadBack);
    props->AddF("Color Fader", "G adjust", greenAdjust, kReadBack);
    props->AddF("Color Fader", "B adjust", blueAdjust, kReadBack);
    props->AddF("Color Fader", "A adjust", alphaAdjust, kReadBack);
}

void CColorFaderAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    // The group and row names are the keys, so they have to match those in GetProperties letter
    // for letter.
    ReadF(props, "Color Fader", "R adjust", redAdjust);
    ReadF(props, "Color Fader", "G adjust", greenAdjust);
    ReadF(props, "Color Fader", "B adjust", blueAdjust);
    ReadF(props, "Color Fader", "A adjust", alphaAdjust);
}

// Target colour.

void CTargetColorAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    // The share of the remaining gap closed in this step. With scale 0.2 and dt 0.5 it is 0.1, so
    // a channel going from 0 to 1 reaches 0.1, then 0.19. The approach slows down as it nears the
    // target, and the result depends a little on how time is cut into steps. A share above 1
    // passes the target.
    const float k = scale * dt;
    const color4 t = targetColor;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        color4& c = p[i].color;
        c.r += (t.r - c.r) * k;
        c.g += (t.g - c.g) * k;
        c.b += (t.b - c.b) * k;
        c.a += (t.a - c.a) * k;
    }
}

bool CTargetColorAffector::Load(CStoreBuffer& b) {
    // The colour comes before the scale in the buffer, as Save writes it.
    return CParticleAffector::Load(b) && GetColor4(b, targetColor) && b.GetFloat(scale);
}

bool CTargetColorAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreColor4(b, targetColor) && b.StoreFloat(scale);
}

void CTargetColorAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddColor("Target", "Color", targetColor, kReadBack);
    props->AddF("Target", "Scale", scale, kReadBack);
}

void CTargetColorAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    // Assigned only when the row was edited; otherwise the present target stays.
    if (props->IsModified("Target", "Color")) targetColor = props->GetValColor("Target", "Color");
    ReadF(props, "Target", "Scale", scale);
}

// Size.

void CParticleSizeAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    // The limits are copied along with the change, so writing a particle's size cannot force them
    // to be read again.
    const float ds = sizeAdjust * dt, lo = minSize, hi = maxSize;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        float s = p[i].size + ds;
        // The limits apply even when the change is zero, so a particle born outside the range is
        // brought to its nearer end in its first step. At 0.8 per second and dt 0.1, a size of
        // 2.95 would become 3.03 and is held at 3.
        if (s < lo)
            s = lo;
        else if (s > hi)
            s = hi;
        p[i].size = s;
    }
}

bool CParticleSizeAffector::Load(CStoreBuffer& b) {
    // The rate is followed by the lower and then the upper limit. They are taken as stored,
    // without being compared with each other.
    return CParticleAffector::Load(b) && b.GetFloat(sizeAdjust) && b.GetFloat(minSize) &&
           b.GetFloat(maxSize);
}

bool CParticleSizeAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && b.StoreFloat(sizeAdjust) && b.StoreFloat(minSize) &&
           b.StoreFloat(maxSize);
}

void CParticleSizeAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddF("ParticleSize Adjust", "Adjust", sizeAdjust, kReadBack);
    props->AddF("ParticleSize Adjust", "MinSize", minSize, kReadBack);
    props->AddF("ParticleSize Adjust", "MaxSize", maxSize, kReadBack);
}

void CParticleSizeAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadF(props, "ParticleSize Adjust", "Adjust", sizeAdjust);
    ReadF(props, "ParticleSize Adjust", "MinSize", minSize);
    ReadF(props, "ParticleSize Adjust", "MaxSize", maxSize);
}

// Rotation.

void CParticleRotationAffector::InitParticle(CParticle* p) {
    // Angle and spin use separate draws, so they are not linked. The angle is drawn first, and
    // swapping the two would change the results of a repeatable random sequence. A draw of 0.25
    // over a range from 0 to 360 gives 90; equal ends give that value whatever is drawn.
    const float r1 = RandFloat();
    p->angle = rotationRangeStart + r1 * (rotationRangeEnd - rotationRangeStart);
    const float r2 = RandFloat();
    p->spin = rotationSpeedRangeStart + r2 * (rotationSpeedRangeEnd - rotationSpeedRangeStart);
}

void CParticleRotationAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    // The angle is not wrapped, so it can pass 360 or fall below 0. A spin of 90 with dt 0.1 adds
    // 9 degrees.
    for (int i = 0; i < n; ++i) p[i].angle += p[i].spin * dt;
}

bool CParticleRotationAffector::Load(CStoreBuffer& b) {
    // The speed range comes first in the buffer, although InitParticle uses the angle range first.
    return CParticleAffector::Load(b) && b.GetFloat(rotationSpeedRangeStart) &&
           b.GetFloat(rotationSpeedRangeEnd) && b.GetFloat(rotationRangeStart) &&
           b.GetFloat(rotationRangeEnd);
}

bool CParticleRotationAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && b.StoreFloat(rotationSpeedRangeStart) &&
           b.StoreFloat(rotationSpeedRangeEnd) && b.StoreFloat(rotationRangeStart) &&
           b.StoreFloat(rotationRangeEnd);
}

void CParticleRotationAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddF("Rotation", "SpeedRangeStart", rotationSpeedRangeStart, kReadBack);
    props->AddF("Rotation", "SpeedRangeEnd", rotationSpeedRangeEnd, kReadBack);
    props->AddF("Rotation", "RangeStart", rotationRangeStart, kReadBack);
    props->AddF("Rotation", "RangeEnd", rotationRangeEnd, kReadBack);
}

void CParticleRotationAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    // New ranges take effect in later InitParticle calls; particles already set up keep their
    // angle and spin.
    ReadF(props, "Rotation", "SpeedRangeStart", rotationSpeedRangeStart);
    ReadF(props, "Rotation", "SpeedRangeEnd", rotationSpeedRangeEnd);
    ReadF(props, "Rotation", "RangeStart", rotationRangeStart);
    ReadF(props, "Rotation", "RangeEnd", rotationRangeEnd);
}
