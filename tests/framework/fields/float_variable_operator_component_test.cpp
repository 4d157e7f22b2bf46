// The float operator component: operations kept per applier and effect,
// driven per frame from the shared update loop while started, released on
// removal, clear and destruction. Recording operations show the order of
// the component's calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "framework/fields/operators/float_operator_keys.h"
#include "framework/fields/operators/float_variable_operator_component.h"
#include "framework/foundation/events/multicast_action.h"
#include "tests/framework/blackboards/blackboard_test_support.h"

namespace kestrun {
namespace {

using Journal = std::vector<std::string>;

// Drives the operator component with fake operations that write "label:call" into one shared
// journal, so a test can compare exact call sequences. The fixture's Add builds an operation,
// gives it the applier and effect it will report when it finishes, and hands it to the component;
// Frame then advances the application loop to trigger updates. Tests clear the journal between
// phases, so an expectation covers just the calls made since the last clear. The closing test
// leaves the journal aside and checks that the overrider installs the component as a blackboard
// variable.
class RecordingEffect : public FloatOperationEffect {
public:
    void ApplyEffect(engine::SceneObject*, FloatVariableOperatorComponent*, IActor*, IActor*,
                     const std::vector<IActor*>&) override {}
};

// Records every call; finishes by itself in CheckoutStart when instant, or
// on the update numbered finishAt.
class RecordingOperation : public IFloatOperation {
public:
    RecordingOperation(std::string label, Journal* journal) : label_(std::move(label)), journal_(journal) {}

    // Notes the start before finishing, so an instant operation raises its finish while
    // AddOperation is still on the stack. The flag and the reported pair must therefore be set
    // before the operation is added.
    void CheckoutStart() override {
        Note("Start");
        if (instant) Finish();
    }
    void CheckoutExit() override { Note("Exit"); }
    // The counter is raised before the comparison, so finishAt = 1 finishes on the first update.
    // Updates that still arrive afterwards keep counting but do not raise the finish again,
    // because the test is for equality.
    void Update() override {
        Note("Update");
        if (++updates == finishAt) Finish();
    }
    void Return() override { Note("Return"); }
    void OnReapply() override { Note("Reapply"); }
    void SubscribeOnFinish(FloatOperationFinish callback) override { onFinish.Subscribe(std::move(callback)); }
    // Journaled, unlike subscribing, because the release tests check that it comes before Exit and
    // Return.
    void UnsubscribeOnFinish(const FloatOperationFinish& callback) override {
        Note("Unsubscribe");
        onFinish.Unsubscribe(callback);
    }

    bool instant = false;
    // The default of -1 is not reached by a counter that climbs from 0, so such an operation runs
    // until it is released.
    int finishAt = -1;
    int updates = 0;
    // The pair passed to the finish subscribers; Add fills it with the same pair the operation is
    // registered under.
    engine::SceneObject* applier = nullptr;
    FloatOperationEffect* effect = nullptr;
    MulticastAction<engine::SceneObject*, FloatOperationEffect*> onFinish;

private:
    void Note(const char* call) { journal_->push_back(label_ + ":" + call); }
    void Finish() { onFinish.Invoke(applier, effect); }

    std::string label_;
    // Borrowed from the fixture, so the journal has to outlive every call made on the operation.
    Journal* journal_;
};

struct OperatorFixture : testing::Test {
    Journal journal;
    FloatVariableOperatorComponent* floatOperator =
        engine::SceneObject::Create("Target")->AddComponent<FloatVariableOperatorComponent>();
    engine::SceneObject* caster = engine::SceneObject::Create("Caster");
    engine::SceneObject* other = engine::SceneObject::Create("Other");
    RecordingEffect* burn = Effect("Burn");
    RecordingEffect* heal = Effect("Heal");
    RecordingEffect* slow = Effect("Slow");

    // Static, so the member initializers above can call it while the fixture is still being built.
    static RecordingEffect* Effect(const std::string& name) {
        auto* effect = engine::DataAsset::Create<RecordingEffect>();
        effect->SetName(name);
        return effect;
    }
    // Fills in the operation completely before AddOperation, which may start and even finish it at
    // once. The returned shared pointer lets a test read the counters after the component has let
    // the operation go.
    std::shared_ptr<RecordingOperation> Add(const std::string& label, engine::SceneObject* applier,
                                            FloatOperationEffect* effect, bool instant = false) {
        auto operation = std::make_shared<RecordingOperation>(label, &journal);
        operation->instant = instant;
        operation->applier = applier;
        operation->effect = effect;
        floatOperator->AddOperation(applier, effect, operation);
        return operation;
    }
    static void Frame() { engine::Application::Step(0.1f); }
};

TEST_F(OperatorFixture, OperationsUpdateInTheOrderAddedOnlyWhileStarted) {
    Add("A", caster, burn);
    Add("B", other, burn);
    Add("C", caster, heal);
    // Adding starts an operation at once, although the component itself has not been started yet.
    EXPECT_EQ(journal, (Journal{"A:Start", "B:Start", "C:Start"}));
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty()) << "a stopped component updates nothing";
    floatOperator->StartIfNot();
    // The repeated start must not hook into the loop twice; if it did, the next frame would
    // journal six updates instead of three.
    floatOperator->StartIfNot();
    Frame();
    EXPECT_EQ(journal, (Journal{"A:Update", "B:Update", "C:Update"}));
    floatOperator->StopIfNot();
    floatOperator->StopIfNot();
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(floatOperator->HasFloatOperation(caster, heal)) << "stopping keeps every operation";
    floatOperator->StartIfNot();
    Frame();
    // The journal was empty before this frame, so three entries mean that each kept operation was
    // updated once after the restart.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(OperatorFixture, AnInstantOperationIsDroppedBeforeAddReturns) {
    Add("A", caster, burn, true);
    // The finish arrives during the start call, so the pair must not remain recorded once
    // AddOperation returns.
    EXPECT_FALSE(floatOperator->HasFloatOperation(caster, burn));
    EXPECT_EQ(floatOperator->GetOperation(caster, burn), nullptr);
}

TEST_F(OperatorFixture, AnOperationFinishedByItselfLeavesTheTableButKeepsItsUpdate) {
    floatOperator->StartIfNot();
    auto a = Add("A", caster, burn);
    // Setting this after the add is early enough, since it is read only in Update.
    a->finishAt = 1;
    Frame();
    EXPECT_FALSE(floatOperator->HasFloatOperation(caster, burn));
    Frame();
    // The first frame brings the counter to 1 and raises the finish; the second still reaches the
    // operation and brings it to 2.
    EXPECT_EQ(a->updates, 2);
    floatOperator->ClearAllEffects();
    Frame();
    EXPECT_EQ(a->updates, 3) << "the clear no longer sees it";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Exit"), 0);
    // The pair is free again after the finish, so this add is recorded instead of being reported
    // as already existing.
    auto again = Add("A2", caster, burn);
    EXPECT_EQ(floatOperator->GetOperation(caster, burn), again.get());
}

TEST_F(OperatorFixture, AnAlreadyRecordedPairIsLoggedAndTheNewOperationIgnored) {
    floatOperator->StartIfNot();
    Add("A", caster, burn);
    engine::LogCapture log;
    auto second = Add("B", caster, burn);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"The effect " + burn->ToString() + " applied by " + caster->ToString() +
                                        " already exists!"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"A:Update"}));
    EXPECT_EQ(second->updates, 0);
}

TEST_F(OperatorFixture, RemovingReleasesOneOperationInOrderAndTheOthersRun) {
    floatOperator->StartIfNot();
    Add("A", caster, burn);
    auto b = Add("B", caster, heal);
    journal.clear();
    floatOperator->RemoveOperation(caster, burn);
    // Unsubscribing comes first, so a finish raised during Exit or Return would no longer call
    // back into the component.
    EXPECT_EQ(journal, (Journal{"A:Unsubscribe", "A:Exit", "A:Return"}));
    EXPECT_FALSE(floatOperator->HasFloatOperation(caster, burn));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"B:Update"}));
    floatOperator->GetOperation(caster, heal)->OnReapply();
    // Two kinds of miss: a known applier with an effect it never applied, then an applier with no
    // operations at all.
    floatOperator->RemoveOperation(caster, slow);
    floatOperator->RemoveOperation(other, heal);
    EXPECT_EQ(journal, (Journal{"B:Update", "B:Reapply"})) << "an unrecorded pair changes nothing";
    floatOperator->RemoveOperation(caster, heal);
    EXPECT_FALSE(floatOperator->HasFloatOperation(caster, heal));
}

TEST_F(OperatorFixture, ClearReleasesEveryRecordedOperationInTableOrder) {
    // Clearing an empty table is allowed and makes no calls.
    floatOperator->ClearAllEffects();
    EXPECT_TRUE(journal.empty());
    floatOperator->StartIfNot();
    Add("A", caster, burn);
    Add("B", other, burn);
    Add("C", caster, heal);
    journal.clear();
    floatOperator->ClearAllEffects();
    // The table is grouped by applier, then by effect. A and C share the caster, so C is released
    // before B although B was added earlier.
    EXPECT_EQ(journal, (Journal{"A:Unsubscribe", "A:Exit", "A:Return", "C:Unsubscribe", "C:Exit", "C:Return",
                                "B:Unsubscribe", "B:Exit", "B:Return"}));
    EXPECT_FALSE(floatOperator->HasFloatOperation(caster, burn));
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(OperatorFixture, DestructionStopsClearsAndDropsEveryAction) {
    floatOperator->StartIfNot();
    Add("A", caster, burn);
    auto done = Add("B", caster, heal);
    // B finishes in the first frame and leaves the table while its update stays hooked up, so
    // destruction has to drop that update separately.
    done->finishAt = 1;
    int authored = 0;
    floatOperator->onUpdateEvent.AddListener([&authored] { ++authored; });
    Frame();
    journal.clear();
    engine::Object::DestroyImmediate(floatOperator);
    // B is absent because it was no longer recorded when the component was destroyed.
    EXPECT_EQ(journal, (Journal{"A:Unsubscribe", "A:Exit", "A:Return"}));
    Frame();
    EXPECT_EQ(done->updates, 1);
    // The listener ran in the one frame before destruction and not in the frame after it.
    EXPECT_EQ(authored, 1);
}

TEST(FloatVariableOperatorVBO, InstallsTheComponentUnderItsKey) {
    auto* key = test_support::MakeKey<FloatVariableOperatorComponentCVK>("operator");
    auto* floatOperator = engine::SceneObject::Create("Target")->AddComponent<FloatVariableOperatorComponent>();
    auto made = test_support::MakeOverridden<FloatVariableOperatorVBO>();
    // The key and value are filled in before InitializeStandard, whose result the lookup below
    // reads.
    made.overrider->CreateField().Key = key;
    made.overrider->CreateField().InitialValue = floatOperator;
    made.board->InitializeStandard();
    auto variable = key->Get(made.board);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value().get(), floatOperator);
}

} // namespace
} // namespace kestrun
