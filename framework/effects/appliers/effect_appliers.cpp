#include "framework/effects/appliers/effect_appliers.h"

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/actors/core/main_behaviour.h"

namespace kestrun {

namespace {

bool Alive(const IMainBehaviour* main) { return main != nullptr && !main->IsBeingDestroyed(); }

bool Enabled(const engine::Collider* collider) { return collider != nullptr && collider->enabled(); }

engine::Vector3 PositionOf(const engine::Component* component) {
    return component == nullptr ? engine::Vector3{} : component->transform()->position();
}

// The source of the collision and trigger appliers: the relation's owner
// when a relation is set, else the state's main.
IMainBehaviour* SourceFor(const RelationStackDefinition* relation, IMainBehaviour* fallback) {
    return relation == nullptr ? fallback : OwnerOfRelation(relation);
}

} // namespace

IMainBehaviour* OwnerOfRelation(const RelationStackDefinition* stack) {
    if (stack == nullptr) return nullptr;
    IRelationObject* relation = stack->GetRelation();
    return relation == nullptr ? nullptr : relation->OwnerMain();
}

// --- ApplyEffectStateOnPointHit

void ApplyEffectStateOnPointHit::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _pool.Get(VariableBlackboard());
    _ownerRelative = _selfOwnerRelation ? _selfOwnerRelation->GetRelation() : nullptr;
    Unsubscribe();
    if (!_state) return;
    subscribed_ = _state;
    subscribed_->SubscribeOnHit({this, &ApplyEffectStateOnPointHit::OnHit});
}

void ApplyEffectStateOnPointHit::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

void ApplyEffectStateOnPointHit::Unsubscribe() {
    if (subscribed_) subscribed_->UnsubscribeOnHit({this, &ApplyEffectStateOnPointHit::OnHit});
    subscribed_ = nullptr;
}

void ApplyEffectStateOnPointHit::OnHit(DetectionEventArg arg) {
    if (_template) {
        ISceneObjectPoolKeeper* pool = _pool.Value().get();
        engine::SceneObject* marker = pool == nullptr ? nullptr : pool->Retrieve(_template.get());
        if (marker != nullptr) marker->transform()->SetPosition(arg.HitFrameInfo.HitPoint);
    }
    if (!_sourceStack) {
        engine::Debug::LogError("ApplyEffectStateOnPointHit: no source stack; the hit applies nothing", this);
        return;
    }
    IMainBehaviour* source = OwnerOfRelation(_sourceStack.get());
    // Copies: an effect may change the list while it runs.
    const std::vector<engine::Ref<EffectState>> effects = _instantEffects;
    for (const engine::Ref<EffectState>& ref : effects) {
        EffectState* effect = ref.get();
        if (effect == nullptr) continue;
        effect->SetSource(source);
        effect->SetTarget(arg.ColliderOwner);
        if (auto* positional = dynamic_cast<PositionalEffectState*>(effect)) {
            positional->SetOtherCollider(arg.Collider);
            positional->SetPoint(arg.HitFrameInfo.HitPoint);
            positional->SetEffectDirection(arg.HitFrameInfo.FrameDirection);
        }
        effect->CheckoutEnter(Actor());
        effect->CheckoutExit();
    }
}

void ApplyEffectStateOnPointHit::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ApplyEffectStateOnPointHit::Describe(engine::TypeBuilder<ApplyEffectStateOnPointHit>& t) {
    using Self = ApplyEffectStateOnPointHit;
    t.Base<MonoStateComponent>()
        .Field<&Self::_state>("_state")
        .Field<&Self::_instantEffects>("_instantEffects")
        .Field<&Self::_lingeringEffects>("_lingeringEffects")
        .Field<&Self::_sourceStack>("_sourceStack")
        .Field<&Self::_pool>("_pool")
        .Field<&Self::_template>("_template")
        .Field<&Self::_hitRelative>("_hitRelative")
        .Field<&Self::_selfOwnerRelation>("_selfOwnerRelation");
}

// --- ApplyEffectsOnDetectorListHitState

void ApplyEffectsOnDetectorListHitState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    _effectApplyHandler.SetContext(this);
    Unsubscribe();
    _stateList.Get(VariableBlackboard());
    if (!_stateList.Variable || !_stateList.Variable->Value()) return;
    // A copy: a subscription may change the list.
    const std::vector<engine::Ref<HitDetectionState>> states = *_stateList.Variable->Value();
    for (const engine::Ref<HitDetectionState>& state : states) {
        if (!state) continue;
        state->SubscribeOnHit({this, &ApplyEffectsOnDetectorListHitState::OnHit});
        subscribed_.push_back(state);
    }
}

void ApplyEffectsOnDetectorListHitState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Unsubscribe();
}

void ApplyEffectsOnDetectorListHitState::Unsubscribe() {
    for (const engine::Ref<HitDetectionState>& state : subscribed_)
        if (state) state->UnsubscribeOnHit({this, &ApplyEffectsOnDetectorListHitState::OnHit});
    subscribed_.clear();
}

void ApplyEffectsOnDetectorListHitState::OnHit(DetectionEventArg arg) {
    IMainBehaviour* owner = arg.ColliderOwner;
    if (!Enabled(arg.Collider) || !Alive(owner) || !owner->IsInitialized()) return;
    EffectApplyArgs apply;
    apply.Source = _sourceStack ? OwnerOfRelation(_sourceStack.get()) : Main();
    apply.Target = owner;
    apply.Applier = Main();
    apply.PositionalData.SourcePoint = arg.HitFrameInfo.HitFrameCenter;
    apply.PositionalData.SourceCollider = nullptr;
    apply.PositionalData.OtherCollider = arg.Collider;
    apply.PositionalData.Point = arg.HitFrameInfo.HitPoint;
    apply.PositionalData.EffectDirection = arg.HitFrameInfo.FrameDirection;
    _effectApplyHandler.Apply(apply);
}

void ApplyEffectsOnDetectorListHitState::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ApplyEffectsOnDetectorListHitState::Describe(engine::TypeBuilder<ApplyEffectsOnDetectorListHitState>& t) {
    using Self = ApplyEffectsOnDetectorListHitState;
    t.Base<MonoStateComponent>()
        .Field<&Self::_stateList>("_stateList", engine::FieldAccess::Private)
        .Field<&Self::_effectApplyHandler>("_effectApplyHandler", engine::FieldAccess::Private)
        .Field<&Self::_sourceStack>("_sourceStack");
}

// --- the collision appliers

void MainCollisionApplierBase::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    Unsubscribe();
    if (!_mainCollisionState) return;
    subscribed_ = _mainCollisionState;
    subscribed_->SubscribeOnUniqueEnter({this, &MainCollisionApplierBase::OnUniqueEnter});
}

void MainCollisionApplierBase::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    Unsubscribe();
}

void MainCollisionApplierBase::Unsubscribe() {
    if (subscribed_) subscribed_->UnsubscribeOnUniqueEnter({this, &MainCollisionApplierBase::OnUniqueEnter});
    subscribed_ = nullptr;
}

void MainCollisionApplierBase::OnUniqueEnter(CollisionEventArgs args) {
    const engine::Collision* collision = args.Collision;
    if (collision == nullptr || !Enabled(collision->collider.get()) || !Alive(args.CollidedMain)) return;
    PositionalEffectData data;
    engine::Collider* own = args.Detector == nullptr ? nullptr : args.Detector->Collider();
    data.SourcePoint = PositionOf(args.Detector);
    data.SourceCollider = own;
    data.OtherCollider = collision->collider.get();
    data.Point = collision->GetContact(0).point;
    data.EffectDirection = collision->relativeVelocity.Normalized();
    OnHit(args, SourceFor(_sourceRelation.get(), Main()), data);
}

void MainCollisionApplierBase::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void MainCollisionApplierBase::Describe(engine::TypeBuilder<MainCollisionApplierBase>& t) {
    using Self = MainCollisionApplierBase;
    t.Base<MonoStateComponent>()
        .Field<&Self::_mainCollisionState>("_mainCollisionState")
        .Field<&Self::_instantEffects>("_instantEffects")
        .Field<&Self::_lingeringEffects>("_lingeringEffects")
        .Field<&Self::_sourceRelation>("_sourceRelation");
}

void ApplyEffectsOnMainCollisionDetectorHitState::OnAnyEnter() {
    MainCollisionApplierBase::OnAnyEnter();
    _effectStack.Get(VariableBlackboard());
}

void ApplyEffectsOnMainCollisionDetectorHitState::OnHit(const CollisionEventArgs& args, IMainBehaviour* source,
                                                        const PositionalEffectData& data) {
    const EffectLoopFilters filters{true, nullptr, this};
    IMainBehaviour* target = args.CollidedMain;
    EffectLoops::ApplyInstantEffects(Main(), source, target, _instantEffects, &data, filters);
    EffectLoops::ApplyLingeringEffects(Main(), source, target, _lingeringEffects, &data, filters);
    const EffectStack* stack = _effectStack.Variable ? _effectStack.Variable->Value().get() : nullptr;
    if (stack == nullptr) return;
    const std::vector<EffectStateField> instant = stack->InstantEffects;
    const std::vector<LingeringEffectSetup> lingering = stack->LingeringEffectSetups;
    EffectLoops::ApplyInstantEffects(Main(), source, target, instant, &data, filters);
    EffectLoops::ApplyLingeringEffects(Main(), source, target, lingering, &data, filters);
}

void ApplyEffectsOnMainCollisionDetectorHitState::Describe(
    engine::TypeBuilder<ApplyEffectsOnMainCollisionDetectorHitState>& t) {
    t.Base<MainCollisionApplierBase>().Field<&ApplyEffectsOnMainCollisionDetectorHitState::_effectStack>(
        "_effectStack", engine::FieldAccess::Private);
}

void ApplySelfEffectsOnTriggerEnterState::OnHit(const CollisionEventArgs& args, IMainBehaviour* source,
                                                const PositionalEffectData& data) {
    const EffectLoopFilters filters{false, nullptr, this};
    EffectLoops::ApplyInstantEffects(Actor(), source, args.CollidedMain, _instantEffects, &data, filters);
    EffectLoops::ApplyLingeringEffects(Actor(), source, args.CollidedMain, _lingeringEffects, &data, filters);
}

// --- OnTriggerDetectorEnterApplyEffect

void OnTriggerDetectorEnterApplyEffect::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    Unsubscribe();
    if (!_triggerDetector) return;
    subscribed_ = _triggerDetector;
    subscribed_->SubscribeOnArgTriggerEnter({this, &OnTriggerDetectorEnterApplyEffect::OnUniqueEnter});
    subscribed_->SubscribeOnArgTriggerExit({this, &OnTriggerDetectorEnterApplyEffect::OnUniqueExit});
}

void OnTriggerDetectorEnterApplyEffect::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    Unsubscribe();
    // A main that leaves while the state is exited is never seen leaving:
    // kept, its first collider of the next entry would count as a second.
    _enteredSet.Clear();
}

void OnTriggerDetectorEnterApplyEffect::Unsubscribe() {
    if (subscribed_) {
        subscribed_->UnsubscribeOnArgTriggerEnter({this, &OnTriggerDetectorEnterApplyEffect::OnUniqueEnter});
        subscribed_->UnsubscribeOnArgTriggerExit({this, &OnTriggerDetectorEnterApplyEffect::OnUniqueExit});
    }
    subscribed_ = nullptr;
}

void OnTriggerDetectorEnterApplyEffect::OnUniqueEnter(TriggerEventArgs args) {
    IMainBehaviour* main = args.CollidedMain;
    if (!args.HasCollidedMain || main == nullptr) return;
    if (std::vector<engine::Collider*>* colliders = _enteredSet.Find(main)) {
        colliders->push_back(args.OtherCollider);
        return;
    }
    _enteredSet.Insert(main, {args.OtherCollider});
    OnHit(args);
}

void OnTriggerDetectorEnterApplyEffect::OnUniqueExit(TriggerEventArgs args) {
    IMainBehaviour* main = args.CollidedMain;
    if (!args.HasCollidedMain || main == nullptr) return;
    std::vector<engine::Collider*>* colliders = _enteredSet.Find(main);
    if (colliders == nullptr) return;
    for (auto it = colliders->begin(); it != colliders->end(); ++it)
        if (*it == args.OtherCollider) {
            colliders->erase(it);
            break;
        }
    if (colliders->empty()) _enteredSet.Erase(main);
}

void OnTriggerDetectorEnterApplyEffect::OnHit(const TriggerEventArgs& args) {
    if (!Enabled(args.OtherCollider) || !Alive(args.CollidedMain)) return;
    IMainBehaviour* target = args.CollidedMain;
    if (_targetedRelation) {
        auto* relation = dynamic_cast<IRelationObject*>(target);
        IRelationObject* related = relation == nullptr ? nullptr : relation->GetRelation(_targetedRelation.get());
        if (related == nullptr) {
            engine::Debug::LogError("OnTriggerDetectorEnterApplyEffect: the entered main has no relation \"" +
                                        _targetedRelation->name() + "\"; nothing is applied",
                                    this);
            return;
        }
        target = related->OwnerMain();
    }
    PositionalEffectData data;
    data.SourcePoint = PositionOf(subscribed_.get());
    data.SourceCollider = subscribed_ ? subscribed_->Collider() : nullptr;
    data.OtherCollider = args.OtherCollider;
    const engine::Vector3 other = PositionOf(args.OtherCollider);
    data.Point = (other + data.SourcePoint) * 0.5f;
    data.EffectDirection = (other - data.SourcePoint).Normalized();
    const EffectLoopFilters filters{false, nullptr, this};
    IMainBehaviour* source = SourceFor(_sourceRelation.get(), Main());
    EffectLoops::ApplyInstantEffects(Main(), source, target, _instantEffects, &data, filters);
    EffectLoops::ApplyLingeringEffects(Main(), source, target, _lingeringEffects, &data, filters);
}

void OnTriggerDetectorEnterApplyEffect::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void OnTriggerDetectorEnterApplyEffect::Describe(engine::TypeBuilder<OnTriggerDetectorEnterApplyEffect>& t) {
    using Self = OnTriggerDetectorEnterApplyEffect;
    t.Base<MonoStateComponent>()
        .Field<&Self::_triggerDetector>("_triggerDetector")
        .Field<&Self::_instantEffects>("_instantEffects")
        .Field<&Self::_lingeringEffects>("_lingeringEffects")
        .Field<&Self::_sourceRelation>("_sourceRelation")
        .Field<&Self::_targetedRelation>("_targetedRelation");
}

void ApplyEffectsOnEffectEventState::Describe(engine::TypeBuilder<ApplyEffectsOnEffectEventState>& t) {
    t.Base<MonoStateComponent>()
        .Field<&ApplyEffectsOnEffectEventState::_registerableInstantEffects>("_registerableInstantEffects")
        .Field<&ApplyEffectsOnEffectEventState::_instantEffects>("_instantEffects");
}

} // namespace kestrun
