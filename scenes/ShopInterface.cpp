/*
 * Builds the whole interface of a shop day under one canvas and wires it to the managers that run
 * the day. BuildShopInterface creates the canvas and the three controller components, links them
 * with the round and the story, and then calls one builder each for the HUD, results, pause menu
 * and tutorial. The builders keep nothing themselves: they store each panel, label and button in
 * the manager that will use it. Some links go by list position and others by object name, so both
 * orders and names are part of the wiring.
 */
#include "scenes/ShopInterface.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/presentation/UICustomOffset.h"
#include "game/round/GamePlayManager.h"
#include "game/round/MoneyPopup.h"
#include "game/round/PauseMenu.h"
#include "game/round/ResultsScreen.h"
#include "game/round/ShopHud.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "scenes/ShopWidgets.h"

using namespace engine;
using namespace shopui;

namespace {

// Entries are numbered from 0 to 17, and the number is also the end of each entry's text key.
constexpr int kTutorialEntries = 18;
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

// A small HUD panel at the top of the screen with an icon on its left and a big label.
struct HudPanel {
    // Only points at the objects: root is what gets shown or hidden, label is what gets new text.
    RectTransform* root = nullptr;
    Text* label = nullptr;
};

HudPanel HudBox(Transform* canvas, const std::string& name, const std::string& icon, Vector2 anchor,
                Vector2 at, Vector2 size, Vector2 pivot) {
    HudPanel p;
    p.root = SlicedPanel(canvas, name, "ui_panel_dark", 3.0f);
    // The pivot is passed along with the anchor so that a box can hang from its own corner. With
    // both at {0, 1}, the position is the distance of the box's top left corner from the canvas's.
    p.root->Place(anchor, at, size, pivot);
    Icon(p.root->transform(), icon, {0, 0.5f}, {58, 0}, 4.0f);
    p.label = Label(p.root->transform(), "Text", "", 52, TextAnchor::MiddleLeft, kLight);
    // In a box 300 wide, only 192 units remain to the right of the label's start at 108. Overflow
    // lets longer text run on instead of wrapping to a second line.
    p.label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    p.label->rectTransform()->set_offsetMin({108, 0});
    p.label->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*p.label);
    return p;
}

// A screen-filling dim layer that catches the pointer, for menus over the day.
RectTransform* Dimmer(Transform* parent, const std::string& name) {
    RectTransform* out = RectTransform::Create(name, parent);
    out->Stretch();
    out->gameObject()->AddComponent<Image>()->color = kDim;
    return out;
}

// Fills the HUD from the canvas's edges and shares it out: the round and the story receive the
// labels and panels they update, and ShopHud receives those it switches or captions. Texts such as
// "0/10" are only starting values.
void BuildHud(Transform* canvas, GamePlayManager& round, StoryManager& story, ShopHud& hud) {
    // Clock, top left.
    HudPanel clock =
        HudBox(canvas, "TimePanel", "icon_clock", {0, 1}, {40, -30}, {300, 110}, {0, 1});
    clock.label->text = "00:00";
    round.TimePanel = clock.root->gameObject();
    // Both clocks go into this list, so the round can write the time to each without knowing which
    // one is visible.
    round.TimeSecoundsTexts.push_back(clock.label);
    // The map's own clock, in the same place, for days whose time panel is hidden.
    HudPanel mapClock =
        HudBox(canvas, "MapClock", "icon_clock", {0, 1}, {40, -30}, {300, 110}, {0, 1});
    mapClock.label->text = "00:00";
    round.TimeSecoundsTexts.push_back(mapClock.label);
    // Starts hidden because it covers exactly the same spot as the normal clock.
    mapClock.root->gameObject()->SetActive(false);
    hud.TimePanel = clock.root->gameObject();
    hud.MapClock = mapClock.root->gameObject();
    // Same order as the two panels above: the normal clock first, the map's clock second.
    hud.ClockTexts = {clock.label, mapClock.label};

    // Customer goal, under the clock.
    HudPanel customers = HudBox(canvas, "CustomerCountPanel", "icon_customer", {0, 1}, {40, -160},
                                {300, 110}, {0, 1});
    customers.label->text = "0/10";
    // The panel sits 160 units down: the clock above it begins at 30 and is 110 high, so 20 units
    // stay free between them.
    round.CustomerCountPanel = customers.root->gameObject();
    round.NeededCustomerCountTexts.push_back(customers.label);

    // Money, top right: the first total label is the results count, so this one is the second.
    HudPanel money =
        HudBox(canvas, "MoneyPanel", "icon_coin", {1, 1}, {-40, -30}, {520, 110}, {1, 1});
    money.label->text = "0 (+0)";

    // Story progress, top centre: caption, "12/20" and its bar.
    RectTransform* progress = SlicedPanel(canvas, "StoryProgressElement", "ui_panel_dark", 3.0f);
    // Anchored and hung from the top centre, so it stays in the middle whatever the canvas's
    // width.
    progress->Place({0.5f, 1}, {0, -30}, {600, 150}, {0.5f, 1});
    Icon(progress->transform(), "icon_star", {0, 0.5f}, {58, 0}, 4.0f);
    Text* caption = Label(progress->transform(), "Caption", "", 32, TextAnchor::UpperLeft, kLight);
    caption->rectTransform()->set_offsetMin({108, 0});
    // Caption and progress number both fill the panel, one from the upper left and one from the
    // upper right. The offsets keep them off the icon and the frame.
    caption->rectTransform()->set_offsetMax({-24, -18});
    hud.StageCaption = caption;
    Text* progressText =
        Label(progress->transform(), "Progress", "0/0", 44, TextAnchor::UpperRight, kLight);
    progressText->rectTransform()->set_offsetMax({-28, -12});
    progressText->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*progressText);
    Slider* bar = Bar(progress->transform(), "ProgressBar", {0.5f, 0}, {50, 34}, {430, 36});
    // The round holds the panel as a whole, while the story holds the number and the bar inside
    // it.
    round.StoryProgressElement = progress->gameObject();
    story.CurrentProgressTexts.push_back(progressText);
    story.CurrentProgressSlider = bar;

    // Versus scores: the versus manager fills this panel.
    RectTransform* versus = RectTransform::Create("VersusUI", canvas);
    versus->Stretch();
    // Stays empty and hidden here; it only gives the versus scores a parent that fills the canvas.
    versus->gameObject()->SetActive(false);
    round.VersusUI = versus->gameObject();

    // The payment pop-up floats from under the money panel upwards and fades.
    RectTransform* start = RectTransform::Create("MoneyPopupStart", canvas);
    // Start and end are bare markers with no image. They share anchor and x, so the path between
    // them is straight up, from 210 to 150 units below the top edge.
    start->Place({1, 1}, {-200, -210}, {10, 10});
    RectTransform* end = RectTransform::Create("MoneyPopupEnd", canvas);
    end->Place({1, 1}, {-200, -150}, {10, 10});
    RectTransform* popupRoot = RectTransform::Create("MoneyPopup", canvas);
    popupRoot->Place({1, 1}, {-200, -210}, {260, 70});
    auto* group = popupRoot->gameObject()->AddComponent<CanvasGroup>();
    // Invisible and out of the pointer's way from the start, so that the idle pop-up does not
    // cover what lies under it.
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    Text* popupText =
        Label(popupRoot->transform(), "Amount", "", 48, TextAnchor::MiddleCenter, kGold);
    popupText->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    popupText->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*popupText);
    auto* popup = popupRoot->gameObject()->AddComponent<MoneyPopup>();
    popup->startPositionTarget = start->transform();
    popup->endPositionTarget = end->transform();
    // The pop-up moves the very object its component sits on, with the amount label as a child
    // that travels along.
    popup->moveableObject = popupRoot->transform();
    popup->canvasGroup = group;
    popup->texts.push_back(popupText);
    hud.moneyPopup = popup;

    // The light colour at 80 % opacity keeps the hint quieter than the panels.
    Text* keys = Label(canvas, "PauseHint", "@HudPauseHint", 28, TextAnchor::LowerLeft,
                       Color(kLight.r, kLight.g, kLight.b, 0.8f));
    keys->rectTransform()->set_offsetMin({40, 24});
    hud.PauseHint = keys->gameObject();

    // The results screen puts its count in front of this label (the first is the count).
    round.TotalMoneyTexts.push_back(money.label);
}

// The menu holds two layers: the panel with its buttons and, over it, the question asked before
// quitting. The round receives the menu's root, and PauseMenu receives the buttons and the
// question.
void BuildPauseMenu(Transform* canvas, GamePlayManager& round, PauseMenu& pause) {
    RectTransform* menu = Dimmer(canvas, "PauseMenu");
    RectTransform* panel = SlicedPanel(menu->transform(), "PausePanel", "ui_panel");
    panel->Place({0.5f, 0.5f}, {0, 0}, {640, 580});
    Text* title =
        Label(panel->transform(), "Title", "@PauseTitle", 96, TextAnchor::UpperCenter, kInk);
    title->rectTransform()->set_offsetMax({-40, -48});
    title->rectTransform()->set_offsetMin({40, 0});
    title->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*title);
    // The buttons stack in the middle; "End the day" takes its place on an endless day only.
    RectTransform* buttons = RectTransform::Create("Buttons", panel);
    // Three buttons of 110 with two gaps of 24 need 378 units, which fits the height of 400. With
    // "End the day" missing, two buttons need 244 and stay centred.
    buttons->Place({0.5f, 0.5f}, {0, -40}, {420, 400});
    auto* stack = buttons->gameObject()->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 24;
    stack->childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion the buttons keep their own size instead of being stretched to fill
    // the stack.
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    // The position is {0, 0} for all three because the layout group arranges them; the order of
    // creation sets the order from top to bottom.
    pause.ResumeButton =
        MenuButton(buttons->transform(), "ResumeButton", "@PauseResume", {0, 0}, {420, 110});
    pause.EndDayButton =
        MenuButton(buttons->transform(), "EndDayButton", "@PauseEndDay", {0, 0}, {420, 110});
    pause.QuitButton =
        MenuButton(buttons->transform(), "QuitButton", "@PauseQuit", {0, 0}, {420, 110});

    // A child of the menu, so closing the menu takes the question away with it. Its own dim layer
    // lies over the pause panel.
    RectTransform* confirm = Dimmer(menu->transform(), "QuitQuestion");
    RectTransform* box = SlicedPanel(confirm->transform(), "QuestionPanel", "ui_panel_dark");
    box->Place({0.5f, 0.5f}, {0, 0}, {820, 440});
    Text* ask = Label(box->transform(), "Question", "@PauseQuitQuestion", 56,
                      TextAnchor::UpperCenter, kLight);
    ask->fontStyle = Text::FontStyle::Bold;
    ask->rectTransform()->set_offsetMax({0, -60});
    Text* note =
        Label(box->transform(), "Note", "@PauseQuitNote", 36, TextAnchor::MiddleCenter, kLight);
    note->rectTransform()->set_offsetMin({0, 40});
    // The two answers are 360 units apart and 320 wide, which leaves a gap of 40.
    pause.ConfirmQuitButton =
        MenuButton(box->transform(), "ConfirmQuitButton", "@PauseQuit", {-180, -120}, {320, 100});
    pause.ConfirmBackButton =
        MenuButton(box->transform(), "ConfirmBackButton", "@PauseStay", {180, -120}, {320, 100});
    pause.ConfirmPanel = confirm->gameObject();
    // Switched off separately from the menu, so opening the menu does not bring up the question
    // too.
    confirm->gameObject()->SetActive(false);

    menu->gameObject()->SetActive(false);
    round.Menu = menu->gameObject();
}

// One results row: caption on the left, the counted number on the right.
Text* ResultRow(Transform* panel, const std::string& name, const std::string& icon,
                const std::string& caption, float y) {
    // Caption and number both fill the row and differ only in alignment. The number label is
    // returned because the round's lists need it.
    RectTransform* row = RectTransform::Create(name, panel);
    row->Place({0.5f, 0.5f}, {0, y}, {800, 90});
    Icon(row->transform(), icon, {0, 0.5f}, {40, 0}, 4.0f);
    Text* c = Label(row->transform(), "Caption", caption, 42, TextAnchor::MiddleLeft, kInk);
    c->rectTransform()->set_offsetMin({100, 0});
    Text* n = Label(row->transform(), "Number", "0", 48, TextAnchor::MiddleRight, kInk);
    n->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*n);
    return n;
}

// Builds the end-of-day screen and shares it out: the round gets the labels it counts up and the
// mood bar, ResultsScreen gets the goal text and both buttons.
void BuildResults(Transform* canvas, GamePlayManager& round, StoryManager& story,
                  ResultsScreen& results) {
    RectTransform* screen = SlicedPanel(canvas, "ResultsScreen", "ui_panel");
    screen->Place({0.5f, 0.5f}, {0, 0}, {1040, 900});
    Text* title =
        Label(screen->transform(), "Title", "@ResultsTitle", 96, TextAnchor::UpperCenter, kInk);
    title->rectTransform()->set_offsetMax({-40, -48});
    title->rectTransform()->set_offsetMin({40, 0});
    title->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*title);

    // Rows are 90 high and 100 apart, at 230, 130, 30 and, for the mood, -70, so 10 units lie
    // between neighbours.
    Text* served =
        ResultRow(screen->transform(), "Customers", "icon_customer", "@ResultsCustomers", 230);
    Text* earned = ResultRow(screen->transform(), "Money", "icon_coin", "@ResultsMoney", 130);
    Text* total = ResultRow(screen->transform(), "Total", "icon_shop", "@ResultsTotal", 30);

    RectTransform* moodRow = RectTransform::Create("Mood", screen);
    // Laid out by hand like the rows above, since ResultRow ends in a number and this row ends in
    // a bar.
    moodRow->Place({0.5f, 0.5f}, {0, -70}, {800, 90});
    Icon(moodRow->transform(), "icon_mood", {0, 0.5f}, {40, 0}, 4.0f);
    Label(moodRow->transform(), "Caption", "@ResultsMood", 42, TextAnchor::MiddleLeft, kInk)
        ->rectTransform()
        ->set_offsetMin({100, 0});
    Slider* mood = Bar(moodRow->transform(), "MoodSlider", {1, 0.5f}, {-135, 0}, {270, 40});

    Text* goal = Label(screen->transform(), "GoalText", "", 44, TextAnchor::MiddleCenter, kInk);
    goal->fontStyle = Text::FontStyle::Bold;
    // Place replaces the stretched rect that Label gave it, leaving a strip 900 by 80 under the
    // rows.
    goal->rectTransform()->Place({0.5f, 0.5f}, {0, -180}, {900, 80});

    Button* retry =
        MenuButton(screen->transform(), "RetryButton", "@ResultsRetry", {-210, -330}, {360, 110});
    Button* ok = MenuButton(screen->transform(), "OkButton", "@ResultsOk", {210, -330}, {360, 110});
    // Both buttons start locked, and nothing in this builder unlocks them.
    retry->set_interactable(false);
    ok->set_interactable(false);

    round.ResultsScreen = screen->gameObject();
    // Inserted at the front because the first label in each of these lists is the results count.
    // For the total this gives the results label first and the HUD's money label second, whichever
    // of the two builders runs first.
    round.CustomerCountTexts.insert(round.CustomerCountTexts.begin(), served);
    round.MoneyTexts.insert(round.MoneyTexts.begin(), earned);
    round.TotalMoneyTexts.insert(round.TotalMoneyTexts.begin(), total);
    round.MoodSlider = mood;
    round.OkButton = ok;
    results.GoalText = goal;
    // The same button goes to the round and to the results screen, so both act on one object.
    results.OkButton = ok;
    results.RetryButton = retry;
    results.StoryMan = &story;
    screen->gameObject()->SetActive(false);
}

// Creates all entries up front, hidden, and hands them to the manager by number. The manager also
// gets the panel to show, the button that confirms it and the animations to use.
void BuildTutorialPanel(Transform* canvas, TutorialManager& tutorials,
                        UIAnimationManager& animations) {
    RectTransform* root = Dimmer(canvas, "TutorialPanel");
    RectTransform* board = SlicedPanel(root->transform(), "Board", "ui_panel_dark");
    board->Place({0.5f, 0.5f}, {0, 0}, {1240, 740});
    Text* heading = Label(board->transform(), "Heading", "@TutorialHeading", 48,
                          TextAnchor::UpperCenter, kLight);
    heading->rectTransform()->set_offsetMax({0, -56});
    heading->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*heading);
    // Seven icons are shared out by i % 7, so entry 8 takes the clock and entry 17 the coin.
    const char* icons[] = {"icon_flask", "icon_clock", "icon_customer", "icon_coin",
                           "icon_star",  "icon_heart", "icon_shop"};
    for (int i = 0; i < kTutorialEntries; ++i) {
        RectTransform* entry = RectTransform::Create("Entry" + std::to_string(i), board);
        // The entries the panel opens for take the middle; the others are notes below them.
        const bool main = i == 8 || i == 9 || (i >= 13 && i <= 15) || i == 17;
        // Main entries at 90 and notes at -80 are 170 apart and 160 high, so one of each fits with
        // 10 units between. Two of the same kind would lie on top of each other.
        entry->Place({0.5f, 0.5f}, {0, main ? 90.0f : -80.0f}, {1040, 160});
        Icon(entry->transform(), icons[i % 7], {0, 0.5f}, {40, 0}, 4.0f);
        Text* t = Label(entry->transform(), "Text", "@TutorialEntry" + std::to_string(i),
                        main ? 42 : 34, TextAnchor::MiddleLeft, kLight);
        t->rectTransform()->set_offsetMin({110, 0});
        entry->gameObject()->SetActive(false);
        // Appended in loop order, so entry i ends up at position i as long as the list was empty
        // before.
        tutorials.ContentEntries.push_back(entry->gameObject());
    }
    // Not called "OkButton": that name is the results screen's, which the round manager selects.
    Button* ok =
        MenuButton(board->transform(), "TutorialOkButton", "@TutorialOk", {0, -270}, {360, 110});
    tutorials.AniMan = &animations;
    tutorials.TutorialPanel = root->gameObject();
    tutorials.OkButton = ok;
    root->gameObject()->SetActive(false);
}

}  // namespace

void BuildShopInterface(GamePlayManager& round, StoryManager& story, TutorialManager& tutorials,
                        UIAnimationManager& animations) {
    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject()->AddComponent<Canvas>();
    Transform* canvas = canvasRect->transform();
    // An event system that already exists is used again, and one is created only when there is
    // none. The focus frame is set in both cases.
    EventSystem* events = EventSystem::current();
    if (!events) events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Keyboard and pad players see the selected button by the sheet's selection frame.
    events->focusFrame.sprite = UiAtlas()->GetSprite("ui_selection_frame");
    events->focusFrame.pixelScale = 3.0f;

    // The three controllers share one object outside the canvas, so hiding a panel does not switch
    // off the component that controls it.
    GameObject* controls = GameObject::Create("ShopInterface");
    auto* hud = controls->AddComponent<ShopHud>();
    auto* pause = controls->AddComponent<PauseMenu>();
    auto* results = controls->AddComponent<ResultsScreen>();
    hud->gameplayman = &round;
    pause->gameplayman = &round;
    results->gameplayman = &round;
    // Round and story point at each other, and both links are set before any panel is built.
    story.gameplayman = &round;
    round.StoryMan = &story;

    // The builders run in the order HUD, results, pause menu, tutorial, which is also the order of
    // their objects under the canvas.
    BuildHud(canvas, round, story, *hud);
    // A television's safe area on the PlayStation: the corner panels come in by 5 % a side.
    auto* safeArea = controls->AddComponent<UICustomOffset>();
    // The panels are listed by object name, so each string has to match the name given in BuildHud
    // and the parent has to stay "Canvas". A renamed panel needs its entry here changed as well.
    safeArea->UIParentName = "Canvas";
    // 96 and 54 are 5 % of 1920 and 1080.
    safeArea->horizontalOffset = 96;
    safeArea->verticalOffset = 54;
    safeArea->UpperLeftElements = {"TimePanel", "MapClock", "CustomerCountPanel"};
    // The pop-up and both of its markers are listed with the money panel, so they shift together
    // and the path keeps its place below the panel.
    safeArea->UpperRightElements = {"MoneyPanel", "MoneyPopupStart", "MoneyPopupEnd", "MoneyPopup"};
    safeArea->UpperCenterElements = {"StoryProgressElement"};
    safeArea->LowerLeftElements = {"PauseHint"};
    BuildResults(canvas, round, story, *results);
    BuildPauseMenu(canvas, round, *pause);
    BuildTutorialPanel(canvas, tutorials, animations);
}
