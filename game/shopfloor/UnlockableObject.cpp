/*
 * Decides whether a floor object is shown, and what stands in its place if it isn't. Start applies
 * the checks that need no purchase, the month and the event items. Update then compares the save
 * record once and hands over to ShowLocked or ShowUnlocked. The Init flag keeps that decision from
 * being repeated, so a record that changes later doesn't alter an object already settled.
 * ShowInEveryMonth works only if it runs before Start, which reads the month.
 */
#include "game/shopfloor/UnlockableObject.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/platform/LocalClock.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/round/TutorialCaller.h"
#include "game/shopfloor/ObjectController.h"

using namespace engine;

// The comparison is inclusive: with a value of 2, a count of 1 is locked and a count of 2 is
// unlocked.
bool UnlockableObject::IsUnlocked() const {
    return SaveFileManager::GetIntAtIndex(UnlockCondition) >= UnlockConditionValue;
}

void UnlockableObject::ShowInEveryMonth(GameObject* copy) {
    if (!copy) return;
    for (auto* unlockable : copy->GetComponentsInChildren<UnlockableObject>(true))
        unlockable->UnlockMonth = 0;
}

void UnlockableObject::Start() {
    if (!objectcontroller) objectcontroller = GetComponent<ObjectController>();
    if (UnlockMonth != 0) {
        const int month = LocalClock::Now().month;
        gameObject()->SetActive(month == UnlockMonth);
        if (month != UnlockMonth) {
            Debug::Log(gameObject()->name + " is shown in month " + std::to_string(UnlockMonth) +
                       " only");
        }
    }
    if (EnableItemsCheck && !GameSettings::EnableEventItems) {
        if (doDisable) {
            gameObject()->SetActive(false);
        } else {
            Destroy(gameObject());
        }
    }
}

void UnlockableObject::Update() {
    if (Init) return;
    // Set before the Unlockable test, so an object that can't be locked also returns at the top
    // from its next update on.
    Init = true;
    if (!Unlockable) return;
    if (IsUnlocked()) {
        ShowUnlocked();
    } else {
        ShowLocked();
    }
}

void UnlockableObject::ShowLocked() {
    if (LockedTemplate.valid()) {
        // Beside the object, not under it: the object itself is hidden below.
        _lockedCopy = Instantiate(LockedTemplate, transform()->position(), Quaternion::identity(),
                                  transform()->parent());
    }
    ObjectController* station = objectcontroller.get();
    // The station's display is read below before the station goes at the end of the frame.
    SpriteRenderer* stationLook = station ? station->ObjectSpriteRender.get() : nullptr;
    // Removes only the controller component, so the object itself can stay and carry the ruin
    // look.
    if (station) Destroy(station);
    // Without a ruin look the whole object is hidden; the placeholder isn't hidden with it because
    // it hangs under the parent.
    if (!GameSettings::EnableDestroyedShopGraphics || !LockedGraphic) {
        gameObject()->SetActive(false);
        return;
    }
    SpriteRenderer* own = GetComponent<SpriteRenderer>();
    if (own && own->enabled()) {
        // Clears the station's separate picture so that it doesn't show together with the locked
        // graphic.
        if (stationLook && stationLook != own) stationLook->sprite = nullptr;
        own->sprite = LockedGraphic;
    } else if (stationLook) {
        stationLook->sprite = LockedGraphic;
    } else {
        Debug::LogWarning(gameObject()->name + ": no display for its locked look");
    }
}

void UnlockableObject::ShowUnlocked() {
    gameObject()->SetActive(true);
    if (auto* tutorial = GetComponent<TutorialCaller>()) tutorial->set_enabled(true);
    for (auto& placeholder : DestroyWhenUnlock) {
        if (placeholder) Destroy(placeholder.get());
    }
}

void UnlockableObject::DumpFields(DumpWriter& out) const {
    out.Field("Unlockable", Unlockable);
    out.Field("UnlockCondition", static_cast<int>(UnlockCondition));
    out.Field("UnlockConditionValue", UnlockConditionValue);
    out.Field("UnlockMonth", UnlockMonth);
    out.Field("unlocked", IsUnlocked());
}
