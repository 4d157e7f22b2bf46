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

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/particle_system.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/dictionary/variable_blackboard_importer.h"
#include "framework/foundation/events/action_key.h"
#include "framework/variables/key_families/framework_keys_fwd.h"
#include "framework/variables/key_families/scalar_keys_fwd.h"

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
    void SetTemplate(engine::SceneObject* sceneObject) { template_ = sceneObject; }
    void SetActorGroup(ActorGroup* group) { actorGroup_ = group; }
    void SetReplacement(BaseVariableBlackboard* blackboard, VariableBlackboardImporterBase* importer) {
        variableReplacementBlackboard_ = blackboard;
        variableReplacementBlackboardImporter_ = importer;
    }
    void SetOwnBlackboard(BaseVariableBlackboard* blackboard, VariableBlackboardImporterBase* importer) {
        variableBlackboard_ = blackboard;
        importer_ = importer;
    }
    void SetSpawnParticle(engine::ParticleSystem* particle) { spawnParticle_ = particle; }
    void SetKeys(ActionKey<>* initializeKey, ActionKey<>* spawnKey) {
        initializeKey_ = initializeKey;
        spawnKey_ = spawnKey;
    }
    void SetPoolModelCVK(ISceneObjectPoolKeeperCVK* key);
    void SetSpawnProbabilityCVK(floatCVK* key);

    static void Describe(engine::TypeBuilder<ActorSpawner>& t);

private:
    // The placed actor, or null (logged) when a piece of the set-up is missing.
    Actor* PlaceActor();
    void WriteReplacementValues(Actor& actor);
    void PlaySpawnParticle();

    engine::Ref<ActorGroup> actorGroup_;
    engine::Ref<engine::SceneObject> template_;
    engine::Ref<BaseVariableBlackboard> variableReplacementBlackboard_;
    engine::Ref<VariableBlackboardImporterBase> variableReplacementBlackboardImporter_;
    engine::Ref<engine::ParticleSystem> spawnParticle_;
    engine::Ref<ActionKey<>> initializeKey_;
    engine::Ref<ActionKey<>> spawnKey_;
    SpawnedActors spawnedActors_;
    engine::Ref<VariableBlackboardImporterBase> importer_;
    engine::Ref<BaseVariableBlackboard> variableBlackboard_;
    engine::Ref<ISceneObjectPoolKeeperCVK> poolModelCVK_;
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> poolModel_;
    engine::Ref<floatCVK> spawnProbabilityCVK_;
    std::shared_ptr<IVariable<float>> spawnProbability_;
};

void RegisterSpawnerTypes();

} // namespace kestrun
