/*
 * Turns the completions of several ending conditions into one reaction. Start adds the listener to
 * the conditions in its list; each of them later calls OnCompleted, which counts up in
 * totalCompleted and, once the count reaches the list size, hands over to the derived type's
 * OnTotalCompleted.
 */
#include "game/level_flow/conditions/condition_listeners.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"

namespace game {

void ECListener::Start() {
    for (const auto& condition : EndingCondition)
        if (condition) condition->AssignListener(this);
}

void ECListener::OnCompleted(bool completed) {
    const std::string line = "Condition completed : " + sceneObject()->name();
    engine::Debug::Log(line, this);
    // A false report is logged but leaves the count alone.
    if (!completed) return;
    ++totalCompleted;
    // With three conditions the first two reports stop here at 1 and 2, and the third goes on to
    // the reaction.
    if (totalCompleted < static_cast<int>(EndingCondition.size())) return;
    engine::Debug::Log(line, this);
    OnTotalCompleted();
}

void ECListener::Describe(engine::TypeBuilder<ECListener>& t) {
    t.Base<engine::Component>()
        .Field<&ECListener::EndingCondition>("EndingCondition")
        .Field<&ECListener::totalCompleted>("totalCompleted");
}

void ECListener_Animator::OnTotalCompleted() {
    // Without an animator the completion passes silently.
    if (engine::Animator* animator = Animator.get()) animator->SetTrigger(TriggerName);
}

void ECListener_Animator::Describe(engine::TypeBuilder<ECListener_Animator>& t) {
    t.Base<ECListener>()
        .Field<&ECListener_Animator::Animator>("Animator")
        .Field<&ECListener_Animator::TriggerName>("TriggerName");
}

void ECListener_EngineEvent::Describe(engine::TypeBuilder<ECListener_EngineEvent>& t) {
    t.Base<ECListener>().Field<&ECListener_EngineEvent::Event>("Event");
}

void RegisterConditionListenerTypes() {
    engine::RegisterType<ECListener>();
    engine::RegisterType<ECListener_Animator>();
    engine::RegisterType<ECListener_EngineEvent>();
}

} // namespace game
