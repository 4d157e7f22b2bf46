#pragma once
// A pooled projectile: it flies from where its launcher placed it, applies
// its float operations once to each actor its trigger list meets, counts
// those hits and every foreign collider its other detector meets, and
// stops itself when its time, distance or either count reaches its limit.
// Stopping spawns the optional stop template and returns it to its pool.
//
//   gun fires:   retrieve, place, set launcher, activate, Begin
//   each frame:  time, distance, limits   (a limit of 0 stops at the first frame)
//   Stop:        counters stay until the next Begin, which clears them
//
// Launcher and projectile ignore each other's colliders: the projectile's
// own colliders join the launcher's owned set for the flight and leave it
// at Stop.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/lookups/actor_lookups.h"
#include "framework/actors/states/general_float_operation_effect.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/fields/operators/float_operator_keys.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class MonoStateComponent;

class SimpleProjectileActor : public Actor {
public:
    SimpleProjectileActor();

    ListTagValidationMode tagValidationMode_ = ListTagValidationMode::AnyContain;
    std::vector<std::string> requiredTags_;
    engine::Ref<engine::Rigidbody> rigidbody_;
    engine::Ref<TriggerDetectorList> triggerDetectorList_;
    engine::Ref<TriggerDetector> anyTriggerDetector_;
    std::vector<engine::Ref<GeneralFloatOperationEffect>> floatEffects_;
    bool useDefaultStopBehaviour_ = true;
    bool useDefaultMovementBehaviour_ = true;
    bool applyVelocityOnlyAtLaunch_ = false;
    float maxDistanceTraveled_ = 0.0f;
    float maxTimeTraveled_ = 0.0f;
    int maxActorHitTraveled_ = 0;
    int maxAnyHitTraveled_ = 0;
    float baseMoveSpeed_ = 5.0f;
    engine::Ref<engine::SceneObject> onStopTemplate_;
    engine::Ref<engine::SceneObject> perActorHitTemplate_;
    engine::Ref<BlackboardKey> operatorBlackboardKey_;
    engine::Ref<FloatVariableOperatorComponentCVK> floatOperatorCVK_;
    engine::Ref<ActorCVK> launcherActorCVK_;
    engine::Ref<IScriptableObjectPoolCVK> scriptableObjectPoolCVK_;
    engine::Ref<ISceneObjectPoolKeeperCVK> poolKeeperCVK_;
    engine::Ref<floatCVK> speedModifierCVK_;
    bool resetModifierOnStop_ = false;
    engine::Ref<engine::Transform> stateLocation_;
    engine::Ref<HashSetColliderCVK> ownedCollidersCVK_;

    MulticastAction<> onUpdate;
    MulticastAction<> onFixedUpdate;
    MulticastAction<> onLateUpdate;

    bool UseDefaultStopBehaviour() const { return useDefaultStopBehaviour_; }
    void Begin() override;
    void Stop() override;
    void EvaluateDefaultStop();
    void EnsureInitializeSubState(MonoStateComponent* state);
    void OnTriggerDetectorEnter(engine::Collider* collider);
    void OnUniqueEnter(engine::SceneObject* sceneObject);
    void OnAppliedActorDestroyed(IActor* actor);

    float CurrentDistanceTraveled() const { return currentDistanceTraveled_; }
    float CurrentTimeTraveled() const { return currentTimeTraveled_; }
    int CurrentActorHitCount() const { return currentActorHitCount_; }
    int CurrentAnyHitCount() const { return currentAnyHitCount_; }
    // The owned set the detectors ignore (the launcher's while flying).
    const std::shared_ptr<IVariable<ColliderSet>>& OwnedColliders() const { return ownedColliders_; }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<SimpleProjectileActor>& t);

protected:
    void InitializeAction() override;

private:
    void ShareOwnedColliders();
    void ReleaseOwnedColliders();
    void BindOperator();
    void BindSpeedModifier();
    void ApplyLaunchVelocity();
    void ApplyEffects(IActor* hit);
    void SpawnPerHit();
    void ForgetAppliedActors();
    void Unsubscribe();
    void Step();
    void FixedStep();
    void LateStep();

    float currentDistanceTraveled_ = 0.0f;
    float currentTimeTraveled_ = 0.0f;
    int currentActorHitCount_ = 0;
    int currentAnyHitCount_ = 0;
    std::shared_ptr<IVariable<ActorValue>> launcherActor_;
    std::shared_ptr<IVariable<engine::InterfaceRef<IScriptableObjectPool>>> scriptableObjectPool_;
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> poolKeeper_;
    std::shared_ptr<IVariable<float>> speedModifier_;
    bool speedModifierExist_ = false;
    float defaultSpeedModifier_ = 1.0f;
    engine::OrderedSet<IActor*> alreadyAppliedActorSet_;
    std::vector<engine::Ref<MonoStateComponent>> monoStates_;
    engine::Vector3 previousPosition_;
    IVariableBlackboard* operatorBlackboard_ = nullptr;
    std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> operator_;
    std::shared_ptr<IVariable<ColliderSet>> ownedColliders_;
    std::vector<engine::Ref<engine::Collider>> originalColliderSet_;
    // What the detectors were told to ignore, kept so Begin does not build
    // a new set per flight.
    engine::OrderedSet<engine::Collider*> ignored_;
    // The parameters of one application, reused from hit to hit.
    std::vector<IActor*> actorParams_;
    bool subscribed_ = false;
};

} // namespace kestrun
