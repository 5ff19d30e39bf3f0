#pragma once

#include "fx/particles/ParticleEmitter.h"

// The emitter class of a type number with its defaults, or null outside 0-6.
CParticleEmitter* CreateParticleEmitter(int type);
// The base name of an emitter type ("Point" ... "Line"), null outside 0-6.
const char* GetParticleEmitterTypeName(int type);
// True for the shapes sized from the system's box (types 1-5).
bool IsAreaEmitterType(int type);
