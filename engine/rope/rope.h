#pragma once
// The rope actor: a chain of solver particles built from a blueprint, with
// its stretch and bend constraints, pins, tearing and a collision material.
// Particles keep their blueprint slot for life (pins and the cursor name
// slots); elements are the chain's links in order.

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/signals/closure_list.h"
#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/rope/rope_collider.h" // a pin's collider is described with the pin
#include "engine/rope/rope_contact.h"

namespace engine {

class RopeBlueprint;
class RopeSolver;

struct RopeElement {
    int particle1 = -1; // blueprint slots
    int particle2 = -1;
    float restLength = 0.0f;
    float tearResistance = 1.0f; // N, times the rope's multiplier
};

struct RopePinConstraint {
    int particle = 0; // blueprint slot
    Ref<RopeCollider> collider;
    Vector3 offset{}; // in the collider's local space
    Quaternion restRotation = Quaternion::Identity();
    float linearCompliance = 0.0f;
    float rotationalCompliance = 0.0f;
    float breakThreshold = std::numeric_limits<float>::infinity();

    // Content: "particle" is the blueprint slot (0 = the path's start),
    // "collider" a {"ref": id} of a RopeCollider, "offset" in its local space.
    static void Describe(TypeBuilder<RopePinConstraint>& t); // rope_types.cpp
};

struct RopeTearInfo {
    int element = -1; // index in elements() before the tear
    int particle1 = -1;
    int particle2 = -1;
    float force = 0.0f; // N, the element's mean force over the step
};

struct RopeCollisionMaterial {
    float staticFriction = 0.3f;
    float dynamicFriction = 0.3f;
};

class Rope final : public Component {
public:
    using TornHandler = std::function<void(Rope&, const RopeTearInfo&)>;

    bool tearingEnabled = false;
    float tearResistanceMultiplier = 1000.0f;
    float maxBending = 0.1f;      // bending slack, as a fraction of an element
    float bendCompliance = 0.1f;  // see README for the unit
    float stretchCompliance = 0.0f;
    float maxCompression = 0.1f;  // fraction of an element that may shorten freely
    float stretchingScale = 1.0f; // rest lengths are scaled by it
    RopeCollisionMaterial collisionMaterial;

    RopeBlueprint* blueprint() const;
    // Builds the particles in the solver above this object (again, when the
    // blueprint is generated anew).
    void SetBlueprint(RopeBlueprint* blueprint);
    RopeSolver* solver() const;

    int activeParticleCount() const;
    // Solver index of each blueprint slot, -1 for none.
    const std::vector<int>& solverIndices() const { return solverIndices_; }
    std::vector<RopeElement>& elements() { return elements_; }
    const std::vector<RopeElement>& elements() const { return elements_; }
    // Solver indices of the chain in order, once per particle.
    void ActiveParticles(std::vector<int>& out) const;
    float restLength() const;

    // Tears the rope at an element (it splits there) and raises the torn event.
    void Tear(int element, float force = 0.0f);
    void RebuildElementsFromConstraints();
    void RebuildConstraintsFromElements();

    void ClearPinConstraints() {
        pins_.clear();
        wake_ = true;
    }
    void AddPinBatch(std::span<const RopePinConstraint> batch);
    void SetPinConstraintsDirty() { pinsDirty_ = true; }
    const std::vector<RopePinConstraint>& pins() const { return pins_; }

    int AddTornListener(TornHandler handler);
    void RemoveTornListener(int id);

    static void Describe(TypeBuilder<Rope>& t);

    // The solver's side: called inside its step.
    void SyncWithBlueprint();
    // distancesDone: ProjectDistancesTogether ran for this rope in this pass.
    void ProjectConstraints(float h, bool distancesDone);
    // Substeps where no body holds a particle: the distance constraints of up
    // to eight ropes element by element in turn, so their chains overlap in
    // the processor while each rope keeps its own order.
    static void ProjectDistancesTogether(RopeSolver& s, std::span<Rope* const> ropes, float h);
    void BeginStep();
    // The rope's own friction: each piece's motion other than the rigid
    // motion its pins allow (its swing about them) loses this fraction per
    // second, once per step. Not while a moving body is among its pins or
    // pairs: the body's side of it is not modelled, and leaving the bodies
    // out of the rigid motion gave two equal bodies hitting a rope
    // symmetrically different responses.
    static constexpr float kInternalDamping = 3.0f;
    void DampDeformation(float dt);
    void EndStep(float dt, std::vector<RopeTearInfo>& tears);
    void RaiseTorn(const RopeTearInfo& info);
    // Tethers: each particle stays within its rest length along the rope
    // from each pin (long-range attachments), so a heavy load cannot stretch
    // the chain however slowly the links converge.
    struct Tether {
        int pin;      // index in pins()
        int particle; // solver index
        int element;  // the element next to the particle on the pin's side
        float reach;  // rest length along the rope to the pin
        float mass;   // of the particle, 0 for a fixed one
    };
    const std::vector<Tether>& tethers() const { return tethers_; }
    void AddElementForce(int element, float force) { elementImpulse_[static_cast<size_t>(element)] += force; }
    // The pull on a pin in one pass (N), from the pin itself and its tethers.
    void AddPinForce(int pin, float force) { pinImpulse_[static_cast<size_t>(pin)] += force; }
    void DetachFromSolver();
    // Rest: a rope whose particles all stay slower than kSleepSpeed for
    // kSleepSeconds, with no moving body among its pins or pairs, sleeps:
    // it is left out of the step (held where it is, velocities zero, its
    // contacts of the last awake step reported again) until something that
    // could move it changes: a pin or pair collider moves, a body comes
    // into reach, or its pins, pairs, elements or lengths change.
    static constexpr float kSleepSpeed = 0.02f;  // m/s
    static constexpr float kSleepSeconds = 0.5f;
    // Before the substeps. pairs: its particle-collider pairs this step;
    // pinsFound: its pins whose collider is there; moved: a pin or pair
    // collider moved (or gravity changed); bodyInReach: one is a moving body.
    void CheckRest(int pairs, int pinsFound, bool moved, bool bodyInReach);
    // After the substeps.
    void UpdateRest(float dt);
    bool sleeping() const { return asleep_; }
    // The contacts it had when it fell asleep, reported while it sleeps.
    std::vector<RopeContact>& restContacts() { return restContacts_; }

    // Cursor support: activates a pooled slot at position, -1 when the pool is used up.
    int ActivatePooledParticle(Vector3 position, Vector3 velocity);
    void DeactivateParticle(int slot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    struct Bend {
        int a, b, c; // solver indices
        float rest;
    };
    // An element as the step sees it: solver indices, scaled rest length and
    // the shortest length it may take without force.
    struct Link {
        int a, b;
        float rest, shortest;
    };
    void Build();
    void ReleaseParticles();
    template <bool Held>
    void ProjectLink(RopeSolver& s, size_t element, float alpha, float invH2, float h);
    template <bool Held>
    void ProjectDistances(RopeSolver& s, float h);
    template <bool Held>
    void ProjectBends(RopeSolver& s, float h);

    Ref<RopeBlueprint> blueprint_;
    Ref<RopeSolver> solver_;
    uint32_t builtGeneration_ = 0;
    std::vector<int> solverIndices_;
    std::vector<uint8_t> slotActive_;
    std::vector<RopeElement> elements_;
    std::vector<float> elementImpulse_; // sum over the substeps of the tension force, per element
    std::vector<uint8_t> overloaded_;   // consecutive steps past the threshold, per element
    std::vector<float> pinImpulse_;     // sum over the substeps of the pull, per pin
    void BreakOverloadedPins();
    void BuildTethers();
    std::vector<Bend> bends_;
    std::vector<Link> links_; // per element, built at the start of each step
    std::vector<Tether> tethers_;
    std::vector<RopePinConstraint> pins_;
    ClosureList<Rope&, const RopeTearInfo&> tornListeners_;
    int substepsThisStep_ = 0;
    bool pinsDirty_ = false;
    bool asleep_ = false;
    bool wake_ = false;
    bool changed_ = false;  // this step, before the substeps
    bool mayRest_ = true;   // no moving body in reach this step
    float stillTime_ = 0.0f;
    int lastPairs_ = -1;
    int pinsFound_ = 0;
    float lastScale_ = 1.0f, lastCompression_ = 0.1f, lastBending_ = 0.1f; // as the last step saw them
    std::vector<RopeContact> restContacts_;
    std::vector<int> piece_;        // scratch: the particles of one piece
    std::vector<float> pieceMass_;  // and the mass each counts with
    std::vector<uint8_t> pinnedSlot_; // scratch: per blueprint slot, pinned
    void SetAsleep(bool asleep);
};

} // namespace engine
