#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/List.h"
#include "framework/LocalizationManager.h"
#include "platform/math/Vec2.h"

namespace eng {
class Image;
class MenuItem;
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

    // Frames of one object type by frame name, each retained while mapped.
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
    // kInvalidAudioId when nothing plays. A name played before is found again without
    // allocating.
    int PlayAudio(std::string_view name, bool loop, float volume, bool isMusic);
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
    // The platform wall clock (eng::Clock) in seconds with fractions: the time base of the
    // ad queue, the ad cool-downs and button repeats.
    static double GetTimeIntervalSinceOSRefDate();
    // Tests fix the clock at `seconds`; a negative value returns to the real clock. The
    // same as eng::Clock::setForTesting.
    static void SetTimeIntervalSinceOSRefDateForTesting(double seconds);

    // ---- Device and platform queries (Java calls go to the app's utilities class and
    // give their defaults when the method cannot be found).
    bool IsTablet() const;
    static bool IsDesktopOS();
    static bool IsTouchOS();
    // A touch platform whose frame's short side (the width in portrait, the height in
    // landscape) is at most 768 pixels.
    bool IsDeviceSD() const;
    bool IsDeviceHD() const { return !IsDeviceSD(); }
    bool IsLandscape() const { return orientation == 0; }
    bool IsPortrait() const { return orientation == 1; }
    static bool PlatformRequiresQuitButton() { return IsDesktopOS(); }
    void ToggleFullscreen() {}
    void ShowCursor() {}
    void HideCursor() {}
    bool IsCursorVisible() const { return false; }
    void GetMousePosition(float& x, float& y) const { x = y = 0.0f; }
    // Engine key codes of the digits, the capital and the small letters.
    static bool IsAlphanumericKeyCode(int keyCode);

    // ---- App utilities. "" when the Java method cannot be found or returns null.
    std::string GetAppVersionString() const;
    std::string GetAppBuildString() const;
    std::string GenerateUUID() const;
    // OnApplicationQuit (saves), then asks the Java side to quit.
    void QuitApplication();
    bool CanSendEmail() const { return true; }
    void SendEmail(const std::string& a, const std::string& b, const std::string& c);
    // Seconds; 0 when either text is empty or the method cannot be found.
    double GetTimeIntervalFromDateInLocalTime(const std::string& a, const std::string& b) const;
    double GetTimeIntervalBetweenDates(const std::string& a, const std::string& b) const;
    // Whole days between the dates of two "date time" texts; -1 when either has no date
    // part or the interval is negative.
    int GetDaysBetweenDateTimes(const std::string& a, const std::string& b) const;
    std::string FormatTimeToDate(double seconds) const;

    // ---- Store number and store links.
    // 1 Google Play, 2 Amazon, 3 Samsung, 4 Opera, from the app's package name; cached once
    // known. 0 (not cached) when the package name cannot be read.
    int GetAndroidPlatform();
    // Opens the store page of the maker's product `gameId` in the current store; the
    // opener's result, or 0 when that store has no entry for it.
    int OpenAppStore(int gameId, bool fullEdition);

    // ---- Achievements, rating and sharing.
    // Percent = current x 100 / max, clamped to 0..100 (current at or above max gives
    // exactly 100), then the percent form. Nothing when max is 0 or less.
    void UpdateAchievement(const std::string& name, int current, int max, bool onlyWhenComplete);
    // Submits the progress to the game services when percent is above 0 (and reaches 100
    // when onlyWhenComplete), social gaming is on and the player is signed in.
    void UpdateAchievement(const std::string& name, float percent, bool onlyWhenComplete);
    // Writes "Achievement_<name>" into `buffer` (`len` bytes) and returns its length; -1
    // (and an empty text when len > 0) when it does not fit.
    static int GetAchievementUserDefaultKeyName(const std::string& name, char* buffer,
                                                int len = 128);
    static std::string GetAchievementUserDefaultKeyName(const std::string& name);
    bool GetAchievementAlreadyUnlocked(const std::string& name) const;
    // Not flushed.
    void SetAchievementAlreadyUnlocked(const std::string& name);
    bool IsRateAppByUserSupported() const { return true; }
    void RateAppByUserDidSignificantEvent();
    // Shows the rating prompt, forced.
    void RateApp();
    bool IsSocialShareSupported() const { return true; }
    // Sharing goes through the concrete manager's share module: these do nothing.
    void SocialShare(const std::string& a, const char* b, const char* c);
    void SocialShare(const std::string& a, const std::string& b, const std::string& c,
                     const std::string& d, const std::string& e, const char* f, const char* g);

    // ---- Text formatting. Every writer clears `len` bytes of `buffer`, then writes a
    // NUL-terminated text cut to fit; a null buffer or len <= 0 writes nothing.
    // Decimal digits in groups of three: "." (FormatScoreText) or "," (2) between them.
    static void FormatScoreText(std::uint64_t value, char* buffer, int len);
    static void FormatScoreText2(std::uint64_t value, char* buffer, int len);
    // The durations below show a negative, infinite or not-a-number duration as zero.
    // A duration in milliseconds as "45 seconds", "45s", "1m 5s", "5:03", "00:05:03"...
    static void FormatTimeText(int ms, char* buffer, int len, bool clockStyle, bool padMinutes,
                               bool withHours, bool shortUnits);
    // "%i days, %i hours, %i mins, %i secs" (longForm) or "%i d, %i h, %i m, %i s".
    static void FormatTimeText2(double seconds, char* buffer, int len, bool longForm);
    // "1d 1h 2m 5s" with the parts above 0 only; "" for 0.
    static void FormatTimeText3(double seconds, char* buffer, int len);
    // Rounded up to whole minutes: "1m", "2h", "2h 1m".
    static std::string FormatTimeTextHM(float seconds);
    // "1,234.50", "-3.50": rounded to `decimals` (1..3) places, carrying into the whole
    // part (1234.999 gives "1,235.00"), with every digit of the whole part of any size;
    // not a number and infinities show as zero ("0.00").
    static void FormatMoneyText(double value, char* buffer, int len, int decimals);
    // "1.2K", "999.9K", "1.5M", "25B", "100".
    static void FormatNumberTextWithPostfix(std::uint64_t value, char* buffer, int len,
                                            int decimals);
    // "Level7", "Level07", "Level007"; at most 63 characters.
    static std::string MakeVarAppendIndex(const std::string& name, int index);
    static std::string MakeVarAppendIndex2Digit(const std::string& name, int index);
    static std::string MakeVarAppendIndex3Digit(const std::string& name, int index);
    // Splits at the first "="; both outputs stay unchanged when there is none.
    static void ExtractVarAndVal(const std::string& line, std::string& variable,
                                 std::string& value);
    // The number in the last 1, 2 or 3 characters (atoi); false (index unchanged) when the
    // name is shorter than that.
    static bool ExtractVarIndex(const std::string& name, int& index);
    static bool ExtractVarIndex2Digit(const std::string& name, int& index);
    static bool ExtractVarIndex3Digit(const std::string& name, int& index);
    // One line of a text file: it ends at a NUL, LF or CR byte (consumed; so CR LF gives an
    // extra empty line). False at the end of the file or at a 0xFF byte.
    static bool LoadStringLine(std::FILE* file, std::string& line);

    // ---- User store: the local key-value store through a write cache, or (cloud) the
    // cloud store, which leaves the cache and the counters alone.
    void UserStoreSetBoolForKey(const char* key, bool value, bool cloud);
    void UserStoreSetIntegerForKey(const char* key, int value, bool cloud);
    void UserStoreSetFloatForKey(const char* key, float value, bool cloud);
    // Kept locally as the shortest text that reads back to the same double.
    void UserStoreSetDoubleForKey(const char* key, double value, bool cloud);
    void UserStoreSetStringForKey(const char* key, const std::string& value, bool cloud);
    bool UserStoreGetBoolForKey(const char* key, bool defaultValue, bool cloud);
    int UserStoreGetIntegerForKey(const char* key, int defaultValue, bool cloud);
    float UserStoreGetFloatForKey(const char* key, float defaultValue, bool cloud);
    double UserStoreGetDoubleForKey(const char* key, double defaultValue, bool cloud);
    std::string UserStoreGetStringForKey(const char* key, const std::string& defaultValue,
                                         bool cloud);
    void ClearMappedUserStoreValues() { userStoreValues.clear(); }
    void ClearUserStoreStats();

    // ---- Hit tests. `point` is in the space of the node's parent; with `useParent` it is
    // in world space and goes through every ancestor's real transform. A point on the edge
    // is inside. Portrait desktop windows shift by GetDesktopPortraitScreenDeltaPosition().
    bool IsPointInNode(const eng::Vec2& point, const eng::Node* node, bool requireVisible,
                       bool useParent);
    bool IsPointInSprite(const eng::Vec2& point, const eng::Sprite* sprite, bool requireVisible,
                         bool useParent);
    // The item's own box in its parent's space; false when it is invisible.
    bool IsPointInMenuItem(const eng::Vec2& point, const eng::MenuItem* item);
    float ScaleUnit(float x) const { return x; }
    float GetScaleUnitFactor() const { return 1.0f; }

    // ---- Physics world, game-object ids and the sprite-frame map.
    // Once: later calls keep the first world and its gravity (metres per second squared).
    void CreateBox2DWorld(const eng::Vec2& gravity);
    // Steps the world by `dt` seconds; nothing without a world.
    void UpdateBox2DWorld(float dt, int velocityIterations, int positionIterations);
    void DestroyBox2DWorld();
    // 0, 1, 2, ... (-1 is the mark of an object without an id).
    int GenGameObjectUniqueId() { return ++nextGameObjectId; }
    // The map retains its frames until they are replaced or cleared.
    void MapSpriteFrameByName(const std::string& typeName, const std::string& frameName,
                              eng::SpriteFrame* frame);
    // Null when either name is unknown.
    eng::SpriteFrame* GetSpriteFrameMappedByName(const std::string& typeName,
                                                 const std::string& frameName) const;
    void ClearMappedSpriteFramesByName();

    // ---- Image resampling (Catmull-Rom).
    static float CubicHermite(float p0, float p1, float p2, float p3, float t);
    // The first byte of pixel (x, y) after clamping to the image; null for an image that
    // is not RGB888 or RGBA8888.
    static const unsigned char* GetPixelClamped(const eng::Image* image, int x, int y);
    // R | G << 8 | B << 16 at (u, v) in 0..1; 0 for an unsupported image.
    static std::uint32_t SampleBicubic(const eng::Image* image, float u, float v);
    // A new RGBA8888 image (alpha 255) of the size, owned by the caller; null when the
    // source is not RGB888 or RGBA8888 or a size is below 1.
    static eng::Image* ResizeImage(const eng::Image* image, int width, int height);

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
    // Mirrors the application object's desktop portrait window flag (off unless the
    // launch sets it).
    bool desktopPortraitMode = false;

  protected:
    // The running scene for events: the menu scene when it runs, else the game scene when
    // it runs, else null.
    CommonScene* GetRunningEventScene() const;
    // The base design size S of the design-size helpers (points): 768 or 1536.
    float DesignBaseSize() const;

  private:
    static GameManagerBase* instance_;
};
