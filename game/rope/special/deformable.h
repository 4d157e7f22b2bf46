#pragma once
// Dents a model where it crashes. A collision reported through the
// object's collision controller (`C_Deformable`) pushes the vertices near
// each contact point along the impact velocity, falling off linearly to
// nothing at `deformationRadius`, and never further than `maxDeformation`
// from where they started; the mesh colliders in the parallel slots follow
// the visible meshes. A repair (key R, a debug aid) brings every vertex back
// over a few frames, ending exactly on the undeformed vertices.
//
//   deformable->meshFilters = {body};        // their own mesh copies are dented
//   deformable->colliders = {bodyCollider};  // slot i follows mesh i; may be shorter
//   deformable->Deform(point, velocity);     // world point, world velocity
//
// The undeformed vertices are captured once: 1 s after the start, or at the
// first deformation, whichever comes first. The mesh copies the component
// dents are destroyed with it.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "studio/interaction/interaction_response.h"

namespace game {

// The meshes of a store look, as a deformable takes them: the store's
// visual container answers this.
class IDeformableMeshContainer {
public:
    virtual ~IDeformableMeshContainer() = default;
    virtual std::vector<engine::MeshFilter*> DeformableMeshFilters() const = 0;
    virtual std::vector<engine::MeshCollider*> DeformableMeshColliders() const = 0;
    // The first container on tr or below it, depth first; null when none.
    static IDeformableMeshContainer* FindUnder(engine::Transform* tr);
};

class Deformable : public engine::Component {
public:
    bool takeFromDeformableContainer = false;
    engine::Ref<engine::Transform> searchParent;
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
    std::vector<engine::Ref<engine::MeshCollider>> colliders;
    float impactDamage = 1.0f;
    float deformationRadius = 0.5f;
    float maxDeformation = 0.5f;
    bool useGlobalScale = false;
    float minVertsDistanceToRestore = 0.002f;
    float vertsRestoreSpeed = 2.0f;
    // Kept as authored; no deformation is gated by them.
    float minVelocity = 2.0f;
    float delayTimeDeform = 0.1f;

    bool initialized() const { return initialized_; }
    bool isRepairing() const { return isRepairing_; }
    bool isRepaired() const { return isRepaired_; }
    const std::vector<std::vector<engine::Vector3>>& originalVertices() const { return originalVertices_; }
    void StartRepair() {
        if (!isRepairing_) isRepairing_ = true;
    }

    void Initialize();
    void Deform(const engine::Collision& collision);
    void Deform(const engine::Collision& collision, int contactLimit);
    void Deform(engine::Vector3 contactPoint, engine::Vector3 contactVelocity);
    void DeformMesh(engine::Mesh* mesh, engine::Transform* localTransform, engine::Vector3 contactPoint,
                    engine::Vector3 contactVelocity, int i);
    void RestoreMesh();

    void Start() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<Deformable>& t);

private:
    engine::Routine InitializeLater();
    // Mesh i's own copy, remembered so that it is destroyed with the component.
    engine::Mesh* MeshOf(size_t i);
    engine::MeshCollider* ColliderOf(size_t i) const;
    void GiveColliderItsMesh(size_t i, const engine::Mesh& mesh) const;

    std::vector<std::vector<engine::Vector3>> originalVertices_;
    std::vector<engine::ContactPoint> contactPoints_;
    std::vector<engine::Vector3> scratch_;
    std::vector<engine::Ref<engine::Mesh>> ownMeshes_;
    bool isRepairing_ = false;
    bool isRepaired_ = false;
    bool initialized_ = false;
};

// The collision response that dents a Deformable: one contact, or up to
// maxContactAmount with the push shared among them.
class C_Deformable : public velmor::BaseCollisionResponse {
public:
    engine::Ref<Deformable> deformable;
    bool deformUsingMultipleContacts = false;
    int maxContactAmount = 2;

    void OnResponse(engine::Collision interaction) override;

    static void Describe(engine::TypeBuilder<C_Deformable>& t);
};

} // namespace game
