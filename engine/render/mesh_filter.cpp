/*
 * Gives a filter its own mesh on demand, copied or empty.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
    if (hasOwnMesh()) return ownMesh_.get();
    Mesh* own = nullptr;
    if (const Mesh* shared = sharedMesh_.get()) {
        own = Mesh::Copy(*shared);
        own->SetName(shared->name() + " Instance");
    } else {
        own = Object::New<Mesh>();
        own->SetName(name() + " Instance");
    }
    // Both refs must match, or hasOwnMesh() stays false and the next call copies again.
    ownMesh_ = own;
    sharedMesh_ = own;
    return own;
}

} // namespace engine
