/*
 * Adds the version label, the demo label and the developer tools to the menu canvas. One
 * DebugTests component sits on the tools object and is handed the labels, the menu manager and the
 * opening button it works with. Each action button calls a method of that component, except for
 * those that open and close the panel. The panel is built in full first and hidden last, so the
 * menu starts with only the small opening button of the tools in view.
 */
#include "scenes/DeveloperPanel.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/DebugTests.h"
#include "game/menus/MenuManager.h"
#include "game/menus/OverlayTextController.h"
#include "scenes/ShopWidgets.h"

using namespace engine;

namespace {

// The label tag the localisation leaves alone: the version and the log are no aliases.
constexpr const char* kIgnoreLoca = "IgnoreLoca";

// Makes a menu button of the panel's usual size and hooks up its action. The caption's size is
// changed through the child named "Label", so this relies on MenuButton giving its button a child
// of that name with a Text on it.
Button* DevButton(Transform* parent, const std::string& name, const std::string& caption,
                  Vector2 at, std::function<void()> fn) {
    Button* b = shopui::MenuButton(parent, name, caption, at, {400, 76});
    b->transform()->Find("Label")->gameObject()->GetComponent<Text>()->fontSize = 30;
    b->onClick.AddListener(std::move(fn));
    return b;
}

}  // namespace

void BuildDeveloperTools(Transform* canvas, MenuManager* menu) {
    // The version label, over every screen of the menu.
    RectTransform* versionRt = RectTransform::Create("VersionLabel", canvas);
    // Anchor and pivot are both the bottom right corner, so the offset of -16, 6 is the gap
    // between the label's own corner and the canvas corner.
    versionRt->Place({1, 0}, {-16, 6}, {600, 34}, {1, 0});
    Text* version = shopui::Label(versionRt->transform(), "Text", "", 24, TextAnchor::LowerRight,
                                  Color(0.96f, 0.92f, 0.82f, 0.7f));
    version->gameObject()->tag = kIgnoreLoca;

    // A demo build says so beside it.
    RectTransform* overlayRt = RectTransform::Create("DemoOverlay", canvas);
    overlayRt->Place({0, 0}, {16, 6}, {700, 34}, {0, 0});
    Text* overlay =
        shopui::Label(overlayRt->transform(), "Text", "", 24, TextAnchor::LowerLeft, shopui::kGold);
    overlay->gameObject()->tag = kIgnoreLoca;
    auto* overlayText = overlay->gameObject()->AddComponent<OverlayTextController>();
    overlayText->demoText = "@DemoOverlay";

    // The developer tools: removed at start unless the run is in developer test mode.
    RectTransform* tools = RectTransform::Create("DeveloperTools", canvas);
    // The group covers the whole canvas, so the positions of its children are measured against the
    // full screen and not a small box.
    tools->Stretch();
    auto* debug = tools->gameObject()->AddComponent<DebugTests>();
    debug->VersionText = version;
    debug->menumanager = menu;

    // Bottom left, where no screen of the menu has its own buttons.
    Button* open = shopui::MenuButton(tools->transform(), "DebugTestButton", "@DevPanel",
                                      {-846, -508}, {210, 56});
    open->transform()->Find("Label")->gameObject()->GetComponent<Text>()->fontSize = 30;
    debug->DebugTestButton = open->gameObject();

    RectTransform* panel =
        shopui::SlicedPanel(tools->transform(), "DeveloperPanel", "ui_panel", 4.0f);
    panel->Place({0.5f, 0.5f}, {0, 0}, {1100, 860});
    // The panel's background takes pointer hits itself, so a click between its buttons does not
    // fall through to the menu behind it.
    panel->gameObject()->GetComponent<Image>()->raycastTarget = true;
    Transform* p = panel->transform();
    RectTransform* head = RectTransform::Create("Title", p);
    head->Place({0.5f, 1}, {0, -56}, {1000, 60});
    Text* title = shopui::Label(head->transform(), "Text", "@DevPanel", 44,
                                TextAnchor::MiddleCenter, shopui::kInk);
    title->fontStyle = Text::FontStyle::Bold;

    const float left = -260;
    // The listeners keep a plain pointer to the component. It sits on the tools object, which is
    // an ancestor of these buttons, so it lasts as long as they do.
    DevButton(p, "AddMoneyButton", "@DevAddMoney", {left, 260},
              [debug] { debug->DEBUG_AddMoney(); });
    DevButton(p, "SaveGameButton", "@DevSaveGame", {left, 170},
              [debug] { debug->DEBUG_SaveGame(); });
    DevButton(p, "UnlockSkinsButton", "@DevUnlockSkins", {left, 80},
              [debug] { debug->DEBUG_UnlockAllSkins(); });
    DevButton(p, "LockSkinsButton", "@DevLockSkins", {left, -10},
              [debug] { debug->DEBUG_LockAllSkins(); });
    DevButton(p, "ShopAchievementsButton", "@DevShopAchievements", {left, -100},
              [debug] { debug->DEBUG_CheckShopAchievements(); });
    // Shop levels offered as shortcuts; the loop bound below must match the number of entries.
    const int levels[] = {1, 4, 11, 13};
    for (int i = 0; i < 4; ++i) {
        const int lvl = levels[i];
        // The four buttons are 100 apart and centred on the column: with left at -260 they stand
        // at -410, -310, -210 and -110. The level is copied into each listener, so each button
        // keeps its own.
        Button* b =
            shopui::MenuButton(p, "SetLevel" + std::to_string(lvl) + "Button", std::to_string(lvl),
                               {left - 150 + 100.0f * i, -200}, {90, 76});
        b->onClick.AddListener([debug, lvl] { debug->DEBUG_SetLevel(lvl); });
    }
    RectTransform* levelCaption = RectTransform::Create("SetLevelCaption", p);
    levelCaption->Place({0.5f, 0.5f}, {left, -262}, {420, 40});
    shopui::Label(levelCaption->transform(), "Text", "@DevShopLevel", 28, TextAnchor::MiddleCenter,
                  shopui::kInk);

    RectTransform* logBox = shopui::SlicedPanel(p, "LogBox", "ui_panel_dark", 3.0f);
    logBox->Place({0.5f, 0.5f}, {250, 40}, {500, 560});
    Text* log = shopui::Label(logBox->transform(), "DebugLogText", "", 28, TextAnchor::LowerLeft,
                              shopui::kLight);
    // Insets the text from the edges of the dark box. With the lower left alignment, the last
    // lines stay at the bottom as the log grows.
    log->rectTransform()->set_offsetMin({20, 16});
    log->rectTransform()->set_offsetMax({-20, -16});
    log->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    log->gameObject()->tag = kIgnoreLoca;
    debug->DebugLogText = log;

    GameObject* panelGo = panel->gameObject();
    Button* close = shopui::MenuButton(p, "CloseButton", "@MenuClose", {0, -350}, {300, 84});
    close->onClick.AddListener([panelGo] { panelGo->SetActive(false); });
    // The opening button is a sibling of the panel, not a child, so it still works while the panel
    // is hidden and can also close it.
    open->onClick.AddListener([panelGo] { panelGo->SetActive(!panelGo->activeSelf()); });
    panelGo->SetActive(false);
}
