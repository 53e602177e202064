#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/SaveFileConstants.h"

// What the record must hold for a map object to appear: one line of assets/maps/unlocks.txt.
struct UnlockEntry {
    std::optional<SAVECONSTS> slot;  // none: nothing to buy
    int value = 1;
    int month = 0;
};
// The table by template name, read once from the assets.
const std::map<std::string, UnlockEntry>& UnlockTable();

// The kinds a chest stores, in the order the stored texts refer to (never reorder: saved
// chests name these positions): herb, dust, small potion, huge potion, small flask, huge flask,
// coal, candy.
std::vector<engine::Prefab> ChestItemTemplates();

// The bought objects of the shop floor by legend name (decorations, chests, seasonal and event
// objects, the versus serving hatch), for the level generator's legend.
const std::map<std::string, std::function<engine::Prefab()>>& DecorationTemplatesByName();
