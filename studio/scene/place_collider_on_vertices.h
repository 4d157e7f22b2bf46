#pragma once
// An authoring tool: one collider object of a primitive kind on each vertex
// of the object's mesh, facing the object's centre, without its renderer.
//
//   PlaceColliderOnVertices  PrimitiveType Sphere, Scale (0.1, 0.1, 0.1)
//   PlaceColliders(true)  -> the old colliders' objects destroyed, one sphere per vertex
//
// Objects go at once while editing, at the frame's end while playing.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/primitives.h"

namespace velmor {

class PlaceColliderOnVertices : public engine::Component {
public:
    engine::PrimitiveType PrimitiveType = engine::PrimitiveType::Sphere;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<engine::Collider>> PlacedColliders;

    void PlaceColliders(bool destroyOld);

    static void Describe(engine::TypeBuilder<PlaceColliderOnVertices>& t);
};

} // namespace velmor
