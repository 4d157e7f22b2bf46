#pragma once
// A ready-made shape: a scene object named after its kind, drawn by a mesh
// renderer of that mesh and given the matching collider (unit size, as the
// window draws the meshes).
//
//   engine::SceneObject* ball = engine::CreatePrimitive(engine::PrimitiveType::Sphere);
//
// The cylinder collides as a capsule of its size; the plane (10 x 10) and
// the quad (1 x 1) as their triangles.

#include "engine/core/scene/scene_object.h"

namespace engine {

// Numbers as content stores them.
enum class PrimitiveType : int { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

SceneObject* CreatePrimitive(PrimitiveType type);

void RegisterPrimitiveTypes();

} // namespace engine
