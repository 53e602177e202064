/*
 * Builds a small stage on one canvas where key presses drive the interface animations and the
 * tutorial manager. The scene builder makes the panels and hints first, then the two managers,
 * hands the managers those objects, and gives the driver its references last. Each frame the
 * driver turns keys into calls on the managers, while a separate status line reads their static
 * flags and the game time. Creation order matters in two places: the save record has to exist
 * before the sound, and the driver comes before the event system.
 */
#include "scenes/PresentationDemoScene.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/TutorialManager.h"
#include "game/round/TutorialText.h"
#include "scenes/AudioSetup.h"

using namespace engine;

namespace {

constexpr const char* kUiAtlas = "sprites/ui.atlas";
// Pixel art is drawn at four canvas units a pixel.
constexpr float kPixel = 4.0f;
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
const Color kLight{0.96f, 0.92f, 0.82f, 1.0f};

// Every tutorial the T key goes through, in turn (the first is the first day's welcome).
const std::vector<std::vector<int>> kDemoTutorials = {{17}, {8, 3}, {9}, {13}, {14, 2}, {15}};
// Entries are numbered from 0 to 17, so this has to stay above the highest number in
// kDemoTutorials, which is 17.
constexpr int kContentEntries = 18;
// Sizes the icon list in BuildSoftHints and bounds the loop of the S key. Raising it needs another
// icon in that list, because the array would otherwise be filled up with null names.
constexpr int kSoftHints = 4;

// The helpers call GetSprite on the result without a check, so it must not be null.
std::shared_ptr<SpriteAtlas> UiAtlas() {
    return SpriteAtlas::Load(kUiAtlas);
}

// Puts the text on an object that already exists and leaves its rect alone; Label makes a
// stretched object and then calls this. Raycasts are off so that a label lying over a button does
// not take the pointer from it.
Text* AddLabel(RectTransform* under, const std::string& text, int size, TextAnchor align,
               Color color) {
    auto* t = under->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size,
            TextAnchor align, Color color) {
    // The new rect fills its parent, so callers position a label afterwards by pulling in its
    // edges: offsetMin moves left and bottom, offsetMax right and top. With offsetMin {110, 0} the
    // text starts 110 units from the parent's left edge and still ends at its right edge.
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    return AddLabel(rt, text, size, align, color);
}

// A panel from one of the atlas's framed sprites: fixed corners, stretched edges and middle.
RectTransform* SlicedPanel(Transform* parent, const std::string& name, const std::string& sprite,
                           float insetPixels) {
    // The root carries no image itself. Nine children cover it through their anchors, so a caller
    // can size the root with Place after this returns and the frame follows.
    RectTransform* root = RectTransform::Create(name, parent);
    std::shared_ptr<Sprite> whole = UiAtlas()->GetSprite(sprite);
    const Rect r = whole->rect;
    // The cut lines are in atlas pixels, while the frame on the canvas is kPixel times as wide. An
    // inset of 16 gives corners of 64 units, so on the 960 by 600 results panel the middle part is
    // 832 by 472.
    const float in = insetPixels;
    const float xs[4] = {r.x, r.x + in, r.x + r.width - in, r.x + r.width};
    const float ys[4] = {r.y, r.y + in, r.y + r.height - in, r.y + r.height};  // top down
    const float edge = in * kPixel;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            RectTransform* part = RectTransform::Create(name + " part", root);
            // Anchors: corners pinned, edges and middle stretched (rows counted from the top).
            const float ax0 = col == 0 ? 0.0f : col == 1 ? 0.0f : 1.0f;
            const float ax1 = col == 0 ? 0.0f : col == 1 ? 1.0f : 1.0f;
            // The sprite's rows run top down but anchors run bottom up, so row 0 is pinned to
            // anchor 1 and row 2 to anchor 0.
            const float ay0 = row == 0 ? 1.0f : row == 1 ? 0.0f : 0.0f;
            const float ay1 = row == 0 ? 1.0f : row == 1 ? 1.0f : 0.0f;
            part->SetAnchors({ax0, ay0}, {ax1, ay1});
            // Offsets count from the anchors. Column 0 spans 0 to edge from the left side, column
            // 1 runs from edge inside the left to edge inside the right, and column 2 spans -edge
            // to 0 at the right side. Rows work alike, with the top row hanging from 0 down to
            // -edge.
            const float left = col == 0 ? 0.0f : col == 1 ? edge : -edge;
            const float right = col == 0 ? edge : col == 1 ? -edge : 0.0f;
            const float bottom = row == 0 ? -edge : row == 1 ? edge : 0.0f;
            const float top = row == 0 ? 0.0f : row == 1 ? -edge : edge;
            part->set_offsetMin({left, bottom});
            part->set_offsetMax({right, top});
            auto* image = part->gameObject()->AddComponent<Image>();
            image->raycastTarget = false;
            // A placeholder is not cut up: each of the nine parts shows the whole sprite.
            if (whole->placeholder) {
                image->sprite = whole;
                continue;
            }
            // Neighbouring cut lines give the size, so the middle column is the sprite's width
            // less two insets. The inset therefore has to stay below half the sprite's width and
            // height.
            image->sprite = Sprite::Create(
                whole->texture, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]});
        }
    }
    return root;
}

Image* Icon(Transform* parent, const std::string& sprite, Vector2 anchor, Vector2 at) {
    RectTransform* rt = RectTransform::Create(sprite, parent);
    rt->Place(anchor, at, {16 * kPixel, 16 * kPixel});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = UiAtlas()->GetSprite(sprite);
    image->raycastTarget = false;
    return image;
}

Button* OkButton(Transform* parent) {
    auto atlas = UiAtlas();
    RectTransform* rt = RectTransform::Create("OkButton", parent);
    // 48 by 24 atlas pixels become 192 by 96 canvas units, anchored to the middle of the parent's
    // bottom edge.
    rt->Place({0.5f, 0.0f}, {0, 90}, {48 * kPixel, 24 * kPixel});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = atlas->GetSprite("ui_button_normal");
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    button->transition = Selectable::Transition::SpriteSwap;
    // The normal look has no slot here; it is the sprite already set on the target image.
    button->spriteState.highlightedSprite = atlas->GetSprite("ui_button_highlighted");
    button->spriteState.pressedSprite = atlas->GetSprite("ui_button_pressed");
    button->spriteState.selectedSprite = atlas->GetSprite("ui_button_selected");
    button->spriteState.disabledSprite = atlas->GetSprite("ui_button_disabled");
    Text* label = Label(rt->transform(), "Label", TranslateTutorialText("@TutorialOk"), 32,
                        TextAnchor::MiddleCenter, kInk);
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    return button;
}

// The results panel: two numbers that count up as at the end of a shop day.
struct ResultsPanel {
    // The two number labels lie under root, so hiding root hides them as well. The struct only
    // points at the objects.
    RectTransform* root = nullptr;
    Text* customers = nullptr;
    Text* money = nullptr;
};

ResultsPanel BuildResults(Transform* canvas) {
    ResultsPanel p;
    p.root = SlicedPanel(canvas, "ResultsPanel", "ui_panel", 16);
    p.root->Place({0.5f, 0.5f}, {0, 0}, {960, 600});
    Text* title = Label(p.root->transform(), "Title", "Results of the day", 56,
                        TextAnchor::UpperCenter, kInk);
    title->rectTransform()->set_offsetMax({0, -60});
    // Builds one line and returns just its number label, the part that changes later. Caption and
    // number both fill the line and differ in alignment, so neither needs a width of its own.
    auto row = [&](const std::string& name, const std::string& icon, float y) {
        RectTransform* line = RectTransform::Create(name, p.root);
        line->Place({0.5f, 0.5f}, {0, y}, {640, 100});
        Icon(line->transform(), icon, {0, 0.5f}, {40, 0});
        Text* caption = Label(line->transform(), "Caption", name, 44, TextAnchor::MiddleLeft, kInk);
        caption->rectTransform()->set_offsetMin({110, 0});
        return Label(line->transform(), "Number", "0", 64, TextAnchor::MiddleRight, kInk);
    };
    p.customers = row("Customers", "icon_customer", 40);
    p.money = row("Money", "icon_coin", -90);
    // Starts hidden; Space or C in DemoDriver brings it up.
    p.root->gameObject()->SetActive(false);
    return p;
}

// The tutorial panel: a dimmed screen with the entries on a dark board and the OK button.
struct TutorialPanelParts {
    RectTransform* root = nullptr;
    std::vector<GameObject*> entries;
    Button* ok = nullptr;
};

TutorialPanelParts BuildTutorialPanel(Transform* canvas) {
    TutorialPanelParts p;
    p.root = RectTransform::Create("TutorialPanel", canvas);
    p.root->Stretch();
    p.root->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f);
    RectTransform* board = SlicedPanel(p.root->transform(), "Board", "ui_panel_dark", 16);
    board->Place({0.5f, 0.5f}, {0, 0}, {1200, 720});
    Label(board->transform(), "Heading", TranslateTutorialText("@TutorialHeading"), 52,
          TextAnchor::UpperCenter, kLight)
        ->rectTransform()
        ->set_offsetMax({0, -56});
    // Seven icons serve eighteen entries through i % 7: entry 8 gets the clock and entry 17 the
    // coin.
    const char* icons[] = {"icon_flask", "icon_clock", "icon_customer", "icon_coin",
                           "icon_star",  "icon_heart", "icon_shop"};
    for (int i = 0; i < kContentEntries; ++i) {
        RectTransform* entry = RectTransform::Create("Entry" + std::to_string(i), board);
        // Entries the panel opens for take the middle; the others are notes below them.
        const bool main = i == 8 || i == 9 || (i >= 13 && i <= 15) || i == 17;
        // Main entries sit at 90 and notes at -80, both 150 high, which leaves 20 units between
        // them. The tutorial {8, 3} thus shows entry 8 above entry 3, while two entries of the
        // same kind in one list would land on the same spot.
        entry->Place({0.5f, 0.5f}, {0, main ? 90.0f : -80.0f}, {1000, 150});
        Icon(entry->transform(), icons[i % 7], {0, 0.5f}, {40, 0});
        Text* t = Label(entry->transform(), "Text",
                        TranslateTutorialText("@TutorialEntry" + std::to_string(i)), main ? 44 : 34,
                        TextAnchor::MiddleLeft, kLight);
        t->rectTransform()->set_offsetMin({110, 0});
        entry->gameObject()->SetActive(false);
        // Entries are appended in loop order, so position i holds the entry with text key number
        // i.
        p.entries.push_back(entry->gameObject());
    }
    p.ok = OkButton(board->transform());
    p.root->gameObject()->SetActive(false);
    return p;
}

std::vector<GameObject*> BuildSoftHints(Transform* canvas) {
    std::vector<GameObject*> hints;
    const char* icons[kSoftHints] = {"icon_flask", "icon_clock", "icon_star", "icon_heart"};
    for (int i = 0; i < kSoftHints; ++i) {
        RectTransform* hint = SlicedPanel(canvas, "SoftHint" + std::to_string(i), "ui_tooltip", 5);
        // Anchor and pivot are both the top left corner, so y is the hint's top edge. Hint 0
        // starts 300 units down and hint 3 starts 690 down, with 20 units between hints that are
        // 110 high.
        hint->Place({0, 1}, {40, -300.0f - 130.0f * i}, {400, 110}, {0, 1});
        Icon(hint->transform(), icons[i], {0, 0.5f}, {50, 0});
        Text* t =
            Label(hint->transform(), "Text", TranslateTutorialText("@SoftHint" + std::to_string(i)),
                  34, TextAnchor::MiddleLeft, kLight);
        t->rectTransform()->set_offsetMin({100, 0});
        hint->gameObject()->SetActive(i == 0);  // the first hint is the scene's own
        // The position in this list is the number DoneWithFirstHint passes to HideSoftTutorial, so
        // the order has to be kept.
        hints.push_back(hint->gameObject());
    }
    return hints;
}

// The clock line at the top: game time stands still while a tutorial holds the game.
class DemoStatus : public Behaviour {
public:
    Ref<Text> label;
    void Update() override {
        // The label is assigned only after the component has been added, so an update without one
        // does nothing.
        if (!label) return;
        char line[160];
        // Both animation flags are tested separately, so the line can show opening and closing
        // together. The size argument makes snprintf cut the text to fit the buffer.
        std::snprintf(line, sizeof line, "game time %.1f s   time scale %.0f   %s%s%s",
                      Time::time(), Time::timeScale(),
                      TutorialManager::TutorialIsActive ? "tutorial open   " : "",
                      UIAnimationManager::EnableAnimationRunning ? "opening   " : "",
                      UIAnimationManager::DisableAnimationRunning ? "closing" : "");
        label->set_text(line);
    }
};

// The demo's keys. A tutorial holds the game, so the keys wait until it is confirmed.
class DemoDriver : public Behaviour {
public:
    // These references are filled in at the end of the scene builder. Update does nothing until
    // animations is set.
    Ref<UIAnimationManager> animations;
    Ref<GameObject> results;
    Ref<Text> customers;
    Ref<Text> money;
    int customerCount = 12;
    int moneyEarned = 250;

    void Update() override {
        if (TutorialManager::TutorialIsActive || !animations) return;
        if (Input::GetKeyDown(KeyCode::Space)) TogglePanel();
        if (Input::GetKeyDown(KeyCode::C)) Count();
        if (Input::GetKeyDown(KeyCode::T)) {
            // next_ only grows, and the remainder wraps it: on the seventh press it is 6, 6 % 6 is
            // 0, and the first tutorial comes round again. The list must not be empty, since the
            // remainder divides by its size.
            TutorialManager::ShowTutorial(kDemoTutorials[next_ % kDemoTutorials.size()]);
            ++next_;
        }
        if (Input::GetKeyDown(KeyCode::S)) {
            for (int i = 0; i < kSoftHints; ++i) TutorialManager::ShowSoftTutorial(i);
        }
        if (Input::GetKeyDown(KeyCode::D)) DoneWithFirstHint();
    }

private:
    void TogglePanel() {
        if (!results) return;
        // A panel that is still closing counts as closed, so a second Space during the slide out
        // opens it again.
        if (results->activeSelf() && !animations->IsClosing(results)) {
            animations->DisableUIObject(results);
        } else {
            animations->EnableUIObject(results);
        }
    }
    void Count() {
        // Brings the panel up first if it is hidden, so the numbers count where they can be seen.
        if (results && !results->activeSelf()) animations->EnableUIObject(results);
        animations->CountNumberTextUp(customers, 0, customerCount, 1.0f, 0.5f);
        animations->CountNumberTextUp(money, 0, moneyEarned, 1.0f, 1.5f);
        // Raises the goals for the next press so that each count ends on a new number: 12 and 250
        // first, then 15 and 325.
        customerCount += 3;
        moneyEarned += 75;
    }
    void DoneWithFirstHint() {
        // The manager is reached through its static reference, which may be empty, and then the
        // key has no effect.
        TutorialManager* m = TutorialManager::tutman.get();
        if (!m) return;
        for (int i = 0; i < static_cast<int>(m->SoftTutorialObjects.size()); ++i) {
            GameObject* hint = m->SoftTutorialObjects[i].get();
            // Empty slots and hidden hints are passed over. One hint goes per press, lowest number
            // first, so hint 0, which starts out visible, is the first to go.
            if (hint && hint->activeSelf()) {
                TutorialManager::HideSoftTutorial(i);
                return;
            }
        }
    }

    size_t next_ = 0;
};

}  // namespace

void BuildPresentationDemoScene(Scene&) {
    // The tutorials and the sound read the save record. The demo never saves, and starts from a
    // new game's record so that every tutorial and hint can show.
    if (!SaveFileManager::SaveStringArr) {
        // Runs only when no record is in memory, so one that is already loaded is kept.
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
    }
    CreateAudioManager(SceneMusic::Menu);

    // The driver goes first so that the key that confirms a tutorial is not also a demo key.
    auto* driver = GameObject::Create("DemoDriver")->AddComponent<DemoDriver>();

    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject()->AddComponent<Canvas>();
    Transform* canvas = canvasRect->transform();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    RectTransform* back = RectTransform::Create("Background", canvas);
    back->Stretch();
    auto* backImage = back->gameObject()->AddComponent<Image>();
    backImage->color = Color(0.16f, 0.13f, 0.2f, 1.0f);
    backImage->raycastTarget = false;

    Text* status = Label(canvas, "Status", "", 34, TextAnchor::UpperLeft, kLight);
    // The label fills the canvas, so these offsets bring its text 60 units in from the left and 40
    // down from the top.
    status->rectTransform()->set_offsetMin({60, 0});
    status->rectTransform()->set_offsetMax({0, -40});
    GameObject::Create("Status")->AddComponent<DemoStatus>()->label = status;
    Text* help = Label(canvas, "Help",
                       "Space: panel    C: count    T: tutorial    S: hints    D: hint done    "
                       "Return / A: OK",
                       32, TextAnchor::LowerCenter, kLight);
    help->rectTransform()->set_offsetMin({0, 40});

    std::vector<GameObject*> hints = BuildSoftHints(canvas);
    ResultsPanel results = BuildResults(canvas);
    TutorialPanelParts tutorial = BuildTutorialPanel(canvas);

    auto* animations = GameObject::Create("UIAnimationManager")->AddComponent<UIAnimationManager>();
    auto* tutorials = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorials->AniMan = animations;
    tutorials->TutorialPanel = tutorial.root->gameObject();
    tutorials->OkButton = tutorial.ok;
    // Appended in the order they were built, which keeps each entry and hint at its own number in
    // the manager's lists.
    for (GameObject* e : tutorial.entries) tutorials->ContentEntries.push_back(e);
    for (GameObject* h : hints) tutorials->SoftTutorialObjects.push_back(h);

    // Setting animations is what lets the driver start reacting to keys.
    driver->animations = animations;
    driver->results = results.root->gameObject();
    driver->customers = results.customers;
    driver->money = results.money;
}
