/*
 * Two states that turn the contacts of collision detectors into unique enter and exit events for
 * the main that was hit. The first listens to a whole list of detectors and lets a shared book
 * decide which contact is the first or last for a main. The second listens to one detector and can
 * hold back repeats of a main within a window of late steps. Both resolve their blackboard values
 * on enter and remember what they subscribed to, so that leaving the state undoes the same
 * subscriptions.
 */
#include "framework/detection/main_states/collision_main_detection_state.h"

#include "framework/foundation/services/static_updater.h"

namespace kestrun {

void CollisionMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    allowedKeys_.Get(board);
    collisionDetectors_.Get(board);
    // Starts each stay with an empty book, before any handler can add to it.
    book_.Clear();
    const auto list = collisionDetectors_.Value();
    // A copy of the list, so detectors added to or removed from the blackboard's list later do not
    // change what OnActorExit unsubscribes from. A null list counts as empty.
    subscribed_ = list != nullptr ? *list : std::vector<engine::Ref<CollisionDetector>>{};
    for (const auto& detector : subscribed_) {
        if (!detector) continue;
        detector->SubscribeOnCollisionEnter({this, &CollisionMainDetectionState::OnContactStart});
        detector->SubscribeOnCollisionExit({this, &CollisionMainDetectionState::OnContactEnd});
    }
}

void CollisionMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    for (const auto& detector : subscribed_) {
        if (!detector) continue;
        detector->UnsubscribeOnCollisionEnter({this, &CollisionMainDetectionState::OnContactStart});
        detector->UnsubscribeOnCollisionExit({this, &CollisionMainDetectionState::OnContactEnd});
    }
    subscribed_.clear();
}

// Contacts without a main or with a main whose tags are not allowed never reach the book. Add gets
// the detector and detectable as well as the main, and only a true result is passed on as an
// enter.
void CollisionMainDetectionState::OnContactStart(CollisionEventArgs args) {
    if (args.CollidedMain == nullptr || !MainTagsAllowed(allowedKeys_.Value().get(), args.CollidedMain)) return;
    if (book_.Add(args.CollidedMain, args.Detector, args.Detectable)) onUniqueEnter.Invoke(args);
}

// Applies the same tests as OnContactStart, then raises the exit only when Remove returns true.
void CollisionMainDetectionState::OnContactEnd(CollisionEventArgs args) {
    if (args.CollidedMain == nullptr || !MainTagsAllowed(allowedKeys_.Value().get(), args.CollidedMain)) return;
    if (book_.Remove(args.CollidedMain, args.Detector, args.Detectable)) onUniqueExit.Invoke(args);
}

void CollisionMainDetectionState::Describe(engine::TypeBuilder<CollisionMainDetectionState>& t) {
    using engine::FieldAccess;
    t.Base<BaseCollisionMainDetectionState>()
        .Field<&CollisionMainDetectionState::collisionDetectors_>("_collisionDetectors", FieldAccess::Private)
        .Field<&CollisionMainDetectionState::allowedKeys_>("_allowedKeys", FieldAccess::Private);
}

namespace {

// Prefers the late updates of the state's own main and falls back to the shared updater. Enter and
// exit each call this, and the unsubscribe takes effect only if both get the same updater.
ILateUpdateBehaviour* LateUpdatesOf(const MonoStateComponent& state) {
    if (ILateUpdateBehaviour* own = state.LateUpdateBehaviour()) return own;
    return StaticUpdater::Instance();
}

} // namespace

void SingularCollisionMainDetectionState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    IVariableBlackboard* board = VariableBlackboard();
    collisionDetector_.Get(board);
    allowedKeys_.Get(board);
    currentFrameCount_ = 0;
    // Kept for OnActorExit, since the blackboard value may name another detector by then. It may
    // be null, in which case only the late step is subscribed.
    subscribed_ = collisionDetector_.Value();
    if (subscribed_) {
        subscribed_->SubscribeOnCollisionEnter({this, &SingularCollisionMainDetectionState::OnContactStart});
        subscribed_->SubscribeOnCollisionExit({this, &SingularCollisionMainDetectionState::OnContactEnd});
    }
    LateUpdatesOf(*this)->SubscribeOnLateUpdate({this, &SingularCollisionMainDetectionState::LateStep});
}

void SingularCollisionMainDetectionState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    LateUpdatesOf(*this)->UnsubscribeOnLateUpdate({this, &SingularCollisionMainDetectionState::LateStep});
    if (subscribed_) {
        subscribed_->UnsubscribeOnCollisionEnter({this, &SingularCollisionMainDetectionState::OnContactStart});
        subscribed_->UnsubscribeOnCollisionExit({this, &SingularCollisionMainDetectionState::OnContactEnd});
    }
    subscribed_ = nullptr;
}

// Ends the window once the count exceeds frameCount_. With frameCount_ at 2 the count goes 1, 2, 3
// and the third step clears both sets; with 0 every step clears them. The count stands still while
// allowSingleMainByFrame_ is off.
void SingularCollisionMainDetectionState::LateStep() {
    if (allowSingleMainByFrame_) ++currentFrameCount_;
    if (currentFrameCount_ > frameCount_) {
        enterDetectedMains_.Clear();
        exitDetectedMains_.Clear();
        currentFrameCount_ = 0;
    }
}

// With the flag on, a main is reported once until LateStep clears the set; with it off, every
// contact is passed on.
void SingularCollisionMainDetectionState::OnContactStart(CollisionEventArgs args) {
    if (allowSingleMainByFrame_ && enterDetectedMains_.Contains(args.CollidedMain)) return;
    enterDetectedMains_.Insert(args.CollidedMain);
    onUniqueEnter.Invoke(args);
}

// Exits have a set of their own, so an enter does not hold back the exit of the same main within
// one window.
void SingularCollisionMainDetectionState::OnContactEnd(CollisionEventArgs args) {
    if (allowSingleMainByFrame_ && exitDetectedMains_.Contains(args.CollidedMain)) return;
    exitDetectedMains_.Insert(args.CollidedMain);
    onUniqueExit.Invoke(args);
}

void SingularCollisionMainDetectionState::Describe(engine::TypeBuilder<SingularCollisionMainDetectionState>& t) {
    using engine::FieldAccess;
    using S = SingularCollisionMainDetectionState;
    t.Base<BaseCollisionMainDetectionState>()
        .Field<&S::collisionDetector_>("_collisionDetector", FieldAccess::Private)
        .Field<&S::allowedKeys_>("_allowedKeys", FieldAccess::Private)
        .Field<&S::allowSingleMainByFrame_>("_allowSingleMainByFrame", FieldAccess::Private)
        .Field<&S::frameCount_>("_frameCount", FieldAccess::Private);
}

} // namespace kestrun
