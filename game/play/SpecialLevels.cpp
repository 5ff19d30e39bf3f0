#include "game/play/PlayLayer.h"

// The wave scripts of the boss, bonus, special and transition levels. Filled by the
// special-level code.

void PlayLayer::WaveStageTransition() {}
void PlayLayer::WaveInvasionComplete() {}
void PlayLayer::WaveBossLevel() {}
void PlayLayer::WaveBonusLevel() {}
void PlayLayer::WaveSpaceDuel() {}
void PlayLayer::WaveSpaceFusion() {}
void PlayLayer::WaveSpaceMalfunction() {}
