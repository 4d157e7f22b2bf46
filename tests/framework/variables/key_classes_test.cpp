// The key classes: text parsers, markers, the class each creates and the
// key-and-value pairs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::DataAsset;

TEST(KeyParserTest, ScalarsReadTheirText) {
    // Surrounding spaces and letter case do not matter to the bool parser.
    EXPECT_TRUE(DataAsset::Create<boolCVK>()->GetBoxedValueByString(" TRUE ").Unbox<bool>());
    EXPECT_FALSE(DataAsset::Create<boolCVK>()->GetBoxedValueByString("false").Unbox<bool>());
    // The comma is a group separator and is skipped, and the exponent applies to the whole number:
    // "-1,250.5e1" reads as -1250.5 times 10, which is -12505.
    EXPECT_EQ(DataAsset::Create<floatCVK>()->GetBoxedValueByString("-1,250.5e1").Unbox<float>(), -12505.0f);
    EXPECT_EQ(DataAsset::Create<intCVK>()->GetBoxedValueByString(" +12 ").Unbox<int>(), 12);
    // Text is taken as it stands. Trimming it as the number parsers do would lose spaces that
    // belong to the value.
    EXPECT_EQ(DataAsset::Create<stringCVK>()->GetBoxedValueByString(" a b ").Unbox<std::string>(), " a b ");
}

TEST(KeyParserTest, ListsSplitAtEverySemicolon) {
    auto ints = DataAsset::Create<ListintCVK>()->GetBoxedValueByString("1;2;3").Unbox<IntList>();
    EXPECT_EQ(*ints, (std::vector<int>{1, 2, 3}));
    auto texts = DataAsset::Create<ListstringCVK>()->GetBoxedValueByString("a;b").Unbox<StringList>();
    EXPECT_EQ(*texts, (std::vector<std::string>{"a", "b"}));
    // Splitting empty text gives one empty piece, not zero pieces. For a list of strings that
    // piece is a valid element, so the result has one entry. The number lists reject the same
    // input, as the failure cases below show.
    auto one = DataAsset::Create<ListstringCVK>()->GetBoxedValueByString("").Unbox<StringList>();
    EXPECT_EQ(*one, (std::vector<std::string>{""}));
    auto floats = DataAsset::Create<ListfloatCVK>()->GetBoxedValueByString("0.5;2").Unbox<FloatList>();
    EXPECT_EQ(*floats, (std::vector<float>{0.5f, 2.0f}));
}

// One row of malformed input. The parse function is a plain function pointer, so rows for
// different key classes fit in one table, and the name becomes part of the test's name, where only
// letters, digits and underscores may appear.
struct BadText {
    const char* name;
    Boxed (*parse)(const std::string&);
    const char* text;
};

// Hides the key class behind one common signature, so that &ParseWith<K> can be stored in a
// BadText row.
template <class K>
Boxed ParseWith(const std::string& text) {
    return DataAsset::Create<K>()->GetBoxedValueByString(text);
}

class KeyParserFailureTest : public testing::TestWithParam<BadText> {};

// Bad text must raise an error and not fall back to a default such as 0 or false, which a caller
// could not tell from real input.
TEST_P(KeyParserFailureTest, RaisesAFormatError) {
    EXPECT_THROW(GetParam().parse(GetParam().text), engine::FormatError);
}

// The list rows follow from the split at semicolons: "1;2;" gives "1", "2" and an empty last piece
// that is not a number, and "" gives a single empty piece. "1.5x" starts with a valid number, so
// it checks that the parser demands the whole text and does not stop at the first character it
// cannot use.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeyParserFailureTest,
    testing::Values(BadText{"TrailingSemicolon", &ParseWith<ListintCVK>, "1;2;"},
                    BadText{"EmptyIntList", &ParseWith<ListintCVK>, ""},
                    BadText{"EmptyFloatList", &ParseWith<ListfloatCVK>, ""},
                    BadText{"WordAsInt", &ParseWith<intCVK>, "twelve"},
                    BadText{"FractionAsInt", &ParseWith<intCVK>, "1.5"},
                    BadText{"Yes", &ParseWith<boolCVK>, "yes"},
                    BadText{"TrailingJunk", &ParseWith<floatCVK>, "1.5x"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key type without a parser answers with a null box instead of throwing. Callers can therefore
// tell text that is malformed from a key that cannot read text, but they must test the box before
// they unbox it.
TEST(KeyParserTest, KeysWithoutAParserAnswerNull) {
    EXPECT_TRUE(DataAsset::Create<Vector3CVK>()->GetBoxedValueByString("1").IsNull());
}

TEST(KeyClassTest, OnlyTheFloatAndIntKeysAreNumeric) {
    EXPECT_NE(dynamic_cast<INumericVariableKey*>(DataAsset::Create<floatCVK>()), nullptr);
    EXPECT_NE(dynamic_cast<INumericVariableKey*>(DataAsset::Create<intCVK>()), nullptr);
    // Starting from the common Object base leaves the question to the object's runtime type. A
    // bool key has a text parser like the numeric ones, yet it must not offer the numeric
    // interface.
    EXPECT_EQ(dynamic_cast<INumericVariableKey*>(static_cast<engine::Object*>(DataAsset::Create<boolCVK>())), nullptr);
    EXPECT_EQ(dynamic_cast<INumericVariableKey*>(static_cast<engine::Object*>(DataAsset::Create<Vector3CVK>())),
              nullptr);
}

TEST(KeyClassTest, PlainCollectionKeysGoThroughTheFactory) {
    // The handle returned by CreateVariable is a temporary that lives to the end of this
    // statement, so the raw pointer may be compared here but not kept for later use.
    EXPECT_NE(dynamic_cast<ClassVariable<ColliderSet>*>(DataAsset::Create<HashSetColliderCVK>()->CreateVariable().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<ClassVariable<IntList>*>(DataAsset::Create<ListintCVK>()->CreateVariable().get()), nullptr);
    // No list is made along with the variable. Its value is null until something writes one, so
    // readers must check before they dereference it.
    EXPECT_EQ(DataAsset::Create<ListintCVK>()->CreateVariable()->Value(), nullptr);
    EXPECT_NE(dynamic_cast<ComponentVariable<engine::Ref<engine::Transform>>*>(
                  DataAsset::Create<TransformCVK>()->CreateVariable().get()),
              nullptr);
}

TEST(KeyClassTest, PairsHoldAKeyAndAValueOfItsType) {
    // These checks run at compile time, so a pair whose field types drift away from its key class
    // breaks the build and not just the test run.
    static_assert(std::is_same_v<decltype(HashSetColliderCVK::Field::Value), ColliderSet>);
    static_assert(std::is_same_v<decltype(floatCVK::Field::Value), float>);
    // The Key field refers to the exact key class and not to a general key base, so a pair cannot
    // be given a key of another type.
    static_assert(std::is_same_v<decltype(ListColliderCVK::Field::Key), engine::Ref<ListColliderCVK>>);
    const engine::TypeInfo& pair = engine::TypeOf<TransformCVK::Field>();
    // The field table is indexed below, so a wrong size has to stop the test first. The order
    // counts too: the key comes before the value.
    ASSERT_EQ(pair.fields.size(), 2u);
    EXPECT_EQ(pair.fields[0].name, "Key");
    EXPECT_EQ(pair.fields[1].name, "Value");
    EXPECT_EQ(pair.fullName, "TransformCVK.Field");
}

TEST(KeyClassTest, KeyClassesAreRegisteredByName) {
    // The lookup goes by bare class name, without a namespace. Renaming one of these classes would
    // make its lookup return null and fail here.
    for (const char* name :
         {"floatCVK", "ListintCVK", "TransformCVK", "SceneObjectGroupCVK", "ListSceneObjectCVK",
          "GenericKeySceneObjectDictionaryCVK", "CVKList", "RaycastHitCVK", "ParticleSystemCVK", "AnimatorCVK",
          "AnimationClipCVK", "EventTriggerCVK", "ListButtonCVK", "ListMaterialCVK", "IMainBehaviourCVK",
          "ISceneObjectPoolKeeperCVK", "MainToIntDictionaryCVK"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::FindByName(name);
        ASSERT_NE(type, nullptr) << name;
        // The untyped CustomVariableKey<> base lets one check serve key classes of different value
        // types. CVKList is excused from it and has only its registration tested.
        EXPECT_TRUE(engine::TypeOf<CustomVariableKey<>>().IsAssignableFrom(*type) || std::string(name) == "CVKList")
            << name;
    }
}

// --- the class each key creates

struct CreatedClass {
    // One expected pairing of key class and variable class, reduced to a name and a function that
    // takes no arguments, so that rows for unrelated types can share a table.
    const char* name;
    bool (*createsExpected)();
};

// K's variable is exactly V (not a subclass).
template <class K, class V>
bool Creates() {
    auto variable = DataAsset::Create<K>()->CreateVariable();
    // The null test has to come first, because typeid on a dereferenced null pointer throws
    // std::bad_typeid. Comparing type ids rejects subclasses, so a key that created a more
    // specialised variable than expected would fail.
    return variable != nullptr && typeid(*variable) == typeid(V);
}

template <class C>
using ComponentOf = ComponentVariable<engine::Ref<C>>;

class KeyCreationTest : public testing::TestWithParam<CreatedClass> {};

TEST_P(KeyCreationTest, CreatesTheClassOfItsValueType) { EXPECT_TRUE(GetParam().createsExpected()); }

// The address &Creates<K, V> fixes both classes at compile time, and the row's name appears in the
// test name, so a failure shows directly which key is affected. The two list rows differ on
// purpose: the button list gets a ClassVariable, the material list a ListCustomVariable.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCreationTest,
    testing::Values(
        // Value records and interfaces: the plain variable.
        CreatedClass{"RaycastHit", &Creates<RaycastHitCVK, CustomVariable<engine::RaycastHit>>},
        CreatedClass{"IMainBehaviour",
                     &Creates<IMainBehaviourCVK, CustomVariable<engine::InterfaceRef<IMainBehaviour>>>},
        CreatedClass{"IScriptableObjectPool",
                     &Creates<IScriptableObjectPoolCVK, CustomVariable<engine::InterfaceRef<IScriptableObjectPool>>>},
        CreatedClass{"ISceneObjectPoolKeeper",
                     &Creates<ISceneObjectPoolKeeperCVK, CustomVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>>},
        // Components cache their transform; other engine objects do not.
        CreatedClass{"LineRenderer", &Creates<LineRendererCVK, ComponentOf<engine::LineRenderer>>},
        CreatedClass{"ParticleSystem", &Creates<ParticleSystemCVK, ComponentOf<engine::ParticleSystem>>},
        CreatedClass{"Animator", &Creates<AnimatorCVK, ComponentOf<engine::Animator>>},
        CreatedClass{"AudioSource", &Creates<AudioSourceCVK, ComponentOf<engine::AudioSource>>},
        CreatedClass{"Image", &Creates<ImageCVK, ComponentOf<engine::Image>>},
        CreatedClass{"RawImage", &Creates<RawImageCVK, ComponentOf<engine::RawImage>>},
        CreatedClass{"Button", &Creates<ButtonCVK, ComponentOf<engine::Button>>},
        CreatedClass{"CanvasGroup", &Creates<CanvasGroupCVK, ComponentOf<engine::CanvasGroup>>},
        CreatedClass{"EventTrigger", &Creates<EventTriggerCVK, ComponentOf<engine::EventTrigger>>},
        CreatedClass{"AnimationClip",
                     &Creates<AnimationClipCVK, EngineObjectVariable<engine::Ref<engine::AnimationClip>>>},
        // Plain collections go through the factory; object lists through their base.
        CreatedClass{"ListButton", &Creates<ListButtonCVK, ClassVariable<ButtonList>>},
        CreatedClass{"MainToFloatDictionary", &Creates<MainToFloatDictionaryCVK, ClassVariable<MainToFloatDictionaryRef>>},
        CreatedClass{"MainToIntDictionary", &Creates<MainToIntDictionaryCVK, ClassVariable<MainToIntDictionaryRef>>},
        CreatedClass{"ListMaterial",
                     &Creates<ListMaterialCVK, ListCustomVariable<engine::Ref<engine::Material>>>}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyClassTest, ThePlainListOfButtonsStartsWithoutAListAndTheMaterialListWithAnEmptyOne) {
    // The two kinds of list need different handling. A reader of a new button list must expect
    // null, while a new material list already exists and has no elements.
    EXPECT_EQ(DataAsset::Create<ListButtonCVK>()->CreateVariable()->Value(), nullptr);
    auto materials = DataAsset::Create<ListMaterialCVK>()->CreateVariable()->Value();
    ASSERT_NE(materials, nullptr);
    EXPECT_TRUE(materials->empty());
}

// True when K has a nested type called Field. The requires expression turns a missing name into
// false instead of a compile error, which is what allows the negated checks below.
template <class K>
concept HasPair = requires { typename K::Field; };

TEST(KeyClassTest, TheNewEngineKeysCarryAPairWhereAuthoredListsNeedOne) {
    static_assert(std::is_same_v<decltype(AnimatorCVK::Field::Value), engine::Ref<engine::Animator>>);
    static_assert(std::is_same_v<decltype(AudioSourceCVK::Field::Key), engine::Ref<AudioSourceCVK>>);
    // These keys must not have a pair type. Adding one would stop the build here, so this line has
    // to change together with the key class.
    static_assert(!HasPair<ButtonCVK> && !HasPair<RaycastHitCVK> && !HasPair<IMainBehaviourCVK> &&
                  !HasPair<ListMaterialCVK> && !HasPair<ParticleSystemCVK>);
    EXPECT_EQ(engine::TypeOf<AnimatorCVK::Field>().fullName, "AnimatorCVK.Field");
}

TEST(KeyClassTest, CategoriesFallBackToTheNameOfTheValueType) {
    // The value type is a reference wrapper around the interface, yet the category shows the
    // interface's own name and nothing of the wrapper.
    EXPECT_EQ(DataAsset::Create<IMainBehaviourCVK>()->BlackboardCategory(), "IMainBehaviour");
    EXPECT_EQ(DataAsset::Create<ISceneObjectPoolKeeperCVK>()->BlackboardCategory(), "ISceneObjectPoolKeeper");
    EXPECT_EQ(DataAsset::Create<RaycastHitCVK>()->BlackboardCategory(), "RaycastHit");
    EXPECT_EQ(DataAsset::Create<EventTriggerCVK>()->BlackboardCategory(), "EventTrigger");
}

// --- interface values

struct MainComponent : engine::Component, IMainBehaviour {};
// An implementer that is not an engine object. It suits the identity test, where two instances on
// the stack are enough and engine destruction plays no part.
struct PlainMain : IMainBehaviour {};

TEST(InterfaceKeyTest, AVariableReadsNullOnceItsImplementerIsDestroyed) {
    auto variable = DataAsset::Create<IMainBehaviourCVK>()->CreateVariable();
    auto* main = engine::SceneObject::Create("main")->AddComponent<MainComponent>();
    // The component has two base classes, so the interface part may sit at another address than
    // the object itself. The cast selects that part, and the read below compares against the same
    // pointer.
    variable->SetValue(static_cast<IMainBehaviour*>(main));
    EXPECT_EQ(variable->Value().get(), static_cast<IMainBehaviour*>(main));
    // Destroying the scene object takes its component with it. Nothing is written to the variable
    // afterwards, so the null below must come from checking the implementer at the time of the
    // read.
    engine::Object::DestroyImmediate(main->sceneObject());
    EXPECT_EQ(variable->Value().get(), nullptr);
    // The boxed path hands out an interface reference of its own, and that one must notice the
    // destruction as well.
    EXPECT_EQ(variable->BoxedValue().Unbox<engine::InterfaceRef<IMainBehaviour>>(), nullptr);
}

TEST(InterfaceKeyTest, WritingTheSameImplementerAgainIsNoChange) {
    auto variable = DataAsset::Create<IMainBehaviourCVK>()->CreateVariable();
    PlainMain first, second;
    int changes = 0;
    variable->onVariableValueChanged() +=
        Action<engine::InterfaceRef<IMainBehaviour>>([&changes](engine::InterfaceRef<IMainBehaviour>) { ++changes; });
    // The first write goes from null to first and counts, the second repeats the same implementer
    // and does not, and the third switches to another object and does: 2 changes. PlainMain has no
    // data, so it is the object's identity that decides.
    for (IMainBehaviour* main : {static_cast<IMainBehaviour*>(&first), static_cast<IMainBehaviour*>(&first),
                                 static_cast<IMainBehaviour*>(&second)})
        variable->SetValue(main);
    EXPECT_EQ(changes, 2);
}

// The engine's Vector3 equality is approximate; a hit record's is exact, so
// a moved hit point always reaches listeners.
TEST(ValueKeyTest, AHitRecordChangesOnAnyMemberChange) {
    auto variable = DataAsset::Create<RaycastHitCVK>()->CreateVariable();
    int changes = 0;
    variable->onVariableValueChanged() += Action<engine::RaycastHit>([&changes](engine::RaycastHit) { ++changes; });
    engine::RaycastHit hit;
    hit.point = engine::Vector3(1.0f, 0.0f, 0.0f);
    variable->SetValue(hit);
    // The step is small but larger than the spacing of floats near 1, so x really changes.
    // Vector3Variable ignores a difference of this size from zero, while the hit record must
    // report it.
    hit.point.x += 1e-6f;
    variable->SetValue(hit);
    variable->SetValue(hit);
    // The first write differs from the default record, the second moves the point slightly, and
    // the third repeats the second exactly, which gives 2 changes.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace kestrun
