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
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/relation_variable_field.h"
#include "framework/fields/var_field.h"
#include "framework/fields/variable_field.h"
#include "framework/foundation/events/positional_event_registry.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class StaggerEnablerState : public MonoStateComponent {
public:
    VariableField<floatCVK, float> _staggerTarget;
    VariableField<boolCVK, bool> _disableTrigger;
    VariableField<boolCVK, bool> _isBusyDisabled;
    VariableField<PositionalEventRegistryCVK> _positionalEventRegistry;
    VariableField<Vector3CVK> _staggerDirection;
    VariableField<Vector3CVK> _staggerPoint;
    VariableField<floatCVK, float> _buildUp;
    VariableField<floatCVK, float> _threshold;
    bool _dontDisableIfDisabled = true;

    const std::optional<std::string>& CurrentEventTag() const { return _currentEventTag; }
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

    std::optional<std::string> _currentEventTag;
    std::weak_ptr<IVariable<float>> watched_;
    engine::Ref<PositionalEventRegistry> registry_;
};

class StaggerAbilityState : public MonoStateComponent {
public:
    RelationVariableField<KinoraLayerPlayerStateCVK> _kinoraPlayerState;
    RelationVariableField<KinoraPlayDataCVK> _playData;
    RelationVariableField<Vector3CVK> _staggerPoint;
    RelationVariableField<Vector3CVK> _staggerDirection;
    RelationVariableField<RigidbodyCVK> _rigidbody;
    VarField<boolCVK> _disableTrigger;
    engine::Ref<GenericKey> _finishKey;
    // Authored and kept; the stagger does not read them.
    float _drag = 0.0f;
    float _angularDrag = 0.0f;

    // None when the play description's prime state is no two-parameter mixer.
    engine::CartesianMixerState* CartesianMixerState() const { return _cartesianMixerState; }
    void OnDisableTriggerChanged(bool value);
    void OnStaggerFinished(AnimationEventWindow* window);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<StaggerAbilityState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Release();

    engine::CartesianMixerState* _cartesianMixerState = nullptr;
    KinoraPlayDataRef registered_;
    ValueWatch<bool> watch_;
};

} // namespace kestrun
