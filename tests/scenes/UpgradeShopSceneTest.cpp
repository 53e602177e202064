// The upgrade shop, the stage select, the gift codes and the developer tools in the real main
// menu, headless, with the shop table the game ships.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menus/DebugTests.h"
#include "game/menus/GiftCodeManager.h"
#include "game/menus/ShopItemInfo.h"
#include "game/menus/ShopMessageLine.h"
#include "game/menus/ShopPageSwitcher.h"
#include "game/menus/StageItemInfo.h"
#include "game/menus/TooltipManager.h"
#include "game/platform/BuildParameters.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/ObjectController.h"
#include "tests/scenes/MenuRunFixture.h"

using namespace engine;

namespace {

// What storage holds, not the record in memory.
int StoredInt(SAVECONSTS slot) {
    // The record in memory is set aside and dropped so that LoadGame fills a new one from storage.
    // It is put back before returning, so changes not saved yet survive the look.
    auto keep = SaveFileManager::SaveStringArr;
    SaveFileManager::SaveStringArr.reset();
    SaveFileManager::LoadGame();
    const int v = SaveFileManager::GetIntAtIndex(slot);
    SaveFileManager::SaveStringArr = keep;
    return v;
}
// The version in the top CMakeLists ("project(Fizzmarket VERSION 0.1.0 ...").
std::string ProjectVersion() {
    std::ifstream in(FM_SOURCE_DIR "/CMakeLists.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find("project(Fizzmarket VERSION ");
        if (at == std::string::npos) continue;
        // The text searched for is 27 characters long, so reading starts right at the number. The
        // stream stops at white space, which cuts off whatever follows the version on that line.
        std::istringstream words(line.substr(at + 27));
        std::string version;
        words >> version;
        return version;
    }
    // Also the result when the file can't be opened; the comparison with the label then fails and
    // shows this text.
    return "(none)";
}
// Reads the record in memory, which can differ from StoredInt until something saves.
int Slot(SAVECONSTS slot) {
    return SaveFileManager::GetIntAtIndex(slot);
}
// Changes the record in memory only. The slot comes first here, while SetIntAtIndex takes the
// value first.
void Set(SAVECONSTS slot, int v) {
    SaveFileManager::SetIntAtIndex(v, slot);
}

class UpgradeShop : public MenuRun {
protected:
    // Both switches are static. Resetting them here and not at the end of a test covers a test
    // that stops early on a failed assertion.
    void TearDown() override {
        Tarnwick::Platform::BuildParameters::TestMode() = false;
        GameSettings::DemoMode = false;
        MenuRun::TearDown();
    }
    // The main menu with the shop open on `page` (0 stations, 1 decorations, 2 characters,
    // 3 stages, 4 gift codes).
    void OpenShop(int page = 0) {
        // The menu reads the record from storage when it starts.
        if (SaveFileManager::SaveStringArr) SaveFileManager::SaveGame();
        // Without a record in memory the save is skipped, and the menu starts from what storage
        // already holds.
        OpenMenu();
        menu->OpenShop();
        Frames(2);
        // Looked up at each opening, since the switcher belongs to the menu that was just opened.
        pages = FindObjectOfType<ShopPageSwitcher>();
        ASSERT_NE(pages, nullptr);
        pages->ShowPage(page);
        Frames(2);
    }
    // Inactive cards are searched as well, so a card is found whether or not it is on show. The
    // result is null when no card uses the slot.
    ShopItemInfo* Entry(SAVECONSTS slot) {
        for (ShopItemInfo* e : FindObjectsOfType<ShopItemInfo>(true)) {
            if (e->ItemSaveIndex == slot) return e;
        }
        return nullptr;
    }
    void Buy(ShopItemInfo* e) {
        e->BuyButton->Press();
        // The frame after the press gives the texts, colours and message time to follow before a
        // test reads them.
        Frames(1);
    }
    std::string Price(ShopItemInfo* e) { return e->PriceTexts[0]->text; }
    std::string Count(ShopItemInfo* e) { return e->CountTexts[0]->text; }
    std::string Message() {
        auto* line = FindObjectOfType<ShopMessageLine>();
        return line ? line->Shown() : "(no line)";
    }
    ShopPageSwitcher* pages = nullptr;
};

}  // namespace

TEST_F(UpgradeShop, APurchaseTakesThePriceAndARefusalChangesNothingAndSaysWhy) {
    OpenShop();
    ShopItemInfo* chest = Entry(SAVECONSTS::SHOP_OBJECT_0);  // 20, factor 1, three, level 2
    ASSERT_NE(chest, nullptr);
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 2);
    Set(SAVECONSTS::PLAYER_MONEY, 19);
    // The slots were changed behind the card's back, after the shop had opened, so it is told to
    // read them again.
    chest->Refresh();
    Frames(1);
    EXPECT_EQ(Price(chest), "20");
    EXPECT_EQ(Count(chest), "x3");
    EXPECT_EQ(chest->PriceTexts[0]->color, chest->UnaffordableColor) << "greyed";

    // One gold short: 19 against a price of 20. Neither the count nor the gold may move.
    Buy(chest);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_OBJECT_0), 0);
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_MONEY), 19);
    EXPECT_EQ(Message(), "Not enough gold");

    Set(SAVECONSTS::PLAYER_MONEY, 20);
    // No Refresh this time: the colour follows the gold within one frame by itself.
    Frames(1);
    EXPECT_EQ(chest->PriceTexts[0]->color, chest->AffordableColor);
    Buy(chest);
    // Read from storage, though the test never saves after the press: a purchase has to store
    // itself.
    EXPECT_EQ(StoredInt(SAVECONSTS::SHOP_OBJECT_0), 1);
    EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_MONEY), 0);
    // The price is base x factor x (owned + 1): 20 x 1 x 1 for the first, 20 x 1 x 2 for the
    // second.
    EXPECT_EQ(Price(chest), "40") << "factor 1: the second costs twice the base";
    EXPECT_EQ(Count(chest), "x2");
    EXPECT_EQ(menu->MoneyTexts.back()->text, "0") << "the gold on show follows";

    // Locked by the shop level: the colour inverter opens at level 8.
    ShopItemInfo* inverter = Entry(SAVECONSTS::SHOP_OBJECT_5);
    ASSERT_NE(inverter, nullptr);
    // More than enough gold, so the refusal below can only come from the lock.
    Set(SAVECONSTS::PLAYER_MONEY, 500);
    inverter->Refresh();
    EXPECT_TRUE(inverter->LockedPanel->activeSelf());
    // The label names the stage to finish, one below the shop level needed: 8 - 1 = 7.
    EXPECT_EQ(inverter->UnlockLevelText->text, "Lv.7");
    Buy(inverter);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_OBJECT_5), 0);
    EXPECT_EQ(Message(), "Opens after stage 7");
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_MONEY), 500);
}

TEST_F(UpgradeShop, StacksRunOutIntoSoldOutAndSkillsIntoMax) {
    // Set before the shop opens: OpenShop saves the record first, so the menu loads these values.
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 13);
    Set(SAVECONSTS::PLAYER_MONEY, 1000);
    OpenShop(2);
    ShopItemInfo* skill = Entry(SAVECONSTS::SHOP_SKILL_1);  // 12, factor 0.5, levels 1 to 5
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(Count(skill), "Lv.1");
    EXPECT_EQ(Price(skill), "12") << "level 1 already: 0.5 x 12 x 2";
    // A skill starts at level 1, so four purchases reach level 5. They cost 0.5 x 12 x 2, 3, 4 and
    // 5, that is 12, 18, 24 and 30.
    for (int i = 0; i < 4; ++i) Buy(skill);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_SKILL_1), 5);
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_MONEY), 1000 - 12 - 18 - 24 - 30);
    EXPECT_EQ(Price(skill), "MAX");
    EXPECT_EQ(Count(skill), "Lv.5");
    EXPECT_TRUE(skill->BuyButton->interactable()) << "it keeps reacting";
    // The button still answers at the top level, but only with a message; the level stays at 5.
    Buy(skill);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_SKILL_1), 5);
    EXPECT_EQ(Message(), "This skill is already at its highest level.");

    pages->ShowPage(0);
    Frames(2);
    ShopItemInfo* chest = Entry(SAVECONSTS::SHOP_OBJECT_0);
    for (int i = 0; i < 3; ++i) Buy(chest);
    // The fourth press, one more than the stack of three, has to be refused without taking gold.
    Buy(chest);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_OBJECT_0), 3);
    // The skill took 84 and the three chests 20, 40 and 60, which leaves 796.
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_MONEY), 1000 - 84 - 20 - 40 - 60);
    EXPECT_EQ(Message(), "Sold out");
    Frames(40);  // the card turns to its sold-out face
    EXPECT_TRUE(chest->SoldOut);
    EXPECT_EQ(Price(chest), "Sold out");
    // The turn has to end with the card facing straight ahead, not stopped partway.
    EXPECT_EQ(chest->transform()->localEulerAngles(), Vector3(0, 0, 0));

    // A bought character turns away and is gone from the shop.
    pages->ShowPage(2);
    Frames(2);
    ShopItemInfo* skin = Entry(SAVECONSTS::PLAYER_SKIN_2);
    ASSERT_NE(skin, nullptr);
    // The Ref turns false once the card is destroyed. The plain pointer can't tell, so it must not
    // be used after the frames below.
    Ref<ShopItemInfo> skinRef = skin;
    Buy(skin);
    EXPECT_TRUE(SaveFileManager::GetBoolAtIndex(SAVECONSTS::PLAYER_SKIN_2));
    Frames(40);
    EXPECT_FALSE(skinRef);
}

TEST_F(UpgradeShop, AnEntryHeldBackByAnotherOpensOnceTheOtherIsBought) {
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 2);
    Set(SAVECONSTS::PLAYER_MONEY, 1000);
    OpenShop();
    ShopItemInfo* can = Entry(SAVECONSTS::SHOP_OBJECT_8);  // waits for the plant beds
    ShopItemInfo* beds = Entry(SAVECONSTS::SHOP_OBJECT_3);
    ASSERT_NE(can, nullptr);
    ASSERT_NE(beds, nullptr);
    // Shop level and gold are sufficient here, so this panel stands for the missing plant beds
    // alone.
    EXPECT_TRUE(can->needLockPanel->activeSelf());
    Buy(can);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_OBJECT_8), 0);
    EXPECT_EQ(Message(), "Buy the upgrade before it first");

    Buy(beds);
    Frames(1);
    EXPECT_FALSE(can->needLockPanel->activeSelf()) << "open the next frame";
    Buy(can);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_OBJECT_8), 1);
    Frames(1);
    // Cans may not outnumber beds: with one of each, the lock is back until a second bed is
    // bought.
    EXPECT_TRUE(can->needLockPanel->activeSelf()) << "one bed more before the next can";
    // The can's tooltip follows what is left.
    EXPECT_EQ(menu->tooltipmanager->HardToolTips.at(4), "@ShopWateringCanLeft2");
}

TEST_F(UpgradeShop, APurchaseKeepsASettingNotSavedYet) {
    OpenShop();
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 2);
    Set(SAVECONSTS::PLAYER_MONEY, 100);
    // Puts level and gold into storage, so the resolution set next is the only value that differs
    // between memory and storage.
    SaveFileManager::SaveGame();
    // Chosen in the settings a moment ago, not saved yet.
    Set(SAVECONSTS::SETTINGS_RESOLUTION, 3);
    ShopItemInfo* chest = Entry(SAVECONSTS::SHOP_OBJECT_0);
    chest->Refresh();
    Buy(chest);
    // A purchase that loaded the record again before writing would lose the 3 in memory.
    EXPECT_EQ(Slot(SAVECONSTS::SETTINGS_RESOLUTION), 3);
    // The purchase saves the whole record, so the pending setting reaches storage along with the
    // chest.
    EXPECT_EQ(StoredInt(SAVECONSTS::SETTINGS_RESOLUTION), 3);
    EXPECT_EQ(StoredInt(SAVECONSTS::SHOP_OBJECT_0), 1);
}

TEST_F(UpgradeShop, ACountBeyondTheMaximumReadsAsFull) {
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 13);
    Set(SAVECONSTS::SHOP_OBJECT_8, 7);  // an edited record: the can has three levels
    Set(SAVECONSTS::SHOP_SKILL_2, 9);
    Set(SAVECONSTS::PLAYER_MONEY, 1000);
    OpenShop();
    ShopItemInfo* can = Entry(SAVECONSTS::SHOP_OBJECT_8);
    ASSERT_NE(can, nullptr);
    EXPECT_TRUE(can->IsFull());
    // 3 - 7 would be -4; what remains stops at 0, and the label reads "x0" accordingly.
    EXPECT_EQ(can->Remaining(), 0);
    EXPECT_EQ(Count(can), "x0");
    EXPECT_EQ(can->Images[0]->sprite, can->ImageSprites[0]);
    // The test buys no beds, yet the lock stays away: an entry that is full no longer waits for
    // another.
    EXPECT_FALSE(can->needLockPanel->activeSelf());
    Buy(can);
    // The odd count is left as it was found, not cut down to 3, and no gold is taken.
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_OBJECT_8), 7);
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_MONEY), 1000);
    pages->ShowPage(2);
    Frames(2);
    ShopItemInfo* skill = Entry(SAVECONSTS::SHOP_SKILL_2);
    EXPECT_EQ(Price(skill), "MAX");
    Buy(skill);
    EXPECT_EQ(Slot(SAVECONSTS::SHOP_SKILL_2), 9);
}

TEST_F(UpgradeShop, KeysAndAPadBuyFromTheFocusedCard) {
    bot->PlugPad();
    Set(SAVECONSTS::PLAYER_MONEY, 100);
    OpenShop();
    EXPECT_EQ(FocusedName(), "StationsPageTab");
    Dpad({0, -1});
    ASSERT_EQ(FocusedName(), "BuyButton");
    // The card is reached from the focused button, so the test holds whichever station comes first
    // on the page.
    ShopItemInfo* entry = Focused()->ParentObject()->GetComponent<ShopItemInfo>();
    ASSERT_NE(entry, nullptr);
    // Read before the purchase, because the price shown by the card can change with the number
    // owned.
    const int price = entry->Price;
    TapPad(GamepadButton::South);
    EXPECT_EQ(Slot(entry->ItemSaveIndex), 1);
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_MONEY), 100 - price);
    // The focus stays on the card after a purchase, so the keyboard can buy the second one from
    // the same place.
    TapKey(KeyCode::Return);
    EXPECT_EQ(Slot(entry->ItemSaveIndex), 2);
    // Escape leaves the shop for the lobby.
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Shown(menu->ShopPanel.get()));
    EXPECT_TRUE(Shown(menu->LobbyPanel.get()));
}

TEST_F(UpgradeShop, TheStageSelectShowsEachDayAndStartsOnlyOpenStages) {
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 3);
    OpenShop(3);
    // Thirteen places let a stage's own number serve as its index up to 12; at() throws for a
    // number beyond that.
    std::vector<StageItemInfo*> stages(13, nullptr);
    for (StageItemInfo* s : FindObjectsOfType<StageItemInfo>(true)) stages.at(s->StageLevel) = s;
    ASSERT_NE(stages[3], nullptr);
    ASSERT_NE(stages[4], nullptr);
    EXPECT_EQ(stages[3]->TimeTexts[0]->text, "05:00");
    EXPECT_EQ(stages[3]->GoalTexts[0]->text, "45");
    EXPECT_EQ(stages[3]->TitleText->text, "Stage 3");
    // Shop level 3 opens stages up to and including 3, so stages 3 and 4 lie on either side of the
    // border.
    EXPECT_FALSE(stages[3]->LockScreen->activeSelf());
    EXPECT_TRUE(stages[4]->LockScreen->activeSelf());
    EXPECT_FALSE(stages[4]->StageButton->interactable());
    EXPECT_EQ(stages[4]->LockReasonText->text, "Opens after stage 3");
    EXPECT_EQ(menu->gamepadMenuManager->StageButtons.size(), 12u);

    // Versus in the lobby: stages belong to the story.
    Set(SAVECONSTS::PRESET_MODE, 2);
    stages[2]->StageButton->Press();
    Frames(1);
    EXPECT_EQ(Message(), "Stages belong to the story: choose Story or Co-op story in the lobby.");
    // The refused press must not have picked the stage: 0 means that none is chosen.
    EXPECT_EQ(StoryManager::CurrentStage, 0);

    Set(SAVECONSTS::PRESET_MODE, 0);
    Frames(2);
    stages[2]->StageButton->Press();
    EXPECT_EQ(StoryManager::CurrentStage, 2);
    // Stage 2 also leads to the scene named "1". The stage number travels in CurrentStage, not in
    // the scene name.
    EXPECT_EQ(LoadingScreenManager::TargetScene, "1");
}

TEST_F(UpgradeShop, GiftCodesGiveOnceAndCheatsEveryTime) {
    OpenShop(4);
    auto* gifts = FindObjectOfType<GiftCodeManager>();
    ASSERT_NE(gifts, nullptr);
    Set(SAVECONSTS::PLAYER_MONEY, 0);
    // One expected result per code. Money and gift marks are totals after the row, not changes.
    struct Row {
        std::string code;
        std::string message;
        bool green;
        int money;  // afterwards
        int gift1, gift2;
    };
    // The rows share one record and build on each other, so their order matters: 150 from the
    // gift, then 1,000 for each of three cheats, makes 3,150. Letter case counts too: "lantern"
    // and "LANTERN" work while "Lantern" is unknown.
    const Row rows[] = {
        {"qp41vt08wn63", "Success! (+150 Gold!)", true, 150, 1, 0},
        {"qp41vt08wn63", "Code already used...", false, 150, 1, 0},
        {"hk56rb17gu94", "Success! (decoration item!)", true, 150, 1, 1},
        {"hk56rb17gu94", "Code already used...", false, 150, 1, 1},
        {"nothing-here", "Code not found...", false, 150, 1, 1},
        {"", "Code not found...", false, 150, 1, 1},
        {"Lantern", "Code not found...", false, 150, 1, 1},
        {"QP41VT08WN63", "Code not found...", false, 150, 1, 1},
        {"lantern", "cheat: +1000 Gold!", false, 1150, 1, 1},
        {"LANTERN", "cheat: +1000 Gold!", false, 2150, 1, 1},
        {"lantern", "cheat: +1000 Gold!", false, 3150, 1, 1},
        {"clearstats", "cheat: no achievements were reset", false, 3150, 1, 1},
    };
    for (const Row& r : rows) {
        gifts->CodeInputField->set_text(r.code);
        // Called directly, so no frame is needed: message, colour and stored values are checked
        // straight away.
        gifts->CheckGiftCodes();
        EXPECT_EQ(gifts->MatchingText->text, r.message) << "'" << r.code << "'";
        // A cheat answers in the negative colour even when it works; green is kept for gifts.
        EXPECT_EQ(gifts->MatchingText->color, r.green ? gifts->PositiveColor : gifts->NegativeColor)
            << r.code;
        // Each row is checked in storage, so a code that changed only the record in memory would
        // fail.
        EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_MONEY), r.money) << r.code;
        EXPECT_EQ(StoredInt(SAVECONSTS::GIFTCODE_1), r.gift1) << r.code;
        EXPECT_EQ(StoredInt(SAVECONSTS::GIFTCODE_2), r.gift2) << r.code;
    }
    EXPECT_EQ(menu->MoneyTexts.back()->text, "3,150");

    // The codes are in the settings file, not in the program: without it nothing matches.
    const GiftCodeManager::Codes codes = GiftCodeManager::ParseCodes(
        "gift 1 aaa\ngift 2 bbb\ncheat gold ccc\ncheat message ddd\ngift 3 eee\ngift 1 fff\n");
    EXPECT_EQ(codes.gifts[0], "aaa");
    EXPECT_EQ(codes.gifts[1], "bbb");
    EXPECT_EQ(codes.goldCheats, std::vector<std::string>{"ccc"});
    EXPECT_EQ(codes.messageCheats, std::vector<std::string>{"ddd"});
    // The two errors are "gift 3", a number without a place, and the second "gift 1", which must
    // not replace "aaa".
    EXPECT_EQ(codes.errors.size(), 2u);
}

TEST_F(UpgradeShop, TheDeveloperPanelIsThereOnlyInDeveloperTestMode) {
    GameSettings::VersionInfo.clear();
    // Taken from the build file, so raising the version there needs no change to this test.
    const std::string shown = "v" + ProjectVersion();
    OpenMenu();
    Frames(2);
    // Inactive objects are searched too, so null means that the panel was never built, not that it
    // is hidden.
    EXPECT_EQ(FindObjectOfType<DebugTests>(true), nullptr);
    GameObject* label = GameObject::Find("VersionLabel");
    ASSERT_NE(label, nullptr);
    Text* version = label->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(version->text, shown);

    // TestMode returns a reference, so this assignment sets the switch itself. The menu is opened
    // again for it to take effect.
    Tarnwick::Platform::BuildParameters::TestMode() = true;
    OpenMenu();
    Frames(2);
    auto* dev = FindObjectOfType<DebugTests>(true);
    ASSERT_NE(dev, nullptr);
    // Looked up anew, because the earlier label belongs to the menu that was replaced.
    version = GameObject::Find("VersionLabel")
                  ->transform()
                  ->Find("Text")
                  ->gameObject()
                  ->GetComponent<Text>();
    EXPECT_EQ(version->text, shown + " dev");
    const int money = Slot(SAVECONSTS::PLAYER_MONEY);
    dev->DEBUG_AddMoney();
    dev->DEBUG_AddMoney();
    // Two presses at 123 each.
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_MONEY), money + 246);
    EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_MONEY), money) << "not saved";
    // Each press adds a line that begins with its line break, hence the empty first line.
    EXPECT_EQ(dev->DebugLogText->text, "\n[log:] DEBUG_AddMoney\n[log:] DEBUG_AddMoney");
    dev->DEBUG_UnlockAllSkins();
    // Walks eleven skins, 0 to 10, by adding to the first slot, which needs the skin slots to be
    // consecutive in the enum.
    for (int k = 0; k <= 10; ++k) {
        EXPECT_TRUE(SaveFileManager::GetBoolAtIndex(
            static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PLAYER_SKIN_0) + k)))
            << "skin " << k;
    }
    dev->DEBUG_LockAllSkins();
    // Locking all skins spares skin 0, so the player is left with one to wear.
    EXPECT_TRUE(SaveFileManager::GetBoolAtIndex(SAVECONSTS::PLAYER_SKIN_0));
    EXPECT_FALSE(SaveFileManager::GetBoolAtIndex(SAVECONSTS::PLAYER_SKIN_10));
    dev->DEBUG_SetLevel(11);
    EXPECT_EQ(Slot(SAVECONSTS::PLAYER_SHOP_LEVEL), 11);
    // Only now does storage catch up with the two money presses above.
    dev->DEBUG_SaveGame();
    EXPECT_EQ(StoredInt(SAVECONSTS::PLAYER_MONEY), money + 246);
}

TEST_F(UpgradeShop, TheDemoBuildShutsTheLaterStages) {
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 13);
    GameSettings::DemoMode = true;
    OpenShop(3);
    for (StageItemInfo* s : FindObjectsOfType<StageItemInfo>(true)) {
        // Shop level 13 would open every stage, so whatever is shut here is shut by the demo
        // switch: 1 to 3 stay open, 4 and up do not.
        EXPECT_EQ(s->StageButton->interactable(), s->StageLevel <= 3) << s->StageLevel;
    }
    GameSettings::DemoMode = false;
    // The shop is opened afresh so that the stage cards are set up with the switch off.
    OpenShop(3);
    for (StageItemInfo* s : FindObjectsOfType<StageItemInfo>(true)) {
        EXPECT_TRUE(s->StageButton->interactable()) << s->StageLevel;
    }
}

// What the shop sells is on the floor the next day: the tip jar bought in the menu stands in
// the shop and raises the tips.
TEST_F(UpgradeShop, ABoughtDecorationIsOnTheFloorTheNextDay) {
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 2);
    Set(SAVECONSTS::PLAYER_MONEY, 100);
    SaveFileManager::SaveGame();
    StoryManager::CurrentStage = 1;
    ASSERT_TRUE(run->Load("1"));
    Frames(3);
    auto* day = FindObjectOfType<GamePlayManager>();
    ASSERT_NE(day, nullptr);
    // The bonus without the jar is the base line, so the test doesn't depend on its actual value.
    const int before = day->MoneyTipsBonus;

    OpenShop(1);
    ShopItemInfo* jar = Entry(SAVECONSTS::SHOP_DECORATION_0);
    ASSERT_NE(jar, nullptr);
    Buy(jar);
    EXPECT_EQ(StoredInt(SAVECONSTS::SHOP_DECORATION_0), 1);
    ASSERT_TRUE(run->Load("1"));
    Frames(3);
    // The day found earlier went away with its scene, so it has to be looked up again before it is
    // read.
    day = FindObjectOfType<GamePlayManager>();
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->MoneyTipsBonus, before + 1);
}

// What is bought in the menu stands on the floor of the stage picked next: a second mortar and
// well from the station cards, the golden cauldron from the second gift code.
TEST_F(UpgradeShop, PurchasesAndTheGiftStandOnTheNextDaysFloor) {
    Set(SAVECONSTS::PLAYER_SHOP_LEVEL, 4);
    Set(SAVECONSTS::PLAYER_MONEY, 200);
    Set(SAVECONSTS::PRESET_MODE, 0);
    OpenShop(0);
    // Both cards are bought from the same 200 gold, and each purchase is checked in storage, since
    // the next scene is reached through a load.
    for (SAVECONSTS slot : {SAVECONSTS::SHOP_OBJECT_1, SAVECONSTS::SHOP_OBJECT_9}) {
        ShopItemInfo* card = Entry(slot);
        ASSERT_NE(card, nullptr);
        Buy(card);
        EXPECT_EQ(StoredInt(slot), 1);
    }
    pages->ShowPage(4);
    Frames(2);
    auto* gifts = FindObjectOfType<GiftCodeManager>();
    ASSERT_NE(gifts, nullptr);
    gifts->CodeInputField->set_text("hk56rb17gu94");
    gifts->CheckGiftCodes();
    EXPECT_EQ(StoredInt(SAVECONSTS::GIFTCODE_2), 1);

    pages->ShowPage(3);
    Frames(2);
    StageItemInfo* stage3 = nullptr;
    for (StageItemInfo* s : FindObjectsOfType<StageItemInfo>(true)) {
        if (s->StageLevel == 3) stage3 = s;
    }
    ASSERT_NE(stage3, nullptr);
    stage3->StageButton->Press();
    // Goes the player's way, from the stage button through the scene change, instead of loading
    // the scene directly.
    ASSERT_TRUE(RunUntilScene("1"));
    std::map<OBJECTTYPE, int> floor;
    // A type not met yet starts at 0 in the map, so a station missing from the floor reads as 0
    // below and fails its check.
    for (ObjectController* s : FindObjectsOfType<ObjectController>()) ++floor[s->ObjectType];
    EXPECT_EQ(floor[OBJECTTYPE::MortarAndPestle], 2) << "the map's own and the bought one";
    EXPECT_EQ(floor[OBJECTTYPE::Well], 2);
    // The golden cauldron goes by this type in spite of the name, so the value is in use.
    EXPECT_EQ(floor[OBJECTTYPE::Decoration_UNUSED], 1) << "the golden cauldron";
    // Types that were not bought keep the single piece the map brings, which shows that purchases
    // add only their own kind.
    EXPECT_EQ(floor[OBJECTTYPE::Furnace], 1) << "nothing that was not bought";
    EXPECT_EQ(floor[OBJECTTYPE::BrewingStandWaterTank], 1);
}
