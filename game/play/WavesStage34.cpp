#include "game/play/PlayLayer.h"

// The wave scripts of the standard levels of stages 3 and 4 (level 29's also serves 39).
// Until a level's own script is written here it plays the director's least content
// (RunLeastWaves).

void PlayLayer::WaveLevel21() { RunLeastWaves(); }
void PlayLayer::WaveLevel22() { RunLeastWaves(); }
void PlayLayer::WaveLevel24() { RunLeastWaves(); }
void PlayLayer::WaveLevel26() { RunLeastWaves(); }
void PlayLayer::WaveLevel27() { RunLeastWaves(); }
void PlayLayer::WaveLevel28() { RunLeastWaves(); }
void PlayLayer::WaveLevel29() { RunLeastWaves(); }
void PlayLayer::WaveLevel32() { RunLeastWaves(); }
void PlayLayer::WaveLevel34() { RunLeastWaves(); }
void PlayLayer::WaveLevel36() { RunLeastWaves(); }
void PlayLayer::WaveLevel38() { RunLeastWaves(); }
