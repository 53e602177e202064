/*
 * Stores one item in a chest by reducing it to a text of template position and colour type, and
 * builds a fresh item from that text later. Use picks the direction: PutIn encodes the item, fills
 * the station, writes the save slot and destroys the item; TakeOut decodes the text, starts the
 * station's hand-over and clears the slot. Whether the chest is full lives in the station's
 * ObjectBools, while the text lives in storeditem, so both must change together. The first Update
 * restores them from the save.
 */
#include "game/shopfloor/ChestController.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorManager.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/AudioManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/PlayerItemTrigger.h"
#include "game/shopfloor/PopUpAnimation.h"
#include "game/shopfloor/ShopFloorTags.h"

using namespace engine;

namespace {

constexpr int kLastColorType = static_cast<int>(ColorType::RandomAll);

// The slot of chest 1, 2 or 3; none for any other number.
std::optional<SAVECONSTS> SlotOfChest(int number) {
    // Chest 3 becomes STORAGECHEST_1 + 2, so the three slots must stay consecutive in SAVECONSTS.
    if (number < 1 || number > 3) return std::nullopt;
    return static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::STORAGECHEST_1) + number - 1);
}

// The caller must have checked length and digits first. In "003005", position 3 gives 0 * 100 + 0
// * 10 + 5 = 5.
int ThreeDigits(const std::string& str, std::size_t at) {
    return (str[at] - '0') * 100 + (str[at + 1] - '0') * 10 + (str[at + 2] - '0');
}

}  // namespace

ObjectController* ChestController::Station() {
    if (!objectcontroller) objectcontroller = GetComponent<ObjectController>();
    return objectcontroller.get();
}

// Being const, this can't look the station up: it gives 0, which has no save slot, until Station()
// has filled the reference.
int ChestController::ChestNumber() const {
    const ObjectController* station = objectcontroller.get();
    return station && !station->ObjectInts.empty() ? station->ObjectInts[0] : 0;
}

std::string ChestController::Format(int templateIndex, ColorType colorType) {
    // Three digits are a minimum width: a position of 1000 or more would make a longer text, which
    // Parse rejects.
    char text[16];
    std::snprintf(text, sizeof text, "%03d%03d", templateIndex, static_cast<int>(colorType));
    return text;
}

std::optional<int> ChestController::TemplateIndexOf(const GameObject& item) const {
    // The first match wins, so of two templates with the same name the later one is never stored.
    for (std::size_t i = 0; i < ItemTemplates.size(); ++i) {
        const std::string& name = ItemTemplates[i].name();
        // An unnamed template would otherwise match an item called just "(Clone)".
        if (name.empty()) continue;
        if (item.name == name || item.name == name + "(Clone)" || item.name == name + " Variant")
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string ChestController::GetStringFromStorageItem(const GameObject& item) const {
    const std::optional<int> index = TemplateIndexOf(item);
    if (!index) return {};
    const auto* info = item.GetComponent<ItemInfo>();
    // An item without ItemInfo is stored with the colour type None.
    return Format(*index, info ? info->ItemColorType : ColorType::None);
}

std::optional<ChestController::Stored> ChestController::Parse(const std::string& str) const {
    if (str.size() != 6) return std::nullopt;
    // The cast matters because isdigit is undefined for negative char values. Refusing signs here
    // also means both numbers are at least 0, so upper bounds are enough below.
    for (char c : str)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    Stored out;
    out.templateIndex = ThreeDigits(str, 0);
    const int colour = ThreeDigits(str, 3);
    if (out.templateIndex >= static_cast<int>(ItemTemplates.size()) || colour > kLastColorType)
        return std::nullopt;
    out.colorType = static_cast<ColorType>(colour);
    return out;
}

// Static, so it can't check the template position: "999005" still gives colour type 5 here, though
// Parse refuses it when there are fewer than 1000 templates.
ColorType ChestController::GetStoredColorType(const std::string& str) {
    if (str.size() != 6) return ColorType::None;
    for (char c : str)
        if (!std::isdigit(static_cast<unsigned char>(c))) return ColorType::None;
    const int colour = ThreeDigits(str, 3);
    return colour <= kLastColorType ? static_cast<ColorType>(colour) : ColorType::None;
}

Color32 ChestController::GetStoredColor(const std::string& str) {
    return Color32::FromColor(ColorManager::ColorTypeToColor(GetStoredColorType(str)));
}

Prefab ChestController::GetStorageItemFromString(const std::string& str) {
    const std::optional<Stored> stored = Parse(str);
    if (!stored) return {};
    // Decoding also recolours the station. For a lookup without that side effect there is
    // GetStorageTemplate.
    if (ObjectController* station = Station()) {
        station->ObjectColorType = stored->colorType;
        station->ObjectColor = ColorManager::ColorTypeToColor(stored->colorType);
    }
    return ItemTemplates[static_cast<std::size_t>(stored->templateIndex)];
}

void ChestController::SetStorageTemplate(const GameObject& item) {
    const std::string s = GetStringFromStorageItem(item);
    if (s.empty()) return;
    storeditem = s;
    ObjectController* station = Station();
    if (!station) return;
    if (station->ObjectItems.empty()) station->ObjectItems.resize(1);
    station->ObjectItems[0].Template = GetStorageItemFromString(s);
    // The call above set the standard colour of the type; the item's own colour replaces it. The
    // text holds no exact colour, so after a reload the standard one is used.
    if (const auto* info = item.GetComponent<ItemInfo>()) {
        station->ObjectColorType = info->ItemColorType;
        station->ObjectColor = info->ItemColor;
    }
}

Prefab ChestController::GetStorageTemplate() const {
    const std::optional<Stored> stored = Parse(storeditem);
    return stored ? ItemTemplates[static_cast<std::size_t>(stored->templateIndex)] : Prefab{};
}

// Reads the station's flag rather than storeditem, and counts as empty while the station or its
// flag is absent.
bool ChestController::IsFull() const {
    const ObjectController* station = objectcontroller.get();
    return station && !station->ObjectBools.empty() && station->ObjectBools[0];
}

void ChestController::ShowFull(bool full) {
    ObjectController* station = Station();
    if (!station) return;
    if (station->ObjectBools.empty()) station->ObjectBools.resize(1, false);
    station->ObjectBools[0] = full;
    // Sprite 0 is the empty look and sprite 1 the full one. If the list is too short, the flag
    // still changes and the picture stays.
    const std::size_t look = full ? 1 : 0;
    SpriteRenderer* display = station->ObjectSpriteRender.get();
    if (!display) display = GetComponent<SpriteRenderer>();
    if (display && look < station->ObjectSprites.size())
        display->sprite = station->ObjectSprites[look];
}

void ChestController::WriteSlot(const std::string& text) const {
    if (const std::optional<SAVECONSTS> slot = SlotOfChest(ChestNumber()))
        SaveFileManager::SetStringAtIndex(text, *slot);
}

void ChestController::Update() {
    if (firstUpdate) return;
    firstUpdate = true;
    // Must come before ChestNumber(), which would otherwise give 0 and skip the restore.
    Station();
    if (const std::optional<SAVECONSTS> slot = SlotOfChest(ChestNumber())) {
        const std::string text = SaveFileManager::GetStringAtIndex(*slot);
        if (text != kEmpty) {
            if (const std::optional<Stored> stored = Parse(text)) {
                storeditem = text;
                if (ObjectController* station = Station()) {
                    if (station->ObjectItems.empty()) station->ObjectItems.resize(1);
                    station->ObjectItems[0].Template = GetStorageItemFromString(text);
                }
                ShowFull(true);
            } else {
                // The slot keeps its unreadable text; the chest stays usable, and the next item
                // put in overwrites it.
                Debug::LogWarning("Chest " + std::to_string(ChestNumber()) + ": the stored text '" +
                                  text + "' names no item, the chest is empty");
            }
        }
    }
    // Runs after the restore above, so this slot has the last word on storeditem. It leaves the
    // full flag, the template and the sprite alone.
    if (chestIndex >= 0 && chestIndex <= 2) {
        const std::string text = SaveFileManager::GetStringAtIndex(
            static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::STORAGECHEST_1) + chestIndex));
        storeditem = Parse(text) ? text : std::string(kEmpty);
    }
}

// A carried item at a full chest, or empty hands at an empty one, changes nothing.
void ChestController::Use(PlayerController* player, GameObject* heldItem) {
    if (!IsFull()) {
        if (heldItem) PutIn(*heldItem);
    } else if (!heldItem) {
        TakeOut(player);
    }
}

void ChestController::PutIn(GameObject& item) {
    ObjectController* station = Station();
    // Encoded before anything changes, so a refused item leaves chest and save slot as they were.
    const std::string text = GetStringFromStorageItem(item);
    if (text.empty()) {
        // Nothing here can bring it back: the chest keeps nothing and the player keeps the item.
        Debug::Log("Chest " + std::to_string(ChestNumber()) + ": '" + item.name +
                   "' is no kind a chest stores");
        if (station) station->Refuse();
        return;
    }
    AudioManager::PlaySound(SOUNDTYPE::LayDownItem);
    StartCoroutine(PopUpAnimation(transform()));
    ShowFull(true);
    // Reads the item's name and colour, so it has to run before the item is destroyed below.
    SetStorageTemplate(item);
    WriteSlot(text);
    item.SetActive(false);
    Destroy(&item);
}

void ChestController::TakeOut(PlayerController* player) {
    ObjectController* station = Station();
    // Also puts the stored colour on the station before the hand-over starts.
    const Prefab stored = GetStorageItemFromString(storeditem);
    if (!station || !stored.valid()) {
        Debug::LogWarning("Chest " + std::to_string(ChestNumber()) + ": the stored text '" +
                          storeditem + "' names no item");
        // Clearing the flag lets the chest be filled again instead of failing on each later use.
        // The save slot isn't touched here.
        ShowFull(false);
        return;
    }
    AudioManager::PlaySound(SOUNDTYPE::HoldItem);
    if (station->ObjectBools.empty()) station->ObjectBools.resize(1, false);
    station->ObjectBools[0] = false;
    station->PlayerGetsItem = true;
    station->StartProgressBar(player ? player->gameObject() : nullptr, stored, 0,
                              ShopFloorTags::Solid, ShopFloorTags::Solid);
    StartCoroutine(PopUpAnimation(transform()));
    ShowFull(false);
    if (player) {
        // Looked up after StartProgressBar, so this affects whatever is in the player's hands by
        // then.
        if (GameObject* held = player->HoldingItem.get()) {
            // Solid boxes are switched off while trigger boxes stay on; with the CarriedItem
            // layer, customers and enemies can still sense the item.
            for (auto* box : held->GetComponents<BoxCollider>())
                if (!box->isTrigger) box->set_enabled(false);
            FloorLayers::SetLayerRecursively(held, FloorLayers::CarriedItem);
        }
        // Drops what the three triggers were aiming at, so no earlier target remains after the
        // hand-over.
        for (PlayerItemTrigger* trigger :
             {player->PlayerItemTriggerDown.get(), player->PlayerItemTriggerUp.get(),
              player->PlayerItemTriggerSide.get()}) {
            if (trigger) trigger->TriggerTarget = nullptr;
        }
        if (player->TriggerIndicator) player->TriggerIndicator->SetActive(true);
    }
    // Memory and save slot are emptied together; otherwise the next load would bring the item back
    // a second time.
    storeditem = kEmpty;
    WriteSlot(kEmpty);
}

void ChestController::DumpFields(DumpWriter& out) const {
    out.Field("storeditem", storeditem);
    out.Field("chestIndex", chestIndex);
    out.Field("full", IsFull());
}
