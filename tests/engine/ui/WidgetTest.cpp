/*
 * Drives the UI widgets with scripted pointer, keys and typed text on a headless engine and checks
 * their values, callbacks, selection and draw records. Small builders put together the objects a
 * widget needs, and the tests then set options on the component they return. Input is just state
 * until a frame runs, so a step sets input, runs a frame and then reads the result. Listeners
 * append to local vectors, which lets a test check the order and number of calls as well as the
 * final value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

class WidgetTest : public UITest {
protected:
    // The mark's centre {30, 30} is measured from the box's top-left corner, the middle of a 60 by
    // 60 box. The mark is the toggle's graphic, so tests read the on state from graphic->enabled()
    // while the box keeps its own image.
    Toggle* MakeToggle(const std::string& name, Vector2 at, ToggleGroup* group = nullptr) {
        RectTransform* rt = Box(name, at, {60, 60});
        RectTransform* mark = Box(name + " mark", {30, 30}, {40, 40}, rt->transform());
        auto* t = rt->gameObject()->AddComponent<Toggle>();
        t->graphic = mark->GetComponent<Image>();
        t->set_group(group);
        return t;
    }
    // Fill and handle sit in areas stretched over the 400 wide box. The fill has no size of its
    // own, so its width is a share of the box: at 2 of 10 it is 80.
    Slider* MakeSlider(Vector2 at) {
        RectTransform* rt = Box("Slider", at, {400, 40});
        RectTransform* fillArea = RectTransform::Create("Fill Area", rt);
        fillArea->Stretch();
        RectTransform* fill = RectTransform::Create("Fill", fillArea);
        fill->gameObject()->AddComponent<Image>()->color = Color::green();
        fill->set_sizeDelta({0, 0});
        RectTransform* area = RectTransform::Create("Handle Area", rt);
        area->Stretch();
        RectTransform* handle = RectTransform::Create("Handle", area);
        handle->set_sizeDelta({20, 0});
        handle->gameObject()->AddComponent<Image>();
        auto* s = rt->gameObject()->AddComponent<Slider>();
        s->fillRect = fill;
        s->handleRect = handle;
        s->targetGraphic = handle->GetComponent<Image>();
        return s;
    }
    // Text and placeholder cover the same area, 8 in from the edges, and would overlap if the
    // placeholder were not switched off once there is text.
    InputField* MakeField(Vector2 at) {
        RectTransform* rt = Box("Field", at, {400, 60});
        RectTransform* text = RectTransform::Create("Text", rt);
        text->Stretch(8);
        auto* label = text->gameObject()->AddComponent<Text>();
        label->fontSize = 24;
        label->color = Color::black();
        RectTransform* hint = RectTransform::Create("Placeholder", rt);
        hint->Stretch(8);
        auto* ph = hint->gameObject()->AddComponent<Text>();
        ph->text = "Enter code";
        auto* f = rt->gameObject()->AddComponent<InputField>();
        f->textComponent = label;
        f->placeholder = ph;
        return f;
    }
    // Typed characters and edit commands go in here, apart from the key states set by Tap and
    // Hold; a test has to send each one it needs.
    TextInput& typing() { return TextInput::Current(); }
};

TEST_F(WidgetTest, TogglesFlipAndGroupsKeepOneOn) {
    std::vector<bool> seen;
    Toggle* solo = MakeToggle("Solo", {200, 200});
    solo->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    Click({200, 200});
    EXPECT_TRUE(solo->isOn());
    EXPECT_TRUE(solo->graphic->enabled());
    events->SetSelectedGameObject(solo->gameObject());
    Tap(KeyCode::Return);
    EXPECT_FALSE(solo->isOn());
    EXPECT_FALSE(solo->graphic->enabled());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // Changes the state without calling the listener, so the count stays at two.
    solo->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u);

    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("A", {400, 600}, group);
    Toggle* b = MakeToggle("B", {500, 600}, group);
    Toggle* c = MakeToggle("C", {600, 600}, group);
    Frame();  // a group that needs one on switches the first on
    EXPECT_TRUE(a->isOn());
    Click({600, 600});
    EXPECT_TRUE(c->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(b->isOn());
    Click({600, 600});  // the one that is on stays on
    EXPECT_TRUE(c->isOn());
    group->allowSwitchOff = true;
    Click({600, 600});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SlidersFollowThePointerAndStepWithKeys) {
    Slider* s = MakeSlider({960, 500});  // from x 760 to 1160
    s->minValue = 0;
    s->maxValue = 10;
    s->wholeNumbers = true;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Click({760 + 300, 500});
    EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounds up
    // Dragging along it, even past its end.
    PointAt({800, 500});
    // Moving without the button changes nothing. The press at 800 gives 40 / 400 * 10 = 1, and the
    // drag to 700, left of the start at 760, is held at the minimum 0.
    Frame();
    Mouse(true);
    Frame();
    PointAt({700, 500});
    Frame();
    Mouse(false);
    Frame();
    EXPECT_FLOAT_EQ(s->value(), 0);
    events->SetSelectedGameObject(s->gameObject());
    Tap(KeyCode::RightArrow);
    Tap(KeyCode::RightArrow);
    EXPECT_FLOAT_EQ(s->value(), 2);
    // 8 from the click, 1 and 0 from the press and the drag, 1 and 2 from the arrow taps.
    // Releasing adds no entry, as the value stays the same.
    EXPECT_EQ(seen, (std::vector<float>{8, 1, 0, 1, 2}));
    Frame();
    // The fill reaches the value.
    EXPECT_NEAR(s->fillRect->logicalRect().width, 80, 0.01);
    s->wholeNumbers = false;
    s->set_value(12);
    EXPECT_FLOAT_EQ(s->value(), 10);
    Tap(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(s->value(), 9);  // a tenth of the range
    // Up and down leave a horizontal slider.
    int clicks = 0;
    auto* below = Box("Below", {960, 700}, {100, 40})->gameObject()->AddComponent<Button>();
    below->onClick.AddListener([&] { ++clicks; });
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(events->currentSelectedGameObject(), below->gameObject());
}

// The view is 200 high and ten rows of 60 make 600, so the content can travel 400. Normalized
// position 1 is the top (content y 0) and 0 the bottom (y 400); the expected numbers follow from
// that.
TEST_F(WidgetTest, ScrollViewsMoveTheirContentAndScrollbars) {
    RectTransform* view = Box("View", {500, 500}, {300, 200});
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = RectTransform::Create("Content", view);
    // Anchored across the view's top edge with its pivot at the top, the content grows downwards,
    // and a positive y moves it up.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 0});
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->childControlHeight = true;
    list->childControlWidth = true;
    list->childForceExpandHeight = false;
    // Takes the content's height from its rows; its own sizeDelta is zero.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
        RectTransform* row = Box("Row " + std::to_string(i), {0, 0}, {10, 10}, content->transform());
        row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 60;
    }
    RectTransform* barRt = Box("Bar", {680, 500}, {20, 200});
    RectTransform* handle = RectTransform::Create("Handle", barRt);
    handle->gameObject()->AddComponent<Image>();
    auto* bar = barRt->gameObject()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    // Puts bar value 0 at the bottom, the same end as normalized position 0, so bar and view
    // agree.
    bar->direction = Scrollbar::Direction::BottomToTop;
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->verticalScrollbar = bar;
    Frame(2);
    EXPECT_NEAR(content->rect().height, 600, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);  // at the top
    EXPECT_NEAR(bar->size(), 200.0f / 600.0f, 1e-4);
    // The bottom: content moved up by 400.
    scroll->set_verticalNormalizedPosition(0.0f);
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 400, 0.01);
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4);
    // Clipped rows do not take the pointer, and are drawn clipped.
    const DrawRecord* first = RecordOf(GameObject::Find("Row 0"));
    // Row 0 now lies between 340 and 400 above the view's top edge, yet it still has a record.
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->clipped);
    // The wheel moves it back up; clamped at the top.
    PointAt({500, 500});
    for (int i = 0; i < 40; ++i) {
        InputState::Current().AddScroll({0, 1});
        Frame();
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
    // The scrollbar drives the view.
    bar->set_value(0.5f);
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 200, 0.5);
    // Dragging the content down-screen by 100 shows what is above; without inertia it stops there.
    scroll->inertia = false;
    // The drag covers 100 in two moves of 50, taking the content from y 200 to 100. With inertia
    // on, it could move further after the release.
    PointAt({500, 500});
    Frame();
    Mouse(true);
    Frame();
    PointAt({500, 550});
    Frame();
    PointAt({500, 600});
    Frame();
    Mouse(false);
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1.0);
}

TEST_F(WidgetTest, DropdownsOpenChooseAndClose) {
    RectTransform* rt = Box("Resolution", {400, 200}, {300, 50});
    RectTransform* caption = RectTransform::Create("Label", rt);
    caption->Stretch();
    auto* label = caption->gameObject()->AddComponent<Text>();
    auto* d = rt->gameObject()->AddComponent<Dropdown>();
    d->captionText = label;
    d->AddOptions({"1280 x 720", "1600 x 900", "1920 x 1080"});
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    EXPECT_EQ(label->text, "1280 x 720");
    Click({400, 200});
    ASSERT_TRUE(d->IsExpanded());
    Frame();
    // The list opens below with one row per option, the chosen one selected.
    EXPECT_NE(drawn().FindFirst("1920 x 1080"), nullptr);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Item 0: 1280 x 720");
    // Two steps down from item 0 reach item 2. Choosing hands the selection back to the box, so a
    // later Return can open the list again.
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::Return);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(label->text, "1920 x 1080");
    EXPECT_EQ(events->currentSelectedGameObject(), rt->gameObject());
    // Open and click the second row: rows are 44 high under the box (its bottom is 225).
    Click({400, 200});
    Frame();
    // 225 is the box's bottom, 4 the space above the first row, 44 that row and 22 half of the
    // next: y 295 is the middle of the second row.
    Click({400, 225 + 4 + 44 + 22});
    EXPECT_EQ(d->value(), 1);
    // Cancel and a click outside close without a change.
    Tap(KeyCode::Return);
    ASSERT_TRUE(d->IsExpanded());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(d->IsExpanded());
    Click({400, 200});
    Click({1500, 900});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    // Removing options keeps the value in range.
    d->options.erase(d->options.begin() + 1, d->options.end());
    d->RefreshShownValue();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(label->text, "1280 x 720");
}

TEST_F(WidgetTest, InputFieldsTypeEditSubmitAndRevert) {
    InputField* f = MakeField({600, 300});
    f->characterLimit = 6;
    std::vector<std::string> ended, submitted;
    f->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    f->onSubmit.AddListener([&](const std::string& s) { submitted.push_back(s); });
    Frame();
    EXPECT_TRUE(f->placeholder->enabled());
    Click({600, 300});
    ASSERT_TRUE(f->isFocused());
    EXPECT_TRUE(typing().active());
    typing().PushText("GIFT");
    Frame();
    typing().PushText("\xC3\xA9xyz");  // only two more fit: the limit counts characters
    Frame();
    EXPECT_EQ(f->text(), "GIFT\xC3\xA9x");
    // The edits run in the order they were pushed: Backspace takes the x, "ab" has room for its a
    // alone, Home goes to the front and Delete takes the G. If the text came before the Backspace,
    // the full field would reject it.
    typing().PushEdit(TextInput::Edit::Backspace);
    typing().PushText("ab");
    typing().PushEdit(TextInput::Edit::Home);
    typing().PushEdit(TextInput::Edit::Delete);
    Frame();
    // The literal is split because a hex escape takes in every hex digit that follows, and a is
    // one.
    EXPECT_EQ(f->text(), "IFT\xC3\xA9" "a");
    EXPECT_FALSE(f->placeholder->enabled());
    EXPECT_EQ(f->textComponent->text, f->text());
    // Keys that would navigate or submit elsewhere type instead ("w", "a", space).
    int clicks = 0;
    auto* other = Box("Other", {600, 100}, {100, 40})->gameObject()->AddComponent<Button>();
    other->onClick.AddListener([&] { ++clicks; });
    Tap(KeyCode::W);
    Tap(KeyCode::Space);
    EXPECT_TRUE(f->isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), f->gameObject());
    // Return ends the edit and submits; the same Return does not reopen it.
    typing().PushEdit(TextInput::Edit::Submit);
    InputState::Current().SetKey(KeyCode::Return, true);
    Frame();
    InputState::Current().SetKey(KeyCode::Return, false);
    Frame();
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"IFT\xC3\xA9" "a"}));
    EXPECT_EQ(submitted, ended);
    EXPECT_FALSE(typing().active());
    // Submitting the selected field opens it again; Escape puts the old text back.
    Tap(KeyCode::Return);
    ASSERT_TRUE(f->isFocused());
    typing().PushEdit(TextInput::Edit::Backspace);
    Frame();
    EXPECT_EQ(f->text(), "IFT\xC3\xA9");
    // Goes back to the text from when the field was opened and does not submit, so the count stays
    // at 1.
    Tap(KeyCode::Escape);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(f->text(), "IFT\xC3\xA9" "a");
    EXPECT_EQ(submitted.size(), 1u);
    // Numbers only.
    f->contentType = InputField::ContentType::IntegerNumber;
    // The filter also runs on text set from code: the first minus stays, the letter and the second
    // minus go, and the five characters left fit the limit of 6.
    f->set_text("-12a3-4");
    EXPECT_EQ(f->text(), "-1234");
    // Up leaves an open field.
    f->ActivateInputField();
    Tap(KeyCode::UpArrow);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(events->currentSelectedGameObject(), other->gameObject());
    EXPECT_EQ(clicks, 0);
}
