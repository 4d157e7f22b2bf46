#pragma once
// The state machine an animator runs, authored as a data asset: parameters
// with their defaults, and layers of named states. Each state has a length
// (seconds at speed 1), a speed, its behaviours and its transitions; a layer
// names its entry state and may have transitions from any state.
//
//   {"parameters": [{"name": "Jump", "type": "Trigger"}],
//    "layers": [{"name": "Base", "entryState": "Idle", "states": [
//        {"name": "Idle", "length": 1, "transitions": [
//            {"destination": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}]}]},
//        {"name": "Jump", "length": 0.5, "transitions": [
//            {"destination": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]}

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Describe(TypeBuilder<AnimatorParameter>& t);
};

// If and IfNot test bools and triggers; the others compare numbers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    static void Describe(TypeBuilder<AnimatorCondition>& t);
};

// Taken when every condition holds and, with an exit time, once the state's
// normalized time has reached it. A duration in seconds cross-fades: the
// destination enters at once and the source exits when the fade ends.
struct AnimatorTransition {
    std::string destination;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    std::vector<AnimatorCondition> conditions;

    static void Describe(TypeBuilder<AnimatorTransition>& t);
};

struct AnimatorStateDefinition {
    std::string name;
    float length = 1.0f;
    float speed = 1.0f;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;

    static void Describe(TypeBuilder<AnimatorStateDefinition>& t);
};

struct AnimatorLayerDefinition {
    std::string name;
    std::string entryState;
    bool ikPass = false;
    std::vector<AnimatorStateDefinition> states;
    // Checked before the current state's own; never into the current state.
    std::vector<AnimatorTransition> anyStateTransitions;

    static void Describe(TypeBuilder<AnimatorLayerDefinition>& t);
};

class AnimatorController final : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDefinition> layers;

    static void Describe(TypeBuilder<AnimatorController>& t);
};

} // namespace engine
