#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Image;
class Text;

// A one-line text field. Clicking it, submitting it while selected, or ActivateInputField opens
// it for typing (the engine's TextInput); Return ends the edit (onEndEdit, then onSubmit), Escape
// ends it and puts back the text it had, moving up or down with the arrows leaves it, and so does
// selecting something else. While it is open the keyboard types into it only. `characterLimit`
// counts characters (0: no limit); the content type filters what may be typed.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the field is empty
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks a second
    float caretWidth = 2.0f;
    Color caretColor = Color(0.2f, 0.2f, 0.25f, 1.0f);
    UIEvent<std::string> onValueChanged;
    UIEvent<std::string> onEndEdit;
    UIEvent<std::string> onSubmit;

    const std::string& text() const { return text_; }
    void set_text(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void set_caretPosition(int p);

    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

private:
    void Apply(std::u32string next, bool notify);
    bool Accepts(char32_t c, const std::u32string& before, int at) const;
    void Insert(const std::string& utf8);
    void End(bool submitted, bool revert);
    void UpdateDisplay();
    std::u32string Text32() const;

    std::string text_;
    std::string original_;
    int caret_ = 0;
    bool focused_ = false;
    double focusedAt_ = 0.0;
    Ref<Image> caretImage_;
};

}  // namespace engine
