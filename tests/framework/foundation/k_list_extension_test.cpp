/*
 * Checks the collection helpers of KListExtension and TempListExtension: building new arrays,
 * editing lists in place, walking them with callbacks, searching, casting and boxing. Callbacks
 * mostly record what they receive, so the tests can compare the order and number of calls as well
 * as the final contents. The random tests share the global engine::Random state and must seed it
 * before each sequence they compare. Scene objects and a small Shape hierarchy stand in where an
 * element's run-time type or lifetime matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/types/collection_ops.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/collections/k_list_extension.h"
#include "framework/foundation/collections/temp_list_extension.h"

namespace {

using kestrun::KListExtension;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

// One table row. The actual value is computed while the table is being built, so an exception from
// one helper ends the test before any row is compared.
struct ArrayCase {
    const char* what;
    Ints actual;
    Ints expected;
};

TEST(KListArraysTest, NewArraysFromOldOnes) {
    const Ints ab{1, 2};
    // Rows with repeated values show which occurrence goes: removing a single 1 from {1, 2, 1}
    // gives {1, 2}, not {2, 1}.
    const ArrayCase cases[] = {
        {"add one", KListExtension::ArrayAdd(ab, 3), {1, 2, 3}},
        {"add an array", KListExtension::ArrayAdd(ab, Ints{3, 4}), {1, 2, 3, 4}},
        {"add to nothing", KListExtension::ArrayAdd(Ints{}, Ints{5}), {5}},
        {"add a set", KListExtension::ArrayAddRange(ab, engine::OrderedSet<int>{9, 8}), {1, 2, 9, 8}},
        {"remove if", KListExtension::ArrayRemoveIf(Ints{1, 2, 2, 3}, [](int v) { return v == 2; }), {1, 3}},
        {"remove if none", KListExtension::ArrayRemoveIf(ab, [](int) { return false; }), {1, 2}},
        {"remove multiple", KListExtension::ArrayRemoveMultiple(Ints{1, 2, 1, 3}, 1), {2, 3}},
        {"remove single takes the last", KListExtension::ArrayRemoveSingle(Ints{1, 2, 1}, 1), {1, 2}},
        {"remove single of an absent item", KListExtension::ArrayRemoveSingle(Ints{1, 2}, 7), {1, 2}},
        {"remove at the front", KListExtension::ArrayRemoveAt(Ints{1, 2, 3}, 0), {2, 3}},
        {"remove at the back", KListExtension::ArrayRemoveAt(Ints{1, 2, 3}, 2), {1, 2}},
    };
    for (const ArrayCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(ab, (Ints{1, 2})) << "the argument is left alone";
}

TEST(KListArraysTest, PredicateIsAskedOncePerElementInOrder) {
    Ints asked;
    // A version that counted matches in one pass and copied in another would ask eight times here
    // instead of four.
    KListExtension::ArrayRemoveIf(Ints{4, 5, 5, 6}, [&](int v) {
        asked.push_back(v);
        return v == 5;
    });
    EXPECT_EQ(asked, (Ints{4, 5, 5, 6}));
}

TEST(KListArraysTest, ReadingPastTheEndsRaises) {
    Ints empty;
    // With one element only index 0 is valid, so 1 and -1 probe both sides of the range.
    EXPECT_THROW(KListExtension::ArrayRemoveAt(Ints{1}, 1), engine::IndexOutOfRangeError);
    EXPECT_THROW(KListExtension::ArrayRemoveAt(Ints{1}, -1), engine::IndexOutOfRangeError);
    EXPECT_THROW(KListExtension::GetLatest(empty), engine::IndexOutOfRangeError);
    EXPECT_THROW(KListExtension::SetLatest(empty, 1), engine::IndexOutOfRangeError);
    EXPECT_THROW(KListExtension::RemoveLatest(empty), engine::IndexOutOfRangeError);
    EXPECT_THROW(KListExtension::GetRandom(empty), engine::IndexOutOfRangeError);
    // A negative count given to Move is reported with a different error type from the index
    // failures above.
    EXPECT_THROW(KListExtension::Move(empty, -1), engine::ArgumentOutOfRangeError);
}

TEST(KListArraysTest, LatestReadsAndWritesTheLastElement) {
    Ints list{1, 2, 3};
    EXPECT_EQ(KListExtension::GetLatest(list), 3);
    // SetLatest returns the value it wrote, and overwrites the last slot without growing the list.
    EXPECT_EQ(KListExtension::SetLatest(list, 9), 9);
    EXPECT_EQ(list, (Ints{1, 2, 9}));
    EXPECT_EQ(KListExtension::Latest(list), 9);
    KListExtension::RemoveLatest(list);
    EXPECT_EQ(list, (Ints{1, 2}));
    EXPECT_EQ(KListExtension::LastIndex(list), 1);
    // The last index is the size minus one, so an empty list answers -1 instead of raising as
    // GetLatest does.
    EXPECT_EQ(KListExtension::LastIndex(Ints{}), -1);
}

TEST(KListRandomTest, PicksAndSwapsDrawInAFixedOrderAndCount) {
    // The first pass draws by hand what the helpers should draw: one pick, two index pairs, then
    // one more number as a marker for the generator's position.
    engine::Random::InitState(99);
    int pick = engine::Random::Range(0, 4);
    // Declarators in one declaration are initialised from left to right, so a is drawn before b.
    // Passing both draws as arguments of one call would leave their order open.
    int a = engine::Random::Range(0, 4), b = engine::Random::Range(0, 4);
    int c = engine::Random::Range(0, 4), d = engine::Random::Range(0, 4);
    uint32_t next = engine::Random::NextUInt();

    Ints expected{10, 20, 30, 40};
    // The swaps must run in this sequence, since the second works on the result of the first when
    // they share an index.
    std::swap(expected[a], expected[b]);
    std::swap(expected[c], expected[d]);

    // Seeding again with the same number replays the sequence for the helpers.
    engine::Random::InitState(99);
    Ints list{10, 20, 30, 40};
    // This must come before the shuffle: it uses up the first draw, and list[pick] has to be read
    // from the unshuffled list.
    EXPECT_EQ(KListExtension::GetRandom(list), list[pick]);
    KListExtension::RandomizeListOrder(list, 2);
    EXPECT_EQ(list, expected);
    // Getting the same marker proves that the helpers used exactly five draws, one for the pick
    // and two for each of the two iterations.
    EXPECT_EQ(engine::Random::NextUInt(), next);
}

TEST(KListRandomTest, NoIterationsDrawNothing) {
    engine::Random::InitState(5);
    uint32_t first = engine::Random::NextUInt();
    engine::Random::InitState(5);
    Ints list{1, 2, 3};
    KListExtension::RandomizeListOrder(list, 0);
    // A negative count behaves like zero: no swap and no draw, so the generator still yields its
    // first number afterwards.
    KListExtension::RandomizeListOrder(list, -3);
    EXPECT_EQ(list, (Ints{1, 2, 3}));
    EXPECT_EQ(engine::Random::NextUInt(), first);
}

TEST(KListInPlaceTest, MoveInsertsDefaultsInFront) {
    Texts list{"a", "b", "c"};
    KListExtension::Move(list, 0);
    EXPECT_EQ(list, (Texts{"a", "b", "c"}));
    // Two default-constructed strings go in at the front, and "a" shifts from index 0 to index 2.
    // No existing element is lost.
    KListExtension::Move(list, 2);
    EXPECT_EQ(list, (Texts{"", "", "a", "b", "c"}));
}

TEST(KListInPlaceTest, RemovalWalksStepBackSoNeighboursAreNotSkipped) {
    // The adjacent 2s matter: once index 1 is removed, the second 2 slides into index 1, and a
    // walk that moved straight on to index 2 would miss it.
    Ints list{1, 2, 2, 3};
    // Comparing addresses shows that the list itself is returned, not a copy, so calls can be
    // chained.
    EXPECT_EQ(&KListExtension::RemoveIf(list, [](int v) { return v == 2; }), &list);
    EXPECT_EQ(list, (Ints{1, 3}));

    Ints done;
    Ints more{2, 2, 5, 2};
    KListExtension::RemoveIfAndDo<int>(more, [](const int& v) { return v == 2; }, [&](int v) { done.push_back(v); });
    EXPECT_EQ(more, (Ints{5}));
    EXPECT_EQ(done, (Ints{2, 2, 2}));
    Ints silent{2, 3};
    // A null action only drops the notification; matching elements are still removed.
    KListExtension::RemoveIfAndDo<int>(silent, [](const int& v) { return v == 2; }, nullptr);
    EXPECT_EQ(silent, (Ints{3}));
}

TEST(KListInPlaceTest, DoAndRemoveEmptiesTheListInOrder) {
    // The values are unsorted, so the check on seen tells list order apart from sorted order.
    Ints list{3, 1, 2};
    Ints seen;
    KListExtension::DoAndRemove<int>(list, [&](int v) { seen.push_back(v); });
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(seen, (Ints{3, 1, 2}));
}

TEST(KListInPlaceTest, DoAndRemoveIfReadsTheElementAgainAfterDoing) {
    Ints list{1, 2, 3, 4};
    Ints done, removed;
    // For each element the action runs first, then the predicate and the removal callback look at
    // the slot again. At the third element the action is given 3 and writes 30 into the list, so
    // done records 3 while removed records 30. Testing the earlier copy would have kept the
    // element, as 3 fails the predicate.
    KListExtension::DoAndRemoveIf<int>(
        list,
        [&](int v) {
            done.push_back(v);
            if (v == 3) *std::find(list.begin(), list.end(), 3) = 30; // replaced while visited
        },
        [&](int v) { removed.push_back(v); }, [](const int& v) { return v % 2 == 0 || v == 30; });
    EXPECT_EQ(done, (Ints{1, 2, 3, 4}));
    EXPECT_EQ(removed, (Ints{2, 30, 4}));
    EXPECT_EQ(list, (Ints{1}));
}

TEST(KListInPlaceTest, IterateRemovalDoLetsTheActionRemove) {
    Ints list{1, 2, 2, 3};
    Ints seen;
    // Here the walk leaves removal to the action. Erasing from a vector invalidates iterators from
    // that position onward, so a walk cannot keep using one across this call.
    KListExtension::IterateRemovalDo<int>(list, [](const int& v) { return v == 2; }, [&](int v) {
        seen.push_back(v);
        list.erase(std::find(list.begin(), list.end(), v));
    });
    EXPECT_EQ(seen, (Ints{2, 2}));
    EXPECT_EQ(list, (Ints{1, 3}));
    // An action that removes nothing does not hang the walk.
    Ints stays{2, 2};
    int calls = 0;
    // Each of the two elements is offered once, even though the predicate still matches after the
    // action.
    KListExtension::IterateRemovalDo<int>(stays, [](const int&) { return true; }, [&](int) { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(KListLoopsTest, DoForHonoursAnIndexChangedByTheCallback) {
    Ints list{0, 1, 2, 3, 4, 5};
    Ints visited;
    // The index is passed by reference, so the callback's step adds to the loop's own: 0, 2, 4,
    // then 6 ends the walk.
    KListExtension::DoFor<int>(list, [&](int item, int& index) {
        visited.push_back(item);
        index += 1;
    });
    EXPECT_EQ(visited, (Ints{0, 2, 4}));
    Ints counted;
    KListExtension::DoFor(3, [&](int i) { counted.push_back(i); });
    EXPECT_EQ(counted, (Ints{0, 1, 2}));
}

TEST(KListLoopsTest, ForeachVariantsSkipEmptyActionsAndFilter) {
    Ints list{1, 2, 3};
    int sum = 0;
    EXPECT_EQ(&KListExtension::DoForeach<int>(list, [&](int v) { sum += v; }), &list);
    // An empty action is skipped, not called, so sum stays at 6.
    KListExtension::DoForeach<int>(list, nullptr);
    EXPECT_EQ(sum, 6);
    engine::OrderedSet<int> set{5, 6, 7};
    Ints seen;
    KListExtension::DoForeach(set, [&](int v) { seen.push_back(v); });
    // Negated values mark the filtered pass inside the shared record; 6 is rejected by the
    // condition and leaves no -6.
    KListExtension::DoForeachIf(set, [&](int v) { seen.push_back(-v); }, [](int v) { return v != 6; });
    EXPECT_EQ(seen, (Ints{5, 6, 7, -5, -7}));
}

TEST(KListLoopsTest, DependentLoopCyclesTheShorterList) {
    struct Call {
        int i, j;
    };
    // Parentheses matter in Ints(loopCount): they make that many zeros, while braces would make a
    // single element. Only the two indices are recorded, as the contents play no part.
    auto run = [](size_t loopCount, size_t dependCount) {
        std::vector<Call> calls;
        KListExtension::DoDependentLoopAction(Ints(loopCount), Ints(dependCount),
                                              [&](int, int, int i, int j, const Ints&, const Ints&) {
                                                  calls.push_back({i, j});
                                              });
        return calls;
    };
    // The second list sets the number of calls. With sizes 2 and 5, j runs from 0 to 4 while i
    // wraps round as 0, 1, 0, 1, 0.
    std::vector<Call> longer = run(2, 5);
    ASSERT_EQ(longer.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(longer[j].i, j % 2);
        EXPECT_EQ(longer[j].j, j);
    }
    // With sizes 5 and 3 there are three calls, so i never wraps and the last two elements of the
    // first list are not reached.
    std::vector<Call> shorter = run(5, 3);
    ASSERT_EQ(shorter.size(), 3u);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(shorter[j].i, j);
    EXPECT_TRUE(run(0, 0).empty());
    // An empty first list is an error only when the second has elements, because there is then
    // nothing to pair them with.
    EXPECT_THROW(run(0, 2), engine::IndexOutOfRangeError);
}

TEST(KListSetsTest, MembershipHelpers) {
    engine::OrderedSet<int> set{1, 2};
    EXPECT_TRUE(KListExtension::NotContains(set, 3));
    EXPECT_TRUE(KListExtension::TryAdd(set, 3));
    EXPECT_FALSE(KListExtension::TryAdd(set, 3));
    EXPECT_TRUE(KListExtension::TryRemove(set, 1));
    EXPECT_FALSE(KListExtension::TryRemove(set, 1));
    EXPECT_TRUE(KListExtension::ContainsAny(set, Ints{9, 2}));
    // With no candidates to look for, the answer is false.
    EXPECT_FALSE(KListExtension::ContainsAny(set, Ints{}));
    // The set started as {1, 2}, gained 3 and lost 1 above, so these copies depend on the earlier
    // calls.
    EXPECT_EQ(KListExtension::CreateList(set), (Ints{2, 3}));
    EXPECT_EQ(KListExtension::CreateArray(set), (Ints{2, 3}));
    EXPECT_EQ(KListExtension::CreateSet(Ints{4, 4, 1}), (engine::OrderedSet<int>{4, 1}));
}

TEST(KListSetsTest, SearchesStopAtTheFirstMatchAndAnswerMissesAsNothing) {
    Ints list{1, 4, 6, 7};
    int asked = 0;
    // The comma operator counts the call and then returns the condition. 1 fails and 4 matches, so
    // the search ends after two questions.
    EXPECT_TRUE(KListExtension::ConditionExists(list, [&](int v) { return ++asked, v % 2 == 0; }));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(KListExtension::ConditionExists(Ints{}, [](int) { return true; }));
    EXPECT_TRUE(KListExtension::ConditionNotExists(list, [](int v) { return v > 10; }));

    // Starting from 99 makes the miss below visible: a failed search resets the output to 0
    // instead of leaving the old value.
    int found = 99;
    EXPECT_TRUE(KListExtension::TryFindFirstWith(list, [](int v) { return v > 4; }, found));
    EXPECT_EQ(found, 6);
    EXPECT_FALSE(KListExtension::TryFindFirstWith(list, [](int v) { return v > 10; }, found));
    EXPECT_EQ(found, 0);

    EXPECT_EQ(KListExtension::FindAllWith(list, [](int v) { return v % 2 == 0; }), (Ints{4, 6}));
    // No match gives an empty optional, not an empty vector, so callers must test the result
    // before using it. An empty input gives the same answer.
    EXPECT_FALSE(KListExtension::FindAllWith(list, [](int v) { return v > 10; }).has_value());
    EXPECT_FALSE(KListExtension::FindAllWith(Ints{}, [](int) { return true; }).has_value());
    EXPECT_EQ(KListExtension::GetCollectionAs(list, [](int v) { return std::to_string(v); }),
              (Texts{"1", "4", "6", "7"}));
}

// The virtual destructor makes Shape polymorphic, so the real type behind a Shape pointer can be
// tested at run time.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(KListCastsTest, TypedViewsOfMixedCollections) {
    Circle circle;
    Square square;
    // One element for each case: the wanted type, a sibling type and null.
    std::vector<Shape*> mixed{&circle, &square, nullptr};
    // This cast keeps the length and puts null where the type is wrong, so positions still match
    // the source. The extra parentheses stop the macro from splitting its arguments at the comma
    // between the template parameters.
    EXPECT_EQ((KListExtension::CastToArray<Shape, Circle>(mixed)), (std::vector<Circle*>{&circle, nullptr, nullptr}));
    EXPECT_EQ((KListExtension::CastToCollection<Shape, Circle>(mixed)).size(), 3u);
    // ToListLower drops both the square and the null, while ToListUpper below raises on the
    // square.
    EXPECT_EQ((KListExtension::ToListLower<Shape, Circle>(mixed)), (std::vector<Circle*>{&circle}));
    EXPECT_THROW((KListExtension::ToListUpper<Shape, Circle>(mixed)), engine::InvalidCastError);
    std::vector<Shape*> circles{&circle, nullptr};
    // Null is not a wrong type for ToListUpper; it is carried over in its place.
    EXPECT_EQ((KListExtension::ToListUpper<Shape, Circle>(circles)), (std::vector<Circle*>{&circle, nullptr}));
}

TEST(KListCastsTest, DictionaryConversionKeepsKeyOrderAndRaisesOnAWrongType) {
    Circle circle;
    Square square;
    // Key 3 goes in before key 1, so finding 3 at entry 0 shows insertion order, not sorted order.
    // The conversion also widens the keys from int to long.
    engine::OrderedMap<int, Shape*> shapes{{3, &circle}, {1, nullptr}};
    auto circles = KListExtension::GetDictionaryAs<int, Shape*, long, Circle*>(shapes);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles.EntryAt(0).first, 3);
    EXPECT_EQ(circles.EntryAt(0).second, &circle);
    EXPECT_EQ(circles.EntryAt(1).second, nullptr);
    // A single value of the wrong type makes the whole conversion fail, whereas the null value
    // above passed through.
    shapes.Insert(2, &square);
    EXPECT_THROW((KListExtension::GetDictionaryAs<int, Shape*, int, Circle*>(shapes)), engine::InvalidCastError);
}

TEST(TempListExtensionTest, BuildsTheViewOnceAndKeepsASetOne) {
    Circle circle;
    Square square;
    std::vector<Shape*> authored{&square, &circle};
    std::optional<std::vector<Circle*>> view;
    // The view starts unset, so this call fills it from the source, with null in place of the
    // square.
    std::vector<Circle*>& built = kestrun::TempListExtension::GetOrAssignIfNullFrom(view, authored);
    EXPECT_EQ(built, (std::vector<Circle*>{nullptr, &circle}));
    authored.clear();
    // The returned reference points at the vector held inside view, so it must not be used after
    // view is reset or destroyed.
    EXPECT_EQ(&kestrun::TempListExtension::GetOrAssignIfNullFrom(view, authored), &*view);

    // An optional holding an empty vector counts as set. The circle offered as source is therefore
    // ignored and the result stays empty.
    std::optional<std::vector<Circle*>> empty = std::vector<Circle*>{};
    EXPECT_TRUE(kestrun::TempListExtension::GetOrAssignIfNullFrom(empty, std::vector<Shape*>{&circle}).empty());
}

TEST(KListComponentsTest, TryGetAndAddTakesOnlyALiveComponent) {
    engine::SceneObject* object = engine::SceneObject::Create("o");
    std::vector<engine::Transform*> found;
    // The component can be looked up from the object or from another of its components, and the
    // list does not filter repeats: the same transform is stored twice.
    EXPECT_TRUE(KListExtension::TryGetAndAdd(found, *object));
    EXPECT_TRUE(KListExtension::TryGetAndAdd(found, *object->transform()));
    EXPECT_EQ(found, (std::vector<engine::Transform*>{object->transform(), object->transform()}));
    std::vector<engine::RectTransform*> rects;
    // The object has no RectTransform, so the call answers false and adds no null to the list.
    EXPECT_FALSE(KListExtension::TryGetAndAdd(rects, *object));
    EXPECT_TRUE(rects.empty());
}

TEST(KListBoxingTest, EveryElementGetsItsOwnBoxInOrder) {
    std::vector<float> values{1.5f, 2.5f};
    std::vector<engine::Boxed> boxed = KListExtension::GetBoxedArray(values);
    ASSERT_EQ(boxed.size(), 2u);
    EXPECT_EQ(boxed[0].type()->name, "Single");
    EXPECT_EQ(boxed[1].Unbox<float>(), 2.5f);
    values[0] = 9.0f;
    EXPECT_EQ(boxed[0].Unbox<float>(), 1.5f) << "value elements are copied in";

    engine::OrderedSet<std::string> names;
    // Inserting "b" before "a" lets the check tell insertion order from alphabetical order.
    names.Insert("b");
    names.Insert("a");
    std::vector<engine::Boxed> fromSet = KListExtension::GetBoxedList(names);
    ASSERT_EQ(fromSet.size(), 2u);
    EXPECT_EQ(fromSet[0].Unbox<std::string>(), "b") << "the set's own order";
    EXPECT_TRUE(KListExtension::GetBoxedList(std::vector<int>{}).empty());
}

TEST(KListBoxingTest, UntypedCollectionsAndDestroyedObjects) {
    engine::Boxed list = engine::Boxed::Of(std::vector<int>{4, 5, 6});
    // The view hides the element type, so the helper has to box ints it knows only at run time;
    // unboxing 6 shows the type survived.
    engine::CollectionView view(list);
    std::vector<engine::Boxed> boxed = KListExtension::GetBoxedArray(view);
    ASSERT_EQ(boxed.size(), 3u);
    EXPECT_EQ(boxed[2].Unbox<int>(), 6);
    EXPECT_EQ(KListExtension::GetBoxedList(view).size(), 3u);

    engine::SceneObject* object = engine::SceneObject::Create("o");
    std::vector<engine::Boxed> objects = KListExtension::GetBoxedList(std::vector<engine::SceneObject*>{object});
    // The object must be boxed before it is destroyed. The box is not touched afterwards, yet it
    // reports null, so holders should check IsNull before each use.
    engine::Object::DestroyImmediate(object);
    EXPECT_TRUE(objects[0].IsNull()) << "engine objects are held weakly";
}

} // namespace
