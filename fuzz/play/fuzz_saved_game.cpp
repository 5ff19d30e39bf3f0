// Arbitrary values of the 48 saved-game values, set in a game manager in memory: the check
// either refuses them, or the play layer reads them and starts their level with every member
// in the range the game plays in (lives, weapons, multiplier, a level it can lead on from),
// then finishes it with every enemy killed (its grade and points) and starts the next one.
//
// Each value takes a mode byte and its bytes: mode % 4 = 0 a small number (the next byte
// minus '0', so ASCII digits are 0-9), 1 a 32-bit integer, 2 the bits of a float (NaN and
// infinities among them), 3 the value left as it was. The last byte, when odd, clears
// SaveGameValid.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/audio/AudioEngine.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    eng::AudioEngine::getInstance()->setSilent(true);
    GameManager manager;
    manager.setSaveGameValid(true);
    size_t at = 0;
    auto take = [&](void* out, size_t n) {
        std::memset(out, 0, n);
        const size_t got = at + n <= size ? n : (at < size ? size - at : 0);
        if (got) std::memcpy(out, data + at, got);
        at += n;
    };
    for (int i = 0; i < PlayLayer::kSavedGameValueCount; ++i) {
        uint8_t mode = 3;
        take(&mode, 1);
        double value = 0.0;
        switch (mode % 4) {
            case 0: {
                uint8_t b = 0;
                take(&b, 1);
                value = static_cast<int>(b) - '0';
                break;
            }
            case 1: {
                int32_t v = 0;
                take(&v, sizeof v);
                value = v;
                break;
            }
            case 2: {
                float f = 0.0f;
                take(&f, sizeof f);
                value = f;
                break;
            }
            default:
                continue;
        }
        PlayLayer::SetSavedGameValue(manager, PlayLayer::GetSavedGameKey(i), value);
    }
    if (size > 0 && (data[size - 1] & 1)) manager.setSaveGameValid(false);

    if (!manager.getSaveGameValid() || PlayLayer::FindSavedGameFault(manager, nullptr)) return 0;

    auto* layer = new PlayLayer();
    layer->ReadSavedGame(manager);
    layer->GotoNextLevel(true, false);
    Check(layer->numLives >= 1 && layer->numLives <= 5);
    Check(layer->playerFireLevel >= 1 && layer->playerFireLevel <= 4);
    Check(layer->playerSpeedLevel >= 0 && layer->playerSpeedLevel <= 2);
    Check(layer->playerAltWeapon >= 0 && layer->playerAltWeapon <= 4);
    Check(layer->playerAltWeaponAmmo >= 0 && layer->playerAltWeaponAmmo <= 5);
    Check(layer->playerSpecMissileType >= 0 && layer->playerSpecMissileType <= 4);
    Check(layer->playerHasBonusWeapon >= -1 && layer->playerHasBonusWeapon <= 2);
    Check(layer->adrenalineScore >= 0 && layer->adrenalineScore <= 10);
    Check(layer->extraLifeBoosterScore >= 0 && layer->extraLifeBoosterScore <= 4);
    Check(layer->scoreMultiplier == 1 || layer->scoreMultiplier == 2 ||
          layer->scoreMultiplier == 4);
    Check(PlayLayer::IsKnownLevel(layer->currentLevel));
    Check(PlayLayer::GetWaveScript(layer->currentLevel) != nullptr);
    const int stage = PlayLayer::GetStageForLevel(layer->currentLevel, layer->currentLevelBackup);
    Check(stage >= 1 && stage <= 4);
    Check(std::isfinite(layer->gameTime) && std::isfinite(layer->waveInterval));
    // The loaded level finished with every enemy killed: graded, its points added, the next
    // level set up and saved; and the bonus a game over would add.
    layer->levelEnemiesTotal = layer->levelEnemiesKilled = 1;
    layer->stormTotal = layer->stormDestroyed = 1;
    layer->GotoNextLevel(false, false);
    Check(PlayLayer::IsKnownLevel(layer->currentLevel));
    Check(layer->score >= 0 && layer->GetFinalBonus() >= 0);
    layer->release();
    return 0;
}
