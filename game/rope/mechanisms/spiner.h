#pragma once
// A spinning platform: from SimulationStarted until the level's outcome it
// steers its body's angular velocity toward _turnVelocity (degrees per
// second, converted as RigidbodyExtension does) with gain _torque, as an
// angular acceleration on every physics step. It joins the game mode's
// listeners and subscribes when the game mode initialises.
//
//   spiner->_turnVelocity = {0, 180, 0};   // settles at 180 * pi / 360 rad/s about up

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "studio/events/game_event.h"

namespace game {

class Spiner : public kestrun::ZidazizGameModeBehaviour {
public:
    engine::Ref<velmor::GameEvent> _simulationStartedEvent;
    engine::Ref<velmor::GameEvent> _levelSucceedEvent;
    engine::Ref<velmor::GameEvent> _levelFailedEvent;
    engine::Vector3 _turnVelocity{};
    float _torque = 10.0f;

    bool IsSpinning() const { return spinRoutine_.IsRunning(); }
    engine::Rigidbody* body() const { return rigidbody_.get(); }

    void OnGameModeInitialize(bool wasInitialized) override;
    virtual void OnSimulationStarted(engine::Boxed payload);
    virtual void OnGameModeEnded(engine::Boxed payload);

    static void Describe(engine::TypeBuilder<Spiner>& t);

protected:
    void OnValidDestroy() override;

private:
    engine::Routine Spin();
    void ListenToEnd(bool on);

    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::RoutineHandle spinRoutine_;
};

} // namespace game
