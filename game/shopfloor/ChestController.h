#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/ColorType.h"

namespace engine {
class DumpWriter;
class GameObject;
}  // namespace engine
class ObjectController;
class PlayerController;

// Beside a chest station: turns the item put in into a short storage text, keeps it in the
// chest's save slot across days, and turns the text back into a new item when a player takes it
// out. The text is six digits: the template's position in ItemTemplates, then the colour type,
// three digits each ("003005": template 3, green). "0" is an empty chest.
class ChestController : public engine::Behaviour {
public:
    // The kinds a chest can store; a stored text names a position here, so the order must stay.
    std::vector<engine::Prefab> ItemTemplates;
    engine::Ref<ObjectController> objectcontroller;
    std::string storeditem = "0";
    // 0, 1 or 2: the slot storeditem is reloaded from in the first frame.
    int chestIndex = -1;

    static constexpr const char* kEmpty = "0";

    // The storage text of a scene item; empty when no template matches the item.
    std::string GetStringFromStorageItem(const engine::GameObject& item) const;
    // The template a storage text names; sets the chest's colour type and colour from the
    // text. An empty template (and no change) for a text that names nothing.
    engine::Prefab GetStorageItemFromString(const std::string& str);
    static ColorType GetStoredColorType(const std::string& str);
    static engine::Color32 GetStoredColor(const std::string& str);
    // Remembers an item as the stored one.
    void SetStorageTemplate(const engine::GameObject& item);
    engine::Prefab GetStorageTemplate() const;

    // The template position an item matches (its name, or the name plus "(Clone)" or
    // " Variant"), if any.
    std::optional<int> TemplateIndexOf(const engine::GameObject& item) const;
    // A text read back: the template position and colour type, or none for "0" and for a text
    // that is not six digits naming a template and a colour type.
    struct Stored {
        int templateIndex = 0;
        ColorType colorType = ColorType::None;
    };
    std::optional<Stored> Parse(const std::string& str) const;
    static std::string Format(int templateIndex, ColorType colorType);

    bool IsFull() const;
    // The station's action: put the carried item in (empty chest) or hand the stored one out
    // (full chest, empty hands).
    void Use(PlayerController* player, engine::GameObject* heldItem);

    void Update() override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    bool firstUpdate = false;
    void PutIn(engine::GameObject& item);
    void TakeOut(PlayerController* player);
    void ShowFull(bool full);
    int ChestNumber() const;
    // The chest's save slot text, written for chests 1 to 3 only.
    void WriteSlot(const std::string& text) const;
    ObjectController* Station();
};
