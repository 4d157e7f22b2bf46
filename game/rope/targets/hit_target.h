#pragma once
// The base of every protected thing of a level (a car, boat or plane in the
// hazard's path, a person, a glass pane): it records the first collision
// its object's collision reporter passes, reacts to the level's events and
// tells its manager.
//
//   target->OnHitEvent += kestrun::Action<engine::Collision>(&manager, &HitTargetsManager::OnHit);
//   target->DidHit();          // set once, by the first passed collision
//
// A target stays hit for the rest of the level: a reset moves it back but
// it still counts as hit.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collision.h"
#include "framework/foundation/events/multicast_action.h"
#include "studio/events/game_event.h"

namespace engine {
class Transform;
}

namespace game {

class HitTarget : public engine::Component {
public:
    kestrun::MulticastAction<engine::Collision> OnHitEvent;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;
    engine::Ref<velmor::GameEvent> PrepareSimulationEvent;
    engine::Ref<velmor::GameEvent> StopTargetGotCloseEvent;
    engine::Ref<velmor::GameEvent> OnLevelSucceedEvent;
    engine::Ref<velmor::GameEvent> ResetEvent;
    engine::Vector3 startPosition{};
    engine::Quaternion startRotation = engine::Quaternion::Identity();

    bool DidHit() const { return didHit_; }
    bool SimulationStarted() const { return simulationStarted_; }

    void Start() override;
    virtual void OnSimulationStarted(engine::Boxed payload);
    virtual void OnPrepareSimulation(engine::Boxed payload) { (void)payload; }
    virtual void OnStopTargetGotClose(engine::Boxed payload) { (void)payload; }
    virtual void OnLevelSucceed(engine::Boxed payload) { (void)payload; }
    virtual void OnReset(engine::Boxed payload);
    virtual engine::Transform* GetLookAtTransform() = 0;
    virtual void OnHit(const engine::Collision& collision) = 0;

    // The collision reporter's listener: only the first collision counts.
    void OnCollision(engine::Collision collision);

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<HitTarget>& t);

protected:
    bool didHit_ = false;
    bool simulationStarted_ = false;

private:
    void Listen(bool on);
    bool listening_ = false;
};

class SimpleHitTarget : public HitTarget {
public:
    engine::Transform* GetLookAtTransform() override;
    void OnHit(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<SimpleHitTarget>& t);
};

} // namespace game
