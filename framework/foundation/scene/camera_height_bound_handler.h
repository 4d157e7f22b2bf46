#pragma once
// Invisible walls around what the camera sees on a horizontal plane: the
// four viewport corners are cast down to the plane at _height, and a box
// collider stands just outside each edge of that footprint.
//
// With _parentedSelfMovement the walls hang under one heavy kinematic body
// that follows FollowTarget each frame; otherwise the component switches
// itself off and the walls move only when UpdateBounds() is called.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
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

    engine::Transform* FollowTarget() const { return _followTarget.get(); }
    void SetFollowTarget(engine::Transform* target) { _followTarget = target; }
    engine::BoxCollider* RightCollider() const { return _rightCollider.get(); }
    engine::BoxCollider* LeftCollider() const { return _leftCollider.get(); }
    engine::BoxCollider* TopCollider() const { return _topCollider.get(); }
    engine::BoxCollider* BottomCollider() const { return _bottomCollider.get(); }
    engine::Transform* ColliderParent() const { return _colliderParent.get(); }
    engine::Rigidbody* ParentRigidbody() const { return _parentRigidbody.get(); }

    float _height = 0.0f;
    std::string _layer;
    float _colliderFactor = 1.2f;
    float _extraSize = 0.0f;
    engine::Ref<engine::Camera> _camera;
    bool _parentedSelfMovement = false;

    static void Describe(engine::TypeBuilder<CameraHeightBoundHandler>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    engine::BoxCollider* CreateCollider(const char* name) const;
    void UpdateParentFollow();

    engine::Ref<engine::BoxCollider> _rightCollider;
    engine::Ref<engine::BoxCollider> _leftCollider;
    engine::Ref<engine::BoxCollider> _topCollider;
    engine::Ref<engine::BoxCollider> _bottomCollider;
    engine::Ref<engine::Transform> _followTarget;
    engine::Ref<engine::Transform> _colliderParent;
    engine::Ref<engine::Rigidbody> _parentRigidbody;
};

} // namespace kestrun
