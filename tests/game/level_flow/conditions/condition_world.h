/*
 * Gives tests a small level whose outcome they control. The world's constructor builds an active
 * manager and counts its two events, Add puts conditions into the scene, and Frames drives the
 * application so that they register and get checked. A test changes a condition's public fields
 * between frames and then reads the counters or the manager's state. Conditions need at least one
 * frame after Add before the manager knows them.
 */
#pragma once
// A level scene's decision in code: one condition manager with counted
// complete and fail events, and a condition double whose end and progress a
// test sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "game/level_flow/conditions/ending_condition.h"
#include "game/level_flow/conditions/game_condition_manager.h"
#include "studio/events/game_event.h"

namespace game::test_support {

// The default step is 1/60 s, so 12 frames advance the time by about 0.2 s. Tests choose their
// counts to outlast the check cooldown.
inline void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Application::Step(dt);
}

class ScriptedCondition : public EndingCondition {
public:
    bool ends = false;
    float percentage = 0.0f;
    int checks = 0;

    bool CheckEnded() override {
        // Counted before the answer, so tests can also prove that a condition was not asked at
        // all.
        ++checks;
        return ends;
    }
    float GetPercentage() override { return IsCompleted ? 1.0f : percentage; }

    static void Describe(engine::TypeBuilder<ScriptedCondition>& t) { t.Base<EndingCondition>(); }
};

struct ConditionWorld {
    GameConditionManager* manager = nullptr;
    velmor::GameEvent* complete = engine::DataAsset::Create<velmor::GameEvent>();
    velmor::GameEvent* fail = engine::DataAsset::Create<velmor::GameEvent>();
    // Shared ownership: the event listeners hold their own copies, so a raise after the fixture is
    // gone still writes to a live counter.
    std::shared_ptr<int> completes = std::make_shared<int>(0);
    std::shared_ptr<int> fails = std::make_shared<int>(0);

    ConditionWorld() {
        engine::Application::SetPlaying(true);
        engine::RegisterType<ScriptedCondition>("ScriptedCondition");
        auto* object = engine::SceneObject::Create("Conditions");
        // Inactive while the events are assigned, so the manager never becomes active without
        // them.
        object->SetActive(false);
        manager = object->AddComponent<GameConditionManager>();
        manager->CompleteEvent = complete;
        manager->FailEvent = fail;
        object->SetActive(true);
        complete->AddInstantListener([count = completes](engine::Boxed) { ++*count; });
        fail->AddInstantListener([count = fails](engine::Boxed) { ++*count; });
    }
    // The type parameter lets the game's own conditions be added in the same way as the scripted
    // one.
    template <class C = ScriptedCondition>
    C* Add(const std::string& name, ConditionType type = ConditionType::Success,
           ConditionImportance importance = ConditionImportance::Normal) {
        auto* object = engine::SceneObject::Create(name);
        // Type and importance are set before activation. The type picks the list the condition
        // joins, so it must be right before the first frame.
        object->SetActive(false);
        auto* condition = object->AddComponent<C>();
        condition->Type = type;
        condition->Importance = importance;
        object->SetActive(true);
        return condition;
    }
};

} // namespace game::test_support
