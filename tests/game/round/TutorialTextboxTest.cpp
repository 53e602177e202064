/*
 * Drives the textbox and the shop tutorial icon frame by frame, with simulated keys. ShowText
 * opens a page that types itself out in game time and holds the player still through the
 * TextboxReader interface. The action key turns a finished page, and after the last one the box
 * closes and frees the player. The controller finds its player in the first frame, so the textbox
 * tests run one frame before ShowText. The icon test stands apart and depends only on a
 * GameSettings flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"
#include "game/round/ShopTutorialIcon.h"
#include "game/round/TextboxController.h"
#include "game/round/TextboxReader.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A player who reads with the E key.
class Reader : public Behaviour, public TextboxReader {
public:
    // Keeps the last value the controller passed in, so tests can see whether the player is being
    // held.
    bool canMove = true;
    // True only in the frame the key goes down, so one tap cannot turn two pages.
    bool TextboxActionDown() const override { return Input::GetKeyDown(KeyCode::E); }
    void SetTextboxCanMove(bool can) override { canMove = can; }
};

class TextboxScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::BuildScope scope(e);
        auto* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        GameObject* player = GameObject::Create("Player1");
        player->tag = "Player";
        reader = player->AddComponent<Reader>();

        box = RectTransform::Create("TextBox", canvas)->gameObject();
        label = RectTransform::Create("Text", box->transform())->gameObject()->AddComponent<Text>();
        indicator = RectTransform::Create("Next", box->transform())->gameObject();
        box->SetActive(false);
        controller = GameObject::Create("Textbox")->AddComponent<TextboxController>();
        controller->TextBox = box;
        controller->TextBoxText = label;
        controller->NextTextIndicator = indicator;
        // The first page is plain ASCII and exactly 20 characters long for the timing check. In
        // the second, ü and ß take two bytes each in UTF-8, which would expose typing by bytes.
        controller->Texts = {"Twenty characters ok", "Grüße", "@LastPage"};
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    void Tap(KeyCode key) {
        InputState::Current().SetKey(key, true);
        Frames(1);
        InputState::Current().SetKey(key, false);
        Frames(1);
    }
    // Frames until the page is typed, with every text shown on the way.
    std::vector<std::string> TypeOut(int limit = 200) {
        // Starts with the text already visible, since the first character appears before any frame
        // has run. The limit of 200 frames, over three seconds, ends the loop if typing never
        // finishes.
        std::vector<std::string> shown{label->text};
        for (int i = 0; i < limit && !controller->textWriterFinished(); ++i) {
            Frames(1);
            shown.push_back(label->text);
        }
        return shown;
    }

    LogCapture log;
    Engine e;
    Reader* reader = nullptr;
    GameObject* box = nullptr;
    GameObject* indicator = nullptr;
    Text* label = nullptr;
    TextboxController* controller = nullptr;
};

TEST_F(TextboxScene, PagesTypeOutAtTheirPaceAndTheActionKeyTurnsThemOnlyWhenComplete) {
    Frames(1);  // the controller finds its player
    controller->ShowText(0);
    const double shownAt = Time::timeAsDouble();
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FALSE(reader->canMove);
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_EQ(label->text, "T");

    // Half way: the action key does nothing yet.
    Frames(29);
    // 29 frames are about 0.48 s, which holds nine whole steps of 0.05 s; with the character shown
    // at once that makes ten.
    EXPECT_EQ(label->text, "Twenty cha");
    Tap(KeyCode::E);
    EXPECT_EQ(controller->actualTextIndex(), 0);
    EXPECT_FALSE(controller->textWriterFinished());

    // Twenty characters at 0.05 s: the page is complete after one second.
    TypeOut();
    const double took = Time::timeAsDouble() - shownAt;
    // The twentieth character appears after 19 steps, at 0.95 s, but the page counts as complete
    // one step later. The tolerance is one frame, because completion is only noticed between
    // frames.
    EXPECT_NEAR(took, 1.0, kFrame + 1e-6);
    EXPECT_EQ(label->text, "Twenty characters ok");
    EXPECT_TRUE(indicator->activeSelf());

    // The next page starts from an empty box and never shows half a letter.
    Tap(KeyCode::E);
    EXPECT_EQ(controller->actualTextIndex(), 1);
    EXPECT_FALSE(indicator->activeSelf());
    std::vector<std::string> shown = TypeOut();
    const std::vector<std::string> prefixes = {"G", "Gr", "Grü", "Grüß", "Grüße"};
    std::vector<std::string> distinct;
    for (const auto& s : shown) {
        // A letter stays for about three frames, so repeats are folded together. Half of a
        // two-byte letter would survive as an extra entry and break the comparison.
        if (distinct.empty() || distinct.back() != s) distinct.push_back(s);
    }
    EXPECT_EQ(distinct, prefixes);

    Tap(KeyCode::E);
    TypeOut();
    EXPECT_EQ(label->text, "@LastPage");  // an alias shows as itself until it is translated
    EXPECT_FALSE(reader->canMove);

    // After the last page the box closes and the player may move again.
    Tap(KeyCode::E);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(reader->canMove);
    // Closing also rewinds to the first page.
    EXPECT_EQ(controller->actualTextIndex(), 0);
    Tap(KeyCode::E);  // a closed box ignores the key
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(TextboxScene, TypingStandsStillWithTheGameAndTheDeveloperKeyBringsSamplePages) {
    Frames(1);
    controller->ShowText(0);
    Frames(5);
    const std::string before = label->text;
    Time::set_timeScale(0.0f);
    Frames(60);
    EXPECT_EQ(label->text, before);
    // Typing must run again for the rest of the test, or TypeOut would give up with an unfinished
    // page.
    Time::set_timeScale(1.0f);

    Tap(KeyCode::T);
    ASSERT_EQ(controller->Texts.size(), 3u);
    // The fixture also has three pages, so it is the text and not the count that proves the
    // replacement.
    EXPECT_EQ(controller->Texts[0], "This is the first text.");
    TypeOut();
    EXPECT_EQ(label->text, "This is the first text.");

    // With three pages, index 7 is refused with a warning and the page on screen stays as it was.
    controller->ShowText(7);  // no such page
    EXPECT_TRUE(log.Has(LogType::Warning, "no text 7"));
    EXPECT_EQ(label->text, "This is the first text.");
}

TEST(ShopTutorialIconTest, ShowsOnlyWhileANewModeIsToBeHintedAndClearsTheHint) {
    LogCapture log;
    Engine e;
    for (bool required : {false, true}) {
        GameSettings::NewModeHintRequired = required;
        auto* icon = GameObject::Create("ShopTutorialIcon")->AddComponent<ShopTutorialIcon>();
        // The icon reads the flag as it starts, so it needs this frame before it can hide itself.
        e.Frame(kFrame);
        EXPECT_EQ(icon->gameObject()->activeSelf(), required);
        if (required) {
            icon->DeactivateTutorialIcon();
            EXPECT_FALSE(GameSettings::NewModeHintRequired);
            EXPECT_FALSE(icon->gameObject()->activeSelf());
        }
    }
    // The flag is static and would otherwise carry over into other tests.
    GameSettings::NewModeHintRequired = false;
}

}  // namespace
