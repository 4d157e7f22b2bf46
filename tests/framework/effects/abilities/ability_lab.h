#pragma once
// The hero of tests/framework/effects/abilities/data: an actor with the
// ability owner's variables, a pool keeper, the ability and sub-main
// templates, and one runner or ability state per child, entered by name.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun::test_support {

class AbilityLab : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/abilities/data");
        engine::Scene* scene = engine::SceneManager::LoadScene("Abilities");
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts().front();
        hero = scene->GetRootGameObjects().front()->GetComponent<MonoActor>();
        ASSERT_NE(hero, nullptr);
        hero->InitializeIfNot();
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts().front();
    }
    engine::SceneObject* Child(const std::string& name) const {
        engine::Transform* root = hero->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->sceneObject()->name() == name) return root->GetChild(i)->sceneObject();
        return nullptr;
    }
    template <class T = MonoStateComponent>
    T* State(const std::string& name) const {
        engine::SceneObject* child = Child(name);
        return child == nullptr ? nullptr : child->GetComponent<T>();
    }
    template <class Key>
    static Key* KeyOf(const std::string& id) {
        return engine::Resources::Load<Key>("keys/" + id + ".asset.json");
    }
    template <class Key>
    auto Var(const std::string& id) const {
        return KeyOf<Key>(id)->Get(hero->VariableBlackboard());
    }
    // Through the variable itself, as the owner's states write it.
    template <class Key>
    void Set(const std::string& id, typename Key::ValueT value) const {
        auto variable = Var<Key>(id);
        ASSERT_NE(variable, nullptr) << id;
        variable->SetValue(std::move(value));
    }
    // Adds the variable when the blackboard lacks it.
    template <class Key>
    void Put(const std::string& id, typename Key::ValueT value) const {
        hero->VariableBlackboard()->SetValueOrCreateNewAndSet(*KeyOf<Key>(id), engine::Boxed::Of(std::move(value)));
    }
    static engine::SceneObject* Template(const std::string& name) {
        return engine::Resources::LoadTemplate("templates/" + name + ".template.json");
    }
    static void Frames(int count, float delta = 0.125f) {
        for (int i = 0; i < count; ++i) engine::Application::Step(delta);
    }
    // The template a pooled instance was made from, by its name.
    static bool IsInstanceOf(const engine::SceneObject* object, const std::string& templateName) {
        return object != nullptr && object->name().rfind(templateName + " [Pooled_", 0) == 0;
    }

    engine::LogCapture log;
    MonoActor* hero = nullptr;
};

} // namespace kestrun::test_support
