#pragma once
// Window states that act on the physical scene: one pushes rigid bodies at
// a window's start, with a random amount added to each magnitude; the
// other takes objects from the actor's pool and places them at a spawn
// point at a window's start and at its end.
//
//   force = ForceDirection x (ForceMagnitude + a) + up x (UpwardsForceMagnitude + u)
//           a, then u: uniform draws over the two additive ranges, per record
//
// A spawned object carrying a main is initialised, recorded in the state's
// two variables, announced by the record's local event, then begun.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/physics/physics_enums.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/windows/animation_window_state.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"

namespace kestrun {

struct AddForceWindowSetup {
    engine::Ref<kestrun::GenericKey> GenericKey;
    RelationVariableField<RigidbodyCVK> Rigidbody;
    RelationVariableField<Vector3CVK> ForceDirection;
    engine::ForceMode Mode = engine::ForceMode::Force;
    float ForceMagnitude = 0.0f;
    engine::Vector2 AdditiveForceMagnitudeRange{};
    float UpwardsForceMagnitude = 0.0f;
    engine::Vector2 AdditiveUpwardsForceMagnitudeRange{};
    RelationVariableField<KinoraPlayDataCVK> PlayData;

    static void Describe(engine::TypeBuilder<AddForceWindowSetup>& t);
};

class AnimationWindowEventAddForceState
    : public AnimationWindowRecords<AddForceWindowSetup, WindowRecordKind::Value> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventAddForceState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void GroupStart(const GenericKey* key) override;
    void RecordStart(size_t record) override;
};

struct SpawnMainWindowSetup {
    engine::Ref<kestrun::GenericKey> GenericKey;
    VarField<TransformCVK> SpawnPoint;
    VarField<Vector3CVK> LocalSpawnOffset;
    VarField<SceneObjectCVK> StartSpawn;
    VarField<SceneObjectCVK> EndSpawn;
    engine::Ref<EventSignalContainer<>> LocalSpawnEvent;
    VarField<KinoraPlayDataCVK> PlayData;

    static void Describe(engine::TypeBuilder<SpawnMainWindowSetup>& t);
};

class AnimationWindowEventSpawnMainState
    : public AnimationWindowRecords<SpawnMainWindowSetup, WindowRecordKind::Value> {
public:
    VarField<SceneObjectCVK>& SpawnedTemplate() { return spawnedTemplate_; }
    VarField<IMainBehaviourCVK>& SpawnedMain() { return spawnedMain_; }

    static void Describe(engine::TypeBuilder<AnimationWindowEventSpawnMainState>& t);

protected:
    void ResolveState() override;
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;

private:
    void Spawn(const Setup& setup, engine::SceneObject* spawnTemplate);

    VarField<SceneObjectCVK> spawnedTemplate_;
    VarField<IMainBehaviourCVK> spawnedMain_;
};

} // namespace kestrun
