// The effect-file loaders of the game manager: the effect wrappers load their ".psys" and
// ".fx" files through these once, when they are first set up.
#include "fx/system/EffectFileLoader.h"
#include "game/manager/GameManager.h"

CParticleSystem* GameManager::LoadParticleSystem(const char* fileName) {
    return LoadParticleSystemFile(fileName);
}

CFXSystemObject* GameManager::LoadFXSystem(const char* fileName) {
    return LoadFXSystemFile(fileName);
}
