#pragma once

#include <string>

#include "framework/GameManagerBase.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/Push.h"
#include "platform/kit/Share.h"

class BackgroundLayer;
class CFXSystemObject;
class CParticleSystem;
class GameScene;
class InGameUILayer;
class LoadingScene;
class MainMenuLayer;
class MenuScene;
class PlayLayer;

// The game's game manager and the one manager of the process: it builds the loading, menu
// and game scenes, moves the shared background layer from scene to scene, keeps the saved
// settings, statistics and saved game under their integrity hash, plays the music and
// answers the play layer's questions for the game objects.
class GameManager : public GameManagerBase,
                    public eng::kit::GameServicesListener,
                    public eng::kit::ShareListener,
                    public eng::kit::PushListener {
  public:
    // Flags of the saved values (see SavedValues.inc).
    enum SavedFlags : int { kKept = 0, kReset = 1, kHashed = 2 };
    // The number of saved values and of those the hash covers.
    static constexpr int kSavedValueCount = 77;
    static constexpr int kHashedValueCount = 70;
    // Bytes of the hash buffer.
    static constexpr int kHashBufferSize = 2048;

    // The factories Init and PreInit build with; tests replace one to see a failure.
    struct Factories {
        LoadingScene* (*loadingScene)();
        MenuScene* (*menuScene)();
        MainMenuLayer* (*mainMenuLayer)();
        GameScene* (*gameScene)();
        InGameUILayer* (*inGameUILayer)();
        PlayLayer* (*playLayer)();
        BackgroundLayer* (*backgroundLayer)();
        static Factories Defaults();
    };

    // The one manager, made on the first call.
    static GameManager* Instance();
    static GameManager* Singleton;

    GameManager();
    ~GameManager() override;

    // ---- Life cycle.
    // The base's PreInit, the loading scene (retained, run as scene 0), the kit listeners.
    void PreInit() override;
    // Once per process: the base's Init, the particle buffers, the saved data, the sprite
    // sheets, the menu and game scenes, the background layer. False (and nothing kept of
    // this call's scenes) when a scene or layer cannot be made.
    bool Init() override;
    // Every saved value, "ImportDone" and a fresh hash; the store's file with `flush`.
    void SaveUserDefault(bool flush) override;
    // Moves the background layer out of the running menu or game scene, runs the scene and
    // moves the layer into the menu (1) or game (2) scene.
    void RunSceneWithId(int id, int menuTag) override;
    void OnApplicationEnterForeground() override;
    void OnLoadingSceneDone() override {}
    // The menu scene's first run shows the cross-promotion layer.
    void OnSceneFirstRun(CommonScene* scene) override;
    // True unless the game scene runs and its play layer plays.
    bool IsGamePaused() override;
    void MoveToTrash(GameObject* object) override;
    void AddCollisionBox(CollisionBox* box) override;
    // A completed achievement during play: the play layer's unlock, once per achievement.
    void OnAchievementReported(const char* name, float percent) override;
    // The social network's own share: a pending share ends as a share of the network
    // (success or failure with the error text).
    void OnNativeFacebookShareResult(bool success, std::string text) override;

    // ---- Kit listeners (game services, share, push). Reports may come from any thread;
    // the share result is handled on the main thread.
    void onConnectionStatusChanged(int status) override;
    void onScoreSubmitted(const std::string& leaderboardName, long score, bool weekly, bool monthly,
                          bool allTime) override;
    void onIncrementalAchievementUnlocked(const std::string& achievementName) override;
    void onIncrementalAchievementStep(const std::string& achievementName, double step) override;
    void onAchievementUnlocked(const std::string& achievementName, bool newlyUnlocked) override;
    // Ends a pending share with OnSocialShareDone: 0 done, 1 cancelled, 2 failed, 3 the
    // network's app is needed, 4 not logged in to the network. Other states keep it pending.
    void onShareState(const eng::kit::ShareResponse& response) override;
    void onSendTag(bool success, const std::string& key, const std::string& message) override;
    void onGetTags(const std::string& jsonString) override;
    void onIdsAvailable(const std::string& userId, const std::string& pushToken) override;
    void onPostNotification(bool success, const std::string& message) override;
    void onNotification(bool isActive, const std::string& message,
                        const std::string& additionalData) override;
    void onNotificationOpened(const std::string& message) override;
    void onNotificationReceived(const std::string& message) override;

    // ---- Effect files. Looked up through the search paths and read through g_StoreBuf; the
    // caller owns the result, null when the file is missing or not a valid record.
    CParticleSystem* LoadParticleSystem(const char* fileName);
    CFXSystemObject* LoadFXSystem(const char* fileName);

    // ---- Music: one track at a time, remembered in musicAudioId.
    void PlayMenuMusic();
    void PlayGameMusic();
    void PlayStoryMusic();
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();

    // ---- Play.
    // The game scene's child of tag 0, or null before Init.
    PlayLayer* GetPlayLayer() const;
    // The play layer's score; 0 before Init.
    int GetCurrentScore() const;
    void VideoAdWatchedNow();
    // The web address a share posts with its screenshot.
    std::string GetAppLinkToShare() const;
    // Safe-area insets in design points (0 unless the phone is notched).
    float GetContentDeltaTopY() const;
    float GetContentDeltaBottomY() const;
    float GetUnitScaleFactor() const { return 1.0f; }

    // ---- Saved data.
    // The integrity hash of the current values: 40 lower-case hex digits in a process-wide
    // buffer that the next call overwrites.
    const char* GetImportantDataHash();
    // The reset of a hash mismatch: hashed values and TipSpecFireShowCount to defaults.
    void ResetImportantData();
    // Reads every value, checks the hash, resets on a mismatch and saves with a flush.
    // True when the stored hash matched.
    bool LoadUserDefault();
    // The text the hash is taken of, without the salt.
    std::string GetImportantDataText() const;
    // SHA-1 of `size` bytes as 40 lower-case hex digits and a zero into `out`.
    static void Sha1Hex(const void* bytes, std::size_t size, char out[41]);

#define SAVED_VALUE(Type, Name, Default, Flags)     \
    virtual Type get##Name() const { return Name; } \
    virtual void set##Name(Type value) { Name = value; }
#include "game/manager/SavedValues.inc"
#undef SAVED_VALUE

    // ---- Fields.
    BackgroundLayer* backgroundLayer = nullptr;  // retained
    int musicAudioId = kInvalidAudioId;
    double initTime = 0.0;
    bool sharePending = false;
    Factories factories;
    // True when the last LoadUserDefault found a hash mismatch and reset.
    bool importantDataWasReset = false;

#define SAVED_VALUE(Type, Name, Default, Flags) Type Name = Default;
#include "game/manager/SavedValues.inc"
#undef SAVED_VALUE

  private:
    // Releases what this Init call made after a failed factory.
    void DropScenes();
};
