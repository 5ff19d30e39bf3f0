/*
 * Builds the list of games to advertise and the order of showing them. The store number and the
 * two excluded ids narrow a fixed table to a candidate list, and LoadOrder turns that list into
 * either the saved order or a new shuffle. The saved state lives in the key-value store, so a run
 * carries on where the last one stopped as long as the candidates are the same.
 */
#include "services/EWGAdGames.h"

#include <stdlib.h>

#include <algorithm>
#include <string>

#include "platform/storage/UserDefault.h"

namespace EWGAdGames {
namespace {

struct Picture {
    int gameId;
    const char* file;
};
constexpr Picture kPictures[] = {
    {4, "ad_realmofruin.pvr"},       {5, "ad_glyphdrift.pvr"},
    {6, "ad_rocketyaks.pvr"},        {7, "ad_goblinvsmarsh.pvr"},
    {8, "ad_cometlancerfrenzy.pvr"}, {9, "ad_ghoulacre.pvr"},
    {10, "ad_tossthedisc.pvr"},      {11, "ad_wildtinyhopper.pvr"},
    {12, "ad_roninmesa.pvr"},        {13, "ad_nebulalynxunbound.pvr"},
    {14, "ad_abyssgrim.pvr"},        {15, "ad_otisinfudgevale.pvr"},
};

// Candidates by store number (1 Google Play, 2 Amazon, 3 Samsung, 4 Opera).
struct StoreCandidates {
    int store;
    std::vector<int> gameIds;
};
const StoreCandidates kCandidates[] = {
    {1, {5, 6, 7, 8, 9, 10, 11, 12, 13, 15}},
    {2, {5, 6, 7, 8, 9, 10, 11, 12, 15}},
    {3, {5, 6, 8, 9, 10, 11, 12, 15}},
    {4, {7, 10, 11, 15}},
};

constexpr const char* kCountKey = "EWGAdCount";
constexpr const char* kNextKey = "EWGAdNext";

std::string ItemKey(int position) { return "EWGAdListItem" + std::to_string(position); }

// Both lists are taken by value, so sorting them leaves the caller's order of showing intact.
// Comparing the sorted lists also catches a repeated id: {7, 7, 11, 15} fails against {7, 10, 11,
// 15}.
bool IsPermutationOf(std::vector<int> ids, std::vector<int> candidates) {
    std::sort(ids.begin(), ids.end());
    std::sort(candidates.begin(), candidates.end());
    return ids == candidates;
}

}  // namespace

const char* PictureFor(int gameId) {
    for (const Picture& p : kPictures)
        if (p.gameId == gameId) return p.file;
    return nullptr;
}

std::vector<int> CandidatesFor(int store, int ownGameId) {
    std::vector<int> out;
    for (const StoreCandidates& c : kCandidates) {
        if (c.store != store) continue;
        // With store 1 and own id 5, for example, 5 and 13 drop out and 6, 7, 8, 9, 10, 11, 12, 15
        // remain.
        for (int id : c.gameIds)
            if (id != ownGameId && id != kThisGameProductId) out.push_back(id);
    }
    return out;
}

Order LoadOrder(const std::vector<int>& candidates) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    const int size = static_cast<int>(candidates.size());
    Order order;
    const int count = store->getIntegerForKey(kCountKey, 0);
    if (count != 0 && count == size) {
        order.next = store->getIntegerForKey(kNextKey, 0);
        for (int i = 0; i < count; ++i)
            order.gameIds.push_back(store->getIntegerForKey(ItemKey(i), i));
        // Settings changed outside the game, or by another build, are not trusted.
        if (order.next >= 0 && order.next < count && IsPermutationOf(order.gameIds, candidates))
            return order;
        // The rejected ids are already in the list; without this reset the new draw would be
        // appended to them.
        order = Order();
    }

    std::vector<int> pool = candidates;
    while (!pool.empty()) {
        // lrand48 is never negative, so the remainder is a valid index. With {7, 10, 11, 15} left,
        // a draw of 6 gives 6 % 4 = 2 and takes 11; the next draw is modulo 3.
        const auto at = static_cast<std::size_t>(lrand48() % static_cast<long>(pool.size()));
        order.gameIds.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    order.next = 0;
    store->setIntegerForKey(kNextKey, 0);
    store->setIntegerForKey(kCountKey, size);
    for (int i = 0; i < size; ++i) store->setIntegerForKey(ItemKey(i), order.gameIds[i]);
    store->flush();
    return order;
}

void StoreNext(int next) { eng::UserDefault::getInstance()->setIntegerForKey(kNextKey, next); }

}  // namespace EWGAdGames
