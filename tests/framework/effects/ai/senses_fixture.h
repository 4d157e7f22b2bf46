/*
 * Gives perception tests a loaded scene with a watcher and two actors to perceive, and short ways
 * to drive and read them. SetUp finds the actors by name, initializes the watcher and then gives
 * it a fresh candidates variable. A test places the actors, enters a state by its child's name and
 * steps frames, then reads lists and dictionaries back from the watcher's blackboard, through
 * which the states' results are seen.
 */
#pragma once
// The watcher of tests/framework/effects/ai/data/scenes/Senses: an AI actor
// at the origin looking along +Z with one perception state per child
// (entered by the tests by name), its perception presets, and two targets
// with character colliders that point at them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/effects/ai/ai_keys.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun::ai_test {

class SensesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Initialize("tests/framework/effects/ai/data");
        scene = engine::SceneManager::LoadScene("Senses");
        ASSERT_NE(scene, nullptr);
        for (engine::SceneObject* root : scene->GetRootGameObjects()) {
            if (root->name() == "Watcher") watcher = root->GetComponent<MonoActor>();
            if (root->name() == "Target") target = root->GetComponent<MonoActor>();
            if (root->name() == "Other") other = root->GetComponent<MonoActor>();
        }
        // Stops here if a root object was renamed or lacks its MonoActor, before the null pointer
        // is used below.
        ASSERT_TRUE(watcher && target && other);
        // Initialization comes first, so the candidates variable added next replaces whatever the
        // blackboard holds under that key by then.
        watcher->InitializeIfNot();
        auto* candidatesKey = Key<SignalingListIMainBehaviourCVK>("candidates");
        board()->ReplaceOrCreateAdd(*candidatesKey, candidatesKey->CreateVariable());
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
    }
    IVariableBlackboard* board() const { return watcher->VariableBlackboard(); }
    template <class K>
    static K* Key(const std::string& id) {
        return engine::Resources::Load<K>("keys/" + id + ".asset.json");
    }
    template <class K>
    auto Var(const std::string& id) const {
        return Key<K>(id)->Get(board());
    }
    std::shared_ptr<MainList> List(const std::string& id) const {
        return Var<SignalingListIMainBehaviourCVK>(id)->Value();
    }
    std::shared_ptr<MainToFloatDictionary> Floats(const std::string& id) const {
        return Var<MainToFloatDictionaryCVK>(id)->Value();
    }
    std::shared_ptr<MainToIntDictionary> Counts(const std::string& id) const {
        return Var<MainToIntDictionaryCVK>(id)->Value();
    }
    // A null list counts as not holding main, so a variable without a list can be tested too;
    // ValueOf has no such check and needs a dictionary.
    static bool Holds(const std::shared_ptr<MainList>& list, IMainBehaviour* main) {
        return list != nullptr && list->Contains(MainRef(main));
    }
    // The value of main, or -1 when the dictionary has none.
    static float ValueOf(const std::shared_ptr<MainToFloatDictionary>& dictionary, IMainBehaviour* main) {
        const float* value = dictionary->Find(MainRef(main));
        return value != nullptr ? *value : -1.0f;
    }
    // Null means either no direct child of that name or a child without a state component.
    MonoStateComponent* State(const std::string& name) const {
        for (int i = 0; i < watcher->transform()->childCount(); ++i) {
            engine::SceneObject* child = watcher->transform()->GetChild(i)->sceneObject();
            if (child->name() == name) return child->GetComponent<MonoStateComponent>();
        }
        return nullptr;
    }
    MonoStateComponent* Enter(const std::string& name) const {
        MonoStateComponent* state = State(name);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. The test
        // therefore runs on, and the caller gets null.
        EXPECT_NE(state, nullptr) << name;
        if (state != nullptr) state->CheckoutEnter(watcher);
        return state;
    }
    // Places main degrees to the right of the watcher's forward, at distance.
    static void PlaceAt(MonoActor* main, float degrees, float distance) {
        // Sine goes to x and cosine to z because the angle is measured from +Z: 0 degrees at
        // distance 4 is (0, 0, 4), and 90 degrees is about (4, 0, 0). The position is a world
        // position, so it fits the watcher just while that stands unturned at the origin.
        const float radians = degrees * 3.14159265f / 180.0f;
        main->transform()->SetPosition({distance * std::sin(radians), 0.0f, distance * std::cos(radians)});
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Application::Step(0.125f);
    }

    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    MonoActor* watcher = nullptr;
    MonoActor* target = nullptr;
    MonoActor* other = nullptr;
};

} // namespace kestrun::ai_test
