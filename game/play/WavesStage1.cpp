#include "game/play/PlayLayer.h"

// The wave scripts of the standard levels of stage 1 (level 9's also serves 19, level 8's
// also 37). Until a level's own script is written here it plays the director's least content
// (RunLeastWaves: a stream and two rows of the stage's enemy, then the level ends), so that
// every level can be played and ended.

void PlayLayer::WaveLevel1() { RunLeastWaves(); }
void PlayLayer::WaveLevel2() { RunLeastWaves(); }
void PlayLayer::WaveLevel4() { RunLeastWaves(); }
void PlayLayer::WaveLevel6() { RunLeastWaves(); }
void PlayLayer::WaveLevel7() { RunLeastWaves(); }
void PlayLayer::WaveLevel8() { RunLeastWaves(); }
void PlayLayer::WaveLevel9() { RunLeastWaves(); }
