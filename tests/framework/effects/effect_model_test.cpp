// The apply pipeline: its order, its filters, where lingering instances are
// parked, and the tracking state that runs them.

#include <gtest/gtest.h>

#include "effect_world.h"
#include "framework/actors/core/mains/unit.h"
#include "framework/effects/model/effect_apply_handler.h"
#include "framework/fields/states/condition.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// A condition with a fixed answer that writes its cycle into the journal.
class FixedCondition : public engine::DataAsset, public ICondition {
public:
    static void Describe(engine::TypeBuilder<FixedCondition>& t) { t.Base<engine::DataAsset>(); }
    // Read afresh by Evaluate, so the answer a test sets before applying is the one the handler
    // gets.
    bool answer = true;
    void Begin(IMainBehaviour*) override { Journal().push_back(name() + " begin"); }
    bool Evaluate() override { return answer; }
    void End() override { Journal().push_back(name() + " end"); }
};

// The name matters as much as the answer: it prefixes the begin and end lines, which is how a test
// tells one condition's cycle from another's.
FixedCondition* Condition(const std::string& name, bool answer) {
    auto* condition = engine::DataAsset::Create<FixedCondition>();
    condition->SetName(name);
    condition->answer = answer;
    return condition;
}

// Nothing here checks the id, so a test can build setups with an empty id or with the same id
// twice.
EffectConditionField ConditionSetup(const std::string& id, FixedCondition* condition) {
    EffectConditionField field;
    field.conditionID_ = id;
    field.condition_.ConditionReference = condition;
    return field;
}

// Finishes as soon as it is entered.
class QuickEffect : public ProbeEffect {
public:
    static void Describe(engine::TypeBuilder<QuickEffect>& t) { t.Base<ProbeEffect>(); }

protected:
    // The base call comes first because it writes the enter line. Finishing before it would let
    // the exit line be written ahead of the enter line.
    void OnAnyEnter() override {
        ProbeEffect::OnAnyEnter();
        Finish();
    }
};

// A unit that keeps what is parked on it.
class KeepingUnit : public Unit {
public:
    static void Describe(engine::TypeBuilder<KeepingUnit>& t) { t.Base<Unit>(); }
    std::vector<IEffectState*> kept;
    // Records the pointer and then still does the unit's own work, so the unit behaves as a plain
    // one while the test can count what arrived.
    void AddEffect(IEffectState* effect) override {
        kept.push_back(effect);
        Unit::AddEffect(effect);
    }
};

const test::Setup setup([] {
    engine::RegisterType<PooledActor>();
    engine::RegisterType<ProbeEffect>();
    engine::RegisterType<FixedCondition>();
    engine::RegisterType<KeepingUnit>();
    engine::RegisterType<QuickEffect>();
});

class EffectPipelineTest : public testing::Test {
protected:
    // The journal is one static shared by every test in the process, so lines left by an earlier
    // test would turn up in this test's first Take. The body runs after the fighters are built, so
    // anything written during their setup is dropped too.
    EffectPipelineTest() { Journal().clear(); }
    // The setup names the same list key that Tracking is given in these tests. An instance parked
    // on a tracked fighter therefore lands in the list its tracking state runs. The condition id
    // stays empty.
    LingeringEffectSetup Lingering(EffectState* effect, LingerMode mode = LingerMode::Target) {
        LingeringEffectSetup setup;
        setup.EffectState = Field(effect);
        setup.LingerMode = mode;
        setup.lingeringListIEffects_ = listKey;
        return setup;
    }
    // The attacker fills both the first and the third place and the positional data stays default,
    // which is why the expected lines read "Attacker->" followed by the target's name.
    void Apply(EffectApplyHandler& handler, IMainBehaviour* target) {
        handler.Apply({attacker.actor, target, attacker.actor, {}});
    }

    // Members are built in the order they are declared, so the capture exists before the fighters
    // do and outlives them.
    engine::LogCapture log;
    SignalingListIEffectStateCVK* listKey = MakeKey<SignalingListIEffectStateCVK>("effects");
    EffectStackCVK* stackKey = MakeKey<EffectStackCVK>("stack");
    Fighter attacker{"Attacker"};
    // "Enemy" is the victim's only main tag; the tag filter test counts on "Enemy" matching and
    // "Friend" not.
    Fighter victim{"Victim", {"Enemy"}};
};

TEST_F(EffectPipelineTest, OwnInstantThenOwnLingeringThenTheStacksInstantAndLingering) {
    // Must come before Apply: it puts the missing list on the victim's board and enters the state,
    // so a parked instance has both a place to go and something to run it.
    Tracking(victim, listKey);
    auto* stack = engine::DataAsset::Create<EffectStack>();
    stack->InstantEffects.push_back(Field(Probe("stackInstant")));
    stack->LingeringEffectSetups.push_back(Lingering(Probe("stackLingering")));
    // The stack lies on the attacker's board, not the victim's; the handler only gets the key to
    // find it by.
    attacker.Set(stackKey, engine::Ref<EffectStack>(stack));

    EffectApplyHandler handler;
    handler.EffectStackField().Key = stackKey;
    handler.InstantEffects().push_back(Field(Probe("instant")));
    handler.LingeringEffects().push_back(Lingering(Probe("lingering")));
    Apply(handler, victim.actor);
    // No frame is stepped, so all of this happens inside Apply. The instant effects write enter
    // and exit, while the lingering ones write only enter because they are still running. The
    // "(Clone)" suffix shows that a lingering effect runs on an instance and not on its asset.
    EXPECT_EQ(Take(), (Lines{"instant enter Attacker->Victim", "instant exit", "lingering(Clone) enter Attacker->Victim",
                             "stackInstant enter Attacker->Victim", "stackInstant exit",
                             "stackLingering(Clone) enter Attacker->Victim"}));
}

TEST_F(EffectPipelineTest, AFalseConditionBlocksItsIdAndAnUnknownIdPasses) {
    EffectApplyHandler handler;
    handler.ConditionSetups() = {ConditionSetup("closed", Condition("closedCondition", false)),
                                 ConditionSetup("open", Condition("openCondition", true))};
    struct Row {
        std::string id;
        bool applied;
    } rows[] = {{"closed", false}, {"open", true}, {"unknown", true}, {"", true}};
    // Naming each probe after its condition id makes the lines tell the rows apart. The empty id
    // gives the name "effect " with a trailing blank, hence the two blanks in the last expected
    // line.
    for (const Row& row : rows) handler.InstantEffects().push_back(Field(Probe("effect " + row.id), row.id));
    Apply(handler, victim.actor);
    Lines entered;
    // The journal also holds the conditions' begin and end lines and the effects' exits; only the
    // enter lines say what got past its condition.
    for (const std::string& line : Take())
        if (line.find(" enter ") != std::string::npos) entered.push_back(line);
    EXPECT_EQ(entered, (Lines{"effect open enter Attacker->Victim", "effect unknown enter Attacker->Victim",
                              "effect  enter Attacker->Victim"}));
    // The result of an evaluation can still be looked up by id once Apply has returned.
    EXPECT_FALSE(*handler.LatestEvaluations().Find("closed"));
}

TEST_F(EffectPipelineTest, EveryBegunConditionIsEndedAndARepeatedIdKeepsTheFirst) {
    EffectApplyHandler handler;
    // The two "gate" conditions give opposite answers, so whether the gated effect enters shows
    // which one was used: true from the first lets it in, false from the second would block it.
    handler.ConditionSetups() = {ConditionSetup("", Condition("unnamed", true)), ConditionSetup("gate", Condition("first", true)),
                                 ConditionSetup("gate", Condition("second", false))};
    handler.InstantEffects().push_back(Field(Probe("gated"), "gate"));
    Apply(handler, victim.actor);
    // Take empties the journal, so the lines are taken once and kept for the four checks below.
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "unnamed end"), 1) << "an unnamed condition is ended too";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "second end"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "first end"), 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "gated enter Attacker->Victim"), lines.end())
        << "the first condition with the id decides";
    EXPECT_TRUE(log.Contains("Effect condition id \"gate\" is used twice; the first condition decides"));
}

TEST_F(EffectPipelineTest, TagFiltersLookAtTheTargetsMainTagsAndSceneObjectTag) {
    // The victim now carries the main tag "Enemy" and the object tag "Boss", which the rows are
    // matched against.
    victim.object()->SetTag("Boss");
    struct Row {
        const char* mainTag;
        const char* objectTag;
        // A null leaves that filter unset. In the last row the main tag matches but the object tag
        // does not, and the effect is held back: both filters have to pass.
        bool applied;
    } rows[] = {{"Enemy", nullptr, true}, {"Friend", nullptr, false}, {nullptr, "Boss", true},
                {nullptr, "Minion", false}, {"Enemy", "Minion", false}};
    for (const Row& row : rows) {
        EffectStateField field = Field(Probe("filtered"));
        if (row.mainTag) field.ApplicableMainTag = Tag(row.mainTag);
        if (row.objectTag) field.ApplicableSceneObjectTag = Tag(row.objectTag);
        // A new handler per row keeps the effects of earlier rows out of this apply.
        EffectApplyHandler handler;
        handler.InstantEffects().push_back(field);
        Apply(handler, victim.actor);
        // Take also empties the journal for the next row. The handler has no conditions, so a line
        // can only come from the effect itself.
        EXPECT_EQ(!Take().empty(), row.applied) << (row.mainTag ? row.mainTag : "-") << " "
                                                << (row.objectTag ? row.objectTag : "-");
    }
}

TEST_F(EffectPipelineTest, AnInstantEffectRunsOnTheSharedAssetAndKeepsTheLastTarget) {
    ProbeEffect* shared = Probe("shared");
    EffectApplyHandler handler;
    handler.InstantEffects().push_back(Field(shared));
    Fighter other{"Other"};
    PositionalEffectData data;
    data.Point = {1, 2, 3};
    // The first apply carries default data and the second a point and another target. No clone is
    // made, so the asset itself holds what the second apply wrote.
    handler.Apply({attacker.actor, victim.actor, attacker.actor, {}});
    handler.Apply({attacker.actor, other.actor, attacker.actor, data});
    EXPECT_EQ(shared->Target(), other.actor);
    EXPECT_EQ(shared->Point(), engine::Vector3(1, 2, 3));
    EXPECT_FALSE(shared->IsRunning());
}

TEST_F(EffectPipelineTest, LingeringInstancesAreParkedByModeOrRefused) {
    // Only the attacker gets a list. The victim has none under this key, so the enter line below
    // can appear only if the instance was parked on the source. Its text still names the victim as
    // target: the mode decides where an instance is kept, not whom it affects.
    Tracking(attacker, listKey);
    EffectApplyHandler handler;
    handler.LingeringEffects().push_back(Lingering(Probe("onSource"), LingerMode::Source));
    Apply(handler, victim.actor);
    EXPECT_EQ(Take(), (Lines{"onSource(Clone) enter Attacker->Victim"}));

    // The unit has no blackboard list here; what reaches it comes through AddEffect.
    auto* unit = engine::SceneObject::Create("Crate")->AddComponent<KeepingUnit>();
    EffectApplyHandler onUnit;
    onUnit.LingeringEffects().push_back(Lingering(Probe("onUnit")));
    Apply(onUnit, unit);
    // An assertion and not an expectation, since the next line indexes the vector and must not run
    // when it is empty.
    ASSERT_EQ(unit->kept.size(), 1u);
    EXPECT_NE(unit->kept[0], nullptr);

    // A plain main is neither actor nor unit: the instance goes back at once,
    // and the error points at the applier's object, whether or not the
    // handler was given a context.
    class PlainMain : public IMainBehaviour {} plain;
    EffectApplyHandler onPlain;
    onPlain.LingeringEffects().push_back(Lingering(Probe("onPlain")));
    // Drops whatever the unit case wrote, so that the last check sees the plain case alone.
    Take();
    Apply(onPlain, &plain);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Unrecognized type!"}));
    EXPECT_EQ(log.Lines().back().contextId, attacker.actor->sceneObject()->GetInstanceID());
    // No enter or exit line: the instance was taken from the pool and handed back without being
    // run.
    EXPECT_EQ(Take(), (Lines{"onPlain(Clone) returned"}));
}

TEST_F(EffectPipelineTest, AGlobalModeWithAnUnregisteredBlackboardParksNothingAndSaysSoOnce) {
    EffectApplyHandler handler;
    LingeringEffectSetup setup = Lingering(Probe("global"), LingerMode::Global);
    // The key exists, but this test registers no blackboard under it, which is the case being
    // tested.
    setup.GlobalBBKey = engine::DataAsset::Create<BlackboardKey>();
    setup.GlobalBBKey->SetName("Effects");
    handler.LingeringEffects().push_back(setup);
    Apply(handler, victim.actor);
    // Comparing the whole list of errors, and not searching it, is what proves that the message is
    // logged once.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"No global effect list to park the lingering effect in: no global blackboard "
                                        "is registered under " + setup.GlobalBBKey->ToString()}));
    EXPECT_EQ(log.Lines().back().contextId, attacker.actor->sceneObject()->GetInstanceID());
    EXPECT_EQ(Take(), (Lines{"global(Clone) returned"}));
}

TEST_F(EffectPipelineTest, TheTrackingStateRunsWhatTheListHoldsAndReturnsEachOnce) {
    auto list = std::make_shared<EffectStateList>();
    victim.Set(listKey, list);
    std::vector<ProbeEffect*> clones;
    for (const char* name : {"a", "b", "c"}) {
        // Taking the instances straight from the asset skips the handler, so they get no source or
        // target. NameOf turns that into empty names, which gives the bare "enter ->" below.
        auto* clone = dynamic_cast<ProbeEffect*>(
            Probe(name)->GetPluggableInstance(attacker.actor->SOPool(), attacker.actor->GOPool()));
        ASSERT_NE(clone, nullptr);
        clones.push_back(clone);
        list->Add(clone);
    }
    // The list is filled before the state enters, so this shows that entering picks up what is
    // already there. Tracking finds the variable and keeps the list instead of making a new one.
    EffectFinishTrackingState* tracking = Tracking(victim, listKey);
    EXPECT_EQ(Take(), (Lines{"a(Clone) enter ->", "b(Clone) enter ->", "c(Clone) enter ->"}));

    // The three ways out are tried one by one: the effect finishes itself, the list drops it, and
    // the tracking state exits. Each ends in one exit and one return, and the count falls from 3
    // to 2 to 1 to 0.
    clones[1]->Finish();
    EXPECT_EQ(Take(), (Lines{"b(Clone) exit", "b(Clone) returned"}));
    EXPECT_EQ(list->Count(), 2);

    list->Remove(clones[0]);
    EXPECT_EQ(Take(), (Lines{"a(Clone) exit", "a(Clone) returned"}));

    tracking->CheckoutExit();
    EXPECT_EQ(Take(), (Lines{"c(Clone) exit", "c(Clone) returned"}));
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(EffectPipelineTest, AnEffectThatFinishesInsideItsEnterIsExitedAndReturnedAfterIt) {
    // The test puts in the list itself so that it holds a pointer to count with; Tracking would
    // otherwise make one out of its reach.
    auto list = std::make_shared<EffectStateList>();
    victim.Set(listKey, list);
    Tracking(victim, listKey);
    auto* quick = engine::DataAsset::Create<QuickEffect>();
    quick->SetName("quick");
    EffectApplyHandler handler;
    handler.LingeringEffects().push_back(Lingering(quick));
    // The second round shows that the first one left nothing behind: the same three lines come
    // again and the list is empty again.
    for (int round = 0; round < 2; ++round) {
        Apply(handler, victim.actor);
        EXPECT_EQ(Take(), (Lines{"quick(Clone) enter Attacker->Victim", "quick(Clone) exit", "quick(Clone) returned"}))
            << round;
        EXPECT_EQ(list->Count(), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the returned instance was not left running";
}

} // namespace
} // namespace kestrun::effects_test
