/*
 * Takes the authored texts of a label or drop-down as aliases once, then rebuilds the shown texts
 * and fonts from them at each translation. Either Awake or the manager may come first, so both
 * paths go through Bind.
 */
#include "game/menus/LocaText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/menus/LocaManager.h"

void LocaText::Awake() {
    // A label translated while its object was still hidden is done; translating it again now
    // would undo what code wrote into it since.
    if (bound_) return;
    Bind();
    TranslateText();
}

void LocaText::Bind() {
    if (bound_) return;
    // Binding again after a translation would take the translated text for the alias.
    bound_ = true;
    engine::GameObject* go = gameObject();
    if (engine::Text* label = go->GetComponent<engine::Text>()) {
        text = label;
        Alias = label->text;
        // Has to be read before the first translation, which replaces the label's font.
        PixelLabel = label->font && label->font->pixelGrid() > 0;
        if (!manager) manager = engine::FindObjectOfType<LocaManager>(true);
    }
    if (engine::Dropdown* d = go->GetComponent<engine::Dropdown>()) {
        dropdown = d;
        for (const engine::Dropdown::OptionData& option : d->options) {
            DropdownAliasList.push_back(option.text);
        }
        if (!manager) manager = engine::FindObjectOfType<LocaManager>(true);
    }
}

void LocaText::TranslateText() {
    Bind();
    if (text && manager) {
        text->text = LocaManager::TranslateText(Alias);
        text->font = manager->CurrentFont(PixelLabel);
    }
    if (engine::Dropdown* d = dropdown.get()) {
        // Options added after Bind have no alias and keep their text.
        for (size_t i = 0; i < d->options.size() && i < DropdownAliasList.size(); ++i) {
            d->options[i].text = LocaManager::TranslateText(DropdownAliasList[i]);
        }
        if (manager) {
            d->itemFont = manager->CurrentFont();
            if (d->captionText) d->captionText->font = manager->CurrentFont();
        }
        // Comes last, once the options hold their new texts, so the caption can follow the chosen
        // one.
        d->RefreshShownValue();
    }
}
