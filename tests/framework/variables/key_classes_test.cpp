// The key classes: text parsers, markers, the class each creates and the
// key-and-value pairs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/errors.h"
#include "framework/variables/collection_key_classes.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {
namespace {

using engine::Boxed;
using engine::DataAsset;

TEST(KeyParserTest, ScalarsReadTheirText) {
    EXPECT_TRUE(DataAsset::Create<boolCVK>()->GetBoxedValueByString(" TRUE ").Unbox<bool>());
    EXPECT_FALSE(DataAsset::Create<boolCVK>()->GetBoxedValueByString("false").Unbox<bool>());
    EXPECT_EQ(DataAsset::Create<floatCVK>()->GetBoxedValueByString("-1,250.5e1").Unbox<float>(), -12505.0f);
    EXPECT_EQ(DataAsset::Create<intCVK>()->GetBoxedValueByString(" +12 ").Unbox<int>(), 12);
    EXPECT_EQ(DataAsset::Create<stringCVK>()->GetBoxedValueByString(" a b ").Unbox<std::string>(), " a b ");
}

TEST(KeyParserTest, ListsSplitAtEverySemicolon) {
    auto ints = DataAsset::Create<ListintCVK>()->GetBoxedValueByString("1;2;3").Unbox<IntList>();
    EXPECT_EQ(*ints, (std::vector<int>{1, 2, 3}));
    auto texts = DataAsset::Create<ListstringCVK>()->GetBoxedValueByString("a;b").Unbox<StringList>();
    EXPECT_EQ(*texts, (std::vector<std::string>{"a", "b"}));
    auto one = DataAsset::Create<ListstringCVK>()->GetBoxedValueByString("").Unbox<StringList>();
    EXPECT_EQ(*one, (std::vector<std::string>{""}));
    auto floats = DataAsset::Create<ListfloatCVK>()->GetBoxedValueByString("0.5;2").Unbox<FloatList>();
    EXPECT_EQ(*floats, (std::vector<float>{0.5f, 2.0f}));
}

struct BadText {
    const char* name;
    Boxed (*parse)(const std::string&);
    const char* text;
};

template <class K>
Boxed ParseWith(const std::string& text) {
    return DataAsset::Create<K>()->GetBoxedValueByString(text);
}

class KeyParserFailureTest : public testing::TestWithParam<BadText> {};

TEST_P(KeyParserFailureTest, RaisesAFormatError) {
    EXPECT_THROW(GetParam().parse(GetParam().text), engine::FormatError);
}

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

TEST(KeyParserTest, KeysWithoutAParserAnswerNull) {
    EXPECT_TRUE(DataAsset::Create<Vector3CVK>()->GetBoxedValueByString("1").IsNull());
}

TEST(KeyClassTest, OnlyTheFloatAndIntKeysAreNumeric) {
    EXPECT_NE(dynamic_cast<INumericVariableKey*>(DataAsset::Create<floatCVK>()), nullptr);
    EXPECT_NE(dynamic_cast<INumericVariableKey*>(DataAsset::Create<intCVK>()), nullptr);
    EXPECT_EQ(dynamic_cast<INumericVariableKey*>(static_cast<engine::Object*>(DataAsset::Create<boolCVK>())), nullptr);
    EXPECT_EQ(dynamic_cast<INumericVariableKey*>(static_cast<engine::Object*>(DataAsset::Create<Vector3CVK>())),
              nullptr);
}

TEST(KeyClassTest, PlainCollectionKeysGoThroughTheFactory) {
    EXPECT_NE(dynamic_cast<ClassVariable<ColliderSet>*>(DataAsset::Create<HashSetColliderCVK>()->CreateVariable().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<ClassVariable<IntList>*>(DataAsset::Create<ListintCVK>()->CreateVariable().get()), nullptr);
    EXPECT_EQ(DataAsset::Create<ListintCVK>()->CreateVariable()->Value(), nullptr);
    EXPECT_NE(dynamic_cast<ComponentVariable<engine::Ref<engine::Transform>>*>(
                  DataAsset::Create<TransformCVK>()->CreateVariable().get()),
              nullptr);
}

TEST(KeyClassTest, PairsHoldAKeyAndAValueOfItsType) {
    static_assert(std::is_same_v<decltype(HashSetColliderCVK::Field::Value), ColliderSet>);
    static_assert(std::is_same_v<decltype(floatCVK::Field::Value), float>);
    static_assert(std::is_same_v<decltype(ListColliderCVK::Field::Key), engine::Ref<ListColliderCVK>>);
    const engine::TypeInfo& pair = engine::TypeOf<TransformCVK::Field>();
    ASSERT_EQ(pair.fields.size(), 2u);
    EXPECT_EQ(pair.fields[0].name, "Key");
    EXPECT_EQ(pair.fields[1].name, "Value");
    EXPECT_EQ(pair.fullName, "TransformCVK.Field");
}

TEST(KeyClassTest, KeyClassesAreRegisteredByName) {
    for (const char* name : {"floatCVK", "ListintCVK", "TransformCVK", "SceneObjectGroupCVK", "ListSceneObjectCVK",
                             "GenericKeySceneObjectDictionaryCVK", "CVKList"}) {
        const engine::TypeInfo* type = engine::TypeRegistry::FindByName(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(engine::TypeOf<CustomVariableKey<>>().IsAssignableFrom(*type) || std::string(name) == "CVKList")
            << name;
    }
}

} // namespace
} // namespace kestrun
