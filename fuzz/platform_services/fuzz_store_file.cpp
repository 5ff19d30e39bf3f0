// The key-value store's file decoder on arbitrary bytes: it must never read out of
// bounds, and whatever it accepts must encode and decode back to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/storage/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::UserDefault::Entries entries;
    if (!eng::UserDefault::decode(data, size, entries)) return 0;
    std::vector<unsigned char> again = eng::UserDefault::encode(entries);
    eng::UserDefault::Entries back;
    if (!eng::UserDefault::decode(again.data(), again.size(), back) || !(back == entries)) {
        std::abort();
    }
    return 0;
}
