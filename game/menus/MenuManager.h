#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Camera;
class Dropdown;
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
class Toggle;
class Transform;
}  // namespace engine
class GamepadMenuManager;
class GameSettings;
class LocaManager;
class PlayerManager;
class TooltipManager;

// The main menu: title screen, lobby, settings, end-of-game panel, and every scene change from
// the menu into a shop day (through the loading scene).
class MenuManager : public engine::Behaviour {
public:
    static constexpr const char* MenuScene = "MainMenu";

    // The title screen has been shown in this run.
    inline static bool GameIsInitialized = false;

    engine::Ref<PlayerManager> playermanager;
    engine::Ref<GamepadMenuManager> gamepadMenuManager;
    engine::Ref<GameSettings> settings;
    engine::Ref<LocaManager> locamanager;
    engine::Ref<TooltipManager> tooltipmanager;
    std::vector<engine::Ref<engine::Text>> InputTexts;
    std::vector<engine::Ref<engine::Text>> SkinTexts;
    // Under each player's preset: which device it is, and a warning when it is missing.
    std::vector<engine::Ref<engine::Text>> DeviceTexts;
    std::vector<engine::Ref<engine::Button>> AddPlayerButtons;
    std::vector<engine::Ref<engine::Image>> SkillIconImages;
    // 0: no skill (skin not owned); k + 1: the skill icon of skin k.
    std::vector<std::shared_ptr<engine::Sprite>> SkillIconSprites;
    engine::Ref<engine::GameObject> VideoPanel;
    engine::Ref<engine::Button> LobbyBackButton;
    engine::Ref<engine::Button> ShopBackButton;
    engine::Ref<engine::Button> ShopFocusButton;
    engine::Ref<engine::Button> SettingsBackButton;
    engine::Ref<engine::Button> TitleStartButton;
    engine::Ref<engine::Button> SettingsFocusButton;
    engine::Ref<engine::Button> ConfirmNoButton;
    engine::Ref<engine::Button> WebsiteButton;
    engine::Ref<engine::Button> QuitButton;
    engine::Ref<engine::GameObject> ShopPanel;
    engine::Ref<engine::GameObject> LobbyPanel;
    engine::Ref<engine::GameObject> LobbyPanelPS4;
    engine::Ref<engine::GameObject> TitleScreenPanel;
    engine::Ref<engine::GameObject> SettingsPanel;
    engine::Ref<engine::GameObject> ConfirmClearPanel;
    engine::Ref<engine::GameObject> PlayerCharacters;
    engine::Ref<engine::Button> PS4TitleStartButton;
    engine::Ref<engine::GameObject> EndGamePanel;
    engine::Ref<engine::Button> EndGameButton;
    engine::Ref<engine::Button> StartGameButton;
    // Previous-skin buttons of players 1 to 4, then their next-skin buttons.
    std::vector<engine::Ref<engine::Button>> SkinSelectionButtons;
    std::vector<engine::Ref<engine::GameObject>> StoryTitleTexts;
    engine::Ref<engine::Toggle> AntialiasingToggleButton;
    engine::Ref<engine::Toggle> BloomToggleButton;
    engine::Ref<engine::Toggle> ContrastToggleButton;
    engine::Ref<engine::Toggle> VignetteToggleButton;
    engine::Ref<engine::Toggle> FullscreenToggleButton;
    engine::Ref<engine::Slider> AudioSoundEffectsSlider;
    engine::Ref<engine::Slider> AudioMusicSlider;
    engine::Ref<engine::Dropdown> ResolutionDropdown;
    engine::Ref<engine::Dropdown> GameModeDropdown;
    engine::Ref<engine::Dropdown> LanguageDropdown;
    engine::Ref<engine::Camera> MainCam;
    std::vector<engine::Ref<engine::Text>> MoneyTexts;
    int Money = 0;
    std::vector<engine::Ref<engine::Text>> SpecialMoneyTexts;
    int SpecialMoney = 0;
    // The address the website button opens; the button is hidden while it is empty.
    std::string WebsiteAddress;

    // The label of a control preset ("W,A,S,D+E", "Gamepad1", "?").
    static std::string PresetLabel(int preset);
    // The label of skin k: its colour tag around its translated name; "?" for no skin.
    static std::string SkinLabel(int skin);
    // The modes the mode drop-down keeps for a shop level on a platform (0 story, 1 co-op,
    // 2 versus, 3 endless), in drop-down order.
    static std::vector<int> OpenModes(int shopLevel, bool mobile);

    void LoadSceneWithName(const std::string& name);
    void TryForceStartWithoutStory(const std::string& name);
    // The lobby's start button: a story or co-op day at the stage the story has reached (the
    // stage select of the upgrade shop picks others), versus and endless as their mode says.
    void StartDay();
    void QuitGame();
    void OpenWebsite(const std::string& url);
    void UpdatePlayerInputText(engine::Text* text);
    void UpdatePlayerSkinText(engine::Text* text);
    void UpdatePlayerSkinText(engine::Text* text, int playerIndex);
    void ActivateAddPlayerButtons();
    void LoadLobbyValues();
    void ToggleSettingsValue(const std::string& valuename);
    void SetLanguage(int index);
    void SetVolume(int sliderindex);
    void SaveGame();
    void ClearData();
    void DEBUG_CheckShopAchievements();
    engine::Routine UIObjectPopUpAnimation(engine::Ref<engine::Transform> target);

    // Panels.
    void OpenTitleScreen();
    void OpenLobby();
    void OpenSettings();
    void CloseSettings();
    void OpenShop();
    void CloseShop();
    void AskClearData();
    void CancelClearData();
    // "Delete save data" confirmed: a fresh record, saved, and the menu shown anew.
    void ConfirmClearData();
    // The lobby's controls for player i.
    void StepPreset(int player, int step);
    void StepSkin(int player, int step);
    void JoinPlayer(int player);
    void LeavePlayer(int player);
    void ChangeMode(int dropdownIndex);
    void ChangeResolution(int index);
    void ChangeFullscreen(bool on);
    // Device line of a player: the keys or the pad, and whether that pad is there.
    std::string DeviceText(int player) const;
    // Whether another taking-part player already uses this keys preset.
    bool PresetTakenByOther(int player, int preset) const;

    void Start() override;
    void Update() override;

private:
    engine::Routine VideoRoutine();
    void LoadSettingsValues();
    void ApplyCameraEffects();
    void PruneGameModes();
    void RefreshDeviceTexts();
    void ShowLobbyPanel();
    std::vector<int> _shownModes;
    float _deviceRefresh = 0.0f;
};
