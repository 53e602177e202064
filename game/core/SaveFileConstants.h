#pragma once

#include <optional>
#include <string>

// The names of the save record's slots. The record itself holds 103 slots; the last two
// (101 and 102) have no name.
class SaveFileConstants {
public:
    enum class SAVECONSTS {
        VALUE_0 = 0,
        VALUE_1 = 1,
        GIFTCODE_1 = 2,
        GIFTCODE_2 = 3,
        VALUE_4 = 4,
        SETTINGS_LANGUAGE = 5,
        SETTINGS_VOLUME_SOUND = 6,
        SETTINGS_VOLUME_MUSIC = 7,
        SETTINGS_RESOLUTION = 8,
        SETTINGS_FULLSCREEN = 9,
        SETTINGS_GRAPHICS_EFFECTS = 10,
        SETTINGS_GRAPHICS_ANTIALIASING = 11,
        SETTINGS_GRAPHICS_BLOOM = 12,
        SETTINGS_GRAPHICS_CONTRAST = 13,
        SETTINGS_GRAPHICS_VIGNETTE = 14,
        VALUE_15 = 15,
        VALUE_16 = 16,
        PLAYER_SHOP_LEVEL = 17,
        PLAYER_SHOP_EXP = 18,
        PLAYER_MONEY = 19,
        PLAYER_SPECIAL_MONEY = 20,
        VALUE_21 = 21,
        VALUE_22 = 22,
        VALUE_23 = 23,
        PLAYER_SOFT_TUTORIAL = 24,
        PLAYER_TUTORIAL = 25,
        PLAYER_SKIN_0 = 26,
        PLAYER_SKIN_1 = 27,
        PLAYER_SKIN_2 = 28,
        PLAYER_SKIN_3 = 29,
        PLAYER_SKIN_4 = 30,
        PLAYER_SKIN_5 = 31,
        PLAYER_SKIN_6 = 32,
        PLAYER_SKIN_7 = 33,
        PLAYER_SKIN_8 = 34,
        PLAYER_SKIN_9 = 35,
        PLAYER_SKIN_10 = 36,
        PLAYER_SKIN_11 = 37,
        PLAYER_SKIN_12 = 38,
        PLAYER_SKIN_13 = 39,
        PLAYER_SKIN_14 = 40,
        PLAYER_SKIN_15 = 41,
        PLAYER_SKIN_16 = 42,
        SHOP_DECORATION_0 = 43,
        SHOP_DECORATION_1 = 44,
        SHOP_DECORATION_2 = 45,
        SHOP_DECORATION_3 = 46,
        SHOP_DECORATION_4 = 47,
        SHOP_DECORATION_5 = 48,
        SHOP_DECORATION_6 = 49,
        SHOP_DECORATION_7 = 50,
        SHOP_DECORATION_8 = 51,
        SHOP_DECORATION_9 = 52,
        SHOP_OBJECT_0 = 53,
        SHOP_OBJECT_1 = 54,
        SHOP_OBJECT_2 = 55,
        SHOP_OBJECT_3 = 56,
        SHOP_OBJECT_4 = 57,
        SHOP_OBJECT_5 = 58,
        SHOP_OBJECT_6 = 59,
        SHOP_OBJECT_7 = 60,
        SHOP_OBJECT_8 = 61,
        SHOP_OBJECT_9 = 62,
        PRESET_CONTROL_PLAYER_1 = 63,
        PRESET_CONTROL_PLAYER_2 = 64,
        PRESET_CONTROL_PLAYER_3 = 65,
        PRESET_CONTROL_PLAYER_4 = 66,
        PRESET_SKIN_PLAYER_1 = 67,
        PRESET_SKIN_PLAYER_2 = 68,
        PRESET_SKIN_PLAYER_3 = 69,
        PRESET_SKIN_PLAYER_4 = 70,
        PRESET_PLAYER_2_ACTIVE = 71,
        PRESET_PLAYER_3_ACTIVE = 72,
        PRESET_PLAYER_4_ACTIVE = 73,
        STORAGECHEST_1 = 74,
        STORAGECHEST_2 = 75,
        STORAGECHEST_3 = 76,
        PLAYER_MONEY_TOTAL = 77,
        PLAYER_SOLD_POTIONS_TOTAL = 78,
        PRESET_MODE = 79,
        VALUE_80 = 80,
        SHOP_SKILL_1 = 81,
        SHOP_SKILL_2 = 82,
        SHOP_SKILL_3 = 83,
        SHOP_SKILL_4 = 84,
        SHOP_SKILL_5 = 85,
        SHOP_SKILL_6 = 86,
        SHOP_SKILL_7 = 87,
        SHOP_SKILL_8 = 88,
        SHOP_SKILL_9 = 89,
        SHOP_SKILL_10 = 90,
        VALUE_91 = 91,
        VALUE_92 = 92,
        VALUE_93 = 93,
        VALUE_94 = 94,
        VALUE_95 = 95,
        VALUE_96 = 96,
        VALUE_97 = 97,
        VALUE_98 = 98,
        VALUE_99 = 99,
        VALUE_100 = 100,
    };

    // What a slot holds, as the game reads and writes it.
    enum class SlotKind { Int, Float, Bool, Text };

    // Slots in a new record: 0 to 102.
    static constexpr int kSlotCount = 103;

    // The member's name ("PLAYER_MONEY"), or the slot's number for a slot without one.
    static std::string SlotName(int slot);
    // The slot with this member name, or the slot with this number (0 to kSlotCount - 1).
    static std::optional<int> FindSlot(const std::string& nameOrNumber);
    // What the slot holds; slots without a name hold ints.
    static SlotKind KindOf(int slot);
};

using SAVECONSTS = SaveFileConstants::SAVECONSTS;
