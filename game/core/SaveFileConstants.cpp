/*
 * Gives each save slot a name and a value kind, and finds a slot again from its name or number.
 * The three lookups read one constant table whose index is the slot number, so its order must
 * match the SAVECONSTS values. The table ends at slot 100 while a new record runs to 102; the
 * slots past it go by their number and count as ints. Nothing here touches the record itself:
 * SaveFileManager uses the names in its log lines and the kinds to check a loaded record.
 */
#include "game/core/SaveFileConstants.h"

#include <array>
#include <charconv>

namespace {

// A row's position is its slot number, so inserting or removing a row shifts the names and kinds
// of the later slots. The array's size is fixed: a row too many fails to compile, but a row too
// few compiles and leaves the last name null, which the string comparison in FindSlot can't take.
struct SlotInfo {
    const char* name;
    // Steers ReportDamage: Int and Bool entries must read as an int, Float entries as a float, and
    // Text entries go unchecked. The getters ignore it and parse by their own type.
    SaveFileConstants::SlotKind kind;
};

// Slot i is entry i.
constexpr std::array<SlotInfo, 101> kNamedSlots = {
    {{"VALUE_0", SaveFileConstants::SlotKind::Int},
     {"VALUE_1", SaveFileConstants::SlotKind::Int},
     {"GIFTCODE_1", SaveFileConstants::SlotKind::Int},
     {"GIFTCODE_2", SaveFileConstants::SlotKind::Int},
     {"VALUE_4", SaveFileConstants::SlotKind::Int},
     {"SETTINGS_LANGUAGE", SaveFileConstants::SlotKind::Int},
     {"SETTINGS_VOLUME_SOUND", SaveFileConstants::SlotKind::Float},
     {"SETTINGS_VOLUME_MUSIC", SaveFileConstants::SlotKind::Float},
     {"SETTINGS_RESOLUTION", SaveFileConstants::SlotKind::Int},
     {"SETTINGS_FULLSCREEN", SaveFileConstants::SlotKind::Bool},
     {"SETTINGS_GRAPHICS_EFFECTS", SaveFileConstants::SlotKind::Bool},
     {"SETTINGS_GRAPHICS_ANTIALIASING", SaveFileConstants::SlotKind::Bool},
     {"SETTINGS_GRAPHICS_BLOOM", SaveFileConstants::SlotKind::Bool},
     {"SETTINGS_GRAPHICS_CONTRAST", SaveFileConstants::SlotKind::Bool},
     {"SETTINGS_GRAPHICS_VIGNETTE", SaveFileConstants::SlotKind::Bool},
     {"VALUE_15", SaveFileConstants::SlotKind::Int},
     {"VALUE_16", SaveFileConstants::SlotKind::Int},
     {"PLAYER_SHOP_LEVEL", SaveFileConstants::SlotKind::Int},
     {"PLAYER_SHOP_EXP", SaveFileConstants::SlotKind::Int},
     {"PLAYER_MONEY", SaveFileConstants::SlotKind::Int},
     {"PLAYER_SPECIAL_MONEY", SaveFileConstants::SlotKind::Int},
     {"VALUE_21", SaveFileConstants::SlotKind::Int},
     {"VALUE_22", SaveFileConstants::SlotKind::Int},
     {"VALUE_23", SaveFileConstants::SlotKind::Int},
     {"PLAYER_SOFT_TUTORIAL", SaveFileConstants::SlotKind::Text},
     {"PLAYER_TUTORIAL", SaveFileConstants::SlotKind::Text},
     {"PLAYER_SKIN_0", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_1", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_2", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_3", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_4", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_5", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_6", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_7", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_8", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_9", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_10", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_11", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_12", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_13", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_14", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_15", SaveFileConstants::SlotKind::Bool},
     {"PLAYER_SKIN_16", SaveFileConstants::SlotKind::Bool},
     {"SHOP_DECORATION_0", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_1", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_2", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_3", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_4", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_5", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_6", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_7", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_8", SaveFileConstants::SlotKind::Int},
     {"SHOP_DECORATION_9", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_0", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_1", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_2", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_3", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_4", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_5", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_6", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_7", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_8", SaveFileConstants::SlotKind::Int},
     {"SHOP_OBJECT_9", SaveFileConstants::SlotKind::Int},
     {"PRESET_CONTROL_PLAYER_1", SaveFileConstants::SlotKind::Int},
     {"PRESET_CONTROL_PLAYER_2", SaveFileConstants::SlotKind::Int},
     {"PRESET_CONTROL_PLAYER_3", SaveFileConstants::SlotKind::Int},
     {"PRESET_CONTROL_PLAYER_4", SaveFileConstants::SlotKind::Int},
     {"PRESET_SKIN_PLAYER_1", SaveFileConstants::SlotKind::Int},
     {"PRESET_SKIN_PLAYER_2", SaveFileConstants::SlotKind::Int},
     {"PRESET_SKIN_PLAYER_3", SaveFileConstants::SlotKind::Int},
     {"PRESET_SKIN_PLAYER_4", SaveFileConstants::SlotKind::Int},
     {"PRESET_PLAYER_2_ACTIVE", SaveFileConstants::SlotKind::Bool},
     {"PRESET_PLAYER_3_ACTIVE", SaveFileConstants::SlotKind::Bool},
     {"PRESET_PLAYER_4_ACTIVE", SaveFileConstants::SlotKind::Bool},
     {"STORAGECHEST_1", SaveFileConstants::SlotKind::Text},
     {"STORAGECHEST_2", SaveFileConstants::SlotKind::Text},
     {"STORAGECHEST_3", SaveFileConstants::SlotKind::Text},
     {"PLAYER_MONEY_TOTAL", SaveFileConstants::SlotKind::Int},
     {"PLAYER_SOLD_POTIONS_TOTAL", SaveFileConstants::SlotKind::Int},
     {"PRESET_MODE", SaveFileConstants::SlotKind::Int},
     {"VALUE_80", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_1", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_2", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_3", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_4", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_5", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_6", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_7", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_8", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_9", SaveFileConstants::SlotKind::Int},
     {"SHOP_SKILL_10", SaveFileConstants::SlotKind::Int},
     {"VALUE_91", SaveFileConstants::SlotKind::Int},
     {"VALUE_92", SaveFileConstants::SlotKind::Int},
     {"VALUE_93", SaveFileConstants::SlotKind::Int},
     {"VALUE_94", SaveFileConstants::SlotKind::Int},
     {"VALUE_95", SaveFileConstants::SlotKind::Int},
     {"VALUE_96", SaveFileConstants::SlotKind::Int},
     {"VALUE_97", SaveFileConstants::SlotKind::Int},
     {"VALUE_98", SaveFileConstants::SlotKind::Int},
     {"VALUE_99", SaveFileConstants::SlotKind::Int},
     {"VALUE_100", SaveFileConstants::SlotKind::Int}}};

}  // namespace

// For slots 0 to 102 the result leads FindSlot back to the same slot: 19 gives "PLAYER_MONEY", 101
// gives "101".
std::string SaveFileConstants::SlotName(int slot) {
    // Both bounds are tested before indexing, since the array's operator[] promises no check of
    // its own.
    if (slot >= 0 && slot < static_cast<int>(kNamedSlots.size())) return kNamedSlots[slot].name;
    // Out-of-range numbers get a text too, so a log line can still show them: -1 gives "-1", which
    // FindSlot refuses.
    return std::to_string(slot);
}

// Tries the names first, then a decimal number; no name starts with a digit, so the two can't
// clash. "PLAYER_MONEY" and "19" both give 19. Names must match exactly, case included.
std::optional<int> SaveFileConstants::FindSlot(const std::string& nameOrNumber) {
    for (size_t i = 0; i < kNamedSlots.size(); ++i) {
        if (nameOrNumber == kNamedSlots[i].name) return static_cast<int>(i);
    }
    int n = -1;
    const char* first = nameOrNumber.data();
    const char* last = first + nameOrNumber.size();
    // from_chars skips no spaces and takes no '+', so " 19" and "+19" fail. "19x" parses as 19 but
    // stops at the x, which the end test catches.
    auto [end, ec] = std::from_chars(first, last, n);
    // The upper bound is the record's size, not the table's, so the unnamed slots 101 and 102 are
    // found and 103 is not. "-1" parses and is stopped by n < 0.
    if (nameOrNumber.empty() || ec != std::errc() || end != last || n < 0 || n >= kSlotCount) {
        return std::nullopt;
    }
    return n;
}

// The kind has to fit the text its setter writes: ParseInt stops at the separator of "0.9", so a
// volume slot listed as Int would be reported as damaged.
SaveFileConstants::SlotKind SaveFileConstants::KindOf(int slot) {
    if (slot >= 0 && slot < static_cast<int>(kNamedSlots.size())) return kNamedSlots[slot].kind;
    // Reached for 101 and 102, which a new game fills with "0", and for numbers outside the
    // record.
    return SlotKind::Int;
}
