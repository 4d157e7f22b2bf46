#pragma once
// Stagger from accumulated damage. The damage effect lowers the watched
// value under a tag and then raises a positional event under the same tag;
// the enabler counts the decrease and lets only the event that follows it
// decide:
//
//   threshold 10: a hit of 6 (build-up 6), a hit of 5 (11 > 10): trigger and busy on,
//   build-up 0, direction and point from the second hit's event
//
// The ability plays the stagger blended by that direction (x and z) and ends
// the stagger when a finish window of its play description opens. Who
// clears the trigger and the busy flag afterwards is the actor's content.

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/animation_state.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/events/positional_event_registry.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class StaggerEnablerState : public MonoStateComponent {
public:
    VariableField<floatCVK, float> staggerTarget_;
    VariableField<boolCVK, bool> disableTrigger_;
    VariableField<boolCVK, bool> isBusyDisabled_;
    VariableField<PositionalEventRegistryCVK> positionalEventRegistry_;
    VariableField<Vector3CVK> staggerDirection_;
    VariableField<Vector3CVK> staggerPoint_;
    VariableField<floatCVK, float> buildUp_;
    VariableField<floatCVK, float> threshold_;
    bool dontDisableIfDisabled_ = true;

    const std::optional<std::string>& CurrentEventTag() const { return currentEventTag_; }
    void OnTaggedChange(IVariable<float>* variable, std::string tag, float oldValue, float newValue);
    void OnPositionalEvent(PositionalEventRegistry* registry, std::string tag, PositionalEventArgs args);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<StaggerEnablerState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    bool IgnoredWhileDisabled() const;
    void Release();

    std::optional<std::string> currentEventTag_;
    std::weak_ptr<IVariable<float>> watched_;
    engine::Ref<PositionalEventRegistry> registry_;
};

class StaggerAbilityState : public MonoStateComponent {
public:
    RelationVariableField<KinoraLayerPlayerStateCVK> kinoraPlayerState_;
    RelationVariableField<KinoraPlayDataCVK> playData_;
    RelationVariableField<Vector3CVK> staggerPoint_;
    RelationVariableField<Vector3CVK> staggerDirection_;
    RelationVariableField<RigidbodyCVK> rigidbody_;
    VarField<boolCVK> disableTrigger_;
    engine::Ref<GenericKey> finishKey_;
    // Authored and kept; the stagger does not read them.
    float drag_ = 0.0f;
    float angularDrag_ = 0.0f;

    // None when the play description's prime state is no two-parameter mixer.
    engine::CartesianMixerState* CartesianMixerState() const { return cartesianMixerState_; }
    void OnDisableTriggerChanged(bool value);
    void OnStaggerFinished(AnimationEventWindow* window);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<StaggerAbilityState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Release();

    engine::CartesianMixerState* cartesianMixerState_ = nullptr;
    KinoraPlayDataRef registered_;
    ValueWatch<bool> watch_;
};

} // namespace kestrun
