// Particles against rope colliders: the signed distance to every collider
// shape, push-out with friction, and the bodies' side.

#include <algorithm>
#include <cmath>

#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"

namespace engine {
namespace {

// Distance from q (relative to the box centre) to a box; negative inside.
// Outside points further than reach leave early, without the square root.
float BoxDistance(Vector3 q, Vector3 half, float reach, Vector3& point, Vector3& normal) {
    Vector3 clamped{std::clamp(q.x, -half.x, half.x), std::clamp(q.y, -half.y, half.y), std::clamp(q.z, -half.z, half.z)};
    Vector3 d = q - clamped;
    float d2 = d.SqrMagnitude();
    if (d2 > 0.0f && d2 >= reach * reach) return reach;
    float dist = std::sqrt(d2);
    if (dist > 1e-7f) {
        point = clamped;
        normal = d / dist;
        return dist;
    }
    // Inside: leave by the nearest face.
    float depthX = half.x - std::fabs(q.x), depthY = half.y - std::fabs(q.y), depthZ = half.z - std::fabs(q.z);
    point = q;
    normal = Vector3::Zero();
    if (depthY < depthX && depthY <= depthZ) {
        normal.y = q.y < 0.0f ? -1.0f : 1.0f;
        point.y = normal.y * half.y;
        return -depthY;
    }
    if (depthZ < depthX && depthZ < depthY) {
        normal.z = q.z < 0.0f ? -1.0f : 1.0f;
        point.z = normal.z * half.z;
        return -depthZ;
    }
    normal.x = q.x < 0.0f ? -1.0f : 1.0f;
    point.x = normal.x * half.x;
    return -depthX;
}

float BallDistance(Vector3 q, Vector3 centre, float radius, Vector3& point, Vector3& normal) {
    Vector3 d = q - centre;
    float len = d.Magnitude();
    normal = len > 1e-7f ? d / len : Vector3::Up();
    point = centre + normal * radius;
    return len - radius;
}

// Capsule along its axis through the centre; q relative to the centre.
float CapsuleDistance(Vector3 q, int axis, float halfLine, float radius, Vector3& point, Vector3& normal) {
    Vector3 onAxis{};
    if (axis == 0) onAxis.x = std::clamp(q.x, -halfLine, halfLine);
    else if (axis == 1) onAxis.y = std::clamp(q.y, -halfLine, halfLine);
    else onAxis.z = std::clamp(q.z, -halfLine, halfLine);
    return BallDistance(q, onAxis, radius, point, normal);
}

// The tangential part of a particle's motion relative to the surface that
// friction takes back: all of it while it sticks, up to muD x pen once it slides.
inline Vector3 Slip(Vector3 rel, Vector3 normal, float pen, float muS, float muD) {
    Vector3 tangent = rel - normal * Vector3::Dot(rel, normal);
    float tl2 = tangent.SqrMagnitude(), stick = muS * pen;
    if (tl2 < stick * stick) return tangent;
    float tl = std::sqrt(tl2);
    return tangent * std::min(1.0f, muD * pen / std::max(tl, 1e-9f));
}

} // namespace

float RopeSolver::SurfaceDistance(const StepCollider& c, Vector3 x) const {
    Frame frame;
    frame.Set(c.q1);
    Vector3 q = frame.InverseRotate(x - c.p1) - c.centre;
    Vector3 point, normal;
    switch (c.type) {
    case ColliderShapeType::Box: return BoxDistance(q, c.half, 1e30f, point, normal);
    case ColliderShapeType::Sphere: return BallDistance(q, Vector3::Zero(), c.radius, point, normal);
    case ColliderShapeType::Capsule: return CapsuleDistance(q, c.axis, c.halfLine, c.radius, point, normal);
    default: return 0.0f;
    }
}

void RopeSolver::SolveContacts(size_t rope, float h) {
    Range range = pairRanges_[rope];
    // Pairs come collider by collider: boxes without a body, the usual ground
    // and walls, take a short loop of their own.
    for (int p = range.begin; p < range.end;) {
        int collider = pairs_[static_cast<size_t>(p)].collider;
        const StepCollider& c = colliders_[static_cast<size_t>(collider)];
        int end = p + 1;
        while (end < range.end && pairs_[static_cast<size_t>(end)].collider == collider) ++end;
        if (c.type == ColliderShapeType::Box && c.proxy < 0) SolveStillBox(c, p, end, h);
        else
            for (int k = p; k < end; ++k) SolveContact(pairs_[static_cast<size_t>(k)], h);
        p = end;
    }
}

void RopeSolver::SolveStillBox(const StepCollider& c, int begin, int end, float h) {
    const Frame frame = c.frame;
    const Vector3 at = c.p, centre = c.centre, half = c.half;
    const float muS = c.staticFriction, muD = c.dynamicFriction, invH = 1.0f / h;
    for (int k = begin; k < end; ++k) {
        ContactPair& pair = pairs_[static_cast<size_t>(k)];
        size_t i = static_cast<size_t>(pair.particle);
        Vector3 x = positions[i];
        float radius = radii[i];
        Vector3 q = frame.InverseRotate(x - at) - centre;
        Vector3 clamped{std::clamp(q.x, -half.x, half.x), std::clamp(q.y, -half.y, half.y), std::clamp(q.z, -half.z, half.z)};
        Vector3 d = q - clamped;
        float d2 = d.SqrMagnitude();
        if (d2 > 0.0f && d2 >= radius * radius) continue; // outside, out of reach
        Vector3 localPoint = clamped, localNormal;
        float dist;
        // Over a face (the usual resting case) the distance is one axis' gap.
        if (d.x == 0.0f && d.z == 0.0f && d.y != 0.0f) {
            dist = std::fabs(d.y);
            localNormal = {0.0f, d.y > 0.0f ? 1.0f : -1.0f, 0.0f};
        } else if (d.y == 0.0f && d.z == 0.0f && d.x != 0.0f) {
            dist = std::fabs(d.x);
            localNormal = {d.x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
        } else if (d.x == 0.0f && d.y == 0.0f && d.z != 0.0f) {
            dist = std::fabs(d.z);
            localNormal = {0.0f, 0.0f, d.z > 0.0f ? 1.0f : -1.0f};
        } else if (d2 > 1e-14f) {
            dist = std::sqrt(d2);
            localNormal = d * (1.0f / dist);
        } else {
            dist = BoxDistance(q, half, radius, localPoint, localNormal);
        }
        localPoint += centre;
        Vector3 point = at + frame.Rotate(localPoint);
        Vector3 normal = frame.Rotate(localNormal);
        Vector3 rel = x - previousPositions[i];
        if (c.moving) rel -= point - (c.prevP + c.prevFrame.Rotate(localPoint));
        float pen = radius - dist;
        positions[i] += normal * pen - Slip(rel, normal, pen, muS, muD);
        Record(pair, point, normal, dist - radius, pen * invH / invMasses[i]);
    }
}

void RopeSolver::SolveContact(ContactPair& pair, float h) {
    StepCollider& c = colliders_[static_cast<size_t>(pair.collider)];
    size_t i = static_cast<size_t>(pair.particle);
    Vector3 x = positions[i];
    float radius = radii[i];
    Vector3 point, normal;
    Vector3 surfaceMotion{}; // of the touched point over the substep
    float dist;
    if (c.type == ColliderShapeType::Mesh) {
        // Meshes: the collider's own nearest point, shifted to this substep's pose.
        Vector3 shift = c.p1 - c.p;
        point = c.collider->ClosestPoint(x + shift) - shift;
        Vector3 d = x - point;
        dist = d.Magnitude();
        if (dist >= radius) return;
        Vector3 away = previousPositions[i] - point;
        normal = dist > 1e-7f ? d / dist : (away.SqrMagnitude() > 1e-14f ? Vector3::Normalize(away) : Vector3::Up());
        if (c.moving) surfaceMotion = point - (c.prevP + c.prevFrame.Rotate(c.frame.InverseRotate(point - c.p)));
    } else {
        Vector3 q = c.frame.InverseRotate(x - c.p) - c.centre;
        Vector3 localPoint, localNormal;
        switch (c.type) {
        case ColliderShapeType::Box: dist = BoxDistance(q, c.half, radius, localPoint, localNormal); break;
        case ColliderShapeType::Sphere: dist = BallDistance(q, Vector3::Zero(), c.radius, localPoint, localNormal); break;
        case ColliderShapeType::Capsule: dist = CapsuleDistance(q, c.axis, c.halfLine, c.radius, localPoint, localNormal); break;
        default: return;
        }
        if (dist >= radius) return;
        localPoint += c.centre;
        point = c.p + c.frame.Rotate(localPoint);
        normal = c.frame.Rotate(localNormal);
        if (c.moving) surfaceMotion = point - (c.prevP + c.prevFrame.Rotate(localPoint));
    }
    float pen = radius - dist;

    // Friction: the particle's motion over the substep against the surface's.
    Vector3 slip = Slip(x - previousPositions[i] - surfaceMotion, normal, pen, c.staticFriction, c.dynamicFriction);
    float wp = invMasses[i];
    if (c.proxy < 0) {
        // A still or kinematic collider takes the whole correction.
        positions[i] += normal * pen - slip;
        Record(pair, point, normal, dist - radius, pen / (wp * h));
        return;
    }
    BodyProxy& proxy = proxies_[static_cast<size_t>(c.proxy)];
    float wb = proxy.InvMassAt(point, normal);
    float k = pen / (wp + wb);
    Vector3 lambda = normal * k - slip / (wp + wb);
    positions[i] += wp * lambda;
    PushBody(c.proxy, point, -lambda, h);
    if (heldBy_[i] < 0) Hold(pair.particle, c.proxy, proxy.frame.InverseRotate(positions[i] - proxy.com));
    Record(pair, point, normal, dist - radius, k / h);
}

// Each moving body the rope touched takes the pose and the velocity it ended
// the substeps with, once: the physics world reads both at its next step.
// Each body's velocity is kept for the next step's replay.
void RopeSolver::WriteBodies() {
    velocities_.clear();
    for (const BodyProxy& b : proxies_) {
        if (b.body == nullptr) continue;
        if (b.touched) {
            b.body->transform()->SetPositionAndRotation(b.freeCom + b.offset, Quaternion::Normalize(b.turn * b.q1));
            b.body->SetVelocity(b.body->velocity() + b.velocity);
            b.body->SetAngularVelocity(b.body->angularVelocity() + b.angularVelocity);
        }
        velocities_.emplace_back(b.body->GetInstanceID(), b.body->velocity());
    }
    std::sort(velocities_.begin(), velocities_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::swap(lastVelocities_, velocities_);
}

} // namespace engine
