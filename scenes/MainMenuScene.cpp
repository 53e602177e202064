/*
 * Builds the main menu: services and managers first, then the lobby's floor and characters, then
 * one canvas with the title, shop, lobby, settings, end-of-game, developer and tooltip parts. The
 * builders share a small struct of pointers; each makes its widgets, binds the clicks to
 * MenuManager calls and stores the widgets in fields of the managers. Player widgets go into lists
 * by player number, so gaps are filled with null. The order matters: the managers must know each
 * other before the cards are built, and the console lobby reads what the title and shop steps
 * stored.
 */
#include "scenes/MainMenuScene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ContrastEnhance.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameSettings.h"
#include "game/input/GamepadMenuManager.h"
#include "game/input/PS4LobbyManager.h"
#include "game/input/PS4LobbyMenuLink.h"
#include "game/input/PS4LobbyNavigationLink.h"
#include "game/menus/LocaLanguages.h"
#include "game/menus/LocaManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PlayerManager.h"
#include "game/menus/TooltipManager.h"
#include "game/menus/TooltipTrigger.h"
#include "game/platform/PCOnlyItem.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/presentation/UIObjectAnimator.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/ShopFloorTags.h"
#include "scenes/AudioSetup.h"
#include "scenes/ConsoleLobbyScene.h"
#include "scenes/DeveloperPanel.h"
#include "scenes/MainMenuShop.h"
#include "scenes/MainMenuWidgets.h"
#include "scenes/PersistentServices.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/ShopWidgets.h"

using namespace engine;
using namespace shopui;
using namespace menuui;

// Layout on the 1920 x 1080 reference canvas (a 1280 x 720 window shows two thirds; no label is
// under 28 units, about 19 pixels there):
// - title screen: the logo in the upper half, Start / Settings / Website / Quit below it;
// - lobby: a top row (Back, game mode, Open the shop, Settings), money and shop level under it
//   at the sides, the lobby floor with the walking characters across the middle, and four player
//   cards along the bottom (Join, or controls, device, character and Leave);
// - settings: one panel over everything, graphics switches on the left, resolution, volumes and
//   language on the right, "Delete progress" (asks first) and Back at the bottom;
// - end of game: a panel with the story's end and one button back to the lobby.
// Fixed labels carry their alias ("@LobbyStart"): the scene's LocaManager translates them at the
// start and again whenever the language changes. Labels the menu fills (presets, skins, money)
// are written by MenuManager through MenuText.
// The lobby floor is 16 x 3 world units at z -0.3 to 2.7, which the camera (orthographic, 5.4)
// shows between the top row and the cards.

namespace {

// Where the menu's website button leads.
constexpr const char* kWebsite = "https://tarnwick.games/fizzmarket";
// The cards' centres are 460 apart, so a width of 440 leaves gaps of 20. The outer cards end at
// 690 + 220 = 910, 50 units inside the canvas's edge at 960.
constexpr float kCardWidth = 440.0f;
constexpr float kCardHeight = 470.0f;
// Centres measured from the middle of the canvas. The characters use the same numbers divided by
// 100, so moving a card moves its character too.
const float kCardX[4] = {-690, -230, 230, 690};
const Color kDimBack{0.0f, 0.0f, 0.0f, 0.6f};

using menuui::ArrowButton;
using menuui::SettingDropdown;
using menuui::SettingSlider;
using menuui::SettingToggle;
using shopui::Icon;
using shopui::Label;
using shopui::MenuButton;
using shopui::SlicedPanel;

// The builders below hand rectangles around; the widget helpers take their transforms.
Text* Label(RectTransform* p, const std::string& name, const std::string& text, int size,
            TextAnchor align, Color color) {
    // The using-declarations above are needed beside these overloads: the names declared here
    // would otherwise hide the widget helpers inside this namespace, and a call with a Transform*,
    // such as SlicedPanel(lobby, ...) in BuildPlayerCard, would find no match.
    return shopui::Label(p->transform(), name, text, size, align, color);
}
RectTransform* SlicedPanel(RectTransform* p, const std::string& name, const std::string& sprite,
                           float pixelScale) {
    return shopui::SlicedPanel(p->transform(), name, sprite, pixelScale);
}
Image* Icon(RectTransform* p, const std::string& sprite, Vector2 anchor, Vector2 at, float scale) {
    return shopui::Icon(p->transform(), sprite, anchor, at, scale);
}
Button* MenuButton(RectTransform* p, const std::string& name, const std::string& caption,
                   Vector2 at, Vector2 size) {
    return shopui::MenuButton(p->transform(), name, caption, at, size);
}
Toggle* SettingToggle(RectTransform* p, const std::string& name, const std::string& label,
                      Vector2 at, Vector2 size) {
    return menuui::SettingToggle(p->transform(), name, label, at, size);
}
Slider* SettingSlider(RectTransform* p, const std::string& name, const std::string& label,
                      Vector2 at, Vector2 size) {
    return menuui::SettingSlider(p->transform(), name, label, at, size);
}
Dropdown* SettingDropdown(RectTransform* p, const std::string& name, const std::string& label,
                          Vector2 at, Vector2 size, const std::vector<std::string>& options) {
    return menuui::SettingDropdown(p->transform(), name, label, at, size, options);
}
Button* ArrowButton(RectTransform* p, const std::string& name, bool right, Vector2 at) {
    return menuui::ArrowButton(p->transform(), name, right, at);
}

// Makes a placed box and puts the text under it, so the returned Text is not the object that holds
// the position: to hide or move a caption, take the text's parent. Overflow lets a long
// translation run past the box instead of breaking into lines.
Text* Caption(Transform* parent, const std::string& name, const std::string& alias, int size,
              Vector2 anchor, Vector2 at, Vector2 box, TextAnchor align = TextAnchor::MiddleCenter,
              Color color = kLight) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, at, box);
    Text* t = Label(rt->transform(), "Text", alias, size, align, color);
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    return t;
}

Text* Caption(RectTransform* parent, const std::string& name, const std::string& alias, int size,
              Vector2 anchor, Vector2 at, Vector2 box, TextAnchor align = TextAnchor::MiddleCenter,
              Color color = kLight) {
    return Caption(parent->transform(), name, alias, size, anchor, at, box, align, color);
}

// Returns the same button, so that making it, binding it and storing it in a manager's field can
// be one expression. The button must not be null.
Button* Bind(Button* b, std::function<void()> fn) {
    b->onClick.AddListener(std::move(fn));
    return b;
}

// A layer as large as its parent. The screens overlap, which is why the builders hide all but the
// title when they are done.
RectTransform* Screen(Transform* canvas, const std::string& name) {
    RectTransform* rt = RectTransform::Create(name, canvas);
    rt->Stretch();
    return rt;
}

// Lays 16 columns of tiles with a piece of back wall behind each, then four colliders without
// sprites round the edge. Everything hangs under the given root, so it moves and hides with it.
void BuildLobbyFloor(GameObject* root) {
    auto floor = SpriteAtlas::Load("sprites/floor.atlas");
    for (int x = -8; x < 8; ++x) {
        for (int z = 0; z < 3; ++z) {
            GameObject* tile = GameObject::Create("Floor", root->transform());
            // The half unit centres a tile in its column, so x from -8 to 7 covers -8 to 8. In
            // depth the centres 0.2, 1.2 and 2.2 cover -0.3 to 2.7.
            tile->transform()->set_localPosition({x + 0.5f, 0, z + 0.2f});
            auto* sr = tile->AddComponent<SpriteRenderer>();
            // Shifts the second wood by one column from row to row, so that it runs in diagonals:
            // in row 0 it falls on x = 0 and 3, in row 1 on x = 2 and 5.
            sr->sprite = floor->GetSprite((x + z) % 3 == 0 ? "floor_wood2" : "floor_wood1");
            sr->sortingOrder = 0;
        }
        GameObject* wall = GameObject::Create("Wall", root->transform());
        wall->transform()->set_localPosition({x + 0.5f, 0, 3.2f});
        auto* sr = wall->AddComponent<SpriteRenderer>();
        sr->sprite = floor->GetSprite(x % 4 == 0 ? "wall_window"
                                                 : (x % 4 == 2 ? "wall_face_shelf" : "wall_face"));
        sr->sortingOrder = 1;
    }
    // The walls that keep the characters on the floor.
    const struct {
        Vector3 at, size;
    } walls[] = {{{0, 0, 3.2f}, {18, 2, 1}},
                 {{0, 0, -0.8f}, {18, 2, 1}},
                 {{-8.5f, 0, 1.2f}, {1, 2, 5}},
                 {{8.5f, 0, 1.2f}, {1, 2, 5}}};
    // Each box is given by its centre and full size, so the inner faces lie on the floor's edges:
    // the back one at 3.2 - 0.5 = 2.7, the front one at -0.8 + 0.5 = -0.3, the sides at -8 and 8.
    // A change to the floor's size needs new numbers here.
    for (const auto& w : walls) {
        GameObject* go = GameObject::Create("LobbyWall", root->transform());
        go->tag = ShopFloorTags::Solid;
        go->transform()->set_localPosition(w.at);
        go->AddComponent<BoxCollider>()->size = w.size;
    }
}

// What the builders pass around. It lives on the stack of BuildMainMenuScene and is gone when a
// button is clicked, so listeners must capture the MenuManager pointer itself and never a
// reference to this struct.
struct Menu {
    MenuManager* menu;
    PlayerManager* roster;
    GamepadMenuManager* nav;
    Transform* canvas;
};

// Fills the title fields that the console lobby's wiring reads later, so it has to run before
// BuildMenuConsoleLobby.
void BuildTitle(Menu& m) {
    RectTransform* panel = Screen(m.canvas, "TitleScreenPanel");
    auto logo = SpriteAtlas::Load("sprites/logo.atlas");
    RectTransform* title = RectTransform::Create("Logo", panel);
    // A whole factor of 8 keeps the proportions of 123 to 32 and gives 984 x 256.
    title->Place({0.5f, 1}, {0, -300}, {123 * 8, 32 * 8});
    title->gameObject()->AddComponent<Image>()->sprite = logo->GetSprite("logo_title");
    auto* breathe = title->gameObject()->AddComponent<UIObjectAnimator>();  // a slow pulse
    breathe->DoScalePingPong = true;
    breathe->ScaleFactor = 0.03f;
    breathe->ScaleSpeed = 0.5f;
    MenuManager* menu = m.menu;
    // The four buttons are 110 tall and step down by 130, which leaves gaps of 20.
    m.menu->TitleStartButton =
        Bind(MenuButton(panel, "StartButton", "@TitleStart", {0, -20}, {520, 110}),
             [menu] { menu->OpenLobby(); });
    Bind(MenuButton(panel, "SettingsButton", "@TitleSettings", {0, -150}, {520, 110}),
         [menu] { menu->OpenSettings(); });
    m.menu->WebsiteAddress = kWebsite;
    // The address is read from the menu at the click, not copied into the listener, so a later
    // change of WebsiteAddress takes effect.
    m.menu->WebsiteButton =
        Bind(MenuButton(panel, "WebsiteButton", "@TitleWebsite", {0, -280}, {520, 110}),
             [menu] { menu->OpenWebsite(menu->WebsiteAddress); });
    m.menu->QuitButton = Bind(MenuButton(panel, "QuitButton", "@TitleQuit", {0, -410}, {520, 110}),
                              [menu] { menu->QuitGame(); });
    // Only a desktop program quits; consoles and phones leave through the system.
    m.menu->QuitButton->gameObject()->AddComponent<Tarnwick::Platform::PCOnlyItem>();
    m.menu->TitleScreenPanel = panel->gameObject();
    // The same button is also handed to the gamepad navigation as a start button.
    m.nav->StartButtons.push_back(m.menu->TitleStartButton);
}

// Builds the card of player i, counted from 0. Most of its widgets are appended to lists, so the
// cards must be built in the order 0 to 3 for the list positions to match the players.
void BuildPlayerCard(Menu& m, int i, Transform* lobby) {
    MenuManager* menu = m.menu;
    RectTransform* card =
        SlicedPanel(lobby, "PlayerCard" + std::to_string(i + 1), "ui_panel_dark", 3.0f);
    // Anchor and pivot are the bottom centre: the card stands 30 units above the canvas's lower
    // edge and reaches up to 500.
    card->Place({0.5f, 0}, {kCardX[i], 30}, {kCardWidth, kCardHeight}, {0.5f, 0});
    Text* head = Caption(card, "Header", "@LobbyPlayer" + std::to_string(i + 1), 40, {0.5f, 1},
                         {0, -44}, {kCardWidth, 60});
    head->color = PlayerColor(i);
    head->fontStyle = Text::FontStyle::Bold;
    shopui::PixelCaption(*head);

    Button* join = nullptr;
    // The first player can neither join nor leave, so card 0 gets no such button.
    if (i > 0) {
        join = Bind(MenuButton(card, "AddPlayerButton", "@LobbyJoin", {0, -20}, {300, 110}),
                    [menu, i] { menu->JoinPlayer(i); });
    }
    // The null for player 0 is appended as well; without it player 1's button would land at
    // position 0 and all later ones would be off by one.
    m.menu->AddPlayerButtons.push_back(join);
    m.roster->AddPlayerButtons.push_back(join);

    // Groups what belongs to a seated player, so that the roster can switch it as one object. The
    // header and the Join button are on the card itself and stay outside the group.
    RectTransform* joined = RectTransform::Create("Joined", card);
    joined->Stretch();
    m.roster->JoinedPanels.push_back(joined->gameObject());

    Caption(joined, "ControlsCaption", "@LobbyControls", 30, {0.5f, 0.5f}, {0, 132}, {400, 40});
    // The arrows pass a step of -1 or 1 with the player's number; which preset that leads to is
    // left to the menu.
    Bind(ArrowButton(joined, "PresetLeft", false, {-175, 78}),
         [menu, i] { menu->StepPreset(i, -1); });
    Bind(ArrowButton(joined, "PresetRight", true, {175, 78}),
         [menu, i] { menu->StepPreset(i, 1); });
    Text* preset = Caption(joined, "InputText", "", 28, {0.5f, 0.5f}, {0, 78}, {270, 60});
    m.menu->InputTexts.push_back(preset);
    Text* device = Caption(joined, "DeviceText", "", 28, {0.5f, 0.5f}, {0, 30}, {400, 40});
    device->color = Color(0.85f, 0.80f, 0.70f, 1);
    m.menu->DeviceTexts.push_back(device);

    Caption(joined, "CharacterCaption", "@LobbyCharacter", 30, {0.5f, 0.5f}, {0, -25}, {400, 40});
    // The skin's name in its own colour, on a light strip so that every colour reads.
    RectTransform* strip = SlicedPanel(joined, "SkinStrip", "ui_panel_inset", 3.0f);
    strip->Place({0.5f, 0.5f}, {0, -85}, {270, 72});
    Button* prev = Bind(ArrowButton(joined, "SkinLeft", false, {-175, -85}),
                        [menu, i] { menu->StepSkin(i, -1); });
    Button* next = Bind(ArrowButton(joined, "SkinRight", true, {175, -85}),
                        [menu, i] { menu->StepSkin(i, 1); });
    // One list of eight holds both arrows: the left one of player i at i, the right one at i + 4.
    // Player 2 has positions 2 and 6. The slots must exist already, which BuildLobby sees to.
    m.menu->SkinSelectionButtons[static_cast<size_t>(i)] = prev;
    m.menu->SkinSelectionButtons[static_cast<size_t>(i + 4)] = next;
    // The text sits 22 units right of the middle, which leaves the strip's left end free for the
    // skill icon at -100.
    Text* skin = Caption(joined, "SkinText", "", 32, {0.5f, 0.5f}, {22, -85}, {200, 60});
    skin->supportRichText = true;
    m.menu->SkinTexts.push_back(skin);
    Image* icon = Icon(joined, "icon_lock", {0.5f, 0.5f}, {-100, -85}, 3.0f);
    // The icon carries a tooltip trigger, so it has to be something the pointer can hit.
    icon->raycastTarget = true;
    auto* tip = icon->gameObject()->AddComponent<TooltipTrigger>();
    tip->kind = TooltipTrigger::Kind::Hard;
    tip->Index = i;
    // The card needs the menu's tooltip manager at this point, so that field has to be set before
    // the lobby is built.
    tip->manager = m.menu->tooltipmanager;
    m.menu->SkillIconImages.push_back(icon);

    Button* leave = nullptr;
    if (i > 0) {
        // A child of the joined group, unlike the Join button, so it disappears together with the
        // rest of the player's controls.
        leave = Bind(MenuButton(joined, "RemovePlayerButton", "@LobbyLeave", {0, -178}, {240, 80}),
                     [menu, i] { menu->LeavePlayer(i); });
    }
    // Null for player 0 here too, to keep positions and players in step.
    m.roster->RemovePlayerButtons.push_back(leave);
}

// Builds the desktop lobby and hides it at the end. It has to know whether there is a shop, so the
// shop panel is built before it.
void BuildLobby(Menu& m, bool haveShop) {
    MenuManager* menu = m.menu;
    RectTransform* lobby = Screen(m.canvas, "LobbyPanel");
    m.menu->LobbyPanel = lobby->gameObject();

    // Top row.
    m.menu->LobbyBackButton =
        Bind(MenuButton(lobby, "LobbyBackButton", "@MenuBack", {-780, 460}, {280, 100}),
             [menu] { menu->OpenTitleScreen(); });
    RectTransform* modeRow = RectTransform::Create("ModeRow", lobby);
    modeRow->Place({0.5f, 0.5f}, {-300, 460}, {560, 100});
    // Starts without options, unlike the drop-downs in the settings, which get their lists when
    // they are made.
    Dropdown* mode =
        SettingDropdown(modeRow, "GameModeDropdown", "@LobbyGameMode", {0, 0}, {560, 100}, {});
    mode->onValueChanged.AddListener([menu](int v) { menu->ChangeMode(v); });
    m.menu->GameModeDropdown = mode;
    Button* start =
        Bind(MenuButton(lobby, "StartGameButton", "@LobbyStart", {250, 460}, {460, 100}),
             [menu] { menu->StartDay(); });
    m.menu->StartGameButton = start;
    // The roster takes the game object rather than the button, the menu takes the button.
    m.roster->StartButton = start->gameObject();
    Button* shop = MenuButton(lobby, "ShopButton", "@LobbyShop", {610, 460}, {240, 100});
    Bind(shop, [menu] { menu->OpenShop(); });
    // The longer names of the shop wrap onto two lines of the button.
    if (Text* caption = shop->transform()->Find("Label")->gameObject()->GetComponent<Text>()) {
        caption->fontSize = 32;
        caption->resizeTextMaxSize = 32;  // two lines of the pixel font's smaller size
        caption->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    }
    // Without a shop panel the menu's ShopPanel field stays unset, so the button that would open
    // it is hidden rather than left to lead nowhere.
    shop->gameObject()->SetActive(haveShop);
    Bind(MenuButton(lobby, "LobbySettingsButton", "@TitleSettings", {840, 460}, {200, 100}),
         [menu] { menu->OpenSettings(); });

    // Money and shop level, the mode titles between them.
    RectTransform* gold = SlicedPanel(lobby, "MoneyPanel", "ui_panel_dark", 3.0f);
    gold->Place({0, 1}, {40, -150}, {340, 90}, {0, 1});
    Icon(gold, "icon_coin", {0, 0.5f}, {50, 0}, 3.5f);
    Text* money = Label(gold, "Money", "0", 48, TextAnchor::MiddleLeft, kGold);
    // Moves the text's left edge to 96, clear of the coin, whose anchor point is 50 units from the
    // panel's left edge.
    money->rectTransform()->set_offsetMin({96, 0});
    shopui::PixelCaption(*money);
    m.menu->MoneyTexts.push_back(money);
    RectTransform* level = SlicedPanel(lobby, "ShopLevelPanel", "ui_panel_dark", 3.0f);
    level->Place({1, 1}, {-40, -150}, {340, 90}, {1, 1});
    Icon(level, "icon_star", {0, 0.5f}, {50, 0}, 3.5f);
    Text* levelText = Label(level, "ShopLevel", "1", 48, TextAnchor::MiddleLeft, kLight);
    levelText->rectTransform()->set_offsetMin({96, 0});
    shopui::PixelCaption(*levelText);
    m.menu->SpecialMoneyTexts.push_back(levelText);
    RectTransform* strip = SlicedPanel(lobby, "TitleStrip", "ui_panel_dark", 3.0f);
    strip->Place({0.5f, 1}, {0, -186}, {720, 104});
    // Story days (and versus and endless) show the neutral pair, co-op days the co-op pair.
    const char* titles[4] = {"@LobbyTitle", "@LobbyChoose", "@ModeCoop", "@LobbyChoose"};
    for (int t = 0; t < 4; ++t) {
        // Even numbers are headings (size 36, bold, higher up) and odd ones the smaller line below
        // them, so 0 and 1 form one pair, 2 and 3 the other. Both pairs occupy the same place.
        Text* title = Caption(lobby, "StoryTitle" + std::to_string(t), titles[t], t % 2 ? 28 : 36,
                              {0.5f, 1}, {0, t % 2 ? -208.0f : -164.0f}, {700, 44});
        if (t % 2 == 0) title->fontStyle = Text::FontStyle::Bold;
        // Caption returns the inner text; the list takes its parent, the whole caption box, since
        // that is what gets switched on and off. Just the first pair starts visible.
        m.menu->StoryTitleTexts.push_back(title->transform()->parent()->gameObject());
        title->transform()->parent()->gameObject()->SetActive(t < 2);
    }

    // The cards write their arrows by position instead of appending, so all eight slots must be
    // there before the first card is built.
    m.menu->SkinSelectionButtons.assign(8, nullptr);
    for (int i = 0; i < 4; ++i) BuildPlayerCard(m, i, lobby->transform());
    lobby->gameObject()->SetActive(false);
}

// Builds the settings screen with its question box inside it, and hides both. Controls report
// changes to the menu through listeners and are also stored in its fields.
void BuildSettings(Menu& m) {
    MenuManager* menu = m.menu;
    RectTransform* screen = Screen(m.canvas, "SettingsPanel");
    screen->gameObject()->AddComponent<Image>()->color = kDimBack;
    RectTransform* panel = SlicedPanel(screen, "Panel", "ui_panel", 4.0f);
    panel->Place({0.5f, 0.5f}, {0, 0}, {1400, 900});
    Text* head = Caption(panel, "Title", "@SettingsTitle", 56, {0.5f, 1}, {0, -70}, {900, 80},
                         TextAnchor::MiddleCenter, kInk);
    head->fontStyle = Text::FontStyle::Bold;
    shopui::PixelCaption(*head);
    RectTransform* inner = SlicedPanel(panel, "Inner", "ui_panel_dark", 3.0f);
    inner->Place({0.5f, 0.5f}, {0, 10}, {1300, 620});

    Caption(inner, "GraphicsCaption", "@SettingsGraphics", 38, {0.5f, 1}, {-330, -50}, {560, 50},
            TextAnchor::MiddleLeft, kGold);
    // Ties a switch's name and label to the MenuManager field that receives it. The pointer to
    // member lets one loop fill five different fields.
    struct T {
        const char* name;
        const char* alias;
        Ref<Toggle> MenuManager::*field;
    };
    const T toggles[] = {
        {"Antialiasing", "@SettingsAntialiasing", &MenuManager::AntialiasingToggleButton},
        {"Bloom", "@SettingsBloom", &MenuManager::BloomToggleButton},
        {"Contrast", "@SettingsContrast", &MenuManager::ContrastToggleButton},
        {"Vignette", "@SettingsVignette", &MenuManager::VignetteToggleButton},
        {"Fullscreen", "@SettingsFullscreen", &MenuManager::FullscreenToggleButton},
    };
    // Centre of the first switch. Switches 84 tall at a step of 96 leave gaps of 12; the five sit
    // at 170, 74, -22, -118 and -214.
    float y = 170;
    for (const T& t : toggles) {
        Toggle* toggle =
            SettingToggle(inner, std::string(t.name) + "Toggle", t.alias, {-330, y}, {560, 84});
        // A string makes the comparison below go by content, not by pointer, and gives the
        // listener its own copy to keep after the loop ends.
        const std::string name = t.name;
        if (name == "Fullscreen") {
            toggle->onValueChanged.AddListener([menu](bool on) { menu->ChangeFullscreen(on); });
        } else {
            // These four hand over their name and not the new state, so the names in the table are
            // keys as well as parts of the object names. Fullscreen passes the state itself.
            toggle->onValueChanged.AddListener(
                [menu, name](bool) { menu->ToggleSettingsValue(name); });
        }
        (m.menu->*t.field) = toggle;
        y -= 96;
    }

    std::vector<std::string> sizes;
    // The texts come from GameSettings in its own order, so the chosen position can go to
    // ChangeResolution unchanged. The 7 must stay within what ResolutionSize accepts.
    for (int i = 0; i < 7; ++i) {
        auto s = GameSettings::ResolutionSize(i);
        sizes.push_back(std::to_string(s[0]) + " x " + std::to_string(s[1]));
    }
    Dropdown* resolution = SettingDropdown(inner, "ResolutionDropdown", "@SettingsResolution",
                                           {320, 200}, {580, 84}, sizes);
    resolution->onValueChanged.AddListener([menu](int v) { menu->ChangeResolution(v); });
    m.menu->ResolutionDropdown = resolution;
    Slider* effects =
        SettingSlider(inner, "SoundSlider", "@SettingsSoundEffects", {320, 70}, {580, 110});
    // The number says which volume has changed, 0 for effects and 1 for music. The new value is
    // not passed on; the menu holds both sliders.
    effects->onValueChanged.AddListener([menu](float) { menu->SetVolume(0); });
    m.menu->AudioSoundEffectsSlider = effects;
    Slider* music = SettingSlider(inner, "MusicSlider", "@SettingsMusic", {320, -60}, {580, 110});
    music->onValueChanged.AddListener([menu](float) { menu->SetVolume(1); });
    m.menu->AudioMusicSlider = music;
    Dropdown* language = SettingDropdown(inner, "LanguageDropdown", "@SettingsLanguage",
                                         {320, -180}, {580, 84}, LocaLanguages::NativeNames());
    // The position in NativeNames is the language's index, so the names must not be sorted or
    // filtered for display.
    language->onValueChanged.AddListener([menu](int v) { menu->SetLanguage(v); });
    m.menu->LanguageDropdown = language;

    // Deletes nothing by itself: it calls AskClearData, and just the Yes button of the box below
    // calls ConfirmClearData.
    Bind(MenuButton(panel, "ClearDataButton", "@SettingsClearData", {-250, -370}, {460, 100}),
         [menu] { menu->AskClearData(); });
    m.menu->SettingsBackButton =
        Bind(MenuButton(panel, "SettingsBackButton", "@MenuBack", {250, -370}, {360, 100}),
             [menu] { menu->CloseSettings(); });
    // Where the focus goes in the settings, and the same button as Back.
    m.menu->SettingsFocusButton = m.menu->SettingsBackButton;

    // Asked before anything is deleted.
    RectTransform* confirm = Screen(screen->transform(), "ConfirmClearPanel");
    // The question is a child of the settings screen, so it goes away with it, and its own dark
    // layer covers the settings underneath.
    confirm->gameObject()->AddComponent<Image>()->color = kDimBack;
    RectTransform* box = SlicedPanel(confirm, "Box", "ui_panel", 4.0f);
    box->Place({0.5f, 0.5f}, {0, 0}, {980, 460});
    Text* q =
        Label(box, "Question", "@SettingsClearDataQuestion", 38, TextAnchor::MiddleCenter, kInk);
    // The lower edge stays 150 units up to leave room for the two answer buttons.
    q->rectTransform()->set_offsetMin({60, 150});
    q->rectTransform()->set_offsetMax({-60, -40});
    Bind(MenuButton(box, "ConfirmYesButton", "@MenuYes", {-200, -140}, {300, 100}),
         [menu] { menu->ConfirmClearData(); });
    m.menu->ConfirmNoButton =
        Bind(MenuButton(box, "ConfirmNoButton", "@MenuNo", {200, -140}, {300, 100}),
             [menu] { menu->CancelClearData(); });
    // Hidden separately from its parent; otherwise the question would show as soon as the settings
    // are opened.
    confirm->gameObject()->SetActive(false);
    m.menu->ConfirmClearPanel = confirm->gameObject();
    m.menu->SettingsPanel = screen->gameObject();
    screen->gameObject()->SetActive(false);
}

void BuildEndGame(Menu& m) {
    MenuManager* menu = m.menu;
    RectTransform* screen = Screen(m.canvas, "EndGamePanel");
    screen->gameObject()->AddComponent<Image>()->color = kDimBack;
    RectTransform* box = SlicedPanel(screen, "Box", "ui_panel", 4.0f);
    box->Place({0.5f, 0.5f}, {0, 0}, {1100, 640});
    Icon(box, "icon_trophy", {0.5f, 1}, {0, -90}, 6.0f);
    shopui::PixelCaption(*Caption(box, "Title", "@EndGameTitle", 52, {0.5f, 1}, {0, -200},
                                  {1000, 70}, TextAnchor::MiddleCenter, kInk));
    Text* text = Label(box, "Text", "@EndGameText", 34, TextAnchor::MiddleCenter, kInk);
    // Leaves 150 units at the bottom for the button and 250 at the top for the trophy and the
    // title.
    text->rectTransform()->set_offsetMin({70, 150});
    text->rectTransform()->set_offsetMax({-70, -250});
    // Hides its own panel before it opens the lobby. The captured screen is the button's ancestor,
    // and both belong to the same scene.
    m.menu->EndGameButton = Bind(
        MenuButton(box, "EndGameButton", "@EndGameButton", {0, -230}, {440, 100}), [menu, screen] {
            screen->gameObject()->SetActive(false);
            menu->OpenLobby();
        });
    m.menu->EndGamePanel = screen->gameObject();
    screen->gameObject()->SetActive(false);
}

// Gives the box a layer of its own, outside the screens, so that hiding a screen does not touch
// it. The box starts hidden; its text and its object go to the tooltip manager.
void BuildTooltip(Menu& m, TooltipManager* tips) {
    RectTransform* layer = Screen(m.canvas, "TooltipLayer");
    RectTransform* box = SlicedPanel(layer, "ToolTip", "ui_tooltip", 3.0f);
    box->Place({0.5f, 0.5f}, {0, 0}, {400, 80});
    Text* text = Label(box, "Text", "", 30, TextAnchor::MiddleLeft, kLight);
    text->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    tips->ToolTipObject = box->gameObject();
    tips->ToolTipText = text;
    // The aliases count from 1, the list from 0: entry 6 holds "@SkillVarToolTip7".
    for (int i = 0; i < 10; ++i)
        tips->SkillVarToolTips.push_back("@SkillVarToolTip" + std::to_string(i + 1));
    box->gameObject()->SetActive(false);
}

// On consoles the console lobby stands in for the desktop one: the menu shows it instead.
void BuildMenuConsoleLobby(const Menu& m, GameSettings* settings, UIAnimationManager* animations,
                           bool haveShop) {
    // The link components sit on an object of their own, not under the console lobby, so they stay
    // active when that lobby is switched off below.
    GameObject* links = GameObject::Create("PS4LobbyLinks");
    auto* lobbyMenu = links->AddComponent<PS4LobbyMenuLink>();
    lobbyMenu->menu = m.menu;
    auto* lobbyNav = links->AddComponent<PS4LobbyNavigationLink>();
    lobbyNav->navigation = m.nav;
    ConsoleLobbyLinks wiring;
    wiring.menu = lobbyMenu;
    wiring.navigation = lobbyNav;
    wiring.settings = settings;
    wiring.animations = animations;
    // Reads fields that BuildTitle has filled, and below those of the shop step, so this must run
    // after both.
    wiring.titlePanel = m.menu->TitleScreenPanel.get();
    wiring.titleFocusButton = m.menu->TitleStartButton.get();
    // Without a shop the two fields keep whatever ConsoleLobbyLinks starts with.
    if (haveShop) {
        wiring.shopPanel = m.menu->ShopPanel.get();
        wiring.shopFocusButton = m.menu->ShopFocusButton.get();
    }
    PS4LobbyManager* lobby = BuildConsoleLobby(m.canvas, wiring);
    // Built complete but hidden, as the title comes first; the menu gets it beside the desktop
    // lobby, which is built too.
    lobby->gameObject()->SetActive(false);
    m.menu->LobbyPanelPS4 = lobby->gameObject();
}

}  // namespace

void BuildMainMenuScene(Scene&) {
    EnsurePersistentServices();
    LocaManager* loca = CreateLocaManager();
    CreateAudioManager(SceneMusic::Menu);
    auto* animations = GameObject::Create("UIAnimationManager")->AddComponent<UIAnimationManager>();

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->set_position({0, 10, 0});
    auto* camera = camGo->AddComponent<Camera>();
    camera->backgroundColor = Color(0.16f, 0.11f, 0.13f, 1.0f);
    // Half the height of the view: 10.8 world units match the canvas's 1080, so one world unit is
    // 100 canvas units. The characters' positions rely on this ratio.
    camera->orthographicSize = 5.4f;
    camGo->AddComponent<Antialiasing>();
    camGo->AddComponent<Bloom>();
    camGo->AddComponent<ContrastEnhance>();
    camGo->AddComponent<Vignette>();

    GameObject* managers = GameObject::Create("MenuManagers");
    auto* settings = managers->AddComponent<GameSettings>();
    auto* roster = managers->AddComponent<PlayerManager>();
    auto* nav = managers->AddComponent<GamepadMenuManager>();
    auto* menu = managers->AddComponent<MenuManager>();
    auto* tips = GameObject::Create("TooltipManager")->AddComponent<TooltipManager>();
    // The managers are connected before a single widget is built, because the builders reach
    // through them; the player cards, for instance, read menu->tooltipmanager.
    menu->playermanager = roster;
    menu->gamepadMenuManager = nav;
    menu->settings = settings;
    menu->locamanager = loca;
    menu->tooltipmanager = tips;
    menu->MainCam = camera;
    roster->menumanager = menu;
    nav->ToolTipMan = tips;

    // The skill icons: 0 for a skin not bought, then one per skin (skin 0 has no skill).
    auto ui = UiAtlas();
    menu->SkillIconSprites.push_back(ui->GetSprite("icon_lock"));
    menu->SkillIconSprites.push_back(ui->GetSprite("icon_cross"));
    // Skin k therefore has its icon at k + 1: skin 0 has the cross at 1, skin 7 has icon_skill7 at
    // 8. With the lock the list has 12 entries.
    for (int k = 1; k <= 10; ++k) {
        menu->SkillIconSprites.push_back(ui->GetSprite("icon_skill" + std::to_string(k)));
    }

    // The lobby's floor and characters.
    GameObject* lobbyWorld = GameObject::Create("PlayerCharacters");
    BuildLobbyFloor(lobbyWorld);
    ScenePlayers players = AddPlayers();
    for (int i = 0; i < 4; ++i) {
        PlayerController* pc = players.players[static_cast<size_t>(i)].get();
        // The characters become children of the lobby's root, so hiding that object hides them
        // with the floor.
        pc->transform()->SetParent(lobbyWorld->transform(), false);
        // Puts each character in line with its card: a card centre of -690 becomes x = -6.9. The
        // depth 1.1 is near the middle of the floor.
        pc->transform()->set_position({kCardX[i] / 100.0f, 0, 1.1f});
        roster->PlayerControllers.push_back(pc);
    }
    // The frames as the player prefab names them: stand, idle and two walking frames.
    auto characters = SpriteAtlas::Load("sprites/characters.atlas");
    // Skins are appended in order, so a skin's number is its position in the roster's list.
    for (int k = 0; k < GameSettings::Skins; ++k) {
        PlayerSkin skin;
        for (const char* frame : {"stand", "idle", "walk1", "walk2"}) {
            const std::string base = "player_skin" + std::to_string(k) + "_" + frame;
            // Body and clothing are appended in pairs, so the same position in both lists is the
            // same frame: position 2 is walk1 in each. A frame added to one list alone would shift
            // the clothes against the body.
            skin.CharacterSprites.push_back(characters->GetSprite(base + "_body"));
            skin.ClothingSprites.push_back(characters->GetSprite(base + "_clothing"));
        }
        roster->PlayerSkins.push_back(skin);
    }
    // The whole lobby world, with floor and walls, not the characters alone.
    menu->PlayerCharacters = lobbyWorld;

    RectTransform* canvasRect = RectTransform::Create("Canvas");
    canvasRect->gameObject()->AddComponent<Canvas>();
    // An event system that exists already is used again, and one is created only if there is none,
    // so this scene adds no second one.
    EventSystem* events = EventSystem::current();
    if (!events) events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    events->focusFrame.sprite = ui->GetSprite("ui_selection_frame");
    events->focusFrame.pixelScale = 3.0f;
    nav->UIEventSystem = events;

    // From here on the builders work through this struct; its four pointers have to be ready.
    Menu m{menu, roster, nav, canvasRect->transform()};
    BuildTitle(m);
    RectTransform* shopPanel = Screen(m.canvas, "ShopPanel");
    ShopPanelParts shop;
    shop.panel = shopPanel->transform();
    shop.menu = menu;
    shop.navigation = nav;
    // Fills in the focus and back buttons of the struct and returns whether there is a shop. Those
    // two are copied to the menu only in that case.
    const bool haveShop = BuildShopPanel(shop);
    if (haveShop) {
        menu->ShopPanel = shopPanel->gameObject();
        menu->ShopFocusButton = shop.focusButton;
        menu->ShopBackButton = shop.backButton;
    }
    // Hidden in either case: an empty panel must not lie over the title any more than a full one.
    shopPanel->gameObject()->SetActive(false);
    BuildLobby(m, haveShop);
    BuildSettings(m);
    BuildEndGame(m);
    BuildDeveloperTools(m.canvas, menu);
    BuildTooltip(m, tips);
    // Comes last because it needs the title's and the shop's fields. The desktop lobby is built in
    // any case; this one is added where the console lobby is used.
    if (UsesConsoleLobby()) BuildMenuConsoleLobby(m, settings, animations, haveShop);
}
