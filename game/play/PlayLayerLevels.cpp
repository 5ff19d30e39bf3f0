#include "game/objects/Enemy.h"
#include "game/play/PlayLayer.h"

// The level sequence and the level change. The sequence of regular, boss, bonus, special and
// transition levels, the grading and bonuses, and the per-level set-up tables (intro, wave
// interval, power-ups, roaming encounters, assist) are filled by the level code; the least form
// steps through the regular levels and resets the level members.

void PlayLayer::GotoNextLevel(bool startLoadedLevel, bool restartLevel) {
    if (!startLoadedLevel && !restartLevel) {
        currentLevel = currentLevel <= 0 ? 1 : (currentLevel >= 40 ? 1 : currentLevel + 1);
        if (currentLevel > 0) currentLevelBackup = currentLevel;
        ++statsTotalLevelsPlayed;
    }
    levelDeaths = 0;
    levelEnemiesTotal = levelEnemiesKilled = levelRegularSpawned = levelRegularKilled = 0;
    currentWave = 1;
    levelGradeTime = static_cast<int>(gameTime);
    levelTitleTime = static_cast<int>(gameTime + 1.0f);
    levelStartTime = gameTime;
    levelIntroActive = true;
    levelIntroStartTime = gameTime;
    levelIntroDelay = 0.0f;
    levelIntroDuration = 2.0f;
    levelIntroMessageShown = false;
    waveInterval = 1.0f;
    lastWaveTime = -9999.0f;
    waveTimer = waveTimer2 = 0.0f;
    waveCounter = 0;
    waveStep = 0;
    stormTotal = stormDestroyed = 0;
    scheduledPowerUpKind = -1.0f;
    assistDeathCount = assistLivesGiven = assistUpgradesGiven = 0;
    duelOver = false;
    spaceDuelLaserActive = false;
    duelLaserCharging = false;
    duelLaserOffTimer = 5.0f;
    if (!startLoadedLevel && !restartLevel) SaveGame();
    CountInterstitialLevel();
}

bool PlayLayer::IsBonusLevel() const {
    return currentLevel == -2 || currentLevel == -4 || currentLevel == -6 || currentLevel == -8;
}

bool PlayLayer::IsMeteorstormLevel() const {
    return currentLevel == 5 || currentLevel == 15 || currentLevel == 25 || currentLevel == 35;
}

bool PlayLayer::IsKamikazeLevel() const {
    return currentLevel == 3 || currentLevel == 13 || currentLevel == 23 || currentLevel == 33;
}

bool PlayLayer::IsSpaceInvadersAreBackLevel() const {
    return currentLevel == 10 || currentLevel == 20 || currentLevel == 30 || currentLevel == 40;
}

bool PlayLayer::IsStandardLevel() const {
    return currentLevel >= 0 && currentLevel <= 40 && !IsMeteorstormLevel() && !IsKamikazeLevel() &&
           !IsSpaceInvadersAreBackLevel();
}

bool PlayLayer::IsSpecLevel() const { return currentLevel < 0; }

int PlayLayer::GetLiveEnemyCount(int kind) const {
    int count = 0;
    for (auto* n = liveEnemies.head; n; n = n->next)
        if (n->value->type == kind) ++count;
    return count;
}

Enemy* PlayLayer::GetSpaceDuelEnemy() const {
    for (auto* n = liveEnemies.head; n; n = n->next)
        if (n->value->type == kinds::kSpaceDuel) return n->value;
    return nullptr;
}
