#pragma once

#include <string>

// The link helper: opens a product's page in the store the app came from (the game
// manager's store number: 1 Google Play, 2 Amazon, 3 Samsung, 4 Opera, 0 unknown).
class URLHelper {
  public:
    // The one link helper, made on the first call and kept for the life of the process.
    static URLHelper* Instance();

    // Opens the store page of `id` (a package name, or the numeric product id in the Opera
    // store) with the system's URL opener. 1 when the link was handed to the opener; 0 when
    // the store is unknown, the link is empty or the opener could not be started.
    int OpenAppStoreURL(const std::string& id);

    // The link to the page of `id` in `store`; "" for store 0 or an unknown number, and for
    // an id too long for the 256-byte link (a cut link would open the wrong page).
    static std::string AppStoreURL(int store, const std::string& id);

  private:
    URLHelper() = default;
};
