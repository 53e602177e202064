/*
 * Tracks station, item and customer ownership by key; releasing a claim leaves the key's note in
 * place.
 */
#include "game/bots/BotClaims.h"

#include <iterator>

bool BotClaims::Claim(int key, int bot) {
    // emplace never overwrites: if bot 0 owns key 7, bot 1's claim changes nothing and fails,
    // while bot 0 claiming again succeeds.
    auto [it, inserted] = owners_.emplace(key, bot);
    return inserted || it->second == bot;
}

bool BotClaims::ClaimedByOther(int key, int bot) const {
    auto it = owners_.find(key);
    return it != owners_.end() && it->second != bot;
}

void BotClaims::Release(int key, int bot) {
    auto it = owners_.find(key);
    if (it != owners_.end() && it->second == bot) owners_.erase(it);
}

void BotClaims::ReleaseAll(int bot) {
    // erase returns the next valid iterator, so the loop must not advance again after it.
    for (auto it = owners_.begin(); it != owners_.end();) {
        it = it->second == bot ? owners_.erase(it) : std::next(it);
    }
}

int BotClaims::Owner(int key) const {
    auto it = owners_.find(key);
    return it == owners_.end() ? -1 : it->second;
}

int BotClaims::Note(int key) const {
    auto it = notes_.find(key);
    return it == notes_.end() ? -1 : it->second;
}
