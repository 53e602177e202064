#include "tests/game/npc/VisitorSceneFixture.h"

using namespace engine;

namespace {

class CustomerScene : public VisitorScene {};

TEST_F(CustomerScene, CustomersWalkToTheCounterAndWish) {
    Load(1);
    ASSERT_EQ(visitors.customers.size(), 3u);
    Seconds(9.0f);
    EXPECT_EQ(Customer(0).ActualBehaviorState, BEHAVIORSTATES::None);
    ASSERT_TRUE(
        StepUntil([&] { return Customer(2).ActualBehaviorState == BEHAVIORSTATES::Wait; }, 12.0f));
    for (int i = 0; i < 3; ++i) {
        CustomerController& c = Customer(i);
        EXPECT_EQ(c.ActualBehaviorState, BEHAVIORSTATES::Wait) << i;
        EXPECT_TRUE(c.WishBuble->activeSelf()) << i;
        EXPECT_TRUE(c.TimerObject->activeSelf()) << i;
        EXPECT_TRUE(c.ItemWishColorType == ColorType::Red ||
                    c.ItemWishColorType == ColorType::Yellow ||
                    c.ItemWishColorType == ColorType::Blue)
            << i;
        EXPECT_FALSE(c.WishHugeFlask);
    }
}

}  // namespace
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
namespace {
TEST_F(CustomerScene, DebugCanvas) {
    Load(1);
    StepUntil([&] { return Customer(2).ActualBehaviorState == BEHAVIORSTATES::Wait; }, 25.0f);
    Step(2);
    auto* c = Customer(0).WishBuble->GetComponent<engine::Canvas>();
    printf("onscreen %d anchor %f %f world %d\n", c->isOnScreen(), c->logicalAnchor().x,
           c->logicalAnchor().y, c->isWorldSpace());
    printf("cam %p\n", (void*)engine::Camera::main());
}
}  // namespace
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "scenes/CustomerScene.h"
namespace {
TEST_F(CustomerScene, DebugDemo) {
    StoryManager::CurrentStage = 1;
    e.RegisterScene("Customers", BuildCustomerScene);
    ASSERT_TRUE(e.LoadSceneNow("Customers"));
    Seconds(25.0f);
    for (auto* c : engine::FindObjectsOfType<CustomerController>(true)) {
        auto* cv = c->WishBuble->GetComponent<engine::Canvas>();
        int found = 0, total = 0;
        if (auto* rs = engine::RenderSystem::TryCurrent()) {
            for (const auto& r : rs->lastFrame().records) {
                ++total;
                if (r.objectId == c->WishBubleSprite->gameObject()->GetInstanceID()) {
                    ++found;
                    printf("layer %d bounds %f %f %f %f a %f\n", (int)r.layer, r.bounds.x,
                           r.bounds.y, r.bounds.width, r.bounds.height, r.color.a);
                }
            }
        }
        printf("records %d found %d\n", total, found);
        printf("state %d bubble %d onscreen %d anchor %f %f\n", (int)c->ActualBehaviorState,
               c->WishBuble->activeInHierarchy(), cv->isOnScreen(), cv->logicalAnchor().x,
               cv->logicalAnchor().y);
    }
}
}  // namespace
