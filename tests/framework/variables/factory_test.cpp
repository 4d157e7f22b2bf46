// The variable factory's class table and the specialised classes' change
// tests, float access and component transform.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector4.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/core/preconfigured_variable_factory.h"

namespace kestrun {
namespace {

using engine::Ref;
using engine::TypeOf;

// A value type with no variable class of its own, used to reach the branch of the factory that
// makes a plain CustomVariable.
enum class Mood { Calm, Angry };

struct PlainRecord {
    int a = 0;
};

// An interface held through a shared pointer. It differs from PlainRecord in one way that matters
// here: its description marks it as an interface, and that moves shared_ptr<IShape> from
// ClassVariable to the plain CustomVariable.
class IShape {
public:
    virtual ~IShape() = default;
    static void Describe(engine::TypeBuilder<IShape>& t) { t.Interface(); }
};

// The cast accepts V and classes derived from V. It also gives null for an empty handle, so a
// factory call that returned nothing fails the expectation instead of crashing.
template <class V, class T>
bool Is(const std::shared_ptr<CustomVariable<T>>& variable) {
    return dynamic_cast<V*>(variable.get()) != nullptr;
}

// Each row asks for T's own type; the class must be exactly the expected one.
TEST(PreconfiguredVariableFactoryTest, PicksTheClassOfEachValueType) {
    using F = PreconfiguredVariableFactory;
    // The tag carries a type as an ordinary argument, so no value of T has to be built. T is used
    // twice, as the handle type and as the runtime type, which keeps the two in agreement in this
    // test; AClassThatIsNotAVariableOfTGivesNull makes them differ on purpose.
    auto own = [](auto tag) {
        using T = typename decltype(tag)::type;
        return F::Create<T>(TypeOf<T>());
    };
    EXPECT_TRUE(Is<FloatVariable>(own(std::type_identity<float>{})));
    EXPECT_TRUE(Is<IntVariable>(own(std::type_identity<int>{})));
    EXPECT_TRUE(Is<BoolVariable>(own(std::type_identity<bool>{})));
    EXPECT_TRUE(Is<DoubleVariable>(own(std::type_identity<double>{})));
    EXPECT_TRUE(Is<Vector2Variable>(own(std::type_identity<engine::Vector2>{})));
    EXPECT_TRUE(Is<Vector3Variable>(own(std::type_identity<engine::Vector3>{})));
    EXPECT_TRUE(Is<QuaternionVariable>(own(std::type_identity<engine::Quaternion>{})));

    // Component types: a transform, a rigid body, a camera.
    EXPECT_TRUE(Is<ComponentVariable<Ref<engine::Transform>>>(own(std::type_identity<Ref<engine::Transform>>{})));
    EXPECT_TRUE(Is<ComponentVariable<Ref<engine::Rigidbody>>>(own(std::type_identity<Ref<engine::Rigidbody>>{})));
    EXPECT_TRUE(Is<ComponentVariable<Ref<engine::Camera>>>(own(std::type_identity<Ref<engine::Camera>>{})));
    // Other engine objects: a scene object, a data asset.
    auto sceneObject = own(std::type_identity<Ref<engine::SceneObject>>{});
    EXPECT_TRUE(Is<EngineObjectVariable<Ref<engine::SceneObject>>>(sceneObject));
    // The cast above would also accept a class derived from the engine object one, so this line
    // rules out the component class explicitly. A scene object is an engine object but not a
    // component.
    EXPECT_FALSE(Is<ComponentVariable<Ref<engine::SceneObject>>>(sceneObject));
    EXPECT_TRUE(Is<EngineObjectVariable<Ref<GenericKey>>>(own(std::type_identity<Ref<GenericKey>>{})));

    // Classes: text, a list, a shared plain object.
    EXPECT_TRUE(Is<ClassVariable<std::string>>(own(std::type_identity<std::string>{})));
    // The lookup sees a shared pointer here, not a bare vector, so the variable's value is a
    // handle to a list.
    EXPECT_TRUE(Is<ClassVariable<std::shared_ptr<std::vector<int>>>>(
        own(std::type_identity<std::shared_ptr<std::vector<int>>>{})));
    EXPECT_TRUE(Is<ClassVariable<std::shared_ptr<PlainRecord>>>(own(std::type_identity<std::shared_ptr<PlainRecord>>{})));
}

TEST(PreconfiguredVariableFactoryTest, OtherValueTypesAndInterfacesGetThePlainVariable) {
    using F = PreconfiguredVariableFactory;
    auto vector4 = F::Create<engine::Vector4>(TypeOf<engine::Vector4>());
    auto mood = F::Create<Mood>(TypeOf<Mood>());
    auto shape = F::Create<std::shared_ptr<IShape>>(TypeOf<std::shared_ptr<IShape>>());
    // The lines below dereference all three handles, so a null one has to end the test here.
    ASSERT_TRUE(vector4 && mood && shape);
    // Applied to a reference to a polymorphic class, typeid gives the type of the object behind
    // it. The comparisons below therefore fail for a subclass of CustomVariable too, which the
    // cast in Is would let through.
    const IVariable<>& vector4Variable = *vector4;
    const IVariable<>& moodVariable = *mood;
    const IVariable<>& shapeVariable = *shape;
    EXPECT_EQ(typeid(vector4Variable), typeid(CustomVariable<engine::Vector4>));
    EXPECT_EQ(typeid(moodVariable), typeid(CustomVariable<Mood>));
    EXPECT_EQ(typeid(shapeVariable), typeid(CustomVariable<std::shared_ptr<IShape>>));
}

TEST(PreconfiguredVariableFactoryTest, AClassThatIsNotAVariableOfTGivesNull) {
    using F = PreconfiguredVariableFactory;
    // The runtime type picks the class that is made, and the template argument names the handle
    // the caller wants. TypeOf<float>() leads to a FloatVariable, which is not a
    // CustomVariable<Boxed>, so the caller gets null and must check for it.
    EXPECT_EQ(F::Create<engine::Boxed>(TypeOf<float>()), nullptr);
    EXPECT_EQ(F::Create<int>(TypeOf<float>()), nullptr);
    // Template instances are unrelated even when their arguments are related. A camera is a
    // component, yet a variable of camera references is not a variable of component references, so
    // the request fails.
    EXPECT_EQ(F::Create<Ref<engine::Component>>(TypeOf<Ref<engine::Camera>>()), nullptr);
    EXPECT_EQ(F::Create<std::string>(TypeOf<std::shared_ptr<PlainRecord>>()), nullptr);
    // The value-type branch makes a CustomVariable<T> whatever T is.
    EXPECT_NE(F::Create<engine::Boxed>(TypeOf<Mood>()), nullptr);
}

// Null owns nothing; a made variable is one object shared by its typed and
// untyped handles and freed with the last of them, whichever it is.
TEST(PreconfiguredVariableFactoryTest, NullOwnsNothingAndHandlesShareOneOwner) {
    using F = PreconfiguredVariableFactory;
    // A shared pointer can hold a null pointer and still own a control block, and comparing it
    // with nullptr would not show that. A use count of 0 proves that the result is truly empty.
    EXPECT_EQ(F::Create<int>(TypeOf<float>()).use_count(), 0);
    EXPECT_EQ(F::Create<Ref<engine::Component>>(TypeOf<Ref<engine::Camera>>()).use_count(), 0);
    std::weak_ptr<IVariable<>> watch;
    {
        auto typed = F::Create<Ref<engine::Transform>>(TypeOf<Ref<engine::Transform>>());
        std::shared_ptr<IVariable<>> untyped = typed;
        watch = untyped;
        // Converting the typed handle shares its control block, so there is one variable with two
        // owners. The weak pointer adds nothing to the count.
        EXPECT_EQ(untyped.use_count(), 2);
        // With the typed handle gone the untyped one is the last owner and must keep the object
        // alive. Leaving the block then drops that owner, and the watch expires.
        typed.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(PreconfiguredVariableFactoryTest, NewVariablesStartAtTheirDefaults) {
    auto variable = PreconfiguredVariableFactory::Create<float>(TypeOf<float>());
    EXPECT_EQ(variable->Value(), 0.0f);
    EXPECT_FALSE(variable->IsLocked());
    EXPECT_FALSE(variable->AllMustBeDelegated());
    EXPECT_EQ(variable->CustomKey(), nullptr);
}

// --- change tests

template <class T>
int CountChanges(CustomVariable<T>& variable, const std::vector<T>& writes) {
    int changes = 0;
    // The listener refers to the local counter and stays subscribed after the function returns, so
    // a caller may read the variable afterwards but must not write to it again. Subscribing before
    // the loop makes the first write count as well.
    variable.onVariableValueChanged() += Action<T>([&changes](T) { ++changes; });
    for (const T& value : writes) variable.SetValue(value);
    return changes;
}

TEST(SpecialisedVariableTest, TextComparesByValue) {
    StringVariable plain;
    // The variable starts as empty text, so "" is no change. The first "a" counts, and the second
    // is a separate string with the same characters and does not, which leaves 1. The keyed
    // variable below gets one more write, "b", and so reaches 2.
    EXPECT_EQ(CountChanges<std::string>(plain, {"", "a", std::string("a")}), 1);
    ClassVariable<std::string> keyed;
    EXPECT_EQ(CountChanges<std::string>(keyed, {"", "a", std::string("a"), "b"}), 2);
}

TEST(SpecialisedVariableTest, ClassesCompareByIdentity) {
    ClassVariable<std::shared_ptr<std::vector<int>>> variable;
    auto first = std::make_shared<std::vector<int>>(std::vector<int>{1});
    auto equal = std::make_shared<std::vector<int>>(std::vector<int>{1});
    // The two lists have equal contents but are different objects. From the initial null, first
    // counts, its repeat does not, equal counts, its repeat does not, null counts and the second
    // null does not: 3 changes.
    EXPECT_EQ(CountChanges(variable, {first, first, equal, equal, nullptr, nullptr}), 3);
}

TEST(SpecialisedVariableTest, EngineObjectsFollowTheEngineNullRule) {
    auto* a = engine::DataAsset::Create<GenericKey>();
    auto* b = engine::DataAsset::Create<GenericKey>();
    EngineObjectVariable<Ref<GenericKey>> variable;
    // This write comes before the listener is attached, so it is not counted. Destroying the asset
    // afterwards leaves the variable with a reference to an object that now compares equal to
    // null.
    variable.SetValue(a);
    engine::Object::DestroyImmediate(a);
    int changes = 0;
    variable.onVariableValueChanged() += Action<Ref<GenericKey>>([&changes](Ref<GenericKey>) { ++changes; });
    variable.SetValue(nullptr); // destroyed -> null: no change
    EXPECT_EQ(changes, 0);
    variable.SetValue(b); // null -> live
    EXPECT_EQ(changes, 1);
    auto* c = engine::DataAsset::Create<GenericKey>();
    variable.SetValue(c); // live -> another live
    EXPECT_EQ(changes, 2);
}

TEST(SpecialisedVariableTest, VectorsAndRotationsUseTheTolerances) {
    Vector3Variable vector;
    // The vector starts at zero. A step of 0.000001 lies within the tolerance and is no change,
    // while 0.001 lies outside it and counts, so the total is 1. The value read back is exactly
    // the one written.
    EXPECT_EQ(CountChanges<engine::Vector3>(vector, {{0.000001f, 0, 0}, {0.001f, 0, 0}}), 1);
    EXPECT_EQ(vector.Value().x, 0.001f);
    QuaternionVariable rotation;
    const engine::Quaternion q(0, 0, 0, 1);
    // The starting rotation is stored first, so writing q again is no change. The second write has
    // the opposite sign: it describes the same rotation in space but still counts, because its
    // components differ from those of q.
    rotation.SetNonTraced(q);
    EXPECT_EQ(CountChanges<engine::Quaternion>(rotation, {q, {0, 0, 0, -1}}), 1);
}

// --- float access

struct RoundingCase {
    float written;
    int stored;
};

class IntSetWithFloatTest : public testing::TestWithParam<RoundingCase> {};

TEST_P(IntSetWithFloatTest, RoundsHalvesToEven) {
    IntVariable variable;
    // The result is the stored integer converted back to float, not the float that was passed in.
    // Writing 2.6 returns 3.0.
    EXPECT_EQ(variable.SetWithFloat(GetParam().written), static_cast<float>(GetParam().stored));
    EXPECT_EQ(variable.Value(), GetParam().stored);
}

// The rows separate the common rounding rules. Rounding halves away from zero would turn 2.5 into
// 3 and -2.5 into -3, and cutting off the fraction would turn 3.5 into 3 and 2.6 into 2.
INSTANTIATE_TEST_SUITE_P(Ties, IntSetWithFloatTest,
                         testing::Values(RoundingCase{2.5f, 2}, RoundingCase{3.5f, 4}, RoundingCase{-2.5f, -2},
                                         RoundingCase{-0.4f, 0}, RoundingCase{2.6f, 3}));

TEST(NumericVariableTest, SetWithFloatReturnsTheStoredValueAfterARefusal) {
    FloatVariable variable;
    variable.SetValue(1.5f);
    // The lock makes the variable refuse the write of 9, and the caller learns this from the
    // returned 1.5.
    variable.SetIsLocked(true);
    EXPECT_EQ(variable.SetWithFloat(9.0f), 1.5f);
    IntVariable clamped;
    clamped.RegisterChangeDelegator(
        Action<VariableDelegateResult<int>&>([](VariableDelegateResult<int>& r) { r.FinalValue = 7; }));
    // SetWithFloat has no argument that asks for delegation, so this flag is what sends its write
    // through the delegator. The delegator replaces the 3 with 7, and the return value reports 7.
    clamped.SetAllMustBeDelegated(true);
    EXPECT_EQ(clamped.SetWithFloat(3.0f), 7.0f);
}

TEST(NumericVariableTest, ADoubleReadsAsTheNearestFloat) {
    DoubleVariable variable;
    variable.SetValue(0.1);
    INumericVariable& numeric = variable;
    // Converting the double 0.1 to float gives the same float as the literal 0.1f, so exact
    // equality is right here.
    EXPECT_EQ(numeric.GetFloatValue(), 0.1f);
    EXPECT_EQ(numeric.SetWithFloat(0.25f), 0.25f);
    // A quarter has an exact binary form in both types, so it survives the trip from float to
    // double. With 0.1f the stored double would differ from 0.1.
    EXPECT_EQ(variable.Value(), 0.25);
}

// --- component transform

TEST(ComponentVariableTest, KeepsTheTransformOfTheLastLiveComponent) {
    engine::SceneObject* first = engine::SceneObject::Create("first");
    engine::SceneObject* second = engine::SceneObject::Create("second");
    auto* a = first->AddComponent<engine::Camera>();
    auto* b = second->AddComponent<engine::Camera>();
    ComponentVariable<Ref<engine::Camera>> variable;
    EXPECT_EQ(variable.ComponentTransform(), nullptr);

    variable.SetNonTraced(a); // silent stores leave it
    EXPECT_EQ(variable.ComponentTransform(), nullptr);
    // The silent store above already put this camera in the variable, so the value does not change
    // here. The transform must still be recorded, which means that recording cannot depend on a
    // change of value.
    variable.SetValue(a);
    EXPECT_EQ(variable.ComponentTransform(), first->transform());
    // Writing null clears the component but not the remembered transform, so a transform that is
    // present does not prove that the variable still holds a component.
    variable.SetValue(nullptr);
    EXPECT_EQ(variable.ComponentTransform(), first->transform());
    // The delegated path has to record the transform as well. Reading it through the interface
    // below shows that code which does not know the component type gets the same answer.
    variable.SetValueDelegated(b, false, false, {});
    const IComponentVariable& untyped = variable;
    EXPECT_EQ(untyped.ComponentTransform(), second->transform());
}

} // namespace
} // namespace kestrun
