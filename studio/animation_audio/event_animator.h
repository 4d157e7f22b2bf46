#pragma once
// Raises an inspector event and a game event at one moment of an animator
// state (every frame for the update moment).

#include "engine/animation/state_behaviour.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/animation_audio/animator_parameters.h"
#include "studio/events/game_event.h"

namespace velmor {

class EventAnimator : public engine::StateBehaviour {
public:
    engine::InspectorEvent<> UEvent;
    engine::Ref<GameEvent> GEvent;
    UpdateTime updateTime = UpdateTime::OnStateEnter;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

    static void Describe(engine::TypeBuilder<EventAnimator>& t);

private:
    void RaiseAt(UpdateTime moment);
};

} // namespace velmor
