/*
 * Describes the mission assets and draws the list of scene names out of the level dictionary.
 * GetSceneNames walks the live value of the asset, which is copied from the stored dictionary when
 * the asset is enabled, so it reflects that copy and later SetData calls.
 */
#include "studio/data/missions.h"

#include "engine/core/diagnostics/debug.h"

namespace velmor {

void MissionData::Describe(engine::TypeBuilder<MissionData>& t) {
    t.Base<kestrun::InheritedScriptableVariableBlackboard>()
        .Field<&MissionData::SceneIndex>("SceneIndex")
        .Field<&MissionData::Type>("Type")
        .Field<&MissionData::IncreaseSceneIndex>("IncreaseSceneIndex")
        .Field<&MissionData::SceneName>("SceneName")
        .Field<&MissionData::HideBanner>("HideBanner");
}

void MissionGroupData::Describe(engine::TypeBuilder<MissionGroupData>& t) {
    t.Base<engine::DataAsset>()
        .Field<&MissionGroupData::GroupIcon>("GroupIcon")
        .Field<&MissionGroupData::Missions>("Missions");
}

// Positions in the result are not level numbers: entries authored as 3, 1, 2 put the scene of
// level 3 at position 0.
std::vector<std::string> MissionDictionaryData::GetSceneNames() const {
    std::vector<std::string> names;
    for (const auto& [level, mission] : Data()) {
        // A level without a mission is left out, so later names move up: three entries with one
        // missing give two names.
        if (!mission) {
            engine::Debug::LogError("MissionDictionaryData: level " + std::to_string(level) + " has no mission", this);
            continue;
        }
        names.push_back(mission->SceneName);
    }
    return names;
}

// The dictionary itself is stored by the base as SerializedData. MissionListData_ is stored
// without its underscore, which in C++ keeps it apart from the class MissionListData.
void MissionDictionaryData::Describe(engine::TypeBuilder<MissionDictionaryData>& t) {
    t.Base<ScriptableObjectData<IntMissionDictionary>>()
        .Field<&MissionDictionaryData::LastOpenedScene>("LastOpenedScene")
        .Field<&MissionDictionaryData::LastOpenedMission>("LastOpenedMission")
        .Field<&MissionDictionaryData::AllMissionGroups>("AllMissionGroups")
        .Field<&MissionDictionaryData::MissionGroupPair>("MissionGroupPair")
        .Field<&MissionDictionaryData::MissionListData_>("MissionListData")
        .Field<&MissionDictionaryData::Note>("Note");
}

// Dictionary points back to the asset that refers to this list, so the two are linked both ways.
void MissionListData::Describe(engine::TypeBuilder<MissionListData>& t) {
    t.Base<ScriptableObjectData<std::vector<engine::Ref<MissionData>>>>().Field<&MissionListData::Dictionary>(
        "Dictionary");
}

void LevelListMissionProxy::Describe(engine::TypeBuilder<LevelListMissionProxy>& t) {
    t.Base<engine::DataAsset>()
        .Field<&LevelListMissionProxy::DictionaryData>("DictionaryData")
        .Field<&LevelListMissionProxy::ListData>("ListData")
        .Field<&LevelListMissionProxy::SceneNames>("SceneNames");
}

} // namespace velmor
