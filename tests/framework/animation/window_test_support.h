#pragma once
// What the window-state tests share: a character whose blackboard holds
// play data with windows, and window states authored before their first
// enable (made on an inactive object, filled, then woken).

#include <functional>
#include <memory>
#include <string>

#include "animation_test_support.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_play_data.h"

namespace kestrun::test_support {

// Authored, then enabled: the state's groups are built from what fill wrote.
template <class State>
State* AuthoredState(const std::string& name, const std::function<void(State&)>& fill) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    auto* state = object->AddComponent<State>();
    fill(*state);
    object->SetActive(true);
    return state;
}

// A play data under a key of the character's blackboard, with windows of
// key "Hit" (0.25..0.5, and 0.75..1 as its second) and "Cast" (0.5..0.75).
struct WindowedCharacter {
    Character hero{"Hero"};
    engine::AnimationClip* clip = Clip("attack", 1.0f);
    GenericKey* hit = WindowKey("Hit");
    GenericKey* cast = WindowKey("Cast");
    KinoraPlayDataCVK* playKey = MakeKey<KinoraPlayDataCVK>("attack");
    KinoraPlayDataCVK* otherKey = MakeKey<KinoraPlayDataCVK>("other");
    KinoraPlayDataSetup* setup = nullptr;
    std::shared_ptr<KinoraPlayData> play;
    std::shared_ptr<KinoraPlayData> other;

    WindowedCharacter() {
        setup = MakeSetup(Transition(clip));
        AddWindow(setup, hit, 0.25f, 0.5f);
        AddWindow(setup, cast, 0.5f, 0.75f);
        AddWindow(setup, hit, 0.75f, 1.0f);
        play = setup->CreatePlayDataInstance();
        other = setup->CreatePlayDataInstance();
        hero.board->SetValueOrCreateNewAndSet(*playKey, engine::Boxed::Of(play));
        hero.board->SetValueOrCreateNewAndSet(*otherKey, engine::Boxed::Of(other));
    }
    // Feeds the window a time as the tracking would.
    static void Feed(const std::shared_ptr<KinoraPlayData>& data, GenericKey* key, int index, float time) {
        data->GetEventWindow(key, index)->UpdateTracking(time);
    }
    static void Open(const std::shared_ptr<KinoraPlayData>& data, GenericKey* key, int index = 0) {
        AnimationEventWindow* window = data->GetEventWindow(key, index);
        Feed(data, key, index, (window->Start() + window->End()) * 0.5f);
    }
    static void Close(const std::shared_ptr<KinoraPlayData>& data, GenericKey* key, int index = 0) {
        Feed(data, key, index, data->GetEventWindow(key, index)->End());
    }
};

} // namespace kestrun::test_support
