/*
 * Builds one child object per mesh vertex and remembers its collider, so that a later call can
 * remove the earlier set. The stored references are the only record of what was placed: clearing
 * the list without destroying the objects would leave them in the scene.
 */
#include "studio/scene/place_collider_on_vertices.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"

namespace velmor {
namespace {

// While editing nothing runs a frame end, so objects go at once.
void Remove(engine::Object* object) {
    // Lets the caller pass a component lookup that found nothing.
    if (object == nullptr) return;
    if (engine::Application::isPlaying()) engine::Object::Destroy(object);
    else engine::Object::DestroyImmediate(object);
}

} // namespace

void PlaceColliderOnVertices::PlaceColliders(bool destroyOld) {
    // Removal comes before the mesh check, so a call that fails for lack of a mesh has still
    // cleared the old set. Without destroyOld the new colliders are appended to the list.
    if (destroyOld) {
        // References whose collider is already gone are skipped; for the rest the whole object
        // goes, not just the collider.
        for (const engine::Ref<engine::Collider>& placed : PlacedColliders)
            if (engine::Collider* collider = placed.get()) Remove(collider->sceneObject());
        PlacedColliders.clear();
    }
    const engine::MeshFilter* filter = sceneObject()->GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter == nullptr ? nullptr : filter->sharedMesh();
    if (mesh == nullptr) {
        engine::Debug::LogError("PlaceColliderOnVertices on " + sceneObject()->name() + ": no mesh filter with a mesh",
                                this);
        return;
    }
    engine::Transform* self = transform();
    for (const engine::Vector3& vertex : mesh->vertices()) {
        engine::SceneObject* placed = engine::CreatePrimitive(PrimitiveType);
        Remove(placed->GetComponent<engine::Renderer>());
        engine::Transform* t = placed->transform();
        // Parenting comes first because mesh vertices are in this object's local space, so a
        // vertex can serve directly as the local position.
        t->SetParent(self, true);
        t->SetLocalPosition(vertex);
        t->SetForward(engine::Vector3::Normalize(vertex));
        // Needs the final position, since the facing is computed from there to the centre.
        t->LookAt(self->position());
        t->SetLocalScale(Scale);
        placed->SetLayer(sceneObject()->layer());
        PlacedColliders.emplace_back(placed->GetComponent<engine::Collider>());
    }
}

void PlaceColliderOnVertices::Describe(engine::TypeBuilder<PlaceColliderOnVertices>& t) {
    t.Base<engine::Component>()
        .Field<&PlaceColliderOnVertices::PrimitiveType>("PrimitiveType")
        .Field<&PlaceColliderOnVertices::Scale>("Scale")
        .Field<&PlaceColliderOnVertices::PlacedColliders>("PlacedColliders");
}

} // namespace velmor
