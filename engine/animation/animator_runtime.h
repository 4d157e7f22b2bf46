#pragma once
// The per-animator copy of its controller: parameter values, each layer's
// states (with this animator's own behaviour copies) and where each layer
// is. Internal to the animator.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"

namespace engine {

class Animator;
class Transform;

struct AnimatorParameterValue {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false; // bools and triggers
};

struct AnimatorTransitionRun {
    AnimatorTransition definition;
    int destination = -1;
};

struct AnimatorStateRun {
    std::string name;
    int hash = 0;
    float length = 1.0f;
    float speed = 1.0f;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<AnimatorTransitionRun> transitions;
};

struct AnimatorLayerRun {
    std::vector<AnimatorStateRun> states;
    std::vector<AnimatorTransitionRun> anyState;
    bool ikPass = false;
    int entry = -1;
    int current = -1; // -1: enters its entry state at the next update
    float normalized = 0.0f;
    int next = -1; // the destination of a fading transition
    float nextNormalized = 0.0f;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    int pending = -1; // a Play to apply at the next update
    float pendingTime = 0.0f;

    int Find(int stateHash) const;
};

struct AnimatorRuntime {
    const AnimatorController* boundTo = nullptr;
    std::vector<AnimatorParameterValue> parameters;
    std::vector<AnimatorLayerRun> layers;
    std::vector<std::pair<int, Transform*>> boneCache; // bone number -> transform
    bool bonesCached = false;
    bool restartPending = false;

    // Copies the controller; bad names are logged against the animator.
    static std::unique_ptr<AnimatorRuntime> Bind(const AnimatorController& controller, const Animator& animator);

    AnimatorParameterValue* FindParameter(int hash);
    // Every layer back to its entry state at the next update (never in the
    // middle of a step, where behaviours may ask for it).
    void Restart();
    void Step(Animator& animator, float deltaTime);

private:
    void ApplyRestart();
    void StepLayer(Animator& animator, int index, float deltaTime);
    const AnimatorTransitionRun* FindTransition(const AnimatorLayerRun& layer) const;
    bool Holds(const AnimatorCondition& condition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
};

} // namespace engine
