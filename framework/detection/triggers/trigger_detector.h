#pragma once
// Trigger detectors: they sit on a trigger collider's object and turn the
// engine's trigger reports into framework events.
//
//   auto* detector = zone->AddComponent<TriggerDetector>();
//   detector->SetUseArgEvent(true);
//   detector->SubscribeOnArgTriggerEnter({this, &Zone::OnEntered});
//
// The record events resolve the other collider to its owner through the
// collider's owner pointer; the plain events pass the collider as it is.
// The inverse detector has no engine callback: a notifier on a zone calls
// it, so the object that moves through the zone hears about the zone.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "framework/detection/triggers/trigger_event_args.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class BaseTriggerDetector : public engine::Component {
public:
    using ColliderAction = Action<engine::Collider*>;
    using ArgAction = Action<TriggerEventArgs>;

    virtual void SubscribeOnTriggerEnter(ColliderAction action) = 0;
    virtual void UnsubscribeOnTriggerEnter(const ColliderAction& action) = 0;
    virtual void SubscribeOnTriggerExit(ColliderAction action) = 0;
    virtual void UnsubscribeOnTriggerExit(const ColliderAction& action) = 0;
    virtual void SubscribeOnArgTriggerEnter(ArgAction action) = 0;
    virtual void UnsubscribeOnArgTriggerEnter(const ArgAction& action) = 0;
    virtual void SubscribeOnArgTriggerExit(ArgAction action) = 0;
    virtual void UnsubscribeOnArgTriggerExit(const ArgAction& action) = 0;
    virtual engine::Collider* Collider() const = 0;
    // Lists call it when they initialise, so that Collider is known before
    // the first frame; running it again changes nothing.
    void Start() override {}

    const engine::OrderedSet<engine::Collider*>& IgnoredColliders() const { return ignoredColliders_; }
    void SetIgnoredColliders(engine::OrderedSet<engine::Collider*> colliders) {
        ignoredColliders_ = std::move(colliders);
    }

    static void Describe(engine::TypeBuilder<BaseTriggerDetector>& t);

protected:
    engine::OrderedSet<engine::Collider*> ignoredColliders_;
    bool showWireGizmos_ = false;
    bool showClickableGizmos_ = false;
};

// The shared body of the two collider-reporting detectors.
class EventTriggerDetector : public BaseTriggerDetector {
public:
    void SubscribeOnTriggerEnter(ColliderAction action) override { onTriggerEnter_.Subscribe(std::move(action)); }
    void UnsubscribeOnTriggerEnter(const ColliderAction& action) override { onTriggerEnter_.Unsubscribe(action); }
    void SubscribeOnTriggerExit(ColliderAction action) override { onTriggerExit_.Subscribe(std::move(action)); }
    void UnsubscribeOnTriggerExit(const ColliderAction& action) override { onTriggerExit_.Unsubscribe(action); }
    void SubscribeOnArgTriggerEnter(ArgAction action) override { onArgTriggerEnter_.Subscribe(std::move(action)); }
    void UnsubscribeOnArgTriggerEnter(const ArgAction& action) override { onArgTriggerEnter_.Unsubscribe(action); }
    void SubscribeOnArgTriggerExit(ArgAction action) override { onArgTriggerExit_.Subscribe(std::move(action)); }
    void UnsubscribeOnArgTriggerExit(const ArgAction& action) override { onArgTriggerExit_.Unsubscribe(action); }
    engine::Collider* Collider() const override { return collider_.get(); }
    void Start() override;

    void SetUseArgEvent(bool use) { useArgEvent_ = use; }
    void SetUseDefault(bool use) { useDefault_ = use; }

    static void Describe(engine::TypeBuilder<EventTriggerDetector>& t);

protected:
    // Steps 2 to 4 of a report: ignored set, plain event, record event.
    void Report(engine::Collider& other, bool enter);
    virtual TriggerEventArgs BuildArgs(engine::Collider& other);

private:
    MulticastAction<engine::Collider*> onTriggerEnter_;
    MulticastAction<engine::Collider*> onTriggerExit_;
    MulticastAction<TriggerEventArgs> onArgTriggerEnter_;
    MulticastAction<TriggerEventArgs> onArgTriggerExit_;
    bool useArgEvent_ = false;
    bool useDefault_ = true;
    engine::Ref<engine::Collider> collider_;
};

class TriggerDetector : public EventTriggerDetector {
public:
    void OnTriggerEnter(engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, false); }

    static void Describe(engine::TypeBuilder<TriggerDetector>& t) { t.Base<EventTriggerDetector>(); }
};

class TriggerDetectorInverse : public EventTriggerDetector {
public:
    void NotifyEnter(engine::Collider* zone) {
        if (zone != nullptr) Report(*zone, true);
    }
    void NotifyExit(engine::Collider* zone) {
        if (zone != nullptr) Report(*zone, false);
    }

    static void Describe(engine::TypeBuilder<TriggerDetectorInverse>& t) { t.Base<EventTriggerDetector>(); }

protected:
    TriggerEventArgs BuildArgs(engine::Collider& other) override;
};

// Accepts subscriptions and never reports: the particle system's trigger
// report is not wired, and its collider stays none.
class ParticleTriggerDetector : public BaseTriggerDetector {
public:
    void SubscribeOnTriggerEnter(ColliderAction action) override { onTriggerEnter_.Subscribe(std::move(action)); }
    void UnsubscribeOnTriggerEnter(const ColliderAction& action) override { onTriggerEnter_.Unsubscribe(action); }
    void SubscribeOnTriggerExit(ColliderAction action) override { onTriggerExit_.Subscribe(std::move(action)); }
    void UnsubscribeOnTriggerExit(const ColliderAction& action) override { onTriggerExit_.Unsubscribe(action); }
    void SubscribeOnArgTriggerEnter(ArgAction action) override { onArgTriggerEnter_.Subscribe(std::move(action)); }
    void UnsubscribeOnArgTriggerEnter(const ArgAction& action) override { onArgTriggerEnter_.Unsubscribe(action); }
    void SubscribeOnArgTriggerExit(ArgAction action) override { onArgTriggerExit_.Subscribe(std::move(action)); }
    void UnsubscribeOnArgTriggerExit(const ArgAction& action) override { onArgTriggerExit_.Unsubscribe(action); }
    engine::Collider* Collider() const override { return nullptr; }
    void Start() override {}

    static void Describe(engine::TypeBuilder<ParticleTriggerDetector>& t);

private:
    MulticastAction<engine::Collider*> onTriggerEnter_;
    MulticastAction<engine::Collider*> onTriggerExit_;
    MulticastAction<TriggerEventArgs> onArgTriggerEnter_;
    MulticastAction<TriggerEventArgs> onArgTriggerExit_;
    engine::Ref<engine::ParticleSystem> particleSystem_;
};

} // namespace kestrun
