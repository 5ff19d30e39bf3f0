// Store and web links by store, built within their limits with their values encoded, and
// opened through the platform's URL opener (a fake program here that writes them down).
#include <gtest/gtest.h>

#include <string>

#include "services/LinkAddresses.h"
#include "services/URLHelper.h"
#include "tests/services/ServicesTestSupport.h"

namespace svtest {
namespace {

class URLHelperTest : public ServicesTest {
  protected:
    static URLHelper* Links() { return URLHelper::Instance(); }
    const LinkAddresses a = LinkAddresses::BuildDefaults();
};

TEST_F(URLHelperTest, EachStoreOpensItsProductAndMakerPages) {
    Answer("Utilities.getAppPackageName", "com.emberwombatgames.nebulalynxunbound.amazon");
    struct Case {
        int store;
        std::string product, maker;
    };
    const Case cases[] = {
        {1, "market://details?id=com.emberwombatgames.glyphdrift",
         "market://search?q=pub:Ember%20Wombat%20Games"},
        {2, "amzn://apps/android?p=com.emberwombatgames.glyphdrift",
         a.amazonWebHost +
             "/gp/mas/dl/android?p=com.emberwombatgames.nebulalynxunbound.amazon&showAll=1"},
        {3, "samsungapps://ProductDetail/com.emberwombatgames.glyphdrift",
         "samsungapps://SellerDetail/" + a.samsungSellerId},
        {4,
         a.operaWebHost + "/badge.php?a=c&v=dark_v2&did=" + a.operaVendorId +
             "&pid=com.emberwombatgames.glyphdrift",
         a.operaWebHost + "/en_rs/catalog.php?vendor_id=" + a.operaVendorId},
    };
    for (const Case& c : cases) {
        manager_->androidPlatform = c.store;
        EXPECT_EQ(Links()->OpenAppStoreURL("com.emberwombatgames.glyphdrift"), 1) << c.store;
        EXPECT_EQ(Opened(), c.product + "\n");
        Links()->OpenDeveloperAppStoreURL();
        EXPECT_EQ(Opened(), c.maker + "\n");
    }
    EXPECT_EQ(JavaCalls(), "Utilities.getAppPackageName()");  // for the Amazon maker page

    // No known store: no product page, and the home page for the maker's.
    SetStore(0);
    EXPECT_EQ(Links()->OpenAppStoreURL("com.emberwombatgames.glyphdrift"), 0);
    Links()->OpenDeveloperAppStoreURL();
    EXPECT_EQ(Opened(), a.homePage + "\n");

    Links()->OpenHomePageURL();
    EXPECT_EQ(Opened(), a.homePage + "\n");
    Links()->OpenTwitterURL();
    EXPECT_EQ(Opened(), a.twitterPage + "\n");
    Links()->OpenFacebookURL();
    EXPECT_EQ(Opened(), a.facebookPage + "\n");
    EXPECT_TRUE(Links()->OpenURL("https://example.com/x"));
    EXPECT_FALSE(Links()->OpenURL(nullptr));
    EXPECT_FALSE(Links()->OpenURL(""));
    EXPECT_EQ(Opened(), "https://example.com/x\n");
}

TEST_F(URLHelperTest, AmazonWithoutAPackageNameFallsBackToTheHomePage) {
    SetStore(2);
    NullAnswer("Utilities.getAppPackageName");
    Links()->OpenDeveloperAppStoreURL();
    EXPECT_EQ(Opened(), a.homePage + "\n");
    Answer("Utilities.getAppPackageName", "");
    Links()->OpenDeveloperAppStoreURL();
    EXPECT_EQ(Opened(), a.homePage + "\n");
}

// Values are percent-encoded, so an id cannot add query fields or leave its segment; a link
// over its limit is refused whole rather than cut.
TEST_F(URLHelperTest, ValuesAreEncodedAndLinksBounded) {
    EXPECT_EQ(URLHelper::PercentEncode("a-b.c_d~e"), "a-b.c_d~e");
    EXPECT_EQ(URLHelper::PercentEncode("a b&c=d/e?f#\xc3\xa9%"),
              "a%20b%26c%3Dd%2Fe%3Ff%23%C3%A9%25");
    EXPECT_EQ(URLHelper::AppStoreURL(1, "x&id=evil"), "market://details?id=x%26id%3Devil");
    EXPECT_EQ(URLHelper::AppStoreURL(3, "../SellerDetail/x"),
              "samsungapps://ProductDetail/..%2FSellerDetail%2Fx");

    const std::string prefix = "market://details?id=";
    const std::string fits(URLHelper::kMaxAppStoreLink - prefix.size(), 'x');
    EXPECT_EQ(URLHelper::AppStoreURL(1, fits), prefix + fits);
    EXPECT_EQ(URLHelper::AppStoreURL(1, fits + "x"), "");
    // Encoding counts: three bytes a blank.
    EXPECT_EQ(URLHelper::AppStoreURL(1, fits.substr(2) + " "), "");
    for (int store : {0, 5, -1}) EXPECT_EQ(URLHelper::AppStoreURL(store, "a"), "") << store;

    manager_->androidPlatform = 1;
    EXPECT_EQ(Links()->OpenAppStoreURL(fits + "x"), 0);
    EXPECT_EQ(Opened(), "");

    // A package name from the Java side that would overflow the maker's link.
    manager_->androidPlatform = 2;
    Answer("Utilities.getAppPackageName", std::string(URLHelper::kMaxDeveloperLink, 'p'));
    EXPECT_EQ(URLHelper::DeveloperAppStoreURL(2), "");
    Links()->OpenDeveloperAppStoreURL();
    EXPECT_EQ(Opened(), "");
    for (int store = 0; store <= 5; ++store)
        EXPECT_LE(URLHelper::DeveloperAppStoreURL(store).size(), URLHelper::kMaxDeveloperLink);
}

}  // namespace
}  // namespace svtest
