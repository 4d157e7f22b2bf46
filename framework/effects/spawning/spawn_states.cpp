#include "framework/effects/spawning/spawn_states.h"

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/actors/core/actor.h"
#include "framework/actors/core/actor_lookups.h"
#include "framework/effects/model/state_updates.h"
#include "framework/foundation/extensions/k_transform_extension.h"

namespace kestrun {

// --- SpawnActorState

void SpawnActorState::OnInitialize(IScriptableObjectPool* pool) {
    for (const engine::Ref<MonoStateComponent>& operation : _spawnOperations)
        if (auto* sub = dynamic_cast<IInitializedSubState*>(operation.get()); sub != nullptr && !sub->IsInitialized())
            sub->Initialize(pool);
}

void SpawnActorState::OnActorEnter() {
    InitializedMonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _activeActors.Get(board);
    _spawnTransforms.Get(board);
    _spawnables.Get(board);
    _spawnWaitDurationRange.Get(board);
    _spawnWaitDuration.Get(board);
    _spawnWaitElapsed.Get(board);
    _maxActive.Get(board);
    const engine::Vector2 range = _spawnWaitDurationRange.Value();
    _spawnWaitDuration.SetValue(engine::Random::Range(range.x, range.y));
    if (_trySpawnAtEnter) SpawnActors();
    hook_.Subscribe(StateUpdates(*this), Action<>(this, &SpawnActorState::Step));
}

void SpawnActorState::Step() {
    _spawnWaitElapsed.SetValue(_spawnWaitElapsed.Value() + engine::Time::deltaTime());
    if (_spawnWaitDuration.Value() > _spawnWaitElapsed.Value()) return;
    SpawnActors();
    _spawnWaitElapsed.SetValue(0.0f);
}

size_t SpawnActorState::ActiveCount() const {
    const auto active = _activeActors.Value();
    return active ? active->size() : 0;
}

void SpawnActorState::SpawnActors() {
    const auto spawnables = _spawnables.Value();
    const auto points = _spawnTransforms.Value();
    ISceneObjectPoolKeeper* pool = Actor() == nullptr ? nullptr : Actor()->GOPool();
    if (!spawnables || spawnables->empty() || pool == nullptr) {
        engine::Debug::LogError("SpawnActorState on " + sceneObject()->name() +
                                    ": no templates to spawn or no pool keeper; nothing is spawned",
                                this);
        return;
    }
    if (!points) return;
    const int limit = _maxActive.Value();
    for (const engine::Ref<engine::Transform>& point : *points) {
        if (ActiveCount() >= static_cast<size_t>(limit < 0 ? 0 : limit)) return;
        const int pick = engine::Random::Range(0, static_cast<int>(spawnables->size()));
        const auto& picked = (*spawnables)[static_cast<size_t>(pick)];
        engine::SceneObject* instance = pool->Retrieve(picked.get());
        IActor* spawned = instance == nullptr ? nullptr : KActorExtension::GetActor(instance);
        if (spawned == nullptr) continue;
        spawned->InitializeIfNot();
        if (engine::Transform* moved = spawned->MovementTransform(); moved != nullptr && point)
            KTransformExtension::TeleportWorld(*moved, *point);
        for (const engine::Ref<MonoStateComponent>& operation : _spawnOperations)
            if (MonoStateComponent* op = operation.get()) {
                op->CheckoutEnter(spawned);
                op->CheckoutExit();
            }
        if (!spawned->IsRunning()) spawned->BeginIfNot();
    }
}

void SpawnActorState::OnActorExit() {
    InitializedMonoStateComponent::OnActorExit();
    hook_.Release();
}

void SpawnActorState::OnDestroy(bool applicationQuitting) {
    hook_.Release();
    InitializedMonoStateComponent::OnDestroy(applicationQuitting);
}

void SpawnActorState::Describe(engine::TypeBuilder<SpawnActorState>& t) {
    using S = SpawnActorState;
    t.Base<InitializedMonoStateComponent>()
        .Field<&S::_activeActors>("_activeActors")
        .Field<&S::_spawnTransforms>("_spawnTransforms")
        .Field<&S::_spawnables>("_spawnables")
        .Field<&S::_spawnWaitDurationRange>("_spawnWaitDurationRange")
        .Field<&S::_spawnWaitDuration>("_spawnWaitDuration")
        .Field<&S::_spawnWaitElapsed>("_spawnWaitElapsed")
        .Field<&S::_maxActive>("_maxActive")
        .Field<&S::_trySpawnAtEnter>("_trySpawnAtEnter")
        .Field<&S::_spawnOperations>("_spawnOperations");
}

// --- ContinuousSpawnState

void ContinuousSpawnState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    _spawnEvaluateWaitDuration = _spawnEvaluateWaitDurationCVK ? _spawnEvaluateWaitDurationCVK->Get(board) : nullptr;
    _spawnWaitDuration = _spawnWaitDurationCVK ? _spawnWaitDurationCVK->Get(board) : nullptr;
    _hardActorLimit = _hardActorLimitCVK ? _hardActorLimitCVK->Get(board) : nullptr;
    _actorGroup = _actorGroupCVK ? _actorGroupCVK->Get(board) : nullptr;
    _spawnProbability = _spawnProbabilityCVK ? _spawnProbabilityCVK->Get(board) : nullptr;
    _spawnWaitTimer.SetDuration(_spawnWaitDuration ? _spawnWaitDuration->Value() : 0.0f);
    _spawnEvaluateWaitTimer.SetDuration(_spawnEvaluateWaitDuration ? _spawnEvaluateWaitDuration->Value() : 0.0f);
    _spawnWaitTimer.Reset();
    _spawnEvaluateWaitTimer.Reset();
    hook_.Subscribe(StateUpdates(*this), Action<>(this, &ContinuousSpawnState::Step));
}

void ContinuousSpawnState::Step() {
    _spawnWaitTimer.Tick(1.0f);
    _spawnEvaluateWaitTimer.Tick(1.0f);
    if (_spawnEvaluateWaitTimer.IsFinished()) Evaluate();
    if (_spawnWaitTimer.IsFinished()) Spawn();
}

void ContinuousSpawnState::Evaluate() {
    ActorGroup* group = _actorGroup ? _actorGroup->Value().get() : nullptr;
    const int limit = _hardActorLimit ? _hardActorLimit->Value() : 0;
    const size_t count = group == nullptr ? 0 : group->Count();
    float probability = 0.0f;
    // A full group (or a limit of 0) writes 0.
    if (static_cast<long long>(count) < limit)
        probability = _probabilityCurve.Evaluate(static_cast<float>(count) / static_cast<float>(limit));
    if (_spawnProbability) _spawnProbability->SetValue(probability);
    _spawnEvaluateWaitTimer.Reset();
}

void ContinuousSpawnState::Spawn() {
    ActorGroup* group = _actorGroup ? _actorGroup->Value().get() : nullptr;
    for (const engine::Ref<ActorSpawnHandler>& handler : _spawnHandlers) {
        if (!handler) continue;
        // Copied: beginning an actor may make the handler spawn again.
        const ActorSpawnHandler::SpawnedActors spawned = handler->ProbabilitySpawn(VariableBlackboard());
        for (const engine::Ref<kestrun::Actor>& actor : spawned) {
            kestrun::Actor* a = actor.get();
            if (a == nullptr) continue;
            if (group != nullptr) group->AddActor(a);
            a->sceneObject()->SetActive(true);
            a->BeginIfNot();
        }
    }
    _spawnWaitTimer.Reset();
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
    t.Base<MonoStateComponent>()
        .Field<&S::_spawnEvaluateWaitDurationCVK>("_spawnEvaluateWaitDurationCVK")
        .Field<&S::_spawnWaitDurationCVK>("_spawnWaitDurationCVK")
        .Field<&S::_hardActorLimitCVK>("_hardActorLimitCVK")
        .Field<&S::_actorGroupCVK>("_actorGroupCVK")
        .Field<&S::_spawnProbabilityCVK>("_spawnProbabilityCVK")
        .Field<&S::_probabilityCurve>("_probabilityCurve")
        .Field<&S::_spawnHandlers>("_spawnHandlers");
}

} // namespace kestrun
