#pragma once
// A mesh deformed by a hierarchy of bone transforms, as data: the mesh it
// draws, its bones in the mesh's order and the root of the rig.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }

    // A dead or missing bone reads null.
    std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
        t.Base<Renderer>()
            .Field<&SkinnedMeshRenderer::sharedMesh_>("sharedMesh")
            .Field<&SkinnedMeshRenderer::bones_>("bones")
            .Field<&SkinnedMeshRenderer::rootBone_>("rootBone");
    }

private:
    Ref<Mesh> sharedMesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};

} // namespace engine
