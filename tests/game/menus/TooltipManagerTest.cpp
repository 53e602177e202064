// The tooltip box: its texts from aliases, fixed slots and skill levels, and the trigger that
// shows it for the pointer or the gamepad focus, inside the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaFileFormat.h"
#include "game/menus/LocaManager.h"
#include "game/menus/TooltipManager.h"
#include "game/menus/TooltipTrigger.h"
#include "tests/engine/ui/UITestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The dollar sign marks where a value goes. There is no @V5, @V7 or @V9: those skills have no
// number to show and use their plain @SkillToolTip text instead.
const char* kTable =
    "@SkillToolTip0|No skill\n@SkillToolTip1|Charm\n@SkillToolTip3|Grinding\n"
    "@SkillToolTip6|Bottomless bucket\n@SkillToolTip8|Sure grip\n@SkillToolTip10|Big batch\n"
    "@V0|Tips: $ gold\n@V1|Brewing $ % quicker\n@V2|Grinding $ % quicker\n"
    "@V3|Growing $ % quicker\n@V4|Burning $ % quicker\n@V6|Walks $ % faster\n"
    "@V8|Next customer $ % sooner\n@Twice|From $ to $ gold, $!\n@Shelf|A shelf\n";

// Sets up a tooltip box on the test canvas and fills the static word list straight from kTable, so
// most tests need no LocaManager. Words and save record are static and are cleared again in the
// destructor.
class TooltipTest : public UITest {
protected:
    TooltipTest() {
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
        LocaManager::Words.clear();
        for (const std::string& entry : LocaFileFormat::CutEntries(kTable, "@")) {
            LocaManager::Words.push_back(LocaFileFormat::CutParts(entry, "@", "|", true));
        }
        RectTransform* box = RectTransform::Create("ToolTip", canvas->transform());
        box->gameObject()->AddComponent<Image>();
        RectTransform* label = RectTransform::Create("Text", box);
        auto* text = label->gameObject()->AddComponent<Text>();
        text->fontSize = 28;
        tips = GameObject::Create("TooltipManager")->AddComponent<TooltipManager>();
        tips->ToolTipObject = box->gameObject();
        tips->ToolTipText = text;
        // The position is the skill number given to ShowSkillVariableToolTip, so skill 6 uses @V6.
        for (int i = 0; i < 10; ++i) tips->SkillVarToolTips.push_back("@V" + std::to_string(i));
        box->gameObject()->SetActive(false);
    }
    ~TooltipTest() override {
        LocaManager::Words.clear();
        SaveFileManager::SaveStringArr.reset();
    }
    static void Level(SAVECONSTS skill, int level) { SaveFileManager::SetIntAtIndex(level, skill); }
    // Gives visibility and text in one string, so a single comparison checks both. A text left
    // over in a hidden box does not count.
    std::string Shown() const { return tips->IsShown() ? tips->ToolTipText->text : "(hidden)"; }
    Rect BoxOnScreen() const {
        return tips->ToolTipObject->GetComponent<RectTransform>()->logicalRect();
    }

    LogCapture log;
    TooltipManager* tips = nullptr;
};

// Skill numbers start at 0 but the save slots used here at 1: skill 0 reads SHOP_SKILL_1, skill 6
// reads SHOP_SKILL_7. Level 4 in SHOP_SKILL_2 gives 40 %, ten a level, while level 4 in
// SHOP_SKILL_9 gives 20 %, five a level.
TEST_F(TooltipTest, SkillDescriptionsShowTheSkillsRealStrength) {
    Level(SAVECONSTS::SHOP_SKILL_1, 3);
    Level(SAVECONSTS::SHOP_SKILL_2, 4);
    Level(SAVECONSTS::SHOP_SKILL_3, 2);
    Level(SAVECONSTS::SHOP_SKILL_4, 1);
    Level(SAVECONSTS::SHOP_SKILL_5, 5);
    Level(SAVECONSTS::SHOP_SKILL_7, 5);
    Level(SAVECONSTS::SHOP_SKILL_9, 4);
    const std::vector<std::string> expected = {
        "Tips: 3 gold", "Brewing 40 % quicker", "Grinding 20 % quicker", "Growing 10 % quicker",
        "Burning 50 % quicker", "Bottomless bucket",
        // 6 % a level, as fast as the walk really gets (1 + 0.06 x 5 = 1.3).
        "Walks 30 % faster", "Sure grip", "Next customer 20 % sooner", "Big batch"};
    for (int skill = 0; skill < 10; ++skill) {
        tips->ShowSkillVariableToolTip(skill);
        EXPECT_EQ(Shown(), expected[skill]) << "skill " << skill;
    }
    // New levels show at once.
    Level(SAVECONSTS::SHOP_SKILL_7, 1);
    tips->ShowSkillVariableToolTip(6);
    EXPECT_EQ(Shown(), "Walks 6 % faster");
    // Numbers that are no skill show nothing.
    for (int skill : {-1, 10, 42}) {
        // The box still shows the walking text when -1 comes, so a wrong number has to hide it and
        // not just leave it alone.
        tips->ShowSkillVariableToolTip(skill);
        EXPECT_EQ(Shown(), "(hidden)") << skill;
    }
}

// The hard tooltip takes the skill number from the end of the alias and shows that skill's current
// value; the fixed one shows the alias's plain translation. @SkillToolTip3 means skill 2, so level
// 4 in SHOP_SKILL_3 gives 40 % in one and "Grinding" in the other.
TEST_F(TooltipTest, HardTooltipsNameASkillOrFallBackToNoSkill) {
    Level(SAVECONSTS::SHOP_SKILL_3, 4);
    Level(SAVECONSTS::SHOP_SKILL_1, 2);
    // Besides real skills there is number 0, the number 11 beyond the last skill, 03 with a
    // leading zero, and an alias that names no skill. The hard tooltip answers these with "No
    // skill", although a plain 3 is accepted.
    tips->HardToolTips = {"@SkillToolTip0",  "@SkillToolTip1",  "@SkillToolTip3",  "@Shelf",
                          "@SkillToolTip11", "@SkillToolTip03", "@SkillToolTip10", ""};
    struct Case {
        int slot;
        std::string hard;
        std::string fixed;
    };
    const std::vector<Case> cases = {
        {0, "No skill", "No skill"},
        {1, "Tips: 2 gold", "Charm"},
        {2, "Grinding 40 % quicker", "Grinding"},
        {3, "No skill", "A shelf"},
        {4, "No skill", "@SkillToolTip11"},
        {5, "No skill", "@SkillToolTip03"},
        {6, "Big batch", "Big batch"},
        {8, "No skill", "(hidden)"},  // beyond the slots
    };
    for (const Case& c : cases) {
        tips->ShowHardToolTip(c.slot);
        EXPECT_EQ(Shown(), c.hard) << "slot " << c.slot;
        tips->ShowHardFixedToolTip(c.slot);
        EXPECT_EQ(Shown(), c.fixed) << "slot " << c.slot;
    }
    // Only the fixed call reports the missing slot; the hard call just falls back.
    EXPECT_EQ(log.With("no fixed tooltip 8").size(), 1u);
}

TEST_F(TooltipTest, ValuesReplaceEveryPlaceholderAndTextsWithoutOneStayWhole) {
    EXPECT_EQ(tips->ShowValueToolTip("@V0", '$', 7), "Tips: 7 gold");
    EXPECT_EQ(tips->ShowValueToolTip("@Twice", '$', 5), "From 5 to 5 gold, 5!");
    EXPECT_EQ(tips->ShowValueToolTip("@Shelf", '$', 5), "A shelf");
    // A missing translation is its alias, which carries no placeholder.
    EXPECT_EQ(tips->ShowValueToolTip("@Missing", '$', 5), "@Missing");
    // The caller chooses the placeholder. This text has no #, so its dollar sign stays.
    EXPECT_EQ(tips->ShowValueToolTip("@V0", '#', 5), "Tips: $ gold");
    EXPECT_EQ(tips->ShowValueToolTip("@V1", '$', -10), "Brewing -10 % quicker");
}

TEST_F(TooltipTest, ThePointerAndTheFocusShowTheBoxBesideTheElementInsideTheScreen) {
    TempDir dir{"tooltip"};
    // This test uses a real LocaManager, which loads its words from a file in the first frame, so
    // the table is written out for it.
    dir.Write("loca/Table.txt", kTable);
    Assets::SetRoot(dir.path());
    auto loca = GameObject::Create("LocaManager")->AddComponent<LocaManager>();
    loca->TargetFiles = {"loca/Table.txt"};
    // The same file is put in the back-up list, so the box must take the back-up font along with
    // the text.
    loca->BackupFontTargetsFiles = loca->TargetFiles;
    loca->MainFont = std::make_shared<Font>("main.ttf", "");
    loca->BackupFont = std::make_shared<Font>("backup.ttf", "");
    // Reaches from 860 to 1060 across and from 360 to 440 down. The 860 and 440 return below as
    // the box's expected left edge and the line it hangs from.
    RectTransform* middle = Box("Middle", {960, 400}, {200, 80});
    auto* a = middle->gameObject()->AddComponent<TooltipTrigger>();
    a->Alias = "@Shelf";
    // Touches the right and bottom edges of a 1920 x 1080 screen, with its top at 1050 - 30 =
    // 1020. The box must move left and go above it.
    RectTransform* corner = Box("Corner", {1880, 1050}, {80, 60});
    auto* b = corner->gameObject()->AddComponent<TooltipTrigger>();
    b->kind = TooltipTrigger::Kind::HardFixed;
    b->Index = 0;
    tips->HardToolTips = {"@Twice"};
    Frame();

    PointAt({960, 400});
    Frame(2);
    EXPECT_EQ(Shown(), "A shelf");
    EXPECT_EQ(tips->ToolTipText->font, loca->BackupFont);
    Rect r = BoxOnScreen();
    EXPECT_NEAR(r.x, 860, 1.0);  // below the element, from its left edge
    EXPECT_NEAR(r.y, 440 + tips->Gap, 1.0);
    // Wider than the padding on both sides, so the text itself was measured.
    EXPECT_GT(r.width, 2 * tips->Padding.x);

    // From one element straight to the next: the next one's box stays.
    PointAt({1880, 1050});
    Frame(2);
    // A fixed tooltip gets no value, so the dollar signs stay in the text.
    EXPECT_EQ(Shown(), "From $ to $ gold, $!");
    r = BoxOnScreen();
    EXPECT_GE(r.x, 0.0f);
    EXPECT_LE(r.x + r.width, 1920.5f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.y + r.height, 1020.0f - tips->Gap + 0.5f);  // above the element: no room below
    PointAt({300, 300});
    Frame(2);
    EXPECT_EQ(Shown(), "(hidden)");

    // The gamepad focus sends select and deselect.
    events->SetSelectedGameObject(middle->gameObject());
    Frame();
    EXPECT_EQ(Shown(), "A shelf");
    events->SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_EQ(Shown(), "(hidden)");

    // A long text wraps at the widest the box may be, and still fits the screen.
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "word ";
    tips->ShowToolTip(longText);
    // ShowToolTip sets the text and PlaceBeside the position; the frame after them settles the
    // size. The corner element is the hard case for a wide box.
    tips->PlaceBeside(corner);
    Frame();
    r = BoxOnScreen();
    EXPECT_LE(r.width, tips->MaxWidth + 0.5f);
    // More than one line of size 28 could fill, so the text did wrap.
    EXPECT_GT(r.height, 100.0f);
    EXPECT_LE(r.x + r.width, 1920.5f);

    // An element that goes away takes its box with it.
    events->SetSelectedGameObject(corner->gameObject());
    Frame();
    ASSERT_TRUE(tips->IsShown());
    // Checked without running another frame: the box has to go as the element is switched off,
    // since no pointer exit or deselect has come.
    corner->gameObject()->SetActive(false);
    EXPECT_EQ(Shown(), "(hidden)");
    Assets::SetRoot("");
    // The LocaManager made here recorded its file as the run's language, and the fixture does not
    // clear that. Left in place, it would decide the file of the next manager.
    LocaManager::GLOBALCURRENTLOCAFILE.clear();
}

}  // namespace
