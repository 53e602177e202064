#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

class TooltipManager;

// Shows a tooltip while the pointer is over its element or the element has the gamepad focus,
// and hides it when the pointer leaves, the focus moves on or the element goes away.
class TooltipTrigger : public engine::Behaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::ISelectHandler,
                       public engine::IDeselectHandler {
public:
    enum class Kind {
        Alias,          // ShowToolTip(Alias)
        HardFixed,      // ShowHardFixedToolTip(Index)
        Hard,           // ShowHardToolTip(Index)
        SkillVariable,  // ShowSkillVariableToolTip(Index)
    };
    Kind kind = Kind::Alias;
    std::string Alias;
    int Index = 0;
    // The scene's tooltip manager; found at start when not set.
    engine::Ref<TooltipManager> manager;

    void Show();
    void Hide();
    bool showing() const { return showing_; }

    void Start() override;
    void OnDisable() override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnSelect(engine::BaseEventData& e) override;
    void OnDeselect(engine::BaseEventData& e) override;

private:
    bool showing_ = false;
};
