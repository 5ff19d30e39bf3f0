#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/GameLayer.h"
#include "framework/List.h"
#include "game/objects/GameKinds.h"
#include "game/play/CollisionBounds.h"

namespace eng {
class Label;
class Menu;
class Sprite;
class UserDefault;
}  // namespace eng
class Bullet;
class Enemy;
class FXObjectWrapper;
class GameManager;
class GameObject;
class InGameUILayer;
class MyMenuItem;
class ParticleEffect;
class Player;
class PowerUp;
struct WaveEnemy;
struct WaveRows;
enum class WaveX : std::uint8_t;
enum class WaveY : std::uint8_t;

// The game itself: the one layer of the game scene (tag 0) that holds the whole state of a
// running game, runs the play-state machine every frame and is the factory and referee of
// every game object. Game objects read its members directly (there are no accessors) and
// call its factories, scoring hooks and messages.
//
// The class is split into files by concern:
//   PlayLayer.cpp            creation, show/hide, pause, the per-frame state machine and timers
//   PlayLayerPools.cpp       object pools, factories, trash, shared animations
//   PlayLayerCollisions.cpp  the collision pass, explosions, radial blast, the ship's death
//   PlayLayerScoring.cpp     score, power-up effects, kills, special missiles
//   PlayLayerGame.cpp        new, continued, loaded and saved games; game over
//   PlayLayerTouch.cpp       touch controls
//   PlayLayerAds.cpp         ads during play and the earn-life restart
//   PlayLayerLevels.cpp      the level sequence and level change
//   LevelDirector.cpp        the level director and its wave-script table
//   SpecialLevels.cpp        boss, bonus, special and transition levels
//   RecurringLevels.cpp      kamikaze, meteor-storm and space-invaders levels
//   WavesStage1.cpp, WavesStage2.cpp, WavesStage34.cpp  the standard levels' wave scripts
//   WaveScripts.cpp          the helpers of those scripts (rows in WaveScripts.h)
//   PlayLayerHUD.cpp         the layer's nodes (construction) and the HUD refresh
//   GameMessages.cpp         game and special messages
//   InGameMenus.cpp          the pause menu and the move tutorial
//   PlayLayerShare.cpp       the screenshot share
//
// Units: design points, seconds, degrees.
class PlayLayer : public GameLayer {
  public:
    // Play states.
    enum PlayState : int {
        kStateStory = 1,
        kStateFlyIn = 2,
        kStatePlaying = 3,
        kStateGameOver = 4,
        kStateResults = 5,
    };
    // Bytes of controlFlags.
    enum ControlFlag : int { kMoveLeft = 0, kMoveRight = 1, kAltFire = 2, kSpecFire = 3 };
    // A wave script: one run of a level's script (see LevelDirector.cpp).
    using WaveScript = void (PlayLayer::*)();
    // The values of a saved game (see PlayLayerGame.cpp).
    static constexpr int kSavedGameValueCount = 48;
    // resultsLabels: the title, the eight left texts, then the seven values (rows 0-4, 6, 7).
    static constexpr int kResultsValueLabel = 9;
    // Why the score changed (see ChangeScore).
    enum ScoreCause : int {
        kScoreKill,            // an enemy killed: its points (the duel ship: x the wins in a row)
        kScoreShieldKill,      // a weak enemy run into with the shield on: 500
        kScoreRiposte,         // an enemy knocked away by the riposte shield: 5000
        kScoreRiposteAgain,    // an enemy already knocked away touched again: 500
        kScoreShieldBullet,    // an enemy bullet stopped by the shield: 100
        kScoreBulletShotDown,  // an enemy bullet destroyed by a player bullet: its points
        kScoreLaserBullet,     // an enemy bullet burnt by the ship's laser: 10
        kScoreRipostedBullet,  // a knocked-away enemy meets a bullet: the bullet's points
        kScoreRipostedHit,     // ... and survives it: the enemy's points
        kScorePowerUp,         // a power-up's own points
        kScorePods,            // the pods collected with one or both pods on: 2500 / 25000
        kScoreSecret,          // a secret found: 100000 .. 1000000
        kScoreChain,           // the kamikaze chain bonus
        kScoreMiniBoss,        // the extra for a mini-boss (kinds 14-21): 10000
        kScoreLevel,           // level grades and bonus levels (no multiplier)
        kScoreGameOver,        // the final bonus at game over (no multiplier)
        kScoreOther,
    };
    // Told of every change of `score` with its cause; delta = points x multiplier. Null in the
    // game; tests keep a ledger with it. The source is the enemy, bullet or power-up behind
    // the change, or null.
    class ScoreObserver {
      public:
        virtual ~ScoreObserver() = default;
        virtual void OnScoreChanged(ScoreCause cause, int points, int multiplier,
                                    const GameObject* source) = 0;
    };

    static PlayLayer* create();
    ~PlayLayer() override;
    // The engine's clean-up hook does nothing: the layer keeps its schedules and actions
    // across scene switches.
    void cleanup() override {}
    // The per-frame update: ads, share capture, the play-state machine, the HUD.
    void update(float dt) override;
    // Builds the ship, the shared animations and the nodes.
    bool init() override;

    // ---- CommonLayer hooks.
    void OnShow() override;
    void OnHide() override;
    void OnScreenResolutionChanged(float width, float height) override;
    void OnBannerAdLoaded() override;
    void OnInterstitialAdClosed() override;
    void OnVideoAdDidHide() override;
    void OnVideoAdVideoCompleted(bool notRewarded) override;
    void OnApplicationEnterBackground() override;
    void MenuCallback(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onKeyPressed(eng::KeyCode key, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // ---- New virtual operations.
    virtual void ShowMenu(int menuId);
    virtual void HideMenu();
    virtual void OnAchievementUnlocked(const char* achievementId);

    // ---- Core (PlayLayer.cpp).
    // With true: touches and control flags cleared, sound effects paused; then every live
    // object's OnGamePaused.
    void PauseGame(bool pause);
    // True while the layer is hidden or a menu is shown.
    bool IsGamePaused() const;
    void BeginPlayState(int state);
    // The ship's fly-in has ended.
    void OnPlayerIntroduceEnd();
    // The earn-life respawn: one life and a 10 s shield.
    void RespawnPlayer();
    float GetPlayAreaH() const;
    float GetPlayAreaMaxY() const;
    float GetHUDDeltaY() const;
    // Once per frame: the level director in play state 3, then the interstitial countdown.
    void ThinkMasterAI();
    int GetLiveEnemiesCount() const;
    Enemy* GetBoss() const;
    bool IsTutorialDone() const;
    // The ship's two speeds from playerSpeedLevel.
    void UpdatePlayerSpeed();
    // Touch ids to -1, controlFlags cleared.
    void ClearTouchControls();

    // ---- Pools and factories (PlayLayerPools.cpp). Every factory returns the object live
    // and set up, or null (one line on stderr) for a kind outside its range.
    Enemy* CreateEnemy(int kind, int variant);
    Bullet* CreateBullet(int type, int subType);
    Bullet* CreateBullet(int type) { return CreateBullet(type, 0); }
    PowerUp* CreatePowerUp(int kind);
    // An FX kind outside 0-47 gives an empty wrapper that ends at its first update (and the
    // stderr line), not null.
    FXObjectWrapper* CreateFXObjectWrapper(int kind, int zOrder);
    ParticleEffect* CreateParticleEffect(int kind, int zOrder);
    Enemy* GetEnemyFromFreeList();
    Bullet* GetBulletFromFreeList();
    PowerUp* GetPowerUpFromFreeList();
    FXObjectWrapper* GetFXObjectWrapperFromFreeList(int kind);
    ParticleEffect* GetParticleEffectFromFreeList(int kind);
    // A finished object back to its pool (reached from GameManager::MoveToTrash).
    void MoveToTrash(GameObject* object);
    // Ends every live object; the ship too unless keepShip.
    void FreeAllObjects(bool keepShip);
    void CreateSharedAnimations();
    template <class T>
    void FreeGameObject(T* object, List<T*>& freeList, List<T*>& liveList);
    template <class T>
    void FreeAllGameObjects(List<T*>& liveList, List<T*>& freeList);

    // ---- Collisions and combat (PlayLayerCollisions.cpp).
    void CheckCollisions();
    FXObjectWrapper* CreateExplosion(int fxKind, float x, float y);
    FXObjectWrapper* CreateExplosionForEnemy(Enemy* enemy);
    FXObjectWrapper* CreateExplosionForBullet(Bullet* bullet);
    void SpawnRadialBlast(float x, float y, bool withEffect, Bullet* source);
    void OnPlayerDead();
    void OnDestroyEnemy(Enemy* enemy);
    // The velocity of the riposte rule: from the ship towards `target` with a random spread,
    // `speed` points per second (the vertical part times the vertical speed factor).
    eng::Vec2 GetRiposteVelocity(const eng::Vec2& target, float speed);
    // The space-duel laser off: flags cleared, the duel ship's guns stopped (when `duelEnemy`
    // is given), the looping sound stopped and its id invalid.
    void StopSpaceDuelLaser(Enemy* duelEnemy);

    // ---- Score, power-ups, kills (PlayLayerScoring.cpp).
    // score += points x scoreMultiplier; with `show` the added amount as message 7.
    void AddScore(int points, bool show, ScoreCause cause = kScoreOther);
    // The one place where `score` changes: score += points x multiplier, told to
    // scoreObserver.
    void ChangeScore(ScoreCause cause, int points, int multiplier,
                     const GameObject* source = nullptr);
    void OnAcquirePowerUp(int kind);
    void OnKilledEnemy(Enemy* enemy);
    bool GetRankPowerUpCollected(int kind) const;
    int GetDifferentRankPowerUpsCollected() const;
    void OnUseSpecMissile();

    // ---- Games (PlayLayerGame.cpp).
    void NewGame();
    void NewGameCommonInit();
    void ResumeGame();
    void ContinueGame();
    void LoadGame();
    void SaveGame();
    void ResetPlayer(bool full);
    void GameOver();
    // The value texts of the results table.
    void FillResultsLabels();
    // The ship at its place at the bottom centre.
    void PlacePlayerAtStart();
    // The banner when banner ads are on and one is ready.
    void ShowBannerIfReady();
    // The six secrets found in this game (found member not 0).
    int GetSecretsFound() const;
    // killPercent x 100 + perfects x 1000 + secrets x 100000 + special achievements x 10000 +
    // invasions x 250000.
    int GetFinalBonus() const;
    // Nothing of this game counted in the lifetime statistics yet.
    void ResetGameOverCounts();
    // The saved game: the game manager's 48 saved values from and into the members.
    void ReadSavedGame(const GameManager& manager);
    void WriteSavedGame(GameManager& manager) const;
    // Why the game manager's saved game would not play (a value out of its range, another
    // type in `store` when one is given, an unknown level or one it cannot lead on from), as
    // one line of text; null when it would.
    static const char* FindSavedGameFault(const GameManager& manager, eng::UserDefault* store);
    // The saved game's keys and members in table order (0-47); a key's value set by name.
    static const char* GetSavedGameKey(int index);
    double GetSavedGameMember(int index) const;
    static bool SetSavedGameValue(GameManager& manager, const char* key, double value);

    // ---- Touch (PlayLayerTouch.cpp).
    bool IsLeftTouch(const eng::Vec2& point);
    bool IsRightTouch(const eng::Vec2& point);
    bool IsPauseTouch(const eng::Vec2& point);
    bool IsAltFireTouch(const eng::Vec2& point);
    bool IsSpecFireTouch(const eng::Vec2& point);
    void ResetTouchControls();

    // ---- Ads (PlayLayerAds.cpp).
    bool AllowInterstitialAd();
    bool ShowInterstitialAd(bool force);
    bool ShowFullscreenAd(bool force);
    // The interstitial countdown of ThinkMasterAI.
    void UpdateInterstitialCountdown();
    // The interstitial level counter, the last step of every level change.
    void CountInterstitialLevel();
    // After the earn-life video: the ship stays, the level restarts.
    void EarnLifeRestart();
    // The ad manager's request queue, polled first in every update of the shown layer.
    void PollAds(float dt);
    // Whether the results screen offers the earn-life video.
    bool CanOfferEarnLife();

    // ---- Levels (PlayLayerLevels.cpp).
    void GotoNextLevel(bool startLoadedLevel, bool restartLevel);
    bool IsBonusLevel() const;
    bool IsMeteorstormLevel() const;
    bool IsKamikazeLevel() const;
    bool IsSpaceInvadersAreBackLevel() const;
    bool IsStandardLevel() const;
    bool IsSpecLevel() const;
    int GetLiveEnemyCount(int kind) const;
    Enemy* GetSpaceDuelEnemy() const;
    // A level number of the game (1-40, bosses, bonus, special, transition, invasion
    // complete); 0 is none.
    static bool IsKnownLevel(int level);
    // The background stage (1-4, 0 none) of a level: a special level shows its backup's, the
    // stage transition the stage it leads to.
    static int GetStageForLevel(int level, int backup);
    // Counted for the level: every kind but meteors and magma, and meteors of variant 1.
    static bool IsCountedEnemy(int kind, int variant);
    // A kill's counters: the level's and the game's for counted enemies, the storm's tally.
    void CountKill(Enemy* enemy);
    // The grade of the finished level (its points added); -1 for a bonus level.
    int GradeFinishedLevel(int level);
    // The number after `level` in the sequence (no special level drawn).
    int GetNextLevelNumber(int level);
    // The per-level members, the background and the parameters of currentLevel.
    void SetUpLevel();

    // ---- Level director (LevelDirector.cpp).
    void ThinkMasterAIStandard();
    // The wave script of a level number, or null when the level has none.
    static WaveScript GetWaveScript(int level);
    // A power-up drop above the top at a random x.
    PowerUp* DropPowerUp(int kind);
    // The conventions of the scripts: r in [0, 1), a draw of n (0..n-1), seconds since the
    // level's intro ended, the window width, the play area's bottom (content bottom + 100),
    // the ship's height.
    static float Random01();
    static int Draw(int n);
    float GetLevelTime() const;
    static float GetWindowWidth();
    static float GetPlayAreaBottom();
    float GetPlayerHeight() const;
    // Positions rounded to whole points.
    void PlaceEnemy(Enemy* enemy, float x, float y);
    // An enemy made and placed by the rules of WaveTable.h; null when it cannot be made.
    Enemy* SpawnEnemy(int kind, int variant, WaveX xRule, float x, WaveY yRule, float y);
    bool HasLiveEnemyOfKind(int kind) const;
    bool HasLiveEnemyOfKinds(std::initializer_list<int> kindList) const;
    bool HasLiveBoss() const;
    // A bouncer (kind 3, move type 3) with a bounce limit (0 none) and a move-box bottom (0
    // none), entering as PlaceBouncer places it.
    Enemy* SpawnBouncer(int bounceLimit, float speed, float speedRandom, float crossSpeed,
                        float boxBottom, bool topEntryDown);
    // The bouncer entry: speed v = speed + r x speedRandom (negated on a draw of 100 above
    // 49), a draw of 3 for the side: off the left edge moving right at crossSpeed, above the
    // top at a random x (moving down when topEntryDown, else up), off the right edge.
    void PlaceBouncer(Enemy* enemy, float speed, float speedRandom, float crossSpeed,
                      bool topEntryDown);
    // A meteor storm's escort above the top at a random x.
    Enemy* SpawnEscort(int kind, int moveType, float vx, float vy, float strafeInterval);

    // ---- Wave scripts. Boss, bonus, special and transition levels (SpecialLevels.cpp).
    void WaveStageTransition();
    void WaveInvasionComplete();
    void WaveBossLevel();
    void WaveBonusLevel();
    void WaveSpaceDuel();
    void WaveSpaceFusion();
    void WaveSpaceMalfunction();
    // Kamikaze, meteor-storm and space-invaders levels (RecurringLevels.cpp).
    void WaveKamikaze();
    void WaveMeteorStorm();
    void WaveSpaceInvaders();
    // Helpers of the standard levels' scripts (WaveScripts.cpp; rows in WaveScripts.h).
    // An enemy made, placed and set up by a row; null when it cannot be made.
    Enemy* SpawnWave(const WaveEnemy& wave);
    // Every row of the table whose window holds the level time, in table order.
    void SpawnWaveRows(WaveRows table);
    // Ends the level (GotoNextLevel) when no live enemy of the kinds is left; true when it did.
    bool EndLevelWhenGone(std::initializer_list<int> kindList);
    // A script's bouncer: speed 86.4 + 63.984 r, placed as the roaming bouncer.
    Enemy* SpawnScriptBouncer(int bounceLimit, float boxBottom, bool topEntryDown);
    // The bouncer of levels 26 and 27: as the script bouncer, but entering high on the left.
    Enemy* SpawnHighBouncer(int bounceLimit);
    // Stage 1 (WavesStage1.cpp); 9 also serves 19, 8 also 37.
    void WaveLevel1();
    void WaveLevel2();
    void WaveLevel4();
    void WaveLevel6();
    void WaveLevel7();
    void WaveLevel8();
    void WaveLevel9();
    // Stage 2 (WavesStage2.cpp); 16 also serves 31.
    void WaveLevel11();
    void WaveLevel12();
    void WaveLevel14();
    void WaveLevel16();
    void WaveLevel17();
    void WaveLevel18();
    // Stages 3 and 4 (WavesStage34.cpp); 29 also serves 39.
    void WaveLevel21();
    void WaveLevel22();
    void WaveLevel24();
    void WaveLevel26();
    void WaveLevel27();
    void WaveLevel28();
    void WaveLevel29();
    void WaveLevel32();
    void WaveLevel34();
    void WaveLevel36();
    void WaveLevel38();

    // ---- HUD (PlayLayerHUD.cpp).
    // Builds the layer's nodes; false when one cannot be made.
    bool CreateHUD();
    void UpdateHUD();

    // ---- Messages (GameMessages.cpp).
    void ShowGameMessage(int id, const char* prefix = nullptr, const char* suffix = nullptr);
    int GetMessagePriority(int id) const;
    void ShowSpecMessage(int id);
    void ShowBonusMessage(const char* text, float x, float y);
    // The message texts in the current language.
    void LoadGameMessageTexts();
    void OnLanguageChanged(eng::LanguageType oldLanguage, eng::LanguageType newLanguage) override;

    // ---- In-game menus (InGameMenus.cpp).
    // The overlay menu's slide, run instead of the play step while a menu is shown.
    void UpdateMenuAnimation(float dt);

    // ---- Share (PlayLayerShare.cpp).
    void SocialShare();
    // The capture step of the update, run while shareRequested.
    void StartShareCapture();
    void OnScreenCaptured(bool succeeded, const std::string& path);
    void Share();

    // ==== Game state (read directly by the game objects).
    // Play state and clocks.
    int playState = 0;
    float gameTime = 0.0f;
    float frameTime = 0.0f;  // this update's time step, not clamped (hides CommonLayer's)
    float stateStartTime = 0.0f;
    int currentLevel = 0;
    int currentLevelBackup = 0;
    int invasionsDestroyed = 0;
    float stageTransitionStartTime = 0.0f;
    bool levelDirectorOff = false;
    float interstitialDelay = 0.0f;
    bool returnToMenuRequested = false;
    // The results screen's timeout has switched to the menu (once per visit).
    bool resultsTimeoutDone = false;

    // Ship, weapons and shield.
    Player* player = nullptr;  // retained; never pooled
    int numLives = 0;
    int playerFireLevel = 1;
    int playerHasBonusWeapon = -1;  // -1 none, 0 both pods, 1 left only, 2 right only
    int playerAltWeapon = 0;        // 0 none, 1 homing, 2 laser, 3 electro line, 4 fireball
    int playerAltWeaponAmmo = 0;
    int playerSpecMissileType = 0;
    bool radialBlastArmed = false;
    int playerSpeedLevel = 0;
    int playerShieldMode = 0;  // 0 none, 1 shield, 2 riposte shield
    float shieldAlpha = 0.4f;
    float shieldStartTime = -9999.0f;
    float shieldDuration = 0.0f;
    float shieldPulseSpeed = 5.0f;
    bool respawnProtected = false;
    float respawnTime = -9999.0f;
    uint8_t controlFlags[4] = {0, 0, 0, 0};  // indexed by ControlFlag
    int leftTouchId = -1;
    int rightTouchId = -1;
    int altFireTouchId = -1;
    int specFireTouchId = -1;

    // Score and counters.
    int score = 0;
    int scoreMultiplier = 1;
    float scoreMultiplierTime = 0.0f;
    int adrenalineScore = 0;
    int extraLifeBoosterScore = 0;

    // Statistics of the running game.
    int statsLivesCollected = 3;
    int statsLivesLost = 0;
    int statsEnemiesTotal = 0;
    int statsEnemiesKilled = 0;
    int statsPerfects = 0;
    int statsBonusLevelPerfects = 0;
    int statsSpecAchievements = 0;
    int statsTotalLevelsPlayed = 0;
    int statsInvasionStartScore = 0;
    int killPercent = 0;

    // Level counters.
    int16_t levelEnemiesTotal = 0;
    int16_t levelEnemiesKilled = 0;
    int16_t levelRegularSpawned = 0;
    int16_t levelRegularKilled = 0;
    int levelDeaths = 0;
    int currentWave = 1;
    int chainKills = 0;
    int16_t chainBonusCount = 0;
    bool kamikazeWaveActive = false;

    // Level set-up and director (reset at every level set-up).
    int levelGrade = 0;
    int levelGradeTime = 0;
    int levelTitleTime = -9999;
    int bonusLevelPercent = 0;
    int perfectStreak = 0;
    float levelStartTime = 0.0f;
    bool levelIntroActive = false;
    float levelIntroStartTime = 0.0f;
    float levelIntroDelay = 0.0f;
    float levelIntroDuration = 2.0f;
    bool levelIntroMessageShown = false;
    float waveInterval = 1.0f;
    float lastWaveTime = -9999.0f;
    float waveTimer = 0.0f;
    float waveTimer2 = 0.0f;
    int waveCounter = 0;
    int waveStep = 0;
    float waveStartTime = 0.0f;
    int16_t stormTotal = 0;
    int16_t stormDestroyed = 0;
    float timedPowerUpInterval = 12.0f;
    float lastTimedPowerUpTime = 0.0f;
    float scheduledPowerUpDelay = 0.0f;
    float scheduledPowerUpKind = -1.0f;
    float pointsPowerUpThinkTime = 0.0f;
    float alienShipInterval = 25.0f;
    float lastAlienShipTime = 0.0f;
    float bouncerInterval = 0.0f;
    float lastBouncerTime = 0.0f;
    float bouncerChance = 0.0f;
    float assistInterval = 0.0f;
    float lastAssistTime = 0.0f;
    int assistDeathCount = 0;
    int assistLivesGiven = 0;
    int assistUpgradesGiven = 0;
    int assistUpgradeChance = 0;
    int assistUpgradeLimit = 0;

    // Game over: what this game has added to the lifetime statistics (a game continued with
    // an earned life adds only what came since) and its final bonus.
    bool gameOverCounted = false;
    int finalBonus = 0;
    int countedKills = 0;
    int countedEnemies = 0;
    int countedLevels = 0;
    float countedGameTime = 0.0f;

    // Secrets and ranks.
    int secretDoubleFireFound = 0, secretDoubleFireCount = 0;
    int secretTripleFireFound = 0, secretTripleFireCount = 0;
    int secretQuadFireFound = 0, secretQuadFireCount = 0;
    int secretUpgradeFireFound = 0, secretUpgradeFireCount = 0;
    int secretShieldFound = 0, secretShieldCount = 0;
    int secretBonusPointsFound = 0, secretBonusPointsCount = 0;
    uint8_t rankPowerUpCollected[6] = {0, 0, 0, 0, 0, 0};  // power-up kinds 15-20

    // Space duel (level -102).
    bool duelOver = false;
    bool spaceDuelLaserActive = false;
    bool duelLaserCharging = false;
    float duelLaserOffTimer = 0.0f;
    float duelLaserOnTime = 0.0f;
    float duelLaserAlpha = 0.5f;
    float duelLaserAlphaSpeed = 10.0f;
    float duelLaserLeftLength = 0.0f;
    float duelLaserRightLength = 0.0f;
    int duelLaserAudioId = -1;

    // Special-weapon volleys.
    bool specVolleyActive = false;
    int specVolleyCount = 0;
    float specVolleyX = 0.0f;
    float specVolleyTimer = 0.0f;

    // Story.
    std::string storyText;
    int storyTypedChars = 0;
    float storyNextCharTime = 0.0f;
    float storyCharInterval = 0.062f;
    float storyLabelAlpha = 1.0f;
    bool storySkipRequested = false;

    // Fly-in: y of the fire controls (hidden below the screen until they slide up).
    float fireControlsY = 0.0f;

    // Pools: live and free lists per kind; particle effects by kind.
    List<Enemy*> liveEnemies;
    List<Bullet*> liveBullets;
    List<PowerUp*> livePowerUps;
    List<FXObjectWrapper*> liveFXWrappers;
    List<ParticleEffect*> liveParticleEffects[kinds::kParticleEffectKindCount];
    List<Enemy*> freeEnemies;
    List<Bullet*> freeBullets;
    List<PowerUp*> freePowerUps;
    List<FXObjectWrapper*> freeFXWrappers;
    List<ParticleEffect*> freeParticleEffects[kinds::kParticleEffectKindCount];
    List<Enemy*> ripostedEnemies;  // scratch of one collision pass
    // Told of every score change (tests); not owned, null in the game.
    ScoreObserver* scoreObserver = nullptr;
    // Scratch of the collision pass: the enemies' and the enemy bullets' bounds at its start.
    CollisionBounds enemyBounds;
    CollisionBounds enemyBulletBounds;
    std::vector<int> nearScratch;
    // Objects the pools have made so far (pool growth; none once warm).
    int pooledObjectsCreated = 0;

    // Effects: the 3x3 view basis (rows right, up, view) handed to every effect.
    float fxViewMatrix[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    // Results screen.
    int resultsBlinkCount = 0;
    float resultsBlinkAlpha = 0.0f;
    bool earnLifeRequested = false;
    float earnLifeButtonScale = 1.75f;
    float earnLifeButtonPulse = 1.0f;
    bool shareRequested = false;
    float shareButtonScale = 1.0f;
    float shareButtonPulse = 1.0f;

    // HUD and message animation (whole seconds of gameTime where named "time").
    int gameMessageId = 0;
    char gameMessageText[128] = {0};
    int shieldWarning = 0;
    int shieldWarningBlinkCount = 0;
    float shieldWarningBlinkAlpha = 0.0f;
    int specWeaponBlinkCount = 0;
    float specWeaponBlinkAlpha = 0.0f;
    int multiplierBlinkCount = 0;
    float multiplierBlinkAlpha = 0.0f;
    int specMessageId = 0;
    int specMessageTime = 0;
    // The game messages' texts in the current language by id (1-35), loaded on first use and
    // at every language change, and the composed text handed to the label (its buffer is
    // reused, so showing a message allocates nothing once warm).
    std::string gameMessageTexts[36];
    int gameMessageTextsLanguage = -1;
    std::string gameMessageString;

    // In-game menus.
    int shownMenuId = -1;  // -1 none, 0 pause, 1 move tutorial
    int previousMenu = -1;
    int pendingMenuItemTag = 0;
    bool menuFadingIn = false;
    bool menuFadingOut = false;
    float menuFade = 0.0f;  // 0 items at rest, 1 outside the window
    float pausedLabelPulse = -1.0f;
    float saveQuitItemX = 216.0f;
    float resumeItemX = 552.0f;

    // Nodes (owned by their parents in the scene graph; the layer keeps plain pointers).
    InGameUILayer* inGameUILayer = nullptr;
    eng::Label* storyLabel = nullptr;
    eng::Menu* pauseMenu = nullptr;
    MyMenuItem* saveQuitItem = nullptr;
    MyMenuItem* resumeItem = nullptr;
    eng::Label* pausedLabel = nullptr;
    eng::Sprite* menuOverlay = nullptr;
    eng::Label* tutorialLabels[6] = {};
    eng::Sprite* tutorialDivider = nullptr;
    eng::Sprite* altFireOffButton = nullptr;
    eng::Sprite* altFireButton = nullptr;
    eng::Sprite* specFireOffButton = nullptr;
    eng::Sprite* specFireButton = nullptr;
    eng::Sprite* pauseButton = nullptr;
    eng::Sprite* lifeIcons[5] = {};
    eng::Sprite* adrenalineOffIcons[10] = {};
    eng::Sprite* adrenalineOnIcons[10] = {};
    eng::Sprite* extraLifeOffIcons[5] = {};
    eng::Sprite* extraLifeOnIcons[5] = {};
    eng::Sprite* rankOffIcons[6] = {};
    eng::Sprite* rankOnIcons[6] = {};
    eng::Label* specWeaponLabel = nullptr;
    eng::Label* specFireTipLabel = nullptr;
    eng::Label* specFireTipLabel2 = nullptr;
    eng::Label* shieldLowLabel = nullptr;
    eng::Label* gameMessageLabel = nullptr;
    eng::Label* levelTitleLabel = nullptr;
    eng::Label* gradeTitleLabel = nullptr;
    eng::Label* gradePointsLabel = nullptr;
    eng::Label* perfectsBonusLabel = nullptr;
    eng::Label* specMessageTitleLabel = nullptr;
    eng::Label* specMessageLabel = nullptr;
    eng::Label* scoreLabel = nullptr;
    eng::Sprite* ammoIcons[4][5] = {};
    eng::Sprite* multiplier2xIcon = nullptr;
    eng::Sprite* multiplier4xIcon = nullptr;
    eng::Label* resultsLabels[16] = {};
    eng::Label* tapToSkipLabel = nullptr;
    eng::Sprite* shareButton = nullptr;
    eng::Sprite* earnLifeButton = nullptr;
    eng::Sprite* shareLogo = nullptr;
};
