#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

// The menus' one tooltip box. It shows a localisation alias's text, the text of a fixed slot
// (HardToolTips: slots 0 to 3 are the skills of players 1 to 4, others belong to shop entries),
// or a skill's description with the skill's current strength put in for the placeholder.
//
// The box (ToolTipObject) is a child of an element that covers the screen, with the label
// (ToolTipText) stretched inside it; the manager sizes the box to its text and keeps it inside
// that element when it is placed beside a menu element.
class TooltipManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ToolTipObject;
    engine::Ref<engine::Text> ToolTipText;
    // Tooltip aliases by slot.
    std::vector<std::string> HardToolTips;
    // Skill description aliases by skill number 0 to 9; each text carries the placeholder.
    std::vector<std::string> SkillVarToolTips;
    char SkillVar = '$';
    // The box's look: the widest it grows, the room around the text, the gap to the element.
    float MaxWidth = 620.0f;
    engine::Vector2 Padding{22.0f, 16.0f};
    float Gap = 10.0f;
    // The element the box is shown for (set by its TooltipTrigger), so that leaving one element
    // after entering the next does not hide the next one's box.
    engine::Ref<engine::GameObject> ShownFor;

    void ShowToolTip(const std::string& text);
    void ShowHardFixedToolTip(int index);
    // The skill tooltip of a slot: "@SkillToolTip1" to "@SkillToolTip10" show that skill's
    // description with its strength; anything else shows the text of "@SkillToolTip0".
    void ShowHardToolTip(int index);
    void ShowSkillVariableToolTip(int index);
    // The translation of `text` with the decimal digits of `val` in place of every `variable`.
    std::string ShowValueToolTip(const std::string& text, char variable, int val);
    void HideToolTip();

    // The description of skill number `index` as ShowSkillVariableToolTip shows it; empty for
    // a number that is no skill.
    std::string SkillVariableText(int index);
    // Puts the box beside `target` (below it, or above when there is no room below), inside
    // the screen.
    void PlaceBeside(const engine::RectTransform* target);
    bool IsShown() const;

    void Update() override;

private:
    void Show(const std::string& text);

    // The last show call, asked again when the language changes while the box is shown.
    std::function<void()> request_;
    std::string shownFile_;
    engine::Ref<engine::RectTransform> placedBeside_;
};
