#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "framework/AppConfig.h"
#include "game/manager/GameManager.h"
#include "game/objects/BackgroundLayer.h"
#include "game/objects/Player.h"
#include "game/play/PlayLayer.h"
#include "platform/label/Label.h"
#include "platform/scene/Director.h"
#include "platform/storage/UserDefault.h"
#include "services/AdManager.h"
#include "services/SocialGamingManager.h"

// New, continued, loaded and saved games, and game over. The saved game is the 48 values of
// the table below, written at every level change and read back by a load; a saved game whose
// values would not play is no saved game.

namespace {

GameManager* Manager() { return GameManager::Singleton; }

float ContentBottom() { return Manager() ? Manager()->GetContentDeltaBottomY() : 0.0f; }

constexpr double kIntMax = 2147483647.0;
// Counts of a game (kills, levels, perfects, invasions, secrets): far above anything a game
// reaches, and far enough below the int limit that a game can go on counting.
constexpr double kCountLimit = 1.0e9;
// Invasions won: a million is decades of play, and every rule that scales by them stays far
// inside an int.
constexpr double kInvasionLimit = 1.0e6;
// Game clocks and stamps in seconds: any finite value a game can reach, and the unset -9999.
constexpr double kTimeLimit = 1.0e9;

// a + b, held at the int limits instead of wrapping.
int SaturatedAdd(long long a, long long b) {
    return static_cast<int>(
        std::clamp(a + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// One saved value: its store key, its type ('i' int, 'f' float, 'b' bool), the range a
// playable game keeps it in, the game manager's accessors and the play layer's member, each
// widened to double (every int and float fits exactly).
struct SavedGameValue {
    const char* key;
    char type;
    double lo;
    double hi;
    double (*load)(const GameManager&);
    void (*save)(GameManager&, double);
    double (*get)(const PlayLayer&);
    void (*set)(PlayLayer&, double);
};

// A widened value back in its type: integers clamped to their range (not a number gives 0),
// floats to the finite range unless infinite or not a number, bools true when not 0.
template <class T>
T FromDouble(double v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v != 0.0;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return static_cast<T>(v);
        const double most = static_cast<double>(std::numeric_limits<T>::max());
        return static_cast<T>(std::clamp(v, -most, most));
    } else {
        if (std::isnan(v)) return 0;
        return static_cast<T>(std::clamp(v, static_cast<double>(std::numeric_limits<T>::min()),
                                         static_cast<double>(std::numeric_limits<T>::max())));
    }
}

template <class T>
constexpr char TypeCode() {
    return std::is_same_v<T, float> ? 'f' : std::is_same_v<T, bool> ? 'b' : 'i';
}

// clang-format off
#define SAVED_GAME_VALUE(Key, Member, Lo, Hi)                                                  \
    {#Key, TypeCode<decltype(std::declval<GameManager>().get##Key())>(), Lo, Hi,               \
     [](const GameManager& m) { return static_cast<double>(m.get##Key()); },                   \
     [](GameManager& m, double v) {                                                            \
         m.set##Key(FromDouble<decltype(std::declval<GameManager>().get##Key())>(v));          \
     },                                                                                        \
     [](const PlayLayer& p) { return static_cast<double>(p.Member); },                         \
     [](PlayLayer& p, double v) {                                                              \
         p.Member = FromDouble<std::remove_reference_t<decltype(p.Member)>>(v);                \
     }}
// clang-format on

// The saved game, written and read in this order.
const SavedGameValue kSavedGame[] = {
    SAVED_GAME_VALUE(SaveGameTotalTime, gameTime, 0.0, kTimeLimit),
    SAVED_GAME_VALUE(SaveInvasionsDestroyed, invasionsDestroyed, 0.0, kInvasionLimit),
    SAVED_GAME_VALUE(SaveNumLives, numLives, 1.0, 5.0),
    SAVED_GAME_VALUE(SaveScore, score, 0.0, kIntMax),
    SAVED_GAME_VALUE(SaveScoreMultiplier, scoreMultiplier, 1.0, 4.0),
    SAVED_GAME_VALUE(SaveScoreMultiplierDuration, scoreMultiplierTime, 0.0, kTimeLimit),
    SAVED_GAME_VALUE(SaveAdrenalineScore, adrenalineScore, 0.0, 10.0),
    SAVED_GAME_VALUE(SaveExtraLifeBoosterScore, extraLifeBoosterScore, 0.0, 4.0),
    SAVED_GAME_VALUE(SavePlayerHasShield, playerShieldMode, 0.0, 2.0),
    SAVED_GAME_VALUE(SavePlayerShieldStartTime, shieldStartTime, -kTimeLimit, kTimeLimit),
    SAVED_GAME_VALUE(SavePlayerShieldDuration, shieldDuration, 0.0, kTimeLimit),
    SAVED_GAME_VALUE(SavePlayerSpeedLevel, playerSpeedLevel, 0.0, 2.0),
    SAVED_GAME_VALUE(SavePlayerFireLevel, playerFireLevel, 1.0, 4.0),
    SAVED_GAME_VALUE(SavePlayerHasBonusWeapon, playerHasBonusWeapon, -1.0, 2.0),
    SAVED_GAME_VALUE(SavePlayerAltWeapon, playerAltWeapon, 0.0, 4.0),
    SAVED_GAME_VALUE(SavePlayerAltWeaponAmmo, playerAltWeaponAmmo, 0.0, 5.0),
    SAVED_GAME_VALUE(SavePlayerSpecMissileType, playerSpecMissileType, 0.0, 4.0),
    SAVED_GAME_VALUE(SavePointsPowerUpThinkTime, pointsPowerUpThinkTime, 0.0, kTimeLimit),
    SAVED_GAME_VALUE(SaveCurrentLevel, currentLevel, -9999.0, 40.0),
    SAVED_GAME_VALUE(SaveCurrentLevelBackup, currentLevelBackup, -9999.0, 40.0),
    SAVED_GAME_VALUE(SaveStatsLivesCollected, statsLivesCollected, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveStatsLivesLost, statsLivesLost, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveStatsEnemiesTotal, statsEnemiesTotal, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveStatsEnemiesKilled, statsEnemiesKilled, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveStatsPerfects, statsPerfects, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveStatsBonusLevelPerfects, statsBonusLevelPerfects, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveStatsSpecAchievements, statsSpecAchievements, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveLevelsFullAchievementCount, perfectStreak, 0.0, 4.0),
    SAVED_GAME_VALUE(SaveStatsTotalLevelsPlayed, statsTotalLevelsPlayed, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveStatsInvasionStartScore, statsInvasionStartScore, 0.0, kIntMax),
    SAVED_GAME_VALUE(SaveSecretDoubleFireFound, secretDoubleFireFound, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretDoubleFireCount, secretDoubleFireCount, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretTripleFireFound, secretTripleFireFound, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretTripleFireCount, secretTripleFireCount, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretQuadFireFound, secretQuadFireFound, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretQuadFireCount, secretQuadFireCount, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretUpgradeFireFound, secretUpgradeFireFound, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretUpgradeFireCount, secretUpgradeFireCount, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretShieldFound, secretShieldFound, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretShieldCount, secretShieldCount, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretBonusPointsFound, secretBonusPointsFound, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveSecretBonusPointsCount, secretBonusPointsCount, 0.0, kCountLimit),
    SAVED_GAME_VALUE(SaveRankPowerUp1Collected, rankPowerUpCollected[0], 0.0, 1.0),
    SAVED_GAME_VALUE(SaveRankPowerUp2Collected, rankPowerUpCollected[1], 0.0, 1.0),
    SAVED_GAME_VALUE(SaveRankPowerUp3Collected, rankPowerUpCollected[2], 0.0, 1.0),
    SAVED_GAME_VALUE(SaveRankPowerUp4Collected, rankPowerUpCollected[3], 0.0, 1.0),
    SAVED_GAME_VALUE(SaveRankPowerUp5Collected, rankPowerUpCollected[4], 0.0, 1.0),
    SAVED_GAME_VALUE(SaveRankPowerUp6Collected, rankPowerUpCollected[5], 0.0, 1.0),
};
#undef SAVED_GAME_VALUE
static_assert(sizeof kSavedGame / sizeof kSavedGame[0] == PlayLayer::kSavedGameValueCount,
              "the saved game has 48 values");

const SavedGameValue* FindValue(const char* key) {
    for (const SavedGameValue& value : kSavedGame)
        if (std::strcmp(value.key, key) == 0) return &value;
    return nullptr;
}

// Whether the store's entry under the value's key (when there is one) is of another type: a
// typed read that gives back both of two different defaults found no value of its type.
bool HasOtherType(eng::UserDefault* store, const SavedGameValue& value) {
    if (!store->hasKey(value.key)) return false;
    switch (value.type) {
        case 'f':
            return store->getFloatForKey(value.key, 0.0f) == 0.0f &&
                   store->getFloatForKey(value.key, 1.0f) == 1.0f;
        case 'b':
            return !store->getBoolForKey(value.key, false) && store->getBoolForKey(value.key, true);
        default:
            return store->getIntegerForKey(value.key, 0) == 0 &&
                   store->getIntegerForKey(value.key, 1) == 1;
    }
}

// The text of the last fault found (one line, for stderr).
char g_faultText[160];

const char* Fault(const char* key, double value, const char* why) {
    std::snprintf(g_faultText, sizeof g_faultText, "%s is %g, %s", key, value, why);
    return g_faultText;
}

}  // namespace

// ---- The saved game.

const char* PlayLayer::FindSavedGameFault(const GameManager& manager, eng::UserDefault* store) {
    for (const SavedGameValue& value : kSavedGame) {
        if (store && HasOtherType(store, value)) {
            std::snprintf(g_faultText, sizeof g_faultText, "%s is stored as another type",
                          value.key);
            return g_faultText;
        }
        const double v = value.load(manager);
        if (!std::isfinite(v) || v < value.lo || v > value.hi)
            return Fault(value.key, v, "out of its range");
    }
    const int multiplier = manager.getSaveScoreMultiplier();
    if (multiplier != 1 && multiplier != 2 && multiplier != 4)
        return Fault("SaveScoreMultiplier", multiplier, "not 1, 2 or 4");
    const int level = manager.getSaveCurrentLevel();
    const int backup = manager.getSaveCurrentLevelBackup();
    if (!IsKnownLevel(level)) return Fault("SaveCurrentLevel", level, "no level of the game");
    if (backup != 0 && !IsKnownLevel(backup))
        return Fault("SaveCurrentLevelBackup", backup, "no level of the game");
    // A special level resumes its regular level; the stage transition leads on from the
    // bonus level or the invasion it follows.
    if (level >= -102 && level <= -100 && !(backup >= 1 && backup <= 40))
        return Fault("SaveCurrentLevelBackup", backup, "no regular level to resume");
    if (level == -999 && backup != -2 && backup != -4 && backup != -6 && backup != -9999)
        return Fault("SaveCurrentLevelBackup", backup, "no level a stage transition follows");
    return nullptr;
}

void PlayLayer::ReadSavedGame(const GameManager& manager) {
    for (const SavedGameValue& value : kSavedGame) value.set(*this, value.load(manager));
}

void PlayLayer::WriteSavedGame(GameManager& manager) const {
    for (const SavedGameValue& value : kSavedGame) value.save(manager, value.get(*this));
}

const char* PlayLayer::GetSavedGameKey(int index) {
    return index >= 0 && index < kSavedGameValueCount ? kSavedGame[index].key : nullptr;
}

double PlayLayer::GetSavedGameMember(int index) const {
    return index >= 0 && index < kSavedGameValueCount ? kSavedGame[index].get(*this) : 0.0;
}

bool PlayLayer::SetSavedGameValue(GameManager& manager, const char* key, double value) {
    const SavedGameValue* entry = FindValue(key);
    if (!entry) return false;
    entry->save(manager, value);
    return true;
}

// ---- Games.

void PlayLayer::NewGame() {
    levelDirectorOff = false;
    GameManager* manager = Manager();
    if (manager && manager->backgroundLayer) manager->backgroundLayer->targetStage = 0;
    if (manager) manager->setEarnLifeAlreadyUsed(false);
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
    PlacePlayerAtStart();
    if (player) player->UpdateEffectsPosition();
    ResetGameOverCounts();
    GameManager* manager = Manager();
    if (manager && manager->backgroundLayer) manager->backgroundLayer->ResetStageParams();
    ShowBannerIfReady();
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
    // The pause menu paused the objects and the sounds when the game was left; they go on.
    PauseGame(false);
    if (Manager()) Manager()->PlayGameMusic();
    ShowBannerIfReady();
    UpdateHUD();
}

void PlayLayer::LoadGame() {
    GameManager* manager = Manager();
    if (!manager) return;
    // A saved game that would not play is no saved game: it is dropped and a new game starts.
    const char* fault = manager->getSaveGameValid() ? FindSavedGameFault(*manager, nullptr)
                                                    : "there is no saved game";
    if (fault) {
        std::fprintf(
            stderr, "PlayLayer: the saved game cannot be resumed (%s); a new game starts\n", fault);
        manager->setSaveGameValid(false);
        manager->SaveUserDefault(true);
        NewGame();
        return;
    }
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
    PlacePlayerAtStart();
    ReadSavedGame(*manager);
    ResetGameOverCounts();
    if (player) player->OnBonusWeaponChange();
    UpdatePlayerSpeed();
    if (manager->backgroundLayer) manager->backgroundLayer->targetStage = 0;
    // The level starts again from its beginning; its set-up draws the points power-up clock
    // afresh, and the saved clock is kept.
    const float thinkTime = pointsPowerUpThinkTime;
    GotoNextLevel(true, false);
    pointsPowerUpThinkTime = thinkTime;
    if (manager->backgroundLayer) manager->backgroundLayer->ResetStageParams();
    BeginPlayState(kStatePlaying);
    gameTime = manager->getSaveGameTotalTime();
    ShowBannerIfReady();
    UpdateHUD();
}

void PlayLayer::SaveGame() {
    GameManager* manager = Manager();
    if (!manager) return;
    manager->setSaveGameValid(true);
    WriteSavedGame(*manager);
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
            // The secret of the fire level the ship has (or the upgrade secret) keeps it.
            const bool secretKept = secretUpgradeFireFound != 0 ||
                                    (playerFireLevel == 2 && secretDoubleFireFound != 0) ||
                                    (playerFireLevel == 3 && secretTripleFireFound != 0) ||
                                    (playerFireLevel == 4 && secretQuadFireFound != 0);
            if (!secretKept && playerFireLevel > 1) --playerFireLevel;
            if (playerSpeedLevel > 0) --playerSpeedLevel;
        }
    }
    UpdatePlayerSpeed();
}

void PlayLayer::PlacePlayerAtStart() {
    if (!player) return;
    player->SetPosition(std::round(eng::Director::getInstance().getWinSize().width / 2.0f),
                        std::round(ContentBottom() + 100.0f + player->GetSizeY() / 2.0f), true);
}

void PlayLayer::ShowBannerIfReady() {
    if (!AppConfig::Instance()->getEnableBannerAds()) return;
    AdManager* ads = AdManager::Instance();
    if (ads->IsBannerAdReady()) ads->ShowBannerAd();
}

// ---- Game over.

int PlayLayer::GetSecretsFound() const {
    int found = 0;
    for (int secret : {secretDoubleFireFound, secretTripleFireFound, secretQuadFireFound,
                       secretUpgradeFireFound, secretShieldFound, secretBonusPointsFound})
        found += secret != 0 ? 1 : 0;
    return found;
}

int PlayLayer::GetFinalBonus() const {
    // Counted wide: the counts of a long game (or of a loaded one) may give more than an int
    // holds; the bonus then stops at the int limit.
    const long long bonus = killPercent * 100LL + statsPerfects * 1000LL +
                            GetSecretsFound() * 100000LL + statsSpecAchievements * 10000LL +
                            invasionsDestroyed * 250000LL;
    return static_cast<int>(std::min(bonus, static_cast<long long>(INT_MAX)));
}

void PlayLayer::ResetGameOverCounts() {
    gameOverCounted = false;
    finalBonus = 0;
    countedKills = countedEnemies = countedLevels = 0;
    countedGameTime = 0.0f;
}

void PlayLayer::GameOver() {
    BeginPlayState(kStateGameOver);
    ShowGameMessage(1);
    ClearTouchControls();
    killPercent = 0;
    if (statsEnemiesKilled >= 1 && statsEnemiesTotal >= 1)
        killPercent =
            static_cast<int>(std::min(100LL, statsEnemiesKilled * 100LL / statsEnemiesTotal));

    GameManager* manager = Manager();
    if (secretDoubleFireFound && manager) manager->setStatsSecretDoubleFireFound(true);
    if (secretTripleFireFound && manager) manager->setStatsSecretTripleFireFound(true);
    if (secretQuadFireFound && manager) manager->setStatsSecretQuadFireFound(true);
    if (secretUpgradeFireFound && manager) manager->setStatsSecretUpgradeFireLevelFound(true);
    if (secretShieldFound && manager) manager->setStatsSecretShieldFound(true);
    if (secretBonusPointsFound && manager) manager->setStatsSecretBonusPointsFound(true);

    // The final bonus and the lifetime totals count once per game: a game continued with an
    // earned life adds at its next game over only what it played since.
    const bool firstGameOver = !gameOverCounted;
    if (firstGameOver) {
        finalBonus = GetFinalBonus();
        ChangeScore(kScoreGameOver, finalBonus, 1);
    }
    if (!manager) {
        gameOverCounted = true;
        return;
    }
    if (score > manager->getHighScore()) {
        manager->setHighScore(score);
        manager->setHighScoreLevel(statsTotalLevelsPlayed);
        SocialGamingManager::Instance()->SubmitScore("Highscores", manager->getHighScore());
    }
    // The lifetime sums stop at the int limit rather than wrap.
    if (firstGameOver)
        manager->setStatsTotalGamesPlayed(SaturatedAdd(manager->getStatsTotalGamesPlayed(), 1));
    manager->setStatsTotalGameTime(manager->getStatsTotalGameTime() + (gameTime - countedGameTime));
    manager->setStatsTotalLevelsPlayed(
        SaturatedAdd(manager->getStatsTotalLevelsPlayed(), statsTotalLevelsPlayed - countedLevels));
    if (manager->getStatsHighestPointsScored() < score) manager->setStatsHighestPointsScored(score);
    if (manager->getStatsHighestLevelReached() < statsTotalLevelsPlayed)
        manager->setStatsHighestLevelReached(statsTotalLevelsPlayed);
    manager->setStatsTotalEnemies(
        SaturatedAdd(manager->getStatsTotalEnemies(), statsEnemiesTotal - countedEnemies));
    manager->setStatsTotalKills(
        SaturatedAdd(manager->getStatsTotalKills(), statsEnemiesKilled - countedKills));
    int lifetimeSecrets = 0;
    for (bool flag :
         {manager->getStatsSecretDoubleFireFound(), manager->getStatsSecretTripleFireFound(),
          manager->getStatsSecretQuadFireFound(), manager->getStatsSecretUpgradeFireLevelFound(),
          manager->getStatsSecretShieldFound(), manager->getStatsSecretBonusPointsFound()})
        lifetimeSecrets += flag ? 1 : 0;
    manager->setStatsSecretsFound(lifetimeSecrets);
    if (manager->getStatsSecretsFoundInOneGame() < lifetimeSecrets)
        manager->setStatsSecretsFoundInOneGame(lifetimeSecrets);
    gameOverCounted = true;
    countedKills = statsEnemiesKilled;
    countedEnemies = statsEnemiesTotal;
    countedLevels = statsTotalLevelsPlayed;
    countedGameTime = gameTime;

    manager->setSaveGameValid(false);
    manager->SaveUserDefault(true);
}

void PlayLayer::FillResultsLabels() {
    char text[48];
    char grouped[32];
    auto put = [this](int row, const char* value) {
        eng::Label* label = resultsLabels[kResultsValueLabel + row];
        if (label) label->setString(value);
    };
    std::snprintf(text, sizeof text, "%i x 100", killPercent);
    put(0, text);
    std::snprintf(text, sizeof text, "%i x 1.000", statsPerfects);
    put(1, text);
    std::snprintf(text, sizeof text, "%i x 10.000", statsSpecAchievements);
    put(2, text);
    std::snprintf(text, sizeof text, "%i x 100.000", GetSecretsFound());
    put(3, text);
    std::snprintf(text, sizeof text, "%i x 250.000", invasionsDestroyed);
    put(4, text);
    GameManagerBase::FormatScoreText(static_cast<std::uint64_t>(std::max(0, finalBonus)), grouped,
                                     sizeof grouped);
    put(5, grouped);
    GameManagerBase::FormatScoreText(static_cast<std::uint64_t>(std::max(0, score)), grouped,
                                     sizeof grouped);
    put(6, grouped);
}
