#pragma once
// The small base of a level's own controllers: it listens to whichever of
// the five level events are set (game mode started, simulation prepared,
// simulation started, success, failure) while enabled, and offers one
// overridable reaction for each.
//
//   class Scoreboard : public KnotwardenBasicEventsListener {
//       void OnSimulationStarted(engine::Boxed payload) override {
//           KnotwardenBasicEventsListener::OnSimulationStarted(payload);   // the base first
//           ...
//       }
//   };
//
// The listeners leave the event assets when the component is disabled: the
// assets outlive the level scene.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/events/game_event.h"

namespace game {

class KnotwardenBasicEventsListener : public engine::Component {
public:
    engine::Ref<velmor::GameEvent> _gameModeStarted;
    engine::Ref<velmor::GameEvent> _prepareSimulation;
    engine::Ref<velmor::GameEvent> _simulationStarted;
    engine::Ref<velmor::GameEvent> _levelSucceed;
    engine::Ref<velmor::GameEvent> _levelFailed;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnGameModeStarted(engine::Boxed payload) { (void)payload; }
    virtual void OnPrepareSimulation(engine::Boxed payload) { (void)payload; }
    virtual void OnSimulationStarted(engine::Boxed payload) { (void)payload; }
    virtual void OnLevelSucceed(engine::Boxed payload) { (void)payload; }
    virtual void OnLevelFailed(engine::Boxed payload) { (void)payload; }

    // Adds or removes the reaction when the event is set.
    template <class T>
    void SafeAssign(velmor::GameEvent* event, void (T::*action)(engine::Boxed)) {
        if (event != nullptr) event->AddInstantListener(static_cast<T*>(this), action);
    }
    template <class T>
    void SafeUnAssign(velmor::GameEvent* event, void (T::*action)(engine::Boxed)) {
        if (event != nullptr) event->RemoveInstantListener(static_cast<T*>(this), action);
    }

    static void Describe(engine::TypeBuilder<KnotwardenBasicEventsListener>& t);

private:
    // The reactions are virtual: one bound entry per event dispatches to the override.
    void GameModeStarted(engine::Boxed payload) { OnGameModeStarted(payload); }
    void PrepareSimulation(engine::Boxed payload) { OnPrepareSimulation(payload); }
    void SimulationStarted(engine::Boxed payload) { OnSimulationStarted(payload); }
    void LevelSucceed(engine::Boxed payload) { OnLevelSucceed(payload); }
    void LevelFailed(engine::Boxed payload) { OnLevelFailed(payload); }
};

} // namespace game
