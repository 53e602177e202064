#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/SaveFileConstants.h"

// The upgrade shop's entries as read from its data file (assets/data/shop_items.txt): what
// each sells, its save slot, price rule, maximum, the shop level it opens at, the entry it
// waits for, its texts and pictures. Lines that cannot be read are reported with their line
// number and left out; the rest of the shop still works.
struct ShopItemTable {
    enum class Group { Station, Decoration, Skin, Skill };
    struct Picture {
        std::string atlas;  // "stations", "items", "ui", "characters", "floor"
        std::string sprite;
    };
    struct Entry {
        Group group = Group::Station;
        SAVECONSTS slot = SAVECONSTS::SHOP_OBJECT_0;
        int price = 0;
        float factor = 0.0f;
        int maximum = 1;
        int unlockLevel = 1;
        std::string nameAlias;
        std::string tooltipAlias;  // empty: none (a skill shows its strength)
        std::vector<Picture> layers;
        std::vector<engine::Color> tints;  // one per layer; white where missing
        std::optional<SAVECONSTS> needs;
        std::vector<Picture> byRemaining;  // entry r while r purchases remain
        std::vector<std::string> tooltipsByRemaining;
        int tooltipSlot = 0;
        int line = 0;
    };

    std::vector<Entry> entries;
    std::vector<std::string> errors;

    static ShopItemTable Parse(const std::string& text);
    // Reads the file from the assets folder; a missing file gives an empty table and an error.
    static ShopItemTable Load(const std::string& assetPath = "data/shop_items.txt");

    // The entries of one group, in file order.
    std::vector<const Entry*> Of(Group group) const;
    // The entry that sells `slot`, or nullptr.
    const Entry* Find(SAVECONSTS slot) const;
    // The skill number (1 to 10) of a SHOP_SKILL_ slot or the skin number of a PLAYER_SKIN_
    // slot; 0 for any other slot.
    static int NumberOf(SAVECONSTS slot);
};
