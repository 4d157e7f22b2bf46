/*
 * Both states do their repeated work in a Step that an update hook calls from enter until exit or
 * destruction. The first adds delta time to a wait held in a variable, then runs a pass that
 * retrieves, places, prepares and begins one actor per point. The second ticks two timers: one
 * turns the group's fill level into a probability variable, the other has the handlers spawn from
 * the same blackboard and adds the results to the group. Variables are looked up on enter, so Step
 * depends on enter having run.
 */
#include "framework/effects/spawning/spawn_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/extensions/k_transform_extension.h"

namespace kestrun {

// --- SpawnActorState

void SpawnActorState::OnInitialize(IScriptableObjectPool* pool) {
    // A null operation fails the cast and is skipped, as is one that needs no initialization. The
    // IsInitialized test lets an operation that was already set up elsewhere keep its first
    // initialization.
    for (const engine::Ref<MonoStateComponent>& operation : spawnOperations_)
        if (auto* sub = dynamic_cast<IInitializedSubState*>(operation.get()); sub != nullptr && !sub->IsInitialized())
            sub->Initialize(pool);
}

void SpawnActorState::OnActorEnter() {
    InitializedMonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    activeActors_.Get(board);
    spawnTransforms_.Get(board);
    spawnables_.Get(board);
    spawnWaitDurationRange_.Get(board);
    spawnWaitDuration_.Get(board);
    spawnWaitElapsed_.Get(board);
    maxActive_.Get(board);
    const engine::Vector2 range = spawnWaitDurationRange_.Value();
    spawnWaitDuration_.SetValue(engine::Random::Range(range.x, range.y));
    if (trySpawnAtEnter_) SpawnActors();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &SpawnActorState::Step));
}

void SpawnActorState::Step() {
    spawnWaitElapsed_.SetValue(spawnWaitElapsed_.Value() + engine::Time::deltaTime());
    // Equality counts as due. With a wait of 2 s and 1.9 s elapsed, a 0.25 s frame gives 2.15 and
    // spawns; the reset to 0 then drops the extra 0.15 instead of carrying it over.
    if (spawnWaitDuration_.Value() > spawnWaitElapsed_.Value()) return;
    SpawnActors();
    spawnWaitElapsed_.SetValue(0.0f);
}

size_t SpawnActorState::ActiveCount() const {
    const auto active = activeActors_.Value();
    return active ? active->size() : 0;
}

void SpawnActorState::SpawnActors() {
    const auto spawnables = spawnables_.Value();
    const auto points = spawnTransforms_.Value();
    ISceneObjectPoolKeeper* pool = Actor() == nullptr ? nullptr : Actor()->GOPool();
    if (!spawnables || spawnables->empty() || pool == nullptr) {
        engine::Debug::LogError("SpawnActorState on " + sceneObject()->name() +
                                    ": no templates to spawn or no pool keeper; nothing is spawned",
                                this);
        return;
    }
    // Unlike missing templates or a missing pool, a missing point list ends the pass without a log
    // entry.
    if (!points) return;
    const int limit = maxActive_.Value();
    for (const engine::Ref<engine::Transform>& point : *points) {
        // Counted again before each point because the operations run below may have added the last
        // actor. With a limit of 3, two active and four points, one spawn fills the list and the
        // pass ends at the second point. A negative limit is clamped to 0, since the cast to
        // size_t would turn -1 into a huge limit.
        if (ActiveCount() >= static_cast<size_t>(limit < 0 ? 0 : limit)) return;
        // The result is used directly as an index, so this relies on the integer Range leaving out
        // its upper bound: three templates give 0 to 2.
        const int pick = engine::Random::Range(0, static_cast<int>(spawnables->size()));
        const auto& picked = (*spawnables)[static_cast<size_t>(pick)];
        engine::SceneObject* instance = pool->Retrieve(picked.get());
        IActor* spawned = instance == nullptr ? nullptr : KActorExtension::GetActor(instance);
        if (spawned == nullptr) continue;
        // Order matters from here on: the actor is initialized, moved to its point and handed to
        // the operations before it begins, so its begin logic already sees the final place and
        // setup.
        spawned->InitializeIfNot();
        if (engine::Transform* moved = spawned->MovementTransform(); moved != nullptr && point)
            KTransformExtension::TeleportWorld(*moved, *point);
        for (const engine::Ref<MonoStateComponent>& operation : spawnOperations_)
            if (MonoStateComponent* op = operation.get()) {
                // Enter and exit follow at once, so an operation acts as a single step on the
                // spawned actor and is free again for the next point.
                op->CheckoutEnter(spawned);
                op->CheckoutExit();
            }
        // An operation may already have started the actor, in which case it is left running.
        if (!spawned->IsRunning()) spawned->BeginIfNot();
    }
}

void SpawnActorState::OnActorExit() {
    InitializedMonoStateComponent::OnActorExit();
    hook_.Release();
}

void SpawnActorState::OnDestroy(bool applicationQuitting) {
    // Destruction can come without an exit, so the hook is let go here too, before the base class
    // tears down.
    hook_.Release();
    InitializedMonoStateComponent::OnDestroy(applicationQuitting);
}

void SpawnActorState::Describe(engine::TypeBuilder<SpawnActorState>& t) {
    using S = SpawnActorState;
    t.Base<InitializedMonoStateComponent>()
        .Field<&S::activeActors_>("_activeActors")
        .Field<&S::spawnTransforms_>("_spawnTransforms")
        .Field<&S::spawnables_>("_spawnables")
        .Field<&S::spawnWaitDurationRange_>("_spawnWaitDurationRange")
        .Field<&S::spawnWaitDuration_>("_spawnWaitDuration")
        .Field<&S::spawnWaitElapsed_>("_spawnWaitElapsed")
        .Field<&S::maxActive_>("_maxActive")
        .Field<&S::trySpawnAtEnter_>("_trySpawnAtEnter")
        .Field<&S::spawnOperations_>("_spawnOperations");
}

// --- ContinuousSpawnState

void ContinuousSpawnState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    spawnEvaluateWaitDuration_ = spawnEvaluateWaitDurationCVK_ ? spawnEvaluateWaitDurationCVK_->Get(board) : nullptr;
    spawnWaitDuration_ = spawnWaitDurationCVK_ ? spawnWaitDurationCVK_->Get(board) : nullptr;
    hardActorLimit_ = hardActorLimitCVK_ ? hardActorLimitCVK_->Get(board) : nullptr;
    actorGroup_ = actorGroupCVK_ ? actorGroupCVK_->Get(board) : nullptr;
    spawnProbability_ = spawnProbabilityCVK_ ? spawnProbabilityCVK_->Get(board) : nullptr;
    // Durations are copied into the timers only here, so a change to either variable takes effect
    // at the next enter. The limit and the group are read anew at each evaluation.
    spawnWaitTimer_.SetDuration(spawnWaitDuration_ ? spawnWaitDuration_->Value() : 0.0f);
    spawnEvaluateWaitTimer_.SetDuration(spawnEvaluateWaitDuration_ ? spawnEvaluateWaitDuration_->Value() : 0.0f);
    spawnWaitTimer_.Reset();
    spawnEvaluateWaitTimer_.Reset();
    hook_.Subscribe(UpdateBehaviour(), Action<>(this, &ContinuousSpawnState::Step));
}

void ContinuousSpawnState::Step() {
    spawnWaitTimer_.Tick(1.0f);
    spawnEvaluateWaitTimer_.Tick(1.0f);
    // Evaluation goes first so that, when both timers end in the same update, the handlers run
    // after the new probability is written.
    if (spawnEvaluateWaitTimer_.IsFinished()) Evaluate();
    if (spawnWaitTimer_.IsFinished()) Spawn();
}

void ContinuousSpawnState::Evaluate() {
    ActorGroup* group = actorGroup_ ? actorGroup_->Value().get() : nullptr;
    // A missing limit key acts as 0 and gives probability 0, while a missing group counts as
    // empty. Comparing as long long keeps a negative limit negative, and passing the test means
    // the limit is at least 1, so the division is never by zero. With 3 actors and a limit of 12
    // the curve is read at 0.25.
    const int limit = hardActorLimit_ ? hardActorLimit_->Value() : 0;
    const size_t count = group == nullptr ? 0 : group->Count();
    float probability = 0.0f;
    // A full group (or a limit of 0) writes 0.
    if (static_cast<long long>(count) < limit)
        probability = probabilityCurve_.Evaluate(static_cast<float>(count) / static_cast<float>(limit));
    if (spawnProbability_) spawnProbability_->SetValue(probability);
    spawnEvaluateWaitTimer_.Reset();
}

void ContinuousSpawnState::Spawn() {
    ActorGroup* group = actorGroup_ ? actorGroup_->Value().get() : nullptr;
    for (const engine::Ref<ActorSpawnHandler>& handler : spawnHandlers_) {
        if (!handler) continue;
        // Copied: beginning an actor may make the handler spawn again.
        const ActorSpawnHandler::SpawnedActors spawned = handler->ProbabilitySpawn(VariableBlackboard());
        for (const engine::Ref<kestrun::Actor>& actor : spawned) {
            kestrun::Actor* a = actor.get();
            if (a == nullptr) continue;
            // Joining the group before beginning means that code run by the begin already finds
            // the actor counted. Without a group the actors still spawn, just uncounted.
            if (group != nullptr) group->AddActor(a);
            a->sceneObject()->SetActive(true);
            a->BeginIfNot();
        }
    }
    spawnWaitTimer_.Reset();
}

void ContinuousSpawnState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    hook_.Release();
}

void ContinuousSpawnState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ContinuousSpawnState::Describe(engine::TypeBuilder<ContinuousSpawnState>& t) {
    using S = ContinuousSpawnState;
    // Only the authored keys, curve and handlers are described; the looked-up variables and timer
    // durations are set again on enter.
    t.Base<MonoStateComponent>()
        .Field<&S::spawnEvaluateWaitDurationCVK_>("_spawnEvaluateWaitDurationCVK")
        .Field<&S::spawnWaitDurationCVK_>("_spawnWaitDurationCVK")
        .Field<&S::hardActorLimitCVK_>("_hardActorLimitCVK")
        .Field<&S::actorGroupCVK_>("_actorGroupCVK")
        .Field<&S::spawnProbabilityCVK_>("_spawnProbabilityCVK")
        .Field<&S::probabilityCurve_>("_probabilityCurve")
        .Field<&S::spawnHandlers_>("_spawnHandlers");
}

} // namespace kestrun
