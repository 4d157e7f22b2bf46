#pragma once
// The base of every hazard the ropes must stop: a car, train, boat, plane,
// thrown object or person. It ties the hazard to the level's events, lists
// it in the level's hazards, answers IsStopped for the ending conditions,
// gives the common reactions to a hit, the end and a reset, and shows the
// look the player chose in the store.
//
//   class Cart : public StopTarget {
//       void Move() override { rigidbody->SetVelocity({0, 0, 5}); }
//       bool CheckStopped() override { return rigidbody->velocity().z <= 0; }
//       ...
//   };
//
// IsStopped is a momentary test, not a latch: members clear isStarted to
// end their work, and from then on the hazard answers false (IsRunning
// tells the conditions so).

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "game/rope/hazards/store_look.h"
#include "game/rope/rope_views.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"

namespace game {

class StopTarget : public engine::Component, public IMarketVisualReciever, public IStopTargetView {
public:
    engine::Ref<velmor::SceneObjectListData> StopTargets;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;
    engine::Ref<velmor::GameEvent> PrepareToSimulationEvent;
    engine::Ref<velmor::GameEvent> LevelSuccedEvent;
    engine::Ref<velmor::GameEvent> LevelFailedEvent;
    engine::Ref<velmor::GameEvent> HitEvent;
    engine::Ref<velmor::GameEvent> ResetEvent;
    engine::Ref<engine::DataAsset> DefaultVisualKey;
    engine::Ref<kestrun::EventSignalContainer<>> RefreshVisualEvent;
    engine::Ref<kestrun::BlackboardKey> StoreItemsBlackboardKey;
    engine::Ref<kestrun::SceneObjectCVK> StoreItemsManagerCVK;
    bool IncreaseDragOnHit = true;
    engine::Vector3 startPosition{};
    engine::Quaternion startRotation = engine::Quaternion::Identity();

    float KineticEnergy() { return GetKineticEnergy(); }
    bool isStarted() const { return isStarted_; }
    engine::Rigidbody* body() const { return rigidbody.get(); }
    engine::SceneObject* VisualInstance() const { return visualInstance.get(); }

    // The store look.
    engine::DataAsset* DefaultVisual() const override { return DefaultVisualKey.get(); }
    void SetDefaultVisual(engine::DataAsset* item) override { DefaultVisualKey = item; }
    kestrun::EventSignalContainer<>* RefreshEvent() const override { return RefreshVisualEvent.get(); }
    void SetRefreshEvent(kestrun::EventSignalContainer<>* event) override { RefreshVisualEvent = event; }
    void RefreshVisual(engine::SceneObject* lookTemplate) override;
    void Assign() override;
    void UnAssign() override;

    void Awake() override;
    virtual void StartMovement(engine::Boxed payload);
    bool IsStopped() override;
    bool IsRunning() override { return isStarted_; }
    virtual void Move() = 0;
    virtual bool CheckStopped() = 0;
    virtual void OnPrepareToSimulation(engine::Boxed payload) { (void)payload; }
    virtual void OnHit(engine::Boxed payload);
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnLevelSucceed(engine::Boxed payload) = 0;
    virtual void OnLevelFailed(engine::Boxed payload) { (void)payload; }
    virtual float GetKineticEnergy() = 0;
    virtual engine::SceneObject* InstantiateVisual(engine::SceneObject* lookTemplate);
    virtual void OnReset(engine::Boxed payload);

    static void Describe(engine::TypeBuilder<StopTarget>& t);

protected:
    engine::Ref<engine::Rigidbody> rigidbody;
    bool isStarted_ = false;
    engine::Ref<engine::SceneObject> visualInstance;

private:
    IStoreItemsHelper* StoreHelper() const;
    void Listen(bool on);
};

} // namespace game
