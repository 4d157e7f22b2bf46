#include "framework/foundation/scene/camera_height_bound_handler.h"

#include "engine/core/debug.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene_object.h"
#include "engine/math/quaternion.h"

namespace kestrun {

using engine::Vector3;

namespace {

// Places one wall: centred on the edge, pushed out by offset, turned along it.
void PlaceWall(engine::BoxCollider& wall, Vector3 from, Vector3 to, Vector3 outward, float offset, float along,
               float factor, Vector3 look) {
    wall.transform()->SetPosition(from + (to - from) * 0.5f + outward * offset);
    wall.size = Vector3{1.0f, 5.0f, along} * factor;
    wall.transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::Normalize(look)));
}

} // namespace

Vector3 CameraHeightBoundHandler::GetPointAtHeight(const engine::Ray& ray, float height) {
    const float t = (ray.origin().y - height) / -ray.direction().y;
    return ray.origin() + ray.direction() * t;
}

void CameraHeightBoundHandler::Awake() {
    CreateColliders();
    if (_parentedSelfMovement) {
        CreateColliderParent();
    } else {
        SetEnabled(false);
    }
}

engine::BoxCollider* CameraHeightBoundHandler::CreateCollider(const char* name) const {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    const int layer = engine::LayerMask::NameToLayer(_layer);
    if (layer >= 0) {
        object->SetLayer(layer);
    } else {
        engine::Debug::LogError("CameraHeightBoundHandler: no physics layer is named \"" + _layer + "\"", this);
    }
    return object->AddComponent<engine::BoxCollider>();
}

void CameraHeightBoundHandler::CreateColliders() {
    _rightCollider = CreateCollider("RightCollider");
    _leftCollider = CreateCollider("LeftCollider");
    _topCollider = CreateCollider("TopCollider");
    _bottomCollider = CreateCollider("BottomCollider");
}

void CameraHeightBoundHandler::UpdateBounds() {
    if (!_rightCollider) CreateColliders();
    if (!_camera || !_leftCollider || !_topCollider || !_bottomCollider) {
        engine::Debug::LogError("CameraHeightBoundHandler needs a camera and its four walls to place them", this);
        return;
    }
    const engine::Camera& camera = *_camera;
    const Vector3 bl = GetPointAtHeight(camera.ViewportPointToRay({0.0f, 0.0f, 0.0f}), _height);
    const Vector3 tl = GetPointAtHeight(camera.ViewportPointToRay({0.0f, 1.0f, 0.0f}), _height);
    const Vector3 tr = GetPointAtHeight(camera.ViewportPointToRay({1.0f, 1.0f, 0.0f}), _height);
    const Vector3 br = GetPointAtHeight(camera.ViewportPointToRay({1.0f, 0.0f, 0.0f}), _height);
    const float offset = _colliderFactor * 0.5f + _extraSize;
    const Vector3 right = camera.transform()->right();
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    // Along each edge the size is the edge's extent on the world axis named.
    PlaceWall(*_rightCollider, br, tr, right, offset, (tr - br).z, _colliderFactor, br - tr);
    PlaceWall(*_leftCollider, bl, tl, right * -1.0f, offset, (tl - bl).z, _colliderFactor, bl - tl);
    PlaceWall(*_topCollider, tl, tr, forward, offset, (tr - tl).x, _colliderFactor, tr - tl);
    PlaceWall(*_bottomCollider, bl, br, forward * -1.0f, offset, (br - bl).x, _colliderFactor, br - bl);
}

void CameraHeightBoundHandler::CreateColliderParent() {
    UpdateBounds();
    engine::SceneObject* parent = engine::SceneObject::Create("CameraBoundParent");
    auto* body = parent->AddComponent<engine::Rigidbody>();
    body->mass = kParentMass;
    body->useGravity = false;
    body->drag = kParentDrag;
    body->angularDrag = kParentDrag;
    _parentRigidbody = body;
    _colliderParent = parent->transform();
    for (engine::BoxCollider* wall : {_bottomCollider.get(), _topCollider.get(), _rightCollider.get(),
                                      _leftCollider.get()})
        if (wall != nullptr) wall->transform()->SetParent(parent->transform(), true);
}

void CameraHeightBoundHandler::Update() {
    if (_parentedSelfMovement) UpdateParentFollow();
}

void CameraHeightBoundHandler::UpdateParentFollow() {
    if (!_parentRigidbody) return;
    if (_followTarget) _parentRigidbody->MovePosition(_followTarget->position());
    if (_camera) {
        Vector3 look = _camera->transform()->forward();
        look.y = 0.0f;
        _parentRigidbody->MoveRotation(engine::Quaternion::LookRotation(look));
    }
}

void CameraHeightBoundHandler::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (_colliderParent) engine::Object::Destroy(_colliderParent->sceneObject());
}

void CameraHeightBoundHandler::Describe(engine::TypeBuilder<CameraHeightBoundHandler>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&CameraHeightBoundHandler::_height>("_height", FieldAccess::Private)
        .RuntimeField<&CameraHeightBoundHandler::_rightCollider>("_rightCollider")
        .RuntimeField<&CameraHeightBoundHandler::_leftCollider>("_leftCollider")
        .RuntimeField<&CameraHeightBoundHandler::_topCollider>("_topCollider")
        .RuntimeField<&CameraHeightBoundHandler::_bottomCollider>("_bottomCollider")
        .Field<&CameraHeightBoundHandler::_layer>("_layer", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::_colliderFactor>("_colliderFactor", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::_extraSize>("_extraSize", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::_camera>("_camera", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::_parentedSelfMovement>("_parentedSelfMovement", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::_followTarget>("_followTarget", FieldAccess::Private)
        .RuntimeField<&CameraHeightBoundHandler::_colliderParent>("_colliderParent")
        .RuntimeField<&CameraHeightBoundHandler::_parentRigidbody>("_parentRigidbody");
}

} // namespace kestrun
