/*
 * Builds the settings rows and arrow buttons as small trees of objects under the given parent.
 * Each builder places its rectangles, fills them with images and labels from the UI atlas, adds
 * the control, points it at the parts it drives, and returns the control. The starting value and
 * the reaction to changes are left to the caller. Nothing is kept between calls, so the builders
 * can run in any order.
 */
#include "scenes/MainMenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/ShopWidgets.h"

using namespace engine;
using namespace shopui;

namespace menuui {

namespace {
// Only the four special states get a sprite here. The normal look is whatever `target` already
// shows, so both callers put "ui_button_normal" on the image themselves.
void SpriteStates(Selectable* s, Image* target) {
    auto atlas = UiAtlas();
    s->targetGraphic = target;
    s->transition = Selectable::Transition::SpriteSwap;
    s->spriteState.highlightedSprite = atlas->GetSprite("ui_button_highlighted");
    s->spriteState.pressedSprite = atlas->GetSprite("ui_button_pressed");
    s->spriteState.selectedSprite = atlas->GetSprite("ui_button_selected");
    s->spriteState.disabledSprite = atlas->GetSprite("ui_button_disabled");
}
}  // namespace

Toggle* SettingToggle(Transform* parent, const std::string& name, const std::string& label,
                      Vector2 at, Vector2 size) {
    auto atlas = UiAtlas();
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place({0.5f, 0.5f}, at, size);
    // An image with zero alpha over the whole row: it draws nothing visible, but gives the pointer
    // something to hit beside the small box.
    auto* hit = rt->gameObject()->AddComponent<Image>();
    hit->color = Color(1, 1, 1, 0.0f);
    RectTransform* box = RectTransform::Create("Box", rt);
    // 12 units of margin plus half of the 64-unit box puts the centre at 44, so the box spans 12
    // to 76 from the row's left edge.
    box->Place({0, 0.5f}, {12 + 32, 0}, {64, 64});
    auto* boxImg = box->gameObject()->AddComponent<Image>();
    boxImg->sprite = atlas->GetSprite("ui_toggle_off");
    RectTransform* mark = RectTransform::Create("Checkmark", box);
    mark->Stretch();
    auto* markImg = mark->gameObject()->AddComponent<Image>();
    markImg->sprite = atlas->GetSprite("ui_toggle_on");
    markImg->raycastTarget = false;
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    // The box is the part that reacts to focus and presses, while the mark is the part that shows
    // the on state. It covers the "off" sprite completely.
    t->targetGraphic = boxImg;
    t->graphic = markImg;
    Text* text = Label(rt->transform(), "Label", label, 34, TextAnchor::MiddleLeft, kLight);
    // The text starts 20 units right of the box, whose right edge is at 76.
    text->rectTransform()->set_offsetMin({96, 0});
    return t;
}

// The plain `name` goes to the slider object and the row around it is called `name` + "Row", so a
// lookup by name finds the control itself.
Slider* SettingSlider(Transform* parent, const std::string& name, const std::string& label,
                      Vector2 at, Vector2 size) {
    auto atlas = UiAtlas();
    RectTransform* row = RectTransform::Create(name + "Row", parent);
    row->Place({0.5f, 0.5f}, at, size);
    Text* caption = Label(row->transform(), "Label", label, 34, TextAnchor::UpperLeft, kLight);
    caption->rectTransform()->set_offsetMax({0, 0});
    RectTransform* rt = RectTransform::Create(name, row);
    // Hung from the row's bottom edge: 44 units high around a centre at 30, so the track spans 8
    // to 52 and the caption keeps the space above. A row 500 wide gets a track of 480.
    rt->Place({0.5f, 0}, {0, 30}, {size.x - 20, 44});
    auto* track = rt->gameObject()->AddComponent<Image>();
    track->sprite = atlas->GetSprite("ui_slider_track");
    track->type = Image::Type::Sliced;
    track->pixelsPerUnitMultiplier = 3.0f;
    RectTransform* fillArea = RectTransform::Create("Fill Area", rt);
    fillArea->Stretch(6);
    RectTransform* fill = RectTransform::Create("Fill", fillArea);
    // With no extra size the fill covers just the span between its anchors; anything more would
    // show past the current value.
    fill->set_sizeDelta({0, 0});
    auto* fillImg = fill->gameObject()->AddComponent<Image>();
    fillImg->sprite = atlas->GetSprite("ui_slider_fill");
    fillImg->type = Image::Type::Sliced;
    fillImg->pixelsPerUnitMultiplier = 3.0f;
    fillImg->raycastTarget = false;
    RectTransform* area = RectTransform::Create("Handle Slide Area", rt);
    area->Stretch();
    // The handle's centre stops 20 units short of either end of the track. Half of its 48-unit
    // width is 24, so at 0 and at 1 it sticks out by 4 units.
    area->set_offsetMin({20, 0});
    area->set_offsetMax({-20, 0});
    RectTransform* handle = RectTransform::Create("Handle", area);
    handle->set_sizeDelta({48, 24});
    auto* knob = handle->gameObject()->AddComponent<Image>();
    knob->sprite = atlas->GetSprite("ui_slider_knob");
    auto* s = rt->gameObject()->AddComponent<Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->targetGraphic = knob;
    s->minValue = 0.0f;
    s->maxValue = 1.0f;
    return s;
}

Dropdown* SettingDropdown(Transform* parent, const std::string& name, const std::string& label,
                          Vector2 at, Vector2 size, const std::vector<std::string>& options) {
    auto atlas = UiAtlas();
    RectTransform* row = RectTransform::Create(name + "Row", parent);
    row->Place({0.5f, 0.5f}, at, size);
    Text* caption = Label(row->transform(), "Label", label, 34, TextAnchor::MiddleLeft, kLight);
    // The row is split 45 to 55: in a row 600 wide the drop-down takes the right 330 units and the
    // caption ends at 270.
    caption->rectTransform()->set_offsetMax({-size.x * 0.55f, 0});
    RectTransform* rt = RectTransform::Create(name, row);
    // The last argument sets the pivot to the right middle, so an offset of zero lays the
    // drop-down flush with the row's right edge.
    rt->Place({1, 0.5f}, {0, 0}, {size.x * 0.55f, size.y}, {1, 0.5f});
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->sprite = atlas->GetSprite("ui_button_normal");
    bg->type = Image::Type::Sliced;
    bg->pixelsPerUnitMultiplier = 3.0f;
    Text* shown = Label(rt->transform(), "Caption", "", 32, TextAnchor::MiddleLeft, kInk);
    shown->rectTransform()->set_offsetMin({20, 0});
    // The arrow is centred 30 units from the right edge and 32 wide, so it begins 46 units in.
    // Ending the text at 56 leaves a gap of 10 units.
    shown->rectTransform()->set_offsetMax({-56, 0});
    RectTransform* arrow = RectTransform::Create("Arrow", rt);
    arrow->Place({1, 0.5f}, {-30, 0}, {32, 32});
    auto* arrowImg = arrow->gameObject()->AddComponent<Image>();
    arrowImg->sprite = atlas->GetSprite("ui_arrow_right");
    arrowImg->raycastTarget = false;
    auto* d = rt->gameObject()->AddComponent<Dropdown>();
    SpriteStates(d, bg);
    d->captionText = shown;
    d->itemHeight = 56.0f;
    d->itemFontSize = 30;
    d->AddOptions(options);
    return d;
}

Button* ArrowButton(Transform* parent, const std::string& name, bool right, Vector2 at) {
    auto atlas = UiAtlas();
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place({0.5f, 0.5f}, at, {72, 72});
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->sprite = atlas->GetSprite("ui_button_normal");
    bg->type = Image::Type::Sliced;
    bg->pixelsPerUnitMultiplier = 3.0f;
    auto* button = rt->gameObject()->AddComponent<Button>();
    SpriteStates(button, bg);
    RectTransform* icon = RectTransform::Create("Arrow", rt);
    icon->Place({0.5f, 0.5f}, {0, 0}, {40, 40});
    auto* img = icon->gameObject()->AddComponent<Image>();
    img->sprite = atlas->GetSprite(right ? "ui_arrow_right" : "ui_arrow_left");
    // The icon lies over the button's background and must let the pointer through to it.
    img->raycastTarget = false;
    return button;
}

}  // namespace menuui
