/*
 * Builds a small set of particle effects from parameter tables and can write them out as files.
 * LookOf turns a kind into a Look, BuildStockSystem turns that into one point emitter and its
 * affectors, and SaveStockSystems does this for every kind and hands each system to Save. The kind
 * indexes both kNames and the cases of LookOf, so the two must keep the same order.
 */
#include "fx/particles/file/StockSystems.h"

#include <string>

#include "fx/particles/ParticleSystem.h"
#include "fx/particles/affectors/ColorSizeAffectors.h"
#include "fx/particles/affectors/ForceFieldAffectors.h"
#include "fx/particles/affectors/RandomAffectors.h"
#include "fx/particles/affectors/SpeedAffectors.h"
#include "fx/particles/file/ParticleSystemFile.h"

namespace psysfile {

namespace {

// The position is the kind: 3 gives "smoke_bouncer.psys". Raising the count without adding a name
// leaves a null entry, which BuildStockSystem treats as an unknown kind.
const char* const kNames[kStockSystemCount] = {
    "nl_engine.psys",     "smoke_missile.psys", "smoke_missile2.psys",
    "smoke_bouncer.psys", "smoke_meteor2.psys", "smoke_magma.psys",
};

// Both kEngine and Smoke fill this by position, so swapping two float fields here would still
// compile but change every effect.
struct Look {
    const char* texture;
    float rate;         // particles per second
    float speed;        // units per second
    float life;         // seconds
    float size;         // units
    color4 start, end;  // emission colour range
    float fade;         // alpha change per second
    float grow;         // size change per second
    float maxSize;      // units
    vector3 drift;      // a slow push (units per second squared), e.g. smoke rising
    float jitter;       // random acceleration half-range, units per second squared
    int maxParticles;
};

// A flame: short-lived, fast and bright, pushed back along -y.
const Look kEngine = {kStockTextureName,
                      90.0f,
                      1.2f,
                      0.25f,
                      0.12f,
                      color4(1.0f, 0.9f, 0.5f, 1.0f),
                      color4(1.0f, 0.5f, 0.2f, 1.0f),
                      -3.5f,
                      -0.3f,
                      0.2f,
                      vector3(0.0f, -4.0f, 0.0f),
                      0.5f,
                      40};

Look Smoke(float rate, float life, float size, color4 tint) {
    return {kStockTextureName,
            rate,
            0.15f,
            life,
            size,
            tint,
            tint,
            -1.0f / life,
            0.4f,
            size * 4.0f,
            vector3(0.0f, 0.05f, 0.0f),
            0.3f,
            60};
}

// BuildStockSystem has already checked the range, so only kind 5 reaches the default case.
Look LookOf(int kind) {
    switch (kind) {
        case 0:
            return kEngine;
        case 1:
            return Smoke(40.0f, 0.8f, 0.08f, color4(0.8f, 0.8f, 0.8f, 0.8f));
        case 2:
            return Smoke(50.0f, 1.0f, 0.1f, color4(0.7f, 0.75f, 0.8f, 0.8f));
        case 3:
            return Smoke(30.0f, 0.7f, 0.1f, color4(0.6f, 0.9f, 0.6f, 0.7f));
        case 4:
            return Smoke(35.0f, 1.2f, 0.18f, color4(0.55f, 0.5f, 0.45f, 0.8f));
        default:
            return Smoke(35.0f, 1.0f, 0.16f, color4(1.0f, 0.45f, 0.15f, 0.9f));
    }
}

}  // namespace

const char* StockSystemFileName(int kind) {
    return kind >= 0 && kind < kStockSystemCount ? kNames[kind] : nullptr;
}

bool BuildStockSystem(int kind, CParticleSystem& ps) {
    // The name lookup doubles as the range check and comes before Initialize, so a bad kind leaves
    // the system as it was.
    if (!StockSystemFileName(kind)) return false;
    const Look look = LookOf(kind);
    ps.Initialize();
    ps.material.EnableTextureLayer(0, 0, look.texture, "Base Texture", 0.0f, 0.0f, 0.0f);
    ps.SetSize(1.0f, 1.0f, 1.0f);
    // The cap sits above rate times longest life: about 90 * 0.25 = 22.5 particles against 40 for
    // the engine, and 50 * 1.0 = 50 against 60 for the densest smoke. Check this product when
    // raising either value.
    ps.SetMaxParticles(look.maxParticles, true);

    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetDuration(0.0f, 0.0f);  // emits for ever
    e->SetEmissionRate(look.rate);
    // Speed and life each get a range below the table value, so particles differ: the engine's run
    // at 0.84 to 1.2 units per second and live 0.2 to 0.25 seconds.
    e->SetParticleVelocity(look.speed * 0.7f, look.speed);
    e->SetTimeToLive(look.life * 0.8f, look.life);
    e->SetParticleSize(look.size);
    e->SetColor(look.start, look.end);

    // Each cast relies on the type constant matching the class, which nothing checks at run time.
    // The system owns the affectors, so they are not deleted here.
    auto* fade = static_cast<CColorFaderAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_COLOR_FADER));
    auto* grow =
        static_cast<CParticleSizeAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_PARTICLE_SIZE));
    auto* drift =
        static_cast<CLinearForceAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_LINEAR_FORCE));
    auto* jitter =
        static_cast<CRandomAccelAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_RANDOM_ACCEL));
    auto* damp =
        static_cast<CDampVelocityAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_DAMP_VELOCITY));
    auto* spin =
        static_cast<CParticleRotationAffector*>(ps.AddAffector(PARTICLE_AFFECTOR_ROTATION));
    // A false result from here on leaves a partly built system, which the caller should discard.
    if (!fade || !grow || !drift || !jitter || !damp || !spin) return false;
    fade->SetAdjust(0.0f, 0.0f, 0.0f, look.fade);
    grow->SetSizeAdjust(look.grow);
    grow->SetMinSize(look.size * 0.25f);
    grow->SetMaxSize(look.maxSize);
    drift->SetForceVector(look.drift);
    const float j = look.jitter;
    // The two corners have z = 0, which keeps the random push in the xy plane.
    jitter->SetP1(vector3(-j, -j, 0.0f));
    jitter->SetP2(vector3(j, j, 0.0f));
    damp->SetDamping(vector3(0.5f, 0.5f, 0.5f));
    spin->SetRotationRangeStart(0.0f);
    spin->SetRotationRangeEnd(360.0f);
    spin->SetRotationSpeedRangeStart(-90.0f);
    spin->SetRotationSpeedRangeEnd(90.0f);
    return true;
}

bool SaveStockSystems(const char* folder) {
    if (!folder) return false;
    for (int kind = 0; kind < kStockSystemCount; ++kind) {
        // A new system for each kind keeps settings from one effect out of the next. Files written
        // before a failure stay in the folder.
        CParticleSystem ps;
        if (!BuildStockSystem(kind, ps)) return false;
        const std::string path = std::string(folder) + "/" + kNames[kind];
        if (!Save(ps, path.c_str(), "PSYS 1")) return false;
    }
    return true;
}

}  // namespace psysfile
