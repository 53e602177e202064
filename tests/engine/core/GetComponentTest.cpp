/*
 * Checks how components are looked up by type, on one object, up and down the hierarchy, and
 * across the scene. A small family of test classes covers plain inheritance, an interface beside
 * the component chain, and a virtual base, which need different ways of casting. The first test
 * fixes which component wins and in what order lists come. The second repeats the same scene-wide
 * searches while objects are switched off, moved, added and destroyed, so a stale kept answer
 * would show.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/detail/EngineInternals.h"

using namespace engine;

namespace {

class Animal : public Behaviour {};
class Dog : public Animal {};
// Two steps below Animal, so a search for Dog or Animal must also accept a class that only derives
// from it indirectly.
class Puppy : public Dog {};
class Cat : public Animal {};
// An interface beside Component: only dynamic_cast can find it.
class Noisy {
public:
    virtual ~Noisy() = default;
    virtual int Loudness() const = 0;
};
// The component part comes first, and each noisy class returns its own number, so a call through
// the interface shows which object was found.
class Parrot : public Animal, public Noisy {
public:
    int Loudness() const override { return 7; }
};
// The interface first: the component part sits at an offset.
class Duck : public Noisy, public Animal {
public:
    int Loudness() const override { return 3; }
};
// C++ forbids a static_cast from a virtual base down to a derived class, so a lookup of these
// types has to use dynamic_cast.
class VirtualAnimal : public virtual Animal {};
class Shared : public VirtualAnimal, public Noisy {
public:
    int Loudness() const override { return 1; }
};

}  // namespace

TEST(GetComponent, FindsTheFirstComponentThatIsAClassOrDerivesFromIt) {
    Engine e;
    GameObject* go = GameObject::Create("Zoo");
    Cat* cat = go->AddComponent<Cat>();
    Puppy* puppy = go->AddComponent<Puppy>();
    Dog* dog = go->AddComponent<Dog>();
    // The object now holds, in order, its transform, cat, puppy, dog and parrot; the answers below
    // follow from that order.
    Parrot* parrot = go->AddComponent<Parrot>();

    EXPECT_EQ(go->GetComponent<Cat>(), cat);
    EXPECT_EQ(go->GetComponent<Dog>(), puppy) << "the puppy comes first and is a dog";
    EXPECT_EQ(go->GetComponent<Puppy>(), puppy);
    EXPECT_EQ(go->GetComponent<Animal>(), cat);
    EXPECT_EQ(go->GetComponent<Behaviour>(), cat);
    // The transform is there from creation, ahead of all added components.
    EXPECT_EQ(go->GetComponent<Component>(), go->transform());
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_EQ(go->GetComponent<Parrot>(), parrot);
    ASSERT_NE(go->GetComponent<Noisy>(), nullptr);
    EXPECT_EQ(go->GetComponent<Noisy>()->Loudness(), 7);
    // The interface pointer may have another address than the object, so it is cast back before
    // the comparison.
    EXPECT_EQ(dynamic_cast<Parrot*>(go->GetComponent<Noisy>()), parrot);

    EXPECT_EQ(go->GetComponents<Dog>(), (std::vector<Dog*>{puppy, dog}));
    // Cat, puppy, dog and parrot; the transform is no Animal.
    EXPECT_EQ(go->GetComponents<Animal>().size(), 4u);

    GameObject* child = GameObject::Create("Kennel", go->transform());
    Dog* inChild = child->AddComponent<Dog>();
    // A plain lookup stays on its own object, although the parent has a puppy.
    EXPECT_EQ(child->GetComponent<Puppy>(), nullptr);
    EXPECT_EQ(child->GetComponentInParent<Cat>(), cat);
    // The object's own components come before its child's.
    EXPECT_EQ(go->GetComponentsInChildren<Dog>(), (std::vector<Dog*>{puppy, dog, inChild}));
    EXPECT_EQ(FindObjectOfType<Puppy>(), puppy);

    // The type test answers for these chains (the parrot's interface lies beside its chain);
    // a class reaching Component through a virtual base goes to dynamic_cast.
    EXPECT_TRUE(detail::ComponentType::Of<Puppy>().simple());
    EXPECT_TRUE(detail::ComponentType::Of<Transform>().simple());
    EXPECT_TRUE(detail::ComponentType::Of<Parrot>().simple());
    EXPECT_TRUE(detail::ComponentType::Of<Duck>().simple());
    EXPECT_FALSE(detail::ComponentType::Of<Shared>().simple());
    Duck* duck = go->AddComponent<Duck>();
    Shared* shared = go->AddComponent<Shared>();
    // Parrot, duck and shared, each reached through a different class layout.
    EXPECT_EQ(go->GetComponents<Noisy>().size(), 3u);
    EXPECT_EQ(go->GetComponent<Duck>(), duck);
    EXPECT_EQ(go->GetComponent<Shared>(), shared);
    // The four from before plus duck and shared; the child's dog isn't counted.
    EXPECT_EQ(go->GetComponents<Animal>().size(), 6u);
    EXPECT_EQ(go->GetComponents<VirtualAnimal>(), (std::vector<VirtualAnimal*>{shared}));
}

// FindObjectsOfType keeps its last answer between frames; every change of what it can find
// shows in the next answer, in creation order, interfaces (found by dynamic_cast) included.
TEST(GetComponent, FindObjectsOfTypeFollowsEveryChangeOfTheScene) {
    Engine e;
    GameObject* zoo = GameObject::Create("Zoo");
    Dog* rex = zoo->AddComponent<Dog>();
    GameObject* pen = GameObject::Create("Pen");
    Puppy* pup = pen->AddComponent<Puppy>();
    GameObject* cage = GameObject::Create("Cage");
    Parrot* polly = cage->AddComponent<Parrot>();
    auto dogs = [] { return FindObjectsOfType<Dog>(); };
    auto noisy = [] { return FindObjectsOfType<Noisy>().size(); };
    // These first searches give the engine answers to keep, which the changes below must then
    // renew.
    ASSERT_EQ(dogs(), (std::vector<Dog*>{rex, pup}));
    ASSERT_EQ(noisy(), 1u);

    pen->SetActive(false);
    // Switching off takes effect in the next search, with no frame in between.
    EXPECT_EQ(dogs(), (std::vector<Dog*>{rex}));
    // Passing true includes inactive objects, and the order stays the same.
    EXPECT_EQ(FindObjectsOfType<Dog>(true), (std::vector<Dog*>{rex, pup}));
    pen->SetActive(true);
    EXPECT_EQ(dogs(), (std::vector<Dog*>{rex, pup}));

    Dog* second = zoo->AddComponent<Dog>();
    // The new dog stands before the older pup: the list goes by object first, then by component
    // within the object.
    EXPECT_EQ(dogs(), (std::vector<Dog*>{rex, second, pup}));
    Destroy(rex);
    // Destroy waits for the end of the frame, so one must run before rex is gone.
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(dogs(), (std::vector<Dog*>{second, pup}));

    // Under an inactive parent, and out again.
    cage->AddComponent<Duck>();
    EXPECT_EQ(noisy(), 2u);
    // The cage stays switched on itself and is hidden only through its new parent, taking the
    // parrot and the duck with it.
    cage->transform()->SetParent(pen->transform());
    pen->SetActive(false);
    EXPECT_EQ(noisy(), 0u);
    EXPECT_EQ(dogs(), (std::vector<Dog*>{second}));
    // Only the cage comes out; the pen stays inactive, so pup is still missing from the lists
    // below.
    cage->transform()->SetParent(nullptr);
    EXPECT_EQ(noisy(), 2u);
    EXPECT_EQ(FindObjectsOfType<Parrot>(), (std::vector<Parrot*>{polly}));

    GameObject* kennel = GameObject::Create("Kennel");
    Puppy* late = kennel->AddComponent<Puppy>();
    EXPECT_EQ(dogs(), (std::vector<Dog*>{second, late}));
    Destroy(zoo);
    Destroy(cage);
    e.Frame(1.0 / 60.0);
    // Pup still exists in the inactive pen, so the late puppy is the only dog found.
    EXPECT_EQ(dogs(), (std::vector<Dog*>{late}));
    EXPECT_EQ(noisy(), 0u);
}
