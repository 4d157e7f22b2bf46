#pragma once
// The records and the interface of a frame-hit sweep: what an attack
// strikes while its detection point moves.
//
//   IFrameHitDetection* sweep = factory->Create();
//   sweep->Initialize();
//   sweep->UpdateParameters(blackboard, attacker);
//   sweep->SubscribeOnUniqueMainHit({this, &Attack::OnStruck});
//
// Each struck collider is resolved to its owner; a collider, and an owner,
// are reported once per run.

#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/transform.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/events/action.h"

namespace kestrun {

class IVariableBlackboard;
class IRelationObject;

// One sample of the detection point's trail.
struct DetectionTransform {
    engine::Vector3 position{};
    engine::Quaternion rotation = engine::Quaternion::Identity();

    bool SameAs(const DetectionTransform& other) const;
};

struct HitFrameInfo {
    engine::Transform* Root = nullptr;
    engine::Vector3 HitFrameCenter{};
    engine::Vector3 HitPoint{};
    engine::Vector3 FrameDirection{};
};

struct DetectionEventArg {
    IMainBehaviour* ColliderOwner = nullptr;
    engine::Collider* Collider = nullptr;
    // Qualified: the members are named after their types.
    ::kestrun::DetectionTransform DetectionTransform;
    engine::Transform* ColliderOwnerTransform = nullptr;
    ::kestrun::HitFrameInfo HitFrameInfo;
};

class IFrameHitDetection {
public:
    using HitAction = Action<DetectionEventArg>;

    virtual ~IFrameHitDetection() = default;
    virtual void Initialize() = 0;
    virtual void UpdateIgnoredColliders(const std::vector<engine::Collider*>& colliders) = 0;
    virtual void UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) = 0;
    virtual void UpdateHitFrameMovement(engine::Vector3 position, engine::Quaternion rotation,
                                        engine::Vector3 deltaMove) = 0;
    virtual void CheckoutHitFramesEnd() = 0;
    virtual void UpdateHitFrameDetection() = 0;
    virtual void Reset() = 0;
    virtual void DrawGizmos(engine::Color color) = 0;
    virtual const engine::OrderedMap<engine::Collider*, DetectionEventArg>& UniqueHits() const = 0;
    virtual const engine::OrderedMap<engine::Transform*, engine::Collider*>& UniqueRoots() const = 0;
    virtual const engine::OrderedMap<engine::Collider*, engine::Transform*>& ColliderToUniqueRoots() const = 0;
    virtual const engine::OrderedSet<engine::Collider*>& IgnoredColliders() const = 0;
    virtual void SubscribeOnUniqueMainHit(HitAction action) = 0;
    virtual void UnsubscribeOnUniqueMainHit(const HitAction& action) = 0;
    virtual void SubscribeOnMainHit(HitAction action) = 0;
    virtual void UnsubscribeOnMainHit(const HitAction& action) = 0;
};

} // namespace kestrun
