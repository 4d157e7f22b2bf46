/*
 * Runs a pooled projectile through repeated flights. Initialisation caches variables and remembers
 * the projectile's own colliders and default speed modifier; Begin resets the counters, joins the
 * launcher's collider set, wires up detectors and updaters and may set the velocity. In flight the
 * detector callbacks count hits and apply effects, while Step adds up time and distance and stops
 * the flight when a limit is reached. Stop undoes the sharing, spawns the end object and returns
 * the projectile to its pool. The set of actors already hit survives Stop and is cleared on the
 * next Begin or on destruction.
 */
#include "framework/effects/projectiles/simple_projectile_actor.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/k_pool_helpers.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

IActor* AsActor(const ActorValue& value) { return dynamic_cast<IActor*>(value.get()); }

// Compares sizes first, then membership one way; as both sides are sets, equal size and full
// containment mean equality. {A, B} against {A, C} passes the size test and fails at B. A missing
// set counts as empty.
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

// Room for the four parameters ApplyEffects assigns, so that a hit does not have to grow the
// vector.
SimpleProjectileActor::SimpleProjectileActor() { actorParams_.reserve(4); }

void SimpleProjectileActor::InitializeAction() {
    Actor::InitializeAction();
    IVariableBlackboard* own = VariableBlackboard();
    scriptableObjectPool_ = scriptableObjectPoolCVK_ ? scriptableObjectPoolCVK_->Get(own) : nullptr;
    poolKeeper_ = poolKeeperCVK_ ? poolKeeperCVK_->Get(own) : nullptr;
    ownedColliders_ = ownedCollidersCVK_ ? ownedCollidersCVK_->Get(own) : nullptr;
    if (engine::Transform* location = stateLocation_.get()) {
        monoStates_.clear();
        for (MonoStateComponent* state : location->sceneObject()->GetComponents<MonoStateComponent>()) {
            monoStates_.emplace_back(state);
            EnsureInitializeSubState(state);
        }
    }
    // Copied before a launch points ownedColliders_ at the launcher's set. ShareOwnedColliders
    // adds these and ReleaseOwnedColliders removes these, so the launcher's own entries are left
    // alone.
    originalColliderSet_.clear();
    if (ownedColliders_ && ownedColliders_->Value())
        for (const engine::Ref<engine::Collider>& collider : *ownedColliders_->Value())
            originalColliderSet_.push_back(collider);
    speedModifier_ = nullptr;
    speedModifierExist_ = speedModifierCVK_ && speedModifierCVK_->TryGet(own, speedModifier_) && speedModifier_;
    // Taken once here, so the reset in Stop goes back to the initial value and not to one set for
    // a single flight.
    if (speedModifierExist_) defaultSpeedModifier_ = speedModifier_->Value();
}

void SimpleProjectileActor::EnsureInitializeSubState(MonoStateComponent* state) {
    auto* sub = dynamic_cast<IInitializedSubState*>(state);
    if (sub == nullptr || sub->IsInitialized()) return;
    sub->Initialize(scriptableObjectPool_ ? scriptableObjectPool_->Value().get() : nullptr);
}

void SimpleProjectileActor::BindOperator() {
    // Cleared first, so a failed lookup leaves no operator from an earlier flight. Hits then still
    // count and spawn their object; ApplyEffects just returns.
    operatorBlackboard_ = nullptr;
    operator_ = nullptr;
    const BlackboardKey* key = operatorBlackboardKey_.get();
    if (key == nullptr || !GlobalBlackboardKeeper::Contains(key)) {
        // The key is what the content must mend: name it.
        const std::string missing = key == nullptr ? "_operatorBlackboardKey is not set"
                                                   : "no global blackboard is registered under " + key->ToString() +
                                                         " (_operatorBlackboardKey)";
        engine::Debug::LogError("SimpleProjectileActor " + name() + ": " + missing + "; hits apply no float effects",
                                this);
        return;
    }
    operatorBlackboard_ = GlobalBlackboardKeeper::Get(key);
    if (floatOperatorCVK_) operator_ = floatOperatorCVK_->Get(operatorBlackboard_);
}

void SimpleProjectileActor::BindSpeedModifier() {
    if (!speedModifierCVK_) return;
    // Looked up again on each launch, so a variable exchanged on the blackboard since the last
    // flight is picked up. The default value is not taken again.
    speedModifier_ = nullptr;
    speedModifierExist_ = speedModifierCVK_->TryGet(VariableBlackboard(), speedModifier_) && speedModifier_;
}

// Puts the projectile's colliders into the launcher's set and then uses that set as its own. With
// launcher {A, B} and projectile {P}, both see {A, B, P}, so a later projectile of the same
// launcher ignores P as well while P is in flight.
void SimpleProjectileActor::ShareOwnedColliders() {
    IActor* launcher = launcherActor_ ? AsActor(launcherActor_->Value()) : nullptr;
    if (launcher == nullptr) {
        engine::Debug::LogError("SimpleProjectileActor " + name() + ": no launcher actor; its colliders are not shared",
                                this);
        return;
    }
    if (!ownedCollidersCVK_) return;
    std::shared_ptr<IVariable<ColliderSet>> shared;
    if (!ownedCollidersCVK_->TryGet(launcher->VariableBlackboard(), shared) || !shared) return;
    // A launcher whose variable holds no set gets an empty one, since the inserts below need an
    // object to write to.
    if (!shared->Value()) shared->SetValue(std::make_shared<engine::OrderedSet<engine::Ref<engine::Collider>>>());
    for (const engine::Ref<engine::Collider>& collider : originalColliderSet_) shared->Value()->Insert(collider);
    // The projectile's blackboard is given the launcher's variable itself, not a copy of the set.
    // A relaunch by the same launcher finds it already in place and skips this.
    if (IVariableBlackboard* own = VariableBlackboard(); own != nullptr && shared != ownedColliders_)
        own->ReplaceOrCreateAdd(*ownedCollidersCVK_, shared);
    ownedColliders_ = shared;
}

void SimpleProjectileActor::ReleaseOwnedColliders() {
    if (!ownedColliders_ || !ownedColliders_->Value()) return;
    // Takes out what this projectile added: {A, B, P} goes back to {A, B}.
    for (const engine::Ref<engine::Collider>& collider : originalColliderSet_)
        ownedColliders_->Value()->Erase(collider);
}

void SimpleProjectileActor::ApplyLaunchVelocity() {
    engine::Rigidbody* body = rigidbody_.get();
    engine::Transform* moved = MovementTransform();
    if (body == nullptr || moved == nullptr) return;
    const float modifier = speedModifierExist_ ? speedModifier_->Value() : 1.0f;
    body->SetVelocity(moved->forward() * (baseMoveSpeed_ * modifier));
    body->SetAngularVelocity(engine::Vector3::Zero());
}

void SimpleProjectileActor::Begin() {
    // A second Begin in mid-flight would reset the counters and subscribe the callbacks again.
    if (IsRunning()) return;
    Actor::Begin();
    BindOperator();
    launcherActor_ = launcherActorCVK_ ? launcherActorCVK_->Get(VariableBlackboard()) : nullptr;
    currentDistanceTraveled_ = 0.0f;
    currentActorHitCount_ = 0;
    currentTimeTraveled_ = 0.0f;
    currentAnyHitCount_ = 0;
    // Without this the first Step would count the jump from the end of the last flight to the new
    // launch point as distance travelled.
    if (engine::Transform* moved = MovementTransform()) previousPosition_ = moved->position();
    // Comes before the ignore set is built, so that the launcher's colliders are in it.
    ShareOwnedColliders();
    BindSpeedModifier();
    for (const engine::Ref<MonoStateComponent>& state : monoStates_)
        if (MonoStateComponent* sub = state.get()) sub->CheckoutEnter(this);
    // Only a changed set is rebuilt and copied into the detectors: a steady
    // firing pattern builds nothing.
    if (!IgnoresExactly(ownedColliders_, ignored_)) {
        ignored_.Clear();
        if (ownedColliders_ && ownedColliders_->Value())
            for (const engine::Ref<engine::Collider>& collider : *ownedColliders_->Value())
                ignored_.Insert(collider.get());
    }
    BaseTriggerDetector* listDetector = triggerDetectorList_ ? triggerDetectorList_->TriggerDetector() : nullptr;
    for (BaseTriggerDetector* detector : {static_cast<BaseTriggerDetector*>(anyTriggerDetector_.get()), listDetector})
        if (detector != nullptr && !(detector->IgnoredColliders() == ignored_)) detector->SetIgnoredColliders(ignored_);
    if (anyTriggerDetector_)
        anyTriggerDetector_->SubscribeOnTriggerEnter({this, &SimpleProjectileActor::OnTriggerDetectorEnter});
    // Lets an actor hit on the previous flight be hit again.
    ForgetAppliedActors();
    if (TriggerDetectorList* list = triggerDetectorList_.get()) {
        // Subscribed before the list begins, so an entry reported while it starts reaches
        // OnUniqueEnter.
        list->onUniqueEnter.Subscribe({this, &SimpleProjectileActor::OnUniqueEnter});
        list->InitializeIfNot();
        list->BeginIfNot(nullptr);
    }
    StaticUpdater::SubscribeUpdate({this, &SimpleProjectileActor::Step});
    StaticUpdater::SubscribeFixedUpdate({this, &SimpleProjectileActor::FixedStep});
    StaticUpdater::SubscribeLateUpdate({this, &SimpleProjectileActor::LateStep});
    subscribed_ = true;
    if (useDefaultMovementBehaviour_) ApplyLaunchVelocity();
    CheckoutBegin();
}

void SimpleProjectileActor::Step() {
    // Listeners run first and may stop the projectile; the IsRunning test in EvaluateDefaultStop
    // covers that case.
    onUpdate.Invoke();
    engine::Transform* moved = MovementTransform();
    const engine::Vector3 current = moved == nullptr ? previousPosition_ : moved->position();
    currentTimeTraveled_ += engine::Time::deltaTime();
    // Adds up path length, not distance from the launch point: 3 units out and 3 back count as 6.
    currentDistanceTraveled_ += engine::Vector3::Distance(previousPosition_, current);
    EvaluateDefaultStop();
    previousPosition_ = current;
}

void SimpleProjectileActor::EvaluateDefaultStop() {
    if (!useDefaultStopBehaviour_ || !IsRunning()) return;
    // One limit is enough, and reaching it counts: with an actor limit of 1, the first hit raises
    // the count to 1 and the next Step stops the flight. A limit of 0 ends it on the first Step.
    if (currentTimeTraveled_ >= maxTimeTraveled_ || currentDistanceTraveled_ >= maxDistanceTraveled_ ||
        currentActorHitCount_ >= maxActorHitTraveled_ || currentAnyHitCount_ >= maxAnyHitTraveled_)
        Stop();
}

void SimpleProjectileActor::FixedStep() {
    onFixedUpdate.Invoke();
    // Repeated on fixed steps, the velocity follows a turning transform and a changed modifier;
    // with applyVelocityOnlyAtLaunch_ physics keeps control after the launch.
    if (useDefaultMovementBehaviour_ && !applyVelocityOnlyAtLaunch_) ApplyLaunchVelocity();
}

void SimpleProjectileActor::LateStep() { onLateUpdate.Invoke(); }

void SimpleProjectileActor::OnTriggerDetectorEnter(engine::Collider* collider) {
    // Tested against the live set, not the copy in ignored_, so colliders that joined after Begin
    // are not counted either.
    const bool owned = ownedColliders_ && ownedColliders_->Value() &&
                       ownedColliders_->Value()->Contains(engine::Ref<engine::Collider>(collider));
    if (!owned) ++currentAnyHitCount_;
}

void SimpleProjectileActor::OnUniqueEnter(engine::SceneObject* sceneObject) {
    IActor* hit = nullptr;
    if (!KActorExtension::GetActorIfValidDetectionObject(sceneObject, requiredTags_, hit, tagValidationMode_)) return;
    // Actors already hit in this flight are skipped, so one actor takes the effects once and uses
    // up one hit, even if it is reported again.
    if (hit == nullptr || KActorExtension::HasOwner(this, hit) || alreadyAppliedActorSet_.Contains(hit)) return;
    ApplyEffects(hit);
    // The applied set holds plain pointers, so the destroyed event has to take an actor out before
    // its pointer goes stale.
    hit->SubscribeOnActorDestroyed({this, &SimpleProjectileActor::OnAppliedActorDestroyed});
    ++currentActorHitCount_;
    SpawnPerHit();
    alreadyAppliedActorSet_.Insert(hit);
}

void SimpleProjectileActor::ApplyEffects(IActor* hit) {
    FloatVariableOperatorComponent* floatOperator = operator_ ? operator_->Value().get() : nullptr;
    if (floatOperator == nullptr) return;
    IActor* launcher = launcherActor_ ? AsActor(launcherActor_->Value()) : nullptr;
    auto* launcherComponent = dynamic_cast<engine::Component*>(launcher);
    engine::SceneObject* applier = launcherComponent == nullptr ? nullptr : launcherComponent->sceneObject();
    actorParams_.assign({this, this, hit, launcher});
    for (const engine::Ref<GeneralFloatOperationEffect>& effect : floatEffects_)
        if (GeneralFloatOperationEffect* e = effect.get())
            e->ApplyEffect(applier, floatOperator, nullptr, nullptr, actorParams_);
}

void SimpleProjectileActor::SpawnPerHit() {
    ISceneObjectPoolKeeper* keeper = poolKeeper_ ? poolKeeper_->Value().get() : nullptr;
    if (!perActorHitTemplate_ || keeper == nullptr) return;
    engine::Transform* at = MovementTransform();
    if (at == nullptr) return;
    engine::SceneObject* spawned = KPoolHelpers::CreateObject(keeper, perActorHitTemplate_.get(), nullptr);
    if (spawned == nullptr) return;
    engine::Transform* placed = spawned->transform();
    placed->SetPositionAndRotation(at->position(), at->rotation());
    // Moved back by one forward vector after the rotation is set, as forward depends on it: a hit
    // at (0, 0, 10) facing (0, 0, 1) places the object at (0, 0, 9).
    placed->SetPosition(placed->position() - placed->forward());
}

void SimpleProjectileActor::OnAppliedActorDestroyed(IActor* actor) {
    if (actor == nullptr) return;
    actor->UnsubscribeOnActorDestroyed({this, &SimpleProjectileActor::OnAppliedActorDestroyed});
    alreadyAppliedActorSet_.Erase(actor);
}

// Unsubscribes before clearing, because the set is the only record of which actors hold a callback
// into this projectile.
void SimpleProjectileActor::ForgetAppliedActors() {
    for (IActor* actor : alreadyAppliedActorSet_)
        actor->UnsubscribeOnActorDestroyed({this, &SimpleProjectileActor::OnAppliedActorDestroyed});
    alreadyAppliedActorSet_.Clear();
}

void SimpleProjectileActor::Unsubscribe() {
    // Makes the call repeatable: Stop and OnDestroy both come here, and the second finds the flag
    // down.
    if (!subscribed_) return;
    subscribed_ = false;
    if (anyTriggerDetector_)
        anyTriggerDetector_->UnsubscribeOnTriggerEnter({this, &SimpleProjectileActor::OnTriggerDetectorEnter});
    StaticUpdater::UnsubscribeUpdate({this, &SimpleProjectileActor::Step});
    StaticUpdater::UnsubscribeFixedUpdate({this, &SimpleProjectileActor::FixedStep});
    StaticUpdater::UnsubscribeLateUpdate({this, &SimpleProjectileActor::LateStep});
}

void SimpleProjectileActor::Stop() {
    // Once per flight: a second stop would spawn and return it again.
    if (!IsRunning()) return;
    Actor::Stop();
    if (speedModifierExist_ && resetModifierOnStop_) speedModifier_->SetValue(defaultSpeedModifier_);
    Unsubscribe();
    ReleaseOwnedColliders();
    for (const engine::Ref<MonoStateComponent>& state : monoStates_)
        if (MonoStateComponent* sub = state.get(); sub != nullptr && sub->IsRunning()) sub->CheckoutExit();
    if (TriggerDetectorList* list = triggerDetectorList_.get()) {
        list->onUniqueEnter.Unsubscribe({this, &SimpleProjectileActor::OnUniqueEnter});
        list->StopIfNot();
    }
    // A projectile being destroyed spawns nothing and does not go back to its pool.
    if (!IsBeingDestroyed()) {
        ISceneObjectPoolKeeper* keeper = poolKeeper_ ? poolKeeper_->Value().get() : nullptr;
        engine::Transform* at = MovementTransform();
        if (onStopTemplate_ && keeper != nullptr && at != nullptr)
            if (engine::SceneObject* spawned = keeper->Retrieve(onStopTemplate_.get()))
                spawned->transform()->SetPositionAndRotation(at->position(), at->rotation());
        if (GOPoolMember* member = PoolMember()) member->ReturnPool();
    }
    CheckoutStop();
}

void SimpleProjectileActor::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    // Stop keeps these subscriptions, so they have to go here, or an actor destroyed later would
    // call into a projectile that is gone.
    ForgetAppliedActors();
    if (TriggerDetectorList* list = triggerDetectorList_.get())
        list->onUniqueEnter.Unsubscribe({this, &SimpleProjectileActor::OnUniqueEnter});
    Actor::OnDestroy(applicationQuitting);
}

void SimpleProjectileActor::Describe(engine::TypeBuilder<SimpleProjectileActor>& t) {
    using S = SimpleProjectileActor;
    t.Base<Actor>()
        .Field<&S::tagValidationMode_>("_tagValidationMode")
        .Field<&S::requiredTags_>("_requiredTags")
        .Field<&S::rigidbody_>("_rigidbody")
        .Field<&S::triggerDetectorList_>("_triggerDetectorList")
        .Field<&S::anyTriggerDetector_>("_anyTriggerDetector")
        .Field<&S::floatEffects_>("_floatEffects")
        .Field<&S::useDefaultStopBehaviour_>("_useDefaultStopBehaviour")
        .Field<&S::useDefaultMovementBehaviour_>("_useDefaultMovementBehaviour")
        .Field<&S::applyVelocityOnlyAtLaunch_>("_applyVelocityOnlyAtLaunch")
        .Field<&S::maxDistanceTraveled_>("_maxDistanceTraveled")
        .Field<&S::maxTimeTraveled_>("_maxTimeTraveled")
        .Field<&S::maxActorHitTraveled_>("_maxActorHitTraveled")
        .Field<&S::maxAnyHitTraveled_>("_maxAnyHitTraveled")
        .Field<&S::baseMoveSpeed_>("_baseMoveSpeed")
        .Field<&S::onStopTemplate_>("_onStopTemplate")
        .Field<&S::perActorHitTemplate_>("_perActorHitTemplate")
        .Field<&S::operatorBlackboardKey_>("_operatorBlackboardKey")
        .Field<&S::floatOperatorCVK_>("_floatOperatorCVK")
        .Field<&S::launcherActorCVK_>("_launcherActorCVK")
        .Field<&S::scriptableObjectPoolCVK_>("_scriptableObjectPoolCVK")
        .Field<&S::poolKeeperCVK_>("_poolKeeperCVK")
        .Field<&S::speedModifierCVK_>("_speedModifierCVK")
        .Field<&S::resetModifierOnStop_>("_resetModifierOnStop")
        .Field<&S::stateLocation_>("_stateLocation")
        .Field<&S::ownedCollidersCVK_>("_ownedCollidersCVK");
}

} // namespace kestrun
