/*
 * Carries out a cut request from marker to callback, and holds the geometry for both kinds of cut.
 * RequestSlice marks the object and starts CutNextFrame, which asks the derived class for its
 * data, runs CutPlainObject or CutCharacter, and reports through the hooks and then the callback.
 * A plain cut builds two new objects from the halves of a collider and destroys the source. A
 * character cut creates one new object and moves bones to it, keeping the original as the negative
 * half. The SlicePending component is the only state kept between request and cut.
 */
#include "game/rope/mechanisms/sliceable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_cut.h"
#include "engine/render/mesh_renderer.h"

namespace game {

bool Sliceable::RequestSlice(const engine::Plane& plane, SliceCallback callback) {
    if (sceneObject()->GetComponent<SlicePending>() != nullptr) return false;
    // Added before the routine starts, so a second request in the same frame is already refused.
    sceneObject()->AddComponent<SlicePending>();
    StartRoutine(CutNextFrame(plane, std::move(callback)));
    return true;
}

engine::Routine Sliceable::CutNextFrame(engine::Plane plane, SliceCallback callback) {
    co_await engine::NextFrame{};
    SliceResult result;
    // When the hook returns nothing, result keeps its defaults, and the hooks and callback below
    // still run with sliced false. A requester thus gets an answer to each accepted request that
    // reaches this point.
    if (std::optional<SliceData> data = PrepareSlice(plane)) {
        result = data->handling == SliceHandling::Character ? CutCharacter(*sceneObject(), data->plane)
                                                            : CutPlainObject(*sceneObject(), data->plane);
        result.userData = data->userData;
        // Only the positive half needs the copy: the negative one is the original character and
        // still has its components. This comes before the finish hooks so they can find the
        // sliceable component on both halves.
        if (result.sliced && data->handling == SliceHandling::Character)
            if (engine::SceneObject* piece = result.positive.get()) CopyToPiece(*piece);
    }
    // Removed at once and ahead of the hooks, so the marker no longer blocks a new request made
    // from a hook or the callback.
    if (auto* pending = sceneObject()->GetComponent<SlicePending>()) engine::Object::DestroyImmediate(pending);
    OnSliceFinishedWorker(result);
    OnSliceFinished(result);
    if (callback) callback(result);
}

namespace {

// The plane in the object's own space (its scale included).
engine::Plane ToLocal(const engine::Transform& t, const engine::Plane& plane) {
    using engine::Vector3;
    // The plane is carried over as a point and two directions lying in it, because a normal cannot
    // be transformed like a direction under uneven scale. With scale (2, 1, 1), the world normal
    // along (1, 1, 0) must become (2, 1, 0) in local space, which the cross product of the
    // transformed directions gives.
    const Vector3 n = plane.normal;
    // The plane holds points where dot(normal, p) + distance = 0, so normal (0, 1, 0) with
    // distance -2 gives the point (0, 2, 0).
    const Vector3 p0 = n * -plane.distance;
    // The helper must not be nearly parallel to the normal, or the cross product would shrink
    // toward zero; beyond 0.9 on x the y axis is used instead.
    const Vector3 helper = std::abs(n.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    const Vector3 u = Vector3::Normalize(Vector3::Cross(helper, n));
    const Vector3 v = Vector3::Cross(n, u);
    const Vector3 origin = t.InverseTransformPoint(p0);
    Vector3 normal = Vector3::Normalize(
        Vector3::Cross(t.InverseTransformPoint(p0 + u) - origin, t.InverseTransformPoint(p0 + v) - origin));
    // A mirroring scale reverses the cross product. Comparing with a point on the normal's side
    // keeps positive and negative as the requester meant them.
    if (Vector3::Dot(t.InverseTransformPoint(p0 + n) - origin, normal) < 0.0f) normal = normal * -1.0f;
    return engine::Plane(normal, origin);
}

// The first box or mesh collider of the object, in its own space.
bool ColliderGeometry(const engine::SceneObject& object, engine::MeshGeometry& out, engine::Collider*& source) {
    for (engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        if (auto* box = dynamic_cast<engine::BoxCollider*>(collider)) {
            out = engine::BoxGeometry(box->center, box->size);
        } else if (auto* mesh = dynamic_cast<engine::MeshCollider*>(collider)) {
            out = {mesh->vertices(), mesh->triangles()};
        } else {
            // Other collider shapes are passed over, and the search goes on to the next collider.
            continue;
        }
        source = collider;
        return true;
    }
    return false;
}

void Bounds(const engine::MeshGeometry& mesh, engine::Vector3& center, engine::Vector3& size) {
    // The mesh must have at least one vertex, as the first one seeds both corners.
    engine::Vector3 lo = mesh.vertices.front(), hi = mesh.vertices.front();
    for (engine::Vector3 p : mesh.vertices) {
        lo = engine::Vector3::Min(lo, p);
        hi = engine::Vector3::Max(hi, p);
    }
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

engine::SceneObject* MakeSibling(const engine::SceneObject& source, const std::string& name) {
    engine::SceneObject* piece = engine::SceneObject::CreateIn(source.scene(), name);
    piece->SetLayer(source.layer());
    piece->SetTag(source.tag());
    const engine::Transform* from = source.transform();
    // Parent first, then scale, then world pose: under the same parent an equal local scale gives
    // the same size, and the world pose is set last so parenting cannot shift it.
    piece->transform()->SetParent(from->parent(), false);
    piece->transform()->SetLocalScale(from->localScale());
    piece->transform()->SetPositionAndRotation(from->position(), from->rotation());
    return piece;
}

// One half as an object of its own, its origin at the half's centre so its
// body turns about it.
engine::SceneObject* MakePiece(const engine::SceneObject& source, engine::MeshGeometry half, const std::string& name,
                               const engine::Collider* collider, float massShare) {
    // Moving the vertices by -centre and the object by +centre cancel out, so the half stays in
    // place. For a unit cube at the origin cut at x = 0, the positive half spans 0 to 0.5; its
    // vertices become -0.25 to 0.25 and its object sits at x = 0.25.
    const engine::Vector3 centre = engine::CentreOfVolume(half);
    for (engine::Vector3& p : half.vertices) p = p - centre;
    engine::SceneObject* piece = MakeSibling(source, name);
    piece->transform()->SetPosition(source.transform()->TransformPoint(centre));
    auto* shape = piece->AddComponent<engine::MeshCollider>();
    shape->SetSharedMaterial(collider->sharedMaterial());
    shape->SetMesh(half.vertices, half.triangles);
    // A source without a body gives pieces without one. Otherwise the mass is split by share, so 8
    // at a share of 0.25 gives 2, while the velocities are copied whole.
    if (const auto* body = source.GetComponent<engine::Rigidbody>()) {
        auto* copy = piece->AddComponent<engine::Rigidbody>();
        copy->mass = body->mass * massShare;
        copy->useGravity = body->useGravity;
        copy->drag = body->drag;
        copy->angularDrag = body->angularDrag;
        copy->constraints = body->constraints;
        copy->isKinematic = body->isKinematic;
        copy->SetVelocity(body->velocity());
        copy->SetAngularVelocity(body->angularVelocity());
    }
    // The look is the source's own mesh stretched over the half's bounds, not a cut mesh. It fits
    // when that mesh is a unit box about its origin: a half of 0.5 by 1 by 1 gets exactly that as
    // its scale.
    if (const auto* look = source.GetComponentInChildren<engine::MeshRenderer>(true)) {
        engine::SceneObject* model = engine::SceneObject::CreateIn(source.scene(), "Model");
        model->transform()->SetParent(piece->transform(), false);
        engine::Vector3 middle, size;
        Bounds(half, middle, size);
        model->transform()->SetLocalPosition(middle);
        model->transform()->SetLocalScale(size);
        auto* renderer = model->AddComponent<engine::MeshRenderer>();
        renderer->mesh = look->mesh;
        renderer->SetMaterial(look->material());
    }
    return piece;
}

// Starts at the parent, so a bone in the set does not count as being under itself, and ends at
// stop or at the root.
bool IsUnderAny(const engine::Transform* t, const engine::Transform* stop, const std::vector<engine::Transform*>& set) {
    for (const engine::Transform* up = t->parent(); up != nullptr && up != stop; up = up->parent())
        if (std::find(set.begin(), set.end(), up) != set.end()) return true;
    return false;
}

} // namespace

SliceResult CutPlainObject(engine::SceneObject& object, const engine::Plane& plane) {
    engine::MeshGeometry whole;
    engine::Collider* collider = nullptr;
    if (!ColliderGeometry(object, whole, collider)) {
        engine::Debug::LogWarning(object.name() + " has no box or mesh collider to cut", &object);
        return {};
    }
    engine::MeshCut cut = engine::CutMesh(whole, ToLocal(*object.transform(), plane));
    // A plane that misses the shape leaves the object untouched and reports it unsliced.
    if (!cut.sliced()) return {};
    const float negative = std::abs(engine::SignedVolume(cut.negative));
    const float positive = std::abs(engine::SignedVolume(cut.positive));
    // Volumes are measured in local space, where scale affects both halves alike and drops out of
    // the ratio: volumes 1 and 3 give 0.25 and 0.75. Two zero volumes would divide by zero, so
    // they share evenly.
    const float share = negative + positive > 0.0f ? negative / (negative + positive) : 0.5f;
    SliceResult result;
    result.sliced = true;
    // The halves are moved away here, so the volumes above have to be taken first.
    result.negative = MakePiece(object, std::move(cut.negative), object.name() + " (negative)", collider, share);
    result.positive = MakePiece(object, std::move(cut.positive), object.name() + " (positive)", collider, 1.0f - share);
    // Destroyed last, because MakePiece reads the source's transform, body, material and look.
    engine::Object::Destroy(&object);
    return result;
}

SliceResult CutCharacter(engine::SceneObject& character, const engine::Plane& plane) {
    std::vector<engine::Transform*> above, below;
    for (engine::Rigidbody* bone : character.GetComponentsInChildren<engine::Rigidbody>(true)) {
        // A body on the character itself is no bone; it stays with the character and does not
        // count for either side.
        if (bone->sceneObject() == &character) continue;
        (plane.GetSide(bone->position()) ? above : below).push_back(bone->transform());
    }
    // Returning before anything is created or moved leaves the character whole when all its bones
    // lie on one side.
    if (above.empty() || below.empty()) return {};
    engine::SceneObject* positive = MakeSibling(character, character.name() + " (cut)");
    // Top-most bones of each side move; a bone of the other side under a
    // moved one comes back to the character.
    for (engine::Transform* bone : above)
        if (!IsUnderAny(bone, character.transform(), above)) bone->SetParent(positive->transform(), true);
    for (engine::Transform* bone : below)
        if (bone->IsChildOf(*positive->transform())) bone->SetParent(character.transform(), true);
    // Sides are read from the new hierarchy, so this is valid only after both loops above. A
    // missing body counts as the character's side.
    auto sideOf = [&](const engine::Rigidbody* body) {
        return body != nullptr && body->transform()->IsChildOf(*positive->transform());
    };
    for (engine::SceneObject* piece : {&character, positive})
        for (engine::Joint* joint : piece->GetComponentsInChildren<engine::Joint>(true)) {
            const engine::Rigidbody* own = joint->sceneObject()->GetComponent<engine::Rigidbody>();
            // Joints with no connected body are kept. One from a moved spine to hips left behind
            // joins two sides and is removed, otherwise it would hold the halves together.
            if (joint->connectedBody() != nullptr && sideOf(own) != sideOf(joint->connectedBody()))
                engine::Object::Destroy(joint);
        }
    SliceResult result;
    result.sliced = true;
    result.negative = &character;
    result.positive = positive;
    return result;
}

} // namespace game
