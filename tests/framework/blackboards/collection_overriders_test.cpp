// The ready-made overriders of whole collections: shared lists and sets,
// signaling collections, pooling and asset-entry lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "framework/blackboards/typed_overriders/asset_entry_list_overriders.h"
#include "framework/blackboards/typed_overriders/collection_overriders.h"
#include "framework/blackboards/typed_overriders/pooling_vbo.h"
#include "framework/blackboards/code_built/scriptable_configurable_blackboard.h"
#include "framework/blackboards/typed_overriders/whole_list_overriders.h"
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

// --- a whole list by value

inline constexpr char kCollidersField[] = "_colliders";
// Both names are arrays with static storage because a string literal cannot be a template
// argument. Their addresses become part of the type of the base class.
inline constexpr char kCollidersKeyField[] = "_collidersCVK";
class ColliderListVBO : public WholeListVBO<ListColliderCVK, kCollidersField, kCollidersKeyField> {};

// Each pass builds a new board and a new overrider. The board holds only the present key, so the
// first pass makes the overrider create the variable and the second makes it write into one
// already there. Either way the variable must point at the overrider's own list, not at a copy.
TEST(WholeListOverriderTest, TheVariableAndTheOverriderShareTheOverridersListPresentOrNot) {
    auto* absent = MakeKey<ListColliderCVK>("absent");
    auto* present = MakeKey<ListColliderCVK>("present");
    auto held = present->CreateVariable();
    for (ListColliderCVK* key : {absent, present}) {
        SCOPED_TRACE(key->ID());
        auto [overrider, board] = MakeOverridden<ColliderListVBO>([&](ListedBlackboard& b) { b.Add(*present, held); });
        // The key is set after the board is made but before the first typed Get, since that call
        // is what applies the overrides.
        overrider->SetKey(key);

        auto variable = board->Get(*key, false);
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(variable->Value().get(), overrider->GetList().get());
        variable->Value()->push_back(engine::SceneObject::Create("Wall")->AddComponent<engine::BoxCollider>());
        EXPECT_EQ(overrider->GetList()->size(), 1u);
    }
    // The held variable sits on both boards, but only the second pass writes to it, handing it
    // that pass's list with its one wall. A list shared between the two overriders would count 2,
    // and a variable swapped out instead of written to would not show the wall.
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
    // Three entries with wall given twice. The set keeps two, in the order of first appearance, so
    // At(0) is wall and At(1) is door.
    overrider->Value() = {wall, door, wall};
    auto made = walls->CreateVariable();
    // Both boards name the same overrider location, so a single component is applied once per
    // board. The first board lacks the key and gets a new variable, the second already holds one.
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
    // GetBoxed does not apply overrides, so the second board is still as it was set up and answers
    // the very variable it was given. InitializeStandard then applies them and fills that
    // variable.
    EXPECT_EQ(second->GetBoxed(*walls).get(), made.get());
    second->InitializeStandard();
    EXPECT_EQ(made->Value()->size(), 2u);
    // Each application must build its own set. With one set for both boards, a collider added
    // through one board would also appear in the other.
    EXPECT_NE(made->Value().get(), inFirst->Value().get());
}

// --- signaling collections

template <class Vbo, class Fill>
void ExpectOwnCollectionAndFlagsOnlyOnCreated(const std::string& label, Fill fillAuthored) {
    SCOPED_TRACE(label);
    using Key = std::remove_pointer_t<decltype(std::declval<Vbo&>().Key())>;
    // Key is the type that Vbo::Key() points to, read through declval without making a Vbo, so the
    // caller names only the overrider class.
    auto* absent = MakeKey<Key>("absent");
    auto* present = MakeKey<Key>("present");
    auto held = present->CreateVariable();
    for (Key* key : {absent, present}) {
        SCOPED_TRACE(key->ID());
        auto [overrider, board] = MakeOverridden<Vbo>([&](ListedBlackboard& b) { b.Add(*present, held); });
        overrider->SetKey(key);
        overrider->SetIsGlobal(true);
        overrider->SetIsImportable(true);
        // The collection is filled before InitializeStandard, which initialises it. Count() is 1
        // afterwards because the one authored item was taken in once.
        fillAuthored(*overrider->Collection());

        board->InitializeStandard();

        std::shared_ptr<IVariable<>> variable = board->GetBoxed(*key);
        ASSERT_NE(variable, nullptr);
        // True only in the absent pass. The expected flags equal it: a variable the overrider
        // creates receives both as true, while the held one keeps its own false even though its
        // value is replaced.
        const bool created = key == absent;
        EXPECT_EQ(variable->ImportFromGlobalBlackboard(), created);
        EXPECT_EQ(variable->IsImportable(), created);
        EXPECT_EQ(board->Get(*key, false)->Value().get(), overrider->Collection().get());
        EXPECT_TRUE(overrider->Collection()->IsInitialized());
        EXPECT_EQ(overrider->Collection()->Count(), 1);
    }
}

// A list is authored through ConcreteList() and a dictionary through Setups(), so each run passes
// its own way to place one item. The shared checks then hold for both kinds of collection.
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
    // GoogleTest makes a new fixture object for each test, so no key or pool carries over from one
    // to the next. Members are initialised in declaration order, and both pool components are
    // added to the pools object, so it has to stay above them.
    IScriptableObjectPoolCVK* assetPoolKey = MakeKey<IScriptableObjectPoolCVK>("assetPool");
    ISceneObjectPoolKeeperCVK* keeperKey = MakeKey<ISceneObjectPoolKeeperCVK>("keeper");
    engine::SceneObject* pools = engine::SceneObject::Create("Pools");
    GeneralScriptableObjectPool* assetPool = pools->AddComponent<GeneralScriptableObjectPool>();
    PMDefaultHandledSceneObjectPool* keeper = pools->AddComponent<PMDefaultHandledSceneObjectPool>();

    // Hands over the same keys and pools in either role, so that the configurations differ only in
    // the pusher flag.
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
    // The variables themselves must still exist. What the second overrider empties is the value in
    // them, and these checks also guard the dereferences below.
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
    // With false the board starts empty and both variables have to be created. With true it starts
    // with the two held ones, which must be kept and only given new values.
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
        // The addition goes in through the signaling key, raises onAdd once and is read back
        // through the list key at index 1, after the authored item at 0. So both variables look at
        // the same items, not at copies.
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
    // Only the first entry writes. The second, with false and a null key, must be passed over,
    // which is why the board ends with one variable.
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
