#pragma once

#include <string>

// The record the crash test's writer saves in generation `gen`: long enough that a save takes
// a while, with the bytes that need escaping, and every part tied to `gen` so a mix of two
// generations can't pass for one.
inline std::string PrefsRecord(long long gen) {
    std::string r = "gen=" + std::to_string(gen) + "|";
    for (int i = 0; i < 800; ++i) {
        r += std::to_string(gen * 31 + i) + "|\t\xc3\xa4\n\\";
    }
    return r + "end=" + std::to_string(gen) + "|";
}
