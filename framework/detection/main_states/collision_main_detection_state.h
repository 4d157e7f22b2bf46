/*
 * Declares two collision states behind one abstract base, so a subscriber can ask for enter and
 * exit calls without knowing which state it holds. Each state owns its own pair of multicast
 * actions, and the four overrides forward to them. The states differ in their source and their
 * bookkeeping: one takes a list of detectors and a KeyedDetectionBook, the other a single detector
 * and two sets of mains with a step counter.
 */
#pragma once
// Contacts turned into one enter and one exit per main, and the singular
// form that passes contacts on with an optional once-per-main window:
//
//   state->CollisionDetectors().Key = bodiesKey;
//   state->SubscribeOnUniqueEnter({this, &Hurt::OnTouched});
//
// The singular state's window counts late steps: with a frame count of 3
// its sets clear on every fourth late step.

#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "framework/detection/main_states/trigger_main_detection_state.h"

namespace kestrun {

class BaseCollisionMainDetectionState : public MonoStateComponent {
public:
    using ArgAction = Action<CollisionEventArgs>;
    // The actions live in the derived states, so the base offers access to them through these
    // calls alone. To unsubscribe, pass an action built from the same object and method as the one
    // subscribed.
    virtual void SubscribeOnUniqueEnter(ArgAction action) = 0;
    virtual void UnsubscribeOnUniqueEnter(const ArgAction& action) = 0;
    virtual void SubscribeOnUniqueExit(ArgAction action) = 0;
    virtual void UnsubscribeOnUniqueExit(const ArgAction& action) = 0;

    static void Describe(engine::TypeBuilder<BaseCollisionMainDetectionState>& t) { t.Base<MonoStateComponent>(); }
};

class CollisionMainDetectionState : public BaseCollisionMainDetectionState {
public:
    // Public, so code that knows the concrete type can subscribe here directly; both routes end in
    // the same action.
    MulticastAction<CollisionEventArgs> onUniqueEnter;
    MulticastAction<CollisionEventArgs> onUniqueExit;
    void SubscribeOnUniqueEnter(ArgAction action) override { onUniqueEnter.Subscribe(std::move(action)); }
    void UnsubscribeOnUniqueEnter(const ArgAction& action) override { onUniqueEnter.Unsubscribe(action); }
    void SubscribeOnUniqueExit(ArgAction action) override { onUniqueExit.Subscribe(std::move(action)); }
    void UnsubscribeOnUniqueExit(const ArgAction& action) override { onUniqueExit.Unsubscribe(action); }

    RelationVariableField<ListCollisionDetectorCVK>& CollisionDetectors() { return collisionDetectors_; }
    RelationVariableField<ListHashSetstringCVK>& AllowedKeys() { return allowedKeys_; }

    static void Describe(engine::TypeBuilder<CollisionMainDetectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnContactStart(CollisionEventArgs args);
    void OnContactEnd(CollisionEventArgs args);

    RelationVariableField<ListCollisionDetectorCVK> collisionDetectors_;
    // Add answers true for a main's first contact item and Remove for its last, which is what lets
    // several colliders or detectors yield one enter and one exit.
    KeyedDetectionBook book_;
    RelationVariableField<ListHashSetstringCVK> allowedKeys_;
    std::vector<engine::Ref<CollisionDetector>> subscribed_;
};

class SingularCollisionMainDetectionState : public BaseCollisionMainDetectionState {
public:
    MulticastAction<CollisionEventArgs> onUniqueEnter;
    MulticastAction<CollisionEventArgs> onUniqueExit;
    void SubscribeOnUniqueEnter(ArgAction action) override { onUniqueEnter.Subscribe(std::move(action)); }
    void UnsubscribeOnUniqueEnter(const ArgAction& action) override { onUniqueEnter.Unsubscribe(action); }
    void SubscribeOnUniqueExit(ArgAction action) override { onUniqueExit.Subscribe(std::move(action)); }
    void UnsubscribeOnUniqueExit(const ArgAction& action) override { onUniqueExit.Unsubscribe(action); }

    VarField<CollisionDetectorCVK>& CollisionDetectorField() { return collisionDetector_; }
    VarField<ListHashSetstringCVK>& AllowedKeys() { return allowedKeys_; }
    // Stores both settings and leaves currentFrameCount_ and the two sets as they are, so a change
    // in mid-window does not restart the count.
    void SetWindow(bool allowSingleMainByFrame, int frameCount) {
        allowSingleMainByFrame_ = allowSingleMainByFrame;
        frameCount_ = frameCount;
    }

    static void Describe(engine::TypeBuilder<SingularCollisionMainDetectionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void LateStep();
    void OnContactStart(CollisionEventArgs args);
    void OnContactEnd(CollisionEventArgs args);

    VarField<CollisionDetectorCVK> collisionDetector_;
    // Resolved and kept, but not applied: the singular state passes every main.
    VarField<ListHashSetstringCVK> allowedKeys_;
    // Off by default, so frameCount_ has no say until SetWindow turns the window on.
    bool allowSingleMainByFrame_ = false;
    int frameCount_ = 3;
    int currentFrameCount_ = 0;
    // Enters and exits have separate sets, so a main recorded for one is not thereby recorded for
    // the other. The pointers are raw and do not keep a main alive.
    engine::OrderedSet<IMainBehaviour*> enterDetectedMains_;
    engine::OrderedSet<IMainBehaviour*> exitDetectedMains_;
    engine::Ref<CollisionDetector> subscribed_;
};

} // namespace kestrun
