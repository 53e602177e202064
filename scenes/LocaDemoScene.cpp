/*
 * Builds a stage of labels, buttons and panels, most of them written as aliases, for trying out
 * language changes and tooltips. The small helpers create one widget each and return it, so that
 * the builder can adjust it afterwards. At run time a driver component listens for the L key,
 * switches the LocaManager to the next language file, stores the index and rewrites the language's
 * name. The save record has to exist before a number is stored in it, so the builder sees to that
 * first.
 */
#include "scenes/LocaDemoScene.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaLanguages.h"
#include "game/menus/LocaManager.h"
#include "game/menus/TooltipManager.h"
#include "game/menus/TooltipTrigger.h"

using namespace engine;

namespace {

constexpr const char* kUiAtlas = "sprites/ui.atlas";
const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
const Color kLight{0.96f, 0.92f, 0.82f, 1.0f};
const Color kPanel{0.27f, 0.21f, 0.31f, 1.0f};
const Color kBoard{0.93f, 0.86f, 0.70f, 1.0f};

// Fills the whole parent, so the alignment alone decides where the text sits until a caller moves
// the edges. The text is no raycast target, which leaves the pointer to the button or row behind
// it.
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

// The anchor doubles as the pivot, so the offset runs between matching points: {0, 1} with {80,
// -170} puts the menu's top left corner 80 units right of and 170 below the canvas's top left
// corner.
RectTransform* Panel(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at,
                     Vector2 size, Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, at, size, anchor);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    // Panels let the pointer through at first; the callers that hang a tooltip or a drop-down on
    // one switch this back on.
    image->raycastTarget = false;
    return rt;
}

// For Kind::Alias the callers give the text's alias and leave the index at 0; for Kind::Hard the
// alias is empty and the index is the lobby row's.
TooltipTrigger* Tooltip(GameObject* on, TooltipTrigger::Kind kind, const std::string& alias,
                        int index = 0) {
    auto* trigger = on->AddComponent<TooltipTrigger>();
    trigger->kind = kind;
    trigger->Alias = alias;
    trigger->Index = index;
    return trigger;
}

// Places the button by its top centre from the parent's top centre, so positions further down have
// a more negative y.
Button* MenuButton(Transform* parent, const std::string& name, const std::string& alias, Vector2 at,
                   Vector2 size) {
    auto atlas = SpriteAtlas::Load(kUiAtlas);
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place({0.5f, 1.0f}, at, size, {0.5f, 1.0f});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = atlas->GetSprite("ui_button_normal");
    auto* button = rt->gameObject()->AddComponent<Button>();
    // The sprite swap works on this graphic, so it must be the image that carries the normal
    // sprite.
    button->targetGraphic = image;
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.highlightedSprite = atlas->GetSprite("ui_button_highlighted");
    button->spriteState.pressedSprite = atlas->GetSprite("ui_button_pressed");
    button->spriteState.selectedSprite = atlas->GetSprite("ui_button_selected");
    Text* label = Label(rt->transform(), "Label", alias, 32, TextAnchor::MiddleCenter, kInk);
    // A long translation may shrink to 18 to stay inside the button; a short one keeps 32.
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 18;
    label->resizeTextMaxSize = 32;
    label->rectTransform()->Stretch(12);
    return button;
}

// The keys: L goes to the next language and stores it, as the settings' language control does
// (without saving: the demo's record stays in memory).
class LocaDemoDriver : public Behaviour {
public:
    Ref<LocaManager> loca;
    Ref<Text> languageName;

    void Start() override { ShowLanguage(); }
    void Update() override {
        if (!loca || !Input::GetKeyDown(KeyCode::L)) return;
        const int count = static_cast<int>(loca->TargetFiles.size());
        // Wraps past the last file: with five files, index 4 gives 5 % 5 = 0. The same index picks
        // from NativeNames, so both lists must keep the same order.
        const int next = (loca->CurrentLanguageIndex() + 1) % count;
        loca->ChangeLanguageWithFile(loca->TargetFiles[next]);
        SaveFileManager::SetIntAtIndex(next, SAVECONSTS::SETTINGS_LANGUAGE);
        // Has to follow the change, because it asks the manager for the current index.
        ShowLanguage();
    }

private:
    // Leaves the label as it is when there is no manager, no label or no current language (a
    // negative index). The name is no alias, so it must be written again after each change.
    void ShowLanguage() {
        const int index = loca ? loca->CurrentLanguageIndex() : -1;
        if (!languageName || index < 0) return;
        languageName->text = LocaLanguages::NativeNames()[index];
    }
};

}  // namespace

void BuildLocaDemoScene(Scene&) {
    // A record that is already in memory is kept; loading happens just when there is none, so the
    // two writes below have an array to go to.
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    // Slots 3 and 7 belong to the numbers that the second and third lobby rows use for skin and
    // skill tooltip.
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::SHOP_SKILL_3);
    SaveFileManager::SetIntAtIndex(5, SAVECONSTS::SHOP_SKILL_7);

    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject()->AddComponent<Canvas>();
    Transform* canvas = canvasRect->transform();
    auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    RectTransform* back = RectTransform::Create("Background", canvas);
    back->Stretch();
    auto* backImage = back->gameObject()->AddComponent<Image>();
    backImage->color = Color(0.16f, 0.13f, 0.2f, 1.0f);
    backImage->raycastTarget = false;

    Text* title = Label(canvas, "Title", "@LocaDemoTitle", 64, TextAnchor::UpperCenter, kLight);
    title->fontStyle = Text::FontStyle::Bold;
    // The label fills the canvas, so moving its top edge down by 40 is what sets the title's
    // distance from the top.
    title->rectTransform()->set_offsetMax({0, -40});
    Text* help = Label(canvas, "Help", "@LocaDemoHelp", 30, TextAnchor::LowerCenter, kLight);
    help->rectTransform()->set_offsetMin({80, 40});
    help->rectTransform()->set_offsetMax({-80, 0});

    // The menu, left.
    RectTransform* menu = Panel(canvas, "Menu", {0, 1}, {80, -170}, {520, 760}, kPanel);
    struct Entry {
        const char* alias;
        const char* tooltip;
    };
    const std::vector<Entry> entries = {{"@TitleStart", "@TooltipGameMode"},
                                        {"@LobbyShop", "@TooltipShopLevel"},
                                        {"@TitleGiftCode", "@TooltipGiftCode"},
                                        {"@SettingsFullscreen", "@TooltipFullscreen"},
                                        {"@SettingsLanguage", "@TooltipLanguage"}};
    Button* first = nullptr;
    for (size_t i = 0; i < entries.size(); ++i) {
        // A step of 108 for buttons 95 tall leaves gaps of 13. The fifth starts at -472 and ends
        // at -567, 23 units above the game mode box, whose top is 590 below the panel's top.
        Button* b = MenuButton(menu->transform(), std::string("Button") + std::to_string(i),
                               entries[i].alias, {0, -40.0f - 108.0f * i}, {400, 95});
        Tooltip(b->gameObject(), TooltipTrigger::Kind::Alias, entries[i].tooltip);
        if (!first) first = b;
    }
    Text* languageName =
        Label(menu->transform(), "LanguageName", "", 34, TextAnchor::LowerCenter, kLight);
    // This text is a language's own name, written by the driver, so the tag sets it apart from the
    // labels that hold aliases.
    languageName->gameObject()->tag = "IgnoreLoca";
    languageName->font = Font::Load(LocaLanguages::kBackupFont);  // draws every language's name
    languageName->rectTransform()->set_offsetMin({0, 25});

    // The game mode, a drop-down of aliases.
    RectTransform* modeBox =
        Panel(menu->transform(), "GameMode", {0.5f, 0}, {0, 100}, {400, 70}, kBoard);
    // Panel switched this off; the box is the drop-down's target graphic and carries a tooltip, so
    // it has to receive the pointer.
    modeBox->gameObject()->GetComponent<Image>()->raycastTarget = true;
    Text* caption = Label(modeBox->transform(), "Caption", "", 30, TextAnchor::MiddleCenter, kInk);
    auto* mode = modeBox->gameObject()->AddComponent<Dropdown>();
    mode->targetGraphic = modeBox->gameObject()->GetComponent<Image>();
    mode->captionText = caption;
    mode->AddOptions({"@ModeStory", "@ModeCoop", "@ModeVersus", "@ModeEndless"});
    Tooltip(modeBox->gameObject(), TooltipTrigger::Kind::Alias, "@TooltipGameMode");

    // The lobby's characters, middle: names, and their skills in the tooltips' player slots.
    RectTransform* lobby = Panel(canvas, "Lobby", {0.5f, 1}, {-30, -170}, {560, 760}, kPanel);
    Label(lobby->transform(), "Heading", "@LobbyTitle", 40, TextAnchor::UpperCenter, kLight)
        ->rectTransform()
        ->set_offsetMax({0, -30});
    // One skin number per player. HardToolTips below lists the skills in the same order (1, 3, 7,
    // 0), so a change here needs the same change there.
    const int skins[4] = {1, 3, 7, 0};
    for (int p = 0; p < 4; ++p) {
        // Rows 130 tall at a step of 160 leave gaps of 30; the fourth starts at -590 and ends at
        // -720, inside the panel's 760.
        RectTransform* row = Panel(lobby->transform(), "Player" + std::to_string(p + 1), {0.5f, 1},
                                   {0, -110.0f - 160.0f * p}, {500, 130}, kBoard);
        row->gameObject()->GetComponent<Image>()->raycastTarget = true;
        Text* who = Label(row->transform(), "Player", "@LobbyPlayer" + std::to_string(p + 1), 28,
                          TextAnchor::UpperLeft, kInk);
        // Both labels of a row cover the same inset rectangle; opposite corners (upper left and
        // lower right) keep them apart.
        who->rectTransform()->Stretch(14);
        Text* name = Label(row->transform(), "Skin", "@SkinName" + std::to_string(skins[p]), 44,
                           TextAnchor::LowerRight, kInk);
        name->fontStyle = Text::FontStyle::Bold;
        name->rectTransform()->Stretch(14);
        Tooltip(row->gameObject(), TooltipTrigger::Kind::Hard, "", p);
    }

    // The end of a day, right.
    RectTransform* results = Panel(canvas, "Results", {1, 1}, {-80, -170}, {600, 760}, kBoard);
    Text* done =
        Label(results->transform(), "Title", "@ResultsTitle", 52, TextAnchor::UpperCenter, kInk);
    done->fontStyle = Text::FontStyle::Bold;
    done->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    done->resizeTextForBestFit = true;
    done->resizeTextMinSize = 30;
    done->resizeTextMaxSize = 52;
    done->rectTransform()->set_offsetMax({0, -30});
    const char* rows[] = {"@ResultsCustomers", "@ResultsMoney", "@ResultsTotal", "@ResultsMood"};
    for (int i = 0; i < 4; ++i) {
        RectTransform* line = RectTransform::Create("Row" + std::to_string(i), results);
        // The fourth row starts at -340 and ends at -400, which leaves 40 units before the goal
        // line at -440.
        line->Place({0.5f, 1}, {0, -130.0f - 70.0f * i}, {560, 60}, {0.5f, 1});
        Label(line->transform(), "Caption", rows[i], 32, TextAnchor::MiddleLeft, kInk);
    }
    Text* goal = Label(results->transform(), "Goal", "@GoalReached", 36, TextAnchor::UpperCenter,
                       Color(0.1f, 0.45f, 0.15f, 1.0f));
    goal->rectTransform()->set_offsetMax({0, -440});
    Text* welcome = Label(results->transform(), "Tutorial", "@TutorialEntry17", 28,
                          TextAnchor::UpperLeft, kInk);
    welcome->resizeTextForBestFit = true;
    welcome->resizeTextMinSize = 18;
    welcome->resizeTextMaxSize = 28;
    // The text's area runs from 510 to 620 below the panel's top (760 less 140), so it stops 30
    // units above the OK button at 650.
    welcome->rectTransform()->set_offsetMin({40, 140});
    welcome->rectTransform()->set_offsetMax({-40, -510});
    Button* ok = MenuButton(results->transform(), "OkButton", "@ResultsOk", {0, -650}, {300, 90});
    Tooltip(ok->gameObject(), TooltipTrigger::Kind::Alias, "@TooltipShopLevel");

    // The tooltip box, over everything.
    RectTransform* box = RectTransform::Create("ToolTip", canvas);
    // The pivot is the box's top left corner, so a position given to the box is that corner's and
    // a larger size extends it to the right and down.
    box->Place({0.5f, 0.5f}, {0, 0}, {300, 80}, {0, 1});
    box->gameObject()->AddComponent<Image>()->color = Color(0.08f, 0.06f, 0.1f, 0.94f);
    Text* tipText = Label(box->transform(), "Text", "", 28, TextAnchor::UpperLeft, kLight);
    tipText->gameObject()->tag = "IgnoreLoca";  // the manager writes it and picks its font
    auto* tips = GameObject::Create("TooltipManager")->AddComponent<TooltipManager>();
    tips->ToolTipObject = box->gameObject();
    tips->ToolTipText = tipText;
    // Entry p belongs to lobby row p, whose trigger carries p as its index.
    tips->HardToolTips = {"@SkillToolTip1", "@SkillToolTip3", "@SkillToolTip7", "@SkillToolTip0"};
    // The aliases count from 1 but the list from 0, so entry 0 holds "@SkillVarToolTip1".
    for (int skill = 1; skill <= 10; ++skill) {
        tips->SkillVarToolTips.push_back("@SkillVarToolTip" + std::to_string(skill));
    }
    box->gameObject()->SetActive(false);

    LocaManager* loca = CreateLocaManager();
    auto* driver = GameObject::Create("LocaDemoDriver")->AddComponent<LocaDemoDriver>();
    // ShowLanguage does nothing until both references are set, so they are filled in as soon as
    // the driver exists.
    driver->loca = loca;
    driver->languageName = languageName;
    // The entries list is not empty, so the loop has set this to the topmost menu button.
    events->firstSelectedGameObject = first->gameObject();
}
