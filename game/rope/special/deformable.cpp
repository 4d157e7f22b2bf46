/*
 * Dents meshes where they are hit and eases them back to shape on request. Initialize keeps a copy
 * of the untouched vertices, the Deform overloads reduce a hit to a point and a velocity for
 * DeformMesh, and RestoreMesh moves the vertices back over several frames. One index ties together
 * meshFilters, colliders, originalVertices_ and ownMeshes_, so their order must agree.
 * isRepairing_ marks a requested repair, and isRepaired_ says that no dent is left to undo.
 */
#include "game/rope/special/deformable.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"

namespace game {

namespace {

// Share of a collision's relative velocity that becomes the push.
constexpr float kVelocityScale = 0.02f;

} // namespace

// Searches depth first: the object's own components, then each child's whole subtree in order, and
// the first container found wins. A null transform gives null.
IDeformableMeshContainer* IDeformableMeshContainer::FindUnder(engine::Transform* tr) {
    if (tr == nullptr) return nullptr;
    for (engine::Component* component : tr->sceneObject()->components())
        if (auto* container = dynamic_cast<IDeformableMeshContainer*>(component)) return container;
    for (engine::Transform* child : tr->children())
        if (IDeformableMeshContainer* found = FindUnder(child)) return found;
    return nullptr;
}

void Deformable::Start() { StartRoutine(InitializeLater()); }

// A hit within this second does not wait for it: Deform calls Initialize itself, and the delayed
// call then finds the work done.
engine::Routine Deformable::InitializeLater() {
    co_await engine::WaitForSeconds{1.0f};
    Initialize();
}

void Deformable::Initialize() {
    // A second pass would record dented vertices as the originals, and repairs would then restore
    // the dents.
    if (initialized_) return;
    if (takeFromDeformableContainer) {
        // A container replaces both assigned lists together. When none is found, the assigned
        // lists stay in use.
        if (IDeformableMeshContainer* container = IDeformableMeshContainer::FindUnder(searchParent.get())) {
            const std::vector<engine::MeshFilter*> filters = container->DeformableMeshFilters();
            const std::vector<engine::MeshCollider*> meshColliders = container->DeformableMeshColliders();
            meshFilters.assign(filters.begin(), filters.end());
            colliders.assign(meshColliders.begin(), meshColliders.end());
            engine::Debug::Log("Has container, mesh filters : " + std::to_string(meshFilters.size()) +
                                   " colliders + MeshCollider[]",
                               this);
            takeFromDeformableContainer = false;
        }
    }
    // Sized to the filters before the loop, because MeshOf notes a mesh only where a slot exists.
    // A missing mesh leaves its slot empty, so the later indices still line up.
    originalVertices_.assign(meshFilters.size(), {});
    ownMeshes_.assign(meshFilters.size(), {});
    for (size_t i = 0; i < meshFilters.size(); ++i) {
        engine::Mesh* mesh = MeshOf(i);
        if (mesh == nullptr) continue;
        // A full copy, taken before the first dent; both the maxDeformation limit and the repair
        // measure from it.
        originalVertices_[i] = mesh->vertices();
        mesh->MarkDynamic();
    }
    initialized_ = true;
}

engine::Mesh* Deformable::MeshOf(size_t i) {
    engine::MeshFilter* filter = i < meshFilters.size() ? meshFilters[i].get() : nullptr;
    if (filter == nullptr) return nullptr;
    engine::Mesh* mesh = filter->mesh();
    // Noted on each access so that OnDestroy can destroy the mesh this filter was last seen with.
    if (i < ownMeshes_.size()) ownMeshes_[i] = mesh;
    return mesh;
}

// There may be fewer colliders than filters; a filter without one is dented in looks only.
engine::MeshCollider* Deformable::ColliderOf(size_t i) const { return i < colliders.size() ? colliders[i].get() : nullptr; }

void Deformable::GiveColliderItsMesh(size_t i, const engine::Mesh& mesh) const {
    if (engine::MeshCollider* collider = ColliderOf(i)) collider->SetMesh(mesh.vertices(), mesh.triangles());
}

void Deformable::Deform(const engine::Collision& collision) {
    Initialize();
    // A report without a contact (an exit) has no place to dent.
    if (collision.contacts.empty()) return;
    // A relative speed of 10 becomes a push of 0.2, which DeformMesh then weakens with distance
    // from the contact.
    const engine::Vector3 velocity = collision.relativeVelocity * kVelocityScale;
    const engine::Vector3 point = collision.contacts.front().point;
    isRepaired_ = false;
    for (size_t i = 0; i < meshFilters.size(); ++i)
        if (engine::MeshFilter* filter = meshFilters[i].get())
            DeformMesh(MeshOf(i), filter->transform(), point, velocity, static_cast<int>(i));
}

void Deformable::Deform(const engine::Collision& collision, int contactLimit) {
    Initialize();
    contactPoints_.assign(collision.contacts.begin(), collision.contacts.end());
    // With 5 contacts and a limit of 3, used is 3; with 2 contacts it is 2. A negative limit
    // counts as 0 and returns before the division by used below.
    const int used = std::clamp(static_cast<int>(contactPoints_.size()), 0, std::max(contactLimit, 0));
    if (used == 0) return;
    // The push is shared out, so several contacts do not dent harder in total than one: speed 10
    // over 4 contacts gives 0.05 each.
    const engine::Vector3 velocity = collision.relativeVelocity * kVelocityScale / static_cast<float>(used);
    isRepaired_ = false;
    // Every contact goes through DeformMesh for each filter, and each change updates normals,
    // bounds and collider again, so the cost grows with contactLimit.
    for (int k = 0; k < used; ++k)
        for (size_t i = 0; i < meshFilters.size(); ++i)
            if (engine::MeshFilter* filter = meshFilters[i].get())
                DeformMesh(MeshOf(i), filter->transform(), contactPoints_[static_cast<size_t>(k)].point, velocity,
                           static_cast<int>(i));
}

// Takes the velocity as it is, without kVelocityScale: the same speed pushes 50 times harder here
// than through a collision, so the caller has to scale it.
void Deformable::Deform(engine::Vector3 contactPoint, engine::Vector3 contactVelocity) {
    Initialize();
    isRepaired_ = false;
    for (size_t i = 0; i < meshFilters.size(); ++i)
        if (engine::MeshFilter* filter = meshFilters[i].get())
            DeformMesh(MeshOf(i), filter->transform(), contactPoint, contactVelocity, static_cast<int>(i));
}

void Deformable::DeformMesh(engine::Mesh* mesh, engine::Transform* localTransform, engine::Vector3 contactPoint,
                            engine::Vector3 contactVelocity, int i) {
    if (mesh == nullptr || localTransform == nullptr || i < 0) return;
    Initialize();
    const size_t slot = static_cast<size_t>(i);
    const std::vector<engine::Vector3>* original = slot < originalVertices_.size() ? &originalVertices_[slot] : nullptr;
    // Contact and velocity are brought into the mesh's own space, since the vertices are stored
    // there.
    const engine::Vector3 p = localTransform->InverseTransformPoint(contactPoint);
    engine::Vector3 d = localTransform->InverseTransformDirection(contactVelocity);
    float k = 1.0f;
    if (useGlobalScale) {
        const float scale = localTransform->lossyScale().Magnitude();
        // k comes from the length of the scale vector: (2, 2, 1) has length 3, so k is 1/3. A
        // scale of zero keeps k at 1 instead of dividing by it.
        if (scale > 0.0f) k = 1.0f / scale;
        d = d * k;
    }
    const float radius = k * deformationRadius;
    const float limit = k * maxDeformation;
    mesh->GetVertices(scratch_);
    bool changed = false;
    for (size_t j = 0; j < scratch_.size(); ++j) {
        engine::Vector3& vertex = scratch_[j];
        float dist = (p - vertex).Magnitude();
        if (useGlobalScale) dist *= k;
        if (dist > radius) continue;
        // The push falls off linearly to nothing at the radius. With radius 0.5, dist 0.1 and
        // impactDamage 2 the factor is 0.8, so a d of length 0.2 moves the vertex by 0.16.
        vertex += d * ((radius - dist) * impactDamage);
        if (original != nullptr && j < original->size()) {
            // Measured from the original place and not from the last dent, so repeated hits cannot
            // add up past the limit: an offset of 0.3 under a limit of 0.2 is cut to 0.2 in the
            // same direction.
            const engine::Vector3 offset = vertex - (*original)[j];
            if (offset.Magnitude() > limit) vertex = (*original)[j] + offset.Normalized() * limit;
        }
        changed = true;
    }
    // A mesh with no vertex in reach skips the upload and the collider update.
    if (!changed) return;
    mesh->SetVertices(scratch_);
    // Normals and bounds are worked out from the vertices, so they follow SetVertices, and the
    // collider receives the finished shape last.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    GiveColliderItsMesh(slot, *mesh);
}

void Deformable::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::R) && !isRepairing_) isRepairing_ = true;
    // Called every frame, as a repair takes many small steps after one key press; with no repair
    // requested it returns at once.
    RestoreMesh();
}

void Deformable::RestoreMesh() {
    if (!isRepairing_) return;
    // Nothing dented since the last repair: the request ends here, or it
    // would stay armed and undo the next dent unasked.
    if (isRepaired_) {
        isRepairing_ = false;
        return;
    }
    // Assumed done until a vertex of any mesh turns out to be still too far away, so one
    // unfinished mesh keeps the whole repair going.
    isRepaired_ = true;
    const float step = engine::Time::deltaTime() * vertsRestoreSpeed;
    for (size_t i = 0; i < meshFilters.size() && i < originalVertices_.size(); ++i) {
        engine::Mesh* mesh = meshFilters[i].get() == nullptr ? nullptr : MeshOf(i);
        if (mesh == nullptr) continue;
        const std::vector<engine::Vector3>& original = originalVertices_[i];
        mesh->GetVertices(scratch_);
        for (size_t j = 0; j < scratch_.size() && j < original.size(); ++j) {
            engine::Vector3& vertex = scratch_[j];
            // Covers a fraction of what remains: at a delta time of 0.02 and a speed of 2 the step
            // is 0.04, and a gap of 1 shrinks to 0.96, then to about 0.92. Such a gap shrinks
            // without closing, so a vertex within minVertsDistanceToRestore is put exactly on its
            // original.
            vertex += (original[j] - vertex) * step;
            if ((original[j] - vertex).Magnitude() > minVertsDistanceToRestore)
                isRepaired_ = false;
            else
                vertex = original[j];
        }
        mesh->SetVertices(scratch_);
        mesh->RecalculateNormals();
        mesh->RecalculateBounds();
        mesh->RecalculateTangents();
        // The collider follows on each frame of the repair, so collisions match the shape on
        // screen meanwhile.
        GiveColliderItsMesh(i, *mesh);
    }
    if (!isRepaired_) return;
    isRepairing_ = false;
    for (size_t i = 0; i < colliders.size() && i < meshFilters.size(); ++i)
        if (meshFilters[i].get() != nullptr) GiveColliderItsMesh(i, *MeshOf(i));
}

void Deformable::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Destroys the meshes noted by MeshOf; an entry whose mesh is already gone reads null and is
    // skipped.
    for (engine::Ref<engine::Mesh>& mesh : ownMeshes_)
        if (engine::Mesh* own = mesh.get()) engine::Object::Destroy(own);
    ownMeshes_.clear();
}

void Deformable::Describe(engine::TypeBuilder<Deformable>& t) {
    t.Base<engine::Component>()
        .Field<&Deformable::takeFromDeformableContainer>("takeFromDeformableContainer")
        .Field<&Deformable::searchParent>("searchParent")
        .Field<&Deformable::meshFilters>("meshFilters")
        .Field<&Deformable::colliders>("colliders")
        .Field<&Deformable::impactDamage>("impactDamage")
        .Field<&Deformable::deformationRadius>("deformationRadius")
        .Field<&Deformable::maxDeformation>("maxDeformation")
        .Field<&Deformable::useGlobalScale>("useGlobalScale")
        .Field<&Deformable::minVertsDistanceToRestore>("minVertsDistanceToRestore")
        .Field<&Deformable::vertsRestoreSpeed>("vertsRestoreSpeed")
        .Field<&Deformable::minVelocity>("minVelocity")
        .Field<&Deformable::delayTimeDeform>("delayTimeDeform");
}

void C_Deformable::OnResponse(engine::Collision interaction) {
    Deformable* target = deformable.get();
    if (target == nullptr) return;
    // The single form puts the whole push on the first contact, the other spreads it over at most
    // maxContactAmount contacts; an amount of 0 then dents nothing.
    if (deformUsingMultipleContacts)
        target->Deform(interaction, maxContactAmount);
    else
        target->Deform(interaction);
}

void C_Deformable::Describe(engine::TypeBuilder<C_Deformable>& t) {
    t.Base<velmor::BaseCollisionResponse>()
        .Field<&C_Deformable::deformable>("deformable")
        .Field<&C_Deformable::deformUsingMultipleContacts>("deformUsingMultipleContacts")
        .Field<&C_Deformable::maxContactAmount>("maxContactAmount");
}

} // namespace game
