#pragma once
// Effects that place something or tell someone: a pooled object at the
// contact point, plain event signals, and interaction signals that carry
// the effect's participants on to another main's bundle.
//
//   spark->CheckoutInstant(weapon);        // a pooled spark at Point()
//   ping->CheckoutInstant(weapon);         // raises every signal in order
//   handler->CheckoutEnter(shield);        // while entered, an interaction
//                                          // signal applies the shield's bundle

#include <vector>

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/states/effect_states.h"
#include "framework/effects/model/effect_apply_handler.h"
#include "framework/fields/switch_fields/effect_relation_variable_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class PositionalSpawnEffectState : public PositionalEffectState {
public:
    EffectRelationVariableField<SceneObjectCVK> template_;

    static void Describe(engine::TypeBuilder<PositionalSpawnEffectState>& t);

protected:
    void OnBlackboardOwnerEnter() override;
};

class EventSignalInstantEffect : public EffectState {
public:
    std::vector<engine::Ref<EventSignalContainer<>>> eventSignals_;

    static void Describe(engine::TypeBuilder<EventSignalInstantEffect>& t);

protected:
    void OnAnyEnter() override;
};

class InteractionEventSignalInstantEffect : public PositionalEffectState {
public:
    std::vector<engine::Ref<MainToMainEventSignalContainer>> eventSignals_;

    static void Describe(engine::TypeBuilder<InteractionEventSignalInstantEffect>& t);

protected:
    void OnAnyEnter() override;
};

class InteractionEventHandlerState : public MonoStateComponent {
public:
    engine::Ref<MainToMainEventSignalContainer> handledInteractionEvent_;
    EffectApplyHandler& Handler() { return effectApplyHandler_; }

    void OnInteraction(MainToMainInteractionArgs args);
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<InteractionEventHandlerState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    EffectApplyHandler effectApplyHandler_;
    engine::Ref<MainToMainEventSignalContainer> registered_;
};

} // namespace kestrun
