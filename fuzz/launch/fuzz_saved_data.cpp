// Store-file bytes into the game manager's saved data: whatever the file holds, loading
// ends with a store whose hash matches its values, so a second load keeps everything. The
// first bytes also serve as a package name for the store number.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/AppStoreLinks.h"
#include "game/manager/GameManager.h"
#include "platform/storage/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const std::string path = "/tmp/fuzz_saved_data_" + std::to_string(::getpid()) + ".kvs";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setStorePath(path);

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
