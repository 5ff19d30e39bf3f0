#pragma once

class CParticleAffector;

// A new affector of a type number 0-28 with its class defaults (not sized, named or counted:
// the particle system does that when it takes it in); null for any other number.
CParticleAffector* NewParticleAffectorOfType(int type);
