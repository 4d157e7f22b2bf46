// Particles against rope colliders: candidates per step, the signed distance
// to every collider shape, push-out with friction, and the bodies' side.

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"

namespace engine {
namespace {

constexpr float kMargin = 0.05f;
// How far a rope may move within a step beyond its velocity's reach (length
// changes and pins pull particles along), when picking candidate colliders.
constexpr float kRopeReach = 0.25f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float MaxAxis(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }

// Distance from q (shape-local, scaled) to a box; negative inside.
float BoxDistance(Vector3 q, Vector3 half, Vector3& point, Vector3& normal) {
    Vector3 clamped{std::clamp(q.x, -half.x, half.x), std::clamp(q.y, -half.y, half.y), std::clamp(q.z, -half.z, half.z)};
    Vector3 d = q - clamped;
    float dist = d.Magnitude();
    if (dist > 1e-7f) {
        point = clamped;
        normal = d / dist;
        return dist;
    }
    int axis = 0;
    float best = half.x - std::fabs(q.x);
    for (int a = 1; a < 3; ++a)
        if (float depth = half[a] - std::fabs(q[a]); depth < best) {
            best = depth;
            axis = a;
        }
    normal = Vector3::Zero();
    normal[axis] = q[axis] < 0.0f ? -1.0f : 1.0f;
    point = q;
    point[axis] = normal[axis] * half[axis];
    return -best;
}

float BallDistance(Vector3 q, Vector3 centre, float radius, Vector3& point, Vector3& normal) {
    Vector3 d = q - centre;
    float len = d.Magnitude();
    normal = len > 1e-7f ? d / len : Vector3::Up();
    point = centre + normal * radius;
    return len - radius;
}

float CapsuleDistance(Vector3 q, const ColliderShape& s, Vector3 scale, Vector3& point, Vector3& normal) {
    int axis = std::clamp(s.direction, 0, 2);
    Vector3 a = Abs(scale);
    float radial = 0.0f;
    for (int k = 0; k < 3; ++k)
        if (k != axis) radial = std::max(radial, a[k]);
    float radius = s.radius * radial;
    float halfLine = std::max(0.0f, 0.5f * s.height * a[axis] - radius);
    Vector3 c = Vector3::Scale(s.center, scale);
    Vector3 onAxis = c;
    onAxis[axis] = std::clamp(q[axis], c[axis] - halfLine, c[axis] + halfLine);
    return BallDistance(q, onAxis, radius, point, normal);
}

} // namespace

void RopeSolver::GatherColliders(float dt) {
    colliders_.clear();
    colliderIndex_.clear();
    proxies_.clear();
    std::unordered_map<int, Pose> poses;
    for (RopeCollider* rc : RopeCollider::All()) {
        Collider* col = rc->sourceCollider();
        if (col == nullptr || !col->isActiveAndEnabled()) continue;
        StepCollider c;
        c.rope = rc;
        c.collider = col;
        c.shape = col->shape();
        c.category = rc->category();
        Transform* t = col->transform();
        c.scale = t->lossyScale();
        c.p1 = t->position();
        c.q1 = t->rotation();
        auto last = lastPoses_.find(rc->GetInstanceID());
        c.p0 = last != lastPoses_.end() ? last->second.p : c.p1;
        c.q0 = last != lastPoses_.end() ? last->second.q : c.q1;
        poses[rc->GetInstanceID()] = {c.p1, c.q1};
        Bounds b = col->bounds();
        Vector3 moved = Abs(c.p1 - c.p0) + Vector3::One() * kMargin;
        c.boundsMin = b.min() - moved;
        c.boundsMax = b.max() + moved;
        if (const PhysicMaterial* m = col->sharedMaterial()) {
            c.staticFriction = m->staticFriction;
            c.dynamicFriction = m->dynamicFriction;
        }
        c.moving = !(c.p0 == c.p1) || !(c.q0 == c.q1);
        if (Rigidbody* body = rc->dynamicBody(); body != nullptr && body->mass > 0.0f) {
            c.moving = true;
            c.proxy = static_cast<int>(proxies_.size());
            proxies_.push_back({1.0f / body->mass});
        }
        colliderIndex_[rc] = static_cast<int>(colliders_.size());
        colliders_.push_back(c);
    }
    lastPoses_ = std::move(poses);

    candidates_.assign(ropes_.size(), {});
    for (size_t r = 0; r < ropes_.size(); ++r) {
        Rope* rope = ropes_[r];
        if (rope == nullptr) continue;
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        uint32_t masks = 0;
        float reach = 0.0f;
        bool any = false;
        for (int i : rope->solverIndices()) {
            if (i < 0 || !active[static_cast<size_t>(i)]) continue;
            any = true;
            lo = Vector3::Min(lo, positions[static_cast<size_t>(i)]);
            hi = Vector3::Max(hi, positions[static_cast<size_t>(i)]);
            masks |= static_cast<uint32_t>(filters[static_cast<size_t>(i)]) >> 16;
            reach = std::max(reach, radii[static_cast<size_t>(i)] + velocities[static_cast<size_t>(i)].Magnitude() * dt);
        }
        if (!any || masks == 0) continue;
        reach += Physics::gravity().Magnitude() * dt * dt + kRopeReach;
        lo = lo - Vector3::One() * reach;
        hi = hi + Vector3::One() * reach;
        for (size_t c = 0; c < colliders_.size(); ++c) {
            const StepCollider& sc = colliders_[c];
            if ((masks & sc.category) == 0 || sc.collider->isTrigger) continue;
            bool overlap = lo.x <= sc.boundsMax.x && hi.x >= sc.boundsMin.x && lo.y <= sc.boundsMax.y &&
                           hi.y >= sc.boundsMin.y && lo.z <= sc.boundsMax.z && hi.z >= sc.boundsMin.z;
            if (overlap) candidates_[r].push_back(static_cast<int>(c));
        }
    }
}

void RopeSolver::SolveContacts(size_t rope, float h) {
    if (candidates_[rope].empty()) return;
    const Rope& r = *ropes_[rope];
    const auto& slots = r.solverIndices();
    for (int c : candidates_[rope]) {
        uint32_t category = colliders_[static_cast<size_t>(c)].category;
        const RopeCollider* rc = colliders_[static_cast<size_t>(c)].rope.get();
        bool pinsHere = std::any_of(r.pins().begin(), r.pins().end(),
                                    [&](const RopePinConstraint& p) { return p.collider.get() == rc; });
        for (size_t k = 0; k < slots.size(); ++k) {
            int i = slots[k];
            if (i < 0 || !active[static_cast<size_t>(i)] || invMasses[static_cast<size_t>(i)] <= 0.0f) continue;
            if (((static_cast<uint32_t>(filters[static_cast<size_t>(i)]) >> 16) & category) == 0) continue;
            // A particle pinned to this collider does not collide with it.
            bool pinned = pinsHere && std::any_of(r.pins().begin(), r.pins().end(), [&](const RopePinConstraint& p) {
                return p.particle == static_cast<int>(k) && p.collider.get() == rc;
            });
            if (!pinned) SolveContact(i, c, h);
        }
    }
}

void RopeSolver::SolveContact(int particle, int collider, float h) {
    StepCollider& c = colliders_[static_cast<size_t>(collider)];
    size_t i = static_cast<size_t>(particle);
    Vector3 x = positions[i];
    Vector3 localPoint, localNormal, point, normal;
    float dist;
    if (c.shape.type == ColliderShapeType::Mesh) {
        // Meshes: the collider's own nearest point, shifted to this substep's pose.
        Vector3 shift = c.p1 - c.p;
        point = c.collider->ClosestPoint(x + shift) - shift;
        Vector3 d = x - point;
        dist = d.Magnitude();
        Vector3 away = previousPositions[i] - point;
        normal = dist > 1e-7f ? d / dist : (away.SqrMagnitude() > 1e-14f ? Vector3::Normalize(away) : Vector3::Up());
    } else {
        Vector3 q = c.qInv * (x - c.p);
        Vector3 centre = Vector3::Scale(c.shape.center, c.scale);
        switch (c.shape.type) {
        case ColliderShapeType::Box:
            dist = BoxDistance(q - centre, Abs(Vector3::Scale(c.shape.size, c.scale)) * 0.5f, localPoint, localNormal);
            localPoint += centre;
            break;
        case ColliderShapeType::Sphere:
            dist = BallDistance(q, centre, c.shape.radius * MaxAxis(Abs(c.scale)), localPoint, localNormal);
            break;
        case ColliderShapeType::Capsule:
            dist = CapsuleDistance(q, c.shape, c.scale, localPoint, localNormal);
            break;
        default:
            return;
        }
        point = c.p + c.q * localPoint;
        normal = c.q * localNormal;
    }
    float pen = radii[i] - dist;
    if (pen <= 0.0f) return;

    float wp = invMasses[i];
    BodyProxy* proxy = c.proxy >= 0 ? &proxies_[static_cast<size_t>(c.proxy)] : nullptr;
    float wb = proxy != nullptr ? proxy->invMass : 0.0f;
    float k = pen / (wp + wb);
    Vector3 push = normal * k;

    // Friction: the particle's motion over the substep against the surface's.
    Vector3 rel = x - previousPositions[i];
    if (c.moving) {
        Vector3 local = c.qInv * (point - c.p);
        rel -= point - (c.prevP + c.prevQ * local);
    }
    Vector3 tangent = rel - normal * Vector3::Dot(rel, normal);
    float tl = tangent.Magnitude();
    float muS = c.staticFriction, muD = c.dynamicFriction;
    Vector3 slip = tl < muS * pen ? tangent : tangent * std::min(1.0f, muD * pen / std::max(tl, 1e-9f));
    Vector3 tangential = slip / (wp + wb);

    positions[i] += wp * (push - tangential);
    if (proxy != nullptr) {
        Vector3 lambda = push - tangential;
        proxy->offset -= wb * lambda;
        proxy->velocity -= wb * lambda / h;
        proxy->impulse -= lambda / h;
        float w = (lambda / h).Magnitude();
        proxy->pointSum += point * w;
        proxy->pointWeight += w;
        if (heldBy_[i] < 0) {
            held_.push_back(particle);
            heldBy_[i] = c.proxy;
            ++proxy->held;
        }
    }

    // Most particles touch one collider a step: try the particle's last record first.
    int record = lastContact_[i];
    if (record < 0 || contacts_[static_cast<size_t>(record)].bodyB != collider) {
        uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(particle)) << 32) | static_cast<uint32_t>(collider);
        auto [it, fresh] = contactIndex_.try_emplace(key, static_cast<int>(contacts_.size()));
        if (fresh) contacts_.push_back({point, normal, dist - radii[i], 0.0f, particle, collider});
        record = it->second;
        lastContact_[i] = record;
    }
    contacts_[static_cast<size_t>(record)].normalImpulse += k / h;
}

void RopeSolver::ApplyBodyImpulses() {
    for (const StepCollider& c : colliders_) {
        if (c.proxy < 0) continue;
        const BodyProxy& proxy = proxies_[static_cast<size_t>(c.proxy)];
        RopeCollider* rc = c.rope.get();
        Rigidbody* body = rc != nullptr ? rc->dynamicBody() : nullptr;
        if (body == nullptr || proxy.impulse.SqrMagnitude() == 0.0f) continue;
        Vector3 at = proxy.pointWeight > 0.0f ? proxy.pointSum / proxy.pointWeight : body->worldCenterOfMass();
        body->AddForceAtPosition(proxy.impulse, at, ForceMode::Impulse);
    }
}

} // namespace engine
