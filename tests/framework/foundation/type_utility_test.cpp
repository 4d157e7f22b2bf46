// Type classification, number and vector equality of untyped values, and the
// reflection lists.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "framework/foundation/serialization/reflection_utils.h"
#include "framework/foundation/serialization/type_utility.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::TypeOf;

// Compared with exact equality on purpose: even the neighbouring float value would fail. The
// vector limit applies to a squared distance, so it corresponds to a length of about 0.00001.
TEST(TypeUtilityTest, TolerancesAreTheSinglePrecisionConstants) {
    EXPECT_EQ(TypeUtility::kVectorSqrTolerance, 9.9999994e-11f);
    EXPECT_EQ(TypeUtility::kQuaternionDotTolerance, 0.99999899f);
}

// One row of the classification table. The type is held as a function and called inside the test
// body, so building the table does not itself look up type information. The name becomes part of
// the test's name, so it must be unique and limited to characters that GoogleTest accepts there.
struct KindCase {
    const char* name;
    const engine::TypeInfo& (*type)();
    bool numeric;
    bool singleCalculation;
    bool vector;
};

class TypeKindTest : public ::testing::TestWithParam<KindCase> {};

// Checks the three classifications independently, because they are not complements of each other:
// a type can be numeric without being a single calculation type, or belong to none of the groups.
TEST_P(TypeKindTest, Classifies) {
    const KindCase& c = GetParam();
    const engine::TypeInfo& type = c.type();
    EXPECT_EQ(TypeUtility::IsNumericType(type), c.numeric);
    EXPECT_EQ(TypeUtility::IsSingleCalculationType(type), c.singleCalculation);
    EXPECT_EQ(TypeUtility::IsVectorType(type), c.vector);
}

// The rows record a grouping that differs from C++ arithmetic types. Boolean counts as numeric,
// whereas UInt32, Int64 and Char do not. Byte, SByte, Int16 and UInt16 are numeric but not single
// calculation types, which matters for number equality below. A quaternion is classed with the
// vectors.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeKindTest,
    ::testing::Values(KindCase{"Int32", &TypeOf<int>, true, true, false},
                      KindCase{"Single", &TypeOf<float>, true, true, false},
                      KindCase{"Double", &TypeOf<double>, true, true, false},
                      KindCase{"Boolean", &TypeOf<bool>, true, true, false},
                      KindCase{"Byte", &TypeOf<unsigned char>, true, false, false},
                      KindCase{"SByte", &TypeOf<signed char>, true, false, false},
                      KindCase{"Int16", &TypeOf<short>, true, false, false},
                      KindCase{"UInt16", &TypeOf<unsigned short>, true, false, false},
                      KindCase{"UInt32", &TypeOf<unsigned int>, false, false, false},
                      KindCase{"Int64", &TypeOf<long long>, false, false, false},
                      KindCase{"Char", &TypeOf<char>, false, false, false},
                      KindCase{"String", &TypeOf<std::string>, false, false, false},
                      KindCase{"Vector2", &TypeOf<engine::Vector2>, false, false, true},
                      KindCase{"Vector3", &TypeOf<engine::Vector3>, false, false, true},
                      KindCase{"Vector4", &TypeOf<engine::Vector4>, false, false, true},
                      KindCase{"Quaternion", &TypeOf<engine::Quaternion>, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// No tolerance is applied: 0.1f and 0.1000001f are distinct floats, and 1e-15 is large enough to
// change a double near 1. NaN follows the floating-point rule and is unequal even to itself.
TEST(TypeUtilityTest, NumbersCompareExactly) {
    EXPECT_FALSE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed::Of(0.1f), Boxed::Of(0.1000001f), TypeOf<float>()));
    EXPECT_TRUE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed::Of(0.1f), Boxed::Of(0.1f), TypeOf<float>()));
    EXPECT_TRUE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed::Of(3), Boxed::Of(3), TypeOf<int>()));
    EXPECT_TRUE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed::Of(true), Boxed::Of(true), TypeOf<bool>()));
    EXPECT_FALSE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed::Of(1.0), Boxed::Of(1.0 + 1e-15), TypeOf<double>()));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed::Of(nan), Boxed::Of(nan), TypeOf<float>()));
}

// False here can mean "type not handled" as well as "values differ": two equal shorts compare
// unequal, although Int16 is classed as numeric. A caller has to choose the comparison by type
// before relying on a negative answer.
TEST(TypeUtilityTest, OtherTypesAreNeverNumberEqual) {
    EXPECT_FALSE(TypeUtility::EvaluateNumberEqualityKnownType(Boxed::Of(short{2}), Boxed::Of(short{2}), TypeOf<short>()));
    EXPECT_FALSE(TypeUtility::EvaluateVectorEqualityKnownType(Boxed::Of(2), Boxed::Of(2), TypeOf<int>()));
}

TEST(TypeUtilityTest, VectorsAreEqualWithinTheTolerance) {
    // Shifts a single component by dx, so the squared distance is about dx * dx.
    auto v3 = [](float dx) {
        return TypeUtility::EvaluateVectorEqualityKnownType(Boxed::Of(engine::Vector3(1, 2, 3)),
                                                            Boxed::Of(engine::Vector3(1 + dx, 2, 3)),
                                                            TypeOf<engine::Vector3>());
    };
    // 0.000009 squared is about 8.1e-11 and stays under the limit of roughly 1e-10, while 0.00002
    // squared is 4e-10 and exceeds it.
    EXPECT_TRUE(v3(0.000009f));
    EXPECT_FALSE(v3(0.00002f));
    EXPECT_TRUE(TypeUtility::EvaluateVectorEqualityKnownType(Boxed::Of(engine::Vector2(0, 0)),
                                                             Boxed::Of(engine::Vector2(0.000009f, 0)),
                                                             TypeOf<engine::Vector2>()));
    // The difference sits in the fourth component, so this would wrongly pass if w were left out
    // of the distance.
    EXPECT_FALSE(TypeUtility::EvaluateVectorEqualityKnownType(Boxed::Of(engine::Vector4(0, 0, 0, 0)),
                                                              Boxed::Of(engine::Vector4(0, 0, 0, 0.00002f)),
                                                              TypeOf<engine::Vector4>()));
}

// Both quaternions describe the same rotation, but for unit length their dot product is about -1.
// Equality keeps the sign, so code that wants to compare orientations cannot rely on this check
// alone.
TEST(TypeUtilityTest, ARotationAndItsNegationAreNotEqual) {
    const engine::Quaternion q = engine::Quaternion::Euler(30, 40, 50);
    const engine::Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    const auto& type = TypeOf<engine::Quaternion>();
    EXPECT_TRUE(TypeUtility::EvaluateVectorEqualityKnownType(Boxed::Of(q), Boxed::Of(q), type));
    EXPECT_FALSE(TypeUtility::EvaluateVectorEqualityKnownType(Boxed::Of(q), Boxed::Of(negated), type));
}

// Root of a small hierarchy for the reflection tests. Describe hands the engine the field's name
// and member pointer, and that name is what the field list reports.
struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
    static void Describe(engine::TypeBuilder<Shape>& t) { t.Field<&Shape::sides>("sides"); }
};
// The Base call is what links this type to Shape in the registry; C++ inheritance by itself tells
// the reflection code nothing.
struct Square : Shape {
    float edge = 1;
    static void Describe(engine::TypeBuilder<Square>& t) { t.Base<Shape>().Field<&Square::edge>("edge"); }
};
// Marked as an interface, which is why no constructors are listed for it further down.
struct Drawable {
    virtual ~Drawable() = default;
    static void Describe(engine::TypeBuilder<Drawable>& t) { t.Interface(); }
};
// Declares the relation through Implements rather than Base, so the type listing has to follow
// both kinds of link.
struct Sprite : Drawable {
    static void Describe(engine::TypeBuilder<Sprite>& t) { t.Implements<Drawable>(); }
};

// The lists hold addresses of type information, so equality here is identity of the types.
// Drawable appears in its own list although the test registers Sprite alone.
TEST(TypeUtilityTest, ListsTheTypeItsSubclassesAndImplementations) {
    engine::RegisterType<Shape>();
    engine::RegisterType<Square>();
    engine::RegisterType<Sprite>();
    const auto shapes = TypeUtility::GetAllTypesFromBaseType<Shape>();
    EXPECT_EQ(shapes, (TypeUtility::TypeList{&TypeOf<Shape>(), &TypeOf<Square>()}));
    const auto drawables = TypeUtility::GetAllTypesFromBaseType<Drawable>();
    EXPECT_EQ(drawables, (TypeUtility::TypeList{&TypeOf<Drawable>(), &TypeOf<Sprite>()}));
}

// Inherited fields follow the type's own, so with a repeated name a search from the front meets
// the most derived field first.
TEST(ReflectionUtilsTest, FieldsComeOwnFirstThenTheBases) {
    const auto fields = ReflectionUtils::GetAllFields(&TypeOf<Square>());
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->name, "edge");
    EXPECT_EQ(fields[1]->name, "sides");
}

// Constructors are not collected along the base chain as fields are: Square yields one entry,
// declared by Square, and nothing from Shape.
TEST(ReflectionUtilsTest, ConstructorsAreTheTypesOwn) {
    const auto constructors = ReflectionUtils::GetAllConstructors(&TypeOf<Square>());
    ASSERT_EQ(constructors.size(), 1u);
    EXPECT_EQ(constructors[0].declaringType, &TypeOf<Square>());
    EXPECT_TRUE(ReflectionUtils::GetAllConstructors(&TypeOf<Drawable>()).empty());
}

// Has no Describe function, yet it can be registered and serve as a described base. Its method has
// an empty body because the tests look at its name alone.
class Door : public engine::Component {
public:
    void Open() {}
};
class SlidingDoor : public Door {
public:
    void Slide() {}
    static void Describe(engine::TypeBuilder<SlidingDoor>& t) { t.Base<Door>(); }
};

// Methods become visible through RegisterInvokable, not through the class definition.
// SlidingDoor's list continues into Door's operations, own ones first, while its property list
// stays empty.
TEST(ReflectionUtilsTest, MethodsAreTheRegisteredOperationsOwnFirst) {
    engine::RegisterType<Door>();
    engine::RegisterType<SlidingDoor>();
    engine::RegisterInvokable<Door>("Open", &Door::Open);
    engine::RegisterInvokable<SlidingDoor>("Slide", &SlidingDoor::Slide);
    std::vector<std::string> names;
    for (const engine::Invokable* m : ReflectionUtils::GetAllMethods(&TypeOf<SlidingDoor>())) names.push_back(m->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Slide", "Open"}));
    EXPECT_TRUE(ReflectionUtils::GetAllProperties(&TypeOf<SlidingDoor>()).empty());
}

// A null type gives an empty list instead of an error, so callers can walk the result without
// checking the pointer first.
TEST(ReflectionUtilsTest, ANullTypeListsNothing) {
    EXPECT_TRUE(ReflectionUtils::GetAllFields(nullptr).empty());
    EXPECT_TRUE(ReflectionUtils::GetAllConstructors(nullptr).empty());
    EXPECT_TRUE(ReflectionUtils::GetAllMethods(nullptr).empty());
}

} // namespace
} // namespace kestrun
