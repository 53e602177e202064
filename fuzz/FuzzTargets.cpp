/*
 * Maps a target's name to its function through a fixed table, so a new target needs a row here to
 * be found by name.
 */
#include "fuzz/FuzzTargets.h"

namespace fuzz {

Entry FindTarget(std::string_view name) {
    struct Named {
        std::string_view name;
        Entry entry;
    };
    static constexpr Named kTargets[] = {
        {"prefs_file", PrefsFileInput},           {"save_record", SaveRecordInput},
        {"input_recording", InputRecordingInput}, {"input_json", InputJsonInput},
        {"sprite_atlas", SpriteAtlasInput},       {"rich_text", RichTextInput},
    };
    // Only an exact, case-sensitive match counts.
    for (const Named& t : kTargets) {
        if (t.name == name) return t.entry;
    }
    return nullptr;
}

}  // namespace fuzz
