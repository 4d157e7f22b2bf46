#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/extensions/k_save_game_extensions.h"
#include "framework/foundation/serialization/k_serialization.h"
#include "framework/foundation/base/primitive_value_converter.h"
#include "framework/foundation/pools/process_iterator.h"
#include "framework/foundation/collections/callbacked_list.h"
#include "framework/foundation/collections/list_hash_set.h"
#include "framework/foundation/collections/list_set.h"
#include "framework/foundation/collections/serializable_hash_set.h"
#include "framework/foundation/collections/signaling_dictionary.h"
#include "framework/foundation/collections/signaling_list.h"

using kestrun::KSaveGameExtensions;
using kestrun::KSerialization;
using kestrun::ProcessIterator;

namespace {

std::vector<std::string> gRan;

struct Step : kestrun::IIteratedProcess {
    std::string label;
    void OnIteratedProcess() override { gRan.push_back(label); }
    static void Describe(engine::TypeBuilder<Step>& t) {
        t.Implements<kestrun::IIteratedProcess>().Field<&Step::label>("label");
    }
};

struct OtherStep : kestrun::IIteratedProcess {
    int times = 0;
    void OnIteratedProcess() override {
        for (int i = 0; i < times; ++i) gRan.push_back("other");
    }
    static void Describe(engine::TypeBuilder<OtherStep>& t) {
        t.Implements<kestrun::IIteratedProcess>().Field<&OtherStep::times>("times");
    }
};

std::shared_ptr<Step> MakeStep(std::string label) {
    auto step = std::make_shared<Step>();
    step->label = std::move(label);
    return step;
}

class KSerializationTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RegisterType<Step>();
        engine::RegisterType<OtherStep>();
        engine::RegisterType<ProcessIterator>();
        gRan.clear();
    }
};

TEST_F(KSerializationTest, PlainValueHasNoSideListAndReadsBackWithItsType) {
    std::vector<int> levels = {3, 1, 4};
    std::vector<engine::Ref<engine::Object>> objects = {engine::SceneObject::Create("stale")};
    std::string json;
    KSerialization::SerializeWithReferences(levels, objects, json);
    EXPECT_TRUE(objects.empty());

    std::vector<int> typed;
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(typed, objects, json));
    EXPECT_EQ(typed, levels);
    engine::Boxed untyped;
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(untyped, objects, json));
    EXPECT_EQ(untyped.type()->fullName, "List<Int32>");
    EXPECT_EQ(untyped.Unbox<std::vector<int>>(), levels);
}

TEST_F(KSerializationTest, SameObjectTwiceSharesOneSideListEntry) {
    engine::SceneObject* a = engine::SceneObject::Create("a");
    engine::SceneObject* b = engine::SceneObject::Create("b");
    std::vector<engine::Ref<engine::SceneObject>> refs = {a, a, b};
    std::vector<engine::Ref<engine::Object>> objects;
    std::string json;
    KSerialization::SerializeWithReferences(refs, objects, json);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].get(), a);
    EXPECT_EQ(objects[1].get(), b);

    std::vector<engine::Ref<engine::SceneObject>> back;
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(back, objects, json));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].get(), a);
    EXPECT_EQ(back[1].get(), a);
    EXPECT_EQ(back[2].get(), b);
}

TEST_F(KSerializationTest, UnreadableTextLeavesTheValueAndIsLogged) {
    engine::LogCapture log;
    std::vector<int> value = {9};
    EXPECT_FALSE(KSerialization::DeserializeWithReferences(value, {}, std::string("{broken")));
    EXPECT_EQ(value, (std::vector<int>{9}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(KSerializationTest, InterfaceTypedItemsReadBackWithTheirOwnClass) {
    auto* iterator = engine::DataAsset::Create<ProcessIterator>();
    auto other = std::make_shared<OtherStep>();
    other->times = 2;
    iterator->IteratedProcesses() = {MakeStep("one"), other};
    iterator->OnBeforeSerialize();

    auto* copy = engine::DataAsset::Instantiate(*iterator);
    ASSERT_EQ(copy->IteratedProcesses().size(), 2u);
    EXPECT_NE(dynamic_cast<Step*>(copy->IteratedProcesses()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<OtherStep*>(copy->IteratedProcesses()[1].get()), nullptr);
    EXPECT_NE(copy->IteratedProcesses()[0].get(), iterator->IteratedProcesses()[0].get());
    copy->ProcessAll();
    EXPECT_EQ(gRan, (std::vector<std::string>{"one", "other", "other"}));
}

TEST_F(KSerializationTest, NestedIteratorRunsItsWholeListInPlace) {
    auto* inner = engine::DataAsset::Create<ProcessIterator>();
    inner->IteratedProcesses() = {MakeStep("inner1"), MakeStep("inner2")};
    auto* outer = engine::DataAsset::Create<ProcessIterator>();
    outer->IteratedProcesses() = {MakeStep("first"), inner, MakeStep("last")};
    outer->OnBeforeSerialize();

    auto* restored = engine::DataAsset::Instantiate(*outer);
    restored->ProcessAll();
    EXPECT_EQ(gRan, (std::vector<std::string>{"first", "inner1", "inner2", "last"}));
    EXPECT_TRUE(restored->IteratedProcesses()[1].IsEngineObject());
}

TEST_F(KSerializationTest, IteratorThatContainsItselfStopsWithAnError) {
    engine::LogCapture log;
    auto* loop = engine::DataAsset::Create<ProcessIterator>();
    loop->IteratedProcesses() = {MakeStep("x"), loop};
    loop->ProcessAll();
    EXPECT_EQ(gRan.size(), 64u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(KSerializationTest, SerializableHashSetRoundTripsThroughItsTwins) {
    kestrun::SerializableHashSet<std::string> set;
    set.Add("b");
    set.Add("a");
    set.Serialize();
    kestrun::SerializableHashSet<std::string> copy = set;
    copy.Clear();
    copy.Deserialize();
    EXPECT_EQ(std::vector<std::string>(copy.begin(), copy.end()), (std::vector<std::string>{"b", "a"}));
}

TEST_F(KSerializationTest, LoadCallsTheGeneratorOnceAndStoresItsResult) {
    int calls = 0;
    auto generator = [&] {
        ++calls;
        return std::vector<int>{7, 8};
    };
    std::vector<int> receiver;
    EXPECT_EQ(KSaveGameExtensions::Load(receiver, "levels", "progress", generator), (std::vector<int>{7, 8}));
    EXPECT_EQ(KSaveGameExtensions::Load(receiver, "levels", "progress", generator), (std::vector<int>{7, 8}));
    EXPECT_EQ(calls, 1);

    KSaveGameExtensions::Save(std::vector<int>{1}, "levels", "progress");
    engine::SaveGameStore::ClearCache();
    EXPECT_EQ(KSaveGameExtensions::Load(receiver, "levels", "progress", generator), (std::vector<int>{1}));
    EXPECT_EQ(calls, 1);
}

TEST_F(KSerializationTest, CollectionsStoreTheirAuthoredPartOnly) {
    kestrun::SignalingList<int> list(true);
    list.ConcreteList() = {1, 2};
    list.InitializeIfNot();
    list.Add(3);
    kestrun::SignalingList<int> listBack;
    std::vector<engine::Ref<engine::Object>> objects;
    std::string json;
    KSerialization::SerializeWithReferences(list, objects, json);
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(listBack, objects, json));
    EXPECT_TRUE(listBack.IsUnique());
    EXPECT_EQ(listBack.ConcreteList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(listBack.Count(), 0);

    kestrun::SignalingDictionary<std::string, int> dict;
    dict.Setups() = {{"a", 1}};
    kestrun::SignalingDictionary<std::string, int> dictBack;
    KSerialization::SerializeWithReferences(dict, objects, json);
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(dictBack, objects, json));
    EXPECT_EQ(dictBack.Get("a"), 1);

    kestrun::ListHashSet<std::string> set(true, false, false);
    set.List = {"x", "y"};
    kestrun::ListHashSet<std::string> setBack;
    KSerialization::SerializeWithReferences(set, objects, json);
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(setBack, objects, json));
    EXPECT_EQ(setBack.List, set.List);
    EXPECT_TRUE(setBack.Contains("y"));

    kestrun::ListIndexed<int> indexed;
    indexed.Add(5);
    kestrun::ListIndexed<int> indexedBack;
    KSerialization::SerializeWithReferences(indexed, objects, json);
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(indexedBack, objects, json));
    EXPECT_TRUE(indexedBack.Contains(5));

    kestrun::CallbackedList<int> callbacked;
    callbacked.Add(4);
    kestrun::CallbackedList<int> callbackedBack;
    KSerialization::SerializeWithReferences(callbacked, objects, json);
    ASSERT_TRUE(KSerialization::DeserializeWithReferences(callbackedBack, objects, json));
    EXPECT_EQ(callbackedBack.Get(0), 4);
}

TEST(PrimitiveValueConverter, GivesItsArgumentBack) {
    kestrun::PrimitiveValueConverter converter;
    EXPECT_EQ(converter.FromValue(2.5f), 2.5f);
    EXPECT_EQ(converter.FromValue(-3), -3);
    EXPECT_TRUE(converter.FromValue(true));
}

} // namespace
