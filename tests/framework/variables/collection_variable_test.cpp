// List, set and dictionary variables, their keys, and CVKList.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/sprite.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::DataAsset;
using engine::Ref;
using engine::SceneObject;

TEST(ListVariableTest, ListOperationsChangeTheListButRaiseNoValueEvents) {
    // The key hands out a general variable, so the cast both checks which class was made and gives
    // access to the list operations.
    auto variable = std::dynamic_pointer_cast<ListCustomVariable<int>>(
        DataAsset::Create<ListCustomVariableKey<int>>()->CreateVariable());
    ASSERT_NE(variable, nullptr);
    // A variable made through its key starts with an empty list, not with none, so elements can be
    // added at once.
    ASSERT_NE(variable->Value(), nullptr);
    EXPECT_TRUE(variable->Value()->empty());
    int events = 0;
    variable->onVariableValueChanged() += Action<ListOf<int>>([&events](ListOf<int>) { ++events; });
    variable->SetIsLocked(true); // list operations do not look at the lock
    variable->Add(3);
    variable->Add(3);
    // Removes a single occurrence: [3, 3] becomes [3]. The range then gives [3, 4, 5], and
    // removing {5, 9} leaves [3, 4], the absent 9 being ignored.
    variable->Remove(3);
    variable->AddRange({4, 5});
    variable->RemoveRange({5, 9});
    EXPECT_EQ(*variable->Value(), (std::vector<int>{3, 4}));
    EXPECT_EQ(events, 0);
}

// A change is judged by which list object is held, not by its contents. The list is shared with
// the caller, who can alter it without the variable noticing.
TEST(ListVariableTest, WritingAnotherListIsTheOnlyChange) {
    SceneObjectConcreteListVariable variable;
    auto list = std::make_shared<std::vector<SceneObjectRef>>();
    int events = 0;
    variable.onVariableValueChanged() += Action<ListOf<SceneObjectRef>>([&events](ListOf<SceneObjectRef>) { ++events; });
    variable.SetValue(list);
    list->push_back(SceneObject::Create("a"));
    // The same list with one more element is still the same object, so no event comes.
    variable.SetValue(list);
    EXPECT_EQ(events, 1);
    // A copy has equal contents but is another object, so it counts as a change and raises the
    // second event.
    variable.SetValue(std::make_shared<std::vector<SceneObjectRef>>(*list));
    EXPECT_EQ(events, 2);
}

TEST(ListVariableTest, ListSetsSkipDuplicatesAndSignalingListsRaisePerElement) {
    auto set = std::dynamic_pointer_cast<ListHashSetCustomVariable<int>>(
        DataAsset::Create<ListHashSetCustomVariableKey<int>>()->CreateVariable());
    ASSERT_NE(set, nullptr);
    set->Add(3);
    set->Add(3);
    EXPECT_EQ(set->Value()->Count(), 1);
    set->Remove(3);
    // The repeated 1 within the range is skipped as well, and the elements keep the order in which
    // they first came.
    set->AddRange({1, 2, 1});
    EXPECT_EQ(set->Value()->List, (std::vector<int>{1, 2}));

    auto signaling = std::dynamic_pointer_cast<SignalingListCustomVariable<int, int>>(
        DataAsset::Create<SignalingListCustomVariableKey<int, int>>()->CreateVariable());
    ASSERT_NE(signaling, nullptr);
    int adds = 0;
    // The subscription is made on the list itself, not on the variable. It therefore belongs to
    // this list object and would not follow if another list were written.
    signaling->Value()->onAdd += Action<SignalingList<int>*, int>([&adds](SignalingList<int>*, int) { ++adds; });
    // A range is added element by element, so listeners hear three separate adds and no summary.
    signaling->AddRange({7, 8, 9});
    EXPECT_EQ(adds, 3);
}

TEST(ListVariableTest, BoxedElementsAreConvertedByTheUnboxingRules) {
    ListCustomVariable<int> numbers;
    // A variable built directly, without its key, holds no list yet and would ignore the adds.
    numbers.SetValue(std::make_shared<std::vector<int>>());
    numbers.AddBoxed(Boxed::Of(3));
    // An int has no null, so a null box is an error, and a box of another type is a different
    // error. Both are thrown before the list is touched, which leaves just the 3.
    EXPECT_THROW(numbers.AddBoxed(Boxed::Null(engine::TypeOf<int>())), engine::NullReferenceError);
    EXPECT_THROW(numbers.AddBoxed(Boxed::Of(std::string("x"))), engine::InvalidCastError);
    EXPECT_EQ(*numbers.Value(), (std::vector<int>{3}));

    SceneObjectConcreteListVariable objects;
    objects.SetValue(std::make_shared<std::vector<SceneObjectRef>>());
    // For object references null is a legal element: it is appended as an empty entry and not
    // skipped.
    objects.AddBoxed(Boxed::Null(engine::TypeOf<SceneObject>()));
    ASSERT_EQ(objects.Value()->size(), 1u);
    EXPECT_EQ(objects.Value()->front(), nullptr);
}

// A range operation is not undone on failure. Here a is removed, the sprite fails the conversion,
// and b is never reached, so the list is left as [b]. A caller that catches the error must expect
// a half-finished range.
TEST(ListVariableTest, ARangeStopsAtTheFirstBadElementKeepingThoseBefore) {
    SceneObjectConcreteListVariable objects;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    objects.SetValue(std::make_shared<std::vector<SceneObjectRef>>(std::vector<SceneObjectRef>{a, b}));
    auto* sprite = engine::Object::New<engine::Sprite>();
    EXPECT_THROW(objects.RemoveRangeBoxed({Boxed::Of(a), Boxed::Of(sprite), Boxed::Of(b)}), engine::InvalidCastError);
    EXPECT_EQ(*objects.Value(), (std::vector<SceneObjectRef>{b}));
}

// An add does not create the missing list. The elements are dropped without an error and the value
// stays null.
TEST(ListVariableTest, ANullCollectionIgnoresListOperations) {
    ListCustomVariable<int> variable;
    variable.Add(1);
    variable.AddRange({1});
    EXPECT_EQ(variable.Value(), nullptr);
}

TEST(ListVariableTest, KnowsWhetherItsElementsAreEngineObjects) {
    ListCustomVariable<int> numbers;
    SceneObjectConcreteListVariable objects;
    EXPECT_FALSE(numbers.IsEngineObject());
    EXPECT_TRUE(objects.IsEngineObject());
    // Asked twice on the same variable, so that a repeated question must give the same answer as
    // the first.
    EXPECT_TRUE(objects.IsEngineObject());
}

TEST(ListVariableTest, ConvertToTypedListNullsOtherObjects) {
    SceneObjectListVariable variable;
    SceneObject* a = SceneObject::Create("a");
    auto* sprite = engine::Object::New<engine::Sprite>();
    auto typed = variable.ConvertToTypedList({a, sprite});
    // The sprite is no scene object and becomes null instead of being left out, so positions in
    // the result still match the input.
    EXPECT_EQ(typed, (std::vector<SceneObjectRef>{a, nullptr}));
    // No value was written to this variable, and the typed view of a missing list is null too.
    EXPECT_EQ(variable.GetTypedObjectIList(), nullptr);
}

// --- keys

template <class V, class K>
bool Creates() {
    // The shared pointer is kept in a local so that the variable stays alive while it is examined.
    // The cast also accepts classes derived from V, so a true result means V or something more
    // special.
    auto variable = DataAsset::Create<K>()->CreateVariable();
    return dynamic_cast<V*>(variable.get()) != nullptr;
}

TEST(CollectionKeyTest, SceneObjectElementsChooseTheSceneObjectClasses) {
    EXPECT_TRUE((Creates<SceneObjectConcreteListVariable, ListSceneObjectCVK>()));
    // The choice hangs on the element type, not on the named key class: the generic key with scene
    // object elements gives the same variable class. The extra parentheses in these checks keep
    // the commas of the template arguments from splitting the macro's.
    EXPECT_TRUE((Creates<SceneObjectConcreteListVariable, ListCustomVariableKey<SceneObjectRef>>()));
    EXPECT_TRUE((Creates<SceneObjectListVariable, IListSceneObjectCVK>()));
    EXPECT_TRUE((Creates<SceneObjectSignalingListVariable, SignalingListSceneObjectCVK>()));
    // Other element types get the plain generic classes.
    EXPECT_TRUE((Creates<ListCustomVariable<Ref<engine::Transform>>, ListTransformCVK>()));
    // Sprites are engine objects too, yet their list does not get the object list class.
    EXPECT_FALSE((Creates<ObjectListVariable<Ref<engine::Sprite>>, ListSpriteCVK>()));
    EXPECT_TRUE((Creates<IListCustomVariable<Ref<engine::Transform>>, IListCustomVariableKey<Ref<engine::Transform>>>()));
    EXPECT_TRUE((Creates<SignalingListCustomVariable<GenericKeyRef, GenericKeyRef>, SignalingListGenericKeyCVK>()));
    EXPECT_TRUE((Creates<ListHashSetCustomVariable<std::string>, ListHashSetstringCVK>()));
}

// Differs from the list keys, which supply an empty collection. Users of a dictionary variable
// have to write a dictionary before they can fill it.
TEST(CollectionKeyTest, ADictionaryVariableStartsWithoutADictionary) {
    auto* key = DataAsset::Create<GenericKeySceneObjectDictionaryCVK>();
    auto variable = key->CreateVariable();
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value(), nullptr);
    // Type descriptors are compared by address, which relies on there being one descriptor object
    // per type.
    EXPECT_EQ(&key->KeyAbsType(), &engine::TypeOf<GenericKeyRef>());
    EXPECT_EQ(&key->ValueConType(), &engine::TypeOf<SceneObjectRef>());
}

TEST(CollectionKeyTest, TypedBoxedListsFromAuthoredObjects) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    auto* objects = DataAsset::Create<ListSceneObjectCVK>();
    // Each box is unboxed to the element type in order. The null box keeps its place as a null
    // element, so the list has three entries.
    Boxed list = objects->GetTypedBoxedListFromObjectList(
        {Boxed::Of(a), Boxed::Null(engine::TypeOf<SceneObject>()), Boxed::Of(b)});
    EXPECT_EQ(*list.Unbox<ListOf<SceneObjectRef>>(), (std::vector<SceneObjectRef>{a, nullptr, b}));
    EXPECT_EQ(&objects->ElementType(), &engine::TypeOf<SceneObjectRef>());

    auto* numbers = DataAsset::Create<ListCustomVariableKey<int>>();
    // The same null box that is fine for objects is an error for int elements, and no list is
    // returned at all.
    EXPECT_THROW(numbers->GetTypedBoxedListFromObjectList({Boxed::Of(1), Boxed::Null(engine::TypeOf<int>())}),
                 engine::NullReferenceError);
    // The set key also answers an array list.
    Boxed strings = DataAsset::Create<ListHashSetstringCVK>()->GetTypedBoxedListFromObjectList(
        {Boxed::Of(std::string("x"))});
    EXPECT_EQ(*strings.Unbox<ListOf<std::string>>(), (std::vector<std::string>{"x"}));

    auto* sprite = engine::Object::New<engine::Sprite>();
    // This form takes plain objects instead of boxes. One of the wrong type turns into a null
    // entry, without an error, and the list keeps its length of two.
    Boxed typed = objects->GetTypedBoxedList({a, sprite});
    EXPECT_EQ(*typed.Unbox<ListOf<SceneObjectRef>>(), (std::vector<SceneObjectRef>{a, nullptr}));
}

TEST(CVKListTest, MakeUniqueKeepsFirstOccurrences) {
    auto* list = DataAsset::Create<CVKList>();
    // The pointers have the common base type, so keys of different classes can sit in one list and
    // be compared by identity.
    CustomVariableKey<>* a = DataAsset::Create<ListSceneObjectCVK>();
    CustomVariableKey<>* b = DataAsset::Create<ListTransformCVK>();
    CustomVariableKey<>* c = DataAsset::Create<ListSpriteCVK>();
    list->Keys() = {a, b, a, c, b};
    // Later repeats are dropped and the rest keeps its order: a, b, a, c, b becomes a, b, c.
    list->MakeUnique();
    EXPECT_EQ(list->Keys(), (std::vector<CVKList::KeyRef>{a, b, c}));
}

} // namespace
} // namespace kestrun
