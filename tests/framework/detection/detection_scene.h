#pragma once
// Small scenes for the detection tests: mains, colliders on their own
// objects, trigger volumes and fixed steps through the real physics layer.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/types/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "framework/actors/core/mains/custom_main_behaviour.h"

namespace kestrun::test {

class TestMain : public CustomMainBehaviour {
public:
    engine::OrderedSet<std::string> tags;
    static void Describe(engine::TypeBuilder<TestMain>& t) { t.Base<CustomMainBehaviour>(); }

protected:
    engine::OrderedSet<std::string> OnCreateTagSet() override { return tags; }
};

inline TestMain* MakeMain(const std::string& name) {
    return engine::SceneObject::Create(name)->AddComponent<TestMain>();
}

inline engine::SphereCollider* MakeSphere(const std::string& name, engine::Vector3 at, float radius = 0.5f) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->SetPosition(at);
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->radius = radius;
    return sphere;
}

inline engine::BoxCollider* MakeBox(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->transform()->SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

inline void RunSteps(int steps) {
    for (int i = 0; i < steps; ++i) engine::Application::Step(engine::Time::fixedDeltaTime());
}

// Runs fixed steps until done() holds or limit steps have run; the steps run.
template <class F>
int StepUntil(F done, int limit = 200) {
    int steps = 0;
    while (!done() && steps < limit) {
        RunSteps(1);
        ++steps;
    }
    return steps;
}

} // namespace kestrun::test
