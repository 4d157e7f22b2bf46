#pragma once
// A small physics scene for the interaction kit's tests: a static trigger
// zone whose controller hooks itself to a collector, balls with bodies that
// are teleported into it, and a pool of balls.

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/interaction_controller.h"
#include "studio/pools/pool_manager.h"

namespace interaction_test {

using engine::SceneObject;
using engine::Vector3;

inline void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(engine::Time::fixedDeltaTime());
}

inline void StepSeconds(float seconds) {
    Step(static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5f));
}

// An inactive object with a trigger box: the caller adds its collector,
// controller and responses, configures them and then activates it.
inline SceneObject* ZoneObject(Vector3 position = {}, Vector3 size = {2, 2, 2}) {
    SceneObject* zone = SceneObject::Create("Zone");
    zone->SetActive(false);
    zone->transform()->SetPosition(position);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return zone;
}

// A collector of kind C and a controller hooked to it by selfInteractionControl.
template <class C = velmor::TriggerEnterCollector>
velmor::TriggerController* AddTriggerKit(SceneObject* zone) {
    C* collector = zone->AddComponent<C>();
    auto* controller = zone->AddComponent<velmor::TriggerController>();
    controller->selfInteractionControl = true;
    controller->triggerCollector = collector;
    return controller;
}

// An inactive static floor under the origin, its top at y = -0.5, for
// balls dropped onto it; the caller adds its collectors and responses.
inline SceneObject* FloorObject() {
    SceneObject* floor = SceneObject::Create("Floor");
    floor->SetActive(false);
    floor->transform()->SetPosition({0, -1, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
    return floor;
}

// A ball far from every zone, with a body that gravity does not pull.
inline SceneObject* Ball(Vector3 position = {0, 0, -50}, const char* name = "Ball") {
    SceneObject* ball = SceneObject::Create(name);
    ball->transform()->SetPosition(position);
    ball->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    ball->AddComponent<engine::Rigidbody>()->useGravity = false;
    return ball;
}

// Teleports the object to at and runs one frame, so its contacts are reported.
inline void MoveInto(SceneObject* object, Vector3 at) {
    object->transform()->SetPosition(at);
    Step();
}

// A pooled ball template: the poolable, a sphere and a body without gravity.
inline velmor::PooledParticle* BallTemplate(const std::string& poolName, int layer = 0) {
    SceneObject* object = SceneObject::CreateTemplate(poolName);
    object->SetLayer(layer);
    object->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    object->AddComponent<engine::Rigidbody>()->useGravity = false;
    auto* poolable = object->AddComponent<velmor::PooledParticle>();
    poolable->poolName = poolName;
    return poolable;
}

// A pool manager with one pool, built by the frame this runs.
inline velmor::PoolManager* Pools(velmor::PooledParticle* poolTemplate, int count) {
    SceneObject* object = SceneObject::Create("Pools");
    object->SetActive(false);
    // Idle and fresh clones wait far below every zone.
    object->transform()->SetPosition({0, -100, 0});
    auto* manager = object->AddComponent<velmor::PoolManager>();
    manager->PoolObjects[velmor::PoolableRef(poolTemplate)] = count;
    object->SetActive(true);
    Step();
    return manager;
}

} // namespace interaction_test
