/*
 * Takes an actor from a pool, puts it at the spawner and fills its blackboard. SelfSpawn and
 * ProbabilitySpawn read the pool keeper from different blackboards, and each stores the variable
 * in poolModel_ before calling PlaceActor, which reads it there. SelfSpawn then activates and
 * begins the actor itself, while ProbabilitySpawn leaves that to its caller. Initialize prepares
 * the spawner's blackboards; the spawning methods do not call it.
 */
#include "framework/actors/core/spawning/actor_spawner.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

void ActorSpawner::SetPoolModelCVK(ISceneObjectPoolKeeperCVK* key) { poolModelCVK_ = key; }

void ActorSpawner::SetSpawnProbabilityCVK(floatCVK* key) { spawnProbabilityCVK_ = key; }

void ActorSpawner::Invoke(ActionKey<>* key) {
    // A null key would otherwise match a key member left unset.
    if (key == nullptr) return;
    if (key == initializeKey_.get()) Initialize();
    if (key == spawnKey_.get()) SelfSpawn();
}

void ActorSpawner::Initialize() {
    // Each blackboard is brought up before the importer paired with it runs. A piece that is not
    // set is skipped, so a spawner without a replacement still prepares its own blackboard.
    if (BaseVariableBlackboard* replacement = variableReplacementBlackboard_.get()) replacement->InitializeStandard();
    if (VariableBlackboardImporterBase* importer = variableReplacementBlackboardImporter_.get())
        importer->ImportVariables();
    if (BaseVariableBlackboard* own = variableBlackboard_.get()) own->InitializeStandard();
    if (VariableBlackboardImporterBase* importer = importer_.get()) importer->ImportVariables();
}

void ActorSpawner::SelfSpawn() {
    const ISceneObjectPoolKeeperCVK* key = poolModelCVK_.get();
    // Looked up again on every spawn; without a key it becomes null, and PlaceActor logs that and
    // gives no actor.
    poolModel_ = key == nullptr ? nullptr : key->Get(variableBlackboard_.get());
    Actor* actor = PlaceActor();
    if (actor == nullptr) return;
    actor->sceneObject()->SetActive(true);
    PlaySpawnParticle();
    // The object is active and has its replacement values by now, so Begin runs with both in
    // place.
    actor->Begin();
    if (ActorGroup* group = actorGroup_.get()) group->AddActor(actor);
}

const ActorSpawnHandler::SpawnedActors& ActorSpawner::ProbabilitySpawn(IVariableBlackboard* spawnBlackboard) {
    const floatCVK* probabilityKey = spawnProbabilityCVK_.get();
    spawnProbability_ = probabilityKey == nullptr ? nullptr : probabilityKey->Get(spawnBlackboard);
    const ISceneObjectPoolKeeperCVK* poolKey = poolModelCVK_.get();
    poolModel_ = poolKey == nullptr ? nullptr : poolKey->Get(spawnBlackboard);
    // Cleared before every early return, so a failed draw gives an empty list and not the previous
    // spawn.
    spawnedActors_.clear();
    // With a probability of 0.25, a draw of 0.25 still spawns and a draw of 0.3 does not.
    const float draw = engine::Random::value();
    // Without a probability there is nothing to compare with: no spawn.
    if (spawnProbability_ == nullptr || draw > spawnProbability_->Value()) return spawnedActors_;
    Actor* actor = PlaceActor();
    if (actor == nullptr) return spawnedActors_;
    spawnedActors_.emplace_back(actor);
    PlaySpawnParticle();
    return spawnedActors_;
}

Actor* ActorSpawner::PlaceActor() {
    ISceneObjectPoolKeeper* keeper = poolModel_ == nullptr ? nullptr : poolModel_->Value().get();
    if (keeper == nullptr || template_.get() == nullptr) {
        engine::Debug::LogError(name() + " has no pool keeper or no template to spawn from.", this);
        return nullptr;
    }
    engine::SceneObject* spawned = keeper->Retrieve(template_.get());
    if (spawned == nullptr) return nullptr;
    engine::Transform* here = transform();
    spawned->transform()->SetPositionAndRotation(here->position(), here->rotation());
    spawned->transform()->SetParent(here);
    auto* actor = spawned->GetComponent<Actor>();
    if (actor == nullptr) {
        engine::Debug::LogError(name() + " spawned " + spawned->name() + ", which has no actor.", this);
        return nullptr;
    }
    WriteReplacementValues(*actor);
    // The movement transform may be a different one from the object's own, so it is placed as
    // well.
    if (engine::Transform* movement = actor->MovementTransform())
        movement->SetPositionAndRotation(here->position(), here->rotation());
    return actor;
}

void ActorSpawner::WriteReplacementValues(Actor& actor) {
    BaseVariableBlackboard* replacement = variableReplacementBlackboard_.get();
    IVariableBlackboard* target = actor.VariableBlackboard();
    if (replacement == nullptr || target == nullptr) return;
    // Taken first: a write may run code that changes the replacement map.
    std::vector<std::pair<VariableKeyHandle, engine::Boxed>> values;
    // Empty slots are left out, so nothing is written to the actor under their keys.
    for (const auto& [key, slot] : replacement->Dictionary())
        if (slot.get() != nullptr) values.emplace_back(key, slot.get()->BoxedValue());
    for (const auto& [key, value] : values) target->SetValueOrCreateNewAndSet(key.Key(), value);
}

void ActorSpawner::PlaySpawnParticle() {
    if (engine::ParticleSystem* particle = spawnParticle_.get()) particle->Play();
}

void ActorSpawner::Describe(engine::TypeBuilder<ActorSpawner>& t) {
    using S = ActorSpawner;
    using engine::FieldAccess;
    // The result list and the two looked-up variables are not described, since spawning sets them
    // anew.
    t.Base<ActorSpawnHandler>()
        .Field<&S::actorGroup_>("_actorGroup", FieldAccess::Private)
        .Field<&S::template_>("_template", FieldAccess::Private)
        .Field<&S::variableReplacementBlackboard_>("_variableReplacementBlackboard", FieldAccess::Private)
        .Field<&S::variableReplacementBlackboardImporter_>("_variableReplacementBlackboardImporter",
                                                          FieldAccess::Private)
        .Field<&S::spawnParticle_>("_spawnParticle", FieldAccess::Private)
        .Field<&S::initializeKey_>("_initializeKey", FieldAccess::Private)
        .Field<&S::spawnKey_>("_spawnKey", FieldAccess::Private)
        .Field<&S::importer_>("_importer", FieldAccess::Private)
        .Field<&S::variableBlackboard_>("_variableBlackboard", FieldAccess::Private)
        .Field<&S::poolModelCVK_>("_poolModelCVK", FieldAccess::Private)
        .Field<&S::spawnProbabilityCVK_>("_spawnProbabilityCVK", FieldAccess::Private);
}

void RegisterSpawnerTypes() {
    engine::RegisterType<ActorSpawnHandler>();
    engine::RegisterType<ActorSpawner>();
}

} // namespace kestrun
