/*
 * Follows the save record between its two homes: SaveStringArr, an optional list of texts in
 * memory with one entry per slot, and a single stored text in which each entry is closed by "|".
 * LoadGame splits the stored text or falls back to a new game's values, the typed getters and
 * setters work on memory only, and SaveGame joins the list again. Because a slot is just a
 * position, many tests check that no entry is ever dropped or shifted. Damaged, short and
 * foreign-locale records are covered, as is the variant that uses a file.
 */
#include "game/core/SaveFileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/game/core/SaveTestFixture.h"
#include "tests/support/TempDir.h"

using S = SAVECONSTS;
using M = SaveFileManager;

namespace {

// Reaches slots that have no name in SAVECONSTS, including ones outside the record.
SAVECONSTS Slot(int n) {
    return static_cast<SAVECONSTS>(n);
}

}  // namespace

TEST_F(SaveTest, FirstStartReadsTheNewGameRecord) {
    M::LoadGame();
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_SHOP_LEVEL), 1);
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_CONTROL_PLAYER_3), 2);
    EXPECT_TRUE(M::GetBoolAtIndex(S::PLAYER_SKIN_0));
    EXPECT_FALSE(M::GetBoolAtIndex(S::PLAYER_SKIN_1));
    EXPECT_EQ(M::GetIntAtIndex(S::SHOP_SKILL_5), 1);
    EXPECT_EQ(M::GetIntAtIndex(S::SETTINGS_RESOLUTION), 2);
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_MUSIC), 0.9f);
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_SOUND), 1.0f);
    EXPECT_EQ(M::GetStringAtIndex(S::STORAGECHEST_2), "0");

    M::SaveGame();
    const std::string saved = Stored();
    // The whole text is compared, since a single entry more or less would move every slot behind
    // it. Numbers are stored as plain text, the music volume as 0.9.
    const std::string expected =  // 103 entries, each closed by "|"
        "0|0|0|0|0|0|1|0.9|2|1|1|0|1|0|1|0|0|1|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0|0|"
        "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|2|3|0|0|0|0|"
        "0|0|0|0|0|0|0|0|0|0|1|1|1|1|1|1|1|1|1|1|0|0|0|0|0|0|0|0|0|0|0|0|";
    EXPECT_EQ(saved, expected);
}

TEST_F(SaveTest, BeforeTheFirstLoadNumbersReadZero) {
    // A new game has level 1 and volume 0.9, so the zeros show that reading neither loads a record
    // nor falls back to a new game's values.
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_SHOP_LEVEL), 0);
    EXPECT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_MUSIC), 0.0f);
}

TEST_F(SaveTest, SaveThenLoadGivesEverySlotBack) {
    M::LoadGame();
    M::SetIntAtIndex(1234, S::PLAYER_MONEY);
    M::SetIntAtIndex(-7, S::VALUE_80);
    M::SetFloatAtIndex(0.25f, S::SETTINGS_VOLUME_SOUND);
    M::SetBoolAtIndex(true, S::PLAYER_SKIN_16);
    M::SetStringAtIndex("1,0,1,1", S::PLAYER_TUTORIAL);
    M::SetStringAtIndex("", S::PLAYER_SOFT_TUTORIAL);  // an empty entry keeps its place
    M::SetStringAtIndex("120301", S::STORAGECHEST_1);
    // A copy, because the list itself is thrown away below before the comparison.
    const std::vector<std::string> before = *M::SaveStringArr;
    M::SaveGame();
    const std::string first = Stored();

    // Emptying the memory makes sure that the values checked next come from the store.
    M::SaveStringArr.reset();
    M::LoadGame();
    ASSERT_EQ(M::SaveStringArr->size(),
              before.size() + 1);  // plus the empty part after the last "|"
    EXPECT_EQ(M::SaveStringArr->back(), "");
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ((*M::SaveStringArr)[i], before[i]) << i;
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 1234);
    EXPECT_EQ(M::GetIntAtIndex(S::VALUE_80), -7);
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_SOUND), 0.25f);
    EXPECT_TRUE(M::GetBoolAtIndex(S::PLAYER_SKIN_16));
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_SOFT_TUTORIAL), "");
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_TUTORIAL), "1,0,1,1");
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_SKIN_0), 1);

    // The list is now one empty entry longer than at the first save. That entry is left out again,
    // so repeated loading and saving does not make the text grow.
    M::SaveGame();
    EXPECT_EQ(Stored(), first);
}

TEST_F(SaveTest, TrailingEmptyEntriesAreLeftOutAndInnerOnesKept) {
    // Only the empty entries after "b" go; the one between "a" and "b" stays as "||", or "b" would
    // move from slot 2 to slot 1.
    M::SaveStringArr = std::vector<std::string>{"a", "", "b", "", ""};
    EXPECT_EQ(M::BuildSaveString(), "a||b|");
}

TEST_F(SaveTest, WhatLoadTakesAsARecord) {
    struct Row {
        std::optional<std::string> stored;
        bool taken;
    };
    // A text counts as a record when splitting it gives at least three parts. "5|6" and "5|" give
    // two and are refused; "5|6|" and "5||" give three, the last one empty.
    const Row rows[] = {
        {std::nullopt, false}, {"", false},    {"5", false},  {"5|", false},
        {"5|6", false},        {"5|6|", true}, {"5||", true},
    };
    for (const Row& r : rows) {
        engine::PlayerPrefs::DeleteAll();
        if (r.stored) Store(*r.stored);
        // The junk must be gone in both cases: a refused text is replaced by a new game and does
        // not leave the old memory in place.
        M::SaveStringArr = std::vector<std::string>{"junk"};
        M::LoadGame();
        if (r.taken) {
            EXPECT_EQ(M::SaveStringArr->size(), 3u) << *r.stored;
            EXPECT_EQ(M::GetStringAtIndex(S::VALUE_0), "5");
        } else {
            EXPECT_EQ(*M::SaveStringArr, M::NewSavegameValues()) << r.stored.value_or("(none)");
        }
    }
}

TEST_F(SaveTest, LoadGivesACopyOfTheNewGameRecord) {
    M::LoadGame();
    // If LoadGame handed out the new game's list itself, this write would change it and the next
    // load would read 500.
    M::SetIntAtIndex(500, S::PLAYER_MONEY);
    M::LoadGame();  // nothing was saved
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 0);
}

TEST_F(SaveTest, ClearThenLoadStartsANewGame) {
    M::LoadGame();
    M::SetIntAtIndex(999, S::PLAYER_MONEY);
    M::SetIntAtIndex(7, S::PLAYER_SHOP_LEVEL);
    M::SaveGame();
    // Clearing removes the stored text only. Until the next LoadGame the game goes on with its old
    // values, and a SaveGame in between would store them again.
    M::ClearSaveData();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(M::PlayerPrefName));
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 999);  // memory untouched
    M::LoadGame();
    EXPECT_EQ(*M::SaveStringArr, M::NewSavegameValues());
}

TEST_F(SaveTest, BoolsAreOneAndZeroAndAnyOtherNumberIsTrue) {
    M::LoadGame();
    M::SetBoolAtIndex(true, S::PRESET_PLAYER_2_ACTIVE);
    M::SetBoolAtIndex(false, S::PLAYER_SKIN_0);
    EXPECT_EQ(M::GetStringAtIndex(S::PRESET_PLAYER_2_ACTIVE), "1");
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_SKIN_0), "0");
    // Only zero reads as false, so 5 and -1 are both true, although SetBoolAtIndex writes nothing
    // but "1" and "0".
    M::SetIntAtIndex(5, S::PRESET_PLAYER_3_ACTIVE);
    EXPECT_TRUE(M::GetBoolAtIndex(S::PRESET_PLAYER_3_ACTIVE));
    M::SetIntAtIndex(-1, S::PRESET_PLAYER_3_ACTIVE);
    EXPECT_TRUE(M::GetBoolAtIndex(S::PRESET_PLAYER_3_ACTIVE));
}

TEST_F(SaveTest, LogLines) {
    M::LoadGame();
    // Drops what the loading logged, so that only the calls below are counted.
    log.Clear();
    M::GetIntAtIndex(S::PLAYER_MONEY);
    M::SetIntAtIndex(3, S::PLAYER_MONEY);
    M::ClearSaveData();
    EXPECT_TRUE(log.lines.empty());

    M::SaveGame();  // its own two lines, whatever ShowDebugLogs says
    EXPECT_EQ(log.WithoutTime(),
              (std::vector<std::string>{"DEBUG -> [SaveFileManager]'' SaveGame()",
                                        "DEBUG <- [SaveFileManager]'' SaveGame()"}));

    log.Clear();
    // Each call now gives one line. Money reads 3 because ClearSaveData above left the memory
    // alone, and slot 101 is logged by its number, as it has no name.
    M::ShowDebugLogs = true;
    M::GetIntAtIndex(S::PLAYER_MONEY);
    M::GetFloatAtIndex(S::SETTINGS_VOLUME_MUSIC);
    M::GetBoolAtIndex(S::PLAYER_SKIN_0);
    M::GetStringAtIndex(S::STORAGECHEST_1);
    M::GetIntAtIndex(Slot(101));
    M::SetIntAtIndex(40, S::PLAYER_MONEY);
    M::SetFloatAtIndex(0.5f, S::SETTINGS_VOLUME_SOUND);
    M::SetBoolAtIndex(false, S::SETTINGS_FULLSCREEN);
    M::SetStringAtIndex("1,1", S::PLAYER_TUTORIAL);
    M::ClearSaveData();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "SaveFileManager GetIntAtIndex: PLAYER_MONEY -> 3",
                               "SaveFileManager GetFloatAtIndex: SETTINGS_VOLUME_MUSIC -> 0.9",
                               "SaveFileManager GetBoolAtIndex: PLAYER_SKIN_0 -> True",
                               "SaveFileManager GetStringAtIndex: STORAGECHEST_1 -> 0",
                               "SaveFileManager GetIntAtIndex: 101 -> 0",
                               "SaveFileManager SetIntAtIndex: 40 -> PLAYER_MONEY",
                               "SaveFileManager SetFloatAtIndex: 0.5 -> SETTINGS_VOLUME_SOUND",
                               "SaveFileManager SetBoolAtIndex: False -> SETTINGS_FULLSCREEN",
                               "SaveFileManager SetStringAtIndex: 1,1 -> PLAYER_TUTORIAL",
                               "SaveFileManager CLEAR DATA!!!",
                           }));
}

// A record written under one locale and read under another (the system's language changed, or
// the record came from another machine) keeps its numbers.
TEST_F(SaveTest, NumbersSurviveAChangeOfLocale) {
    // The German locale writes a decimal comma, so the stored text holds "0,9" and "0,25".
    engine::Locale::SetOverride("de_DE.UTF-8");
    M::LoadGame();
    EXPECT_EQ(M::GetStringAtIndex(S::SETTINGS_VOLUME_MUSIC),
              "0,9");  // written as the locale writes
    M::SetFloatAtIndex(0.25f, S::SETTINGS_VOLUME_SOUND);
    M::SetIntAtIndex(12500, S::PLAYER_MONEY);
    EXPECT_EQ(M::GetStringAtIndex(S::SETTINGS_VOLUME_SOUND), "0,25");
    M::SaveGame();

    engine::Locale::SetOverride("en_US.UTF-8");
    // Now the locale uses a point, yet the commas in the record must still be read as decimals:
    // "0,25" as 0.25, not as 25.
    M::LoadGame();
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_MUSIC), 0.9f);
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_SOUND), 0.25f);
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 12500);
    M::SetFloatAtIndex(0.75f, S::SETTINGS_VOLUME_MUSIC);
    M::SaveGame();
    EXPECT_NE(Stored().find("|0.75|"), std::string::npos);

    engine::Locale::SetOverride("fr_FR.UTF-8");
    // The opposite direction, with a mixed record: "0.75" was written with a point and "0,25"
    // still has its comma, and a comma locale reads both.
    M::LoadGame();
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_MUSIC), 0.75f);
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_SOUND), 0.25f);
}

TEST_F(SaveTest, ADamagedRecordReadsLikeANewGameWhereItIsDamaged) {
    Store("5|abc|0,5|x|");  // four slots, one of them no number, one a text where a float is read
    M::LoadGame();
    // Four entries and the empty part after the last separator.
    ASSERT_EQ(M::SaveStringArr->size(), 5u);
    EXPECT_EQ(log.lines.size(), 2u);  // too short, and no number in VALUE_1
    EXPECT_EQ(M::GetIntAtIndex(S::VALUE_0), 5);
    EXPECT_EQ(M::GetIntAtIndex(S::VALUE_1), 0);
    EXPECT_EQ(M::GetIntAtIndex(S::GIFTCODE_1), 0);  // "0,5" is no whole number
    // The text that was no whole number above is read here as a float, comma included.
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(Slot(2)), 0.5f);
    // These slots lie behind the end of the short record. Numbers and bools read there as in a new
    // game, but a text reads as empty.
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_SHOP_LEVEL), 1);
    EXPECT_EQ(M::GetIntAtIndex(S::SHOP_SKILL_10), 1);
    EXPECT_EQ(M::GetIntAtIndex(S::PRESET_CONTROL_PLAYER_4), 3);
    EXPECT_TRUE(M::GetBoolAtIndex(S::SETTINGS_FULLSCREEN));
    EXPECT_FLOAT_EQ(M::GetFloatAtIndex(S::SETTINGS_VOLUME_MUSIC), 0.9f);
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_TUTORIAL), "");
    // Outside a new game's record too there is no value to fall back on: a number is 0 and a text
    // is empty, and a negative slot does no harm to the read.
    EXPECT_EQ(M::GetIntAtIndex(Slot(500)), 0);
    EXPECT_EQ(M::GetStringAtIndex(Slot(500)), "");
    EXPECT_EQ(M::GetIntAtIndex(Slot(-3)), 0);

    // Writing past the end fills the gap with a new game's values, so no slot moves.
    M::SetIntAtIndex(250, S::PLAYER_MONEY);
    M::SaveGame();
    M::LoadGame();
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 250);
    EXPECT_EQ(M::GetIntAtIndex(S::VALUE_0), 5);
    // Slots in the gap were filled before the write, so they are stored with a new game's values
    // instead of as empty entries.
    EXPECT_EQ(M::GetStringAtIndex(S::SETTINGS_RESOLUTION), "2");
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_SHOP_LEVEL), "1");
    // The empty part after the last separator was no entry: it grows into the new game's too.
    EXPECT_EQ(M::GetStringAtIndex(S::VALUE_4), "0");

    // The same for a text slot: a record that ends just before the tutorial flags.
    std::string upToTheFlags;
    // The record gets as many entries as there are slots before PLAYER_SOFT_TUTORIAL, so after
    // splitting, the empty last part sits exactly on that slot.
    for (int i = 0; i < static_cast<int>(S::PLAYER_SOFT_TUTORIAL); ++i) upToTheFlags += "7|";
    Store(upToTheFlags);
    M::LoadGame();
    // This write lies further on and makes the list grow. The empty part must become "0" like the
    // rest of the gap; left empty, it would be taken for a real entry.
    M::SetIntAtIndex(1, S::PLAYER_SKIN_5);
    M::SaveGame();
    M::LoadGame();
    EXPECT_EQ(M::GetStringAtIndex(S::VALUE_23), "7");
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_SOFT_TUTORIAL), "0");
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_TUTORIAL), "0");
}

TEST_F(SaveTest, AnySlotNumberCanBeWrittenAndRead) {
    M::LoadGame();
    // Slot 140 is past the 103 entries of a new game, so the list grows up to it. The new slots in
    // between, such as 120, have no starting value and stay empty.
    M::SetIntAtIndex(3, Slot(140));
    EXPECT_EQ(M::GetIntAtIndex(Slot(140)), 3);
    EXPECT_EQ(M::GetStringAtIndex(Slot(120)), "");
    EXPECT_EQ(M::GetIntAtIndex(S::SHOP_SKILL_1), 1);
    M::SetIntAtIndex(3, Slot(-1));  // refused, logged
    EXPECT_EQ(log.lines.back().type, engine::LogType::Error);
}

TEST_F(SaveTest, ATextWithTheSeparatorIsRefused) {
    M::LoadGame();
    // Stored as it is, this text would be split in two when loaded and push each later slot one
    // place on. The setter therefore keeps the old "0" and logs an error.
    M::SetStringAtIndex("1|2", S::PLAYER_TUTORIAL);
    EXPECT_EQ(M::GetStringAtIndex(S::PLAYER_TUTORIAL), "0");
    EXPECT_EQ(log.lines.back().type, engine::LogType::Error);
    M::SaveGame();
    const std::string saved = Stored();
    // Still one separator for each of the 103 entries.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '|'), 103);
}

TEST_F(SaveTest, NothingLoadedNeverOverwritesTheStoredRecord) {
    M::LoadGame();
    M::SetIntAtIndex(77, S::PLAYER_MONEY);
    M::SaveGame();
    const std::string stored = Stored();

    // Puts the memory back into the state before any load, while a stored record exists.
    M::SaveStringArr.reset();
    M::SaveGame();  // nothing in memory: nothing written
    EXPECT_EQ(Stored(), stored);

    // Without that load, the change would go into a list that lacks the stored money, and the next
    // save would lose the 77.
    M::SetIntAtIndex(4, S::PLAYER_SHOP_LEVEL);  // loads the stored record first
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 77);
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_SHOP_LEVEL), 4);
}

TEST_F(SaveTest, TheFileVariant) {
    namespace fs = std::filesystem;
    // The save file is opened by its name in the current directory, so the test moves to a
    // temporary one and has to remember the way back.
    const fs::path old = fs::current_path();
    TempDir dir("savefile");
    fs::current_path(dir.path());
    // From here on, loading, saving and clearing work on the file. The preferences must stay
    // without a key, which is checked after the save.
    M::UsePreferencesStore = false;

    M::LoadGame();  // no file: a new game
    EXPECT_EQ(*M::SaveStringArr, M::NewSavegameValues());
    M::SetIntAtIndex(42, S::PLAYER_MONEY);
    M::SaveGame();
    std::ifstream in(M::SavegameFileName);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, M::BuildSaveString());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(M::PlayerPrefName));

    // Changed in memory but not saved, so loading has to bring back 42 from the file.
    M::SetIntAtIndex(1, S::PLAYER_MONEY);
    M::LoadGame();
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 42);

    // Clearing has to remove the file's record as well: the next load finds none and starts a new
    // game with no money.
    M::ClearSaveData();
    M::LoadGame();
    EXPECT_EQ(M::GetIntAtIndex(S::PLAYER_MONEY), 0);

    // Leaves the temporary directory before TempDir goes out of scope and gives later tests their
    // old working directory.
    fs::current_path(old);
}
