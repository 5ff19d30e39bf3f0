#include "game/play/PlayLayer.h"

// The wave scripts of the standard levels of stage 2 (level 16's also serves 31). Until a
// level's own script is written here it plays the director's least content (RunLeastWaves).

void PlayLayer::WaveLevel11() { RunLeastWaves(); }
void PlayLayer::WaveLevel12() { RunLeastWaves(); }
void PlayLayer::WaveLevel14() { RunLeastWaves(); }
void PlayLayer::WaveLevel16() { RunLeastWaves(); }
void PlayLayer::WaveLevel17() { RunLeastWaves(); }
void PlayLayer::WaveLevel18() { RunLeastWaves(); }
