#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/round/ResultsScreen.h"
#include "game/shopfloor/PlayerController.h"
#include "tests/scenes/MenuRunFixture.h"

using namespace engine;

namespace {
SAVECONSTS SkinSlot(int k) {
    return static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + k);
}
// What storage holds, not the record in memory.
int StoredInt(SAVECONSTS slot) {
    auto keep = SaveFileManager::SaveStringArr;
    SaveFileManager::SaveStringArr.reset();
    SaveFileManager::LoadGame();
    const int v = SaveFileManager::GetIntAtIndex(slot);
    SaveFileManager::SaveStringArr = keep;
    return v;
}
}  // namespace

TEST_F(MenuRun, TheFirstArrivalShowsTheTitleAndAReturnFromADayOpensTheLobby) {
    OpenMenu();
    EXPECT_TRUE(Shown(menu->TitleScreenPanel.get()));
    EXPECT_FALSE(Shown(menu->PlayerCharacters.get()));
    EXPECT_TRUE(MenuManager::GameIsInitialized);

    // Back from a day: the lobby at once, with its characters, and a stage passed (no shop in
    // the game yet) leaves the flag cleared for the next return.
    GameSettings::ShopTutorialRequired = true;
    OpenMenu();
    EXPECT_FALSE(Shown(menu->TitleScreenPanel.get()));
    EXPECT_TRUE(Shown(menu->LobbyPanel.get()));
    EXPECT_TRUE(Shown(menu->PlayerCharacters.get()));
    EXPECT_FALSE(GameSettings::ShopTutorialRequired);
    EXPECT_EQ(menu->gamepadMenuManager->ActiveBackButton.get(), menu->LobbyBackButton.get());

    // After the last stage: the end-of-game panel, once.
    StoryManager::GameFinished = true;
    OpenMenu();
    Frames(2);
    EXPECT_TRUE(Shown(menu->EndGamePanel.get()));
    EXPECT_FALSE(Shown(menu->LobbyPanel.get()));
    EXPECT_FALSE(StoryManager::GameFinished);
    menu->EndGameButton->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(Shown(menu->LobbyPanel.get()));
}

TEST_F(MenuRun, TheModeDropDownKeepsTheModesTheShopLevelHasOpened) {
    struct Row {
        int level;
        bool mobile;
        std::vector<int> modes;
    };
    const Row rows[] = {{1, false, {0, 1}},     {10, false, {0, 1}},       {11, false, {0, 1, 2}},
                        {12, false, {0, 1, 2}}, {13, false, {0, 1, 2, 3}}, {12, true, {0}},
                        {13, true, {0, 3}}};
    for (const Row& r : rows) {
        EXPECT_EQ(MenuManager::OpenModes(r.level, r.mobile), r.modes)
            << "level " << r.level << (r.mobile ? " mobile" : "");
    }
    // In the scene: level 11 offers three, and a stored mode that is not open falls back.
    SaveFileManager::LoadGame();
    SaveFileManager::SetIntAtIndex(11, SAVECONSTS::PLAYER_SHOP_LEVEL);
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::PRESET_MODE);
    SaveFileManager::SaveGame();
    OpenMenu();
    ASSERT_EQ(menu->GameModeDropdown->options.size(), 3u);
    EXPECT_EQ(menu->GameModeDropdown->options[2].text, "Versus");
    EXPECT_EQ(menu->GameModeDropdown->value(), 0);
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE), 0);
}

TEST(PlayerManagerRule, TheLobbyStartsByModePlayersAndOwnedSkins) {
    struct Row {
        int mode;
        std::vector<bool> active;
        bool owned;
        bool may;
    };
    const std::vector<int> skins = {0, 0, 0, 0};
    const Row rows[] = {
        {0, {true, false, false, false}, true, true},   // story alone
        {1, {true, false, false, false}, true, false},  // co-op alone
        {1, {true, false, true, false}, true, true},    // co-op with players 1 and 3
        {1, {true, false, false, true}, true, true},    // co-op with players 1 and 4
        {2, {true, false, true, false}, true, false},   // versus: both on the left side
        {2, {true, false, false, true}, true, true},    // versus: one on each side
        {2, {true, true, false, false}, true, true},
        {3, {true, false, false, false}, true, true},    // endless alone
        {0, {true, false, false, false}, false, false},  // an unbought skin blocks
    };
    for (const Row& r : rows) {
        std::vector<bool> owned(11, r.owned);
        EXPECT_EQ(PlayerManager::MayStart(r.mode, r.active, skins, owned), r.may)
            << "mode " << r.mode << " players " << r.active[0] << r.active[1] << r.active[2]
            << r.active[3];
    }
    // A player who left with an unbought skin does not block.
    std::vector<bool> owned(11, true);
    owned[5] = false;
    EXPECT_TRUE(PlayerManager::MayStart(3, {true, false, false, false}, {0, 5, 0, 0}, owned));
    EXPECT_FALSE(PlayerManager::MayStart(3, {true, true, false, false}, {0, 5, 0, 0}, owned));
}

TEST_F(MenuRun, JoiningSkinsAndPresetsInTheLobby) {
    SaveFileManager::LoadGame();
    SaveFileManager::SetIntAtIndex(13, SAVECONSTS::PLAYER_SHOP_LEVEL);
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::PRESET_MODE);  // endless: joining is open
    SaveFileManager::SetIntAtIndex(0, SAVECONSTS::PRESET_CONTROL_PLAYER_2);  // player 1's keys
    SaveFileManager::SaveGame();
    OpenMenu();
    menu->OpenLobby();
    Frames(2);
    PlayerManager* roster = menu->playermanager.get();
    auto* p2 = roster->PlayerControllers[1].get();
    EXPECT_FALSE(p2->gameObject()->activeSelf());
    EXPECT_TRUE(roster->StartButtonState);

    menu->AddPlayerButtons[1]->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(p2->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shown(roster->JoinedPanels[1].get()));
    EXPECT_TRUE(GameSettings::PlayersEnabled[1]);
    // Two players never share keys: player 2 moved on from player 1's preset.
    EXPECT_NE(GameSettings::PlayerInputPresets[1], GameSettings::PlayerInputPresets[0]);
    EXPECT_EQ(menu->InputTexts[1]->text,
              MenuManager::PresetLabel(GameSettings::PlayerInputPresets[1]));
    EXPECT_EQ(menu->DeviceTexts[1]->text, "Keyboard");

    // Skin 1 is not bought: faded, with the lock icon, and the lobby may not start.
    menu->SkinSelectionButtons[5]->onClick.Invoke();  // player 2's next skin
    Frames(2);
    EXPECT_EQ(GameSettings::PlayerCharacterSkins[1], 1);
    EXPECT_EQ(menu->SkinTexts[1]->text, "<color=#cf7d02>Mary</color>");
    EXPECT_EQ(menu->SkillIconImages[1]->sprite, menu->SkillIconSprites[0]);
    EXPECT_LT(p2->CharacterSpriteView->color.a, 0.5f);
    EXPECT_FALSE(roster->StartButtonState);
    EXPECT_FALSE(menu->StartGameButton->interactable());
    // Player 2 leaves: still faded, no longer blocking.
    menu->LeavePlayer(1);
    Frames(2);
    EXPECT_TRUE(roster->StartButtonState);
    EXPECT_FALSE(p2->gameObject()->activeSelf());
    // Back, bought this time.
    SaveFileManager::SetBoolAtIndex(true, SkinSlot(1));
    menu->JoinPlayer(1);
    Frames(2);
    EXPECT_TRUE(roster->StartButtonState);
    EXPECT_EQ(menu->SkillIconImages[1]->sprite, menu->SkillIconSprites[2]);
    EXPECT_FLOAT_EQ(p2->CharacterSpriteView->color.a, 1.0f);

    // A preset on a pad that is not plugged in says so.
    GameSettings::PlayerInputPresets[1] = 6;
    SaveFileManager::SetIntAtIndex(6, SAVECONSTS::PRESET_CONTROL_PLAYER_2);
    menu->UpdatePlayerInputText(menu->InputTexts[1].get());
    EXPECT_EQ(menu->InputTexts[1]->text, "Gamepad3");
    EXPECT_EQ(GameSettings::PlayerInputPresets[1], 6);
    EXPECT_NE(menu->DeviceTexts[1]->text.find("not connected"), std::string::npos);
    // A fifth label names no player and changes nothing.
    menu->UpdatePlayerSkinText(menu->SkinTexts[0].get(), 4);

    // Story mode sends the other players away and locks joining.
    menu->ChangeMode(0);
    Frames(2);
    EXPECT_FALSE(GameSettings::PlayersEnabled[1]);
    EXPECT_FALSE(menu->AddPlayerButtons[1]->interactable());
    EXPECT_EQ(StoredInt(SAVECONSTS::PRESET_MODE), 0);
}

TEST_F(MenuRun, DeletingSaveDataAsksFirstAndThenStartsAfresh) {
    SaveFileManager::LoadGame();
    SaveFileManager::SetIntAtIndex(4321, SAVECONSTS::PLAYER_MONEY);
    SaveFileManager::SetIntAtIndex(7, SAVECONSTS::PLAYER_SHOP_LEVEL);
    SaveFileManager::SaveGame();
    OpenMenu();
    menu->OpenSettings();
    Frames(2);
    GameObject::Find("ClearDataButton", true)->GetComponent<Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(Shown(menu->ConfirmClearPanel.get()));
    EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_MONEY), 4321);  // nothing deleted yet
    EXPECT_EQ(FocusedName(), "ConfirmNoButton");
    GameObject::Find("ConfirmYesButton", true)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_MONEY), 0);
    // The next save in the same scene (a toggle) keeps the fresh record.
    menu->BloomToggleButton->set_isOn(!menu->BloomToggleButton->isOn());
    EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_MONEY), 0);
    EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_SHOP_LEVEL), 1);
    // And the menu starts over at the title.
    ASSERT_TRUE(RunUntilScene("Loading", 200));
    ASSERT_TRUE(RunUntilScene("MainMenu", 200));
    EXPECT_TRUE(Shown(menu->TitleScreenPanel.get()));
}

TEST_F(MenuRun, SettingsApplyAtOnceAndSurviveARestart) {
    OpenMenu();
    menu->OpenSettings();
    Frames(2);
    menu->FullscreenToggleButton->set_isOn(false);
    menu->ResolutionDropdown->set_value(5);
    menu->AudioMusicSlider->set_value(0.25f);
    menu->AudioSoundEffectsSlider->set_value(0.5f);
    menu->VignetteToggleButton->set_isOn(false);
    Frames(2);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(menu->MainCam->gameObject()->GetComponent<Vignette>()->enabled());

    Start();  // the program again
    Screen::SetResolution(1920, 1080, true);
    OpenMenu();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_FALSE(menu->FullscreenToggleButton->isOn());
    EXPECT_EQ(menu->ResolutionDropdown->value(), 5);
    EXPECT_FLOAT_EQ(menu->AudioMusicSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(menu->AudioSoundEffectsSlider->value(), 0.5f);
    EXPECT_FALSE(menu->VignetteToggleButton->isOn());
    EXPECT_FALSE(menu->MainCam->gameObject()->GetComponent<Vignette>()->enabled());
}

// A pad alone: the title's Start, into settings and back out, then the day and back to the menu.
TEST_F(MenuRun, APadAloneReachesEveryMenuStartsADayAndComesBack) {
    bot->PlugPad();
    OpenMenu();
    Frames(5);
    EXPECT_EQ(FocusedName(), "StartButton");
    Dpad({0, -1});
    EXPECT_EQ(FocusedName(), "SettingsButton");
    TapPad(GamepadButton::South);
    EXPECT_TRUE(Shown(menu->SettingsPanel.get()));
    TapPad(GamepadButton::East);  // back
    EXPECT_FALSE(Shown(menu->SettingsPanel.get()));
    EXPECT_EQ(FocusedName(), "StartButton");
    TapPad(GamepadButton::South);
    EXPECT_TRUE(Shown(menu->LobbyPanel.get()));
    EXPECT_EQ(FocusedName(), "StartGameButton");
    // Settings from the lobby, and back to the lobby.
    menu->OpenSettings();
    Frames(2);
    TapPad(GamepadButton::East);
    EXPECT_TRUE(Shown(menu->LobbyPanel.get()));
    TapPad(GamepadButton::South);  // open the shop
    ASSERT_TRUE(RunUntilScene("1", 400));
    EXPECT_EQ(StoryManager::CurrentStage, 1);
    auto* results = FindObjectOfType<ResultsScreen>();
    ASSERT_NE(results, nullptr);
    results->NextDay();  // the results' OK
    ASSERT_TRUE(RunUntilScene("Loading", 300));
    ASSERT_TRUE(RunUntilScene("MainMenu", 300));
    EXPECT_TRUE(Shown(menu->LobbyPanel.get()));
}

TEST_F(MenuRun, KeysAloneGoBackWithEscapeAndTheMouseSwitchesTheFrameOff) {
    OpenMenu();
    Frames(5);
    // No mouse movement yet: the frame stays on from the start.
    EXPECT_TRUE(GameSettings::EnableGamepadMenu);
    EXPECT_TRUE(EventSystem::current()->focusFrame.enabled);
    TapKey(KeyCode::Return);
    EXPECT_TRUE(Shown(menu->LobbyPanel.get()));
    TapKey(KeyCode::Escape);
    EXPECT_TRUE(Shown(menu->TitleScreenPanel.get()));
    // The mouse moves: mouse mode, and Escape still goes back.
    InputState::Current().SetMousePosition({300, 200, 0});
    Frames(2);
    EXPECT_FALSE(GameSettings::EnableGamepadMenu);
    EXPECT_FALSE(EventSystem::current()->focusFrame.enabled);
    menu->OpenSettings();
    Frames(2);
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Shown(menu->SettingsPanel.get()));
    // A key press on the pad's axes switches back.
    bot->Hold(KeyCode::DownArrow);
    Frames(12);
    bot->Release(KeyCode::DownArrow);
    Frames(2);
    EXPECT_TRUE(GameSettings::EnableGamepadMenu);
}

// The focus's hover is paired: a button left behind is not left highlighted.
TEST_F(MenuRun, TheFocusHoversOneButtonAtATime) {
    bot->PlugPad();
    OpenMenu();
    Frames(5);
    auto* start = GameObject::Find("StartButton", true)->GetComponent<Selectable>();
    EXPECT_TRUE(start->isPointerInside());
    Dpad({0, -1});
    Frames(3);
    auto* settings = GameObject::Find("SettingsButton", true)->GetComponent<Selectable>();
    EXPECT_FALSE(start->isPointerInside());
    EXPECT_TRUE(settings->isPointerInside());
}

TEST_F(MenuRun, TheWebsiteButtonOpensOnlyWebAddresses) {
    OpenMenu();
    EXPECT_TRUE(Shown(menu->WebsiteButton->gameObject()));
    menu->WebsiteAddress = "";
    menu->OpenTitleScreen();
    EXPECT_FALSE(Shown(menu->WebsiteButton->gameObject()));
    menu->OpenWebsite("file:///etc/passwd; rm -rf /");
    EXPECT_TRUE(log.Has(LogType::Warning, "not an http or https address"));
}

// A language chosen in the settings changes every label at once, the ones the menu fills too.
TEST_F(MenuRun, ChoosingALanguageTranslatesTheWholeMenu) {
    OpenMenu();
    Text* start = menu->TitleStartButton->gameObject()->GetComponentInChildren<Text>(true);
    EXPECT_EQ(start->text, "Start");
    menu->SetLanguage(4);  // Spanish
    Frames(2);
    EXPECT_EQ(start->text, LocaManager::TranslateText("@TitleStart"));
    EXPECT_NE(start->text, "Start");
    EXPECT_EQ(menu->InputTexts[0]->text, "W,A,S,D+E");
    EXPECT_EQ(menu->SkinTexts[0]->text, MenuManager::SkinLabel(0));
    EXPECT_EQ(menu->GameModeDropdown->options.size(), 2u);
    EXPECT_EQ(StoredInt(SAVECONSTS::SETTINGS_LANGUAGE), 4);
    OpenMenu();  // and it stays for the rest of the run
    start = menu->TitleStartButton->gameObject()->GetComponentInChildren<Text>(true);
    EXPECT_EQ(start->text, LocaManager::TranslateText("@TitleStart"));
    EXPECT_NE(start->text, "Start");
}

// The d-pad steps the skin of the player who holds the pad, whatever the pad's number.
TEST_F(MenuRun, TheDpadStepsTheSkinOfThePlayerHoldingThePad) {
    GameSettings::EnableDpadSkinSelection = true;
    SaveFileManager::LoadGame();
    SaveFileManager::SetIntAtIndex(13, SAVECONSTS::PLAYER_SHOP_LEVEL);
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::PRESET_MODE);
    SaveFileManager::SetBoolAtIndex(true, SAVECONSTS::PRESET_PLAYER_2_ACTIVE);
    SaveFileManager::SetIntAtIndex(4, SAVECONSTS::PRESET_CONTROL_PLAYER_2);  // Gamepad1
    SaveFileManager::SaveGame();
    MenuManager::GameIsInitialized = true;  // back from a day: the lobby
    bot->PlugPad();
    OpenMenu();
    Frames(5);
    ASSERT_TRUE(Shown(menu->LobbyPanel.get()));
    bot->SetDpad({1, 0});
    Frames(2);
    bot->SetDpad({0, 0});
    Frames(3);
    GameSettings::EnableDpadSkinSelection = false;
    EXPECT_EQ(GameSettings::PlayerCharacterSkins[1], 1);
    EXPECT_EQ(GameSettings::PlayerCharacterSkins[0], 0);
    EXPECT_EQ(menu->SkinTexts[1]->text, MenuManager::SkinLabel(1));
}
