/*
 * Checks each frame whether a bound gamepad has gone and holds the game while one is missing.
 * Update collects the lost players, lets a free pad take over the first of them, then calls Hold
 * or Release depending on who is left. Hold runs in each frame of the stop but records the time
 * scale and the pause only on the first, and Release works from these records.
 */
#include "game/input/PadLossWatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PlayerDevices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/input/GamepadManager.h"
#include "game/menus/LocaFormat.h"
#include "game/menus/LocaManager.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/PlayerController.h"

using namespace engine;

// Players 2 and 4 give "2, 4" and the plural text.
std::string PadLossWatcher::Message(const std::vector<int>& playerNumbers) {
    std::string who;
    for (size_t i = 0; i < playerNumbers.size(); ++i) {
        if (i > 0) who += ", ";
        who += std::to_string(playerNumbers[i]);
    }
    const bool one = playerNumbers.size() == 1;
    return LocaFormat(one ? "@PadLostPlayer" : "@PadLostPlayers", who) + "\n" +
           LocaManager::TranslateText("@PadLostHelp");
}

std::vector<int> PadLossWatcher::LostPlayers() const {
    const PlayerDevices& devices = PlayerDevices::Current();
    std::vector<int> lost;
    for (const auto& p : Players) {
        // Counts only players on a gamepad preset (GamepadIndex 0 or more) who have a pad bound; a
        // player with no pad bound yet is not a loss.
        if (!p || !p->isActiveAndEnabled() || p->GamepadIndex < 0) continue;
        if (devices.bound(p->PlayerIndex) && !devices.connected(p->PlayerIndex)) {
            lost.push_back(p->PlayerIndex);
        }
    }
    return lost;
}

// Tries the buttons in turn and stops at the first free pad found, so one call binds at most one
// pad to one player.
void PadLossWatcher::TryTakeOver(int player) {
    PlayerDevices& devices = PlayerDevices::Current();
    for (GamepadButton b : {GamepadButton::South, GamepadButton::Start, GamepadButton::East,
                            GamepadButton::West, GamepadButton::North}) {
        const Gamepad free = devices.FreePadPressed(b);
        if (free.valid()) {
            devices.Bind(player, free);
            return;
        }
    }
}

void PadLossWatcher::Update() {
    // Once the day is over nobody needs a pad.
    if (auto* round = FindObjectOfType<GamePlayManager>(); round && round->DayEnded()) {
        if (holding_) Release();
        return;
    }
    std::vector<int> lost = LostPlayers();
    if (!lost.empty()) {
        TryTakeOver(lost.front());
        // Asked again, so that a takeover can end the stop in this same frame; a second lost
        // player waits for a later one.
        lost = LostPlayers();
    }
    if (lost.empty()) {
        if (holding_) Release();
        return;
    }
    Hold(lost);
}

void PadLossWatcher::OnDisable() {
    // Update no longer runs while the watcher is disabled, so it could not lift the stop itself.
    if (holding_) Release();
}

void PadLossWatcher::Hold(const std::vector<int>& lost) {
    std::vector<int> numbers;
    for (int p : lost) numbers.push_back(p + 1);
    const std::string text = Message(numbers);
    if (!holding_) {
        holding_ = true;
        // Has to be read before SetPaused and before the line that sets 0, or Release could
        // restore a stopped clock.
        timeScaleBefore_ = Time::timeScale();
        // In a shop day the round manager's pause holds the game (it keeps the time scale at 0
        // while its menu is open); elsewhere the watcher stops the time itself.
        round_ = FindObjectOfType<GamePlayManager>();
        openedPause_ = false;
        if (round_ && !round_->IsPaused()) {
            round_->SetPaused(true);
            // Read back rather than assumed. A pause that was already open leaves this false, and
            // Release then does not close it.
            openedPause_ = round_->IsPaused();
        }
        Debug::Log(text);
    }
    Time::set_timeScale(0.0f);
    EnsureMessage();
    if (MessageText) MessageText->text = text;
    if (MessagePanel) MessagePanel->SetActive(true);
}

void PadLossWatcher::Release() {
    holding_ = false;
    if (round_ && openedPause_) {
        round_->SetPaused(false);
    } else if (!round_) {
        Time::set_timeScale(timeScaleBefore_);
    }
    round_ = nullptr;
    openedPause_ = false;
    if (MessagePanel) MessagePanel->SetActive(false);
    Debug::Log("Gamepads are back; play goes on");
}

void PadLossWatcher::EnsureMessage() {
    if (MessagePanel && MessageText) return;
    RectTransform* canvasRect = RectTransform::Create("PadLossCanvas");
    auto* canvas = canvasRect->gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = 100;
    RectTransform* panel = RectTransform::Create("PadLossPanel", canvasRect);
    // Middle of the screen: 60% of the width (0.2 to 0.8) and 24% of the height (0.38 to 0.62).
    panel->SetAnchors({0.2f, 0.38f}, {0.8f, 0.62f});
    panel->set_offsetMin({0, 0});
    panel->set_offsetMax({0, 0});
    auto* back = panel->gameObject()->AddComponent<Image>();
    back->color = Color(0.12f, 0.09f, 0.14f, 0.92f);
    back->raycastTarget = false;
    RectTransform* label = RectTransform::Create("Message", panel);
    label->Stretch(24.0f);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(0.98f, 0.94f, 0.84f, 1.0f);
    text->raycastTarget = false;
    // The whole canvas is the panel, so switching it off hides text and background together.
    MessagePanel = canvasRect->gameObject();
    MessageText = text;
}
