#include "game/play/PlayLayer.h"

// The wave scripts of the standard levels of stage 1 (level 9's also serves 19, level 8's
// also 37). Filled by the stage-1 script code.

void PlayLayer::WaveLevel1() {}
void PlayLayer::WaveLevel2() {}
void PlayLayer::WaveLevel4() {}
void PlayLayer::WaveLevel6() {}
void PlayLayer::WaveLevel7() {}
void PlayLayer::WaveLevel8() {}
void PlayLayer::WaveLevel9() {}
