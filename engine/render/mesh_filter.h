#pragma once
// Holds the mesh of a scene object. `sharedMesh` may be shared by many
// objects; `mesh()` gives this object a copy of its own at the first ask
// (named after the shared one + " Instance"), so writing it changes no other
// object, and from then on answers that copy.
//
//   Mesh* own = filter->mesh();          // safe to deform
//   filter->sharedMesh();                // now the copy too
//
// The copy is engine-owned and lives until destroyed: whoever asked for it
// and deforms it destroys it when done (the filter cannot know whether
// someone else still holds it).

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
public:
    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }

    // This object's own mesh; an empty one when there is no shared mesh.
    Mesh* mesh();
    bool hasOwnMesh() const { return ownMesh_.get() != nullptr && ownMesh_.get() == sharedMesh_.get(); }

    static void Describe(TypeBuilder<MeshFilter>& t) {
        t.Base<Component>().Field<&MeshFilter::sharedMesh_>("sharedMesh");
    }

private:
    Ref<Mesh> sharedMesh_;
    Ref<Mesh> ownMesh_;
};

} // namespace engine
