// The colliders a rope step works with: gathered once per step into flat
// records (shape data, poses, friction, the body proxy), the pins resolved to
// them, and the particle-collider pairs that may touch within the step.

#include <algorithm>
#include <cmath>

#include "engine/core/scene/transform.h"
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

bool Overlaps(Vector3 lo, Vector3 hi, Vector3 otherLo, Vector3 otherHi) {
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

// The rotation by a rotation vector (axis times angle in radians).
Quaternion Turn(Vector3 theta) {
    float angle = theta.Magnitude();
    if (angle < 1e-12f) return Quaternion::Identity();
    float s = std::sin(0.5f * angle) / angle;
    return {theta.x * s, theta.y * s, theta.z * s, std::cos(0.5f * angle)};
}

constexpr auto kById = [](const auto& a, const auto& b) { return a.id < b.id; };

} // namespace

void RopeSolver::Frame::Set(Quaternion q) {
    Vector3 c0 = q * Vector3{1, 0, 0}, c1 = q * Vector3{0, 1, 0}, c2 = q * Vector3{0, 0, 1};
    r0 = {c0.x, c1.x, c2.x};
    r1 = {c0.y, c1.y, c2.y};
    r2 = {c0.z, c1.z, c2.z};
}

// The shape in its object's frame with the object's scale applied (the
// world's own scaling), so the contact loop reads ready numbers.
void RopeSolver::StepCollider::SetShape(const ColliderShape& s) {
    ScaledShape scaled = ScaleShape(s, scale);
    type = s.type;
    centre = scaled.center;
    half = scaled.halfExtents;
    radius = scaled.radius;
    halfLine = scaled.halfSegment;
    axis = scaled.axis;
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
        c.index = LastingIndex(*rc);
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
        if (Rigidbody* body = rc->dynamicBody(); body != nullptr && body->mass > 0.0f && body->isActiveAndEnabled())
            c.proxy = ProxyFor(*body, c, dt);
        Bounds b = col->bounds();
        Vector3 moved = Abs(c.p1 - c.p0) + Vector3::One() * kMargin;
        c.boundsMin = b.min() - moved;
        c.boundsMax = b.max() + moved;
        if (const PhysicMaterial* m = col->sharedMaterial()) {
            c.staticFriction = m->staticFriction;
            c.dynamicFriction = m->dynamicFriction;
        }
        c.moving = c.proxy >= 0 || !(c.p0 == c.p1) || !(c.q0 == c.q1);
        float cosHalf = std::min(1.0f, std::fabs(Quaternion::Dot(c.q0, c.q1)));
        c.travel = Vector3::Distance(c.p0, c.p1) + 2.0f * std::acos(cosHalf) * 0.5f * (b.max() - b.min()).Magnitude();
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
    bodyPins_.clear();
    pinRanges_.assign(ropes_.size(), {});
    for (size_t r = 0; r < ropes_.size(); ++r) {
        if (ropes_[r] == nullptr) continue;
        pinRanges_[r].begin = static_cast<int>(pinColliders_.size());
        for (const RopePinConstraint& pin : ropes_[r]->pins()) pinColliders_.push_back(FindCollider(pin.collider.get()));
        pinRanges_[r].end = static_cast<int>(pinColliders_.size());
        const auto& slots = ropes_[r]->solverIndices();
        for (int p = pinRanges_[r].begin; p < pinRanges_[r].end; ++p) {
            int col = pinColliders_[static_cast<size_t>(p)];
            int slot = ropes_[r]->pins()[static_cast<size_t>(p - pinRanges_[r].begin)].particle;
            if (col < 0 || colliders_[static_cast<size_t>(col)].proxy < 0 || slot < 0 || slot >= static_cast<int>(slots.size()))
                continue;
            int i = slots[static_cast<size_t>(slot)];
            // Soft pins pull their body through the pin constraint only.
            bool rigid = ropes_[r]->pins()[static_cast<size_t>(p - pinRanges_[r].begin)].linearCompliance == 0.0f;
            if (i >= 0 && active[static_cast<size_t>(i)] && rigid)
                bodyPins_.push_back({i, static_cast<int>(r), p - pinRanges_[r].begin, col});
        }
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
        // Particles that cannot leave the collider their pin sits inside,
        // being closer to the pin along the rope than the way out: touching
        // it would only fight their own element.
        nearPins_.clear();
        for (int p = pins.begin; p < pins.end; ++p) {
            int c = pinColliders_[static_cast<size_t>(p)];
            if (c < 0) continue;
            const StepCollider& sc = colliders_[static_cast<size_t>(c)];
            Vector3 at = sc.p1 + sc.q1 * Vector3::Scale(sc.scale, rope->pins()[static_cast<size_t>(p - pins.begin)].offset);
            float depth = std::max(0.0f, -SurfaceDistance(sc, at));
            for (const Rope::Tether& t : rope->tethers())
                if (t.pin == p - pins.begin && t.reach < depth + radii[static_cast<size_t>(t.particle)])
                    nearPins_.emplace_back(t.particle, c);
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
                if (pinned) continue;
                std::pair<int, int> key{i, static_cast<int>(c)};
                if (std::find(nearPins_.begin(), nearPins_.end(), key) != nearPins_.end()) continue;
                pairs_.push_back({i, static_cast<int>(c), -1});
            }
        }
        pairRanges_[r].end = static_cast<int>(pairs_.size());
    }
}

// One proxy per body, however many of its colliders the rope sees; each
// collider keeps its pose in the body's frame.
// One proxy per body, however many of its colliders the rope sees; each
// collider keeps its pose in the body's frame. The step's motion of the body
// is taken back along its velocities (the physics step moved it by them), so
// the substeps replay it however the body got where it started.
int RopeSolver::ProxyFor(Rigidbody& body, StepCollider& c, float dt) {
    Quaternion bodyRotation = body.rotation();
    Quaternion inverse = Quaternion::Inverse(bodyRotation);
    Vector3 com = body.worldCenterOfMass();
    c.bodyP = inverse * (c.p1 - com);
    c.bodyQ = inverse * c.q1;
    size_t k = 0;
    while (k < proxies_.size() && proxies_[k].body != &body) ++k;
    if (k == proxies_.size()) {
        BodyProxy& b = proxies_.emplace_back();
        b.body = &body;
        b.invMass = 1.0f / body.mass;
        RigidbodyConstraints f = body.constraints;
        b.linearFactor = {HasFlag(f, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                          HasFlag(f, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                          HasFlag(f, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
        b.angularFactor = {HasFlag(f, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                           HasFlag(f, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                           HasFlag(f, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
        Vector3 inertia = body.inertiaTensor();
        auto invert = [](float v) { return v > 0.0f ? 1.0f / v : 0.0f; };
        b.invInertia = {invert(inertia.x), invert(inertia.y), invert(inertia.z)};
        b.axes.Set(bodyRotation);
        b.com1 = com;
        b.q1 = bodyRotation;
        b.com0 = com - body.velocity() * dt;
        b.q0 = Quaternion::Normalize(Turn(body.angularVelocity() * -dt) * bodyRotation);
        // The velocity it left the last rope step with, if the rope saw it then.
        std::pair<int, Vector3> key{body.GetInstanceID(), {}};
        auto last = std::lower_bound(lastVelocities_.begin(), lastVelocities_.end(), key,
                                     [](const auto& x, const auto& y) { return x.first < y.first; });
        Vector3 before = last != lastVelocities_.end() && last->first == key.first ? last->second : body.velocity();
        b.freeVelocity = before;
        b.acceleration = (body.velocity() - before) / dt;
        b.freeCom = b.com0;
        b.com = b.com0;
        b.rotation = b.q0;
        b.frame.Set(b.q0);
    }
    const BodyProxy& b = proxies_[k];
    c.p0 = b.com0 + b.q0 * c.bodyP;
    c.q0 = Quaternion::Normalize(b.q0 * c.bodyQ);
    return static_cast<int>(k);
}

void RopeSolver::FollowBodies() {
    for (int index : moving_) {
        StepCollider& c = colliders_[static_cast<size_t>(index)];
        if (c.proxy < 0) continue;
        const BodyProxy& b = proxies_[static_cast<size_t>(c.proxy)];
        c.p = b.com + b.frame.Rotate(c.bodyP);
        c.frame.Set(b.rotation * c.bodyQ);
    }
}

void RopeSolver::PlaceColliders(float t0, float t1, float h) {
    for (BodyProxy& b : proxies_) {
        // What the rope gave the body so far carries on over this substep.
        b.offset += b.velocity * h;
        Vector3 spin = b.angularVelocity * h;
        if (spin.SqrMagnitude() > 0.0f) b.turn = Quaternion::Normalize(Turn(spin) * b.turn);
        b.freeVelocity += b.acceleration * h;
        b.freeCom += b.freeVelocity * h;
        b.com = b.freeCom + b.offset;
        b.rotation = Quaternion::Normalize(b.turn * Quaternion::Slerp(b.q0, b.q1, t1));
        b.frame.Set(b.rotation);
    }
    for (int index : moving_) {
        StepCollider& c = colliders_[static_cast<size_t>(index)];
        if (c.proxy >= 0) {
            const BodyProxy& b = proxies_[static_cast<size_t>(c.proxy)];
            if (t0 > 0.0f) {
                c.prevP = c.p;
                c.prevFrame = c.frame;
            } else {
                c.prevP = c.p0;
                c.prevFrame.Set(c.q0);
            }
            c.p = b.com + b.frame.Rotate(c.bodyP);
            c.frame.Set(b.rotation * c.bodyQ);
            continue;
        }
        // The substep before ended where this one starts.
        if (t0 > 0.0f) c.prevFrame = c.frame;
        else c.prevFrame.Set(Quaternion::Slerp(c.q0, c.q1, t0));
        c.frame.Set(Quaternion::Slerp(c.q0, c.q1, t1));
        c.prevP = Vector3::LerpUnclamped(c.p0, c.p1, t0);
        c.p = Vector3::LerpUnclamped(c.p0, c.p1, t1);
    }
}

} // namespace engine
