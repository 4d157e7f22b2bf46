/*
 * Declares two separate detectors that share the idea of a unique actor but no code. One is a
 * plain component driven by enabling and disabling, which leaves the tracking of objects to its
 * list and adds filters. The other is a state driven by its actor's enter and exit, which does its
 * own counting and can be read through the IActorDetector interface. Their getters hand out
 * references to live containers, so the contents change as contacts come and go.
 */
#pragma once
// Trigger contacts turned into actors.
//
//   auto* detector = zone->AddComponent<ActorDetector>();
//   detector->SetTriggerDetectorList(list);   // reports what the list holds at once
//   detector->onActorEnter.Subscribe({this, &Door::Open});
//
// ActorDetector listens to a TriggerDetectorList and keeps the actors its
// filters accept; its exit stops at the first refusing filter, and the
// actor then stays recorded until the list stops. ActorDetectorState
// listens to one trigger detector itself and keeps, per actor, the
// colliders inside, with a focused actor.

#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/operators/actor_enter_exit_evaluator.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class Actor;
class BaseTriggerDetector;
class TriggerDetectorList;

// Lets a reader use detected actors without knowing which detector keeps them. Unsubscribing takes
// an action equal to the subscribed one, such as a second {this, &Door::Open}, not the same
// instance.
class IActorDetector {
public:
    using ActorAction = Action<IActor*>;
    virtual ~IActorDetector() = default;
    // Refers to the live list; copy it before a loop whose body could make an actor enter or
    // leave.
    virtual const std::vector<IActor*>& DetectedActors() const = 0;
    virtual void SubscribeOnUniqueEnter(ActorAction action) = 0;
    virtual void UnsubscribeOnUniqueEnter(const ActorAction& action) = 0;
    virtual void SubscribeOnUniqueExit(ActorAction action) = 0;
    virtual void UnsubscribeOnUniqueExit(const ActorAction& action) = 0;
};

class ActorDetector : public engine::Component {
public:
    MulticastAction<IActor*> onActorEnter;
    MulticastAction<IActor*> onActorExit;

    // Maps each actor to the object through which it was accepted; its further objects do not
    // replace that one.
    const engine::OrderedMap<IActor*, engine::SceneObject*>& DetectedActors() const { return detectedActors_; }
    void SetActor(Actor* actor);
    void SetTriggerDetectorList(TriggerDetectorList* list);
    // A filter added while the component is enabled gets no PrepareBlackboardUsage call until the
    // next OnEnable.
    std::vector<engine::Ref<ActorEnterExitEvaluator>>& Filters() { return filters_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<ActorDetector>& t);

private:
    void OnUniqueEnter(engine::SceneObject* object);
    void OnUniqueExit(engine::SceneObject* object);
    void OnListStopped();
    EnterExitDetectedActorInfo RecordOf(IActor* actor, engine::SceneObject* object) const;

    // Used only to reach the blackboard handed to the filters; it does not limit which actors are
    // detected.
    engine::Ref<Actor> actor_;
    engine::Ref<TriggerDetectorList> triggerDetector_;
    engine::OrderedMap<IActor*, engine::SceneObject*> detectedActors_;
    std::vector<engine::Ref<ActorEnterExitEvaluator>> filters_;
    // The list that holds this component's handlers, null while there is none. It is kept apart
    // from triggerDetector_ so that OnDisable can undo exactly what OnEnable did.
    engine::Ref<TriggerDetectorList> subscribed_;
};

class ActorDetectorState : public MonoStateComponent, public IActorDetector {
public:
    MulticastAction<> onFirstEnter;
    MulticastAction<> onLastExit;
    MulticastAction<IActor*> onUniqueEnter;
    MulticastAction<IActor*> onUniqueExit;
    // The flag is true when nobody is left to focus, and the actor is then null.
    MulticastAction<IActor*, bool> onFocusedActorChanged;

    const std::vector<IActor*>& DetectedActors() const override { return actors_; }
    void SubscribeOnUniqueEnter(ActorAction action) override { onUniqueEnter.Subscribe(std::move(action)); }
    void UnsubscribeOnUniqueEnter(const ActorAction& action) override { onUniqueEnter.Unsubscribe(action); }
    void SubscribeOnUniqueExit(ActorAction action) override { onUniqueExit.Subscribe(std::move(action)); }
    void UnsubscribeOnUniqueExit(const ActorAction& action) override { onUniqueExit.Unsubscribe(action); }

    void InitializeIfNot();
    void BeginIfNot();
    void StopIfNot();
    bool IsInitialized() const { return isInitialized_; }
    bool IsDetecting() const { return isDetecting_; }
    const std::string& Identifier() const { return identifier_; }
    IActor* FocusedActor() const { return focusedActor_; }
    bool HasFocusedActor() const { return hasFocusedActor_; }
    const engine::OrderedMap<IActor*, std::vector<engine::Collider*>>& DetectionDictionary() const {
        return detectionDictionary_;
    }
    // Fill this before the first InitializeIfNot, which copies it into the set that contacts are
    // tested against. An empty list accepts no collider.
    std::vector<std::string>& allowedTagList() { return allowedTagList_; }
    // Call this while the state is not detecting, since StopIfNot unsubscribes from the detector
    // held at that moment. One set before initialisation also spares the component lookup.
    void SetTriggerDetector(BaseTriggerDetector* detector);
    void SetHandlesCollider(bool handles) { handlesCollider_ = handles; }

    static void Describe(engine::TypeBuilder<ActorDetectorState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    IActor* Accept(engine::Collider* collider, engine::SceneObject*& root) const;
    void OnTriggerEntered(engine::Collider* collider);
    void OnTriggerExited(engine::Collider* collider);
    void OnEnteredObjectDestroyed(engine::SceneObject* object);
    void RemoveActor(IActor* actor);
    void SwitchCollider(bool on) const;

    std::string identifier_;
    // When true, the detector's collider is off after initialisation and on only while detecting;
    // when false, this state never switches it.
    bool handlesCollider_ = true;
    // The colliders inside, per actor. An emptied vector is erased together with its key.
    engine::OrderedMap<IActor*, std::vector<engine::Collider*>> detectionDictionary_;
    // Actors in order of entry; the order matters because the front one inherits the focus.
    std::vector<IActor*> actors_;
    engine::Ref<BaseTriggerDetector> triggerDetector_;
    std::vector<std::string> allowedTagList_;
    engine::OrderedSet<std::string> allowedTagSet_;
    // Null exactly when hasFocusedActor_ is false; the two are set together.
    IActor* focusedActor_ = nullptr;
    bool hasFocusedActor_ = false;
    bool isInitialized_ = false;
    bool isDetecting_ = false;
};

} // namespace kestrun
