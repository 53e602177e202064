/*
 * Runs the lobby as a small state machine per slot plus one shared mode. Each frame Update reads
 * pad 1's lobby buttons, then the slots' join and confirm buttons, then the character sticks, and
 * last works out from the slot states whether start and back are allowed. Start has to settle the
 * mode before the slots are filled, because solo blocks slots 1 to 3. The slot setters keep the
 * objects on screen, the player settings and _playerStatus in step, so a status should change
 * through them.
 */
#include "game/input/PS4LobbyManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileConstants.h"
#include "game/core/SaveFileManager.h"
#include "game/input/PS4LobbyMenu.h"
#include "game/input/PS4LobbyNavigation.h"
#include "game/menus/LocaText.h"
#include "game/presentation/InactivatibleUIElement.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/ShopTutorialIcon.h"

using engine::Input;
using engine::JoystickKey;

namespace {

constexpr int kSlots = 4;
constexpr int kLobbyPad = 1;  // the pad that drives the whole lobby

}  // namespace

// Keeps _currentMode within 0 to 3, which UpdateMode needs to index GAME_MODES; 4 (UNDEFINED)
// turns into SOLO too, as it has no alias there.
PS4LobbyManager::GameMode PS4LobbyManager::ModeFromNumber(int mode) {
    if (mode < 0 || mode > static_cast<int>(GameMode::ENDLESS)) return GameMode::SOLO;
    return static_cast<GameMode>(mode);
}

// The limits are inclusive: level 10 gives solo and coop, 11 and 12 add versus, 13 and up add
// endless.
int PS4LobbyManager::ModesAvailable(int shopLevel) {
    if (shopLevel <= 10) return 2;
    if (shopLevel <= 12) return 3;
    return 4;
}

PS4LobbyManager::PlayerStatus PS4LobbyManager::Status(int slot) const {
    if (slot < 0 || slot >= kSlots) return PlayerStatus::UNKNOWN;
    return _playerStatus[slot];
}

void PS4LobbyManager::OnEnable() {
    if (GamepadManager) {
        GamepadManager->SetInPS4Lobby(true);
        GamepadManager->SetActiveBackButton(nullptr);
    }
    // Holds back LobbyControls only; the slots' own buttons do not wait for it.
    _currentCoolDown = DEFAULT_COOLDOWN;
    Invoke(
        [this] {
            if (GamepadManager) GamepadManager->HideTooltip();
        },
        0.2f, "HideTooltip");
}

void PS4LobbyManager::OnDisable() {
    if (GamepadManager) GamepadManager->SetInPS4Lobby(false);
}

void PS4LobbyManager::Start() {
    _currentCoolDown = 1.0f;
    const int stored = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    _currentMode = ModeFromNumber(stored);
    if (static_cast<int>(_currentMode) != stored) {
        engine::Debug::Log("Console lobby: stored mode " + std::to_string(stored) +
                           " reads as solo");
    }
    // Forced, so that slots 1 to 3 are set up even when their status already matches the mode. It
    // comes before InitPlayerSlots, which skips the slots blocked here and fills the others from
    // PlayersEnabled.
    UpdateMode(true, false);
    for (int slot = 0; slot < kSlots; ++slot) UpdateCharacterInfo(slot);
    InitPlayerSlots();
}

// The order gives each press one meaning. LobbyControls sees the _startAllowed of the frame
// before, so the press that confirms the last player cannot start the game as well; that takes a
// second press.
void PS4LobbyManager::Update() {
    if (_currentCoolDown > 0.0f) _currentCoolDown -= engine::Time::deltaTime();
    if (_currentCoolDown <= 0.0f) LobbyControls();
    for (int slot = 0; slot < kSlots; ++slot) SlotControls(slot);
    // A second loop after the buttons: a slot that joined in this frame can already change its
    // character, one that has just confirmed cannot.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (_playerStatus[slot] == PlayerStatus::ACTIVE) CharacterSelection(slot);
    }
    UpdateLobbyStatus();
}

void PS4LobbyManager::LobbyControls() {
    // Each action may switch this panel off; the ones after it still run, as they read the
    // same frame's buttons.
    if (Input::GetKeyDown(JoystickKey(kLobbyPad, 0)) && _startAllowed) {
        SaveSettings();
        if (MainMenuManager) MainMenuManager->TryForceStartWithoutStory("1");
        TransitToPanel(LobbyPanel.get(), StageSelectPanel.get(), StageSelectFocusButton.get(),
                       nullptr);
        _currentCoolDown = DEFAULT_COOLDOWN;
    }
    // With slot 0 confirmed, back is disabled and the same button un-confirms the slot in
    // SlotControls; a second press then leaves the lobby. Without a disabler object this test
    // passes.
    const bool backAllowed = !BackButtonDisabler || !BackButtonDisabler->IsDisabled();
    if (Input::GetKeyDown(JoystickKey(kLobbyPad, 1)) && backAllowed &&
        !AnyPanelAnimationRunning()) {
        SaveSettings();
        TransitToPanel(LobbyPanel.get(), TitlePanel.get(), TitleFocusButton.get(), nullptr);
        _currentCoolDown = DEFAULT_COOLDOWN;
        if (engine::GameObject* characters = engine::GameObject::Find("Characters")) {
            characters->SetActive(false);
        }
    }
    if (Input::GetKeyDown(JoystickKey(kLobbyPad, 2))) {
        PlaySound(LobbySounds::MODESWITCH);
        SwitchMode();
        _currentCoolDown = DEFAULT_COOLDOWN;
        if (ShopTutorial) ShopTutorial->DeactivateTutorialIcon();
    }
    if (Input::GetKeyDown(JoystickKey(kLobbyPad, 3))) {
        SaveSettings();
        TransitToPanel(LobbyPanel.get(), ShopPanel.get(), ShopFocusButton.get(), nullptr);
        _currentCoolDown = DEFAULT_COOLDOWN;
        if (ShopFocusButton) ShopFocusButton->onClick.Invoke();
    }
}

// Moves one slot along INACTIVE, ACTIVE, CONFIRMED with button 0 and back with button 1, one step
// a press. If both go down in the same frame, button 0 wins.
void PS4LobbyManager::SlotControls(int slot) {
    PlayerStatus& status = _playerStatus[slot];
    if (status == PlayerStatus::BLOCKED) return;
    const int pad = slot + 1;
    if (Input::GetKeyDown(JoystickKey(pad, 0))) {
        if (status == PlayerStatus::ACTIVE) {
            const int skin = GameSettings::PlayerCharacterSkins[slot];
            if (MainMenuManager && !MainMenuManager->IsSkinUnlocked(skin)) {
                PlaySound(LobbySounds::DENY);
            } else {
                PlaySound(LobbySounds::CONFIRM);
                SetPlayerSlotConfirmed(slot, true);
            }
        } else if (status == PlayerStatus::INACTIVE) {
            SetPlayerSlotActive(slot, true);
            PlaySound(LobbySounds::PLAYERJOIN);
        }
    } else if (Input::GetKeyDown(JoystickKey(pad, 1))) {
        // Slot 0 can un-confirm but not leave, so the lobby keeps the player whose pad drives it.
        if (status == PlayerStatus::ACTIVE && slot != 0) {
            SetPlayerSlotActive(slot, false);
            PlaySound(LobbySounds::PLAYERQUIT);
        } else if (status == PlayerStatus::CONFIRMED) {
            SetPlayerSlotConfirmed(slot, false);
            PlaySound(LobbySounds::CLICK);
        }
    }
}

// Turns the stick into single steps: a push past 0.5 moves one character, and _playerAxisInUse
// blocks more until the stick reads within -0.5 to 0.5 again. Readings of 0.7, 0.9, 0.2, 0.7 give
// two steps; a jump from 0.7 straight to -0.7 adds none.
void PS4LobbyManager::CharacterSelection(int slot) {
    const float v = Input::GetAxisRaw("Horizontal" + std::to_string(slot + 1));
    if (v >= -AXIS_THRESHOLD && v <= AXIS_THRESHOLD) {
        _playerAxisInUse[slot] = false;
        return;
    }
    if (_playerAxisInUse[slot]) return;
    PlaySound(LobbySounds::CHARACTERSWITCH);
    if (GameSettingsManager) {
        if (v > AXIS_THRESHOLD) {
            GameSettingsManager->IncreasePlayerSkin(slot);
        } else {
            GameSettingsManager->DecreasePlayerSkin(slot);
        }
    }
    UpdateCharacterInfo(slot);
    _playerAxisInUse[slot] = true;
}

void PS4LobbyManager::UpdateLobbyStatus() {
    if (BackButtonDisabler) {
        BackButtonDisabler->SetDisabled(_playerStatus[0] == PlayerStatus::CONFIRMED);
    }
    int confirmed = 0;
    // Counts the players who have joined but not confirmed; a single one holds up the start in
    // each mode.
    int joined = 0;
    for (PlayerStatus s : _playerStatus) {
        confirmed += s == PlayerStatus::CONFIRMED ? 1 : 0;
        joined += s == PlayerStatus::ACTIVE ? 1 : 0;
    }
    bool allowed = joined == 0;
    // Coop with slots 0 and 1 confirmed and the rest inactive may start; with slot 0 alone
    // confirmed it may not. Versus asks for slot 1 or 3, so slots 0 and 2 are not enough there.
    if (_currentMode == GameMode::COOP) allowed = allowed && confirmed >= 2;
    if (_currentMode == GameMode::VERSUS) {
        allowed = allowed && (_playerStatus[1] == PlayerStatus::CONFIRMED ||
                              _playerStatus[3] == PlayerStatus::CONFIRMED);
    }
    _startAllowed = allowed;
    if (StartButtonDisabler) StartButtonDisabler->SetDisabled(!allowed);
}

void PS4LobbyManager::InitPlayerSlots() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (_playerStatus[slot] == PlayerStatus::BLOCKED) continue;
        SetPlayerSlotActive(slot, GameSettings::PlayersEnabled[slot]);
    }
    // SetPlayerSlotActive leaves the confirm overlays alone, so they are cleared here.
    for (const auto& overlay : PlayerConfirmPanels) {
        if (overlay) overlay->SetActive(false);
    }
}

void PS4LobbyManager::SetPlayerSlotActive(int slot, bool active) {
    if (PlayerSprites[slot]) PlayerSprites[slot]->SetActive(active);
    if (PlayerPanels[slot]) PlayerPanels[slot]->SetActive(active);
    if (PlayerAddButtons[slot]) PlayerAddButtons[slot]->SetActive(!active);
    if (GameSettingsManager) {
        if (active) {
            GameSettingsManager->EnablePlayer(slot);
        } else {
            GameSettingsManager->DisablePlayer(slot);
        }
    }
    _playerStatus[slot] = active ? PlayerStatus::ACTIVE : PlayerStatus::INACTIVE;
}

void PS4LobbyManager::SetPlayerSlotConfirmed(int slot, bool confirmed) {
    _playerStatus[slot] = confirmed ? PlayerStatus::CONFIRMED : PlayerStatus::ACTIVE;
    if (engine::GameObject* overlay = PlayerConfirmPanels[slot].get()) {
        overlay->SetActive(confirmed);
        if (auto* grey = overlay->GetComponent<InactivatibleUIElement>()) {
            grey->SetDisabled(!confirmed);
        }
    }
}

// Without forced, a slot already in the wanted state is left alone, so a change from coop to
// versus keeps the joined and confirmed players, while one from solo to coop opens slots 1 to 3 as
// INACTIVE.
void PS4LobbyManager::SetPlayerSlotBlocked(int slot, bool blocked, bool forced) {
    if (slot < 0 || slot >= kSlots) return;
    const bool isBlocked = _playerStatus[slot] == PlayerStatus::BLOCKED;
    if (!forced && isBlocked == blocked) return;
    if (blocked) {
        // Both setters write a status of their own, so BLOCKED has to be set after them: a
        // confirmed slot passes through ACTIVE and INACTIVE first. The second setter also shows
        // the add button, which is hidden again below.
        SetPlayerSlotConfirmed(slot, false);
        SetPlayerSlotActive(slot, false);
    }
    _playerStatus[slot] = blocked ? PlayerStatus::BLOCKED : PlayerStatus::INACTIVE;
    if (PlayerAddButtons[slot]) PlayerAddButtons[slot]->SetActive(!blocked);
    if (PlayerSlotBackgrounds[slot]) PlayerSlotBackgrounds[slot]->SetActive(!blocked);
}

void PS4LobbyManager::UpdateMode(bool force, bool saveImmediately) {
    const int mode = static_cast<int>(_currentMode);
    if (GameModeText) {
        GameModeText->Alias = GAME_MODES[mode];
        GameModeText->TranslateText();
    }
    if (GameSettingsManager) GameSettingsManager->ChangeGameMode(mode, saveImmediately);
    if (VersusLine) VersusLine->SetActive(_currentMode == GameMode::VERSUS);
    for (int slot = 1; slot < kSlots; ++slot) {
        SetPlayerSlotBlocked(slot, _currentMode == GameMode::SOLO, force);
    }
    for (const auto& t : SoloTitleTexts) {
        if (t) t->SetActive(_currentMode == GameMode::SOLO);
    }
    for (const auto& t : CoopTitleTexts) {
        if (t) t->SetActive(_currentMode == GameMode::COOP);
    }
}

void PS4LobbyManager::SwitchMode() {
    const int available =
        ModesAvailable(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL));
    int next = static_cast<int>(_currentMode) + 1;
    // At level 10 coop leads back to solo (2 >= 2). A current mode above the limit, such as a
    // stored endless, also wraps to solo.
    if (next >= available) next = static_cast<int>(GameMode::SOLO);
    _currentMode = static_cast<GameMode>(next);
    UpdateMode(false, true);
}

void PS4LobbyManager::UpdateCharacterInfo(int slot) {
    if (!MainMenuManager) return;
    // The text goes first: with PS4LobbyMenuLink that call also updates the menu's skill icon,
    // whose sprite is read next.
    if (PlayerCharacterNames[slot]) {
        MainMenuManager->UpdatePlayerSkinText(PlayerCharacterNames[slot].get(), slot);
    }
    if (PlayerSkillIcons[slot])
        PlayerSkillIcons[slot]->sprite = MainMenuManager->SkillIconSprite(slot);
}

// Clears the lobby flag before it sets the focus, since the selection indicator hides while the
// flag is set. The target is switched on before the animation manager gets it, and the source goes
// off last, after the manager has been given it. Null panels are skipped.
void PS4LobbyManager::TransitToPanel(engine::GameObject* source, engine::GameObject* target,
                                     engine::Button* focus, engine::Button* back) {
    if (GamepadManager) GamepadManager->SetInPS4Lobby(false);
    if (target) {
        target->SetActive(true);
        if (AnimationManager) AnimationManager->EnableUIObject(target);
    }
    if (source && AnimationManager) AnimationManager->DisableUIObject(source);
    if (GamepadManager) {
        GamepadManager->SetFocus(focus);
        GamepadManager->SetActiveBackButton(back);
    }
    if (source) source->SetActive(false);
}

void PS4LobbyManager::PlaySound(LobbySounds sound) {
    if (AudioManager) AudioManager->PlaySound(static_cast<int>(sound));
}

void PS4LobbyManager::SaveSettings() {
    if (GameSettingsManager) GameSettingsManager->SaveGame();
}

bool PS4LobbyManager::AnyPanelAnimationRunning() const {
    return UIAnimationManager::EnableAnimationRunning ||
           UIAnimationManager::DisableAnimationRunning;
}

// The name tables follow the enum order and are indexed by value, so a new enum value needs an
// entry at the same place.
void PS4LobbyManager::DumpFields(engine::DumpWriter& out) const {
    static constexpr const char* kStatus[] = {"UNKNOWN", "INACTIVE", "ACTIVE", "CONFIRMED",
                                              "BLOCKED"};
    static constexpr const char* kMode[] = {"SOLO", "COOP", "VERSUS", "ENDLESS", "UNDEFINED"};
    std::string slots;
    for (PlayerStatus s : _playerStatus) {
        slots += (slots.empty() ? "" : " ") + std::string(kStatus[static_cast<int>(s)]);
    }
    out.Field("mode", kMode[static_cast<int>(_currentMode)]);
    out.Field("slots", slots);
    out.Field("coolDown", _currentCoolDown);
    out.Field("startAllowed", _startAllowed);
}
