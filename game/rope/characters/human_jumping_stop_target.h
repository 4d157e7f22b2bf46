#pragma once
// A walking person who reacts to trigger zones on the way: a zone of group
// "Group-JumpTrigger" makes it jump (JumpForce as a change of velocity,
// upright, no longer answering the stop question), one of
// "Group-DieTrigger" makes it sink there, braked in proportion to its
// depth below the zone, and then float back up to the zone's height.
//
//   jumper->TriggerController = reporter;  // the person's own trigger reporter
//   jumper->JumpForce = {0, 6, 2};
//   jumper->VelocitySlowingDown = 3;       // braking per unit of depth, in g
//   jumper->MoveDurationMultiplier = 0.5f; // seconds per unit of depth to float up

#include "engine/physics/collider.h"
#include "game/rope/characters/human_walking_target.h"
#include "studio/interaction/interaction_controller.h"

namespace game {

class HumanJumpingStopTarget : public HumanWalkingTarget {
public:
    engine::Ref<velmor::TriggerController> TriggerController;
    engine::Vector3 JumpForce{};
    float VelocitySlowingDown = 0.0f;
    float MoveDurationMultiplier = 0.0f;

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;
    void OnInteracted(engine::Collider* other);
    void OnReset(engine::Boxed payload) override;
    bool IsSinking() const { return sinkRoutine_.IsRunning(); }

    static void Describe(engine::TypeBuilder<HumanJumpingStopTarget>& t);

private:
    void Jump();
    void Sink(engine::Vector3 at);
    engine::Routine Sinking(float floatHeight);

    engine::RoutineHandle sinkRoutine_;
};

} // namespace game
