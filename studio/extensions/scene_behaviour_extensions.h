#pragma once
// Clean restarts of a component's routines and delayed or repeated calls.
// A component that restarts a behaviour keeps the routine's handle and goes
// through StartCleanRoutine, so two copies never run at once:
//
//   SceneBehaviourExtensions::StartCleanRoutine(*this, Move(this), moveRoutine_);

#include <functional>

#include "engine/core/objects/component.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/scene_object.h"

namespace velmor {

class SceneBehaviourExtensions {
public:
    SceneBehaviourExtensions() = delete;

    // Stops the routine the handle holds, starts the new one and stores its handle.
    static void StartCleanRoutine(engine::Component& component, engine::Routine routine, engine::RoutineHandle& handle);
    // Stops the routine the handle holds; the handle is left as it is.
    static void StopIfNotNull(engine::Component& component, engine::RoutineHandle& handle);

    static engine::RoutineHandle SetTimeout(engine::Component& component, std::function<void()> action, float delay);
    static engine::RoutineHandle SetInterval(engine::Component& component, std::function<void()> action, float delay);
    static void ClearInterval(engine::Component& component, engine::RoutineHandle handle);

    // Waits delay seconds of scaled time, then calls the action once.
    static engine::Routine SetTimeout(std::function<void()> action, float delay);
    // Waits, calls, again, while the action is set; the first call comes after a delay.
    static engine::Routine SetInterval(std::function<void()> action, float delay);

    template <class T>
    static T* GetOrAddComponent(engine::Component& component) {
        engine::SceneObject* object = component.sceneObject();
        if (T* found = object->GetComponent<T>()) return found;
        return object->AddComponent<T>();
    }
};

} // namespace velmor
