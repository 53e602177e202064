#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Sprite;
class Text;
}  // namespace engine
class StoryManager;
class VersusManager;

// Runs one shop day: reads the mode and the players, picks the map, sets the day's length or
// customer goal, counts the seconds down, collects the money, served customers and moods that
// customers report, pauses on request, and at the end of the day shows the results, freezes the
// floor, hands the money to the story and writes everything into the save record. It also holds
// the rule-bonus counters that bought decorations raise and stations, customers and spawners read.
//
// Game modes (save slot PRESET_MODE): 0 story alone, 1 co-operative story, 2 versus, 3 endless,
// -1 a day that ends after ten served customers.
class GamePlayManager : public engine::Behaviour {
public:
    // Scene references.
    engine::Ref<engine::GameObject> Menu;  // the pause menu
    std::vector<engine::Ref<engine::Text>> MoneyTexts;
    // The first label is the results count; the others show "total (+day)".
    std::vector<engine::Ref<engine::Text>> TotalMoneyTexts;
    std::vector<engine::Ref<engine::Text>> TimeSecoundsTexts;
    std::vector<engine::Ref<engine::Text>> CustomerCountTexts;
    std::vector<engine::Ref<engine::Text>> NeededCustomerCountTexts;
    engine::Ref<engine::GameObject> TimePanel;
    engine::Ref<engine::GameObject> CustomerCountPanel;
    engine::Ref<engine::GameObject> ResultsScreen;
    engine::Ref<engine::GameObject> StoryProgressElement;
    engine::Ref<engine::GameObject> VersusUI;
    engine::Ref<engine::GameObject> SinglePlayerMap;
    engine::Ref<engine::GameObject> CoopPlayerMap;
    engine::Ref<engine::Slider> MoodSlider;
    engine::Ref<engine::Button> OkButton;
    // Sprites of the crystal-sphere decoration; entries may be null.
    std::vector<std::shared_ptr<engine::Sprite>> CrystalSphereDecorationSprites;
    engine::Ref<VersusManager> versusman;
    engine::Ref<StoryManager> StoryMan;
    // Templates of the waste that breaking items leave.
    engine::Prefab GlassWaste;
    engine::Prefab FluidWaste;
    engine::Prefab DustWaste;
    engine::Prefab FruitWaste;

    // Day state.
    bool UpdateGraphicsLive = true;
    int Money = 0;
    int TimeSecounds = 240;  // seconds left; -1 means no time limit
    int CustomersCount = 0;
    int NeededCustomersCount = 10;
    int GameMode = 0;
    bool isMultiplayer = false;
    std::vector<float> Moods;

    // Rule-bonus counters, raised by bought decorations.
    int MoneyTipsBonus = 0;
    int MoneyEndBonus = 0;
    int PlantGrowingBonus = 0;
    int CandyMakingBonus = 0;
    int LowerEnemySpawnBonusGhosts = 0;
    int LowerEnemySpawnBonusSlimes = 0;
    int LowerEnemySpawnBonusThieves = 0;
    int LongerStayCustomersBonus = 0;
    int FasterPotionBrewingBonus = 0;

    // The versus set-up (the versus manager's InitVersusMode), run at the start of a versus day;
    // the scene sets it with the versus manager. Without it a versus day is untimed and ends
    // only through ForceEndGame.
    std::function<void()> InitVersusMode;

    // Goal of the day for the results and the day's report line.
    enum class DayGoal { None, Met, Missed };

    void AddMoney(int value);
    // PLAYER_MONEY and PLAYER_MONEY_TOTAL grow by the day's money; the record is saved.
    void SaveValues();
    // The day ends at the timer's next tick (within one second).
    void ForceEndGame();
    void UpdateGraphics();
    void SetCursorVisible(bool state);

    // Opens or closes the pause menu (the Resume button and the pause keys); nothing while the
    // results show or a tutorial holds the game.
    void SetPaused(bool paused);
    void TogglePause();
    bool IsPaused() const;
    bool DayEnded() const { return dayEnded_; }
    // The timer counts this day down (it started with a limit).
    bool TimedDay() const { return timedDay_; }
    int TotalMoneyAtStart() const { return TotalMoney; }
    // The day's goal as the results tell it: the stage's money goal in the story modes, the
    // customer goal on a customer-goal day, none otherwise.
    DayGoal GoalOfTheDay() const;
    // The average colour score of the day's sales, 0 without a sale.
    float AverageMood() const;
    // "Day result: mode=0 stage=1 players=1 money=35 served=3 mood=0.67 goal=missed".
    std::string DayResultLine() const;

    // Called once the end of the day has run (results shown, record saved); the versus
    // manager adds its winner here, the scene its results text.
    std::function<void()> onDayEnded;

    void Start() override;
    void Update() override;
    // The day's state: mode, stage, seconds left, money, customers, mood, pause and end.
    void DumpFields(engine::DumpWriter& out) const override;

private:
    engine::Routine GameTimer();
    engine::Routine MusicFadeOut();
    engine::Routine TimerBeeps();
    engine::Routine OkButtonRoutine(float delay);
    void EndOfTheDay();
    // Deactivates players, customers, enemies and their spawners, and stops the stations.
    void FreezeShopFloor();
    // Holds the players that could move while the pause menu is open and lets the same ones
    // go when it closes, so another hold (a text box) is left alone.
    void HoldPlayers(bool hold);
    int PlayersTakingPart() const;

    int TotalMoney = 0;
    bool MusicStartedFadingOut = false;
    bool BeepsStarted = false;
    bool CustomersCountReached = false;
    bool dayEnded_ = false;
    bool timedDay_ = false;
    bool pausedLastFrame_ = false;
    std::vector<engine::Ref<engine::GameObject>> heldPlayers_;
};
