#pragma once
// Invisible walls around what the camera sees on a horizontal plane: the
// four viewport corners are cast down to the plane at _height, and a box
// collider stands just outside each edge of that footprint.
//
// With _parentedSelfMovement the walls hang under one heavy kinematic body
// that follows FollowTarget each frame; otherwise the component switches
// itself off and the walls move only when UpdateBounds() is called.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace kestrun {

class CameraHeightBoundHandler final : public engine::Component {
public:
    static constexpr float kParentMass = 9999.0f;
    static constexpr float kParentDrag = 9999.0f;

    // Where the ray meets the horizontal plane at height.
    static engine::Vector3 GetPointAtHeight(const engine::Ray& ray, float height);

    void CreateColliders();
    void UpdateBounds();
    void CreateColliderParent();

    engine::Transform* FollowTarget() const { return followTarget_.get(); }
    void SetFollowTarget(engine::Transform* target) { followTarget_ = target; }
    engine::BoxCollider* RightCollider() const { return rightCollider_.get(); }
    engine::BoxCollider* LeftCollider() const { return leftCollider_.get(); }
    engine::BoxCollider* TopCollider() const { return topCollider_.get(); }
    engine::BoxCollider* BottomCollider() const { return bottomCollider_.get(); }
    engine::Transform* ColliderParent() const { return colliderParent_.get(); }
    engine::Rigidbody* ParentRigidbody() const { return parentRigidbody_.get(); }

    float height_ = 0.0f;
    std::string layer_;
    float colliderFactor_ = 1.2f;
    float extraSize_ = 0.0f;
    engine::Ref<engine::Camera> camera_;
    bool parentedSelfMovement_ = false;

    static void Describe(engine::TypeBuilder<CameraHeightBoundHandler>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    engine::BoxCollider* CreateCollider(const char* name) const;
    void UpdateParentFollow();

    engine::Ref<engine::BoxCollider> rightCollider_;
    engine::Ref<engine::BoxCollider> leftCollider_;
    engine::Ref<engine::BoxCollider> topCollider_;
    engine::Ref<engine::BoxCollider> bottomCollider_;
    engine::Ref<engine::Transform> followTarget_;
    engine::Ref<engine::Transform> colliderParent_;
    engine::Ref<engine::Rigidbody> parentRigidbody_;
};

} // namespace kestrun
