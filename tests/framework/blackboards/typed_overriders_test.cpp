// The ready-made typed entry-list overriders: what each writes, and that a
// present variable keeps its identity and hears no change event.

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
#include "framework/blackboards/code_built/scriptable_configurable_blackboard.h"
#include "framework/blackboards/typed_overriders/entry_list_overriders.h"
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

// Info is filled by position here and in the other rows, so a change to its field order changes
// what the entries mean. In this row the leading flag is the mark for no initial value and the
// third field is the value. The rows use values that differ from T{}, so that a write can be told
// from a default.
struct BoolRow : EntryRow<BoolVBOList, boolCVK> {
    // Marked as without initial value: written all the same.
    static Info Entry(boolCVK* key) { return {true, key, true, true, "note"}; }
    static T Expected(const Info&) { return true; }
};
struct IntRow : EntryRow<IntVBOList, intCVK> {
    // The leading flag is false here, so together with the bool row both settings of it are seen
    // to write the value.
    static Info Entry(intCVK* key) { return {false, key, 42, false, ""}; }
    static T Expected(const Info&) { return 42; }
};
struct FloatRow : EntryRow<FloatVBOList, floatCVK> {
    // A float entry has two flags between the value and the text where an int entry has one; the
    // delegation test below sets the first of them.
    static Info Entry(floatCVK* key) { return {false, key, 2.5f, false, false, ""}; }
    // 2.5 has an exact binary form, so comparing with plain equality is sound.
    static T Expected(const Info&) { return 2.5f; }
};
struct StringRow : EntryRow<stringVBOList, stringCVK> {
    // From this row on the entries start with the key: these Info types have no leading flag for
    // the initial value.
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
    // Each call creates a new scene object, so the absent and the present key get different
    // transforms and mixing up the two entries would be noticed.
    static Info Entry(TransformCVK* key) { return {key, engine::SceneObject::Create("Point")->transform()}; }
    // Expected reads the pointer back from the entry it is given. Calling Entry again would
    // produce another object and the comparison would fail.
    static T Expected(const Info& entry) { return entry.Point; }
};
struct RectTransformRow : EntryRow<RectTransformVBOList, RectTransformCVK> {
    static Info Entry(RectTransformCVK* key) {
        // CreateUI is used because the cast needs an object whose transform is a RectTransform;
        // for a plain transform it would yield null.
        return {key, dynamic_cast<engine::RectTransform*>(engine::SceneObject::CreateUI("Panel")->transform())};
    }
    static T Expected(const Info& entry) { return entry.Point; }
};
struct RendererRow : EntryRow<RendererVBOList, RendererCVK> {
    static Info Entry(RendererCVK* key) {
        // A concrete LineRenderer fills an entry typed for renderers in general, so the pointer is
        // written through its base type.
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
        // As with the renderer, a concrete kind stands in for the general collider type of the
        // entry.
        return {key, engine::SceneObject::Create("Box")->AddComponent<engine::BoxCollider>()};
    }
    static T Expected(const Info& entry) { return entry.Value; }
};
struct EngineEventRow : EntryRow<EngineEventVBOList, EngineEventCVK> {
    // The event is shared by pointer, so the equality check is about identity, not about equal
    // listeners.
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
        // The list gets one item, but the comparison is between shared pointers: a copied list
        // with the same item would not pass.
        list->push_back(engine::SceneObject::Create("Item"));
        return {key, list};
    }
    static T Expected(const Info& entry) { return entry.Value; } // the entry's list itself
};
// The one row whose entry does not hold the value itself: the entry refers to a GenericKey asset
// and the variable receives that asset's ID as text.
struct GenericKeyToStringRow : EntryRow<GenericKeyToStringVBOList, stringCVK> {
    static Info Entry(stringCVK* key) {
        auto* generic = engine::DataAsset::Create<GenericKey>();
        generic->SetID("door_red");
        return {key, generic};
    }
    static T Expected(const Info&) { return "door_red"; }
};
// Uses the generic list template directly, with the key class and the value type as its arguments,
// instead of a ready-made class.
struct VarListRow : EntryRow<VarListVBO<intCVK, int>, intCVK> {
    static Info Entry(intCVK* key) { return {key, -3}; }
    static T Expected(const Info&) { return -3; }
};

// The fixture is empty because all that varies between runs comes from the row type.
template <class Row>
class EntryListOverriderTest : public ::testing::Test {};

} // namespace
} // namespace kestrun

// Short global names for the type parameters: the test names carry them.
struct EntryBool : kestrun::BoolRow {};
struct EntryInt : kestrun::IntRow {};
struct EntryFloat : kestrun::FloatRow {};
struct EntryString : kestrun::StringRow {};
struct EntryVector2 : kestrun::Vector2Row {};
struct EntryVector3 : kestrun::Vector3Row {};
struct EntryTransform : kestrun::TransformRow {};
struct EntryRectTransform : kestrun::RectTransformRow {};
struct EntryRenderer : kestrun::RendererRow {};
struct EntryRigidbody : kestrun::RigidbodyRow {};
struct EntryCollider : kestrun::ColliderRow {};
struct EntryEngineEvent : kestrun::EngineEventRow {};
struct EntrySceneObject : kestrun::SceneObjectRow {};
struct EntryListSceneObject : kestrun::ListSceneObjectRow {};
struct EntryGenericKeyToString : kestrun::GenericKeyToStringRow {};
// A new row needs a wrapper here and also a place in EntryRows below; with the wrapper alone it
// compiles but no test runs for it.
struct EntryVarList : kestrun::VarListRow {};

namespace kestrun {
namespace {

using EntryRows = ::testing::Types<EntryBool, EntryInt, EntryFloat, EntryString, EntryVector2, EntryVector3,
                                   EntryTransform, EntryRectTransform, EntryRenderer, EntryRigidbody, EntryCollider,
                                   EntryEngineEvent, EntrySceneObject, EntryListSceneObject, EntryGenericKeyToString,
                                   EntryVarList>;
// Each typed test below is instantiated once per listed row, so the two tests and sixteen rows
// make thirty-two runs.
TYPED_TEST_SUITE(EntryListOverriderTest, EntryRows);

TYPED_TEST(EntryListOverriderTest, WritesEachKeyedEntryCreatingAbsentKeysAndSilentlyFillingPresentOnes) {
    using Row = TypeParam;
    using Key = typename Row::KeyClass;
    using T = typename Row::T;
    auto* absent = MakeKey<Key>("absent");
    auto* present = MakeKey<Key>("present");
    std::shared_ptr<CustomVariable<T>> held = present->CreateVariable();
    // The listener is attached before the board is initialized, so a change event fired by the
    // overrider's write would be counted.
    std::shared_ptr<int> events = CountEvents<T>(*held);
    auto [overrider, board] = MakeOverridden<typename Row::VBO>([&](ListedBlackboard& b) { b.Add(*present, held); });
    // The entries are kept in locals because Expected has to read the same pointers that were
    // handed to the overrider.
    const typename Row::Info absentEntry = Row::Entry(absent);
    const typename Row::Info presentEntry = Row::Entry(present);
    // The default-constructed entry in the middle has no key. It must be skipped without stopping
    // the loop, since the entry after it still has to be written.
    overrider->Entries() = {absentEntry, typename Row::Info{}, presentEntry};

    LogCapture log;
    board->InitializeStandard();

    const std::shared_ptr<IVariable<T>>& created = board->Get(*absent, false);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Value(), Row::Expected(absentEntry));
    // Checks identity, not value: a replacement variable could hold the right value while everyone
    // keeping the old one would stop seeing changes.
    EXPECT_EQ(board->GetBoxed(*present).get(), held.get());
    EXPECT_EQ(held->Value(), Row::Expected(presentEntry));
    EXPECT_EQ(*events, 0);
    EXPECT_EQ(board->Variables().size(), 2u); // the keyless entry made nothing
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TYPED_TEST(EntryListOverriderTest, AnEmptyListWritesAndCreatesNothing) {
    auto [overrider, board] = MakeOverridden<typename TypeParam::VBO>();
    // With no entries the overrider runs over an empty list, and the board must stay as empty as
    // it was made.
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
    // Both entries ask for delegation through their fourth field, so the different outcomes come
    // only from whether the variable existed before.
    overrider->Entries() = {{false, speed, 3.0f, true, false, ""}, {false, heldSpeed, 4.0f, true, false, ""}};

    board->InitializeStandard();

    EXPECT_TRUE(board->GetBoxed(*speed)->AllMustBeDelegated());
    EXPECT_EQ(board->Get(*speed, false)->Value(), 3.0f);
    // The present variable takes the new value, 1.0 to 4.0, but keeps its own delegation setting.
    EXPECT_FALSE(held->AllMustBeDelegated());
    EXPECT_EQ(held->Value(), 4.0f);
}

TEST_F(EntryListEdgeTest, TheLaterOfTwoEntriesWithOneKeyWins) {
    auto [overrider, board] = MakeOverridden<IntVBOList>();
    overrider->Entries() = {{false, coins, 1, false, ""}, {false, coins, 2, false, ""}};
    // There is no explicit initialization here, so Get itself has to bring the entries in. The
    // entries apply in list order: coins ends at 2, not at the 1 of the first entry.
    EXPECT_EQ(board->Get(*coins, false)->Value(), 2);
}

TEST_F(EntryListEdgeTest, AGenericKeyEntryWithoutItsGenericKeyLeavesTheTextAlone) {
    auto held = door->CreateVariable(std::string("kept"));
    auto [overrider, board] = MakeOverridden<GenericKeyToStringVBOList>([&](ListedBlackboard& b) { b.Add(*door, held); });
    // This entry has a key but no GenericKey, unlike the keyless entry above. The text must stay
    // as it is and not be replaced by an empty one.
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
    // The item is added through the variable and then counted in the entry, 0 to 1. Changing the
    // list at run time therefore also changes what the overrider holds.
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
        // The three entry types must agree on the colour, and the fields are compared exactly
        // because nothing is calculated from them.
        for (const engine::Color& color : {flag.GetFieldColor(), count.GetFieldColor(), rate.GetFieldColor()}) {
            EXPECT_EQ(color.r, c.expected.r);
            EXPECT_EQ(color.g, c.expected.g);
            EXPECT_EQ(color.b, c.expected.b);
            EXPECT_EQ(color.a, c.expected.a);
        }
    }
}

} // namespace
} // namespace kestrun
