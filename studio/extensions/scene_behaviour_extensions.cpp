/*
 * Starts, stops and replaces coroutines on a component. The SetTimeout and SetInterval overloads
 * that take a component run the coroutine overloads of the same name on it and return the handle,
 * which ClearInterval needs to end them.
 */
#include "studio/extensions/scene_behaviour_extensions.h"

#include <utility>

namespace velmor {

void SceneBehaviourExtensions::StartCleanRoutine(engine::Component& component, engine::Routine routine,
                                                 engine::RoutineHandle& handle) {
    // The old routine has to stop before the assignment below overwrites the handle that reaches
    // it.
    if (handle) component.StopRoutine(handle);
    handle = component.StartRoutine(std::move(routine));
}

void SceneBehaviourExtensions::StopIfNotNull(engine::Component& component, engine::RoutineHandle& handle) {
    if (handle) component.StopRoutine(handle);
}

engine::RoutineHandle SceneBehaviourExtensions::SetTimeout(engine::Component& component, std::function<void()> action,
                                                           float delay) {
    return component.StartRoutine(SetTimeout(std::move(action), delay));
}

engine::RoutineHandle SceneBehaviourExtensions::SetInterval(engine::Component& component,
                                                            std::function<void()> action, float delay) {
    return component.StartRoutine(SetInterval(std::move(action), delay));
}

void SceneBehaviourExtensions::ClearInterval(engine::Component& component, engine::RoutineHandle handle) {
    component.StopRoutine(handle);
}

engine::Routine SceneBehaviourExtensions::SetTimeout(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (action) action();
}

engine::Routine SceneBehaviourExtensions::SetInterval(std::function<void()> action, float delay) {
    // The coroutine holds its own copy of action, so a caller cannot end the loop by clearing
    // theirs. An empty action ends it at once, without a wait.
    while (action) {
        co_await engine::WaitForSeconds{delay};
        action();
    }
}

} // namespace velmor
