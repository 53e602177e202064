#include "game/shopfloor/PlayerItemTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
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

void PlayerItemTrigger::OnTriggerExit(Collider* other) {
    if (other && TriggerTarget.get() == other->gameObject()) TriggerTarget = nullptr;
}

void PlayerItemTrigger::Consider(Collider* other) {
    if (!other) return;
    GameObject* o = other->gameObject();
    const bool eligible = o->CompareTag("Item") || o->CompareTag("Object") || o->CompareTag("NPC");
    if (!eligible || TriggerTarget.get() == o) return;
    if (TriggerTarget) {
        const Vector3 here = transform()->position();
        if (Vector3::Distance(here, o->transform()->position()) >
            Vector3::Distance(here, TriggerTarget->transform()->position())) {
            return;
        }
    }
    TriggerTarget = o;
}
