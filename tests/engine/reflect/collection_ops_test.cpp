// Collections handled through their run-time types only.

#include <gtest/gtest.h>

#include <array>

#include "engine/core/types/collection_ops.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_set.h"
#include "reflect_test_types.h"

namespace {

using namespace engine;
using namespace reflect_test;

class CollectionOpsTest : public testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
};

TEST_F(CollectionOpsTest, ListsCountGetAppendAndCreate) {
    // The box holds the vector and the view works on it in place, which is why unboxing at the end
    // shows the appended values.
    Boxed box = CollectionView::CreateEmpty(TypeOf<std::vector<float>>());
    CollectionView list(box);
    list.Append(Boxed::Of(1.5f));
    list.Append(Boxed::Of(2.5f));
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Get(1).Unbox<float>(), 2.5f);
    EXPECT_THROW(list.Get(2), IndexOutOfRangeError);
    // The int 1 is not converted to float, and the refused value leaves the list at two elements.
    EXPECT_THROW(list.Append(Boxed::Of(1)), InvalidCastError);
    EXPECT_EQ(box.Unbox<std::vector<float>>(), (std::vector<float>{1.5f, 2.5f}));
}

TEST_F(CollectionOpsTest, ListsOfInterfacesAcceptImplementations) {
    std::vector<std::shared_ptr<IProcess>> processes;
    // Built from a type and an address, the view changes the caller's own vector and copies
    // nothing.
    CollectionView list(TypeOf<decltype(processes)>(), &processes);
    list.Append(Boxed::Of(std::make_shared<Counter>()));
    EXPECT_THROW(list.Append(Boxed::Of(std::make_shared<Shape>())), InvalidCastError);
    ASSERT_EQ(processes.size(), 1u);
    // The element reports the class of the object it holds, not the declared IProcess.
    EXPECT_EQ(list.Get(0).type(), &TypeOf<Counter>());
}

TEST_F(CollectionOpsTest, ArraysCopyElementByElement) {
    std::array<int, 3> source = {1, 2, 3}, target{};
    CollectionView from(TypeOf<std::array<int, 3>>(), &source);
    CollectionView to(TypeOf<std::array<int, 3>>(), &target);
    from.CopyTo(to);
    EXPECT_EQ(target, source);
    std::array<int, 4> longer{};
    CollectionView other(TypeOf<std::array<int, 4>>(), &longer);
    // Arrays have a fixed length, so three elements cannot be copied into a view of four, even
    // though they would fit.
    EXPECT_THROW(from.CopyTo(other), ArgumentError);
}

TEST_F(CollectionOpsTest, DictionariesKeepKeysInOrder) {
    OrderedMap<int, std::string> map;
    CollectionView view(TypeOf<decltype(map)>(), &map);
    view.Add(Boxed::Of(5), Boxed::Of(std::string("five")));
    view.Add(Boxed::Of(1), Boxed::Of(std::string("one")));
    // Add refuses a key that is present rather than overwriting it; the count of 2 below confirms
    // that nothing was added.
    EXPECT_THROW(view.Add(Boxed::Of(5), Boxed::Of(std::string("again"))), DuplicateKeyError);
    std::vector<Boxed> keys = view.Keys();
    ASSERT_EQ(keys.size(), 2u);
    // Keys come back in the order of insertion, 5 then 1, not sorted.
    EXPECT_EQ(keys[0].Unbox<int>(), 5);
    EXPECT_EQ(keys[1].Unbox<int>(), 1);
    EXPECT_EQ(view.GetValue(Boxed::Of(1)).Unbox<std::string>(), "one");
    EXPECT_THROW(view.GetValue(Boxed::Of(2)), KeyNotFoundError);
}

TEST_F(CollectionOpsTest, SetsIgnoreRepeats) {
    OrderedSet<std::string> set;
    CollectionView view(TypeOf<decltype(set)>(), &set);
    // The result tells whether the value was new. A repeat gives false and is not an error.
    EXPECT_TRUE(view.Append(Boxed::Of(std::string("a"))));
    EXPECT_FALSE(view.Append(Boxed::Of(std::string("a"))));
    EXPECT_EQ(view.Count(), 1u);
}

TEST_F(CollectionOpsTest, OnlyCollectionsHaveAView) {
    int number = 0;
    // The constructor itself checks the type, so a view over a non-collection never comes to
    // exist.
    EXPECT_THROW(CollectionView(TypeOf<int>(), &number), ArgumentError);
}

} // namespace
