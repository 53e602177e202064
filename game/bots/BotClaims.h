#pragma once

#include <map>

// Who works where: a bot claims a station, an item or a customer before it walks there, and
// others leave what is claimed alone, so two bots never fight over one station. Keys are the
// claimed objects' instance ids; a bot holds at most its current claims.
class BotClaims {
public:
    // True when `key` is free or already `bot`'s; it is then `bot`'s.
    bool Claim(int key, int bot);
    bool ClaimedByOther(int key, int bot) const;
    void Release(int key, int bot);
    // Everything `bot` holds.
    void ReleaseAll(int bot);
    int Owner(int key) const;  // -1 when free
    // A remembered value for a key (the colour a bot put into a station); -1 when none.
    void SetNote(int key, int value) { notes_[key] = value; }
    int Note(int key) const;

private:
    std::map<int, int> owners_;
    std::map<int, int> notes_;
};
