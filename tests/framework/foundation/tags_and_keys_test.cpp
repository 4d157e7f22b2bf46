/*
 * Checks small building blocks of the framework: tag sets, keys, keyword records, pointer chains
 * and keyed configuration tables. Everything is built in code through setters, and no content
 * files are read. Where a failure is expected, a log capture is opened just before the call, so
 * its error count covers that call alone. The failures share a pattern: one logged error together
 * with a neutral result, such as an empty string, a null pointer or the entry that came first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/base/cd_key_property_config.h"
#include "framework/foundation/events/changeable_argument.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/extensions/k_scene_object_extension.h"
#include "framework/foundation/base/key_provider_asset.h"
#include "framework/foundation/services/keyword_info.h"
#include "framework/foundation/collections/named_dictionaries.h"
#include "framework/foundation/base/pair.h"
#include "framework/foundation/collections/serialized_dictionary_asset.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/services/tag_definer.h"
#include "framework/foundation/services/tracking_pointer.h"
#include "framework/foundation/services/transform_pointer.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using kestrun::GenericKey;
using kestrun::TagContainer;
using kestrun::TagDefiner;

// Copies the set into a vector so that comparisons also cover the order of the items.
std::vector<std::string> Items(const engine::OrderedSet<std::string>& set) { return {set.begin(), set.end()}; }

// Each call creates a separate asset, so two keys with the same id are still different objects.
GenericKey* Key(const std::string& id) {
    GenericKey* key = engine::DataAsset::Create<GenericKey>();
    key->SetID(id);
    return key;
}

class TagContainerTest : public ::testing::Test {
protected:
    // Sets the tags and the switch before anyone calls Tags(), because the set is built on the
    // first read and kept. For the same reason tests add the definers they want included before
    // that read.
    TagContainer* MakeContainer(std::vector<std::string> tags, bool useDefiners) {
        auto* container = object->AddComponent<TagContainer>();
        container->tagList() = std::move(tags);
        container->SetAlsoUseTagDefiners(useDefiners);
        return container;
    }
    void AddDefiner(const std::string& tag) { object->AddComponent<TagDefiner>()->SetTag(tag); }

    // GoogleTest constructs a new fixture for each test, so tags and definers do not carry over
    // from one to the next.
    SceneObject* object = SceneObject::Create("tagged");
};

TEST_F(TagContainerTest, RepeatedTagsCountOnceAndDefinersAreIgnoredWhenOff) {
    AddDefiner("C");
    TagContainer* container = MakeContainer({"A", "B", "A"}, false);
    EXPECT_EQ(Items(container->Tags()), (std::vector<std::string>{"A", "B"}));
    // Compares addresses: a set rebuilt or copied on each call could hold the same items and still
    // fail here.
    EXPECT_EQ(&container->Tags(), &container->Tags()) << "one set object";
}

TEST_F(TagContainerTest, DefinersJoinOnceAndLaterOnesAreNotSeen) {
    AddDefiner("C");
    AddDefiner("A");
    TagContainer* container = MakeContainer({"A", "B"}, true);
    // The authored tags come first, in their own order. Of the definers, "C" is appended and "A"
    // is already present.
    EXPECT_EQ(Items(container->Tags()), (std::vector<std::string>{"A", "B", "C"}));

    AddDefiner("D");
    // Neither the new definer nor a tag added to the authored list itself shows up once the set
    // has been built.
    container->tagList().push_back("E");
    EXPECT_EQ(Items(container->Tags()), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(TagContainerTest, ContainsInTheEditorReadsOnlyTheAuthoredList) {
    AddDefiner("C");
    TagContainer* container = MakeContainer({"A"}, true);
    // Outside play mode the definer's tag is not reported although the container is set to use
    // definers. The same container finds it once playing is on again.
    engine::Application::SetPlaying(false);
    EXPECT_TRUE(container->Contains("A"));
    EXPECT_FALSE(container->Contains("C"));
    engine::Application::SetPlaying(true);
    EXPECT_TRUE(container->Contains("C"));
}

TEST_F(TagContainerTest, AnswersLookupsAsAComponentInterface) {
    TagContainer* container = MakeContainer({}, false);
    kestrun::ITagContainer* asInterface = container;
    // The calls go through the interface pointer, so the interface itself has to reach the
    // component's object.
    EXPECT_EQ(asInterface->sceneObject(), object);
    EXPECT_EQ(asInterface->name(), "tagged");
    EXPECT_EQ(asInterface->GetComponent<TagContainer>(), container);
}

TEST(GenericKeyTest, KeysCompareByIdentityAndConvertToTheirId) {
    GenericKey* first = Key("jump");
    GenericKey* second = Key("jump");
    engine::Ref<GenericKey> a = first;
    // Both ids are "jump", yet the keys differ, so code that wants to match by text has to compare
    // the ids.
    EXPECT_FALSE(a == engine::Ref<GenericKey>(second));
    EXPECT_EQ(kestrun::GenericKeyToStringConverter{}.GetInitialValue(first), "jump");

    engine::LogCapture log;
    EXPECT_EQ(kestrun::GenericKeyToStringConverter{}.GetInitialValue(nullptr), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(KeywordInfoTest, ValueTextFollowsTheSwitch) {
    struct Case {
        bool useKey;
        bool hasObjectValue;
        std::string expected;
    };
    // The last row is the one to watch: with the switch on and no object set, the result is empty
    // and does not fall back to "text".
    const Case cases[] = {
        {false, true, "text"},
        {true, true, "object"},
        {true, false, ""},
    };
    for (const Case& c : cases) {
        kestrun::KeywordInfo info;
        info.Key = Key("name");
        info.StringValue = "text";
        if (c.hasObjectValue) info.ObjectValue = Key("object");
        info.SetUseKeyForValue(c.useKey);
        EXPECT_EQ(info.ValueText(), c.expected) << "useKey " << c.useKey << " object " << c.hasObjectValue;
        EXPECT_EQ(info.Name(), "name");
    }
    EXPECT_EQ(kestrun::KeywordInfo{}.Name(), "") << "a missing key names nothing";
}

TEST(ChangeableArgumentTest, OnlyAChangeableValueReplacesTheIncomingOne) {
    kestrun::ChangeableArgument<float> alpha{false, 0.25f};
    // While CanChange is false the stored 0.25 is ignored and the caller's 0.75 comes straight
    // back.
    EXPECT_EQ(alpha.Get(0.75f), 0.75f);
    alpha.CanChange = true;
    EXPECT_EQ(alpha.Get(0.75f), 0.25f);
}

class TransformPointerTest : public ::testing::Test {
protected:
    // A null target leaves the pointer with no transform. The pointer goes on the holder, so
    // chains are built by making one object's target the next one's holder.
    kestrun::TransformPointer* PointerOn(SceneObject* holder, SceneObject* target) {
        auto* pointer = holder->AddComponent<kestrun::TransformPointer>();
        pointer->SetPointedTransform(target != nullptr ? target->transform() : nullptr);
        return pointer;
    }
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
};

TEST_F(TransformPointerTest, FollowsTheChainToItsEnd) {
    kestrun::TransformPointer* first = PointerOn(a, b);
    PointerOn(b, c);
    // Pointed() takes one step, from a to b. GetFinal() continues through the pointer on b and
    // stops at c, which has none.
    EXPECT_EQ(first->Pointed(), b->transform());
    EXPECT_EQ(first->GetFinal(), c->transform());
    EXPECT_EQ(kestrun::KSceneObjectExtension::GetPointedRootSceneObject(*a), c);
}

TEST_F(TransformPointerTest, AChainThatLoopsEndsWithAnError) {
    kestrun::TransformPointer* first = PointerOn(a, b);
    PointerOn(b, a);
    engine::LogCapture log;
    // The chain a, b, a has no end, so the result is null and not the last transform visited.
    EXPECT_EQ(first->GetFinal(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TransformPointerTest, TrackingPointersChainOnlyThroughTrackingPointers) {
    auto* tracking = a->AddComponent<kestrun::TrackingPointer>();
    tracking->SetPointedTransform(b->transform());
    b->AddComponent<kestrun::TrackingPointer>()->SetPointedTransform(c->transform());
    PointerOn(c, a);  // another kind: not followed
    // c does hold a pointer back to a, and following it would close a loop. The walk from a
    // through b ends at c because that pointer is of the other kind.
    EXPECT_EQ(tracking->GetFinal(), c->transform());

    // c now points at itself with the followed kind, so the chain a, b, c, c never ends. A loop of
    // a single object is caught like a longer one.
    c->AddComponent<kestrun::TrackingPointer>()->SetPointedTransform(c->transform());
    engine::LogCapture log;
    EXPECT_EQ(tracking->GetFinal(), nullptr) << "a pointer on the object it points at";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Supplies its id as the key, read on each call, so the id can be assigned after the asset has
// been created.
class NamedKey : public kestrun::KeyProviderAsset<std::string> {
public:
    std::string id;
    std::string Key() const override { return id; }
};

TEST(CDKeyPropertyConfigTest, MapsEachProviderKeyAndRefusesASecondEqualKey) {
    using Config = kestrun::CD_KeyPropertyConfig<std::string, NamedKey*, int>;
    auto* config = engine::DataAsset::Create<Config>();
    auto provider = [](const std::string& id) {
        auto* key = engine::DataAsset::Create<NamedKey>();
        key->id = id;
        return key;
    };
    config->config().Insert(provider("gold"), 3);
    config->config().Insert(provider("gems"), 5);
    // Accepted here, because the map is keyed by the provider object and this is a third one. The
    // clash with the first "gold" appears only when the providers are turned into their keys.
    config->config().Insert(provider("gold"), 9);

    engine::LogCapture log;
    // Three entries become two: "gold" keeps 3, "gems" follows with 5, and the 9 is dropped with
    // one error.
    engine::OrderedMap<std::string, int> table = config->GetPropertyDictionary();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.EntryAt(0).first, "gold");
    EXPECT_EQ(table.EntryAt(0).second, 3);
    EXPECT_EQ(table.EntryAt(1).first, "gems");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(SmallRecordTest, AuthoredFormsAreDescribedForContent) {
    const engine::TypeInfo& keyword = engine::TypeOf<kestrun::KeywordInfo>();
    std::vector<std::string> names;
    for (const auto& field : keyword.fields) names.push_back(field.name);
    // Fixes both the names and their order. The switch is described as "_useKeyForValue", which
    // differs from the name of its setter, so renaming one does not rename the other.
    EXPECT_EQ(names, (std::vector<std::string>{"Key", "_useKeyForValue", "StringValue", "ObjectValue"}));

    kestrun::SceneObjectStringPair pair;
    pair.Key = "spawns";
    EXPECT_TRUE(pair.Value.empty());
    kestrun::StringIntDictionary counts;
    // Indexing with a missing key adds the entry, so no insert is needed first.
    counts["coin"] = 2;
    EXPECT_EQ(counts["coin"], 2);
    auto* list = engine::DataAsset::Create<kestrun::SerializedListAsset<int>>();
    list->List().push_back(4);
    EXPECT_EQ(list->List().size(), 1u);
}

} // namespace
