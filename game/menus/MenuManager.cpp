/*
 * Runs the menu: it switches between the title, lobby, settings and shop panels, fills their
 * labels and controls, and starts a day through the loading scene. The save record and the static
 * arrays of GameSettings hold the state; handlers write there first, and the labels are then
 * filled from it again. Start loads the record before anything reads it, and GameIsInitialized
 * decides between the title screen and a return to the lobby or shop. Start also runs outside the
 * menu scene, where it leaves the record and the panels' values alone but still applies the camera
 * effects. Panels and helpers may be absent, so most steps check for them first.
 */
#include "game/menus/MenuManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ContrastEnhance.h"
#include "engine/render/Vignette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadManager.h"
#include "game/input/GamepadMenuManager.h"
#include "game/input/PlayerInputManager.h"
#include "game/menus/InitManager.h"
#include "game/menus/LoadingScreenManager.h"
#include "game/menus/LocaLanguages.h"
#include "game/menus/LocaManager.h"
#include "game/menus/MathFormat.h"
#include "game/menus/MenuText.h"
#include "game/menus/PlayerManager.h"
#include "game/menus/TooltipManager.h"
#include "game/platform/BuildParameters.h"
#include "game/round/AchievementManager.h"
#include "game/round/StoryManager.h"

using Tarnwick::Platform::BuildParameters;

namespace {

// These numbers are stored in PRESET_MODE and index the name table in PruneGameModes, so
// renumbering them would change what existing records mean.
constexpr int kStory = 0;
constexpr int kCoop = 1;
constexpr int kVersus = 2;
constexpr int kEndless = 3;
// StartDay loads this scene in every mode; what differs is the StoryManager::CurrentStage set
// before it.
constexpr const char* kShopDayScene = "1";

// One skin's row: the tags that colour its name, the alias of the name, and the alias of the
// tooltip that UpdatePlayerSkinText hands to the tooltip manager.
struct SkinEntry {
    const char* open;
    const char* name;
    const char* close;
    const char* tooltip;
};

// The row number is the skin number and also the offset of its save slot. SkinLabel and
// UpdatePlayerSkinText test against 10, the last row, so a further row needs both limits raised.
constexpr SkinEntry kSkins[11] = {
    {"<color=blue>", "@SkinName0", "</color>", "@SkillToolTip0"},
    {"<color=#cf7d02>", "@SkinName1", "</color>", "@SkillToolTip1"},
    {"<color=#aa0000>", "@SkinName2", "</color>", "@SkillToolTip2"},
    {"<color=#aa00aa>", "@SkinName3", "</color>", "@SkillToolTip3"},
    {"<color=#00ff44>", "@SkinName4", " </color>", "@SkillToolTip4"},
    {"<color=#cc5500>", "@SkinName5", " </color>", "@SkillToolTip5"},
    {"<color=#33ccff>", "@SkinName6", " </color>", "@SkillToolTip6"},
    {"<color=#ccccff>", "@SkinName7", " </color>", "@SkillToolTip7"},
    {"<color=#996633>", "@SkinName8", " </color>", "@SkillToolTip8"},
    {"<color=#503520>", "@SkinName9", " </color>", "@SkillToolTip9"},
    {"<color=#6A5D00>", "@SkinName10", " </color>", "@SkillToolTip10"},
};

bool IsPS4() {
    return BuildParameters::IsRunningOnPS4();
}

// Chooses between the two lobby panels in ShowLobbyPanel; saving depends on IsPS4 alone.
bool IsConsoleLobbyPlatform() {
    const auto p = GameSettings::CurrentPlatform;
    return IsPS4() || p == GameSettings::Platform::XBoxOne ||
           p == GameSettings::Platform::SeriesX || p == GameSettings::Platform::NintendoSwitch;
}

// On a PlayStation build the change stays in the record in memory until something calls
// SaveFileManager::SaveGame itself.
void SaveUnlessPS4() {
    if (!IsPS4()) SaveFileManager::SaveGame();
}

// Relies on the ownership slots lying next to each other in skin order: skin 3 is three slots
// after PLAYER_SKIN_0.
SAVECONSTS SkinSlot(int skin) {
    return static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + skin);
}

// Compares addresses and returns the first match. A null item would match the first empty
// reference, so both callers rule out null beforehand.
template <class T>
int IndexOf(const std::vector<engine::Ref<T>>& list, const T* item) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}

// Lets the callers switch panels without asking whether the scene has them.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

std::string MenuManager::PresetLabel(int preset) {
    return PlayerInputManager::PresetLabel(preset);
}

// The colour tags go round the translated name, so the result is tied to the language at the time
// of the call and has to be built again after a switch.
std::string MenuManager::SkinLabel(int skin) {
    if (skin < 0 || skin > 10) return "?";
    const SkinEntry& e = kSkins[skin];
    return std::string(e.open) + MenuText(e.name) + e.close;
}

// Starts from all four modes and takes out the closed ones. On desktop, level 10 leaves story and
// co-op, level 11 adds versus and level 13 adds endless. On mobile, level 13 leaves story and
// endless, and a lower level story alone. Story is never removed, so the list is never empty.
std::vector<int> MenuManager::OpenModes(int shopLevel, bool mobile) {
    std::vector<int> modes = {kStory, kCoop, kVersus, kEndless};
    auto removeAt = [&](size_t index) {
        if (index < modes.size()) modes.erase(modes.begin() + static_cast<long>(index));
    };
    if (mobile) {
        // Removal goes from the back to the front. Up to each call the positions still equal the
        // mode numbers; taking out 1 before 2 would make position 2 mean endless.
        if (shopLevel <= 12) removeAt(3);
        removeAt(2);
        removeAt(1);
    } else {
        if (shopLevel <= 12) removeAt(3);
        if (shopLevel <= 10) removeAt(2);
    }
    return modes;
}

// ---------------------------------------------------------------- lifecycle

void MenuManager::Start() {
    // The flag belongs to InitManager rather than to this menu, so a later Start leaves the frame
    // rate as it is by then.
    if (!InitManager::targetFrameRateIsInit) {
        engine::Application::set_targetFrameRate(60);
        InitManager::targetFrameRateIsInit = true;
    }
    StartCoroutine(VideoRoutine());
    const bool inMenu = engine::SceneManager::GetActiveScene().name() == MenuScene;
    if (inMenu) {
        // Has to come first: the settings controls, the skins and the lobby values below are all
        // read from the record.
        SaveFileManager::LoadGame();
        LoadSettingsValues();
        if (IsPS4() && PS4TitleStartButton && gamepadMenuManager) {
            gamepadMenuManager->FocusButton(PS4TitleStartButton.get());
        }
        // First start of the menu: players 2 to 4 are switched off, and outside PlayStation the
        // stored line-up is then loaded. On a return from a day the line-up in memory is kept.
        if (!GameIsInitialized) {
            for (int i = 1; i < 4; ++i)
                GameSettings::PlayersEnabled[static_cast<size_t>(i)] = false;
            if (!IsPS4()) GameSettings::LoadEnabledPlayers();
        }
        for (auto& t : InputTexts) UpdatePlayerInputText(t.get());
        for (auto& t : SkinTexts) UpdatePlayerSkinText(t.get());
        ActivateAddPlayerButtons();
    }
    ApplyCameraEffects();
    // Both lobbies start hidden, looked up by name, in whatever scene this runs. The branch below
    // then opens the one that is wanted.
    for (const char* name : {"Lobby", "PS4Lobby"}) {
        if (engine::GameObject* go = engine::GameObject::Find(name)) go->SetActive(false);
    }
    if (inMenu) {
        if (GameIsInitialized) {
            Show(TitleScreenPanel.get(), false);
            Show(PlayerCharacters.get(), true);
            // A pending shop tutorial leads straight to the shop, unless the story has just been
            // finished: then the lobby opens, and Update puts the end panel in its place.
            if (GameSettings::ShopTutorialRequired && !StoryManager::GameFinished) {
                OpenShop();
            } else {
                ShowLobbyPanel();
            }
            // Cleared on both paths, so the next return to the menu opens the lobby again.
            GameSettings::ShopTutorialRequired = false;
            LoadLobbyValues();
        } else {
            GameIsInitialized = true;
            OpenTitleScreen();
        }
    }
    // Runs after the lobby is filled, and may call ChangeMode when the stored mode isn't open at
    // the present shop level. Without a mode drop-down it does nothing.
    PruneGameModes();
    RefreshDeviceTexts();
}

engine::Routine MenuManager::VideoRoutine() {
    // Real time, so the panel goes away even while the game's time scale is zero.
    co_await engine::WaitForSecondsRealtime{0.2f};
    if (VideoPanel) VideoPanel->SetActive(false);
}

void MenuManager::Update() {
    // The pad shortcut counts only while the button's parent is visible and the button can be
    // pressed, so it can't start a day from behind another panel that has replaced the lobby.
    if (!IsPS4() && engine::Input::GetKeyDown("joystick button 7") && StartGameButton) {
        engine::GameObject* parent = StartGameButton->gameObject()->ParentObject();
        if (parent && parent->activeInHierarchy() && StartGameButton->interactable()) {
            StartGameButton->Press();
        }
    }
    // The flag waits until a scene with an end panel picks it up. It is cleared afterwards, so the
    // panel opens once and focus isn't pulled back to it in each frame.
    if (EndGamePanel && StoryManager::GameFinished) {
        Show(LobbyPanelPS4.get(), false);
        Show(LobbyPanel.get(), false);
        Show(ShopPanel.get(), false);
        Show(EndGamePanel.get(), true);
        if (gamepadMenuManager) {
            gamepadMenuManager->FocusButton(EndGameButton.get());
            gamepadMenuManager->SetBackButton(EndGameButton.get());
        }
        StoryManager::GameFinished = false;
    }
    // Polls twice a second, in unscaled time, so a pad plugged in or pulled out shows up in the
    // lobby without an event and also while the game is paused.
    _deviceRefresh -= engine::Time::unscaledDeltaTime();
    if (_deviceRefresh <= 0.0f) {
        _deviceRefresh = 0.5f;
        RefreshDeviceTexts();
    }
}

// ---------------------------------------------------------------- settings

void MenuManager::LoadSettingsValues() {
    // Sets the controls without notifying. With a notification, filling the panel would run the
    // change handlers, which write the record and save it.
    auto setToggle = [](engine::Toggle* t, SAVECONSTS slot) {
        if (t) t->SetIsOnWithoutNotify(SaveFileManager::GetBoolAtIndex(slot));
    };
    setToggle(AntialiasingToggleButton.get(), SAVECONSTS::SETTINGS_GRAPHICS_ANTIALIASING);
    setToggle(BloomToggleButton.get(), SAVECONSTS::SETTINGS_GRAPHICS_BLOOM);
    setToggle(ContrastToggleButton.get(), SAVECONSTS::SETTINGS_GRAPHICS_CONTRAST);
    setToggle(VignetteToggleButton.get(), SAVECONSTS::SETTINGS_GRAPHICS_VIGNETTE);
    setToggle(FullscreenToggleButton.get(), SAVECONSTS::SETTINGS_FULLSCREEN);
    if (ResolutionDropdown) {
        ResolutionDropdown->SetValueWithoutNotify(
            SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_RESOLUTION));
    }
    if (AudioSoundEffectsSlider) {
        AudioSoundEffectsSlider->SetValueWithoutNotify(
            SaveFileManager::GetFloatAtIndex(SAVECONSTS::SETTINGS_VOLUME_SOUND));
    }
    if (AudioMusicSlider) {
        AudioMusicSlider->SetValueWithoutNotify(
            SaveFileManager::GetFloatAtIndex(SAVECONSTS::SETTINGS_VOLUME_MUSIC));
    }
    if (LanguageDropdown) {
        // A negative stored index selects the first language.
        LanguageDropdown->SetValueWithoutNotify(
            std::max(0, SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_LANGUAGE)));
    }
}

// Takes the values from the record, not from the toggles, so it works in scenes without a settings
// panel. An effect the camera doesn't carry is passed over.
void MenuManager::ApplyCameraEffects() {
    if (!MainCam) return;
    engine::GameObject* cam = MainCam->gameObject();
    if (auto* aa = cam->GetComponent<engine::Antialiasing>()) {
        aa->set_enabled(
            SaveFileManager::GetBoolAtIndex(SAVECONSTS::SETTINGS_GRAPHICS_ANTIALIASING));
    }
    if (auto* bloom = cam->GetComponent<engine::Bloom>()) {
        bloom->set_enabled(SaveFileManager::GetBoolAtIndex(SAVECONSTS::SETTINGS_GRAPHICS_BLOOM));
    }
    if (auto* contrast = cam->GetComponent<engine::ContrastEnhance>()) {
        contrast->set_enabled(
            SaveFileManager::GetBoolAtIndex(SAVECONSTS::SETTINGS_GRAPHICS_CONTRAST));
    }
    if (auto* vignette = cam->GetComponent<engine::Vignette>()) {
        vignette->set_enabled(
            SaveFileManager::GetBoolAtIndex(SAVECONSTS::SETTINGS_GRAPHICS_VIGNETTE));
    }
}

// Copies the toggle's present state into its slot rather than flipping the stored value, so
// calling it twice changes nothing more. An unknown name writes no slot.
void MenuManager::ToggleSettingsValue(const std::string& valuename) {
    struct Entry {
        const char* name;
        engine::Toggle* toggle;
        SAVECONSTS slot;
    };
    const Entry table[] = {
        {"Antialiasing", AntialiasingToggleButton.get(),
         SAVECONSTS::SETTINGS_GRAPHICS_ANTIALIASING},
        {"Bloom", BloomToggleButton.get(), SAVECONSTS::SETTINGS_GRAPHICS_BLOOM},
        {"Contrast", ContrastToggleButton.get(), SAVECONSTS::SETTINGS_GRAPHICS_CONTRAST},
        {"Vignette", VignetteToggleButton.get(), SAVECONSTS::SETTINGS_GRAPHICS_VIGNETTE},
        {"Fullscreen", FullscreenToggleButton.get(), SAVECONSTS::SETTINGS_FULLSCREEN},
    };
    for (const Entry& e : table) {
        if (valuename == e.name && e.toggle)
            SaveFileManager::SetBoolAtIndex(e.toggle->isOn(), e.slot);
    }
    // Has to follow the write to the record, which is where it reads the switches.
    ApplyCameraEffects();
    SaveUnlessPS4();
}

// The argument is ignored: the toggle itself holds the new state, and both calls below read it
// there.
void MenuManager::ChangeFullscreen(bool on) {
    (void)on;
    ToggleSettingsValue("Fullscreen");
    if (settings && FullscreenToggleButton) settings->ChangeFullscreen(*FullscreenToggleButton);
}

void MenuManager::ChangeResolution(int index) {
    // The settings object takes the drop-down and not the index. Without it, or without the
    // drop-down, only the record learns the choice.
    if (settings && ResolutionDropdown) {
        settings->ChangeResolution(*ResolutionDropdown);
    } else {
        SaveFileManager::SetIntAtIndex(index, SAVECONSTS::SETTINGS_RESOLUTION);
    }
    SaveUnlessPS4();
}

void MenuManager::SetLanguage(int index) {
    // The record is written first, and only then are the texts switched. The manager translates
    // the labels from their authored aliases, which is why the menu's own texts have to be filled
    // in afterwards.
    SaveFileManager::SetIntAtIndex(index, SAVECONSTS::SETTINGS_LANGUAGE);
    SaveUnlessPS4();
    const auto& files = LocaLanguages::Files();
    if (locamanager && index >= 0 && index < static_cast<int>(files.size())) {
        locamanager->ChangeLanguageWithFile(files[static_cast<size_t>(index)]);
    }
    // The labels the menu fills went back to what they held at the start: fill them again.
    for (auto& t : InputTexts) UpdatePlayerInputText(t.get());
    // The mode names were translated when they were added as options, so the list is built again
    // in the new language.
    PruneGameModes();
    LoadLobbyValues();
    RefreshDeviceTexts();
}

// Slider 0 is the sound effects and slider 1 the music; another index leaves both volumes as they
// are.
void MenuManager::SetVolume(int sliderindex) {
    if (sliderindex == 1 && AudioMusicSlider) {
        SaveFileManager::SetFloatAtIndex(AudioMusicSlider->value(),
                                         SAVECONSTS::SETTINGS_VOLUME_MUSIC);
    } else if (sliderindex == 0 && AudioSoundEffectsSlider) {
        SaveFileManager::SetFloatAtIndex(AudioSoundEffectsSlider->value(),
                                         SAVECONSTS::SETTINGS_VOLUME_SOUND);
    }
    SaveUnlessPS4();
}

void MenuManager::SaveGame() {
    SaveFileManager::SaveGame();
}

// With the flag down, the next menu start shows the title screen. With no file in force, the next
// LocaManager::Start asks for the stored language again.
void MenuManager::ClearData() {
    GameIsInitialized = false;
    SaveFileManager::ClearSaveData();
    LocaManager::GLOBALCURRENTLOCAFILE.clear();
}

void MenuManager::ConfirmClearData() {
    ClearData();
    // The record in memory still holds the old values, and the next save would write them
    // back: start from a fresh record, store it, and forget what the old one had set.
    SaveFileManager::SaveStringArr.reset();
    // With the old record dropped, the load has to come before the save and before LoadSkins and
    // LoadInputs, so that these work from the new values.
    SaveFileManager::LoadGame();
    SaveFileManager::SaveGame();
    // The line-up, the hints and the story stage are static and would outlive the scene change
    // below, so they are put back by hand.
    GameSettings::PlayersEnabled = {true, false, false, false};
    GameSettings::LoadSkins();
    GameSettings::LoadInputs();
    GameSettings::ShopTutorialRequired = false;
    GameSettings::NewModeHintRequired = false;
    StoryManager::CurrentStage = 0;
    StoryManager::GameFinished = false;
    engine::Debug::Log("Save data deleted: a new record is in place");
    LoadSceneWithName(MenuScene);
}

// Focus and the back button both go to No, so a hasty press cancels the deletion instead of
// confirming it.
void MenuManager::AskClearData() {
    Show(ConfirmClearPanel.get(), true);
    if (gamepadMenuManager) {
        gamepadMenuManager->ForceFocus(ConfirmNoButton.get());
        gamepadMenuManager->SetBackButton(ConfirmNoButton.get());
    }
}

// Gives focus and the back button to the settings panel again, which stayed open underneath.
void MenuManager::CancelClearData() {
    Show(ConfirmClearPanel.get(), false);
    if (gamepadMenuManager) {
        gamepadMenuManager->ForceFocus(SettingsFocusButton.get());
        gamepadMenuManager->SetBackButton(SettingsBackButton.get());
    }
}

void MenuManager::DEBUG_CheckShopAchievements() {
    AchievementManager::CheckShopItems();
}

// ---------------------------------------------------------------- panels

void MenuManager::OpenTitleScreen() {
    Show(TitleScreenPanel.get(), true);
    Show(LobbyPanel.get(), false);
    Show(LobbyPanelPS4.get(), false);
    Show(SettingsPanel.get(), false);
    Show(ShopPanel.get(), false);
    // The characters stand in the lobby; OpenLobby shows them again.
    Show(PlayerCharacters.get(), false);
    if (WebsiteButton) {
        // Shown only when OpenWebsite would accept the address, so the button isn't there without
        // a use.
        WebsiteButton->gameObject()->SetActive(GameSettings::EnableSocialMedia &&
                                               engine::Application::IsOpenableURL(WebsiteAddress));
    }
    if (QuitButton) QuitButton->gameObject()->SetActive(GameSettings::EnableQuit);
    if (gamepadMenuManager) {
        // The title is the outermost panel: there is nothing to go back to.
        gamepadMenuManager->RemoveBackButton();
        gamepadMenuManager->ForceFocus(TitleStartButton.get());
    }
}

// Unlike ShowLobbyPanel, this also leaves the title screen and fills in the money and skin labels.
void MenuManager::OpenLobby() {
    Show(TitleScreenPanel.get(), false);
    Show(PlayerCharacters.get(), true);
    ShowLobbyPanel();
    LoadLobbyValues();
}

// Switches the panels inside the menu but leaves the title screen alone: its callers have hidden
// it or found it hidden. A console platform without a console panel gets the ordinary lobby.
void MenuManager::ShowLobbyPanel() {
    Show(SettingsPanel.get(), false);
    Show(ShopPanel.get(), false);
    if (IsConsoleLobbyPlatform() && LobbyPanelPS4) {
        Show(LobbyPanelPS4.get(), true);
        if (gamepadMenuManager) gamepadMenuManager->RemoveBackButton();
    } else {
        Show(LobbyPanel.get(), true);
        if (gamepadMenuManager) {
            gamepadMenuManager->SetBackButton(LobbyBackButton.get());
            // Focus goes to the start button if it can be pressed, otherwise to the first add
            // button, and to nothing when there is none.
            gamepadMenuManager->ForceFocus(StartGameButton && StartGameButton->interactable()
                                               ? StartGameButton.get()
                                           : AddPlayerButtons.empty() ? nullptr
                                                                      : AddPlayerButtons[0].get());
        }
    }
    if (playermanager) playermanager->ShowSkinPreview();
}

void MenuManager::OpenSettings() {
    // Filled from the record at each opening, so the controls show the stored values and not what
    // they were left at.
    LoadSettingsValues();
    Show(SettingsPanel.get(), true);
    // An unanswered delete question from the last visit must not still be standing there.
    Show(ConfirmClearPanel.get(), false);
    if (gamepadMenuManager) {
        gamepadMenuManager->SetBackButton(SettingsBackButton.get());
        gamepadMenuManager->ForceFocus(SettingsFocusButton.get());
    }
}

void MenuManager::CloseSettings() {
    Show(SettingsPanel.get(), false);
    Show(ConfirmClearPanel.get(), false);
    // OpenSettings leaves the title screen active underneath, so its own state tells where the
    // player came from: back to the title if it is on, otherwise to the lobby.
    if (TitleScreenPanel && TitleScreenPanel->activeSelf()) {
        if (gamepadMenuManager) {
            gamepadMenuManager->RemoveBackButton();
            gamepadMenuManager->ForceFocus(TitleStartButton.get());
        }
    } else {
        ShowLobbyPanel();
    }
}

void MenuManager::OpenShop() {
    // Without a shop panel the call ends in the lobby, so Start can't be left with no panel open.
    if (!ShopPanel) {
        ShowLobbyPanel();
        return;
    }
    Show(LobbyPanel.get(), false);
    Show(ShopPanel.get(), true);
    if (gamepadMenuManager) {
        gamepadMenuManager->ForceFocus(ShopFocusButton.get());
        if (!IsPS4()) gamepadMenuManager->SetBackButton(ShopBackButton.get());
    }
    // Pressed as well as focused, so its click handler runs at each opening of the shop.
    if (ShopFocusButton) ShopFocusButton->Press();
}

void MenuManager::CloseShop() {
    Show(ShopPanel.get(), false);
    ShowLobbyPanel();
    // Money, shop level and owned skins may have changed in the shop, and the lobby labels don't
    // follow by themselves.
    LoadLobbyValues();
}

// ---------------------------------------------------------------- starting a day

void MenuManager::LoadSceneWithName(const std::string& name) {
    engine::Debug::Log("Menu: loading '" + name + "' through the loading scene");
    LoadingScreenManager::LoadThroughLoadingScene(name);
}

// Takes the shop level as the stage. The two conditions exclude each other, as the first rules out
// co-op and the second requires it, so at most one scene load is started. Story mode falls through
// both.
void MenuManager::TryForceStartWithoutStory(const std::string& name) {
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    if (mode != kStory && mode != kCoop) {
        StoryManager::CurrentStage = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
        LoadSceneWithName(name);
    }
    if (GameSettings::CurrentPlatform == GameSettings::Platform::Mobile && mode == kCoop) {
        StoryManager::CurrentStage = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
        LoadSceneWithName(name);
    }
}

void MenuManager::StartDay() {
    if (playermanager) playermanager->ShowSkinPreview();
    // StartButtonState is read after ShowSkinPreview, and a refusal is logged with its reason.
    // Without a player manager nothing holds the start back.
    if (playermanager && !playermanager->StartButtonState) {
        engine::Debug::LogWarning("The lobby cannot start yet: " + playermanager->StartBlocker());
        return;
    }
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    if (mode == kStory || mode == kCoop) {
        // Keeps a stage from the record inside the story: 0 becomes 1, and a value past the end
        // becomes LastStage.
        StoryManager::CurrentStage =
            std::clamp(StoryManager::StageFromRecord(), 1, StoryManager::LastStage);
        LoadSceneWithName(kShopDayScene);
        return;
    }
    TryForceStartWithoutStory(kShopDayScene);
}

void MenuManager::QuitGame() {
    if (GameSettings::EnableQuit) engine::Application::Quit();
}

void MenuManager::OpenWebsite(const std::string& url) {
    if (!GameSettings::EnableSocialMedia) return;
    // Checked here again because the address comes from the caller and need not be the
    // WebsiteAddress that OpenTitleScreen tested.
    if (!engine::Application::IsOpenableURL(url)) {
        engine::Debug::LogWarning("Website address not opened (not an http or https address): '" +
                                  url + "'");
        return;
    }
    engine::Application::OpenURL(url);
}

// ---------------------------------------------------------------- the lobby

void MenuManager::UpdatePlayerInputText(engine::Text* text) {
    if (!text) return;
    // The label's place in InputTexts is the player's number. A label that isn't in the list
    // stands for player 1.
    int index = IndexOf(InputTexts, text);
    if (index < 0) index = 0;
    text->text = PresetLabel(GameSettings::PlayerInputPresets[static_cast<size_t>(index)]);
    // Hands a changed preset to the running input manager, so the new keys work without reloading
    // the scene.
    if (auto* input = engine::FindObjectOfType<PlayerInputManager>()) input->ApplyControls();
    RefreshDeviceTexts();
}

void MenuManager::UpdatePlayerSkinText(engine::Text* text) {
    if (!text) return;
    int index = IndexOf(SkinTexts, text);
    if (index < 0) index = 0;
    UpdatePlayerSkinText(text, index);
}

void MenuManager::UpdatePlayerSkinText(engine::Text* text, int playerIndex) {
    // Only four players have skins: a label beyond the fourth has no player to show.
    if (!text || playerIndex < 0 || playerIndex > 3) return;
    const int k = GameSettings::PlayerCharacterSkins[static_cast<size_t>(playerIndex)];
    std::string label = "?";
    engine::Image* icon = playerIndex < static_cast<int>(SkillIconImages.size())
                              ? SkillIconImages[static_cast<size_t>(playerIndex)].get()
                              : nullptr;
    if (k >= 0 && k <= 10) {
        label = SkinLabel(k);
        const bool owned = SaveFileManager::GetBoolAtIndex(SkinSlot(k));
        // Sprite 0 stands for a skin that isn't owned, and the owned ones follow one place up:
        // skin 3 shows sprite 4 once it is owned. With fewer sprites the icon keeps its picture.
        const size_t sprite = owned ? static_cast<size_t>(k + 1) : 0;
        if (icon && sprite < SkillIconSprites.size()) icon->sprite = SkillIconSprites[sprite];
        if (tooltipmanager) {
            auto& hard = tooltipmanager->HardToolTips;
            // One tooltip slot per player, made before the write so that the index is in range.
            if (hard.size() < 4) hard.resize(4);
            hard[static_cast<size_t>(playerIndex)] = kSkins[k].tooltip;
        }
    }
    // The label is set and the icon animated even for a skin number outside the table; the label
    // then reads "?" while picture and tooltip stay as they were.
    if (icon) StartCoroutine(UIObjectPopUpAnimation(icon->transform()));
    text->text = label;
    if (playermanager) {
        playermanager->UpdateSkins();
        playermanager->ShowSkinPreview();
    }
}

void MenuManager::ActivateAddPlayerButtons() {
    // Player 1 always takes part and has no add button of its own here.
    if (AddPlayerButtons.empty()) return;
    for (size_t i = 0; i < AddPlayerButtons.size() && i < 4; ++i) {
        // An enabled player whose button is missing falls to the other branch, which shows the
        // player directly.
        if (GameSettings::PlayersEnabled[i] && AddPlayerButtons[i]) {
            // Pressed as a click would, also when the button is locked by the mode.
            AddPlayerButtons[i]->onClick.Invoke();
        } else if (playermanager) {
            playermanager->SetPlayerShown(static_cast<int>(i), GameSettings::PlayersEnabled[i]);
        }
    }
}

void MenuManager::LoadLobbyValues() {
    Money = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    for (auto& t : MoneyTexts) {
        if (!t) continue;
        t->text = MathFormat::IntThousandSeparator(Money);
        StartCoroutine(UIObjectPopUpAnimation(t->transform()));
    }
    // The special money on display is the shop level from the record, the same number that opens
    // modes in PruneGameModes.
    SpecialMoney = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    for (auto& t : SpecialMoneyTexts) {
        if (!t) continue;
        t->text = MathFormat::IntThousandSeparator(SpecialMoney);
        StartCoroutine(UIObjectPopUpAnimation(t->transform()));
    }
    // Also brings the icons up to date with the skins owned by now, and refreshes the roster
    // through UpdatePlayerSkinText.
    for (auto& t : SkinTexts) UpdatePlayerSkinText(t.get());
}

// Only the sign of step counts, and zero steps down as well. The loop makes at most kPresetCount
// steps, so it ends even if every preset is taken.
void MenuManager::StepPreset(int player, int step) {
    if (!settings || player < 0 || player > 3) return;
    // Two players never share a keyboard preset: skip over those taken (pads may be shared
    // only in the sense that a missing pad is reported, not refused).
    for (int tries = 0; tries < PlayerInputManager::kPresetCount; ++tries) {
        if (step > 0) {
            settings->IncreasePlayerInputPreset(player);
        } else {
            settings->DecreasePlayerInputPreset(player);
        }
        if (!PresetTakenByOther(player,
                                GameSettings::PlayerInputPresets[static_cast<size_t>(player)]))
            break;
    }
    // Done once after the search, so the presets passed over are neither shown nor applied to the
    // input.
    if (player < static_cast<int>(InputTexts.size())) {
        UpdatePlayerInputText(InputTexts[static_cast<size_t>(player)].get());
    }
}

// Players who aren't taking part don't block a preset. Pads are compared in the same way as
// keyboards, so StepPreset passes over a pad in use too.
bool MenuManager::PresetTakenByOther(int player, int preset) const {
    for (int i = 0; i < 4; ++i) {
        if (i == player || !GameSettings::PlayersEnabled[static_cast<size_t>(i)]) continue;
        if (GameSettings::PlayerInputPresets[static_cast<size_t>(i)] == preset) return true;
    }
    return false;
}

// Has no search like the one in StepPreset: a skin that another player wears isn't skipped here.
// The player's number goes along with the label, so it isn't looked up again.
void MenuManager::StepSkin(int player, int step) {
    if (!settings || player < 0 || player > 3) return;
    if (step > 0) {
        settings->IncreasePlayerSkin(player);
    } else {
        settings->DecreasePlayerSkin(player);
    }
    if (player < static_cast<int>(SkinTexts.size())) {
        UpdatePlayerSkinText(SkinTexts[static_cast<size_t>(player)].get(), player);
    }
}

void MenuManager::JoinPlayer(int player) {
    if (player < 0 || player > 3) return;
    // Player 1 is always in, so only the others are switched on. This comes before the preset
    // check, so that StepPreset works for a player who already takes part.
    if (settings && player > 0) settings->EnablePlayer(player);
    // A joining player whose keys another player already uses takes the next free preset.
    if (settings &&
        PresetTakenByOther(player, GameSettings::PlayerInputPresets[static_cast<size_t>(player)])) {
        StepPreset(player, 1);
    }
    if (playermanager) playermanager->SetPlayerShown(player, true);
    if (player < static_cast<int>(InputTexts.size())) {
        UpdatePlayerInputText(InputTexts[static_cast<size_t>(player)].get());
    }
    if (player < static_cast<int>(SkinTexts.size())) {
        UpdatePlayerSkinText(SkinTexts[static_cast<size_t>(player)].get(), player);
    }
}

void MenuManager::LeavePlayer(int player) {
    // Player 1 can't leave, which keeps the lobby from becoming empty.
    if (player <= 0 || player > 3) return;
    if (settings) settings->DisablePlayer(player);
    if (playermanager) playermanager->SetPlayerShown(player, false);
    RefreshDeviceTexts();
}

void MenuManager::ChangeMode(int dropdownIndex) {
    // The argument is a position in the shown list, not a mode. On mobile at level 13 the list is
    // story and endless, so position 1 means mode 3. A position outside the list is ignored.
    if (dropdownIndex < 0 || dropdownIndex >= static_cast<int>(_shownModes.size())) return;
    const int mode = _shownModes[static_cast<size_t>(dropdownIndex)];
    if (settings) {
        settings->ChangeGameMode(mode);
    } else {
        SaveFileManager::SetIntAtIndex(mode, SAVECONSTS::PRESET_MODE);
        SaveFileManager::SaveGame();
    }
    if (playermanager) {
        playermanager->ChangeModeButtons();
        playermanager->ShowSkinPreview();
    }
    // The roster leaves the titles alone in versus and endless: they show the neutral pair.
    if (mode == kVersus || mode == kEndless) {
        for (size_t i = 0; i < StoryTitleTexts.size() && i < 4; ++i) {
            if (StoryTitleTexts[i]) StoryTitleTexts[i]->SetActive(i < 2);
        }
    }
}

void MenuManager::PruneGameModes() {
    if (!GameModeDropdown) return;
    const int level = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    // Set before the options are built and before ChangeMode may be called, since ChangeMode
    // translates positions through this list.
    _shownModes = OpenModes(level, GameSettings::CurrentPlatform == GameSettings::Platform::Mobile);
    static const char* kNames[4] = {"@ModeStory", "@ModeCoop", "@ModeVersus", "@ModeEndless"};
    GameModeDropdown->ClearOptions();
    std::vector<std::string> names;
    // The names go in already translated, so a language switch has to run this method again.
    for (int m : _shownModes) names.push_back(MenuText(kNames[m]));
    GameModeDropdown->AddOptions(names);
    int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    auto at = std::find(_shownModes.begin(), _shownModes.end(), mode);
    if (at == _shownModes.end()) {
        // A mode that is not open (an old record, or data deleted): back to the story.
        at = _shownModes.begin();
        // Position 0 is always the story, so this also writes the story mode to the record.
        ChangeMode(0);
    }
    // Without a notification, since the mode is already in force and ChangeMode would only store
    // it a second time.
    GameModeDropdown->SetValueWithoutNotify(static_cast<int>(at - _shownModes.begin()));
}

// Presets 0 to 3 are keyboard layouts and 4 to 7 the pads 0 to 3, which the player sees counted
// from 1: preset 5 is pad 1 and reads as number 2. A missing pad is reported in red, and its
// preset stays chosen.
std::string MenuManager::DeviceText(int player) const {
    if (player < 0 || player > 3) return {};
    const int preset = GameSettings::PlayerInputPresets[static_cast<size_t>(player)];
    if (preset >= 4 && preset <= 7) {
        const int pad = preset - 4;
        const std::optional<engine::Gamepad> g = GamepadManager::GetGamepad(pad);
        if (!g || !g->valid()) {
            return "<color=#ff5544>" + MenuText("@LobbyPadMissing") + "</color>";
        }
        return MenuText("@LobbyDevicePad") + " " + std::to_string(pad + 1);
    }
    if (preset >= 0 && preset <= 3) return MenuText("@LobbyDeviceKeys");
    return "?";
}

void MenuManager::RefreshDeviceTexts() {
    for (size_t i = 0; i < DeviceTexts.size() && i < 4; ++i) {
        if (DeviceTexts[i]) DeviceTexts[i]->text = DeviceText(static_cast<int>(i));
    }
}

// Grows the object by 0.02 ten times and shrinks it again, from 1 to 1.2 and back. The reference
// is tested after each wait, because the object may have been destroyed in the meantime.
engine::Routine MenuManager::UIObjectPopUpAnimation(engine::Ref<engine::Transform> target) {
    for (int i = 0; i < 10; ++i) {
        if (!target) co_return;
        target->set_localScale(target->localScale() + engine::Vector3(0.02f, 0.02f, 0.02f));
        co_await engine::WaitForSeconds{0.01f};
    }
    for (int i = 0; i < 10; ++i) {
        if (!target) co_return;
        target->set_localScale(target->localScale() - engine::Vector3(0.02f, 0.02f, 0.02f));
        co_await engine::WaitForSeconds{0.01f};
    }
    if (!target) co_return;
    // Sets the scale to exactly 1, which removes rounding left over from the steps. The animation
    // therefore suits only objects whose normal scale is 1.
    target->set_localScale(engine::Vector3(1, 1, 1));
    co_await engine::NextFrame{};
}
