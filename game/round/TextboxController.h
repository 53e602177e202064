#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class TextboxReader;

// A box of texts typed out letter by letter, page after page. While it is open the player (the
// first object tagged "Player", through its TextboxReader) may not move; their action key turns
// to the next page once the current one is fully typed, and after the last page the box closes.
// Texts are aliases for the localisation tables.
class TextboxController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> TextBox;
    engine::Ref<engine::Text> TextBoxText;
    // Shown when a page is complete.
    engine::Ref<engine::GameObject> NextTextIndicator;
    // Seconds of game time per character.
    float LetterWriteTime = 0.05f;
    std::vector<std::string> Texts;

    // Opens the box on page `index` (the current page number stays as it is).
    void ShowText(int index);
    // The next page, or closes the box after the last one; nothing while a page is being typed.
    void NextText();

    bool textWriterFinished() const { return TextWriterFinished; }
    int actualTextIndex() const { return ActualTextIndex; }

    void Start() override;
    void Update() override;

private:
    engine::Routine TypeText(std::string text);
    TextboxReader* Reader() const;

    int ActualTextIndex = 0;
    bool TextWriterFinished = false;
    engine::Ref<engine::Component> playercontroller;
    engine::Coroutine typing_;
};
