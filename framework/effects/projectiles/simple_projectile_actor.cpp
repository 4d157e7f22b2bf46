#include "framework/effects/projectiles/simple_projectile_actor.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/blackboards/global_blackboard_keeper.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/k_pool_helpers.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

IActor* AsActor(const ActorValue& value) { return dynamic_cast<IActor*>(value.get()); }

bool IgnoresExactly(const std::shared_ptr<IVariable<ColliderSet>>& owned,
                    const engine::OrderedSet<engine::Collider*>& ignored) {
    const ColliderSet set = owned ? owned->Value() : nullptr;
    const size_t count = set ? set->size() : 0;
    if (count != ignored.size()) return false;
    if (set)
        for (const engine::Ref<engine::Collider>& collider : *set)
            if (!ignored.Contains(collider.get())) return false;
    return true;
}

} // namespace

SimpleProjectileActor::SimpleProjectileActor() { actorParams_.reserve(4); }

void SimpleProjectileActor::InitializeAction() {
    Actor::InitializeAction();
    IVariableBlackboard* own = VariableBlackboard();
    _scriptableObjectPool = _scriptableObjectPoolCVK ? _scriptableObjectPoolCVK->Get(own) : nullptr;
    _poolKeeper = _poolKeeperCVK ? _poolKeeperCVK->Get(own) : nullptr;
    _ownedColliders = _ownedCollidersCVK ? _ownedCollidersCVK->Get(own) : nullptr;
    if (engine::Transform* location = _stateLocation.get()) {
        _monoStates.clear();
        for (MonoStateComponent* state : location->sceneObject()->GetComponents<MonoStateComponent>()) {
            _monoStates.emplace_back(state);
            EnsureInitializeSubState(state);
        }
    }
    _originalColliderSet.clear();
    if (_ownedColliders && _ownedColliders->Value())
        for (const engine::Ref<engine::Collider>& collider : *_ownedColliders->Value())
            _originalColliderSet.push_back(collider);
    _speedModifier = nullptr;
    _speedModifierExist = _speedModifierCVK && _speedModifierCVK->TryGet(own, _speedModifier) && _speedModifier;
    if (_speedModifierExist) _defaultSpeedModifier = _speedModifier->Value();
}

void SimpleProjectileActor::EnsureInitializeSubState(MonoStateComponent* state) {
    auto* sub = dynamic_cast<IInitializedSubState*>(state);
    if (sub == nullptr || sub->IsInitialized()) return;
    sub->Initialize(_scriptableObjectPool ? _scriptableObjectPool->Value().get() : nullptr);
}

void SimpleProjectileActor::BindOperator() {
    _operatorBlackboard = nullptr;
    _operator = nullptr;
    const BlackboardKey* key = _operatorBlackboardKey.get();
    if (key == nullptr || !GlobalBlackboardKeeper::Contains(key)) {
        engine::Debug::LogError("SimpleProjectileActor " + name() +
                                    ": the operator blackboard is not registered; hits apply no float effects",
                                this);
        return;
    }
    _operatorBlackboard = GlobalBlackboardKeeper::Get(key);
    if (_floatOperatorCVK) _operator = _floatOperatorCVK->Get(_operatorBlackboard);
}

void SimpleProjectileActor::BindSpeedModifier() {
    if (!_speedModifierCVK) return;
    _speedModifier = nullptr;
    _speedModifierExist = _speedModifierCVK->TryGet(VariableBlackboard(), _speedModifier) && _speedModifier;
}

void SimpleProjectileActor::ShareOwnedColliders() {
    IActor* launcher = _launcherActor ? AsActor(_launcherActor->Value()) : nullptr;
    if (launcher == nullptr) {
        engine::Debug::LogError("SimpleProjectileActor " + name() + ": no launcher actor; its colliders are not shared",
                                this);
        return;
    }
    if (!_ownedCollidersCVK) return;
    std::shared_ptr<IVariable<ColliderSet>> shared;
    if (!_ownedCollidersCVK->TryGet(launcher->VariableBlackboard(), shared) || !shared) return;
    if (!shared->Value()) shared->SetValue(std::make_shared<engine::OrderedSet<engine::Ref<engine::Collider>>>());
    for (const engine::Ref<engine::Collider>& collider : _originalColliderSet) shared->Value()->Insert(collider);
    if (IVariableBlackboard* own = VariableBlackboard(); own != nullptr && shared != _ownedColliders)
        own->ReplaceOrCreateAdd(*_ownedCollidersCVK, shared);
    _ownedColliders = shared;
}

void SimpleProjectileActor::ReleaseOwnedColliders() {
    if (!_ownedColliders || !_ownedColliders->Value()) return;
    for (const engine::Ref<engine::Collider>& collider : _originalColliderSet)
        _ownedColliders->Value()->Erase(collider);
}

void SimpleProjectileActor::ApplyLaunchVelocity() {
    engine::Rigidbody* body = _rigidbody.get();
    engine::Transform* moved = MovementTransform();
    if (body == nullptr || moved == nullptr) return;
    const float modifier = _speedModifierExist ? _speedModifier->Value() : 1.0f;
    body->SetVelocity(moved->forward() * (_baseMoveSpeed * modifier));
    body->SetAngularVelocity(engine::Vector3::Zero());
}

void SimpleProjectileActor::Begin() {
    if (IsRunning()) return;
    Actor::Begin();
    BindOperator();
    _launcherActor = _launcherActorCVK ? _launcherActorCVK->Get(VariableBlackboard()) : nullptr;
    _currentDistanceTraveled = 0.0f;
    _currentActorHitCount = 0;
    _currentTimeTraveled = 0.0f;
    _currentAnyHitCount = 0;
    if (engine::Transform* moved = MovementTransform()) _previousPosition = moved->position();
    ShareOwnedColliders();
    BindSpeedModifier();
    for (const engine::Ref<MonoStateComponent>& state : _monoStates)
        if (MonoStateComponent* sub = state.get()) sub->CheckoutEnter(this);
    // Only a changed set is rebuilt and copied into the detectors: a steady
    // firing pattern builds nothing.
    if (!IgnoresExactly(_ownedColliders, ignored_)) {
        ignored_.Clear();
        if (_ownedColliders && _ownedColliders->Value())
            for (const engine::Ref<engine::Collider>& collider : *_ownedColliders->Value())
                ignored_.Insert(collider.get());
    }
    BaseTriggerDetector* listDetector = _triggerDetectorList ? _triggerDetectorList->TriggerDetector() : nullptr;
    for (BaseTriggerDetector* detector : {static_cast<BaseTriggerDetector*>(_anyTriggerDetector.get()), listDetector})
        if (detector != nullptr && !(detector->IgnoredColliders() == ignored_)) detector->SetIgnoredColliders(ignored_);
    if (_anyTriggerDetector)
        _anyTriggerDetector->SubscribeOnTriggerEnter({this, &SimpleProjectileActor::OnTriggerDetectorEnter});
    ForgetAppliedActors();
    if (TriggerDetectorList* list = _triggerDetectorList.get()) {
        list->onUniqueEnter.Subscribe({this, &SimpleProjectileActor::OnUniqueEnter});
        list->InitializeIfNot();
        list->BeginIfNot(nullptr);
    }
    StaticUpdater::SubscribeUpdate({this, &SimpleProjectileActor::Step});
    StaticUpdater::SubscribeFixedUpdate({this, &SimpleProjectileActor::FixedStep});
    StaticUpdater::SubscribeLateUpdate({this, &SimpleProjectileActor::LateStep});
    subscribed_ = true;
    if (_useDefaultMovementBehaviour) ApplyLaunchVelocity();
    CheckoutBegin();
}

void SimpleProjectileActor::Step() {
    onUpdate.Invoke();
    engine::Transform* moved = MovementTransform();
    const engine::Vector3 current = moved == nullptr ? _previousPosition : moved->position();
    _currentTimeTraveled += engine::Time::deltaTime();
    _currentDistanceTraveled += engine::Vector3::Distance(_previousPosition, current);
    EvaluateDefaultStop();
    _previousPosition = current;
}

void SimpleProjectileActor::EvaluateDefaultStop() {
    if (!_useDefaultStopBehaviour || !IsRunning()) return;
    if (_currentTimeTraveled >= _maxTimeTraveled || _currentDistanceTraveled >= _maxDistanceTraveled ||
        _currentActorHitCount >= _maxActorHitTraveled || _currentAnyHitCount >= _maxAnyHitTraveled)
        Stop();
}

void SimpleProjectileActor::FixedStep() {
    onFixedUpdate.Invoke();
    if (_useDefaultMovementBehaviour && !_applyVelocityOnlyAtLaunch) ApplyLaunchVelocity();
}

void SimpleProjectileActor::LateStep() { onLateUpdate.Invoke(); }

void SimpleProjectileActor::OnTriggerDetectorEnter(engine::Collider* collider) {
    const bool owned = _ownedColliders && _ownedColliders->Value() &&
                       _ownedColliders->Value()->Contains(engine::Ref<engine::Collider>(collider));
    if (!owned) ++_currentAnyHitCount;
}

void SimpleProjectileActor::OnUniqueEnter(engine::SceneObject* sceneObject) {
    IActor* hit = nullptr;
    if (!KActorExtension::GetActorIfValidDetectionObject(sceneObject, _requiredTags, hit, _tagValidationMode)) return;
    if (hit == nullptr || KActorExtension::HasOwner(this, hit) || _alreadyAppliedActorSet.Contains(hit)) return;
    ApplyEffects(hit);
    hit->SubscribeOnActorDestroyed({this, &SimpleProjectileActor::OnAppliedActorDestroyed});
    ++_currentActorHitCount;
    SpawnPerHit();
    _alreadyAppliedActorSet.Insert(hit);
}

void SimpleProjectileActor::ApplyEffects(IActor* hit) {
    FloatVariableOperatorComponent* floatOperator = _operator ? _operator->Value().get() : nullptr;
    if (floatOperator == nullptr) return;
    IActor* launcher = _launcherActor ? AsActor(_launcherActor->Value()) : nullptr;
    auto* launcherComponent = dynamic_cast<engine::Component*>(launcher);
    engine::SceneObject* applier = launcherComponent == nullptr ? nullptr : launcherComponent->sceneObject();
    actorParams_.assign({this, this, hit, launcher});
    for (const engine::Ref<GeneralFloatOperationEffect>& effect : _floatEffects)
        if (GeneralFloatOperationEffect* e = effect.get())
            e->ApplyEffect(applier, floatOperator, nullptr, nullptr, actorParams_);
}

void SimpleProjectileActor::SpawnPerHit() {
    ISceneObjectPoolKeeper* keeper = _poolKeeper ? _poolKeeper->Value().get() : nullptr;
    if (!_perActorHitTemplate || keeper == nullptr) return;
    engine::Transform* at = MovementTransform();
    if (at == nullptr) return;
    engine::SceneObject* spawned = KPoolHelpers::CreateObject(keeper, _perActorHitTemplate.get(), nullptr);
    if (spawned == nullptr) return;
    engine::Transform* placed = spawned->transform();
    placed->SetPositionAndRotation(at->position(), at->rotation());
    placed->SetPosition(placed->position() - placed->forward());
}

void SimpleProjectileActor::OnAppliedActorDestroyed(IActor* actor) {
    if (actor == nullptr) return;
    actor->UnsubscribeOnActorDestroyed({this, &SimpleProjectileActor::OnAppliedActorDestroyed});
    _alreadyAppliedActorSet.Erase(actor);
}

void SimpleProjectileActor::ForgetAppliedActors() {
    for (IActor* actor : _alreadyAppliedActorSet)
        actor->UnsubscribeOnActorDestroyed({this, &SimpleProjectileActor::OnAppliedActorDestroyed});
    _alreadyAppliedActorSet.Clear();
}

void SimpleProjectileActor::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (_anyTriggerDetector)
        _anyTriggerDetector->UnsubscribeOnTriggerEnter({this, &SimpleProjectileActor::OnTriggerDetectorEnter});
    StaticUpdater::UnsubscribeUpdate({this, &SimpleProjectileActor::Step});
    StaticUpdater::UnsubscribeFixedUpdate({this, &SimpleProjectileActor::FixedStep});
    StaticUpdater::UnsubscribeLateUpdate({this, &SimpleProjectileActor::LateStep});
}

void SimpleProjectileActor::Stop() {
    // Once per flight: a second stop would spawn and return it again.
    if (!IsRunning()) return;
    Actor::Stop();
    if (_speedModifierExist && _resetModifierOnStop) _speedModifier->SetValue(_defaultSpeedModifier);
    Unsubscribe();
    ReleaseOwnedColliders();
    for (const engine::Ref<MonoStateComponent>& state : _monoStates)
        if (MonoStateComponent* sub = state.get(); sub != nullptr && sub->IsRunning()) sub->CheckoutExit();
    if (TriggerDetectorList* list = _triggerDetectorList.get()) {
        list->onUniqueEnter.Unsubscribe({this, &SimpleProjectileActor::OnUniqueEnter});
        list->StopIfNot();
    }
    if (!IsBeingDestroyed()) {
        ISceneObjectPoolKeeper* keeper = _poolKeeper ? _poolKeeper->Value().get() : nullptr;
        engine::Transform* at = MovementTransform();
        if (_onStopTemplate && keeper != nullptr && at != nullptr)
            if (engine::SceneObject* spawned = keeper->Retrieve(_onStopTemplate.get()))
                spawned->transform()->SetPositionAndRotation(at->position(), at->rotation());
        if (GOPoolMember* member = PoolMember()) member->ReturnPool();
    }
    CheckoutStop();
}

void SimpleProjectileActor::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    ForgetAppliedActors();
    if (TriggerDetectorList* list = _triggerDetectorList.get())
        list->onUniqueEnter.Unsubscribe({this, &SimpleProjectileActor::OnUniqueEnter});
    Actor::OnDestroy(applicationQuitting);
}

void SimpleProjectileActor::Describe(engine::TypeBuilder<SimpleProjectileActor>& t) {
    using S = SimpleProjectileActor;
    t.Base<Actor>()
        .Field<&S::_tagValidationMode>("_tagValidationMode")
        .Field<&S::_requiredTags>("_requiredTags")
        .Field<&S::_rigidbody>("_rigidbody")
        .Field<&S::_triggerDetectorList>("_triggerDetectorList")
        .Field<&S::_anyTriggerDetector>("_anyTriggerDetector")
        .Field<&S::_floatEffects>("_floatEffects")
        .Field<&S::_useDefaultStopBehaviour>("_useDefaultStopBehaviour")
        .Field<&S::_useDefaultMovementBehaviour>("_useDefaultMovementBehaviour")
        .Field<&S::_applyVelocityOnlyAtLaunch>("_applyVelocityOnlyAtLaunch")
        .Field<&S::_maxDistanceTraveled>("_maxDistanceTraveled")
        .Field<&S::_maxTimeTraveled>("_maxTimeTraveled")
        .Field<&S::_maxActorHitTraveled>("_maxActorHitTraveled")
        .Field<&S::_maxAnyHitTraveled>("_maxAnyHitTraveled")
        .Field<&S::_baseMoveSpeed>("_baseMoveSpeed")
        .Field<&S::_onStopTemplate>("_onStopTemplate")
        .Field<&S::_perActorHitTemplate>("_perActorHitTemplate")
        .Field<&S::_operatorBlackboardKey>("_operatorBlackboardKey")
        .Field<&S::_floatOperatorCVK>("_floatOperatorCVK")
        .Field<&S::_launcherActorCVK>("_launcherActorCVK")
        .Field<&S::_scriptableObjectPoolCVK>("_scriptableObjectPoolCVK")
        .Field<&S::_poolKeeperCVK>("_poolKeeperCVK")
        .Field<&S::_speedModifierCVK>("_speedModifierCVK")
        .Field<&S::_resetModifierOnStop>("_resetModifierOnStop")
        .Field<&S::_stateLocation>("_stateLocation")
        .Field<&S::_ownedCollidersCVK>("_ownedCollidersCVK");
}

} // namespace kestrun
