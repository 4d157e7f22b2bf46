// The typed overriders that install create fields: present keys left alone
// unless the field may override, fresh variables with the field's settings,
// shared lists, and the scene-object to condition dictionary.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../blackboards/blackboard_test_support.h"
#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/quaternion.h"
#include "framework/fields/create_fields/typed_create_overriders.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/pools/scene_object_group.h"

namespace kestrun {
namespace {

// A main component as the actor layer will make them.
class FakeMain : public engine::Component, public IMainBehaviour {};

// A condition component and a dictionary of them, in place of the actor
// layer's conditions.
class FakeCondition : public engine::Component {};
// Offers ContainsKey and Add in terms of scene object and condition references. The map is public
// so that the test can look at the entries directly.
class FakeConditionDictionary {
public:
    bool ContainsKey(const SceneObjectRef& object) const { return entries.Contains(object); }
    void Add(const SceneObjectRef& object, const engine::Ref<FakeCondition>& condition) {
        entries.Insert(object, condition);
    }
    engine::OrderedMap<SceneObjectRef, engine::Ref<FakeCondition>> entries;

    static void Describe(engine::TypeBuilder<FakeConditionDictionary>&) {}
};
// The value is a shared pointer, so reading it from a blackboard gives the dictionary itself and
// pointer comparison tells two dictionaries apart.
KESTRUN_DECLARE_KEY(FakeConditionDictionaryCVK, PLAIN, std::shared_ptr<FakeConditionDictionary>)

using engine::LogCapture;
using engine::LogLevel;
using test_support::CountEvents;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;
using test_support::MakeOverridden;

// --- one create field: one row per class and the value its field starts with

template <class Vbo>
struct SingleRow {
    using VBO = Vbo;
    using Field = std::remove_reference_t<decltype(std::declval<Vbo&>().CreateField())>;
    using Key = std::remove_pointer_t<decltype(std::declval<Field&>().Key.get())>;
    using T = typename Key::ValueT;
};
// A row names only its overrider class and says how to make a value. SingleRow derives the rest:
// Field from what CreateField() returns, Key from the pointer the field holds, and T from
// Key::ValueT.
struct SceneObjectGroupRow : SingleRow<SceneObjectGroupVBO> {
    static T Value() { return engine::SceneObject::Create("Group")->AddComponent<SceneObjectGroup>(); }
};
struct GenericKeyRow : SingleRow<GenericKeyVBO> {
    static T Value() { return engine::DataAsset::Create<GenericKey>(); }
};
// The component is made as a FakeMain and converted to the row's T on return, so the test compares
// it as that type.
struct IMainBehaviourRow : SingleRow<IMainBehaviourVBO> {
    static T Value() { return engine::SceneObject::Create("Main")->AddComponent<FakeMain>(); }
};
struct SceneObjectRow : SingleRow<SceneObjectVBO> {
    static T Value() { return engine::SceneObject::Create("Target"); }
};
// The list comes back as a shared pointer, so the equality checks in the test ask for this very
// list and not for one with the same strings.
struct ListstringRow : SingleRow<ListstringVBO> {
    static T Value() { return std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b"}); }
};
// As in the other rows, each call makes a new object. The test therefore calls Value() once per
// case and keeps the result for its comparisons.
struct FloatContributionHandlerRow : SingleRow<FloatContributionHandlerVBO> {
    static T Value() { return std::make_shared<FloatContributionHandler>(); }
};

// Holds no state. It exists so that the typed test below can be run once for each type listed in
// SingleRows.
template <class Row>
class SingleFieldOverriderTest : public ::testing::Test {};
} // namespace
} // namespace kestrun

// Short global names for the type parameters: the test names carry them.
struct SingleSceneObjectGroup : kestrun::SceneObjectGroupRow {};
// Derived structs are used and not aliases, because an alias is the same type as its row and would
// bring back the longer name.
struct SingleGenericKey : kestrun::GenericKeyRow {};
struct SingleIMainBehaviour : kestrun::IMainBehaviourRow {};
struct SingleSceneObject : kestrun::SceneObjectRow {};
struct SingleListstring : kestrun::ListstringRow {};
struct SingleFloatContributionHandler : kestrun::FloatContributionHandlerRow {};

namespace kestrun {
namespace {

using SingleRows = ::testing::Types<SingleSceneObjectGroup, SingleGenericKey, SingleIMainBehaviour, SingleSceneObject,
                                    SingleListstring, SingleFloatContributionHandler>;
// Must stand before the TYPED_TEST that uses the suite. A new overrider class needs a row struct,
// a global name and an entry in SingleRows to be tested.
TYPED_TEST_SUITE(SingleFieldOverriderTest, SingleRows);

TYPED_TEST(SingleFieldOverriderTest, InstallsAnAbsentKeyWithTheInitialValueAndLeavesAPresentOneAlone) {
    using Row = TypeParam;
    using Key = typename Row::Key;
    using T = typename Row::T;
    struct Case {
        const char* name;
        bool present;
        VariableCreateOptions options;
    };
    // Empty braces give the options their zero value. Each case sets at most one option, which is
    // why the test can compare with == further down.
    const Case cases[] = {
        {"absent", false, {}},
        {"present", true, {}},
        {"present, may override", true, VariableCreateOptions::CanOverrideWhenExists},
        {"absent, global", false, VariableCreateOptions::Global},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* key = MakeKey<Key>("value");
        // Created in every case but put on the board only when the key should be present. In the
        // absent cases its event counter stays at 0, whatever happens to the new variable.
        std::shared_ptr<CustomVariable<T>> held = key->CreateVariable();
        std::shared_ptr<int> events = CountEvents<T>(*held);
        auto [overrider, board] = MakeOverridden<typename Row::VBO>([&](ListedBlackboard& b) {
            if (c.present) b.Add(*key, held);
        });
        // Made once and kept, since the checks below compare the variable's value with this same
        // object.
        const T value = Row::Value();
        // Key, initial value and options must be in place before InitializeStandard, which is when
        // the overrider's field is applied to the board.
        overrider->CreateField().Key = key;
        overrider->CreateField().InitialValue = value;
        overrider->CreateField().CreateOptions = c.options;

        board->InitializeStandard();

        const std::shared_ptr<IVariable<T>>& variable = board->Get(*key, false);
        ASSERT_NE(variable, nullptr);
        const bool global = c.options == VariableCreateOptions::Global;
        const bool overrides = c.options == VariableCreateOptions::CanOverrideWhenExists;
        if (c.present) {
            // Even the override keeps the variable object that was there and only writes its
            // value, so holders of that object go on seeing the board's variable.
            EXPECT_EQ(variable.get(), static_cast<IVariable<T>*>(held.get()));
            EXPECT_EQ(variable->Value() == value, overrides);
        } else {
            // With the Global option the variable is still created, but it does not get the
            // initial value. It is marked for import from the global blackboard instead, as the
            // next check shows.
            EXPECT_EQ(variable->Value() == value, !global);
            EXPECT_EQ(board->GetBoxed(*key)->ImportFromGlobalBlackboard(), global);
        }
        EXPECT_EQ(*events, overrides ? 2 : 0); // only an override is an ordinary set
    }
}

// --- a list of create fields

template <class Field, class Key, class T>
Field MakeField(Key* key, T initialValue) {
    // Field stands first among the template parameters because it appears only as the return type
    // and has to be named. Key and T follow from the arguments.
    Field field;
    field.Key = key;
    field.InitialValue = std::move(initialValue);
    return field;
}

// Five fields go through one list: a new key, one without a key, an ignorable one without a key, a
// key already present, and the first key again with another value.
TEST(CreateFieldListOverriderTest, InstallsEachFieldInOrderAndReportsAKeylessOne) {
    auto* up = MakeKey<QuaternionCVK>("up");
    auto* held = MakeKey<QuaternionCVK>("held");
    auto heldVariable = held->CreateVariable(engine::Quaternion::Identity());
    auto [overrider, board] = MakeOverridden<QuaternionVBOList>([&](ListedBlackboard& b) { b.Add(*held, heldVariable); });
    // Differs from the identity rotation, so the checks can tell whether a field's value was
    // installed or an existing one was left.
    const engine::Quaternion turned = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    using Field = QuaternionVBOList::Field;
    Field unset;
    Field ignorable;
    // Has no key either, but must be passed over without an error. The single message expected at
    // the end belongs to the unset field.
    ignorable.SetIgnorable(true);
    // Traced in order: up is created with turned, the unset field logs one error, the ignorable
    // one is silent, held keeps its identity rotation, and the last field finds up present and
    // changes nothing.
    overrider->Variables() = {MakeField<Field>(up, turned), unset, ignorable, MakeField<Field>(held, turned),
                              MakeField<Field>(up, engine::Quaternion::Identity())};

    LogCapture log;
    board->InitializeStandard();

    EXPECT_EQ(board->Get(*up, false)->Value(), turned); // the later field found the key present
    EXPECT_EQ(heldVariable->Value(), engine::Quaternion::Identity());
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Key is null! " + board->Name() + " ignoring this one!"}));
}

TEST(CreateFieldListOverriderTest, AnAnimationEventWindowVariableHoldsTheFieldsWindow) {
    auto* window = MakeKey<AnimationEventWindowCVK>("window");
    auto [overrider, board] = MakeOverridden<AnimationEventWindowVBOList>([](ListedBlackboard&) {});
    auto authored = std::make_shared<AnimationEventWindow>();
    overrider->Variables() = {MakeField<AnimationEventWindowVBOList::Field>(window, authored)};
    // InitializeStandard is not called here, and reading the key is still enough to find the
    // field's window. The variable holds the same window object, not a copy.
    EXPECT_EQ(board->Get(*window, false)->Value().get(), authored.get());
}

// --- a list of scene objects

TEST(SceneObjectListOverriderTest, TheVariableSharesTheFieldsListAndAPresentKeyIsOverwritten) {
    auto* targets = MakeKey<IListSceneObjectCVK>("targets");
    auto held = targets->CreateVariable();
    auto [overrider, board] = MakeOverridden<SceneObjectListVBO>([&](ListedBlackboard& b) { b.Add(*targets, held); });
    overrider->CreateField().Key = targets;
    // The list is filled without being created first, so the field comes with one already
    // allocated.
    overrider->CreateField().InitialValues->push_back(engine::SceneObject::Create("First"));

    board->InitializeStandard();

    // The board still has the original variable object. Its value was replaced, although no
    // override option was set, unlike with the single create fields.
    EXPECT_EQ(board->GetBoxed(*targets).get(), held.get());
    // Field and variable point to one list, so an element added through either is seen by both.
    EXPECT_EQ(held->Value().get(), overrider->CreateField().InitialValues.get());
}

// --- scene objects to conditions

using ConditionDictionaryVBO = SceneObjectToConditionDictionaryVBO<FakeConditionDictionaryCVK, FakeCondition>;

TEST(ConditionDictionaryOverriderTest, ARepeatedSceneObjectKeepsItsFirstConditionAndEachRunBuildsAFreshDictionary) {
    auto* conditions = MakeKey<FakeConditionDictionaryCVK>("conditions");
    engine::SceneObject* door = engine::SceneObject::Create("Door");
    engine::SceneObject* gate = engine::SceneObject::Create("Gate");
    auto* open = door->AddComponent<FakeCondition>();
    auto* closed = door->AddComponent<FakeCondition>();
    auto* locked = gate->AddComponent<FakeCondition>();
    auto [overrider, first] = MakeOverridden<ConditionDictionaryVBO>([](ListedBlackboard&) {});
    overrider->DictionaryField().Key = conditions;
    // Two of the four entries are left out: the one without a scene object, and the second one for
    // door, which must not replace open. That leaves door with open and gate with locked, and the
    // log with two warnings.
    overrider->Initial() = {{door, open}, {nullptr, locked}, {door, closed}, {gate, locked}};

    LogCapture log;
    first->InitializeStandard();

    // Holding the first dictionary to the end of the test also keeps its address from being
    // reused, which the last comparison relies on.
    std::shared_ptr<FakeConditionDictionary> dictionary = first->Get(*conditions, false)->Value();
    ASSERT_NE(dictionary, nullptr);
    ASSERT_EQ(dictionary->entries.size(), 2u);
    EXPECT_EQ(dictionary->entries.Find(door)->get(), open);
    EXPECT_EQ(dictionary->entries.Find(gate)->get(), locked);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    ListedBlackboard* second = MakeBoard("Second", [overrider = overrider](ListedBlackboard& b) {
        // Points a second board at the overrider the first board has already used, so the same
        // initial entries are applied twice.
        b.SetOverriderLocation(overrider->sceneObject()->transform());
    });
    second->InitializeStandard();
    // If both boards shared one dictionary, an entry added on one would appear on the other.
    EXPECT_NE(second->Get(*conditions, false)->Value().get(), dictionary.get());
}

} // namespace
} // namespace kestrun
