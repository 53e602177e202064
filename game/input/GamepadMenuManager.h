#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class EventSystem;
class GameObject;
class InputField;
class Scrollbar;
}  // namespace engine
class TooltipManager;

// Makes the menus work with a pad or the keys alone: one element is always focused, the event
// system's focus frame shows it (pulsing) in gamepad mode, a soft sound plays when the focus
// moves, the focused element gets its hover behaviour, and the pad's back button (or Escape)
// presses the current menu's back button. Mouse movement switches to mouse mode (no frame);
// a stick push or a face button switches back. The mode lives in GameSettings so that it
// carries over between scenes.
class GamepadMenuManager : public engine::Behaviour {
public:
    bool IsInPS4Lobby = false;
    engine::Ref<engine::EventSystem> UIEventSystem;
    engine::Ref<engine::Button> ActiveBackButton;
    engine::Ref<TooltipManager> ToolTipMan;
    bool GamepadEnabled = true;
    std::vector<engine::Ref<engine::Button>> StartButtons;
    std::vector<engine::Ref<engine::Button>> StageButtons;
    bool firstUpdate = false;
    engine::Ref<engine::GameObject> OldIndicatorParent;
    // Where the mouse was when it last moved; unknown until the first frame has read it.
    engine::Vector3 OldMousePosition;

    // Navigation on or off for every button, toggle, scrollbar, drop-down and slider.
    void SetButtonControlState(bool enabled);
    void UseBackButton();
    void SetBackButton(engine::Button* button);
    void RemoveBackButton();
    void FocusButton(engine::Button* button);
    // Focuses in either mode, so that the mouse user's next key press starts from there.
    void ForceFocus(engine::Button* button);
    void FocusLatestStoryButton();
    void FocusScrollbar(engine::Scrollbar* scrollbar);
    void FocusInputField(engine::InputField* field);
    void SetGamepadControlState(bool state);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine HoverRoutine();
    void ForceFocusOnActive();
    void PlaceIndicator();
    void UpdateTooltip(engine::GameObject* focused);
    engine::EventSystem* Events() const;
    bool _haveMouse = false;
    float _baseFramePadding = 6.0f;
    // The element that got a pointer-enter from us and has not had its exit yet.
    engine::Ref<engine::GameObject> _entered;
};
