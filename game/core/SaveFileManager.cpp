#include "game/core/SaveFileManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/LocaleNumber.h"
#include "game/platform/Log.h"

using Tarnwick::Platform::Log;

namespace {

constexpr const char* kLogName = "SaveFileManager";

int SlotOf(SAVECONSTS index) {
    return static_cast<int>(index);
}

std::string SlotText(int slot) {
    return SaveFileConstants::SlotName(slot);
}

// The slot logs are off but for debugging, and the slots are read many times a frame: the line
// (a number formatted in the locale, the slot's name) is only made while they are on.
template <class Line>
void SlotLog(Line line) {
    if (SaveFileManager::ShowDebugLogs) engine::Debug::Log("SaveFileManager " + line());
}

// A new game's record with the music volume as "0.9"; NewGameEntry writes it in the locale.
const std::vector<std::string>& NewGameTable() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> v(SaveFileConstants::kSlotCount, "0");
        auto set = [&v](SAVECONSTS slot, const char* text) { v[SlotOf(slot)] = text; };
        set(SAVECONSTS::SETTINGS_VOLUME_SOUND, "1");
        set(SAVECONSTS::SETTINGS_VOLUME_MUSIC, "0.9");
        set(SAVECONSTS::SETTINGS_RESOLUTION, "2");
        set(SAVECONSTS::SETTINGS_FULLSCREEN, "1");
        set(SAVECONSTS::SETTINGS_GRAPHICS_EFFECTS, "1");
        set(SAVECONSTS::SETTINGS_GRAPHICS_BLOOM, "1");
        set(SAVECONSTS::SETTINGS_GRAPHICS_VIGNETTE, "1");
        set(SAVECONSTS::PLAYER_SHOP_LEVEL, "1");
        set(SAVECONSTS::PLAYER_SKIN_0, "1");
        set(SAVECONSTS::PRESET_CONTROL_PLAYER_2, "1");
        set(SAVECONSTS::PRESET_CONTROL_PLAYER_3, "2");
        set(SAVECONSTS::PRESET_CONTROL_PLAYER_4, "3");
        for (int i = SlotOf(SAVECONSTS::SHOP_SKILL_1); i <= SlotOf(SAVECONSTS::SHOP_SKILL_10);
             ++i) {
            v[i] = "1";
        }
        return v;
    }();
    return table;
}

// Slot `slot` of a new game's record (0 to kSlotCount - 1).
std::string NewGameEntry(int slot) {
    if (slot == SlotOf(SAVECONSTS::SETTINGS_VOLUME_MUSIC)) return LocaleNumber::FormatFloat(0.9f);
    return NewGameTable()[slot];
}

bool HasRecord() {
    return SaveFileManager::SaveStringArr && !SaveFileManager::SaveStringArr->empty();
}

// The text a number is read from: the slot's entry when it reads as a number, otherwise the
// slot's new-save value. A damaged record (too short, or holding something else) so reads
// like a new game in the slots it lost.
template <class T, class Parse>
T ReadNumber(int slot, Parse parse) {
    const auto& arr = *SaveFileManager::SaveStringArr;
    if (slot >= 0 && static_cast<size_t>(slot) < arr.size()) {
        if (auto v = parse(arr[slot])) return *v;
    }
    if (slot >= 0 && slot < SaveFileConstants::kSlotCount) {
        if (auto v = parse(NewGameEntry(slot))) return *v;
    }
    return T{};
}

std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    if (sep.empty()) return {text};
    size_t from = 0;
    for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// One line when a loaded record lacks slots or holds text where numbers belong.
void ReportDamage(const std::vector<std::string>& arr) {
    // Every entry is closed by the separator, so the last part is normally empty and no slot.
    const int stored = static_cast<int>(arr.size()) - (arr.back().empty() ? 1 : 0);
    std::string unreadable;
    for (int slot = 0; slot < SaveFileConstants::kSlotCount && slot < static_cast<int>(arr.size());
         ++slot) {
        const std::string& e = arr[slot];
        if (e.empty()) continue;
        bool ok = true;
        switch (SaveFileConstants::KindOf(slot)) {
            case SaveFileConstants::SlotKind::Int:
            case SaveFileConstants::SlotKind::Bool:
                ok = LocaleNumber::ParseInt(e).has_value();
                break;
            case SaveFileConstants::SlotKind::Float:
                ok = LocaleNumber::ParseFloat(e).has_value();
                break;
            case SaveFileConstants::SlotKind::Text:
                break;
        }
        if (!ok) unreadable += (unreadable.empty() ? "" : ", ") + SlotText(slot);
    }
    if (stored < SaveFileConstants::kSlotCount) {
        engine::Debug::LogWarning("SaveFileManager: the stored record holds " +
                                  std::to_string(stored) + " of " +
                                  std::to_string(SaveFileConstants::kSlotCount) +
                                  " slots; the missing ones read as in a new game");
    }
    if (!unreadable.empty()) {
        engine::Debug::LogWarning("SaveFileManager: no number in " + unreadable +
                                  "; these read as in a new game");
    }
}

}  // namespace

std::vector<std::string> SaveFileManager::NewSavegameValues() {
    std::vector<std::string> v = NewGameTable();
    v[SlotOf(SAVECONSTS::SETTINGS_VOLUME_MUSIC)] =
        NewGameEntry(SlotOf(SAVECONSTS::SETTINGS_VOLUME_MUSIC));
    return v;
}

std::string SaveFileManager::BuildSaveString() {
    std::string out;
    if (!SaveStringArr) return out;
    const auto& arr = *SaveStringArr;
    size_t end = arr.size();
    while (end > 0 && arr[end - 1].empty()) --end;  // trailing empty entries are not written
    for (size_t i = 0; i < end; ++i) {
        out += arr[i];
        out += Separator;
    }
    return out;
}

void SaveFileManager::SaveGame() {
    Log::DebugEnter(kLogName, "SaveGame()");
    if (!SaveStringArr) {
        // Nothing loaded: writing now would replace the stored record with an empty one.
        engine::Debug::LogWarning("SaveFileManager: SaveGame before LoadGame; nothing written");
    } else if (UsePreferencesStore) {
        SaveToPreferences(BuildSaveString());
    } else {
        SaveToFile(BuildSaveString());
    }
    Log::DebugExit(kLogName, "SaveGame()");
}

void SaveFileManager::LoadGame() {
    std::optional<std::string> text = UsePreferencesStore ? LoadFromPreferences() : LoadFromFile();
    if (text) {
        std::vector<std::string> parts = Split(*text, Separator);
        if (parts.size() > 2) {
            ReportDamage(parts);
            SaveStringArr = std::move(parts);
            return;
        }
    }
    SaveStringArr = NewSavegameValues();
}

void SaveFileManager::ClearSaveData() {
    SlotLog([&] { return std::string("CLEAR DATA!!!"); });
    engine::PlayerPrefs::DeleteKey(PlayerPrefName);
    if (!UsePreferencesStore) {
        std::error_code ec;
        std::filesystem::remove(SavegameFileName, ec);
    }
}

int SaveFileManager::GetIntAtIndex(SAVECONSTS index) {
    const int slot = SlotOf(index);
    int value = HasRecord() ? ReadNumber<int>(slot, LocaleNumber::ParseInt) : 0;
    SlotLog([&] {
        return "GetIntAtIndex: " + SlotText(slot) + " -> " + LocaleNumber::FormatInt(value);
    });
    return value;
}

float SaveFileManager::GetFloatAtIndex(SAVECONSTS index) {
    const int slot = SlotOf(index);
    float value = HasRecord() ? ReadNumber<float>(slot, LocaleNumber::ParseFloat) : 0.0f;
    SlotLog([&] {
        return "GetFloatAtIndex: " + SlotText(slot) + " -> " + LocaleNumber::FormatFloat(value);
    });
    return value;
}

bool SaveFileManager::GetBoolAtIndex(SAVECONSTS index) {
    const int slot = SlotOf(index);
    bool value = (HasRecord() ? ReadNumber<int>(slot, LocaleNumber::ParseInt) : 0) != 0;
    SlotLog(
        [&] { return "GetBoolAtIndex: " + SlotText(slot) + " -> " + (value ? "True" : "False"); });
    return value;
}

std::string SaveFileManager::GetStringAtIndex(SAVECONSTS index) {
    const int slot = SlotOf(index);
    std::string value;
    if (SaveStringArr && slot >= 0 && static_cast<size_t>(slot) < SaveStringArr->size()) {
        value = (*SaveStringArr)[slot];
    }
    SlotLog([&] { return "GetStringAtIndex: " + SlotText(slot) + " -> " + value; });
    return value;
}

void SaveFileManager::SetIntAtIndex(int value, SAVECONSTS index) {
    const std::string text = LocaleNumber::FormatInt(value);
    SlotLog([&] { return "SetIntAtIndex: " + text + " -> " + SlotText(SlotOf(index)); });
    SetEntry(SlotOf(index), text);
}

void SaveFileManager::SetFloatAtIndex(float value, SAVECONSTS index) {
    const std::string text = LocaleNumber::FormatFloat(value);
    SlotLog([&] { return "SetFloatAtIndex: " + text + " -> " + SlotText(SlotOf(index)); });
    SetEntry(SlotOf(index), text);
}

void SaveFileManager::SetBoolAtIndex(bool value, SAVECONSTS index) {
    SlotLog([&] {
        return std::string("SetBoolAtIndex: ") + (value ? "True" : "False") + " -> " +
               SlotText(SlotOf(index));
    });
    SetEntry(SlotOf(index), value ? "1" : "0");
}

void SaveFileManager::SetStringAtIndex(const std::string& value, SAVECONSTS index) {
    SlotLog([&] { return "SetStringAtIndex: " + value + " -> " + SlotText(SlotOf(index)); });
    if (!Separator.empty() && value.find(Separator) != std::string::npos) {
        engine::Debug::LogError("SaveFileManager: '" + value + "' holds the separator '" +
                                Separator + "'; slot " + SlotText(SlotOf(index)) + " unchanged");
        return;
    }
    SetEntry(SlotOf(index), value);
}

void SaveFileManager::SetEntry(int slot, const std::string& text) {
    if (slot < 0) {
        engine::Debug::LogError("SaveFileManager: no slot " + std::to_string(slot));
        return;
    }
    // A write before the first load would otherwise start from nothing and, once saved,
    // replace the stored record: load it first.
    if (!SaveStringArr) LoadGame();
    auto& arr = *SaveStringArr;
    if (static_cast<size_t>(slot) >= arr.size()) {
        // A short record grows with a new game's values, so no later slot moves. A loaded
        // record ends in the empty part after its last separator, which was no entry: it
        // becomes the new game's value of its slot too.
        if (!arr.empty() && arr.back().empty()) arr.pop_back();
        while (arr.size() <= static_cast<size_t>(slot)) {
            const int i = static_cast<int>(arr.size());
            arr.push_back(i < SaveFileConstants::kSlotCount ? NewGameEntry(i) : std::string());
        }
    }
    arr[slot] = text;
}

void SaveFileManager::SaveToPreferences(const std::string& saveString) {
    engine::PlayerPrefs::SetString(PlayerPrefName, saveString);
    engine::PlayerPrefs::Save();
}

void SaveFileManager::SaveToFile(const std::string& saveString) {
    // Write beside the old file, then replace it, so a failed write leaves the old record.
    const std::string tmp = SavegameFileName + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << saveString;
        if (!out.flush()) {
            engine::Debug::LogError("SaveFileManager: couldn't write " + tmp);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, SavegameFileName, ec);
    if (ec) engine::Debug::LogError("SaveFileManager: couldn't replace " + SavegameFileName);
}

std::optional<std::string> SaveFileManager::LoadFromPreferences() {
    if (!engine::PlayerPrefs::HasKey(PlayerPrefName)) return std::nullopt;
    return engine::PlayerPrefs::GetString(PlayerPrefName);
}

std::optional<std::string> SaveFileManager::LoadFromFile() {
    std::ifstream in(SavegameFileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
