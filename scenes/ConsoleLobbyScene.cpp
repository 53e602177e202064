/*
 * Builds the console lobby in code: four player slots, titles, mode line and pad hints, all wired
 * into one PS4LobbyManager. The small helpers at the top create single widgets, and
 * BuildConsoleLobby arranges them and makes a simple stand-alone version of each menu, navigation
 * or panel that the caller's links leave empty. BuildConsoleLobbyScene is the complete scene
 * around it and loads the save record and player settings before the lobby is built. Several parts
 * are found again by object name, so the names given here are part of the wiring.
 */
#include "scenes/ConsoleLobbyScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ColorType.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileConstants.h"
#include "game/core/SaveFileManager.h"
#include "game/input/PS4LobbyDefaultMenu.h"
#include "game/input/PS4LobbyDefaultNavigation.h"
#include "game/input/PS4LobbyManager.h"
#include "game/menus/LocaLanguages.h"
#include "game/menus/LocaText.h"
#include "game/platform/BuildParameters.h"
#include "game/presentation/ImageAnimator.h"
#include "game/presentation/InactivatibleUIElement.h"
#include "game/presentation/SOUNDTYPE.h"
#include "game/presentation/SoundClipTable.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/TextShadow.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/presentation/UICustomOffset.h"
#include "game/presentation/UIObjectAnimator.h"
#include "game/round/ShopTutorialIcon.h"
#include "game/round/StoryManager.h"
#include "scenes/ShopScene.h"

using namespace engine;

namespace {

const Color kInk{0.24f, 0.15f, 0.09f, 1.0f};
const Color kLight{0.96f, 0.92f, 0.82f, 1.0f};
const Color kShade{0.1f, 0.06f, 0.04f, 0.6f};
const Color kBackdrop{0.17f, 0.12f, 0.2f, 1.0f};
// The slots' colours, player 1 to 4, as the floor shows them.
const std::array<Color, 4> kSlotColors = {Color(0.85f, 0.35f, 0.3f, 1), Color(0.3f, 0.55f, 0.9f, 1),
                                          Color(0.35f, 0.75f, 0.4f, 1),
                                          Color(0.95f, 0.8f, 0.3f, 1)};

std::shared_ptr<Sprite> UiSprite(const std::string& name) {
    return SpriteAtlas::Load("sprites/ui.atlas")->GetSprite(name);
}

// The name is put together from skin and layer: skin 3 with "body" asks the atlas for
// "player_skin3_stand_body".
std::shared_ptr<Sprite> CharacterSprite(int skin, const char* layer) {
    return SpriteAtlas::Load("sprites/characters.atlas")
        ->GetSprite("player_skin" + std::to_string(skin) + "_stand_" + layer);
}

// The position is an offset from the anchor, which is given as a fraction of the parent. Anchor
// {0.5, 1} with {0, -90} therefore means 90 units below the middle of the top edge.
RectTransform* Box(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at,
                   Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, at, size);
    return rt;
}

Image* Picture(Transform* parent, const std::string& name, const std::string& sprite,
               Vector2 anchor, Vector2 at, Vector2 size) {
    auto* image = Box(parent, name, anchor, at, size)->gameObject()->AddComponent<Image>();
    // An empty name leaves the image without a sprite. The character layers rely on this because
    // their sprites come later, and the versus line because it is a plain coloured bar.
    if (!sprite.empty()) image->sprite = UiSprite(sprite);
    image->raycastTarget = false;
    return image;
}

// A label whose authored text is a localisation alias, translated at the scene's start.
Text* Label(Transform* parent, const std::string& name, const std::string& alias, int size,
            Vector2 anchor, Vector2 at, Vector2 boxSize, Color color = kLight,
            TextAnchor align = TextAnchor::MiddleCenter) {
    RectTransform* rt = Box(parent, name, anchor, at, boxSize);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = alias;
    t->fontSize = size;
    t->alignment = align;
    t->color = color;
    t->raycastTarget = false;
    t->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    // Only text that starts with '@' gets the translating component. "@TitleStart" is translated,
    // while "Fizzmarket" and the empty character names stay as they are. Code that looks for a
    // LocaText on a label depends on this prefix.
    if (!alias.empty() && alias[0] == '@') rt->gameObject()->AddComponent<LocaText>();
    return t;
}

// A label with a drop shadow that follows it.
Text* ShadowedLabel(Transform* parent, const std::string& name, const std::string& alias, int size,
                    Vector2 anchor, Vector2 at, Vector2 boxSize) {
    // The shadow is created before the text so that it comes first among the siblings and lies
    // underneath. Its name is the text's name plus "Shadow"; BuildConsoleLobby finds the title
    // shadows by that suffix.
    Text* shadow = Label(parent, name + "Shadow", alias, size, anchor, at, boxSize, kShade);
    Text* text = Label(parent, name, alias, size, anchor, at, boxSize);
    // Titles are set in the pixel font; the shadow falls one font pixel down and to the right.
    LocaLanguages::UsePixelFont(*shadow);
    LocaLanguages::UsePixelFont(*text);
    // Read after UsePixelFont, so the offset is worked out from whatever size that call leaves on
    // the text.
    const float fontPixel = static_cast<float>(text->fontSize / LocaLanguages::kPixelFontGrid);
    auto* ts = text->gameObject()->AddComponent<TextShadow>();
    ts->SourceText = text;
    ts->ShadowText = shadow;
    ts->AutoUpdatePosition = true;
    ts->PositionOffset = {fontPixel, -fontPixel, 0};
    return text;
}

Button* MenuButton(Transform* parent, const std::string& name, const std::string& alias,
                   Vector2 anchor, Vector2 at) {
    RectTransform* rt = Box(parent, name, anchor, at, {360, 96});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = UiSprite("ui_button_normal");
    auto* button = rt->gameObject()->AddComponent<Button>();
    // The sprite swap below acts on the target graphic, so the button needs its own image here.
    // The label on top ignores raycasts, which leaves the pointer to this image.
    button->targetGraphic = image;
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.highlightedSprite = UiSprite("ui_button_highlighted");
    button->spriteState.pressedSprite = UiSprite("ui_button_pressed");
    button->spriteState.selectedSprite = UiSprite("ui_button_selected");
    Label(rt->transform(), "Label", alias, 34, {0.5f, 0.5f}, {0, 0}, {340, 90}, kInk);
    return button;
}

// A pulse that draws the eye to a hint.
void Pulse(GameObject* go, float factor = 0.08f) {
    auto* a = go->AddComponent<UIObjectAnimator>();
    a->DoScalePingPong = true;
    a->ScaleFactor = factor;
    a->ScaleSpeed = 1.2f;
}

// A pad-button hint at the bottom of the lobby: the button's glyph and what it does.
InactivatibleUIElement* ButtonHint(Transform* parent, const std::string& name,
                                   const std::string& glyph, const std::string& alias,
                                   Vector2 anchor, Vector2 at) {
    RectTransform* rt = Box(parent, name, anchor, at, {340, 72});
    Image* icon = Picture(rt->transform(), "Glyph", glyph, {0, 0.5f}, {36, 0}, {64, 64});
    Text* text = Label(rt->transform(), "Text", alias, 34, {0, 0.5f}, {200, 0}, {260, 64}, kLight,
                       TextAnchor::MiddleLeft);
    auto* grey = rt->gameObject()->AddComponent<InactivatibleUIElement>();
    // Glyph and text are registered together so that the hint greys out as a whole. The caller
    // needs the returned element only for hints whose state changes.
    grey->ContainedTextElements = {text};
    grey->ContainedImageElements = {icon};
    return grey;
}

// The panels the lobby goes to when the scene has none of its own.
GameObject* SimplePanel(Transform* canvas, const std::string& name, const std::string& alias) {
    // The panel hangs under the canvas and not under the lobby, so hiding the lobby panel doesn't
    // hide it too. It is returned active; the caller switches it off.
    RectTransform* rt = RectTransform::Create(name, canvas);
    rt->Stretch();
    auto* back = rt->gameObject()->AddComponent<Image>();
    back->color = kBackdrop;
    ShadowedLabel(rt->transform(), "Title", alias, 72, {0.5f, 1.0f}, {0, -140}, {1200, 120});
    return rt->gameObject();
}

// The lobby's sounds, by PS4LobbyManager::LobbySounds.
std::vector<std::shared_ptr<AudioClip>> LobbyClips() {
    const std::vector<std::shared_ptr<AudioClip>> all = LoadSoundClips();
    // The position in this list is the lobby's own sound number, so entries can't be reordered or
    // dropped without changing PS4LobbyManager::LobbySounds as well.
    const SOUNDTYPE order[] = {SOUNDTYPE::Fail,     SOUNDTYPE::UISelect, SOUNDTYPE::ButtonClick,
                               SOUNDTYPE::BellRing, SOUNDTYPE::Door,     SOUNDTYPE::Swing1,
                               SOUNDTYPE::Bubble1};
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (SOUNDTYPE s : order) {
        const auto i = static_cast<std::size_t>(s);
        // A sound beyond the end of the clip table becomes a null entry and isn't skipped. If Door
        // were missing, slot 4 would be null and Swing1 would still be at 5.
        clips.push_back(i < all.size() ? all[i] : nullptr);
    }
    return clips;
}

// Shows the skin of a slot's character as the menu's skin text routine refreshes it.
class LobbyCharacterMenu : public PS4LobbyDefaultMenu {
public:
    std::array<Ref<Image>, 4> Bodies;
    std::array<Ref<Image>, 4> Clothes;

    // The base class refreshes the text first, then this override redraws the two picture layers
    // from the same skin number. The pictures therefore follow each refresh of the text without a
    // routine of their own.
    void UpdatePlayerSkinText(Text* text, int player) override {
        PS4LobbyDefaultMenu::UpdatePlayerSkinText(text, player);
        // The number indexes three arrays of four entries below, so anything outside 0 to 3 stops
        // here, after the base class has handled the text.
        if (player < 0 || player >= 4) return;
        const int skin = GameSettings::PlayerCharacterSkins[player];
        // A skin not bought yet shows faded (and may not be confirmed).
        const float alpha = IsSkinUnlocked(skin) ? 1.0f : 75.0f / 255.0f;
        if (Bodies[player]) {
            Bodies[player]->sprite = CharacterSprite(skin, "body");
            Bodies[player]->color = Color(1, 1, 1, alpha);
        }
        if (Clothes[player]) {
            Clothes[player]->sprite = CharacterSprite(skin, "clothing");
            // Only the clothing takes the slot's colour; the body stays white-tinted, which means
            // its own colours. Two players with the same skin can still be told apart.
            Clothes[player]->color =
                Color(kSlotColors[player].r, kSlotColors[player].g, kSlotColors[player].b, alpha);
        }
    }
};

}  // namespace

// Either source is enough: the build parameters report a PS4, or the current platform is one of
// the three other consoles listed.
bool UsesConsoleLobby() {
    using P = GameSettings::Platform;
    const P p = GameSettings::CurrentPlatform;
    return Tarnwick::Platform::BuildParameters::IsRunningOnPS4() || p == P::XBoxOne ||
           p == P::SeriesX || p == P::NintendoSwitch;
}

// Links is a copy, so the objects filled in below reach the manager but not the caller's own
// structure. Whatever the caller supplies is used as it is, and only empty links get an object
// made here. The returned manager sits on the new "PS4Lobby" panel.
PS4LobbyManager* BuildConsoleLobby(Transform* canvas, ConsoleLobbyLinks links) {
    RectTransform* panel = RectTransform::Create("PS4Lobby", canvas);
    panel->Stretch();
    auto* backdrop = panel->gameObject()->AddComponent<Image>();
    backdrop->color = kBackdrop;
    Transform* root = panel->transform();

    // Stays null when the caller brings a menu of its own. The slot loop tests it before handing
    // over the character pictures, which only LobbyCharacterMenu can take.
    LobbyCharacterMenu* ownMenu = nullptr;
    if (!links.menu) {
        ownMenu = GameObject::Create("PS4LobbyMenu", root)->AddComponent<LobbyCharacterMenu>();
        // The lock takes index 0 and moves the skins up by one, so the icon of skin n is at n + 1.
        // Skin 0 has its cross at index 1 and skin 4 has "icon_skill4" at index 5.
        ownMenu->SkillIconSprites.push_back(UiSprite("icon_lock"));
        for (int skin = 0; skin < GameSettings::Skins; ++skin) {
            // Skin 0 has no skill; skins 1 to 10 carry the skill of their number.
            ownMenu->SkillIconSprites.push_back(
                UiSprite(skin == 0 ? "icon_cross" : "icon_skill" + std::to_string(skin)));
        }
        links.menu = ownMenu;
    }
    if (!links.navigation) {
        links.navigation = GameObject::Create("PS4LobbyNavigation", root)
                               ->AddComponent<PS4LobbyDefaultNavigation>();
    }
    // Noted before the links are filled in. Afterwards the pointers are set in either case, and
    // the code below could no longer tell which panels need buttons of their own.
    const bool ownTitle = !links.titlePanel;
    const bool ownShop = !links.shopPanel;
    const bool ownStageSelect = !links.stageSelectPanel;
    if (ownTitle) {
        links.titlePanel = SimplePanel(canvas, "TitlePanel", "Fizzmarket");
        Picture(links.titlePanel->transform(), "Logo", "", {0.5f, 0.5f}, {0, 80}, {1, 1});
        // A flask that shows every potion colour in turn.
        Image* flask = Picture(links.titlePanel->transform(), "ColorPreview", "icon_flask",
                               {0.5f, 0.5f}, {0, 40}, {192, 192});
        auto* cycle = flask->gameObject()->AddComponent<ImageAnimator>();
        cycle->UseColorTypes = true;
        cycle->ColorTypes = {ColorType::Red,   ColorType::Orange, ColorType::Yellow,
                             ColorType::Green, ColorType::Blue,   ColorType::Purple,
                             ColorType::White};
        cycle->AnimationWaitTime = 0.8f;
        // Panels made here start hidden because the lobby is the one shown first; the lobby
        // manager gets them as targets to change to.
        links.titlePanel->SetActive(false);
    }
    if (ownShop) {
        links.shopPanel = SimplePanel(canvas, "ShopPanel", "@ShopTitle");
        links.shopPanel->SetActive(false);
    }
    if (ownStageSelect) {
        links.stageSelectPanel = SimplePanel(canvas, "StageSelectPanel", "@StoryTitleSolo");
        links.stageSelectPanel->SetActive(false);
    }

    auto* lobby = panel->gameObject()->AddComponent<PS4LobbyManager>();
    lobby->MainMenuManager = links.menu;
    lobby->GamepadManager = links.navigation;
    lobby->GameSettingsManager = links.settings;
    lobby->AnimationManager = links.animations;
    lobby->LobbyPanel = panel->gameObject();
    lobby->TitlePanel = links.titlePanel;
    lobby->ShopPanel = links.shopPanel;
    lobby->StageSelectPanel = links.stageSelectPanel;

    auto* sounds = panel->gameObject()->AddComponent<SoundManager>();
    panel->gameObject()->AddComponent<AudioSource>();
    sounds->Sounds = LobbyClips();
    lobby->AudioManager = sounds;

    // The caller's focus buttons are taken over first. For a panel made here, the matching field
    // is replaced below once its button exists.
    lobby->TitleFocusButton = links.titleFocusButton;
    lobby->ShopFocusButton = links.shopFocusButton;
    lobby->StageSelectFocusButton = links.stageSelectFocusButton;
    // The focus buttons of the panels made here: the title opens the lobby again, the stage
    // select opens the shop day at the highest stage reached, the shop's first entry shows the
    // characters on sale; each of them has a way back into the lobby.
    Ref<PS4LobbyManager> lobbyRef = lobby;
    // The click handlers run long after this function has returned. They hold Refs and test the
    // lobby before use, so a click after the lobby is gone does nothing.
    Ref<GameObject> lobbyPanel = panel->gameObject();
    // Makes one listener per panel: the argument is the panel to leave, and the lobby panel is
    // where it leads. No focus button is passed for the way back.
    auto backToLobby = [lobbyRef, lobbyPanel](GameObject* from) {
        Ref<GameObject> source = from;
        return [lobbyRef, lobbyPanel, source] {
            if (lobbyRef) lobbyRef->TransitToPanel(source, lobbyPanel, nullptr, nullptr);
        };
    };
    if (ownTitle) {
        Button* titleButton = MenuButton(links.titlePanel->transform(), "LobbyButton",
                                         "@TitleStart", {0.5f, 0.0f}, {0, 200});
        titleButton->onClick.AddListener(backToLobby(links.titlePanel));
        lobby->TitleFocusButton = titleButton;
    }
    if (ownStageSelect) {
        Button* stageButton = MenuButton(links.stageSelectPanel->transform(), "StartDayButton",
                                         "@LobbyStart", {0.5f, 0.5f}, {0, 0});
        stageButton->onClick.AddListener([] {
            const int level = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
            // Keeps the stage within 1 and LastStage: a record with level 0 opens stage 1, and a
            // level above the last stage opens the last one. The stage has to be set before the
            // scene is loaded, because the shop day's music is chosen by it.
            StoryManager::CurrentStage = std::clamp(level, 1, StoryManager::LastStage);
            Debug::Log("Console lobby opens the shop at stage " +
                       std::to_string(StoryManager::CurrentStage));
            SceneManager::LoadScene(kShopScene);
        });
        MenuButton(links.stageSelectPanel->transform(), "BackButton", "@MenuBack", {0.5f, 0.0f},
                   {0, 200})
            ->onClick.AddListener(backToLobby(links.stageSelectPanel));
        lobby->StageSelectFocusButton = stageButton;
    }
    if (ownShop) {
        GameObject* characters = Label(links.shopPanel->transform(), "Characters",
                                       "@ShopCharacters", 48, {0.5f, 0.5f}, {0, 80}, {800, 80})
                                     ->gameObject();
        characters->SetActive(false);
        // Held as a Ref for the same reason as the lobby above: the handler runs later and checks
        // that the label still exists.
        Ref<GameObject> charactersRef = characters;
        Button* shopButton = MenuButton(links.shopPanel->transform(), "CharactersButton",
                                        "@ShopCharacters", {0.5f, 0.5f}, {0, -80});
        shopButton->onClick.AddListener([charactersRef] {
            if (charactersRef) charactersRef->SetActive(true);
        });
        MenuButton(links.shopPanel->transform(), "BackButton", "@MenuBack", {0.5f, 0.0f}, {0, 200})
            ->onClick.AddListener(backToLobby(links.shopPanel));
        lobby->ShopFocusButton = shopButton;
    }

    // The titles and the mode.
    GameObject* soloTitle =
        ShadowedLabel(root, "SoloTitle", "@StoryTitleSolo", 64, {0.5f, 1.0f}, {0, -90}, {1400, 100})
            ->gameObject();
    GameObject* coopTitle =
        ShadowedLabel(root, "CoopTitle", "@StoryTitleCoop", 64, {0.5f, 1.0f}, {0, -90}, {1400, 100})
            ->gameObject();
    // ShadowedLabel returns only the text, so its shadow is fetched by name. Both go into the
    // list, since switching only the text would leave a shadow standing alone. The solo and co-op
    // titles share one position and are meant to be shown in turn.
    lobby->SoloTitleTexts = {soloTitle, root->Find("SoloTitleShadow")->gameObject()};
    lobby->CoopTitleTexts = {coopTitle, root->Find("CoopTitleShadow")->gameObject()};
    RectTransform* modeBox = Box(root, "Mode", {0.5f, 1.0f}, {0, -190}, {900, 70});
    Label(modeBox->transform(), "ModeCaption", "@LobbyGameMode", 36, {0, 0.5f}, {170, 0}, {320, 60},
          kLight, TextAnchor::MiddleRight);
    Text* modeText = Label(modeBox->transform(), "ModeText", "@ModeStory", 40, {1, 0.5f}, {-220, 0},
                           {400, 60}, Color(1.0f, 0.85f, 0.4f, 1));
    // Found only because the label's first text starts with '@'. With plain text there, this would
    // be null.
    lobby->GameModeText = modeText->GetComponent<LocaText>();
    Image* newMode =
        Picture(modeBox->transform(), "NewModeHint", "icon_star", {1, 0.5f}, {-10, 0}, {56, 56});
    Pulse(newMode->gameObject(), 0.25f);
    lobby->ShopTutorial = newMode->gameObject()->AddComponent<ShopTutorialIcon>();

    // The four slots.
    for (int slot = 0; slot < 4; ++slot) {
        // The columns stand 420 apart, centred on the screen: -630, -210, 210 and 630. At a width
        // of 380 this leaves a gap of 40 between neighbours.
        const float x = -630.0f + 420.0f * slot;
        RectTransform* column =
            Box(root, "Slot" + std::to_string(slot + 1), {0.5f, 0.5f}, {x, 0}, {380, 560});
        Transform* c = column->transform();
        Image* background =
            Picture(c, "Background", "ui_panel_dark", {0.5f, 0.5f}, {0, 0}, {380, 560});
        background->color =
            Color(kSlotColors[slot].r, kSlotColors[slot].g, kSlotColors[slot].b, 0.9f);
        // Hung under the background and not under the column, so the name appears and disappears
        // with the slot's coloured panel.
        Label(background->transform(), "PlayerName", "@LobbyPlayer" + std::to_string(slot + 1), 36,
              {0.5f, 1.0f}, {0, -40}, {360, 50}, kInk);
        lobby->PlayerSlotBackgrounds[slot] = background->gameObject();

        GameObject* join =
            Label(c, "JoinHint", "@LobbyPressToJoin", 34, {0.5f, 0.5f}, {0, 0}, {340, 60}, kLight)
                ->gameObject();
        Pulse(join);
        lobby->PlayerAddButtons[slot] = join;

        // Body and clothes are two layers of the same size in one box. The lobby gets the box, so
        // it can switch both at once, while the menu gets the single layers to change their
        // sprites.
        RectTransform* character = Box(c, "Character", {0.5f, 0.5f}, {0, 60}, {192, 192});
        auto* body = Picture(character->transform(), "Body", "", {0.5f, 0.5f}, {0, 0}, {192, 192});
        // Created after the body so that it lies on top of it. Both stay without a sprite until
        // UpdatePlayerSkinText has run for this slot.
        auto* clothes =
            Picture(character->transform(), "Clothes", "", {0.5f, 0.5f}, {0, 0}, {192, 192});
        if (ownMenu) {
            ownMenu->Bodies[slot] = body;
            ownMenu->Clothes[slot] = clothes;
        }
        lobby->PlayerSprites[slot] = character->gameObject();

        // Arrows, name and skill icon share this box, which the lobby holds as the slot's player
        // panel. Something placed directly in the column wouldn't be switched with them.
        RectTransform* info = Box(c, "Info", {0.5f, 0.5f}, {0, -150}, {360, 160});
        Picture(info->transform(), "LeftArrow", "ui_arrow_left", {0, 0.5f}, {30, 30}, {48, 48});
        Picture(info->transform(), "RightArrow", "ui_arrow_right", {1, 0.5f}, {-30, 30}, {48, 48});
        // Starts empty and without a LocaText, since the name depends on the skin chosen and is
        // filled in while the lobby runs.
        lobby->PlayerCharacterNames[slot] =
            Label(info->transform(), "CharacterName", "", 38, {0.5f, 0.5f}, {0, 30}, {240, 56});
        lobby->PlayerSkillIcons[slot] = Picture(info->transform(), "SkillIcon", "icon_skill1",
                                                {0.5f, 0.5f}, {0, -40}, {64, 64});
        lobby->PlayerPanels[slot] = info->gameObject();

        RectTransform* ready = Box(c, "Ready", {0.5f, 0.5f}, {0, -240}, {300, 70});
        Image* readyBack = ready->gameObject()->AddComponent<Image>();
        readyBack->sprite = UiSprite("ui_panel");
        Text* readyText = Label(ready->transform(), "ReadyText", "@LobbyReady", 40, {0.5f, 0.5f},
                                {0, 0}, {280, 60}, kInk);
        // Text and back are greyed together, as in the pad hints. The component sits on the same
        // object that the lobby gets as the slot's confirm panel.
        auto* readyGrey = ready->gameObject()->AddComponent<InactivatibleUIElement>();
        readyGrey->ContainedTextElements = {readyText};
        readyGrey->ContainedImageElements = {readyBack};
        lobby->PlayerConfirmPanels[slot] = ready->gameObject();
    }
    // The line stands in the gap between slots 2 and 3: slot 2 ends at -20, slot 3 begins at 20,
    // and the line covers -4 to 4. It would overlap them if the columns were made wider than 412.
    Image* versus = Picture(root, "VersusLine", "", {0.5f, 0.5f}, {0, 0}, {8, 600});
    versus->color = Color(1.0f, 0.85f, 0.4f, 1);
    lobby->VersusLine = versus->gameObject();

    // The pad hints along the bottom.
    lobby->StartButtonDisabler =
        ButtonHint(root, "StartHint", "pad_a", "@LobbyHintStart", {0, 0}, {260, 80});
    lobby->BackButtonDisabler =
        ButtonHint(root, "BackHint", "pad_b", "@LobbyHintBack", {0, 0}, {640, 80});
    // The results of these two hints aren't kept, so the lobby has no handle to grey them out,
    // unlike start and back.
    ButtonHint(root, "ModeHint", "pad_x", "@LobbyHintMode", {1, 0}, {-640, 80});
    ButtonHint(root, "ShopHint", "pad_y", "@LobbyHintShop", {1, 0}, {-260, 80});

    // A television's safe area on the console: the corners come in by 5 % of the screen.
    GameObject* safeArea = GameObject::Create("SafeArea", root);
    auto* offset = safeArea->AddComponent<UICustomOffset>();
    // The component is given names and not pointers, so this must match the name of the lobby's
    // root panel, and the lists below must match the names used for the titles, mode line and
    // hints. Renaming one of them means changing it here too.
    offset->UIParentName = "PS4Lobby";
    // 96 and 54 are 5 % of a canvas of 1920 by 1080.
    offset->horizontalOffset = 96;
    offset->verticalOffset = 54;
    // Both titles are listed with their shadows, so that text and shadow move by the same amount.
    // Each group matches the anchors used above: top middle, bottom left and bottom right.
    offset->UpperCenterElements = {"SoloTitle", "SoloTitleShadow", "CoopTitle", "CoopTitleShadow",
                                   "Mode"};
    offset->LowerLeftElements = {"StartHint", "BackHint"};
    offset->LowerRightElements = {"ModeHint", "ShopHint"};
    return lobby;
}

void BuildConsoleLobbyScene(Scene&) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = kBackdrop;
    // The record first: the lobby reads the stored mode and players before its first frame.
    auto* settings = GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    SaveFileManager::LoadGame();
    if (Tarnwick::Platform::BuildParameters::IsRunningOnPS4()) {
        // On the PlayStation everyone joins with their own pad: only player 1 starts in.
        GameSettings::PlayersEnabled = {true, false, false, false};
    } else {
        // Elsewhere the stored choice of players is used. Both branches come after LoadGame, so
        // loading the record can't replace what is set here.
        GameSettings::LoadEnabledPlayers();
    }
    // The skins have to be in GameSettings before the lobby runs, because the character pictures
    // are chosen from PlayerCharacterSkins.
    GameSettings::LoadSkins();
    auto* animations = GameObject::Create("UIAnimationManager")->AddComponent<UIAnimationManager>();
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Only settings and animations are given. The lobby therefore makes its own menu, navigation
    // and all three panels, which lets this scene run without the main menu.
    ConsoleLobbyLinks links;
    links.settings = settings;
    links.animations = animations;
    BuildConsoleLobby(canvas->transform(), links);
    CreateLocaManager();
    // Only a note in the log: the lobby has already been built and works the same on a desktop
    // build.
    if (!UsesConsoleLobby()) {
        Debug::Log("Console lobby shown on a desktop build (--store PS4_SIEE makes a console one)");
    }
}
