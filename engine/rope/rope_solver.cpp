#include "engine/rope/rope_solver.h"

#include <algorithm>
#include <cmath>
#include <string>
#if defined(__SSE2__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "engine/content/content_error.h"
#include "engine/core/scene/content_origin.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/rope/rope.h"
#include "engine/rope/rope_collider.h"

namespace engine {

namespace {

// Inside the solve, numbers too small for a float's normal range are taken
// as zero: a rope at rest near the origin otherwise fills its velocities
// with them, and each operation on one costs a hundred times another's (it
// made a resting rope's step a quarter slower). The caller's mode comes back.
#if defined(__SSE2__) || defined(_M_X64)
class FlushDenormals {
public:
    FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | kFlushToZero | kDenormalsAreZero); }
    ~FlushDenormals() { _mm_setcsr(saved_); }
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;

private:
    static constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
    unsigned saved_;
};
#else
struct FlushDenormals {};
#endif

// An authored count outside [low, high] becomes the nearest bound, logged.
int CheckedCount(const Object& owner, const char* field, int value, int low, int high) {
    if (value >= low && value <= high) return value;
    const int clamped = value < low ? low : high;
    LogContentError(ContentOriginOf(&owner), std::string("RopeSolver.") + field,
                    std::to_string(value) + " is outside 1.." + std::to_string(high) + "; " + std::to_string(clamped) +
                        " is used");
    return clamped;
}

} // namespace

// The fields' ranges keep the counts above 0 and the damping not negative.
void RopeSolver::OnAfterDeserialize() {
    substeps = CheckedCount(*this, "substeps", substeps, 1, kMaxSubsteps);
    iterations = CheckedCount(*this, "iterations", iterations, 1, kMaxIterations);
}

int RopeSolver::AllocateParticle() {
    if (!freeList_.empty()) {
        int i = freeList_.back();
        freeList_.pop_back();
        return i;
    }
    positions.emplace_back();
    previousPositions.emplace_back();
    velocities.emplace_back();
    invMasses.push_back(0.0f);
    radii.push_back(0.0f);
    filters.push_back(0);
    active.push_back(0);
    asleep.push_back(0);
    heldBy_.push_back(-1);
    heldLocal_.emplace_back();
    return static_cast<int>(positions.size()) - 1;
}

void RopeSolver::FreeParticle(int index) {
    if (index < 0 || index >= static_cast<int>(active.size())) return;
    active[static_cast<size_t>(index)] = 0;
    asleep[static_cast<size_t>(index)] = 0;
    freeList_.push_back(index);
}

void RopeSolver::AddRope(Rope* rope) {
    if (std::find(ropes_.begin(), ropes_.end(), rope) == ropes_.end()) ropes_.push_back(rope);
}

void RopeSolver::RemoveRope(Rope* rope) {
    auto it = std::find(ropes_.begin(), ropes_.end(), rope);
    if (it == ropes_.end()) return;
    // Inside a step the slot is only cleared, so loops over the ropes stay valid.
    if (stepping_) *it = nullptr;
    else ropes_.erase(it);
}

int RopeSolver::SubscribeContacts(ContactHandler handler) { return contactListeners_.Add(std::move(handler)); }

void RopeSolver::UnsubscribeContacts(int id) { contactListeners_.Remove(id); }

RopeCollider* RopeSolver::colliderAt(int index) const {
    if (index < 0 || index >= static_cast<int>(known_.size())) return nullptr;
    return known_[static_cast<size_t>(index)].get();
}

int RopeSolver::LastingIndex(RopeCollider& rope) {
    std::pair<int, int> key{rope.GetInstanceID(), 0};
    auto it = std::lower_bound(knownIndex_.begin(), knownIndex_.end(), key,
                               [](const auto& a, const auto& b) { return a.first < b.first; });
    if (it != knownIndex_.end() && it->first == key.first && known_[static_cast<size_t>(it->second)] == &rope)
        return it->second;
    int index = static_cast<int>(known_.size());
    known_.emplace_back(&rope);
    if (it != knownIndex_.end() && it->first == key.first) it->second = index;
    else knownIndex_.insert(it, {key.first, index});
    return index;
}

void RopeSolver::OnEnable() {
    Ref<RopeSolver> self(this);
    hook_ = Physics::AddAfterStepHook([self](float dt) {
        if (RopeSolver* s = self.get()) s->Step(dt);
    });
    hooked_ = true;
}

void RopeSolver::Unhook() {
    if (hooked_) Physics::RemoveAfterStepHook(hook_);
    hooked_ = false;
}

void RopeSolver::OnDisable() { Unhook(); }

void RopeSolver::OnDestroy(bool) {
    Unhook();
    for (Rope* r : ropes_)
        if (r != nullptr) r->DetachFromSolver();
    ropes_.clear();
    contactListeners_.Clear(); // a contact handler may destroy the solver: those after it are not called
}

namespace {

// The rotation by a rotation vector (axis times angle in radians).
Quaternion Turn(Vector3 theta) {
    float angle = theta.Magnitude();
    if (angle < 1e-12f) return Quaternion::Identity();
    float s = std::sin(0.5f * angle) / angle;
    return {theta.x * s, theta.y * s, theta.z * s, std::cos(0.5f * angle)};
}

} // namespace

float RopeSolver::BodyProxy::InvMassAt(Vector3 x, Vector3 n) const {
    Vector3 rn = Vector3::Cross(x - com, n);
    return invMass * Vector3::Dot(n, Vector3::Scale(linearFactor, n)) + Vector3::Dot(rn, InvInertia(rn));
}

// The body moves at once, and keeps the velocity the move implies for the
// rest of the step (v = dx / h, as the particles' velocities are read).
void RopeSolver::BodyProxy::Push(Vector3 x, Vector3 p, float h) {
    Vector3 r = x - com;
    Vector3 dx = Vector3::Scale(linearFactor, p) * invMass;
    offset += dx;
    velocity += dx / h;
    com += dx;
    Vector3 dtheta = InvInertia(Vector3::Cross(r, p));
    if (dtheta.SqrMagnitude() > 0.0f) {
        angularVelocity += dtheta / h;
        Quaternion q = Turn(dtheta);
        turn = Quaternion::Normalize(q * turn);
        rotation = Quaternion::Normalize(q * rotation);
        frame.Set(rotation);
    }
    impulse += p / h;
    touched = true;
}

float RopeSolver::WorkingInvMass(int i, Vector3 direction) const {
    int b = heldBy_[static_cast<size_t>(i)];
    if (b < 0) return invMasses[static_cast<size_t>(i)];
    return proxies_[static_cast<size_t>(b)].InvMassAt(positions[static_cast<size_t>(i)], direction);
}

// A held particle is a point of its body: its move is the body's move there.
void RopeSolver::MoveHeld(int i, Vector3 delta, float h) {
    float len = delta.Magnitude();
    if (len <= 0.0f) return;
    float w = WorkingInvMass(i, delta / len);
    if (w <= 0.0f) return;
    PushBody(heldBy_[static_cast<size_t>(i)], positions[static_cast<size_t>(i)] - delta, delta / w, h);
}

void RopeSolver::PushBody(int proxy, Vector3 x, Vector3 p, float h) {
    proxies_[static_cast<size_t>(proxy)].Push(x, p, h);
    PlaceHeld(proxy);
}

void RopeSolver::PlaceHeld(int proxy) {
    const BodyProxy& b = proxies_[static_cast<size_t>(proxy)];
    for (int i : held_)
        if (heldBy_[static_cast<size_t>(i)] == proxy)
            positions[static_cast<size_t>(i)] = b.com + b.frame.Rotate(heldLocal_[static_cast<size_t>(i)]);
}

void RopeSolver::Hold(int i, int proxy, Vector3 local) {
    heldBy_[static_cast<size_t>(i)] = proxy;
    heldLocal_[static_cast<size_t>(i)] = local;
    held_.push_back(i);
    ++proxies_[static_cast<size_t>(proxy)].held;
}

// Particles rigidly pinned to a moving body are held by it through the whole step.
void RopeSolver::HoldPinned() {
    for (const BodyPin& pin : bodyPins_) {
        if (heldBy_[static_cast<size_t>(pin.particle)] >= 0) continue;
        const StepCollider& c = colliders_[static_cast<size_t>(pin.collider)];
        const RopePinConstraint& p = ropes_[static_cast<size_t>(pin.rope)]->pins()[static_cast<size_t>(pin.pin)];
        Hold(pin.particle, c.proxy, c.bodyP + c.bodyQ * Vector3::Scale(c.scale, p.offset));
    }
}

// Held particles go where their body's point goes, not where their own
// velocity would take them: they are part of the body.
void RopeSolver::CarryHeld() {
    for (size_t b = 0; b < proxies_.size(); ++b) PlaceHeld(static_cast<int>(b));
}

void RopeSolver::Step(float dt) {
    if (dt <= 0.0f || stepping_) return;
    Ref<RopeSolver> self(this);
    stepping_ = true;
    for (Rope* r : ropes_) {
        if (r == nullptr) continue;
        r->SyncWithBlueprint();
        r->BeginStep();
    }
    std::vector<std::pair<Ref<Rope>, RopeTearInfo>> tears;
    {
        FlushDenormals flush;
        Solve(dt);
        std::vector<RopeTearInfo> ropeTears;
        for (Rope* r : ropes_) {
            if (r == nullptr) continue;
            ropeTears.clear();
            r->EndStep(dt, ropeTears);
            for (const RopeTearInfo& t : ropeTears) tears.emplace_back(Ref<Rope>(r), t);
        }
    }
    std::erase(ropes_, nullptr);
    stepping_ = false;
    RaiseEvents(tears);
}

void RopeSolver::Solve(float dt) {
    for (int i : held_) heldBy_[static_cast<size_t>(i)] = -1;
    held_.clear();
    GatherColliders(dt);
    HoldPinned();
    CheckRest(dt);
    contacts_.clear();
    int n = std::max(1, substeps);
    float h = dt / static_cast<float>(n);
    for (int s = 0; s < n; ++s)
        Substep(h, static_cast<float>(s) / static_cast<float>(n), static_cast<float>(s + 1) / static_cast<float>(n));
    WriteBodies();
    for (size_t k = 0; k < ropes_.size() && k < pairRanges_.size(); ++k) {
        Rope* r = ropes_[k];
        if (r == nullptr) continue;
        if (r->sleeping()) {
            contacts_.insert(contacts_.end(), r->restContacts().begin(), r->restContacts().end());
            continue;
        }
        r->DampDeformation(dt);
        r->UpdateRest(dt);
        if (r->sleeping())
            for (int p = pairRanges_[k].begin; p < pairRanges_[k].end; ++p)
                if (int record = pairs_[static_cast<size_t>(p)].record; record >= 0)
                    r->restContacts().push_back(contacts_[static_cast<size_t>(record)]);
    }
}

// A sleeping rope wakes before the substeps when something could move it:
// a pin or pair collider that moved, or a moving body among them.
void RopeSolver::CheckRest(float dt) {
    float still = Rope::kSleepSpeed * dt;
    auto moved = [&](int collider) { return colliders_[static_cast<size_t>(collider)].travel > still; };
    auto body = [&](int collider) { return colliders_[static_cast<size_t>(collider)].proxy >= 0; };
    Vector3 g = Physics::gravity();
    bool gravityChanged = !(g == lastGravity_);
    lastGravity_ = g;
    for (size_t k = 0; k < ropes_.size() && k < pairRanges_.size(); ++k) {
        if (ropes_[k] == nullptr) continue;
        bool stirred = gravityChanged, bodyInReach = false;
        int found = 0; // pins whose collider is there this step
        for (int p = pinRanges_[k].begin; p < pinRanges_[k].end; ++p)
            if (int c = pinColliders_[static_cast<size_t>(p)]; c >= 0) {
                ++found;
                stirred = stirred || moved(c);
                bodyInReach = bodyInReach || body(c);
            }
        for (int p = pairRanges_[k].begin; p < pairRanges_[k].end; ++p) {
            int c = pairs_[static_cast<size_t>(p)].collider;
            stirred = stirred || moved(c);
            bodyInReach = bodyInReach || body(c);
        }
        ropes_[k]->CheckRest(pairRanges_[k].end - pairRanges_[k].begin, found, stirred, bodyInReach);
    }
}

void RopeSolver::RaiseEvents(std::vector<std::pair<Ref<Rope>, RopeTearInfo>>& tears) {
    Ref<RopeSolver> self(this);
    if (!contacts_.empty()) contactListeners_.Raise(*this, contacts_);
    if (self.get() == nullptr) return; // a handler destroyed the solver
    for (auto& [rope, info] : tears)
        if (Rope* r = rope.get(); r != nullptr && r->tearingEnabled && r->solver() != nullptr) r->Tear(info.element, info.force);
}

void RopeSolver::Integrate(float h) {
    Vector3 g = Physics::gravity();
    float keep = std::max(0.0f, 1.0f - damping * h);
    size_t count = positions.size();
    for (size_t i = 0; i < count; ++i) {
        if (!active[i]) continue;
        previousPositions[i] = positions[i];
        if (invMasses[i] <= 0.0f || asleep[i]) continue;
        velocities[i] = (velocities[i] + g * h) * keep;
        positions[i] += velocities[i] * h;
    }
}

void RopeSolver::Substep(float h, float t0, float t1) {
    PlaceColliders(t0, t1, h);
    Integrate(h);
    CarryHeld();
    // Constraints see the bodies that held particles at the end of the last
    // substep; contacts come last so particles end each substep outside.
    // With a body in touch, a second round lets the rope's pull and the
    // body's push settle together: a contact that pushed a particle past
    // its rope's reach would otherwise leave that error to become the body's
    // velocity in the next substep.
    int rounds = proxies_.empty() ? 1 : 2;
    for (int round = 0; round < rounds; ++round) {
        int passes = std::max(1, iterations);
        for (int it = 0; it < passes; ++it) ProjectConstraints(h);
        // The constraints moved the bodies: contacts see them where they are now.
        if (!proxies_.empty()) FollowBodies();
        for (int i : held_) heldBy_[static_cast<size_t>(i)] = -1;
        held_.clear();
        for (BodyProxy& proxy : proxies_) proxy.held = 0;
        HoldPinned();
        for (size_t r = 0; r < ropes_.size(); ++r)
            if (ropes_[r] != nullptr && !ropes_[r]->sleeping()) SolveContacts(r, h);
    }
    size_t count = positions.size();
    for (size_t i = 0; i < count; ++i)
        if (active[i]) velocities[i] = (positions[i] - previousPositions[i]) / h;
}

// Each rope in order: distances, bends, tethers, pins. Ropes share no
// particles, so while no body holds one, the distances of a few ropes run
// together first; every rope still sees the same sequence.
void RopeSolver::ProjectConstraints(float h) {
    constexpr size_t kGroup = 8;
    bool together = noneHeld();
    for (size_t r = 0; r < ropes_.size(); r += kGroup) {
        size_t end = std::min(ropes_.size(), r + kGroup);
        Rope* group[kGroup];
        size_t n = 0;
        for (size_t q = r; q < end; ++q)
            if (ropes_[q] != nullptr && !ropes_[q]->sleeping()) group[n++] = ropes_[q];
        if (together) Rope::ProjectDistancesTogether(*this, std::span<Rope* const>(group, n), h);
        for (size_t q = r; q < end; ++q) {
            if (ropes_[q] == nullptr || ropes_[q]->sleeping()) continue;
            ropes_[q]->ProjectConstraints(h, together);
            ProjectTethers(q, h);
            ProjectPins(q, h);
        }
    }
}

Vector3 RopeSolver::PinTarget(const RopePinConstraint& pin, int collider) const {
    const StepCollider& c = colliders_[static_cast<size_t>(collider)];
    Vector3 local = Vector3::Scale(c.scale, pin.offset);
    if (c.proxy < 0) return c.p + c.frame.Rotate(local);
    // Under a moving body: where the body is now, within the substep.
    const BodyProxy& b = proxies_[static_cast<size_t>(c.proxy)];
    return b.com + b.frame.Rotate(c.bodyP + c.bodyQ * local);
}

void RopeSolver::ProjectTethers(size_t rope, float h) {
    Rope& r = *ropes_[rope];
    if (r.tethers().empty()) return;
    // Anchors once per pass; NaN marks a pin that holds no tethers.
    Range pins = pinRanges_[rope];
    anchors_.clear();
    for (int p = pins.begin; p < pins.end; ++p) {
        int c = pinColliders_[static_cast<size_t>(p)];
        if (c < 0 || colliders_[static_cast<size_t>(c)].proxy >= 0) anchors_.push_back({NAN, 0, 0}); // fixed and kinematic pins only
        else anchors_.push_back(PinTarget(r.pins()[static_cast<size_t>(p - pins.begin)], c));
    }
    if (noneHeld()) ProjectTethersWith<false>(r, h);
    else ProjectTethersWith<true>(r, h);
}

template <bool Held>
void RopeSolver::ProjectTethersWith(Rope& rope, float h) {
    float invH2 = 1.0f / (h * h);
    // Tethers come pin by pin: each pin's pull is summed here and added once.
    int pin = -1;
    float pull = 0.0f;
    for (const Rope::Tether& t : rope.tethers()) {
        if (t.pin != pin) {
            if (pin >= 0) rope.AddPinForce(pin, pull * invH2);
            pin = t.pin;
            pull = 0.0f;
        }
        Vector3 anchor = anchors_[static_cast<size_t>(t.pin)];
        size_t i = static_cast<size_t>(t.particle);
        if (std::isnan(anchor.x) || !active[i]) continue;
        Vector3 d = positions[i] - anchor;
        float len2 = d.SqrMagnitude();
        if (len2 <= t.reach * t.reach) continue;
        float len = std::sqrt(len2);
        float excess = len - t.reach;
        Vector3 move = d * (-excess / len);
        float mass = t.mass;
        if (Held) {
            float w = WorkingInvMass(t.particle, d / len);
            if (w <= 0.0f) continue;
            MoveParticle(t.particle, move, h);
            mass = 1.0f / w;
        } else {
            if (mass <= 0.0f) continue;
            positions[i] += move;
        }
        rope.AddElementForce(t.element, excess * invH2 * mass);
        pull += excess * mass;
    }
    if (pin >= 0) rope.AddPinForce(pin, pull * invH2);
}

void RopeSolver::ProjectPins(size_t rope, float h) {
    Rope& r = *ropes_[rope];
    const auto& slots = r.solverIndices();
    Range pins = pinRanges_[rope];
    for (int p = pins.begin; p < pins.end; ++p) {
        const RopePinConstraint& pin = r.pins()[static_cast<size_t>(p - pins.begin)];
        int col = pinColliders_[static_cast<size_t>(p)];
        if (col < 0 || pin.particle < 0 || pin.particle >= static_cast<int>(slots.size())) continue;
        int i = slots[static_cast<size_t>(pin.particle)];
        if (i < 0 || !active[static_cast<size_t>(i)]) continue;
        const StepCollider& c = colliders_[static_cast<size_t>(col)];
        Vector3 target = PinTarget(pin, col);
        float wp = invMasses[static_cast<size_t>(i)];
        BodyProxy* proxy = c.proxy >= 0 ? &proxies_[static_cast<size_t>(c.proxy)] : nullptr;
        Vector3 err = positions[static_cast<size_t>(i)] - target;
        float len = err.Magnitude();
        float wb = proxy != nullptr && len > 0.0f ? proxy->InvMassAt(target, err / len) : 0.0f;
        float alpha = pin.linearCompliance * 1e-4f / (h * h);
        if (wp + wb <= 0.0f) continue;
        Vector3 lambda = err / (wp + wb + alpha);
        positions[static_cast<size_t>(i)] -= wp * lambda;
        r.AddPinForce(p - pins.begin, lambda.Magnitude() / (h * h));
        if (proxy != nullptr) PushBody(c.proxy, target, lambda, h);
    }
}

} // namespace engine
