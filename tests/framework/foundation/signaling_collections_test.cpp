/*
 * Pins down which events SignalingList, SignalingDictionary and CallbackedList raise, in what
 * order, and what a handler sees while they run. Recorders turn events into text lines, and the
 * tests compare those logs and the live contents with exact values. The two signaling containers
 * keep authored data apart from live data. The authored part is loaded by an explicit call or, in
 * the dictionary, by certain operations as well, so the order of calls decides what a lookup
 * finds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/errors.h"
#include "framework/foundation/collections/callbacked_list.h"
#include "framework/foundation/collections/signaling_dictionary.h"
#include "framework/foundation/collections/signaling_list.h"

using kestrun::CallbackedList;
using kestrun::SignalingDictionary;
using kestrun::SignalingList;

namespace {

using List = SignalingList<int>;

// Records every event of a list as one text line, in order.
struct ListEvents {
    std::vector<std::string> log;
    explicit ListEvents(List& list) {
        list.onAdd.Subscribe([this](List*, int item) { log.push_back("add " + std::to_string(item)); });
        list.onRemove.Subscribe([this](List*, int item) { log.push_back("remove " + std::to_string(item)); });
        list.onChange.Subscribe([this](List* l) { log.push_back("change " + std::to_string(l->Count())); });
        list.onSetIndex.Subscribe([this](List*, int index, int old, int now) {
            log.push_back("set " + std::to_string(index) + " " + std::to_string(old) + ">" + std::to_string(now));
        });
    }
};

std::vector<int> Items(const List& list) { return {list.begin(), list.end()}; }

TEST(SignalingList, AddRaisesAddThenChangeAfterTheChange) {
    List list;
    ListEvents events(list);
    // Starts at -1 so that a handler that did not run can't pass for one that saw an empty list.
    int countSeenByAdd = -1;
    list.onAdd.Subscribe([&](List* l, int) { countSeenByAdd = l->Count(); });
    list.Add(4);
    EXPECT_EQ(events.log, (std::vector<std::string>{"add 4", "change 1"}));
    EXPECT_EQ(countSeenByAdd, 1);
}

TEST(SignalingList, DuplicatesFollowTheUniquenessRule) {
    struct Case {
        bool unique;
        std::vector<int> items;
        std::vector<std::string> log;
    };
    for (const Case& c : {Case{true, {7}, {}}, Case{false, {7, 7}, {"add 7", "change 2"}}}) {
        List list(c.unique);
        list.Add(7);
        ListEvents events(list);
        list.Add(7);
        EXPECT_EQ(Items(list), c.items) << "unique " << c.unique;
        EXPECT_EQ(events.log, c.log) << "unique " << c.unique;
    }
}

TEST(SignalingList, RemovingAnAbsentItemIsSilentInBothKinds) {
    for (bool unique : {true, false}) {
        List list(unique);
        list.Add(1);
        ListEvents events(list);
        EXPECT_FALSE(list.Remove(9));
        EXPECT_TRUE(events.log.empty());
    }
}

TEST(SignalingList, NonUniqueSetIsInexactButContainsSearchesTheList) {
    List list(false);
    list.Add(3);
    list.Add(5);
    list.Add(3);
    ListEvents events(list);
    EXPECT_TRUE(list.Remove(3));
    EXPECT_EQ(Items(list), (std::vector<int>{5, 3}));
    // The set held one entry for both copies of 3, and removing the first copy erased it. Contains
    // and the second Remove must therefore consult the list, which still holds a 3.
    EXPECT_FALSE(list.Set().Contains(3));
    EXPECT_TRUE(list.Contains(3));
    EXPECT_TRUE(list.Remove(3));
    EXPECT_EQ(Items(list), (std::vector<int>{5}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"remove 3", "change 2", "remove 3", "change 1"}));
}

TEST(SignalingList, UniqueIndexSetRefusesAnyPresentValue) {
    List list(true);
    list.Add(1);
    list.Add(2);
    ListEvents events(list);
    list.Set(0, 2);
    list.Set(0, 1); // the same value at that index
    EXPECT_TRUE(events.log.empty());
    list.Set(0, 8);
    EXPECT_EQ(Items(list), (std::vector<int>{8, 2}));
    // Replacement is reported as set plus change, without add or remove, so a listener that tracks
    // membership needs onSetIndex too.
    EXPECT_EQ(events.log, (std::vector<std::string>{"set 0 1>8", "change 2"}));
    EXPECT_TRUE(list.Contains(8));
    EXPECT_FALSE(list.Contains(1));
}

TEST(SignalingList, ClearRaisesOneChangeAndNoRemove) {
    // Clearing an empty list raises change as well. With 3 items the log is the same single line,
    // so listeners get no per-item removal notice.
    for (int count : {0, 3}) {
        List list;
        for (int i = 0; i < count; ++i) list.Add(i);
        ListEvents events(list);
        list.Clear();
        EXPECT_EQ(events.log, (std::vector<std::string>{"change 0"}));
    }
}

TEST(SignalingList, RemoveAtAndInsertKeepSetAndEvents) {
    List list(true);
    list.Add(1);
    list.Add(2);
    ListEvents events(list);
    // {1, 2} becomes {1, 9, 2}, and RemoveAt(0) then leaves {9, 2}.
    list.Insert(1, 9);
    list.RemoveAt(0);
    EXPECT_EQ(Items(list), (std::vector<int>{9, 2}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"add 9", "change 3", "remove 1", "change 2"}));
    EXPECT_FALSE(list.Contains(1));
    EXPECT_THROW(list.RemoveAt(5), engine::IndexOutOfRangeError);
    EXPECT_THROW(list.Insert(-1, 4), engine::IndexOutOfRangeError);
}

TEST(SignalingList, InitializeCopiesAuthoredItemsOnceAfterLiveOnes) {
    List list(true);
    // Authored items stay out of the live list until InitializeIfNot. They go in after the live 1,
    // the second 4 is refused as a duplicate, and the load raises no events.
    list.ConcreteList() = {4, 5, 4};
    list.Add(1);
    ListEvents events(list);
    list.InitializeIfNot();
    list.InitializeIfNot();
    EXPECT_EQ(Items(list), (std::vector<int>{1, 4, 5}));
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(list.ConcreteList(), (std::vector<int>{4, 5, 4}));
}

TEST(SignalingList, HandlerMayMutateTheSameListNestedOperationCompletes) {
    List list;
    std::vector<std::string> log;
    list.onAdd.Subscribe([&](List* l, int item) {
        log.push_back("add " + std::to_string(item));
        // The nested Add runs to its end, including its change event, before the outer Add raises
        // its own. Both change entries therefore read 2 and no entry reads 1. The test on item
        // keeps the nesting one level deep.
        if (item == 1) l->Add(2);
    });
    list.onChange.Subscribe([&](List* l) { log.push_back("change " + std::to_string(l->Count())); });
    list.Add(1);
    EXPECT_EQ(log, (std::vector<std::string>{"add 1", "add 2", "change 2", "change 2"}));
}

TEST(SignalingList, CopyCarriesOnlyTheAuthoredPart) {
    List list(true);
    list.ConcreteList() = {1};
    list.InitializeIfNot();
    int hits = 0;
    list.onChange.Subscribe([&](List*) { ++hits; });
    // The copy takes the uniqueness rule but not the live items, the initialised state or the
    // handlers: hits stays 0 when the copy gains an item.
    List copy = list;
    EXPECT_TRUE(copy.IsUnique());
    EXPECT_FALSE(copy.IsInitialized());
    EXPECT_EQ(copy.Count(), 0);
    copy.Add(3);
    EXPECT_EQ(hits, 0);
}

struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};

TEST(SignalingList, ConcreteItemsAreSeenAsTheAbstractType) {
    // Declared before the list, which stores its raw address, so the object outlives the
    // container.
    Derived a;
    SignalingList<Base*, Derived*> list;
    list.ConcreteList() = {&a};
    list.InitializeIfNot();
    EXPECT_TRUE(list.Contains(&a));
}

using Dict = SignalingDictionary<std::string, int>;

struct DictEvents {
    std::vector<std::string> log;
    explicit DictEvents(Dict& dict) {
        dict.onAdd.Subscribe([this](Dict*, std::string key, int v) { log.push_back("add " + key + "=" + std::to_string(v)); });
        dict.onRemove.Subscribe([this](Dict*, std::string key, int v) { log.push_back("remove " + key + "=" + std::to_string(v)); });
        dict.onChange.Subscribe([this](Dict* d) { log.push_back("change " + std::to_string(d->Count())); });
    }
};

Dict Authored() {
    Dict dict;
    dict.Setups() = {{"a", 1}, {"b", 2}};
    return dict;
}

TEST(SignalingDictionary, OnlyFourOperationsInitialise) {
    Dict dict = Authored();
    EXPECT_FALSE(dict.ContainsKey("a"));
    EXPECT_EQ(dict.Count(), 0);
    int value = 0;
    EXPECT_FALSE(dict.TryGetValue("a", value));
    // The pair form goes into the live entries without loading the setups, and Clear takes "z" out
    // again, so the final keys are just "a" and "b".
    dict.Add(std::pair<std::string, int>{"z", 0});
    dict.Clear();
    EXPECT_FALSE(dict.IsInitialized());
    EXPECT_EQ(dict.Get("b"), 2);
    EXPECT_TRUE(dict.IsInitialized());
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"a", "b"}));
}

TEST(SignalingDictionary, EachInitialisingOperationLoadsTheSetups) {
    std::vector<std::function<void(Dict&)>> operations = {
        [](Dict& d) { d.Add("c", 3); },
        [](Dict& d) { d.Remove("x"); },
        [](Dict& d) { d.Set("c", 3); },
        [](Dict& d) { (void)d.Get("a"); },
        [](Dict& d) { d.InitializeIfNot(); },
    };
    for (size_t i = 0; i < operations.size(); ++i) {
        Dict dict = Authored();
        DictEvents events(dict);
        operations[i](dict);
        // ContainsKey doesn't load anything itself, so a hit proves that the operation did.
        EXPECT_TRUE(dict.ContainsKey("a")) << i;
        EXPECT_TRUE(dict.ContainsKey("b")) << i;
    }
}

TEST(SignalingDictionary, IndexerSetAnnouncesOnlyNewKeys) {
    Dict dict;
    DictEvents events(dict);
    dict.Set("k", 1);
    // Overwriting replaces the value without any event, so a listener that caches values would
    // keep 1.
    dict.Set("k", 2);
    EXPECT_EQ(dict.Get("k"), 2);
    EXPECT_EQ(events.log, (std::vector<std::string>{"add k=1", "change 1"}));
}

TEST(SignalingDictionary, RemoveReportsTheStoredValueAndMissingKeysAreSilent) {
    Dict dict;
    dict.Add("k", 5);
    DictEvents events(dict);
    EXPECT_FALSE(dict.Remove("nope"));
    EXPECT_TRUE(events.log.empty());
    EXPECT_TRUE(dict.Remove("k"));
    EXPECT_EQ(events.log, (std::vector<std::string>{"remove k=5", "change 0"}));
}

TEST(SignalingDictionary, CallerFaultsRaiseTheDictionaryErrors) {
    Dict dict;
    dict.Add("k", 1);
    DictEvents events(dict);
    // Add rejects a present key and raises no event, where Set would overwrite the value.
    EXPECT_THROW(dict.Add("k", 2), engine::DuplicateKeyError);
    EXPECT_THROW((void)dict.Get("missing"), engine::KeyNotFoundError);
    EXPECT_TRUE(events.log.empty());
}

TEST(SignalingDictionary, PairFormsIgnoreTheValueAndRaiseNothing) {
    Dict dict;
    dict.Add("k", 1);
    DictEvents events(dict);
    EXPECT_TRUE(dict.Contains({"k", 99}));
    // Removes "k" although 99 differs from the stored 1. Naming the pair type picks the overload;
    // a bare {"k", 99} could also build a std::string from a pointer and a length.
    EXPECT_TRUE(dict.Remove(std::pair<std::string, int>{"k", 99}));
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_TRUE(events.log.empty());
}

TEST(SignalingDictionary, RepeatedSetupKeyKeepsTheFirst) {
    Dict dict;
    // The first value wins, so "a" stays 1. The repeat raises no DuplicateKeyError and doesn't
    // stop "b" from loading.
    dict.Setups() = {{"a", 1}, {"a", 2}, {"b", 3}};
    dict.InitializeIfNot();
    EXPECT_EQ(dict.Get("a"), 1);
    EXPECT_EQ(dict.Get("b"), 3);
}

TEST(CallbackedList, CallbacksFollowTheOperations) {
    CallbackedList<int> list;
    std::vector<std::string> log;
    list.onGroupElementAdded.Subscribe([&](int v) { log.push_back("+" + std::to_string(v)); });
    list.onGroupElementRemoved.Subscribe([&](int v) { log.push_back("-" + std::to_string(v)); });
    list.onGroupCleared.Subscribe([&] { log.push_back("clear"); });
    list.Clear();
    list.Add(1);
    list.Insert(0, 2);
    // The list is {2, 1} here and becomes {2, 5} without a callback. The later -5 thus has no
    // matching +5, so counting added against removed elements doesn't work once Set is used.
    list.Set(1, 5);
    EXPECT_FALSE(list.Remove(9));
    list.RemoveAt(0);
    EXPECT_TRUE(list.Remove(5));
    EXPECT_EQ(log, (std::vector<std::string>{"clear", "+1", "+2", "-2", "-5"}));
}

} // namespace
