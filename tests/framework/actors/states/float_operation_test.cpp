// Float operations through their real road: a GeneralFloatOperationEffect
// applied to a target's FloatVariableOperatorComponent, driven by frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../code_built_actor.h"
#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/states/general_float_operation_effect.h"
#include "framework/fields/operators/float_operator_keys.h"
#include "framework/fields/operators/float_variable_operator_component.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using test_support::Holding;
using test_support::MakeKey;
using MakeActorFn = StrippedActor* (*)(const std::string&);
// A plain function pointer, which lets the fixture's member initializers create actors through a
// short name.
constexpr MakeActorFn MakeActor = &test_support::MakeCodeBuiltActor;

// Members are initialized in the order they are declared, so the keys come before the effect that
// uses health, and the target comes before the operator added to its object.
struct FloatOperationFixture : testing::Test {
    floatCVK* health = MakeKey<floatCVK>("health");
    floatCVK* mana = MakeKey<floatCVK>("mana");
    floatCVK* power = MakeKey<floatCVK>("power");
    floatCVK* aux = MakeKey<floatCVK>("aux");
    floatCVK* duration = MakeKey<floatCVK>("duration");
    StrippedActor* caster = MakeActor("Caster");
    StrippedActor* target = MakeActor("Target");
    FloatVariableOperatorComponent* floatOperator =
        target->sceneObject()->AddComponent<FloatVariableOperatorComponent>();
    GeneralFloatOperationEffect* effect = Effect(FloatOperationMode::Persistent, FloatOperationType::Add);

    // The operator is started before each test body, so that the stepped frames reach the
    // operations applied to it.
    void SetUp() override { floatOperator->StartIfNot(); }

    // Every effect made here modifies health until a test points it at another key. The modifier,
    // duration and transfer settings keep their defaults.
    GeneralFloatOperationEffect* Effect(FloatOperationMode mode, FloatOperationType type) {
        auto* made = engine::DataAsset::Create<GeneralFloatOperationEffect>();
        made->SetName("Effect");
        made->Mode = mode;
        made->Type = type;
        made->ModifiedCVK = health;
        return made;
    }
    // Returns the very variable that is placed on the blackboard, so tests read results without
    // another lookup. An existing entry is replaced, which lets a loop start each case with a new
    // value.
    std::shared_ptr<IVariable<float>> Put(StrippedActor* actor, floatCVK* key, float value) {
        auto variable = Holding(value);
        actor->VariableBlackboard()->ReplaceOrCreateAdd(*key, variable);
        return variable;
    }
    // The caster's object is the applier. Together with the effect asset it identifies the running
    // operation, so Has and StopEffect must be given the same pair.
    void Apply(GeneralFloatOperationEffect* applied, std::vector<IActor*> params = {}) {
        applied->ApplyEffect(caster->sceneObject(), floatOperator, caster, target, params);
    }
    bool Has(GeneralFloatOperationEffect* applied) { return floatOperator->HasFloatOperation(caster->sceneObject(), applied); }
    // A quarter second is exact in binary floating point, so eight frames add up to exactly 2
    // seconds and the duration tests can count frames.
    static void Frame(float delta = 0.25f) { engine::Application::Step(delta); }
};

TEST_F(FloatOperationFixture, InstantAddAppliesAtOnceAndFinishesInsideTheCall) {
    auto value = Put(target, health, 10.0f);
    GeneralFloatOperationEffect* instant = Effect(FloatOperationMode::Instant, FloatOperationType::Add);
    instant->DefaultModifier = 5.0f;
    Apply(instant);
    // The value has changed before any frame was stepped: 10 + 5 = 15 inside the call itself.
    EXPECT_FLOAT_EQ(value->Value(), 15.0f);
    EXPECT_FALSE(Has(instant));
    Frame();
    EXPECT_FLOAT_EQ(value->Value(), 15.0f);
    // Finished by itself, it is no longer recorded, so stopping undoes nothing.
    instant->StopEffect(caster->sceneObject(), floatOperator);
    EXPECT_FLOAT_EQ(value->Value(), 15.0f);
}

TEST_F(FloatOperationFixture, AnInstantOperationsOwnExitTakesItsChangeBack) {
    auto value = Put(target, health, 10.0f);
    // The operation is taken straight from the pool and run by hand, without an effect or an
    // operator that would drop it once it finished.
    auto operation = GeneralFloatOperationPool::Retrieve();
    operation->Mode = FloatOperationMode::Instant;
    operation->Type = FloatOperationType::Add;
    operation->DefaultModifier = 5.0f;
    // The variable has to be assigned before the start, because an instant operation makes its
    // step there.
    operation->ModifiedVariable = value;
    operation->CheckoutStart();
    EXPECT_TRUE(operation->IsFinished);
    EXPECT_FLOAT_EQ(value->Value(), 15.0f);
    // Finished does not mean undone: the exit still takes the 5 back, from 15 to 10. Through the
    // operator this does not happen, because the finished operation is no longer recorded.
    operation->CheckoutExit();
    EXPECT_FLOAT_EQ(value->Value(), 10.0f);
}

// One step of every type, as a transfer from the caster's mana, then the undo.
struct StepCase {
    FloatOperationType type;
    // The loop below puts v into the target's health, m into the caster's power as the modifier,
    // and a into the caster's aux. Types without an aux operand are given 0 for it.
    float v, m, a;
    // The total is the change made to health, and the mana moves the opposite way. AuxDivideAdd
    // gives 10 + 6 / 2 = 13, so the total is 3 and the mana falls from 100 to 97. Set goes from 10
    // to 4, a total of -6, so the mana rises to 106. Multiply and Divide leave the mana at 100.
    float expected, total, manaAfter;
};

TEST_F(FloatOperationFixture, EveryTypeStepsChangesTheTransferAndUndoes) {
    const std::vector<StepCase> cases = {
        {FloatOperationType::Set, 10, 4, 0, 4, -6, 106},
        {FloatOperationType::Add, 10, 5, 0, 15, 5, 95},
        {FloatOperationType::Subtract, 10, 3, 0, 7, -3, 103},
        {FloatOperationType::Multiply, 3, 2, 0, 6, 3, 100},
        {FloatOperationType::Divide, 8, 2, 0, 4, -4, 100},
        {FloatOperationType::AuxDivideAdd, 10, 2, 6, 13, 3, 97},
        {FloatOperationType::AuxDivideSubtract, 10, 2, 6, 7, -3, 103},
        {FloatOperationType::AuxMultiplyAdd, 10, 2, 3, 16, 6, 94},
        {FloatOperationType::AuxMultiplySubtract, 10, 2, 3, 4, -6, 106},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto value = Put(target, health, c.v);
        auto pool = Put(caster, mana, 100.0f);
        Put(caster, power, c.m);
        Put(caster, aux, c.a);
        // Each case gets an effect of its own, and the previous one was stopped, so no earlier
        // operation steps along in the frame below.
        GeneralFloatOperationEffect* step = Effect(FloatOperationMode::Persistent, c.type);
        step->ModifierCVK = power;
        step->AuxCVK = aux;
        step->IsTransfer = true;
        step->TransferModifiedCVK = mana;
        Apply(step);
        EXPECT_FLOAT_EQ(value->Value(), c.v) << "a persistent operation starts without a step";
        Frame();
        EXPECT_FLOAT_EQ(value->Value(), c.expected);
        EXPECT_FLOAT_EQ(pool->Value(), c.manaAfter);
        // The operator hands back the general operation type, and the cast is valid because the
        // effect applied here creates a GeneralFloatOperation.
        auto* running = static_cast<GeneralFloatOperation*>(floatOperator->GetOperation(caster->sceneObject(), step));
        EXPECT_FLOAT_EQ(running->TotalModification, c.total);
        step->StopEffect(caster->sceneObject(), floatOperator);
        EXPECT_FALSE(Has(step));
        EXPECT_FLOAT_EQ(value->Value(), c.v);
        // The undo covers both sides, so the mana returns to 100 whether or not this type moved
        // it.
        EXPECT_FLOAT_EQ(pool->Value(), 100.0f);
    }
}

TEST_F(FloatOperationFixture, PersistentMultiplyCompoundsEveryFrameAndUndoesToTheStart) {
    auto value = Put(target, health, 3.0f);
    GeneralFloatOperationEffect* doubling = Effect(FloatOperationMode::Persistent, FloatOperationType::Multiply);
    doubling->DefaultModifier = 2.0f;
    Apply(doubling);
    Frame();
    EXPECT_FLOAT_EQ(value->Value(), 6.0f);
    Frame();
    EXPECT_FLOAT_EQ(value->Value(), 12.0f);
    auto* running = static_cast<GeneralFloatOperation*>(floatOperator->GetOperation(caster->sceneObject(), doubling));
    // The total adds up the changes of both steps, 3 and then 6. Taking back 9 from 12 gives the
    // starting 3, while undoing only the last step would leave 6.
    EXPECT_FLOAT_EQ(running->TotalModification, 9.0f);
    doubling->StopEffect(caster->sceneObject(), floatOperator);
    EXPECT_FLOAT_EQ(value->Value(), 3.0f);
}

TEST_F(FloatOperationFixture, WithoutClearOnRemoveTheChangeStays) {
    auto value = Put(target, health, 3.0f);
    effect->DefaultModifier = 1.0f;
    effect->ClearOnRemove = false;
    Apply(effect);
    Frame();
    effect->StopEffect(caster->sceneObject(), floatOperator);
    // The step raised 3 to 4, and the stop removes the operation without taking the 1 back.
    EXPECT_FLOAT_EQ(value->Value(), 4.0f);
}

TEST_F(FloatOperationFixture, ADurationRunsEveryFrameUpToAndIncludingTheLastThenIsDropped) {
    auto value = Put(target, health, 0.0f);
    Put(caster, duration, 2.0f);
    GeneralFloatOperationEffect* timed = Effect(FloatOperationMode::Duration, FloatOperationType::Add);
    timed->DefaultModifier = 1.0f;
    timed->DefaultDuration = 99.0f; // the variable wins
    timed->DurationCVK = duration;
    Apply(timed);
    for (int frame = 1; frame <= 8; ++frame) {
        // Asked before each frame, so the operation must still be recorded when the eighth frame
        // begins and be gone after it.
        EXPECT_TRUE(Has(timed));
        Frame();
        EXPECT_FLOAT_EQ(value->Value(), static_cast<float>(frame));
    }
    EXPECT_FALSE(Has(timed)) << "2 s of 0.25 s frames: the eighth frame steps and finishes";
    Frame();
    EXPECT_FLOAT_EQ(value->Value(), 8.0f);
    // The finished operation was dropped, so this apply starts a new one and is not treated as a
    // reapply.
    Apply(timed);
    EXPECT_TRUE(Has(timed)) << "a new operation is recorded once the old one finished";
}

TEST_F(FloatOperationFixture, ReapplyRestartsTheElapsedTimeOnlyWhenSetTo) {
    for (bool resets : {true, false}) {
        SCOPED_TRACE(resets);
        auto value = Put(target, health, 0.0f);
        GeneralFloatOperationEffect* timed = Effect(FloatOperationMode::Duration, FloatOperationType::Add);
        timed->DefaultModifier = 1.0f;
        timed->DefaultDuration = 2.0f;
        timed->ReapplyResetsDuration = resets;
        Apply(timed);
        // Seven frames make 1.75 s of the 2 s, which leaves exactly one frame unless the reapply
        // restarts the time.
        for (int frame = 0; frame < 7; ++frame) Frame();
        Apply(timed);
        EXPECT_FLOAT_EQ(value->Value(), 7.0f) << "a reapply makes no step of its own";
        int more = 0;
        // The limit of 20 turns an operation that fails to end into a failed count instead of an
        // endless loop.
        while (Has(timed) && more < 20) {
            Frame();
            ++more;
        }
        // With a restart the full 2 s run again, which takes 8 frames; without it the last quarter
        // second takes 1.
        EXPECT_EQ(more, resets ? 8 : 1);
    }
}

TEST_F(FloatOperationFixture, ActorParamsOverrideByPositionAsFarAsTheyReach) {
    StrippedActor* helper = MakeActor("Helper");
    auto value = Put(target, health, 10.0f);
    Put(caster, power, 1.0f);
    Put(helper, power, 7.0f);
    Put(helper, duration, 1.0f);
    GeneralFloatOperationEffect* timed = Effect(FloatOperationMode::Duration, FloatOperationType::Add);
    timed->ModifierCVK = power;
    timed->DurationCVK = duration;
    // Two parameters fill the first two places, the duration actor and the modifier actor. The
    // places they do not reach keep the target and the caster.
    Apply(timed, {helper, helper});
    EXPECT_EQ(timed->DurationActor.get(), helper);
    EXPECT_EQ(timed->ModifierActor.get(), helper);
    EXPECT_EQ(timed->ModifiedActor.get(), target);
    EXPECT_EQ(timed->TransferActor.get(), caster);
    Frame();
    // The helper's 7 was added; the caster's power would have given 11.
    EXPECT_FLOAT_EQ(value->Value(), 17.0f);
    // With the frame above this makes four frames of 0.25 s, the one second that only the helper's
    // blackboard holds.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_FALSE(Has(timed)) << "the helper's one-second duration";
}

TEST_F(FloatOperationFixture, NoModifiedVariableAppliesNothing) {
    Apply(effect);
    EXPECT_FALSE(Has(effect));
    // The count is taken after one failed apply, so the comparison shows that the second neither
    // took an operation from the free list nor added one.
    size_t free = GeneralFloatOperationPool::UnusedOperations().size();
    Apply(effect);
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), free) << "no operation was taken";
}

TEST_F(FloatOperationFixture, ATransferWithoutATransferActorIsAPlainOperation) {
    auto value = Put(target, health, 10.0f);
    effect->DefaultModifier = 2.0f;
    effect->IsTransfer = true;
    effect->TransferModifiedCVK = mana;
    // No source actor is given, so there is nobody whose mana could pay. The operation drops its
    // transfer flag but still adds its 2.
    effect->ApplyEffect(caster->sceneObject(), floatOperator, nullptr, target, {});
    auto* running = static_cast<GeneralFloatOperation*>(floatOperator->GetOperation(caster->sceneObject(), effect));
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->IsTransfer);
    Frame();
    EXPECT_FLOAT_EQ(value->Value(), 12.0f);
}

TEST_F(FloatOperationFixture, AZeroDivisorChangesNothingLogsOnceAndItsUndoChangesNothing) {
    for (FloatOperationType type : {FloatOperationType::Divide, FloatOperationType::AuxDivideAdd,
                                    FloatOperationType::AuxDivideSubtract}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto value = Put(target, health, 8.0f);
        GeneralFloatOperationEffect* divide = Effect(FloatOperationMode::Persistent, type);
        // The aux value is not zero, so the division has something to divide. The modifier is left
        // at its default, which acts as the zero divisor.
        divide->DefaultAux = 4.0f;
        // Each type gets a capture of its own, so the single expected warning is counted per
        // operation. Two frames are stepped, and the second must not log again.
        engine::LogCapture log;
        Apply(divide);
        Frame();
        Frame();
        EXPECT_FLOAT_EQ(value->Value(), 8.0f);
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  (std::vector<std::string>{"Float operation of Effect divides by a zero modifier; the step changes nothing"}));
        // No step changed anything, so the undo has nothing to take back and must leave the 8
        // alone as well.
        divide->StopEffect(caster->sceneObject(), floatOperator);
        EXPECT_FLOAT_EQ(value->Value(), 8.0f);
    }
}

TEST_F(FloatOperationFixture, AMultiplyTransferLeavesTheTransferVariableAloneOnUndoToo) {
    auto value = Put(target, health, 3.0f);
    auto pool = Put(caster, mana, 100.0f);
    GeneralFloatOperationEffect* doubling = Effect(FloatOperationMode::Persistent, FloatOperationType::Multiply);
    doubling->DefaultModifier = 2.0f;
    doubling->IsTransfer = true;
    doubling->TransferModifiedCVK = mana;
    Apply(doubling);
    Frame();
    doubling->StopEffect(caster->sceneObject(), floatOperator);
    EXPECT_FLOAT_EQ(value->Value(), 3.0f);
    // The step took nothing from the mana, so the undo may not pay the 3 back into it, which would
    // leave 103.
    EXPECT_FLOAT_EQ(pool->Value(), 100.0f);
}

TEST_F(FloatOperationFixture, ShowDebugLogsEachApplication) {
    Put(target, health, 0.0f);
    effect->ShowDebug = true;
    engine::LogCapture log;
    Apply(effect);
    // The message is written by the apply itself, as no frame is stepped before the check.
    EXPECT_TRUE(log.Contains("Applying effect, Effect, Modified Actor = Target, Modified CVK = " + health->ToString()));
}

TEST_F(FloatOperationFixture, EffectsAreKeptPerApplierAndPerAsset) {
    auto value = Put(target, health, 0.0f);
    effect->DefaultModifier = 1.0f;
    GeneralFloatOperationEffect* other = Effect(FloatOperationMode::Persistent, FloatOperationType::Add);
    other->DefaultModifier = 10.0f;
    StrippedActor* second = MakeActor("Second");
    Apply(effect);
    Apply(other);
    // The same asset is applied by another object, so three operations are now recorded: two of
    // this effect and one of the other.
    effect->ApplyEffect(second->sceneObject(), floatOperator, second, target, {});
    Frame();
    // All three step in one frame, 1 + 10 + 1 = 12. Stopping the other effect takes back only its
    // own 10.
    EXPECT_FLOAT_EQ(value->Value(), 12.0f);
    other->StopEffect(caster->sceneObject(), floatOperator);
    EXPECT_FLOAT_EQ(value->Value(), 2.0f);
    EXPECT_TRUE(Has(effect));
    EXPECT_TRUE(floatOperator->HasFloatOperation(second->sceneObject(), effect));
    Frame();
    // The two remaining operations add 1 each, from 2 to 4.
    EXPECT_FLOAT_EQ(value->Value(), 4.0f);
    effect->StopEffect(second->sceneObject(), floatOperator);
    EXPECT_TRUE(Has(effect)) << "the other applier's operation is its own";
}

TEST_F(FloatOperationFixture, ReleasedOperationsGoBackToTheFreeList) {
    // The free list is static and outlives each test, so it is emptied first to make the counts
    // below exact.
    GeneralFloatOperationPool::ClearAllUnusedOperations();
    Put(target, health, 0.0f);
    Apply(effect);
    EXPECT_TRUE(GeneralFloatOperationPool::UnusedOperations().empty());
    effect->StopEffect(caster->sceneObject(), floatOperator);
    ASSERT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 1u);
    auto returned = GeneralFloatOperationPool::UnusedOperations().front();
    // The operation is already on the free list. Adding it twice would let two effects receive the
    // same object.
    returned->Return();
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 1u) << "a second return is refused";
    Apply(effect);
    // Holding on to the returned operation makes the pointer comparison reliable, as its address
    // cannot be given to a new one meanwhile.
    EXPECT_EQ(floatOperator->GetOperation(caster->sceneObject(), effect), returned.get()) << "the free one is reused";
    EXPECT_EQ(returned->ModifierVariable, nullptr) << "no variable carried from the earlier use";
}

TEST(GeneralFloatOperationPool, TheSingletonFillsTheListAndEmptiesItWhenDestroyed) {
    GeneralFloatOperationPool::ClearAllUnusedOperations();
    GeneralFloatOperationPool::EnsurePoolExistence(3);
    // The count is what the list should hold in total, not how many to add: after 3, initializing
    // with 5 gives 5 and not 8.
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 3u);
    auto* pool = engine::SceneObject::Create("Pool")->AddComponent<GeneralFloatOperationPool>();
    pool->SetInitialCount(5);
    pool->Initialize();
    EXPECT_EQ(GeneralFloatOperationPool::UnusedOperations().size(), 5u);
    engine::Object::DestroyImmediate(pool);
    EXPECT_TRUE(GeneralFloatOperationPool::UnusedOperations().empty());
}

TEST_F(FloatOperationFixture, AnOperationRemovedDuringTheFrameMakesNoFurtherStep) {
    auto value = Put(target, health, 0.0f);
    auto other = Put(target, mana, 0.0f);
    effect->DefaultModifier = 1.0f;
    GeneralFloatOperationEffect* drain = Effect(FloatOperationMode::Persistent, FloatOperationType::Add);
    drain->ModifiedCVK = mana;
    drain->DefaultModifier = 5.0f;
    Apply(effect);
    Apply(drain);
    // The first frame runs without the listener, so health is 1 and mana is 5, and there is a
    // change of the drain to undo.
    Frame();
    // The listener stops the drain from inside the step of the other operation, so the operator's
    // list changes while the operator is going through it.
    value->onVariableValueChanged() += [this, drain](float) { drain->StopEffect(caster->sceneObject(), floatOperator); };
    Frame();
    // The effect was applied first and so steps first. Its second step sets health to 2 and
    // triggers the stop, which takes the mana from 5 back to 0; a further drain step would leave
    // 5.
    EXPECT_FLOAT_EQ(value->Value(), 2.0f);
    EXPECT_FLOAT_EQ(other->Value(), 0.0f) << "removed before its turn, the drain is undone and steps no more";
}

TEST_F(FloatOperationFixture, DestroyingTheOperatorUndoesAndStopsItsOperations) {
    auto value = Put(target, health, 0.0f);
    effect->DefaultModifier = 1.0f;
    Apply(effect);
    Frame();
    Frame();
    // Two frames raised health to 2, and destroying the operator has to take that back although
    // nobody called StopEffect.
    engine::Object::DestroyImmediate(floatOperator);
    EXPECT_FLOAT_EQ(value->Value(), 0.0f);
    // With the operator gone, a further frame must not reach an operation that was left over.
    Frame();
    EXPECT_FLOAT_EQ(value->Value(), 0.0f);
}

TEST(FloatOperationContent, AnAuthoredEffectRunsOnTheOperatorItsKeyFinds) {
    engine::Resources::Initialize("tests/framework/actors/data");
    // The capture starts before the scene is loaded, so that errors raised while loading are
    // counted below.
    engine::LogCapture log;
    engine::Scene* scene = engine::SceneManager::LoadScene("Regen");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    auto* patient = scene->GetRootGameObjects().front()->GetComponent<StrippedActor>();
    ASSERT_NE(patient, nullptr);
    patient->InitializeIfNot();
    auto* key = engine::Resources::Load<FloatVariableOperatorComponentCVK>("keys/operator.asset.json");
    auto* health = engine::Resources::Load<floatCVK>("keys/health.asset.json");
    auto* regen = engine::Resources::Load<GeneralFloatOperationEffect>("effects/regen.asset.json");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(regen, nullptr);
    // The operator is looked up through the patient's blackboard, after the patient was
    // initialized, and not with a direct component search, so the authored key is tested too.
    auto held = key->Get(patient->VariableBlackboard());
    ASSERT_NE(held, nullptr);
    FloatVariableOperatorComponent* floatOperator = held->Value().get();
    ASSERT_NE(floatOperator, nullptr);
    floatOperator->InitializeIfNot();
    // No fixture starts the operator in this test, so it is initialized and started by hand before
    // the effect is applied.
    floatOperator->StartIfNot();
    regen->ApplyEffect(patient->sceneObject(), floatOperator, patient, patient, {});
    // Three frames are stepped although two fill the duration, so an operation that ran on past
    // its end would show in the value.
    for (int frame = 0; frame < 3; ++frame) engine::Application::Step(0.25f);
    EXPECT_FLOAT_EQ(health->Get(patient->VariableBlackboard())->Value(), 12.0f) << "two 0.25 s frames of 0.5 s";
}

} // namespace
} // namespace kestrun
