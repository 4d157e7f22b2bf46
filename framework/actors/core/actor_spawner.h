#pragma once
// Spawning actors from a scene-object pool at a spawner's place. A spawn
// state holds ActorSpawnHandlers and asks each for actors on its own
// cadence; ActorSpawner answers with a probability read from the asker's
// blackboard, and also spawns by itself when an action key asks it to.
//
//   const auto& spawned = spawner->ProbabilitySpawn(stateBlackboard);
//   for (const auto& actor : spawned) { activate, begin, add to a group }
//
// Every spawned actor gets the replacement blackboard's values, is placed
// at the spawner (position, rotation, parent, movement transform) and is
// returned neither active nor begun by ProbabilitySpawn; SelfSpawn
// activates and begins it and adds it to the group. The result list is the
// spawner's own, cleared by the next ProbabilitySpawn.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"
#include "framework/actors/core/actor.h"
#include "framework/actors/core/actor_group.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/variable_blackboard_importer.h"
#include "framework/foundation/events/action_key.h"
#include "framework/variables/framework_keys_fwd.h"
#include "framework/variables/scalar_keys_fwd.h"

namespace kestrun {

class ActorSpawnHandler : public engine::Component {
public:
    using SpawnedActors = std::vector<engine::Ref<Actor>>;

    virtual const SpawnedActors& ProbabilitySpawn(IVariableBlackboard* spawnBlackboard) = 0;

    static void Describe(engine::TypeBuilder<ActorSpawnHandler>& t) { t.Base<engine::Component>(); }
};

class ActorSpawner : public ActorSpawnHandler, public IActionKeyInvokable<> {
public:
    // The initialize key first, then the spawn key; one key may be both.
    void Invoke(ActionKey<>* key) override;
    // Brings up the replacement blackboard and the own blackboard; runs on
    // every call.
    void Initialize();
    // One actor from the pool keeper of the own blackboard, activated and begun.
    void SelfSpawn();
    // At most one actor, with the probability of the asker's blackboard.
    const SpawnedActors& ProbabilitySpawn(IVariableBlackboard* spawnBlackboard) override;

    // --- set-up in code (tests, tools)
    void SetTemplate(engine::SceneObject* sceneObject) { _template = sceneObject; }
    void SetActorGroup(ActorGroup* group) { _actorGroup = group; }
    void SetReplacement(BaseVariableBlackboard* blackboard, VariableBlackboardImporterBase* importer) {
        _variableReplacementBlackboard = blackboard;
        _variableReplacementBlackboardImporter = importer;
    }
    void SetOwnBlackboard(BaseVariableBlackboard* blackboard, VariableBlackboardImporterBase* importer) {
        _variableBlackboard = blackboard;
        _importer = importer;
    }
    void SetSpawnParticle(engine::ParticleSystem* particle) { _spawnParticle = particle; }
    void SetKeys(ActionKey<>* initializeKey, ActionKey<>* spawnKey) {
        _initializeKey = initializeKey;
        _spawnKey = spawnKey;
    }
    void SetPoolModelCVK(ISceneObjectPoolKeeperCVK* key);
    void SetSpawnProbabilityCVK(floatCVK* key);

    static void Describe(engine::TypeBuilder<ActorSpawner>& t);

private:
    // The placed actor, or null (logged) when a piece of the set-up is missing.
    Actor* PlaceActor();
    void WriteReplacementValues(Actor& actor);
    void PlaySpawnParticle();

    engine::Ref<ActorGroup> _actorGroup;
    engine::Ref<engine::SceneObject> _template;
    engine::Ref<BaseVariableBlackboard> _variableReplacementBlackboard;
    engine::Ref<VariableBlackboardImporterBase> _variableReplacementBlackboardImporter;
    engine::Ref<engine::ParticleSystem> _spawnParticle;
    engine::Ref<ActionKey<>> _initializeKey;
    engine::Ref<ActionKey<>> _spawnKey;
    SpawnedActors _spawnedActors;
    engine::Ref<VariableBlackboardImporterBase> _importer;
    engine::Ref<BaseVariableBlackboard> _variableBlackboard;
    engine::Ref<ISceneObjectPoolKeeperCVK> _poolModelCVK;
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> _poolModel;
    engine::Ref<floatCVK> _spawnProbabilityCVK;
    std::shared_ptr<IVariable<float>> _spawnProbability;
};

void RegisterSpawnerTypes();

} // namespace kestrun
