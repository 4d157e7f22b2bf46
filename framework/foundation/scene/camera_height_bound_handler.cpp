/*
 * Builds four box walls around the area a camera sees at a given height. UpdateBounds casts rays
 * through the viewport corners, finds where they cross that height and places a wall along each
 * edge. When parentedSelfMovement_ is set, Awake also hangs the walls under one rigidbody, which
 * Update then moves to the follow target and turns with the camera. Otherwise the walls stay
 * unplaced until UpdateBounds is called.
 */
#include "framework/foundation/scene/camera_height_bound_handler.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/quaternion.h"

namespace kestrun {

using engine::Vector3;

namespace {

// Places one wall: centred on the edge, pushed out by offset, turned along it.
void PlaceWall(engine::BoxCollider& wall, Vector3 from, Vector3 to, Vector3 outward, float offset, float along,
               float factor, Vector3 look) {
    wall.transform()->SetPosition(from + (to - from) * 0.5f + outward * offset);
    // The length goes into z because the rotation below points the wall's z axis along the edge.
    // The factor scales all three sides: with factor 2, an extent of 30 gives 2 by 10 by 60.
    wall.size = Vector3{1.0f, 5.0f, along} * factor;
    wall.transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::Normalize(look)));
}

} // namespace

Vector3 CameraHeightBoundHandler::GetPointAtHeight(const engine::Ray& ray, float height) {
    // Solves for the distance at which the ray's y equals height. From y 10 with a direction y of
    // -0.5 down to height 0, t is 10 / 0.5 = 20. The ray must not be level, since direction y is
    // the divisor.
    const float t = (ray.origin().y - height) / -ray.direction().y;
    return ray.origin() + ray.direction() * t;
}

void CameraHeightBoundHandler::Awake() {
    CreateColliders();
    if (parentedSelfMovement_) {
        CreateColliderParent();
    } else {
        // Without a parent Update has nothing to move, so the component switches itself off.
        SetEnabled(false);
    }
}

engine::BoxCollider* CameraHeightBoundHandler::CreateCollider(const char* name) const {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    const int layer = engine::LayerMask::NameToLayer(layer_);
    // A negative index means the name is unknown. The wall is still made, but keeps the layer it
    // was created with.
    if (layer >= 0) {
        object->SetLayer(layer);
    } else {
        engine::Debug::LogError("CameraHeightBoundHandler: no physics layer is named \"" + layer_ + "\"", this);
    }
    return object->AddComponent<engine::BoxCollider>();
}

void CameraHeightBoundHandler::CreateColliders() {
    rightCollider_ = CreateCollider("RightCollider");
    leftCollider_ = CreateCollider("LeftCollider");
    topCollider_ = CreateCollider("TopCollider");
    bottomCollider_ = CreateCollider("BottomCollider");
}

void CameraHeightBoundHandler::UpdateBounds() {
    // The right wall stands for all four here, since CreateColliders makes them together.
    if (!rightCollider_) CreateColliders();
    if (!camera_ || !leftCollider_ || !topCollider_ || !bottomCollider_) {
        engine::Debug::LogError("CameraHeightBoundHandler needs a camera and its four walls to place them", this);
        return;
    }
    const engine::Camera& camera = *camera_;
    // Viewport coordinates run from 0, 0 at the bottom left to 1, 1 at the top right.
    const Vector3 bl = GetPointAtHeight(camera.ViewportPointToRay({0.0f, 0.0f, 0.0f}), height_);
    const Vector3 tl = GetPointAtHeight(camera.ViewportPointToRay({0.0f, 1.0f, 0.0f}), height_);
    const Vector3 tr = GetPointAtHeight(camera.ViewportPointToRay({1.0f, 1.0f, 0.0f}), height_);
    const Vector3 br = GetPointAtHeight(camera.ViewportPointToRay({1.0f, 0.0f, 0.0f}), height_);
    // Half the wall's thickness, which is 1 times the factor, plus the extra gap: factor 2 and
    // extra 0.5 move the centre out by 1.5.
    const float offset = colliderFactor_ * 0.5f + extraSize_;
    const Vector3 right = camera.transform()->right();
    // Top and bottom walls are pushed out along world z while the side walls use the camera's
    // right, so the layout expects a camera heading along world z.
    const Vector3 forward{0.0f, 0.0f, 1.0f};
    // Along each edge the size is the edge's extent on the world axis named.
    PlaceWall(*rightCollider_, br, tr, right, offset, (tr - br).z, colliderFactor_, br - tr);
    PlaceWall(*leftCollider_, bl, tl, right * -1.0f, offset, (tl - bl).z, colliderFactor_, bl - tl);
    PlaceWall(*topCollider_, tl, tr, forward, offset, (tr - tl).x, colliderFactor_, tr - tl);
    PlaceWall(*bottomCollider_, bl, br, forward * -1.0f, offset, (br - bl).x, colliderFactor_, br - bl);
}

void CameraHeightBoundHandler::CreateColliderParent() {
    // The walls get their places before they are parented; from then on moving the one body
    // carries them all.
    UpdateBounds();
    engine::SceneObject* parent = engine::SceneObject::Create("CameraBoundParent");
    auto* body = parent->AddComponent<engine::Rigidbody>();
    body->mass = kParentMass;
    // The body is moved only by UpdateParentFollow, and gravity would pull it down between moves.
    body->useGravity = false;
    body->drag = kParentDrag;
    body->angularDrag = kParentDrag;
    parentRigidbody_ = body;
    colliderParent_ = parent->transform();
    // A wall can be null here, because UpdateBounds only logs and returns when one is missing.
    for (engine::BoxCollider* wall : {bottomCollider_.get(), topCollider_.get(), rightCollider_.get(),
                                      leftCollider_.get()})
        if (wall != nullptr) wall->transform()->SetParent(parent->transform(), true);
}

void CameraHeightBoundHandler::Update() {
    if (parentedSelfMovement_) UpdateParentFollow();
}

void CameraHeightBoundHandler::UpdateParentFollow() {
    // Null until CreateColliderParent has run, even if the flag is on.
    if (!parentRigidbody_) return;
    if (followTarget_) parentRigidbody_->MovePosition(followTarget_->position());
    if (camera_) {
        Vector3 look = camera_->transform()->forward();
        // Dropping the vertical part keeps the walls upright and leaves only the heading: 0, -0.8,
        // 0.6 becomes 0, 0, 0.6. A camera pointing straight down has no heading left, so it needs
        // some tilt.
        look.y = 0.0f;
        parentRigidbody_->MoveRotation(engine::Quaternion::LookRotation(look));
    }
}

void CameraHeightBoundHandler::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // The parent is a scene object of its own, not attached to this component's object, so it has
    // to be destroyed explicitly.
    if (colliderParent_) engine::Object::Destroy(colliderParent_->sceneObject());
}

void CameraHeightBoundHandler::Describe(engine::TypeBuilder<CameraHeightBoundHandler>& t) {
    using engine::FieldAccess;
    // What the code creates itself, the walls, parent and body, is listed as runtime fields, and
    // the settings as ordinary ones.
    t.Base<engine::Component>()
        .Field<&CameraHeightBoundHandler::height_>("_height", FieldAccess::Private)
        .RuntimeField<&CameraHeightBoundHandler::rightCollider_>("_rightCollider")
        .RuntimeField<&CameraHeightBoundHandler::leftCollider_>("_leftCollider")
        .RuntimeField<&CameraHeightBoundHandler::topCollider_>("_topCollider")
        .RuntimeField<&CameraHeightBoundHandler::bottomCollider_>("_bottomCollider")
        .Field<&CameraHeightBoundHandler::layer_>("_layer", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::colliderFactor_>("_colliderFactor", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::extraSize_>("_extraSize", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::camera_>("_camera", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::parentedSelfMovement_>("_parentedSelfMovement", FieldAccess::Private)
        .Field<&CameraHeightBoundHandler::followTarget_>("_followTarget", FieldAccess::Private)
        .RuntimeField<&CameraHeightBoundHandler::colliderParent_>("_colliderParent")
        .RuntimeField<&CameraHeightBoundHandler::parentRigidbody_>("_parentRigidbody");
}

} // namespace kestrun
