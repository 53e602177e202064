/*
 * Builds the clip table in two steps: ReadIndex turns the index text into one optional file name
 * per sound type, then LoadSoundClips finds and loads a WAV for each name. Both tables have
 * kSoundTypeCount slots indexed by SOUNDTYPE value, so a sound that fails leaves its own slot null
 * and shifts no other. Bad index lines are logged and skipped, and the rest still load.
 */
#include "game/presentation/SoundClipTable.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/platform/Assets.h"
#include "game/presentation/SOUNDTYPE.h"

namespace {

// Carriage returns count as blanks because getline leaves them on lines that end in CRLF.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The file name of every sound the index lists, by SOUNDTYPE value.
std::vector<std::optional<std::string>> ReadIndex(const std::string& indexPath,
                                                  const std::string& text) {
    std::vector<std::optional<std::string>> names(kSoundTypeCount);
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = Trim(line);
        if (line.empty()) continue;
        const auto space = line.find_first_of(" \t");
        const std::string number = line.substr(0, space);
        // The name is everything after the first gap, so it may itself contain spaces.
        const std::string name = space == std::string::npos ? "" : Trim(line.substr(space));
        int index = -1;
        auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), index);
        const std::string where = indexPath + " line " + std::to_string(lineNumber);
        // from_chars stops without an error at the first character that is not a digit, so the end
        // is checked too: "12x" parses as 12 but is refused for the leftover x. Slashes are
        // refused because the name is joined to the folder as a plain file name.
        if (err != std::errc{} || end != number.data() + number.size() || name.empty() ||
            name.find_first_of("/\\") != std::string::npos) {
            engine::Debug::LogWarning("Sounds: " + where + " is not '<number> <name>': " + line);
            continue;
        }
        if (index < 0 || index >= kSoundTypeCount) {
            engine::Debug::LogWarning("Sounds: " + where + " names no sound type: " + line);
            continue;
        }
        auto& slot = names[static_cast<size_t>(index)];
        if (slot) {
            engine::Debug::LogWarning("Sounds: " + where + " repeats sound " +
                                      std::to_string(index) + "; the first entry stays");
            continue;
        }
        const std::string_view expected = SoundTypeName(static_cast<SOUNDTYPE>(index));
        // A name that differs from the enum's only warns; the file the index gives is still used.
        if (name != expected) {
            engine::Debug::LogWarning("Sounds: " + where + " gives '" + name + "' for sound " +
                                      std::to_string(index) + " (" + std::string(expected) + ")");
        }
        slot = name;
    }
    return names;
}

}  // namespace

std::vector<std::shared_ptr<engine::AudioClip>> LoadSoundClips(const std::string& folder) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips(kSoundTypeCount);
    const std::string indexPath = folder + "/index.txt";
    const std::optional<std::string> index = engine::Assets::ReadText(indexPath);
    // The table keeps its full length here, with every clip null.
    if (!index) return clips;  // the lookup said why
    const auto names = ReadIndex(indexPath, *index);
    for (int i = 0; i < kSoundTypeCount; ++i) {
        const auto& name = names[static_cast<size_t>(i)];
        if (!name) {
            engine::Debug::LogError(
                "Sounds: " + indexPath + " has no entry for sound " + std::to_string(i) + " (" +
                std::string(SoundTypeName(static_cast<SOUNDTYPE>(i))) + "); it stays silent");
            continue;
        }
        const std::string path = engine::Assets::Find(folder + "/" + *name + ".wav");
        if (path.empty()) continue;  // missing: the lookup logged it
        clips[static_cast<size_t>(i)] = engine::AudioClip::Load(path);
    }
    return clips;
}
