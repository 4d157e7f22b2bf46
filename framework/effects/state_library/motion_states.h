/*
 * Declares states built as enter and exit overrides around a private step or compute method. Two
 * abstract bases own the source lookup and the subscription, and leave to their subclasses how a
 * reading is taken or where it is written. Registered settings sit beside runtime members, such as
 * a hook, a watch, a saved scale or an offset, which are set up at enter. Hooks and watches call
 * back into the state object, so they must not outlive it.
 */
#pragma once
// States that copy physical quantities into variables, scale objects by a
// float, follow one object with another and turn rigid bodies, while
// entered. Each subscribes its step to the state's own update, physics or
// late provider and takes it back at exit.
//
//   GetRigidbodySpeedState  _speedThreshold 0.1: a speed of 0.05 reads 0

#include <cstdint>
#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Writes a transform's world position or forward into a vector, once
// (then finishes) or every frame with _update.
class TransformReadState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<TransformReadState>& t);

protected:
    void OnActorEnter() override;
    void OnAnyExit() override;
    // Called from Step with a transform that was just checked for null, so an override need not
    // check again.
    virtual engine::Vector3 Read(const engine::Transform& transform) const = 0;

private:
    void Step();

    VarField<TransformCVK> transformValue_;
    VarField<SceneObjectCVK> sceneObjectValue_;
    VarField<Vector3CVK> storedValue_;
    bool update_ = false;
    // The transform picked at enter, from either source variable; null when neither gave one.
    engine::Ref<engine::Transform> read_;
    UpdateHook hook_;
};

class GetTransformPositionState : public TransformReadState {
public:
    static void Describe(engine::TypeBuilder<GetTransformPositionState>& t) { t.Base<TransformReadState>(); }

protected:
    engine::Vector3 Read(const engine::Transform& transform) const override { return transform.position(); }
};

class GetTransformForwardState : public TransformReadState {
public:
    static void Describe(engine::TypeBuilder<GetTransformForwardState>& t) { t.Base<TransformReadState>(); }

protected:
    engine::Vector3 Read(const engine::Transform& transform) const override { return transform.forward(); }
};

// Reads a rigidbody at enter and, with _update, again at physics steps. Subclasses add their
// target fields through ResolveOwn and store the reading in Write.
class RigidbodyReadState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<RigidbodyReadState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;
    // Runs right after the body field is resolved. An override must resolve all the fields that
    // its Write uses.
    virtual void ResolveOwn(IVariableBlackboard* blackboard) = 0;
    // Called only when the body variable holds a body, so the reference is valid for the call.
    virtual void Write(const engine::Rigidbody& body) = 0;

    VarField<RigidbodyCVK> rigibodyData_;

private:
    void Step();

    bool update_ = false;
    UpdateHook hook_;
};

class GetRigidbodyVelocityState : public RigidbodyReadState {
public:
    static void Describe(engine::TypeBuilder<GetRigidbodyVelocityState>& t);

protected:
    void ResolveOwn(IVariableBlackboard* blackboard) override { velocityData_.Get(blackboard); }
    void Write(const engine::Rigidbody& body) override { velocityData_.SetValue(body.velocity()); }

private:
    VarField<Vector3CVK> velocityData_;
};

// Stores the length of the velocity, with small speeds flattened to 0 by the threshold.
class GetRigidbodySpeedState : public RigidbodyReadState {
public:
    static void Describe(engine::TypeBuilder<GetRigidbodySpeedState>& t);

protected:
    void ResolveOwn(IVariableBlackboard* blackboard) override;
    void Write(const engine::Rigidbody& body) override;

private:
    VarField<floatCVK> speedData_;
    VarField<floatCVK> speedThreshold_;
};

// Sets a uniform local scale of value * factor + added - subtracted, held at 0 or above, and
// recomputes it when the value changes.
class ScaleByValueState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ScaleByValueState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    // Matches the float callback that the watch expects; the argument is ignored and the variable
    // is read instead.
    void Compute(float ignored);

    float valueFactor_ = 1.0f;
    float addedBaseValue_ = 0.0f;
    float subtractBaseValue_ = 0.0f;
    engine::Ref<floatCVK> valueCVK_;
    std::shared_ptr<IVariable<float>> value_;
    engine::Ref<TransformCVK> scaledTransformCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> scaledTransform_;
    bool returnOriginalOnExit_ = false;
    // Local scale found at enter, before the first computed scale is applied. It is used at exit
    // only when returnOriginalOnExit_ is set.
    engine::Vector3 originalScale_ = engine::Vector3::One();
    ValueWatch<float> watch_;
};

// Chooses both the provider that Step subscribes to and the time step used for smoothing.
enum class UpdateType : int32_t { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

// Makes one scene object follow another in position, rotation or both, by snapping or by
// smoothing. The switches are variables read inside Step, so they can be changed while the state
// is entered.
class SyncTransformState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<SyncTransformState>& t);

protected:
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void Step();

    VarField<SceneObjectCVK> followedSceneObjectCVK_;
    VarField<SceneObjectCVK> followingSceneObjectCVK_;
    VarField<boolCVK> updatePosition_;
    VarField<boolCVK> updateRotation_;
    VarField<boolCVK> smooth_;
    VarField<floatCVK> smoothUpdateSpeed_;
    // When set, the gap found at enter is kept; otherwise the following object is moved onto the
    // followed one's position.
    bool keepPositionOffset_ = false;
    UpdateType updateType_ = UpdateType::Update;
    // Position of the following object in the followed one's local space, not a world distance.
    engine::Vector3 startOffset_{};
    UpdateHook hook_;
};

// Turns a rigidbody about the vertical axis towards a direction variable, a fraction of the
// remaining angle per physics step.
class SetRotationByDirectionState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<SetRotationByDirectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    RelationVariableField<Vector3CVK> targetDirection_;
    RelationVariableField<RigidbodyCVK> rigidbody_;
    // Multiplied by the fixed time step and clamped to 1, so higher values turn faster until the
    // body snaps to the heading in one step.
    float lerpSpeed_ = 15.0f;
    UpdateHook hook_;
};

} // namespace kestrun
