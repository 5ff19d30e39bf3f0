// Store-file bytes into the game manager's saved data: whatever the file holds, loading
// ends with a store whose hash matches its values, so a second load keeps everything. The
// first bytes also serve as a package name for the store number. The store file is kept in
// memory: no disk, no fsync, nothing left behind.
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/AppStoreLinks.h"
#include "game/manager/GameManager.h"
#include "platform/storage/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->useMemoryFile(std::vector<unsigned char>(data, data + size));

    auto* first = new GameManager();
    first->LoadUserDefault();
    const std::string hash = first->GetImportantDataHash();
    delete first;

    store->reload();
    auto* second = new GameManager();
    if (!second->LoadUserDefault() || hash != second->GetImportantDataHash()) std::abort();
    delete second;

    const std::string name(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    const int number = AppStoreLinks::StoreFromPackageName(name);
    if (number < 1 || number > 4) std::abort();
    AppStoreLinks::EntryFor(number, static_cast<int>(size % 20), (size & 1) != 0);
    return 0;
}
