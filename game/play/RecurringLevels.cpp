#include "game/play/PlayLayer.h"

// The wave scripts of the kamikaze, meteor-storm and space-invaders levels, one per kind for
// all four stages. Filled by the recurring-level code.

void PlayLayer::WaveKamikaze() {}
void PlayLayer::WaveMeteorStorm() {}
void PlayLayer::WaveSpaceInvaders() {}
