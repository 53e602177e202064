#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/platform/Locale.h"
#include "engine/platform/PlayerPrefs.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"
#include "game/core/SaveFileConstants.h"
#include "game/core/SaveFileManager.h"

namespace fuzz {

namespace {

using M = SaveFileManager;

std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

SAVECONSTS Slot(int i) {
    return static_cast<SAVECONSTS>(i);
}

// A save string that loads as a record (more than two parts), not as a new game.
bool LoadsAsRecord(const std::string& saveString) {
    return std::count(saveString.begin(), saveString.end(), '|') >= 2;
}

struct Reading {
    std::vector<std::string> texts;
    std::vector<int> ints;
    std::vector<std::uint32_t> floats;
    bool operator==(const Reading&) const = default;
};

// Every slot through every getter up to `last`, and a few before the first.
Reading ReadAll(int last) {
    Reading r;
    for (int i = -2; i <= last; ++i) {
        r.texts.push_back(M::GetStringAtIndex(Slot(i)));
        r.ints.push_back(M::GetIntAtIndex(Slot(i)));
        r.floats.push_back(Bits(M::GetFloatAtIndex(Slot(i))));
        FUZZ_CHECK(M::GetBoolAtIndex(Slot(i)) == (r.ints.back() != 0));
    }
    return r;
}

void SaveAndLoad() {
    M::SaveGame();
    M::LoadGame();
}

// Reads 4 bytes from `in` (fewer at the end).
std::uint32_t Take(const std::uint8_t*& in, const std::uint8_t* end) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4 && in < end; ++k) v = v << 8 | *in++;
    return v;
}

}  // namespace

int SaveRecordInput(const std::uint8_t* data, std::size_t size) {
    static const bool setUp = [] {
        engine::Debug::SetConsoleEnabled(false);
        engine::PlayerPrefs::UseMemoryOnly();
        return true;
    }();
    (void)setUp;
    if (size < 2) return 0;
    // The first byte: the locale and where the stored text ends and the writes begin.
    engine::Locale::SetOverride(data[0] & 1 ? "de_DE.UTF-8" : "en_US.UTF-8");
    const std::size_t split =
        1 + std::min<std::size_t>(size - 1, (size - 1) * (data[0] >> 1) / 127);
    const std::string stored = Text(data + 1, split - 1);

    M::SaveStringArr.reset();
    engine::PlayerPrefs::SetString(M::PlayerPrefName, stored);
    M::LoadGame();
    FUZZ_CHECK(M::SaveStringArr.has_value());
    // Past every slot that the record or a write below may hold.
    auto lastSlot = [] {
        return std::max<int>(static_cast<int>(M::SaveStringArr->size()),
                             SaveFileConstants::kSlotCount + 8) +
               3;
    };
    int last = lastSlot();
    const Reading loaded = ReadAll(last);

    // What loads as a record saves and loads again as the same record.
    const std::string first = M::BuildSaveString();
    SaveAndLoad();
    if (LoadsAsRecord(first)) {
        FUZZ_CHECK(M::BuildSaveString() == first);
        FUZZ_CHECK(ReadAll(last) == loaded);
    }

    // Typed writes read back at once, and after a save and a load.
    const std::uint8_t* in = data + split;
    const std::uint8_t* end = data + size;
    while (in < end) {
        const int slot = static_cast<int>(*in++ % (SaveFileConstants::kSlotCount + 8));
        const std::uint8_t kind = in < end ? *in++ : 0;
        const std::uint32_t raw = Take(in, end);
        std::string text;
        switch (kind % 4) {
            case 0: {
                const int v = static_cast<int>(raw);
                M::SetIntAtIndex(v, Slot(slot));
                FUZZ_CHECK(M::GetIntAtIndex(Slot(slot)) == v);
                break;
            }
            case 1: {
                float v;
                std::memcpy(&v, &raw, sizeof v);
                if (!std::isfinite(v)) v = 0.5f;
                M::SetFloatAtIndex(v, Slot(slot));
                FUZZ_CHECK(Bits(M::GetFloatAtIndex(Slot(slot))) == Bits(v));
                break;
            }
            case 2:
                M::SetBoolAtIndex(raw & 1, Slot(slot));
                FUZZ_CHECK(M::GetBoolAtIndex(Slot(slot)) == static_cast<bool>(raw & 1));
                FUZZ_CHECK(M::GetStringAtIndex(Slot(slot)) == (raw & 1 ? "1" : "0"));
                break;
            default: {
                text.assign(reinterpret_cast<const char*>(&raw), 4);
                const bool refused = text.find('|') != std::string::npos;
                const std::string before = M::GetStringAtIndex(Slot(slot));
                M::SetStringAtIndex(text, Slot(slot));
                FUZZ_CHECK(M::GetStringAtIndex(Slot(slot)) == (refused ? before : text));
                break;
            }
        }
    }
    last = lastSlot();
    const Reading written = ReadAll(last);
    const std::string saveString = M::BuildSaveString();
    SaveAndLoad();
    if (LoadsAsRecord(saveString)) {
        FUZZ_CHECK(M::BuildSaveString() == saveString);
        FUZZ_CHECK(ReadAll(last) == written);
    }
    engine::Locale::ClearOverride();
    return 0;
}

}  // namespace fuzz
