/*
 * Builds the styled widgets as trees of game objects. Each function makes a rect under the
 * caller's parent, adds the graphics and then the control, and hands the control pointers to the
 * parts just made. Row gives a widget its place in a layout column, Fill lays a text over it, and
 * Tints supplies the state colours the controls start from. No event is hooked up here: the caller
 * gets the component back and attaches its own listeners.
 */
#include "scenes/EngineShowcaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace showcase {

namespace {

// Sets the height twice: sizeDelta gives the rect its starting size, and the LayoutElement is what
// a layout group reads when it arranges the column.
RectTransform* Row(Transform* parent, const std::string& name, float height) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->set_sizeDelta({300, height});
    auto* le = rt->gameObject()->AddComponent<LayoutElement>();
    le->preferredHeight = height;
    le->minHeight = height;  // a full column runs over rather than squeezing its rows
    return rt;
}

// Stretches a text over its parent and pulls in only the left and right edges. With the default
// inset of 12, a row 300 wide leaves 276 for the text.
Text* Fill(RectTransform* under, const std::string& text, int size, TextAnchor align, Color color,
           float inset = 12.0f) {
    RectTransform* rt = RectTransform::Create("Label", under);
    rt->Stretch();
    rt->set_offsetMin({inset, 0});
    rt->set_offsetMax({-inset, 0});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    // The text lies on top of the control's own graphic, so it must not catch the pointer meant
    // for the control.
    t->raycastTarget = false;
    return t;
}

// Channels above 1 go past white, which brightens a dark ground such as kWidget. The normal colour
// is left at the ColorBlock's default.
ColorBlock Tints() {
    ColorBlock c;
    c.highlightedColor = Color(1.25f, 1.2f, 1.35f, 1.0f);
    c.pressedColor = Color(0.7f, 0.7f, 0.75f, 1.0f);
    c.selectedColor = Color(1.45f, 1.3f, 1.1f, 1.0f);
    c.disabledColor = Color(0.6f, 0.6f, 0.6f, 0.5f);
    c.fadeDuration = 0.08f;
    return c;
}

}  // namespace

// Unlike the row widgets, a panel gets no LayoutElement and no size, so the caller has to place
// it.
RectTransform* Panel(Transform* parent, const std::string& name, Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->gameObject()->AddComponent<Image>()->color = color;
    return rt;
}

// The text sits on the row object itself, with no child and no inset, so the returned text's rect
// is the very one the layout sizes.
Text* Label(Transform* parent, const std::string& text, int size, TextAnchor align, Color color,
            float height) {
    RectTransform* rt = Row(parent, "Label", height);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

// The background is both the clickable area and the graphic that changes colour; the caption on
// top is passive.
Button* MakeButton(Transform* parent, const std::string& text, float height) {
    RectTransform* rt = Row(parent, "Button " + text, height);
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->color = kWidget;
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    b->colors = Tints();
    Fill(rt, text, 26, TextAnchor::MiddleCenter, kInk);
    return b;
}

// For the default height of 44, the box is 32 square and spans x from 4 to 36, and the label
// starts at 50. Box and label both follow the height, so a taller row keeps the same gap of 14.
Toggle* MakeToggle(Transform* parent, const std::string& text, bool on, float height) {
    RectTransform* rt = Row(parent, "Toggle " + text, height);
    auto* hit = rt->gameObject()->AddComponent<Image>();
    hit->color = Color(0, 0, 0, 0);  // the whole row takes the pointer
    RectTransform* box = RectTransform::Create("Box", rt);
    box->SetAnchors({0, 0.5f}, {0, 0.5f});
    box->set_pivot({0, 0.5f});
    box->set_sizeDelta({height - 12, height - 12});
    box->set_anchoredPosition({4, 0});
    auto* boxImg = box->gameObject()->AddComponent<Image>();
    boxImg->color = kWidget;
    RectTransform* mark = RectTransform::Create("Checkmark", box);
    // An inset of 7 on each side leaves an 18 square mark inside a 32 square box, so the box shows
    // as a frame.
    mark->Stretch(7);
    auto* markImg = mark->gameObject()->AddComponent<Image>();
    markImg->color = kAccent;
    markImg->raycastTarget = false;
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    t->targetGraphic = boxImg;
    t->colors = Tints();
    t->graphic = markImg;
    // Sets the starting state without raising a change event. The checkmark is already assigned,
    // so it can follow the state.
    t->SetIsOnWithoutNotify(on);
    Text* label = Fill(rt, text, 24, TextAnchor::MiddleLeft, kInk, 0);
    label->rectTransform()->set_offsetMin({height + 6, 0});
    return t;
}

// Track, fill area and handle area are siblings under the row, created from back to front. The
// slider is given only the fill and the handle, each inside an area that bounds its travel.
Slider* MakeSlider(Transform* parent, float min, float max, float value, float height) {
    RectTransform* rt = Row(parent, "Slider", height);
    RectTransform* track = RectTransform::Create("Background", rt);
    track->SetAnchors({0, 0.5f}, {1, 0.5f});
    track->set_sizeDelta({0, 12});
    track->gameObject()->AddComponent<Image>()->color = Color(0.18f, 0.14f, 0.25f, 1);
    RectTransform* fillArea = RectTransform::Create("Fill Area", rt);
    fillArea->SetAnchors({0, 0.5f}, {1, 0.5f});
    // The 20 taken off here equals the handle area's two insets of 10. In a row 300 wide both
    // areas are 280, so the fill's end and the knob keep step.
    fillArea->set_sizeDelta({-20, 12});
    RectTransform* fill = RectTransform::Create("Fill", fillArea);
    fill->set_sizeDelta({10, 0});
    fill->gameObject()->AddComponent<Image>()->color = kAccent;
    RectTransform* area = RectTransform::Create("Handle Slide Area", rt);
    area->Stretch();
    area->set_offsetMin({10, 0});
    area->set_offsetMax({-10, 0});
    RectTransform* handle = RectTransform::Create("Handle", area);
    handle->set_sizeDelta({24, 4});
    auto* knob = handle->gameObject()->AddComponent<Image>();
    knob->color = kInk;
    auto* s = rt->gameObject()->AddComponent<Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    // Only the knob reacts to hover and press; the track and the fill keep their colours.
    s->targetGraphic = knob;
    s->colors = Tints();
    // The range goes in before the value, so that the value is measured against this range and not
    // the component's default one.
    s->minValue = min;
    s->maxValue = max;
    s->SetValueWithoutNotify(value);
    return s;
}

Dropdown* MakeDropdown(Transform* parent, const std::vector<std::string>& options, float height) {
    RectTransform* rt = Row(parent, "Dropdown", height);
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->color = kWidget;
    Text* caption = Fill(rt, "", 24, TextAnchor::MiddleLeft, kInk);
    // Written as UTF-8 bytes, so the text does not depend on the encoding of the source file.
    Fill(rt, "\xE2\x96\xBC", 20, TextAnchor::MiddleRight, kAccent);  // a small arrow
    auto* d = rt->gameObject()->AddComponent<Dropdown>();
    d->targetGraphic = bg;
    d->colors = Tints();
    // The caption is assigned before the options are added, so the dropdown already has a text to
    // show its choice in.
    d->captionText = caption;
    d->itemColor = kWidget;
    d->AddOptions(options);
    return d;
}

// The typed text and the hint share one rect. They do not overlap on screen because the field
// shows the placeholder only while it is empty.
InputField* MakeInputField(Transform* parent, const std::string& placeholder, float height) {
    RectTransform* rt = Row(parent, "InputField", height);
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->color = Color(0.93f, 0.91f, 0.97f, 1);
    Text* text = Fill(rt, "", 24, TextAnchor::MiddleLeft, Color(0.1f, 0.08f, 0.15f, 1));
    Text* hint = Fill(rt, placeholder, 24, TextAnchor::MiddleLeft, Color(0.45f, 0.42f, 0.5f, 1));
    hint->fontStyle = Text::FontStyle::Italic;
    auto* f = rt->gameObject()->AddComponent<InputField>();
    f->targetGraphic = bg;
    // The field is nearly white, so the brightening tints made for dark widgets would wash it out.
    // Hover and selection get mild shades instead; pressed and disabled stay shared.
    ColorBlock c = Tints();
    c.highlightedColor = Color(0.95f, 0.95f, 1.0f, 1);
    c.selectedColor = Color(1.0f, 0.97f, 0.85f, 1);
    f->colors = c;
    f->textComponent = text;
    f->placeholder = hint;
    return f;
}

ScrollRect* MakeScrollView(Transform* parent, float height, Scrollbar** barOut) {
    RectTransform* rt = Row(parent, "Scroll View", height);
    rt->gameObject()->AddComponent<Image>()->color = Color(0.05f, 0.04f, 0.08f, 0.7f);
    RectTransform* viewport = RectTransform::Create("Viewport", rt);
    viewport->Stretch(4);
    // Keeps the list clear of the scrollbar: the bar is 20 wide and stands 4 from the right edge,
    // which makes 24, plus a gap of 2.
    viewport->set_offsetMax({-26, -4});
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    RectTransform* content = RectTransform::Create("Content", viewport);
    // Anchored to the viewport's top edge with the pivot at the top, the content takes the
    // viewport's width and grows downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 0});
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->childControlWidth = true;
    list->childControlHeight = true;
    list->childForceExpandHeight = false;
    list->spacing = 2;
    // The content's height follows from its rows: three buttons of 56 with two gaps of 2 give 172.
    // Without the fitter it would stay at the zero height set above and there would be nothing to
    // scroll.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    RectTransform* barRt = RectTransform::Create("Scrollbar Vertical", rt);
    barRt->SetAnchors({1, 0}, {1, 1});
    barRt->set_pivot({1, 0.5f});
    barRt->set_sizeDelta({20, -8});
    barRt->set_anchoredPosition({-4, 0});
    auto* trackImg = barRt->gameObject()->AddComponent<Image>();
    trackImg->color = Color(0.18f, 0.14f, 0.25f, 1);
    RectTransform* area = RectTransform::Create("Sliding Area", barRt);
    area->Stretch(2);
    RectTransform* handle = RectTransform::Create("Handle", area);
    handle->set_sizeDelta({0, 0});
    auto* handleImg = handle->gameObject()->AddComponent<Image>();
    handleImg->color = kWidget;
    auto* bar = barRt->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    // Values grow upwards, so 1 is the top of the list.
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->targetGraphic = handleImg;
    bar->colors = Tints();

    auto* scroll = rt->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->verticalScrollbar = bar;
    // Callers that do not need the bar pass null.
    if (barOut) *barOut = bar;
    return scroll;
}

}  // namespace showcase
