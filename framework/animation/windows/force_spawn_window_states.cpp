/*
 * Applies forces to rigidbodies when animation event windows start, and spawns pooled objects when
 * they start or end. Both states resolve their fields at enter through the base class, which later
 * hands them record indices. Both ends of a window share one spawn path: take an instance from the
 * pool, place it, initialise it, publish it in two variables shared by all records, raise the
 * record's event and begin it. An instance without a main behaviour is only placed.
 */
#include "framework/animation/windows/force_spawn_window_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/rigidbody.h"
#include "framework/foundation/extensions/vector_extensions.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"

namespace kestrun {

// --- add force

void AnimationWindowEventAddForceState::ResolveRecord(size_t record) {
    Setup& setup = Records()[record];
    IVariableBlackboard* blackboard = VariableBlackboard();
    setup.Rigidbody.Get(blackboard);
    setup.PlayData.Get(blackboard);
    setup.ForceDirection.Get(blackboard);
}

void AnimationWindowEventAddForceState::GroupStart(const GenericKey* key) {
    (void)key;
    // The cast gives null for no actor or for one that is not a component, and the log line then
    // ends without a name.
    const auto* actor = dynamic_cast<const engine::Component*>(Actor());
    engine::Debug::Log("Applying Force! " + (actor != nullptr ? actor->sceneObject()->name() : std::string()), this);
}

void AnimationWindowEventAddForceState::RecordStart(size_t record) {
    if (record >= Records().size()) return;
    const Setup& setup = Records()[record];
    const engine::Vector3 direction = setup.ForceDirection.Value();
    // Both draws for every record, in this order, body or not.
    const float added = VectorExtensions::GetRandomFloat(setup.AdditiveForceMagnitudeRange);
    const float addedUp = VectorExtensions::GetRandomFloat(setup.AdditiveUpwardsForceMagnitudeRange);
    // The direction is used at its own length, so a longer vector pushes harder. With direction
    // (0, 0, 2), magnitude 10 plus a draw of 2, and upwards 3 plus a draw of 1, the force is (0,
    // 4, 24) with y as up.
    const engine::Vector3 force = direction * (setup.ForceMagnitude + added) +
                                  engine::Vector3::Up() * (setup.UpwardsForceMagnitude + addedUp);
    if (engine::Rigidbody* body = setup.Rigidbody.Value().get()) body->AddForce(force, setup.Mode);
}

void AddForceWindowSetup::Describe(engine::TypeBuilder<AddForceWindowSetup>& t) {
    using Setup = AddForceWindowSetup;
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::Rigidbody>("Rigidbody")
        .Field<&Setup::ForceDirection>("ForceDirection")
        .Field<&Setup::Mode>("Mode")
        .Field<&Setup::ForceMagnitude>("ForceMagnitude")
        .Field<&Setup::AdditiveForceMagnitudeRange>("AdditiveForceMagnitudeRange")
        .Field<&Setup::UpwardsForceMagnitude>("UpwardsForceMagnitude")
        .Field<&Setup::AdditiveUpwardsForceMagnitudeRange>("AdditiveUpwardsForceMagnitudeRange")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventAddForceState.Setup";
}

void AnimationWindowEventAddForceState::Describe(engine::TypeBuilder<AnimationWindowEventAddForceState>& t) {
    t.Base<AnimationWindowRecords<AddForceWindowSetup, WindowRecordKind::Value>>();
}

// --- spawn main

void AnimationWindowEventSpawnMainState::ResolveState() {
    // These two variables belong to the state, not to a record, so each published spawn overwrites
    // the one before it.
    spawnedTemplate_.Get(VariableBlackboard());
    spawnedMain_.Get(VariableBlackboard());
}

void AnimationWindowEventSpawnMainState::ResolveRecord(size_t record) {
    Setup& setup = Records()[record];
    IVariableBlackboard* blackboard = VariableBlackboard();
    setup.StartSpawn.Get(blackboard);
    setup.EndSpawn.Get(blackboard);
    setup.SpawnPoint.Get(blackboard);
    setup.LocalSpawnOffset.Get(blackboard);
    setup.PlayData.Get(blackboard);
}

void AnimationWindowEventSpawnMainState::RecordStart(size_t record) {
    if (record < Records().size()) Spawn(Records()[record], Records()[record].StartSpawn.Value().get());
}

void AnimationWindowEventSpawnMainState::RecordEnd(size_t record) {
    if (record < Records().size()) Spawn(Records()[record], Records()[record].EndSpawn.Value().get());
}

void AnimationWindowEventSpawnMainState::Spawn(const Setup& setup, engine::SceneObject* spawnTemplate) {
    // An unset template is a normal case, not an error: a record may spawn at only one end of its
    // window.
    if (spawnTemplate == nullptr) return;
    IMainBehaviour* main = Main();
    // A missing main, pool or instance all end as a null instance and share the one error below.
    ISceneObjectPoolKeeper* pool = main != nullptr ? main->GOPool() : nullptr;
    engine::SceneObject* instance = pool != nullptr ? pool->Retrieve(spawnTemplate) : nullptr;
    if (instance == nullptr) {
        engine::Debug::LogError(name() + ": no pooled instance of " + spawnTemplate->name() + " to spawn", this);
        return;
    }
    engine::Transform* point = setup.SpawnPoint.Value().get();
    // The offset is in world axes: the point's rotation does not turn it.
    const engine::Vector3 position =
        (point != nullptr ? point->position() : engine::Vector3::Zero()) + setup.LocalSpawnOffset.Value();
    // Without a spawn point the offset alone is the world position and the instance is unrotated.
    // With a point at (1, 0, 2) and an offset of (0, 1, 0) it lands at (1, 1, 2) and takes the
    // point's rotation.
    const engine::Quaternion rotation = point != nullptr ? point->rotation() : engine::Quaternion::Identity();
    auto* spawned = instance->GetComponent<IMainBehaviour>();
    engine::Transform* moved = spawned != nullptr ? spawned->MovementTransform() : nullptr;
    // The instance's own transform stands in when there is no main behaviour or it gives no
    // movement transform.
    if (moved == nullptr) moved = instance->transform();
    moved->SetPosition(position);
    moved->SetRotation(rotation);
    if (spawned == nullptr) return;
    // Comes after the placement, so initialisation already sees the final pose.
    spawned->InitializeIfNot();
    // Receives the retrieved instance, not the template it came from. Both variables are set
    // before the event is raised, so that its listeners can read the new object.
    spawnedTemplate_.SetValue(engine::Ref<engine::SceneObject>(instance));
    spawnedMain_.SetValue(engine::InterfaceRef<IMainBehaviour>(spawned));
    if (EventSignalContainer<>* signal = setup.LocalSpawnEvent.get()) RaiseLocalEvent(signal);
    spawned->BeginIfNot();
}

void SpawnMainWindowSetup::Describe(engine::TypeBuilder<SpawnMainWindowSetup>& t) {
    using Setup = SpawnMainWindowSetup;
    t.Field<&Setup::GenericKey>("GenericKey")
        .Field<&Setup::SpawnPoint>("SpawnPoint")
        .Field<&Setup::LocalSpawnOffset>("LocalSpawnOffset")
        .Field<&Setup::StartSpawn>("StartSpawn")
        .Field<&Setup::EndSpawn>("EndSpawn")
        .Field<&Setup::LocalSpawnEvent>("LocalSpawnEvent")
        .Field<&Setup::PlayData>("PlayData");
    t.info().name = t.info().fullName = "AnimationWindowEventSpawnMainState.Setup";
}

void AnimationWindowEventSpawnMainState::Describe(engine::TypeBuilder<AnimationWindowEventSpawnMainState>& t) {
    using engine::FieldAccess;
    using S = AnimationWindowEventSpawnMainState;
    // The setup list is described by the base type; only the state's own two fields are added
    // here.
    t.Base<AnimationWindowRecords<SpawnMainWindowSetup, WindowRecordKind::Value>>()
        .Field<&S::spawnedTemplate_>("_spawnedTemplate", FieldAccess::Private)
        .Field<&S::spawnedMain_>("_spawnedMain", FieldAccess::Private);
}

} // namespace kestrun
