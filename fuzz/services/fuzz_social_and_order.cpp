// Arbitrary bytes as what the social network's Java side and a changed settings store hand
// in: the bytes as a person's details text, a game-request id list and user ids for the
// picture links; and, read as integers, as the stored cross-promotion order. A split keeps
// every byte but the separators, a link holds only the address, digits and its fixed
// parts, and the order taken is always a permutation of the store's games with its next
// position inside it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/storage/UserDefault.h"
#include "services/EWGAdGames.h"
#include "services/FacebookUserDetails.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    FacebookUserDetails details("", "", "", "", 0, false, -1);
    FacebookText::ParseUserDetails(text, (size & 1) != 0, details);
    if (details.gender < 0 || details.gender > 2 || details.score != -1) std::abort();
    for (const std::string* field :
         {&details.id, &details.name, &details.firstName, &details.lastName})
        if (field->size() > size || field->find(',') != std::string::npos) std::abort();

    const std::vector<std::string> ids = FacebookText::SplitUserIds(text);
    std::size_t kept = 0;
    for (const std::string& id : ids) {
        if (id.find(',') != std::string::npos) std::abort();
        kept += id.size();
    }
    const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
    if (kept + commas != size || (!text.empty() && ids.size() != commas + 1)) std::abort();
    for (const std::string& id : ids) {
        const std::string link = FacebookText::PictureURL(id, static_cast<int>(size) - 64);
        if (link.empty()) continue;
        for (char c : id)
            if (c < '0' || c > '9') std::abort();
        if (link.find(id + "/picture?width=") == std::string::npos) std::abort();
    }

    // The bytes as little-endian integers: count, next, then the items.
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->useMemoryFile({});
    std::vector<int> values;
    for (std::size_t at = 0; at + 4 <= size && values.size() < 16; at += 4) {
        std::int32_t v;
        std::memcpy(&v, data + at, 4);
        values.push_back(v);
    }
    const int storeKind = size > 0 ? data[0] % 6 : 1;
    const std::vector<int> candidates = EWGAdGames::CandidatesFor(storeKind, 2);
    if (!values.empty()) store->setIntegerForKey("EWGAdCount", values[0] % 12);
    if (values.size() > 1) store->setIntegerForKey("EWGAdNext", values[1] % 12);
    for (std::size_t i = 2; i < values.size(); ++i)
        store->setIntegerForKey("EWGAdListItem" + std::to_string(i - 2), values[i] % 17);
    const EWGAdGames::Order order = EWGAdGames::LoadOrder(candidates);
    std::vector<int> sortedOrder = order.gameIds, sortedCandidates = candidates;
    std::sort(sortedOrder.begin(), sortedOrder.end());
    std::sort(sortedCandidates.begin(), sortedCandidates.end());
    if (sortedOrder != sortedCandidates) std::abort();
    if (!order.gameIds.empty() &&
        (order.next < 0 || order.next >= static_cast<int>(order.gameIds.size())))
        std::abort();
    for (int id : order.gameIds)
        if (!EWGAdGames::PictureFor(id)) std::abort();
    return 0;
}
