#pragma once
// Small scenes for the physics tests: a floor, boxes and balls, and a way
// to run fixed steps.

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine::test {

inline BoxCollider* MakeBox(const char* name, Vector3 position, Vector3 size, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform()->SetPosition(position);
    BoxCollider* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

// A 20 x 1 x 20 static floor whose top is at y = 0.
inline BoxCollider* MakeFloor(int layer = 0) { return MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20}, layer); }

inline Rigidbody* MakeBall(Vector3 position, float radius = 0.5f, int layer = 0) {
    SceneObject* o = SceneObject::Create("Ball");
    o->SetLayer(layer);
    o->transform()->SetPosition(position);
    o->AddComponent<SphereCollider>()->radius = radius;
    return o->AddComponent<Rigidbody>();
}

inline Rigidbody* MakeDynamicBox(Vector3 position, Vector3 size = Vector3::One()) {
    BoxCollider* box = MakeBox("Box", position, size);
    return box->sceneObject()->AddComponent<Rigidbody>();
}

// Fixed steps through the application loop: hooks, physics, reports.
inline void RunSteps(int steps) {
    for (int i = 0; i < steps; ++i) Application::Step(Time::fixedDeltaTime());
}

} // namespace engine::test
