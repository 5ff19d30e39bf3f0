// Arbitrary bytes as what the services take from outside: cut into pieces (a length byte
// each), the pieces are loaded as the cloud store's blobs and read back as every type, and
// used as product ids in the store links. No read may pass a blob's length (the sanitizers
// catch it), a string reads back exactly its blob, and no link passes its limit or holds a
// byte that was not encoded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/GameManagerBase.h"
#include "services/CloudStoreManager.h"
#include "services/URLHelper.h"

namespace {

// The least game manager: it only tells the store (Google Play, where blobs are read).
class StoreOnlyManager : public GameManagerBase {
  public:
    bool IsGamePaused() override { return false; }
    void MoveToTrash(GameObject*) override {}
    void AddCollisionBox(CollisionBox*) override {}
};

bool Encoded(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c <= ' ' || c >= 0x7f) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static StoreOnlyManager* manager = new StoreOnlyManager();
    manager->androidPlatform = 1;

    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < size && pieces.size() < 16) {
        const std::size_t length = data[at++];
        const std::size_t take = length < size - at ? length : size - at;
        pieces.emplace_back(reinterpret_cast<const char*>(data + at), take);
        at += take;
    }

    CloudStoreManager* cloud = CloudStoreManager::Instance();
    cloud->Reset();
    cloud->FetchStoredData();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < pieces.size(); ++i) names.push_back("k" + std::to_string(i));
    cloud->OnGPSLoadDataNames(names);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // An exact copy in a buffer of its own, so an over-read is seen by the sanitizers.
        std::vector<char> blob(pieces[i].begin(), pieces[i].end());
        cloud->OnGPSLoadData(names[i], blob.empty() ? nullptr : blob.data(),
                             static_cast<int>(blob.size()));
    }
    if (!pieces.empty() && !cloud->IsStoredDataFetched()) abort();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        cloud->GetBoolForKey(names[i]);
        cloud->GetIntegerForKey(names[i], 7);
        cloud->GetFloatForKey(names[i]);
        cloud->GetDoubleForKey(names[i]);
        if (cloud->GetStringForKey(names[i], "default") != pieces[i]) abort();
    }

    for (const std::string& id : pieces) {
        for (int store = 0; store <= 4; ++store) {
            const std::string link = URLHelper::AppStoreURL(store, id);
            if (link.size() > URLHelper::kMaxAppStoreLink || !Encoded(link)) abort();
        }
        const std::string encoded = URLHelper::PercentEncode(id);
        if (!Encoded(encoded) || encoded.size() < id.size()) abort();
    }
    return 0;
}
