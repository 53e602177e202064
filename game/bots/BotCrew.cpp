/*
 * Sets up the bots for a day and presses Return where a person would. Start prepares the key input
 * and the first claim table; the second Update scans the floor and creates four AutoPlayers that
 * share one grid. Later frames tap through tutorial boxes and then handle the end of the day, with
 * one cooldown spacing both kinds of tap.
 */
#include "game/bots/BotCrew.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/BotInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/bots/AutoPlayer.h"
#include "game/bots/BotClaims.h"
#include "game/bots/BotGrid.h"
#include "game/bots/BotWorld.h"
#include "game/round/GamePlayManager.h"
#include "game/round/TutorialManager.h"
#include "game/shopfloor/PlayerController.h"

using namespace engine;

namespace {
constexpr int kReturnEvery = 30;  // frames between presses on a text box
}

BotCrew* BotCrew::Add() {
    return GameObject::Create("BotCrew")->AddComponent<BotCrew>();
}

void BotCrew::Start() {
    keys_ = std::make_unique<BotInput>(Engine::Current(), "Bot crew");
    claims_ = std::make_shared<BotClaims>();
    round_ = FindObjectOfType<GamePlayManager>();
}

void BotCrew::OnDestroy() {
    keys_.reset();
}

void BotCrew::Update() {
    ++frames_;
    if (frames_ == 2) {
        // The floor's shapes are in place after the first frame.
        grid_ = std::make_shared<BotGrid>(BotWorld::ScanFloor());
        // Bots on one floor share one claim table; on a floor split in two (versus) each half
        // has its own, and the halves race for the customers.
        std::map<int, std::shared_ptr<BotClaims>> claimsOfPart;
        // Slots without a player get part -1 below, so they share one table of their own.
        std::map<int, int> partOfSlot;
        for (PlayerController* p : FindObjectsOfType<PlayerController>()) {
            partOfSlot[p->PlayerIndex] = grid_->Part(BotWorld::CellOf(p->transform()->position()));
        }
        for (int slot = 0; slot < 4; ++slot) {
            auto* bot = GameObject::Create("AutoPlayer" + std::to_string(slot + 1))
                            ->AddComponent<AutoPlayer>();
            bot->Slot = slot;
            const int part = partOfSlot.count(slot) ? partOfSlot[slot] : -1;
            // The lookup already inserts an empty entry, so the first part sees size 1 and takes
            // claims_. With slots 0 and 1 in part 0 and 2 and 3 in part 1, slot 2 sees size 2 and
            // gets a new table.
            auto& claims = claimsOfPart[part];
            if (!claims)
                claims = claimsOfPart.size() == 1 ? claims_ : std::make_shared<BotClaims>();
            bot->Claims = claims;
            bot->Grid = grid_;
            bots_.push_back(bot);
        }
        Debug::Log("Bots play the day");
        std::string rows;
        // Highest z first, so the logged map has the top of the floor on top.
        for (int z = grid_->height() - 1; z >= 0; --z) {
            for (int x = 0; x < grid_->width(); ++x)
                rows += grid_->Open(grid_->CellAt(x, z)) ? '.' : '#';
            rows += '\n';
        }
        Debug::Log(rows);
    }
    if (!keys_) return;
    // Counted down before the checks: a tap on frame 61 sets 30, and the next can come on frame
    // 91.
    if (returnCooldown_ > 0) --returnCooldown_;
    if (TutorialManager::TutorialIsActive && returnCooldown_ == 0 && frames_ > 60) {
        keys_->Tap(KeyCode::Return);
        returnCooldown_ = kReturnEvery;
    }
    if (!round_ || !round_->DayEnded()) return;
    ++endedFrames_;
    if (QuitWhenDone) {
        // The equality makes the quit request go out once, on the second frame that finds the day
        // ended.
        if (endedFrames_ == 2) Application::Quit();
        return;
    }
    if (round_->OkButton && round_->OkButton->interactable() && returnCooldown_ == 0) {
        keys_->Tap(KeyCode::Return);
        returnCooldown_ = kReturnEvery * 4;
    }
}
