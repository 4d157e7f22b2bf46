#pragma once
// The result graph's end-of-level analytics task: two end-of-level design
// events (GAEventProxy) for the level just won, then success:
//
//   "GameFinish:level_12:Parsed_Time:outcome_C_:9"        how long it took, in 5 s steps
//   "GameFinish:level_12:Used_Solution:outcome_C_:1"      the known solution drawn (its index), or
//   "GameFinish:level_12:Used_Solution:outcome_C_:1.4-2.3-"   the drawn ropes' pins, sorted
//
//   {"class": "SetAnalyticData", "fields": {"LevelStartTime": {"name": "LevelStartTime"},
//     "ProgressionBBKey": "flow/boards/Main", "LevelCountCVK": "flow/keys/CurrentLevelCount",
//     "GameModeBlackboardKey": "levels/boards/Gameplay", "TutorialControllerCVK": "levels/keys/TutorialController",
//     "RopeControllerCVK": "levels/keys/RopeController"}}
//
// The level is the level-count variable's value as it stands (not plus
// one). Without that variable in its global blackboard the task sends
// nothing. A level without a tutorial controller, or a rope controller that
// cannot be found, sends no Used_Solution (logged).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class RopePack;

struct PinPair {
    int Pin1 = 0;
    int Pin2 = 0;
};

// The drawn ropes' pins, each pair smaller first, sorted by Pin1 then Pin2:
// "1.4-2.3-".
std::string PinPairText(std::vector<PinPair> pairs);
// Whole 5 s steps between start and now, as text.
std::string ParsedTime(float startTime, float now);

class SetAnalyticData : public engine::ActionTask {
public:
    engine::BlackboardParam<float> LevelStartTime;
    engine::Ref<kestrun::BlackboardKey> ProgressionBBKey;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::Ref<kestrun::BlackboardKey> GameModeBlackboardKey;
    engine::Ref<kestrun::SceneObjectCVK> TutorialControllerCVK;
    engine::Ref<kestrun::SceneObjectCVK> RopeControllerCVK;
    // Kept for authors; nothing reads it.
    engine::BlackboardParam<bool> SendExtraEventIfSolutionFound;
    engine::BlackboardParam<std::string> EventPrefix{std::string("C_")};

    static void Describe(engine::TypeBuilder<SetAnalyticData>& t);

protected:
    void OnExecute() override;

private:
    // The Used_Solution value; none when the controllers cannot be found.
    std::optional<std::string> UsedSolution();
    void Send(int level, const char* category, const std::string& value);
};

} // namespace game
