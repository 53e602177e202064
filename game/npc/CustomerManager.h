#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class DumpWriter;
}
class CustomerController;

// Keeps the stream of customers going through a shop day: every second it looks for customers
// that have gone home and sends each one back after a random pause. Decorations and the patience
// skill shorten the pause. Deactivating the manager's object (the end of the day) stops every
// pending return.
class CustomerManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<CustomerController>> Customers;
    // Range of the pause before a customer comes back (x shortest, y longest, seconds).
    engine::Vector2 WaitTime{10.0f, 30.0f};
    // Factor on the pause; decorations lower it.
    float WaitTimeFactor = 1.0f;
    // The last sale was of a potion with the patience mark: the next pause is shorter.
    bool waitTimeReducedBySkill = false;

    // The pause for a random draw `pick` in [WaitTime.x, WaitTime.y]: pick x factor, less
    // 0.05 x the patience skill level when the skill mark is set; never below 0.
    static float Pause(float pick, float factor, bool reducedBySkill, int skillLevel);

    void Start() override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    engine::Routine CheckCustomers();
    engine::Routine ReturnCustomer(engine::Ref<CustomerController> customer, float pause);
};
