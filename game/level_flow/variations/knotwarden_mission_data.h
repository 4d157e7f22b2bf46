#pragma once
// The game's mission record: a studio mission with the level's hazard kind,
// environment colour, tutorial thresholds and, for a scenario level, the
// normal version of the same level.
//
//   {"type": "KnotwardenMissionData", "fields": {"SceneName": "Level7S",
//    "IsScenarioLevel": true, "NormalLevelData": "missions/Level7"}}

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/data/missions.h"

namespace game {

class KnotwardenMissionData : public velmor::MissionData {
public:
    // The hazard kind's stored number (Car 0 ... Helicopter 18).
    int StopTargetType = 0;
    int EnvironmentColor = 0;
    int FailCountForSingleTutorial = 10;
    int FailCountForDarkerTutorial = 10;
    bool AddExtraTimeOnFail = false;
    bool IsScenarioLevel = false;
    engine::Ref<velmor::MissionData> NormalLevelData;

    static void Describe(engine::TypeBuilder<KnotwardenMissionData>& t);
};

// The studio's level-list mission proxy, as the game names it.
class MissionListWithAssetProcessor : public velmor::LevelListMissionProxy {
public:
    static void Describe(engine::TypeBuilder<MissionListWithAssetProcessor>& t) {
        t.Base<velmor::LevelListMissionProxy>();
    }
};

} // namespace game
