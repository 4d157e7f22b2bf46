// The graph variable: bound properties, the comparing write while someone
// listens, and the silent store.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/errors.h"
#include "engine/graph/graph_variable.h"

namespace engine {
namespace {

TEST(GraphVariableTest, WithoutListenersAWriteStoresAndCallsTheSetterEveryTime) {
    GraphVariable<int> variable("score", 3);
    int setterCalls = 0;
    int property = 0;
    variable.BindProperty([&] { return property; }, [&](const int& v) {
        property = v;
        ++setterCalls;
    });
    // The value equals the stored 3, yet each write reaches the setter: without listeners there is
    // no comparison.
    variable.Write(3);
    variable.Write(3);
    EXPECT_EQ(setterCalls, 2);
    EXPECT_EQ(variable.Read(), 3);
    property = 8; // reads go to the property while bound
    EXPECT_EQ(variable.Read(), 8);
    // The property changed behind the variable's back, so the stored copy keeps the last value
    // written.
    EXPECT_EQ(variable.stored(), 3);
}

TEST(GraphVariableTest, WithListenersOnlyARealChangeIsStoredAndAnnounced) {
    GraphVariable<int> variable("score", 3);
    std::vector<int> heard;
    int id = variable.AddValueChangedListener([&](const Boxed& v) { heard.push_back(v.Unbox<int>()); });
    // Equal to the current value, so with a listener present nothing is announced.
    variable.Write(3);
    variable.Write(4);
    variable.Store(9); // silent
    variable.RemoveValueChangedListener(id);
    // The listener is gone, so 5 is stored but not heard; of 3, 4, 9 and 5 it heard 4 alone.
    variable.Write(5);
    EXPECT_EQ(heard, (std::vector<int>{4}));
    EXPECT_EQ(variable.Read(), 5);
}

TEST(GraphVariableTest, BoxedWritesFollowTheUnboxingRules) {
    GraphVariable<float> variable("speed");
    variable.WriteBoxed(Boxed::Of(2.0f));
    EXPECT_EQ(variable.ReadBoxed().Unbox<float>(), 2.0f);
    // An int is not converted to float, even where the value would fit.
    EXPECT_THROW(variable.WriteBoxed(Boxed::Of(1)), InvalidCastError);
    EXPECT_THROW(variable.WriteBoxed(Boxed::Null(TypeOf<float>())), NullReferenceError);
    // Both failed writes left the earlier value in place.
    EXPECT_EQ(variable.Read(), 2.0f);
    // Compares addresses: a type is identified by its one descriptor object.
    EXPECT_EQ(&variable.valueType(), &TypeOf<float>());
    EXPECT_EQ(variable.graphName(), "speed");
}

TEST(GraphVariableTest, AListenerMayRemoveItselfWhileCalled) {
    GraphVariable<int> variable;
    int calls = 0;
    // Declared ahead and captured by reference, because the id is known only once the listener has
    // been added.
    int id = 0;
    id = variable.AddValueChangedListener([&](const Boxed&) {
        ++calls;
        variable.RemoveValueChangedListener(id);
    });
    variable.AddValueChangedListener([&](const Boxed&) { ++calls; });
    variable.Write(1);
    variable.Write(2);
    // The first write calls both listeners, the second just the one that remains: 2 + 1 = 3.
    EXPECT_EQ(calls, 3);
}

TEST(GraphVariableTest, ListenersRemovedOrAddedDuringAChangeWaitAndAFreedVariableIsSafe) {
    GraphVariable<int> variable("score");
    std::vector<std::string> heard;
    int first = 0;
    int later = 0;
    first = variable.AddValueChangedListener([&](const Boxed&) {
        heard.push_back("first");
        variable.RemoveValueChangedListener(first);
        variable.RemoveValueChangedListener(later); // not yet called: it is not called now
        // Added during the first write, so it is first called by the second one.
        variable.AddValueChangedListener([&](const Boxed&) { heard.push_back("added"); });
    });
    later = variable.AddValueChangedListener([&](const Boxed&) { heard.push_back("later"); });
    variable.Write(1);
    variable.Write(2);
    // The first write gives "first" alone, the second "added" alone.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));

    // A listener that frees its variable: the rest are still told.
    auto owned = std::make_shared<GraphVariable<int>>("doomed");
    int after = 0;
    // Captures the pointer by reference, so the reset drops the last owner while Write is still
    // calling listeners.
    owned->AddValueChangedListener([&](const Boxed&) { owned.reset(); });
    owned->AddValueChangedListener([&](const Boxed&) { ++after; });
    owned->Write(1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 1);
}

} // namespace
} // namespace engine
