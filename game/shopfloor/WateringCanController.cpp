/*
 * Turns the stored upgrade level into the can's look and its number of uses, once at start. Level
 * is settled first because the sprites and UsesMax are both derived from it; UsesLeft is reported
 * but not set here.
 */
#include "game/shopfloor/WateringCanController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "game/core/SaveFileManager.h"
#include "game/shopfloor/ItemInfo.h"

using namespace engine;

namespace {

// Gives null for an index outside the list, and the callers then keep the sprite they had.
std::shared_ptr<Sprite> At(const std::vector<std::shared_ptr<Sprite>>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[index];
}

}  // namespace

void WateringCanController::Start() {
    int stored = SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_OBJECT_8);
    // An edited record may hold any number; the can has looks for levels 0 to 3 only.
    Level = std::clamp(stored, 0, 3);
    if (Level != stored) {
        Debug::LogWarning("Watering can level " + std::to_string(stored) +
                          " is out of range, using " + std::to_string(Level));
    }
    if (CanSpriteView) {
        if (auto s = At(SpritesEmpty, Level)) CanSpriteView->sprite = s;
    }
    // Level 3 gives 6 uses and level 0 gives none.
    UsesMax = 2 * Level;
    if (auto* item = GetComponent<ItemInfo>()) {
        // Slots 0 and 1 are written below, so the list must hold both.
        if (item->ItemSprites.size() < 2) item->ItemSprites.resize(2);
        if (auto s = At(SpritesEmpty, Level)) item->ItemSprites[0] = s;
        if (auto s = At(SpritesFull, Level)) item->ItemSprites[1] = s;
    }
}

void WateringCanController::DumpFields(DumpWriter& out) const {
    out.Field("Level", Level);
    out.Field("UsesMax", UsesMax);
    out.Field("UsesLeft", UsesLeft);
}
