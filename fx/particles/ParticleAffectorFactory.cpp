#include "fx/particles/ParticleAffector.h"
#include "fx/particles/affectors/AffectorFactory.h"

// Type numbers outside the known families give no affector, so a file that names one fails
// to load cleanly.
CParticleAffector* CreateParticleAffector(int type) { return NewParticleAffectorOfType(type); }
