#pragma once
// The game's own ending conditions, over the rope gameplay:
//
//   EC_StopTarget  one hazard stopped, or (AutoGetAll) every hazard active at its start
//   EC_HitTarget   a protected target was hit
//   EC_RopeStatus  no intact rope is left
//   EC_SpinTarget  every person of the spinning level is dead
//
// Each is all-or-nothing (progress 1 once completed) and only reads; a
// level places them as success or fail conditions. The ropes are read from
// the rope gameplay's own classes; the hazards, protected targets and
// spinning people through the views of rope_views.h.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "game/level_flow/conditions/ending_condition.h"
#include "game/rope/rope_views.h"
// The rope headers name the rope collider without defining it.
#include "engine/rope/rope_collider.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_controller.h"

namespace game {

class EC_StopTarget : public EndingCondition {
public:
    engine::InterfaceRef<IStopTargetView> StopTarget;
    bool AutoGetAll = false;
    std::vector<engine::InterfaceRef<IStopTargetView>> stopTargets;

    // With AutoGetAll, takes the hazards active now; later ones are not waited for.
    void Start() override;
    // With AutoGetAll, a hazard counts while stopped and, once a check saw it
    // stopped, after it ended its run; one that moves on again no longer does.
    bool CheckEnded() override;
    float GetPercentage() override { return CompletedPercentage(); }

    static void Describe(engine::TypeBuilder<EC_StopTarget>& t);

private:
    bool CountsAsStopped(size_t index);

    std::vector<bool> seenStopped_; // parallel to stopTargets
};

class EC_HitTarget : public EndingCondition {
public:
    engine::InterfaceRef<IHitTargetsView> HitTargets;

    bool CheckEnded() override { return HitTargets && HitTargets->DidFailed(); }
    float GetPercentage() override { return CompletedPercentage(); }

    static void Describe(engine::TypeBuilder<EC_HitTarget>& t);
};

class EC_RopeStatus : public EndingCondition {
public:
    // The level's rope controller; its object carries the connection controller.
    engine::Ref<game::RopeController> RopeController;
    engine::Ref<RopeConnectionController> connectionController;

    void Start() override;
    bool CheckEnded() override { return connectionController && connectionController->AreRopesStable(); }
    float GetPercentage() override { return CompletedPercentage(); }

    static void Describe(engine::TypeBuilder<EC_RopeStatus>& t);
};

class EC_SpinTarget : public EndingCondition {
public:
    bool CheckEnded() override;
    float GetPercentage() override { return CompletedPercentage(); }

    static void Describe(engine::TypeBuilder<EC_SpinTarget>& t);
};

// Every active component of the loaded scenes implementing T, in scene order.
template <class T>
std::vector<T*> FindActiveImplementers();

void RegisterRopeConditionTypes();

} // namespace game
