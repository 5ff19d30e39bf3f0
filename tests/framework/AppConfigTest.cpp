/*
 * Checks that the settings record starts from known values, that each setter drives its own getter
 * alone and that a reset restores everything; then that localized lookups answer from loaded
 * dictionaries and otherwise give the caller's default. The settings half is table driven:
 * Settings() returns rows of closures built by Make, and ExpectAllInitialBut runs the whole table
 * against a record. Both halves touch process-wide singletons, so tests that build a local
 * AppConfig save and restore AppConfig::Singleton, and the localization fixture resets its manager
 * around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/AppConfig.h"
#include "framework/LocalizationManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Node.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace {

// One setting: its name, whether it holds its value after construction, and a change to
// another value that it then must hold.
struct Setting {
    std::string name;
    // The closures hide the value's type, so bool, int, string and pointer settings fit in one
    // vector.
    std::function<bool(const AppConfig&)> initial;
    std::function<void(AppConfig&)> change;
    std::function<bool(const AppConfig&)> changed;
};

// Binds a getter and setter pair through member pointers and captures the values by copy, so a row
// outlives this call. `initial` and `other` must differ, or a setter that does nothing would pass.
// Callers name T explicitly: deduced from a literal such as "", it would be const char* and clash
// with the accessors' std::string.
template <typename T>
Setting Make(const char* name, T (AppConfig::*get)() const, void (AppConfig::*set)(T), T initial,
             T other) {
    return {name, [get, initial](const AppConfig& c) { return (c.*get)() == initial; },
            [set, other](AppConfig& c) { (c.*set)(other); },
            [get, other](const AppConfig& c) { return (c.*get)() == other; }};
}

// Label and accessors come from one token, so they cannot drift apart.
// BOOL_SETTING(AdBannerOnBottom, false) uses getAdBannerOnBottom and setAdBannerOnBottom, with
// !(false), true, as the changed value.
#define BOOL_SETTING(Name, initial) \
    Make<bool>(#Name, &AppConfig::get##Name, &AppConfig::set##Name, initial, !(initial))
#define INT_SETTING(Name, initial, other) \
    Make<int>(#Name, &AppConfig::get##Name, &AppConfig::set##Name, initial, other)
// The changed value is built from the name, "TappxAppID-id" for TappxAppID, so no two string rows
// share one and a mix-up between two fields shows.
#define STRING_SETTING(Name) \
    Make<std::string>(#Name, &AppConfig::get##Name, &AppConfig::set##Name, "", #Name "-id")

// Every setting with the value the launch finds before it fills the record in.
std::vector<Setting> Settings() {
    // Never dereferenced: the record only stores the pointer.
    static eng::Node* const someNode = reinterpret_cast<eng::Node*>(0x1000);
    // Row order is free but must be the same on each call: callers pass an index taken from one
    // table into ExpectAllInitialBut, which builds its own.
    return {
        INT_SETTING(GameID, -1, 7),
        BOOL_SETTING(EnableEWGAds, false),
        BOOL_SETTING(EnableBannerAds, false),
        BOOL_SETTING(EnableInterstitialAds, false),
        BOOL_SETTING(EnableVideoAds, false),
        BOOL_SETTING(EnableTappxInterstitialAds, false),
        BOOL_SETTING(AdBannerOnBottom, false),
        BOOL_SETTING(LoadOnlyPortraitAdBanners, false),
        BOOL_SETTING(LoadOnlyLandscapeAdBanners, true),
        STRING_SETTING(BannerAdProviders),
        STRING_SETTING(InterstitialAdProviders),
        STRING_SETTING(VideoAdProviders),
        STRING_SETTING(TappxAppID),
        STRING_SETTING(VungleAppID),
        STRING_SETTING(VungleDefaultPlacementID),
        STRING_SETTING(VungleInterstitialPlacementID),
        STRING_SETTING(AmazonAdsAppID),
        STRING_SETTING(AdMobAppID),
        STRING_SETTING(AdMobBannerUnitID),
        STRING_SETTING(AdMobInterstitialUnitID),
        STRING_SETTING(AdMobRewardedVideoUnitID),
        STRING_SETTING(RevMobMediaID),
        STRING_SETTING(SamsungAdsID),
        STRING_SETTING(AdColonyZoneID),
        STRING_SETTING(AdColonyInterstitialZoneID),
        STRING_SETTING(SupersonicAppID),
        INT_SETTING(AdMobFirstAdDelay, 0, 5),
        INT_SETTING(AdMobRefreshRate, 60, 30),
        BOOL_SETTING(AdMobTestMode, false),
        Make<eng::Node*>("AdParentNode", &AppConfig::getAdParentNode, &AppConfig::setAdParentNode,
                         nullptr, someNode),
        BOOL_SETTING(EnableSocialGaming, true),
        BOOL_SETTING(EnableFacebook, false),
        BOOL_SETTING(EnableRateAppByUser, false),
        BOOL_SETTING(EnablePushNotificationTypeBadge, false),
        BOOL_SETTING(EnablePushNotificationTypeSound, false),
        BOOL_SETTING(EnablePushNotificationTypeAlert, false),
    };
}

// Each setting holds its value after construction, except the one at `changedAt` (if any),
// which holds its changed value.
void ExpectAllInitialBut(const AppConfig& config, std::size_t changedAt = SIZE_MAX) {
    // The default `changedAt`, SIZE_MAX, equals no index, so every row is then checked for its
    // initial value.
    const std::vector<Setting> settings = Settings();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (i == changedAt)
            EXPECT_TRUE(settings[i].changed(config)) << settings[i].name << " was changed";
        else
            EXPECT_TRUE(settings[i].initial(config)) << settings[i].name;
    }
}

TEST(AppConfigTest, AFreshRecordHoldsTheValuesBeforeTheLaunch) {
    // Constructing a record registers it as the singleton and destroying it clears the pointer.
    // The earlier pointer, which may be null, is put back at the end so later tests find the
    // record they had.
    AppConfig* saved = AppConfig::Singleton;
    {
        AppConfig config;  // a fresh record, as on the first Instance()
        EXPECT_EQ(AppConfig::Singleton, &config);
        ExpectAllInitialBut(config);
    }
    // The inner scope has ended the record's life, so this checks what the destructor leaves
    // behind.
    EXPECT_EQ(AppConfig::Singleton, nullptr);
    AppConfig::Singleton = saved;
}

// Each setter drives its own getter and no other, and a reset brings back every value.
TEST(AppConfigTest, EachSetterChangesItsOwnSettingAndResetUndoesAll) {
    AppConfig* saved = AppConfig::Singleton;
    {
        AppConfig config;
        const std::vector<Setting> settings = Settings();
        // One record serves all rounds, so a reset that misses a field fails in the round that
        // changed it, under that setting's trace.
        for (std::size_t i = 0; i < settings.size(); ++i) {
            SCOPED_TRACE(settings[i].name);
            settings[i].change(config);
            ExpectAllInitialBut(config, i);
            config.ResetToDefaults();
            ExpectAllInitialBut(config);
        }
        // In the loop just one setting was off its initial value at a time; here all of them are
        // when the reset runs.
        for (const Setting& s : settings) s.change(config);
        config.ResetToDefaults();
        ExpectAllInitialBut(config);
    }
    AppConfig::Singleton = saved;
}

TEST(AppConfigTest, InstanceIsTheRegisteredRecordAndStringsAreCopies) {
    AppConfig* config = AppConfig::Instance();
    EXPECT_EQ(config, AppConfig::Singleton);
    EXPECT_EQ(AppConfig::Instance(), config);
    // The shared record may carry values from earlier tests, and the last check of this test
    // expects initial ones.
    config->ResetToDefaults();

    // Editing the caller's string after the set shows that the record does not refer to it.
    std::string providers = "AdMob,Chartboost";
    config->setInterstitialAdProviders(providers);
    providers[0] = 'X';
    providers += ",More";
    EXPECT_EQ(config->getInterstitialAdProviders(), "AdMob,Chartboost");

    // The ad parent node is stored, not retained.
    eng::Node* node = eng::Node::create();
    // The test's own reference keeps the node alive until the release below, so its count can be
    // read after the reset.
    node->retain();
    const unsigned before = node->getReferenceCount();
    config->setAdParentNode(node);
    EXPECT_EQ(config->getAdParentNode(), node);
    EXPECT_EQ(node->getReferenceCount(), before);
    config->ResetToDefaults();
    EXPECT_EQ(node->getReferenceCount(), before);
    ExpectAllInitialBut(*config);
    node->release();
    // Drains the pool once the test has dropped its reference, so nothing pending on the node is
    // left to a later test.
    eng::AutoreleasePool::getInstance().clear();
}

// ---- Localization.

class LocalizationTest : public ::testing::Test {
  protected:
    // Dictionaries and the current language live in the singleton. Resetting before shields a test
    // from earlier ones, and resetting after keeps its dictionaries from later ones.
    void SetUp() override { LocalizationManager::Instance()->Reset(); }
    void TearDown() override { LocalizationManager::Instance()->Reset(); }

    // Wraps whole key and value pairs in a property list envelope. Entries go in unescaped, so
    // they must already be valid XML.
    std::string Plist(const std::string& entries) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" +
               entries + "</dict>\n</plist>\n";
    }
    fwtest::TempDir dir_;
};

TEST_F(LocalizationTest, WithoutDictionariesEveryLanguageGivesTheDefault) {
    LocalizationManager* l = LocalizationManager::Instance();
    for (int lang = 0; lang <= 10; ++lang)
        EXPECT_EQ(l->LocalizedString("TITLE", static_cast<eng::LanguageType>(lang), "Space"),
                  "Space");
    // The overload without a language looks up in currentLanguage.
    EXPECT_EQ(l->LocalizedString("TITLE", "Space"), "Space");
}

TEST_F(LocalizationTest, LoadedDictionaryAnswersAndEmptyValuesFallBack) {
    LocalizationManager* l = LocalizationManager::Instance();
    const std::string fr = dir_.write("fr.plist", Plist("<key>PLAY</key><string>JOUER</string>\n"
                                                        "<key>EMPTY</key><string></string>\n"));
    ASSERT_TRUE(l->LoadLanguage(fr, eng::LanguageType::FRENCH));
    EXPECT_EQ(l->LocalizedString("PLAY", eng::LanguageType::FRENCH, "Play"), "JOUER");
    EXPECT_EQ(l->LocalizedString("EMPTY", eng::LanguageType::FRENCH, "Empty"), "Empty");
    EXPECT_EQ(l->LocalizedString("MISSING", eng::LanguageType::FRENCH, "Missing"), "Missing");
    // The current language is still English, which has no dictionary.
    EXPECT_EQ(l->LocalizedString("PLAY", "Play"), "Play");
    // Assigning the field is enough to switch the shorter lookup; the dictionary loaded above is
    // used without another load.
    l->currentLanguage = eng::LanguageType::FRENCH;
    EXPECT_EQ(l->LocalizedString("PLAY", "Play"), "JOUER");
}

TEST_F(LocalizationTest, SecondLoadForALanguageKeepsTheFirst) {
    LocalizationManager* l = LocalizationManager::Instance();
    const std::string a = dir_.write("a.plist", Plist("<key>K</key><string>first</string>\n"));
    const std::string b = dir_.write("b.plist", Plist("<key>K</key><string>second</string>\n"));
    ASSERT_TRUE(l->LoadLanguage(a, eng::LanguageType::GERMAN));
    // True here means that the language has a dictionary, not that this file was taken.
    EXPECT_TRUE(l->LoadLanguage(b, eng::LanguageType::GERMAN));
    EXPECT_EQ(l->LocalizedString("K", eng::LanguageType::GERMAN, "d"), "first");
}

TEST_F(LocalizationTest, UnreadableFilesReportFailureAndStoreNothing) {
    LocalizationManager* l = LocalizationManager::Instance();
    // Three kinds of failure are tried: a truncated document, a well-formed one whose root is an
    // array instead of a dictionary, and a path with no file. Since the first load for a language
    // wins, a failed one that left even an empty dictionary would block the good file below.
    const std::string broken = dir_.write("broken.plist", "<plist><dict><key>K</key>");
    const std::string array = dir_.write(
        "array.plist", "<plist version=\"1.0\"><array><string>x</string></array></plist>");
    EXPECT_FALSE(l->LoadLanguage(dir_.file("missing.plist"), eng::LanguageType::SPANISH));
    EXPECT_FALSE(l->LoadLanguage(broken, eng::LanguageType::SPANISH));
    EXPECT_FALSE(l->LoadLanguage(array, eng::LanguageType::SPANISH));
    // A later good file is still taken: nothing was stored for the language.
    const std::string good = dir_.write("es.plist", Plist("<key>K</key><string>sí</string>\n"));
    EXPECT_TRUE(l->LoadLanguage(good, eng::LanguageType::SPANISH));
    EXPECT_EQ(l->LocalizedString("K", eng::LanguageType::SPANISH, "d"), "sí");
}

TEST_F(LocalizationTest, LatinLanguages) {
    using L = eng::LanguageType;
    // The casts to 11 and 42 check that numbers outside the languages named here count as Latin
    // too.
    for (L lang : {L::ENGLISH, L::FRENCH, L::ITALIAN, L::GERMAN, L::SPANISH, L::DUTCH, L::HUNGARIAN,
                   static_cast<L>(11), static_cast<L>(42)})
        EXPECT_TRUE(LocalizationManager::IsLatinLanguage(lang)) << static_cast<int>(lang);
    for (L lang : {L::CHINESE, L::RUSSIAN, L::KOREAN, L::JAPANESE})
        EXPECT_FALSE(LocalizationManager::IsLatinLanguage(lang)) << static_cast<int>(lang);
}

}  // namespace
