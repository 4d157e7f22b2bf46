// The toggle's animator: the matching state at the first frame, then the
// matching trigger on each change.

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "framework/ui_panels/commands/toggle_visual.h"

namespace kestrun {
namespace {

// Builds a state with a single way out: the named trigger leads to the state called to. Two of
// these pointing at each other form the whole controller.
engine::AnimatorStateDefinition State(const char* name, const char* trigger, const char* to) {
    engine::AnimatorStateDefinition state;
    state.name = name;
    engine::AnimatorTransition transition;
    transition.destination = to;
    transition.conditions = {{trigger, engine::AnimatorConditionMode::If}};
    state.transitions = {transition};
    return state;
}

TEST(ToggleVisual, PlaysTheMatchingStateAtTheFirstFrameThenTriggersOnChanges) {
    // A scene is made active before the objects are created, as Application::Step later drives
    // them.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("toggle"));
    auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
    controller->parameters = {{"DoActive", engine::AnimatorParameterType::Trigger},
                              {"DoInactive", engine::AnimatorParameterType::Trigger}};
    engine::AnimatorLayerDefinition layer;
    layer.name = "Base";
    // The entry state is the opposite of the toggle's starting value. Reaching ToggleActive
    // therefore proves that the component acted, not that the animator simply began there.
    layer.entryState = "ToggleInactive";
    layer.states = {State("ToggleInactive", "DoActive", "ToggleActive"),
                    State("ToggleActive", "DoInactive", "ToggleInactive")};
    controller->layers.push_back(layer);
    engine::SceneObject* object = engine::SceneObject::Create("Sound");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* toggle = object->AddComponent<engine::Toggle>();
    // Set silently, so there is no change event to react to; the component has to read the value
    // itself at the start.
    toggle->SetIsOnWithoutNotify(true);
    object->AddComponent<ToggleVisual>()->Configure(animator, toggle);
    auto at = [animator](const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); };

    // More than one step is run, so that a trigger wrongly left pending would have time to move
    // the animator away again.
    for (int i = 0; i < 3; ++i) engine::Application::Step(0.1f);
    EXPECT_TRUE(at("ToggleActive")) << "played, and no trigger sends it back";
    // This setter does notify, which is the path that fires a trigger. The steps after it give the
    // animator time to take the transition.
    toggle->SetIsOn(false);
    for (int i = 0; i < 2; ++i) engine::Application::Step(0.1f);
    EXPECT_TRUE(at("ToggleInactive"));
    toggle->SetIsOn(true);
    for (int i = 0; i < 2; ++i) engine::Application::Step(0.1f);
    EXPECT_TRUE(at("ToggleActive"));
}

} // namespace
} // namespace kestrun
