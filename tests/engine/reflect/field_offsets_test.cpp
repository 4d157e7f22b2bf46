// Fields are found by their offset in the declaring type: they must land on
// the member in classes with several bases and with virtual bases, and copy
// and map references through their field type's own operations.

#include <gtest/gtest.h>

#include "engine/core/types/boxed.h"
#include "reflect_test_types.h"

namespace {

using namespace engine;
using namespace reflect_test;

struct Tagged {
    virtual ~Tagged() = default;
    std::string tag = "tagged";
    static void Describe(TypeBuilder<Tagged>& t) { t.Field<&Tagged::tag>("tag"); }
};

struct Front {
    virtual ~Front() = default;
    double bytes[3] = {};
};

// Its own fields follow a vtable pointer and a base; its base is virtual.
struct Keeper : Front, virtual Tagged {
    int kept = 1;
    Ref<Object> link;
    std::vector<Ref<Object>> links;
    static void Describe(TypeBuilder<Keeper>& t) {
        t.Base<Tagged>().Field<&Keeper::kept>("kept").Field<&Keeper::link>("link").Field<&Keeper::links>("links");
    }
};

// Keeper lies at a non-zero offset here, and its virtual base elsewhere
// than in a Keeper of its own.
struct Outer : Point, Keeper {
    float extra = 2.0f;
    static void Describe(TypeBuilder<Outer>& t) { t.Base<Keeper>().Field<&Outer::extra>("extra"); }
};

class OneSwap final : public ObjectRemap {
public:
    OneSwap(Object* from, Object* to) : from_(from), to_(to) {}
    Object* Map(Object* original) const override { return original == from_ ? to_ : original; }

private:
    Object* from_;
    Object* to_;
};

class FieldOffsetsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        RegisterType<Outer>();
    }
    const TypeInfo& type = TypeOf<Outer>();
};

TEST_F(FieldOffsetsTest, ReadAndWriteTheMembersThroughEveryBase) {
    Outer outer;
    for (const auto& [name, value] : std::vector<std::pair<std::string, Boxed>>{
             {"extra", Boxed::Of(4.5f)}, {"kept", Boxed::Of(9)}, {"tag", Boxed::Of(std::string("moved"))}}) {
        const FieldInfo& field = *type.FindField(name);
        field.SetValue(type.FieldOwner(&outer, field), value);
        EXPECT_EQ(field.GetValue(type.FieldOwner(&outer, field)).ToString(), value.ToString()) << name;
    }
    EXPECT_EQ(outer.extra, 4.5f);
    EXPECT_EQ(outer.kept, 9);
    EXPECT_EQ(outer.tag, "moved");
    EXPECT_EQ(outer.x, 0);
}

TEST_F(FieldOffsetsTest, CopyAssignsEveryAuthoredFieldByItsType) {
    Marker* marker = DataAsset::Create<Marker>();
    Outer source;
    source.extra = 3.0f;
    source.kept = 5;
    source.tag = "copied";
    source.link = Ref<Object>(marker);
    source.links = {Ref<Object>(marker), Ref<Object>()};
    Outer target;
    type.CopySerializedFields(&source, &target);
    EXPECT_EQ(target.extra, 3.0f);
    EXPECT_EQ(target.kept, 5);
    EXPECT_EQ(target.tag, "copied");
    EXPECT_EQ(target.link.get(), marker);
    EXPECT_EQ(target.links, source.links);
}

TEST_F(FieldOffsetsTest, ReferenceFieldsMapToTheCopies) {
    Marker* original = DataAsset::Create<Marker>();
    Marker* copy = DataAsset::Create<Marker>();
    Outer outer;
    outer.link = Ref<Object>(original);
    outer.links = {Ref<Object>(original), Ref<Object>(copy)};
    const OneSwap remap(original, copy);
    for (const FieldInfo& field : TypeOf<Keeper>().fields) {
        EXPECT_EQ(field.hasRefs, field.name != "kept") << field.name;
        field.remap(type.FieldOwner(&outer, field), remap);
    }
    EXPECT_EQ(outer.link.get(), copy);
    EXPECT_EQ(outer.links, (std::vector<Ref<Object>>{Ref<Object>(copy), Ref<Object>(copy)}));
    EXPECT_EQ(outer.kept, 1);
}

} // namespace
