#pragma once

#include <vector>

// The maker's games the cross-promotion layer advertises, and the order of showing kept in
// the key-value store ("EWGAdCount", "EWGAdNext", "EWGAdListItem<position>", integers).
namespace EWGAdGames {

// The product id whose picture shows this game itself: it is never advertised here.
constexpr int kThisGameProductId = 13;

// The picture of game `gameId` (".pvr"), or null for an id without one.
const char* PictureFor(int gameId);

// The games a build for store `store` advertises, in table order, without `ownGameId` and
// this game's own product; none for an unknown store.
std::vector<int> CandidatesFor(int store, int ownGameId);

struct Order {
    std::vector<int> gameIds;  // the candidates in the order of showing
    int next = 0;              // position in gameIds of the next game to show
};

// The stored order when it is a permutation of `candidates` with its next position inside
// it; otherwise a new order drawn with lrand48 (one draw per game, taken modulo the games
// still left), written to the store and flushed.
Order LoadOrder(const std::vector<int>& candidates);

// Writes the next position (not flushed).
void StoreNext(int next);

}  // namespace EWGAdGames
