/*
 * Turns contacts reported by detectors into effects on the main that was touched, or on one
 * related to it. Each working applier subscribes to its detector at enter, remembers that detector
 * in subscribed_, and leaves it again at exit or destroy. A contact is first checked, then given a
 * source, a target and positional data, and finally handed to the effects directly, to an
 * EffectApplyHandler or to the shared EffectLoops. The two collision appliers share checks and
 * data through MainCollisionApplierBase and differ in their OnHit; the trigger applier also tracks
 * which colliders of a main are inside, so a main counts once per visit.
 */
#include "framework/effects/appliers/effect_appliers.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "framework/detection/triggers/collision_detector.h"
#include "framework/actors/core/mains/main_behaviour.h"

namespace kestrun {

namespace {

// A main can still be reachable while its destruction is under way, so a null check alone is not
// enough before applying effects to it.
bool Alive(const IMainBehaviour* main) { return main != nullptr && !main->IsBeingDestroyed(); }

bool Enabled(const engine::Collider* collider) { return collider != nullptr && collider->enabled(); }

// A null component yields the default vector, so callers can fill positional data without a
// detector.
engine::Vector3 PositionOf(const engine::Component* component) {
    return component == nullptr ? engine::Vector3{} : component->transform()->position();
}

// The source of the collision and trigger appliers: the relation's owner
// when a relation is set, else the state's main.
IMainBehaviour* SourceFor(const RelationStackDefinition* relation, IMainBehaviour* fallback) {
    // The fallback covers only an unset relation. A relation that is set but leads nowhere gives a
    // null source, not the state's main.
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
    pool_.Get(VariableBlackboard());
    ownerRelative_ = selfOwnerRelation_ ? selfOwnerRelation_->GetRelation() : nullptr;
    // Runs before the state_ check, so entering again after state_ was emptied still leaves the
    // earlier detector.
    Unsubscribe();
    if (!state_) return;
    // state_ is public and may be reassigned while entered; this copy is what Unsubscribe uses, so
    // the handler is removed from the detector that holds it.
    subscribed_ = state_;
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
    // The marker comes before the source check, so a hit without a source stack still shows its
    // marker although it applies nothing. Only the position is set; rotation and scale stay as the
    // pool delivered them.
    if (template_) {
        ISceneObjectPoolKeeper* pool = pool_.Value().get();
        engine::SceneObject* marker = pool == nullptr ? nullptr : pool->Retrieve(template_.get());
        if (marker != nullptr) marker->transform()->SetPosition(arg.HitFrameInfo.HitPoint);
    }
    if (!sourceStack_) {
        engine::Debug::LogError("ApplyEffectStateOnPointHit: no source stack; the hit applies nothing", this);
        return;
    }
    // The stack exists here but may lead to no main; the effects then run with a null source.
    IMainBehaviour* source = OwnerOfRelation(sourceStack_.get());
    // Copies: an effect may change the list while it runs.
    const std::vector<engine::Ref<EffectState>> effects = instantEffects_;
    for (const engine::Ref<EffectState>& ref : effects) {
        EffectState* effect = ref.get();
        if (effect == nullptr) continue;
        // The same effect objects serve every hit, so source, target and positional data are
        // overwritten each time, and before CheckoutEnter, so the effect never starts with the
        // previous hit's values.
        effect->SetSource(source);
        effect->SetTarget(arg.ColliderOwner);
        // Only positional effects take the collider, point and direction; the others run with
        // source and target alone.
        if (auto* positional = dynamic_cast<PositionalEffectState*>(effect)) {
            positional->SetOtherCollider(arg.Collider);
            positional->SetPoint(arg.HitFrameInfo.HitPoint);
            positional->SetEffectDirection(arg.HitFrameInfo.FrameDirection);
        }
        // Entering and exiting within one call makes the effect instant: it is not left entered
        // after the hit.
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
        .Field<&Self::state_>("_state")
        .Field<&Self::instantEffects_>("_instantEffects")
        .Field<&Self::lingeringEffects_>("_lingeringEffects")
        .Field<&Self::sourceStack_>("_sourceStack")
        .Field<&Self::pool_>("_pool")
        .Field<&Self::template_>("_template")
        .Field<&Self::hitRelative_>("_hitRelative")
        .Field<&Self::selfOwnerRelation_>("_selfOwnerRelation");
}

// --- ApplyEffectsOnDetectorListHitState

void ApplyEffectsOnDetectorListHitState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // The handler gets its context before any subscription exists, so a hit cannot reach Apply
    // without it.
    effectApplyHandler_.SetContext(this);
    Unsubscribe();
    stateList_.Get(VariableBlackboard());
    // Without a variable or a list the state stays entered but deaf, and exit finds subscribed_
    // empty.
    if (!stateList_.Variable || !stateList_.Variable->Value()) return;
    // A copy: a subscription may change the list.
    const std::vector<engine::Ref<HitDetectionState>> states = *stateList_.Variable->Value();
    for (const engine::Ref<HitDetectionState>& state : states) {
        if (!state) continue;
        state->SubscribeOnHit({this, &ApplyEffectsOnDetectorListHitState::OnHit});
        // Records exactly what was joined. The list variable may hold other states by the time of
        // exit, and reading it again would miss the ones dropped since.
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
    // Emptying the record makes a repeated call harmless, as when destroy follows exit.
    subscribed_.clear();
}

void ApplyEffectsOnDetectorListHitState::OnHit(DetectionEventArg arg) {
    IMainBehaviour* owner = arg.ColliderOwner;
    // Alive also rules out null, so it must come before IsInitialized. Rejected hits are dropped
    // without a log.
    if (!Enabled(arg.Collider) || !Alive(owner) || !owner->IsInitialized()) return;
    EffectApplyArgs apply;
    // Same rule as SourceFor: a set stack decides even when it leads to null. The applier stays
    // this state's main in either case.
    apply.Source = sourceStack_ ? OwnerOfRelation(sourceStack_.get()) : Main();
    apply.Target = owner;
    apply.Applier = Main();
    apply.PositionalData.SourcePoint = arg.HitFrameInfo.HitFrameCenter;
    // The sweep appliers name no collider of their own here; the frame centre above serves as the
    // source point. The collision and trigger appliers fill this from their detector.
    apply.PositionalData.SourceCollider = nullptr;
    apply.PositionalData.OtherCollider = arg.Collider;
    apply.PositionalData.Point = arg.HitFrameInfo.HitPoint;
    apply.PositionalData.EffectDirection = arg.HitFrameInfo.FrameDirection;
    effectApplyHandler_.Apply(apply);
}

void ApplyEffectsOnDetectorListHitState::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void ApplyEffectsOnDetectorListHitState::Describe(engine::TypeBuilder<ApplyEffectsOnDetectorListHitState>& t) {
    using Self = ApplyEffectsOnDetectorListHitState;
    t.Base<MonoStateComponent>()
        .Field<&Self::stateList_>("_stateList", engine::FieldAccess::Private)
        .Field<&Self::effectApplyHandler_>("_effectApplyHandler", engine::FieldAccess::Private)
        .Field<&Self::sourceStack_>("_sourceStack");
}

// --- the collision appliers

void MainCollisionApplierBase::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Guards against a second enter without an exit, which would otherwise add the handler twice.
    Unsubscribe();
    if (!mainCollisionState_) return;
    subscribed_ = mainCollisionState_;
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
    // The collider is tested before the data below takes its pointer, and a collided main that is
    // null or being destroyed never reaches OnHit.
    if (collision == nullptr || !Enabled(collision->collider.get()) || !Alive(args.CollidedMain)) return;
    PositionalEffectData data;
    // A missing detector is tolerated: the source collider is then null and the source point the
    // default vector.
    engine::Collider* own = args.Detector == nullptr ? nullptr : args.Detector->Collider();
    data.SourcePoint = PositionOf(args.Detector);
    data.SourceCollider = own;
    data.OtherCollider = collision->collider.get();
    // Only the first contact supplies the point, so a collision touching at several places still
    // applies its effects once.
    data.Point = collision->GetContact(0).point;
    // The direction is that of the relative velocity, not the line between the two colliders as in
    // the trigger applier; its speed is lost in the normalizing.
    data.EffectDirection = collision->relativeVelocity.Normalized();
    OnHit(args, SourceFor(sourceRelation_.get(), Main()), data);
}

void MainCollisionApplierBase::OnDestroy(bool applicationQuitting) {
    // Unsubscribing comes before the base teardown and covers a state destroyed while still
    // entered.
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void MainCollisionApplierBase::Describe(engine::TypeBuilder<MainCollisionApplierBase>& t) {
    using Self = MainCollisionApplierBase;
    t.Base<MonoStateComponent>()
        .Field<&Self::mainCollisionState_>("_mainCollisionState")
        .Field<&Self::instantEffects_>("_instantEffects")
        .Field<&Self::lingeringEffects_>("_lingeringEffects")
        .Field<&Self::sourceRelation_>("_sourceRelation");
}

void ApplyEffectsOnMainCollisionDetectorHitState::OnAnyEnter() {
    MainCollisionApplierBase::OnAnyEnter();
    // Resolved anew at each enter; OnHit depends on the variable found here and skips the stack
    // when there is none.
    effectStack_.Get(VariableBlackboard());
}

void ApplyEffectsOnMainCollisionDetectorHitState::OnHit(const CollisionEventArgs& args, IMainBehaviour* source,
                                                        const PositionalEffectData& data) {
    // The first filter flag is true only in this applier; the other two that build filters in this
    // code pass false.
    const EffectLoopFilters filters{true, nullptr, this};
    IMainBehaviour* target = args.CollidedMain;
    EffectLoops::ApplyInstantEffects(Main(), source, target, instantEffects_, &data, filters);
    EffectLoops::ApplyLingeringEffects(Main(), source, target, lingeringEffects_, &data, filters);
    // Read per hit and after the state's own lists have run, so a stack swapped in by one of those
    // effects already counts for this hit.
    const EffectStack* stack = effectStack_.Variable ? effectStack_.Variable->Value().get() : nullptr;
    if (stack == nullptr) return;
    // Both lists are copied before either loop runs, because an instant effect may change or
    // replace the stack. With two instant effects and one lingering setup, all three are still
    // attempted even if the first effect empties the stack; the stack pointer is not used past
    // this point.
    const std::vector<EffectStateField> instant = stack->InstantEffects;
    const std::vector<LingeringEffectSetup> lingering = stack->LingeringEffectSetups;
    EffectLoops::ApplyInstantEffects(Main(), source, target, instant, &data, filters);
    EffectLoops::ApplyLingeringEffects(Main(), source, target, lingering, &data, filters);
}

void ApplyEffectsOnMainCollisionDetectorHitState::Describe(
    engine::TypeBuilder<ApplyEffectsOnMainCollisionDetectorHitState>& t) {
    t.Base<MainCollisionApplierBase>().Field<&ApplyEffectsOnMainCollisionDetectorHitState::effectStack_>(
        "_effectStack", engine::FieldAccess::Private);
}

void ApplySelfEffectsOnTriggerEnterState::OnHit(const CollisionEventArgs& args, IMainBehaviour* source,
                                                const PositionalEffectData& data) {
    const EffectLoopFilters filters{false, nullptr, this};
    // The runner passed here is Actor(), where the sibling applier passes Main(). The target is
    // still the collided main, and no effect stack is consulted.
    EffectLoops::ApplyInstantEffects(Actor(), source, args.CollidedMain, instantEffects_, &data, filters);
    EffectLoops::ApplyLingeringEffects(Actor(), source, args.CollidedMain, lingeringEffects_, &data, filters);
}

// --- OnTriggerDetectorEnterApplyEffect

void OnTriggerDetectorEnterApplyEffect::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    Unsubscribe();
    if (!triggerDetector_) return;
    subscribed_ = triggerDetector_;
    // Both signals are needed: exits shrink the per-main lists, and without them a main would
    // count as inside until the state exits.
    subscribed_->SubscribeOnArgTriggerEnter({this, &OnTriggerDetectorEnterApplyEffect::OnUniqueEnter});
    subscribed_->SubscribeOnArgTriggerExit({this, &OnTriggerDetectorEnterApplyEffect::OnUniqueExit});
}

void OnTriggerDetectorEnterApplyEffect::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    Unsubscribe();
    // A main that leaves while the state is exited is never seen leaving:
    // kept, its first collider of the next entry would count as a second.
    enteredSet_.Clear();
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
    // A main with colliders A and B applies effects once: A enters and hits, B enters and is only
    // listed, A leaves and B remains. After B leaves too, the next collider to enter hits again.
    if (std::vector<engine::Collider*>* colliders = enteredSet_.Find(main)) {
        colliders->push_back(args.OtherCollider);
        return;
    }
    // Recorded before OnHit, so an effect that brings in another collider of the same main finds
    // it listed and does not apply twice. The main counts as entered even if OnHit turns the
    // contact down.
    enteredSet_.Insert(main, {args.OtherCollider});
    OnHit(args);
}

void OnTriggerDetectorEnterApplyEffect::OnUniqueExit(TriggerEventArgs args) {
    IMainBehaviour* main = args.CollidedMain;
    if (!args.HasCollidedMain || main == nullptr) return;
    std::vector<engine::Collider*>* colliders = enteredSet_.Find(main);
    // Exits of mains not recorded are ignored, such as one whose colliders were inside before the
    // state was entered.
    if (colliders == nullptr) return;
    for (auto it = colliders->begin(); it != colliders->end(); ++it)
        if (*it == args.OtherCollider) {
            // Erasing invalidates the iterator, so the loop must stop here. It removes one entry
            // per exit; the stored pointers are only compared, never dereferenced.
            colliders->erase(it);
            break;
        }
    // An empty list left behind would make the main's next entry look like a second collider and
    // suppress its effects.
    if (colliders->empty()) enteredSet_.Erase(main);
}

void OnTriggerDetectorEnterApplyEffect::OnHit(const TriggerEventArgs& args) {
    // The checks concern the main that entered, before any redirect to a related one.
    if (!Enabled(args.OtherCollider) || !Alive(args.CollidedMain)) return;
    IMainBehaviour* target = args.CollidedMain;
    if (targetedRelation_) {
        // A main that is not an IRelationObject gives null and ends in the same logged error as
        // one lacking the relation; the effects never fall back to the entered main.
        auto* relation = dynamic_cast<IRelationObject*>(target);
        IRelationObject* related = relation == nullptr ? nullptr : relation->GetRelation(targetedRelation_.get());
        if (related == nullptr) {
            engine::Debug::LogError("OnTriggerDetectorEnterApplyEffect: the entered main has no relation \"" +
                                        targetedRelation_->name() + "\"; nothing is applied",
                                    this);
            return;
        }
        target = related->OwnerMain();
    }
    PositionalEffectData data;
    // Taken from subscribed_, the detector that raised the event, since triggerDetector_ may have
    // been reassigned after enter.
    data.SourcePoint = PositionOf(subscribed_.get());
    data.SourceCollider = subscribed_ ? subscribed_->Collider() : nullptr;
    data.OtherCollider = args.OtherCollider;
    const engine::Vector3 other = PositionOf(args.OtherCollider);
    // The trigger path reads no contact point, so the midpoint of the two positions stands in. A
    // trigger at (0, 0, 0) and a collider at (4, 0, 2) give the point (2, 0, 1) and a direction of
    // about (0.89, 0, 0.45), pointing from the trigger to the collider.
    data.Point = (other + data.SourcePoint) * 0.5f;
    data.EffectDirection = (other - data.SourcePoint).Normalized();
    const EffectLoopFilters filters{false, nullptr, this};
    IMainBehaviour* source = SourceFor(sourceRelation_.get(), Main());
    EffectLoops::ApplyInstantEffects(Main(), source, target, instantEffects_, &data, filters);
    EffectLoops::ApplyLingeringEffects(Main(), source, target, lingeringEffects_, &data, filters);
}

void OnTriggerDetectorEnterApplyEffect::OnDestroy(bool applicationQuitting) {
    Unsubscribe();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void OnTriggerDetectorEnterApplyEffect::Describe(engine::TypeBuilder<OnTriggerDetectorEnterApplyEffect>& t) {
    using Self = OnTriggerDetectorEnterApplyEffect;
    t.Base<MonoStateComponent>()
        .Field<&Self::triggerDetector_>("_triggerDetector")
        .Field<&Self::instantEffects_>("_instantEffects")
        .Field<&Self::lingeringEffects_>("_lingeringEffects")
        .Field<&Self::sourceRelation_>("_sourceRelation")
        .Field<&Self::targetedRelation_>("_targetedRelation");
}

void ApplyEffectsOnEffectEventState::Describe(engine::TypeBuilder<ApplyEffectsOnEffectEventState>& t) {
    // Both lists are described for content only; this state subscribes to nothing and its enter
    // just calls the base.
    t.Base<MonoStateComponent>()
        .Field<&ApplyEffectsOnEffectEventState::registerableInstantEffects_>("_registerableInstantEffects")
        .Field<&ApplyEffectsOnEffectEventState::instantEffects_>("_instantEffects");
}

} // namespace kestrun
