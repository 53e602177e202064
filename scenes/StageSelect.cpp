/*
 * Lays out the stage select as a grid of button cards, one for each stage from 1 to
 * StoryManager::LastStage. Each card carries a StageItemInfo that is handed the card's number, its
 * empty texts, its lock overlay and the menu objects from the context; a press goes through it to
 * StartStage. The overlays start hidden, and this code only wires them to the components that hold
 * them. Cards are added to the gamepad navigation as they are built, so its list follows the stage
 * order.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/input/GamepadMenuManager.h"
#include "game/menus/DemoButtonController.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ShopMessageLine.h"
#include "game/menus/StageItemInfo.h"
#include "game/round/StoryManager.h"
#include "scenes/ShopPanel.h"
#include "scenes/ShopWidgets.h"

using namespace engine;
using shopui::kGold;
using shopui::kInk;
using shopui::kLight;

namespace shoppanel {

namespace {

// Twelve cards, six a row.
constexpr Vector2 kStageCard{270, 320};
// Steps are card size plus gap: 290 leaves 20 units between cards 270 wide, 345 leaves 25 between
// cards 320 high.
constexpr float kStageStepX = 290;
constexpr float kStageStepY = 345;
// The demo build plays the first stages only.
constexpr int kDemoStages = 3;
const Color kLockVeil{0.08f, 0.05f, 0.06f, 0.85f};

}  // namespace

void BuildStageSelect(RectTransform* page, const Context& c) {
    RectTransform* grid = RectTransform::Create("Stages", page);
    grid->Place({0.5f, 0.5f}, {0, 0}, {1760, 700});
    for (int stage = 1; stage <= StoryManager::LastStage; ++stage) {
        const int i = stage - 1;
        // Columns are centred on the grid: i % 6 runs from 0 to 5, so x runs from -725 to 725.
        // With half a card on either side that is 1720 units, inside the grid's 1760.
        const float x = (static_cast<float>(i % 6) - 2.5f) * kStageStepX;
        // Stages 1 to 6 sit at 172.5, all later ones at -172.5. There are only two rows, so the
        // layout holds twelve stages; a thirteenth would get the place of the seventh.
        const float y = i < 6 ? kStageStepY / 2 : -kStageStepY / 2;
        Button* button = shopui::MenuButton(
            grid->transform(), "StageButton" + std::to_string(stage), "", {x, y}, kStageCard);
        Transform* t = button->transform();
        auto* info = button->gameObject()->AddComponent<StageItemInfo>();
        info->StageLevel = stage;
        info->StageButton = button;
        info->menumanager = c.menu;
        info->messageLine = c.message;

        Text* title = BoxLabel(t, "Title", "", 36, {0.5f, 1}, {0, -48}, {250, 50},
                               TextAnchor::MiddleCenter, kInk);
        title->fontStyle = Text::FontStyle::Bold;
        // The title, time and goal labels are created empty and handed to the info component; only
        // the play caption has its text from here.
        info->TitleText = title;
        shopui::Icon(t, "icon_clock", {0.5f, 0.5f}, {-72, 22}, 3.0f);
        Text* time = BoxLabel(t, "Time", "", 34, {0.5f, 0.5f}, {36, 22}, {150, 48},
                              TextAnchor::MiddleLeft, kInk);
        info->TimeTexts.push_back(time);
        shopui::Icon(t, "icon_coin", {0.5f, 0.5f}, {-72, -50}, 3.0f);
        Text* goal = BoxLabel(t, "Goal", "", 34, {0.5f, 0.5f}, {36, -50}, {150, 48},
                              TextAnchor::MiddleLeft, kInk);
        info->GoalTexts.push_back(goal);
        Text* play = BoxLabel(t, "PlayCaption", "@StagePlay", 30, {0.5f, 0}, {0, 42}, {250, 40},
                              TextAnchor::MiddleCenter, kInk);
        play->fontStyle = Text::FontStyle::Bold;

        // Why a stage is locked, over the card.
        RectTransform* lock = RectTransform::Create("LockScreen", t);
        // The inset of 8 units keeps the card's frame visible around the veil. The lock is created
        // after the labels, so it is drawn over them.
        lock->Stretch(8);
        auto* veil = lock->gameObject()->AddComponent<Image>();
        veil->color = kLockVeil;
        // The veil takes no pointer hits, so they reach the card beneath it.
        veil->raycastTarget = false;
        shopui::Icon(lock->transform(), "icon_lock", {0.5f, 0.5f}, {0, 50}, 4.0f);
        Text* why = BoxLabel(lock->transform(), "Reason", "", 30, {0.5f, 0.5f}, {0, -50},
                             {240, 100}, TextAnchor::MiddleCenter, kLight);
        why->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
        info->LockReasonText = why;
        info->LockScreen = lock->gameObject();
        lock->gameObject()->SetActive(false);

        if (stage > kDemoStages) {
            // The demo build: the later stages stay shut with a word about the full game.
            RectTransform* demo = RectTransform::Create("DemoNote", t);
            demo->Stretch(8);
            auto* demoVeil = demo->gameObject()->AddComponent<Image>();
            demoVeil->color = kLockVeil;
            demoVeil->raycastTarget = false;
            Text* note = BoxLabel(demo->transform(), "Text", "@StageDemoOnly", 30, {0.5f, 0.5f},
                                  {0, 0}, {240, 200}, TextAnchor::MiddleCenter, kGold);
            note->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
            demo->gameObject()->SetActive(false);
            // The switch sits on the button rather than on the note, because the note itself
            // starts inactive.
            auto* demoSwitch = button->gameObject()->AddComponent<DemoButtonController>();
            demoSwitch->enabledDemoObjects.push_back(demo->gameObject());
        }

        // The raw pointer is good for as long as the button, since info is a component of the same
        // object.
        button->onClick.AddListener([info] { info->StartStage(); });
        // Navigation may be null, and then the cards are simply not registered.
        if (c.navigation) c.navigation->StageButtons.push_back(button);
    }
}

}  // namespace shoppanel
