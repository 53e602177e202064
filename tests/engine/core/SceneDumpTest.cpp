/*
 * Checks the text form of a scene, one JSON object per line, against a hand-written string. A
 * registered scene builds five objects with nested, inactive and component-bearing cases, and the
 * whole dump is compared at once, so key order, number format, escapes and object order all count.
 * The same text is then expected from the file writer, less one object that was moved out of the
 * scene, and last comes a path that can't be written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneDump.h"
#include "engine/core/Transform.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

class Till : public Behaviour {
public:
    int coins = 12;
    float rate = 0.1f;
    std::string note = "say \"hi\"\n\\ tab\t\x01 é";
    void DumpFields(DumpWriter& out) const override {
        out.Field("coins", coins);
        out.Field("rate", rate);
        out.Field("note", note);
        // 3000000000 is above 2147483647, so a trip through a signed 32-bit integer would change
        // the digits.
        out.Field("big", std::size_t{3000000000u});
        // Negative zero is expected as plain 0, without its sign.
        out.Field("zero", -0.0f);
        // JSON has no number for NaN, so null is expected.
        out.Field("nan", std::nan(""));
        out.Field("tiny", 1e-7f);
        out.Field("where", Vector2{0.5f, -2});
        out.Field("open", true);
    }
};

// Overrides no DumpFields: it is expected in the components list but gets no entry under fields.
class Quiet : public Component {};

}  // namespace

TEST(SceneDump, OneLinePerObjectWithPathsComponentsAndFields) {
    Engine e;
    e.RegisterScene("Shop", [](Scene&) {
        GameObject* shop = GameObject::Create("Shop");
        shop->transform()->set_position({1, 0, 2});
        GameObject* till = GameObject::Create("Till \"A\"", shop->transform());
        // Local to Shop at (1,0,2), so the dump's world position is (1.25,0,1).
        till->transform()->set_localPosition({0.25f, 0, -1});
        till->tag = "Object";
        till->layer = 3;
        till->AddComponent<Till>();
        // The second component of one type gets the key Till#2, as a repeated key would hide the
        // first one's fields.
        till->AddComponent<Till>()->coins = 5;
        till->AddComponent<Quiet>();
        GameObject* back = GameObject::Create("Back", shop->transform());
        // Deep stays active itself but is expected with activeInHierarchy false, because its
        // parent is off.
        back->SetActive(false);
        GameObject::Create("Deep", back->transform());
        GameObject::Create("Door");
    });
    e.LoadSceneNow("Shop");
    const std::string till =
        R"("fields":{"Till":{"coins":12,"rate":0.1,"note":"say \"hi\"\n\\ tab\t\u0001 é","big":3000000000,"zero":0,"nan":null,"tiny":1e-07,"where":[0.5,-2],"open":true},)"
        R"("Till#2":{"coins":5,"rate":0.1,"note":"say \"hi\"\n\\ tab\t\u0001 é","big":3000000000,"zero":0,"nan":null,"tiny":1e-07,"where":[0.5,-2],"open":true}}})";
    const std::string expected =
        R"({"path":"Shop","active":true,"activeInHierarchy":true,"tag":"Untagged","layer":0,"position":[1,0,2],"components":["engine::Transform"]})"
        "\n"
        R"({"path":"Shop/Till \"A\"","active":true,"activeInHierarchy":true,"tag":"Object","layer":3,"position":[1.25,0,1],"components":["engine::Transform","Till","Till","Quiet"],)" +
        till + "\n" +
        R"({"path":"Shop/Back","active":false,"activeInHierarchy":false,"tag":"Untagged","layer":0,"position":[1,0,2],"components":["engine::Transform"]})"
        "\n"
        R"({"path":"Shop/Back/Deep","active":true,"activeInHierarchy":false,"tag":"Untagged","layer":0,"position":[1,0,2],"components":["engine::Transform"]})"
        "\n"
        R"({"path":"Door","active":true,"activeInHierarchy":true,"tag":"Untagged","layer":0,"position":[0,0,0],"components":["engine::Transform"]})"
        "\n";
    EXPECT_EQ(DumpScene(e, e.activeScene()), expected);

    // Objects kept across loads live in another scene and are not part of this one's dump.
    DontDestroyOnLoad(GameObject::Find("Door"));
    TempDir scratch("dump");
    const std::string path = scratch / "scene_dump.jsonl";
    std::string error;
    ASSERT_TRUE(WriteSceneDump(e, path, error)) << error;
    std::stringstream written;
    written << std::ifstream(path).rdbuf();
    // Door was the last line, so the expected text is cut where that line begins.
    EXPECT_EQ(written.str(), expected.substr(0, expected.find("{\"path\":\"Door\"")));
    EXPECT_FALSE(WriteSceneDump(e, scratch / "no/such/dir/d.jsonl", error));
    EXPECT_EQ(error, "can't write the dump '" + (scratch / "no/such/dir/d.jsonl") + "'");
}
