#pragma once
// Scenario levels: a special version of a level that is played first;
// once the level has been attempted, the normal version takes its place.
//
//   HideScenarioLevel                   graph task: with at least one attempt at the
//                                       current level, when its mission is a scenario
//                                       level with a normal version, every entry of the
//                                       level list naming it names the normal version
//   SetMissionDictonaryScenarioLevels   authoring: puts scenario versions into mission
//                                       dictionaries at every fourth level
//
//   {"class": "HideScenarioLevel", "fields": {"ProgressionBB": "flow/boards/Progression",
//    "LevelCountCVK": "flow/keys/LevelCount", "SessionBB": "flow/boards/Session",
//    "LevelAttemptCountCVK": "flow/keys/LevelAttemptCount", "RemoteBB": "flow/boards/Remote",
//    "MissionDictionaryDataCVK": "flow/keys/ActiveMissions", "LevelListConfig": "flow/LevelList"}}

#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_task.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/progression/level_list_config.h"
#include "game/level_flow/variations/knotwarden_mission_data.h"
#include "game/level_flow/variations/variation_keys.h"
#include "studio/data/missions.h"

namespace game {

class HideScenarioLevel : public engine::ActionTask {
public:
    engine::Ref<kestrun::BlackboardKey> ProgressionBB;
    engine::Ref<kestrun::intCVK> LevelCountCVK;
    engine::Ref<kestrun::BlackboardKey> SessionBB;
    engine::Ref<kestrun::intCVK> LevelAttemptCountCVK;
    engine::Ref<kestrun::BlackboardKey> RemoteBB;
    engine::Ref<game::MissionDictionaryDataCVK> MissionDictionaryDataCVK;
    engine::Ref<game::LevelListConfig> LevelListConfig;

    static void Describe(engine::TypeBuilder<HideScenarioLevel>& t);

protected:
    void OnExecute() override;

private:
    void HideIfScenario();
};

class SetMissionDictonaryScenarioLevels : public engine::DataAsset {
public:
    std::vector<engine::Ref<KnotwardenMissionData>> ScenarioMissions;
    engine::Ref<velmor::MissionDictionaryData> FirstOfFourScenario;
    engine::Ref<velmor::MissionDictionaryData> LastOfFourScenario;
    engine::Ref<velmor::MissionDictionaryData> FirstAndLastFourScenario;

    void SetMissionDictionaries();

    static void Describe(engine::TypeBuilder<SetMissionDictonaryScenarioLevels>& t);

private:
    // Puts the scenario versions at the level numbers n with n % 4 == remainder.
    void PlaceScenarios(velmor::MissionDictionaryData& dictionary, int remainder);
};

} // namespace game
