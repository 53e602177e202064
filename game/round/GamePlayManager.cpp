/*
 * Runs one shop day from set-up to results. Start reads the mode from the save record, chooses
 * map, time limit and customer goal, and launches GameTimer, which counts TimeSecounds down and
 * calls EndOfTheDay when it reaches 0. Meanwhile Update handles pausing and watches the same
 * counter for the music fade and the beeps. Code that wants the day over sets the counter to 1 and
 * leaves the ending to the timer. The day's takings stay in Money until SaveValues adds them to
 * the record.
 */
#include "game/round/GamePlayManager.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/MathFormat.h"
#include "game/npc/CustomerController.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/NPCController.h"
#include "game/npc/NPCSpawnManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIAnimationManager.h"
#include "game/round/AchievementManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "game/round/VersusManager.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Text;

namespace {

// These numbers are what PRESET_MODE holds in the save record, so renumbering them would change
// the meaning of existing saves.
constexpr int kStory = 0;
constexpr int kCoop = 1;
constexpr int kVersus = 2;
constexpr int kEndless = 3;
constexpr int kCustomerGoalDay = -1;
// The countdown stops at 0 and so cannot run into this value by itself; the code tests for it
// explicitly wherever time is compared or reduced.
constexpr int kNoLimit = -1;
// Large enough to stay out of reach of CustomersCount, and above the display limit below, so the
// goal panel is hidden too.
constexpr int kNoCustomerGoal = 99999;
// A customer goal this large is no goal: its panel is hidden.
constexpr int kShownCustomerGoalLimit = 100;
constexpr int kMusicFadeAt = 10;
constexpr int kBeepsAt = 5;

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// A null object leaves the present selection as it is, so the result of a failed Find can be
// passed straight in.
void Select(GameObject* go) {
    if (!go) return;
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->SetSelectedGameObject(go);
    }
}

}  // namespace

void GamePlayManager::AddMoney(int value) {
    Money += value;
}

// Adds the day's Money to the spendable and the lifetime sum: with 200 and 900 in the record, a
// day of 50 leaves 250 and 950. Each call adds Money again, so it must run once a day.
void GamePlayManager::SaveValues() {
    SaveFileManager::SetIntAtIndex(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY) + Money,
                                   SAVECONSTS::PLAYER_MONEY);
    SaveFileManager::SetIntAtIndex(
        SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY_TOTAL) + Money,
        SAVECONSTS::PLAYER_MONEY_TOTAL);
    SaveFileManager::SaveGame();
}

void GamePlayManager::ForceEndGame() {
    if (dayEnded_) return;
    // One rather than 0, so that GameTimer's next tick takes it to 0 and leaves the loop. This
    // also ends an untimed day, whose -1 is never counted down. While the game is paused the tick
    // is skipped, and the day ends only after resuming.
    TimeSecounds = 1;
}

void GamePlayManager::SetCursorVisible(bool state) {
    engine::Cursor::set_visible(state);
}

// The menu's active state is the pause state itself, so there is no second flag to keep in step.
// Without a menu the game never counts as paused.
bool GamePlayManager::IsPaused() const {
    return Menu && Menu->activeSelf();
}

// Switches only the menu and the cursor. Update notices the change and then holds or frees the
// players and sets the time scale.
void GamePlayManager::SetPaused(bool paused) {
    if (!Menu || dayEnded_ || TutorialManager::TutorialIsActive) return;
    if (IsPaused() == paused) return;
    Menu->SetActive(paused);
    SetCursorVisible(paused);
}

void GamePlayManager::TogglePause() {
    SetPaused(!IsPaused());
}

int GamePlayManager::PlayersTakingPart() const {
    int n = 0;
    for (bool p : GameSettings::PlayersEnabled) n += p ? 1 : 0;
    return n;
}

void GamePlayManager::Start() {
    AchievementManager::CheckShopItems();
    SetCursorVisible(IsPaused());
    // The balance before today's takings. It has to keep this value all day, because the displays
    // and the results add Money to it.
    TotalMoney = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    isMultiplayer = PlayersTakingPart() > 1;
    GameMode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    engine::Debug::Log("Gamemode: " + std::to_string(GameMode));

    // Versus keeps SinglePlayerMap however many players there are. The map not used is destroyed,
    // not merely hidden, so it cannot be switched on later in the day.
    if (GameMode != kVersus && isMultiplayer) {
        if (SinglePlayerMap) engine::Destroy(SinglePlayerMap.get());
        SetActive(CoopPlayerMap, true);
    } else {
        SetActive(SinglePlayerMap, true);
        if (CoopPlayerMap) engine::Destroy(CoopPlayerMap.get());
    }

    const int stage = StoryManager::CurrentStage;
    switch (GameMode) {
        case kCoop:
            TimeSecounds = kNoLimit;
            NeededCustomersCount = kNoCustomerGoal;
            SetActive(StoryProgressElement, false);
            break;
        case kVersus:
            TimeSecounds = kNoLimit;
            NeededCustomersCount = kNoCustomerGoal;
            SetActive(VersusUI, true);
            // The versus set-up comes with the versus manager; a scene without one plays an
            // untimed day that only ForceEndGame ends.
            if (InitVersusMode) {
                InitVersusMode();
            } else {
                engine::Debug::Log("Versus: no versus manager in this scene");
            }
            SetActive(StoryProgressElement, false);
            break;
        case kCustomerGoalDay:
            TimeSecounds = kNoLimit;
            NeededCustomersCount = 10;
            break;
        case kStory:
        case kEndless:
            // A stage below 1 has no stage time, so the value already in TimeSecounds stands.
            if (stage >= 1) TimeSecounds = StoryManager::StageTime(stage);
            // The endless day has no limit from the start, so its clock is hidden all day.
            if (GameMode == kEndless) TimeSecounds = kNoLimit;
            NeededCustomersCount = kNoCustomerGoal;
            SetActive(StoryProgressElement, true);
            break;
        default:
            break;
    }

    if (TimeSecounds == kNoLimit) SetActive(TimePanel, false);
    if (NeededCustomersCount >= kShownCustomerGoalLimit) SetActive(CustomerCountPanel, false);

    if (OkButton) {
        // Stays off until OkButtonRoutine finds the result numbers complete.
        OkButton->set_interactable(false);
    }
    StartCoroutine(GameTimer());
}

Routine GamePlayManager::GameTimer() {
    const int stage = StoryManager::CurrentStage;
    // From stage 1 on, the stage time replaces the limit Start chose. Versus, endless and mobile
    // co-op then go back to no limit.
    if (stage >= 1) TimeSecounds = StoryManager::StageTime(stage);
    if (GameMode == kVersus || GameMode == kEndless ||
        (GameMode == kCoop && GameSettings::CurrentPlatform == GameSettings::Platform::Mobile)) {
        TimeSecounds = kNoLimit;
    }
    engine::Debug::Log("Game Time: " + std::to_string(TimeSecounds));
    timedDay_ = TimeSecounds != kNoLimit;

    // The test for no limit is needed because -1 would otherwise end the loop at once. A start
    // value of 3 shows 3, 2 and 1 for a second each and leaves at 0, which EndOfTheDay writes to
    // the labels itself.
    while (TimeSecounds > 0 || TimeSecounds == kNoLimit) {
        for (auto& label : TimeSecoundsTexts) SetText(label, MathFormat::TimerMMSS(TimeSecounds));
        co_await engine::WaitForSeconds{1.0f};
        if (TimeSecounds != kNoLimit && !IsPaused()) --TimeSecounds;
    }
    EndOfTheDay();
}

// The order matters: the pause key is handled first, so the player hold and the time scale below
// follow the new state in the same frame.
void GamePlayManager::Update() {
    if (UpdateGraphicsLive) UpdateGraphics();

    const bool resultsShown = dayEnded_ || (ResultsScreen && ResultsScreen->activeSelf());
    if (!resultsShown && !TutorialManager::TutorialIsActive && Menu) {
        const bool key = engine::Input::GetKeyDown(engine::KeyCode::Escape);
        const bool pad = engine::Input::GetKeyDown("joystick button 7");
        if (key || pad) {
            TogglePause();
            if (pad) {
                // The later selection wins, so ResumeButton ends up selected when both buttons are
                // found.
                Select(GameObject::Find("QuitButton"));
                Select(GameObject::Find("ResumeButton"));
            }
        }
    }

    // The players are held while the pause menu is open; only its opening and closing touch
    // them, so a text box's own hold stays.
    const bool paused = IsPaused();
    if (paused != pausedLastFrame_) {
        HoldPlayers(paused);
        pausedLastFrame_ = paused;
    }

    if (!TutorialManager::TutorialIsActive && !dayEnded_) {
        // Written every frame, so a time scale set elsewhere lasts at most until the next Update.
        // During a tutorial and after the day's end it is left alone.
        engine::Time::set_timeScale(paused ? 0.0f : 1.0f);
    }

    // The counter keeps each value for about a second, so many frames see 10; the flag lets only
    // the first of them start the fade. A day cut short from above 10 jumps to 1 and skips both
    // the fade and the beeps.
    if (!MusicStartedFadingOut && TimeSecounds == kMusicFadeAt) {
        MusicStartedFadingOut = true;
        StartCoroutine(MusicFadeOut());
    }
    if (!BeepsStarted && TimeSecounds == kBeepsAt) {
        BeepsStarted = true;
        StartCoroutine(TimerBeeps());
    }
    // Two sales in one frame may pass the goal: reaching or passing it ends the day.
    if (!CustomersCountReached && CustomersCount >= NeededCustomersCount) {
        CustomersCountReached = true;
        TimeSecounds = 1;
    }
}

void GamePlayManager::HoldPlayers(bool hold) {
    if (hold) {
        heldPlayers_.clear();
        for (GameObject* go : GameObject::FindGameObjectsWithTag("Player")) {
            for (PlayerController* pc : go->GetComponents<PlayerController>()) {
                // Only players who could move are recorded, so one already held for another reason
                // is not freed when the menu closes.
                if (!pc->CanMove) continue;
                pc->CanMove = false;
                heldPlayers_.emplace_back(go);
            }
        }
        return;
    }
    for (auto& go : heldPlayers_) {
        // A player object may have been destroyed while the menu was open.
        if (!go) continue;
        for (PlayerController* pc : go->GetComponents<PlayerController>()) pc->CanMove = true;
    }
    heldPlayers_.clear();
}

Routine GamePlayManager::MusicFadeOut() {
    AudioManager* audio = AudioManager::manager.get();
    if (!audio) co_return;
    audio->UpdateVolume = false;
    // One hundredth of the set volume every 0.1 seconds: a source playing at 0.8 loses 0.008 a
    // step and is silent after about 10 seconds, the time left when the fade starts.
    const float step = audio->MusicVolume * 0.01f;
    while (true) {
        // Fetched again on each pass, because the manager or its source may have gone during the
        // wait.
        audio = AudioManager::manager.get();
        if (!audio || !audio->MusicSource) co_return;
        engine::AudioSource* music = audio->MusicSource.get();
        // A step of 0 would never lower the volume and the loop would not end, so the music is
        // silenced at once.
        if (music->volume() <= 0.0f || step <= 0.0f) {
            music->set_volume(0.0f);
            break;
        }
        music->set_volume(std::max(0.0f, music->volume() - step));
        if (music->volume() <= 0.0f) break;
        co_await engine::WaitForSeconds{0.1f};
    }
    audio->MusicVolume = 0.0f;
}

Routine GamePlayManager::TimerBeeps() {
    // Started at 5 seconds left, the beeps fall on 5, 4, 3, 2 and 1.
    for (int i = 0; i < 5; ++i) {
        AudioManager::PlaySound(SOUNDTYPE::TimerBeep);
        co_await engine::WaitForSeconds{1.0f};
    }
}

void GamePlayManager::UpdateGraphics() {
    // Entry 0 is the results label. OkButtonRoutine waits for it to read the plain total, so
    // writing text such as "250 (+50)" there would keep the OK button off.
    for (size_t i = 1; i < TotalMoneyTexts.size(); ++i) {
        SetText(TotalMoneyTexts[i], MathFormat::IntThousandSeparator(Money + TotalMoney) + " (+" +
                                        MathFormat::IntThousandSeparator(Money) + ")");
    }
    if (GameMode == kCustomerGoalDay) {
        for (auto& label : NeededCustomerCountTexts) {
            SetText(label,
                    std::to_string(CustomersCount) + "/" + std::to_string(NeededCustomersCount));
        }
    }
}

float GamePlayManager::AverageMood() const {
    // A day without moods counts as 0 and avoids dividing by zero.
    if (Moods.empty()) return 0.0f;
    return std::accumulate(Moods.begin(), Moods.end(), 0.0f) / static_cast<float>(Moods.size());
}

// None covers versus and endless days, a stage below 1 and a scene without a story manager. A
// customer-goal day is judged by its count alone, the others by the story's condition for the
// stage and today's Money.
GamePlayManager::DayGoal GamePlayManager::GoalOfTheDay() const {
    if (GameMode == kCustomerGoalDay) {
        return CustomersCount >= NeededCustomersCount ? DayGoal::Met : DayGoal::Missed;
    }
    if ((GameMode == kStory || GameMode == kCoop) && StoryManager::CurrentStage >= 1 && StoryMan) {
        return StoryMan->StageConditionMet(StoryManager::CurrentStage, Money) ? DayGoal::Met
                                                                              : DayGoal::Missed;
    }
    return DayGoal::None;
}

std::string GamePlayManager::DayResultLine() const {
    char mood[32];
    std::snprintf(mood, sizeof mood, "%.2f", static_cast<double>(AverageMood()));
    const DayGoal goal = GoalOfTheDay();
    const char* goalText = goal == DayGoal::Met      ? "met"
                           : goal == DayGoal::Missed ? "missed"
                                                     : "none";
    std::string line =
        "Day result: mode=" + std::to_string(GameMode) +
        " stage=" + std::to_string(StoryManager::CurrentStage) +
        " players=" + std::to_string(PlayersTakingPart()) + " money=" + std::to_string(Money) +
        " served=" + std::to_string(CustomersCount) + " mood=" + mood + " goal=" + goalText;
    if (GameMode == kVersus && versusman)
        line += std::string(" winner=") + VersusManager::ResultName(versusman->Outcome());
    return line;
}

void GamePlayManager::EndOfTheDay() {
    if (dayEnded_) return;
    // Set before anything else, so a second call returns early and cannot save the takings twice.
    dayEnded_ = true;

    for (auto& label : TimeSecoundsTexts) SetText(label, MathFormat::TimerMMSS(0));
    SetCursorVisible(true);

    // Added before the count-ups, the goal check and the save, so that all of them include it.
    if (CustomersCount >= 1 && MoneyEndBonus >= 1) Money += 1;

    auto* animations = engine::FindObjectOfType<UIAnimationManager>();
    if (ResultsScreen) {
        if (animations) {
            animations->EnableUIObject(ResultsScreen.get());
        } else {
            ResultsScreen->SetActive(true);
        }
    }
    auto countUp = [&](const std::vector<Ref<Text>>& labels, int from, int to, float delay) {
        if (labels.empty() || !labels[0]) return;
        if (animations) {
            animations->CountNumberTextUp(labels[0].get(), from, to, 1.0f, delay);
        } else {
            // Without the animations the final number is written at once, in the plain form
            // OkButtonRoutine compares with.
            labels[0]->set_text(std::to_string(to));
        }
    };
    countUp(CustomerCountTexts, 0, CustomersCount, 0.5f);
    countUp(MoneyTexts, 0, Money, 1.5f);
    // TotalMoney is still the balance from the morning: 200 with takings of 50 counts from 200 to
    // 250.
    countUp(TotalMoneyTexts, TotalMoney, TotalMoney + Money, 2.5f);

    StartCoroutine(OkButtonRoutine(0.5f));
    if (GameSettings::CurrentPlatform != GameSettings::Platform::Mobile) {
        Select(GameObject::Find("OkButton"));
    }
    AudioManager::PlaySound(SOUNDTYPE::TimerEnd);

    FreezeShopFloor();

    if (MoodSlider) MoodSlider->set_value(AverageMood());

    const int stage = StoryManager::CurrentStage;
    const bool storyDay = GameMode == kStory || GameMode == kCoop;
    // Whether the stage was passed, before the story moves on.
    const bool goalMet = GoalOfTheDay() == DayGoal::Met;
    if (storyDay && StoryMan) {
        StoryMan->CurrentMoney = Money;
        StoryMan->CheckStageCondition(stage);
    }

    TutorialManager::SaveTutorialStates();
    // Has to precede the achievement checks, which read the totals from the record: a lifetime sum
    // of 290 plus 20 today reaches the 300 limit only once it is saved.
    SaveValues();

    AchievementManager::UnlockAchievement(ACHIEVEMENT::FirstDay);
    AchievementManager::CheckTotalMoney();
    AchievementManager::CheckSoldPotions();

    // Only a passed last stage of the story finishes it; a versus or endless day at stage 12
    // does not.
    if (storyDay && stage == 12 && goalMet) StoryManager::GameFinished = true;

    engine::Debug::Log(DayResultLine());
    // Last, so that a listener finds the takings saved and the achievements handed over.
    if (onDayEnded) onDayEnded();
}

void GamePlayManager::DumpFields(engine::DumpWriter& out) const {
    out.Field("mode", GameMode);
    out.Field("stage", StoryManager::CurrentStage);
    // Reads -1 on a day without a limit.
    out.Field("timeLeft", TimeSecounds);
    out.Field("money", Money);
    out.Field("totalMoney", TotalMoney);
    out.Field("served", CustomersCount);
    out.Field("neededCustomers", NeededCustomersCount);
    out.Field("mood", AverageMood());
    out.Field("paused", IsPaused());
    out.Field("dayEnded", dayEnded_);
    const DayGoal goal = GoalOfTheDay();
    out.Field("goal", goal == DayGoal::Met ? "met" : goal == DayGoal::Missed ? "missed" : "none");
}

void GamePlayManager::FreezeShopFloor() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Player")) go->SetActive(false);
    // With the list emptied, a pause menu closing after this point has no player to set moving
    // again.
    heldPlayers_.clear();
    for (NPCSpawnManager* spawner : engine::FindObjectsOfType<NPCSpawnManager>()) {
        spawner->gameObject()->SetActive(false);
    }
    for (NPCController* enemy : engine::FindObjectsOfType<NPCController>()) {
        enemy->gameObject()->SetActive(false);
    }
    for (CustomerController* customer : engine::FindObjectsOfType<CustomerController>()) {
        customer->gameObject()->SetActive(false);
    }
    for (ObjectController* station : engine::FindObjectsOfType<ObjectController>()) {
        // Stations are stopped and disabled, but their objects stay active, unlike the players and
        // customers, which are switched off whole.
        station->StopAllCoroutines();
        station->set_enabled(false);
    }
    for (CustomerManager* scheduler : engine::FindObjectsOfType<CustomerManager>()) {
        scheduler->gameObject()->SetActive(false);
    }
}

Routine GamePlayManager::OkButtonRoutine(float delay) {
    if (OkButton) OkButton->set_interactable(false);
    co_await engine::WaitForSeconds{0.5f};
    SetCursorVisible(true);
    auto reads = [](const std::vector<Ref<Text>>& labels, int value) {
        // A missing label counts as finished, so a scene without one does not block the button.
        // The comparison uses the current values, so Money and CustomersCount must not change once
        // the count-up has begun.
        return labels.empty() || !labels[0] || labels[0]->text == std::to_string(value);
    };
    while (true) {
        if (reads(CustomerCountTexts, CustomersCount) && reads(MoneyTexts, Money) &&
            reads(TotalMoneyTexts, Money + TotalMoney)) {
            // Measured in real time, so this last delay passes even when the time scale is 0.
            co_await engine::WaitForSecondsRealtime{delay};
            if (OkButton) {
                OkButton->set_interactable(true);
                Select(OkButton->gameObject());
            }
            co_return;
        }
        co_await engine::WaitForSeconds{0.1f};
    }
}
