#include "game/play/PlayLayer.h"

// The wave scripts of the standard levels of stage 2 (level 16's also serves 31). Filled by
// the stage-2 script code.

void PlayLayer::WaveLevel11() {}
void PlayLayer::WaveLevel12() {}
void PlayLayer::WaveLevel14() {}
void PlayLayer::WaveLevel16() {}
void PlayLayer::WaveLevel17() {}
void PlayLayer::WaveLevel18() {}
