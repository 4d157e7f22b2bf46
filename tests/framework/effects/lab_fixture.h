/*
 * Loads a named scene from the effects test data before each test and gives the test short ways to
 * reach its child objects, states and variables. SetUp fills lab and actor and initializes the
 * actor, and the lookups read those pointers, so they work only after it. Tests then enter and
 * exit states by hand and advance time through Frames.
 */
#pragma once
// The lab of tests/framework/effects/data: an actor with float, int, bool
// and vector variables and one state library state per child, entered by
// the tests by name.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::test_support {

class LabTest : public testing::Test {
protected:
    explicit LabTest(const char* sceneName = "Lab") : sceneName_(sceneName) {}
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/data");
        engine::Scene* scene = engine::SceneManager::LoadScene(sceneName_);
        ASSERT_NE(scene, nullptr);
        // The capture is a member, so it already exists when the scene loads. The streamed text is
        // evaluated only when the check fails, so front() is not called on an empty list.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts().front();
        lab = scene->GetRootGameObjects().front();
        actor = lab->GetComponent<MonoActor>();
        actor->InitializeIfNot();
    }
    engine::SceneObject* Child(const std::string& name) const {
        for (int i = 0; i < lab->transform()->childCount(); ++i) {
            engine::SceneObject* child = lab->transform()->GetChild(i)->sceneObject();
            if (child->name() == name) return child;
        }
        return nullptr;
    }
    template <class T = MonoStateComponent>
    T* State(const std::string& name) const {
        engine::SceneObject* child = Child(name);
        return child == nullptr ? nullptr : child->GetComponent<T>();
    }
    template <class Key>
    auto Var(const std::string& id) const {
        // A key that does not load gives null, as a missing child does in State.
        auto* key = engine::Resources::Load<Key>("keys/" + id + ".asset.json");
        return key == nullptr ? nullptr : key->Get(actor->VariableBlackboard());
    }
    // Eight default steps make 1 s, and 0.125 is exact in binary, so the sum does not drift.
    static void Frames(int count, float delta = 0.125f) {
        for (int i = 0; i < count; ++i) engine::Application::Step(delta);
    }

    const char* sceneName_;
    engine::LogCapture log;
    engine::SceneObject* lab = nullptr;
    MonoActor* actor = nullptr;
};

} // namespace kestrun::test_support
