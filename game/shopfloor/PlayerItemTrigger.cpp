/*
 * Picks and drops the object a player would act on, driven by the physics callbacks. Enter and
 * stay both feed Consider, so the choice is made again while objects remain inside and a target
 * can change without anything entering. Leaving, disabling or the target going inactive clears it.
 * Choosing a station also marks it as skill-influenced when the player's skin matches its type.
 */
#include "game/shopfloor/PlayerItemTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"

using namespace engine;

PlayerController* PlayerItemTrigger::Player() const {
    GameObject* parent = gameObject()->ParentObject();
    return parent ? parent->GetComponentInParent<PlayerController>() : nullptr;
}

void PlayerItemTrigger::Update() {
    if (TriggerTarget && !TriggerTarget->activeInHierarchy()) TriggerTarget = nullptr;
}

void PlayerItemTrigger::OnDisable() {
    TriggerTarget = nullptr;
}

void PlayerItemTrigger::OnTriggerEnter(Collider* other) {
    Consider(other);
}

void PlayerItemTrigger::OnTriggerStay(Collider* other) {
    Consider(other);
}

// Without a player this gives 0, which matches neither skin 3 nor 5, so no station gets marked.
int PlayerItemTrigger::Skin() const {
    PlayerController* p = Player();
    return p ? p->Skin() : 0;
}

void PlayerItemTrigger::OnTriggerExit(Collider* other) {
    // Only the current target's exit counts; a neighbour leaving the volume must not clear the
    // selection.
    if (!other || TriggerTarget.get() != other->gameObject()) return;
    GameObject* o = other->gameObject();
    // Whatever its tag now: plants and stations change their tag while they are targeted.
    TriggerTarget = nullptr;
    if (auto* c = o->GetComponent<ObjectController>()) {
        const int skin = Skin();
        if ((c->ObjectType == OBJECTTYPE::MortarAndPestle && skin == 3) ||
            (c->ObjectType == OBJECTTYPE::Furnace && skin == 5)) {
            c->IsInfluencedBySkill = false;
        }
    }
}

void PlayerItemTrigger::Consider(Collider* other) {
    if (!other) return;
    GameObject* o = other->gameObject();
    ObjectController* station = o->GetComponent<ObjectController>();
    // "Solid" alone is not enough: without a station component such an object is ignored.
    const bool eligible = o->CompareTag("Item") || o->CompareTag("Object") ||
                          o->CompareTag("NPC") || (o->CompareTag("Solid") && station);
    if (!eligible) return;
    if (TriggerTarget && TriggerTarget.get() != o) {
        bool productWins = false;
        if (TriggerObjectController) {
            if (auto* item = o->GetComponent<ItemInfo>()) {
                const std::pair<OBJECTTYPE, ITEMTYPE> pair{TriggerObjectController->ObjectType,
                                                           item->ItemType};
                productWins =
                    std::find(_itemPairs.begin(), _itemPairs.end(), pair) != _itemPairs.end();
            }
        }
        if (!productWins) {
            const Vector3 here = transform()->position();
            // With the target 1.0 away, a candidate at 1.2 is refused, while one at 0.8 or exactly
            // 1.0 replaces it.
            if (Vector3::Distance(here, o->transform()->position()) >
                Vector3::Distance(here, TriggerTarget->transform()->position())) {
                return;
            }
        }
    }
    // Also reached when the object is already the target, which refreshes its station and skill
    // mark.
    TriggerTarget = o;
    TriggerObjectController = station;
    if (station) {
        const int skin = Skin();
        const OBJECTTYPE type = station->ObjectType;
        if (((type == OBJECTTYPE::MortarAndPestle || type == OBJECTTYPE::CandyMaker) &&
             skin == 3) ||
            (type == OBJECTTYPE::Furnace && skin == 5)) {
            station->IsInfluencedBySkill = true;
        }
    }
}
