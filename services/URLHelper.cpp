/*
 * Builds store links as plain strings and hands them to the platform from a single place, OpenURL,
 * which the other Open methods go through. The store-dependent openers ask for the store number
 * just before building, and an empty string from a builder means there is nothing to open. The
 * maker's addresses come from a fresh LinkAddresses::BuildDefaults() at each use, so no link or
 * address is kept between calls.
 */
#include "services/URLHelper.h"

#include "platform/app/Application.h"
#include "services/JavaUtilities.h"
#include "services/LinkAddresses.h"
#include "services/StoreKind.h"

namespace {

// The maker's name as the Google Play search knows it.
constexpr const char* kPublisherName = "Ember Wombat Games";

// A link of exactly `limit` bytes passes: with 255, a 255-byte link comes back unchanged and a
// 256-byte one comes back empty. Cutting it instead could leave a link that still opens but names
// another product.
std::string Bounded(std::string link, std::size_t limit) {
    return link.size() <= limit ? link : std::string();
}

}  // namespace

URLHelper* URLHelper::Instance() {
    static URLHelper* instance = new URLHelper();  // lives for the run
    return instance;
}

std::string URLHelper::PercentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned so that bytes from 0x80 up shift to an index of 0 to 15; a negative char
    // would index before kHex. A space (0x20) becomes "%20", and the two UTF-8 bytes C3 A9 become
    // "%C3%A9".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string URLHelper::AppStoreURL(int store, const std::string& id) {
    // Encoded before it is joined to the fixed text, so an '&' or '/' inside the id cannot begin a
    // new parameter or path part: "a&b" ends up as "a%26b".
    const std::string value = PercentEncode(id);
    std::string link;
    switch (store) {
        case AppStoreLinks::kStoreGooglePlay:
            link = "market://details?id=" + value;
            break;
        case AppStoreLinks::kStoreAmazon:
            link = "amzn://apps/android?p=" + value;
            break;
        case AppStoreLinks::kStoreSamsung:
            link = "samsungapps://ProductDetail/" + value;
            break;
        case AppStoreLinks::kStoreOpera: {
            const LinkAddresses a = LinkAddresses::BuildDefaults();
            link = a.operaWebHost +
                   "/badge.php?a=c&v=dark_v2&did=" + PercentEncode(a.operaVendorId) +
                   "&pid=" + value;
            break;
        }
        // An unknown store has no product page to fall back on, unlike DeveloperAppStoreURL, whose
        // default is the home page.
        default:
            return "";
    }
    return Bounded(std::move(link), kMaxAppStoreLink);
}

std::string URLHelper::DeveloperAppStoreURL(int store) {
    const LinkAddresses a = LinkAddresses::BuildDefaults();
    std::string link;
    switch (store) {
        case AppStoreLinks::kStoreGooglePlay:
            link = std::string("market://search?q=pub:") + PercentEncode(kPublisherName);
            break;
        case AppStoreLinks::kStoreAmazon: {
            // Amazon finds the maker through one of the maker's apps, so the running app's own
            // package name is the key, and showAll=1 asks for the whole list.
            const std::string packageName = JavaUtilities::getAppPackageName();
            link = packageName.empty()
                       ? a.homePage
                       : a.amazonWebHost + "/gp/mas/dl/android?p=" + PercentEncode(packageName) +
                             "&showAll=1";
            break;
        }
        case AppStoreLinks::kStoreSamsung:
            link = "samsungapps://SellerDetail/" + PercentEncode(a.samsungSellerId);
            break;
        case AppStoreLinks::kStoreOpera:
            link =
                a.operaWebHost + "/en_rs/catalog.php?vendor_id=" + PercentEncode(a.operaVendorId);
            break;
        default:
            link = a.homePage;
            break;
    }
    return Bounded(std::move(link), kMaxDeveloperLink);
}

bool URLHelper::OpenURL(const char* url) {
    // Building a std::string from a null pointer is undefined, so null is turned away first.
    if (!url) return false;
    return eng::Application::openURL(std::string(url));
}

int URLHelper::OpenAppStoreURL(const std::string& id) {
    const std::string link = AppStoreURL(CurrentStoreKind(), id);
    if (link.empty()) return 0;
    return OpenURL(link.c_str()) ? 1 : 0;
}

void URLHelper::OpenDeveloperAppStoreURL() {
    const std::string link = DeveloperAppStoreURL(CurrentStoreKind());
    if (!link.empty()) OpenURL(link.c_str());
}

void URLHelper::OpenHomePageURL() { OpenURL(LinkAddresses::BuildDefaults().homePage.c_str()); }

void URLHelper::OpenTwitterURL() { OpenURL(LinkAddresses::BuildDefaults().twitterPage.c_str()); }

void URLHelper::OpenFacebookURL() { OpenURL(LinkAddresses::BuildDefaults().facebookPage.c_str()); }
