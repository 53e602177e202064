/*
 * Adds the versus manager to a shop day and builds the widgets it drives: a live panel for each
 * side at the top of the screen and a result column for each side on the results screen.
 * AddVersusManager hands the texts and sliders over and links the manager with the round in both
 * directions. It looks up the customer, the audio manager and the round's screens as it runs, so
 * those must be built before it is called; a missing screen only means that its widgets are left
 * out.
 */
#include "scenes/VersusScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/presentation/AudioManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/VersusManager.h"
#include "scenes/FloorScene.h"
#include "scenes/ShopWidgets.h"

using namespace engine;
using namespace shopui;

namespace {

constexpr const char* kVersusMusic = "audio/music/versus.wav";

// The two widgets of a live panel that change during play; the rest of the panel is fixed once
// built.
struct SidePanel {
    Text* count = nullptr;
    Slider* meter = nullptr;
};

// One side's live panel at the top of the screen: its name, its sales and its mood meter.
SidePanel LivePanel(Transform* parent, const std::string& name, const std::string& caption,
                    float x) {
    RectTransform* root = SlicedPanel(parent, name, "ui_panel_dark", 3.0f);
    // Hung by its top centre, 30 units below the screen's edge. At x -200 and 200 the panels span
    // -395 to -5 and 5 to 395, which leaves 10 units between them.
    root->Place({0.5f, 1}, {x, -30}, {390, 150}, {0.5f, 1});
    Icon(root->transform(), "icon_customer", {0, 0.5f}, {58, 12}, 4.0f);
    Text* title = Label(root->transform(), "Caption", caption, 34, TextAnchor::UpperLeft, kLight);
    // Clears the icon, which is 64 wide around 58 and so ends at 90.
    title->rectTransform()->set_offsetMin({108, 0});
    title->rectTransform()->set_offsetMax({-24, -18});
    SidePanel out;
    out.count = Label(root->transform(), "Count", "0/10", 44, TextAnchor::UpperRight, kLight);
    out.count->fontStyle = Text::FontStyle::Bold;
    out.count->rectTransform()->set_offsetMax({-28, -12});
    // Comes after the label got its size of 44, which the fitting takes as its maximum.
    PixelCaption(*out.count);
    out.meter = Bar(root->transform(), "MoodMeter", {0.5f, 0}, {0, 34}, {330, 36});
    // Replaces the bar's default maximum of 1, so the meter takes scores directly instead of
    // fractions.
    out.meter->maxValue = kVersusWinningScore;
    return out;
}

struct SideResult {
    Text* verdict = nullptr;
    Slider* meter = nullptr;
};

// Result counterpart of LivePanel. Columns 380 wide at -220 and 220 leave 60 units between them
// and fit the list's 900. The verdict starts empty and is filled through the pointer returned
// here.
SideResult ResultColumn(Transform* parent, const std::string& name, const std::string& caption,
                        float x) {
    RectTransform* column = RectTransform::Create(name, parent);
    column->Place({0.5f, 0.5f}, {x, 0}, {380, 200});
    Text* title = Label(column->transform(), "Caption", caption, 38, TextAnchor::UpperCenter, kInk);
    title->rectTransform()->set_offsetMax({0, 0});
    SideResult out;
    out.verdict = Label(column->transform(), "Verdict", "", 52, TextAnchor::MiddleCenter, kInk);
    out.verdict->fontStyle = Text::FontStyle::Bold;
    PixelCaption(*out.verdict);
    out.meter = Bar(column->transform(), "MoodMeter", {0.5f, 0}, {0, 20}, {320, 36});
    out.meter->maxValue = kVersusWinningScore;
    return out;
}

}  // namespace

VersusManager* AddVersusManager(GamePlayManager& round, const ShopFloor& floor) {
    auto* versus = GameObject::Create("VersusManager")->AddComponent<VersusManager>();
    versus->gameplaymanager = &round;
    // Found by name, so the customers have to be in the scene already.
    versus->NPC = GameObject::Find("NPC0", true);
    // The shop scene builds only the map of the day: on a versus day that is the versus map.
    versus->VersusMap = floor.root;
    if (auto* audio = FindObjectOfType<AudioManager>()) versus->MusicSource = audio->MusicSource;
    const std::string music = Assets::Find(kVersusMusic);
    // The clip is loaded only when the asset lookup gives a path; otherwise VersusMusic keeps its
    // default.
    if (!music.empty()) versus->VersusMusic = AudioClip::LoadMusic(music);

    if (GameObject* ui = round.VersusUI.get()) {
        SidePanel left = LivePanel(ui->transform(), "LeftSide", "Left", -200);
        SidePanel right = LivePanel(ui->transform(), "RightSide", "Right", 200);
        versus->LeftCustomersCountTexts.push_back(left.count);
        versus->RightCustomersCountTexts.push_back(right.count);
        versus->LeftCustomersMoodSlider = left.meter;
        versus->RightCustomersMoodSlider = right.meter;
    }
    if (GameObject* results = round.ResultsScreen.get()) {
        // The average mood and the story's goal mean nothing for two sides: the versus list
        // takes their place.
        if (Transform* mood = results->transform()->Find("Mood")) {
            // Stays unset when the results screen has no "Mood" child.
            versus->DefaultModeResultsList = mood->gameObject();
        }
        RectTransform* list = RectTransform::Create("VersusResults", results->transform());
        list->Place({0.5f, 0.5f}, {0, -130}, {900, 200});
        SideResult left = ResultColumn(list->transform(), "Left", "Left shop", -220);
        SideResult right = ResultColumn(list->transform(), "Right", "Right shop", 220);
        versus->LeftResultsText = left.verdict;
        versus->RightResultsText = right.verdict;
        versus->LeftCustomersMoodResultsSlider = left.meter;
        versus->RightCustomersMoodResultsSlider = right.meter;
        versus->VersusModeResultsList = list->gameObject();
        // Hidden from the start, so other modes don't show it; the manager holds the reference to
        // bring it up.
        list->gameObject()->SetActive(false);
    }
    round.versusman = versus;
    Ref<VersusManager> ref = versus;
    // The round stores this callback, which may outlast the manager. It therefore captures a Ref
    // and checks it at each call instead of keeping the bare pointer.
    round.InitVersusMode = [ref] {
        if (VersusManager* v = ref.get()) v->InitVersusMode();
    };
    return versus;
}
