// Field lists and reads and writes of fields through boxes.

#include <gtest/gtest.h>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/errors.h"
#include "reflect_test_types.h"

namespace {

using namespace engine;
using namespace reflect_test;

// Keeps the order of the list, so the comparisons below check the order of the fields as well as
// their names.
std::vector<std::string> Names(const std::vector<const FieldInfo*>& fields) {
    std::vector<std::string> names;
    for (const FieldInfo* field : fields) names.push_back(field->name);
    return names;
}

class FieldsTest : public testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
};

TEST_F(FieldsTest, OwnFieldsFirstThenTheNonPrivateFieldsOfTheBases) {
    // The private field of Shape is missing here and appears only in AllFields, at the end.
    EXPECT_EQ(Names(TypeOf<Circle>().InstanceFields()), (std::vector<std::string>{"radius", "ticks", "label", "scale"}));
    EXPECT_EQ(Names(TypeOf<Circle>().AllFields()),
              (std::vector<std::string>{"radius", "ticks", "label", "scale", "secret"}));
    // Asked for its own fields, Shape does list the private one.
    EXPECT_EQ(Names(TypeOf<Shape>().InstanceFields()), (std::vector<std::string>{"label", "scale", "secret"}));
}

TEST_F(FieldsTest, FieldsKnowTheirDeclaredAndDeclaringTypes) {
    const FieldInfo* label = TypeOf<Circle>().FindField("label");
    ASSERT_NE(label, nullptr);
    // Found through Circle, yet the field still belongs to Shape. Types are compared by address,
    // so each has a single TypeInfo.
    EXPECT_EQ(label->declaringType, &TypeOf<Shape>());
    EXPECT_EQ(label->fieldType, &TypeOf<std::string>());
    const FieldInfo* target = TypeOf<Settings>().FindField("target");
    // The field's type describes the reference itself, and Declared gives the type it refers to.
    EXPECT_EQ(&target->fieldType->Declared(), &TypeOf<Object>());
    // A runtime field can still be found by name; it is only marked as not serialized.
    EXPECT_FALSE(TypeOf<Settings>().FindField("scratch")->serialized);
}

TEST_F(FieldsTest, ReadAndWriteThroughBoxes) {
    Circle circle;
    const TypeInfo& type = TypeOf<Circle>();
    const FieldInfo& label = *type.FindField("label");
    // The field belongs to Shape, so FieldOwner must first turn the circle's address into that of
    // its Shape part.
    label.SetValue(type.FieldOwner(&circle, label), Boxed::Of(std::string("round")));
    EXPECT_EQ(circle.label, "round");
    EXPECT_EQ(label.GetValue(type.FieldOwner(&circle, label)).Unbox<std::string>(), "round");

    const FieldInfo& radius = *type.FindField("radius");
    // Circle declares radius itself, so its own address will do as the owner. Neither the int nor
    // the null is accepted, and the radius keeps its default of 0.5.
    EXPECT_THROW(radius.SetValue(&circle, Boxed::Of(2)), InvalidCastError);
    EXPECT_THROW(radius.SetValue(&circle, Boxed::Null(TypeOf<float>())), NullReferenceError);
    EXPECT_FLOAT_EQ(circle.radius, 0.5f);
}

TEST_F(FieldsTest, EngineReferenceFieldsCheckTheObjectsType) {
    Settings settings;
    Marker* marker = DataAsset::Create<Marker>();
    const FieldInfo& target = *TypeOf<Settings>().FindField("target");
    target.SetValue(&settings, Boxed::Of(marker));
    EXPECT_EQ(settings.target.get(), marker);
    // The field is declared as a reference to Object, but the box reports the class of the object
    // in it.
    EXPECT_EQ(target.GetValue(&settings).type(), &TypeOf<Marker>());
}

} // namespace
