/*
 * Checks when objects and components wake, start, update, stop and die. Most tests attach a
 * Recorder, which writes each hook into a journal; they then clear the journal, make one change,
 * run frames by hand and compare what was written. Adding to an active object wakes a component at
 * once, Start waits for a frame, and Destroy waits until a frame ends. The tests at the end cover
 * parenting, Euler angles and finding objects by name, path, tag and type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Writes every lifecycle call into a shared journal as "<name>.<hook>".
class Recorder : public Behaviour {
public:
    // The journal is borrowed, not owned, and must outlive every hook call, OnDestroy included.
    explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // The name is read at each call, so one journal can hold several objects' entries and still
    // tell them apart.
    void Note(const char* hook) { journal_->push_back(gameObject()->name + "." + hook); }
    std::vector<std::string>* journal_;
};

constexpr double kFrame = 1.0 / 50.0;  // one physics step per frame

}  // namespace

TEST(Lifecycle, OrderWithinTheFirstFrames) {
    std::vector<std::string> j;  // outlives the engine, whose shutdown still writes to it
    Engine e;
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&j);
    // Both hooks have run by the time AddComponent returns, without any frame.
    EXPECT_EQ(j, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    j.clear();
    e.Frame(kFrame);
    // Start comes ahead of the first FixedUpdate, so a component may set up there what its physics
    // step needs.
    EXPECT_EQ(j, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update",
                                           "A.LateUpdate"}));
    j.clear();
    e.Frame(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, StartRunsOnceAndOnlyWhenEnabled) {
    std::vector<std::string> j;  // outlives the engine, whose shutdown still writes to it
    Engine e;
    GameObject* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>(&j);
    // Awake and OnEnable have already run here; only Start is still pending, and it must stay so
    // through the two frames below.
    r->set_enabled(false);
    e.Frame(kFrame);
    e.Frame(kFrame);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.Start"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.Update"), 0);
    r->set_enabled(true);
    e.Frame(kFrame);
    r->set_enabled(false);
    // Off and on again between frames calls OnEnable once more but must not bring Start back.
    r->set_enabled(true);
    e.Frame(kFrame);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.Start"), 1);
    // Once on adding, once on the first switching on, once after the quick off and on.
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.OnEnable"), 3);
    // Four frames ran, but the component was enabled in only two of them.
    EXPECT_EQ(std::count(j.begin(), j.end(), "A.Update"), 2);
}

TEST(Lifecycle, HierarchicalActivation) {
    std::vector<std::string> j;  // outlives the engine, whose shutdown still writes to it
    Engine e;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>(&j);
    // Drops the Awake and OnEnable written on adding, so the counts below start from zero.
    j.clear();

    parent->SetActive(false);
    // activeSelf is the object's own switch; activeInHierarchy also needs every parent to be on.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(j, std::vector<std::string>{"C.OnDisable"});

    // Re-activating the child alone changes nothing while its parent is off.
    child->SetActive(false);
    child->SetActive(true);
    EXPECT_EQ(j.size(), 1u);
    e.Frame(kFrame);
    EXPECT_EQ(j.size(), 1u) << "no Update while inactive";

    // The child's own switch was left on, so turning on the parent is enough to enable it.
    parent->SetActive(true);
    EXPECT_EQ(j.back(), "C.OnEnable");
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST(Lifecycle, AwakeWaitsUntilTheObjectIsFirstActive) {
    std::vector<std::string> j;  // outlives the engine, whose shutdown still writes to it
    Engine e;
    GameObject* parent = GameObject::Create("P");
    // The parent is switched off before the child exists, so the component is added to an object
    // that has never been active.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Recorder>(&j);
    EXPECT_TRUE(j.empty());
    // The delayed Awake runs inside SetActive, directly followed by OnEnable.
    parent->SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

TEST(Lifecycle, PrefabBuildersFillFieldsBeforeAwake) {
    Engine e;
    struct NeedsField : Behaviour {
        int field = 0;
        // Three outcomes can be told apart: -1 if Awake never ran, 0 if it ran before the field
        // was filled, and the field's value if it ran after.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = field; }
    };
    Prefab prefab("Crate", [](GameObject& root) {
        // The field is set only after AddComponent returns. On an active object outside a builder
        // Awake would already have run by then, so inside one it has to wait until the builder is
        // done.
        root.AddComponent<NeedsField>()->field = 7;
        GameObject* lid = GameObject::Create("Lid", root.transform());
        lid->AddComponent<NeedsField>()->field = 9;
    });
    GameObject* go = Instantiate(prefab, {1, 0, 2}, Quaternion::identity());
    EXPECT_EQ(go->name, "Crate(Clone)");
    EXPECT_EQ(go->GetComponent<NeedsField>()->seenInAwake, 7);
    // The list starts with the root's own component, so index 1 is the lid's.
    EXPECT_EQ(go->GetComponentsInChildren<NeedsField>().at(1)->seenInAwake, 9);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 0, 2));
    // Only the root gets the "(Clone)" ending; children keep the names the builder gave them.
    EXPECT_EQ(go->transform()->Find("Lid")->gameObject()->name, "Lid");
}

TEST(Lifecycle, ABuilderMaySwitchOffObjectsThatAlreadyLive) {
    std::vector<std::string> j;
    Engine e;
    GameObject* lamp = GameObject::Create("Lamp");
    auto* rec = lamp->AddComponent<Recorder>(&j);
    GameObject* door = GameObject::Create("Door");
    door->AddComponent<Recorder>(&j);
    j.clear();
    Prefab switcher("Switcher", [&](GameObject&) {
        // Holding back Awake during a build must not hold back hooks of objects outside it: the
        // lamp and the door were awake already, so their OnDisable has to be written, in the order
        // they were switched off.
        rec->set_enabled(false);
        door->SetActive(false);
    });
    Instantiate(switcher);
    EXPECT_EQ(j, (std::vector<std::string>{"Lamp.OnDisable", "Door.OnDisable"}));
    e.Frame(kFrame);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Lamp.Update"), 0);
}

TEST(Lifecycle, DestroyIsDeferredAndRefsTurnNull) {
    std::vector<std::string> j;  // outlives the engine, whose shutdown still writes to it
    Engine e;
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>(&j);
    GameObject* child = GameObject::Create("C", parent->transform());
    // A Ref, unlike a plain pointer, can be tested after its target is destroyed; that is how the
    // end of the tree is seen below.
    Ref<Recorder> childRec = child->AddComponent<Recorder>(&j);
    Ref<GameObject> parentRef = parent;
    e.Frame(kFrame);
    j.clear();

    // Only the parent is named; the child and its component must go with it.
    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    e.Frame(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRec);
    EXPECT_TRUE(childRec == nullptr);
    // This frame still updated both, then disabled and destroyed the whole tree.
    EXPECT_EQ(std::count(j.begin(), j.end(), "C.Update"), 1);
    // Gives the index of an entry's first occurrence, so two entries can be compared for order
    // whatever stands between them.
    auto pos = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(pos("P.OnDisable"), pos("P.OnDestroy"));
    EXPECT_LT(pos("C.OnDisable"), pos("C.OnDestroy"));
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    // Nothing is left registered in the engine, not even the child.
    EXPECT_EQ(e.objects().size(), 0u);
}

TEST(Lifecycle, DestroyingAComponentKeepsTheObject) {
    std::vector<std::string> j;  // outlives the engine, whose shutdown still writes to it
    Engine e;
    GameObject* a = GameObject::Create("A");
    Ref<Recorder> r = a->AddComponent<Recorder>(&j);
    // Destroying the component, not its object, so the object must still be found by name
    // afterwards.
    Destroy(r.get());
    e.Frame(kFrame);
    EXPECT_FALSE(r);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    // OnDestroy is the last hook the component gets; nothing is written after it.
    EXPECT_EQ(j.back(), "A.OnDestroy");
    EXPECT_EQ(GameObject::Find("A"), a);
}

TEST(Lifecycle, DelayedDestroyFollowsGameTime) {
    Engine e;
    Ref<GameObject> a = GameObject::Create("A");
    Destroy(a.get(), 0.5f);
    for (int i = 0; i < 20; ++i) e.Frame(0.02);  // 0.4 s
    EXPECT_TRUE(a);
    // Brings the total to 26 * 0.02 = 0.52 s, a frame more than the 0.5 s delay, so rounding in
    // the summed time can't decide the result.
    for (int i = 0; i < 6; ++i) e.Frame(0.02);
    EXPECT_FALSE(a);
}

TEST(Transform, ParentingKeepsOrResetsTheWorldPose) {
    Engine e;
    GameObject* p = GameObject::Create("P");
    p->transform()->set_position({10, 0, 5});
    p->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    GameObject* c = GameObject::Create("C");
    c->transform()->set_position({11, 0, 5});

    // With true the world position stays and the local one is worked out: the offset {1, 0, 0}
    // from the parent, turned back by its 90 degrees, becomes {0, 0, 1}.
    c->transform()->SetParent(p->transform(), true);
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 11, 1e-4);
    EXPECT_NEAR(w.z, 5, 1e-4);
    Vector3 l = c->transform()->localPosition();
    EXPECT_NEAR(l.x, 0, 1e-4);  // a quarter turn about y takes local +z to world +x
    EXPECT_NEAR(l.z, 1, 1e-4);

    // With false the local position {0, 0, 1} is kept and now counts from the world's origin, so z
    // drops from 5 to 1.
    c->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(c->transform()->position().z, 1, 1e-4) << "local pose kept, world pose moved";

    // Three different angles, so swapped axes would show when they are read back.
    Vector3 e1 = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_NEAR(e1.x, 10, 1e-3);
    EXPECT_NEAR(e1.y, 20, 1e-3);
    EXPECT_NEAR(e1.z, 30, 1e-3);
}

TEST(Finding, ByPathTypeAndTagWithInactiveWhereAsked) {
    Engine e;
    GameObject* shop = GameObject::Create("Shop");
    GameObject* well = GameObject::Create("Well", shop->transform());
    well->tag = "Object";
    struct Marker : Behaviour {};
    well->AddComponent<Marker>();
    GameObject* hidden = GameObject::Create("Hidden", shop->transform());
    hidden->AddComponent<Marker>();
    // Switched off after getting its Marker, so it can be found only where inactive objects are
    // asked for.
    hidden->SetActive(false);

    // A path names the parents; a bare name, as in the next check, also finds an object that isn't
    // at the top level.
    EXPECT_EQ(GameObject::Find("Shop/Well"), well);
    EXPECT_EQ(GameObject::Find("Well"), well);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Shop/Hidden", true), hidden);
    EXPECT_EQ(GameObject::FindWithTag("Object"), well);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
    // The shop has no Marker itself, so the search has to go down to its children.
    EXPECT_EQ(shop->GetComponentInChildren<Marker>(), well->GetComponent<Marker>());
}
