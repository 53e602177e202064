#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/SaveFileConstants.h"

namespace engine {
class DumpWriter;
class GameObject;
class Sprite;
}  // namespace engine
class ObjectController;

// A floor object shown only when the record has bought it, only in one month of the local
// calendar, or only while event items are switched on. A locked one can leave its ruin look or a
// placeholder in its place.
class UnlockableObject : public engine::Behaviour {
public:
    bool Unlockable = true;
    SAVECONSTS UnlockCondition = SAVECONSTS::PLAYER_MONEY;
    int UnlockConditionValue = 1;
    // 0: any month; 1 to 12: shown only in that month (1 = January).
    int UnlockMonth = 0;
    std::shared_ptr<engine::Sprite> LockedGraphic;
    // Placed where a locked object stands, beside it (the locked object itself is hidden).
    engine::Prefab LockedTemplate;
    engine::Ref<ObjectController> objectcontroller;
    bool EnableItemsCheck = false;
    // Placeholders removed once this object is unlocked.
    std::vector<engine::Ref<engine::GameObject>> DestroyWhenUnlock;
    // A hidden event item is switched off rather than removed.
    bool doDisable = false;

    // A station's copy is never hidden by the calendar: clears the month of every unlockable
    // object in it, right after it was made and before its own month check runs.
    static void ShowInEveryMonth(engine::GameObject* copy);
    // The record's count reaches the value.
    bool IsUnlocked() const;
    // The placeholder a locked object left, if any.
    engine::GameObject* LockedCopy() const { return _lockedCopy.get(); }

    void Start() override;
    void Update() override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    bool Init = false;
    engine::Ref<engine::GameObject> _lockedCopy;
    void ShowLocked();
    void ShowUnlocked();
};
