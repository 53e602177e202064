/*
 * Builds the interface pieces that the scenes assemble their screens from: the widget helpers
 * create a named child under the given parent, add its components and return the one the caller
 * goes on adjusting. Sprites are taken by name from the one sheet that UiAtlas loads. Labels,
 * panels, icons and bars give up raycasts, which leaves a button's own image to catch the pointer.
 * MenuButton builds on Label and PixelCaption, and a caller that wants the pixel font on its own
 * label must set the size first.
 */
#include "scenes/ShopWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/LocaLanguages.h"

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
                           float pixelScale) {
    RectTransform* root = RectTransform::Create(name, parent);
    auto* image = root->gameObject()->AddComponent<Image>();
    image->sprite = UiAtlas()->GetSprite(sprite);
    image->type = Image::Type::Sliced;
    image->pixelsPerUnitMultiplier = pixelScale;
    image->raycastTarget = false;
    return root;
}

// The object is named after its sprite, so two equal icons under one parent share a name. The box
// is square: scale 3 gives 48 units a side, scale 4 gives 64.
Image* Icon(Transform* parent, const std::string& sprite, Vector2 anchor, Vector2 at, float scale) {
    RectTransform* rt = RectTransform::Create(sprite, parent);
    rt->Place(anchor, at, {16 * scale, 16 * scale});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = UiAtlas()->GetSprite(sprite);
    image->raycastTarget = false;
    return image;
}

// The size the label has at this call becomes the upper limit of the fit, so fontSize has to be
// set before; raising it afterwards leaves the old limit in place.
void PixelCaption(Text& label) {
    LocaLanguages::UsePixelFont(label);
    // A caption longer than its box steps down to the grid's next size rather than spilling.
    label.resizeTextForBestFit = true;
    // Two grid steps is the floor: a text too long even for that size shrinks no further.
    label.resizeTextMinSize = 2 * LocaLanguages::kPixelFontGrid;
    label.resizeTextMaxSize = label.fontSize;
}

Button* MenuButton(Transform* parent, const std::string& name, const std::string& caption,
                   Vector2 at, Vector2 size) {
    auto atlas = UiAtlas();
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place({0.5f, 0.5f}, at, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = atlas->GetSprite("ui_button_normal");
    image->type = Image::Type::Sliced;
    image->pixelsPerUnitMultiplier = 3.0f;
    auto* button = rt->gameObject()->AddComponent<Button>();
    // The sprite swap works on the target graphic. The normal look has no entry in spriteState; it
    // is the sprite the image already carries.
    button->targetGraphic = image;
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.highlightedSprite = atlas->GetSprite("ui_button_highlighted");
    button->spriteState.pressedSprite = atlas->GetSprite("ui_button_pressed");
    button->spriteState.selectedSprite = atlas->GetSprite("ui_button_selected");
    button->spriteState.disabledSprite = atlas->GetSprite("ui_button_disabled");
    Text* label = Label(rt->transform(), "Label", caption, 36, TextAnchor::MiddleCenter, kInk);
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    // A caption keeps off the frame: one that would touch it takes the smaller size.
    label->rectTransform()->set_offsetMin({12, 0});
    // Together the offsets take 24 units from the width: a button 270 wide leaves its caption 246.
    label->rectTransform()->set_offsetMax({-12, 0});
    PixelCaption(*label);
    return button;
}

Slider* Bar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at, Vector2 size) {
    auto atlas = UiAtlas();
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, at, size);
    auto* back = rt->gameObject()->AddComponent<Image>();
    back->sprite = atlas->GetSprite("ui_bar_back");
    back->type = Image::Type::Sliced;
    back->pixelsPerUnitMultiplier = 3.0f;
    back->raycastTarget = false;
    RectTransform* area = RectTransform::Create("Fill Area", rt);
    area->Stretch(0);
    RectTransform* fill = RectTransform::Create("Fill", area);
    // With no size of its own, the fill covers just the span its anchors give it inside the area.
    fill->set_sizeDelta({0, 0});
    auto* fillImage = fill->gameObject()->AddComponent<Image>();
    fillImage->sprite = atlas->GetSprite("ui_bar_fill");
    fillImage->type = Image::Type::Sliced;
    fillImage->pixelsPerUnitMultiplier = 3.0f;
    fillImage->raycastTarget = false;
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    // The bar only shows a value: it takes no input, and with navigation off the gamepad focus
    // passes it by.
    slider->set_interactable(false);
    slider->navigation.mode = Navigation::Mode::None;
    slider->minValue = 0.0f;
    slider->maxValue = 1.0f;
    // Starts empty without firing a change event. The range is 0 to 1 until a caller raises
    // maxValue, as the versus meters do.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

}  // namespace shopui
