// The ready-made typed overriders: what each writes, that a present variable
// keeps its identity and hears no change event, and the shared collections.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/inspector_event.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "framework/blackboards/asset_entry_list_overriders.h"
#include "framework/blackboards/collection_overriders.h"
#include "framework/blackboards/pooling_vbo.h"
#include "framework/blackboards/scriptable_configurable_blackboard.h"
#include "framework/blackboards/entry_list_overriders.h"
#include "framework/blackboards/whole_list_overriders.h"
#include "framework/foundation/services/generic_key.h"
#include "blackboard_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test_support::CountEvents;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;
using test_support::MakeOverridden;

// --- entry lists: one row per class, each giving an entry for a key and
// the value that entry writes.

template <class Vbo, class Key>
struct EntryRow {
    using VBO = Vbo;
    using KeyClass = Key;
    using Info = typename Vbo::Info;
    using T = typename Key::ValueT;
};

struct BoolRow : EntryRow<BoolVBOList, boolCVK> {
    // Marked as without initial value: written all the same.
    static Info Entry(boolCVK* key) { return {true, key, true, true, "note"}; }
    static T Expected(const Info&) { return true; }
};
struct IntRow : EntryRow<IntVBOList, intCVK> {
    static Info Entry(intCVK* key) { return {false, key, 42, false, ""}; }
    static T Expected(const Info&) { return 42; }
};
struct FloatRow : EntryRow<FloatVBOList, floatCVK> {
    static Info Entry(floatCVK* key) { return {false, key, 2.5f, false, false, ""}; }
    static T Expected(const Info&) { return 2.5f; }
};
struct StringRow : EntryRow<stringVBOList, stringCVK> {
    static Info Entry(stringCVK* key) { return {key, "hello"}; }
    static T Expected(const Info&) { return "hello"; }
};
struct Vector2Row : EntryRow<Vector2VBOList, Vector2CVK> {
    static Info Entry(Vector2CVK* key) { return {key, {1.0f, -2.0f}}; }
    static T Expected(const Info&) { return {1.0f, -2.0f}; }
};
struct Vector3Row : EntryRow<Vector3VBOList, Vector3CVK> {
    static Info Entry(Vector3CVK* key) { return {key, {1.0f, 2.0f, 3.0f}}; }
    static T Expected(const Info&) { return {1.0f, 2.0f, 3.0f}; }
};
struct TransformRow : EntryRow<TransformVBOList, TransformCVK> {
    static Info Entry(TransformCVK* key) { return {key, engine::SceneObject::Create("Point")->transform()}; }
    static T Expected(const Info& entry) { return entry.Point; }
};
struct RectTransformRow : EntryRow<RectTransformVBOList, RectTransformCVK> {
    static Info Entry(RectTransformCVK* key) {
        return {key, dynamic_cast<engine::RectTransform*>(engine::SceneObject::CreateUI("Panel")->transform())};
    }
    static T Expected(const Info& entry) { return entry.Point; }
};
struct RendererRow : EntryRow<RendererVBOList, RendererCVK> {
    static Info Entry(RendererCVK* key) {
        return {key, engine::SceneObject::Create("Line")->AddComponent<engine::LineRenderer>()};
    }
    static T Expected(const Info& entry) { return entry.Value; }
};
struct RigidbodyRow : EntryRow<RigidbodyVBOList, RigidbodyCVK> {
    static Info Entry(RigidbodyCVK* key) {
        return {key, engine::SceneObject::Create("Body")->AddComponent<engine::Rigidbody>()};
    }
    static T Expected(const Info& entry) { return entry.Value; }
};
struct ColliderRow : EntryRow<ColliderVBOList, ColliderCVK> {
    static Info Entry(ColliderCVK* key) {
        return {key, engine::SceneObject::Create("Box")->AddComponent<engine::BoxCollider>()};
    }
    static T Expected(const Info& entry) { return entry.Value; }
};
struct EngineEventRow : EntryRow<EngineEventVBOList, EngineEventCVK> {
    static Info Entry(EngineEventCVK* key) { return {key, std::make_shared<engine::InspectorEvent<>>()}; }
    static T Expected(const Info& entry) { return entry.Value; } // the same event object
};
struct SceneObjectRow : EntryRow<SceneObjectVBOList, SceneObjectCVK> {
    static Info Entry(SceneObjectCVK* key) { return {key, engine::SceneObject::Create("Target")}; }
    static T Expected(const Info& entry) { return entry.Value; }
};
struct ListSceneObjectRow : EntryRow<ListSceneObjectVBOList, IListSceneObjectCVK> {
    static Info Entry(IListSceneObjectCVK* key) {
        auto list = std::make_shared<std::vector<SceneObjectRef>>();
        list->push_back(engine::SceneObject::Create("Item"));
        return {key, list};
    }
    static T Expected(const Info& entry) { return entry.Value; } // the entry's list itself
};
struct GenericKeyToStringRow : EntryRow<GenericKeyToStringVBOList, stringCVK> {
    static Info Entry(stringCVK* key) {
        auto* generic = engine::DataAsset::Create<GenericKey>();
        generic->SetID("door_red");
        return {key, generic};
    }
    static T Expected(const Info&) { return "door_red"; }
};
struct VarListRow : EntryRow<VarListVBO<intCVK, int>, intCVK> {
    static Info Entry(intCVK* key) { return {key, -3}; }
    static T Expected(const Info&) { return -3; }
};

template <class Row>
class EntryListOverriderTest : public ::testing::Test {};

using EntryRows = ::testing::Types<BoolRow, IntRow, FloatRow, StringRow, Vector2Row, Vector3Row, TransformRow,
                                   RectTransformRow, RendererRow, RigidbodyRow, ColliderRow, EngineEventRow,
                                   SceneObjectRow, ListSceneObjectRow, GenericKeyToStringRow, VarListRow>;
TYPED_TEST_SUITE(EntryListOverriderTest, EntryRows);

TYPED_TEST(EntryListOverriderTest, WritesEachKeyedEntryCreatingAbsentKeysAndSilentlyFillingPresentOnes) {
    using Row = TypeParam;
    using Key = typename Row::KeyClass;
    using T = typename Row::T;
    auto* absent = MakeKey<Key>("absent");
    auto* present = MakeKey<Key>("present");
    std::shared_ptr<CustomVariable<T>> held = present->CreateVariable();
    std::shared_ptr<int> events = CountEvents<T>(*held);
    auto [overrider, board] = MakeOverridden<typename Row::VBO>([&](ListedBlackboard& b) { b.Add(*present, held); });
    const typename Row::Info absentEntry = Row::Entry(absent);
    const typename Row::Info presentEntry = Row::Entry(present);
    overrider->Entries() = {absentEntry, typename Row::Info{}, presentEntry};

    LogCapture log;
    board->InitializeStandard();

    const std::shared_ptr<IVariable<T>>& created = board->Get(*absent, false);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Value(), Row::Expected(absentEntry));
    EXPECT_EQ(board->GetBoxed(*present).get(), held.get());
    EXPECT_EQ(held->Value(), Row::Expected(presentEntry));
    EXPECT_EQ(*events, 0);
    EXPECT_EQ(board->Variables().size(), 2u); // the keyless entry made nothing
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TYPED_TEST(EntryListOverriderTest, AnEmptyListWritesAndCreatesNothing) {
    auto [overrider, board] = MakeOverridden<typename TypeParam::VBO>();
    board->InitializeStandard();
    EXPECT_TRUE(board->Variables().empty());
}

// --- entry list edge cases

class EntryListEdgeTest : public ::testing::Test {
protected:
    floatCVK* speed = MakeKey<floatCVK>("speed");
    intCVK* coins = MakeKey<intCVK>("coins");
    stringCVK* door = MakeKey<stringCVK>("door");
};

TEST_F(EntryListEdgeTest, DelegationReachesOnlyAVariableTheEntryCreates) {
    floatCVK* heldSpeed = MakeKey<floatCVK>("heldSpeed");
    auto held = heldSpeed->CreateVariable(1.0f);
    auto [overrider, board] = MakeOverridden<FloatVBOList>([&](ListedBlackboard& b) { b.Add(*heldSpeed, held); });
    overrider->Entries() = {{false, speed, 3.0f, true, false, ""}, {false, heldSpeed, 4.0f, true, false, ""}};

    board->InitializeStandard();

    EXPECT_TRUE(board->GetBoxed(*speed)->AllMustBeDelegated());
    EXPECT_EQ(board->Get(*speed, false)->Value(), 3.0f);
    EXPECT_FALSE(held->AllMustBeDelegated());
    EXPECT_EQ(held->Value(), 4.0f);
}

TEST_F(EntryListEdgeTest, TheLaterOfTwoEntriesWithOneKeyWins) {
    auto [overrider, board] = MakeOverridden<IntVBOList>();
    overrider->Entries() = {{false, coins, 1, false, ""}, {false, coins, 2, false, ""}};
    EXPECT_EQ(board->Get(*coins, false)->Value(), 2);
}

TEST_F(EntryListEdgeTest, AGenericKeyEntryWithoutItsGenericKeyLeavesTheTextAlone) {
    auto held = door->CreateVariable(std::string("kept"));
    auto [overrider, board] = MakeOverridden<GenericKeyToStringVBOList>([&](ListedBlackboard& b) { b.Add(*door, held); });
    overrider->Entries() = {{door, nullptr}};
    board->InitializeStandard();
    EXPECT_EQ(held->Value(), "kept");
}

TEST_F(EntryListEdgeTest, AListEntryAndItsVariableShareOneList) {
    auto* targets = MakeKey<IListSceneObjectCVK>("targets");
    auto [overrider, board] = MakeOverridden<ListSceneObjectVBOList>();
    overrider->Entries() = {{targets, std::make_shared<std::vector<SceneObjectRef>>()}};
    auto variable = board->Get(*targets, false);
    ASSERT_NE(variable, nullptr);
    variable->Value()->push_back(engine::SceneObject::Create("Added"));
    EXPECT_EQ(overrider->Entries()[0].Value->size(), 1u);
}

TEST(EntryFieldColorTest, AnEntryWithoutInitialValueIsGreyedOut) {
    struct Case {
        bool shouldNotHaveInitialValue;
        engine::Color expected;
    };
    const Case cases[] = {{true, {0.8f, 0.8f, 0.8f, 0.5f}}, {false, {0.8f, 0.9f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shouldNotHaveInitialValue);
        BoolVBOList::Info flag{c.shouldNotHaveInitialValue, nullptr, false, false, ""};
        IntVBOList::Info count{c.shouldNotHaveInitialValue, nullptr, 0, false, ""};
        FloatVBOList::Info rate{c.shouldNotHaveInitialValue, nullptr, 0.0f, false, false, ""};
        for (const engine::Color& color : {flag.GetFieldColor(), count.GetFieldColor(), rate.GetFieldColor()}) {
            EXPECT_EQ(color.r, c.expected.r);
            EXPECT_EQ(color.g, c.expected.g);
            EXPECT_EQ(color.b, c.expected.b);
            EXPECT_EQ(color.a, c.expected.a);
        }
    }
}

// --- a whole list by value

inline constexpr char kCollidersField[] = "_colliders";
inline constexpr char kCollidersKeyField[] = "_collidersCVK";
class ColliderListVBO : public WholeListVBO<ListColliderCVK, kCollidersField, kCollidersKeyField> {};

TEST(WholeListOverriderTest, TheVariableAndTheOverriderShareTheOverridersListPresentOrNot) {
    auto* absent = MakeKey<ListColliderCVK>("absent");
    auto* present = MakeKey<ListColliderCVK>("present");
    auto held = present->CreateVariable();
    for (ListColliderCVK* key : {absent, present}) {
        SCOPED_TRACE(key->ID());
        auto [overrider, board] = MakeOverridden<ColliderListVBO>([&](ListedBlackboard& b) { b.Add(*present, held); });
        overrider->SetKey(key);

        auto variable = board->Get(*key, false);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->Value().get(), overrider->GetList().get());
        variable->Value()->push_back(engine::SceneObject::Create("Wall")->AddComponent<engine::BoxCollider>());
        EXPECT_EQ(overrider->GetList()->size(), 1u);
    }
    EXPECT_EQ(held->Value()->size(), 1u);
}

TEST(WholeListOverriderTest, WithoutAKeyNothingIsWritten) {
    auto [overrider, board] = MakeOverridden<ColliderListVBO>();
    board->InitializeStandard();
    EXPECT_TRUE(board->Variables().empty());
}

// --- a set of colliders

TEST(HashSetColliderOverriderTest, RepeatedCollidersCollapseIntoAFreshSetForEachApplication) {
    auto* walls = MakeKey<HashSetColliderCVK>("walls");
    auto* wall = engine::SceneObject::Create("Wall")->AddComponent<engine::BoxCollider>();
    auto* door = engine::SceneObject::Create("Door")->AddComponent<engine::BoxCollider>();
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
    auto* overrider = location->AddComponent<HashSetColliderVBO>();
    overrider->SetKey(walls);
    overrider->SetRuntimeSetValue(true); // changes nothing in the write
    overrider->Value() = {wall, door, wall};
    auto made = walls->CreateVariable();
    auto* first = MakeBoard("First", [&](ListedBlackboard& b) { b.SetOverriderLocation(location->transform()); });
    auto* second = MakeBoard("Second", [&](ListedBlackboard& b) {
        b.Add(*walls, made);
        b.SetOverriderLocation(location->transform());
    });

    auto inFirst = first->Get(*walls, false);
    ASSERT_NE(inFirst, nullptr);
    ASSERT_EQ(inFirst->Value()->size(), 2u);
    EXPECT_EQ(inFirst->Value()->At(0).get(), wall);
    EXPECT_EQ(inFirst->Value()->At(1).get(), door);
    EXPECT_EQ(second->GetBoxed(*walls).get(), made.get());
    second->InitializeStandard();
    EXPECT_EQ(made->Value()->size(), 2u);
    EXPECT_NE(made->Value().get(), inFirst->Value().get());
}

// --- signaling collections

template <class Vbo, class Fill>
void ExpectOwnCollectionAndFlagsOnlyOnCreated(const std::string& label, Fill fillAuthored) {
    SCOPED_TRACE(label);
    using Key = std::remove_pointer_t<decltype(std::declval<Vbo&>().Key())>;
    auto* absent = MakeKey<Key>("absent");
    auto* present = MakeKey<Key>("present");
    auto held = present->CreateVariable();
    for (Key* key : {absent, present}) {
        SCOPED_TRACE(key->ID());
        auto [overrider, board] = MakeOverridden<Vbo>([&](ListedBlackboard& b) { b.Add(*present, held); });
        overrider->SetKey(key);
        overrider->SetIsGlobal(true);
        overrider->SetIsImportable(true);
        fillAuthored(*overrider->Collection());

        board->InitializeStandard();

        std::shared_ptr<IVariable<>> variable = board->GetBoxed(*key);
        ASSERT_NE(variable, nullptr);
        const bool created = key == absent;
        EXPECT_EQ(variable->ImportFromGlobalBlackboard(), created);
        EXPECT_EQ(variable->IsImportable(), created);
        EXPECT_EQ(board->Get(*key, false)->Value().get(), overrider->Collection().get());
        EXPECT_TRUE(overrider->Collection()->IsInitialized());
        EXPECT_EQ(overrider->Collection()->Count(), 1);
    }
}

TEST(SignalingCollectionOverriderTest, TheOverridersOwnCollectionIsInitialisedAndFlagsReachOnlyNewVariables) {
    using ListVbo = SignalingListVBO<SignalingListSceneObjectCVK, SceneObjectRef, SceneObjectRef>;
    using DictionaryVbo =
        SignalingDictionaryVBO<GenericKeySceneObjectDictionaryCVK, GenericKeyRef, SceneObjectRef, GenericKeyRef, SceneObjectRef>;
    ExpectOwnCollectionAndFlagsOnlyOnCreated<ListVbo>("list", [](auto& list) {
        list.ConcreteList() = {engine::SceneObject::Create("Authored")};
    });
    ExpectOwnCollectionAndFlagsOnlyOnCreated<DictionaryVbo>("dictionary", [](auto& dictionary) {
        dictionary.Setups() = {{engine::DataAsset::Create<GenericKey>(), engine::SceneObject::Create("Spot")}};
    });
}

TEST(WholeListOverriderTest, ListButtonVBOSharesItsButtons) {
    auto* buttons = MakeKey<ListButtonCVK>("buttons");
    auto [overrider, board] = MakeOverridden<ListButtonVBO>();
    overrider->SetKey(buttons);
    auto variable = board->Get(*buttons, false);
    ASSERT_NE(variable, nullptr);
    variable->Value()->push_back(engine::SceneObject::CreateUI("Play")->AddComponent<engine::Button>());
    EXPECT_EQ(overrider->GetList()->size(), 1u);
}

// --- pools

class PoolingOverriderTest : public ::testing::Test {
protected:
    IScriptableObjectPoolCVK* assetPoolKey = MakeKey<IScriptableObjectPoolCVK>("assetPool");
    ISceneObjectPoolKeeperCVK* keeperKey = MakeKey<ISceneObjectPoolKeeperCVK>("keeper");
    engine::SceneObject* pools = engine::SceneObject::Create("Pools");
    GeneralScriptableObjectPool* assetPool = pools->AddComponent<GeneralScriptableObjectPool>();
    PMDefaultHandledSceneObjectPool* keeper = pools->AddComponent<PMDefaultHandledSceneObjectPool>();

    void Configure(PoolingVBO& overrider, bool pusher) {
        overrider.SetIsPusher(pusher);
        overrider.SetScriptableObjectPoolCVK(assetPoolKey);
        overrider.SetScriptableObjectPool(assetPool);
        overrider.SetSceneObjectPoolCVK(keeperKey);
        overrider.SetSceneObjectPool(keeper);
    }
};

TEST_F(PoolingOverriderTest, APusherWritesBothPoolsAndGivesTheKeeperTheDefaultFactory) {
    auto [overrider, board] = MakeOverridden<PoolingVBO>();
    Configure(*overrider, true);
    board->InitializeStandard();
    EXPECT_EQ(board->Get(*assetPoolKey, false)->Value().get(), assetPool);
    EXPECT_EQ(board->Get(*keeperKey, false)->Value().get(), keeper);
    EXPECT_NE(dynamic_cast<DefaultSceneObjectPoolFactory*>(keeper->DefaultFactory.get()), nullptr);
}

TEST_F(PoolingOverriderTest, ANonPusherAfterAPusherLeavesBothPoolVariablesEmpty) {
    engine::SceneObject* location = engine::SceneObject::Create("Overriders");
    Configure(*location->AddComponent<PoolingVBO>(), true);
    Configure(*location->AddComponent<PoolingVBO>(), false);
    auto* board = MakeBoard("Board", [&](ListedBlackboard& b) { b.SetOverriderLocation(location->transform()); });
    board->InitializeStandard();
    ASSERT_NE(board->Get(*assetPoolKey, false), nullptr);
    ASSERT_NE(board->Get(*keeperKey, false), nullptr);
    EXPECT_EQ(board->Get(*assetPoolKey, false)->Value().get(), nullptr);
    EXPECT_EQ(board->Get(*keeperKey, false)->Value().get(), nullptr);
}

// --- one signaling list through two keys

class SceneObjectSignalingListOverriderTest : public ::testing::Test {
protected:
    IListSceneObjectCVK* listKey = MakeKey<IListSceneObjectCVK>("list");
    SignalingListSceneObjectCVK* signalingKey = MakeKey<SignalingListSceneObjectCVK>("signaling");
};

TEST_F(SceneObjectSignalingListOverriderTest, BothKeysReachTheOverridersListPresentBeforeOrNot) {
    auto heldList = listKey->CreateVariable();
    auto heldSignaling = signalingKey->CreateVariable();
    for (bool present : {false, true}) {
        SCOPED_TRACE(present);
        auto [overrider, board] = MakeOverridden<SceneObjectSignalingListVBO>([&](ListedBlackboard& b) {
            if (!present) return;
            b.Add(*listKey, heldList);
            b.Add(*signalingKey, heldSignaling);
        });
        overrider->SetListCVK(listKey);
        overrider->SetSignalingListCVK(signalingKey);
        overrider->GetSignalingList()->ConcreteList() = {engine::SceneObject::Create("Authored")};

        board->InitializeStandard();

        auto signaling = board->Get(*signalingKey, false);
        auto list = board->Get(*listKey, false);
        ASSERT_NE(signaling, nullptr);
        ASSERT_NE(list, nullptr);
        if (present) {
            EXPECT_EQ(signaling.get(), static_cast<IVariable<std::shared_ptr<SceneObjectSignalingListVBO::SceneObjectSignalingList>>*>(heldSignaling.get()));
            EXPECT_EQ(list.get(), static_cast<IVariable<ListOf<SceneObjectRef>>*>(heldList.get()));
        }
        EXPECT_EQ(signaling->Value().get(), overrider->GetSignalingList().get());
        EXPECT_EQ(list->Value()->size(), 1u); // the authored item, initialised once

        int added = 0;
        signaling->Value()->onAdd += Action<SceneObjectSignalingListVBO::SceneObjectSignalingList*, SceneObjectRef>(
            [&added](SceneObjectSignalingListVBO::SceneObjectSignalingList*, SceneObjectRef) { ++added; });
        engine::SceneObject* later = engine::SceneObject::Create("Later");
        signaling->Value()->Add(later);
        EXPECT_EQ(added, 1);
        ASSERT_EQ(list->Value()->size(), 2u);
        EXPECT_EQ((*list->Value())[1].get(), later);
    }
}

// --- the data-asset form

TEST(AssetEntryListOverriderTest, BoolSOVBOListWritesIntoAnAssetBlackboard) {
    auto* flag = MakeKey<boolCVK>("flag");
    auto* overrider = engine::DataAsset::Create<BoolSOVBOList>();
    overrider->Entries() = {{true, flag, true, false, ""}, {false, nullptr, true, false, ""}};
    auto* board = engine::DataAsset::Create<ScriptableConfigurableBlackboard>();
    board->DecorationOverrides().push_back(overrider);

    const std::shared_ptr<IVariable<bool>>& variable = board->Get(*flag, false);
    ASSERT_NE(variable, nullptr);
    EXPECT_TRUE(variable->Value());
    EXPECT_EQ(board->Variables().size(), 1u);
}

} // namespace
} // namespace kestrun
