/*
 * Offers contact events at two levels: raw engine collisions, and CollisionEventArgs that name the
 * detectable and its owner. Listeners subscribe, the engine calls OnCollisionEnter or
 * OnCollisionExit on the component, and the call is forwarded to the matching events.
 * CollisionDetector serves both levels through one Report path, while CollisionEventSender passes
 * on raw collisions only. Neither component records which contacts are in progress.
 */
#pragma once
// Contact detectors: the engine reports contacts only to the objects that
// take part, so a detector on such an object passes them on.
//
//   auto* detector = body->AddComponent<CollisionDetector>();
//   detector->SetOwnerBehaviour(selfMain);   // drop contacts with our own main
//   detector->SubscribeOnCollisionEnter({this, &Hits::OnHit});
//
// Contacts with objects that carry a CollisionDetectable are resolved to
// the detectable's owner; every contact also reaches the "any" events.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collision.h"
#include "framework/detection/triggers/trigger_event_args.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

// A forward declaration is enough here; the source file includes the full type, which the
// conversion to IMainBehaviour needs.
class MainBehaviour;

// Abstract view for code that needs only resolved contacts and the collider; the unfiltered events
// are not part of it.
class BaseCollisionDetector : public engine::Component {
public:
    using ArgAction = Action<CollisionEventArgs>;

    virtual void SubscribeOnCollisionEnter(ArgAction action) = 0;
    virtual void UnsubscribeOnCollisionEnter(const ArgAction& action) = 0;
    virtual void SubscribeOnCollisionExit(ArgAction action) = 0;
    virtual void UnsubscribeOnCollisionExit(const ArgAction& action) = 0;
    virtual engine::Collider* Collider() const = 0;

    static void Describe(engine::TypeBuilder<BaseCollisionDetector>& t) { t.Base<engine::Component>(); }
};

// Carries both event levels on one component. A contact with the object's own main still reaches
// the "any" events, since the owner filter comes after them.
class CollisionDetector : public BaseCollisionDetector {
public:
    using ContactAction = Action<engine::Collision>;

    void SubscribeOnCollisionEnter(ArgAction action) override { onCollisionEnter_.Subscribe(std::move(action)); }
    // There is no subscription handle: the same action is passed again to remove it.
    void UnsubscribeOnCollisionEnter(const ArgAction& action) override { onCollisionEnter_.Unsubscribe(action); }
    void SubscribeOnCollisionExit(ArgAction action) override { onCollisionExit_.Subscribe(std::move(action)); }
    void UnsubscribeOnCollisionExit(const ArgAction& action) override { onCollisionExit_.Unsubscribe(action); }
    // The object's collider, looked up once (also when there is none).
    engine::Collider* Collider() const override;
    void SubscribeOnAnyCollisionEnter(ContactAction action) { onAnyCollisionEnter_.Subscribe(std::move(action)); }
    void UnsubscribeOnAnyCollisionEnter(const ContactAction& action) { onAnyCollisionEnter_.Unsubscribe(action); }
    void SubscribeOnAnyCollisionExit(ContactAction action) { onAnyCollisionExit_.Subscribe(std::move(action)); }
    void UnsubscribeOnAnyCollisionExit(const ContactAction& action) { onAnyCollisionExit_.Unsubscribe(action); }

    MainBehaviour* OwnerBehaviour() const;
    // The owner is read at each contact, so a change applies from the next one; null turns the
    // owner filter off.
    void SetOwnerBehaviour(MainBehaviour* owner);

    void OnCollisionEnter(const engine::Collision& collision) override { Report(collision, true); }
    void OnCollisionExit(const engine::Collision& collision) override { Report(collision, false); }

    static void Describe(engine::TypeBuilder<CollisionDetector>& t);

private:
    void Report(const engine::Collision& collision, bool enter);

    engine::Ref<MainBehaviour> ownerBehaviour_;
    MulticastAction<CollisionEventArgs> onCollisionEnter_;
    MulticastAction<CollisionEventArgs> onCollisionExit_;
    MulticastAction<engine::Collision> onAnyCollisionEnter_;
    MulticastAction<engine::Collision> onAnyCollisionExit_;
    // Mutable so that the const Collider() can fill the cache. The separate flag is needed because
    // a null collider_ can also mean a finished lookup that found none.
    mutable bool foundCollider_ = false;
    mutable engine::Ref<engine::Collider> collider_;
};

// A plain relay with no owner filter and no detectable lookup. It does not derive from
// BaseCollisionDetector, and its enter and exit events carry an engine::Collision, so it cannot be
// passed where a detector is expected.
class CollisionEventSender : public engine::Component {
public:
    using ContactAction = Action<engine::Collision>;

    void SubscribeOnCollisionEnter(ContactAction action) { onCollisionEnter_.Subscribe(std::move(action)); }
    void UnsubscribeOnCollisionEnter(const ContactAction& action) { onCollisionEnter_.Unsubscribe(action); }
    void SubscribeOnCollisionExit(ContactAction action) { onCollisionExit_.Subscribe(std::move(action)); }
    void UnsubscribeOnCollisionExit(const ContactAction& action) { onCollisionExit_.Unsubscribe(action); }

    void OnCollisionEnter(const engine::Collision& collision) override { onCollisionEnter_.Invoke(collision); }
    void OnCollisionExit(const engine::Collision& collision) override { onCollisionExit_.Invoke(collision); }

    static void Describe(engine::TypeBuilder<CollisionEventSender>& t) { t.Base<engine::Component>(); }

private:
    MulticastAction<engine::Collision> onCollisionEnter_;
    MulticastAction<engine::Collision> onCollisionExit_;
};

} // namespace kestrun
