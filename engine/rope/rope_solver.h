#pragma once
// The rope solver: owns the particles of every rope below its object and
// steps them after each physics step, in substeps of the fixed step (XPBD,
// one projection per substep), with gravity from the physics world.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/signals/closure_list.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_shape.h"
#include "engine/rope/rope_contact.h"

namespace engine {

class Rope;
class RopeCollider;
class Collider;
class Rigidbody;
struct RopeTearInfo;
struct RopePinConstraint;

class RopeSolver final : public Component, public ISerializationCallbackReceiver {
public:
    // Content beyond these would stall the frame; it is clamped, with an error.
    static constexpr int kMaxSubsteps = 64;
    static constexpr int kMaxIterations = 16;

    using ContactHandler = std::function<void(RopeSolver&, const std::vector<RopeContact>&)>;

    int substeps = 8;
    // Constraint passes per substep.
    int iterations = 1;
    // Velocity lost per second, as a fraction.
    float damping = 0.1f;

    // Particle storage, by solver index; read by ropes and renderers.
    std::vector<Vector3> positions;
    std::vector<Vector3> previousPositions;
    std::vector<Vector3> velocities;
    std::vector<float> invMasses;
    std::vector<float> radii;
    std::vector<int32_t> filters;
    std::vector<uint8_t> active;
    // Particles of a sleeping rope: left out of the step (see Rope::CheckRest).
    std::vector<uint8_t> asleep;

    int AllocateParticle();
    void FreeParticle(int index);

    void AddRope(Rope* rope);
    void RemoveRope(Rope* rope);
    const std::vector<Rope*>& ropes() const { return ropes_; }

    // Contacts of the last step, one per particle and collider; handlers run after the step.
    int SubscribeContacts(ContactHandler handler);
    void UnsubscribeContacts(int id);
    const std::vector<RopeContact>& contacts() const { return contacts_; }
    // The rope collider a contact's bodyB names (null once it is gone). A
    // collider keeps its index for the solver's life and no other collider
    // is given it, so a kept index never names another collider.
    RopeCollider* colliderAt(int index) const;

    // One fixed step of every rope (the physics step calls it).
    void Step(float dt);

    // Inside a substep: a particle touching a moving body, or pinned to one,
    // is held by it: it rides the body as a point of it, constraints see the
    // body's inverse mass there (linear and angular, along the move), and
    // moving it moves the body, which carries every particle it holds.
    // Without a direction: the linear part only.
    float WorkingInvMass(int i) const {
        int b = heldBy_[static_cast<size_t>(i)];
        return b >= 0 ? proxies_[static_cast<size_t>(b)].invMass : invMasses[static_cast<size_t>(i)];
    }
    float WorkingInvMass(int i, Vector3 direction) const;
    // No particle is held by a body this substep: constraints may skip the body's side.
    bool noneHeld() const { return held_.empty(); }
    void MoveParticle(int i, Vector3 delta, float h) {
        positions[static_cast<size_t>(i)] += delta;
        if (heldBy_[static_cast<size_t>(i)] >= 0) MoveHeld(i, delta, h);
    }

    // A correction that should give the particle no velocity: its previous position moves with it.
    void SettleParticle(int i, Vector3 delta) {
        if (heldBy_[static_cast<size_t>(i)] < 0) previousPositions[static_cast<size_t>(i)] += delta;
    }
    bool held(int i) const { return heldBy_[static_cast<size_t>(i)] >= 0; }

    void OnBeforeSerialize() override {}
    // Substeps and iterations no more than their maximum.
    void OnAfterDeserialize() override;

    static void Describe(TypeBuilder<RopeSolver>& t) {
        t.Base<Component>()
            .Field<&RopeSolver::substeps>("substeps")
            .Positive()
            .Field<&RopeSolver::iterations>("iterations")
            .Positive()
            .Field<&RopeSolver::damping>("damping").Finite()
            .NotNegative();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    // A rotation as three rows: cheaper to apply than the quaternion in the contact loop.
    struct Frame {
        Vector3 r0{1, 0, 0}, r1{0, 1, 0}, r2{0, 0, 1};
        void Set(Quaternion q);
        Vector3 Rotate(Vector3 v) const { return {Vector3::Dot(r0, v), Vector3::Dot(r1, v), Vector3::Dot(r2, v)}; }
        Vector3 InverseRotate(Vector3 v) const { return r0 * v.x + r1 * v.y + r2 * v.z; }
    };
    // A moving body as the substeps see it: the pose the physics step gave
    // it, replayed over the substeps, plus what the rope did to it since.
    // At the end of the step the body is given the resulting pose and
    // velocity once.
    struct BodyProxy {
        Rigidbody* body = nullptr;
        float invMass = 0.0f;
        Vector3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
        Vector3 invInertia{}; // local diagonal
        Frame axes;           // the body's rotation at the end of the step, for its inertia
        Vector3 com0{}, com1{};
        Quaternion q0, q1;
        // The body's own motion over the substeps: it starts the step with
        // the velocity it had before the physics step and takes the change
        // that step gave it (its gravity, its supports) substep by substep,
        // as the particles take theirs. Given in one piece at the start, the
        // rope answered it within the step and a hanging body ended each
        // step with a speed it did not move by.
        Vector3 freeCom{}, freeVelocity{}, acceleration{};
        Vector3 com{};        // this substep
        Quaternion rotation;  // this substep
        Frame frame;
        Vector3 offset{};                         // displacement the rope gave the body this step
        Quaternion turn = Quaternion::Identity(); // rotation the rope gave it about its centre
        Vector3 velocity{}, angularVelocity{};    // velocity changes the rope gave it this step
        Vector3 impulse{};                        // N s
        int held = 0;                             // particles it holds this substep
        bool touched = false;
        Vector3 InvInertia(Vector3 v) const {
            return Vector3::Scale(angularFactor, axes.Rotate(Vector3::Scale(invInertia, axes.InverseRotate(v))));
        }
        // Inverse mass of the body's point at x along unit n.
        float InvMassAt(Vector3 x, Vector3 n) const;
        // A positional impulse p (kg m) at x, within a substep of h.
        void Push(Vector3 x, Vector3 p, float h);
    };
    struct StepCollider {
        Ref<RopeCollider> rope;
        const Collider* collider = nullptr;
        ColliderShapeType type = ColliderShapeType::None;
        // The shape in its local frame, scaled: centre, box half extents,
        // sphere or capsule radius, capsule axis and half segment.
        Vector3 centre{}, half{};
        float radius = 0.0f, halfLine = 0.0f;
        int axis = 1;
        Vector3 scale{1, 1, 1};
        Vector3 p0{}, p1{}; // pose at the start and end of the step
        Quaternion q0, q1;
        Vector3 p{}, prevP{}; // this substep and the one before
        Frame frame, prevFrame;
        Vector3 bodyP{}; // pose in its body's frame, under a moving body
        Quaternion bodyQ;
        float staticFriction = 0.3f, dynamicFriction = 0.3f;
        bool moving = false; // moved this step, or under a moving body
        float travel = 0.0f; // how far its farthest point moved this step (m)
        int proxy = -1;
        int index = -1; // the collider's lasting index, see colliderAt
        uint32_t category = 0;
        Vector3 boundsMin{}, boundsMax{};
        void SetShape(const ColliderShape& shape);
    };
    struct Pose {
        int id;
        Vector3 p;
        Quaternion q;
    };
    // One particle against one collider it may reach this step; record is its
    // entry in contacts_ once it touched.
    struct ContactPair {
        int particle;
        int collider;
        int record;
    };
    // A particle pinned to a moving body.
    struct BodyPin {
        int particle, rope, pin, collider;
    };
    struct Range {
        int begin = 0, end = 0;
    };

    // The step's work between gathering and the events.
    void Solve(float dt);
    void GatherColliders(float dt);
    void GatherPins();
    void GatherPairs(float dt);
    // Signed distance from x to the collider's shape at its pose at the end of the step.
    float SurfaceDistance(const StepCollider& c, Vector3 x) const;
    int FindCollider(const RopeCollider* rope) const;
    int LastingIndex(RopeCollider& rope);
    int ProxyFor(Rigidbody& body, StepCollider& c, float dt);
    void PlaceColliders(float t0, float t1, float h);
    void FollowBodies();
    void Integrate(float h);
    void Substep(float h, float t0, float t1);
    void ProjectConstraints(float h);
    void SolveContacts(size_t rope, float h);
    void SolveContact(ContactPair& pair, float h);
    void SolveStillBox(const StepCollider& c, int begin, int end, float h);
    // The pair's contact of this step: its first point, and its impulse summed.
    void Record(ContactPair& pair, Vector3 point, Vector3 normal, float distance, float impulse) {
        if (pair.record < 0) {
            pair.record = static_cast<int>(contacts_.size());
            contacts_.push_back({point, normal, distance, 0.0f, pair.particle,
                                 colliders_[static_cast<size_t>(pair.collider)].index});
        }
        contacts_[static_cast<size_t>(pair.record)].normalImpulse += impulse;
    }
    Vector3 PinTarget(const RopePinConstraint& pin, int collider) const;
    void ProjectPins(size_t rope, float h);
    void ProjectTethers(size_t rope, float h);
    template <bool Held>
    void ProjectTethersWith(Rope& rope, float h);
    void MoveHeld(int i, Vector3 delta, float h);
    void HoldPinned();
    void Hold(int i, int proxy, Vector3 local);
    // A positional impulse on a body; the particles it holds go with it.
    void PushBody(int proxy, Vector3 x, Vector3 p, float h);
    void PlaceHeld(int proxy);
    void CarryHeld();
    void WriteBodies();
    void CheckRest(float dt);
    void RaiseEvents(std::vector<std::pair<Ref<Rope>, RopeTearInfo>>& tears);
    void Unhook();

    std::vector<Rope*> ropes_;
    std::vector<int> freeList_;
    std::vector<RopeContact> contacts_;
    std::vector<StepCollider> colliders_;
    std::vector<int> moving_; // step colliders placed anew every substep
    std::vector<std::pair<const RopeCollider*, int>> colliderLookup_; // sorted by address
    std::vector<Pose> lastPoses_, poses_; // by collider instance id, sorted
    // Each proxied body's velocity after the last step, by body instance id, sorted.
    std::vector<std::pair<int, Vector3>> lastVelocities_, velocities_;
    std::vector<ContactPair> pairs_;
    std::vector<Range> pairRanges_;  // per rope, in pairs_
    std::vector<int> pinColliders_;  // per pin of every rope: its step collider, -1 for none
    std::vector<Range> pinRanges_;   // per rope, in pinColliders_
    std::vector<BodyProxy> proxies_;
    std::vector<BodyPin> bodyPins_;
    std::vector<int> heldBy_;
    std::vector<int> held_;
    std::vector<Vector3> heldLocal_; // per particle: where on its body, in the body's frame
    std::vector<Vector3> anchors_;
    std::vector<int> scratch_;
    std::vector<std::pair<int, int>> nearPins_; // particle, collider: pairs left out beside a pin
    std::vector<Ref<RopeCollider>> known_;          // by lasting index
    std::vector<std::pair<int, int>> knownIndex_;   // instance id, lasting index; sorted
    ClosureList<RopeSolver&, const std::vector<RopeContact>&> contactListeners_;
    Vector3 lastGravity_{};
    int hook_ = 0;
    bool hooked_ = false;
    bool stepping_ = false;
};

} // namespace engine
