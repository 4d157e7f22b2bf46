/*
 * Switches the engine to playing and sets the physics step before a test creates its objects, so a
 * test builds a SpecialStage first. The helpers are static and act on engine-wide state, which
 * lets derived stages and plain tests use them alike. The stage has no destructor, so both
 * settings stay in force after it ends.
 */
#pragma once
// What the special-level tests share: a playing engine on a 0.02 s frame
// and step, level event assets, and an animator that knows a trigger.

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "studio/events/game_event.h"

namespace game::test {

constexpr float kStep = 0.02f;

struct SpecialStage {
    SpecialStage() {
        engine::Application::SetPlaying(true);
        engine::Time::SetFixedDeltaTime(kStep);
    }
    static void Frames(int n) {
        // Time advances in whole frames of kStep, so Frames(60) plays 1.2 s.
        for (int i = 0; i < n; ++i) engine::Application::Step(kStep);
    }
    static velmor::GameEvent* Event(const std::string& name) {
        auto* event = engine::DataAsset::Create<velmor::GameEvent>();
        event->SetName(name);
        return event;
    }
    static engine::Animator* AnimatorWith(engine::SceneObject* object, const std::string& parameter,
                                          engine::AnimatorParameterType type) {
        auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
        engine::AnimatorParameter p;
        p.name = parameter;
        p.type = type;
        // Added before SetController, so the animator receives a controller that already knows the
        // parameter.
        controller->parameters.push_back(p);
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller);
        return animator;
    }
};

} // namespace game::test
