/*
 * Edits one line of text stored as UTF-8, with the caret counted in decoded characters. set_text,
 * typing and deletion go through Apply, which filters, stores, redraws and then notifies; the
 * restore on Escape writes the text directly. An edit opens in ActivateInputField, which remembers
 * the old text and starts the shared TextInput, takes its events in OnUpdateSelected, and closes
 * in End, whichever way it is left. UpdateDisplay copies the state to the label, placeholder and
 * caret and also runs in LateUpdate, so code that only moves the caret need not redraw.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <cwctype>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/RichText.h"
#include "engine/render/TextInput.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::u32string InputField::Text32() const { return DecodeUtf8(text_); }

void InputField::set_text(const std::string& t) { Apply(DecodeUtf8(t), true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Apply(DecodeUtf8(t), false); }

// Positions count characters, not bytes: an accented letter may take two bytes in text_ but is one
// caret step. A position outside the text goes to the nearer end.
void InputField::set_caretPosition(int p) {
    caret_ = std::clamp(p, 0, static_cast<int>(Text32().size()));
}

// Judges a character by what stands before it: `at` is where it would go and `before` is the text
// up to there. What follows is not looked at, which is why Insert leaves a second check to Apply.
bool InputField::Accepts(char32_t c, const std::u32string& before, int at) const {
    if (c < 32 || c == 127) return false;  // control characters; one line only
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (c >= U'0' && c <= U'9') || (c == U'-' && at == 0 && before.find(U'-') == std::u32string::npos);
        case ContentType::DecimalNumber:
            if (c >= U'0' && c <= U'9') return true;
            if (c == U'-') return at == 0 && before.find(U'-') == std::u32string::npos;
            return c == U'.' && before.find(U'.') == std::u32string::npos;
        case ContentType::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        case ContentType::Name:
            // iswalpha follows the current C locale, so which letters count can vary with it.
            return c == U' ' || c == U'\'' || c == U'-' || std::iswalpha(static_cast<wint_t>(c));
        default:
            return true;
    }
}

void InputField::Apply(std::u32string next, bool notify) {
    // Keep what the field allows, within the limit.
    std::u32string kept;
    // Each character is judged against those already kept, so in a decimal field 1.2.3 becomes
    // 1.23. Once the limit is reached the rest is cut off.
    for (char32_t c : next) {
        if (characterLimit > 0 && static_cast<int>(kept.size()) >= characterLimit) break;
        if (Accepts(c, kept, static_cast<int>(kept.size()))) kept.push_back(c);
    }
    std::string utf8 = EncodeUtf8(kept);
    caret_ = std::clamp(caret_, 0, static_cast<int>(kept.size()));
    // An unchanged text is still redrawn, as the caret may have moved, but raises no event. A
    // listener that sets the same text again therefore does not loop.
    if (utf8 == text_) {
        UpdateDisplay();
        return;
    }
    text_ = utf8;
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Insert(const std::string& utf8) {
    std::u32string t = Text32();
    int at = std::clamp(caret_, 0, static_cast<int>(t.size()));
    for (char32_t c : DecodeUtf8(utf8)) {
        if (characterLimit > 0 && static_cast<int>(t.size()) >= characterLimit) break;
        // A refused character is skipped and the rest of the input goes on, whereas a full field
        // stops it.
        if (!Accepts(c, t.substr(0, at), at)) continue;
        t.insert(t.begin() + at, c);
        ++at;
    }
    // The caret is set first because Apply clamps and draws it. Apply also filters the whole text
    // again: typing 5 in front of -3 in an integer field makes 5-3, where the minus is no longer
    // first and is dropped, leaving 53.
    caret_ = at;
    Apply(t, true);
}

void InputField::ActivateInputField() {
    if (focused_ || readOnly || !isActiveAndEnabled() || !IsInteractable()) return;
    // The selection moves before Begin: another field that loses it ends the shared TextInput in
    // its OnDeselect, which would otherwise close the input just opened here.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) {
        es->SetSelectedGameObject(gameObject());
    }
    focused_ = true;
    original_ = text_;
    caret_ = static_cast<int>(Text32().size());
    focusedAt_ = Time::realtimeSinceStartupAsDouble();
    Rect area = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->logicalRect() : Rect();
    TextInput::Current().Begin(area);
    UpdateDisplay();
}

void InputField::DeactivateInputField() { End(false, false); }

void InputField::End(bool submitted, bool revert) {
    if (!focused_) return;
    // Cleared before the events go out, so a listener that moves the selection or disables the
    // field finds the edit already over and End does not run twice.
    focused_ = false;
    TextInput::Current().End();
    if (revert && text_ != original_) {
        text_ = original_;
        onValueChanged.Invoke(text_);
    }
    UpdateDisplay();
    onEndEdit.Invoke(text_);
    if (submitted) onSubmit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    End(false, false);
    Selectable::OnDeselect(e);
}

void InputField::OnDisable() {
    // Closes the shared TextInput, so a disabled field does not go on holding the keyboard.
    End(false, false);
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused_) return;
    for (const TextInput::Event& ev : TextInput::Current().TakeEvents()) {
        // A submit or a listener can end the edit partway through the batch; the events left over
        // are dropped.
        if (!focused_) break;
        if (ev.isText) {
            Insert(ev.text);
            continue;
        }
        // Read afresh for each event, since the one before may have changed the text.
        std::u32string t = Text32();
        int n = static_cast<int>(t.size());
        switch (ev.edit) {
            case TextInput::Edit::Backspace:
                if (caret_ > 0) {
                    t.erase(t.begin() + caret_ - 1);
                    --caret_;
                    Apply(t, true);
                }
                break;
            case TextInput::Edit::Delete:
                if (caret_ < n) {
                    t.erase(t.begin() + caret_);
                    Apply(t, true);
                }
                break;
            case TextInput::Edit::Left: caret_ = std::max(0, caret_ - 1); break;
            case TextInput::Edit::Right: caret_ = std::min(n, caret_ + 1); break;
            case TextInput::Edit::Home: caret_ = 0; break;
            case TextInput::Edit::End: caret_ = n; break;
            case TextInput::Edit::Submit: End(true, false); break;
        }
        focusedAt_ = Time::realtimeSinceStartupAsDouble();  // the caret shows while typing
    }
    // Escape and the arrows count only while the edit is open, so they do nothing after a submit
    // in the same update.
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        End(false, true);
        return;
    }
    // The arrows up and down leave the field.
    Selectable* next = nullptr;
    if (Input::GetKeyDown(KeyCode::UpArrow)) next = FindSelectableOnUp();
    if (Input::GetKeyDown(KeyCode::DownArrow)) next = FindSelectableOnDown();
    // The field closes through OnDeselect when the selection leaves it.
    if (next && e.eventSystem) e.eventSystem->SetSelectedGameObject(next->gameObject());
}

void InputField::Start() { UpdateDisplay(); }

void InputField::LateUpdate() { UpdateDisplay(); }

void InputField::UpdateDisplay() {
    Text* label = textComponent.get();
    std::u32string t = Text32();
    if (label) {
        // Typed tags show as plain characters, so the widths measured below match what is seen.
        label->supportRichText = false;
        // One star for each character keeps caret_ valid as an index into the label's text.
        label->text = contentType == ContentType::Password ? std::string(t.size(), '*') : text_;
    }
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
    if (!label) return;
    // The caret: a thin bar after the character before it.
    Image* caret = caretImage_.get();
    if (!caret) {
        RectTransform* crt = RectTransform::Create("Caret", label->transform());
        // Makes LayoutGroup::Children skip the caret, which is positioned by hand below.
        crt->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
        caret = crt->gameObject()->AddComponent<Image>();
        caret->raycastTarget = false;
        caretImage_ = caret;
    }
    // At 0.85 blinks a second the period is about 1.18 seconds, and the caret shows for the first
    // 0.59 counted from focusedAt_. A rate of zero or less keeps it steady and avoids the
    // division.
    bool blinkOn = caretBlinkRate <= 0.0f ||
                   std::fmod(Time::realtimeSinceStartupAsDouble() - focusedAt_, 1.0 / caretBlinkRate) <
                       0.5 / caretBlinkRate;
    caret->set_enabled(focused_ && blinkOn);
    caret->color = caretColor;
    if (!focused_) return;
    TextSettings s = label->settings();
    std::u32string shown = DecodeUtf8(label->text);
    int at = std::clamp(caret_, 0, static_cast<int>(shown.size()));
    float full = PreferredTextSize(label->text, s).x;
    float before = PreferredTextSize(EncodeUtf8(shown.substr(0, at)), s).x;
    // A fixed sample gives the caret a height even when the field is empty.
    float lineH = PreferredTextSize("Ag", s).y;
    // With extents 200 wide, text 80 wide and a fraction of 0.5, start is 60; if 30 of the text
    // lies before the caret, it stands at 90.
    float start = (s.extents.x - full) * HorizontalFraction(s.alignment);
    float top = (s.extents.y - lineH) * VerticalFraction(s.alignment);
    auto* crt = caret->GetComponent<RectTransform>();
    // Offsets run from the label's top-left corner with y upward, hence the negated top.
    crt->SetAnchors({0, 1}, {0, 1});
    crt->set_pivot({0, 1});
    crt->set_sizeDelta({caretWidth, lineH});
    crt->set_anchoredPosition({std::round(start + before), -std::round(top)});
}

}  // namespace engine
