#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The fuzz targets: each takes one input and checks what must hold for it (round trips, not
// only that nothing crashes). The libFuzzer programs (the fuzz preset) and the corpus replay
// that runs with the tests call the same functions.
namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// The store's file: decode, encode, decode again; salvage; escapes and numbers.
int PrefsFileInput(const std::uint8_t* data, std::size_t size);
// The save record: load any stored text, read every slot, save and load again; typed writes.
int SaveRecordInput(const std::uint8_t* data, std::size_t size);
// An input recording and its events: parse, write, parse again.
int InputRecordingInput(const std::uint8_t* data, std::size_t size);
// The input action JSON: parse, write, parse again; the action set built from it.
int InputJsonInput(const std::uint8_t* data, std::size_t size);
// A sprite atlas index: parse, write, parse again.
int SpriteAtlasInput(const std::uint8_t* data, std::size_t size);
// Rich-text tags: the spans written back as tags read as the same spans; UTF-8 round trips.
int RichTextInput(const std::uint8_t* data, std::size_t size);

// The target called `name` ("prefs_file", "save_record", "input_recording", "input_json",
// "sprite_atlas", "rich_text"), or null.
Entry FindTarget(std::string_view name);

}  // namespace fuzz
