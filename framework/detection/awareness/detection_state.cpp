/*
 * Runs the life of each awareness record. Entering resolves the blackboard fields and subscribes
 * to the detection component and to a per-frame update; detection events then create records or
 * flip their known flag, and the update asks the derived rule for new percentages, publishes them
 * and forgets mains that reach 0. knowingDictionary_ and currentMains_ hold the same mains and
 * must change together, because the update looks up each listed main without a null check. Leaving
 * ends these subscriptions but keeps the records.
 */
#include "framework/detection/awareness/detection_state.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/detection/queries/detection_component.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {
namespace {

// The state's own provider, else the shared per-frame update (an actor
// provides no updates of its own).
IUpdateBehaviour* UpdatesOf(const MonoStateComponent& state) {
    if (IUpdateBehaviour* own = state.UpdateBehaviour()) return own;
    return StaticUpdater::Instance();
}

} // namespace

const IDetectionStateArg* AwarenessStateCore::RecordOf(IMainBehaviour* main) const {
    const Record* record = knowingDictionary_.Find(main);
    return record != nullptr ? record->get() : nullptr;
}

kestrun::DetectionComponent* AwarenessStateCore::Component() const { return subscribedComponent_.get(); }

// Null when the field yields no map; callers test for that, and tracking goes on without
// publishing.
MainToFloatDictionary* AwarenessStateCore::Published() const { return relatedKnowProcessDictionary_.Value().get(); }

MainToIntDictionary* AwarenessStateCore::Shared() const { return processDictionary_.Value().get(); }

void AwarenessStateCore::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    detectionComponent_.Get(board);
    processDictionary_.Get(board);
    relatedKnowProcessDictionary_.Get(board);
    selfOwnedColliderToIgnore_.Get(board);
    // Kept as a reference of its own, so that exit unsubscribes from the very component subscribed
    // here, even if the blackboard names another one by then.
    subscribedComponent_ = detectionComponent_.Value().get();
    kestrun::DetectionComponent* component = subscribedComponent_.get();
    // A missing component does not stop the enter: the update is still subscribed below, but no
    // new main will be reported.
    if (component == nullptr) {
        engine::Debug::LogError("DetectionState: no detection component in the state's blackboard", this);
    } else {
        // The set is rebuilt at each enter, so entries put there earlier are dropped and only the
        // scene objects of the state's own colliders remain.
        component->IgnoredSceneObjects.Clear();
        if (const auto own = selfOwnedColliderToIgnore_.Value())
            for (const auto& collider : *own)
                if (collider) component->IgnoredSceneObjects.Insert(collider->sceneObject());
        component->BeginIfNot();
        component->onMasterEnter.Subscribe({this, &AwarenessStateCore::OnMasterEnter});
        component->onMasterExit.Subscribe({this, &AwarenessStateCore::OnMasterExit});
    }
    if (IUpdateBehaviour* updates = UpdatesOf(*this)) updates->SubscribeOnUpdate({this, &AwarenessStateCore::UpdateAwareness});
}

void AwarenessStateCore::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (kestrun::DetectionComponent* component = subscribedComponent_.get()) {
        component->onMasterEnter.Unsubscribe({this, &AwarenessStateCore::OnMasterEnter});
        component->onMasterExit.Unsubscribe({this, &AwarenessStateCore::OnMasterExit});
        component->StopIfNot();
    }
    // The provider is asked for again here, so it must be the same one as at enter for the
    // unsubscription to reach it.
    if (IUpdateBehaviour* updates = UpdatesOf(*this))
        updates->UnsubscribeOnUpdate({this, &AwarenessStateCore::UpdateAwareness});
}

void AwarenessStateCore::OnDestroy(bool applicationQuitting) {
    // Tracked mains outlive the state: their stop events must not call it.
    for (IMainBehaviour* main : currentMains_) main->UnsubscribeOnMainStop({this, &AwarenessStateCore::OnMainStopped});
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AwarenessStateCore::OnMasterEnter(DetectionArgs args) {
    IMainBehaviour* main = args.OtherMain;
    if (main == nullptr) return;
    // A main that returns before it was forgotten keeps its record: if its percentage had fallen
    // from 0.6 to 0.4, it goes on from 0.4 instead of starting at 0.
    if (Record* known = knowingDictionary_.Find(main)) {
        (*known)->SetIsBeingKnown(true);
        return;
    }
    // Null is the rule's refusal. Nothing has been stored or subscribed yet, so there is nothing
    // to undo.
    Record created = EvaluateMain(main);
    if (created == nullptr) return;
    knowingDictionary_.Insert(main, created);
    currentMains_.push_back(main);
    if (MainToFloatDictionary* published = Published()) (*published)[engine::InterfaceRef<IMainBehaviour>(main)] = 0.0f;
    main->SubscribeOnMainStop({this, &AwarenessStateCore::OnMainStopped});
    if (MainToIntDictionary* shared = Shared()) {
        const engine::InterfaceRef<IMainBehaviour> key(main);
        const int* count = shared->Find(key);
        (*shared)[key] = count != nullptr ? *count + 1 : 1;
    }
}

void AwarenessStateCore::OnMasterExit(DetectionArgs args) {
    // The record stays after the main leaves; the update removes it once its percentage is 0.
    if (Record* known = knowingDictionary_.Find(args.OtherMain)) (*known)->SetIsBeingKnown(false);
}

void AwarenessStateCore::OnMainStopped(IMainBehaviour* main) {
    // The test keeps a main that is no longer tracked from lowering the shared count a second
    // time.
    if (knowingDictionary_.Contains(main)) HandleCompleteRemoval(main);
}

// Undoes everything OnMasterEnter sets up for a new main, so a change to one needs its counterpart
// in the other.
void AwarenessStateCore::HandleCompleteRemoval(IMainBehaviour* main) {
    const engine::InterfaceRef<IMainBehaviour> key(main);
    if (MainToFloatDictionary* published = Published()) published->Erase(key);
    knowingDictionary_.Erase(main);
    std::erase(currentMains_, main);
    if (MainToIntDictionary* shared = Shared()) {
        // With two states tracking the same main the count is 2: the first removal leaves 1, the
        // second brings it to 0 and erases the entry.
        if (int* count = shared->Find(key)) {
            *count -= 1;
            if (*count < 1) shared->Erase(key);
        }
    }
    main->UnsubscribeOnMainStop({this, &AwarenessStateCore::OnMainStopped});
}

void AwarenessStateCore::UpdateAwareness() {
    MainToFloatDictionary* published = Published();
    for (IMainBehaviour* main : currentMains_) {
        Record& record = *knowingDictionary_.Find(main);
        float p = UpdatePercentage(main, *record);
        // NaN would stay NaN through the clamp; no rule may publish one.
        if (p != p) p = 0.0f;
        // The clamp makes an exact 0 reachable: a result of -0.02 becomes 0 and passes the test
        // below, while 1.3 is stored and published as 1.
        p = p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
        record->SetDetectionPercentage(p);
        const engine::InterfaceRef<IMainBehaviour> key(main);
        if (published != nullptr) (*published)[key] = p;
        // The known flag plays no part here. A new main starts at 0, so its first update must
        // raise it, or it is forgotten while still detected and needs another enter event to be
        // tracked again.
        if (p == 0.0f) {
            if (published != nullptr) published->Erase(key);
            forgottenPerIteration_.push_back(main);
        }
    }
    // Removal waits until the walk is over because it erases from currentMains_, which the loop
    // above iterates.
    for (IMainBehaviour* main : forgottenPerIteration_) HandleCompleteRemoval(main);
    forgottenPerIteration_.clear();
}

void AwarenessStateCore::Describe(engine::TypeBuilder<AwarenessStateCore>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&AwarenessStateCore::selfOwnedColliderToIgnore_>("_selfOwnedColliderToIgnore", FieldAccess::Private)
        .Field<&AwarenessStateCore::detectionComponent_>("_detectionComponent", FieldAccess::Private)
        .Field<&AwarenessStateCore::relatedKnowProcessDictionary_>("_relatedKnowProcessDictionary",
                                                                   FieldAccess::Private)
        .Field<&AwarenessStateCore::processDictionary_>("_processDictionary", FieldAccess::Private);
}

} // namespace kestrun
