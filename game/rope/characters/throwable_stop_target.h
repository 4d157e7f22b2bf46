#pragma once
// An object thrown at the ropes: held while the level prepares, then
// launched at ThrowSpeed on the arc that carries it to ThrowPosition, and
// stopped once it is all but still. Of the two arcs that reach the target
// it takes the higher (ChoseHigherDirection) or the lower; when both rise
// alike it takes the second. Arcs are worked out under a fixed -9.8, the
// gravity the throws were tuned to, whatever the world's is.
//
//   thrown->ThrowPosition = aim;       // a transform in the level
//   thrown->ThrowSpeed = 8;
//   thrown->IsStopped();               // abs(velocity) <= 0.1

#include "engine/core/scene/transform.h"
#include "game/rope/hazards/stop_target.h"

namespace game {

class ThrowableStopTarget : public StopTarget {
public:
    static constexpr float kThrowGravity = -9.8f;

    float ThrowSpeed = 5.0f;
    bool ChoseHigherDirection = true;
    engine::Ref<engine::Transform> ThrowPosition;
    engine::Ref<engine::Transform> Model;

    // Of the two launch directions, the one the throw takes.
    static engine::Vector3 ChooseDirection(engine::Vector3 first, engine::Vector3 second, bool higher);

    // Takes the hit and success drag whatever the content says.
    void Start() override;
    void OnEnable() override;
    void OnPrepareToSimulation(engine::Boxed payload) override;
    void Move() override;
    bool CheckStopped() override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;

    static void Describe(engine::TypeBuilder<ThrowableStopTarget>& t);
};

} // namespace game
