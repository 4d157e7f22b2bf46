#pragma once
// The world's private state, shared by this folder's .cpp files only. The
// library's types are only named here, never included: their headers stay
// inside the .cpp files.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
class btCollisionShape;
class btRigidBody;
class btTypedConstraint;
class btStridingMeshInterface;
struct btOverlapFilterCallback;
struct btJointFeedback;

namespace engine::physics_detail {

struct Proxy;

// One transform of a collider's parent chain as it was last described: the
// world pose and scale follow from these, so unchanged links mean an
// unchanged pose without composing it.
struct ChainLink {
    const Transform* parent = nullptr;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// A registered collider and what its current library shape was built from.
struct ColliderSlot {
    Collider* collider = nullptr;
    uint32_t id = 0;
    bool built = false;
    uint32_t revision = 0;       // bumped each time the collider is described anew
    // Its transform up to the root at the last description: its own link
    // kept here (most colliders sit on a root), its parents' in above.
    uint32_t chainLength = 0;    // 0: not described yet, or to be described again
    ChainLink self;
    std::vector<ChainLink> above;
    bool poseMoved = true;       // its own object's pose is to be read at the next step
    Rigidbody* body = nullptr; // the registered body it belongs to
    ColliderShape shape;
    Vector3 scale;
    Vector3 localPosition;   // relative to the body, for a body's part
    Quaternion localRotation;
    int layer = 0;
    bool trigger = false;
    float friction = 0.6f;
    float restitution = 0.0f;
    Proxy* proxy = nullptr;      // the object it is part of
    std::unique_ptr<Proxy> own;  // static and trigger colliders are objects of their own
    Vector3 ownPosition;         // pose last given to the own object
    Quaternion ownRotation;
    ColliderSlot() = default;
    ColliderSlot(ColliderSlot&&) noexcept;
    ColliderSlot& operator=(ColliderSlot&&) noexcept;
    ~ColliderSlot();
    void ForgetChain() { chainLength = 0; }
    // Whether the collider is an object of its own in the library's world now.
    bool HasOwn() const;
    // Back to a fresh slot for the next collider enabled; its own object's
    // storage is kept, so a pool that toggles colliders allocates nothing.
    void Recycle();
};

enum class ProxyKind : uint8_t { Body, Static, Trigger };

// One library collision object: a body with its non-trigger colliders, or
// a single static or trigger collider.
struct Proxy {
    ProxyKind kind = ProxyKind::Static;
    Rigidbody* body = nullptr; // the body itself, or the one carrying a trigger
    std::vector<ColliderSlot*> colliders;
    btCollisionObject* object = nullptr;
    btRigidBody* rigid = nullptr; // bodies only
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btStridingMeshInterface>> meshes;
    std::vector<std::vector<float>> meshVertices;
    std::vector<std::vector<int>> meshIndices;
    bool compound = false;
    bool dirty = true;
    bool refilter = false;
    bool kinematic = false;
    float mass = 0.0f;
    bool written = false; // the transform holds the pose the world last wrote
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    Vector3 stepVelocity; // at the start of the step, for relative velocities
    Proxy();
    ~Proxy();
    // Back to a fresh proxy once its library object is gone; the lists keep their storage.
    void Recycle();
};

inline bool ColliderSlot::HasOwn() const { return own != nullptr && own->object != nullptr; }

struct JointSlot {
    Joint* joint = nullptr;
    btTypedConstraint* constraint = nullptr;
    std::unique_ptr<btJointFeedback> feedback;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    bool dirty = true;
    bool broken = false; // waits for its deferred destroy, never made again
    JointSlot();
    ~JointSlot();
};

using PairKey = std::pair<uint32_t, uint32_t>;

enum class Phase : uint8_t { Enter = 0, Stay = 1, Exit = 2 };

// Two colliders touching after a step, seen from a (the lower id).
struct Contact {
    PairKey key;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    bool dropped = false;     // a collider left or the pair was ignored: no exit, and a new enter
    bool aIsPart = false;     // on a child of its body, whose object hears too
    bool bIsPart = false;
    Vector3 relativeVelocity; // b's minus a's
    Vector3 impulseOnA;
    uint32_t firstPoint = 0;  // into the step's point list; normals toward a
    uint32_t pointCount = 0;
};

// The pairs touching after one step, sorted by key, with their points.
struct ContactSet {
    std::vector<Contact> pairs;
    std::vector<ContactPoint> points;
    void Clear() {
        pairs.clear();
        points.clear();
    }
    // Marks the pairs of one collider, or one pair, as dropped.
    void Drop(uint32_t colliderId);
    void Drop(PairKey key);
};

// A pair the solver may be about to resolve: its relative velocity before the
// solver first pushed the two apart (speculative contacts act before they touch).
struct Approach {
    PairKey key;
    Vector3 velocity;
    bool frozen = false; // the solver has acted: velocity is the one before
};

struct WorldState {
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<ColliderSlot>> colliders; // in enable order
    std::vector<std::unique_ptr<Proxy>> bodies;           // in enable order
    // Slots and proxies left by disabled colliders and bodies, taken again by
    // the next ones enabled: pools that toggle objects allocate nothing.
    std::vector<std::unique_ptr<ColliderSlot>> spareColliders;
    std::vector<std::unique_ptr<Proxy>> spareBodies;
    std::vector<std::unique_ptr<JointSlot>> joints;
    ContactSet contacts;         // touching after the last step
    ContactSet previousContacts; // the step before, read while reporting exits
    std::vector<Approach> approaches; // sorted by key; pairs with manifold points only
    std::vector<Approach> approachScratch;
    std::vector<Phase> phaseScratch;
    bool structureChanged = false; // colliders or bodies came or went since the last build

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    uint32_t layerCollides[32];
    std::set<PairKey> ignoredPairs;

    WorldState();
    ~WorldState();

    bool LayersCollide(int a, int b) const { return (layerCollides[a & 31] >> (b & 31)) & 1u; }
    bool Ignored(const ColliderSlot& a, const ColliderSlot& b) const;
    // Whether two colliders may touch at all (layers, ignore pairs).
    bool Interact(const ColliderSlot& a, const ColliderSlot& b) const;
    // Whether two objects may form a pair: the pair rules, then any two of their colliders interact.
    bool ShouldPair(const Proxy& a, const Proxy& b) const;
    // Every object is added again so the pair rules are read afresh.
    void RefilterAll();
};

// The world's way into the components' private state.
struct Access {
    static BodyState& Of(Rigidbody& body) { return body.state_; }
    static ColliderSlot*& Slot(Collider& collider) { return collider.slot_; }
    static uint32_t& Id(Collider& collider) { return collider.physicsId_; }
    static JointSlot*& Slot(Joint& joint) { return joint.slot_; }
    static void SetLoads(Joint& joint, Vector3 force, Vector3 torque) {
        joint.currentForce_ = force;
        joint.currentTorque_ = torque;
    }
};

inline Proxy* ProxyOf(const Rigidbody& body) { return Access::Of(const_cast<Rigidbody&>(body)).proxy; }

// The collider a contact or query hit names: the child of a body's shape, or the object's only one.
ColliderSlot* SlotOf(const Proxy& proxy, int childIndex);
// Library object to proxy.
Proxy* ProxyOf(const btCollisionObject* object);

} // namespace engine::physics_detail
