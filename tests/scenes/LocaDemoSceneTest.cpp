// The localisation demo: one key switches every text of the scene at once, fonts included.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaLanguages.h"
#include "game/menus/LocaManager.h"
#include "game/menus/LocaText.h"
#include "game/menus/TooltipManager.h"
#include "scenes/LocaDemoScene.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// Loads the demo scene in a fresh engine for each test. The save record, the current language file
// and the word table are static and outlive the engine, so they are cleared around each test;
// otherwise a language chosen in one test would carry over into the next.
class LocaDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root, the empty save record and the English system language must be in place
        // before the scene loads, as the tests expect it to come up in English.
        Assets::SetRoot(FM_SOURCE_DIR "/assets");
        PlayerPrefs::UseMemoryOnly();
        SaveFileManager::SaveStringArr.reset();
        LocaManager::GLOBALCURRENTLOCAFILE.clear();
        Application::set_systemLanguage(SystemLanguage::English);
        RegisterScenes(e);
        ASSERT_TRUE(e.LoadSceneNow(kLocaDemoScene));
    }
    void TearDown() override {
        LocaManager::GLOBALCURRENTLOCAFILE.clear();
        LocaManager::Words.clear();
        SaveFileManager::SaveStringArr.reset();
        Application::set_systemLanguage(std::nullopt);
        Assets::SetRoot("");
    }
    // The argument is an absolute frame count, not a number of frames to add, so a frame already
    // reached runs nothing. Each frame is a fixed 1/60 second.
    void RunTo(long long frame) {
        while (Time::frameCount() < frame) e.Frame(1.0 / 60.0);
    }
    // Every translated label's text, by its object's path.
    static std::map<std::string, std::string> Shown() {
        // Keys are full paths such as "Canvas/Title", built by walking up the parents. Inactive
        // labels are included; two labels with the same path would share one entry.
        std::map<std::string, std::string> out;
        for (LocaText* t : FindObjectsOfType<LocaText>(true)) {
            if (!t->text) continue;
            std::string path = t->gameObject()->name;
            for (Transform* p = t->transform()->parent(); p; p = p->parent()) {
                path = p->gameObject()->name + "/" + path;
            }
            out[path] = t->text->text;
        }
        return out;
    }
    // Compares the font pointers, so the labels must share the very same font object, not just a
    // similar one.
    static bool AllIn(const std::shared_ptr<Font>& font) {
        for (LocaText* t : FindObjectsOfType<LocaText>(true)) {
            if (t->text && t->text->font != font) return false;
        }
        return true;
    }

    // Declared before the engine, so it is constructed first and destroyed last and also captures
    // what the engine logs while starting and shutting down.
    LogCapture log;
    Engine e;
};

TEST_F(LocaDemo, TheLanguageKeySwitchesEveryTextAndTheFontAtOnce) {
    ScriptedInput in(e);
    // The taps are ten frames apart, and the loop below looks at frames 12, 22, 32, 42 and 52,
    // shortly after each one.
    in.TapKey(10, KeyCode::L, 2)
        .TapKey(20, KeyCode::L, 2)
        .TapKey(30, KeyCode::L, 2)
        .TapKey(40, KeyCode::L, 2)
        .TapKey(50, KeyCode::L, 2);
    RunTo(5);
    LocaManager* loca = FindObjectOfType<LocaManager>();
    ASSERT_NE(loca, nullptr);
    const std::map<std::string, std::string> english = Shown();
    ASSERT_GT(english.size(), 20u);
    for (const auto& [path, text] : english) {
        // With a start position of 0, rfind only matches at the first character, so an @ later in
        // a text is allowed.
        EXPECT_NE(text.rfind('@', 0), 0u) << path << " shows an alias";
    }
    EXPECT_EQ(english.at("Canvas/Title"), "Languages and tooltips");
    EXPECT_TRUE(AllIn(loca->MainFont));

    // English, German, Chinese, Russian, Spanish, and back to English.
    const std::vector<std::string> titles = {"Sprachen und Tooltips", "语言与提示",
                                             "Языки и подсказки", "Idiomas y descripciones",
                                             "Languages and tooltips"};
    std::map<std::string, std::string> before = english;
    for (int step = 0; step < 5; ++step) {
        RunTo(12 + 10 * step);
        // Steps 0 to 4 give indices 1, 2, 3, 4, 0: the fifth tap wraps round to English.
        const int index = (step + 1) % 5;
        EXPECT_EQ(loca->CurrentLanguageIndex(), index);
        EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::SETTINGS_LANGUAGE), index);
        const std::map<std::string, std::string> now = Shown();
        EXPECT_EQ(now.at("Canvas/Title"), titles[step]);
        int changed = 0;
        // Each step is compared with the one before it, not with English. The at call throws if a
        // label appears that was not there at the previous step.
        for (const auto& [path, text] : now) changed += text != before.at(path);
        // Names and "OK" may read the same in two languages; most else changes, and every label
        // shows its alias's text in the new language.
        EXPECT_GT(changed, static_cast<int>(now.size()) / 2) << "step " << step;
        for (LocaText* t : FindObjectsOfType<LocaText>(true)) {
            if (t->text) {
                EXPECT_EQ(t->text->text, LocaManager::TranslateText(t->Alias));
            }
        }
        // Index 2 is Chinese, the one language here that needs the backup font; the step after it
        // must bring the main font back.
        EXPECT_TRUE(AllIn(index == 2 ? loca->BackupFont : loca->MainFont)) << "step " << step;
        before = now;
    }
    // After the full round every label must match its first English text exactly, so nothing is
    // left over from another language.
    EXPECT_EQ(Shown(), english);
    // The language's own name is written in code and not translated.
    EXPECT_EQ(GameObject::Find("LanguageName", true)->GetComponent<Text>()->text, "English");
    // The streamed message is evaluated only when the check fails, so back() is not called on an
    // empty log in a passing run.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0) << log.Texts().back();
}

TEST_F(LocaDemo, TheFirstButtonsFocusShowsItsTooltipInTheCurrentLanguage) {
    // No input is sent before this check: the focus the scene starts with must bring up the
    // tooltip.
    RunTo(5);
    TooltipManager* tips = FindObjectOfType<TooltipManager>();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->IsShown());
    EXPECT_EQ(tips->ToolTipText->text, LocaManager::TranslateText("@TooltipGameMode"));
    // If the alias had no translation, both sides above could be the same raw alias, so this rules
    // that out.
    EXPECT_NE(tips->ToolTipText->text.rfind('@', 0), 0u);
    // A language change while it is shown re-translates it.
    ScriptedInput in(e);
    // Two taps go from English through German to Chinese, which changes both the text and the font
    // of the open tooltip.
    in.TapKey(10, KeyCode::L, 2).TapKey(15, KeyCode::L, 2);
    RunTo(18);
    EXPECT_EQ(tips->ToolTipText->text,
              "单人或合作故事、对战或无尽模式。随着故事推进会解锁新模式。");
    EXPECT_EQ(tips->ToolTipText->font, FindObjectOfType<LocaManager>()->BackupFont);
}

}  // namespace
