#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

using UINodeCacheTest = UITest;

TEST_F(UINodeCacheTest, SteadyFramesFindNothingAgainAndChangesAreSeen) {
    RectTransform* panel = Box("Panel", {400, 400}, {300, 300});
    RectTransform* icon = Box("Icon", {400, 400}, {50, 50}, panel->transform());
    RectTransform* other = Box("Other", {900, 400}, {100, 100});
    Frame(2);
    UINodeCache& cache = UISystem::Current().nodes();
    const long long built = cache.builds();
    Frame(10);
    EXPECT_EQ(cache.builds(), built) << "a steady tree is looked up, not searched";

    // A component added later counts from the next frame.
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* label = icon->gameObject()->AddComponent<Text>();
    label->text = "gold";
    Frame();
    EXPECT_FLOAT_EQ(RecordOf(icon->gameObject())->color.a, 0.5f);
    EXPECT_NE(drawn().FindFirst("gold"), nullptr);

    // A destroyed component is forgotten, even when another takes its place right after.
    e.Destroy(icon->GetComponent<Image>());
    e.Destroy(label);
    Frame();  // they go at the end of the frame
    icon->gameObject()->AddComponent<Image>()->color = Color::red();
    Frame();
    EXPECT_EQ(drawn().FindFirst("gold"), nullptr);
    ASSERT_NE(RecordOf(icon->gameObject()), nullptr);
    EXPECT_FLOAT_EQ(RecordOf(icon->gameObject())->color.r, 1.0f);
    EXPECT_FLOAT_EQ(RecordOf(icon->gameObject())->color.g, 0.0f);
    EXPECT_FLOAT_EQ(RecordOf(icon->gameObject())->color.a, 0.5f);

    // A move to another parent leaves the group behind.
    icon->transform()->SetParent(other->transform());
    Frame();
    EXPECT_FLOAT_EQ(RecordOf(icon->gameObject())->color.a, 1.0f);
    // Destroyed objects leave the cache in time.
    const int before = cache.size();
    e.Destroy(other->gameObject());
    Frame(UISystem::kPrunePasses + 1);
    EXPECT_LE(cache.size(), before - 2);
}

}  // namespace
