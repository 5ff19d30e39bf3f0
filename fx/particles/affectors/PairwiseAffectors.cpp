/*
 * Changes the velocities of live particles pair by pair and leaves their positions alone. Each
 * step asks TimingStep whether to run, works out magnitude x dt and the squared reach, then drops
 * the pairs InReach refuses. Gravitation and velocity matching visit all pairs i < j, so their
 * cost grows with the square of the particle count; following makes one pass over array
 * neighbours. The settings, their storage and their property rows are shared through the base
 * class.
 */
#include "fx/particles/affectors/PairwiseAffectors.h"

#include <cmath>

#include "fx/particles/ParticleSystem.h"
#include "fx/particles/affectors/AffectorCommon.h"

using affector::IsUnlimited;
using affector::kReadBack;

// The order magnitude, epsilon, maxRadius must match Save, as no names are stored with the values.
// The && chain stops at the first failed read, so the fields after it keep their old values.
bool CInterParticleForceAffector::Load(CStoreBuffer& b) {
    return CParticleAffector::Load(b) && b.GetFloat(magnitude) && b.GetFloat(epsilon) &&
           b.GetFloat(maxRadius);
}

bool CInterParticleForceAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && b.StoreFloat(magnitude) && b.StoreFloat(epsilon) &&
           b.StoreFloat(maxRadius);
}

void CInterParticleForceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddF("InterParticleForce", "Magnitude", magnitude, kReadBack);
    props->AddF("InterParticleForce", "MaxRadius", maxRadius, kReadBack);
    props->AddF("InterParticleForce", "Epsilon", epsilon, kReadBack);
}

// Edits go through the virtual setters, so a derived class that overrides one sees them.
void CInterParticleForceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    const char* cat = "InterParticleForce";
    if (props->IsModified(cat, "Magnitude")) SetMagnitude(props->GetValF(cat, "Magnitude"));
    if (props->IsModified(cat, "MaxRadius")) SetMaxRadius(props->GetValF(cat, "MaxRadius"));
    if (props->IsModified(cat, "Epsilon")) SetEpsilon(props->GetValF(cat, "Epsilon"));
}

void CFollowParticleAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    const float m = magnitude * dt;
    const float maxR2 = maxRadius * maxRadius;
    const bool unlimited = IsUnlimited(maxR2);
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i + 1 < n; ++i) {
        const vector3 d = p[i + 1].position - p[i].position;
        const float e = d.lensquared();
        if (!InReach(e, maxR2, unlimited)) continue;
        const float L = sqrtf(e);
        if (L == 0.0f) continue;  // same place: no direction
        // d / L is the direction and m / (e + epsilon) the strength, so the pull falls with the
        // squared distance. With magnitude 30, dt 0.1, epsilon 0.1 and distance 2 the added
        // velocity has length 3 / 4.1, about 0.73.
        p[i].velocity += d * (m / (L * (e + epsilon)));
    }
}

// Each pair once, i before j. Nothing in the inner loop reads particle i's velocity, so its
// pulls are summed in a local (in the same order) and stored once per i.

void CParticleGravitateAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    const float m = magnitude * dt;
    const float maxR2 = maxRadius * maxRadius;
    const bool unlimited = IsUnlimited(maxR2);
    const float eps = epsilon;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        const vector3 pi = p[i].position;
        // Has to be read inside the outer loop: earlier passes have already changed this velocity
        // while the particle was their j.
        vector3 vi = p[i].velocity;
        for (int j = i + 1; j < n; ++j) {
            const vector3 d = p[j].position - pi;
            const float e = d.lensquared();
            if (!InReach(e, maxR2, unlimited)) continue;
            const float L = sqrtf(e);
            if (L == 0.0f) continue;
            const vector3 pull = d * (m / (L * (e + eps)));
            vi += pull;
            p[j].velocity -= pull;
        }
        p[i].velocity = vi;
    }
}

void CMatchVelocityAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    const float m = magnitude * dt;
    const float maxR2 = maxRadius * maxRadius;
    const bool unlimited = IsUnlimited(maxR2);
    const float eps = epsilon;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        const vector3 pi = p[i].position;
        vector3 vi = p[i].velocity;
        for (int j = i + 1; j < n; ++j) {
            const float e = (p[j].position - pi).lensquared();
            if (!InReach(e, maxR2, unlimited)) continue;
            // No direction is needed here, so two particles in the same place still count as a
            // pair if the divisor is usable.
            const float divisor = e + eps;
            if (!affector::UsableDivisor(divisor)) continue;
            // What i gains j loses, so the pair's summed velocity stays the same. With m = 1 and
            // divisor = 4, a j moving at (8, 0, 0) gives i (2, 0, 0) and keeps (6, 0, 0).
            const vector3 t = p[j].velocity * (m / divisor);
            vi += t;
            p[j].velocity -= t;
        }
        p[i].velocity = vi;
    }
}
