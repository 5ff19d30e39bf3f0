#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/List.h"
#include "framework/LocalizationManager.h"
#include "platform/math/Vec2.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace eng

class b2World;
class b2Contact;
struct b2Manifold;
struct b2ContactImpulse;

class B2ContactListener;
class CollisionBox;
class CommonScene;
class EWGAdLayer;
class GameObject;
class TextMessage;

// The framework's game manager: scenes by id, audio by file name, text messages, device
// flags, the app-state and ad events. The game derives its one manager from it; the
// constructor registers the object so that layers, scenes and services reach it through
// Instance().
class GameManagerBase {
  public:
    // Target platform codes of the application object.
    enum : int {
        kPlatformWindows = 0,
        kPlatformLinux = 1,
        kPlatformMac = 2,
        kPlatformAndroid = 3,
        kPlatformIPhone = 4,
        kPlatformIPad = 5,
    };
    // The audio id that stands for the background music.
    static constexpr int kMusicAudioId = 9999999;
    static constexpr int kInvalidAudioId = -1;

    // Frames of one object type by frame name (pointers not retained).
    struct StdMapWrapper {
        std::map<std::string, eng::SpriteFrame*> frames;
    };
    // The cached value of one user-store key.
    struct UserStoreValue {
        int kind = 0;  // 0 string, 1 integer, 2 bool, 3 float, 4 double
        std::string stringValue;
        int intValue = 0;
        bool boolValue = false;
        float floatValue = 0.0f;
        double doubleValue = 0.0;
    };

    // The registered manager, or null before one is constructed.
    static GameManagerBase* Instance() { return instance_; }
    // Runs `call` on the registered manager on the main thread: at once when called there,
    // else at the start of the next frame. The services hand the events of the kit and the
    // Java side in through this. Dropped when no manager exists by then.
    static void PerformOnMainThread(std::function<void(GameManagerBase&)> call);

    GameManagerBase();
    GameManagerBase(const GameManagerBase&) = delete;
    GameManagerBase& operator=(const GameManagerBase&) = delete;

    // ---- Virtual interface, in slot order.
    // Device flags, the cross-promotion layer and the social network.
    virtual void PreInit();
    // Music and sound switches, device scale factor, ad manager. True.
    virtual bool Init();
    virtual void OnInitDone() { initDone = true; }
    // Flushes the key-value store when `flush` is true.
    virtual void SaveUserDefault(bool flush);
    // Hides the running scene and runs the scene of `id` (0 loading, 1 menu, 2 game).
    // Other ids, and ids of scenes that do not exist, are ignored.
    virtual void RunSceneWithId(int id, int menuTag);
    virtual void ChangeLanguage(eng::LanguageType language);
    // Null when no message can be made.
    virtual TextMessage* CreateTextMessage(const std::string& text, const eng::Vec2& position,
                                           float duration, eng::Node* parent, int z);
    virtual TextMessage* CreateTextMessage(const std::string& text, const std::string& font,
                                           const eng::Vec2& position, float duration,
                                           eng::Node* parent, int z);
    virtual void FreeTextMessage(TextMessage* message);
    virtual void FreeAllTextMessages();
    virtual void ReleaseAllTextMessages();
    virtual void OnApplicationEnterBackground();
    virtual void OnApplicationEnterForeground();
    virtual void OnLoadingSceneDone() {}
    virtual void OnSceneFirstRun(CommonScene* scene) { (void)scene; }
    virtual bool IsGamePaused() = 0;
    virtual void MoveToTrash(GameObject* object) = 0;
    virtual void AddCollisionBox(CollisionBox* box) = 0;
    virtual float DeprecatedGetDeviceUnitScaleFactor() { return deviceScaleFactor; }
    virtual float DeprecatedGetUnitScaleFactor() { return 1.0f; }
    virtual float DeprecatedGetSizeScaleFactor();
    virtual float DeprecatedGetDesignScreenWidth();
    virtual float DeprecatedGetDesignScreenHeight();
    virtual float DeprecatedGetUserInterfaceStart();
    virtual float DeprecatedGetUserInterfaceEnd();
    virtual float GetDesktopPortraitScreenDeltaPosition();
    virtual void ShowEWGAd(int z);
    virtual void HideEWGAd();
    virtual void OnCloseEWGAd();
    virtual void OnAppStoreClosed(bool) {}
    virtual void OnSocialShareDone(int result);
    virtual void OnNativeFacebookShareResult(bool success, std::string text) {
        (void)success;
        (void)text;
    }
    virtual void OnLocalPlayerAuthenticationChanged() {}
    virtual void OnAchievementReported(const char* name, float percent) {
        (void)name;
        (void)percent;
    }
    virtual void OnLeaderboardDismissed() {}
    virtual void OnAchievementsDismissed() {}
    virtual void OnGameCenterDismissed() {}
    virtual void OnBox2DBeginContact(b2Contact*) {}
    virtual void OnBox2DEndContact(b2Contact*) {}
    virtual void OnBox2DPreSolve(b2Contact*, const b2Manifold*) {}
    virtual void OnBox2DPostSolve(b2Contact*, const b2ContactImpulse*) {}
    virtual void OnFullscreenStateChanged(bool fullscreen);
    virtual void OnBannerAdLoaded();
    virtual void OnBannerAdExpanded();
    virtual void OnBannerAdCollapsed();
    virtual void OnInterstitialAdLoaded();
    virtual void OnInterstitialAdShow();
    virtual void OnInterstitialAdClosed();
    virtual void OnVideoAdLoaded();
    virtual void OnVideoAdLoadFailed();
    virtual void OnVideoAdDidShow();
    virtual void OnVideoAdDidHide();
    // `notRewarded`: true when the video was skipped or earned no reward.
    virtual void OnVideoAdVideoCompleted(bool notRewarded);
    // Lists and maps only: the scenes, layers and messages pointed to are not released.
    virtual ~GameManagerBase();
    virtual void OnApplicationQuit() { SaveUserDefault(true); }

    // ---- Scenes and application state.
    bool IsSceneRunning(int id) const;
    // The scene of id 0, 1 or 2, or null.
    CommonScene* GetSceneWithId(int id) const;
    // Sets the texture now, or (in the background) records it for the foreground.
    void SpriteSetTexture(eng::Sprite* sprite, const std::string& fileName);
    // A sprite of the file now, or (in the background) an empty one whose texture waits
    // for the foreground. Null when the file cannot be loaded.
    eng::Sprite* SpriteCreate(const std::string& fileName);
    void ReloadInBackgroundLoadedSprites();
    void EnableLayerDrawScissor(bool enable);

    // ---- Audio by file name. Ids: kMusicAudioId for the music, engine ids for effects,
    // kInvalidAudioId when nothing plays.
    int PlayAudio(const std::string& name, bool loop, float volume, bool isMusic);
    // Plays base + n + suffix for a random n in 1..count, as a one-shot effect.
    int PlayRandomAudio(const std::string& base, int count, const std::string& suffix);
    void PauseAudio(int id);
    void ResumeAudio(int id);
    void StopAudio(int id);
    void PauseAllAudio();
    void ResumeAllAudio();
    void StopAllAudio();
    void PreloadAudio(const std::string& name, bool isMusic);
    void EndAudio();
    int GetInvalidAudioId() const { return kInvalidAudioId; }
    void SetMusicOn(bool on);
    void SetSoundsOn(bool on);

    // ---- Text messages and fonts.
    TextMessage* GetTextMessageFromFreeList();
    static std::string GetFontNameForLanguage(eng::LanguageType language);
    static std::string GetFontNameForLanguageNoOutline(eng::LanguageType language);
    static std::string GetFontNameForCurrentLanguage();
    static std::string GetFontNameForCurrentLanguageNoOutline();

    // ---- Platform.
    // The application object's target platform code.
    static int GetTargetPlatform();
    // Wall-clock time in seconds with fractions: the time base of the ad queue, the ad
    // cool-downs and button repeats.
    static double GetTimeIntervalSinceOSRefDate();
    // Tests fix the clock at `seconds`; a negative value returns to the real clock.
    static void SetTimeIntervalSinceOSRefDateForTesting(double seconds);

    // ---- Fields.
    bool initDone = false;
    bool musicOn = true;
    bool soundsOn = true;
    bool hdDevice = false;
    bool tallPhone = false;
    bool largePhone = false;
    bool notchedPhone = false;
    float deviceScaleFactor = 1.0f;
    int orientation = 0;  // 0 landscape, 1 portrait
    int designMode = 3;
    std::string soundExtension = ".mp3";
    std::string musicExtension = ".mp3";
    List<TextMessage*> activeTextMessages;
    List<TextMessage*> freeTextMessages;
    CommonScene* loadingScene = nullptr;
    CommonScene* menuScene = nullptr;
    CommonScene* gameScene = nullptr;
    EWGAdLayer* crossPromotionLayer = nullptr;
    b2World* physicsWorld = nullptr;
    B2ContactListener* contactListener = nullptr;
    int nextGameObjectId = -1;
    int androidPlatform = 0;
    bool inBackground = false;
    // Sprites waiting for their texture until the foreground; each is retained while here.
    std::map<eng::Sprite*, std::string> backgroundLoadedSprites;
    std::map<std::string, StdMapWrapper> mappedSpriteFrames;
    std::map<std::string, UserStoreValue> userStoreValues;
    int userStoreSkippedWrites = 0;
    int userStoreChangedWrites = 0;
    int userStoreNewKeys = 0;
    // The sprite-frame map is consulted and filled only while this is on.
    bool useSpriteFrameMapping = false;

  protected:
    // The running scene for events: the menu scene when it runs, else the game scene when
    // it runs, else null.
    CommonScene* GetRunningEventScene() const;

  private:
    static GameManagerBase* instance_;
    static double fixedClock_;
};
