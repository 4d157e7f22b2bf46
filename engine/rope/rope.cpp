/*
 * Simulates a rope as a chain of solver particles joined by elements. Build copies the blueprint's
 * particles into the solver and makes the elements; bends, links and tethers are derived from
 * these and name particles by solver index, while elements and pins use the rope's own slots. A
 * step needs BeginStep first, then ProjectConstraints for each substep, then EndStep, which
 * averages the forces the substeps summed. CheckRest and UpdateRest decide when the rope sleeps,
 * and DampDeformation takes out motion that is not rigid.
 */
#include "engine/rope/rope.h"

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/rope/rope_blueprint.h"
#include "engine/rope/rope_collider.h"
#include "engine/rope/rope_solver.h"

namespace engine {
namespace {

// Compliances are given in 1e-4 m/N, so the authored range 0..1 spans stiff
// to soft for ropes of 0.1 kg particles at the default substeps.
constexpr float kComplianceUnit = 1e-4f;

} // namespace

// The limits keep content from giving non-finite or negative settings; code that sets the public
// fields directly passes by them, which is why the step clamps several again.
void Rope::Describe(TypeBuilder<Rope>& t) {
    t.Base<Component>()
        .Field<&Rope::tearingEnabled>("tearingEnabled")
        .Field<&Rope::tearResistanceMultiplier>("tearResistanceMultiplier").Finite()
        .NotNegative()
        .Field<&Rope::maxBending>("maxBending").Finite()
        .NotNegative()
        .Field<&Rope::bendCompliance>("bendCompliance").Finite()
        .NotNegative()
        .Field<&Rope::stretchCompliance>("stretchCompliance").Finite()
        .NotNegative()
        .Field<&Rope::maxCompression>("maxCompression").Finite()
        .NotNegative()
        .Field<&Rope::stretchingScale>("stretchingScale").Finite()
        .Positive()
        .Field<&Rope::blueprint_>("blueprint", FieldAccess::Private)
        .Field<&Rope::pins_>("pins", FieldAccess::Private);
}

RopeBlueprint* Rope::blueprint() const { return blueprint_.get(); }
RopeSolver* Rope::solver() const { return solver_.get(); }

// The old particles go back to the solver before the blueprint changes. A disabled rope only
// stores the new one, and OnEnable builds it later.
void Rope::SetBlueprint(RopeBlueprint* blueprint) {
    ReleaseParticles();
    blueprint_ = blueprint;
    builtGeneration_ = 0;
    if (isActiveAndEnabled()) Build();
}

void Rope::OnEnable() {
    RopeSolver* s = sceneObject()->GetComponentInParent<RopeSolver>();
    if (s == nullptr) {
        Debug::LogError("A rope needs a rope solver on its object or a parent", this);
        return;
    }
    // Set before Build, which reads solver_ and makes nothing without it.
    solver_ = s;
    s->AddRope(this);
    Build();
}

void Rope::OnDisable() {
    // Must come before solver_ is cleared, as the particles are freed through it.
    ReleaseParticles();
    if (RopeSolver* s = solver_.get()) s->RemoveRope(this);
    solver_ = nullptr;
}

// A torn handler may destroy the rope: the handlers after it are not called.
void Rope::OnDestroy(bool) { tornListeners_.Clear(); }

void Rope::DetachFromSolver() {
    // For a solver that is going away: nothing is freed in it, unlike in ReleaseParticles. The
    // indices become -1, which the loops over them skip.
    solverIndices_.assign(solverIndices_.size(), -1);
    slotActive_.clear();
    elements_.clear();
    bends_.clear();
    links_.clear();
    solver_ = nullptr;
}

// Returns the rope to an empty state and may be called when it holds nothing. Pins and blueprint
// stay, so a rebuilt rope keeps its pins.
void Rope::ReleaseParticles() {
    RopeSolver* s = solver_.get();
    if (s != nullptr)
        for (int i : solverIndices_)
            if (i >= 0) s->FreeParticle(i);
    if (s != nullptr && asleep_)
        for (int i : solverIndices_)
            if (i >= 0) s->asleep[static_cast<size_t>(i)] = 0;
    asleep_ = false;
    stillTime_ = 0.0f;
    solverIndices_.clear();
    slotActive_.clear();
    elements_.clear();
    bends_.clear();
    links_.clear();
}

void Rope::SyncWithBlueprint() {
    RopeBlueprint* bp = blueprint_.get();
    // Rebuilds only when the blueprint was generated anew since the last Build; that discards
    // tears and current motion.
    if (bp != nullptr && bp->generated() && bp->generation() != builtGeneration_) Build();
}

void Rope::Build() {
    RopeSolver* s = solver_.get();
    RopeBlueprint* bp = blueprint_.get();
    // Done before the checks, so a rope that cannot be built ends with no particles rather than
    // stale ones.
    ReleaseParticles();
    if (s == nullptr || bp == nullptr || !bp->generated()) return;
    builtGeneration_ = bp->generation();
    int count = bp->particleCount();
    solverIndices_.resize(static_cast<size_t>(count));
    slotActive_.assign(static_cast<size_t>(count), 0);
    Transform* t = transform();
    for (int k = 0; k < count; ++k) {
        int i = s->AllocateParticle();
        solverIndices_[static_cast<size_t>(k)] = i;
        s->positions[i] = t->TransformPoint(bp->positions()[static_cast<size_t>(k)]);
        // Same as the position, so the rope starts with no displacement to be read as speed.
        s->previousPositions[i] = s->positions[i];
        s->velocities[i] = Vector3::Zero();
        s->invMasses[i] = bp->invMasses()[static_cast<size_t>(k)];
        s->radii[i] = bp->radii()[static_cast<size_t>(k)];
        s->filters[i] = bp->filters()[static_cast<size_t>(k)];
        // Slots past the active count are allocated but switched off: with 50 particles and 40
        // active, slots 40 to 49 form the pool ActivatePooledParticle draws on.
        bool on = k < bp->activeParticleCount();
        s->active[i] = on ? 1 : 0;
        slotActive_[static_cast<size_t>(k)] = on ? 1 : 0;
    }
    for (int k = 0; k + 1 < bp->activeParticleCount(); ++k) {
        // Measured between the blueprint's own positions, not the transformed ones, so the
        // transform's scale leaves rest lengths alone.
        float rest = Vector3::Distance(bp->positions()[static_cast<size_t>(k)], bp->positions()[static_cast<size_t>(k + 1)]);
        elements_.push_back({k, k + 1, rest, 1.0f});
    }
    RebuildConstraintsFromElements();
}

int Rope::activeParticleCount() const {
    int n = 0;
    for (uint8_t a : slotActive_) n += a;
    return n;
}

// Gives solver indices in chain order. A joint shared by two elements is listed once: elements 0-1
// and 1-2 give slots 0, 1, 2, and a new piece adds its first particle too. With no elements left,
// the active slots are listed instead.
void Rope::ActiveParticles(std::vector<int>& out) const {
    out.clear();
    for (size_t e = 0; e < elements_.size(); ++e) {
        const RopeElement& el = elements_[e];
        if (e == 0 || elements_[e - 1].particle2 != el.particle1) out.push_back(solverIndices_[static_cast<size_t>(el.particle1)]);
        out.push_back(solverIndices_[static_cast<size_t>(el.particle2)]);
    }
    if (elements_.empty())
        for (size_t k = 0; k < slotActive_.size(); ++k)
            if (slotActive_[k]) out.push_back(solverIndices_[k]);
}

// Leaves stretchingScale out: ten elements of 0.1 give 1.0 even at a scale of 2.
float Rope::restLength() const {
    float sum = 0.0f;
    for (const RopeElement& e : elements_) sum += e.restLength;
    return sum;
}

void Rope::RebuildElementsFromConstraints() {
    // Elements are the constraints' source of truth here; nothing to rebuild.
}

// Must follow every change to the elements, since bends store solver indices and the impulses run
// parallel to the element list.
void Rope::RebuildConstraintsFromElements() {
    wake_ = true;
    bends_.clear();
    elementImpulse_.assign(elements_.size(), 0.0f);
    for (size_t e = 0; e + 1 < elements_.size(); ++e) {
        const RopeElement& a = elements_[e];
        const RopeElement& b = elements_[e + 1];
        if (a.particle2 != b.particle1) continue; // torn between them
        // The bend's rest is the mean of its two elements, so 0.1 and 0.3 give 0.2; maxBending is
        // a fraction of this length.
        bends_.push_back({solverIndices_[static_cast<size_t>(a.particle1)], solverIndices_[static_cast<size_t>(a.particle2)],
                          solverIndices_[static_cast<size_t>(b.particle2)], 0.5f * (a.restLength + b.restLength)});
    }
}

void Rope::AddPinBatch(std::span<const RopePinConstraint> batch) {
    pins_.insert(pins_.end(), batch.begin(), batch.end());
    // The new pins get their impulse entries at the next BeginStep; until the sizes agree,
    // BreakOverloadedPins does nothing.
    pinsDirty_ = true;
    wake_ = true;
}

void Rope::Tear(int element, float force) {
    if (element < 0 || element >= static_cast<int>(elements_.size())) {
        Debug::LogError("Rope tear: no such element", this);
        return;
    }
    // Taken before the erase, while the index still names this element. Listeners therefore get
    // the old index, which by then may belong to the next element.
    RopeTearInfo info{element, elements_[static_cast<size_t>(element)].particle1,
                      elements_[static_cast<size_t>(element)].particle2, force};
    elements_.erase(elements_.begin() + element);
    wake_ = true;
    // Keeps each overload count beside its own element; otherwise the neighbours after the tear
    // would inherit the wrong count.
    if (element < static_cast<int>(overloaded_.size())) overloaded_.erase(overloaded_.begin() + element);
    RebuildConstraintsFromElements();
    // Comes last because a listener may change or destroy the rope, so no member may be touched
    // after it.
    RaiseTorn(info);
}

void Rope::RaiseTorn(const RopeTearInfo& info) { tornListeners_.Raise(*this, info); }

int Rope::AddTornListener(TornHandler handler) { return tornListeners_.Add(std::move(handler)); }

void Rope::RemoveTornListener(int id) { tornListeners_.Remove(id); }

// Returns a slot, not a solver index, or -1 when there is no solver or no free slot. The caller
// still has to join the particle to the chain with an element.
int Rope::ActivatePooledParticle(Vector3 position, Vector3 velocity) {
    RopeSolver* s = solver_.get();
    if (s == nullptr) return -1;
    for (size_t k = 0; k < slotActive_.size(); ++k) {
        if (slotActive_[k]) continue;
        // An inactive slot that an element still names is part of the chain and must not be handed
        // out.
        bool used = std::any_of(elements_.begin(), elements_.end(), [k](const RopeElement& e) {
            return e.particle1 == static_cast<int>(k) || e.particle2 == static_cast<int>(k);
        });
        if (used) continue;
        int i = solverIndices_[k];
        // Both are set so that the move from the pool is not seen as motion.
        s->positions[i] = s->previousPositions[i] = position;
        s->velocities[i] = velocity;
        s->active[i] = 1;
        slotActive_[k] = 1;
        wake_ = true;
        return static_cast<int>(k);
    }
    return -1;
}

// Elements that name the slot are left as they are, and the slot counts as free again only once
// none does. A slot out of range is ignored.
void Rope::DeactivateParticle(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slotActive_.size())) return;
    slotActive_[static_cast<size_t>(slot)] = 0;
    wake_ = true;
    if (RopeSolver* s = solver_.get()) s->active[solverIndices_[static_cast<size_t>(slot)]] = 0;
}

// --- inside the solver's step -------------------------------------------------

void Rope::BeginStep() {
    // Impulses start from zero each step, while the overload counts below are only resized,
    // because they run over several steps.
    elementImpulse_.assign(elements_.size(), 0.0f);
    pinImpulse_.assign(pins_.size(), 0.0f);
    links_.clear();
    float scale = std::max(stretchingScale, 0.01f);
    float compression = std::clamp(maxCompression, 0.0f, 1.0f);
    for (const RopeElement& el : elements_) {
        // A rest length of 0.2 at scale 1.5 with maxCompression 0.25 gives a rest of 0.3 and a
        // shortest length of 0.225.
        float rest = el.restLength * scale;
        links_.push_back({solverIndices_[static_cast<size_t>(el.particle1)], solverIndices_[static_cast<size_t>(el.particle2)],
                          rest, rest * (1.0f - compression)});
    }
    overloaded_.resize(elements_.size(), 0);
    substepsThisStep_ = 0;
    BuildTethers();
}

// Records, for each pin, how far along the rope every other particle of its piece may be. With
// three elements of 0.1 and a pin on slot 1, slot 0 gets a reach of 0.1, slot 2 gets 0.1 and slot
// 3 gets 0.2.
void Rope::BuildTethers() {
    tethers_.clear();
    RopeSolver* s = solver_.get();
    float scale = std::max(stretchingScale, 0.01f);
    for (size_t p = 0; p < pins_.size(); ++p) {
        int slot = pins_[p].particle;
        // Find the pinned slot in the chain, then walk both ways within its piece.
        for (size_t e = 0; e < elements_.size(); ++e) {
            bool starts = elements_[e].particle1 == slot, ends = elements_[e].particle2 == slot;
            if (!starts && !ends) continue;
            float reach = 0.0f;
            if (starts) {
                for (size_t k = e; k < elements_.size(); ++k) {
                    // A gap in the chain ends the walk, since a pin cannot hold what is torn off.
                    if (k > e && elements_[k].particle1 != elements_[k - 1].particle2) break;
                    reach += elements_[k].restLength * scale;
                    tethers_.push_back({static_cast<int>(p), solverIndices_[static_cast<size_t>(elements_[k].particle2)],
                                        static_cast<int>(k), reach, 0.0f});
                }
            }
            if (ends) {
                reach = 0.0f;
                // Counts from e down to 0 inclusive; testing before the decrement keeps the
                // unsigned index from wrapping.
                for (size_t k = e + 1; k-- > 0;) {
                    if (k < e && elements_[k].particle2 != elements_[k + 1].particle1) break;
                    reach += elements_[k].restLength * scale;
                    tethers_.push_back({static_cast<int>(p), solverIndices_[static_cast<size_t>(elements_[k].particle1)],
                                        static_cast<int>(k), reach, 0.0f});
                }
            }
        }
    }
    for (Tether& t : tethers_) {
        float w = s != nullptr ? s->invMasses[static_cast<size_t>(t.particle)] : 0.0f;
        // Zero marks a particle that cannot be moved, and avoids dividing by its zero inverse
        // mass.
        t.mass = w > 0.0f ? 1.0f / w : 0.0f;
    }
}

void Rope::ProjectConstraints(float h, bool distancesDone) {
    // Counted before projecting: the count sets the bend direction below and is later the divisor
    // for mean forces.
    ++substepsThisStep_;
    RopeSolver& s = *solver_.get();
    if (s.noneHeld()) {
        // The flag lets a caller that ran ProjectDistancesTogether ask for the bends alone. Links
        // come before bends either way.
        if (!distancesDone) ProjectDistances<false>(s, h);
        ProjectBends<false>(s, h);
    } else {
        if (!distancesDone) ProjectDistances<true>(s, h);
        ProjectBends<true>(s, h);
    }
}

// Held: some particle is held by a body this substep, so every move goes
// through the solver's coupling; otherwise the particles' own masses suffice.
template <bool Held>
inline void Rope::ProjectLink(RopeSolver& s, size_t e, float alpha, float invH2, float h) {
    const Link& link = links_[e];
    int a = link.a, b = link.b;
    Vector3 d = s.positions[static_cast<size_t>(b)] - s.positions[static_cast<size_t>(a)];
    float len2 = d.SqrMagnitude();
    // Within [shortest, rest] an element carries no force.
    if (len2 <= link.rest * link.rest && len2 >= link.shortest * link.shortest) return;
    float len = std::sqrt(len2);
    // Two particles on the same spot give no direction to push along.
    if (len < 1e-9f) return;
    // Positive when stretched, negative when compressed; the sign alone turns the moves below from
    // pulling together to pushing apart.
    float c = len > link.rest ? len - link.rest : (len < link.shortest ? len - link.shortest : 0.0f);
    if (c == 0.0f) return;
    float wa = Held ? s.WorkingInvMass(a, d / len) : s.invMasses[static_cast<size_t>(a)];
    float wb = Held ? s.WorkingInvMass(b, d / len) : s.invMasses[static_cast<size_t>(b)];
    float w = wa + wb;
    // Neither end can move, and with zero compliance the division below would be by zero.
    if (w <= 0.0f) return;
    // One division: k is the multiplier over the length, d * k the move per unit inverse mass.
    float k = c / ((w + alpha) * len);
    // With rest 1, length 1.2, inverse masses of 1 and no compliance, k is 0.2 / 2.4 and each end
    // moves 0.1 toward the other, giving length 1.
    Vector3 dk = d * k;
    if (Held) {
        s.MoveParticle(a, wa * dk, h);
        s.MoveParticle(b, -wb * dk, h);
    } else {
        s.positions[static_cast<size_t>(a)] += wa * dk;
        s.positions[static_cast<size_t>(b)] -= wb * dk;
    }
    // Only stretch adds to the impulse, so compression never counts toward a tear.
    if (c > 0.0f) {
        elementImpulse_[e] += k * len * invH2; // force this substep
        return;
    }
    // The part of a compression the element already had when the substep
    // began (slack the cursor piled up) is undone without giving the
    // particles its speed: a heap of rope lies, it does not spring apart.
    Vector3 before = s.previousPositions[static_cast<size_t>(b)] - s.previousPositions[static_cast<size_t>(a)];
    float old = before.Magnitude() - link.shortest;
    if (old < 0.0f) {
        // Both are negative, so the share is positive: shortest 1, length 0.8 before and 0.6 now
        // give -0.2 / -0.4, and half the correction is settled.
        float f = std::min(1.0f, old / c);
        s.SettleParticle(a, f * wa * dk);
        s.SettleParticle(b, -f * wb * dk);
    }
}

template <bool Held>
void Rope::ProjectDistances(RopeSolver& s, float h) {
    float invH2 = 1.0f / (h * h);
    // Dividing by the squared substep keeps the stiffness from depending on its length. A
    // compliance of 0.5 at h = 0.01 gives 0.5 * 1e-4 * 1e4 = 0.5.
    float alpha = stretchCompliance * kComplianceUnit * invH2;
    for (size_t e = 0; e < links_.size(); ++e) ProjectLink<Held>(s, e, alpha, invH2, h);
}

// Takes element e of each rope in turn before going on to e + 1, with each rope's own order
// unchanged. It uses the particles' own masses, so it is only for substeps in which no particle is
// held, and it handles at most kMax ropes.
void Rope::ProjectDistancesTogether(RopeSolver& s, std::span<Rope* const> ropes, float h) {
    constexpr size_t kMax = 8;
    float invH2 = 1.0f / (h * h);
    float alpha[kMax];
    size_t longest = 0, n = std::min(ropes.size(), kMax);
    for (size_t q = 0; q < n; ++q) {
        alpha[q] = ropes[q]->stretchCompliance * kComplianceUnit * invH2;
        longest = std::max(longest, ropes[q]->links_.size());
    }
    for (size_t e = 0; e < longest; ++e)
        for (size_t q = 0; q < n; ++q)
            if (e < ropes[q]->links_.size()) ropes[q]->ProjectLink<false>(s, e, alpha[q], invH2, h);
}

template <bool Held>
void Rope::ProjectBends(RopeSolver& s, float h) {
    float alpha = bendCompliance * kComplianceUnit / (h * h);
    float slack = std::max(maxBending, 0.0f);
    float shortest = 1.0f - std::clamp(maxCompression, 0.0f, 1.0f);
    // With a body held, every other substep bends back to front: a one-way
    // sweep of these soft constraints leans toward the rope's start.
    bool back = Held && (substepsThisStep_ & 1) == 0;
    for (size_t b = 0; b < bends_.size(); ++b) {
        const Bend& bend = bends_[back ? bends_.size() - 1 - b : b];
        Vector3 mid = 0.5f * (s.positions[bend.a] + s.positions[bend.c]);
        Vector3 dev = s.positions[bend.b] - mid;
        // Bending is how far the middle particle lies from the midpoint of its neighbours. With
        // maxBending 0.1 and rest 0.2, up to 0.02 is free.
        float reach = slack * bend.rest, len2 = dev.SqrMagnitude();
        if (len2 <= reach * reach) continue;
        float len = std::sqrt(len2);
        float c = len - reach;
        if (c <= 0.0f || len < 1e-9f) continue;
        Vector3 n = dev * (1.0f / len);
        float wa = Held ? s.WorkingInvMass(bend.a, n) : s.invMasses[static_cast<size_t>(bend.a)];
        float wb = Held ? s.WorkingInvMass(bend.b, n) : s.invMasses[static_cast<size_t>(bend.b)];
        float wc = Held ? s.WorkingInvMass(bend.c, n) : s.invMasses[static_cast<size_t>(bend.c)];
        // The outer particles each shift the midpoint by half their move, so their inverse masses
        // weigh a quarter.
        float w = wb + 0.25f * (wa + wc);
        if (w <= 0.0f) continue;
        // With inverse masses of 1, no compliance and c = 0.03, k is 0.03 / 1.5 = 0.02: the middle
        // moves 0.02 and the midpoint 0.01 to meet it.
        float k = c / (w + alpha);
        // In a heap (an element of the bend shorter than it may be without
        // force: slack the cursor piled up), the bend the substep began with
        // is taken back without its speed, as for compression: a fold lies,
        // it does not store its bend as a spring.
        const Vector3 pa = s.previousPositions[bend.a], pb = s.previousPositions[bend.b], pc = s.previousPositions[bend.c];
        float heap = shortest * bend.rest;
        if ((pb - pa).SqrMagnitude() < heap * heap || (pc - pb).SqrMagnitude() < heap * heap) {
            float old = (pb - 0.5f * (pa + pc)).Magnitude() - reach;
            if (old > 0.0f) {
                // Limits the settled share to the bend already there: 0.01 of an excess of 0.03
                // settles a third.
                float f = std::min(1.0f, old / c);
                s.SettleParticle(bend.b, -f * wb * k * n);
                s.SettleParticle(bend.a, 0.5f * f * wa * k * n);
                s.SettleParticle(bend.c, 0.5f * f * wc * k * n);
            }
        }
        if (Held) {
            s.MoveParticle(bend.b, -wb * k * n, h);
            s.MoveParticle(bend.a, 0.5f * wa * k * n, h);
            s.MoveParticle(bend.c, 0.5f * wc * k * n, h);
        } else {
            s.positions[static_cast<size_t>(bend.b)] += -wb * k * n;
            s.positions[static_cast<size_t>(bend.a)] += 0.5f * wa * k * n;
            s.positions[static_cast<size_t>(bend.c)] += 0.5f * wc * k * n;
        }
    }
}

void Rope::SetAsleep(bool asleep) {
    asleep_ = asleep;
    // Cleared both ways, so a woken rope must be still for the full time before it sleeps again.
    stillTime_ = 0.0f;
    restContacts_.clear();
    RopeSolver* s = solver_.get();
    if (s == nullptr) return;
    for (int i : solverIndices_) {
        if (i < 0) continue;
        s->asleep[static_cast<size_t>(i)] = asleep ? 1 : 0;
        // Leftover speed would otherwise be there when the rope wakes.
        if (asleep) s->velocities[static_cast<size_t>(i)] = Vector3::Zero();
    }
}

// Call before UpdateRest and DampDeformation, which read the results kept here.
void Rope::CheckRest(int pairs, int pinsFound, bool moved, bool bodyInReach) {
    // Compared before the last values are overwritten, so a setting changed from outside wakes the
    // rope without a setter.
    bool reshaped = stretchingScale != lastScale_ || maxCompression != lastCompression_ || maxBending != lastBending_;
    lastScale_ = stretchingScale;
    lastCompression_ = maxCompression;
    lastBending_ = maxBending;
    // The pair count is ignored while lastPairs_ is negative, as there is no earlier count to
    // compare with.
    changed_ = wake_ || reshaped || moved || (lastPairs_ >= 0 && pairs != lastPairs_) || pinsFound != pinsFound_;
    // A wake request is used up by one check; changed_ carries it to UpdateRest.
    wake_ = false;
    lastPairs_ = pairs;
    pinsFound_ = pinsFound;
    mayRest_ = !bodyInReach;
    if (asleep_ && (changed_ || !mayRest_)) SetAsleep(false);
}

void Rope::UpdateRest(float dt) {
    RopeSolver* s = solver_.get();
    if (s == nullptr || asleep_) return;
    float fastest2 = 0.0f;
    for (size_t k = 0; k < solverIndices_.size(); ++k)
        if (int i = solverIndices_[k]; i >= 0 && slotActive_[k])
            fastest2 = std::max(fastest2, s->velocities[static_cast<size_t>(i)].SqrMagnitude());
    // The fastest active particle decides, compared in squares to spare the roots. One moving
    // particle keeps the whole rope awake and restarts the clock.
    bool still = fastest2 < kSleepSpeed * kSleepSpeed && !changed_ && mayRest_;
    stillTime_ = still ? stillTime_ + dt : 0.0f;
    if (stillTime_ >= kSleepSeconds) SetAsleep(true);
}

namespace {

// Solves m w = l for a symmetric 3x3 m (its upper half is read), nudged so
// that a straight piece (no inertia about its own line) still gives the turn
// about the others.
Vector3 SolveInertia(const float (&m)[3][3], Vector3 l) {
    // Scaled by the trace so it suits ropes of any size: diagonals 0, 2 and 2 give about 4e-4,
    // enough to make the zero axis solvable. The tiny constant covers an all-zero matrix.
    float eps = 1e-4f * (m[0][0] + m[1][1] + m[2][2]) + 1e-12f;
    float a = m[0][0] + eps, b = m[0][1], c = m[0][2], d = m[1][1] + eps, e = m[1][2], f = m[2][2] + eps;
    // Cofactors of the matrix; by symmetry six of them make up the whole inverse once divided by
    // the determinant.
    float c00 = d * f - e * e, c01 = c * e - b * f, c02 = b * e - c * d;
    float det = a * c00 + b * c01 + c * c02;
    // No usable turn: the caller then damps toward the drift alone.
    if (std::fabs(det) < 1e-20f) return {};
    float c11 = a * f - c * c, c12 = b * c - a * e, c22 = a * d - b * b;
    return Vector3{c00 * l.x + c01 * l.y + c02 * l.z, c01 * l.x + c11 * l.y + c12 * l.z,
                   c02 * l.x + c12 * l.y + c22 * l.z} /
           det;
}

} // namespace

// Each piece (the chain between tears) is damped toward the rigid motion
// its pins allow: a particle pinned to a still or kinematic collider counts
// as a very heavy one, so a rope between two pins keeps only its swing about
// the line through them, and a rope from one pin its swing about that pin.
// Particles a body holds move with the body and are left out.
void Rope::DampDeformation(float dt) {
    if (!mayRest_) return; // see the header
    RopeSolver& s = *solver_.get();
    // The exponential gives the same damping over a given time however it is split: two steps of
    // dt / 2 leave what one step of dt does.
    float fraction = 1.0f - std::exp(-kInternalDamping * dt);
    pinnedSlot_.assign(solverIndices_.size(), 0);
    for (const RopePinConstraint& p : pins_)
        if (p.particle >= 0 && p.particle < static_cast<int>(pinnedSlot_.size())) pinnedSlot_[static_cast<size_t>(p.particle)] = 1;
    for (size_t begin = 0; begin < elements_.size();) {
        size_t end = begin + 1;
        while (end < elements_.size() && elements_[end].particle1 == elements_[end - 1].particle2) ++end;
        piece_.clear();
        pieceMass_.clear();
        float ordinary = 0.0f;
        auto add = [&](int slot) {
            int i = solverIndices_[static_cast<size_t>(slot)];
            // Immovable particles are left out here too, which keeps the division below from being
            // by zero.
            if (i < 0 || s.invMasses[static_cast<size_t>(i)] <= 0.0f || s.held(i)) return;
            bool pinned = pinnedSlot_[static_cast<size_t>(slot)] != 0;
            float m = 1.0f / s.invMasses[static_cast<size_t>(i)];
            piece_.push_back(i);
            // The minus sign marks a pinned particle until the piece's ordinary mass is known.
            pieceMass_.push_back(pinned ? -m : m); // pinned ones weighed below
            if (!pinned) ordinary += m;
        };
        add(elements_[begin].particle1);
        for (size_t e = begin; e < end; ++e) add(elements_[e].particle2);
        // Moved on before the check below, or a skipped piece would be visited forever.
        begin = end;
        if (piece_.size() < 2 || ordinary <= 0.0f) continue;
        // With nine free particles of 0.1 the ordinary mass is 0.9 and a pinned one weighs 900, so
        // the centre lies almost on the pin.
        for (float& m : pieceMass_)
            if (m < 0.0f) m = 1e3f * ordinary;
        float mass = 0.0f;
        Vector3 centre{}, momentum{};
        for (size_t k = 0; k < piece_.size(); ++k) {
            float m = pieceMass_[k];
            size_t i = static_cast<size_t>(piece_[k]);
            mass += m;
            centre += s.positions[i] * m;
            momentum += s.velocities[i] * m;
        }
        centre = centre / mass;
        // The mean velocity; the spin is then measured relative to it, so plain travel is not
        // mistaken for turning.
        Vector3 drift = momentum / mass, spin{};
        float inertia[3][3] = {};
        for (size_t k = 0; k < piece_.size(); ++k) {
            float m = pieceMass_[k];
            int i = piece_[k];
            Vector3 r = s.positions[static_cast<size_t>(i)] - centre;
            spin += Vector3::Cross(r, s.velocities[static_cast<size_t>(i)] - drift) * m;
            inertia[0][0] += m * (r.y * r.y + r.z * r.z);
            inertia[1][1] += m * (r.x * r.x + r.z * r.z);
            inertia[2][2] += m * (r.x * r.x + r.y * r.y);
            inertia[0][1] -= m * r.x * r.y;
            inertia[0][2] -= m * r.x * r.z;
            inertia[1][2] -= m * r.y * r.z;
        }
        Vector3 omega = SolveInertia(inertia, spin);
        for (int i : piece_) {
            Vector3& v = s.velocities[static_cast<size_t>(i)];
            Vector3 rigid = drift + Vector3::Cross(omega, s.positions[static_cast<size_t>(i)] - centre);
            // Only the departure from rigid motion shrinks. In a piece without pins the weighted
            // corrections cancel out, so its total momentum is kept.
            v += (rigid - v) * fraction;
        }
    }
}

// A pin whose mean pull over the step passes its break threshold lets go:
// it leaves the pin list, and the rope hangs from the others.
void Rope::BreakOverloadedPins() {
    if (substepsThisStep_ == 0 || pinImpulse_.size() != pins_.size()) return;
    size_t kept = 0;
    for (size_t p = 0; p < pins_.size(); ++p) {
        float force = pinImpulse_[p] / static_cast<float>(substepsThisStep_);
        if (force > pins_[p].breakThreshold) continue; // NaN and infinity never break
        // Closes gaps in place and keeps the order: if the second of three pins breaks, the third
        // moves to index 1.
        if (kept != p) pins_[kept] = pins_[p];
        ++kept;
    }
    if (kept == pins_.size()) return;
    pins_.resize(kept);
    pinImpulse_.assign(kept, 0.0f);
    pinsDirty_ = true;
    wake_ = true;
}

void Rope::EndStep(float dt, std::vector<RopeTearInfo>& tears) {
    // Runs before the tearing check, so pins can break even when tearing is off.
    BreakOverloadedPins();
    if (!tearingEnabled || substepsThisStep_ == 0) return;
    // Force: the element's mean tension over the step, past its threshold for
    // kTearSeconds in a row (a spike of a step or two, as when the length
    // jumps or the rope spawns, does not tear). One tear per rope and step,
    // at the most loaded element.
    constexpr float kTearSeconds = 0.1f;
    // A dt of 0.02 needs 5 steps; the small subtraction stops rounding from making that 6. The
    // upper limit matches the byte counters, which stop at 255.
    const int kTearSteps = std::clamp(static_cast<int>(std::ceil(kTearSeconds / std::max(dt, 1e-4f) - 1e-3f)), 2, 255);
    int worst = -1;
    float worstRatio = 1.0f, worstForce = 0.0f;
    for (size_t e = 0; e < elements_.size(); ++e) {
        float force = elementImpulse_[e] / static_cast<float>(substepsThisStep_);
        float limit = std::max(tearResistanceMultiplier, 0.0f) * elements_[e].tearResistance;
        // With a limit of zero any tension counts as overload, without dividing by zero.
        float ratio = limit > 0.0f ? force / limit : (force > 0.0f ? 2.0f : 0.0f);
        // One step at or below the limit starts the count over.
        overloaded_[e] = ratio > 1.0f ? static_cast<uint8_t>(std::min(255, overloaded_[e] + 1)) : 0;
        // Strictly greater, so on equal ratios the element nearest the start of the list is
        // chosen.
        if (ratio > worstRatio && overloaded_[e] >= kTearSteps) {
            worstRatio = ratio;
            worst = static_cast<int>(e);
            worstForce = force;
        }
    }
    // Only reported here, leaving the elements unchanged. The index holds just until the element
    // list next changes.
    if (worst >= 0) tears.push_back({worst, elements_[static_cast<size_t>(worst)].particle1,
                                     elements_[static_cast<size_t>(worst)].particle2, worstForce});
}

} // namespace engine
