#include "game/npc/CustomerManager.h"

#include <algorithm>

#include "engine/core/DumpWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/CustomerController.h"

using namespace engine;

float CustomerManager::Pause(float pick, float factor, bool reducedBySkill, int skillLevel) {
    float f = factor;
    if (reducedBySkill) f -= 0.05f * static_cast<float>(skillLevel);
    return std::max(0.0f, pick * f);
}

void CustomerManager::Start() {
    StartCoroutine(CheckCustomers());
}

Routine CustomerManager::CheckCustomers() {
    while (true) {
        co_await WaitForSeconds{1.0f};
        for (const Ref<CustomerController>& customer : Customers) {
            CustomerController* c = customer.get();
            if (c == nullptr) continue;
            // Only a customer that has gone home and is not scheduled yet.
            if (c->gameObject()->activeSelf() || c->ActualBehaviorState != BEHAVIORSTATES::Despawn)
                continue;
            c->ActualBehaviorState = BEHAVIORSTATES::Spawn;
            const float pick = Random::Range(WaitTime.x, WaitTime.y);
            const float pause = Pause(pick, WaitTimeFactor, waitTimeReducedBySkill,
                                      SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_SKILL_9));
            StartCoroutine(ReturnCustomer(customer, pause));
            waitTimeReducedBySkill = false;
        }
    }
}

Routine CustomerManager::ReturnCustomer(Ref<CustomerController> customer, float pause) {
    co_await WaitForSeconds{pause};
    CustomerController* c = customer.get();
    if (c == nullptr) co_return;
    // The visit ends by switching off the customer's own object, so that is the one to switch
    // on again (its moving character, when it is another object, comes back with it).
    c->gameObject()->SetActive(true);
    if (GameObject* character = c->CharacterObject()) character->SetActive(true);
    c->ActualBehaviorState = BEHAVIORSTATES::Spawn;
}

void CustomerManager::DumpFields(DumpWriter& out) const {
    out.Field("waitTime", WaitTime);
    out.Field("waitTimeFactor", WaitTimeFactor);
    out.Field("waitTimeReducedBySkill", waitTimeReducedBySkill);
}
