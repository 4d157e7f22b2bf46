/*
 * Lists the mission record's own fields on top of those of the studio mission it derives from.
 */
#include "game/level_flow/variations/knotwarden_mission_data.h"

namespace game {

// The strings are the field names used in stored records, such as "IsScenarioLevel", so changing
// one cuts existing data off from its member.
void KnotwardenMissionData::Describe(engine::TypeBuilder<KnotwardenMissionData>& t) {
    t.Base<velmor::MissionData>()
        .Field<&KnotwardenMissionData::StopTargetType>("StopTargetType")
        .Field<&KnotwardenMissionData::EnvironmentColor>("EnvironmentColor")
        .Field<&KnotwardenMissionData::FailCountForSingleTutorial>("FailCountForSingleTutorial")
        .Field<&KnotwardenMissionData::FailCountForDarkerTutorial>("FailCountForDarkerTutorial")
        .Field<&KnotwardenMissionData::AddExtraTimeOnFail>("AddExtraTimeOnFail")
        .Field<&KnotwardenMissionData::IsScenarioLevel>("IsScenarioLevel")
        .Field<&KnotwardenMissionData::NormalLevelData>("NormalLevelData");
}

} // namespace game
