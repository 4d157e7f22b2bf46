// Collection create fields and the serialized-reference field: which
// collection object the variable holds, de-duplication and repeats, and
// installs that always write.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/vector3.h"
#include "framework/fields/create_fields/collection_create_fields.h"
#include "framework/fields/create_fields/collection_create_ser_ref.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "tests/framework/blackboards/blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::Vector3;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;
using Options = VariableCreateOptions;

using PathField = VariableCreateFieldList<ListVector3CVK, Vector3>;
using ObjectsField = VariableCreateFieldIList<IListSceneObjectCVK, SceneObjectRef>;
using TagsField = VariableCreateFieldListHashSet<ListHashSetstringCVK, std::string, engine::Ref<GenericKey>,
                                                 GenericKeyToStringConverter>;
using SignalingField = VariableCreateFieldSignalingList<SignalingListSceneObjectCVK, SceneObjectRef, SceneObjectRef>;

// Checks which collection object a variable holds once a create field has built it or installed it
// on a blackboard. Most checks compare raw pointers, because equal contents could not tell a
// shared list from a copied one. MakeField prepares a field, MakeBoard gives it a target, and
// HeldBy reads the variable back in the field's own type. Two list forms run through the same
// typed tests, while the set, the signaling list, the install over a present key and the
// serialized reference have tests of their own.
template <class Field, class Key>
Field MakeField(const std::string& id, Options options = {}) {
    Field field;
    field.Key = MakeKey<Key>(id);
    field.CreateOptions = options;
    return field;
}

// The cast gives null when the variable does not hold the field's Held type, so callers assert on
// the result before they use it.
template <class Field>
std::shared_ptr<IVariable<typename Field::Held>> HeldBy(IVariableBlackboard& board, const Field& field) {
    return std::dynamic_pointer_cast<IVariable<typename Field::Held>>(board.GetBoxed(*field.Key));
}

// --- the list forms share the field's list

template <class Field>
class SharedListFormTest : public ::testing::Test {};

// Bundles what a typed test needs to know about one list form: the field type, the key type and a
// way to make an element.
template <class Field, class Key, class Element>
struct ListForm {
    using FieldType = Field;
    using KeyType = Key;
    // There is no general body, so a new form needs its own specialization before the tests that
    // call Item can link.
    static Element Item();
};
template <>
Vector3 ListForm<PathField, ListVector3CVK, Vector3>::Item() {
    return {1, 2, 3};
}
template <>
SceneObjectRef ListForm<ObjectsField, IListSceneObjectCVK, SceneObjectRef>::Item() {
    return engine::SceneObject::Create("Item");
}

} // namespace
} // namespace kestrun

// Short global names for the type parameters: the test names carry them.
struct FormPath : kestrun::ListForm<kestrun::PathField, kestrun::ListVector3CVK, kestrun::Vector3> {};
// Deriving is enough: the aliases and the specialized Item are inherited, so TypeParam::Item()
// reaches the right element type.
struct FormObjects : kestrun::ListForm<kestrun::ObjectsField, kestrun::IListSceneObjectCVK, kestrun::SceneObjectRef> {};

namespace kestrun {
namespace {

using ListForms = ::testing::Types<FormPath, FormObjects>;
// A form added to ListForms gets every typed test below, with no further code.
TYPED_TEST_SUITE(SharedListFormTest, ListForms);

TYPED_TEST(SharedListFormTest, TheFieldAndEveryVariableShareOneList) {
    auto field = MakeField<typename TypeParam::FieldType, typename TypeParam::KeyType>("items");
    auto* first = MakeBoard("First");
    auto* second = MakeBoard("Second");

    field.InstallVariableTo(*first);
    field.InstallVariableTo(*second);
    const auto inFirst = HeldBy(*first, field);
    const auto inSecond = HeldBy(*second, field);

    ASSERT_NE(inFirst, nullptr);
    ASSERT_NE(inSecond, nullptr);
    // The two blackboards get separate variables, yet both variables point at the field's own
    // list.
    EXPECT_NE(inFirst.get(), inSecond.get());
    EXPECT_EQ(inFirst->Value().get(), field.InitialValues.get());
    EXPECT_EQ(inSecond->Value().get(), field.InitialValues.get());
    // The item goes in through the first variable and shows up in the field's list. An edit at
    // runtime therefore reaches the field and every other variable installed from it.
    inFirst->Value()->push_back(TypeParam::Item());
    EXPECT_EQ(field.InitialValues->size(), 1u);
    EXPECT_FALSE(inFirst->ImportFromGlobalBlackboard());
}

TYPED_TEST(SharedListFormTest, GlobalOrRuntimeKeepsTheKeysOwnEmptyList) {
    for (Options options : {Options::Global, Options::Runtime}) {
        auto field = MakeField<typename TypeParam::FieldType, typename TypeParam::KeyType>("items", options);
        // The field's list gets an item before the variable is created, so an empty list in the
        // variable shows that the initial values were held back.
        field.InitialValues->push_back(TypeParam::Item());

        const auto variable = field.CreateVariable();
        ASSERT_NE(variable, nullptr);
        ASSERT_NE(variable->Value(), nullptr);
        EXPECT_NE(variable->Value().get(), field.InitialValues.get());
        EXPECT_TRUE(variable->Value()->empty());
        // The two options differ only here: Global marks the variable for import from the global
        // blackboard, Runtime does not.
        const bool global = options == Options::Global;
        EXPECT_EQ(variable->ImportFromGlobalBlackboard(), global);
        EXPECT_EQ(variable->IsImportable(), global);
    }
}

// --- the set and the signaling list

TEST(CollectionCreateFieldTest, TheSetHoldsEachConvertedItemOnceInFirstOrder) {
    // Makes a key asset with the given ID. The set stores this ID as a string, not the asset.
    auto makeTag = [](const std::string& id) {
        auto* tag = engine::DataAsset::Create<GenericKey>();
        tag->SetID(id);
        return engine::Ref<GenericKey>(tag);
    };
    const auto a = makeTag("A"), b = makeTag("B");
    auto field = MakeField<TagsField, ListHashSetstringCVK>("tags");
    *field.InitialValues = {a, b, a, nullptr};

    const auto variable = field.CreateVariable();
    ASSERT_NE(variable, nullptr);
    // The authored items a, b, a and null become "A" and "B": the second a is dropped as a repeat,
    // and the null item adds no entry.
    EXPECT_EQ(variable->Value()->List, (std::vector<std::string>{"A", "B"}));
    // The authored items stay as they were.
    EXPECT_EQ(field.InitialValues->size(), 4u);
}

TEST(CollectionCreateFieldTest, TheSignalingListKeepsRepeatsAndUnsetItems) {
    SceneObjectRef x = engine::SceneObject::Create("X");
    auto field = MakeField<SignalingField, SignalingListSceneObjectCVK>("crowd");
    field.IsUnique = true; // stored only
    *field.InitialValues = {x, x, nullptr};

    const auto variable = field.CreateVariable();
    ASSERT_NE(variable, nullptr);
    const auto& list = *variable->Value();
    // Nothing is filtered here, in contrast to the set: the repeated object and the null item each
    // keep their place.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], x);
    EXPECT_EQ(list[1], x);
    EXPECT_EQ(list[2], nullptr);
    // The field's IsUnique was set to true above, but it does not reach the created list.
    EXPECT_FALSE(list.IsUnique());
}

// --- installing over a present key

TEST(CollectionCreateFieldTest, InstallingOverAPresentKeyKeepsTheVariableAndReplacesItsCollection) {
    // Both rounds expect the same outcome, so for these forms CanOverrideWhenExists makes no
    // difference to an install over a present key.
    for (Options options : {Options{}, Options::CanOverrideWhenExists}) {
        auto field = MakeField<PathField, ListVector3CVK>("path", options);
        auto* tagsKey = MakeKey<ListHashSetstringCVK>("tags");
        TagsField tags;
        tags.Key = tagsKey;
        tags.CreateOptions = options;

        const auto presentPath = field.Key->CreateVariable();
        // Holding the old collection keeps it alive through the install. Its address cannot be
        // reused, so a differing pointer later really means a different object.
        const auto oldPath = presentPath->Value();
        const auto presentTags = tagsKey->CreateVariable();
        const auto oldTags = presentTags->Value();
        int changes = 0;
        // Counts change notifications. The count has to stay at 0, so code that listens for
        // changes does not hear of the new collection through this event.
        presentPath->onVariableValueChanged() += [&changes](ListOf<Vector3>) { ++changes; };
        auto* board = MakeBoard("Board", [&](ListedBlackboard& b) {
            b.Add(*field.Key, presentPath);
            b.Add(*tagsKey, presentTags);
        });

        field.InstallVariableTo(*board);
        tags.InstallVariableTo(*board);

        // The blackboard hands back the untyped base, so the typed pointer is converted to that
        // base before the addresses are compared.
        EXPECT_EQ(board->GetBoxed(*field.Key).get(), static_cast<IVariable<>*>(presentPath.get()));
        // The path variable takes over the field's list itself. The tag variable below is only
        // required to hold something other than its old set, because its strings are converted
        // from the authored items.
        EXPECT_EQ(presentPath->Value().get(), field.InitialValues.get());
        EXPECT_NE(presentPath->Value().get(), oldPath.get());
        EXPECT_EQ(board->GetBoxed(*tagsKey).get(), static_cast<IVariable<>*>(presentTags.get()));
        EXPECT_NE(presentTags->Value().get(), oldTags.get());
        EXPECT_EQ(changes, 0);
    }
}

// --- the serialized-reference form

struct Shape {
    // The virtual destructor makes Shape polymorphic, which the dynamic_cast to Circle in the test
    // below needs.
    virtual ~Shape() = default;
    static void Describe(engine::TypeBuilder<Shape>&) {}
};
struct Circle : Shape {
    float radius = 1.0f;
    static void Describe(engine::TypeBuilder<Circle>& t) { t.Base<Shape>().Field<&Circle::radius>("radius"); }
};
// A key whose variable holds a shared pointer to the base type, so objects of a derived type can
// be stored under it.
class ShapeKey : public CustomVariableKey<std::shared_ptr<Shape>> {
public:
    static void Describe(engine::TypeBuilder<ShapeKey>& t) { t.Base<CustomVariableKey<std::shared_ptr<Shape>>>(); }
};

TEST(CollectionCreateFieldTest, TheSerializedReferenceFieldHandsOverItsOwnObject) {
    auto* key = MakeKey<ShapeKey>("outline");
    auto circle = std::make_shared<Circle>();
    VariableCreateFieldSerRef<ShapeKey, std::shared_ptr<Shape>> field;
    field.Key = key;
    field.InitialValue = circle;

    auto* board = MakeBoard("Board");
    const auto installed = field.InstallVariableTo(*board, false, nullptr);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->Value().get(), circle.get());
    // The object is still a Circle behind the base pointer, so it was neither rebuilt nor cut down
    // to a Shape.
    EXPECT_NE(dynamic_cast<Circle*>(installed->Value().get()), nullptr);

    // Present and overridable: the present variable takes the same object.
    auto other = std::make_shared<Circle>();
    field.InitialValue = other;
    field.CreateOptions = Options::CanOverrideWhenExists;
    // The same variable comes back, now with the second object. Both circles are alive at this
    // point, so their addresses are sure to differ.
    EXPECT_EQ(field.InstallVariableTo(*board, false, nullptr).get(), installed.get());
    EXPECT_EQ(installed->Value().get(), other.get());
}

} // namespace
} // namespace kestrun
