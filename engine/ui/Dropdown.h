#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;

// A closed list showing its chosen option; clicking or submitting opens the list over everything
// (scrolling when long), where a click, or the keyboard and pads with submit, choose an option and
// cancel or a click outside closes it. `value` is the chosen index.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    UIEvent<int> onValueChanged;
    // The open list's look.
    float itemHeight = 44.0f;
    int itemFontSize = 24;
    int maxVisibleItems = 6;
    std::shared_ptr<Font> itemFont;
    Color listColor = Color(0.12f, 0.10f, 0.15f, 0.97f);
    Color itemColor = Color(0.22f, 0.19f, 0.27f, 1.0f);
    Color itemHighlightColor = Color(0.42f, 0.33f, 0.55f, 1.0f);
    Color itemTextColor = Color::white();

    int value() const;
    void set_value(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    // Shows the chosen option's text and picture in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;

    // Called by the open list.
    void Choose(int index);
    void ScrollToItem(int index);

private:
    void Set(int v, bool notify);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    Ref<ScrollRect> scroll_;
    std::vector<Ref<Button>> items_;
};

}  // namespace engine
