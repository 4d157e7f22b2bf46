#pragma once
// An object that falls onto the ropes: it waits where the level put it,
// drops when the simulation starts (optionally pushed down by ExtraForce
// until the hazards' got-close event), never falls faster than
// MaxFallSpeed, and counts as stopped once it no longer moves down.
//
//   falling->MaxFallSpeed = 10;
//   falling->ApplyExtraForceBeforeGettingCloseToRopes = true;
//   falling->ExtraForce = 20;               // m/s^2 down until StopTargetGotClose
//
// Its store look replaces Model under its own transform, or under
// ModelInstantiateTransform with CustomInstantianteParent.

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "game/rope/hazards/stop_target.h"

namespace game {

class FreeFallStopTarget : public StopTarget {
public:
    float MaxFallSpeed = 10.0f;
    bool ApplyExtraForceBeforeGettingCloseToRopes = false;
    float ExtraForce = 0.0f;
    engine::Ref<velmor::GameEvent> TargetGotCloseEvent;
    bool CustomInstantianteParent = false;
    engine::Ref<engine::Transform> ModelInstantiateTransform;
    engine::Ref<engine::SceneObject> Model;

    bool applyExtraForce() const { return applyExtraForce_; }

    void Move() override;
    void FixedUpdate() override;
    bool CheckStopped() override;
    void OnHit(engine::Boxed payload) override;
    void OnLevelSucceed(engine::Boxed payload) override;
    float GetKineticEnergy() override;
    engine::SceneObject* InstantiateVisual(engine::SceneObject* lookTemplate) override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<FreeFallStopTarget>& t);

private:
    void OnTargetGotClose(engine::Boxed payload);

    bool applyExtraForce_ = false;
};

} // namespace game
