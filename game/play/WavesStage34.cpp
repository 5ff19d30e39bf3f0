#include "game/play/PlayLayer.h"

// The wave scripts of the standard levels of stages 3 and 4 (level 29's also serves 39).
// Filled by the stage-3-and-4 script code.

void PlayLayer::WaveLevel21() {}
void PlayLayer::WaveLevel22() {}
void PlayLayer::WaveLevel24() {}
void PlayLayer::WaveLevel26() {}
void PlayLayer::WaveLevel27() {}
void PlayLayer::WaveLevel28() {}
void PlayLayer::WaveLevel29() {}
void PlayLayer::WaveLevel32() {}
void PlayLayer::WaveLevel34() {}
void PlayLayer::WaveLevel36() {}
void PlayLayer::WaveLevel38() {}
