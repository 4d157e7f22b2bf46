// Short names and kinds of built-in, collection and described types.

#include <gtest/gtest.h>

#include <array>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_name.h"
#include "engine/math/quaternion.h"
#include "reflect_test_types.h"

namespace {

using namespace engine;
using namespace reflect_test;

// One row of the table in ShortNamesAndKinds. Nine adjacent bools are filled by position, so
// adding, removing or swapping one here shifts the meaning of every row without a compile error;
// change the rows in the same step.
struct KindCase {
    // Holds an address rather than a copy, so the referenced TypeInfo has to outlive the table.
    const TypeInfo* type;
    const char* name;
    bool valueType, primitive, string, isEnum, interface, abstract, engineObject, component, dataAsset;
    // Separate from the flags because a list, map, set or array has no flag set in this table;
    // this field alone tells them apart.
    CollectionKind collection;
};

class TypeKindsTest : public testing::Test {
protected:
    // Runs before each test of the fixture, so in one process the registration is repeated. The
    // exact list of IProcess types further down holds only while a repeated registration adds no
    // second entry.
    void SetUp() override { RegisterTestTypes(); }
};

TEST_F(TypeKindsTest, ShortNamesAndKinds) {
    // Some rows show rules that are easy to miss: a string is neither a value type nor a
    // primitive, an enum is a value type but no primitive, and an interface also counts as
    // abstract. A component is an engine object too, as is a data asset, while SceneObject is an
    // engine object and nothing more.
    const KindCase cases[] = {
        {&TypeOf<float>(), "Single", true, true, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<int>(), "Int32", true, true, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<bool>(), "Boolean", true, true, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<double>(), "Double", true, true, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<int64_t>(), "Int64", true, true, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<uint8_t>(), "Byte", true, true, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<std::string>(), "String", false, false, true, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<Vector3>(), "Vector3", true, false, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<Quaternion>(), "Quaternion", true, false, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<Mood>(), "Mood", true, false, false, true, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<std::vector<float>>(), "List`1", false, false, false, false, false, false, false, false, false, CollectionKind::List},
        {&TypeOf<OrderedMap<int, std::string>>(), "Dictionary`2", false, false, false, false, false, false, false, false, false, CollectionKind::Dictionary},
        {&TypeOf<OrderedSet<std::string>>(), "HashSet`1", false, false, false, false, false, false, false, false, false, CollectionKind::Set},
        {&TypeOf<std::array<int, 3>>(), "Int32[]", false, false, false, false, false, false, false, false, false, CollectionKind::Array},
        {&TypeOf<IProcess>(), "IProcess", false, false, false, false, true, true, false, false, false, CollectionKind::None},
        {&TypeOf<Shape>(), "Shape", false, false, false, false, false, false, false, false, false, CollectionKind::None},
        {&TypeOf<Component>(), "Component", false, false, false, false, false, false, true, true, false, CollectionKind::None},
        {&TypeOf<Transform>(), "Transform", false, false, false, false, false, false, true, true, false, CollectionKind::None},
        {&TypeOf<SceneObject>(), "SceneObject", false, false, false, false, false, false, true, false, false, CollectionKind::None},
        {&TypeOf<Marker>(), "Marker", false, false, false, false, false, false, true, false, true, CollectionKind::None},
    };
    for (const KindCase& c : cases) {
        // Adds the row's name to any failure below, which would otherwise give only the line of
        // the shared check.
        SCOPED_TRACE(c.name);
        const TypeInfo& t = *c.type;
        EXPECT_EQ(t.name, c.name);
        EXPECT_EQ(t.isValueType, c.valueType);
        EXPECT_EQ(t.isPrimitive, c.primitive);
        EXPECT_EQ(t.isString, c.string);
        EXPECT_EQ(t.isEnum, c.isEnum);
        EXPECT_EQ(t.isInterface, c.interface);
        EXPECT_EQ(t.isAbstract, c.abstract);
        EXPECT_EQ(t.isEngineObject, c.engineObject);
        EXPECT_EQ(t.isComponent, c.component);
        EXPECT_EQ(t.isDataAsset, c.dataAsset);
        EXPECT_EQ(t.collection, c.collection);
        // Reaches the short name by a second route, from the stored type through TypeNames, which
        // has to agree with the name kept in the TypeInfo.
        EXPECT_EQ(TypeNames::Of(t.type), c.name);
    }
}

// A short name such as List`1 gives only the number of type arguments, so lists of different
// elements would share it. The full name spells the arguments out, nested ones included, with no
// space after the comma.
TEST_F(TypeKindsTest, FullNamesTellGenericInstancesApart) {
    EXPECT_EQ(TypeOf<std::vector<float>>().fullName, "List<Single>");
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ((TypeOf<OrderedMap<int, std::vector<std::string>>>().fullName), "Dictionary<Int32,List<String>>");
    // Addresses are compared, so a lookup must return the very TypeInfo that TypeOf gives, not an
    // equal one.
    EXPECT_EQ(TypeRegistry::FindByFullName("List<Single>"), &TypeOf<std::vector<float>>());
    EXPECT_EQ(TypeRegistry::FindByName("Vector3"), &TypeOf<Vector3>());
}

TEST_F(TypeKindsTest, CollectionsKnowTheirElementTypes) {
    const TypeInfo& list = TypeOf<std::vector<Ref<SceneObject>>>();
    // The element is a Ref, so its description has two parts: Declared() leads to the type
    // referred to, and holder tells how the element holds it.
    EXPECT_EQ(&list.elementType->Declared(), &TypeOf<SceneObject>());
    EXPECT_EQ(list.elementType->holder, Holder::EngineRef);
    const TypeInfo& map = TypeOf<OrderedMap<int, std::string>>();
    EXPECT_EQ(map.keyType, &TypeOf<int>());
    // On a map, valueType is the description of the mapped type; it is unrelated to the
    // isValueType flag.
    EXPECT_EQ(map.valueType, &TypeOf<std::string>());
    EXPECT_EQ((TypeOf<std::array<float, 4>>().arrayLength), 4u);
}

// Enum entries are found by name or by number. With three entries the positions would end at 2, so
// the 5 of Sleepy shows that the declared value is kept and not the index.
TEST_F(TypeKindsTest, EnumsKeepTheirUnderlyingValues) {
    const TypeInfo& mood = TypeOf<Mood>();
    ASSERT_EQ(mood.enumValues.size(), 3u);
    EXPECT_EQ(mood.FindEnumName("Sleepy")->value, 5);
    EXPECT_EQ(mood.FindEnumValue(2)->name, "Angry");
}

// The receiver is the target and the argument the source: Shape accepts a Circle, but Circle does
// not accept a Shape.
TEST_F(TypeKindsTest, AssignabilityFollowsBasesAndInterfaces) {
    EXPECT_TRUE(TypeOf<Shape>().IsAssignableFrom(TypeOf<Circle>()));
    EXPECT_TRUE(TypeOf<IProcess>().IsAssignableFrom(TypeOf<Circle>()));
    EXPECT_TRUE(TypeOf<IProcess>().IsAssignableFrom(TypeOf<Counter>()));
    // Counter and Shape have no more in common here than an interface, which does not make one
    // assignable to the other.
    EXPECT_FALSE(TypeOf<Shape>().IsAssignableFrom(TypeOf<Counter>()));
    EXPECT_FALSE(TypeOf<Circle>().IsAssignableFrom(TypeOf<Shape>()));
    EXPECT_TRUE(TypeOf<Object>().IsAssignableFrom(TypeOf<Mover>()));
    // Numeric conversions do not count as assignability.
    EXPECT_FALSE(TypeOf<float>().IsAssignableFrom(TypeOf<double>()));

    std::vector<const TypeInfo*> processes = TypeRegistry::GetAllAssignableTo(TypeOf<IProcess>());
    // The vectors are compared in order, and the asked type itself comes first although it is
    // abstract. Another registered test type that implements IProcess has to be added here.
    EXPECT_EQ(processes, (std::vector<const TypeInfo*>{&TypeOf<IProcess>(), &TypeOf<Circle>(), &TypeOf<Counter>()}));
}

TEST_F(TypeKindsTest, CastToAdjustsPointersToInterfaces) {
    Circle circle;
    void* asProcess = TypeOf<Circle>().CastTo(&circle, TypeOf<IProcess>());
    // An interface base may lie at an offset inside the object, so the expected address comes from
    // the compiler's own cast. Passing on the unadjusted pointer as an IProcess would then break
    // calls through it.
    EXPECT_EQ(asProcess, static_cast<void*>(static_cast<IProcess*>(&circle)));
    // A cast to an unrelated type gives null instead of the unchanged pointer.
    EXPECT_EQ(TypeOf<Circle>().CastTo(&circle, TypeOf<Counter>()), nullptr);
}

TEST_F(TypeKindsTest, CreationByType) {
    // An interface has no creator, so createShared can be empty and has to be tested before it is
    // called for an arbitrary type.
    EXPECT_EQ(TypeOf<IProcess>().createShared, nullptr);
    std::shared_ptr<void> made = TypeOf<Circle>().createShared();
    // The void pointer carries no type, so it may be cast back only to the type that made it. The
    // radius shows that the new object has its initial values.
    EXPECT_FLOAT_EQ(static_cast<Circle*>(made.get())->radius, 0.5f);
    EXPECT_TRUE(TypeOf<Mover>().CanCreate());
}

} // namespace
