#include <gtest/gtest.h>

#include "framework/AppConfig.h"
#include "framework/LocalizationManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Node.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace {

void ExpectDefaults(const AppConfig& config) {
    EXPECT_EQ(config.getGameID(), -1);
    const bool offByDefault[] = {
        config.getEnableEWGAds(),
        config.getEnableBannerAds(),
        config.getEnableInterstitialAds(),
        config.getEnableVideoAds(),
        config.getEnableTappxInterstitialAds(),
        config.getAdBannerOnBottom(),
        config.getLoadOnlyPortraitAdBanners(),
        config.getAdMobTestMode(),
        config.getEnableFacebook(),
        config.getEnableRateAppByUser(),
        config.getEnablePushNotificationTypeBadge(),
        config.getEnablePushNotificationTypeSound(),
        config.getEnablePushNotificationTypeAlert(),
    };
    for (bool b : offByDefault) EXPECT_FALSE(b);
    EXPECT_TRUE(config.getLoadOnlyLandscapeAdBanners());
    EXPECT_TRUE(config.getEnableSocialGaming());
    const std::string strings[] = {
        config.getBannerAdProviders(),
        config.getInterstitialAdProviders(),
        config.getVideoAdProviders(),
        config.getTappxAppID(),
        config.getVungleAppID(),
        config.getVungleDefaultPlacementID(),
        config.getVungleInterstitialPlacementID(),
        config.getAmazonAdsAppID(),
        config.getAdMobAppID(),
        config.getAdMobBannerUnitID(),
        config.getAdMobInterstitialUnitID(),
        config.getAdMobRewardedVideoUnitID(),
        config.getRevMobMediaID(),
        config.getSamsungAdsID(),
        config.getAdColonyZoneID(),
        config.getAdColonyInterstitialZoneID(),
        config.getSupersonicAppID(),
    };
    for (const std::string& s : strings) EXPECT_EQ(s, "");
    EXPECT_EQ(config.getAdMobFirstAdDelay(), 0);
    EXPECT_EQ(config.getAdMobRefreshRate(), 60);
    EXPECT_EQ(config.getAdParentNode(), nullptr);
}

TEST(AppConfigTest, UnfilledRecordHasItsDefaults) {
    AppConfig* saved = AppConfig::Singleton;
    {
        AppConfig config;  // a fresh record, as on the first Instance()
        EXPECT_EQ(AppConfig::Singleton, &config);
        ExpectDefaults(config);
    }
    EXPECT_EQ(AppConfig::Singleton, nullptr);
    AppConfig::Singleton = saved;
}

TEST(AppConfigTest, InstanceIsTheRegisteredRecordAndStringsAreCopies) {
    AppConfig* config = AppConfig::Instance();
    EXPECT_EQ(config, AppConfig::Singleton);
    EXPECT_EQ(AppConfig::Instance(), config);
    config->ResetToDefaults();

    std::string providers = "AdMob,Chartboost";
    config->setInterstitialAdProviders(providers);
    providers[0] = 'X';
    providers += ",More";
    EXPECT_EQ(config->getInterstitialAdProviders(), "AdMob,Chartboost");

    config->setGameID(2);
    config->setEnableVideoAds(true);
    config->setAdMobRefreshRate(30);
    EXPECT_EQ(config->getGameID(), 2);
    EXPECT_TRUE(config->getEnableVideoAds());
    EXPECT_EQ(config->getAdMobRefreshRate(), 30);

    // The ad parent node is stored, not retained.
    eng::Node* node = eng::Node::create();
    node->retain();
    const unsigned before = node->getReferenceCount();
    config->setAdParentNode(node);
    EXPECT_EQ(config->getAdParentNode(), node);
    EXPECT_EQ(node->getReferenceCount(), before);
    config->ResetToDefaults();
    ExpectDefaults(*config);
    node->release();
    eng::AutoreleasePool::getInstance().clear();
}

// ---- Localization.

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override { LocalizationManager::Instance()->Reset(); }
    void TearDown() override { LocalizationManager::Instance()->Reset(); }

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
    l->currentLanguage = eng::LanguageType::FRENCH;
    EXPECT_EQ(l->LocalizedString("PLAY", "Play"), "JOUER");
}

TEST_F(LocalizationTest, SecondLoadForALanguageKeepsTheFirst) {
    LocalizationManager* l = LocalizationManager::Instance();
    const std::string a = dir_.write("a.plist", Plist("<key>K</key><string>first</string>\n"));
    const std::string b = dir_.write("b.plist", Plist("<key>K</key><string>second</string>\n"));
    ASSERT_TRUE(l->LoadLanguage(a, eng::LanguageType::GERMAN));
    EXPECT_TRUE(l->LoadLanguage(b, eng::LanguageType::GERMAN));
    EXPECT_EQ(l->LocalizedString("K", eng::LanguageType::GERMAN, "d"), "first");
}

TEST_F(LocalizationTest, UnreadableFilesReportFailureAndStoreNothing) {
    LocalizationManager* l = LocalizationManager::Instance();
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
    for (L lang : {L::ENGLISH, L::FRENCH, L::ITALIAN, L::GERMAN, L::SPANISH, L::DUTCH, L::HUNGARIAN,
                   static_cast<L>(11), static_cast<L>(42)})
        EXPECT_TRUE(LocalizationManager::IsLatinLanguage(lang)) << static_cast<int>(lang);
    for (L lang : {L::CHINESE, L::RUSSIAN, L::KOREAN, L::JAPANESE})
        EXPECT_FALSE(LocalizationManager::IsLatinLanguage(lang)) << static_cast<int>(lang);
}

}  // namespace
