/*
 * Runs one save command against the stored record: the words are checked first, then the store is
 * opened, then the verb acts. Wrong word counts and unknown slots are refused before the store is
 * touched, while the value for set is judged after loading, by the kind of its slot. Answers go to
 * stdout and complaints to stderr. The exit code draws on both the store's load problem and the
 * errors logged while the command ran.
 */
#include "app/SaveCommand.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/LocaleNumber.h"
#include "game/core/SaveFileConstants.h"
#include "game/core/SaveFileManager.h"

namespace {

constexpr const char* kUsage =
    "usage: fizzmarket save show|get SLOT|set SLOT VALUE|reset [--data-dir DIR]";

// Returns the bad-usage exit code, so a caller can print its message and leave in one statement.
int Usage(const std::string& message) {
    std::fprintf(stderr, "fizzmarket save: %s\n", message.c_str());
    return 2;
}

// While the command runs, log lines stay off the output, which is the command's answer;
// warnings and errors go to stderr, and an error makes the command fail.
class CommandLog {
public:
    CommandLog() {
        engine::Debug::SetConsoleEnabled(false);
        sink_ = engine::Debug::AddSink([this](engine::LogType type, const std::string& line) {
            if (type == engine::LogType::Log) return;
            if (type == engine::LogType::Error) ++errors_;
            std::fprintf(stderr, "%s\n", line.c_str());
        });
    }
    // The sink's lambda holds this object's address, so it has to be removed before the object
    // goes.
    ~CommandLog() {
        engine::Debug::RemoveSink(sink_);
        engine::Debug::SetConsoleEnabled(true);
    }
    // A copy's destructor would remove the same sink a second time, while the lambda still pointed
    // at the first object.
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;
    int errors() const { return errors_; }

private:
    int sink_ = 0;
    int errors_ = 0;
};

// A slot whose name is just its own number counts as nameless: if slot 7 is called "7", the column
// shows "-".
std::string NameColumn(int slot) {
    std::string name = SaveFileConstants::SlotName(slot);
    return name == std::to_string(slot) ? "-" : name;
}

void PrintSlot(int slot) {
    std::printf("%3d  %-32s %s\n", slot, NameColumn(slot).c_str(),
                SaveFileManager::GetStringAtIndex(static_cast<SAVECONSTS>(slot)).c_str());
}

// Changes ASCII letters only, whatever the locale; other bytes pass through as they are.
std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Writes VALUE into the slot through the setter of the slot's kind; false with a message when
// the value does not fit the slot.
bool SetSlot(int slot, const std::string& value, std::string& why) {
    const SAVECONSTS index = static_cast<SAVECONSTS>(slot);
    const std::string name = SaveFileConstants::SlotName(slot);
    switch (SaveFileConstants::KindOf(slot)) {
        case SaveFileConstants::SlotKind::Int:
            if (auto v = LocaleNumber::ParseInt(value)) {
                SaveFileManager::SetIntAtIndex(*v, index);
                return true;
            }
            why = name + " holds a whole number, not '" + value + "'";
            return false;
        case SaveFileConstants::SlotKind::Float:
            if (auto v = LocaleNumber::ParseFloat(value)) {
                SaveFileManager::SetFloatAtIndex(*v, index);
                return true;
            }
            why = name + " holds a number, not '" + value + "'";
            return false;
        case SaveFileConstants::SlotKind::Bool: {
            const std::string l = Lower(value);
            // The words are tried before numbers, so "TRUE" and "1" both store true. Any other
            // nonzero whole number, such as 5, stores true as well.
            if (l == "true" || l == "false") {
                SaveFileManager::SetBoolAtIndex(l == "true", index);
                return true;
            }
            if (auto v = LocaleNumber::ParseInt(value)) {
                SaveFileManager::SetBoolAtIndex(*v != 0, index);
                return true;
            }
            why = name + " holds 1 or 0 (true or false), not '" + value + "'";
            return false;
        }
        case SaveFileConstants::SlotKind::Text:
            // Text with the separator is refused rather than escaped, and the slot keeps what it
            // had.
            if (value.find(SaveFileManager::Separator) != std::string::npos) {
                why = name + " can't hold '" + SaveFileManager::Separator + "'";
                return false;
            }
            SaveFileManager::SetStringAtIndex(value, index);
            return true;
    }
    return false;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& words, const std::string& dataDir) {
    const std::string verb = words.size() > 1 ? words[1] : "";
    const size_t argc = words.size() > 2 ? words.size() - 2 : 0;
    // The counts must match exactly, which is what makes words[2] and words[3] valid further down:
    // "save set 5 1" has four words, so argc is 2.
    const bool shapeOk = (verb == "show" && argc == 0) || (verb == "get" && argc == 1) ||
                         (verb == "set" && argc == 2) || (verb == "reset" && argc == 0);
    if (!shapeOk) return Usage(kUsage);

    std::optional<int> slot;
    if (verb == "get" || verb == "set") {
        slot = SaveFileConstants::FindSlot(words[2]);
        if (!slot) return Usage("unknown slot '" + words[2] + "'");
    }

    // Built before the store is first used, so that complaints about loading reach stderr, and
    // kept until the return, so that errors() also covers saving.
    CommandLog log;
    // The directory must be set before LoadProblem is asked, or the answer would concern another
    // store.
    if (!dataDir.empty()) engine::PlayerPrefs::SetDirectory(dataDir);
    // The store's files did not read as they should (the log line above said how): show what
    // could be read, but write nothing over them, and fail either way.
    const std::string problem = engine::PlayerPrefs::LoadProblem();
    if (!problem.empty()) {
        if (verb == "set" || verb == "reset") {
            std::fprintf(stderr, "fizzmarket save: the store could not be read; nothing written\n");
            return 1;
        }
        // Only show and get come this far with a problem; they go on if anything at all was
        // loaded.
        if (engine::PlayerPrefs::LoadedFrom() == engine::PrefsSource::Nothing) {
            std::fprintf(stderr,
                         "fizzmarket save: the store could not be read; no record to show\n");
            return 1;
        }
    }

    if (verb == "reset") {
        SaveFileManager::ClearSaveData();
        if (!engine::PlayerPrefs::Save() || log.errors() > 0) return 1;
        std::printf("Save record cleared\n");
        return 0;
    }

    // Set needs the load too: it changes one slot of the loaded record and then saves that record.
    SaveFileManager::LoadGame();
    if (verb == "show") {
        const auto& arr = *SaveFileManager::SaveStringArr;
        // Named slots are listed even when empty; slots past them only up to the last one with
        // text. With a kSlotCount of 10 and 14 entries, text at 12 alone beyond the named ones
        // makes the list run from 0 to 12.
        int last = SaveFileConstants::kSlotCount - 1;
        for (int i = static_cast<int>(arr.size()) - 1; i > last; --i) {
            if (!arr[i].empty()) {
                last = i;
                break;
            }
        }
        for (int i = 0; i <= last; ++i) PrintSlot(i);
        return problem.empty() ? 0 : 1;
    }
    if (verb == "get") {
        std::printf("%s\n",
                    SaveFileManager::GetStringAtIndex(static_cast<SAVECONSTS>(*slot)).c_str());
        return problem.empty() ? 0 : 1;
    }
    std::string why;
    // A value that doesn't fit returns here, before SaveGame, so nothing is written.
    if (!SetSlot(*slot, words[3], why)) return Usage(why);
    SaveFileManager::SaveGame();
    if (log.errors() > 0) return 1;
    // Prints the slot as the record now holds it, not the word that was typed.
    PrintSlot(*slot);
    return 0;
}
