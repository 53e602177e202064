/*
 * Feeds pointer and key input to a canvas of boxes and buttons and checks which objects get
 * events, what ends up selected, how states tint and when a held key repeats. PointAt, Mouse and
 * Hold only set the input, and the next Frame() acts on it, so the steps must keep that order.
 * Results come back through counters raised by button listeners and through one log that the
 * probes share. Tests clear that log between phases, so a comparison covers only the events since
 * the last clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestFixture.h"

using namespace engine;

namespace {

// Writes the events it gets as "<object>.<event>".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public ISelectHandler,
              public IDeselectHandler,
              public ISubmitHandler,
              public ICancelHandler {
public:
    // The log is borrowed, not owned: it must be non-null and outlive the component.
    explicit Probe(std::vector<std::string>* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }
    void OnSubmit(BaseEventData&) override { Note("submit"); }
    void OnCancel(BaseEventData&) override { Note("cancel"); }

private:
    // Entries are added as the calls arrive, so a test that compares the whole vector also checks
    // the order between objects.
    void Note(const char* what) { log_->push_back(gameObject()->name + "." + what); }
    std::vector<std::string>* log_;
};

}  // namespace

class EventSystemTest : public UITest {
protected:
    // The listener keeps the `clicks` pointer, so the counter must live as long as the button can
    // be pressed. A button reaches 80 units to each side of its centre and 30 up and down.
    Button* MakeButton(const std::string& name, Vector2 centre, int* clicks,
                       Transform* parent = nullptr) {
        RectTransform* rt = Box(name, centre, {160, 60}, parent);
        auto* b = rt->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    std::vector<std::string> log;
};

// The panel covers 300 to 700 on both axes. The card's centre is 200 in from the panel's corner,
// which is (500, 500), so it covers 450 to 550, and the label sits in the middle of it.
TEST_F(EventSystemTest, PointerEventsGoToTheTopmostElementAndItsParents) {
    RectTransform* panel = Box("Panel", {500, 500}, {400, 400});
    panel->gameObject()->AddComponent<Probe>(&log);
    // Nested boxes are placed from their parent's top-left corner.
    RectTransform* card = Box("Card", {200, 200}, {100, 100}, panel->transform());
    card->gameObject()->AddComponent<Probe>(&log);
    RectTransform* label = Box("Label", {50, 50}, {80, 30}, card->transform());
    label->GetComponent<Image>()->raycastTarget = false;  // lets the pointer through to the card

    PointAt({350, 350});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel.enter"}));
    log.clear();
    // The card is inside the panel, so the panel stays entered: it gets no exit and no second
    // enter.
    PointAt({500, 500});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Card.enter"}));
    log.clear();
    Mouse(true);
    Frame();
    Mouse(false);
    Frame();
    // The panel has the same handlers but gets none of these: a press goes to the nearest object
    // that takes it, while enter and exit involve the parents too.
    EXPECT_EQ(log, (std::vector<std::string>{"Card.down", "Card.up", "Card.click"}));
    log.clear();
    // Leaving both at once reports the inner object first.
    PointAt({1500, 500});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Card.exit", "Panel.exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameButton) {
    int a = 0, b = 0;
    MakeButton("A", {300, 300}, &a);
    MakeButton("B", {700, 300}, &b);
    Click({300, 300});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "A");  // pressing selects
    // Pressed on A, released on B: neither.
    PointAt({300, 300});
    Frame();
    // Pressed at (300, 300), inside A, which ends at x = 380; the release at (700, 300) is inside
    // B, which starts at 620.
    Mouse(true);
    Frame();
    PointAt({700, 300});
    Frame();
    Mouse(false);
    Frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // A press on empty space takes the selection away.
    Click({1500, 900});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

// "Over" is centred 200 in from the cover's corner at (300, 300), so it lies exactly on "Under"
// and the same click point tests both.
TEST_F(EventSystemTest, GroupsAndInteractableDecideWhatTakesThePointer) {
    int under = 0, over = 0;
    Button* back = MakeButton("Under", {500, 500}, &under);
    RectTransform* cover = Box("Cover", {500, 500}, {400, 400});
    Button* front = MakeButton("Over", {200, 200}, &over, cover->transform());
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    Click({500, 500});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    group->interactable = false;  // still catches the pointer, does nothing
    Click({500, 500});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // The button's own flag was not touched; the group above it is enough to disable it.
    EXPECT_EQ(front->currentSelectionState(), Selectable::SelectionState::Disabled);
    group->blocksRaycasts = false;  // now the pointer goes through
    Click({500, 500});
    EXPECT_EQ(under, 1);
    // The pointer still reaches this button, so the count staying at 1 comes from its own flag.
    back->set_interactable(false);
    Click({500, 500});
    EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, StatesTintTheTargetGraphic) {
    int n = 0;
    Button* b = MakeButton("B", {300, 300}, &n);
    b->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1);
    b->colors.pressedColor = Color(0.25f, 0.25f, 0.25f, 1);
    // Without a fade the tint is complete after one frame; with one, the exact comparisons below
    // would meet a colour on its way.
    b->colors.fadeDuration = 0.0f;
    Graphic* g = b->targetGraphic;
    ASSERT_NE(g, nullptr);
    Frame();
    EXPECT_EQ(g->tint(), Color::white());
    PointAt({300, 300});
    Frame();
    EXPECT_EQ(g->tint(), Color(0.5f, 0.5f, 0.5f, 1));
    Mouse(true);
    Frame();
    EXPECT_EQ(g->tint(), Color(0.25f, 0.25f, 0.25f, 1));
    Mouse(false);
    Frame();
    // The pointer is still over the button, but the press selected it, and selected wins over
    // highlighted.
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Selected);
    // The tint reaches the drawn colour.
    b->set_interactable(false);
    Frame();
    EXPECT_FLOAT_EQ(RecordOf(b->gameObject())->color.a, b->colors.disabledColor.a);
}

TEST_F(EventSystemTest, KeysMoveTheSelectionSubmitAndCancel) {
    // Three across, one below the middle.
    int clicks[4] = {};
    Button* left = MakeButton("Left", {300, 300}, &clicks[0]);
    Button* mid = MakeButton("Middle", {600, 300}, &clicks[1]);
    Button* right = MakeButton("Right", {900, 300}, &clicks[2]);
    // Twenty units off the middle button's column, so moving down can't depend on exact alignment.
    Button* below = MakeButton("Below", {620, 600}, &clicks[3]);
    mid->gameObject()->AddComponent<Probe>(&log);
    events->SetSelectedGameObject(mid->gameObject());
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Right");
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Left");
    Tap(KeyCode::LeftArrow);  // nothing further left: stays
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Left");
    // Set on the left button only, as the move is decided by the widget it starts from.
    left->navigation.wrapAround = true;  // unless it wraps round to the far end of its row
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Right");
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::LeftArrow);
    // From the left button, "Below" is 320 to the side, yet it is the only one lower down.
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Below");
    // Submitting runs onClick without any pointer event.
    Tap(KeyCode::Return);
    EXPECT_EQ(clicks[3], 1);
    // Explicit neighbours win over position; "none" keeps a widget out of the way.
    below->navigation.mode = Navigation::Mode::Explicit;
    // By position the middle button would be the nearest one above.
    below->navigation.selectOnUp = right;
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Right");
    mid->navigation.mode = Navigation::Mode::None;
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(events->currentSelectedGameObject()->name, "Left");
    // Submit and cancel go to the selected object only.
    mid->navigation.mode = Navigation::Mode::Automatic;
    log.clear();
    // The left button holds the selection here, so this is a real change and logs a select.
    events->SetSelectedGameObject(mid->gameObject());
    Tap(KeyCode::Escape);
    Tap(KeyCode::Space);
    EXPECT_EQ(log, (std::vector<std::string>{"Middle.select", "Middle.cancel", "Middle.submit"}));
    EXPECT_EQ(clicks[1], 1);
}

// The frame counts fit a step of 1/60 s. The first move comes on frame 1, the first repeat 30
// frames later on frame 31, then one each 6 frames: 37, 43. The checks after 36 and 48 frames
// therefore find 2 and 4.
TEST_F(EventSystemTest, HoldingAKeyRepeatsAfterADelay) {
    int n = 0;
    std::vector<Button*> row;
    for (int i = 0; i < 12; ++i) row.push_back(MakeButton("B" + std::to_string(i), {100.0f + 150 * i, 300}, &n));
    events->SetSelectedGameObject(row[0]->gameObject());
    auto index = [&] {
        for (int i = 0; i < 12; ++i) {
            if (events->currentSelectedGameObject() == row[i]->gameObject()) return i;
        }
        // Nothing selected, or something outside the row.
        return -1;
    };
    Hold(KeyCode::RightArrow, true);
    Frame();
    EXPECT_EQ(index(), 1);  // at once
    Frame(25);              // under the 0.5 s delay
    EXPECT_EQ(index(), 1);
    Frame(10);              // past it: one more, then ten a second
    EXPECT_EQ(index(), 2);
    Frame(12);
    EXPECT_EQ(index(), 4);
    Hold(KeyCode::RightArrow, false);
    // Long enough for several more repeats if the release had been missed.
    Frame(30);
    EXPECT_EQ(index(), 4);
    // The menu keeps working while the game is paused.
    Time::set_timeScale(0.0f);
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(index(), 3);
    // The time scale is static and would carry over into later tests.
    Time::set_timeScale(1.0f);
}

TEST_F(EventSystemTest, EventsCanBeSentByHand) {
    RectTransform* tip = Box("Tip", {100, 100}, {10, 10});
    tip->gameObject()->AddComponent<Probe>(&log);
    EXPECT_TRUE(ExecuteEvents::PointerEnter(tip->gameObject()));
    EXPECT_TRUE(ExecuteEvents::PointerExit(tip->gameObject()));
    // The canvas object has no enter handler, and the result says so.
    EXPECT_FALSE(ExecuteEvents::PointerEnter(canvas->gameObject()));
    EXPECT_EQ(log, (std::vector<std::string>{"Tip.enter", "Tip.exit"}));
    // Handlers are found on the object or up its parents.
    RectTransform* child = Box("Child", {100, 100}, {5, 5}, tip->transform());
    // The child has no probe, so the search ends at its parent. This only looks the handler up;
    // nothing is sent.
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(child->gameObject()), tip->gameObject());
}
