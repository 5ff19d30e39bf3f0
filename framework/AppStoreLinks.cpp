/*
 * Works out which store a build belongs to from its package name, and builds the store entry of a
 * product for cross-promotion links. The store number from the first step selects the form of
 * entry in the second, and the entry then goes to the opener. The product table is constant; the
 * replaceable opener is the one piece of shared state.
 */
#include "framework/AppStoreLinks.h"

#include <cstring>
#include <utility>

#include "services/URLHelper.h"

namespace {

struct Product {
    int id;
    const char* name;
    bool samsung;       // has a Samsung entry
    const char* opera;  // numeric id in the Opera store, null for none
};

// The maker's products by cross-promotion id. 13 is this game.
constexpr Product kProducts[] = {
    {5, "glyphdrift", true, "410215"},         {6, "rocketyaks", true, "410238"},
    {7, "goblinvsmarsh", true, "410246"},      {8, "cometlancerfrenzy", true, "410251"},
    {9, "ghoulacre", true, "410269"},          {10, "tossthedisc", true, "410274"},
    {11, "wildtinyhopper", true, "410282"},    {12, "roninmesa", true, "410297"},
    {13, "nebulalynxunbound", false, nullptr}, {15, "otisinfudgevale", true, "410305"},
};

// Null for an id outside the table, such as 14, which EntryFor turns into an empty entry.
const Product* FindProduct(int id) {
    for (const Product& p : kProducts)
        if (p.id == id) return &p;
    return nullptr;
}

// Compares whole dot-separated parts. In "com.opera.x" the part from 4 to 9 has length 5 and
// matches; in "com.cooperation.x" the middle part has length 11 and does not.
bool HasSegment(const std::string& text, const char* segment) {
    const std::size_t n = std::strlen(segment);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string::npos) end = text.size();
        if (end - start == n && text.compare(start, n, segment) == 0) return true;
        // After the last part this becomes size + 1, which ends the loop.
        start = end + 1;
    }
    return false;
}

AppStoreLinks::Opener& OpenerSlot() {
    // Built on first use, so an opener can be set even during static initialisation.
    static AppStoreLinks::Opener opener;
    return opener;
}

}  // namespace

int AppStoreLinks::StoreFromPackageName(const std::string& packageName) {
    if (packageName.find("amazon") != std::string::npos) return kStoreAmazon;
    if (packageName.find("samsung") != std::string::npos) return kStoreSamsung;
    // A segment, so that names such as "...cooperation..." are not taken for the store.
    if (HasSegment(packageName, "opera")) return kStoreOpera;
    return kStoreGooglePlay;
}

std::string AppStoreLinks::EntryFor(int store, int gameId, bool fullEdition) {
    const Product* product = FindProduct(gameId);
    if (!product) return "";
    const std::string base = std::string("com.emberwombatgames.") + product->name;
    switch (store) {
        case kStoreGooglePlay:
            return base;
        case kStoreAmazon:
            // For id 6 the full edition ends in "rocketyaks.amazon" and the free one in
            // "rocketyaksfree.amazon".
            return fullEdition ? base + ".amazon" : base + "free.amazon";
        case kStoreSamsung:
            return product->samsung ? base + ".samsung" : "";
        case kStoreOpera:
            return product->opera ? product->opera : "";
        default:
            return "";
    }
}

void AppStoreLinks::SetOpener(Opener opener) { OpenerSlot() = std::move(opener); }

int AppStoreLinks::Open(const std::string& entry) {
    const Opener& opener = OpenerSlot();
    return opener ? opener(entry) : URLHelper::Instance()->OpenAppStoreURL(entry);
}
