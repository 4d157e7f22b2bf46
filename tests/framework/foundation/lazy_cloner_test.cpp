// Deep copies by the cloner: what is shared, what is rebuilt, what is left
// alone, and how a clone stops.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/serialization/lazy_cloner.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {
namespace {

using engine::Boxed;

struct Node {
    int value = 0;
    std::shared_ptr<Node> next;
    static void Describe(engine::TypeBuilder<Node>& t) {
        t.Field<&Node::value>("value").Field<&Node::next>("next");
    }
};
using NodePtr = std::shared_ptr<Node>;

NodePtr MakeNode(int value) {
    auto node = std::make_shared<Node>();
    node->value = value;
    return node;
}

class Palette : public engine::DataAsset {
public:
    int colours = 0;
    static void Describe(engine::TypeBuilder<Palette>& t) {
        t.Base<engine::DataAsset>().Field<&Palette::colours>("colours");
    }
};

// Registers the callback type before anything declares a field of it.
void RegisterCallbackTypes() {
    engine::RegisterType<MulticastAction<int>>("Action`1", [](engine::TypeBuilder<MulticastAction<int>>& t) {
        t.Callback();
    });
}

struct Settings {
    Settings() { onChanged += Action<int>([](int) {}); }
    std::string title;
    float volume = 0;
    engine::Ref<Palette> palette;
    MulticastAction<int> onChanged;
    std::vector<int> levels;
    NodePtr first;
    NodePtr second;
    static void Describe(engine::TypeBuilder<Settings>& t) {
        t.Field<&Settings::title>("title")
            .Field<&Settings::volume>("volume")
            .Field<&Settings::palette>("palette")
            .Field<&Settings::onChanged>("onChanged")
            .Field<&Settings::levels>("levels")
            .Field<&Settings::first>("first")
            .Field<&Settings::second>("second");
    }
};
using SettingsPtr = std::shared_ptr<Settings>;

struct LazyClonerTest : ::testing::Test {
    LazyClonerTest() {
        RegisterCallbackTypes();
        engine::RegisterType<Palette>();
    }

    static Settings& As(const Boxed& box) { return *static_cast<Settings*>(const_cast<void*>(box.address())); }
};

TEST_F(LazyClonerTest, AListOfNumbersBecomesAnIndependentList) {
    Boxed source = Boxed::Of(std::vector<float>{1, 2, 3});
    Boxed copy = LazyCloner::CloneRecursively(source);
    auto& copied = *static_cast<std::vector<float>*>(copy.address());
    EXPECT_EQ(copied, (std::vector<float>{1, 2, 3}));
    copied[0] = 9;
    EXPECT_EQ(static_cast<std::vector<float>*>(source.address())->at(0), 1);
}

TEST_F(LazyClonerTest, RebuildsObjectsSharingEngineObjectsAndLeavingCallbacks) {
    auto settings = std::make_shared<Settings>();
    settings->title = "Main";
    settings->volume = 0.5f;
    settings->palette = engine::DataAsset::Create<Palette>();
    settings->onChanged += Action<int>([](int) {});
    settings->levels = {1, 2};
    settings->first = MakeNode(4);

    Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(settings));
    Settings& cloned = As(copy);

    EXPECT_NE(&cloned, settings.get());
    EXPECT_EQ(cloned.title, "Main");
    EXPECT_EQ(cloned.volume, 0.5f);
    EXPECT_EQ(cloned.palette.get(), settings->palette.get());
    EXPECT_EQ(cloned.onChanged.Count(), 1u); // what its construction put there
    EXPECT_EQ(cloned.levels, settings->levels);
    ASSERT_NE(cloned.first, nullptr);
    EXPECT_NE(cloned.first, settings->first);
    EXPECT_EQ(cloned.first->value, 4);
}

TEST_F(LazyClonerTest, NullsAreCopiedAsNulls) {
    EXPECT_TRUE(LazyCloner::CloneRecursively(Boxed()).IsNull());
    EXPECT_TRUE(LazyCloner::CloneRecursively(Boxed::Of(NodePtr())).IsNull());

    auto settings = std::make_shared<Settings>();
    settings->second = MakeNode(2);
    Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(settings));
    Settings& cloned = As(copy);
    EXPECT_EQ(cloned.first, nullptr);
    ASSERT_NE(cloned.second, nullptr);
    EXPECT_EQ(cloned.second->value, 2);
}

TEST_F(LazyClonerTest, EachElementIsJudgedByItself) {
    // A null first element neither stops the copy nor decides for the rest.
    std::vector<NodePtr> nodes{nullptr, MakeNode(1), MakeNode(2)};
    Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(nodes));
    auto& copied = *static_cast<std::vector<NodePtr>*>(copy.address());
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[0], nullptr);
    EXPECT_NE(copied[1], nodes[1]);
    EXPECT_EQ(copied[1]->value, 1);
    EXPECT_NE(copied[2], nodes[2]);
}

TEST_F(LazyClonerTest, ADictionaryKeepsItsKeysAndCopiesObjectValues) {
    NodePtr key = MakeNode(7);
    engine::OrderedMap<NodePtr, NodePtr> map;
    map.Insert(key, MakeNode(8));
    Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(map));
    auto& copied = *static_cast<engine::OrderedMap<NodePtr, NodePtr>*>(copy.address());
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied.EntryAt(0).first, key);
    EXPECT_NE(copied.EntryAt(0).second, map.EntryAt(0).second);
    EXPECT_EQ(copied.EntryAt(0).second->value, 8);
}

TEST_F(LazyClonerTest, AnArrayOfObjectsIsCopiedElementByElement) {
    std::array<NodePtr, 2> nodes{MakeNode(1), MakeNode(2)};
    Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(nodes));
    auto& copied = *static_cast<std::array<NodePtr, 2>*>(copy.address());
    EXPECT_NE(copied[0], nodes[0]);
    EXPECT_EQ(copied[1]->value, 2);
}

TEST_F(LazyClonerTest, AnObjectReachedTwiceIsCopiedTwice) {
    auto settings = std::make_shared<Settings>();
    settings->first = settings->second = MakeNode(3);
    Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(settings));
    Settings& cloned = As(copy);
    EXPECT_NE(cloned.first, cloned.second);
    EXPECT_EQ(cloned.second->value, 3);
}

struct CycleCase {
    const char* name;
    int length;
};

class ClonerCycleTest : public LazyClonerTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ClonerCycleTest, ACycleLogsTheOutermostFieldOnceAndAnswersNull) {
    std::vector<NodePtr> ring;
    for (int i = 0; i < GetParam().length; ++i) ring.push_back(MakeNode(i));
    for (size_t i = 0; i < ring.size(); ++i) ring[i]->next = ring[(i + 1) % ring.size()];
    engine::LogCapture log;
    EXPECT_TRUE(LazyCloner::CloneRecursively(Boxed::Of(ring[0])).IsNull());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"next could not be cloned!"}));
    for (NodePtr& node : ring) node->next.reset();
}

INSTANTIATE_TEST_SUITE_P(Rings, ClonerCycleTest,
                         ::testing::Values(CycleCase{"self", 1}, CycleCase{"pair", 2}, CycleCase{"long", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoDefault {
    explicit NoDefault(int v) : value(v) {}
    int value;
    static void Describe(engine::TypeBuilder<NoDefault>& t) { t.Field<&NoDefault::value>("value"); }
};

struct Holder {
    std::shared_ptr<NoDefault> part;
    static void Describe(engine::TypeBuilder<Holder>& t) { t.Field<&Holder::part>("part"); }
};

TEST_F(LazyClonerTest, ATypeWithoutParameterlessCreationCannotBeCloned) {
    auto holder = std::make_shared<Holder>();
    holder->part = std::make_shared<NoDefault>(3);
    try {
        LazyCloner::CloneRecursively(Boxed::Of(holder));
        ADD_FAILURE() << "the clone did not stop";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "part could not be cloned!");
    }
    EXPECT_THROW(LazyCloner::CloneRecursively(Boxed::Of(holder->part)), engine::ArgumentError);
}

struct Counter {
    virtual ~Counter() = default;
    int shared = 0;
    int hidden = 5;
    static void Describe(engine::TypeBuilder<Counter>& t) {
        t.Field<&Counter::shared>("shared", engine::FieldAccess::Protected)
            .Field<&Counter::hidden>("hidden", engine::FieldAccess::Private);
    }
};
struct NamedCounter : Counter {
    std::string label;
    static void Describe(engine::TypeBuilder<NamedCounter>& t) {
        t.Base<Counter>().Field<&NamedCounter::label>("label", engine::FieldAccess::Private);
    }
};

TEST_F(LazyClonerTest, PrivateFieldsOfBasesKeepTheirConstructedValues) {
    auto counter = std::make_shared<NamedCounter>();
    counter->shared = 1;
    counter->hidden = 9;
    counter->label = "own";
    Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(counter));
    const auto& cloned = *static_cast<const NamedCounter*>(copy.address());
    EXPECT_EQ(cloned.label, "own");
    EXPECT_EQ(cloned.shared, 1);
    EXPECT_EQ(cloned.hidden, 5);
}

TEST_F(LazyClonerTest, StringsAndNumbersComeBackAsTheyWere) {
    EXPECT_EQ(LazyCloner::CloneRecursively(Boxed::Of(std::string("text"))).Unbox<std::string>(), "text");
    EXPECT_EQ(LazyCloner::CloneRecursively(Boxed::Of(12)).Unbox<int>(), 12);
    auto* palette = engine::DataAsset::Create<Palette>();
    EXPECT_EQ(LazyCloner::CloneRecursively(Boxed::Of(palette)).object(), palette);
}

TEST_F(LazyClonerTest, CopyEngineObjectCopiesFieldsIntoTheTarget) {
    auto* from = engine::DataAsset::Create<Palette>();
    auto* to = engine::DataAsset::Create<Palette>();
    from->colours = 6;
    LazyCloner::CopyEngineObject(from, to, engine::TypeOf<Palette>());
    EXPECT_EQ(to->colours, 6);
    EXPECT_NE(from, to);
    EXPECT_THROW(LazyCloner::CopyEngineObject(nullptr, to, engine::TypeOf<Palette>()), engine::ArgumentError);
    EXPECT_THROW(LazyCloner::CopyEngineObject(from, to, engine::TypeOf<Settings>()), engine::ArgumentError);
}

} // namespace
} // namespace kestrun
