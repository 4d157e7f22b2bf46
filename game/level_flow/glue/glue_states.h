#pragma once
// Small states that connect authored parts:
//
//   SendEventSignalState  every enter: raises EventSignal, finishes
//   OnEnterSetIntToInt    every enter: _to := _from (both in the main's blackboard), finishes
//   TimeCountState        a countdown display's fields only; it never finishes by itself

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class SendEventSignalState : public kestrun::MonoStateComponent {
public:
    engine::Ref<kestrun::EventSignalContainer<>> EventSignal;

    static void Describe(engine::TypeBuilder<SendEventSignalState>& t);

protected:
    void OnAnyEnter() override;
};

class OnEnterSetIntToInt : public kestrun::MonoStateComponent {
public:
    kestrun::VarField<kestrun::intCVK> _from;
    kestrun::VarField<kestrun::intCVK> _to;

    static void Describe(engine::TypeBuilder<OnEnterSetIntToInt>& t);

protected:
    void OnAnyEnter() override;
};

// Kept so that scenes naming it still load; the countdown it was made for
// is driven elsewhere.
class TimeCountState : public kestrun::MonoStateComponent {
public:
    engine::Ref<engine::TextLabel> timerText;
    engine::Ref<kestrun::EventSignalContainer<>> endFailSignal;
    float delay = 0.0f;
    float totalTimer = 3.0f;
    bool stopWhileRVBeingShown = false;

    static void Describe(engine::TypeBuilder<TimeCountState>& t);
};

} // namespace game
