#pragma once
// States that derive 3-vectors from others at an actor's enter and, with
// _update, again every frame (or, for the copy, at every change of the
// source) while entered.
//
//   SubtractVector3FromVector3State   _storedValue := _subtractFrom - _subtractedValue

#include "engine/core/objects/interface_ref.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

// Runs Step at an actor's enter and, with _update, on the update provider
// until any exit.
class UpdatedVectorState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<UpdatedVectorState>& t);

protected:
    void OnActorEnter() override;
    void OnAnyExit() override;
    virtual void Step() = 0;
    void Release();

    bool update_ = false;

private:
    UpdateHook hook_;
};

class NormalizeVector3State : public UpdatedVectorState {
public:
    static void Describe(engine::TypeBuilder<NormalizeVector3State>& t);

protected:
    void OnGetVariablesFromAny() override;
    void Step() override;

private:
    VarField<Vector3CVK> value_;
    bool hasStoreVariable_ = false;
    VarField<Vector3CVK> storeValue_;
};

class SubtractVector3FromVector3State : public UpdatedVectorState {
public:
    static void Describe(engine::TypeBuilder<SubtractVector3FromVector3State>& t);

protected:
    void OnGetVariablesFromAny() override;
    void Step() override;

private:
    VarField<Vector3CVK> subtractedValue_;
    VarField<Vector3CVK> subtractFrom_;
    VarField<Vector3CVK> storedValue_;
};

class SetVector3ToVector3State : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<SetVector3ToVector3State>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Copy();
    void OnFromChanged(engine::Vector3 value);

    VarField<Vector3CVK> from_;
    VarField<Vector3CVK> to_;
    bool update_ = false;
    ValueWatch<engine::Vector3> watch_;
};

} // namespace kestrun
