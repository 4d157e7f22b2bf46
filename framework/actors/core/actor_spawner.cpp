/*
 * Takes scene objects from a pool, sets them up at the spawner's place and hands out their actors.
 * SelfSpawn and ProbabilitySpawn each resolve the pool key into the shared _poolModel, the first
 * from the spawner's own blackboard and the second from the asker's. PlaceActor then reads
 * _poolModel, so it must be resolved before that call. The replacement values come from a separate
 * blackboard, which Initialize prepares together with the own one.
 */
#include "framework/actors/core/actor_spawner.h"

#include <utility>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

void ActorSpawner::SetPoolModelCVK(ISceneObjectPoolKeeperCVK* key) { _poolModelCVK = key; }

void ActorSpawner::SetSpawnProbabilityCVK(floatCVK* key) { _spawnProbabilityCVK = key; }

void ActorSpawner::Invoke(ActionKey<>* key) {
    // An unset key slot is null as well, so without this check a null key would match it and could
    // trigger both an initialize and a spawn.
    if (key == nullptr) return;
    if (key == _initializeKey.get()) Initialize();
    if (key == _spawnKey.get()) SelfSpawn();
}

// Each blackboard is initialized before its importer runs, the replacement pair first. All four
// parts are optional; a missing one is skipped and the others still run.
void ActorSpawner::Initialize() {
    if (BaseVariableBlackboard* replacement = _variableReplacementBlackboard.get()) replacement->InitializeStandard();
    if (VariableBlackboardImporterBase* importer = _variableReplacementBlackboardImporter.get())
        importer->ImportVariables();
    if (BaseVariableBlackboard* own = _variableBlackboard.get()) own->InitializeStandard();
    if (VariableBlackboardImporterBase* importer = _importer.get()) importer->ImportVariables();
}

void ActorSpawner::SelfSpawn() {
    const ISceneObjectPoolKeeperCVK* key = _poolModelCVK.get();
    // Replaces whatever an earlier ProbabilitySpawn left in _poolModel. Without a key it becomes
    // null, and PlaceActor then logs and gives no actor.
    _poolModel = key == nullptr ? nullptr : key->Get(_variableBlackboard.get());
    Actor* actor = PlaceActor();
    if (actor == nullptr) return;
    // The order matters to the group: it receives the actor already active and begun.
    actor->sceneObject()->SetActive(true);
    PlaySpawnParticle();
    actor->Begin();
    if (ActorGroup* group = _actorGroup.get()) group->AddActor(actor);
}

const ActorSpawnHandler::SpawnedActors& ActorSpawner::ProbabilitySpawn(IVariableBlackboard* spawnBlackboard) {
    const floatCVK* probabilityKey = _spawnProbabilityCVK.get();
    _spawnProbability = probabilityKey == nullptr ? nullptr : probabilityKey->Get(spawnBlackboard);
    const ISceneObjectPoolKeeperCVK* poolKey = _poolModelCVK.get();
    _poolModel = poolKey == nullptr ? nullptr : poolKey->Get(spawnBlackboard);
    // Cleared ahead of the early returns below, so a lost draw or a failed placement hands back an
    // empty list and not the previous spawn.
    _spawnedActors.clear();
    // With a probability of 0.25 a draw of 0.2 spawns and a draw of 0.3 does not. An equal draw
    // spawns too, because only a greater one returns early. The draw is made on each call, even
    // when there is no probability to compare it with.
    const float draw = engine::Random::value();
    // Without a probability there is nothing to compare with: no spawn.
    if (_spawnProbability == nullptr || draw > _spawnProbability->Value()) return _spawnedActors;
    Actor* actor = PlaceActor();
    if (actor == nullptr) return _spawnedActors;
    _spawnedActors.emplace_back(actor);
    PlaySpawnParticle();
    return _spawnedActors;
}

Actor* ActorSpawner::PlaceActor() {
    ISceneObjectPoolKeeper* keeper = _poolModel == nullptr ? nullptr : _poolModel->Value().get();
    if (keeper == nullptr || _template.get() == nullptr) {
        engine::Debug::LogError(name() + " has no pool keeper or no template to spawn from.", this);
        return nullptr;
    }
    // A null from the keeper is passed on without a log, unlike the missing set-up above, so
    // callers must expect null in both cases.
    engine::SceneObject* spawned = keeper->Retrieve(_template.get());
    if (spawned == nullptr) return nullptr;
    engine::Transform* here = transform();
    spawned->transform()->SetPositionAndRotation(here->position(), here->rotation());
    spawned->transform()->SetParent(here);
    auto* actor = spawned->GetComponent<Actor>();
    if (actor == nullptr) {
        engine::Debug::LogError(name() + " spawned " + spawned->name() + ", which has no actor.", this);
        return nullptr;
    }
    // Written before the actor is returned, and so before SelfSpawn or the asker begins it; its
    // Begin can already read the replacement values.
    WriteReplacementValues(*actor);
    // The movement transform is placed as well as the scene object's own, since the two need not
    // be the same one.
    if (engine::Transform* movement = actor->MovementTransform())
        movement->SetPositionAndRotation(here->position(), here->rotation());
    return actor;
}

void ActorSpawner::WriteReplacementValues(Actor& actor) {
    BaseVariableBlackboard* replacement = _variableReplacementBlackboard.get();
    IVariableBlackboard* target = actor.VariableBlackboard();
    if (replacement == nullptr || target == nullptr) return;
    // Taken first: a write may run code that changes the replacement map.
    std::vector<std::pair<VariableKeyHandle, engine::Boxed>> values;
    // Slots without a variable are left out: of two keys, one with an empty slot, a single value
    // is written. The others are copied in boxed form, which lets one loop handle variables of
    // different types.
    for (const auto& [key, slot] : replacement->Dictionary())
        if (slot.get() != nullptr) values.emplace_back(key, slot.get()->BoxedValue());
    for (const auto& [key, value] : values) target->SetValueOrCreateNewAndSet(key.Key(), value);
}

void ActorSpawner::PlaySpawnParticle() {
    if (engine::ParticleSystem* particle = _spawnParticle.get()) particle->Play();
}

void ActorSpawner::Describe(engine::TypeBuilder<ActorSpawner>& t) {
    using S = ActorSpawner;
    using engine::FieldAccess;
    t.Base<ActorSpawnHandler>()
        .Field<&S::_actorGroup>("_actorGroup", FieldAccess::Private)
        .Field<&S::_template>("_template", FieldAccess::Private)
        .Field<&S::_variableReplacementBlackboard>("_variableReplacementBlackboard", FieldAccess::Private)
        .Field<&S::_variableReplacementBlackboardImporter>("_variableReplacementBlackboardImporter",
                                                          FieldAccess::Private)
        .Field<&S::_spawnParticle>("_spawnParticle", FieldAccess::Private)
        .Field<&S::_initializeKey>("_initializeKey", FieldAccess::Private)
        .Field<&S::_spawnKey>("_spawnKey", FieldAccess::Private)
        .Field<&S::_importer>("_importer", FieldAccess::Private)
        .Field<&S::_variableBlackboard>("_variableBlackboard", FieldAccess::Private)
        .Field<&S::_poolModelCVK>("_poolModelCVK", FieldAccess::Private)
        .Field<&S::_spawnProbabilityCVK>("_spawnProbabilityCVK", FieldAccess::Private);
}

// The base goes first, because ActorSpawner names ActorSpawnHandler as its base in Describe.
void RegisterSpawnerTypes() {
    engine::RegisterType<ActorSpawnHandler>();
    engine::RegisterType<ActorSpawner>();
}

} // namespace kestrun
