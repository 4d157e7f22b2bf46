/*
 * Pins down how KDictionaryExtension treats keys that are present, absent or repeated in an
 * engine::OrderedMap. Each test builds its own map and runs the helpers in sequence, so later
 * checks depend on the entries left by earlier calls. The values range from plain ints to lists,
 * sets and list-sets, because adding under an existing key means something different for each.
 * Pairs arrive as a record, as separate arguments or through a provider interface.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "framework/foundation/collections/k_dictionary_extension.h"
#include "framework/foundation/collections/list_hash_set.h"

namespace {

using kestrun::KDictionaryExtension;
using Lists = engine::OrderedMap<std::string, std::vector<int>>;
using Sets = engine::OrderedMap<std::string, engine::OrderedSet<int>>;

// A bare record with public members, in contrast to Provider, which hands out its pair through
// virtual calls.
struct Entry {
    std::string Key;
    int Value;
};

// Both getters return copies and change nothing, so one provider can be asked for its pair any
// number of times.
class Provider : public kestrun::IDictionaryPairProvider<std::string, int> {
public:
    Provider(std::string key, int value) : key_(std::move(key)), value_(value) {}
    std::string DictionaryKey() const override { return key_; }
    int DictionaryValue() const override { return value_; }

private:
    std::string key_;
    int value_;
};

TEST(KDictionaryTest, RecordsAddOnceAndDuplicatesRaise) {
    engine::OrderedMap<std::string, int> dict;
    KDictionaryExtension::Add(dict, Entry{"a", 1});
    EXPECT_THROW(KDictionaryExtension::Add(dict, Entry{"a", 2}), engine::DuplicateKeyError);
    // TryAdd reports the taken key as false where Add throws. Neither overwrites, so "a" still
    // holds 1 after the attempts with 2 and 3.
    EXPECT_FALSE(KDictionaryExtension::TryAdd(dict, Entry{"a", 3}));
    EXPECT_TRUE(KDictionaryExtension::TryAdd(dict, Entry{"b", 4}));
    EXPECT_EQ(*dict.Find("a"), 1);
    EXPECT_TRUE(KDictionaryExtension::NotContainsKey(dict, std::string("c")));
    EXPECT_FALSE(KDictionaryExtension::NotContainsKey(dict, std::string("b")));
}

TEST(KDictionaryTest, ListValuesGrowAndShrinkPerKey) {
    Lists dict;
    // The list under "k" goes from {7} to {7, 7}, back to {7}, and the key leaves together with
    // its last element.
    KDictionaryExtension::AddOrCreate(dict, std::string("k"), 7);
    KDictionaryExtension::AddOrCreate(dict, std::string("k"), 7);
    EXPECT_EQ(*dict.Find("k"), (std::vector<int>{7, 7}));
    KDictionaryExtension::DecreaseOrRemove(dict, std::string("k"), 7);
    ASSERT_TRUE(dict.Contains("k"));
    EXPECT_EQ(*dict.Find("k"), (std::vector<int>{7}));
    KDictionaryExtension::DecreaseOrRemove(dict, std::string("k"), 7);
    EXPECT_FALSE(dict.Contains("k"));
    // Decreasing an unknown key neither throws nor creates an empty entry for it.
    KDictionaryExtension::DecreaseOrRemove(dict, std::string("absent"), 7);
    EXPECT_TRUE(dict.empty());
}

TEST(KDictionaryTest, SetValuesCollapseDuplicates) {
    Sets dict;
    KDictionaryExtension::AddOrCreate(dict, std::string("k"), 7);
    KDictionaryExtension::AddOrCreate(dict, std::string("k"), 7);
    EXPECT_EQ(dict.Find("k")->size(), 1u);
    // 8 is not in the set, so nothing is taken out and the key stays. Since the two adds of 7 left
    // one element, a single decrease is then enough to drop the key.
    KDictionaryExtension::DecreaseOrRemove(dict, std::string("k"), 8);
    EXPECT_TRUE(dict.Contains("k"));
    KDictionaryExtension::DecreaseOrRemove(dict, std::string("k"), 7);
    EXPECT_FALSE(dict.Contains("k"));
}

TEST(KDictionaryTest, ListSetValuesAreAddedThroughTheListSet) {
    engine::OrderedMap<std::string, kestrun::ListHashSet<int>> dict;
    KDictionaryExtension::AddOrCreate(dict, std::string("k"), 7);
    KDictionaryExtension::AddOrCreate(dict, std::string("k"), 3);
    KDictionaryExtension::AddOrCreate(dict, std::string("k"), 7);
    ASSERT_TRUE(dict.Contains("k"));
    EXPECT_EQ(dict.Find("k")->List, (std::vector<int>{7, 3})) << "a present value is not added twice";


    // An existing list-set is never replaced: its own add event tells.
    dict.Insert("loud", kestrun::ListHashSet<int>(true, false, false));
    std::vector<int> heard;
    // The handler is attached to the instance stored in the map, so a replacement list-set would
    // leave it silent. Two adds of 9 give one event, because the second finds the value present.
    dict.Find("loud")->onAdd.Subscribe([&](kestrun::ListHashSetAddArgs<int> args) { heard.push_back(args.Added); });
    KDictionaryExtension::AddOrCreate(dict, std::string("loud"), 9);
    KDictionaryExtension::AddOrCreate(dict, std::string("loud"), 9);
    EXPECT_EQ(heard, (std::vector<int>{9}));
}

TEST(KDictionaryTest, ValueWalksSeeEveryEntryBeforeRemoving) {
    engine::OrderedMap<std::string, int> dict{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    std::vector<std::string> visited;
    KDictionaryExtension::DoIfValue<std::string, int>(
        dict, [](int v) { return v % 2 == 0; }, [&](const std::string& k, const int&) { visited.push_back(k); });
    EXPECT_EQ(visited, (std::vector<std::string>{"b", "d"}));

    size_t sizeWhenAsked = 0;
    // Each call overwrites sizeWhenAsked, so it ends with the size seen at the last question.
    // Removing during the walk would already have dropped "b" and "c" by the time "d" was asked
    // about, giving 2 instead of 4.
    KDictionaryExtension::RemoveWithValues(dict, [&](int v) {
        sizeWhenAsked = dict.size();
        return v > 1;
    });
    EXPECT_EQ(sizeWhenAsked, 4u);
    ASSERT_EQ(dict.size(), 1u);
    EXPECT_TRUE(dict.Contains("a"));
}

TEST(KDictionaryTest, PairProvidersFirstOneOfAKeyWins) {
    std::vector<std::unique_ptr<Provider>> providers;
    providers.push_back(std::make_unique<Provider>("x", 1));
    providers.push_back(std::make_unique<Provider>("y", 2));
    providers.push_back(std::make_unique<Provider>("x", 3));
    engine::OrderedMap<std::string, int> dict;
    // The second "x" is skipped without an error, which leaves "x" at 1 and "y" at 2.
    KDictionaryExtension::InsertListToDictionary(dict, providers);
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_EQ(*dict.Find("x"), 1);

    Provider z("z", 9);
    // The same provider serves all four calls: the add works once, then the removal works once.
    EXPECT_TRUE(KDictionaryExtension::TryAddPair(dict, z));
    EXPECT_FALSE(KDictionaryExtension::TryAddPair(dict, z));
    EXPECT_TRUE(KDictionaryExtension::TryRemovePair(dict, z));
    EXPECT_FALSE(KDictionaryExtension::TryRemovePair(dict, z));
}

} // namespace
