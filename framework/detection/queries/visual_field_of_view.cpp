/*
 * Casts a fan of rays around the object's yaw and builds a list of reached points, a triangle mesh
 * and, if wanted, a set of the colliders hit. BeginIfNot subscribes DrawFieldOfView to the late
 * update, and each run goes from ViewDetection, which casts and refines, to
 * ListVertexTriangleCalculation, which turns the points into local vertices. The point list links
 * the two stages, so vertexCount_ has to be set from it before the mesh is built. Listeners are
 * told last, when points, colliders and mesh belong to the same fan.
 */
#include "framework/detection/queries/visual_field_of_view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {
namespace {

// The vector type's own == is approximate; "not found" is exactly zero.
bool IsExactlyZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

} // namespace

void VisualFieldOfView::Start() {
    if (beginAtStart_) BeginIfNot();
}

void VisualFieldOfView::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Unsubscribes from the updater, which would otherwise keep a callback to a destroyed
    // component.
    StopIfNot();
}

void VisualFieldOfView::BeginIfNot() {
    // A second begin would subscribe the callback twice, and the single unsubscribe in StopIfNot
    // is meant to match one subscription.
    if (isRunning_) return;
    viewMesh_ = FieldOfViewMesh{};
    hasMesh_ = true;
    if (keepHashSetOfObstacles_) {
        detectedObstacleColliders_.clear();
        hasObstacleSet_ = true;
    }
    StaticUpdater::SubscribeLateUpdate({this, &VisualFieldOfView::DrawFieldOfView});
    isRunning_ = true;
}

void VisualFieldOfView::StopIfNot() {
    if (!isRunning_) return;
    viewMesh_ = FieldOfViewMesh{};
    hasMesh_ = false;
    StaticUpdater::UnsubscribeLateUpdate({this, &VisualFieldOfView::DrawFieldOfView});
    isRunning_ = false;
}

// While stopped, only the wish is stored and BeginIfNot makes the set. While running, the change
// takes effect at once, and asking again for a set that exists keeps its contents.
void VisualFieldOfView::SetKeepHashSetOfObstacles(bool keep) {
    keepHashSetOfObstacles_ = keep;
    if (!isRunning_) return;
    if (keep && !hasObstacleSet_) {
        detectedObstacleColliders_.clear();
        hasObstacleSet_ = true;
    } else if (!keep) {
        detectedObstacleColliders_.clear();
        hasObstacleSet_ = false;
    }
}

// With the defaults, 60 degrees times 0.4 steps per degree gives 24 steps of 2.5 degrees, hence 25
// rays, as both borders are cast.
int VisualFieldOfView::Steps() const {
    // A fan needs one step at least: fewer would divide its angle by zero.
    return std::max(1, engine::Mathf::RoundToInt(viewAngle_ * meshResolution_));
}

// Angles turn from +z towards +x in the horizontal plane: 0 gives (0, 0, 1) and 90 gives about (1,
// 0, 0).
engine::Vector3 VisualFieldOfView::DirFromAngle(float angleInDegrees) {
    const float radians = angleInDegrees * engine::Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

void VisualFieldOfView::AddObstacle(engine::Collider* collider) {
    if (!hasObstacleSet_ || collider == nullptr) return;
    if (std::find(detectedObstacleColliders_.begin(), detectedObstacleColliders_.end(), collider) ==
        detectedObstacleColliders_.end())
        detectedObstacleColliders_.push_back(collider);
}

// Picks the nearest hit by comparing all of them, so it does not depend on the order of the
// buffer. At equal distance the later entry wins. When nothing is found, nearest is left
// untouched.
bool VisualFieldOfView::RaycastNonAllocTest(engine::Vector3 direction, engine::RaycastHit& nearest) {
    const engine::Vector3 origin = transform()->position();
    const int count = engine::Physics::RaycastNonAlloc(engine::Ray(origin, direction), std::span(perHitResults_),
                                                       viewRadius_, obstacleMask_);
    bool found = false;
    float best = 0.0f;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = perHitResults_[static_cast<size_t>(i)];
        if (!hit.collider) continue;
        const float distance = engine::Vector3::Distance(origin, hit.point);
        if (!found || distance <= best) {
            nearest = hit;
            best = distance;
            found = true;
        }
    }
    return found;
}

// A miss yields the point at full radius with Dst equal to the radius, so the fan has an outer
// border where nothing blocks it. The rays cast by FindEdge come through here too, so a collider
// touched only during refinement also enters the obstacle set.
ViewCastInfo VisualFieldOfView::ViewCast(float globalAngle) {
    const engine::Vector3 direction = DirFromAngle(globalAngle);
    const engine::Vector3 origin = transform()->position();
    engine::RaycastHit hit;
    const bool hitSomething = useNonAllocatedRaycast_
                                  ? RaycastNonAllocTest(direction, hit)
                                  : engine::Physics::Raycast(origin, direction, hit, viewRadius_, obstacleMask_);
    if (hitSomething) {
        if (keepHashSetOfObstacles_) AddObstacle(hit.collider.get());
        return {true, hit.point, hit.distance, globalAngle, hit};
    }
    return {false, origin + direction * viewRadius_, viewRadius_, globalAngle, hit};
}

// Narrows the gap between two differing rays by halving it. With a hit at 10 degrees, a miss at
// 12.5, an obstacle ending at 11 and three iterations, the casts go to 11.25 (miss), 10.625 (hit)
// and 10.9375 (hit). PointA then comes from 10.9375 and PointB from 11.25. A side that no cast
// landed on keeps its zero point.
EdgeInfo VisualFieldOfView::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) {
    float minAngle = minViewCast.Angle;
    float maxAngle = maxViewCast.Angle;
    EdgeInfo edge;
    for (int i = 0; i < edgeResolveIterations_; ++i) {
        const float angle = (minAngle + maxAngle) / 2.0f;
        const ViewCastInfo cast = ViewCast(angle);
        const bool thresholdExceeded = std::fabs(minViewCast.Dst - cast.Dst) > edgeDstThreshold_;
        if (cast.Hit == minViewCast.Hit && !thresholdExceeded) {
            minAngle = angle;
            edge.PointA = cast.Point;
        } else {
            maxAngle = angle;
            edge.PointB = cast.Point;
        }
    }
    return edge;
}

void VisualFieldOfView::ViewDetection(int steps) {
    const float stepAngle = viewAngle_ / static_cast<float>(steps);
    const float yaw = transform()->eulerAngles().y;
    ViewCastInfo old;
    for (int i = 0; i <= steps; ++i) {
        const float angle = yaw - viewAngle_ / 2.0f + stepAngle * static_cast<float>(i);
        const ViewCastInfo cast = ViewCast(angle);
        if (i > 0) {
            const bool thresholdExceeded = std::fabs(old.Dst - cast.Dst) > edgeDstThreshold_;
            // Refinement is needed where a ray starts or stops hitting, or where two hits differ
            // in distance by more than the threshold, as between a near obstacle and one behind
            // it.
            if (old.Hit != cast.Hit || (old.Hit && cast.Hit && thresholdExceeded)) {
                const EdgeInfo edge = FindEdge(old, cast);
                // PointA lies at the smaller angle, so pushing A, then B, then the current ray
                // keeps the points in angular order, which the triangle fan relies on.
                if (!IsExactlyZero(edge.PointA)) viewPoints_.push_back(edge.PointA);
                if (!IsExactlyZero(edge.PointB)) viewPoints_.push_back(edge.PointB);
            }
        }
        viewPoints_.push_back(cast.Point);
        old = cast;
    }
}

// Vertex 0 is the apex and vertex i + 1 belongs to view point i. With 25 points there are 26
// vertices and 24 triangles; the last point starts no triangle because it has no successor. Every
// rim vertex is shifted along local z by maskCutawayDst_, while the apex stays at zero.
void VisualFieldOfView::ListVertexTriangleCalculation() {
    std::vector<engine::Vector3>& vertices = viewMesh_.vertices;
    std::vector<int>& triangles = viewMesh_.triangles;
    vertices.clear();
    triangles.clear();
    vertices.push_back(engine::Vector3::Zero());
    const engine::Vector3 cutaway = engine::Vector3{0, 0, 1} * maskCutawayDst_;
    for (int i = 0; i < vertexCount_ - 1; ++i) {
        vertices.push_back(transform()->InverseTransformPoint(viewPoints_[static_cast<size_t>(i)]) + cutaway);
        if (i < vertexCount_ - 2) {
            triangles.push_back(0);
            triangles.push_back(i + 1);
            triangles.push_back(i + 2);
        }
    }
}

void VisualFieldOfView::DrawFieldOfView() {
    const int steps = Steps();
    viewPoints_.clear();
    // Emptied before the rays are cast, so the set describes this fan alone.
    if (hasObstacleSet_) detectedObstacleColliders_.clear();
    ViewDetection(steps);
    vertexCount_ = static_cast<int>(viewPoints_.size()) + 1;
    ListVertexTriangleCalculation();
    // Normals from the fan's faces, summed at each vertex.
    viewMesh_.normals.assign(viewMesh_.vertices.size(), engine::Vector3::Zero());
    for (size_t t = 0; t + 2 < viewMesh_.triangles.size(); t += 3) {
        const auto a = static_cast<size_t>(viewMesh_.triangles[t]);
        const auto b = static_cast<size_t>(viewMesh_.triangles[t + 1]);
        const auto c = static_cast<size_t>(viewMesh_.triangles[t + 2]);
        // The cross product is left unnormalized, so larger triangles weigh more in the shared
        // vertices' sums until the final normalization.
        const engine::Vector3 n = engine::Vector3::Cross(viewMesh_.vertices[b] - viewMesh_.vertices[a],
                                                         viewMesh_.vertices[c] - viewMesh_.vertices[a]);
        viewMesh_.normals[a] = viewMesh_.normals[a] + n;
        viewMesh_.normals[b] = viewMesh_.normals[b] + n;
        viewMesh_.normals[c] = viewMesh_.normals[c] + n;
    }
    for (auto& n : viewMesh_.normals) n = engine::Vector3::Normalize(n);
    onDetectionUpdate.Invoke();
}

// Registers the tunable settings only; running state, view points and mesh are left out.
void VisualFieldOfView::Describe(engine::TypeBuilder<VisualFieldOfView>& t) {
    using engine::FieldAccess;
    using V = VisualFieldOfView;
    t.Base<engine::Component>()
        .Field<&V::beginAtStart_>("_beginAtStart", FieldAccess::Private)
        .Field<&V::useNonAllocatedRaycast_>("_useNonAllocatedRaycast", FieldAccess::Private)
        .Field<&V::keepHashSetOfObstacles_>("_keepHashSetOfObstacles", FieldAccess::Private)
        .Field<&V::viewRadius_>("_viewRadius", FieldAccess::Private)
        .Field<&V::viewAngle_>("_viewAngle", FieldAccess::Private)
        .Field<&V::obstacleMask_>("_obstacleMask", FieldAccess::Private)
        .Field<&V::meshResolution_>("_meshResolution", FieldAccess::Private)
        .Field<&V::edgeResolveIterations_>("_edgeResolveIterations", FieldAccess::Private)
        .Field<&V::edgeDstThreshold_>("_edgeDstThreshold", FieldAccess::Private)
        .Field<&V::maskCutawayDst_>("_maskCutawayDst", FieldAccess::Private);
}

} // namespace kestrun
