#pragma once
// What the animation tests share: a character (an actor with a blackboard
// and an animation player on one object), clips, window keys, and setups
// whose template plays a clip transition with authored windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_player.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/animation/kinora_play_data_setup.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/foundation/scene/animation_event_window.h"

namespace kestrun::test_support {

// Made before any object of a test, so the objects belong to it.
inline engine::Scene* ActiveScene(const std::string& name) {
    engine::Scene* scene = engine::SceneManager::CreateScene(name);
    engine::SceneManager::SetActiveScene(scene);
    return scene;
}

// Variable keys are told apart by their id.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

inline engine::AnimationClip* Clip(const std::string& name, float length) {
    auto* clip = engine::DataAsset::Create<engine::AnimationClip>();
    clip->SetName(name);
    clip->length = length;
    return clip;
}

inline GenericKey* WindowKey(const std::string& name) {
    auto* key = engine::DataAsset::Create<GenericKey>();
    key->SetName(name);
    return key;
}

inline std::shared_ptr<engine::ClipTransition> Transition(engine::AnimationClip* clip, float fade = 0.0f) {
    auto transition = std::make_shared<engine::ClipTransition>();
    transition->clip = clip;
    transition->fadeDuration = fade;
    return transition;
}

inline std::shared_ptr<AnimationEventWindow> Window(GenericKey* key, float start, float end) {
    auto window = std::make_shared<AnimationEventWindow>();
    window->SetAnimationEventKey(key);
    window->SetEventWindow(start, end);
    return window;
}

// A setup whose template plays transition; windows are added by the test.
inline KinoraPlayDataSetup* MakeSetup(std::shared_ptr<engine::AnimationTransition> transition) {
    auto* setup = engine::DataAsset::Create<KinoraPlayDataSetup>();
    // Authoring happens outside play mode.
    engine::Application::SetPlaying(false);
    setup->PlayData()->EditTimeSetTransition(std::move(transition));
    engine::Application::SetPlaying(true);
    return setup;
}

inline void AddWindow(KinoraPlayDataSetup* setup, GenericKey* key, float start, float end) {
    setup->PlayData()->EventWindowSetups().push_back(EventSetup{key, Window(key, start, end)});
}

inline void Frames(int count, float delta = 0.125f) {
    for (int i = 0; i < count; ++i) engine::Application::Step(delta);
}

struct Character {
    engine::SceneObject* object = nullptr;
    MonoActor* actor = nullptr;
    VariableBlackboard* board = nullptr;
    engine::AnimationPlayer* player = nullptr;

    explicit Character(const std::string& name) {
        object = engine::SceneObject::Create(name);
        board = object->AddComponent<VariableBlackboard>();
        actor = object->AddComponent<MonoActor>();
        actor->SetBlackboard(board);
        player = object->AddComponent<engine::AnimationPlayer>();
        board->InitializeStandard();
    }
};

} // namespace kestrun::test_support
