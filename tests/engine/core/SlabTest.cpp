#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/detail/EngineInternals.h"

using namespace engine;

namespace {

class Counter : public Behaviour {
public:
    int value = 0;
    Routine Count() {
        while (true) {
            ++value;
            co_await NextFrame{};
        }
    }
};

Routine Idle() {
    co_await NextFrame{};
}

std::uintptr_t Address(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}

}  // namespace

TEST(Slabs, ARefReadsNullWhenItsTargetsMemoryHoldsANewComponent) {
    Engine e;
    Counter* old = GameObject::Create("Old")->AddComponent<Counter>();
    Ref<Counter> ref = old;
    const void* oldAddress = old;
    Destroy(old->gameObject());
    e.Frame(1.0 / 60.0);
    // The freed block is the next one handed out for a component of that size.
    Counter* fresh = GameObject::Create("New")->AddComponent<Counter>();
    ASSERT_EQ(static_cast<const void*>(fresh), oldAddress);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Ref<Counter>(fresh).get(), fresh);
}

TEST(Slabs, ObjectsMadeOneAfterAnotherLieOneAfterAnother) {
    Engine e;
    Counter* a = GameObject::Create("A")->AddComponent<Counter>();
    Counter* b = GameObject::Create("B")->AddComponent<Counter>();
    Counter* c = GameObject::Create("C")->AddComponent<Counter>();
    const auto step = Address(b) - Address(a);
    EXPECT_GE(step, sizeof(Counter));
    EXPECT_LT(step, sizeof(Counter) + detail::SlabPool::kGranule);
    EXPECT_EQ(Address(c) - Address(b), step);
}

TEST(Slabs, EveryBlockGoesBackAndBlocksMayOutliveTheirEngine) {
    Routine unstarted;
    {
        Engine e;
        detail::SlabPool& slabs = detail::EngineInternals::Slabs(e);
        const std::size_t before = slabs.liveBlocks();
        auto* c = GameObject::Create("A")->AddComponent<Counter>();
        c->StartCoroutine(c->Count());
        e.Frame(1.0 / 60.0);
        EXPECT_EQ(c->value, 2);
        EXPECT_GT(slabs.liveBlocks(), before);
        Destroy(c->gameObject());
        e.Frame(1.0 / 60.0);
        EXPECT_EQ(slabs.liveBlocks(), before);
        unstarted = Idle();  // its frame lives in this engine's slab
    }
    // The engine is gone; the frame is freed into its orphaned chunk (the sanitizer checks it).
    EXPECT_TRUE(unstarted.valid());
    unstarted = Routine{};
    // With no engine running, a routine's frame gets a chunk of its own.
    Routine alone = Idle();
    EXPECT_TRUE(alone.valid());
}

TEST(Slabs, TwoEnginesKeepTheirOwnSlabs) {
    Engine outer;
    GameObject* fromOuter = GameObject::Create("Outer");
    {
        Engine inner;
        GameObject* fromInner = GameObject::Create("Inner");
        EXPECT_NE(Address(fromInner) & ~(detail::SlabPool::kChunkSize - 1),
                  Address(fromOuter) & ~(detail::SlabPool::kChunkSize - 1));
    }
    fromOuter->AddComponent<Counter>();
    outer.Frame(1.0 / 60.0);
    EXPECT_EQ(fromOuter->GetComponent<Counter>()->value, 0);
}

TEST(Slabs, AComponentsOwnFieldsShareTheFirstCacheLineWithItsVtable) {
    // The bookkeeping lives in the component's record; a small subclass fits one line.
    EXPECT_LE(sizeof(Counter), 64u);
    Engine e;
    Counter* c = GameObject::Create("A")->AddComponent<Counter>();
    c->name = "Renamed";
    EXPECT_EQ(c->gameObject()->name, "A");
    EXPECT_EQ(c->name, "Renamed");
}
