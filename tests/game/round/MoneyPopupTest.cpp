#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/round/MoneyPopup.h"

using namespace engine;

namespace {

class Popup : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
    }
    void TearDown() override { SaveFileManager::SaveStringArr.reset(); }

    // A popup with two labels, story anchors (0,0) -> (0,100) and versus anchors
    // (500,0) -> (500,100), in canvas units from the bottom-left corner.
    MoneyPopup* Make() {
        auto* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        auto anchor = [&](const char* name, Vector2 at) {
            RectTransform* rt = RectTransform::Create(name, canvas);
            rt->Place({0, 0}, at, {10, 10});
            return rt->transform();
        };
        auto* root = RectTransform::Create("Popup", canvas);
        root->Place({0, 0}, {900, 900}, {100, 40});
        group = root->gameObject()->AddComponent<CanvasGroup>();
        a = RectTransform::Create("A", root)->gameObject()->AddComponent<Text>();
        b = RectTransform::Create("B", root)->gameObject()->AddComponent<Text>();
        auto* p = root->gameObject()->AddComponent<MoneyPopup>();
        p->startPositionTarget = anchor("Start", {0, 0});
        p->endPositionTarget = anchor("End", {0, 100});
        p->startPositionTargetVersus = anchor("VersusStart", {500, 0});
        p->endPositionTargetVersus = anchor("VersusEnd", {500, 100});
        p->moveableObject = root->transform();
        p->canvasGroup = group;
        p->texts = {a, b};
        return p;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60.0);
    }

    Engine e;
    CanvasGroup* group = nullptr;
    Text* a = nullptr;
    Text* b = nullptr;
};

}  // namespace

TEST_F(Popup, APaymentShowsItsAmountSlidesToTheEndAndFades) {
    MoneyPopup* popup = Make();
    Frames(1);
    popup->StartMoneyPopupAnimation(35);
    EXPECT_EQ(a->text, "+35");
    EXPECT_EQ(b->text, "+35");
    EXPECT_FLOAT_EQ(popup->moveableObject->position().y, 0.0f);
    Frames(30);
    const float halfway = popup->moveableObject->position().y;
    EXPECT_GT(halfway, 40.0f);  // half a second at twice the remaining distance a second
    EXPECT_LT(halfway, 100.0f);
    EXPECT_LT(group->alpha, 0.8f);
    EXPECT_GT(group->alpha, 0.0f);

    // A new payment starts both again from the beginning.
    popup->StartMoneyPopupAnimation(7);
    EXPECT_EQ(a->text, "+7");
    EXPECT_FLOAT_EQ(popup->moveableObject->position().y, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.99f);
    // A hundred steps of a hundredth, one a frame: gone after about 100 frames.
    Frames(105);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // The slide closes in on its end: e^(-2 t) of the way is left after t seconds.
    EXPECT_NEAR(popup->moveableObject->position().y, 97.0f, 0.5f);
}

TEST_F(Popup, AVersusDayUsesTheVersusAnchors) {
    SaveFileManager::SetIntAtIndex(2, SAVECONSTS::PRESET_MODE);
    MoneyPopup* popup = Make();
    Frames(1);
    popup->StartMoneyPopupAnimation(10);
    EXPECT_FLOAT_EQ(popup->moveableObject->position().x, 500.0f);
    Frames(240);
    EXPECT_NEAR(popup->moveableObject->position().y, 100.0f, 0.1f);
}
