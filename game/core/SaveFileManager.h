#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/SaveFileConstants.h"

// The save record: every persistent setting and all progress, one text entry per numbered slot.
// It is stored as one text, the entries in slot order, each closed by the separator. Setters
// change only the record in memory; SaveGame writes it to storage.
class SaveFileManager {
public:
    // The record in memory, entry i is slot i. Missing until the first LoadGame.
    inline static std::optional<std::vector<std::string>> SaveStringArr;
    inline static std::string Separator = "|";
    // True: the record lives in the preferences store; false: in the file SavegameFileName.
    inline static bool UsePreferencesStore = true;
    inline static std::string PlayerPrefName = "FizzmarketSavePlayerPref";
    // Relative, so in the working directory.
    inline static std::string SavegameFileName = "Savegame.save";
    // Writes a line for every read and write of a slot.
    inline static bool ShowDebugLogs = false;

    static void SaveGame();
    // The stored record, or a new game's record when nothing usable is stored.
    static void LoadGame();
    // Forgets the stored record; the record in memory stays. The next LoadGame starts anew.
    static void ClearSaveData();

    // A slot that the record does not hold, or that holds no number, reads as the slot's value
    // in a new game (0 for a slot that a new game does not have).
    static int GetIntAtIndex(SAVECONSTS index);
    static float GetFloatAtIndex(SAVECONSTS index);
    // Any number but 0 is true.
    static bool GetBoolAtIndex(SAVECONSTS index);
    // The empty text for a slot that the record does not hold.
    static std::string GetStringAtIndex(SAVECONSTS index);

    static void SetIntAtIndex(int value, SAVECONSTS index);
    static void SetFloatAtIndex(float value, SAVECONSTS index);
    static void SetBoolAtIndex(bool value, SAVECONSTS index);
    // A text holding the separator is refused (it would move every later slot).
    static void SetStringAtIndex(const std::string& value, SAVECONSTS index);

    // The record of a new game; the music volume is written in the current locale.
    static std::vector<std::string> NewSavegameValues();

    // The save string of the record in memory, as SaveGame stores it.
    static std::string BuildSaveString();

private:
    static void SaveToPreferences(const std::string& saveString);
    static void SaveToFile(const std::string& saveString);
    static std::optional<std::string> LoadFromPreferences();
    static std::optional<std::string> LoadFromFile();
    static void SetEntry(int slot, const std::string& text);
};
