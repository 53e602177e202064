#include "game/platform/LogWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/platform/Log.h"
#include "tests/support/LogCapture.h"

using engine::LogType;
using Tarnwick::Platform::LogWindow;

namespace {

using Script = std::vector<std::pair<LogType, std::string>>;

// Writes every line of a script to the engine's log. All lines leave from this one place, so an
// error written twice carries the same stack trace both times, as a repeated error does.
void Say(const Script& script) {
    for (const auto& [type, message] : script) engine::Debug::Write(type, message);
}

// A canvas with a log panel: the window on its own object, showing into a text label.
class LogWindowTest : public ::testing::Test {
protected:
    LogWindow* Make(bool withText = true) {
        engine::Engine::BuildScope scope(e);
        auto* canvas = engine::RectTransform::Create("Canvas")->gameObject();
        canvas->AddComponent<engine::Canvas>();
        auto* window = engine::GameObject::Create("LogWindow", canvas->transform())
                           ->AddComponent<LogWindow>();
        if (withText) {
            text = engine::RectTransform::Create("LogText", canvas->transform())
                       ->gameObject()
                       ->AddComponent<engine::Text>();
            window->Text = text;
        }
        return window;
    }
    const std::string& Shown() const { return text->text; }

    LogCapture log;  // outlives the engine and keeps the console quiet
    engine::Engine e;
    engine::Text* text = nullptr;
};

TEST_F(LogWindowTest, ARepeatedMessageShowsOnceUntilFiveOthersHavePushedItOut) {
    Make();
    const std::string cracked = "Cauldron cracked";
    Say({{LogType::Error, cracked}, {LogType::Error, cracked}, {LogType::Error, cracked},
         {LogType::Error, cracked}, {LogType::Error, cracked}, {LogType::Error, cracked},
         {LogType::Log, "one"},     {LogType::Warning, "two"},  {LogType::Log, "three"},
         {LogType::Log, "two"},  // the same text as the warning: filtered as well
         {LogType::Log, "four"},    {LogType::Error, cracked},  // four others: still held back
         {LogType::Log, "five"},    {LogType::Error, cracked},  // five: shown again
         {LogType::Log, "five"}});
    EXPECT_EQ(Shown(), "Cauldron cracked\none\ntwo\nthree\nfour\nfive\nCauldron cracked\n");
}

TEST_F(LogWindowTest, TheFilterRemembersAsManyAsItIsToldEvenAfterALowering) {
    LogWindow* window = Make();
    window->PreventSpamFromLast = 1;
    Say({{LogType::Log, "a"}, {LogType::Log, "a"}, {LogType::Log, "b"}, {LogType::Log, "a"}});
    EXPECT_EQ(Shown(), "a\nb\na\n");
    text->text.clear();
    window->PreventSpamFromLast = 0;  // lowered between messages: forgets at once
    Say({{LogType::Log, "c"}, {LogType::Log, "c"}});
    EXPECT_EQ(Shown(), "c\nc\n");
}

TEST_F(LogWindowTest, TheDisplayStartsOverOnceItHoldsMoreThanTheBufferSize) {
    Make();
    text->text = std::string(2000, 'x');  // exactly the buffer size: still room
    Say({{LogType::Log, "first"}});
    EXPECT_EQ(Shown(), std::string(2000, 'x') + "first\n");
    Say({{LogType::Log, "second"}});
    EXPECT_EQ(Shown(), "second\n") << "past the buffer size the next message replaces it all";

    // The size counts characters, not bytes.
    std::string accents;
    for (int i = 0; i < 1500; ++i) accents += "\xC3\xA9";  // é
    text->text = accents;
    Say({{LogType::Log, "third"}});
    EXPECT_EQ(Shown(), accents + "third\n");
}

TEST_F(LogWindowTest, ErrorsOnlyLeavesOutMessagesAndWarnings) {
    LogWindow* window = Make();
    window->LogOnlyErrors = true;
    Say({{LogType::Log, "Customer arrived"},
         {LogType::Warning, "Shelf almost empty"},
         {LogType::Error, "Flask broke"},
         {LogType::Log, "Customer left"}});
    EXPECT_EQ(Shown(), "Flask broke\n");

    // The platform layer's lines arrive the same way: its error with text and trace, its
    // warning not at all.
    Tarnwick::Platform::Log::Warn("LogWindowTest", "Chest is full");
    Tarnwick::Platform::Log::Error("LogWindowTest", "Chest lid stuck");
    EXPECT_EQ(Shown().find("Chest is full"), std::string::npos);
    EXPECT_NE(Shown().find("ERROR -- [LogWindowTest]'' Chest lid stuck\n"), std::string::npos);
    EXPECT_EQ(Shown().back(), '\n');
}

TEST_F(LogWindowTest, ListensOnlyWhileEnabledAndNeverAfterItIsGone) {
    LogWindow* window = Make();
    Say({{LogType::Log, "on"}});
    window->set_enabled(false);
    Say({{LogType::Log, "off"}});
    window->set_enabled(true);
    window->gameObject()->SetActive(false);
    Say({{LogType::Log, "hidden"}});
    window->gameObject()->SetActive(true);
    Say({{LogType::Log, "back"}});
    EXPECT_EQ(Shown(), "on\nback\n");

    engine::Destroy(window->gameObject());
    e.Frame(1.0 / 60.0);
    Say({{LogType::Error, "after"}});  // must not reach the destroyed window
    EXPECT_EQ(Shown(), "on\nback\n");
}

TEST_F(LogWindowTest, WithoutATextItWarnsOnceAndKeepsListening) {
    Make(false);
    EXPECT_EQ(log.Count("has no text to show the log in"), 1);
    Say({{LogType::Error, "Nowhere to go"}, {LogType::Log, "Still nowhere"}});
    EXPECT_EQ(log.Count("has no text to show the log in"), 1);
}

}  // namespace
