// Keeping the library's objects in step with the components: shapes built
// from colliders, bodies from rigid bodies, and the pair rules.

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/world_state.h"
#include "engine/physics/world_steps.h"
#include "engine/physics/bullet_math.inl"

namespace engine::physics_detail {
namespace {

// Bullet asks this filter when two bounding boxes begin to overlap and keeps a refused pair out of
// its pair cache. It replaces the default group and mask test, so ShouldPair decides. An object
// with no proxy in its user pointer pairs with nothing.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const WorldState& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Proxy* pa = ProxyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const Proxy* pb = ProxyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        return pa != nullptr && pb != nullptr && world.ShouldPair(*pa, *pb);
    }
    const WorldState& world;
};

// Mesh data is compared by address and meshVersion, not vertex by vertex: a vertex moved in place
// counts as a change only if meshVersion differs.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.type == b.type && Exact(a.center, b.center) && Exact(a.size, b.size) && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction && a.vertices == b.vertices &&
           a.triangles == b.triangles && a.meshVersion == b.meshVersion &&
           (a.vertices == nullptr || a.vertices->size() == b.vertices->size()) &&
           (a.triangles == nullptr || a.triangles->size() == b.triangles->size());
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Library boxes round their edges by the margin: keep it small beside the box.
void FitMargin(btConvexInternalShape& shape, Vector3 halfExtents) {
    float smallest = std::min(halfExtents.x, std::min(halfExtents.y, halfExtents.z));
    // A fifth of the smallest half extent, held between 0.0001 and 0.04. A half extent of 0.5
    // gives 0.1, capped at 0.04; 0.05 gives 0.01; a flat side of zero still gets 0.0001.
    shape.setMargin(std::min(0.04f, std::max(smallest * 0.2f, 1e-4f)));
}

// The mesh's triangles with indices in range; bad ones are skipped with one error.
bool CopyMesh(const ColliderSlot& slot, Proxy& owner) {
    const auto& vertices = *slot.shape.vertices;
    const auto& triangles = *slot.shape.triangles;
    std::vector<float> v;
    v.reserve(vertices.size() * 3);
    for (Vector3 p : vertices) v.insert(v.end(), {p.x, p.y, p.z});
    std::vector<int> idx;
    // Seven indices make two triangles and one index over: the loop drops the leftover, and this
    // reports it.
    bool bad = triangles.size() % 3 != 0;
    // Adding to i, instead of subtracting from the size, keeps an empty list from wrapping round
    // as an unsigned number.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        int n = static_cast<int>(vertices.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            bad = true;
            continue;
        }
        idx.insert(idx.end(), {a, b, c});
    }
    if (bad) Debug::LogError("MeshCollider: triangles out of range were skipped", slot.collider);
    // Nothing has been stored in the owner yet, so a failed copy leaves no entry behind; after a
    // success, back() is this mesh.
    if (idx.empty()) return false;
    // Mesh shapes point into these arrays. Moving a vector keeps its heap buffer, so the addresses
    // hold when further meshes of the same proxy are added.
    owner.meshVertices.push_back(std::move(v));
    owner.meshIndices.push_back(std::move(idx));
    return true;
}

// A shape for one collider, scaled, centred on its own origin; null for nothing to collide with.
btCollisionShape* MakeShape(const ColliderSlot& slot, Proxy& owner, bool moving) {
    // The owner keeps the shape and its mesh data, so the returned pointer is borrowed until
    // RemoveObject clears the owner. The collider's centre is not applied here: OwnPose or the
    // compound's child offset adds it.
    const ColliderShape& s = slot.shape;
    Vector3 scale = Abs(slot.scale);
    ScaledShape scaled = ScaleShape(s, slot.scale);
    btCollisionShape* shape = nullptr;
    switch (s.type) {
    case ColliderShapeType::Box: {
        auto* box = new btBoxShape(ToBt(scaled.halfExtents));
        FitMargin(*box, scaled.halfExtents);
        shape = box;
        break;
    }
    case ColliderShapeType::Sphere: shape = new btSphereShape(scaled.radius); break;
    case ColliderShapeType::Capsule: {
        // Bullet wants the length of the straight part, without the caps: a half segment of 0.5
        // and a radius of 0.5 give 1.0 here and a capsule 2.0 long.
        float cylinder = 2.0f * scaled.halfSegment;
        if (scaled.axis == 0) shape = new btCapsuleShapeX(scaled.radius, cylinder);
        else if (scaled.axis == 1) shape = new btCapsuleShape(scaled.radius, cylinder);
        else shape = new btCapsuleShapeZ(scaled.radius, cylinder);
        break;
    }
    case ColliderShapeType::Mesh: {
        if (s.vertices == nullptr || s.triangles == nullptr || !CopyMesh(slot, owner)) return nullptr;
        // Bullet's triangle mesh shape is meant for objects that are not simulated, so a dynamic
        // body gets the convex hull of the vertices and loses any hollows.
        if (moving) {
            auto* hull = new btConvexHullShape();
            const auto& v = owner.meshVertices.back();
            // The false puts off the bounds update, which is then done once after the loop instead
            // of at each point.
            for (size_t i = 0; i < v.size(); i += 3) hull->addPoint(btVector3(v[i], v[i + 1], v[i + 2]), false);
            hull->recalcLocalAabb();
            hull->setLocalScaling(ToBt(scale));
            shape = hull;
            break;
        }
        auto& v = owner.meshVertices.back();
        auto& idx = owner.meshIndices.back();
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(idx.size() / 3);
        // Bullet reads indices and vertices in place through these pointers, so both arrays must
        // outlive the shape.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(idx.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(v.size() / 3);
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(v.data());
        part.m_vertexStride = 3 * sizeof(float);
        auto array = std::make_unique<btTriangleIndexVertexArray>();
        array->addIndexedMesh(part, PHY_INTEGER);
        // The shape keeps a bare pointer to the array, so the array is handed to owner.meshes
        // below. Passing true asks for quantized bounds in the tree.
        auto* mesh = new btBvhTriangleMeshShape(array.get(), true);
        mesh->setLocalScaling(ToBt(scale));
        owner.meshes.push_back(std::move(array));
        shape = mesh;
        break;
    }
    case ColliderShapeType::None: return nullptr;
    }
    owner.shapes.emplace_back(shape);
    return shape;
}

void ApplySurface(btCollisionObject& object, const ColliderSlot& slot) {
    object.setFriction(slot.friction);
    object.setRestitution(slot.restitution);
}

// Undoes a build and leaves the proxy without an object, ready to be built again. An empty proxy
// may be passed too: the world calls are skipped and deleting null does nothing.
void RemoveObject(WorldState& w, Proxy& p) {
    // Constraints name the body: they go first, and are made again at the next step.
    if (p.rigid != nullptr)
        for (auto& joint : w.joints)
            if (joint->a == p.rigid || joint->b == p.rigid) RemoveConstraint(w, *joint);
    if (p.rigid != nullptr) w.world->removeRigidBody(p.rigid);
    else if (p.object != nullptr) w.world->removeCollisionObject(p.object);
    // When rigid is set it is this same object, so one delete covers both. The object goes before
    // its shapes, and the mesh shapes before the arrays they read.
    delete p.object;
    p.object = nullptr;
    p.rigid = nullptr;
    p.shapes.clear();
    p.meshes.clear();
    p.meshVertices.clear();
    p.meshIndices.clear();
    p.compound = false;
}

// Group 1 with every mask bit set leaves the choice of pairs to PairFilter. The user pointer and
// the proxy's colliders must be set before this call, because Bullet may look for overlaps while
// adding.
void AddObject(WorldState& w, Proxy& p) {
    if (p.rigid != nullptr) w.world->addRigidBody(p.rigid, 1, -1);
    else w.world->addCollisionObject(p.object, 1, -1);
}

// The pose a static or trigger collider's object takes: its transform, moved by its centre.
void OwnPose(const ColliderSlot& slot, Vector3& position, Quaternion& rotation) {
    // A centre of (0, 1, 0) with a scale of 2 puts the object 2 units along the transform's own up
    // axis, not the world's.
    const Transform* t = slot.collider->transform();
    rotation = t->rotation();
    position = t->position() + rotation * Vector3::Scale(slot.shape.center, slot.scale);
}

// The own object leaves the library's world; its proxy is kept for the next build.
void DropOwn(WorldState& w, ColliderSlot& slot) {
    if (!slot.own) return;
    RemoveObject(w, *slot.own);
    slot.own->Recycle();
}

// Used for triggers and for colliders without a registered body; expects the proxy empty, as
// DropOwn leaves it. If no shape can be made, the slot has no object but SyncColliders still
// counts it as built, so it isn't tried again at each step.
void BuildOwn(WorldState& w, ColliderSlot& slot) {
    if (!slot.own) slot.own = std::make_unique<Proxy>();
    Proxy* proxy = slot.own.get();
    proxy->kind = slot.trigger ? ProxyKind::Trigger : ProxyKind::Static;
    proxy->body = slot.body;
    proxy->colliders.assign(1, &slot);
    btCollisionShape* shape = MakeShape(slot, *proxy, false);
    if (shape == nullptr) return;
    auto* object = new btCollisionObject();
    object->setCollisionShape(shape);
    int flags = slot.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // On a body the object is moved along with it, so it is kinematic; without one it is static.
    flags |= slot.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object->setCollisionFlags(flags);
    // A static object's box is not refreshed each step (the world's boxes are
    // refreshed for active objects only); it is refreshed when it moves.
    object->setActivationState(slot.body != nullptr ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    object->setUserPointer(proxy);
    ApplySurface(*object, slot);
    OwnPose(slot, slot.ownPosition, slot.ownRotation);
    object->setWorldTransform(ToBt(slot.ownPosition, slot.ownRotation));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    proxy->object = object;
    proxy->dirty = false;
    slot.proxy = proxy;
    AddObject(w, *proxy);
}

// The registered body a collider belongs to, if any.
Rigidbody* OwnerBody(const Collider& collider) {
    // A body that has no proxy counts as none, and the collider is then built as a static object.
    Rigidbody* body = collider.attachedRigidbody();
    return body != nullptr && ProxyOf(*body) != nullptr ? body : nullptr;
}

// Reads the collider's present state into a fresh slot without touching the old one, so
// SyncColliders can compare the two before it tears anything down. Without a material, friction
// and restitution keep the slot's defaults.
ColliderSlot Describe(const ColliderSlot& old) {
    ColliderSlot d;
    const Collider& c = *old.collider;
    d.body = OwnerBody(c);
    d.shape = c.shape();
    const Transform* t = c.transform();
    d.scale = t->lossyScale();
    d.layer = c.sceneObject()->layer();
    d.trigger = c.isTrigger;
    if (const PhysicMaterial* m = c.sharedMaterial()) {
        d.friction = m->dynamicFriction;
        d.restitution = m->bounciness;
    }
    d.localRotation = Quaternion::Identity();
    // The pose is taken relative to the body, so it stays the same while both move together. A
    // collider on the body's own object keeps the identity rotation and the default local
    // position.
    if (d.body != nullptr && d.body->sceneObject() != c.sceneObject()) {
        const Transform* bt = d.body->transform();
        Quaternion inverse = Quaternion::Inverse(bt->rotation());
        d.localPosition = inverse * (t->position() - bt->position());
        d.localRotation = inverse * t->rotation();
    }
    return d;
}

// Whether the chain of transforms matches the last description. Above a
// body's part only the hierarchy and the scales count: the body moving
// carries the part without changing what it is built from. With posesToo
// false, only the hierarchy and the scales count anywhere.
bool SameChain(const ColliderSlot& slot, bool posesToo = true) {
    // Walks from the collider up to the root, beside the links RecordChain stored. It stops at the
    // first difference, including a chain that has become longer or shorter.
    const Transform* bodyTransform = slot.body != nullptr ? slot.body->transform() : nullptr;
    bool carried = !posesToo;
    uint32_t i = 0;
    for (const Transform* t = slot.collider->transform(); t != nullptr; t = t->parent(), ++i) {
        if (i == slot.chainLength) return false;
        const ChainLink& link = i == 0 ? slot.self : slot.above[i - 1];
        // From the body's transform upwards, poses no longer count. For a collider on a child of
        // the body, the child's local pose is compared but the body's is not.
        carried = carried || t == bodyTransform;
        if (link.parent != t->parent() || !Exact(link.scale, t->localScale())) return false;
        if (!carried && (!Exact(link.position, t->localPosition()) || !Exact(link.rotation, t->localRotation())))
            return false;
    }
    return i == slot.chainLength;
}

ChainLink LinkOf(const Transform& t) { return {t.parent(), t.localPosition(), t.localRotation(), t.localScale()}; }

// The length includes the collider's own link: a collider two levels below the root has a
// chainLength of 3 and two entries in above.
void RecordChain(ColliderSlot& slot) {
    const Transform* t = slot.collider->transform();
    slot.self = LinkOf(*t);
    slot.above.clear();
    for (t = t->parent(); t != nullptr; t = t->parent()) slot.above.push_back(LinkOf(*t));
    slot.chainLength = static_cast<uint32_t>(1 + slot.above.size());
}

// The fields a collider is built from that live on it and its object, not on its transforms.
bool SameAuthored(const ColliderSlot& slot) {
    const Collider& c = *slot.collider;
    if (c.isTrigger != slot.trigger || c.sceneObject()->layer() != slot.layer) return false;
    const PhysicMaterial* m = c.sharedMaterial();
    // The fallback values must be the same defaults Describe leaves in place, or a collider
    // without a material would look changed at each sync.
    float friction = m != nullptr ? m->dynamicFriction : ColliderSlot().friction;
    float restitution = m != nullptr ? m->bounciness : ColliderSlot().restitution;
    return friction == slot.friction && restitution == slot.restitution && SameShape(c.shape(), slot.shape);
}

// World pose is left out on purpose: a static collider that merely moved still matches, and gets a
// new pose instead of a new object.
bool SameBuild(const ColliderSlot& a, const ColliderSlot& b) {
    return a.body == b.body && SameShape(a.shape, b.shape) && Exact(a.scale, b.scale) &&
           Exact(a.localPosition, b.localPosition) && Exact(a.localRotation, b.localRotation) && a.layer == b.layer &&
           a.trigger == b.trigger && a.friction == b.friction && a.restitution == b.restitution;
}

// Sets a flag and builds nothing, so several changed colliders on one body cost a single BuildBody
// at the end of SyncColliders.
void MarkBody(Rigidbody* body) {
    if (body != nullptr && ProxyOf(*body) != nullptr) ProxyOf(*body)->dirty = true;
}

// Builds the body afresh from the slots that name it. SyncColliders must have updated those slots
// first, since shapes, offsets and surfaces are read from them and not from the components.
void BuildBody(WorldState& w, Proxy& p) {
    RemoveObject(w, p);
    Rigidbody& rb = *p.body;
    p.colliders.clear();
    // Triggers are left out because they have objects of their own. The order of this list becomes
    // the order of the compound's children, which SlotOf relies on.
    for (auto& slot : w.colliders)
        if (slot->built && slot->body == &rb && !slot->trigger) {
            slot->proxy = &p;
            p.colliders.push_back(slot.get());
        }
    p.kinematic = rb.isKinematic;
    p.mass = rb.mass;
    // A kinematic body counts as not moving here, so its mesh colliders keep their real triangles.
    // That is why a change of isKinematic needs a rebuild.
    bool moving = !p.kinematic;
    btCollisionShape* shape = nullptr;
    const ColliderSlot* only = p.colliders.size() == 1 ? p.colliders[0] : nullptr;
    // A single collider with no offset, turn or centre of its own can be the body's shape
    // directly; otherwise a compound carries the offsets.
    if (only != nullptr && Exact(only->localPosition, Vector3::Zero()) &&
        Exact(only->localRotation, Quaternion::Identity()) && Exact(only->shape.center, Vector3::Zero())) {
        shape = MakeShape(*only, p, moving);
    } else if (!p.colliders.empty()) {
        auto* compound = new btCompoundShape(false, static_cast<int>(p.colliders.size()));
        p.shapes.emplace_back(compound);
        p.compound = true;
        for (ColliderSlot* slot : p.colliders) {
            btCollisionShape* child = MakeShape(*slot, p, moving);
            // A child that cannot be built still takes its index, so indices name colliders.
            if (child == nullptr) child = p.shapes.emplace_back(new btEmptyShape()).get();
            Vector3 offset = slot->localPosition + slot->localRotation * Vector3::Scale(slot->shape.center, slot->scale);
            compound->addChildShape(ToBt(offset, slot->localRotation), child);
        }
        shape = compound;
    }
    if (shape == nullptr) shape = p.shapes.emplace_back(new btEmptyShape()).get();

    // Bullet treats zero mass as immovable, so a dynamic body is given at least 1e-7 even if its
    // mass is zero or negative.
    float mass = p.kinematic ? 0.0f : std::max(rb.mass, 1e-7f);
    // Stays in use when there is no volume to compute inertia from, so a dynamic body without
    // colliders can still be turned by torque.
    btVector3 inertia(mass, mass, mass);
    bool hasVolume = !p.colliders.empty() && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE;
    if (mass > 0.0f && hasVolume) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    BodyState& state = Access::Of(rb);
    // Drag is applied to the velocities in PushBody, so the library's own damping is off and does
    // not slow the body twice.
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    if (!p.colliders.empty()) {
        info.m_friction = p.colliders[0]->friction;
        info.m_restitution = p.colliders[0]->restitution;
    }
    auto* body = new btRigidBody(info);
    int flags = body->getCollisionFlags();
    if (p.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // With no colliders the body still moves under forces, but it must not push or be pushed.
    if (p.colliders.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(flags);
    // Without this flag, adding the body to the world would overwrite its gravity with the
    // world's, which is zero.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The body never falls asleep, so its bounding box is refreshed at each step even though
    // updates for inactive objects are turned off.
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setUserPointer(&p);
    const Transform* t = rb.transform();
    body->setWorldTransform(ToBt(t->position(), t->rotation()));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->setLinearVelocity(ToBt(state.velocity));
    body->setAngularVelocity(ToBt(state.angularVelocity));
    // Recording the pose now keeps PushBody from taking the first step after a build for a
    // teleport.
    p.written = true;
    p.writtenPosition = t->position();
    p.writtenRotation = t->rotation();
    p.object = body;
    p.rigid = body;
    p.dirty = false;
    p.refilter = false;
    AddObject(w, p);
    // Joints naming the body lost their constraint with its old object and
    // are made again by the joint step; others are left alone.
}

// A factor of 0 blocks an axis and 1 leaves it free: freezing only Y gives (1, 0, 1).
btVector3 LinearFactor(RigidbodyConstraints c) {
    return {HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}
btVector3 AngularFactor(RigidbodyConstraints c) {
    return {HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// The part of the velocity kept over one step: a drag of 2 with dt 0.02 keeps 0.96. A drag of 60
// would give -0.2, so it is held at 0 and the body stops instead of turning back.
float DragFactor(float drag, float dt) { return std::max(0.0f, 1.0f - drag * dt); }

// Hands one body's pending input to the library before the step. Moves and forces are cleared as
// they are read, so each acts for one step.
void PushBody(WorldState& w, Proxy& p, float dt) {
    Rigidbody& rb = *p.body;
    BodyState& state = Access::Of(rb);
    btRigidBody& body = *p.rigid;
    const Transform* t = rb.transform();
    Vector3 position = t->position();
    Quaternion rotation = t->rotation();
    // A transform that differs from what PullBodies or BuildBody last recorded was moved from
    // outside, and the body has to jump there.
    bool teleported = !p.written || !Exact(position, p.writtenPosition) || !Exact(rotation, p.writtenRotation);
    bool moved = rb.hasPendingMove();
    // Position and rotation can be pending separately; the one not asked for keeps the transform's
    // present value.
    Vector3 target = state.pendingPosition.value_or(position);
    Quaternion targetRotation = state.pendingRotation.value_or(rotation);
    state.pendingPosition.reset();
    state.pendingRotation.reset();

    if (p.kinematic) {
        // After a teleport the old pose is set as well, so the jump itself yields no velocity. For
        // a pending move the old pose stays behind, and the difference becomes the push.
        if (teleported) body.setInterpolationWorldTransform(ToBt(position, rotation));
        // The library derives the sweep's velocity from the two poses, so the move pushes.
        if (teleported || moved) body.setWorldTransform(ToBt(target, targetRotation));
        // A move from x = 0 to 0.1 with dt 0.02 gives 5 units per second. A teleport alone counts
        // as no velocity.
        p.stepVelocity = moved ? (target - position) / dt : Vector3::Zero();
        // Forces have no effect on a kinematic body; dropping them here keeps them from bursting
        // out if it later becomes dynamic.
        state.linear = {};
        state.angular = {};
        return;
    }
    // A dynamic body is placed at the target at once, with both poses equal, and keeps its
    // velocity.
    if (teleported || moved) {
        body.setWorldTransform(ToBt(target, targetRotation));
        body.setInterpolationWorldTransform(body.getWorldTransform());
    }
    if (rb.mass != p.mass) {
        p.mass = rb.mass;
        float mass = std::max(rb.mass, 1e-7f);
        btVector3 inertia(mass, mass, mass);
        if (!p.colliders.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
    }
    body.setGravity(rb.useGravity ? ToBt(w.gravity) : btVector3(0, 0, 0));
    btVector3 linearFactor = LinearFactor(rb.constraints);
    btVector3 angularFactor = AngularFactor(rb.constraints);
    body.setLinearFactor(linearFactor);
    body.setAngularFactor(angularFactor);

    // With velocity 10, drag 0.5, dt 0.02, a velocity change of 1 and an acceleration of 5, the
    // result is 9.9 + 1 + 0.1 = 11. Drag acts on the old velocity alone, not on what is added in
    // this step.
    Vector3 v = state.velocity * DragFactor(rb.drag, dt) + state.linear.velocityChange + state.linear.acceleration * dt;
    Vector3 omega = state.angularVelocity * DragFactor(rb.angularDrag, dt) + state.angular.velocityChange +
                    state.angular.acceleration * dt;
    // Multiplying by the factor removes speed along frozen axes, which the library would otherwise
    // keep from before the freeze.
    body.setLinearVelocity(ToBt(v) * linearFactor);
    body.setAngularVelocity(ToBt(omega) * angularFactor);
    // Impulses and forces go through the library because they depend on mass. They come after
    // setLinearVelocity, which would overwrite an impulse applied earlier.
    if (state.linear.any) {
        body.applyCentralImpulse(ToBt(state.linear.impulse));
        body.applyCentralForce(ToBt(state.linear.force));
    }
    if (state.angular.any) {
        body.applyTorqueImpulse(ToBt(state.angular.impulse));
        body.applyTorque(ToBt(state.angular.force));
    }
    state.linear = {};
    state.angular = {};
    // Read after the impulses but before the step, so it holds neither gravity nor the continuous
    // forces, nor any change from contacts.
    p.stepVelocity = FromBt(body.getLinearVelocity());
}

// Compares with the last pose pushed and returns early if it is the same, so an object at rest
// costs no library call. The slot must have an own object.
void PushOwnPose(WorldState& w, ColliderSlot& slot) {
    Vector3 position;
    Quaternion rotation;
    OwnPose(slot, position, rotation);
    if (Exact(position, slot.ownPosition) && Exact(rotation, slot.ownRotation)) return;
    slot.ownPosition = position;
    slot.ownRotation = rotation;
    btCollisionObject& object = *slot.own->object;
    object.setInterpolationWorldTransform(object.getWorldTransform());
    object.setWorldTransform(ToBt(position, rotation));
    // An object on a body is always active and has its box refreshed by the step; a static one is
    // asleep, and without this call it would be found at its old place.
    if (!object.isActive()) w.world->updateSingleAabb(&object);
}

} // namespace

Proxy::Proxy() = default;
// Does not take the object out of the world. RemoveObject has to run first for an object still in
// it, and leaves a null here.
Proxy::~Proxy() { delete object; }

// Resets the description but not the object, shapes or mesh data, so RemoveObject must come first,
// as in DropOwn. The stored pose may stay because written is false.
void Proxy::Recycle() {
    kind = ProxyKind::Static;
    body = nullptr;
    colliders.clear();
    compound = false;
    dirty = true;
    refilter = false;
    kinematic = false;
    mass = 0.0f;
    written = false;
    stepVelocity = Vector3::Zero();
}

ColliderSlot::ColliderSlot(ColliderSlot&&) noexcept = default;
ColliderSlot& ColliderSlot::operator=(ColliderSlot&&) noexcept = default;
ColliderSlot::~ColliderSlot() = default;

void ColliderSlot::Recycle() {
    // The proxy and the list of links are set aside before the slot is reset, so that a reused
    // slot needn't allocate them again. The proxy is carried over as it stands and is not torn
    // down here.
    std::unique_ptr<Proxy> keptOwn = std::move(own);
    std::vector<ChainLink> keptAbove = std::move(above);
    keptAbove.clear();
    *this = ColliderSlot();
    own = std::move(keptOwn);
    above = std::move(keptAbove);
}

Proxy* ProxyOf(const btCollisionObject* object) {
    return object != nullptr ? static_cast<Proxy*>(object->getUserPointer()) : nullptr;
}

// Turns a child index from the library into a collider. The index counts for compounds alone;
// elsewhere the single collider is returned. The result can also be null for a place that
// DetachCollider emptied.
ColliderSlot* SlotOf(const Proxy& proxy, int childIndex) {
    if (proxy.colliders.empty()) return nullptr;
    if (!proxy.compound) return proxy.colliders[0];
    return childIndex >= 0 && childIndex < static_cast<int>(proxy.colliders.size())
               ? proxy.colliders[static_cast<size_t>(childIndex)]
               : nullptr;
}

bool WorldState::Ignored(const ColliderSlot& a, const ColliderSlot& b) const {
    if (ignoredPairs.empty()) return false;
    // The smaller id comes first, so colliders 7 and 3 look up {3, 7} in either order. Entries
    // must be stored the same way.
    return ignoredPairs.count({std::min(a.id, b.id), std::max(a.id, b.id)}) != 0;
}

bool WorldState::Interact(const ColliderSlot& a, const ColliderSlot& b) const {
    return LayersCollide(a.layer, b.layer) && !Ignored(a, b);
}

// Decides for whole objects. Parts of one body never pair; a trigger needs a body on at least one
// side; other pairs need a dynamic body. So a kinematic body meets a lone trigger but not a static
// collider.
bool WorldState::ShouldPair(const Proxy& a, const Proxy& b) const {
    if (a.colliders.empty() || b.colliders.empty()) return false;
    if (a.body != nullptr && a.body == b.body) return false;
    bool trigger = a.kind == ProxyKind::Trigger || b.kind == ProxyKind::Trigger;
    auto dynamic = [](const Proxy& p) { return p.kind == ProxyKind::Body && !p.kinematic; };
    if (trigger ? (a.body == nullptr && b.body == nullptr) : (!dynamic(a) && !dynamic(b))) return false;
    // One allowed combination of parts lets the two objects pair, even if other parts of them
    // ignore each other. Null places left by DetachCollider are skipped.
    for (const ColliderSlot* ca : a.colliders)
        for (const ColliderSlot* cb : b.colliders)
            if (ca != nullptr && cb != nullptr && Interact(*ca, *cb)) return true;
    return false;
}

// Bullet does not ask the filter again about pairs it already holds, so a changed layer rule needs
// each object removed and added again. This marks them; SyncBodies does the work at the next step.
void WorldState::RefilterAll() {
    for (auto& p : bodies) p->refilter = true;
    for (auto& slot : colliders)
        if (slot->HasOwn()) slot->own->refilter = true;
}

WorldState::WorldState() {
    // All bits set: every layer collides with every other until a rule is changed.
    std::fill(std::begin(layerCollides), std::end(layerCollides), ~0u);
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    world->setGravity(btVector3(0, 0, 0)); // each body gets its own, by its flag
    world->setForceUpdateAllAabbs(false); // static objects refresh their boxes as they move
    filter = std::make_unique<PairFilter>(*this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
}

// Taken down from the outside in: constraints name bodies, and objects must leave the world while
// it still exists.
WorldState::~WorldState() {
    for (auto& joint : joints) RemoveConstraint(*this, *joint);
    for (auto& slot : colliders)
        if (slot->HasOwn()) RemoveObject(*this, *slot->own);
    for (auto& p : bodies) RemoveObject(*this, *p);
    joints.clear();
    colliders.clear();
    bodies.clear();
    // The world holds plain pointers to the solver, broadphase, dispatcher and configuration, so
    // it goes before those members are destroyed.
    world.reset();
}

// Undoes the slot's build and leaves it unbuilt, so a later SyncColliders builds it again if it is
// still listed. The body is flagged for a rebuild without this collider.
void DetachCollider(WorldState& w, ColliderSlot& slot) {
    MarkBody(slot.body);
    // Until its body is built again, the body's list keeps the place (indices name parts) but not the slot.
    if (slot.proxy != nullptr && slot.proxy != slot.own.get())
        std::replace(slot.proxy->colliders.begin(), slot.proxy->colliders.end(), &slot,
                     static_cast<ColliderSlot*>(nullptr));
    DropOwn(w, slot);
    slot.proxy = nullptr;
    slot.built = false;
}

// Colliders that belonged to the body are released along with it and marked unbuilt. If they
// remain, the next SyncColliders describes them again, perhaps as static objects.
void DetachBody(WorldState& w, Proxy& proxy) {
    RemoveObject(w, proxy);
    for (auto& slot : w.colliders)
        if (slot->body == proxy.body) {
            DropOwn(w, *slot);
            slot->body = nullptr;
            slot->proxy = nullptr;
            slot->built = false;
        }
}

// Goes from cheap to costly: an unchanged slot is skipped, a changed one is described, and a
// rebuild follows only if the description differs. Bodies come last, once all their slots are
// current.
void SyncColliders(WorldState& w) {
    for (auto& up : w.colliders) {
        ColliderSlot& slot = *up;
        // Nothing it is built from changed: no description, no parent walk, no pose.
        if (slot.built && SameChain(slot) && SameAuthored(slot)) continue;
        ColliderSlot d = Describe(slot);
        // Recorded even if no rebuild follows; otherwise a collider that moved once would be
        // described again at every later sync.
        RecordChain(slot);
        slot.poseMoved = true;
        if (slot.built && SameBuild(slot, d)) continue;
        // This is the old body, which loses the collider; the new one is marked further down. Both
        // need a rebuild when a collider changes hands.
        MarkBody(slot.body);
        DropOwn(w, slot);
        slot.proxy = nullptr;
        slot.body = d.body;
        slot.shape = d.shape;
        slot.scale = d.scale;
        slot.localPosition = d.localPosition;
        slot.localRotation = d.localRotation;
        slot.layer = d.layer;
        slot.trigger = d.trigger;
        slot.friction = d.friction;
        slot.restitution = d.restitution;
        slot.built = true;
        ++slot.revision;
        // A solid collider on a body becomes part of that body's shape; a trigger or a collider
        // without a body gets its own object here.
        if (slot.body != nullptr && !slot.trigger) MarkBody(slot.body);
        else BuildOwn(w, slot);
    }
    // A null rigid means the body was never built or was removed, and SyncBodies needs it to
    // exist.
    for (auto& p : w.bodies)
        if (p->dirty || p->kinematic != p->body->isKinematic || p->rigid == nullptr) BuildBody(w, *p);
    w.structureChanged = false;
}

void SyncForQueries(WorldState& w) {
    // A size, centre, scale or mesh changed since the last build is seen by
    // this query, not only after the next step.
    bool changed = w.structureChanged;
    // Poses are left out of the comparison, so colliders that have merely moved don't cause a sync
    // here. The loop ends at the first change found.
    for (size_t i = 0; i < w.colliders.size() && !changed; ++i) {
        const ColliderSlot& slot = *w.colliders[i];
        changed = !slot.built || !SameChain(slot, false) || !SameShape(slot.collider->shape(), slot.shape);
    }
    if (changed) SyncColliders(w);
}

// Must follow SyncColliders, which makes sure that each body has its library object: both the
// refilter and PushBody use it unchecked.
void SyncBodies(WorldState& w, float dt) {
    for (auto& p : w.bodies) {
        if (p->refilter) {
            // Removing and adding again drops the cached pairs, so PairFilter is asked afresh. The
            // object itself, with its pose and velocity, is kept.
            w.world->removeRigidBody(p->rigid);
            AddObject(w, *p);
            p->refilter = false;
        }
        PushBody(w, *p, dt);
    }
    for (auto& slot : w.colliders) {
        if (!slot->HasOwn()) continue;
        if (slot->own->refilter) {
            w.world->removeCollisionObject(slot->own->object);
            AddObject(w, *slot->own);
            slot->own->refilter = false;
        }
        // A trigger on a body follows it; a static collider moves only when its transforms did.
        if (slot->body != nullptr || slot->poseMoved) PushOwnPose(w, *slot);
        slot->poseMoved = false;
    }
}

// Runs after the step. Kinematic bodies get their pose back too, which carries a pending move into
// the transform, but their stored velocities are left alone.
void PullBodies(WorldState& w) {
    for (auto& p : w.bodies) {
        Rigidbody& rb = *p->body;
        btRigidBody& body = *p->rigid;
        const btTransform& pose = body.getWorldTransform();
        Transform* t = rb.transform();
        t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        // Read back from the transform, not from the library: storing the pose may round it, and
        // PushBody's exact comparison would then see a teleport at each step.
        p->writtenPosition = t->position();
        p->writtenRotation = t->rotation();
        p->written = true;
        if (p->kinematic) continue;
        btVector3 omega = body.getAngularVelocity();
        float limit = std::max(rb.maxAngularVelocity, 0.0f);
        // With a limit of 7, a spin of 14 is halved. A negative limit counts as 0 and stops the
        // spin; a body not spinning fails the test, so there is no division by zero.
        if (omega.length2() > limit * limit) {
            omega *= limit / omega.length();
            body.setAngularVelocity(omega);
        }
        Access::Of(rb).velocity = FromBt(body.getLinearVelocity());
        Access::Of(rb).angularVelocity = FromBt(omega);
    }
}

} // namespace engine::physics_detail
