#include "scenes/ShopWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace shopui {

std::shared_ptr<SpriteAtlas> UiAtlas() {
    return SpriteAtlas::Load(kUiAtlas);
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size,
            TextAnchor align, Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

RectTransform* SlicedPanel(Transform* parent, const std::string& name, const std::string& sprite,
                           float insetPixels) {
    RectTransform* root = RectTransform::Create(name, parent);
    std::shared_ptr<Sprite> whole = UiAtlas()->GetSprite(sprite);
    const Rect r = whole->rect;
    const float in = insetPixels;
    const float xs[4] = {r.x, r.x + in, r.x + r.width - in, r.x + r.width};
    const float ys[4] = {r.y, r.y + in, r.y + r.height - in, r.y + r.height};  // top down
    const float edge = in * kPixel;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            RectTransform* part = RectTransform::Create(name + " part", root);
            // Corners pinned, edges and middle stretched (rows counted from the top).
            const float ax0 = col == 2 ? 1.0f : 0.0f;
            const float ax1 = col == 0 ? 0.0f : 1.0f;
            const float ay0 = row == 0 ? 1.0f : 0.0f;
            const float ay1 = row == 2 ? 0.0f : 1.0f;
            part->SetAnchors({ax0, ay0}, {ax1, ay1});
            const float left = col == 0 ? 0.0f : col == 1 ? edge : -edge;
            const float right = col == 0 ? edge : col == 1 ? -edge : 0.0f;
            const float bottom = row == 0 ? -edge : row == 1 ? edge : 0.0f;
            const float top = row == 0 ? 0.0f : row == 1 ? -edge : edge;
            part->set_offsetMin({left, bottom});
            part->set_offsetMax({right, top});
            auto* image = part->gameObject()->AddComponent<Image>();
            image->raycastTarget = false;
            if (whole->placeholder) {
                image->sprite = whole;
                continue;
            }
            image->sprite = Sprite::Create(
                whole->texture, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]});
        }
    }
    return root;
}

Image* Icon(Transform* parent, const std::string& sprite, Vector2 anchor, Vector2 at, float scale) {
    RectTransform* rt = RectTransform::Create(sprite, parent);
    rt->Place(anchor, at, {16 * scale, 16 * scale});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = UiAtlas()->GetSprite(sprite);
    image->raycastTarget = false;
    return image;
}

Button* MenuButton(Transform* parent, const std::string& name, const std::string& caption,
                   Vector2 at, Vector2 size) {
    auto atlas = UiAtlas();
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place({0.5f, 0.5f}, at, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = atlas->GetSprite("ui_button_normal");
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.highlightedSprite = atlas->GetSprite("ui_button_highlighted");
    button->spriteState.pressedSprite = atlas->GetSprite("ui_button_pressed");
    button->spriteState.selectedSprite = atlas->GetSprite("ui_button_selected");
    button->spriteState.disabledSprite = atlas->GetSprite("ui_button_disabled");
    Text* label = Label(rt->transform(), "Label", caption, 36, TextAnchor::MiddleCenter, kInk);
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    return button;
}

Slider* Bar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
    auto atlas = UiAtlas();
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, at, size);
    auto* back = rt->gameObject()->AddComponent<Image>();
    back->sprite = atlas->GetSprite("ui_bar_back");
    back->raycastTarget = false;
    RectTransform* area = RectTransform::Create("Fill Area", rt);
    area->Stretch(8);
    RectTransform* fill = RectTransform::Create("Fill", area);
    fill->set_sizeDelta({0, 0});
    auto* fillImage = fill->gameObject()->AddComponent<Image>();
    fillImage->sprite = atlas->GetSprite("ui_bar_fill");
    fillImage->raycastTarget = false;
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->set_interactable(false);
    slider->navigation.mode = Navigation::Mode::None;
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

}  // namespace shopui
