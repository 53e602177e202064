#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class GameSettings;
class InactivatibleUIElement;
class LocaText;
class PS4LobbyMenu;
class PS4LobbyNavigation;
class ShopTutorialIcon;
class SoundManager;
class UIAnimationManager;

// The console lobby panel: every player holds a pad. Slot n (0 to 3) uses joystick n + 1: its
// button 0 joins and confirms, its button 1 leaves and un-confirms, its stick "Horizontal<n+1>"
// steps through the characters. Pad 1 also drives the whole lobby: button 0 starts, 1 goes back
// to the title, 2 switches the mode, 3 opens the upgrade shop.
class PS4LobbyManager : public engine::Behaviour {
public:
    enum class PlayerStatus { UNKNOWN = 0, INACTIVE = 1, ACTIVE = 2, CONFIRMED = 3, BLOCKED = 4 };
    enum class GameMode { SOLO = 0, COOP = 1, VERSUS = 2, ENDLESS = 3, UNDEFINED = 4 };
    // Indices into the lobby's SoundManager clips.
    enum class LobbySounds {
        DENY = 0,
        CONFIRM = 1,
        CLICK = 2,
        PLAYERJOIN = 3,
        PLAYERQUIT = 4,
        CHARACTERSWITCH = 5,
        MODESWITCH = 6,
    };

    static constexpr float AXIS_THRESHOLD = 0.5f;
    static constexpr float DEFAULT_COOLDOWN = 0.25f;
    // The mode texts' localisation aliases, by GameMode.
    static constexpr std::array<const char*, 4> GAME_MODES = {"@ModeStory", "@ModeCoop",
                                                              "@ModeVersus", "@ModeEndless"};

    engine::Ref<PS4LobbyMenu> MainMenuManager;
    engine::Ref<GameSettings> GameSettingsManager;
    engine::Ref<UIAnimationManager> AnimationManager;
    engine::Ref<PS4LobbyNavigation> GamepadManager;
    engine::Ref<ShopTutorialIcon> ShopTutorial;
    engine::Ref<LocaText> GameModeText;
    engine::Ref<SoundManager> AudioManager;
    engine::Ref<InactivatibleUIElement> BackButtonDisabler;
    engine::Ref<InactivatibleUIElement> StartButtonDisabler;
    engine::Ref<engine::GameObject> LobbyPanel;
    engine::Ref<engine::GameObject> TitlePanel;
    engine::Ref<engine::GameObject> ShopPanel;
    engine::Ref<engine::GameObject> StageSelectPanel;
    engine::Ref<engine::GameObject> VersusLine;
    engine::Ref<engine::Button> TitleFocusButton;
    engine::Ref<engine::Button> ShopFocusButton;
    engine::Ref<engine::Button> StageSelectFocusButton;
    std::array<engine::Ref<engine::GameObject>, 4> PlayerSprites;
    std::array<engine::Ref<engine::GameObject>, 4> PlayerPanels;
    std::array<engine::Ref<engine::GameObject>, 4> PlayerConfirmPanels;
    std::array<engine::Ref<engine::GameObject>, 4> PlayerAddButtons;
    std::array<engine::Ref<engine::GameObject>, 4> PlayerSlotBackgrounds;
    std::array<engine::Ref<engine::Image>, 4> PlayerSkillIcons;
    std::array<engine::Ref<engine::Text>, 4> PlayerCharacterNames;
    std::vector<engine::Ref<engine::GameObject>> SoloTitleTexts;
    std::vector<engine::Ref<engine::GameObject>> CoopTitleTexts;

    // The mode a stored mode number stands for: an unknown number (the -1 day, a damaged
    // record) reads as SOLO.
    static GameMode ModeFromNumber(int mode);
    // How many modes the mode button cycles through at a highest unlocked stage.
    static int ModesAvailable(int shopLevel);

    PlayerStatus Status(int slot) const;
    GameMode CurrentMode() const { return _currentMode; }
    float CoolDown() const { return _currentCoolDown; }
    bool StartAllowed() const { return _startAllowed; }

    void SwitchMode();
    void UpdateMode(bool force, bool saveImmediately);
    void SetPlayerSlotBlocked(int slot, bool blocked, bool forced);
    void TransitToPanel(engine::GameObject* source, engine::GameObject* target,
                        engine::Button* focus, engine::Button* back);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    // "mode", "slots" ("ACTIVE BLOCKED ..."), "coolDown", "startAllowed".
    void DumpFields(engine::DumpWriter& out) const override;

private:
    void LobbyControls();
    void SlotControls(int slot);
    void CharacterSelection(int slot);
    void UpdateLobbyStatus();
    void InitPlayerSlots();
    void SetPlayerSlotActive(int slot, bool active);
    void SetPlayerSlotConfirmed(int slot, bool confirmed);
    void UpdateCharacterInfo(int slot);
    void PlaySound(LobbySounds sound);
    void SaveSettings();
    bool AnyPanelAnimationRunning() const;

    std::array<PlayerStatus, 4> _playerStatus = {PlayerStatus::ACTIVE, PlayerStatus::INACTIVE,
                                                 PlayerStatus::INACTIVE, PlayerStatus::INACTIVE};
    std::array<bool, 4> _playerAxisInUse = {false, false, false, false};
    GameMode _currentMode = GameMode::SOLO;
    float _currentCoolDown = 0.0f;
    bool _startAllowed = true;
};
