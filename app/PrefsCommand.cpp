/*
 * Lets the user list, read, set and delete stored preferences from the command line.
 * RunPrefsCommand first separates options from words and checks their number, so a malformed
 * command is refused before the store is touched. It then picks the data directory, asks whether
 * the store loaded properly and carries out the one action. Changes are made in memory through
 * PlayerPrefs and reach the disk in SaveOrReport. Output goes to stdout and complaints to stderr,
 * so a script can read the values alone.
 */
#include "app/PrefsCommand.h"

#include <cstdio>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsFile.h"

namespace {

using engine::PlayerPrefs;
using engine::PrefsFile;
using engine::PrefsType;

constexpr const char* kUsage =
    "usage: fizzmarket prefs list | get KEY | set [--int|--float] KEY VALUE | delete KEY";

int Usage(const std::string& message) {
    std::fprintf(stderr, "fizzmarket prefs: %s (%s)\n", message.c_str(), kUsage);
    return 2;
}

// Returns the exit code 1 so that a caller can report and leave in one statement, as Usage does
// with 2.
int Problem(const std::string& message) {
    std::fprintf(stderr, "fizzmarket prefs: %s\n", message.c_str());
    return 1;
}

const char* TypeName(PrefsType t) {
    switch (t) {
        case PrefsType::String:
            return "string";
        case PrefsType::Int:
            return "int";
        case PrefsType::Float:
            return "float";
        case PrefsType::None:
            break;
    }
    return "none";
}

// Numbers are turned into text and strings come back unescaped; escaping is left to the caller
// because only `list` wants it. A key without a value gives an empty text.
std::string ValueText(const std::string& key) {
    switch (PlayerPrefs::TypeOf(key)) {
        case PrefsType::String:
            return PlayerPrefs::GetString(key);
        case PrefsType::Int:
            return std::to_string(PlayerPrefs::GetInt(key));
        case PrefsType::Float:
            return PrefsFile::FormatFloat(PlayerPrefs::GetFloat(key));
        case PrefsType::None:
            break;
    }
    return "";
}

// Writes by length rather than as a C string, so a value with a zero byte in it is printed whole.
void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool SaveOrReport() {
    if (PlayerPrefs::Save()) return true;
    Problem("couldn't save to " + PlayerPrefs::FilePath());
    return false;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& words, const std::string& dataDir) {
    // Options may stand anywhere; "--" ends them, so values may start with a dash.
    PrefsType type = PrefsType::String;
    // Counted rather than just noted, so that two type options are refused instead of the last one
    // winning.
    int typeOptions = 0;
    std::vector<std::string> args;
    bool optionsDone = false;
    for (const std::string& w : words) {
        if (!optionsDone && w == "--") {
            // Only the first "--" is dropped; a second one is an ordinary word. So `set -- name
            // --int` stores the text "--int".
            optionsDone = true;
        } else if (!optionsDone && (w == "--int" || w == "--float" || w == "--string")) {
            type = w == "--int"     ? PrefsType::Int
                   : w == "--float" ? PrefsType::Float
                                    : PrefsType::String;
            ++typeOptions;
        } else if (!optionsDone && w.size() > 2 && w.compare(0, 2, "--") == 0) {
            return Usage("unknown option '" + w + "'");
        } else {
            // A word with a single dash also ends up here, so `set --int volume -5` works without
            // "--".
            args.push_back(w);
        }
    }
    if (args.empty()) return Usage("missing action");
    const std::string action = args[0];
    // The number of words including the action itself: `set KEY VALUE` makes 3. Zero marks an
    // unknown action.
    const size_t wanted = action == "list"                        ? 1
                          : action == "get" || action == "delete" ? 2
                          : action == "set"                       ? 3
                                                                  : 0;
    if (wanted == 0) return Usage("unknown action '" + action + "'");
    if (args.size() != wanted) return Usage("wrong number of words for '" + action + "'");
    if (typeOptions > 1) return Usage("give one of --int, --float, --string");
    if (typeOptions > 0 && action != "set") return Usage("--int and --float go with 'set'");

    // Comes before the first question to the store, so that the load problem and the values below
    // belong to this directory.
    if (!dataDir.empty()) PlayerPrefs::SetDirectory(dataDir);
    // The store's files did not read as they should (the log said how): show what could be
    // read, but write nothing over them, and fail either way.
    const std::string problem = PlayerPrefs::LoadProblem();
    const bool damaged = !problem.empty();
    if (damaged && (action == "set" || action == "delete")) {
        return Problem(problem + "; nothing written");
    }

    if (action == "list") {
        // One line an entry; keys and strings escaped as in the store's file, so every entry
        // stays on its line.
        for (const std::string& key : PlayerPrefs::Keys()) {
            const PrefsType t = PlayerPrefs::TypeOf(key);
            std::string value = ValueText(key);
            if (t == PrefsType::String) value = PrefsFile::Escape(value);
            Print(PrefsFile::Escape(key) + "\t" + TypeName(t) + "\t" + value + "\n");
        }
        return damaged ? Problem(problem) : 0;
    }
    const std::string& key = args[1];
    if (action == "get") {
        // In a damaged store the key may be missing because of the damage, so the message gives
        // that problem first.
        if (!PlayerPrefs::HasKey(key)) {
            return Problem((damaged ? problem + "; " : "") + "no key '" + PrefsFile::Escape(key) +
                           "'");
        }
        // The value is printed as it is, unlike in `list`, so a string with line breaks takes
        // several lines.
        Print(ValueText(key) + "\n");
        return damaged ? Problem(problem) : 0;
    }
    if (action == "delete") {
        // Deleting a key that isn't there is an error and leaves without saving.
        if (!PlayerPrefs::HasKey(key)) return Problem("no key '" + PrefsFile::Escape(key) + "'");
        PlayerPrefs::DeleteKey(key);
        return SaveOrReport() ? 0 : 1;
    }
    const std::string& value = args[2];
    if (type == PrefsType::Int) {
        int i = 0;
        // The text is parsed before the store is changed, so a bad number leaves the old value in
        // place and counts as a usage error.
        if (!PrefsFile::ParseInt(value, i)) return Usage("'" + value + "' is not a whole number");
        PlayerPrefs::SetInt(key, i);
    } else if (type == PrefsType::Float) {
        float f = 0;
        if (!PrefsFile::ParseFloat(value, f)) return Usage("'" + value + "' is not a number");
        PlayerPrefs::SetFloat(key, f);
    } else {
        // Without a type option even digits are stored as text: `set volume 5` makes a string
        // entry, not an int.
        PlayerPrefs::SetString(key, value);
    }
    return SaveOrReport() ? 0 : 1;
}
