/*
 * Tests a signal whose listeners may change it while it is being raised. Each Listener appends
 * name:value to a shared call list and can then remove an entry, add one or raise the signal
 * again, so the order of that list shows what the signal did. Entries are identified by the id
 * that Add returns and may be tied to an owner object, whose destruction ends them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/signals/signal.h"

namespace {

using engine::Signal;

// A listener that records its calls and can act on the signal from inside one.
struct Listener {
    std::string name;
    std::vector<std::string>* calls = nullptr;
    Signal<int>* signal = nullptr;
    // 0 stands for no removal, so the tests rely on ids other than 0.
    Signal<int>::Id removeOnCall = 0;
    Listener* addOnCall = nullptr;
    bool raiseAgain = false;

    // Records first and acts afterwards, so the line of an outer call comes before the lines of a
    // raise nested in it.
    void OnRaise(int value) {
        calls->push_back(name + ":" + std::to_string(value));
        if (removeOnCall != 0) signal->Remove(removeOnCall);
        if (addOnCall != nullptr) {
            signal->Add<&Listener::OnRaise>(addOnCall);
            // Cleared after one use, otherwise each further raise would add the listener again.
            addOnCall = nullptr;
        }
        if (raiseAgain) {
            // Must be cleared before the nested raise, which calls this listener again and would
            // otherwise recurse without end.
            raiseAgain = false;
            // The added 10 tells the two levels apart: an outer 1 shows up as 11 inside.
            signal->Raise(value + 10);
        }
    }
};

struct Fixture : ::testing::Test {
    std::vector<std::string> calls;
    Signal<int> signal;
    Listener a{"a", &calls, &signal}, b{"b", &calls, &signal}, c{"c", &calls, &signal};
};

// The plain function form of a listener: the signal hands back the pointer given to Add, here the
// running total.
void Count(void* instance, int value) { *static_cast<int*>(instance) += value; }

TEST_F(Fixture, RaisesInTheOrderAddedAndRemovesById) {
    signal.Add<&Listener::OnRaise>(&a);
    const auto idB = signal.Add<&Listener::OnRaise>(&b);
    int total = 0;
    signal.Add(&Count, &total);
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_EQ(total, 1);

    EXPECT_TRUE(signal.Remove(idB));
    EXPECT_FALSE(signal.Remove(idB));
    EXPECT_FALSE(signal.Remove(9999));
    EXPECT_EQ(signal.size(), 2u);
    calls.clear();
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2"}));
    // 1 from the first raise plus 2 from the second; removing b left this entry alone.
    EXPECT_EQ(total, 3);
}

TEST_F(Fixture, RemovalDuringARaiseTakesEffectAtOnceAndCompactsAfterTheOutermost) {
    signal.Add<&Listener::OnRaise>(&a);
    const auto idB = signal.Add<&Listener::OnRaise>(&b);
    const auto idC = signal.Add<&Listener::OnRaise>(&c);
    a.removeOnCall = idC; // a later entry: not called in this raise
    b.removeOnCall = idB; // itself
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
    // Both removed entries are gone from the count once the raise has ended, including b, which
    // was removed during its own call.
    EXPECT_EQ(signal.size(), 1u);
    EXPECT_FALSE(signal.raising());

    calls.clear();
    a.removeOnCall = 0;
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2"}));
}

TEST_F(Fixture, AnEntryAddedDuringARaiseWaitsForTheNext) {
    signal.Add<&Listener::OnRaise>(&a);
    a.addOnCall = &b;
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));
    calls.clear();
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(Fixture, ANestedRaiseSeesRemovalsAndTheOuterRaiseGoesOn) {
    signal.Add<&Listener::OnRaise>(&a);
    signal.Add<&Listener::OnRaise>(&b);
    const auto idC = signal.Add<&Listener::OnRaise>(&c);
    a.raiseAgain = true;  // inner raise from a
    b.removeOnCall = idC; // removed in the inner raise, before c is reached
    signal.Raise(1);
    // The outer call of a raises 11, which reaches a and b, and b then removes c. Back in the
    // outer raise b still gets its 1, while c is called at neither level. Its second removal of c
    // finds nothing and does no harm.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:11", "b:11", "b:1"}));
    EXPECT_EQ(signal.size(), 2u);
}

TEST_F(Fixture, AnEntryOfADestroyedObjectIsSkippedAndDropped) {
    engine::SceneObject* owner = engine::SceneObject::Create("owner");
    // The entry's life hangs on owner, not on the listener: a itself is still alive when the entry
    // is dropped.
    signal.Add<&Listener::OnRaise>(&a, owner);
    signal.Add<&Listener::OnRaise>(&b);
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));

    engine::Object::DestroyImmediate(owner);
    calls.clear();
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:2"}));
    EXPECT_EQ(signal.size(), 1u);
}

TEST_F(Fixture, RemoveInstanceAndClear) {
    signal.Add<&Listener::OnRaise>(&a);
    signal.Add<&Listener::OnRaise>(&b);
    signal.Add<&Listener::OnRaise>(&a);
    // Removes both entries of a, the one before b and the one after it.
    signal.RemoveInstance(&a);
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1"}));
    signal.Clear();
    EXPECT_TRUE(signal.empty());
}

} // namespace
