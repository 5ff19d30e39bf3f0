#include <algorithm>
#include <cmath>

#include "game/manager/GameManager.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"

// New, continued, loaded and saved games, and game over. The saved values' table, the
// background's stage, the banner, the lifetime statistics and the results texts are filled by
// the game code.

namespace {

GameManager* Manager() { return GameManager::Singleton; }

float ContentBottom() { return Manager() ? Manager()->GetContentDeltaBottomY() : 0.0f; }

}  // namespace

void PlayLayer::NewGame() {
    levelDirectorOff = false;
    if (Manager()) Manager()->setEarnLifeAlreadyUsed(false);
    NewGameCommonInit();
    BeginPlayState(kStateStory);
    currentLevel = 0;
    currentLevelBackup = 0;
    GotoNextLevel(false, false);
    storyTypedChars = 0;
    storyNextCharTime = 0.0f;
    storyLabelAlpha = 1.0f;
    storySkipRequested = false;
    levelTitleTime = -9999;
}

void PlayLayer::NewGameCommonInit() {
    ClearTouchControls();
    FreeAllObjects(false);
    gameTime = 0.0f;
    stateStartTime = 0.0f;
    gameMessageId = 0;
    specMessageId = 0;
    levelDeaths = 0;
    levelEnemiesTotal = 0;
    levelEnemiesKilled = 0;
    perfectStreak = 0;
    respawnProtected = false;
    respawnTime = -9999.0f;
    shieldPulseSpeed = 5.0f;
    shieldStartTime = -9999.0f;
    playerShieldMode = 0;
    shieldAlpha = 0.4f;
    statsLivesCollected = 3;
    statsTotalLevelsPlayed = 0;
    statsInvasionStartScore = 0;
    invasionsDestroyed = 0;
    fireControlsY = -(ContentBottom() + 100.0f);
    statsLivesLost = statsEnemiesTotal = statsEnemiesKilled = 0;
    statsPerfects = statsBonusLevelPerfects = statsSpecAchievements = 0;
    secretDoubleFireFound = secretDoubleFireCount = 0;
    secretTripleFireFound = secretTripleFireCount = 0;
    secretQuadFireFound = secretQuadFireCount = 0;
    secretUpgradeFireFound = secretUpgradeFireCount = 0;
    secretShieldFound = secretShieldCount = 0;
    secretBonusPointsFound = secretBonusPointsCount = 0;
    for (uint8_t& flag : rankPowerUpCollected) flag = 0;
    ResetPlayer(true);
    score = 0;
    scoreMultiplier = 1;
    extraLifeBoosterScore = 0;
    playerAltWeaponAmmo = 5;
    playerAltWeapon = 0;
    specVolleyActive = false;
    numLives = levelDirectorOff ? 1 : 3;
    if (player) {
        player->SetPosition(std::round(eng::Director::getInstance().getWinSize().width / 2.0f),
                            std::round(ContentBottom() + 100.0f + player->GetSizeY() / 2.0f), true);
        player->UpdateEffectsPosition();
    }
    UpdateHUD();
}

void PlayLayer::ResumeGame() {
    if (playState == kStatePlaying)
        ContinueGame();
    else
        LoadGame();
}

void PlayLayer::ContinueGame() {
    ClearTouchControls();
    levelGrade = 0;
    specMessageId = 0;
    if (Manager()) Manager()->PlayGameMusic();
    UpdateHUD();
}

void PlayLayer::LoadGame() {
    ClearTouchControls();
    FreeAllObjects(false);
    levelDeaths = 0;
    levelEnemiesTotal = 0;
    levelEnemiesKilled = 0;
    fireControlsY = ContentBottom();
    gameTime = 0.0f;
    stateStartTime = 0.0f;
    gameMessageId = 0;
    respawnTime = -9999.0f;
    specVolleyActive = false;
    ResetPlayer(true);
    if (player) {
        player->SetPosition(std::round(eng::Director::getInstance().getWinSize().width / 2.0f),
                            std::round(ContentBottom() + 100.0f + player->GetSizeY() / 2.0f), true);
        player->OnBonusWeaponChange();
    }
    UpdatePlayerSpeed();
    GotoNextLevel(true, false);
    BeginPlayState(kStatePlaying);
    UpdateHUD();
}

void PlayLayer::SaveGame() {
    GameManager* manager = Manager();
    if (!manager) return;
    manager->setSaveGameValid(true);
    manager->SaveUserDefault(true);
}

void PlayLayer::ResetPlayer(bool full) {
    ClearTouchControls();
    if (full && player) player->Setup(this, kinds::kUpdatePlayer);
    if (currentLevel != -102) {
        playerHasBonusWeapon = -1;
        adrenalineScore = 0;
        playerSpecMissileType = 0;
        if (player) player->OnBonusWeaponChange();
    }
    if (player) {
        player->StopLaserGunSound();
        player->laserActive = false;
        player->ammoUseTime = 0.0f;
    }
    if (full) {
        playerFireLevel = 1;
        playerSpeedLevel = 0;
    } else {
        if (player) player->Reset();
        if (currentLevel != -102) {
            const bool secretKept = secretUpgradeFireFound != 0 ||
                                    (currentLevel == 2 && secretDoubleFireFound) ||
                                    (currentLevel == 3 && secretTripleFireFound) ||
                                    (currentLevel == 4 && secretQuadFireFound);
            if (!secretKept && playerFireLevel > 1) --playerFireLevel;
            if (playerSpeedLevel > 0) --playerSpeedLevel;
        }
    }
    UpdatePlayerSpeed();
}

void PlayLayer::GameOver() {
    BeginPlayState(kStateGameOver);
    ShowGameMessage(1);
    ClearTouchControls();
    killPercent = 0;
    if (statsEnemiesKilled >= 1 && statsEnemiesTotal >= 1)
        killPercent = std::min(100, statsEnemiesKilled * 100 / statsEnemiesTotal);
    if (GameManager* manager = Manager()) {
        manager->setSaveGameValid(false);
        manager->SaveUserDefault(true);
    }
}

void PlayLayer::FillResultsLabels() {}
