/*
 * Tests input actions, which tie named actions to device controls through a JSON description.
 * Parsing is covered first, with lookups by name, path and id and with the messages for bad text.
 * The later tests script pad and key input frame by frame and check what follows: the started,
 * performed and canceled callbacks, and which control supplies a value when several are bound. An
 * action reacts only while its map or asset is enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Engine.h"
#include "engine/input/InputActionAsset.h"

using namespace engine;

namespace {

// A small pad action set: a stick (or d-pad) to move and the south button to act.
constexpr const char* kPadControls = R"({
    "name": "GamePadControls",
    "maps": [
        {
            "name": "Action",
            "id": "5f3c1e2a-0000-4000-8000-000000000001",
            "actions": [
                { "name": "Move", "type": "Button", "id": "5f3c1e2a-0000-4000-8000-000000000002",
                  "expectedControlType": "", "processors": "", "interactions": "",
                  "initialStateCheck": false },
                { "name": "Action", "type": "Button", "id": "5f3c1e2a-0000-4000-8000-000000000003",
                  "expectedControlType": "", "processors": "", "interactions": "",
                  "initialStateCheck": false }
            ],
            "bindings": [
                { "name": "", "id": "5f3c1e2a-0000-4000-8000-000000000004",
                  "path": "<Gamepad>/leftStick", "interactions": "", "processors": "",
                  "groups": "", "action": "Move", "isComposite": false, "isPartOfComposite": false },
                { "name": "", "id": "5f3c1e2a-0000-4000-8000-000000000005",
                  "path": "<Gamepad>/buttonSouth", "interactions": "", "processors": "",
                  "groups": "", "action": "Action", "isComposite": false, "isPartOfComposite": false }
            ]
        }
    ],
    "controlSchemes": []
})";

// Every callback of every action, as "Action.phase".
struct Journal {
    std::vector<std::string> lines;
    // The callbacks keep this journal's address and a reference to the action, so neither may be
    // moved or destroyed while the action can still fire.
    void Watch(InputAction& a) {
        a.started.Add([this, &a](const InputActionContext&) { lines.push_back(a.name() + ".started"); });
        a.performed.Add([this, &a](const InputActionContext&) { lines.push_back(a.name() + ".performed"); });
        a.canceled.Add([this, &a](const InputActionContext&) { lines.push_back(a.name() + ".canceled"); });
    }
    // Empties the journal as it returns it, so each check sees only the callbacks since the last
    // call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(InputActions, PadControlsParseAndFindTheirParts) {
    LogCapture log;
    auto asset = InputActionAsset::FromJson(kPadControls);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->name(), "GamePadControls");
    EXPECT_TRUE(asset->controlSchemes.empty());
    // With true as the second argument, a failed lookup is logged as well as returning null.
    InputActionMap* map = asset->FindActionMap("Action", true);
    ASSERT_TRUE(map);
    InputAction* move = map->FindAction("Move", true);
    // Three forms find an action from the asset: map/action as here, the id further down, and the
    // bare name in later tests.
    InputAction* act = asset->FindAction("Action/Action");
    ASSERT_TRUE(move && act);
    EXPECT_EQ(move->type(), InputActionType::Button);
    EXPECT_EQ(move->id, "5f3c1e2a-0000-4000-8000-000000000002");
    EXPECT_FALSE(move->initialStateCheck);
    EXPECT_EQ(asset->FindAction("5f3c1e2a-0000-4000-8000-000000000003"), act);
    ASSERT_EQ(move->bindings().size(), 1u);
    EXPECT_EQ(move->bindings()[0].path, "<Gamepad>/leftStick");
    EXPECT_EQ(asset->actions().size(), 2u);
    EXPECT_EQ(asset->bindings().size(), 2u);
    EXPECT_TRUE(asset->Contains(act));

    InputBinding mask;
    mask.path = "<Gamepad>/buttonSouth";
    InputAction* found = nullptr;
    // The index counts within the action found: this binding is second in the map but first of its
    // action, hence 0. A miss gives -1 and sets the out pointer to null.
    EXPECT_EQ(asset->FindBinding(mask, &found), 0);
    EXPECT_EQ(found, act);
    mask.path = "<Keyboard>/space";
    EXPECT_EQ(asset->FindBinding(mask, &found), -1);
    EXPECT_EQ(found, nullptr);

    EXPECT_EQ(asset->FindActionMap("Nope", true), nullptr);
    EXPECT_EQ(map->FindAction("Jump", true), nullptr);
    // Asked without the flag, so it adds no log line, and the count for Jump below stays at 1.
    EXPECT_EQ(asset->FindAction("Jump"), nullptr);
    EXPECT_EQ(log.Count("Cannot find action map 'Nope'"), 1);
    EXPECT_EQ(log.Count("Cannot find action 'Jump'"), 1) << "only the asking one is logged";
}

TEST(InputActions, BadDescriptionsAreRefusedWithAReason) {
    LogCapture log;
    struct Case {
        std::string json;
        std::string error;
    };
    // Errors in the JSON text carry a line and column counted from 1; errors in its content name
    // the map or action instead. In the second case the column restarts after the newline, and 29
    // is the last bracket, where the map list's enclosing object should go on or close. The names
    // A and a clash because case is ignored. The hundred nested lists are refused at the 66th
    // bracket.
    const Case cases[] = {
        {"{", "line 1, column 2: expected a member name in quotes"},
        {"{\"name\": \"x\",\n \"maps\": [ {\"name\": \"M\" } ] ]", "line 2, column 29: expected ',' or '}' in an object"},
        {"[]", "the description is not a JSON object"},
        {R"({"maps": {}})", "\"maps\" is not a list"},
        {R"({"maps": [{"name": "M", "actions": [{"type": "Button"}]}]})", "map 'M' has an action without a name"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Trigger"}]}]})",
         "action 'A' has the unknown type 'Trigger'"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A"}, {"name": "a"}]}]})", "map 'M' has two actions named 'a'"},
        {"{\"name\": \"\\q\"}", "line 1, column 11: unknown escape '\\q'"},
        {std::string(100, '[') + std::string(100, ']'), "line 1, column 66: nested too deeply"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(InputActionAsset::FromJson(c.json, &error), nullptr) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    // Each refusal is logged once, even though the caller also receives the reason through the
    // error string.
    EXPECT_EQ(log.Count("Input actions: "), static_cast<int>(std::size(cases)));
}

TEST(InputActions, SouthButtonAndStickRunThroughTheirPhases) {
    Engine e;
    ScriptedInput in(e);
    auto asset = InputActionAsset::FromJson(kPadControls);
    InputAction& move = *asset->FindAction("Move");
    InputAction& act = *asset->FindAction("Action");
    Journal j;
    j.Watch(move);
    j.Watch(act);
    int pad = in.PlugPad(1);
    asset->FindActionMap("Action")->Enable();
    EXPECT_TRUE(asset->enabled());

    struct Step {
        // Receives the number of the frame about to run and scripts its input for that frame.
        std::function<void(long long)> input;
        Lines expected;
    };
    // The stick cases bracket two separate thresholds. The press point lies between 0.3, which
    // only starts the action, and 0.9, which performs it. The release point lies between 0.2 and
    // 0.45, so a stick wavering just below the press point doesn't cancel.
    const Step steps[] = {
        {[&](long long f) { in.PressButton(f, pad, GamepadButton::South); }, {"Action.started", "Action.performed"}},
        {[&](long long) {}, {}},  // held: nothing more
        {[&](long long f) { in.ReleaseButton(f, pad, GamepadButton::South); }, {"Action.canceled"}},
        {[&](long long f) { in.MoveStick(f, pad, {0.3f, 0}); }, {"Move.started"}},
        {[&](long long f) { in.MoveStick(f, pad, {0.9f, 0}); }, {"Move.performed"}},
        {[&](long long f) { in.MoveStick(f, pad, {0.45f, 0}); }, {}},  // above the release point
        {[&](long long f) { in.MoveStick(f, pad, {0.2f, 0}); }, {"Move.canceled"}},
    };
    long long f = 1;
    for (const Step& s : steps) {
        // The frame number has to move in step with the Frame calls: input is scripted for frame
        // f, then that frame runs. After the seven steps f is 8.
        s.input(f++);
        e.Frame(kStep);
        EXPECT_EQ(j.Take(), s.expected) << "frame " << f - 1;
    }
    in.MoveStick(f++, pad, {0, -1});
    e.Frame(kStep);
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, -1));
    // Read as a float, a stick gives its length, so (0,-1) reads as 1 and the direction is lost.
    EXPECT_FLOAT_EQ(move.ReadValue<float>(), 1.0f);
    EXPECT_EQ(move.activeDevice(), in.pad(pad));
    EXPECT_TRUE(move.WasPerformedThisFrame());
    j.Take();

    // Switching off mid-press cancels; a button held when switched on counts once let go.
    in.PressButton(f++, pad, GamepadButton::South);
    e.Frame(kStep);
    j.Take();
    asset->Disable();
    // Both are canceled at once, without waiting for a frame, in the order the map lists them.
    // Move is included because the stick is still held down from above.
    EXPECT_EQ(j.Take(), (Lines{"Move.canceled", "Action.canceled"}));
    asset->Enable();
    e.Frame(kStep);
    e.Frame(kStep);
    EXPECT_EQ(j.Take(), Lines{}) << "the held button and stick wait for rest";
    // f is 10 here, but frames 10 and 11 have already run, so the release is set for frame 12 and
    // the press for 13, the two frames that follow.
    in.ReleaseButton(f + 2, pad, GamepadButton::South).PressButton(f + 3, pad, GamepadButton::South);
    e.Frame(kStep);
    e.Frame(kStep);
    // Move stays silent: its stick has been held at (0,-1) all along and never came to rest after
    // the asset was switched on.
    EXPECT_EQ(j.Take(), (Lines{"Action.started", "Action.performed"}));
    EXPECT_TRUE(act.WasPressedThisFrame());

    // Dropping the asset while it is switched on leaves the engine running.
    asset.reset();
    e.Frame(kStep);
}

TEST(InputActions, DpadCompositesDeviceListsAndMasksChooseTheControl) {
    Engine e;
    ScriptedInput in(e);
    // The last binding names a control that no pad has, and the description must still load. The
    // WASD row has no group of its own; only its four parts do, which matters for the mask at the
    // end.
    auto asset = InputActionAsset::FromJson(R"({
        "name": "Player",
        "maps": [ { "name": "Play",
            "actions": [ { "name": "Move", "type": "Value" }, { "name": "Jump", "type": "Button" } ],
            "bindings": [
                { "path": "<Gamepad>/leftStick", "action": "Move", "groups": "Gamepad" },
                { "path": "<Gamepad>/dpad", "action": "Move", "groups": "Gamepad" },
                { "name": "WASD", "path": "2DVector", "action": "Move", "isComposite": true },
                { "name": "up", "path": "<Keyboard>/w", "action": "Move", "isPartOfComposite": true, "groups": "Keyboard" },
                { "name": "down", "path": "<Keyboard>/s", "action": "Move", "isPartOfComposite": true, "groups": "Keyboard" },
                { "name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true, "groups": "Keyboard" },
                { "name": "right", "path": "<Keyboard>/d", "action": "Move", "isPartOfComposite": true, "groups": "Keyboard" },
                { "path": "<Keyboard>/space", "action": "Jump", "groups": "Keyboard" },
                { "path": "<Gamepad>/buttonSouth", "action": "Jump", "groups": "Gamepad" },
                { "path": "<Gamepad>/noSuchControl", "action": "Jump" }
            ] } ]
    })");
    ASSERT_TRUE(asset);
    InputAction& move = *asset->FindAction("Move");
    InputAction& jump = *asset->FindAction("Jump");
    int p1 = in.PlugPad(1, "One");
    int p2 = in.PlugPad(1, "Two");
    asset->Enable();

    auto frame = [&](auto&& script) {
        // frameCount is the last frame that ran, so one more is the frame started on the next line
        // and the script's input arrives in it.
        script(e.time().frameCount + 1);
        e.Frame(kStep);
    };
    frame([&](long long f) { in.SetDpad(f, p1, {-1, 0}); });
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1, 0)) << "the d-pad moves";
    frame([&](long long f) { in.MoveStick(f, p2, {0, 0.5f}); });
    // Strength is the length of the value: 1 for the d-pad against 0.5 for the second pad's stick.
    // Once the d-pad is let go, the stick takes over.
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1, 0)) << "the stronger control wins";
    frame([&](long long f) { in.SetDpad(f, p1, {0, 0}); });
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 0.5f));
    EXPECT_EQ(move.activeDevice(), in.pad(p2));

    // Only the first pad counts: the second one's stick and the keyboard no longer do.
    asset->devices = std::vector<Gamepad>{in.pad(p1)};
    frame([&](long long f) { in.PressKey(f, KeyCode::W).PressKey(f, KeyCode::D); });
    // Three controls are held at this point, the second pad's stick, W and D, but none belongs to
    // the one listed pad, whose d-pad is at rest.
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 0));
    asset->devices.reset();
    frame([](long long) {});
    // W and D were pressed a frame earlier and are still down. Their sum (1,1) is scaled to length
    // 1, about 0.707 each way, and beats the stick's 0.5.
    EXPECT_NEAR(move.ReadValue<Vector2>().x, 0.70710677f, 1e-6) << "W and D together: one unit up and right";
    EXPECT_NEAR(move.ReadValue<Vector2>().y, 0.70710677f, 1e-6);

    // A mask keeps the keyboard group only.
    InputBinding keyboardOnly;
    keyboardOnly.groups = "Keyboard";
    // Set on the map, so it covers both actions: the south button is in the Gamepad group and no
    // longer makes a jump.
    asset->FindActionMap("Play")->bindingMask = keyboardOnly;
    frame([&](long long f) { in.PressButton(f, p1, GamepadButton::South).ReleaseKey(f, KeyCode::W); });
    EXPECT_FALSE(jump.IsPressed());
    // With W let go only D is left of the composite, so the value is a full (1,0).
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(1, 0));
    frame([&](long long f) { in.PressKey(f, KeyCode::Space); });
    // Space is in the Keyboard group, so the same action still works through the mask.
    EXPECT_TRUE(jump.WasPressedThisFrame());
}
