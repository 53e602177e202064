/*
 * Keeps the lobby characters, their buttons and the start button in step with GameSettings and the
 * save file. ShowSkinPreview is the central step: it reads skin ownership and the preset mode from
 * the save, fades the characters, asks MayStart for a verdict and stores that verdict with a
 * reason for StartBlocker. SetPlayerShown ends by calling it, so a join or leave is judged at
 * once. ChangeModeButtons adapts to the mode by setting off the leave buttons' own click handlers
 * instead of hiding players itself.
 */
#include "game/menus/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/MenuManager.h"
#include "game/platform/BuildParameters.h"
#include "game/shopfloor/PlayerController.h"

using Tarnwick::Platform::BuildParameters;

namespace {
constexpr int kStory = 0;
constexpr int kCoop = 1;
constexpr int kVersus = 2;
constexpr int kEndless = 3;

// Relies on the skin slots following PLAYER_SKIN_0 without gaps, so skin 2 is read two slots after
// it.
SAVECONSTS SkinSlot(int skin) {
    return static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + skin);
}

// Sets the whole colour to white with the given alpha, so an earlier tint is lost.
void SetOpacity(engine::SpriteRenderer* sr, float alpha) {
    if (sr) sr->color = engine::Color(1, 1, 1, alpha);
}
}  // namespace

// Tests the mode's head count or sides first, then the skins. In versus, players 1 and 3 alone
// fail because both stand on the left, while players 1 and 2 pass. Slots beyond the end of active
// count as not taking part.
bool PlayerManager::MayStart(int mode, const std::vector<bool>& active,
                             const std::vector<int>& skins, const std::vector<bool>& owned) {
    auto on = [&](size_t i) { return i < active.size() && active[i]; };
    int count = 0;
    for (size_t i = 0; i < active.size(); ++i) count += on(i) ? 1 : 0;
    if (mode == kCoop && count < 2) return false;
    if (mode == kVersus && (!(on(0) || on(2)) || !(on(1) || on(3)))) return false;
    for (size_t i = 0; i < active.size() && i < skins.size(); ++i) {
        if (!on(i)) continue;
        const int k = skins[i];
        // An index outside the owned list, such as a negative one, counts as a skin that is not
        // owned.
        if (k < 0 || k >= static_cast<int>(owned.size()) || !owned[static_cast<size_t>(k)]) {
            return false;
        }
    }
    return true;
}

void PlayerManager::Start() {
    GameSettings::LoadSkins();
    if (!BuildParameters::IsRunningOnPS4()) GameSettings::LoadEnabledPlayers();
    UpdateSkins();
    if (!BuildParameters::IsRunningOnPS4() && !AddPlayerButtons.empty()) ChangeModeButtons();
}

// On Mobile this turns the button back on after ShowSkinPreview has disabled it; StartButtonState
// and the blocker text keep their values.
void PlayerManager::Update() {
    if (GameSettings::CurrentPlatform == GameSettings::Platform::Mobile && StartButton) {
        if (auto* b = StartButton->GetComponent<engine::Button>(); b && !b->interactable()) {
            b->set_interactable(true);
        }
    }
}

// A player whose skin index is out of range, or whose skin has no character sprites, keeps the
// current look.
void PlayerManager::UpdateSkins() {
    for (size_t i = 0; i < PlayerControllers.size() && i < 4; ++i) {
        PlayerController* pc = PlayerControllers[i].get();
        if (!pc) continue;
        const int k = GameSettings::PlayerCharacterSkins[i];
        if (k < 0 || k >= static_cast<int>(PlayerSkins.size())) continue;
        const PlayerSkin& skin = PlayerSkins[static_cast<size_t>(k)];
        if (skin.CharacterSprites.empty()) continue;
        pc->CharacterSprites = skin.CharacterSprites;
        // A skin without clothing sprites leaves the previous clothing in place.
        if (!skin.ClothingSprites.empty()) pc->ClothingSprites = skin.ClothingSprites;
        if (pc->CharacterSpriteView) pc->CharacterSpriteView->sprite = skin.CharacterSprites[0];
        if (pc->ClothingSpriteView && !skin.ClothingSprites.empty()) {
            pc->ClothingSpriteView->sprite = skin.ClothingSprites[0];
        }
    }
}

void PlayerManager::ShowSkinPreview() {
    SkinStates.clear();
    for (int k = 0; k < GameSettings::Skins; ++k) {
        SkinStates.push_back(SaveFileManager::GetBoolAtIndex(SkinSlot(k)));
    }
    std::vector<bool> active;
    std::vector<int> skins;
    for (size_t i = 0; i < 4; ++i) {
        PlayerController* pc = i < PlayerControllers.size() ? PlayerControllers[i].get() : nullptr;
        // The lobby character's own active flag decides who takes part; the stored setting is used
        // only where there is no controller.
        active.push_back(pc ? pc->gameObject()->activeSelf() : GameSettings::PlayersEnabled[i]);
        skins.push_back(GameSettings::PlayerCharacterSkins[i]);
        if (!pc) continue;
        const int k = skins.back();
        const bool owned =
            k >= 0 && k < static_cast<int>(SkinStates.size()) && SkinStates[static_cast<size_t>(k)];
        // An unowned skin is drawn at 75/255, about 0.29 opacity.
        const float alpha = owned ? 1.0f : 75.0f / 255.0f;
        SetOpacity(pc->CharacterSpriteView.get(), alpha);
        SetOpacity(pc->ClothingSpriteView.get(), alpha);
    }
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    StartButtonState = MayStart(mode, active, skins, SkinStates);
    // Cleared on each pass so that StartBlocker returns an empty string once starting is allowed.
    _blocker.clear();
    if (!StartButtonState) {
        int count = 0;
        for (bool a : active) count += a ? 1 : 0;
        if (mode == kCoop && count < 2) {
            _blocker = "co-op needs a second player";
        } else if (mode == kVersus && !(active[1] || active[3])) {
            _blocker = "versus needs player 2 or player 4 on the right side";
        } else {
            _blocker = "a player wears a character that is not bought yet";
        }
    }
    if (StartButton) {
        if (auto* b = StartButton->GetComponent<engine::Button>();
            b && b->interactable() != StartButtonState) {
            b->set_interactable(StartButtonState);
        }
    }
}

std::string PlayerManager::StartBlocker() const {
    return _blocker;
}

void PlayerManager::ChangeModeButtons() {
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    auto titles = [&](bool first, bool second) {
        if (!menumanager) return;
        auto& t = menumanager->StoryTitleTexts;
        // The first two titles follow one flag and the next two the other.
        for (size_t i = 0; i < t.size() && i < 4; ++i) {
            if (t[i]) t[i]->SetActive(i < 2 ? first : second);
        }
    };
    auto setAddInteractable = [&](bool on) {
        for (auto& b : AddPlayerButtons) {
            if (b) b->set_interactable(on);
        }
    };
    switch (mode) {
        case kStory:
            // Story mode runs the leave handler of every remove button. One that is hidden in the
            // hierarchy is not pressed; its onClick is invoked directly.
            for (auto& b : RemovePlayerButtons) {
                if (b && b->gameObject()->activeInHierarchy()) {
                    b->Press();
                } else if (b) {
                    b->onClick.Invoke();
                }
            }
            setAddInteractable(false);
            titles(true, false);
            break;
        case kCoop:
            setAddInteractable(true);
            titles(false, true);
            break;
        case kVersus:
        case kEndless:
            setAddInteractable(true);
            break;
        default:
            break;
    }
}

void PlayerManager::SetPlayerShown(int player, bool shown) {
    if (player < 0 || player > 3) return;
    const size_t i = static_cast<size_t>(player);
    if (i < PlayerControllers.size() && PlayerControllers[i]) {
        // Player 0 stays visible even when asked to hide, and its remove button is never shown.
        PlayerControllers[i]->gameObject()->SetActive(shown || player == 0);
    }
    if (player == 0) shown = true;
    if (i < JoinedPanels.size() && JoinedPanels[i]) JoinedPanels[i]->SetActive(shown);
    if (i < AddPlayerButtons.size() && AddPlayerButtons[i]) {
        AddPlayerButtons[i]->gameObject()->SetActive(!shown);
    }
    if (i < RemovePlayerButtons.size() && RemovePlayerButtons[i]) {
        RemovePlayerButtons[i]->gameObject()->SetActive(shown && player > 0);
    }
    // Must come last, since it reads the active flag set above.
    ShowSkinPreview();
}
