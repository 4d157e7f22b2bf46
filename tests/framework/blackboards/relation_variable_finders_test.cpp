// The relation-based finders: relation stacks, actors held in a variable,
// blackboards held in a variable.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "blackboard_test_support.h"
#include "variable_finder_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using test_support::FakeActor;
using test_support::FakeRelationStack;
using test_support::Holding;
using test_support::ListedBlackboard;
using test_support::MakeBoard;
using test_support::MakeKey;

// Runs the relation-based finders from an asking blackboard whose lookups should end at one of two
// other blackboards. Each test builds the asker with Asking, which attaches a finder, configures
// it and puts it in the asker's finder list, then asks through HasKey or Get. Results are compared
// as raw pointers, so a hit must be the very variable that near or far holds, not an equal copy.
// The cases rely on near holding speed but no coins, and on far holding both. The fixture derived
// from this one reuses the same path for blackboards held in variables.
class RelationFinderTest : public test_support::TwoBlackboardsTest {
protected:
    // The asking blackboard with one finder of type Finder, set up by setup.
    template <class Finder, class Setup>
    ListedBlackboard*
    Asking(Setup setup, std::vector<std::pair<const IVariableKeyProvider<>*, std::shared_ptr<IVariable<>>>> own = {}) {
        // The setup lambda runs before MakeBoard returns, so it cannot use the asker's pointer
        // yet. Tests that need the asker to lead back to itself patch that link in afterwards.
        return MakeBoard("Asking", [&](ListedBlackboard& b) {
            auto* finder = b.sceneObject()->AddComponent<Finder>();
            setup(*finder);
            // The position in this list matters: a finder pushed later gets its turn when an
            // earlier one has no answer, which the test with the asker's own actor depends on.
            b.VariableFinders().push_back(finder);
            for (auto& [key, variable] : own) b.Add(*key, variable);
        });
    }
    // An actor finder serving speed from the actor held under actorKey.
    auto ServingSpeed(ActorVariableKey* actorKey) {
        // actorKey is captured by value because the lambda outlives this call; this is captured
        // for the speed key.
        return [this, actorKey](ActorCVKVariableFinder& finder) {
            ActorCVKRelativeSetup setup;
            setup.ActorCVK = actorKey;
            setup.selfKeys_ = {speed};
            finder.Setups() = {setup};
        };
    }
    // related may be null, either for a relation that leads nowhere or for one whose target is
    // filled in later.
    FakeRelationStack* Relation(IVariableBlackboard* related) {
        auto* stack = engine::SceneObject::Create("Relation")->AddComponent<FakeRelationStack>();
        stack->related = related;
        return stack;
    }

    // Near and far are the two blackboards of the base.
    ListedBlackboard* near = first;
    // near and far are pointer copies taken while the fixture is constructed, so the base must
    // have its blackboards by then and not create them in SetUp.
    ListedBlackboard* far = second;
    // These are references to the base's own shared pointers, so unlike near and far they follow
    // any later reassignment there.
    std::shared_ptr<CustomVariable<float>>& nearSpeed = firstSpeed;
    std::shared_ptr<CustomVariable<float>>& farSpeed = secondSpeed;
    std::shared_ptr<CustomVariable<int>>& farCoins = secondCoins;
};

// Builds an entry that answers just for the given keys; CheckForAnything keeps its default.
RelativeSetup Listed(engine::Component* relation, std::vector<KeyListSetup::KeyRef> keys) {
    RelativeSetup setup;
    setup.RelationStack = relation;
    setup.selfKeys_ = std::move(keys);
    return setup;
}

// Builds an entry with no listed keys that may answer for whatever key is asked, used as the
// fallback.
RelativeSetup Anything(engine::Component* relation) {
    RelativeSetup setup;
    setup.RelationStack = relation;
    setup.CheckForAnything = true;
    return setup;
}

TEST_F(RelationFinderTest, RelativeFinderServesListedKeysAndFallsBackToItsOwnDictionaryEntries) {
    // Behind: holds coins only through a finder of its own, so it never serves them.
    auto* behind =
        Asking<RelativeVariableFinder>([&](RelativeVariableFinder& f) { f.Setups() = {Anything(Relation(far))}; });
    struct Case {
        const char* name;
        std::vector<RelativeSetup> setups;
        // A null pointer here means a miss; the expected results of both HasKey and Get are
        // derived from it.
        const IVariable<>* speed;
        const IVariable<>* coins;
    };
    // In the second row near lacks the listed coins, so the check-for-anything entry supplies them
    // from far, along with speed, which no entry lists. In the third row both blackboards have
    // speed and the first entry wins, yet coins still come from far because near has none: the
    // first hit per key decides, not the first entry as such.
    const std::vector<Case> cases = {
        {"listed from its relation", {Listed(Relation(near), {speed})}, nearSpeed.get(), nullptr},
        {"listed but missing falls back",
         {Listed(Relation(near), {coins}), Anything(Relation(far))},
         farSpeed.get(),
         farCoins.get()},
        {"first check-for-anything wins",
         {Anything(Relation(near)), Anything(Relation(far))},
         nearSpeed.get(),
         farCoins.get()},
        {"check-for-anything asks without finders", {Anything(Relation(behind))}, nullptr, nullptr},
        {"a relation leading nowhere",
         {Listed(Relation(nullptr), {speed}), Anything(Relation(nullptr))},
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* asking = Asking<RelativeVariableFinder>([&](RelativeVariableFinder& f) { f.Setups() = c.setups; });
        LogCapture log;
        EXPECT_EQ(asking->HasKey(*speed, true), c.speed != nullptr);
        EXPECT_EQ(asking->HasKey(*coins, true), c.coins != nullptr);
        // The asker holds no variables of its own here, so a non-null result can come only through
        // the finder.
        EXPECT_EQ(asking->Get(*speed, false).get(), c.speed);
        EXPECT_EQ(asking->Get(*coins, false).get(), c.coins);
    }
}

TEST_F(RelationFinderTest, RelativeFinderPassesOverRelationsBackToTheAsker) {
    // The relation starts empty because the asker it should lead to does not exist until the next
    // statement is done.
    FakeRelationStack* toSelf = Relation(nullptr);
    auto* asking = Asking<RelativeVariableFinder>([&](RelativeVariableFinder& f) {
        f.Setups() = {Listed(toSelf, {coins}), Anything(toSelf), Anything(Relation(far))};
    });
    // From here both the listed entry and the first check-for-anything entry lead to the asker,
    // leaving the third entry to find coins on far.
    toSelf->related = asking;
    LogCapture log;
    EXPECT_EQ(asking->Get(*coins, false).get(), farCoins.get());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(RelationFinderTest, ActorFinderUsesTheActorHeldNowForListedKeysOnly) {
    auto* actorKey = MakeKey<ActorVariableKey>("target");
    auto* hero = engine::SceneObject::Create("Hero")->AddComponent<FakeActor>();
    auto* villain = engine::SceneObject::Create("Villain")->AddComponent<FakeActor>();
    hero->blackboard = near;
    villain->blackboard = far;
    // The variable is kept in a local so that the test can swap the actor after the finder is
    // already in use.
    auto held = Holding(ActorValue(hero));
    auto* asking = Asking<ActorCVKVariableFinder>(ServingSpeed(actorKey), {{actorKey, held}});

    EXPECT_EQ(asking->Get(*speed, false).get(), nearSpeed.get());
    held->SetValue(ActorValue(villain));
    // Only the held actor changed, from hero to villain, and the answer moved from near's speed to
    // far's. A finder that remembered the blackboard of its first lookup would fail here.
    EXPECT_EQ(asking->Get(*speed, false).get(), farSpeed.get());
    LogCapture log;
    EXPECT_FALSE(asking->HasKey(*coins, true)); // not listed
    // An empty actor value gives a miss, although the variable itself is still on the asker.
    held->SetValue(ActorValue());
    EXPECT_FALSE(asking->HasKey(*speed, true));
}

TEST_F(RelationFinderTest, ActorFinderOfTheAskersOwnActorLetsTheNextFinderAnswer) {
    auto* actorKey = MakeKey<ActorVariableKey>("self");
    auto* self = engine::SceneObject::Create("Self")->AddComponent<FakeActor>();
    auto* asking = Asking<ActorCVKVariableFinder>(ServingSpeed(actorKey), {{actorKey, Holding(ActorValue(self))}});
    self->blackboard = asking;
    auto* next = asking->sceneObject()->AddComponent<RelativeVariableFinder>();
    next->Setups() = {Anything(Relation(far))};
    asking->VariableFinders().push_back(next);
    // The second finder joined the list after MakeBoard had returned, so the dictionary is created
    // again before the first question.
    asking->CreateInitialDictionary();

    LogCapture log;
    EXPECT_EQ(asking->Get(*speed, false).get(), farSpeed.get());
    // Stricter than counting errors: passing over the asker's own actor must leave no log line of
    // any level.
    EXPECT_TRUE(log.Lines().empty());
}

class BlackboardVariableFinderTest : public RelationFinderTest {
protected:
    // The tests use pointed for the entry with listed keys, and firstAny and secondAny for the two
    // check-for-anything entries, whose order decides between them.
    IVariableBlackboardCVK* pointed = MakeKey<IVariableBlackboardCVK>("pointed");
    IVariableBlackboardCVK* firstAny = MakeKey<IVariableBlackboardCVK>("firstAny");
    IVariableBlackboardCVK* secondAny = MakeKey<IVariableBlackboardCVK>("secondAny");

    // Inside this fixture and its tests this name hides the RelativeSetup type that the other
    // finder uses. Check-for-anything entries leave keys empty.
    IVariableBlackboardCVKRelativeSetup RelativeSetup(IVariableBlackboardCVK* key, bool anything,
                                              std::vector<KeyListSetup::KeyRef> keys = {}) {
        IVariableBlackboardCVKRelativeSetup setup;
        setup.BlackboardCVK = key;
        setup.CheckForAnything = anything;
        setup.selfKeys_ = std::move(keys);
        return setup;
    }
};

TEST_F(BlackboardVariableFinderTest, ServesFromHeldBlackboardsWithTheLastCheckForAnythingWinning) {
    struct Case {
        const char* name;
        bool holdPointed; // the asker holds the listed blackboard variable
        IVariableBlackboard* pointedAt;
        const IVariable<>* speed;
        const IVariable<>* coins;
    };
    // The second row shows which fallback wins: speed is missing on the empty blackboard, near and
    // far both have it, and far answers because secondAny comes last. This is the reverse of the
    // relative finder, where the first one wins. Rows three and four differ only in whether the
    // pointed variable exists: without it a listed key is a miss, while a variable holding null
    // falls back to far.
    const Case cases[] = {
        {"listed key from the held blackboard", true, near, nearSpeed.get(), farCoins.get()},
        {"listed key missing there falls back", true, MakeBoard("Empty"), farSpeed.get(), farCoins.get()},
        {"no listed variable: no fallback", false, nullptr, nullptr, farCoins.get()},
        {"listed variable holding nothing falls back", true, nullptr, farSpeed.get(), farCoins.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<const IVariableKeyProvider<>*, std::shared_ptr<IVariable<>>>> own = {
            {firstAny, Holding(BlackboardReference(near))},
            {secondAny, Holding(BlackboardReference(far))},
        };
        // Leaving the variable out is a different case from adding one that holds a null
        // reference, so the flag is separate from pointedAt.
        if (c.holdPointed) own.emplace_back(pointed, Holding(BlackboardReference(c.pointedAt)));
        auto* asking = Asking<IVariableBlackboardCVKVariableFinder>(
            [&](IVariableBlackboardCVKVariableFinder& f) {
                f.Setups() = {RelativeSetup(firstAny, true), RelativeSetup(pointed, false, {speed}), RelativeSetup(secondAny, true)};
            },
            own);
        LogCapture log;
        EXPECT_EQ(asking->HasKey(*speed, true), c.speed != nullptr);
        EXPECT_EQ(asking->Get(*speed, false).get(), c.speed);
        EXPECT_EQ(asking->HasKey(*coins, true), c.coins != nullptr);
        EXPECT_EQ(asking->Get(*coins, false).get(), c.coins);
    }
}

TEST_F(BlackboardVariableFinderTest, TheAskerHeldInItsOwnVariablesIsNeverAsked) {
    ListedBlackboard* asking = nullptr;
    asking = Asking<IVariableBlackboardCVKVariableFinder>(
        [&](IVariableBlackboardCVKVariableFinder& f) {
            f.Setups() = {RelativeSetup(pointed, false, {speed}), RelativeSetup(firstAny, true), RelativeSetup(secondAny, true)};
        },
        {{firstAny, Holding(BlackboardReference(far))}});
    // These two are set after construction because they must refer to the finished asker.
    asking->SetValueOrCreateNewAndSet(*pointed, Holding(BlackboardReference(asking)));
    asking->SetValueOrCreateNewAndSet(*secondAny, Holding(BlackboardReference(asking)));

    // far also has speed and can be reached through firstAny, so the expected miss on speed shows
    // that a listed entry leading to the asker gets no fallback, unlike one that holds nothing.
    LogCapture log;
    EXPECT_EQ(asking->Get(*coins, false).get(), farCoins.get()); // the second entry, the asker, passed over
    EXPECT_FALSE(asking->HasKey(*speed, true));                  // listed, held by the asker: not found
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(BlackboardVariableFinderTest, ADestroyedHeldBlackboardIsAMiss) {
    auto* doomed = MakeBoard("Doomed", [&](ListedBlackboard& b) { b.Add(*coins, Holding(5)); });
    auto* asking = Asking<IVariableBlackboardCVKVariableFinder>(
        [&](IVariableBlackboardCVKVariableFinder& f) { f.Setups() = {RelativeSetup(firstAny, true)}; },
        {{firstAny, Holding(BlackboardReference(doomed))}});
    // The hit comes first so that the later miss can only be due to the destruction, not to a
    // faulty setup.
    EXPECT_TRUE(asking->HasKey(*coins, true));
    // The asker's variable is left alone; just the blackboard behind its reference goes away, and
    // the finder has to notice that by itself.
    engine::Object::DestroyImmediate(doomed->sceneObject());
    EXPECT_FALSE(asking->HasKey(*coins, true));
}

} // namespace
} // namespace kestrun
