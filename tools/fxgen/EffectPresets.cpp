/*
 * Builds effects in memory from a Look and makes the bytes of the glow picture they are drawn
 * with. Each builder adds one stage to the effect it is given, hangs particle systems on it
 * through AddJet, sets their emitters and finally has the bounding box recalculated. The look's
 * size and speed multiply the numbers written here, while rates, lifetimes and durations stay
 * fixed. Saving and destroying the effect are left to the caller.
 */
#include "tools/fxgen/EffectPresets.h"

#include <cmath>
#include <cstdio>

#include "fx/particles/ParticleSystem.h"
#include "fx/particles/file/StockSystems.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemObject.h"
#include "fx/system/FXSystemStage.h"

namespace fxgen {

const char* const kTextureName = psysfile::kStockTextureName;

namespace {

// Replaces the alpha and does not multiply it, so the look's own alpha has no effect where this is
// used.
color4 Fade(const color4& c, float alpha) { return color4(c.r, c.g, c.b, alpha); }

// A stage object with a particle system drawn with the glow texture, and one point emitter.
CParticleEmitter* AddJet(CFXSystemStage* stage, const char* name, int maxParticles,
                         CFXStageObject** out = nullptr) {
    // The builders keep no list of these objects and delete none; they are reached again through
    // the stage.
    CFXStageObject* o = stage->AddParticleSystem(false);
    o->SetName(name);
    CParticleSystem* ps = o->GetParticleSystem();
    ps->Initialize();
    ps->material.UpdateTextureName(0, kTextureName);
    ps->SetMaxParticles(maxParticles, true);
    ps->bTransparent = true;  // additive
    CParticleEmitter* e = ps->AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetName("Point1");
    // Handed out for callers that also set fields of the stage object, as the explosion does with
    // delayDisable.
    if (out) *out = o;
    return e;
}

}  // namespace

void BuildExplosion(CFXSystemObject& fx, const Look& look) {
    CFXSystemStage* stage = fx.NewFXStage();
    // A positive duration makes this a burst; the aura and the beam use -1 to keep running.
    stage->Duration = 0.3f;

    CFXStageObject* flash = nullptr;
    CParticleEmitter* e = AddJet(stage, "flash", 40, &flash);
    e->SetDuration(0.05f);
    // 80 a second for 0.05 s is about 4 particles, far below the maximum of 40.
    e->SetEmissionRate(80.0f);
    e->SetParticleSize(1.2f * look.size);
    e->SetParticleVelocity(0.0f, 0.3f * look.speed);
    e->SetAngle(180.0f);
    e->SetTimeToLive(0.12f, 0.25f);
    e->SetColor(color4(1.0f, 1.0f, 0.9f, 0.5f), Fade(look.hot, 0.3f));
    // In all three layers this delay is at least the longest particle life, here 0.35 against
    // 0.25. If a lifetime is raised, raise the delay too.
    flash->delayDisable = 0.35f;

    CFXStageObject* fire = nullptr;
    e = AddJet(stage, "fire", 120, &fire);
    e->SetDuration(0.2f);
    // 300 a second for 0.2 s is about 60 particles, within the 120 allowed.
    e->SetEmissionRate(300.0f);
    e->SetParticleSize(0.45f * look.size);
    e->SetParticleVelocity(1.2f * look.speed, 3.2f * look.speed);
    e->SetAngle(180.0f);
    e->SetTimeToLive(0.35f, 0.7f);
    e->SetColor(Fade(look.hot, 0.45f), Fade(look.cool, 0.25f));
    fire->delayDisable = 0.7f;

    CFXStageObject* embers = nullptr;
    e = AddJet(stage, "embers", 40, &embers);
    e->SetDuration(0.15f);
    e->SetEmissionRate(200.0f);
    e->SetParticleSize(0.2f * look.size);
    e->SetParticleVelocity(3.0f * look.speed, 5.5f * look.speed);
    e->SetAngle(180.0f);
    e->SetTimeToLive(0.4f, 0.8f);
    e->SetColor(look.hot, look.cool);
    embers->delayDisable = 0.8f;
    fx.RecalcBBox();
}

void BuildAura(CFXSystemObject& fx, const Look& look) {
    CFXSystemStage* stage = fx.NewFXStage();
    stage->Duration = -1.0f;
    CParticleEmitter* e = AddJet(stage, "glow", 60);
    // Goes with the stage's -1: the emitter gets no end time of its own. At 60 a second and at
    // most 0.8 s of life, about 48 particles live at once, below the limit of 60.
    e->SetDuration(0.0f);
    e->SetEmissionRate(60.0f);
    e->SetParticleSize(0.8f * look.size);
    e->SetParticleVelocity(0.05f * look.speed, 0.3f * look.speed);
    e->SetAngle(180.0f);
    e->SetTimeToLive(0.4f, 0.8f);
    e->SetColor(look.hot, Fade(look.cool, 0.5f));
    fx.RecalcBBox();
}

void BuildBeam(CFXSystemObject& fx, const Look& look) {
    CFXSystemStage* stage = fx.NewFXStage();
    stage->Duration = -1.0f;
    const char* names[] = {"up", "down"};
    const float dirs[] = {1.0f, -1.0f};
    for (int i = 0; i < 2; ++i) {
        CParticleEmitter* e = AddJet(stage, names[i], 90);
        e->SetDuration(0.0f);
        e->SetDirection(vector3(0.0f, dirs[i], 0.0f));
        // 120 a second with lives up to 0.7 s keeps about 84 alive, just under the limit of 90. A
        // higher rate or a longer life needs a higher limit.
        e->SetEmissionRate(120.0f);
        e->SetParticleSize(0.45f * look.size);
        e->SetParticleVelocity(6.0f * look.speed, 8.0f * look.speed);
        // A narrow angle keeps the jet a line, where the other effects use 180. At speed 1 the
        // particles travel between 6 * 0.5 = 3 and 8 * 0.7 = 5.6 units.
        e->SetAngle(3.0f);
        e->SetTimeToLive(0.5f, 0.7f);
        e->SetColor(look.hot, look.cool);
    }
    fx.RecalcBBox();
}

std::string GlowTexturePvr(int size) {
    std::string bytes;
    auto u32 = [&](unsigned v) {
        // Writes the lowest byte first whatever the machine's own order, so the version number
        // goes out as 50 56 52 03.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    u32(0x03525650);  // version 3
    u32(0);           // flags
    // The length is given explicitly: four channel letters, then the bits of each channel.
    bytes += std::string("rgba\x08\x08\x08\x08", 8);
    u32(0);                            // colour space: linear
    u32(0);                            // channel type: unsigned byte, normalised
    u32(static_cast<unsigned>(size));  // height
    u32(static_cast<unsigned>(size));  // width
    u32(1);                            // depth
    u32(1);                            // surfaces
    u32(1);                            // faces
    u32(1);                            // mipmaps
    u32(0);                            // metadata bytes
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The distance from the centre as a share of half the width. For size 32, c is 15.5
            // and the divisor 16; a corner lies at about 1.37, so its alpha falls below 0 and is
            // cut to 0.
            const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (c + 0.5f);
            float a = 1.0f - d;
            a = a < 0.0f ? 0.0f : a * a * (3.0f - 2.0f * a);  // smooth edge
            // Adding 0.5 rounds to the nearest step: an alpha of 0.5 gives 128. Colour stays white
            // even where alpha is 0, so blending between pixels brings in no dark fringe.
            const char v = static_cast<char>(static_cast<int>(a * 255.0f + 0.5f));
            bytes += std::string{'\xff', '\xff', '\xff', v};
        }
    }
    return bytes;
}

}  // namespace fxgen
