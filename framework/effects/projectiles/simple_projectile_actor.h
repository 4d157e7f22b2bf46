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

#include "engine/core/object.h"
#include "engine/core/ordered_set.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/core/actor.h"
#include "framework/actors/core/actor_keys.h"
#include "framework/actors/core/actor_lookups.h"
#include "framework/actors/states/general_float_operation_effect.h"
#include "framework/blackboards/blackboard_key.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/fields/float_operator_keys.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/collection_key_classes.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

class MonoStateComponent;

class SimpleProjectileActor : public Actor {
public:
    SimpleProjectileActor();

    ListTagValidationMode _tagValidationMode = ListTagValidationMode::AnyContain;
    std::vector<std::string> _requiredTags;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<TriggerDetectorList> _triggerDetectorList;
    engine::Ref<TriggerDetector> _anyTriggerDetector;
    std::vector<engine::Ref<GeneralFloatOperationEffect>> _floatEffects;
    bool _useDefaultStopBehaviour = true;
    bool _useDefaultMovementBehaviour = true;
    bool _applyVelocityOnlyAtLaunch = false;
    float _maxDistanceTraveled = 0.0f;
    float _maxTimeTraveled = 0.0f;
    int _maxActorHitTraveled = 0;
    int _maxAnyHitTraveled = 0;
    float _baseMoveSpeed = 5.0f;
    engine::Ref<engine::SceneObject> _onStopTemplate;
    engine::Ref<engine::SceneObject> _perActorHitTemplate;
    engine::Ref<BlackboardKey> _operatorBlackboardKey;
    engine::Ref<FloatVariableOperatorComponentCVK> _floatOperatorCVK;
    engine::Ref<ActorCVK> _launcherActorCVK;
    engine::Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    engine::Ref<ISceneObjectPoolKeeperCVK> _poolKeeperCVK;
    engine::Ref<floatCVK> _speedModifierCVK;
    bool _resetModifierOnStop = false;
    engine::Ref<engine::Transform> _stateLocation;
    engine::Ref<HashSetColliderCVK> _ownedCollidersCVK;

    MulticastAction<> onUpdate;
    MulticastAction<> onFixedUpdate;
    MulticastAction<> onLateUpdate;

    bool UseDefaultStopBehaviour() const { return _useDefaultStopBehaviour; }
    void Begin() override;
    void Stop() override;
    void EvaluateDefaultStop();
    void EnsureInitializeSubState(MonoStateComponent* state);
    void OnTriggerDetectorEnter(engine::Collider* collider);
    void OnUniqueEnter(engine::SceneObject* sceneObject);
    void OnAppliedActorDestroyed(IActor* actor);

    float CurrentDistanceTraveled() const { return _currentDistanceTraveled; }
    float CurrentTimeTraveled() const { return _currentTimeTraveled; }
    int CurrentActorHitCount() const { return _currentActorHitCount; }
    int CurrentAnyHitCount() const { return _currentAnyHitCount; }
    // The owned set the detectors ignore (the launcher's while flying).
    const std::shared_ptr<IVariable<ColliderSet>>& OwnedColliders() const { return _ownedColliders; }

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

    float _currentDistanceTraveled = 0.0f;
    float _currentTimeTraveled = 0.0f;
    int _currentActorHitCount = 0;
    int _currentAnyHitCount = 0;
    std::shared_ptr<IVariable<ActorValue>> _launcherActor;
    std::shared_ptr<IVariable<engine::InterfaceRef<IScriptableObjectPool>>> _scriptableObjectPool;
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> _poolKeeper;
    std::shared_ptr<IVariable<float>> _speedModifier;
    bool _speedModifierExist = false;
    float _defaultSpeedModifier = 1.0f;
    engine::OrderedSet<IActor*> _alreadyAppliedActorSet;
    std::vector<engine::Ref<MonoStateComponent>> _monoStates;
    engine::Vector3 _previousPosition;
    IVariableBlackboard* _operatorBlackboard = nullptr;
    std::shared_ptr<IVariable<engine::Ref<FloatVariableOperatorComponent>>> _operator;
    std::shared_ptr<IVariable<ColliderSet>> _ownedColliders;
    std::vector<engine::Ref<engine::Collider>> _originalColliderSet;
    // What the detectors were told to ignore, kept so Begin does not build
    // a new set per flight.
    engine::OrderedSet<engine::Collider*> ignored_;
    // The parameters of one application, reused from hit to hit.
    std::vector<IActor*> actorParams_;
    bool subscribed_ = false;
};

} // namespace kestrun
