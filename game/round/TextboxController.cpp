/*
 * Types pages of text into a label one character at a time and turns them on a key press. Update
 * polls the reader that Start found and calls NextText, which either passes the next page to
 * ShowText or closes the box; ShowText starts the TypeText coroutine. TextWriterFinished ties them
 * together: the coroutine clears it when a page begins and sets it when the page is complete, and
 * NextText does nothing while it is false.
 */
#include "game/round/TextboxController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/round/TextboxReader.h"
#include "game/round/TutorialText.h"

namespace {

// The text cut into characters (whole UTF-8 sequences, so a letter is never shown half).
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // byte that fits no pattern counts as one, which keeps the loop advancing.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                   : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text shrinks to the bytes that are left.
        len = std::min(len, text.size() - i);
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace

void TextboxController::Start() {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) return;
    for (const auto& c : player->components()) {
        if (dynamic_cast<TextboxReader*>(c.get())) {
            playercontroller = c.get();
            return;
        }
    }
    engine::Debug::LogWarning("TextboxController: " + player->name +
                              " has nothing that reads text boxes; its key turns no pages");
}

// Gives null when Start found no reader, so callers test the result before they use it.
TextboxReader* TextboxController::Reader() const {
    return dynamic_cast<TextboxReader*>(playercontroller.get());
}

void TextboxController::Update() {
    if (TextBox && TextBox->activeInHierarchy()) {
        if (TextboxReader* reader = Reader(); reader && reader->TextboxActionDown()) NextText();
    }
    // Developer check: sample pages at a key press.
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        Texts = {"This is the first text.", "this is the second text. Yee with two lines or so...",
                 "It is all under <color=orange> CONTROLL </color>!!!"};
        ShowText(0);
    }
}

void TextboxController::ShowText(int index) {
    if (index < 0 || static_cast<size_t>(index) >= Texts.size()) {
        engine::Debug::LogWarning("TextboxController: no text " + std::to_string(index));
        return;
    }
    if (TextboxReader* reader = Reader()) reader->SetTextboxCanMove(false);
    if (TextBox) TextBox->SetActive(true);
    // A page still being typed is stopped first; otherwise two coroutines would write to the same
    // label in turn.
    if (typing_) StopCoroutine(typing_);
    typing_ = StartCoroutine(TypeText(TranslateTutorialText(Texts[index])));
}

void TextboxController::NextText() {
    if (!TextWriterFinished) return;
    // With three texts the index goes 0, 1, 2; the next turn makes it 3, which fails the test
    // below, so the box closes and the index returns to 0.
    ++ActualTextIndex;
    if (static_cast<size_t>(ActualTextIndex) < Texts.size()) {
        ShowText(ActualTextIndex);
        return;
    }
    if (TextboxReader* reader = Reader()) reader->SetTextboxCanMove(true);
    ActualTextIndex = 0;
    if (TextBox) TextBox->SetActive(false);
}

// One character every LetterWriteTime seconds, kept on the clock from the first one so a page
// takes its length times LetterWriteTime; a frame that comes after several letters shows them all.
engine::Routine TextboxController::TypeText(std::string text) {
    TextWriterFinished = false;
    if (NextTextIndicator) NextTextIndicator->SetActive(false);
    if (TextBoxText) TextBoxText->set_text("");
    const std::vector<std::string> letters = Characters(text);
    const double start = engine::Time::timeAsDouble();
    std::string shown;
    size_t count = 0;
    while (count < letters.size()) {
        size_t due = letters.size();
        // At zero or below the whole page is due at once, and the division is skipped.
        if (LetterWriteTime > 0.0f) {
            const double elapsed = engine::Time::timeAsDouble() - start;
            // The leading 1 shows the first letter at time zero. At 0.05 seconds per letter, 0.12
            // elapsed gives floor(2.4) + 1 = 3 letters; the tiny addend absorbs rounding just
            // below a whole number.
            due = 1 + static_cast<size_t>(std::floor(std::max(0.0, elapsed) / LetterWriteTime + 1e-9));
        }
        // At least one new letter per pass guarantees that the loop ends.
        due = std::clamp(due, count + 1, letters.size());
        for (; count < due; ++count) shown += letters[count];
        if (TextBoxText) TextBoxText->set_text(shown);
        // Measured from the start of the page, not from now, so late frames don't add up.
        const double next = start + static_cast<double>(count) * LetterWriteTime;
        co_await engine::WaitForSeconds{
            static_cast<float>(std::max(0.0, next - engine::Time::timeAsDouble()))};
    }
    TextWriterFinished = true;
    if (NextTextIndicator) NextTextIndicator->SetActive(true);
}
