#pragma once

#include "fx/core/StoreBuffer.h"

// Writes effect records field by field in the file's order, independently of the classes'
// own Save, so loading can be checked against bytes laid out by hand.
namespace recordtest {

inline void F(CStoreBuffer& b, float v) { b.StoreFloat(v); }
inline void B(CStoreBuffer& b, bool v) { b.StoreBool(v); }
inline void L(CStoreBuffer& b, int v) { b.StoreLong(v); }
inline void UL(CStoreBuffer& b, unsigned v) { b.StoreULong(v); }
inline void S(CStoreBuffer& b, const char* s) { b.StoreString(s); }
inline void F3(CStoreBuffer& b, float x, float y, float z) {
    F(b, x);
    F(b, y);
    F(b, z);
}

// World-object record (108 bytes) with the given id, position and reserved flags.
inline void WorldRecord(CStoreBuffer& b, unsigned id, float px, float py, bool reserved = false) {
    UL(b, id);
    B(b, true);   // enabled
    B(b, false);  // hidden
    B(b, false);  // ignore pick
    B(b, true);   // cull in fog
    B(b, true);   // cull by distance
    F(b, 1500.0f);
    F3(b, px, py, 0.0f);         // position
    F3(b, 1.0f, 2.0f, 3.0f);     // object position
    F3(b, 0.0f, 0.0f, 0.0f);     // object rotation x, y, z
    F(b, 1.0f);                  //   w
    F3(b, 0.0f, 0.0f, 0.0f);     // parent position
    F3(b, 0.0f, 0.0f, 0.0f);     // parent rotation x, y, z
    F(b, 1.0f);                  //   w
    F3(b, -5.0f, -6.0f, -7.0f);  // box min
    F3(b, 5.0f, 6.0f, 7.0f);     // box max
    B(b, reserved);
    B(b, reserved);
    B(b, reserved);
}

// Renderable fields: transparent, unlit, cast shadows, full bright, transparency.
inline void RenderableFields(CStoreBuffer& b, bool transparent) {
    B(b, transparent);
    B(b, true);
    B(b, false);
    B(b, true);
    F(b, 0.75f);
}

// Material record with every layer disabled, or layer 0 enabled with a texture name.
inline void MaterialRecord(CStoreBuffer& b, const char* layer0Texture = nullptr) {
    S(b, "mat");
    B(b, false);  // no transparency curve
    B(b, false);  // reserved
    for (int i = 0; i < 32; ++i) {
        const bool on = i == 0 && layer0Texture;
        B(b, on);
        if (!on) continue;
        L(b, 0);
        S(b, layer0Texture);
        S(b, "Base Texture");
        F3(b, 1.0f, 2.0f, 3.0f);
        B(b, true);
        B(b, false);
        B(b, false);
        B(b, false);  // no translate curve
        B(b, false);  // no rotate curve
        B(b, false);  // no scale curve
    }
}

// The 35 base fields of an emitter record.
inline void EmitterBase(CStoreBuffer& b, const char* name, float rate, float speed, float ttl) {
    S(b, name);
    F3(b, 0.0f, 0.0f, 0.0f);   // position
    F3(b, 0.0f, 1.0f, 0.0f);   // direction
    F3(b, 0.0f, 0.0f, -1.0f);  // perpendicular
    F(b, 2.0f);                // size
    F(b, rate);
    F(b, 0.0f);  // angle
    F(b, speed);
    F(b, speed);
    F(b, ttl);
    F(b, ttl);
    F3(b, 1.0f, 0.5f, 0.0f);
    F(b, 1.0f);  // colour start
    F3(b, 1.0f, 0.5f, 0.0f);
    F(b, 1.0f);  // colour end
    B(b, true);  // enabled
    B(b, true);  // hidden
    F(b, 0.0f);  // start time
    F(b, 0.0f);
    F(b, 0.0f);  // durations: on for ever
    F(b, 0.0f);  // duration countdown
    F(b, 0.1f);
    F(b, 0.2f);  // repeat delays
    F(b, 0.0f);  // repeat countdown
    F(b, 0.5f);  // remainder (reset by Load)
}

// System fields up to the emitter block.
inline void SystemFields(CStoreBuffer& b, int maxParticles, int orientation, float forward,
                         unsigned emitterCounter, unsigned affectorCounter) {
    L(b, maxParticles);
    L(b, 7);  // live count: ignored
    L(b, orientation);
    B(b, false);
    B(b, true);
    F(b, forward);
    UL(b, emitterCounter);
    UL(b, affectorCounter);
}

}  // namespace recordtest
