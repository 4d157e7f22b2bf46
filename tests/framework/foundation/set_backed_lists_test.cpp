/*
 * Drives list-backed sets and key-set pairs through their operations and compares the resulting
 * lists, views and event logs with exact expected values. A recorder is attached to a set at a
 * chosen moment, which decides what the log can hold. Assigning a list directly stands for
 * authored data, whose repeats the set view folds together. The pair tests turn authored key lists
 * into set-keyed groups and back, and compare pointers to tell a shared value vector from a copied
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/errors.h"
#include "framework/foundation/collections/key_set_pair.h"
#include "framework/foundation/collections/list_hash_set.h"
#include "framework/foundation/collections/list_set.h"

using kestrun::KeyListPair;
using kestrun::KeySetPair;
using kestrun::KKeySetPairUtility;
using kestrun::ListHashSet;
using kestrun::ListSet;

namespace {

using Set = ListHashSet<std::string>;

// The handlers capture this, so a recorder must stay at one address and outlive every event its
// set raises.
struct SetEvents {
    std::vector<std::string> log;
    explicit SetEvents(Set& set) {
        set.onAdd.Subscribe([this](const kestrun::ListHashSetAddArgs<std::string>& a) { log.push_back("add " + a.Added); });
        set.onRemove.Subscribe(
            [this](const kestrun::ListHashSetRemoveArgs<std::string>& a) { log.push_back("remove " + a.Removed); });
        set.onChanged.Subscribe([this](const kestrun::ListHashSetChangeArgs<std::string>& a) {
            log.push_back("changed " + std::to_string(a.Sender->List.size()));
        });
    }
};

Set AllEvents() { return Set(true, true, true); }

TEST(ListHashSet, AddRaisesChangedBeforeAddAndIgnoresDuplicates) {
    Set set = AllEvents();
    SetEvents events(set);
    set.AddItem("a");
    EXPECT_FALSE(set.Add("a"));
    EXPECT_TRUE(set.Add("b"));
    EXPECT_EQ(set.List, (std::vector<std::string>{"a", "b"}));
    // Each size already counts the new element: the list grows, then changed fires, then add. The
    // refused second "a" leaves no entry.
    EXPECT_EQ(events.log, (std::vector<std::string>{"changed 1", "add a", "changed 2", "add b"}));
}

TEST(ListHashSet, EnableFlagsSilenceTheirEvents) {
    // Only the second flag is on. Add and Remove still alter the set, but just the remove event
    // gets through.
    Set set(false, true, false);
    SetEvents events(set);
    set.Add("a");
    set.Remove("a");
    EXPECT_EQ(events.log, (std::vector<std::string>{"remove a"}));
}

TEST(ListHashSet, RemoveOfAbsentIsSilentAndRemoveAtRaisesChangedThenRemove) {
    Set set = AllEvents();
    set.Add("a");
    set.Add("b");
    SetEvents events(set);
    EXPECT_FALSE(set.Remove("zz"));
    EXPECT_TRUE(events.log.empty());
    set.RemoveAt(0);
    EXPECT_FALSE(set.Contains("a"));
    EXPECT_EQ(events.log, (std::vector<std::string>{"changed 1", "remove a"}));
}

TEST(ListHashSet, ClearRaisesRemovesInListOrderWhileStillPresentThenChanged) {
    for (bool removeEvents : {true, false}) {
        Set set(true, removeEvents, true);
        set.Add("x");
        set.Add("y");
        SetEvents events(set);
        std::vector<int> sizes;
        // Samples the list during each remove event. Two samples of 2 mean that Clear announces
        // both elements before it drops either, so a handler can still look them up.
        set.onRemove.Subscribe([&](const kestrun::ListHashSetRemoveArgs<std::string>& a) {
            sizes.push_back(static_cast<int>(a.Sender->List.size()));
        });
        set.Clear();
        std::vector<std::string> expected = removeEvents
                                                ? std::vector<std::string>{"remove x", "remove y", "changed 0"}
                                                : std::vector<std::string>{"changed 0"};
        EXPECT_EQ(events.log, expected);
        if (removeEvents) {
            EXPECT_EQ(sizes, (std::vector<int>{2, 2}));
        }
    }
}

TEST(ListHashSet, IndexerSetAnnouncesTheSwapBeforeItHappens) {
    Set set = AllEvents();
    set.Add("a");
    set.Add("b");
    SetEvents events(set);
    std::string seenAtAdd;
    set.onAdd.Subscribe([&](const kestrun::ListHashSetAddArgs<std::string>& a) { seenAtAdd = a.Sender->List[0]; });
    // "b" already sits at index 1, so storing it at index 0 would create a repeat; the call
    // changes nothing and raises nothing.
    set.Set(0, "b");
    EXPECT_TRUE(events.log.empty());
    set.Set(0, "c");
    EXPECT_EQ(set.List, (std::vector<std::string>{"c", "b"}));
    // Slot 0 still reads "a" while add is announced, so a handler that needs the new value must
    // take it from the event or wait for changed, which comes last here, unlike in Add.
    EXPECT_EQ(seenAtAdd, "a");
    EXPECT_EQ(events.log, (std::vector<std::string>{"remove a", "add c", "changed 2"}));
    EXPECT_TRUE(set.Contains("c"));
    EXPECT_FALSE(set.Contains("a"));
}

TEST(ListHashSet, AuthoredRepeatsCountOnceInTheSet) {
    Set set;
    // Direct assignment bypasses the duplicate check. Count then reports 2 distinct elements while
    // the list has 3 slots, so valid indexes can run past Count() - 1.
    set.List = {"A", "B", "A"};
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.IndexOf("A"), 0);
    EXPECT_EQ(set[2], "A");
}

TEST(ListHashSet, InsertOfAPresentElementIsRefused) {
    Set set = AllEvents();
    set.Add("a");
    SetEvents events(set);
    set.Insert(0, "a");
    EXPECT_EQ(set.List, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(events.log.empty());
    set.Insert(0, "b");
    EXPECT_EQ(set.List, (std::vector<std::string>{"b", "a"}));
    // An accepted Insert raises changed but no add, although add events are enabled.
    EXPECT_EQ(events.log, (std::vector<std::string>{"changed 2"}));
}

TEST(ListHashSet, SetOperationsRebuildTheListInSetOrderSilently) {
    struct Case {
        const char* name;
        void (*apply)(Set&, const std::vector<std::string>&);
        std::vector<std::string> list;
    };
    const std::vector<std::string> other = {"d", "b", "e"};
    const Case cases[] = {
        {"union", [](Set& s, const std::vector<std::string>& o) { s.UnionWith(o); }, {"c", "a", "b", "d", "e"}},
        {"intersect", [](Set& s, const std::vector<std::string>& o) { s.IntersectWith(o); }, {"b"}},
        {"except", [](Set& s, const std::vector<std::string>& o) { s.ExceptWith(o); }, {"c", "a"}},
        {"symmetric", [](Set& s, const std::vector<std::string>& o) { s.SymmetricExceptWith(o); }, {"c", "a", "d", "e"}},
    };
    for (const Case& c : cases) {
        Set set = AllEvents();
        // Reduces to the distinct sequence c, a, b. Survivors keep that order and newcomers follow
        // in the order of other: for symmetric, the shared b drops out and d, e are appended,
        // giving c, a, d, e.
        set.List = {"c", "a", "b", "a"};
        SetEvents events(set);
        c.apply(set, other);
        EXPECT_EQ(set.List, c.list) << c.name;
        EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), c.list) << c.name;
        EXPECT_TRUE(events.log.empty()) << c.name;
    }
}

TEST(ListHashSet, SetTests) {
    Set set;
    set.List = {"a", "b"};
    const std::vector<std::string> ab = {"b", "a"}, abc = {"a", "b", "c"}, c = {"c"}, a = {"a"};
    EXPECT_TRUE(set.SetEquals(ab));
    EXPECT_TRUE(set.IsProperSubsetOf(abc));
    EXPECT_FALSE(set.IsProperSubsetOf(ab));
    EXPECT_TRUE(set.IsProperSupersetOf(a));
    EXPECT_TRUE(set.ContainsAll(a));
    EXPECT_TRUE(set.ContainsAny(abc));
    EXPECT_TRUE(set.ContainsNone(c));
}

TEST(ListSet, RemovingOneOfTwoCopiesLeavesTheListCopyButNotTheView) {
    ListSet<std::string> set;
    set.Add("A");
    set.Add("A");
    // Takes one copy out of the list and the element out of the view, so the two disagree until
    // Prepare rebuilds the view from the remaining "A".
    set.Remove("A");
    EXPECT_EQ(set.List(), (std::vector<std::string>{"A"}));
    EXPECT_FALSE(set.Contains("A"));
    set.Prepare();
    EXPECT_TRUE(set.Contains("A"));
}

TEST(ListSet, ViewIsBuiltFromTheAuthoredListOnFirstUse) {
    kestrun::StringListSet tags;
    tags.List() = {"enemy", "boss"};
    EXPECT_TRUE(tags.Contains("boss"));
    // The Contains call above has already built the view, so a direct edit of the list goes
    // unnoticed.
    tags.List().push_back("late");
    EXPECT_FALSE(tags.Contains("late"));
}

TEST(KeySetPair, GroupsAreFoundByTheirExactMembers) {
    KeyListPair<std::string, int> authoredAB;
    authoredAB.KeyList = {"A", "B", "A"};
    *authoredAB.ValueList = {1, 2};
    KeyListPair<std::string, int> authoredA;
    authoredA.KeyList = {"A", "C"};
    auto pairs = KKeySetPairUtility::ConvertToKeySetPairList(std::vector{authoredA, authoredAB});
    EXPECT_EQ(pairs[1].KeySet().size(), 2u);

    std::shared_ptr<std::vector<int>> values;
    EXPECT_TRUE(KKeySetPairUtility::TryGetKeyGroupValues(pairs, std::vector<std::string>{"B", "A"}, values));
    // Compares pointers: the caller receives the group's own vector, so writing through it would
    // alter the group.
    EXPECT_EQ(values, pairs[1].ValueList());
    EXPECT_EQ(*values, (std::vector<int>{1, 2}));
    // "A" belongs to both groups but equals neither {A, C} nor {A, B}; a partial match fails and
    // resets the output pointer to null.
    EXPECT_FALSE(KKeySetPairUtility::TryGetKeyGroupValues(pairs, std::vector<std::string>{"A"}, values));
    EXPECT_EQ(values, nullptr);
    EXPECT_TRUE(KKeySetPairUtility::ContainsKeySet(pairs, std::vector<std::string>{"C", "A", "C"}));
}

TEST(KeySetPair, ConvertsBackToAnAuthoredPair) {
    KeyListPair<std::string, int> authored;
    authored.KeyList = {"x", "y", "x"};
    *authored.ValueList = {3};
    KeySetPair<std::string, int> pair(authored, true);
    KeyListPair<std::string, int> back(pair);
    EXPECT_EQ(back.KeyList, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(*back.ValueList, (std::vector<int>{3}));
    EXPECT_NE(back.ValueList, pair.ValueList());
}

TEST(KeySetPair, CopiesTheAuthoredListOnlyWhenAsked) {
    KeyListPair<std::string, int> authored;
    *authored.ValueList = {1};
    KeySetPair<std::string, int> shared(authored, false);
    KeySetPair<std::string, int> copied(authored, true);
    EXPECT_EQ(shared.ValueList(), authored.ValueList);
    EXPECT_NE(copied.ValueList(), authored.ValueList);
    // Appends through the authored pointer: the pair built with false sees {1, 2}, the one built
    // with true keeps {1}.
    authored.ValueList->push_back(2);
    EXPECT_EQ(*shared.ValueList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(*copied.ValueList(), (std::vector<int>{1}));
}

} // namespace
