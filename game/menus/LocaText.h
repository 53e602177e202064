#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine
class LocaManager;

// Keeps one text label or drop-down in the current language. At creation the label's text is
// taken as its alias (and a drop-down's option texts as theirs); every translation starts from
// them again, so a label shows its alias's text in whatever language is in force.
class LocaText : public engine::Behaviour {
public:
    // The label's authored text.
    std::string Alias;
    engine::Ref<LocaManager> manager;
    engine::Ref<engine::Text> text;
    // The authored option texts of a drop-down.
    std::vector<std::string> DropdownAliasList;
    engine::Ref<engine::Dropdown> dropdown;
    // The label was built in a pixel font (a HUD number, a button, a title): it keeps the
    // manager's pixel font in the languages that font draws.
    bool PixelLabel = false;

    // Re-translates the label (text and font) or the drop-down's options (texts, caption and
    // list font).
    void TranslateText();

    void Awake() override;

private:
    // Takes the label and the aliases once: at creation, or at the first translation of a label
    // on an object that has not been active yet.
    void Bind();
    bool bound_ = false;
};
