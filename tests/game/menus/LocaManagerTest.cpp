// The scene's localisation: which file a scene reads, labels and drop-downs following a language
// change, the back-up font, and the in-game authoring tool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaManager.h"
#include "game/menus/LocaText.h"
#include "game/platform/BuildParameters.h"
#include "game/round/TutorialText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using Tarnwick::Platform::BuildParameters;
using Tarnwick::Platform::TargetStorePlatform;

namespace {

// The position here is the language index that the record stores: a stored 3 reads loca/Ru.txt,
// and switching to loca/Zh.txt makes CurrentLanguageIndex() return 2. Reordering the list changes
// the meaning of the numbers in the tests below.
const std::vector<std::string> kFiles = {"loca/En.txt", "loca/De.txt", "loca/Zh.txt", "loca/Ru.txt",
                                         "loca/Es.txt"};

// Runs a LocaManager against small files in a temporary asset root, with preferences kept in
// memory. The run's file name, the loaded words, the save record, the system language and the
// store platform are static, so they outlive a test. SetUp and TearDown put them back, or one
// test's language would decide the next one's.
class LocaManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first line has no alias and stands before the first entry. It must not keep @Hello
        // from being found.
        dir.Write("loca/En.txt", "English test file\n@Hello|Hello\n@ModeA|Story\n@ModeB|Versus\n");
        dir.Write("loca/De.txt", "@Hello|Hallo\n@ModeA|Geschichte\n@ModeB|Duell\n");
        dir.Write("loca/Zh.txt", "@Hello|你好\n@ModeA|故事\n@ModeB|对战\n");
        // The Russian and Spanish files carry @Hello alone, so the checks on drop-down options
        // stay with English, German and Chinese.
        dir.Write("loca/Ru.txt", "@Hello|Привет\n");
        dir.Write("loca/Es.txt", "@Hello|Hola\n");
        Assets::SetRoot(dir.path());
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        // Pinned so that the language of the machine running the tests cannot decide a result.
        // Tests of the default language set their own.
        Application::set_systemLanguage(SystemLanguage::English);
        Reset();
    }
    void TearDown() override {
        Reset();
        SaveFileManager::SaveStringArr.reset();
        Application::set_systemLanguage(std::nullopt);
        BuildParameters::Reset();
        Assets::SetRoot("");
    }
    // Forgets the run's file and its words, so that the next manager picks its file from the
    // record or the system language. A test that starts several managers calls it in between, too.
    static void Reset() {
        LocaManager::GLOBALCURRENTLOCAFILE.clear();
        LocaManager::Words.clear();
    }
    // A stored record whose language is `index`.
    static void StoreLanguage(int index) {
        // Starts from fresh savegame values, so nothing an earlier call stored remains.
        // SetIntAtIndex takes the value first and the slot second, and SaveGame comes last so that
        // the stored copy has the index as well.
        SaveFileManager::SaveStringArr = SaveFileManager::NewSavegameValues();
        SaveFileManager::SetIntAtIndex(index, SAVECONSTS::SETTINGS_LANGUAGE);
        SaveFileManager::SaveGame();
    }
    // The manager reads its file in the first frame, not here. A test can therefore still change
    // the fields between this call and e.Frame(). Chinese is the one file set to use the back-up
    // font.
    LocaManager* Manager() {
        auto* m = GameObject::Create("LocaManager")->AddComponent<LocaManager>();
        m->TargetFiles = kFiles;
        m->BackupFontTargetsFiles = {"loca/Zh.txt"};
        m->MainFont = mainFont;
        m->BackupFont = backupFont;
        return m;
    }
    // The label gets no font, so a font found on it later was put there by the localisation.
    // Without a parent it stands at the top of the scene.
    static Text* Label(const std::string& name, const std::string& text,
                       Transform* parent = nullptr) {
        auto* t = RectTransform::Create(name, parent)->gameObject()->AddComponent<Text>();
        t->text = text;
        return t;
    }

    TempDir dir{"loca"};
    LogCapture log;
    Engine e;
    // Two separate objects: the tests compare the pointers to tell which font a label was given.
    std::shared_ptr<Font> mainFont = std::make_shared<Font>("main.ttf", "");
    std::shared_ptr<Font> backupFont = std::make_shared<Font>("backup.ttf", "");
};

TEST_F(LocaManagerTest, ALanguageChangeRetranslatesLabelsAndDropdownsInTheirFont) {
    StoreLanguage(0);
    Text* hello = Label("Hello", "@Hello");
    Text* hidden = Label("Hidden", "@Hello");
    // Switched off before the first frame, so its own components cannot have started. Its
    // translation has to come from the manager, which must look at inactive labels too.
    hidden->gameObject()->SetActive(false);
    Text* money = Label("Money", "@Hello");
    // The tag keeps the manager away from this label: no LocaText is added, the alias stays as its
    // text and the font stays null, even after a language change.
    money->gameObject()->tag = "IgnoreLoca";
    Text* unknown = Label("Unknown", "@NotInTheFile");
    RectTransform* box = RectTransform::Create("Mode");
    // A child of the drop-down and its caption. It must not be translated by itself, because its
    // text comes from the selected option.
    Text* caption = Label("Caption", "", box->transform());
    auto* mode = box->gameObject()->AddComponent<Dropdown>();
    mode->captionText = caption;
    // The third option is no alias and has to come through unchanged.
    mode->AddOptions({"@ModeA", "@ModeB", "1920 x 1080"});
    LocaManager* loca = Manager();
    e.Frame(1.0 / 60.0);

    EXPECT_EQ(loca->CurrentLocaFile, "loca/En.txt");
    EXPECT_EQ(hello->text, "Hello");
    EXPECT_EQ(hidden->text, "Hello");
    EXPECT_EQ(unknown->text, "@NotInTheFile");
    EXPECT_EQ(money->text, "@Hello");
    EXPECT_EQ(money->GetComponent<LocaText>(), nullptr);
    EXPECT_EQ(caption->GetComponent<LocaText>(), nullptr);  // the drop-down's own
    EXPECT_EQ(mode->options[0].text, "Story");
    EXPECT_EQ(mode->options[1].text, "Versus");
    EXPECT_EQ(mode->options[2].text, "1920 x 1080");
    EXPECT_EQ(caption->text, "Story");
    EXPECT_EQ(hello->font, mainFont);
    EXPECT_EQ(TranslateTutorialText("@ModeB"), "Versus");

    // Selects the second option before the switch. The caption must then show 对战, the translation
    // of the selected option, and not fall back to the first one, 故事.
    mode->set_value(1);
    loca->ChangeLanguageWithFile("loca/Zh.txt");
    EXPECT_TRUE(loca->UseBackupFont);
    EXPECT_EQ(LocaManager::GLOBALCURRENTLOCAFILE, "loca/Zh.txt");
    EXPECT_EQ(loca->CurrentLanguageIndex(), 2);
    EXPECT_EQ(hello->text, "你好");
    EXPECT_EQ(hidden->text, "你好");
    EXPECT_EQ(hello->font, backupFont);
    EXPECT_EQ(hidden->font, backupFont);
    EXPECT_EQ(mode->options[0].text, "故事");
    EXPECT_EQ(caption->text, "对战");
    EXPECT_EQ(caption->font, backupFont);
    EXPECT_EQ(mode->itemFont, backupFont);
    EXPECT_EQ(money->text, "@Hello");
    EXPECT_EQ(money->font, nullptr);

    // Switching back shows that the back-up font is decided anew for the new file and does not
    // stick to labels, caption or option list.
    loca->ChangeLanguageWithFile("loca/De.txt");
    EXPECT_FALSE(loca->UseBackupFont);
    EXPECT_EQ(hello->text, "Hallo");
    EXPECT_EQ(hello->font, mainFont);
    EXPECT_EQ(caption->text, "Duell");
    EXPECT_EQ(caption->font, mainFont);
    EXPECT_EQ(mode->itemFont, mainFont);
    EXPECT_EQ(LocaManager::TranslateText("@ModeA"), "Geschichte");
    // A label shown for the first time keeps its alias, not the text it was given meanwhile.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->text, "Hallo");
    // Had the label taken "Hallo" as its alias when it was activated, this switch would find no
    // entry for it and leave the German text on screen.
    loca->ChangeLanguageWithFile("loca/En.txt");
    EXPECT_EQ(hidden->text, "Hello");
}

TEST_F(LocaManagerTest, ALabelMadeAfterTheStartTranslatesItselfAndFollowsLaterChanges) {
    StoreLanguage(1);
    LocaManager* loca = Manager();
    e.Frame(1.0 / 60.0);
    Text* late = Label("Late", "@Hello");
    // The manager has already been through the scene, so this component has to do the work. The
    // text is checked without another frame: translation happens as the component is added.
    late->gameObject()->AddComponent<LocaText>();
    EXPECT_EQ(late->text, "Hallo");
    loca->ChangeLanguageWithFile("loca/Es.txt");
    EXPECT_EQ(late->text, "Hola");
}

// A label built in a pixel font (a button, a title, a HUD number) keeps the manager's pixel font
// in the languages it draws and takes the language's own font in the others.
TEST_F(LocaManagerTest, LabelsBuiltInThePixelFontKeepItInItsLanguages) {
    StoreLanguage(0);
    auto pixelFont = std::make_shared<Font>("pixel.ttf", "");
    pixelFont->SetPixelGrid(16, 48);
    Text* title = Label("Title", "@Hello");
    title->font = pixelFont;
    Text* body = Label("Body", "@Hello");
    LocaManager* loca = Manager();
    // Set after Manager() but before the first frame, so the font is known when the labels are
    // first gone through.
    loca->PixelFont = pixelFont;
    loca->PixelFontTargetsFiles = {"loca/En.txt", "loca/De.txt", "loca/Zh.txt"};
    e.Frame(1.0 / 60.0);
    struct Case {
        const char* file;
        std::shared_ptr<Font> title, body;
    };
    // Chinese is in both the pixel list and the back-up list: the pixel font wins for the title,
    // while the body takes the back-up font. Russian is in neither, so both get the main font.
    // German comes last on purpose: the title wears the main font by then, yet gets the pixel font
    // back, so its origin must be remembered and not read from its present font.
    for (const Case& c : {Case{"loca/En.txt", pixelFont, mainFont},
                          {"loca/Zh.txt", pixelFont, backupFont},
                          {"loca/Ru.txt", mainFont, mainFont},
                          {"loca/De.txt", pixelFont, mainFont}}) {
        loca->ChangeLanguageWithFile(c.file);
        EXPECT_EQ(title->font, c.title) << c.file;
        EXPECT_EQ(body->font, c.body) << c.file;
    }
    EXPECT_EQ(title->text, "Hallo");
    // Without a pixel font such labels take the language's font.
    loca->PixelFont = nullptr;
    // Chinese is still in the pixel list, but with no font to give, the title follows the same
    // rule as the body.
    loca->ChangeLanguageWithFile("loca/Zh.txt");
    EXPECT_EQ(title->font, backupFont);
}

TEST_F(LocaManagerTest, TheStoredIndexPicksTheFileAndABadOneFallsBackToEnglish) {
    struct Case {
        int stored;
        std::string file;
    };
    // The valid indices run from 0 to 4. The value 5 is just past the end, -1 just before the
    // start and 99 far outside.
    for (const Case& c : std::vector<Case>{{3, "loca/Ru.txt"},
                                           {4, "loca/Es.txt"},
                                           {5, "loca/En.txt"},
                                           {-1, "loca/En.txt"},
                                           {99, "loca/En.txt"}}) {
        // Without this, the file of the previous pass would still count as the run's language and
        // win over the newly stored index.
        Reset();
        StoreLanguage(c.stored);
        Text* hello = Label("Hello", "@Hello");
        LocaManager* loca = Manager();
        e.Frame(1.0 / 60.0);
        EXPECT_EQ(loca->CurrentLocaFile, c.file) << c.stored;
        EXPECT_EQ(LocaManager::GLOBALCURRENTLOCAFILE, c.file) << c.stored;
        EXPECT_NE(hello->text, "@Hello") << c.stored;
        // The passes share one engine, so the old manager and label must be gone before the next
        // pair is made. The frame that follows lets the removal take effect.
        Destroy(loca->gameObject());
        Destroy(hello->gameObject());
        e.Frame(1.0 / 60.0);
    }
    // One message for each of 5, -1 and 99, and none for the valid 3 and 4.
    EXPECT_EQ(log.With("is none of the 5 languages; English is used").size(), 3u);
}

TEST_F(LocaManagerTest, TheRunsLanguageOutlivesTheSceneWhateverTheRecordSays) {
    StoreLanguage(0);
    LocaManager* first = Manager();
    e.Frame(1.0 / 60.0);
    first->ChangeLanguageWithFile("loca/De.txt");  // the menu did not store the new index
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_LANGUAGE), 0);

    // The new engine has none of the first one's objects. Only the static file name carries German
    // over, since the record still says 0, which is English.
    Engine next;  // the next scene
    Text* hello = Label("Hello", "@Hello");
    LocaManager* second = Manager();
    next.Frame(1.0 / 60.0);
    EXPECT_EQ(second->CurrentLocaFile, "loca/De.txt");
    EXPECT_EQ(hello->text, "Hallo");

    // A data reset forgets the run's file: the next scene starts from the record again.
    LocaManager::GLOBALCURRENTLOCAFILE.clear();
    Engine afterReset;
    LocaManager* third = Manager();
    afterReset.Frame(1.0 / 60.0);
    EXPECT_EQ(third->CurrentLocaFile, "loca/En.txt");
}

// A language without a file, such as French, gives index 0. Chinese gives 2 elsewhere but 0 on a
// PlayStation build, while German and Spanish keep their indices there.
TEST_F(LocaManagerTest, TheSystemLanguageGivesTheDefaultIndex) {
    struct Case {
        SystemLanguage language;
        bool ps4;
        int index;
    };
    const std::vector<Case> cases = {
        {SystemLanguage::English, false, 0}, {SystemLanguage::German, false, 1},
        {SystemLanguage::Chinese, false, 2}, {SystemLanguage::Russian, false, 3},
        {SystemLanguage::Spanish, false, 4}, {SystemLanguage::French, false, 0},
        {SystemLanguage::Unknown, false, 0}, {SystemLanguage::German, true, 1},
        {SystemLanguage::Chinese, true, 0},  {SystemLanguage::Spanish, true, 4},
    };
    for (const Case& c : cases) {
        Application::set_systemLanguage(c.language);
        // TargetStore() hands out a reference, so this assignment changes the setting for the
        // whole program until TearDown resets it.
        BuildParameters::TargetStore() =
            c.ps4 ? TargetStorePlatform::PS4_SIEE : TargetStorePlatform::STEAM;
        EXPECT_EQ(LocaManager::GetDefaultLocalization(), c.index)
            << SystemLanguageName(c.language) << (c.ps4 ? " on a PlayStation" : "");
    }
}

TEST_F(LocaManagerTest, TheFirstStartTakesTheSystemLanguageAndStoresIt) {
    Application::set_systemLanguage(SystemLanguage::Russian);
    // With a stored record the system language would not be asked, and the rest of the test would
    // prove nothing.
    ASSERT_FALSE(PlayerPrefs::HasKey(SaveFileManager::PlayerPrefName));
    Text* hello = Label("Hello", "@Hello");
    LocaManager* loca = Manager();
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(loca->CurrentLocaFile, "loca/Ru.txt");
    EXPECT_EQ(hello->text, "Привет");
    // Stored and saved, so the record and the screen agree from now on.
    SaveFileManager::LoadGame();
    // LoadGame has just reread the stored record, so the 3 shows that the choice was saved and not
    // merely kept in memory.
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_LANGUAGE), 3);

    // A stored choice beats the system language later on.
    Reset();
    // German would give index 1. As the run's file was cleared as well, Russian can now only come
    // from the stored 3.
    Application::set_systemLanguage(SystemLanguage::German);
    Engine later;
    LocaManager* again = Manager();
    later.Frame(1.0 / 60.0);
    EXPECT_EQ(again->CurrentLocaFile, "loca/Ru.txt");
}

// The record asks for Russian and the system for Chinese, which is index 0 on this platform.
// English therefore shows that the record was passed over and the console's own rule applied.
TEST_F(LocaManagerTest, APlayStationBuildReadsTheSystemLanguageNotTheRecord) {
    StoreLanguage(3);
    BuildParameters::TargetStore() = TargetStorePlatform::PS4_SIEA;
    Application::set_systemLanguage(SystemLanguage::Chinese);
    LocaManager* loca = Manager();
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(loca->CurrentLocaFile, "loca/En.txt");
}

TEST_F(LocaManagerTest, AMissingFileShowsTheAliases) {
    StoreLanguage(0);
    Text* hello = Label("Hello", "@Hello");
    LocaManager* loca = Manager();
    // No such file is written to the asset root. Index 0 is valid, so this is a failed read and
    // not a bad index: the word list stays empty and a lookup gives the alias back.
    loca->TargetFiles[0] = "loca/Gone.txt";
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(hello->text, "@Hello");
    EXPECT_TRUE(LocaManager::Words.empty());
    EXPECT_FALSE(log.With("couldn't read loca/Gone.txt").empty());
}

TEST_F(LocaManagerTest, TheAuthoringToolWritesIntoTheDataDirectoryOrNothing) {
    StoreLanguage(0);
    // The lists have Windows line ends. The written file must have plain ones, without a carriage
    // return left in an alias or a text.
    dir.Write("lists/aliases.txt", "@Hello\r\n@Bye\r\n");
    dir.Write("lists/en.txt", "Hello\r\nBye\r\n");
    dir.Write("lists/de.txt", "Hallo\r\n");  // one line short
    LocaManager* loca = Manager();
    loca->AliasFile = "lists/aliases.txt";
    // Targets and content lists are paired by position: the first pair is good, the second is one
    // line short and the third has no content file. A short list does not stop the tool from
    // trying the next pair.
    loca->TargetFiles = {"loca/MadeEn.txt", "loca/MadeDe.txt", "loca/MadeXx.txt"};
    loca->ContentFiles = {"lists/en.txt", "lists/de.txt", "lists/missing.txt"};
    loca->CreateMultipleFiles = true;
    loca->CreateLocaFileAtStart = true;
    e.Frame(1.0 / 60.0);

    std::string made;
    ASSERT_EQ(AtomicFile::Read(LocaManager::AuthoredFilePath("loca/MadeEn.txt"), made),
              AtomicFile::ReadResult::Ok);
    EXPECT_EQ(made, "@Hello|Hello\n@Bye|Bye\n");
    // Asked for without its folder, which gives the same path because only the file name counts. A
    // list of the wrong length leaves no file behind, not even a partial one.
    EXPECT_EQ(AtomicFile::Read(LocaManager::AuthoredFilePath("MadeDe.txt"), made),
              AtomicFile::ReadResult::Missing);
    EXPECT_EQ(log.With("LOCA: Failed to create loca file (Missing Files).......").size(), 1u);
    EXPECT_FALSE(log.With("the alias list has 2 lines and the content list 1").empty());
    EXPECT_EQ(log.With("LOCA: loca file created at.......").size(), 1u);
    // The target's name only: a path in a scene field cannot lead the tool elsewhere.
    EXPECT_EQ(LocaManager::AuthoredFilePath("../../x/evil.txt"),
              LocaManager::AuthoredFilePath("evil.txt"));
    // Nothing is left here that could name a file, so the path is empty.
    EXPECT_EQ(LocaManager::AuthoredFilePath(".."), "");
}

}  // namespace
