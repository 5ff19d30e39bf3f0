#pragma once

#include <string>

// Opens web pages and store pages: a product's page in the store the app came from (the
// game manager's store number: 1 Google Play, 2 Amazon, 3 Samsung, 4 Opera, 0 unknown), the
// maker's page in that store, and the maker's home and social-network pages. Links are
// built with their values percent-encoded and are never cut short: a link longer than its
// limit is not opened at all.
class URLHelper {
  public:
    // Longest links, in bytes: a product page and the maker's store page.
    static constexpr std::size_t kMaxAppStoreLink = 255;
    static constexpr std::size_t kMaxDeveloperLink = 259;

    // The one link helper, made on the first call and kept for the life of the process.
    static URLHelper* Instance();

    // Hands `url` to the system's URL opener. False for null or empty, or when the opener
    // could not be started.
    bool OpenURL(const char* url);

    // Opens the store page of `id` (a package name, or the numeric product id in the Opera
    // store). 1 when the link was handed to the opener; 0 when the store is unknown, the link
    // is too long or the opener could not be started.
    int OpenAppStoreURL(const std::string& id);
    // Opens the maker's page in the current store; the home page where the store has none.
    void OpenDeveloperAppStoreURL();
    void OpenHomePageURL();
    void OpenTwitterURL();
    void OpenFacebookURL();

    // The link to the page of `id` in `store`; "" for store 0 or an unknown number, and for
    // a link over kMaxAppStoreLink.
    static std::string AppStoreURL(int store, const std::string& id);
    // The link to the maker's page in `store` (Amazon asks the Java side for the app's
    // package name and falls back to the home page without one); "" over kMaxDeveloperLink.
    static std::string DeveloperAppStoreURL(int store);
    // Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
    static std::string PercentEncode(const std::string& text);

  private:
    URLHelper() = default;
};
