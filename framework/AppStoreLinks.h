#pragma once

#include <functional>
#include <string>

// The store an Android build came from, told from its package name, and the store entries
// of the maker's products for the cross-promotion links.
class AppStoreLinks {
  public:
    enum Store : int {
        kStoreUnknown = 0,
        kStoreGooglePlay = 1,
        kStoreAmazon = 2,
        kStoreSamsung = 3,
        kStoreOpera = 4,
    };

    // "amazon" anywhere gives 2, else "samsung" anywhere 3, else a dot-separated segment
    // equal to "opera" 4, else 1. Case-sensitive.
    static int StoreFromPackageName(const std::string& packageName);

    // The entry (package name or numeric store id) of product `gameId` in `store`; "" when
    // the store has none for it. Amazon has a full and a free edition.
    static std::string EntryFor(int store, int gameId, bool fullEdition);

    // What opens an entry in the current store and returns its result. By default (and
    // after SetOpener(nullptr)) the link helper's URLHelper::OpenAppStoreURL; tests may put
    // another here.
    using Opener = std::function<int(const std::string& entry)>;
    static void SetOpener(Opener opener);
    static int Open(const std::string& entry);
};
