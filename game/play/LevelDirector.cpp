#include <cstdlib>

#include "game/objects/PowerUp.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"

// The level director: once per frame of play state 3 it runs the level intro, the roaming
// encounters and power-ups, the player assist, and at most once per waveInterval the wave
// script of the current level. The intro, the timed and scheduled power-ups, the roaming
// alien ship and bouncer, the assist and the bonus-level stream are filled by the director
// code; the least form runs the wave gate and the script table.

namespace {

struct WaveScriptEntry {
    int level;
    PlayLayer::WaveScript script;
};

// Levels with a wave script; the replays share the script of their model level.
const WaveScriptEntry kWaveScripts[] = {
    {-9999, &PlayLayer::WaveInvasionComplete},
    {-999, &PlayLayer::WaveStageTransition},
    {-102, &PlayLayer::WaveSpaceDuel},
    {-101, &PlayLayer::WaveSpaceMalfunction},
    {-100, &PlayLayer::WaveSpaceFusion},
    {-8, &PlayLayer::WaveBonusLevel},
    {-7, &PlayLayer::WaveBossLevel},
    {-6, &PlayLayer::WaveBonusLevel},
    {-5, &PlayLayer::WaveBossLevel},
    {-4, &PlayLayer::WaveBonusLevel},
    {-3, &PlayLayer::WaveBossLevel},
    {-2, &PlayLayer::WaveBonusLevel},
    {-1, &PlayLayer::WaveBossLevel},
    {1, &PlayLayer::WaveLevel1},
    {2, &PlayLayer::WaveLevel2},
    {3, &PlayLayer::WaveKamikaze},
    {4, &PlayLayer::WaveLevel4},
    {5, &PlayLayer::WaveMeteorStorm},
    {6, &PlayLayer::WaveLevel6},
    {7, &PlayLayer::WaveLevel7},
    {8, &PlayLayer::WaveLevel8},
    {9, &PlayLayer::WaveLevel9},
    {10, &PlayLayer::WaveSpaceInvaders},
    {11, &PlayLayer::WaveLevel11},
    {12, &PlayLayer::WaveLevel12},
    {13, &PlayLayer::WaveKamikaze},
    {14, &PlayLayer::WaveLevel14},
    {15, &PlayLayer::WaveMeteorStorm},
    {16, &PlayLayer::WaveLevel16},
    {17, &PlayLayer::WaveLevel17},
    {18, &PlayLayer::WaveLevel18},
    {19, &PlayLayer::WaveLevel9},
    {20, &PlayLayer::WaveSpaceInvaders},
    {21, &PlayLayer::WaveLevel21},
    {22, &PlayLayer::WaveLevel22},
    {23, &PlayLayer::WaveKamikaze},
    {24, &PlayLayer::WaveLevel24},
    {25, &PlayLayer::WaveMeteorStorm},
    {26, &PlayLayer::WaveLevel26},
    {27, &PlayLayer::WaveLevel27},
    {28, &PlayLayer::WaveLevel28},
    {29, &PlayLayer::WaveLevel29},
    {30, &PlayLayer::WaveSpaceInvaders},
    {31, &PlayLayer::WaveLevel16},
    {32, &PlayLayer::WaveLevel32},
    {33, &PlayLayer::WaveKamikaze},
    {34, &PlayLayer::WaveLevel34},
    {35, &PlayLayer::WaveMeteorStorm},
    {36, &PlayLayer::WaveLevel36},
    {37, &PlayLayer::WaveLevel8},
    {38, &PlayLayer::WaveLevel38},
    {39, &PlayLayer::WaveLevel29},
    {40, &PlayLayer::WaveSpaceInvaders},
};

}  // namespace

PlayLayer::WaveScript PlayLayer::GetWaveScript(int level) {
    for (const WaveScriptEntry& entry : kWaveScripts)
        if (entry.level == level) return entry.script;
    return nullptr;
}

void PlayLayer::ThinkMasterAIStandard() {
    if (gameTime - lastWaveTime < waveInterval) return;
    if (WaveScript script = GetWaveScript(currentLevel)) (this->*script)();
    lastWaveTime = gameTime;
}

PowerUp* PlayLayer::DropPowerUp(int kind) {
    PowerUp* powerUp = CreatePowerUp(kind);
    if (!powerUp) return nullptr;
    const float s = powerUp->GetSizeX();
    const float w = eng::Director::getInstance().getWinSize().width;
    const float r = static_cast<float>(lrand48() * (1.0 / 2147483648.0));
    powerUp->SetPositionX(s + r * (w - 2.0f * s), true);
    powerUp->SetPositionY(GetPlayAreaMaxY() + 0.375f * powerUp->GetSizeY(), true);
    return powerUp;
}
