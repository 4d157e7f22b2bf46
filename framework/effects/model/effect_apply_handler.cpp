/*
 * Applies effects in two ways: instant ones are checked out on the spot, lingering ones are taken
 * from the runner's pools and handed to a list or unit that keeps them. EffectLoops does the
 * filtering, the writing of participants and the parking without state of its own.
 * EffectApplyHandler wraps it for one application: equalize variables, begin and evaluate
 * conditions, run its own effects, run those of the stack, end the conditions. The condition
 * containers are members shared by these steps, so Apply sets them aside when one application
 * starts inside another.
 */
#include "framework/effects/model/effect_apply_handler.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/mains/unit.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

namespace {

// Finds the effect list the key names in a blackboard. Null means there is no key, no blackboard
// or no variable, and Park then returns false.
EffectStateListRef ListIn(SignalingListIEffectStateCVK* key, IVariableBlackboard* blackboard) {
    if (key == nullptr || blackboard == nullptr) return nullptr;
    auto variable = key->Get(blackboard);
    if (!variable) return nullptr;
    // A list variable made by its key holds no list until someone writes one.
    if (!variable->Value()) variable->SetValue(std::make_shared<EffectStateList>());
    return variable->Value();
}

// The applier's scene object, where a parking error sends the reader; the
// handler's own context when the applier is no component.
const engine::Object* ErrorContext(IMainBehaviour* applier, const EffectLoopFilters& filters) {
    if (auto* component = dynamic_cast<engine::Component*>(applier)) return component->sceneObject();
    return filters.Context;
}

} // namespace

// Decides whether one effect entry may run against target. A filter whose setting is absent is
// skipped, so an entry without tags and condition id passes even with a null target, while an
// entry that names a tag fails when there is no target to compare it with.
bool EffectLoops::Passes(const EffectStateField& field, IMainBehaviour* target, const EffectLoopFilters& filters) {
    if (filters.Tags) {
        if (const GenericKey* tag = field.ApplicableSceneObjectTag.get()) {
            engine::Component* component = MainComponent(target);
            if (component == nullptr || !component->sceneObject()->CompareTag(tag->ID())) return false;
        }
        if (const GenericKey* tag = field.ApplicableMainTag.get()) {
            if (target == nullptr || !target->Tags().Contains(tag->ID())) return false;
        }
    }
    // Only a recorded false blocks. With the results {low: false}, an entry asking for low is
    // rejected, while one asking for high passes because Find has nothing for it.
    if (filters.Conditions != nullptr && !field.ConditionID.empty()) {
        const bool* result = filters.Conditions->Find(field.ConditionID);
        if (result != nullptr && !*result) return false;
    }
    return true;
}

void EffectLoops::WriteParticipants(IEffectState* effect, IMainBehaviour* source, IMainBehaviour* target,
                                    const PositionalEffectData* data) {
    effect->SetSource(source);
    effect->SetTarget(target);
    if (data == nullptr) return;
    if (auto* positional = dynamic_cast<PositionalEffectState*>(effect)) positional->SetPositionalData(*data);
}

void EffectLoops::ApplyInstantEffects(IMainBehaviour* runner, IMainBehaviour* source, IMainBehaviour* target,
                                      const std::vector<EffectStateField>& effects, const PositionalEffectData* data,
                                      const EffectLoopFilters& filters) {
    for (const EffectStateField& field : effects) {
        if (!Passes(field, target, filters)) continue;
        IEffectState* effect = field.EffectState();
        IActorState* state = AsActorState(effect);
        if (state == nullptr) continue;
        // Written before the checkout, so that source and target are in place when the effect runs
        // inside the next call.
        WriteParticipants(effect, source, target, data);
        state->CheckoutInstant(runner);
    }
}

void EffectLoops::ApplyLingeringEffects(IMainBehaviour* runner, IMainBehaviour* source, IMainBehaviour* target,
                                        const std::vector<LingeringEffectSetup>& effects,
                                        const PositionalEffectData* data, const EffectLoopFilters& filters) {
    for (const LingeringEffectSetup& setup : effects) {
        if (!Passes(setup.EffectState, target, filters)) continue;
        IActorState* configured = AsActorState(setup.EffectState.EffectState());
        if (configured == nullptr || runner == nullptr) continue;
        // instanceState and instance are one object seen through two interfaces: the first returns
        // it to its pool, the second takes the participants and is parked.
        IActorState* instanceState = configured->GetPluggableInstance(runner->SOPool(), runner->GOPool());
        auto* instance = dynamic_cast<IEffectState*>(instanceState);
        if (instance == nullptr) continue;
        // Has to precede Park: adding to a watched list raises onAdd, and
        // EffectFinishTrackingState enters the effect within that call, before Park returns.
        WriteParticipants(instance, source, target, data);
        IMainBehaviour* parkedOn = setup.LingerMode == LingerMode::Source ? source : target;
        // An instance parked nowhere goes back to its pool at once.
        if (!Park(setup, instance, parkedOn, ErrorContext(runner, filters))) instanceState->HandleIfPluggableInstance();
    }
}

// Chooses the place in a fixed order: the global blackboard if the setup asks for it, then an
// actor's blackboard, then a unit. A global setup ignores main altogether. An actor without the
// list gives false with no error logged here, whereas a missing global list and an unrecognized
// main are logged.
bool EffectLoops::Park(const LingeringEffectSetup& setup, IEffectState* instance, IMainBehaviour* main,
                       const engine::Object* context) {
    SignalingListIEffectStateCVK* key = setup.lingeringListIEffects_.get();
    if (setup.IsGlobal()) {
        // Asked before the lookup, which would log a miss of its own: one
        // error, naming what the content lacks.
        const BlackboardKey* board = setup.GlobalBBKey.get();
        std::string missing;
        if (key == nullptr) {
            missing = "_lingeringListIEffects is not set";
        } else if (board == nullptr || !GlobalBlackboardKeeper::Contains(board)) {
            missing = board == nullptr ? "GlobalBBKey is not set"
                                       : "no global blackboard is registered under " + board->ToString();
        } else if (!key->GlobalContains(board)) {
            missing = board->ToString() + " holds no " + key->ToString();
        }
        EffectStateListRef list = nullptr;
        if (missing.empty()) {
            auto variable = key->GetGlobal(board);
            if (variable && !variable->Value()) variable->SetValue(std::make_shared<EffectStateList>());
            if (variable) list = variable->Value();
        }
        // missing can still be empty here, when the checks passed but the lookup gave no variable;
        // the error then carries no reason.
        if (!list) {
            engine::Debug::LogError("No global effect list to park the lingering effect in" +
                                        (missing.empty() ? std::string() : ": " + missing),
                                    context);
            return false;
        }
        list->Add(instance);
        return true;
    }
    if (auto* actor = dynamic_cast<IActor*>(main)) {
        EffectStateListRef list = ListIn(key, actor->VariableBlackboard());
        if (!list) return false;
        list->Add(instance);
        return true;
    }
    if (auto* unit = dynamic_cast<Unit*>(main)) {
        unit->AddEffect(instance);
        return true;
    }
    engine::Debug::LogError("Unrecognized type!", context);
    return false;
}

namespace {

constexpr int kMaxApplyDepth = 64;

} // namespace

// Handles nesting around ApplyOnce. depth_ counts the applications now running: the outermost call
// sees 0, the 64th nested level sees 63 and still runs, and the next one sees 64 and is refused
// before it touches any condition.
void EffectApplyHandler::Apply(const EffectApplyArgs& applyArgs) {
    if (depth_ >= kMaxApplyDepth) {
        engine::Debug::LogError("EffectApplyHandler: applications nested " + std::to_string(kMaxApplyDepth) +
                                    " deep; this one is refused",
                                context_);
        return;
    }
    // A nested application works on its own conditions and gives the outer
    // one back its own when it returns.
    auto outerConditions = std::move(conditionsForSingleApply_);
    auto outerEvaluations = std::move(latestEvaluationsForSingleApply_);
    auto outerUnnamed = std::move(unnamedConditions_);
    // A moved-from container has unspecified contents, so all three are emptied explicitly before
    // the new application fills them.
    conditionsForSingleApply_.Clear();
    latestEvaluationsForSingleApply_.Clear();
    unnamedConditions_.clear();
    ++depth_;
    ApplyOnce(applyArgs);
    --depth_;
    // Only a nested call restores. When the outermost one returns, depth_ is 0 and its own
    // evaluations stay behind for LatestEvaluations.
    if (depth_ > 0) {
        conditionsForSingleApply_ = std::move(outerConditions);
        latestEvaluationsForSingleApply_ = std::move(outerEvaluations);
        unnamedConditions_ = std::move(outerUnnamed);
    }
}

void EffectApplyHandler::ApplyOnce(const EffectApplyArgs& applyArgs) {
    IMainBehaviour* applier = applyArgs.Applier;
    if (applier != nullptr && applier->OwnsBlackboard()) {
        if (!applierCheckedOut_) {
            applierBlackboard_ = KActorExtension::GetBlackboard(applier);
            applierCheckedOut_ = true;
        }
        // Equalizing comes before the conditions begin, so a condition that reads these variables
        // meets the new values.
        for (const EqualizeVariablesSetup& setup : equalizeVariables_) setup.Equalize(applierBlackboard_.get());
    }
    // Conditions are evaluated once, before the first effect. An instant effect that changes what
    // a condition looks at therefore does not alter which later effects of this application pass.
    BeginConditions(applier);
    effectStack_.Get(KActorExtension::GetBlackboard(applier));
    ApplyInstantEffects(applier, applyArgs.Source, applyArgs.Target, instantEffects_, applyArgs.PositionalData);
    ApplyLingeringEffects(applier, applyArgs.Source, applyArgs.Target, lingeringEffects_, applyArgs.PositionalData);
    // The stack is read only after the handler's own effects have run, and its effects are
    // filtered by the same evaluations.
    if (const EffectStack* stack = effectStack_.Value().get()) {
        // Copies: an effect may change the stack variable while it runs.
        const std::vector<EffectStateField> instant = stack->InstantEffects;
        const std::vector<LingeringEffectSetup> lingering = stack->LingeringEffectSetups;
        ApplyInstantEffects(applier, applyArgs.Source, applyArgs.Target, instant, applyArgs.PositionalData);
        ApplyLingeringEffects(applier, applyArgs.Source, applyArgs.Target, lingering, applyArgs.PositionalData);
    }
    EndConditions();
}

// Begins a copy of each setup and sorts it by id: named ones are evaluated for the filters,
// unnamed ones are only kept until EndConditions.
void EffectApplyHandler::BeginConditions(IMainBehaviour* applier) {
    for (const EffectConditionField& setup : conditionSetups_) {
        EffectConditionField begun = setup;
        begun.Begin(applier);
        if (begun.ConditionID().empty()) {
            unnamedConditions_.push_back(std::move(begun));
            continue;
        }
        // Insert refuses an id already present. With two setups called low, the first stays in the
        // map and decides; the second is logged and ended at once, because EndConditions would not
        // find it.
        if (!conditionsForSingleApply_.Insert(begun.ConditionID(), begun)) {
            engine::Debug::LogError("Effect condition id \"" + begun.ConditionID() +
                                        "\" is used twice; the first condition decides",
                                    context_);
            begun.End();
        }
    }
    // A separate pass, so that every condition has begun before the first one is evaluated.
    latestEvaluationsForSingleApply_.Clear();
    for (auto& entry : conditionsForSingleApply_)
        latestEvaluationsForSingleApply_.Insert(entry.first, entry.second.Evaluate());
}

// Ends each copy still held from BeginConditions. The evaluations are left alone, since they
// remain readable after the application.
void EffectApplyHandler::EndConditions() {
    for (auto& entry : conditionsForSingleApply_) entry.second.End();
    conditionsForSingleApply_.Clear();
    for (EffectConditionField& unnamed : unnamedConditions_) unnamed.End();
    unnamedConditions_.clear();
}

// Hands out a pointer to the evaluations member, not a copy. A nested Apply refills that same map
// while an outer loop is still using it, which is why Apply must put the outer results back before
// returning.
EffectLoopFilters EffectApplyHandler::Filters() const {
    return EffectLoopFilters{true, &latestEvaluationsForSingleApply_, context_};
}

// Can also be called outside Apply; the condition ids are then checked against the results left by
// the last application.
void EffectApplyHandler::ApplyInstantEffects(IMainBehaviour* applier, IMainBehaviour* source, IMainBehaviour* target,
                                             const std::vector<EffectStateField>& effects,
                                             const PositionalEffectData& args) {
    EffectLoops::ApplyInstantEffects(applier, source, target, effects, &args, Filters());
}

void EffectApplyHandler::ApplyLingeringEffects(IMainBehaviour* applier, IMainBehaviour* source,
                                               IMainBehaviour* target,
                                               const std::vector<LingeringEffectSetup>& effects,
                                               const PositionalEffectData& args) {
    EffectLoops::ApplyLingeringEffects(applier, source, target, effects, &args, Filters());
}

// Registers the configured members only. Condition copies, evaluations, nesting depth and error
// context belong to the running handler and are not described.
void EffectApplyHandler::Describe(engine::TypeBuilder<EffectApplyHandler>& t) {
    using engine::FieldAccess;
    t.ValueType()
        .Field<&EffectApplyHandler::equalizeVariables_>("_equalizeVariables", FieldAccess::Private)
        .Field<&EffectApplyHandler::effectStack_>("_effectStack", FieldAccess::Private)
        .Field<&EffectApplyHandler::instantEffects_>("_instantEffects", FieldAccess::Private)
        .Field<&EffectApplyHandler::lingeringEffects_>("_lingeringEffects", FieldAccess::Private)
        .Field<&EffectApplyHandler::conditionSetups_>("_conditionSetups", FieldAccess::Private);
}

} // namespace kestrun
