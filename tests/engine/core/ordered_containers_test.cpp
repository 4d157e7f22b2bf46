// The insertion-ordered map and set: order, positions and equality survive
// erasures (which leave holes until the slots are compacted).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"

namespace {

using engine::OrderedMap;
using engine::OrderedSet;

// Reads the keys through iteration, so the result is the order that a caller's loop would see.
std::vector<int> Keys(const OrderedMap<int, std::string>& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMap, ErasuresKeepTheOrderOfTheRestAndAReinsertGoesLast) {
    OrderedMap<int, std::string> map;
    for (int i = 0; i < 40; ++i) map.Insert(i, std::to_string(i));
    // Of 40 keys the 14 multiples of 3 stay and 26 go. With key 1 inserted again the map ends at
    // 15 entries, key 1 last.
    for (int i = 0; i < 40; ++i)
        if (i % 3 != 0) map.Erase(i); // enough holes to compact on the way
    map.Insert(1, "again");
    // A key already present is refused with false, and the size check below confirms that no
    // second entry appeared.
    EXPECT_FALSE(map.Insert(3, "twice"));
    std::vector<int> expected;
    for (int i = 0; i < 40; i += 3) expected.push_back(i);
    expected.push_back(1);
    EXPECT_EQ(Keys(map), expected);
    EXPECT_EQ(map.size(), expected.size());
    ASSERT_NE(map.Find(1), nullptr);
    EXPECT_EQ(*map.Find(1), "again");
    EXPECT_EQ(map.Find(2), nullptr);
}

TEST(OrderedMap, PositionsAreDenseAfterErasures) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}};
    map.Erase("a");
    // Positions count live entries, so b moves from 1 to 0 once a is gone.
    EXPECT_EQ(map.EntryAt(0).first, "b");
    EXPECT_EQ(map.EntryAt(1).first, "c");
    EXPECT_EQ(*map.Find("c"), 3); // the index follows the compaction
}

TEST(OrderedMap, EqualityIgnoresHolesAndAMovedFromMapIsEmpty) {
    OrderedMap<int, int> holed{{1, 1}, {2, 2}, {3, 3}};
    holed.Erase(2);
    const OrderedMap<int, int> dense{{1, 1}, {3, 3}};
    EXPECT_EQ(holed, dense);
    OrderedMap<int, int> moved = std::move(holed);
    EXPECT_EQ(moved, dense);
    EXPECT_TRUE(holed.empty()); // NOLINT(bugprone-use-after-move): moved-from is specified empty
    // The moved-from map must be usable again, not merely empty.
    holed.Insert(5, 5);
    EXPECT_EQ(holed.size(), 1u);
}

TEST(OrderedMap, AnErasedValueIsReleasedAtOnce) {
    auto shared = std::make_shared<int>(7);
    OrderedMap<int, std::shared_ptr<int>> map{{1, shared}};
    map.Erase(1);
    // The map's copy raised the count to 2. Getting back to 1 right after Erase shows that the
    // value is not kept alive in a hole.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(OrderedSet, IteratesAndIndexesInInsertionOrderAcrossErasures) {
    OrderedSet<std::string> set{"x", "y", "z"};
    set.Erase("x");
    // Reinserting x puts it behind z instead of back into its old place.
    set.Insert("x");
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"y", "z", "x"}));
    EXPECT_EQ(set.At(0), "y");
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set, (OrderedSet<std::string>{"y", "z", "x"}));
}

} // namespace
