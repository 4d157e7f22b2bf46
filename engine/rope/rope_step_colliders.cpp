// The colliders a rope step works with: gathered once per step into flat
// records (shape data, poses, friction, the body proxy), the pins resolved to
// them, and the particle-collider pairs that may touch within the step.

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
// How far a particle may move within a step beyond its rope's fastest
// particle (length changes and pins pull particles along), when pairing it
// with colliders.
constexpr float kRopeReach = 0.25f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float MaxAxis(Vector3 v) { return std::max(v.x, std::max(v.y, v.z)); }

bool Overlaps(Vector3 lo, Vector3 hi, Vector3 otherLo, Vector3 otherHi) {
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

constexpr auto kById = [](const auto& a, const auto& b) { return a.id < b.id; };

} // namespace

void RopeSolver::Frame::Set(Quaternion q) {
    Vector3 c0 = q * Vector3{1, 0, 0}, c1 = q * Vector3{0, 1, 0}, c2 = q * Vector3{0, 0, 1};
    r0 = {c0.x, c1.x, c2.x};
    r1 = {c0.y, c1.y, c2.y};
    r2 = {c0.z, c1.z, c2.z};
}

// The shape in its object's frame with the object's scale applied, so the
// contact loop reads ready numbers.
void RopeSolver::StepCollider::SetShape(const ColliderShape& s) {
    StepCollider& c = *this;
    c.type = s.type;
    c.centre = Vector3::Scale(s.center, c.scale);
    Vector3 a = Abs(c.scale);
    switch (s.type) {
    case ColliderShapeType::Box: c.half = Abs(Vector3::Scale(s.size, c.scale)) * 0.5f; break;
    case ColliderShapeType::Sphere: c.radius = s.radius * MaxAxis(a); break;
    case ColliderShapeType::Capsule: {
        c.axis = std::clamp(s.direction, 0, 2);
        float along = c.axis == 0 ? a.x : (c.axis == 1 ? a.y : a.z);
        float radial = c.axis == 0 ? std::max(a.y, a.z) : (c.axis == 1 ? std::max(a.x, a.z) : std::max(a.x, a.y));
        c.radius = s.radius * radial;
        c.halfLine = std::max(0.0f, 0.5f * s.height * along - c.radius);
        break;
    }
    default: break;
    }
}

void RopeSolver::GatherColliders(float dt) {
    colliders_.clear();
    colliderLookup_.clear();
    moving_.clear();
    proxies_.clear();
    poses_.clear();
    for (RopeCollider* rc : RopeCollider::All()) {
        Collider* col = rc->sourceCollider();
        if (col == nullptr || !col->isActiveAndEnabled()) continue;
        StepCollider& c = colliders_.emplace_back();
        c.rope = rc;
        c.collider = col;
        c.category = rc->category();
        Transform* t = col->transform();
        c.scale = t->lossyScale();
        c.SetShape(col->shape());
        c.p1 = t->position();
        c.q1 = t->rotation();
        Pose key{rc->GetInstanceID(), {}, {}};
        auto last = std::lower_bound(lastPoses_.begin(), lastPoses_.end(), key, kById);
        bool known = last != lastPoses_.end() && last->id == key.id;
        c.p0 = known ? last->p : c.p1;
        c.q0 = known ? last->q : c.q1;
        poses_.push_back({key.id, c.p1, c.q1});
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
        // Still colliders keep this pose for the whole step.
        c.p = c.prevP = c.p1;
        c.frame.Set(c.q1);
        c.prevFrame = c.frame;
        int index = static_cast<int>(colliders_.size()) - 1;
        if (c.moving) moving_.push_back(index);
        colliderLookup_.emplace_back(rc, index);
    }
    std::sort(poses_.begin(), poses_.end(), kById);
    std::swap(lastPoses_, poses_);
    std::sort(colliderLookup_.begin(), colliderLookup_.end(),
              [](const auto& a, const auto& b) { return std::less<const RopeCollider*>()(a.first, b.first); });
    GatherPins();
    GatherPairs(dt);
}

int RopeSolver::FindCollider(const RopeCollider* rope) const {
    if (rope == nullptr) return -1;
    auto it = std::lower_bound(colliderLookup_.begin(), colliderLookup_.end(), rope, [](const auto& entry, const RopeCollider* r) {
        return std::less<const RopeCollider*>()(entry.first, r);
    });
    return it != colliderLookup_.end() && it->first == rope ? it->second : -1;
}

void RopeSolver::GatherPins() {
    pinColliders_.clear();
    pinRanges_.assign(ropes_.size(), {});
    for (size_t r = 0; r < ropes_.size(); ++r) {
        if (ropes_[r] == nullptr) continue;
        pinRanges_[r].begin = static_cast<int>(pinColliders_.size());
        for (const RopePinConstraint& pin : ropes_[r]->pins()) pinColliders_.push_back(FindCollider(pin.collider.get()));
        pinRanges_[r].end = static_cast<int>(pinColliders_.size());
    }
}

// Pairs each particle with the colliders whose step bounds its own reach
// overlaps, collider by collider in enable order, so the substeps loop over
// exactly the pairs that may touch.
void RopeSolver::GatherPairs(float dt) {
    pairs_.clear();
    pairRanges_.assign(ropes_.size(), {});
    float fall = Physics::gravity().Magnitude() * dt * dt + kRopeReach;
    for (size_t r = 0; r < ropes_.size(); ++r) {
        Rope* rope = ropes_[r];
        if (rope == nullptr) continue;
        pairRanges_[r].begin = pairRanges_[r].end = static_cast<int>(pairs_.size());
        const auto& slots = rope->solverIndices();
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        uint32_t masks = 0;
        float reach = 0.0f, travel = 0.0f, thickest = 0.0f;
        for (int i : slots) {
            if (i < 0 || !active[static_cast<size_t>(i)]) continue;
            lo = Vector3::Min(lo, positions[static_cast<size_t>(i)]);
            hi = Vector3::Max(hi, positions[static_cast<size_t>(i)]);
            masks |= static_cast<uint32_t>(filters[static_cast<size_t>(i)]) >> 16;
            float moved = velocities[static_cast<size_t>(i)].Magnitude() * dt;
            reach = std::max(reach, radii[static_cast<size_t>(i)] + moved);
            thickest = std::max(thickest, radii[static_cast<size_t>(i)]);
            travel = std::max(travel, moved);
        }
        if (masks == 0) continue;
        Range pins = pinRanges_[r];
        // A pin on a moving collider (the grab point) drags the rope as far as it moves.
        for (int p = pins.begin; p < pins.end; ++p)
            if (int c = pinColliders_[static_cast<size_t>(p)]; c >= 0) {
                const StepCollider& sc = colliders_[static_cast<size_t>(c)];
                float moved = Vector3::Distance(sc.p0, sc.p1);
                travel = std::max(travel, moved);
                reach = std::max(reach, thickest + moved);
            }
        lo = lo - Vector3::One() * (reach + fall);
        hi = hi + Vector3::One() * (reach + fall);
        for (size_t c = 0; c < colliders_.size(); ++c) {
            const StepCollider& sc = colliders_[c];
            if ((masks & sc.category) == 0 || sc.collider->isTrigger || !Overlaps(lo, hi, sc.boundsMin, sc.boundsMax)) continue;
            for (size_t k = 0; k < slots.size(); ++k) {
                int i = slots[k];
                size_t u = static_cast<size_t>(i);
                if (i < 0 || !active[u] || invMasses[u] <= 0.0f) continue;
                if (((static_cast<uint32_t>(filters[u]) >> 16) & sc.category) == 0) continue;
                Vector3 around = Vector3::One() * (radii[u] + travel + fall);
                if (!Overlaps(positions[u] - around, positions[u] + around, sc.boundsMin, sc.boundsMax)) continue;
                // A particle pinned to this collider does not collide with it.
                bool pinned = false;
                for (int p = pins.begin; p < pins.end && !pinned; ++p)
                    pinned = pinColliders_[static_cast<size_t>(p)] == static_cast<int>(c) &&
                             rope->pins()[static_cast<size_t>(p - pins.begin)].particle == static_cast<int>(k);
                if (!pinned) pairs_.push_back({i, static_cast<int>(c), -1});
            }
        }
        pairRanges_[r].end = static_cast<int>(pairs_.size());
    }
}

void RopeSolver::PlaceColliders(float t0, float t1, float h) {
    for (BodyProxy& proxy : proxies_) proxy.offset += proxy.velocity * h;
    for (int index : moving_) {
        StepCollider& c = colliders_[static_cast<size_t>(index)];
        // The substep before ended where this one starts.
        if (t0 > 0.0f) c.prevFrame = c.frame;
        else c.prevFrame.Set(Quaternion::Slerp(c.q0, c.q1, t0));
        c.frame.Set(Quaternion::Slerp(c.q0, c.q1, t1));
        c.prevP = Vector3::LerpUnclamped(c.p0, c.p1, t0);
        c.p = Vector3::LerpUnclamped(c.p0, c.p1, t1);
        if (c.proxy >= 0) {
            const BodyProxy& proxy = proxies_[static_cast<size_t>(c.proxy)];
            c.prevP += proxy.offset - proxy.velocity * h;
            c.p += proxy.offset;
        }
    }
}

} // namespace engine
